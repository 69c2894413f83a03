/*
 * Keeps the column choice and the named presets of the current film list in step with
 * kolumnval.ini, and works out column headers and display order. The shared state is the Kolumnval
 * object: listkolumner holds the presets as line pairs in file order, while namn holds the names
 * sorted, so an index into one does not fit the other. ladda_kolumnval fills both, then
 * välj_kolumnval finds a pair by its name, notes its line in aktuell_rad and copies its flags into
 * urval. spara_kolumnval writes back through aktuell_rad, so it stores something only after a
 * preset has been chosen.
 */
#include "kolumner.h"
#include "kolumntitlar.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/text.h"
#include "core/textfil.h"
#include "core/meddelanden.h"
#include "core/namnregler.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString k_kolumnvalsfil = QStringLiteral("kolumnval.ini");

// Data field of each column (-1: fixed header).
constexpr std::array<int, k_antal_kolumner> k_datafält = {
    -1, 0, -1, 34, 22, 20, 21, -1, 6, 7, 12, 31, 13, 28,
    27, 2, 4, 15, 8, 9, 11, 10, 23, 24, 25, -1, 14, 3};

// Fixed headers of the detailed list.
QString fast_rubrik(int k)
{
    // The cases must match the -1 entries of k_datafält: a column marked -1 without a case here
    // would get an empty header.
    switch (k) {
    case 0: return QStringLiteral("Nr");
    case 2: return QStringLiteral("Utlånad");
    case 7: return QStringLiteral("Ledig tid");
    case 25: return QStringLiteral("Filmnr");
    }
    return QString();
}

// The column window's labels before the first relabelling.
const std::array<QString, k_antal_kolumner>& startetiketter()
{
    // Indexed by kolumnnummer, so the order must follow that of k_datafält.
    static const std::array<QString, k_antal_kolumner> e = {
        QStringLiteral("Nr"), QStringLiteral("Arkivnummer"), QStringLiteral("Utlånad till"),
        QStringLiteral("Filmtitel"), QStringLiteral("Betyg"), QStringLiteral("Kategori"),
        QStringLiteral("Sub-kategori"), QStringLiteral("Ledig tid"), QStringLiteral("Filmtid"),
        QStringLiteral("Inspelningsår"), QStringLiteral("Ljud"), QStringLiteral("SP/LP"),
        QStringLiteral("Bildformat"), QStringLiteral("Senast sedd"), QStringLiteral("Köpt/Inspelad"),
        QStringLiteral("Filmformat"), QStringLiteral("Köpfilm"), QStringLiteral("Nyckelord"),
        QStringLiteral("Studio"), QStringLiteral("Land"), QStringLiteral("Textspråk"),
        QStringLiteral("Dialogspråk"), QStringLiteral("Artikelnummer"), QStringLiteral("Videokvalitet"),
        QStringLiteral("Åldersgräns"), QStringLiteral("Filmnr."), QStringLiteral("Färg"),
        QStringLiteral("Kostnad")};
    return e;
}

// The two parts are joined as they are, so aktuell_filmlistmapp has to end with a separator.
QString kolumnvalsfil() { return app().aktuell_filmlistmapp + k_kolumnvalsfil; }

// Accepts the two words in any letter case but with no blanks around them; *värde is left
// untouched when the result is false.
bool är_sanning(const QString& del, bool* värde)
{
    if (del.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        *värde = true;
        return true;
    }
    if (del.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        *värde = false;
        return true;
    }
    return false;
}

void meddela_huvudfönstret(Kolumnval& k) { k.meddela_förinställningar(); }

void sortera(QStringList& namn) { namn.sort(Qt::CaseInsensitive); }

} // namespace

Listläge aktuellt_listläge()
{
    return app().inställningar.listläge == 1 ? Listläge::Enkel : Listläge::Detaljerad;
}

Kolumnval::Kolumnval() : urval(Module2::standard_kolumnurval()) {}

namespace Module2 {

kolumnurval standard_kolumnurval()
{
    kolumnurval u{};
    for (int k : {0, 3, 4, 5, 7, 8})
        u[k] = true;
    return u;
}

int kolumnens_datafält(int kolumnnummer)
{
    if (kolumnnummer < 0 || kolumnnummer >= k_antal_kolumner)
        return -1;
    return k_datafält[kolumnnummer];
}

// Column 3 maps to field 34 and takes that field's title; column 7 maps to -1 and takes "Ledig
// tid". A number outside 0 to 27 also gives -1, matches no fixed header and ends as an empty text.
QString kolumnrubrik(int kolumnnummer)
{
    const int fält = kolumnens_datafält(kolumnnummer);
    return fält < 0 ? fast_rubrik(kolumnnummer) : datafältstitel(fält);
}

QStringList kolumnrubriker(Listläge läge)
{
    QStringList r;
    if (läge == Listläge::Enkel) {
        for (int k : k_enkla_kolumnnummer)
            r << kolumnrubrik(k);
    } else {
        for (int k = 0; k < k_antal_kolumner; ++k)
            r << kolumnrubrik(k);
    }
    return r;
}

int kolumnnummer_för(Listläge läge, int kolumn)
{
    if (läge == Listläge::Enkel)
        return kolumn >= 0 && kolumn < k_antal_enkla_kolumner ? k_enkla_kolumnnummer[kolumn] : -1;
    return kolumn >= 0 && kolumn < k_antal_kolumner ? kolumn : -1;
}

QString kolumnetikett_vid_start(int kolumnnummer)
{
    return kolumnnummer >= 0 && kolumnnummer < k_antal_kolumner ? startetiketter()[kolumnnummer] : QString();
}

// Differs from kolumnrubrik only in columns without a data field: column 2 reads "Utlånad till"
// here but "Utlånad" in the list header.
QString kolumnetikett(int kolumnnummer)
{
    const int fält = kolumnens_datafält(kolumnnummer);
    return fält < 0 ? kolumnetikett_vid_start(kolumnnummer) : datafältstitel(fält);
}

QString flaggrad(const kolumnurval& urval)
{
    QStringList delar;
    for (bool b : urval)
        delar << (b ? QStringLiteral("True") : QStringLiteral("False"));
    return delar.join(u'-');
}

bool tillämpa_flaggrad(const QString& rad, kolumnurval& urval)
{
    const QStringList delar = Module2::dela_text(rad, QStringLiteral("-"));
    for (int i = 0; i < delar.size(); ++i) {
        bool b = false;
        // The index is tested along with the word, so a 29th part returns before urval could be
        // indexed past its end.
        if (i >= k_antal_kolumner || !är_sanning(delar[i], &b))
            return false;
        urval[i] = b;
    }
    return true;
}

QStringList kolumnfil_rader(const QStringList& poster)
{
    QStringList r = poster;
    r << QString();
    // The padding shrinks as the entries grow, so the total stays at 51 lines for up to 50
    // entries: 7 entries give 7 + 1 + 43.
    for (int i = 0; i < 50 - poster.size(); ++i)
        r << QString();
    return r;
}

// With antal 4 and the buffer "2", "x", "2", "0", the first pass gives 2, -1, -1, 0, since "x" is
// no number and column 2 is already placed. The second pass fills the gaps with 1 and 3, giving 2,
// 1, 3, 0.
std::vector<int> kolumnordning_från(QStringList buffert, int antal)
{
    if (buffert.size() == 26)
        buffert << QStringLiteral("26");
    std::vector<int> ordning(std::max(antal, 0), -1);
    std::vector<bool> placerad(ordning.size(), false);
    for (int p = 0; p < antal && p < buffert.size(); ++p) {
        bool ok = false;
        const int k = buffert[p].trimmed().toInt(&ok);
        // toInt gives 0 on failure, so without ok an unreadable entry would claim column 0.
        if (ok && k >= 0 && k < antal && !placerad[k]) {
            ordning[p] = k;
            placerad[k] = true;
        }
    }
    int nästa = 0;
    for (int& k : ordning) {
        if (k >= 0)
            continue;
        // Needs no bound check: each filled position used up one distinct column, so there are as
        // many unplaced columns as open positions.
        while (placerad[nästa])
            ++nästa;
        k = nästa;
        placerad[nästa] = true;
    }
    return ordning;
}

void ladda_kolumnval()
{
    auto& s = app().del<Kolumnval>();
    s.listkolumner.clear();
    s.namn.clear();
    s.valt = -1;
    s.aktuell_rad = -1;
    try {
        const QString fil = kolumnvalsfil();
        if (!QFileInfo::exists(fil)) {
            meddela_huvudfönstret(s);
            return;
        }
        const QStringList rader = textfil::läs_rader(fil);
        for (int i = 0; i < rader.size(); i += 2) {
            s.listkolumner << rader[i];
            QString namn = i + 1 < rader.size() ? rader[i + 1] : QString();
            // A name that is missing, empty or holds a dash is replaced by a numbered one; the
            // third pair, at i = 4, becomes "Inställning 3". Adding a name in every case keeps the
            // list in whole pairs, with names at odd indexes.
            if (namn.isEmpty() || namn.contains(u'-'))
                namn = QStringLiteral("Inställning ") + QString::number(i / 2 + 1);
            s.listkolumner << namn;
            s.namn << namn;
        }
    } catch (const Fel&) {
        // What was read stays.
    }
    sortera(s.namn);
    meddela_huvudfönstret(s);
    if (!s.namn.isEmpty())
        välj_kolumnval(0);
}

bool välj_kolumnval(int index)
{
    auto& s = app().del<Kolumnval>();
    if (index < 0 || index >= s.namn.size())
        return false;
    const QString namn = s.namn[index];
    int rad = -1;
    // The index counts in the sorted names, so the pair has to be searched for by name. Of equal
    // names the first in file order is taken.
    for (int i = 1; i < s.listkolumner.size(); i += 2)
        if (s.listkolumner[i] == namn) {
            rad = i - 1;
            break;
        }
    if (rad < 0 || s.listkolumner[rad].isEmpty()) {
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod"));
        return false;
    }
    s.valt = index;
    s.aktuell_rad = rad;
    meddela_huvudfönstret(s);
    // The preset counts as chosen even when this fails: flags before the bad part are set, the
    // rest keep their earlier state, and the result is still true.
    if (!tillämpa_flaggrad(s.listkolumner[rad], s.urval))
        Module1::visa_felmeddelande(Fel(Fel::TypFel), QStringLiteral("Ett fel uppstod"),
                                    QStringLiteral("Kolumner, combo"));
    return true;
}

bool spara_kolumnval()
{
    auto& s = app().del<Kolumnval>();
    s.urval[k_kolumn_filmtitel] = true;
    if (s.aktuell_rad < 0 || s.aktuell_rad >= s.listkolumner.size())
        return true;  // the film list has no presets: nothing to store into
    s.listkolumner[s.aktuell_rad] = flaggrad(s.urval);
    const QString fil = kolumnvalsfil();
    try {
        textfil::skriv_rader(fil, s.listkolumner);
    } catch (const Fel& fel) {
        // The memory keeps the new flags; the file keeps the old ones.
        Module1::visa_skrivfel(fel, fil, QStringLiteral("Kolumner, spara kolumnval"));
        return false;
    }
    Module1::kopiera_till_backup(fil);
    return true;
}

Nytt_kolumnval spara_kolumnval_som(const QString& namn)
{
    auto& s = app().del<Kolumnval>();
    // Done before the name is checked, so the film title stays ticked even when the name is
    // refused.
    s.urval[k_kolumn_filmtitel] = true;
    const QString rad = flaggrad(s.urval);
    if (namn.isEmpty())
        return Nytt_kolumnval::Tomt;
    if (!namnregler::namnfel(namnregler::Namnslag::Kolumnval, namn).isEmpty())
        return Nytt_kolumnval::Ogiltigt;
    for (const QString& n : s.namn)
        if (n.compare(namn, Qt::CaseInsensitive) == 0)
            return Nytt_kolumnval::Finns;

    const QString fil = kolumnvalsfil();
    // The new pair goes into a fresh copy of the file's lines, and the state is touched only after
    // the write, so an exception leaves both lists as they were.
    QStringList rader = QFileInfo::exists(fil) ? textfil::läs_rader(fil) : QStringList();
    rader << rad << namn;
    textfil::skriv_rader(fil, rader);
    Module1::kopiera_till_backup(fil);

    s.namn << namn;
    sortera(s.namn);
    s.listkolumner << rad << namn;
    meddela_huvudfönstret(s);
    // Sorting may have put the new name anywhere, so its index is looked up.
    välj_kolumnval(s.namn.indexOf(namn));
    return Nytt_kolumnval::Sparat;
}

bool ta_bort_kolumnval(const QString& namn)
{
    auto& s = app().del<Kolumnval>();
    int rad = -1;
    for (int i = 1; i < s.listkolumner.size(); i += 2)
        if (s.listkolumner[i] == namn) {
            rad = i;
            break;
        }
    if (rad < 0)
        return false;
    // Here rad is the name line, not the flags line as in välj_kolumnval, so the pair starts at
    // rad - 1.
    s.listkolumner.remove(rad - 1, 2);
    const int i = s.valt >= 0 && s.valt < s.namn.size() && s.namn[s.valt] == namn ? s.valt : s.namn.indexOf(namn);
    if (i >= 0)
        s.namn.removeAt(i);
    // The removal shifts both lists, so the old indexes no longer fit. With no preset left they
    // stay -1, and spara_kolumnval then stores nothing.
    s.valt = -1;
    s.aktuell_rad = -1;
    textfil::skriv_rader(kolumnvalsfil(), s.listkolumner);
    Module1::kopiera_till_backup(kolumnvalsfil());
    meddela_huvudfönstret(s);
    if (!s.namn.isEmpty())
        välj_kolumnval(0);
    return true;
}

} // namespace Module2
