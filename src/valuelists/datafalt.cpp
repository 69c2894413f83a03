/*
 * Holds the titles and visibility flags of the current film list, moves them between memory and a
 * four-line text file, and signals each real change. Loading checks the flags in local arrays
 * first and then goes through the same setters as an edit, so both clean titles and notify windows
 * alike. A reset or a failed load changes only memory; the file is written by saving alone.
 */
#include "datafalt.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/postfil.h"
#include "core/text.h"
#include "core/textfil.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

bool titel_låst(int n)
{
    return std::find(k_låsta_titlar.begin(), k_låsta_titlar.end(), n) != k_låsta_titlar.end();
}

const std::array<QString, k_antal_fälttitlar>& standardtitlar()
{
    // The position is the data field number, which callers and the stored title line both rely on:
    // index 20 is "Kategori", index 41 "Valfri 1". An entry put in the middle would shift the
    // titles in files already saved.
    static const std::array<QString, k_antal_fälttitlar> titlar = {
        QStringLiteral("Arkivnr."), QStringLiteral("Bandlängd"), QStringLiteral("Filmformat"),
        QStringLiteral("Kostnad"), QStringLiteral("Köpfilm"), QStringLiteral("Originaltitel"),
        QStringLiteral("Speltid"), QStringLiteral("Produktionsår"), QStringLiteral("Studio"),
        QStringLiteral("Land"), QStringLiteral("Dialogspråk"), QStringLiteral("Textspråk"),
        QStringLiteral("Ljudformat"), QStringLiteral("Bildformat"), QStringLiteral("Färg"),
        QStringLiteral("Nyckelord"), QStringLiteral("Medverkande"), QStringLiteral("Regi"),
        QStringLiteral("Manus"), QStringLiteral("Musik"), QStringLiteral("Kategori"),
        QStringLiteral("Sub-kategori"), QStringLiteral("Betyg"), QStringLiteral("Artikelnr."),
        QStringLiteral("Videokvalitet"), QStringLiteral("Åldersgräns"),
        QStringLiteral("Länk till annan film"), QStringLiteral("Inspelad/köpt"),
        QStringLiteral("Senast sedd"), QStringLiteral("Starttid"), QStringLiteral("Stopptid"),
        QStringLiteral("SP/LP"), QStringLiteral("Inköpsställe"), QStringLiteral("Omslagstyp"),
        QStringLiteral("Filmtitel"), QStringLiteral("Generellt"), QStringLiteral("Personer"),
        QStringLiteral("Arkiv"), QStringLiteral("Bilder"), QStringLiteral("Handling"),
        QStringLiteral("Producent"), QStringLiteral("Valfri 1"), QStringLiteral("Valfri 2"),
        QStringLiteral("Valfri 3"), QStringLiteral("Valfri 4"), QStringLiteral("Valfri 5"),
        QStringLiteral("Valfri 6"), QStringLiteral("Valfri 7"), QStringLiteral("Valfri 8"),
        QStringLiteral("Valfri 9"), QStringLiteral("Valfri 10"), QStringLiteral("Historia"),
        QStringLiteral("Klippning"), QStringLiteral("Anteckningar"), QStringLiteral("Slogan"),
        QStringLiteral("Länkar")};
    return titlar;
}

// Flags 0 to 33 share the number of their title. After that the two part, since titles 34 to 39,
// 53 and 55 have no flag: flag 35 gives 35 + 6 = 41, "Valfri 1", and flag 48 gives 54, "Slogan".
// Numbers outside 0..48 also give -1, so test the result before using it as an index.
int titel_för_fältflagga(int k)
{
    if (k >= 0 && k <= 33) return k;
    if (k == 34) return 40;
    if (k >= 35 && k <= 42) return k + 6;  // Valfri 1..8
    if (k == 43) return 49;
    if (k == 44) return 50;
    if (k == 46) return 51;
    if (k == 47) return 52;
    if (k == 48) return 54;
    return -1;
}

datafältspost datafältspost::standard()
{
    datafältspost p;
    // A fresh record has every flag at 0, which means hidden, so both arrays must be filled.
    p.fältsynlighet.fill(1);
    p.elementsynlighet.fill(1);
    p.fälttitlar = standardtitlar();
    return p;
}

QStringList datafält_rader(const datafältspost& post)
{
    auto foga = [](const auto& flaggor) {
        QStringList delar;
        for (qint16 f : flaggor)
            delar << QString::number(f);
        return delar.join(u'~');
    };
    QStringList titlar;
    for (const QString& t : post.fälttitlar)
        titlar << t;
    // ladda() picks these lines by position, so their order is fixed. Titles are joined as they
    // are: a "~" inside one would split it in two at the next load, which is why sätt_titel()
    // cleans them beforehand.
    return {post.versionsmärke, foga(post.fältsynlighet), foga(post.elementsynlighet), titlar.join(u'~')};
}

namespace {

constexpr std::array<int, 4> k_volymflikar = {0, 1, 2, 3};
constexpr std::array<int, 7> k_filmflikar = {8, 12, 13, 15, 16, 17, 20};

// A title as it can be stored: one line, no file separator, never empty.
QString renad_titel(const QString& text)
{
    QString t = text;
    // The pair goes first; replaced one by one, its two characters would leave two blanks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    t.replace(u'~', u'-');
    if (t.isEmpty())
        t = QStringLiteral(" ");
    return t;
}

// A flag piece of the file: a whole number 0..2 (2 is a greyed box); anything
// else is a read error.
qint16 flaggvärde(const QString& bit)
{
    double d = 0;
    if (!tolka_tal(bit, &d))
        throw Fel(Fel::TypFel);
    // Rounding comes before the range test, so in the default rounding mode 2.5 becomes 2 and
    // passes, while 2.6 becomes 3 and is refused.
    const double n = std::nearbyint(d);
    if (n < 0 || n > 2)
        throw Fel(380, QStringLiteral("Ogiltigt egenskapsvärde"));
    return qint16(n);
}

} // namespace

Datafalt::Datafalt() : m_post(datafältspost::standard()) {}

// The number is a title number for Titel but a flag number for the other two;
// titel_för_fältflagga() turns a field flag into its title.
void Datafalt::meddela(Datafältändring slag, int nr)
{
    switch (slag) {
    case Datafältändring::Titel: Q_EMIT titel_andrad(nr); break;
    case Datafältändring::Fältflagga: Q_EMIT faltflagga_andrad(nr); break;
    case Datafältändring::Elementflagga: Q_EMIT elementflagga_andrad(nr); break;
    }
}

QString Datafalt::sätt_titel(int n, const QString& text)
{
    const QString ny = renad_titel(text);
    // at() throws for a number outside the array, before anything has changed.
    QString& t = m_post.fälttitlar.at(n);
    if (t != ny) {
        // Stored before the signal, so that a directly connected receiver reading the store finds
        // the new title.
        t = ny;
        meddela(Datafältändring::Titel, n);
    }
    return t;
}

qint16 Datafalt::sätt_fältflagga(int k, qint16 värde)
{
    qint16& f = m_post.fältsynlighet.at(k);
    if (f != värde) {
        f = värde;
        meddela(Datafältändring::Fältflagga, k);
    }
    return f;
}

qint16 Datafalt::sätt_elementflagga(int k, qint16 värde)
{
    qint16& f = m_post.elementsynlighet.at(k);
    if (f == värde)
        return f;
    if (värde == 0) {
        // The last shown tab of a strip stays shown.
        auto sista_synliga = [&](const auto& flikar) {
            if (std::find(flikar.begin(), flikar.end(), k) == flikar.end())
                return false;
            for (int i : flikar)
                if (i != k && m_post.elementsynlighet[i] != 0)
                    return false;
            return true;
        };
        // A refusal sends no signal; the caller learns of it from the returned value, which is
        // still not 0.
        if (sista_synliga(k_volymflikar) || sista_synliga(k_filmflikar))
            return f;
    }
    f = värde;
    meddela(Datafältändring::Elementflagga, k);
    return f;
}

void Datafalt::återställ()
{
    // Going through the setters means that only values that differ are signalled. Turning flags on
    // never meets the last-tab rule, which applies to the value 0 alone.
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        sätt_titel(n, standardtitlar()[n]);
    for (int k = 0; k < k_antal_fältflaggor; ++k)
        sätt_fältflagga(k, 1);
    for (int k = 0; k < k_antal_elementflaggor; ++k)
        sätt_elementflagga(k, 1);
}

void Datafalt::ladda()
{
    if (!på) {
        återställ();
        return;
    }
    const QString sökväg = app().aktuell_filmlistmapp + k_datafältfil;
    if (!QFileInfo::exists(sökväg)) {
        återställ();
        return;
    }
    try {
        const QStringList rader = textfil::läs_rader(sökväg);
        // The marker is read as a record value: up to a comma or the line end.
        // An empty file has no marker to read: a read error, so the defaults.
        if (rader.isEmpty())
            throw Fel(Fel::EfterFilslut);
        Postläsare märke(rader[0]);
        if (märke.slut() || märke.läs_text() != k_datafältmärke)
            return;
        // Thrown to the handler below, so a file with the right marker but too few lines ends in
        // the defaults.
        if (rader.size() < 4)
            throw Fel(Fel::EfterFilslut);
        // Every piece is checked before anything changes, so that a bad file
        // leaves no half-loaded settings behind before the reset.
        const QStringList fält = Module2::dela_text(rader[1], QStringLiteral("~"));
        const QStringList element = Module2::dela_text(rader[2], QStringLiteral("~"));
        const QStringList titlar = Module2::dela_text(rader[3], QStringLiteral("~"));
        std::array<qint16, k_antal_fältflaggor> nya_fält{};
        std::array<qint16, k_antal_elementflaggor> nya_element{};
        // Missing pieces count as shown: a line of 45 pieces sets flags 45 to 48 to 1. Pieces
        // beyond the array are ignored without being checked.
        for (int k = 0; k < k_antal_fältflaggor; ++k)
            nya_fält[k] = k < fält.size() ? flaggvärde(fält[k]) : 1;
        for (int k = 0; k < k_antal_elementflaggor; ++k)
            nya_element[k] = k < element.size() ? flaggvärde(element[k]) : 1;
        for (int k = 0; k < k_antal_fältflaggor; ++k)
            sätt_fältflagga(k, nya_fält[k]);
        for (int k = 0; k < k_antal_elementflaggor; ++k)
            sätt_elementflagga(k, nya_element[k]);
        for (int n = 0; n < k_antal_fälttitlar && n < titlar.size(); ++n)
            sätt_titel(n, titlar[n]);
    } catch (const Fel&) {
        återställ();
    }
}

void Datafalt::spara() const
{
    // The name is appended directly, so the folder string has to end with its separator.
    const QString sökväg = app().aktuell_filmlistmapp + k_datafältfil;
    textfil::skriv_rader(sökväg, datafält_rader(m_post));
    // Comes after the write, so the backup takes the new content, and a write that throws makes no
    // copy.
    Module1::kopiera_till_backup(sökväg);
}

const QString& fälttitel(int datafältsnummer)
{
    // The reference points into the store and shows a later rename; copy the string to keep the
    // present title.
    return app().del<Datafalt>().titel(datafältsnummer);
}

namespace valuelists {
void ladda_datafält()
{
    app().del<Datafalt>().ladda();
}
} // namespace valuelists
