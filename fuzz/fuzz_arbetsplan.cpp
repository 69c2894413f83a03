// The plan of an operation over many volume files, as the next load finds it.
//
// The input is a plan file lying in the current film list's folder of a
// program folder that also holds a second and a third film list (the same file
// lies in those too, so a plan that works in them is whole), volume files
// with local pictures, a backup folder, and files outside the film lists (in
// the program folder and in the folder above it).
//
// - Read, written and read again: the second read equals the first, from every
//   folder the plan was written into, and a second write writes what the first
//   wrote. A plan that cannot be read is named once, and so is one that works
//   in a folder it does not lie in (and is removed).
// - Every path a plan that reads names, other than a restore's backup file
//   (which is only read), lies inside the film lists' folder.
// - Finished as the load finishes it (the restores it offers are declined):
//   every volume's bytes still lie exactly once inside the film lists' folder,
//   unless a move that may replace volumes names that volume as a target, or
//   a move left the source of a volume it copied and named it; and
//   nothing outside the film lists' folder (and the backup mirror of it) is
//   created, changed or deleted. A plan that was finished or declined is gone.
#include "rundtur.h"

#include "core/arbetsplan.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/installningar.h"
#include "core/textfil.h"
#include "core/volympost.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QSet>
#include <algorithm>

using namespace rundtur;

namespace {

const char* const k_namn = "plan";
const QString k_planfil = QStringLiteral("plan-20260101120000000-abcd-flytt") + arbetsplan::k_ändelse;

// tmp/ytter/program/: the folder above the program folder holds files too, so
// a path that climbs out of the program folder meets something to touch.
struct Plats {
    QTemporaryDir mapp{tillfällig_mall()};
    QString rot, programmapp, filmer, lista, backup;
    QMap<QString, QByteArray> filer;  // path below rot -> bytes: the starting state
};
Plats* plats = nullptr;

QByteArray volym(const QString& titel, const QStringList& bilder)
{
    volympost v;
    Module1::töm_volympost(v);
    v.filmantal = 1;
    v.film[0].filmtitel = titel;
    v.film[0].bildsökväg1 = bilder.value(0);
    v.film[0].bildsökväg2 = bilder.value(1);
    return textfil::koda(Module3::volymfil_innehåll(v));
}

void bygg_platsen()
{
    QDir(plats->rot + QStringLiteral("ytter")).removeRecursively();
    for (auto it = plats->filer.cbegin(); it != plats->filer.cend(); ++it) {
        const QString fil = plats->rot + it.key();
        QDir().mkpath(QFileInfo(fil).absolutePath());
        skriv_fil(fil, it.value());
    }
    QDir().mkpath(plats->backup);
    QDir().mkpath(plats->filmer + QStringLiteral("Tredje"));
    Applikation::ny_instans(plats->programmapp);
    app().aktuell_filmlistmapp = plats->lista;
    app().inställningsobjekt().sätt_autobackup(1);
    app().inställningsobjekt().sätt_backupmapp(plats->backup);
}

// Every file and folder below the temporary folder: path -> bytes ("<mapp>"
// for a folder).
QMap<QString, QByteArray> allt()
{
    QMap<QString, QByteArray> ut;
    QDirIterator it(plats->rot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        const QFileInfo f(s);
        ut.insert(s.mid(plats->rot.size()), f.isDir() && !f.isSymLink() ? QByteArray("<mapp>")
                                            : f.isSymLink()            ? "<länk>" + f.symLinkTarget().toUtf8()
                                                                       : läs_fil(s));
    }
    return ut;
}

bool i_filmer(const QString& sökväg)
{
    return QDir::cleanPath(sökväg).startsWith(plats->filmer);
}

QStringList text(const arbetsplan::Plan& p)
{
    QStringList t{QString::number(int(p.slag)), QString::number(p.fas), p.mål, p.målbilder,
                  QString::number(p.ersätt), p.namn};
    for (const arbetsplan::Steg& s : p.steg)
        t << s.från + u'|' + s.till + u'|' + s.bildmapp;
    return t;
}

// The plan files below the film lists' folder: path -> bytes.
QMap<QString, QByteArray> planfiler()
{
    QMap<QString, QByteArray> ut;
    QDirIterator it(plats->filmer, {QStringLiteral("*") + arbetsplan::k_ändelse}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        ut.insert(s, läs_fil(s));
    }
    return ut;
}

// Every path the plan may change lies inside the film lists' folder.
void inom_filmlistorna(const arbetsplan::Plan& p)
{
    auto kräv_i = [](const QString& s) {
        if (!s.isEmpty() && !i_filmer(s)) {
            std::fprintf(stderr, "the plan reaches %s\n", visa(s).c_str());
            kräv(false, k_namn, "a plan that reads names a path outside the film lists");
        }
    };
    for (const QString& m : p.mappar())
        kräv_i(m);
    for (const arbetsplan::Steg& s : p.steg) {
        if (p.slag != arbetsplan::Slag::Återställning)
            kräv_i(s.från);
        kräv_i(s.till);
        kräv_i(arbetsplan::tillfällig(s.till));
    }
    // Only a move uses its target and picture folders.
    if (p.slag == arbetsplan::Slag::Flytt) {
        for (const arbetsplan::Steg& s : p.steg)
            kräv_i(s.bildmapp);
        kräv_i(p.mål);
        kräv_i(p.målbilder);
    }
}

// The film lists' folders the input is laid in.
QStringList listorna()
{
    return {plats->lista, plats->filmer + QStringLiteral("Andra/"), plats->filmer + QStringLiteral("Tredje/")};
}

void lägg_planen(const QByteArray& bytes)
{
    for (const QString& m : listorna())
        skriv_fil(m + k_planfil, bytes);
}

// Read, written, read again from every folder it lies in, written again.
void läs_skriv_läs(const QByteArray& bytes)
{
    lägg_planen(bytes);
    const arbetsplan::Fynd fynd = arbetsplan::hitta(plats->lista);
    kräv(fynd.planer.size() + fynd.fel.size() + fynd.ofullständiga.size() == 1, k_namn,
         "the plan is not accounted for once");
    if (!fynd.ofullständiga.isEmpty()) {
        kräv(!QFileInfo::exists(plats->lista + k_planfil), k_namn, "a plan not whole is left");
        return;
    }
    if (fynd.planer.isEmpty()) {
        kräv(fynd.fel.first().startsWith(plats->lista + k_planfil + QStringLiteral(": [13] ")), k_namn,
             "an unreadable plan is not named as such");
        return;
    }
    const arbetsplan::Plan första = fynd.planer.first();
    kräv(första.namn == k_planfil, k_namn, "the plan lost its name");
    inom_filmlistorna(första);
    const QStringList mappar = första.mappar();
    kräv(mappar.contains(plats->lista), k_namn, "the plan does not work in the folder it lies in");

    for (const QString& m : listorna())
        QFile::remove(m + k_planfil);
    arbetsplan::Plan skrivs = första;
    try {
        arbetsplan::skriv(skrivs);
    } catch (const Fel&) {
        // Written only where the folders are.
        bool saknas = false;
        for (const QString& m : mappar)
            saknas = saknas || !QFileInfo(m).isDir();
        kräv(saknas, k_namn, "the plan cannot be written into folders that exist");
        return;
    }
    const QMap<QString, QByteArray> skrivet = planfiler();
    kräv(skrivet.size() == mappar.size(), k_namn, "the plan is not written once into every folder");
    for (const QString& m : mappar) {
        const arbetsplan::Fynd igen = arbetsplan::hitta(m);
        if (!igen.fel.isEmpty())
            std::fprintf(stderr, "%s\n", visa(igen.fel.first()).c_str());
        kräv(igen.planer.size() == 1 && igen.fel.isEmpty(), k_namn, "the written plan is not read back");
        kräv_lika(text(första), text(igen.planer.first()), k_namn);
    }
    arbetsplan::Plan andra = arbetsplan::hitta(plats->lista).planer.first();
    arbetsplan::skriv(andra);
    const QMap<QString, QByteArray> igen = planfiler();
    kräv(igen.keys() == skrivet.keys(), k_namn, "a second write writes other files");
    for (auto it = skrivet.cbegin(); it != skrivet.cend(); ++it)
        kräv_lika(it.value(), igen.value(it.key()), k_namn);
}

// Finished as the load finishes it.
void slutför(const QByteArray& bytes)
{
    lägg_planen(bytes);
    const arbetsplan::Fynd fynd = arbetsplan::hitta(plats->lista);
    // Volumes a move may replace: its targets.
    QSet<QString> ersätts;
    for (const arbetsplan::Plan& p : fynd.planer) {
        inom_filmlistorna(p);
        if (p.slag == arbetsplan::Slag::Flytt && p.ersätt)
            for (const arbetsplan::Steg& s : p.steg)
                ersätts.insert(s.till.mid(plats->rot.size()));
    }
    const QMap<QString, QByteArray> före = allt();

    const arbetsplan::Mappslutförande s = arbetsplan::slutför_i(plats->lista);
    for (const arbetsplan::Avbruten_återställning& å : s.återställningar)
        å.ta_bort();
    (void)s.meddelande();

    const QMap<QString, QByteArray> efter = allt();
    const QString filmer = plats->filmer.mid(plats->rot.size());
    const QString spegel = plats->backup.mid(plats->rot.size()) + QStringLiteral("Filmer/");
    auto utanför = [&](const QString& s) {
        const QString m = s + u'/';
        return !m.startsWith(filmer) && !m.startsWith(spegel);
    };
    for (auto it = före.cbegin(); it != före.cend(); ++it)
        if (utanför(it.key()) && efter.value(it.key(), "<borta>") != it.value()) {
            std::fprintf(stderr, "%s changed\n", visa(it.key()).c_str());
            kräv(false, k_namn, "a file outside the film lists changed or went");
        }
    for (auto it = efter.cbegin(); it != efter.cend(); ++it)
        if (utanför(it.key()) && !före.contains(it.key())) {
            std::fprintf(stderr, "%s came\n", visa(it.key()).c_str());
            kräv(false, k_namn, "a file outside the film lists came");
        }

    // Every volume's bytes once inside the film lists' folder.
    QMap<QByteArray, int> antal;
    for (auto it = efter.cbegin(); it != efter.cend(); ++it)
        if (it.key().startsWith(filmer))
            ++antal[it.value()];
    for (auto it = plats->filer.cbegin(); it != plats->filer.cend(); ++it) {
        if (!it.key().startsWith(filmer) || !(it.key().endsWith(QStringLiteral(".flm")) || it.key().endsWith(QStringLiteral(".tmp"))))
            continue;
        const int n = antal.value(it.value());
        if (n == 1 || (n == 0 && ersätts.contains(it.key())))
            continue;
        // A move that could not bring a volume's pictures leaves its source,
        // and names it.
        if (n == 2 && std::any_of(s.slutförda.cbegin(), s.slutförda.cend(), [&](const arbetsplan::Slutförande& f) {
                return std::any_of(f.fel.cbegin(), f.fel.cend(),
                                   [&](const QString& rad) { return rad.startsWith(plats->rot + it.key() + u':'); });
            }))
            continue;
        std::fprintf(stderr, "%s now lies %d times in the film lists\n", visa(it.key()).c_str(), n);
        kräv(false, k_namn, "a volume was lost or doubled");
    }

    // What was finished or declined is gone; what is left over stays.
    bool kvar = false;
    for (const arbetsplan::Slutförande& f : s.slutförda)
        kvar = kvar || f.kvar;
    if (!kvar && s.oläsbara.isEmpty())
        kräv(!QFileInfo::exists(plats->lista + k_planfil), k_namn, "a finished plan is left");
    if (!s.oläsbara.isEmpty())
        kräv(läs_fil(plats->lista + k_planfil) == bytes, k_namn, "an unreadable plan changed");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta("fuzz_arbetsplan");
    plats = new Plats;
    if (!plats->mapp.isValid())
        std::abort();
    plats->rot = plats->mapp.path() + u'/';
    plats->programmapp = plats->rot + QStringLiteral("ytter/program/");
    plats->filmer = plats->programmapp + QStringLiteral("Filmer/");
    plats->lista = plats->filmer + QStringLiteral("Lista/");
    plats->backup = plats->programmapp + QStringLiteral("Backup/");
    std::atexit([] { plats->mapp.remove(); });
    const QStringList bilder{QStringLiteral("a.jpg"), QStringLiteral("sub/b.gif")};
    plats->filer = {
        {"ytter/program/Filmer/Lista/0001.flm", volym(QStringLiteral("Ett"), bilder)},
        {"ytter/program/Filmer/Lista/0002.flm", volym(QStringLiteral("Två"), {QStringLiteral("c.jpg")})},
        {"ytter/program/Filmer/Lista/0003.flm", volym(QStringLiteral("Tre"), {})},
        {"ytter/program/Filmer/Lista/0004.tmp", volym(QStringLiteral("Fyra"), {})},
        {"ytter/program/Filmer/Lista/a.jpg", "a picture"},
        {"ytter/program/Filmer/Lista/sub/b.gif", "b picture"},
        {"ytter/program/Filmer/Andra/0001.flm", volym(QStringLiteral("Andras ett"), bilder)},
        {"ytter/program/Filmer/Andra/0005.flm", volym(QStringLiteral("Fem"), {})},
        {"ytter/program/Filmer/Andra/c.jpg", "c picture"},
        {"ytter/program/utanför/0001.flm", volym(QStringLiteral("Utanför"), bilder)},
        {"ytter/program/utanför/a.jpg", "outside picture"},
        {QStringLiteral("ytter/program/utanför/") + k_planfil, "Kinovalvet plan 1\r\nslag=flytt\r\n"},
        {"ytter/program/setup.ini", "\"x\"\r\n"},
        {"ytter/0001.flm", volym(QStringLiteral("Ovanför"), {})},
        {"ytter/0007.flm", volym(QStringLiteral("Ovanför sju"), {})},
        {"ytter/a.jpg", "picture above"},
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        bygg_platsen();
        läs_skriv_läs(bytes);
        bygg_platsen();
        slutför(bytes);
    } catch (const Fel& f) {
        std::fprintf(stderr, "error %d: %s\n", f.nummer, qPrintable(f.beskrivning));
        std::abort();
    }
    return 0;
}
