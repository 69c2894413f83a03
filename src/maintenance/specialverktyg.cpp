/*
 * Edits the volume files of a film list in bulk and gives the files new numbers. The tools that
 * change a volume's contents all go through kör_ändring: it hands a copy of each volume to the
 * tool's lambda, writes the result and gathers counts and failures in a Resultat, which the
 * message functions turn into text. Search and replace checks its values before the walk begins,
 * so a refused run reads no volume. Renumbering works on file names alone: planera_lucka or
 * planera_organisering pairs old numbers with new ones, and Omdöpning::kör renames the files in
 * two passes through temporary names. A work plan lies on disk while it does so, and must be
 * written before the first rename and removed only when nothing is left half done.
 */
#include "specialverktyg.h"

#include "core/arbetsplan.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/textfil.h"
#include "valuelists/datafalt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace specialverktyg {

namespace {

const QString k_flm = QStringLiteral(".flm");

// What a tool does to one volume: changes the copy and adds to its own count;
// returns whether anything changed. It may throw Fel to have the volume named
// and left as it was. It runs where the volume was read, so it touches nothing
// but the volume, its place and what it captured.
using Ändring = std::function<bool(volympost& v, const Volymplats& plats, int& antal)>;

// What the step made of one volume.
struct Volymändring {
    // Set once the write has returned without throwing, so a volume whose write failed ends up in
    // the failures and not among the written ones.
    bool skriven = false;
    int antal = 0;
    QString fel;  // the report line of a volume that could not be changed
    backup::Utfall spegling{};  // the automatic backup copy of a written volume
};

// The common run: each volume of the current format is copied, changed and
// written (when changed, or always) with its backup copy where it was read,
// on the walk's threads, its count taken only when it was written; other
// formats are counted and never written. The result lists the volumes in walk
// order, also those written ahead of a cancel.
Resultat kör_ändring(const Volymvandring& vandring, const Ändring& ändra, bool skriv_alltid,
                     const Framsteg& framsteg)
{
    Resultat r;
    // Taken once, ahead of the walk: the steps copy through this one object, and its backup folder
    // goes into the reports afterwards.
    const backup::Spegling spegel = backup::Spegling::nu();
    // The backup copies' outcomes, told once the walk has ended: the record of
    // the copies that failed lives on the calling thread, and the message it
    // may show would otherwise hold the run.
    QList<std::pair<QString, backup::Utfall>> speglingar;
    // The first lambda may run on several threads at once, so it only reads what it captures and
    // hands everything back in its Volymändring. The second one is where r and speglingar are
    // filled. A tool that needs another total should pass it the same way, not write to shared
    // state from the first lambda.
    const Vandringsresultat vr = vandring.kör_med_skrivsteg(
        [&ändra, &spegel, skriv_alltid](const Volymplats& plats, const volympost& läst, Volymstatus) {
            Volymändring ä;
            // The volume as read is const. When the tool throws halfway, this half-changed copy is
            // simply dropped and the file keeps its contents.
            volympost v = läst;
            int antal = 0;
            try {
                const bool ändrad = ändra(v, plats, antal);
                if (ändrad || skriv_alltid) {
                    Module3::skriv_volymfil(v, plats.sökväg());
                    ä.skriven = true;
                    ä.spegling = spegel.kopiera(plats.sökväg());
                }
                // Reached only when neither the change nor the write threw, so changes counted in
                // a copy that was then given up never reach the total.
                ä.antal = antal;
            } catch (const Fel& f) {
                // Fel alone is caught: it becomes the report line of this volume, and the other
                // volumes are still handled. An exception of another type is not turned into a
                // line here.
                ä.fel = f.felrad(plats.sökväg());
            }
            return ä;
        },
        [&](const Volymplats& plats, const volympost&, Volymstatus, Volymändring&& ä) {
            if (ä.skriven)
                r.skrivna << plats.sökväg();
            if (ä.spegling.lyckad() || ä.spegling.misslyckad())
                speglingar.append({plats.sökväg(), ä.spegling});
            if (ä.fel.isEmpty())
                r.antal += ä.antal;
            else
                r.fel << ä.fel;
            return true;
        },
        framsteg);
    for (const auto& [fil, utfall] : speglingar)
        backup::speglingsfel().ta_emot(fil, utfall, spegel.backupmapp);
    r.äldre_format = vr.äldre_format;
    r.avbruten = vr.avbruten;
    // The walk's own failure lines come first, then those of volumes that were read but could not
    // be changed or written.
    r.fel = vr.felrader() + r.fel;
    return r;
}

// A number as a stored text holds it: surrounding blanks allowed, "." or ","
// as the decimal point, a sign. Nothing for any other text (an empty one too).
std::optional<double> som_tal(const QString& text)
{
    // " 1,5 " becomes 1.5. "1.000,5" turns into "1.000.5" with two points and is no number, and so
    // is "90 min", since the whole text has to be numeric.
    QString t = text.trimmed();
    t.replace(u',', u'.');
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// The leading number of a text: blanks, a sign, digits with "." as the
// decimal point, read up to the first other character. Nothing when the text
// does not begin with a number (letters, a sign alone, an empty text): such a
// value is no number, never 0.
std::optional<double> ledande_tal(const QString& text)
{
    // "120 min" gives 120 and "2.5.1" gives 2.5. A comma ends the number, so "1,5" gives 1 here
    // where som_tal gives 1.5; the two are not interchangeable.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool punkt = false;
    // isDigit is true for the digits of other scripts too; the limit of 128 keeps to 0-9. A second
    // point ends the number.
    while (i < text.size() && ((text[i].isDigit() && text[i].unicode() < 128) || (!punkt && text[i] == u'.'))) {
        if (text[i] == u'.')
            punkt = true;
        ++i;
    }
    bool ok = false;
    const double d = text.mid(start, i - start).toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Rounds to a whole number, halves to the even neighbour.
double jämnt(double d) { return std::nearbyint(d); }

// Whether a date holds four digits in a row: a year written out in full.
bool har_helt_årtal(const QString& datum)
{
    int i_rad = 0;
    for (const QChar c : datum) {
        // Any other character starts the count again: "99-05-12" never gets past 2, while "5/1999"
        // reaches 4. Four digits of any meaning count, so "990512" passes as well.
        i_rad = c >= u'0' && c <= u'9' ? i_rad + 1 : 0;
        if (i_rad == 4)
            return true;
    }
    return false;
}

// Built to be thrown from a tool's lambda: kör_ändring catches it, names the volume with this text
// and leaves the file alone.
Fel tal_fel(const QString& vad)
{
    return Fel(Fel::TypFel, vad);
}

} // namespace

// ---- The source of a run ------------------------------------------------------------

Volymvandring Källa::vandring() const
{
    return urval ? Volymvandring::urval(mapp, urvalsrader) : Volymvandring::filmlista(mapp);
}

// A selection is counted by its rows, without building a walk; a whole list is counted by the
// walk.
qint32 Källa::antal() const { return urval ? qint32(urvalsrader.size()) : vandring().antal(); }

// The films of a volume that a tool may touch, as indexes in ascending order. In a selection row
// the film flags begin at the fifth character: "0012" followed by "101" gives films 0 and 2 of a
// volume holding three. A volume without a row, a row är_urvalsrad does not accept, and a row with
// "9" in all flag positions mean every film.
QList<int> valda_filmer(const Volymplats& plats, const volympost& v)
{
    // The stored film count comes from the file; the bounds keep a negative or too large one from
    // leading outside the film array.
    const int n = qBound(0, int(v.filmantal), k_max_filmer);
    QList<int> ut;
    const QString& rad = plats.urvalsrad;
    const bool alla = rad.isEmpty() || !Volymvandring::är_urvalsrad(rad)
                      || rad.mid(4) == QString(k_max_filmer, u'9');
    // The test of alla has to stand first: the row is indexed only when är_urvalsrad has accepted
    // it.
    for (int k = 0; k < n; ++k)
        if (alla || rad[4 + k] == u'1')
            ut << k;
    return ut;
}

// Empty when the run left nothing aside, which med_tillägg relies on to add no paragraph. Volumes
// of another format are told as a number only, failed ones line by line.
ui::Listtext Resultat::tillägg() const
{
    ui::Listtext t;
    if (äldre_format > 0)
        t += QString::number(äldre_format) + QStringLiteral(" volymfiler har ett annat format och lämnades orörda.");
    if (!fel.isEmpty())
        t.stycke(ui::listtext(QStringLiteral("Dessa volymer kunde inte ändras:\n"), fel));
    return t;
}

namespace {

// A tool's own text followed by what the run did not handle.
ui::Listtext med_tillägg(const QString& text, const Resultat& r)
{
    ui::Listtext t(text);
    if (const ui::Listtext till = r.tillägg(); !till.isEmpty())
        t.stycke(till);
    return t;
}

} // namespace

// ---- Search and replace -------------------------------------------------------------

const QList<Ersättningsfält>& ersättningsfält()
{
    using F = Fältslag;
    // The list is built once, and an entry's position is its identity: Ersättning::fält holds an
    // index into it, and Sökersätt::kör tells the two flag fields apart by position 16. An entry
    // put in or moved further up shifts those indexes.
    static const QList<Ersättningsfält> fält = [] {
        QList<Ersättningsfält> l;
        // Headings and the blank line between the groups. Their kind Ingen makes a run on such an
        // entry change nothing.
        auto fast = [&](const char* text) { l.append({F::Ingen, -1, text, nullptr, {}, {}}); };
        auto titel = [&](F slag, int nr, const char* lista = nullptr, QStringList förslag = {}) {
            // The title number serves twice: it gives the entry its caption, and textfält finds
            // the record member for it.
            l.append({slag, nr, nullptr, lista, std::move(förslag), textfält(nr)});
        };
        auto egen = [&](const char* text, Textfält fält) {
            // For fields without a title number. The kind follows from which of the two member
            // pointers is set, so exactly one of them should be.
            l.append({fält.volym ? F::VolymText : F::FilmText, -1, text, nullptr, {}, fält});
        };
        fast("---KASSETT---");
        titel(F::VolymText, 0);
        titel(F::VolymText, 1, "listbandlängd");
        titel(F::VolymText, 2, "listfilmformat");
        titel(F::VolymText, 3);
        titel(F::VolymKöpfilm, 4, nullptr, {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1")});
        egen("Utlånad till", {&volympost::utlånad_till, nullptr});
        egen("Egen titel", {&volympost::egen_titel, nullptr});
        for (int i = 41; i <= 48; ++i)
            titel(F::VolymText, i);
        titel(F::VolymFlagga, 49);
        titel(F::VolymFlagga, 50);
        titel(F::VolymText, 32, "listinköpsställe");
        titel(F::VolymText, 33, "listomslagstyp");
        fast("");
        fast("---FILM---");
        titel(F::FilmText, 34);
        titel(F::FilmText, 5);
        titel(F::FilmText, 6);
        titel(F::FilmText, 7);
        titel(F::FilmText, 8, "liststudio");
        titel(F::FilmText, 9, "listland");
        titel(F::FilmText, 10, "listdialogspråk");
        titel(F::FilmText, 11, "listtextspråk");
        titel(F::FilmText, 12, "listljud");
        titel(F::FilmText, 13, "listbildformat");
        titel(F::FilmText, 14, "listfärg");
        titel(F::FilmText, 15, "listnyckelord");
        for (int i : {16, 17, 18, 19, 40})
            titel(F::FilmText, i);
        titel(F::FilmText, 20, "listkategori");
        titel(F::FilmText, 21, "listkategori2");
        titel(F::FilmBetyg, 22, nullptr,
              {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
               QStringLiteral("4"), QStringLiteral("5")});
        titel(F::FilmText, 23);
        titel(F::FilmText, 24, "listvideokvalitet");
        titel(F::FilmText, 25, "liståldersgräns");
        for (int i : {27, 28, 29, 30})
            titel(F::FilmText, i);
        titel(F::FilmHastighet, 31, nullptr, {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1")});
        egen("Bildsökväg 1", {nullptr, &filmpost::bildsökväg1});
        egen("Bildsökväg 2", {nullptr, &filmpost::bildsökväg2});
        egen("Bildsökväg 3", {nullptr, &filmpost::bildsökväg3});
        titel(F::FilmText, 51);
        titel(F::FilmText, 52);
        titel(F::FilmText, 54);
        return l;
    }();
    return fält;
}

namespace {

// The text field of an entry in a volume or a film; null for other entries.
QString* volymtext(volympost& v, int i)
{
    // value(i) gives a default entry for an index outside the list instead of failing.
    // Sökersätt::kör dereferences the pointer without a test, so each VolymText entry needs a
    // volume member behind it.
    QString volympost::*f = ersättningsfält().value(i).fält.volym;
    return f ? &(v.*f) : nullptr;
}

QString* filmtext(filmpost& f, int i)
{
    // As with volymtext, an entry of the kind FilmText must have a film member, since its pointer
    // is used untested.
    QString filmpost::*t = ersättningsfält().value(i).fält.film;
    return t ? &(f.*t) : nullptr;
}

// The bought flag as a text: a number as written, a truth value as -1 or 0.
QString köpfilm_text(const Värde& v)
{
    // The search value is compared with this text, so a stored "#TRUE#" is found by "-1" and not
    // by "1"; any other truth value is found by "0".
    if (v.typ == Värde::Typ::Sanning)
        return v.rå == QStringLiteral("#TRUE#") ? QStringLiteral("-1") : QStringLiteral("0");
    return v.rå;
}

} // namespace

// Gives the new value of one text field, in one of three ways: replace whatever is there, replace
// a value that equals the old text as a whole with letter case ignored, or replace each occurrence
// inside the value with case respected. With "dvd" to "DVD", a field "Dvd" changes in the second
// way but not in the third, while "dvd, dvd" changes in the third and not in the second. The third
// counts as one change, however many occurrences it replaced.
QString ersätt_värde(const Ersättning& e, const QString& nuvarande, bool& ändrad)
{
    ändrad = false;
    if (e.ändra_alla || e.hela_ord) {
        if (e.ändra_alla || nuvarande.toLower() == e.gammalt.toLower()) {
            // A match that already holds the new text is no change, so it is neither counted nor a
            // reason to write the volume.
            ändrad = e.nytt != nuvarande;
            return e.nytt;
        }
        return nuvarande;
    }
    // An empty text is contained in every string, and replacing it would put the new text in
    // between all the characters.
    if (e.gammalt.isEmpty() || !nuvarande.contains(e.gammalt))
        return nuvarande;
    QString ut = nuvarande;
    ut.replace(e.gammalt, e.nytt, Qt::CaseSensitive);
    ändrad = ut != nuvarande;
    return ut;
}

QString ersättningsfältets_namn(int index)
{
    const QList<Ersättningsfält>& fält = ersättningsfält();
    if (index < 0 || index >= fält.size())
        return QString();
    const Ersättningsfält& f = fält[index];
    return f.titel >= 0 ? fälttitel(f.titel) : QString::fromUtf8(f.text);
}

namespace {

// An index outside the list is treated like a heading: Ingen, with no limits on the new value and
// nothing to change.
Fältslag fältslag(int index)
{
    const QList<Ersättningsfält>& fält = ersättningsfält();
    return index >= 0 && index < fält.size() ? fält[index].slag : Fältslag::Ingen;
}

// The value a flag or number entry stores for a new value; nothing when the
// entry cannot hold it (and for the other entries).
std::optional<qint16> nytt_tal(Fältslag slag, const QString& nytt)
{
    // Flags and speed are compared as exact texts, so " 1" and "01" are not accepted. Only a
    // rating is read as a number.
    switch (slag) {
    case Fältslag::VolymKöpfilm:
    case Fältslag::VolymFlagga:
        if (nytt == QStringLiteral("1") || nytt == QStringLiteral("0"))
            return qint16(nytt.toShort());
        break;
    case Fältslag::FilmHastighet:
        if (nytt == QStringLiteral("1") || nytt == QStringLiteral("0") || nytt == QStringLiteral("-1"))
            return qint16(nytt.toShort());
        break;
    case Fältslag::FilmBetyg: {
        // The leading number is enough for a rating: "3 av 5" gives 3.
        const std::optional<double> d = ledande_tal(nytt);
        if (!d)
            break;
        const double b = jämnt(*d);
        // The limits apply to the rounded value: 5.4 becomes 5 and is accepted, 5.5 becomes 6 and
        // is not. The value before rounding is tested as well, since -0.3 rounds to a zero that
        // would pass b >= 0.
        if (*d >= 0 && b >= 0 && b <= 5)
            return qint16(b);
        break;
    }
    default: break;
    }
    return std::nullopt;
}

// The values a flag or number entry holds, as the refusal names them.
QString talområde(Fältslag slag)
{
    // An empty answer has a meaning of its own: the entry has no limits. vägran uses it to let the
    // remaining kinds through.
    switch (slag) {
    case Fältslag::VolymKöpfilm:
    case Fältslag::VolymFlagga: return QStringLiteral("1 eller 0");
    case Fältslag::FilmHastighet: return QStringLiteral("-1, 0 eller 1");
    case Fältslag::FilmBetyg: return QStringLiteral("0 till 5");
    default: return QString();
    }
}

} // namespace

// Empty when the run may go on. kör asks this first, and so can count on nytt_tal having a value
// for the flag, speed and rating entries.
QString Sökersätt::vägran() const
{
    // When everything is to be changed the old value counts as empty, so an empty new value is
    // refused too. The comparison respects case: "dvd" to "DVD" is a real change.
    if (const QString gammalt = m_e.ändra_alla ? QString() : m_e.gammalt; m_e.nytt == gammalt)
        return QStringLiteral("Du kan inte ändra värdet från ''") + gammalt + QStringLiteral("'' till ''") + m_e.nytt
               + QStringLiteral("'' då det är samma värde!");
    const Fältslag slag = fältslag(m_e.fält);
    const QString område = talområde(slag);
    if (område.isEmpty() || nytt_tal(slag, m_e.nytt))
        return QString();
    // The three texts go in with a single arg call, so a "%1" typed by the user is shown as it
    // stands and not filled in.
    return QStringLiteral("%1 kan bara vara %2, så värdet ''%3'' kan inte sparas där. Ingenting har ändrats.")
        .arg(ersättningsfältets_namn(m_e.fält), område, m_e.nytt);
}

ui::Listtext Omdöpning::felmeddelande(const Resultat& r)
{
    if (r.klar())
        return {};
    return ui::listtext(QStringLiteral("Ett fel uppstod! ")
                            + (r.återställd ? QStringLiteral("Inga volymnummer ändrades.")
                                            : QStringLiteral("Alla namnbyten kunde inte återställas."))
                            + QStringLiteral("\n\n"),
                        r.fel);
}

QString Lucka::vägrans_text(int n) const
{
    switch (vägran) {
    case Vägran::Ledigt: return QString::number(n) + QStringLiteral(" är redan ett ledigt nummer i listan!");
    case Vägran::Fullt: return QStringLiteral("Det högsta numret i listan är redan 9.999. Du kan inte skapa en ny lucka.");
    case Vägran::Ingen: break;
    }
    return {};
}

QString Organisering::vägrans_text() const
{
    switch (vägran) {
    case Vägran::Antal:
        return QStringLiteral("Antal volymnummer i listan stämmer inte med antalet volymer sparade på hårddisken. "
                              "Du måste uppdatera filmlistan i huvudfönstret!");
    case Vägran::Över9999:
        return QStringLiteral("Högsta volymnumret är över 9.999 (vilket är max), du måste därför välja ett lägre "
                              "startnummer för volymnumreringen!");
    case Vägran::Ingen: break;
    }
    return {};
}

ui::Listtext länkfix_meddelande(const Resultat& r)
{
    QString text = QStringLiteral("Antal ändrade värden: ") + QString::number(r.antal);
    if (r.antal > 0)
        text += QStringLiteral("\nDu måste uppdatera filmlistan för att se ändringarna.");
    return med_tillägg(text, r);
}

ui::Listtext sökersätt_meddelande(const Resultat& r)
{
    // A refused run has walked no volume, so a count would say nothing.
    if (!r.vägran.isEmpty())
        return ui::Listtext(r.vägran);
    QString text = r.avbruten ? QStringLiteral("Körningen avbröts. Antal ändrade värden innan dess: ")
                              : QStringLiteral("Antal ändrade värden: ");
    text += QString::number(r.antal);
    if (r.antal >= 1)
        text += QStringLiteral("\nDu måste uppdatera filmlistan för att se ändringarna.");
    return med_tillägg(text, r);
}

ui::Listtext verktygets_meddelande(Verktyg v, const Resultat& r)
{
    const bool felfri = r.fel.isEmpty();
    const QString antal = QString::number(r.antal);
    QString text;
    // The swap is worded on its own: it counts films, and its count is told only when the run did
    // not go through whole.
    if (v == Verktyg::Växla) {
        const QString uppdatera = QStringLiteral("\nDu måste uppdatera filmlistan för att se ändringarna.");
        if (felfri && !r.avbruten)
            text = QStringLiteral("Informationen flyttad.") + uppdatera;
        else
            text = (felfri ? QStringLiteral("Proceduren avbröts! ")
                           : QStringLiteral("Informationen kunde inte flyttas i alla volymer! "))
                   + QStringLiteral("Informationen flyttades i ") + antal + QStringLiteral(" filmer.")
                   + (r.antal > 0 ? uppdatera : QString());
        return med_tillägg(text, r);
    }
    struct Ord {
        const char* räknat;
        const char* uppdatera;
    };
    static const Ord k_ord[] = {
        {" st datum ändrade.", "\n\nDu måste uppdatera din filmlista för att se de nya datumen."},
        {" st volymer ändrade.", "\n\nDu måste uppdatera din filmlista för att se de nya tiderna."},
        {" st tider beräknade.", ""},
        {" st titlar ändrade.", ""},
    };
    // The enum value picks the row, so the rows must stand in the order of Verktyg's values. Växla
    // has returned further up and has no row.
    const Ord& ord = k_ord[int(v)];
    if (felfri)
        text = r.avbruten ? QStringLiteral("Proceduren avbröts!\n") : QStringLiteral("Proceduren gick fint!\n");
    else
        text = r.avbruten ? QStringLiteral("Proceduren avbröts, och alla volymer kunde inte ändras!\n")
                          : QStringLiteral("Proceduren är klar, men alla volymer kunde inte ändras!\n");
    text += antal + QString::fromUtf8(ord.räknat);
    // A run that went through says what to do next as always; another only
    // when it changed something.
    if ((felfri && !r.avbruten) || r.antal > 0)
        text += QString::fromUtf8(ord.uppdatera);
    return med_tillägg(text, r);
}

// Works in three stages: refuse a new value that cannot be stored, read the old value as a number
// where the field is one, and only then walk the volumes. The kind of the entry is the same for
// the whole run, so each volume takes the same branch.
Resultat Sökersätt::kör(const Framsteg& framsteg) const
{
    const Fältslag slag = fältslag(m_e.fält);
    if (QString nej = vägran(); !nej.isEmpty()) {
        Resultat r;
        r.vägran = std::move(nej);
        return r;
    }
    // VolymKöpfilm is left out although it holds a flag: its old value is compared as text through
    // köpfilm_text, not as a number.
    const bool tal = slag == Fältslag::VolymFlagga || slag == Fältslag::FilmBetyg || slag == Fältslag::FilmHastighet;
    std::optional<double> gammalt_tal;
    if (tal && !m_e.ändra_alla) {
        gammalt_tal = som_tal(m_e.gammalt);
        // An old value that is no number can match nothing, so the run ends here with one failure
        // line before a volume is read.
        if (!gammalt_tal) {
            Resultat r;
            r.fel << Fel::felrad(m_e.gammalt, Fel::TypFel, Fel::standardtext(Fel::TypFel));
            return r;
        }
    }
    const std::optional<qint16> nytt = nytt_tal(slag, m_e.nytt);
    // Compared as numbers and not as texts: "3", "3,0" and " 3 " all find a stored 3.
    auto talträff = [&](qint16 nu) { return m_e.ändra_alla || (gammalt_tal && *gammalt_tal == double(nu)); };
    // Sets a flag or number that matched; a change only when it held another value.
    auto sätt_tal = [&](qint16& fält, int& antal) {
        if (!talträff(fält) || !nytt || fält == *nytt)
            return false;
        fält = *nytt;
        ++antal;
        return true;
    };

    const Ersättning e = m_e;
    // Captured by reference, which holds because kör_ändring returns only after the walk has
    // ended. The lambda may run for several volumes at once, so it reads the captured values and
    // changes nothing but its own volume and count.
    return kör_ändring(
        m_källa.vandring(),
        [&](volympost& v, const Volymplats& plats, int& antal) {
            bool ändrad = false;
            switch (slag) {
            case Fältslag::Ingen: break;
            case Fältslag::VolymText: {
                QString* t = volymtext(v, e.fält);
                bool ä = false;
                *t = ersätt_värde(e, *t, ä);
                antal += ä;
                ändrad = ä;
                break;
            }
            case Fältslag::VolymKöpfilm:
                // The last condition leaves a value alone that already reads as the new one: a
                // truth value that shows as "0" keeps its type when "0" is asked for, and the
                // volume is not written for its sake.
                if ((e.ändra_alla || köpfilm_text(v.köpfilm) == e.gammalt) && nytt
                    && köpfilm_text(v.köpfilm) != e.nytt) {
                    v.köpfilm = Värde::text(e.nytt);
                    ++antal;
                    ändrad = true;
                }
                break;
            case Fältslag::VolymFlagga:
                // Position 16 is title 49: the heading stands at 0, titles 0 to 4 at 1 to 5, the
                // two fields without a title number at 6 and 7, and titles 41 to 48 at 8 to 15.
                ändrad = sätt_tal(e.fält == 16 ? v.valfri9 : v.valfri10, antal);
                break;
            case Fältslag::FilmText:
            case Fältslag::FilmBetyg:
            case Fältslag::FilmHastighet:
                for (int k : valda_filmer(plats, v)) {
                    filmpost& f = v.film[size_t(k)];
                    if (slag == Fältslag::FilmText) {
                        QString* t = filmtext(f, e.fält);
                        bool ä = false;
                        *t = ersätt_värde(e, *t, ä);
                        antal += ä;
                        ändrad |= ä;
                    } else {
                        // The compound assignment evaluates its right side for every film. Written
                        // with || the call would be skipped after the first hit, leaving the
                        // remaining films unchanged.
                        ändrad |= sätt_tal(slag == Fältslag::FilmBetyg ? f.betyg : f.hastighet, antal);
                    }
                }
                break;
            }
            return ändrad;
        },
        false, framsteg);
}

// ---- Title tools ----------------------------------------------------------------------

QString versal_ord(const QString& text)
{
    // "the LORD of" becomes "The Lord Of". Only blanks, line breaks and the null character begin a
    // new word, so "spider-man" becomes "Spider-man", and in "(the" the bracket uses up the word
    // start and the letter stays small.
    QString ut = text;
    bool ordstart = true;
    for (qsizetype i = 0; i < ut.size(); ++i) {
        const QChar c = ut[i];
        const bool blank = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'
                           || c == QChar(0);
        if (blank) {
            ordstart = true;
            continue;
        }
        // Half of a surrogate pair has no case of its own and must stay as it is. It still counts
        // as the beginning of the word.
        if (c.isHighSurrogate() || c.isLowSurrogate()) {
            ordstart = false;
            continue;
        }
        ut[i] = ordstart ? c.toUpper() : c.toLower();
        ordstart = false;
    }
    return ut;
}

Resultat versala_titlar(const Källa& källa, const Framsteg& framsteg)
{
    return kör_ändring(
        källa.vandring(),
        [](volympost& v, const Volymplats& plats, int& antal) {
            bool ändrad = false;
            // Film title and original title are counted apart, so one film can add 2 to the count.
            for (int k : valda_filmer(plats, v))
                for (QString* t : {&v.film[size_t(k)].filmtitel, &v.film[size_t(k)].orginaltitel}) {
                    if (t->isEmpty())
                        continue;
                    const QString ny = versal_ord(*t);
                    if (ny != *t) {
                        *t = ny;
                        ++antal;
                        ändrad = true;
                    }
                }
            return ändrad;
        },
        false, framsteg);
}

// ---- Swap text fields -------------------------------------------------------------------

namespace {
// Title numbers by position in the choice of fields. The last position differs between the sides,
// which växlingstitel takes care of: 39 is its left one.
constexpr int k_växlingstitlar[k_växlingsfält] = {8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 40, 51, 52, 39};

QString* växlingsfält(filmpost& f, int position, bool andra)
{
    // Null when textfält knows no film member for the title, which växla_textfält tests before it
    // swaps.
    QString filmpost::*t = textfält(växlingstitel(position, andra)).film;
    return t ? &(f.*t) : nullptr;
}
} // namespace

int växlingstitel(int position, bool andra)
{
    if (position < 0 || position >= k_växlingsfält)
        return -1;
    // Both sides share the table except at the last position, where the right side has title 53.
    // The same position chosen twice therefore names one and the same field everywhere but there.
    // The conditional applies to the whole && expression.
    return position == k_växlingsfält - 1 && andra ? 53 : k_växlingstitlar[position];
}

Resultat växla_textfält(const Källa& källa, int vänster, int höger, const Framsteg& framsteg)
{
    return kör_ändring(
        källa.vandring(),
        [&](volympost& v, const Volymplats& plats, int& antal) {
            for (int k : valda_filmer(plats, v)) {
                QString* a = växlingsfält(v.film[size_t(k)], vänster, false);
                QString* b = växlingsfält(v.film[size_t(k)], höger, true);
                // The addresses are compared, not the texts: a field is not swapped with itself,
                // but two fields that hold equal texts are swapped and counted. Running the tool
                // again with the same choice puts the texts back.
                if (a && b && a != b) {
                    std::swap(*a, *b);
                    ++antal;
                }
            }
            // Together with the true passed below, this writes every volume that was walked,
            // including one where no film is chosen.
            return true;
        },
        true, framsteg);
}

// ---- Link repair ----------------------------------------------------------------------

bool utan_länkar(const QString& länkar)
{
    // "||||" splits into three empty parts and holds no link; "a||" has one part with text and
    // does. An empty text gives a single empty part and so counts as without links too.
    for (const QString& del : länkar.split(QStringLiteral("||")))
        if (!del.isEmpty())
            return false;
    return true;
}

Resultat länkfix(const QString& mapp, const Framsteg& framsteg)
{
    return kör_ändring(
        Volymvandring::filmlista(mapp),
        [](volympost& v, const Volymplats&, int& antal) {
            bool ändrad = false;
            for (int k = 0; k < qBound(0, int(v.filmantal), k_max_filmer); ++k) {
                QString& l = v.film[size_t(k)].länkar;
                // The first test leaves out fields that are already empty, which utan_länkar would
                // also accept: they would be counted and the volume written for nothing.
                if (!l.isEmpty() && utan_länkar(l)) {
                    l.clear();
                    ++antal;
                    ändrad = true;
                }
            }
            return ändrad;
        },
        false, framsteg);
}

// ---- Year and free-time fixes -------------------------------------------------------------

Resultat årtalsfix(const QString& mapp, const Framsteg& framsteg)
{
    return kör_ändring(
        Volymvandring::filmlista(mapp),
        [](volympost& v, const Volymplats&, int& antal) {
            bool ändrad = false;
            // Works on purchase date and seen date of all films in the list. "99-05-12" becomes
            // "1999-05-12". Left as they are: empty values, those longer than eight characters,
            // those that begin with "19", and those with four digits in a row, such as "990512". A
            // changed value begins with "19", so a second run does not add it again.
            for (int k = 0; k < qBound(0, int(v.filmantal), k_max_filmer); ++k)
                for (QString* d : {&v.film[size_t(k)].köpdatum, &v.film[size_t(k)].seddatum})
                    if (!d->isEmpty() && d->size() <= 8 && !d->startsWith(QStringLiteral("19"))
                        && !har_helt_årtal(*d)) {
                        d->prepend(QStringLiteral("19"));
                        ++antal;
                        ändrad = true;
                    }
            return ändrad;
        },
        false, framsteg);
}

// The free minutes of a tape, with three kinds of outcome. Nothing means that a play time is there
// but is no number; 0 is also given when the tape length is missing or a film has no play time;
// otherwise it is tape length less play times, below zero when the films are longer than the tape.
// With "240 min", a film of "90,5" and one of "120" at speed 1, it is 240 - (90 + 60) = 90.
std::optional<qint64> ledig_tid(const volympost& v)
{
    const int n = qBound(0, int(v.filmantal), k_max_filmer);
    bool saknas = false;
    QList<double> tider;
    for (int k = 0; k < n; ++k) {
        const QString& t = v.film[size_t(k)].filmtid;
        if (t.isEmpty()) {
            // Only noted, not returned at once: a later film whose time is no number must still
            // make the whole result nothing.
            saknas = true;
            tider << 0;
            continue;
        }
        const std::optional<double> d = som_tal(t);
        if (!d)
            return std::nullopt;
        tider << (v.film[size_t(k)].hastighet == 1 ? *d / 2 : *d);
    }
    // The tape length may have text after its number, unlike the play times, which som_tal reads
    // as a whole.
    const double band = ledande_tal(v.bandtid).value_or(0);
    if (band <= 0 || saknas)
        return 0;
    double använt = 0;
    for (double t : tider)
        använt = jämnt(använt + t);
    return qint64(jämnt(band - använt));
}

Resultat ledigtid(const QString& mapp, const Framsteg& framsteg)
{
    return kör_ändring(
        Volymvandring::filmlista(mapp),
        [](volympost& v, const Volymplats&, int& antal) {
            const std::optional<qint64> ledig = ledig_tid(v);
            // Thrown before the copy is touched, so the volume is reported and its file left as it
            // was.
            if (!ledig)
                throw tal_fel(QStringLiteral("en speltid är inget tal"));
            // The stored value has to be a number as well, since it is compared below. An empty
            // one and an unreadable one get different texts.
            const std::optional<double> lagrad = som_tal(v.ledigtid);
            if (!lagrad)
                throw tal_fel(v.ledigtid.trimmed().isEmpty() ? QStringLiteral("ledig tid saknas")
                                                             : QStringLiteral("ledig tid är inget tal"));
            // Has to come after ledig_tid, which recognises a missing play time by its empty text.
            for (int k = 0; k < qBound(0, int(v.filmantal), k_max_filmer); ++k)
                if (v.film[size_t(k)].filmtid.isEmpty())
                    v.film[size_t(k)].filmtid = QStringLiteral("0");
            // Compared as numbers, so a stored "90,0" counts as equal to 90 and keeps its
            // spelling.
            if (*lagrad == double(*ledig))
                return false;
            v.ledigtid = QString::number(*ledig);
            ++antal;
            return true;
        },
        false, framsteg);
}

// ---- Start and stop times -------------------------------------------------------------

QString stopptid(double minuter)
{
    // The product is formed in single precision and then rounded to whole seconds. The divisions
    // below cut off instead of rounding: 125 minutes are 7500 seconds and give "02:05", while
    // 90.99 minutes are 5459 seconds and give "01:30". Hours do not wrap at a day: 1500 minutes
    // give "25:00".
    const qint64 sekunder = qint64(jämnt(double(float(minuter) * 60.0f)));
    const qint64 timmar = sekunder / 3600;
    const qint64 min = (sekunder % 3600) / 60;
    return QStringLiteral("%1:%2").arg(timmar, 2, 10, QChar(u'0')).arg(min, 2, 10, QChar(u'0'));
}

Resultat start_stopptider(const Källa& källa, bool ändra_befintliga, const Framsteg& framsteg)
{
    return kör_ändring(
        källa.vandring(),
        [ändra_befintliga](volympost& v, const Volymplats& plats, int& antal) {
            bool ändrad = false;
            for (int k : valda_filmer(plats, v)) {
                filmpost& f = v.film[size_t(k)];
                const double tid = ledande_tal(f.filmtid).value_or(0);
                // A film without a title, or whose play time does not begin with a number above 0,
                // is passed over even when existing times are to be changed.
                if (f.filmtitel.isEmpty() || !(tid > 0))
                    continue;
                // One empty time is enough to set both, so a start time entered without a stop
                // time is replaced by "00:00". The film is counted without comparing the old times
                // with the new.
                if (f.stopptid.isEmpty() || f.starttid.isEmpty() || ändra_befintliga) {
                    f.starttid = QStringLiteral("00:00");
                    f.stopptid = stopptid(tid);
                    ++antal;
                    ändrad = true;
                }
            }
            return ändrad;
        },
        false, framsteg);
}

// ---- Renumbering --------------------------------------------------------------------------

QList<int> volymnummer_i(const QString& mapp)
{
    QList<int> ut;
    // Hidden files are included so that a volume number held by one is not taken for free.
    const QStringList filer = QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files | QDir::Hidden, QDir::Name);
    // The name filter ignores letter case but endsWith does not, so "0001.FLM" is left out. Eight
    // characters are the four digits and the suffix.
    for (const QString& f : filer)
        if (f.size() == 8 && f.endsWith(k_flm) && Volymvandring::är_volymnummer(f.left(4)))
            ut << f.left(4).toInt();
    // The ascending order is part of the result: planera_lucka takes the last number for the
    // highest.
    std::sort(ut.begin(), ut.end());
    return ut;
}

Omdöpning::Resultat Omdöpning::kör(const Framsteg& framsteg) const
{
    Resultat r;
    QDir dir(m_mapp);
    // The rename can be replaced by the owner of the object; without one, QFile::rename is used,
    // which never writes over an existing file.
    const Namnbyte byt = m_byt ? m_byt : Namnbyte([](const QString& a, const QString& b) {
        return QFile::rename(a, b);
    });
    auto flm = [&](int nr) { return m_mapp + volymfilnamn(nr); };
    // The temporary name carries the new number, so the second pass needs only the new number to
    // find it. The detour is what lets 3 become 4 while 4 becomes 5: the first pass clears all the
    // old names before any new one is taken. volymnummer_i does not see these files, as their
    // suffix is another.
    auto tmp = [&](int nr) { return m_mapp + volymnummer_text(nr) + QStringLiteral(".tmp"); };

    // The plan: every source once and existing, every target once, no target
    // held by a volume that is not renamed, no temporary name in use.
    const QList<int> före = volymnummer_i(m_mapp);
    const QSet<int> före_set(före.begin(), före.end());
    QSet<int> gamla, nya;
    for (const auto& [g, n] : m_plan) {
        if (gamla.contains(g) || !före_set.contains(g))
            r.fel << volymfilnamn(g) + QStringLiteral(": finns inte, eller finns två gånger i planen");
        if (nya.contains(n) || n < 1 || n > 9999)
            r.fel << volymfilnamn(n) + QStringLiteral(": numret kan inte ges");
        gamla.insert(g);
        nya.insert(n);
        if (QFileInfo::exists(tmp(n)))
            r.fel << tmp(n) + QStringLiteral(": en fil med det tillfälliga namnet finns redan");
    }
    // A loop of its own, because it needs all the old numbers: in a plan of 1 to 2 and 2 to 3,
    // number 2 is taken but about to be freed, which is not known yet at the first pair.
    for (int n : nya)
        if (före_set.contains(n) && !gamla.contains(n))
            r.fel << volymfilnamn(n) + QStringLiteral(": numret används redan av en annan volym");
    // All the objections are gathered before the run gives up, and nothing on disk has been
    // touched.
    if (!r.fel.isEmpty())
        return r;

    // The whole plan lies in the folder before the first rename, so a run that
    // is stopped is finished at the next load.
    arbetsplan::Plan plan;
    plan.slag = arbetsplan::Slag::Omnumrering;
    for (const auto& [g, n] : m_plan)
        plan.steg.append({flm(g), flm(n), {}});
    try {
        arbetsplan::skriv(plan);
    } catch (const Fel& f) {
        // Nothing renamed; the failure names the film list.
        r.fel << f.beskrivning;
        r.återställd = true;
        return r;
    }
    arbetsplan::stopp();

    // Each step done, so a failure can be undone in reverse order.
    QList<QPair<QString, QString>> gjorda;
    // Each volume is renamed twice, once in each pass.
    const qint32 totalt = qint32(m_plan.size()) * 2;
    qint32 klara = 0;
    auto steg = [&](const QString& från, const QString& till) {
        // Called ahead of each step with the number already done. What it returns is not looked
        // at, so the callback does not stop a renumbering that has begun.
        if (framsteg)
            framsteg(klara, totalt);
        // Tested here because a rename function supplied in m_byt need not refuse a target that
        // exists.
        if (QFileInfo::exists(till) || !byt(från, till))
            return false;
        gjorda.append({från, till});
        ++klara;
        arbetsplan::stopp();
        return true;
    };
    bool ok = true;
    QString felsteg;
    // After the first failure ok blocks the remaining steps, and felsteg keeps the name of the
    // file that failed.
    for (const auto& [g, n] : m_plan)
        if (ok && !steg(flm(g), tmp(n))) {
            ok = false;
            felsteg = flm(g);
        }
    if (ok) {
        // Every volume holds its temporary name: the second pass.
        plan.fas = 2;
        try {
            arbetsplan::skriv(plan);
            arbetsplan::stopp();
        } catch (const Fel&) {
            // The second pass has not begun, so the undo below must see phase 1: it then gives the
            // old names back without writing the plan again.
            plan.fas = 1;
            ok = false;
            felsteg = m_mapp + plan.namn;
        }
    }
    for (const auto& [g, n] : m_plan)
        if (ok && !steg(tmp(n), flm(n))) {
            ok = false;
            felsteg = tmp(n);
        }
    if (!ok) {
        r.fel << felsteg + QStringLiteral(": kunde inte byta namn");
        bool återställd = true;
        // The first entries of gjorda, as many as the plan has pairs, belong to the first pass and
        // the later ones to the second. Going backwards undoes the second pass first. With 3 to 4
        // and 4 to 5 failing at the last step, 4.flm goes back to its temporary name, the plan is
        // set to phase 1, then the second volume gets its name 4 back, and last the first its 3.
        // In any other order a name could still be taken.
        for (qsizetype i = gjorda.size() - 1; i >= 0; --i) {
            const auto& [från, till] = gjorda[i];
            if (i < m_plan.size() && plan.fas == 2) {
                // A volume still under its new name can only go forward: the
                // plan finishes the second pass at the next load.
                if (!återställd)
                    break;
                // Back into the first pass: the plan must say so before a
                // volume gets its old name back.
                plan.fas = 1;
                try {
                    arbetsplan::skriv(plan);
                } catch (const Fel& f) {
                    r.fel << f.felrad(m_mapp + plan.namn);
                    // All volumes are under their temporary names at this point. The plan is not
                    // removed, as it is what leads them on to their new names.
                    r.återställd = false;
                    return r;
                }
            }
            // A failure does not end the undo within a pass: the other volumes still get their
            // names back, and each one that did not is reported.
            if (QFileInfo::exists(från) || !byt(till, från)) {
                återställd = false;
                r.fel << till + QStringLiteral(": kunde inte få tillbaka namnet ") + QFileInfo(från).fileName();
            }
        }
        r.återställd = återställd;
        // What could not be put back is finished from the plan at the next load.
        if (återställd)
            arbetsplan::ta_bort(plan);
        return r;
    }
    arbetsplan::ta_bort(plan);
    for (const auto& [g, n] : m_plan)
        r.bytta << volymnummer_text(g) + QStringLiteral(" --> ") + volymnummer_text(n);

    // The volumes afterwards must be those planned: the same set, not only as many.
    QSet<int> väntat = före_set;
    // Old numbers are taken out before the new ones go in, since a number can be both. With 3, 4
    // and 7 on disk and 3 to 4, 4 to 5, this leaves 7 and then gives 4, 5 and 7; the other way
    // round 4 would be lost.
    for (int g : gamla)
        väntat.remove(g);
    väntat.unite(nya);
    const QList<int> efter = volymnummer_i(m_mapp);
    // A difference is reported but nothing is undone: the renames have all succeeded and the plan
    // is already removed.
    if (QSet<int>(efter.begin(), efter.end()) != väntat)
        r.fel << QStringLiteral("Volymfilerna efter omnumreringen är inte de planerade.");
    for (const auto& [g, n] : m_plan)
        if (QFileInfo::exists(tmp(n)))
            r.fel << tmp(n) + QStringLiteral(": den tillfälliga filen finns kvar");
    return r;
}

// Frees number n by moving it and everything above it up one step. With 1, 2, 3 and 5 and n = 2
// the plan is 2 to 3, 3 to 4 and 5 to 6, so gaps further up are kept. The numbers must come in
// ascending order, as volymnummer_i gives them.
Lucka planera_lucka(const QList<int>& nummer, int n)
{
    Lucka l;
    if (!nummer.contains(n)) {
        l.vägran = Lucka::Vägran::Ledigt;
        return l;
    }
    // The highest number would become 10000, which Omdöpning::kör does not accept.
    if (!nummer.isEmpty() && nummer.last() >= 9999) {
        l.vägran = Lucka::Vägran::Fullt;
        return l;
    }
    for (int k : nummer)
        if (k >= n)
            l.plan.append({k, k + 1});
    return l;
}

QStringList Organisering::rader() const
{
    QStringList ut;
    for (const auto& [g, n] : plan)
        ut << volymnummer_text(g) + QStringLiteral(" --> ") + volymnummer_text(n);
    return ut;
}

// Gives the volumes numbers that follow the order of the rows. Rows 7, 2, 7, 5 name the volumes 7,
// 2 and 5. With gaps kept, their own numbers are dealt out again in ascending order: 7 to 2, 2 to
// 5, 5 to 7. Without gaps, and with no start given, they count up from the lowest number on disk:
// 7 to 2, 2 to 3, 5 to 4.
Organisering planera_organisering(const QList<int>& rader, const QList<int>& på_disk, bool utan_luckor,
                                  std::optional<int> start)
{
    Organisering o;
    QList<int> gamla;
    QSet<int> sedda;
    // A volume with several films can have several rows; its first one decides its place.
    for (int v : rader)
        if (!sedda.contains(v)) {
            sedda.insert(v);
            gamla << v;
        }
    QList<int> nya;
    if (utan_luckor) {
        const int s = start ? *start : (på_disk.isEmpty() ? 1 : *std::min_element(på_disk.begin(), på_disk.end()));
        for (int j = 0; j < gamla.size(); ++j)
            nya << s + j;
    } else {
        nya = gamla;
        std::sort(nya.begin(), nya.end());
    }
    // A volume that keeps its number is in the plan too, and so goes through its temporary name
    // like the others.
    for (int j = 0; j < gamla.size(); ++j)
        o.plan.append({gamla[j], nya[j]});
    // The numbers themselves are compared, not just how many there are. The plan is filled in even
    // when it is refused, so vägran has to be looked at before the plan is used.
    if (sedda != QSet<int>(på_disk.begin(), på_disk.end())) {
        o.vägran = Organisering::Vägran::Antal;
        return o;
    }
    // The new numbers ascend in both cases, so the first and the last are enough to check the
    // range.
    if (!nya.isEmpty() && (nya.last() > 9999 || nya.first() < 1))
        o.vägran = Organisering::Vägran::Över9999;
    return o;
}

} // namespace specialverktyg
