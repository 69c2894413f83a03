/*
 * Converts loan dates between text and QDate, and derives from them the overdue rule, the list
 * filter, the day counts and the list rows. Text becomes a date through läs_datum alone, which
 * rätta_återlämning, sju_dagar_senare and dagar_till share, while försenad and visas compare the
 * stored texts. lånerad joins lånetitel and dagar_till into one row and flags a date it could not
 * read. The one piece of shared state is the date behind idag; the rules and rows get today as an
 * argument instead.
 */
#include "utlaning.h"

#include <QRegularExpression>

namespace editor {

namespace {
// A default QDate is invalid, so idag follows the system clock until sätt_idag stores a valid
// date.
QDate g_idag;
} // namespace

QDate idag() { return g_idag.isValid() ? g_idag : QDate::currentDate(); }

void sätt_idag(const QDate& datum) { g_idag = datum; }

QString datumtext(const QDate& datum) { return datum.toString(QStringLiteral("yyyy-MM-dd")); }

std::optional<QDate> läs_datum(const QString& text)
{
    // The \2 demands the same separator twice: "2003/10/01" matches, "2003-10/01" does not.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern checks digits only; "2003-02-30" matches it and is refused here by the calendar.
    const QDate d(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString lånetikett(const QString& låntagare, const QString& lånedatum)
{
    if (låntagare.isEmpty())
        return k_ej_utlånad;
    return QStringLiteral("Utlånad till ") + låntagare + QStringLiteral(" (") + lånedatum + u')';
}

Återlämningsdatum rätta_återlämning(const QString& text)
{
    // The length is tested first, so "2003-10-1" (nine characters) stays as typed and red although
    // läs_datum could read it, while "2003/10/01" becomes "2003-10-01".
    if (text.size() != 10)
        return {text, true};
    const std::optional<QDate> d = läs_datum(text);
    if (!d)
        return {text, true};
    return {datumtext(*d), false};
}

QString sju_dagar_senare(const QString& återlämning, const QDate& idag)
{
    const std::optional<QDate> d = återlämning.isEmpty() ? std::nullopt : läs_datum(återlämning);
    return datumtext((d ? *d : idag).addDays(7));
}

QString datumtips()
{
    return QStringLiteral("Datum måste skrivas i formatet ÅÅÅÅ-MM-DD, exempelvis 2003-10-01.\n"
                          "Detta för att beräkningen av försenade filmer ska fungera.");
}

bool försenad(const QString& återlämning, const QString& idag_text)
{
    // An empty text sorts before every date and would count as overdue without the first test.
    // Text order equals date order as long as both sides are zero-padded, year first.
    return !återlämning.isEmpty() && återlämning <= idag_text;
}

QString låntext(const volympost& v)
{
    return v.utlånad == -1 ? v.utlånad_till + QStringLiteral(" (") + v.utlånaddatum + u')' : QString();
}

bool visas(const volympost& v, Lånefilter filter, const QString& datum, const QString& idag_text)
{
    switch (filter) {
    case Lånefilter::Utlånade:
        return v.utlånad != 0;
    case Lånefilter::UtlånadeFöre:
        // The comparison is strict, so a loan made on the given date is left out. An empty loan
        // date would sort before it and has to be excluded separately.
        return v.utlånad != 0 && !v.utlånaddatum.isEmpty() && v.utlånaddatum < datum;
    case Lånefilter::Försenade:
        return försenad(v.utlånad_återlämning, idag_text);
    }
    return false;
}

std::optional<qint64> dagar_till(const QString& datum, const QDate& idag)
{
    const std::optional<QDate> d = läs_datum(datum);
    if (!d)
        return std::nullopt;
    // Counted from the stored date towards today: "2003-10-01" seen on 2003-10-08 gives 7.
    return d->daysTo(idag);
}

QString lånetitel(const volympost& v, bool egen_titel, bool originaltitel)
{
    if (egen_titel && !v.egen_titel.isEmpty())
        return v.egen_titel;
    QString titel;
    // The stored count is clamped because it drives the index into the film array; a negative
    // count gives an empty title.
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    for (int j = 0; j < antal; ++j) {
        const filmpost& f = v.film[size_t(j)];
        titel += (originaltitel && !f.orginaltitel.isEmpty() ? f.orginaltitel : f.filmtitel) + QStringLiteral("... ");
    }
    return titel;
}

Lånerad lånerad(const QString& nr, const volympost& v, bool egen_titel, bool originaltitel, const QDate& idag)
{
    Lånerad r;
    r.nr = nr;
    r.titel = lånetitel(v, egen_titel, originaltitel);
    r.till = v.utlånad_till;
    r.utlånad = v.utlånaddatum;
    if (!v.utlånaddatum.isEmpty()) {
        // An unreadable date still shows as stored, without a day count; a readable one becomes,
        // for example, "2003-10-01 (7 dagar)".
        if (const std::optional<qint64> dagar = dagar_till(v.utlånaddatum, idag))
            r.utlånad += QStringLiteral(" (") + QString::number(*dagar) + QStringLiteral(" dagar)");
        else
            r.felaktigt_datum = true;
    }
    r.återlämnas = v.utlånad_återlämning;
    if (!v.utlånad_återlämning.isEmpty()) {
        // A due date still ahead gives a negative count: due 2003-10-10, seen on 2003-10-08, reads
        // "-2 dagar" and trailing blanks.
        if (const std::optional<qint64> dagar = dagar_till(v.utlånad_återlämning, idag))
            r.försenad = QString::number(*dagar) + QStringLiteral(" dagar   ");
        else
            r.felaktigt_datum = true;
    }
    return r;
}

ui::Listtext lånesökningens_fel(const Vandringsresultat& r, const QStringList& felaktiga_datum)
{
    QStringList rader = r.felrader();
    for (const QString& fil : felaktiga_datum)
        rader << fil + QStringLiteral(": datumet kan inte läsas som ett datum (ÅÅÅÅ-MM-DD)");
    const QString äldre = r.äldre_format > 0 ? QString::number(r.äldre_format)
                                                    + QStringLiteral(" volymfiler har ett äldre format och lästes inte.")
                                              : QString();
    if (rader.isEmpty() && äldre.isEmpty())
        return {};
    ui::Listtext t;
    if (rader.isEmpty())
        t += QStringLiteral("Ett fel uppstod.\n\n");
    else
        t.lista(QStringLiteral("Ett fel uppstod.\n\n"), rader);
    // The extra line break separates the count from the rows above it, so it is left out when
    // there are none.
    if (!äldre.isEmpty())
        t += (rader.isEmpty() ? QString() : QStringLiteral("\n")) + äldre;
    t += QStringLiteral("\n\nPlats: Utlånad försenad, resultat");
    return t;
}

} // namespace editor
