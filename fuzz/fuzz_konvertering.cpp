// A film list folder holding one file of any bytes, converted as the
// conversion window converts it.
//
// - The run either refuses the file, leaving it and OLD as they were, or
//   converts it: then the current volume reader reads the new file, and OLD
//   holds the file's old bytes.
// - A file already of the current format is left alone.
// - A second run over the converted folder finds nothing to convert.
#include "rundtur.h"

#include "conversion/konvertering.h"
#include "core/fel.h"
#include "core/volympost.h"

#include <QDir>

using namespace rundtur;
using namespace konvertering;

namespace {
const char* const k_namn = "converted volume file";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta("fuzz_konvertering");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ny_runda();
    const QString mapp = app().aktuell_filmlistmapp;
    QDir(mapp + k_oldmapp).removeRecursively();
    const QString fil = QStringLiteral("0001.flm");
    const QByteArray före(reinterpret_cast<const char*>(data), qsizetype(size));
    skriv_fil(mapp + fil, före);

    const Konverteringsresultat r = Filuppdatering(mapp, {fil}, Konverteringsval{}).kör();
    kräv(r.konverterade.size() + r.fel.size() + r.aktuella == 1, k_namn, "the file is not accounted for once");
    if (r.konverterade.isEmpty()) {
        kräv_lika(läs_fil(mapp + fil), före, k_namn);
        kräv(!QDir(mapp + k_oldmapp).exists() || QDir(mapp + k_oldmapp).isEmpty(), k_namn,
             "a file not converted was copied into OLD");
        return 0;
    }
    kräv_lika(läs_fil(mapp + k_oldmapp + u'/' + fil), före, k_namn);
    volympost v;
    try {
        kräv(Module3::läs_volymfil(v, mapp + fil) == Volymstatus::Aktuell, k_namn, "the new file is not current");
    } catch (const Fel& f) {
        std::fprintf(stderr, "the current reader refuses the converted file: [%d] %s\n", f.nummer,
                     qPrintable(f.beskrivning));
        std::abort();
    }
    const QByteArray efter = läs_fil(mapp + fil);
    const Konverteringsresultat igen = Filuppdatering(mapp, {fil}, Konverteringsval{}).kör();
    kräv(igen.aktuella == 1 && igen.konverterade.isEmpty(), k_namn, "a converted file is converted again");
    kräv_lika(läs_fil(mapp + fil), efter, k_namn);
    return 0;
}
