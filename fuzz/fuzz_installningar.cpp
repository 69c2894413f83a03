// Reads every settings and list file of the program through its own reader,
// writes what was read through its own writer and reads that again: what a
// second save writes must be what the first one wrote, so settings never drift
// from one run of the program to the next.
//
// The first input byte chooses the file ('a' setup.ini, 'b' a value list, ...;
// see k_filer), the remaining bytes are the file. Where a writer stores exactly
// what its reader gave, the second read must equal the first. Where the format
// cannot hold what a read may give (a double quote inside a quoted text, a line
// break in a one-line value, a preset without a name), the writer replaces it as
// documented and the check allows exactly that replacement or compares the second
// save with the first.
#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/dialogminne.h"
#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/postfil.h"
#include "core/textfil.h"
#include "mainwindow/avslut.h"
#include "settings/inforuta.h"
#include "settings/kolumner.h"
#include "settings/setupfil.h"
#include "settings/ui/kolumnvy.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"
#include "rundtur.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

using namespace rundtur;

// The main list's header in the detailed mode, for the column order and width
// files.
struct Kolumnvy {
    QStandardItemModel modell{0, k_antal_kolumner};
    QTableView vy;
};
Kolumnvy* kolumnvy = nullptr;

QHeaderView& huvud() { return *kolumnvy->vy.horizontalHeader(); }

using rundtur::utan_citattecken;
QStringList utan_citattecken(QStringList l)
{
    for (QString& s : l)
        s = rundtur::utan_citattecken(s);
    return l;
}

// setup.ini. Every number is written as a plain decimal. The record can hold
// what the file does not keep: window measures beyond the seven digits written,
// "picture frame below" as any number rather than 0 or 1, texts with a double
// quote. The first save normalises those; the second must write the same bytes.
void setup_ini(const QByteArray& bytes)
{
    const QString fil = app().programmapp + setupfil::k_filnamn;
    skriv_fil(fil, bytes);
    inställningspost första;
    if (!setupfil::läs(fil, första)) {
        kräv(första == inställningspost(), "setup.ini", "a refused file changed the record");
        return;
    }
    setupfil::skriv(fil, första);
    const QByteArray skrivet = läs_fil(fil);
    // Every number stands as a plain decimal, never with an exponent.
    Postläsare värden(textfil::avkoda(skrivet));
    while (!värden.slut()) {
        const Värde v = värden.läs_värde();
        if (v.typ == Värde::Typ::Tal && v.rå.contains(u'e', Qt::CaseInsensitive)) {
            std::fprintf(stderr, "setup.ini holds the number %s\n", qPrintable(v.rå));
            kräv(false, "setup.ini", "a number is written with an exponent");
        }
    }
    inställningspost andra;
    kräv(setupfil::läs(fil, andra), "setup.ini", "the written file is refused");
    setupfil::skriv(fil, andra);
    kräv_lika(skrivet, läs_fil(fil), "setup.ini");
}

// A value list: each value comes back, with a double quote as an apostrophe and
// a line break (a quoted value may span lines) as a blank.
void värdelistfil(const QByteArray& bytes)
{
    const QString fil = app().programmapp + värdelistbeskrivningar()[0].filnamn;
    skriv_fil(fil, bytes);
    bool finns = false, giltig = false;
    const QStringList första = valuelists::läs_listfil(fil, &finns, &giltig);
    kräv(finns, "value list", "an existing file reads as missing");
    if (!giltig)
        return;
    textfil::skriv(fil, valuelists::listfil_innehåll(första));
    const QStringList andra = valuelists::läs_listfil(fil, &finns, &giltig);
    kräv(giltig, "value list", "the written file is refused");
    QStringList väntat;
    for (const QString& v : första)
        väntat << valuelists::listvärde(v);
    kräv_lika(väntat, andra, "value list");

    // The store keeps a list sorted; a sorted list saved and read back keeps its
    // order, and sorting it again changes nothing.
    värdelista lista;
    lista.sätt(andra);
    textfil::skriv(fil, valuelists::listfil_innehåll(lista.värden()));
    const QStringList sorterad = valuelists::läs_listfil(fil);
    kräv_lika(lista.värden(), sorterad, "value list (sorted)");
    värdelista igen;
    igen.sätt(sorterad);
    kräv_lika(sorterad, igen.värden(), "value list (sorted twice)");
}

// setup_datafield.ini: the store holds only what the file can hold.
void datafält(const QByteArray& bytes)
{
    skriv_fil(app().aktuell_filmlistmapp + k_datafältfil, bytes);
    Datafalt första;
    första.ladda();
    första.spara();
    Datafalt andra;
    andra.ladda();
    kräv_lika(datafält_rader(första.post()), datafält_rader(andra.post()), "setup_datafield.ini");
    kräv(första.post() == andra.post(), "setup_datafield.ini", "the records differ");
}

void inforuta(const QByteArray& bytes)
{
    const QString fil = app().aktuell_filmlistmapp + k_inforutefil;
    skriv_fil(fil, bytes);
    const inforutepost första = Module2::läs_inforutefil(fil);
    Module2::spara_inforuta(första);
    const inforutepost andra = Module2::läs_inforutefil(fil);
    kräv_lika(Module2::inforutefil_rader(första), Module2::inforutefil_rader(andra), "setup_inforuta.ini");
}

QStringList kolumnvalstillstånd()
{
    const Kolumnval& s = app().del<Kolumnval>();
    return s.listkolumner + QStringList{QStringLiteral("--- names")} + s.namn
           + QStringList{QString::number(s.valt), QString::number(s.aktuell_rad), Module2::flaggrad(s.urval)};
}

// kolumnval.ini. Saving forces the film-title column on and gives a preset
// without a usable name the name it was shown under; what was saved then reads
// back as the state it was saved from.
void kolumnval(const QByteArray& bytes)
{
    skriv_fil(app().aktuell_filmlistmapp + QStringLiteral("kolumnval.ini"), bytes);
    Module2::ladda_kolumnval();
    if (app().del<Kolumnval>().aktuell_rad < 0)
        return;  // no preset chosen: nothing is saved
    Module2::spara_kolumnval();
    const QStringList första = kolumnvalstillstånd();
    app().släpp<Kolumnval>();
    Module2::ladda_kolumnval();
    kräv_lika(första, kolumnvalstillstånd(), "kolumnval.ini");
}

// The main list's header as a fresh window has it: creation order, every column
// shown at the default width.
void nytt_huvud()
{
    Module2::skapa_kolumnrubriker(huvud());
    app().släpp<Kolumnval>();
}

QStringList ordning()
{
    QStringList o;
    for (int p = 0; p < huvud().count(); ++p)
        o << QString::number(huvud().logicalIndex(p));
    return o;
}

QStringList bredder()
{
    QStringList b;
    for (int k = 0; k < huvud().count(); ++k)
        b << QString::number(Module2::kolumnbredd(huvud(), k));
    return b;
}

void kolumnordning(const QByteArray& bytes)
{
    skriv_fil(app().aktuell_filmlistmapp + QStringLiteral("kolumnordning.ini"), bytes);
    nytt_huvud();
    Module2::laddain_kolumnordning(huvud(), Listläge::Detaljerad);
    const QStringList första = ordning();
    Module2::spara_kolumnordning(huvud(), Listläge::Detaljerad);
    nytt_huvud();
    Module2::laddain_kolumnordning(huvud(), Listläge::Detaljerad);
    kräv_lika(första, ordning(), "kolumnordning.ini");
}

void kolumnbredd(const QByteArray& bytes)
{
    skriv_fil(app().aktuell_filmlistmapp + QStringLiteral("kolumnbredd.ini"), bytes);
    nytt_huvud();
    Module2::laddain_kolumnbredd(huvud(), Listläge::Detaljerad);
    const QStringList första = bredder();
    Module2::spara_kolumnbredd(huvud(), Listläge::Detaljerad);
    nytt_huvud();
    Module2::laddain_kolumnbredd(huvud(), Listläge::Detaljerad);
    kräv_lika(första, bredder(), "kolumnbredd.ini");
}

void egenskaper(const QByteArray& bytes)
{
    const QString mapp = app().aktuell_filmlistmapp;
    skriv_fil(mapp + QStringLiteral("egenskaper.ini"), bytes);
    const QString första = bildmapp::läs_egenskaper(mapp);
    bildmapp::skriv_egenskaper(mapp, första);
    kräv_lika({utan_citattecken(första)}, {bildmapp::läs_egenskaper(mapp)}, "egenskaper.ini");
}

void picpath(const QByteArray& bytes)
{
    skriv_fil(dialogminne::picpath_fil(), bytes);
    auto text = [](const dialogminne::Bildminne& m) {
        return QStringList{m.mapp, QString::number(m.sätt), m.fil};
    };
    const dialogminne::Bildminne första = dialogminne::läs_bildminne();
    dialogminne::skriv_bildminne(första);
    kräv_lika(text(första), text(dialogminne::läs_bildminne()), "picpath.ini");
}

void shortcut(const QByteArray& bytes)
{
    skriv_fil(dialogminne::shortcut_fil(), bytes);
    const QStringList första = dialogminne::läs_genvägar();
    dialogminne::skriv_genvägar(första);
    kräv_lika(utan_citattecken(första), dialogminne::läs_genvägar(), "shortcut.ini");
}

void info(const QByteArray& bytes)
{
    skriv_fil(app().aktuell_filmlistmapp + filmlistor::k_beskrivningsfil, bytes);
    const QString namn = filmlistor::aktuellt_namn();
    const QString första = filmlistor::läs_beskrivning(namn);
    filmlistor::skriv_beskrivning(namn, första);
    kräv_lika({utan_citattecken(första)}, {filmlistor::läs_beskrivning(namn)}, "info.ini");
}

// Listor.ini is only read: the conversion renames the film-list folders it names.
// Whatever it holds, every folder stays a film list inside Filmer and nothing
// outside Filmer changes.
void listor(const QByteArray& bytes)
{
    const QString filmer = filmlistor::filmermapp();
    QDir(filmer).removeRecursively();
    for (const char* namn : {"A", "B", "c", "Lista"})
        QDir().mkpath(filmer + QLatin1String(namn));
    const QStringList före_program = QDir(app().programmapp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    skriv_fil(app().programmapp + filmlistor::k_gamla_listor, bytes);
    filmlistor::fixa_gamla_listor();
    QFile::remove(app().programmapp + filmlistor::k_gamla_listor);
    kräv(QDir(app().programmapp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) == före_program, "Listor.ini",
         "the program folder changed outside Filmer");
    const QFileInfoList listor = QDir(filmer).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    kräv(listor.size() == 4, "Listor.ini", "Filmer lost or gained an entry");
    for (const QFileInfo& f : listor)
        kräv(f.isDir() && !f.isSymLink() && filmlistor::giltigt_namn(f.fileName()), "Listor.ini",
             "a film list folder became something else");
    // The next round starts from the current film list's folder again.
    QDir(filmer).removeRecursively();
    QDir().mkpath(miljö().listmapp);
}

// backup_info.ini is only read here: its change counter is a 16-bit number.
void backup_info(const QByteArray& bytes)
{
    skriv_fil(app().aktuell_filmlistmapp + QStringLiteral("backup_info.ini"), bytes);
    const int n = Module1::läs_ändringsräknare(app().aktuell_filmlistmapp);
    kräv(n >= -32768 && n <= 32767, "backup_info.ini", "the counter is out of range");
}

using Prov = void (*)(const QByteArray&);
constexpr Prov k_filer[] = {
    setup_ini,     // a
    värdelistfil,  // b
    datafält,      // c
    inforuta,      // d
    kolumnval,     // e
    kolumnordning, // f
    kolumnbredd,   // g
    egenskaper,    // h
    picpath,       // i
    shortcut,      // j
    info,          // k
    listor,        // l
    backup_info,   // m
};

} // namespace

// Font configuration keeps a small cache it never frees; it is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta<QApplication>("fuzz_installningar");
    kolumnvy = new Kolumnvy;
    kolumnvy->vy.setModel(&kolumnvy->modell);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return kör_vald(data, size, k_filer, ny_runda);
}
