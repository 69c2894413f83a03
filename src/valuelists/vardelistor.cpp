/*
 * Moves 20 sorted text lists between their files and one shared store. A list's number ties the
 * parts together: it indexes the store, the table of file names and the default values alike.
 * Loading through skapa() layers the sources: the old combined file, the shared files, defaults
 * for what is still empty, then the current film list's files when sharing is off. ok_spara()
 * writes the store back, and listmapp() picks the folder from the sharing flag. After a load or a
 * save, a signal from the store lets its listeners refresh.
 */
#include "vardelistor.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/meddelanden.h"
#include "core/namnregler.h"
#include "core/postfil.h"
#include "core/textfil.h"
#include "datafalt.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QStringList lista(std::initializer_list<const char*> värden)
{
    QStringList l;
    for (const char* v : värden)
        l << QString::fromUtf8(v);
    return l;
}

const QCollator& kollator()
{
    static const QCollator k = [] {
        QCollator c(QLocale(QLocale::Swedish, QLocale::Sweden));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        // Digits compare as characters, not as numbers, so "90" sorts after "120".
        c.setNumericMode(false);
        return c;
    }();
    return k;
}

void uppdatera_editorn() { app().del<Vardelistor>().meddela_ändring(); }

} // namespace

// The position in this table is the list number used everywhere else. It must match the order in
// standardvärden(), and open_listor() and open_old_listor() also rely on fixed positions, so a new
// row in the middle would pair lists with the wrong files and defaults.
const std::array<värdelistbeskrivning, k_antal_värdelistor>& värdelistbeskrivningar()
{
    static const std::array<värdelistbeskrivning, k_antal_värdelistor> b = {{
        {"listkategori", s("setup_filmkategorier.ini"), 20, false},
        {"listkategori2", s("setup_filmkategorier2.ini"), 21, false},
        {"listljud", s("setup_filmljud.ini"), 12, false},
        {"listfilmformat", s("setup_filmformat.ini"), 2, true},
        {"listbildformat", s("setup_bildformat.ini"), 13, false},
        {"listbandlängd", s("setup_bandlangd.ini"), 1, true},
        {"liststudio", s("setup_studio.ini"), 8, false},
        {"listland", s("setup_land.ini"), 9, false},
        {"listdialogspråk", s("setup_dialogsprak.ini"), 10, false},
        {"listtextspråk", s("setup_textsprak.ini"), 11, false},
        {"listnyckelord", s("setup_nyckelord.ini"), 15, false},
        {"listvideokvalitet", s("setup_videokvalitet.ini"), 24, false},
        {"liståldersgräns", s("setup_aldersgrans.ini"), 25, false},
        {"listfärg", s("setup_farg.ini"), 14, false},
        {"listinköpsställe", s("setup_inkopsstalle.ini"), 32, true},
        {"listomslagstyp", s("setup_omslagstyp.ini"), 33, true},
        {"listvalfri5", s("setup_valfri5.ini"), 45, true},
        {"listvalfri6", s("setup_valfri6.ini"), 46, true},
        {"listvalfri7", s("setup_valfri7.ini"), 47, true},
        {"listvalfri8", s("setup_valfri8.ini"), 48, true},
    }};
    return b;
}

QString värdelistnamn(int n)
{
    return fälttitel(värdelistbeskrivningar().at(n).titelnummer);
}

int jämför_värden(const QString& a, const QString& b)
{
    return kollator().compare(a, b);
}

int värdelista::lägg_till(const QString& v)
{
    // upper_bound finds the first value that sorts after v, which keeps equal values in the order
    // they were added. With "Drama" and "Komedi" in the list, adding "drama" gives position 1,
    // between them.
    const auto it = std::upper_bound(m_värden.begin(), m_värden.end(), v,
                                     [](const QString& a, const QString& b) { return jämför_värden(a, b) < 0; });
    const int pos = int(it - m_värden.begin());
    m_värden.insert(pos, v);
    return pos;
}

// Each value goes through lägg_till(), so the order in the file does not matter. The argument must
// not be this list's own värden(), because the clearing comes first and would empty it too.
void värdelista::sätt(const QStringList& värden)
{
    m_värden.clear();
    for (const QString& v : värden)
        lägg_till(v);
}

Vardelistor& värdelistor()
{
    Vardelistor& v = app().del<Vardelistor>();
    if (!v.skapad)
        valuelists::skapa();
    return v;
}

namespace valuelists {

namespace {

// Reaches the store without triggering a load. The loading code uses this instead of
// värdelistor(), which would call skapa() when the store is not yet loaded.
Vardelistor& förrådet() { return app().del<Vardelistor>(); }

// Reads every list file of a folder into its list. A missing file or another
// marker leaves the list alone; a file that cannot be read leaves the list with
// its own values (a list is only replaced by a file read to the end), and all
// such files are named in one message when the reading is done.
void läs_listorna(const QString& mapp)
{
    QStringList fel;
    for (int n = 0; n < k_antal_värdelistor; ++n) {
        const QString sökväg = mapp + värdelistbeskrivningar()[n].filnamn;
        try {
            bool finns = false, giltig = false;
            const QStringList värden = läs_listfil(sökväg, &finns, &giltig);
            // Both flags are needed because läs_listfil() returns the same empty result for a
            // missing file, a foreign marker and a file holding nothing but the marker. Only the
            // last of these may empty the list.
            if (finns && giltig)
                förrådet().listor[n].sätt(värden);
        } catch (const Fel& f) {
            fel << f.felrad(sökväg);
        }
    }
    if (!fel.isEmpty())
        app().meddelanden().msgbox(läsfel_text(fel), ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
}

} // namespace

ui::Listtext läsfel_text(const QStringList& felrader)
{
    return ui::listtext(felrader.size() == 1 ? QStringLiteral("En värdelista kunde inte läsas och behåller sina värden:\n")
                                             : QStringLiteral("%1 värdelistor kunde inte läsas och behåller sina värden:\n")
                                                   .arg(felrader.size()),
                        felrader);
}

QString listmapp()
{
    // The flag is read at each call, so switching allalistor also changes where the next
    // save_listor() writes.
    return förrådet().allalistor ? app().programmapp : app().aktuell_filmlistmapp;
}

QString listfil(int n)
{
    return listmapp() + värdelistbeskrivningar().at(n).filnamn;
}

QString listvärde(const QString& v)
{
    QString t = v;
    // The change is one way: 12" is stored as 12' and reads back as 12'.
    t.replace(u'"', u'\'');
    return namnregler::en_rad(t);
}

QString listfil_innehåll(const QStringList& värden)
{
    Postskrivare ut;
    ut.text(k_listmärke);
    for (const QString& v : värden)
        ut.text(listvärde(v));
    return ut.innehåll();
}

QStringList läs_listfil(const QString& sökväg, bool* finns, bool* giltig)
{
    // The flags are set step by step, so a caller that catches Fel from the reading still sees
    // that the file exists but was not accepted as valid.
    if (finns) *finns = false;
    if (giltig) *giltig = false;
    if (!QFileInfo::exists(sökväg))
        return {};
    if (finns) *finns = true;
    Postläsare in = Postläsare::från_fil(sökväg);
    // The test for the end comes first, so an empty file counts as one without the right marker
    // and no read is tried on it.
    if (in.slut() || in.läs_text() != k_listmärke)
        return {};
    if (giltig) *giltig = true;
    QStringList värden;
    while (!in.slut())
        värden << in.läs_text();
    return värden;
}

void open_listor()
{
    const QString mapp = app().programmapp;
    const QString kat = mapp + värdelistbeskrivningar()[0].filnamn;
    const QString kat2 = mapp + värdelistbeskrivningar()[1].filnamn;
    // The sub-category list starts as a copy of the category list.
    if (QFileInfo::exists(kat) && !QFileInfo::exists(kat2))
        QFile::copy(kat, kat2);
    // Must follow the copying above, so that a newly made sub-category file is read in this same
    // pass.
    läs_listorna(mapp);
}

// Stops at the first failure without undoing anything: if list 5 fails, files 0 to 4 hold the new
// values while 5 to 19 are not written. The backup copy is taken only after a successful write.
bool save_listor()
{
    const QString mapp = listmapp();
    for (int n = 0; n < k_antal_värdelistor; ++n) {
        const QString sökväg = mapp + värdelistbeskrivningar()[n].filnamn;
        try {
            textfil::skriv(sökväg, listfil_innehåll(förrådet().listor[n].värden()));
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då listorna skulle sparas!"),
                                        QStringLiteral("Listor, spara listor"));
            return false;
        }
        Module1::kopiera_till_backup(sökväg);
    }
    return true;
}

bool open_old_listor()
{
    const QString sökväg = app().programmapp + k_gammal_listfil;
    auto& listor = förrådet().listor;
    try {
        Postläsare in = Postläsare::från_fil(sökväg);
        if (in.slut() || in.läs_text() != QStringLiteral("4.0"))
            return false;
        // The old file has no headings, only fixed slots in this order: 25 values for list 0, then
        // 10 each for lists 2, 3, 4 and 5, so 65 after the marker.
        const struct { int lista; int antal; } block[] = {{0, 25}, {2, 10}, {3, 10}, {4, 10}, {5, 10}};
        for (const auto& b : block) {
            // Each list is cleared only when its own block is reached. If the file ends after 30
            // values, list 0 is done, list 2 has at most five, and lists 3 to 5 are untouched.
            listor[b.lista].töm();
            for (int i = 0; i < b.antal; ++i) {
                // The slot is read before the test for empty, since a blank slot still takes up
                // its place and skipping the read would shift all later values.
                const QString v = in.läs_text();
                if (!v.isEmpty())
                    listor[b.lista].lägg_till(v);
            }
        }
        return true;
    } catch (const Fel&) {
        // A file that ends early keeps what was imported up to then.
        return false;
    }
}

const QStringList& standardvärden(int n)
{
    static const QStringList kategorier = lista(
        {"Action", "Dokumentär", "Drama", "Familjefilm", "Klassiker", "Komedi", "Krigsfilm", "Musikvideo",
         "Science Fiction", "Skräckfilm", "Tecknat", "Thriller", "Western", "Vuxenfilm", "Äventyr", "Vampyrfilm"});
    static const QStringList språk =
        lista({"Svenska", "Engelska", "Danska", "Tyska", "Finska", "Franska", "Italienska", "Japanska", "Norska",
               "Spanska"});
    // One entry per list number, in the same order as värdelistbeskrivningar(). The values may
    // stand in any order here, as kategori_sätt_standard() sorts them on the way into the store.
    static const std::array<QStringList, k_antal_värdelistor> standard = {
        kategorier,
        kategorier,
        lista({"Mono", "Stereo", "Dolby Digital 2.0", "Dolby Digital 5.1", "DTS 5.1", "Dolby ProLogic"}),
        lista({"VHS", "VHS NTSC", "VHS PAL", "S-VHS", "DVD", "DVD region 0", "DVD region 1", "DVD region 2",
               "Laserdisc"}),
        lista({"4:3", "1.85:1", "2.35:1", "1.85:1 Anamorfisk", "2.35:1 Anamorfisk"}),
        lista({"120", "160", "180", "195", "210", "240", "260", "300"}),
        lista({"20th Century Fox", "Allied Artists", "American International", "Cinecom", "Circle Films",
               "Columbia", "Columbia Star", "Disney", "Embassy", "International Films", "Miramax Films",
               "New Line Cinema", "New Worls", "Orion", "Paramount", "Touchstone", "Tri Star", "United Artists",
               "Universal", "Walt Disney", "Warner Brothers"}),
        lista({"Sverige", "Australien", "Belgien", "Canada", "Danmark", "Finland", "Frankrike", "Tyskland", "Indien",
               "Italien", "Japan", "Mexico", "Norge", "Polen", "Ryssland", "Skottland", "Spanien", "U.K", "USA"}),
        språk,
        språk,
        QStringList(),
        QStringList(),
        lista({"7", "11", "15", "18"}),
        lista({"Färg", "Svartvit", "Färg och Svartvit"}),
        lista({"filmhyllan.se", "discbutiken.com", "videokallaren.se", "bioboxen.com", "kassettlagret.se",
               "filmfyndet.com", "skivdisken.se", "Future Entertainment", "Play"}),
        lista({"Keep-case", "Snap-case", "Box", "Digipack", "Jewelcase", "Övrig"}),
        QStringList(),
        QStringList(),
        QStringList(),
        QStringList(),
    };
    return standard.at(n);
}

bool har_standardvärden(int n)
{
    return !standardvärden(n).isEmpty();
}

void kategori_sätt_standard()
{
    auto& listor = förrådet().listor;
    for (int n = 0; n < k_antal_värdelistor; ++n) {
        // A list with even one value is left alone, so defaults never mix with the user's own.
        // ok_spara() runs this too, so an emptied list that has defaults gets them back on saving.
        // List 12 then reads 11, 15, 18, 7, by the character-wise order.
        if (listor[n].antal() != 0)
            continue;
        for (const QString& v : standardvärden(n))
            listor[n].lägg_till(v);
    }
}

bool läs_delningsinställning()
{
    const QString sökväg = app().programmapp + k_delningsfil;
    if (!QFileInfo::exists(sökväg))
        return true;
    try {
        Postläsare in = Postläsare::från_fil(sökväg);
        if (in.slut())
            return false;
        // The leading number of the first value; no number counts as zero.
        const QString v = in.läs_text().trimmed();
        // Takes an optional sign and then digits and points, ignoring what follows: "1 x" gives 1
        // and means shared, "0" means not shared. With "abc" or a lone "+" the scan finds no
        // digits, i equals start, and the result is false.
        qsizetype i = 0;
        if (i < v.size() && (v[i] == u'-' || v[i] == u'+'))
            ++i;
        const qsizetype start = i;
        while (i < v.size() && (v[i].isDigit() || v[i] == u'.'))
            ++i;
        double tal = 0;
        if (!tolka_tal(v.mid(0, i), &tal) || i == start)
            return false;
        return tal != 0;
    } catch (const Fel&) {
        return false;
    }
}

void skapa()
{
    Vardelistor& v = förrådet();
    // Set before the loading starts. The call to ladda_filmlistans_listor() below calls skapa()
    // when this is false, so setting it last would recurse without end.
    v.skapad = true;
    // A reload must start empty, because a missing file leaves its list as it is and old values
    // would otherwise remain.
    for (auto& l : v.listor)
        l.töm();
    // The legacy file is imported here and deleted only once its values stand in
    // the new files (at "&OK/Spara"), so a failed save cannot lose them.
    if (QFileInfo::exists(app().programmapp + k_gammal_listfil))
        open_old_listor();
    // Comes after the import, so a valid new file replaces the imported values, and before the
    // defaults, which fill only lists that no source has filled.
    open_listor();
    kategori_sätt_standard();
    // Must be set before the test below, since ladda_filmlistans_listor() returns at once while
    // the flag says shared.
    v.allalistor = läs_delningsinställning();
    if (!v.allalistor)
        Module2::ladda_filmlistans_listor();
    uppdatera_editorn();
}

bool ok_spara()
{
    Vardelistor& v = förrådet();
    kategori_sätt_standard();
    // The result is kept rather than returned at once, so the sharing setting is still written
    // when a list fails.
    const bool sparade = save_listor();
    const QString gammal = app().programmapp + k_gammal_listfil;
    // Until every list is saved the old file stays, and each later skapa() imports it again.
    if (sparade && QFileInfo::exists(gammal))
        QFile::remove(gammal);
    const QString delning = app().programmapp + k_delningsfil;
    bool delning_sparad = true;
    try {
        Postskrivare ut;
        ut.text(v.allalistor ? QStringLiteral("1") : QStringLiteral("0"));
        ut.spara(delning);
    } catch (const Fel& fel) {
        // The setting in force stays for this run; the file keeps the old one.
        Module1::visa_skrivfel(fel, delning, QStringLiteral("Listor, spara delning"));
        delning_sparad = false;
    }
    if (delning_sparad)
        Module1::kopiera_till_backup(delning);
    uppdatera_editorn();
    return sparade && delning_sparad;
}

} // namespace valuelists

namespace Module2 {

void ladda_filmlistans_listor()
{
    Vardelistor& v = app().del<Vardelistor>();
    if (!v.skapad) {
        // When the lists are kept per film list, skapa() calls back into this function with skapad
        // already true, and that inner call reads the folder's files.
        valuelists::skapa();  // the first use loads everything, the film list's own lists included
        return;
    }
    if (v.allalistor)
        return;
    valuelists::läs_listorna(app().aktuell_filmlistmapp);
    uppdatera_editorn();
}

} // namespace Module2
