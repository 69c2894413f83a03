/*
 * Manages the film lists, which are the folders directly under Filmer/, and carries out the user's
 * actions on them. The one Filmlistor object from mängd() holds the names and the marked entry,
 * while app().aktuell_filmlistmapp says which list is in force; the two may differ until
 * växla_filmlista() makes the marked list the current one. Helpers that change folders throw Fel,
 * and the user actions catch it and show a box. After a folder is created, renamed or removed, the
 * set is adjusted or read again and update_mainmeny() passes the names on to the drop-downs.
 */
#include "filmlistor.h"
#include "core/timglas.h"
#include "app.h"
#include "backup.h"
#include "felruta.h"
#include "filmlistdata.h"
#include "kommandon.h"
#include "skrivbord.h"
#include "postfil.h"
#include "textfil.h"
#include "volympost.h"
#include "volymvandring.h"
#include "core/meddelanden.h"

#include <QCollator>
#include <algorithm>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <vector>

namespace filmlistor {

bool före(const QString& a, const QString& b)
{
    // Built once at the first call and then reused for every comparison. Swedish order puts å, ä
    // and ö after z.
    static const QCollator ordning = [] {
        QCollator c{QLocale(QLocale::Swedish, QLocale::Sweden)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return ordning.compare(a, b) < 0;
}

QStringList filmlistnamn()
{
    QStringList namn;
    const QFileInfoList mappar = QDir(filmermapp()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Symbolic links are left out because är_filmlista() refuses them: a listed link could be
    // neither switched to nor deleted.
    for (const QFileInfo& m : mappar)
        if (!m.isSymLink())
            namn << m.fileName();
    std::stable_sort(namn.begin(), namn.end(), före);
    return namn;
}

namespace {

ui::Meddelanden& rutor() { return app().meddelanden(); }

void varna(const QString& text, const QString& titel = QString())
{
    rutor().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop, titel);
}

// The entry of Filmer that has this name in any letter case, other than `utom`.
bool finns_annan(const QString& namn, const QString& utom)
{
    // Plain files and hidden entries count as well, since they too occupy the name. `utom` is
    // compared exactly: when "Drama" becomes "drama" the entry "Drama" is passed over, but a
    // separate "DRAMA" is still found.
    const QStringList poster = QDir(filmermapp()).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& p : poster)
        if (p != utom && p.compare(namn, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Gives a folder of Filmer a new name. Another entry that has the new name in any
// letter case is never replaced (58); a name that is no single folder name is
// refused (52).
void byt_mappnamn(const QString& gammalt, const QString& nytt)
{
    if (!giltigt_namn(gammalt) || !giltigt_namn(nytt))
        throw Fel(Fel::FelaktigtFilnamn);
    // Only the new name is tested for length here, and the error carries that text instead of the
    // standard one.
    if (namnfel(nytt) == k_för_långt_namn)
        throw Fel(Fel::FelaktigtFilnamn, k_för_långt_namn);
    const QString filmer = filmermapp();
    // A missing list (53) is told apart from a missing Filmer folder (76).
    if (!är_filmlista(gammalt))
        throw Fel(QFileInfo(filmer).isDir() ? Fel::FilenSaknas : Fel::SokvagSaknas);
    if (finns_annan(nytt, gammalt))
        throw Fel(Fel::FilenFinns);
    // rename() only answers yes or no, so a refusal for whatever cause is reported as 75.
    if (!QDir(filmer).rename(gammalt, nytt))
        throw Fel(Fel::SokvagsAtkomst);
}

void rapportera_växling(const Fel& fel, const QString& plats)
{
    Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod vid växling av filmlista"), plats);
}

// Selects the current film list in the set again (after a failed switch).
void välj_aktuell()
{
    Filmlistor& m = mängd();
    // When the current folder is not in the set, the mark stays where it is and only the
    // drop-downs are filled again.
    const int i = m.index_för(aktuellt_namn());
    if (i >= 0)
        m.välj(i);
    m.update_mainmeny();
}

// Reads the set again and switches to the list of that name (the one the main
// window shows), reporting a failed switch.
void uppdatera_till(const QString& namnet)
{
    Filmlistor& m = mängd();
    m.ladda_filmlistor();
    m.update_mainmeny();
    // Looked up after the reading, which drops the mark and may move the entries. A name that is
    // gone leaves nothing marked and the current folder unchanged.
    const int i = m.index_för(namnet);
    if (i < 0)
        return;
    m.välj(i);
    try {
        m.växla_filmlista();
    } catch (const Fel& fel) {
        rapportera_växling(fel, QStringLiteral("Filmlista, uppdatera"));
        välj_aktuell();
    }
}

} // namespace

Filmlistor& mängd() { return app().del<Filmlistor>(); }

QString filmermapp() { return app().programmapp + QStringLiteral("Filmer/"); }

QString filmlistmapp(const QString& namn) { return filmermapp() + namn + u'/'; }

// Derives the name from the path: "<program folder>Filmer/Drama/" gives "Drama". An empty result
// means that the current folder is no film list.
QString aktuellt_namn()
{
    const QString filmer = filmermapp();
    const QString& mapp = app().aktuell_filmlistmapp;
    // The path must hold at least one character and the closing "/" after "Filmer/", so the Filmer
    // folder itself gives no name.
    if (!mapp.startsWith(filmer) || !mapp.endsWith(u'/') || mapp.size() <= filmer.size() + 1)
        return QString();
    const QString namn = mapp.mid(filmer.size(), mapp.size() - filmer.size() - 1);
    // A remaining "/" means a folder further down, such as "Drama/Bilder", which is not a film
    // list.
    return namn.contains(u'/') ? QString() : namn;
}

bool är_filmlista(const QString& namn)
{
    // The name is tested before it is joined to the path, so that only a single folder name is
    // looked up.
    if (!giltigt_namn(namn))
        return false;
    const QFileInfo fi(filmermapp() + namn);
    return fi.isDir() && !fi.isSymLink();
}

// Takes blanks and dots off the end, which Windows does not keep in folder names: "Drama. ."
// becomes "Drama". Leading blanks stay, and a name of nothing but blanks and dots becomes empty.
QString rensat_namn(const QString& namn)
{
    qsizetype n = namn.size();
    while (n > 0 && (namn[n - 1] == u' ' || namn[n - 1] == u'.'))
        --n;
    return namn.left(n);
}

QString namnfel(const QString& namn) { return namnregler::namnfel(namnregler::Namnslag::Filmlista, namn); }

bool giltigt_namn(const QString& namn) { return namnregler::filmlistmapp_namn(namn); }

// An empty name to leave out matches no entry, so everything in Filmer counts.
bool finns_i_filmer(const QString& namn) { return finns_annan(namn, QString()); }

QStringList volymfiler(const QString& mapp, bool dolda)
{
    // The folder read once, the names sorted as QDir sorts them by name with
    // case ignored; without QDir's sorting, which takes a file's information
    // for every comparison (a list of thousands of volumes is read at every
    // load and by every pass over it).
    QDirIterator it(mapp, {QStringLiteral("*.flm")}, dolda ? QDir::Files | QDir::Hidden : QDir::Files);
    // The lower-case form is kept beside the name, so it is made once per file and not at each
    // comparison.
    struct Namn {
        QString gemener, namn;
    };
    std::vector<Namn> namn;
    while (it.hasNext()) {
        it.next();
        QString n = it.fileName();
        // Values in braces are evaluated from left to right, so toLower() reads n before it is
        // moved away. With the two members swapped, the key would come from a moved-from string.
        namn.push_back({n.toLower(), std::move(n)});
    }
    std::sort(namn.begin(), namn.end(), [](const Namn& a, const Namn& b) {
        const int r = a.gemener.compare(b.gemener);
        // Names that differ only in letter case are ordered by their exact spelling, so the result
        // does not depend on the order in which the folder was read.
        return r != 0 ? r < 0 : a.namn < b.namn;
    });
    QStringList ut;
    ut.reserve(qsizetype(namn.size()));
    for (Namn& n : namn)
        ut << std::move(n.namn);
    return ut;
}

// A missing file and an unreadable one both give an empty text, so the caller cannot tell them
// from a list without a description.
QString läs_beskrivning(const QString& namn)
{
    const QString fil = filmlistmapp(namn) + k_beskrivningsfil;
    if (!QFileInfo(fil).isFile())
        return QString();
    try {
        return Postläsare::från_fil(fil).läs_text();
    } catch (const Fel&) {
        return QString();
    }
}

void skriv_beskrivning(const QString& namn, const QString& beskrivning)
{
    const QString fil = filmlistmapp(namn) + k_beskrivningsfil;
    Postskrivare().text(beskrivning).spara(fil);
    // Copied after the save, so the backup holds the new description; a save that throws makes no
    // copy.
    Module1::kopiera_till_backup(fil);
}

QString info_text(const QString& namn)
{
    return QString::number(volymfiler(filmlistmapp(namn)).size()) + QStringLiteral(" filmfiler.");
}

bool välj_filmlista(int index)
{
    Filmlistor& m = mängd();
    // The entry already marked counts as done, and no switch is run for it.
    if (index == m.valt)
        return true;
    if (index < 0 || index >= m.namn.size())
        return false;
    m.välj(index);
    try {
        m.växla_filmlista();
    } catch (const Fel& fel) {
        rapportera_växling(fel, QStringLiteral("Huvudfönster, växla filmlista"));
        // välj() moved the mark before the switch was tried, so after a failure it is put back on
        // the list that is still in force.
        välj_aktuell();
        return false;
    }
    return true;
}

namespace {
// The film lists, or null after saying that there is none.
Filmlistor* listorna_finns()
{
    Filmlistor& m = mängd();
    if (!m.namn.isEmpty())
        return &m;
    rutor().msgbox(k_saknas);
    return nullptr;
}
} // namespace

bool ok()
{
    Filmlistor* listor = listorna_finns();
    if (!listor)
        return false;
    Filmlistor& m = *listor;
    // Lists exist but none is marked: the answer is no, without a message.
    if (m.valt_namn().isEmpty())
        return false;
    try {
        m.växla_filmlista();
    } catch (const Fel& fel) {
        rapportera_växling(fel, QStringLiteral("Filmlista, ok"));
        // The mark stays on the list that failed, unlike in välj_filmlista().
        return false;
    }
    // Remembered only after a successful switch, as this is the list that avbryt() returns to.
    m.lblvaldfilmlista = m.valt_namn();
    return true;
}

bool avbryt()
{
    Filmlistor* listor = listorna_finns();
    if (!listor)
        return false;
    Filmlistor& m = *listor;
    // Only the mark goes back; the list in force is not switched here.
    if (m.valt_namn() != m.lblvaldfilmlista) {
        const int i = m.index_för(m.lblvaldfilmlista);
        if (i < 0) {
            varna(QStringLiteral("Kan inte hitta filmlistan ''") + m.lblvaldfilmlista
                  + QStringLiteral("''\nVälj en filmlista och klicka OK"));
            return false;
        }
        m.välj(i);
    }
    return true;
}

void ny()
{
    Filmlistor& m = mängd();
    const QString svar = rutor().inputbox(QStringLiteral("Ange namnet för den nya filmlistan."), QStringLiteral("Namn"));
    // An empty answer ends quietly, whereas one that rensat_namn() empties, such as "..", goes on
    // to namnfel().
    if (svar.isEmpty())
        return;
    const QString namn = rensat_namn(svar);
    if (const QString fel = namnfel(namn); !fel.isEmpty()) {
        varna(fel);
        return;
    }
    // Tested in any letter case, because mkdir() on a case-sensitive file system would accept
    // "drama" beside "Drama".
    if (finns_i_filmer(namn)) {
        varna(k_finns_redan);
        return;
    }
    try {
        // Tested apart from mkdir(), which only reports failure, so that a missing Filmer folder
        // gets its own error (76).
        if (!QFileInfo(filmermapp()).isDir())
            throw Fel(Fel::SokvagSaknas);
        if (!QDir(filmermapp()).mkdir(namn))
            throw Fel(Fel::SokvagsAtkomst);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då filmlistan skulle skapas!"),
                                    QStringLiteral("Filmlista, skapa ny"));
        return;
    }
    // The new list is put in its sorted place but neither marked nor made current.
    m.lägg_till(namn);
    m.update_mainmeny();
}

void byt_namn()
{
    Filmlistor& m = mängd();
    if (m.valt < 0) {
        varna(k_markera_först);
        return;
    }
    const QString gammalt = m.valt_namn();
    const QString svar = rutor().inputbox(QStringLiteral("Ange det nya namnet för denna filmlista."),
                                          QStringLiteral("Nytt namn"), gammalt);
    if (svar.isEmpty())
        return;
    const QString nytt = rensat_namn(svar);
    // Compared after the cleaning, so "Drama." typed for "Drama" is no change.
    if (nytt == gammalt)
        return;
    if (const QString fel = namnfel(nytt); !fel.isEmpty()) {
        varna(fel);
        return;
    }
    // A new name that differs only in letter case is the same list; any other entry
    // of that name, in any letter case, is another list.
    if (finns_annan(nytt, gammalt)) {
        varna(k_finns_redan);
        return;
    }
    try {
        // The folder is renamed before the set is touched, so after an error the names shown still
        // match the disk.
        byt_mappnamn(gammalt, nytt);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Filmlista, byt namn"));
        return;
    }
    // The renamed list becomes the current film list under its new name, and the
    // window returns to it on Avbryt.
    m.namn[m.valt] = nytt;
    m.meddela_ändring();
    // Reading the set again moves the new name to its sorted place. If the renamed list was the
    // current one, aktuell_filmlistmapp names the old folder until the switch made here.
    uppdatera_till(nytt);
    // uppdatera_till() reports a failed switch itself and returns nothing, so success is read from
    // the name now in force.
    if (aktuellt_namn() == nytt)
        m.lblvaldfilmlista = nytt;
}

// Deletes the marked list in steps: questions, checks of the folder, the files one by one, the
// empty folder, and last the entry in the set. The entry goes last, so a removal that stops early
// keeps the list in the set.
void radera()
{
    Filmlistor& m = mängd();
    if (m.valt < 0) {
        varna(QStringLiteral("Du måste välja en filmlista att radera"), QStringLiteral("Ingen filmlista vald"));
        return;
    }
    if (m.namn.size() == 1) {
        varna(QStringLiteral("Du måste alltid ha minst en filmlista kvar!"), QStringLiteral("Kan inte radera filmlista"));
        return;
    }
    // The name is copied now, because the set and its mark change further down while the messages
    // and the folder calls still need it.
    const QString namn = m.valt_namn();
    if (rutor().msgbox(QStringLiteral("Detta kommer att radera samtliga filmfiler i denna lista, samt radera filmlistan:\n\n")
                           + namn + QStringLiteral("\n\nVill du göra detta?"),
                       ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Radera"))
        != ui::Svar::Ja)
        return;
    const QString mapp = filmlistmapp(namn);
    // Noted before the removal, as it decides both whether the main list is loaded again after a
    // stop and whether another list must take over.
    const bool var_aktuell = app().aktuell_filmlistmapp == mapp;
    // A removal that stops part-way leaves the main list showing volumes that
    // are gone: it is loaded again from what is left.
    bool raderat = false;
    auto visa_det_som_är_kvar = [&] {
        m.meddela_ändring();  // the window's information line shows what is left
        if (var_aktuell && raderat)
            app().kommandon().kör(kommando::uppdatera_filmlista);
    };
    {
        Timglas t;
        // One run: the trash question may be answered for the rest, or end it.
        const Skrivbord::Omgång omgång;
        try {
            // Everything that would stop the removal of the folder is looked for
            // before the first file goes: a subfolder, a hidden file, a folder that
            // cannot be changed. A symbolic link is no film list: the files of the
            // folder it points to are never touched.
            if (!är_filmlista(namn))
                throw Fel(Fel::SokvagSaknas);
            const QDir d(mapp);
            const QStringList allt = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            const QStringList filer = d.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
            // `allt` counts every entry and `filer` only the visible plain files. With 12 against
            // 11 something would survive the loop, and rmdir() would fail after the other files
            // had gone.
            if (allt.size() != filer.size() || !QFileInfo(mapp).isWritable() || !QFileInfo(filmermapp()).isWritable())
                throw Fel(Fel::SokvagsAtkomst);
            for (const QString& f : filer) {
                app().skrivbord().radera_fil(mapp + f);
                // Set once a file has gone. A failure on the very first file leaves it false, and
                // the main list is not loaded again.
                raderat = true;
            }
            // rmdir() removes only an empty folder, so a file that arrived during the loop stops
            // it.
            if (!QDir(filmermapp()).rmdir(namn))
                throw Fel(Fel::SokvagsAtkomst);
        } catch (const Raderingen_avbruten&) {
            // Let go before the box, which waits for the user's answer.
            t.släpp();
            visa_det_som_är_kvar();
            rutor().msgbox(QStringLiteral("Raderingen avbröts. Filmlistan ''") + namn
                               + QStringLiteral("'' finns kvar med de filer som inte raderades."),
                           ui::Knappar::OK, ui::Ikon::Information);
            return;
        } catch (const Fel& fel) {
            t.släpp();
            const QString felrad = QStringLiteral("[%1] - %2").arg(fel.nummer).arg(fel.beskrivning);
            QString text;
            // 75 comes from the check for subfolders and hidden files as well as from missing
            // write access, so the text gives a likely cause and the error line follows it.
            if (fel.nummer == Fel::SokvagsAtkomst)
                text = QStringLiteral("Radering misslyckades! Kan bero på att mappen du försöker radera innehåller en undermapp.\n"
                                      "Starta Utforskaren och titta efter. Du kan radera mappen manuellt.\n\n")
                       + felrad;
            else
                text = QStringLiteral("Radering misslyckades!\n\n") + felrad;
            visa_det_som_är_kvar();
            varna(text, QStringLiteral("Felmeddelande"));
            return;
        }
        m.ta_bort(m.valt);
        // At least one list is left, since deleting the only one was refused above. If the deleted
        // list was not the current one, only the mark moves and the list in force stays.
        m.välj(0);
        // A deleted current list leaves the main window on the first list.
        if (var_aktuell) {
            try {
                m.växla_filmlista();
            } catch (const Fel& fel) {
                rapportera_växling(fel, QStringLiteral("Filmlista, radera"));
            }
        }
        m.update_mainmeny();
    }
    // If the deleted list was the one avbryt() would return to, the list now in force takes its
    // place, provided that it is in the set.
    if (m.index_för(m.lblvaldfilmlista) < 0) {
        const QString aktuell = aktuellt_namn();
        if (m.index_för(aktuell) >= 0)
            m.lblvaldfilmlista = aktuell;
    }
}

// Gives the stored text for the caller to show, or nothing when the old description still applies:
// no list marked, Cancel, an unchanged text or a failed save.
std::optional<QString> byt_beskrivning(const QString& visad)
{
    Filmlistor& m = mängd();
    if (m.valt < 0) {
        varna(k_markera_först);
        return std::nullopt;
    }
    const auto svar = rutor().fråga_text(
        {QStringLiteral("Ange en kort beskrivning för denna filmlistan."), QStringLiteral("Beskrivning"), visad});
    // An empty answer to a shown description is a real change here and clears it, unlike in ny()
    // and byt_namn().
    if (!svar || *svar == visad)
        return std::nullopt;  // Cancel keeps the description
    // The file cannot hold a double quote; it is stored as an apostrophe.
    QString text = *svar;
    text.replace(u'"', u'\'');
    try {
        skriv_beskrivning(m.valt_namn(), text);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Beskrivningen kunde inte sparas."),
                                    QStringLiteral("Filmlista, beskrivning"));
        return std::nullopt;
    }
    // The text as stored, with apostrophes for double quotes, so that what is shown matches the
    // file.
    return text;
}

// With no current film list the name is empty and matches nothing: the set is only read again and
// nothing is marked.
void uppdatera() { uppdatera_till(aktuellt_namn()); }

void lås_upp()
{
    Filmlistor& m = mängd();
    {
        Timglas t;
        try {
            if (m.valt >= 0) {
                const QString mapp = filmlistmapp(m.valt_namn());
                for (const QString& f : volymfiler(mapp)) {
                    QFile fil(mapp + f);
                    // Adds write permission for the owner and keeps the other permissions. The
                    // first file that refuses ends the loop, and those before it stay unlocked.
                    if (!fil.setPermissions(fil.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser))
                        throw Fel(Fel::SokvagsAtkomst);
                }
            }
        } catch (const Fel& fel) {
            t.släpp();
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då filmlistan skulle låsas upp!"),
                                        QStringLiteral("Filmlista, lås upp"));
            return;
        }
    }
    rutor().msgbox(QStringLiteral("Filmlista upplåst!"), ui::Knappar::OK, ui::Ikon::Information);
}

// An empty list means that no titles were found or no list is marked; no value means that a file
// could not be read and the user has been told.
std::optional<QStringList> innehåll()
{
    Filmlistor& m = mängd();
    QStringList titlar;
    if (m.valt < 0)
        return titlar;
    Timglas t;
    // Files of other formats are skipped; the first file that cannot be read
    // ends the walk and is reported.
    const Vandringsresultat r = Volymvandring::filmlista(filmlistmapp(m.valt_namn()))
                                    .stanna_vid_fel()
                                    .kör([&](const Volymplats&, const volympost& v, Volymstatus) {
                                        // Only the first filmantal slots are in use, and films
                                        // without a title are passed over.
                                        for (int i = 0; i < v.filmantal; ++i)
                                            if (!v.film[i].filmtitel.isEmpty())
                                                titlar << v.film[i].filmtitel;
                                        return true;
                                    });
    // Titles gathered before the error are dropped, so the caller does not take a part of the list
    // for the whole.
    if (!r.fel.isEmpty()) {
        t.släpp();
        const Vandringsfel& f = r.fel.first();
        Module1::visa_felmeddelande(Fel(f.nummer, f.namn() + QStringLiteral(": ") + f.text),
                                    QStringLiteral("Ett fel uppstod"), QStringLiteral("Filmlista, innehåll"));
        return std::nullopt;
    }
    return titlar;
}

int sök_titel(const QStringList& titlar, const QString& text)
{
    // Every title contains the empty text, so without this test an empty search would hit the
    // first one.
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < titlar.size(); ++i)
        if (titlar[i].contains(text, Qt::CaseInsensitive))
            return i;
    return -1;
}

void spara_textfil(const QStringList& titlar)
{
    if (titlar.isEmpty()) {
        rutor().msgbox(QStringLiteral("Listan är tom. Inget att spara."));
        return;
    }
    const QString fil = app().programmapp + k_innehållsfil;
    try {
        Timglas t;
        // The file starts with the marked list's name and an empty line. The name is fetched at
        // this moment, so the titles must come from the list that is still marked.
        textfil::skriv_rader(fil, QStringList{mängd().valt_namn(), QString()} + titlar);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Filmlista, spara textfil"));
        return;
    }
    app().skrivbord().öppna_fil(fil);
}

// Renames old one-character folders after an index file that holds a count and then that many
// texts. The first character is the present folder name and the rest the new one: "AÄventyr"
// renames "A" to "Äventyr".
void fixa_gamla_listor()
{
    if (rutor().msgbox(QStringLiteral("Vill du uppdatera dina gamla listor?"), ui::Knappar::JaNej, ui::Ikon::Fråga)
        != ui::Svar::Ja)
        return;
    const QString index = app().programmapp + k_gamla_listor;
    try {
        Postläsare in = Postläsare::från_fil(index);
        const qint32 antal = in.läs_int32();
        QList<std::pair<QString, QString>> byten;
        for (qint32 i = 0; i < antal; ++i) {
            const QString post = in.läs_text();
            // An empty text counts towards the number but names no folder.
            if (!post.isEmpty())
                byten.append({post.left(1), rensat_namn(post.mid(1))});
        }
        // Every name is checked before the first folder is renamed.
        for (const auto& [gammalt, nytt] : byten) {
            if (!giltigt_namn(gammalt))
                throw Fel(Fel::FelaktigtFilnamn);
            // An empty or too long name is told as such; any other bad name is
            // the plain bad-file-name error.
            const QString fel = namnfel(nytt);
            if (fel == k_ogiltigt_namn)
                throw Fel(Fel::FelaktigtFilnamn);
            if (!fel.isEmpty())
                throw Fel(Fel::FelaktigtFilnamn, fel);
        }
        for (const auto& [gammalt, nytt] : byten)
            byt_mappnamn(gammalt, nytt);
        // The index goes only after all renames have succeeded, so a run that fails earlier leaves
        // it in place.
        if (!QFile::remove(index))
            throw Fel(Fel::SokvagsAtkomst);
    } catch (const Fel& fel) {
        varna(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ") + QString::number(fel.nummer));
        return;
    }
    Filmlistor& m = mängd();
    // The old names in the set no longer match the disk. Reading it again also leaves nothing
    // marked.
    m.ladda_filmlistor();
    m.update_mainmeny();
}

} // namespace filmlistor

// ---- The set ----------------------------------------------------------------

Filmlistor::Filmlistor()
{
    ladda_filmlistor();
    const int i = index_för(filmlistor::aktuellt_namn());
    // Marks the list in force, or the first one when that is not in the set. This only marks; no
    // switch is made.
    valt = i >= 0 ? i : (namn.isEmpty() ? -1 : 0);
}

QString Filmlistor::valt_namn() const { return valt >= 0 && valt < namn.size() ? namn[valt] : QString(); }

// The match is exact, letter case included, and an empty name is never found.
int Filmlistor::index_för(const QString& n) const { return n.isEmpty() ? -1 : int(namn.indexOf(n)); }

int Filmlistor::lägg_till(const QString& n)
{
    // A name already in the set is not added twice; its present place is returned.
    if (const int finns = index_för(n); finns >= 0)
        return finns;
    int i = 0;
    // Stops at the first name that sorts after the new one: "Barn" goes to place 1 in "Action",
    // "Drama".
    while (i < namn.size() && !filmlistor::före(n, namn[i]))
        ++i;
    namn.insert(i, n);
    // Keeps the mark on the same list: with "Drama" marked at 1, inserting "Barn" there moves the
    // mark to 2.
    if (valt >= i)
        ++valt;
    meddela_ändring();
    return i;
}

void Filmlistor::ta_bort(int index)
{
    if (index < 0 || index >= namn.size())
        return;
    namn.removeAt(index);
    // Removing the marked entry leaves nothing marked, and removing one before it moves the mark
    // down a step so that it stays on the same list.
    if (valt == index)
        valt = -1;
    else if (valt > index)
        --valt;
    meddela_ändring();
}

void Filmlistor::välj(int index)
{
    // An index outside the set becomes -1, so the mark is either a real entry or none.
    valt = index >= 0 && index < namn.size() ? index : -1;
    meddela_ändring();
}

// Reads the names from disk and drops the mark, since an old index could point at another list.
// Callers that need a mark look it up by name afterwards.
void Filmlistor::ladda_filmlistor()
{
    namn.clear();
    valt = -1;
    namn = filmlistor::filmlistnamn();
    meddela_ändring();
}

void Filmlistor::update_mainmeny()
{
    // The entry sent is the list in force, not the marked one, so the drop-downs do not follow a
    // choice that has not been carried out.
    app().del<Filmlistdata>().visa_filmlistor(namn, index_för(filmlistor::aktuellt_namn()));
}

// Makes the marked list the current one. It throws before anything has changed when nothing is
// marked (5) or the folder is no film list (76).
void Filmlistor::växla_filmlista()
{
    const QString n = valt_namn();
    if (n.isEmpty())
        throw Fel(Fel::OgiltigtAnrop);
    const QString mapp = filmlistor::filmlistmapp(n);
    if (!filmlistor::är_filmlista(n))
        throw Fel(Fel::SokvagSaknas);
    // For the list already in force the selection and the loaded volumes are left alone, and only
    // the confirmation below goes out.
    if (mapp != app().aktuell_filmlistmapp) {
        // The list of volume files is pointed at the new folder first: when that
        // fails, nothing has changed yet.
        Filmlistdata& d = app().del<Filmlistdata>();
        d.peka_fillista(mapp);
        app().aktuell_filmlistmapp = mapp;
        // The selection is emptied and switched off before the signal, because listeners load the
        // main list on it and would otherwise apply entries of the previous film list.
        d.töm_urval();
        d.stäng_av_urval();
        d.meddela_filmlista_växlad(n);
    }
    app().del<Filmlistdata>().meddela_filmlista_vald(n);
    update_mainmeny();
}
