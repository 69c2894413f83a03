// The program's small list and record files through their own readers and
// writers, and the changes the windows make to them.
//
// The first input byte chooses the file ('a' loan.ini, 'b' a value list, ...;
// see k_filer). The bytes up to the first NUL after it are the file; each later
// NUL-separated piece is a text a user typed (a name to add or remove, a site).
// What is read is written back and read again and must come back as it was; a
// change made through the program's own function must keep every other entry and
// add or remove exactly the one it names.
#include "rundtur.h"

#include "core/fel.h"
#include "core/namnregler.h"
#include "core/textfil.h"
#include "editor/lanare.h"
#include "editor/sparande.h"
#include "mainwindow/anteckningar.h"
#include "mainwindow/avslut.h"
#include "mainwindow/dagenstips.h"
#include "mainwindow/internetsok.h"
#include "search_window/sokfalt.h"
#include "search_window/sokfil.h"
#include "valuelists/listkontroll.h"
#include "valuelists/vardelistor.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <iterator>

using namespace rundtur;

namespace {

QStringList sorterade(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

// loan.ini: each typed name is added and then, in the other window's order,
// removed again. The list a change returns is what the file then holds, and it
// is the file's names before with that one name added or taken away.
void lånare(const Indata& in)
{
    namespace l = editor::lånare;
    const QString fil = l::sökväg();
    skriv_fil(fil, in.fil);
    bool alfabetisk = true;
    for (const QString& typad : in.texter) {
        // A typed name is one line: the addition takes a line break as a space.
        const QString namn = namnregler::en_rad(typad);
        alfabetisk = !alfabetisk;
        const l::Ordning ordning = alfabetisk ? l::Ordning::Alfabetisk : l::Ordning::Filens;
        const QStringList före = l::läs(fil);
        const l::Ändring till = l::lägg_till(fil, namn, ordning);
        kräv(!till.fel, "loan.ini", "adding a name failed to write");
        const QStringList efter = l::läs(fil);
        if (till.utfall == l::Utfall::Ändrad) {
            kräv_lika(till.namn, efter, "loan.ini (add: the list shown against the file)");
            kräv_lika(sorterade(före + QStringList{namn}), sorterade(efter), "loan.ini (add)");
        } else {
            kräv_lika(före, efter, "loan.ini (nothing added)");
        }
        const l::Ändring bort =
            l::ta_bort(fil, namn, alfabetisk ? l::Ordning::Filens : l::Ordning::Alfabetisk);
        kräv(!bort.fel, "loan.ini", "removing a name failed to write");
        const QStringList sist = l::läs(fil);
        if (bort.utfall == l::Utfall::Ändrad) {
            kräv_lika(bort.namn, sist, "loan.ini (remove: the list shown against the file)");
            kräv(sist.size() == efter.size() - 1, "loan.ini", "a removal took away more or less than one name");
            QStringList kvar = efter;
            for (const QString& n : sist)
                kvar.removeOne(n);
            kräv(kvar.size() == 1 && kvar.front().compare(namn, Qt::CaseInsensitive) == 0, "loan.ini",
                 "a removal took away another name");
        } else {
            kräv_lika(efter, sist, "loan.ini (nothing removed)");
        }
    }
}

// A value list file: the typed texts are appended, then each second one removed.
// Every other value stays exactly as it was, and so does the marker (the first
// value); a file without one (empty, or an empty first line) gets the list marker,
// so that its first value stays a value.
void värdelistfil(const Indata& in)
{
    const QString fil = app().programmapp + värdelistbeskrivningar()[0].filnamn;
    skriv_fil(fil, in.fil);
    auto läs = [&](QString* märke) {
        Postläsare p = Postläsare::från_fil(fil);
        if (!p.slut())
            *märke = p.läs_text();
        return valuelists::listfilens_värden(fil);
    };
    QString märke;
    QStringList före;
    try {
        före = läs(&märke);
    } catch (const Fel&) {
        return;  // not a list file
    }
    const QString väntat_märke = märke.isEmpty() ? k_listmärke : märke;
    if (!in.texter.isEmpty()) {
        valuelists::lägg_till_i_listfil(fil, in.texter);
        QString märke_efter;
        const QStringList efter = läs(&märke_efter);
        QStringList väntat = före;
        for (const QString& v : in.texter)
            väntat << valuelists::listvärde(v);
        kräv_lika(väntat_märke, märke_efter, "value list (add: the marker)");
        kräv_lika(väntat, efter, "value list (add)");
        före = efter;
    }
    QStringList bort;
    for (qsizetype i = 0; i < in.texter.size(); i += 2)
        bort << valuelists::listvärde(in.texter[i]);
    if (bort.isEmpty() && !före.isEmpty())
        bort << före.front();
    valuelists::ta_bort_ur_listfil(fil, bort);
    QString märke_efter;
    const QStringList efter = läs(&märke_efter);
    QStringList väntat;
    for (const QString& v : före)
        if (!bort.contains(v))
            väntat << v;
    kräv_lika(väntat_märke, märke_efter, "value list (remove: the marker)");
    kräv_lika(väntat, efter, "value list (remove)");
}

// A value list as the editor's drop-down fields change it: the typed texts are
// added in turn, and after each an entry the list shows is removed. The list the
// editor shows is, each time, what the file gives when read again.
void värdelista_i_redigeraren(const Indata& in)
{
    const QString fil = app().programmapp + värdelistbeskrivningar()[0].filnamn;
    skriv_fil(fil, in.fil);
    bool finns = false, giltig = false;
    QStringList ifil;
    try {
        ifil = valuelists::läs_listfil(fil, &finns, &giltig);
    } catch (const Fel&) {
        return;
    }
    if (!giltig)
        return;
    värdelista fillista;
    fillista.sätt(ifil);
    värdelista& lista = värdelistor().listor[0];
    if (lista.värden() != fillista.värden())
        return;  // an empty list took the default values, which stand in no file
    // A value the file cannot hold (a double quote, a line break) is written in its
    // list-file form; the comparison allows exactly that.
    auto som_i_fil = [](const QStringList& värden) {
        QStringList l;
        for (const QString& v : värden)
            l << valuelists::listvärde(v);
        return sorterade(l);
    };
    auto jämför = [&](const char* vad) {
        värdelista läst;
        läst.sätt(valuelists::läs_listfil(fil));
        kräv_lika(som_i_fil(lista.värden()), som_i_fil(läst.värden()), vad);
    };
    for (const QString& text : in.texter) {
        valuelists::lägg_till_från_editorn(0, text);
        jämför("value list in the editor (add)");
        if (lista.antal() > 0) {
            valuelists::ta_bort_från_editorn(0, lista.värde(int(text.size() % lista.antal())));
            jämför("value list in the editor (remove)");
        }
    }
}

QStringList sidtexter(const QList<söksidepost>& sidor)
{
    QStringList l;
    for (const söksidepost& s : sidor)
        l << s.namn << s.text_före << s.text_efter;
    return l;
}

// A search address never leads to another host than its template names.
void samma_värd(const söksidepost& sida, const QString& titel)
{
    if (!internetsok::giltig_mall(sida.text_före))
        return;
    const QString mall_värd = QUrl(sida.text_före).host();
    for (const QString& adress :
         {internetsok::titeladress(sida, titel), internetsok::sökadress(sida.text_före, titel, sida.text_efter)}) {
        if (adress.isEmpty())
            continue;
        const QString värd = QUrl(adress).host();
        if (värd != mall_värd) {
            std::fprintf(stderr, "template %s with the search text %s opens %s\n", visa(sida.text_före).c_str(),
                         visa(titel).c_str(), visa(adress).c_str());
            kräv(false, "internet search", "the search text changed the host");
        }
    }
}

// A site list file: read, written and read again; a typed site (name, text
// before, text after) added to the file as read; every address goes to its
// template's host.
void söksidor(const Indata& in)
{
    namespace s = internetsok;
    const QString fil = s::listfil(s::Titel);
    skriv_fil(fil, in.fil);
    s::Sidlista första;
    try {
        första = s::läs_sidor(fil);
    } catch (const Fel&) {
        return;  // not readable as text
    }
    const QString titel = in.texter.value(3, QStringLiteral("x.example.org"));
    for (const söksidepost& sida : första.sidor)
        samma_värd(sida, titel);
    if (in.texter.size() >= 3) {
        const söksidepost ny{en_rad(in.texter[0]), en_rad(in.texter[1]), en_rad(in.texter[2])};
        samma_värd(ny, titel);
        bool nekad = false;
        try {
            s::lägg_till_sida(fil, ny);
        } catch (const Fel&) {
            nekad = true;  // refused: the file must be as it was
        }
        const s::Sidlista efter = s::läs_sidor(fil);
        if (nekad) {
            kräv_lika(sidtexter(första.sidor), sidtexter(efter.sidor), "site list (refused add)");
        } else {
            kräv(efter.hel, "site list", "the file ends inside a site after an add");
            QList<söksidepost> väntat = första.sidor;
            // A damaged last site may be dropped or kept as read when the list is repaired.
            if (!första.hel && efter.sidor.size() == första.sidor.size())
                väntat.removeLast();
            väntat << ny;
            kräv_lika(sidtexter(väntat), sidtexter(efter.sidor), "site list (add)");
        }
        skriv_fil(fil, in.fil);
    }
    if (!första.hel)
        return;
    s::skriv_sidor(fil, första.sidor);
    const s::Sidlista andra = s::läs_sidor(fil);
    kräv(andra.hel, "site list", "the written file ends inside a site");
    kräv_lika(sidtexter(första.sidor), sidtexter(andra.sidor), "site list");
}

// The default-site file: the names read are written and read again.
void standardsidor(const Indata& in)
{
    namespace s = internetsok;
    const QString fil = s::standardfil();
    skriv_fil(fil, in.fil);
    s::Standardsidor första;
    try {
        första = s::läs_standard(fil);
    } catch (const Fel&) {
        return;
    }
    s::skriv_standard(fil, första.namn);
    const s::Standardsidor andra = s::läs_standard(fil);
    kräv_lika(QStringList{första.namn[0], första.namn[1]}, QStringList{andra.namn[0], andra.namn[1]},
              "internet_search_standard.ini");
}

// tips.ini is only read: every tip is a non-empty line of the file, in order, and
// the tip numbers go round within 1 to N.
void tips(const Indata& in)
{
    const QString fil = dagenstips::tipsfil();
    skriv_fil(fil, in.fil);
    QStringList tips;
    try {
        tips = dagenstips::läs_tips(fil);
    } catch (const Fel&) {
        return;
    }
    kräv(!tips.isEmpty() && tips.front() == u"---", "tips.ini", "entry 0 is not ---");
    QStringList rader;
    for (const QString& r : textfil::dela_rader(textfil::avkoda(in.fil)))
        if (!r.isEmpty())
            rader << r;
    kräv_lika(rader, tips.mid(1), "tips.ini");
    const int n = int(tips.size() - 1);
    for (int nr : {1, n}) {
        if (n == 0)
            break;
        const int fram = dagenstips::nästa(nr, n), bak = dagenstips::föregående(nr, n);
        kräv(fram >= 1 && fram <= n && bak >= 1 && bak <= n, "tips.ini", "a tip number left 1 to N");
    }
    const int start = dagenstips::slumpa(n, 0.999999);
    kräv(n == 0 || (start >= 1 && start <= n), "tips.ini", "the first tip lies outside 1 to N");
}

// backup_info.ini: the editor's reader and the exit reminder's read the same
// counter, and a save adds one to it.
void backup_info(const Indata& in)
{
    const QString mapp = app().aktuell_filmlistmapp;
    skriv_fil(mapp + QStringLiteral("backup_info.ini"), in.fil);
    const int redigerare = editor::läs_ändringsräknare(mapp);
    const int påminnelse = Module1::läs_ändringsräknare(mapp);
    if (redigerare != påminnelse)
        std::fprintf(stderr, "the editor reads %d, the exit reminder %d\n", redigerare, påminnelse);
    kräv(redigerare == påminnelse, "backup_info.ini", "the two readers differ");
    editor::öka_ändringsräknare(mapp);
    const int efter = editor::läs_ändringsräknare(mapp);
    kräv(efter == Module1::läs_ändringsräknare(mapp), "backup_info.ini", "the two readers differ after a save");
    kräv(efter == qMin(redigerare + 1, 32767), "backup_info.ini", "a save did not add one");
}

// notes.txt: four texts and four titles.
void anteckningsfil(const Indata& in)
{
    const QString fil = anteckningar::anteckningsfil();
    skriv_fil(fil, in.fil);
    anteckningar::Anteckningar första;
    if (!anteckningar::läs(fil, första))
        return;
    anteckningar::skriv(fil, första);
    anteckningar::Anteckningar andra;
    kräv(anteckningar::läs(fil, andra), "notes.txt", "the written file is refused");
    QStringList väntat, lästa;
    for (size_t i = 0; i < 4; ++i) {
        väntat << anteckningar::byt_citattecken(första.texter[i]) << anteckningar::byt_citattecken(första.titlar[i]);
        lästa << andra.texter[i] << andra.titlar[i];
    }
    kräv_lika(väntat, lästa, "notes.txt");
}

QStringList markeringar(const sökfält::Markeringar& m)
{
    QStringList l;
    for (bool b : m)
        l << (b ? QStringLiteral("1") : QStringLiteral("0"));
    return l;
}

// söklista.ini: the marks read are written and read again.
void söklista(const Indata& in)
{
    const QString mapp = app().aktuell_filmlistmapp;
    skriv_fil(mapp + sökfält::k_söklista, in.fil);
    sökfält::Läst första;
    try {
        första = sökfält::läs_söklista(mapp);
    } catch (const Fel&) {
        return;
    }
    sökfält::skriv_söklista(mapp, första.markerade);
    const sökfält::Läst andra = sökfält::läs_söklista(mapp);
    kräv(!andra.fel, "söklista.ini", "the written file is refused");
    kräv_lika(markeringar(första.markerade), markeringar(andra.markerade), "söklista.ini");
    kräv(!sökfält::erbjudna(andra.markerade).isEmpty(), "söklista.ini", "no field is offered");
}

QStringList sökfilstexter(const sökfil::Sökfil& s)
{
    auto n = [](int v) { return QString::number(v); };
    return {s.tidvärde,        s.från_datum,         s.till_datum,        s.söktext,
            s.listvärde,       n(s.combobetyg),      n(s.sökfältskod),    n(s.combosökegenskap),
            s.combofilmlista,  n(s.chklp),           n(s.chkallafilmlistor), n(s.chkallaförekomster),
            s.combo2format,    s.combo2bildformat,   s.combo2ljud,        n(s.combo2hastighet),
            s.combo2kategori,  s.combo2subkategori,  s.combo2studio,      s.combo2land,
            s.combo2nyckelord, s.combo2videokvalitet, s.combo2åldersgräns, s.combo2färgfilm};
}

// A saved search: what the reader gives (the values read over the window's
// defaults) is written and read back in full.
void sparad_sökning(const Indata& in)
{
    QDir().mkpath(sökfil::mapp());
    const QString fil = sökfil::sökväg(QStringLiteral("Sökning"));
    skriv_fil(fil, in.fil);
    sökfil::Läsning första;
    try {
        första = sökfil::läs(fil);
    } catch (const Fel&) {
        return;
    }
    if (första.äldre_version)
        return;
    sökfil::skriv(fil, första.fil);
    const sökfil::Läsning andra = sökfil::läs(fil);
    kräv(!andra.fel && !andra.äldre_version && andra.lästa == sökfil::k_antal_värden, "saved search",
         "the written file is not read in full");
    QStringList väntat = sökfilstexter(första.fil);
    for (QString& v : väntat)
        v = utan_citattecken(v);
    kräv_lika(väntat, sökfilstexter(andra.fil), "saved search");
}

using Prov = void (*)(const Indata&);
constexpr Prov k_filer[] = {
    lånare,          // a loan.ini
    värdelistfil,    // b a value list
    söksidor,        // c internet_search_titel.ini
    standardsidor,   // d internet_search_standard.ini
    tips,            // e tips.ini
    backup_info,     // f backup_info.ini
    anteckningsfil,  // g notes.txt
    söklista,        // h söklista.ini
    sparad_sökning,  // i a saved search
    värdelista_i_redigeraren,  // j a value list changed from the editor
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta("fuzz_programfiler");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each reader's refusal is handled where it reads.
    return kör_vald(data, size, k_filer, ny_runda);
}
