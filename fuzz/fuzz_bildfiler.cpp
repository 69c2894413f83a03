// The picture files: bildview.ini and egenskaper_personnamn.ini through their
// readers and writers, and the picture values of the slots through the rule that
// turns a value into a file.
//
// The first input byte chooses ('a' bildview.ini, 'b' egenskaper_personnamn.ini,
// 'c' a picture value); the rest is the file, or for 'c' the value as UTF-8.
// - A file read is written and read again and must come back as it was.
// - A picture value that is no full path names a file inside the picture folder;
//   referring a slot to that file gives a value that names the same file.
#include "rundtur.h"

#include "core/bildmapp.h"
#include "core/fel.h"
#include "pictures/bildplats.h"
#include "pictures/bildview.h"

#include <QCoreApplication>

#include <iterator>

using namespace rundtur;

namespace {

QStringList bildviewtexter(const bilder::Bildview& b)
{
    auto n = [](qint64 v) { return QString::number(v); };
    return {n(b.maximerad), n(b.höjd),   n(b.bredd),  n(b.topp),  n(b.vänster),
            b.tumhöjd,      b.tumbredd,  n(b.klickmeny), n(b.bild1), n(b.bild2),
            n(b.bild3),     b.linje ? n(*b.linje) : QStringLiteral("(none)")};
}

void bildview(const QByteArray& bytes)
{
    const QString fil = bilder::bildview_fil(app().aktuell_filmlistmapp);
    skriv_fil(fil, bytes);
    const std::optional<bilder::Bildview> första = bilder::läs_bildview(fil);
    if (!första)
        return;
    bilder::skriv_bildview(fil, *första);
    const std::optional<bilder::Bildview> andra = bilder::läs_bildview(fil);
    kräv(andra.has_value(), "bildview.ini", "the written file is refused");
    bilder::Bildview väntat = *första;
    if (!väntat.linje)
        väntat.linje = andra->linje;  // the writer writes all twelve lines
    kräv_lika(bildviewtexter(väntat), bildviewtexter(*andra), "bildview.ini");
}

void personnamnval(const QByteArray& bytes)
{
    const QString mapp = app().aktuell_filmlistmapp;
    skriv_fil(mapp + QStringLiteral("egenskaper_personnamn.ini"), bytes);
    const std::optional<bool> första = bildmapp::läs_personnamnval(mapp);
    if (!första)
        return;
    bildmapp::skriv_personnamnval(mapp, *första);
    const std::optional<bool> andra = bildmapp::läs_personnamnval(mapp);
    kräv(andra.has_value(), "egenskaper_personnamn.ini", "the written file is refused");
    kräv(*andra == *första, "egenskaper_personnamn.ini", "the choice changed");
}

void bildvärde(const QByteArray& bytes)
{
    const QString värde = QString::fromUtf8(bytes);
    const QString bildmapp = app().aktuell_filmlistmapp + QStringLiteral("Bilder/");
    QDir(bildmapp).removeRecursively();
    QDir().mkpath(bildmapp);
    const QString fil = bildmapp::bildsökväg(värde, bildmapp);
    if (värde.isEmpty()) {
        kräv(fil.isEmpty(), "picture value", "an empty value names a file");
        return;
    }
    if (bildmapp::är_fullständig(värde))
        return;  // a full path names what it names
    if (fil.isEmpty())
        return;  // names no file (".", a bare separator): the slot shows nothing
    if (!bildmapp::ligger_i_mapp(fil, bildmapp)) {
        std::fprintf(stderr, "%s names %s\n", visa(värde).c_str(), visa(fil).c_str());
        kräv(false, "picture value", "a value leads out of the picture folder");
    }
    // The file it names, made, and a slot referred to it.
    const bilder::Delad delad = bilder::dela_sökväg(fil);
    if (delad.namn.isEmpty() || !QDir().mkpath(delad.mapp) || QFileInfo(fil).isDir())
        return;
    QFile ny(fil);
    if (!ny.open(QIODevice::WriteOnly))
        return;  // a name the file system does not take (too long, say)
    ny.close();
    bilder::Tillägg t;
    t.källmapp = delad.mapp;
    t.källnamn = delad.namn;
    t.nytt_namn = delad.namn;
    t.sätt = bilder::Sätt::Referera;
    const std::optional<QString> nytt = bilder::lägg_in(t, {bildmapp, app().aktuell_filmlistmapp});
    kräv(nytt.has_value(), "picture value", "referring to an existing file was refused");
    const QString igen = bildmapp::bildsökväg(*nytt, bildmapp);
    if (QFileInfo(igen).canonicalFilePath() != QFileInfo(fil).canonicalFilePath()) {
        std::fprintf(stderr, "%s names %s; the slot's new value %s names %s\n", visa(värde).c_str(),
                     visa(fil).c_str(), visa(*nytt).c_str(), visa(igen).c_str());
        kräv(false, "picture value", "the referred value names another file");
    }
}

using Prov = void (*)(const QByteArray&);
constexpr Prov k_filer[] = {
    bildview,       // a bildview.ini
    personnamnval,  // b egenskaper_personnamn.ini
    bildvärde,      // c a picture value
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta("fuzz_bildfiler");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return kör_vald(data, size, k_filer, ny_runda);
}
