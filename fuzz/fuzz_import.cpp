// The import's files: the field list's setup_importlista.ini, and an input text
// file imported into an empty film list.
//
// The first input byte chooses: 'a' setup_importlista.ini (the rest is the file):
// read, saved and read again, it comes back as it was, and a second save writes
// what the first wrote. 'b' quick entry and 'c' the mapped import with the
// default field list: the bytes up to the first NUL are the input file, a text
// after it the separator (";" when none); a file that is no text is refused and
// imports nothing. Every volume written is read back by
// the volume reader as a current volume of one film, holds what its line gave
// (the title as read; the mapped columns without their outer blanks), and is
// saved again reads back the same.
#include "rundtur.h"

#include "core/fel.h"
#include "core/text.h"
#include "core/volympost.h"
#include "exchange/import.h"

#include <QHash>
#include <QSet>

using namespace rundtur;
using namespace exchange;

namespace {

QString standardtitel(int nr) { return QStringLiteral("Fält %1").arg(nr); }

void importlista(const QByteArray& bytes)
{
    const QString fil = app().aktuell_filmlistmapp + k_importlistfil;
    skriv_fil(fil, bytes);
    const Importlista första = läs_importlista(fil);
    spara_importlista(fil, första);
    const QByteArray sparad = läs_fil(fil);
    const Importlista andra = läs_importlista(fil);
    kräv_lika(QStringList{första.skiljetecken} + första.fält, QStringList{andra.skiljetecken} + andra.fält,
              "setup_importlista.ini");
    spara_importlista(fil, andra);
    kräv_lika(sparad, läs_fil(fil), "setup_importlista.ini (second save)");
}

void importera(const QByteArray& bytes, bool avancerad)
{
    const Indata in = dela_indata(bytes);
    const QString mapp = app().aktuell_filmlistmapp;
    QDir(mapp).removeRecursively();
    QDir().mkpath(mapp);
    const QString infil = miljö().programmapp + QStringLiteral("in.txt");
    skriv_fil(infil, in.fil);
    const Import::Filrader in_rader = Import::rader_ur_fil(infil);
    if (!in_rader.vägran.isEmpty()) {
        // No text: refused before anything is imported. The bytes end at the
        // first NUL, so only a byte Windows-1252 leaves undefined, or control
        // characters other than tab, CR and LF in more than four places, can
        // refuse them.
        static const QByteArray k_odefinierade("\x81\x8d\x8f\x90\x9d");
        bool odefinierad = false;
        int styrtecken = 0;
        for (const char b : in.fil) {
            const auto u = static_cast<unsigned char>(b);
            odefinierad |= k_odefinierade.contains(b);
            styrtecken += (u < 0x20 && u != '\t' && u != '\r' && u != '\n') || u == 0x7F;
        }
        kräv((odefinierad || styrtecken > 4) && in_rader.rader.isEmpty(), "import", "a text file refused");
        return;
    }
    QStringList rader = in_rader.rader;
    if (rader.size() > 40)
        rader = rader.mid(0, 40);  // a few volumes a round keep the runs many

    Importval val;
    val.mapp = mapp;
    val.titlar = standardtitel;
    val.avancerad = avancerad;
    const QString sep = in.texter.isEmpty() ? QString() : en_rad(in.texter.first());
    val.skiljetecken = sep.isEmpty() ? QStringLiteral(";") : sep;
    val.fält = standardfält(standardtitel);
    val.befintlig = [](int, const QString&) { return Befintlig::Ersätt; };
    const Importresultat r = Import(val).kör(rader);
    kräv(r.helt_klar(), "import", "stopped before its end");
    kräv(r.misslyckade.isEmpty(), "import", "a volume could not be written");

    // Which line each file holds: the last imported line written to it.
    QSet<qint32> avvisade;
    for (const auto& a : r.avvisade)
        avvisade.insert(a.rad);
    QStringList importerade;
    for (qsizetype i = 0; i < rader.size(); ++i) {
        const QString& rad = rader.at(i);
        kräv(!rad.contains(u'"') || avvisade.contains(qint32(i + 1)), "import", "a line with a quote not refused");
        if (!rad.isEmpty() && !avvisade.contains(qint32(i + 1)))
            importerade << rad;
    }
    kräv(importerade.size() == r.skrivna.size(), "import", "a line neither written nor refused");
    kräv(r.skrivna_rader.size() == r.skrivna.size(), "import", "a written file without its line");
    QHash<QString, QString> sist;
    for (qsizetype i = 0; i < r.skrivna.size(); ++i)
        sist.insert(r.skrivna.at(i), importerade.at(i));

    for (auto it = sist.cbegin(); it != sist.cend(); ++it) {
        // Emptied first, as the import's record was: the reader leaves the
        // slots past the film count alone.
        volympost v;
        Module1::töm_volympost(v);
        kräv(Module3::läs_volymfil(v, it.key()) == Volymstatus::Aktuell, "volume", "not read as current");
        kräv(v.filmantal == 1, "volume", "not one film");
        // Saved again and read again it stays as it was read (an empty tape
        // length, stored as imported, reads as "0" both times).
        Module3::spara_volymfil(v, it.key());
        volympost igen;
        Module1::töm_volympost(igen);
        kräv(Module3::läs_volymfil(igen, it.key()) == Volymstatus::Aktuell, "volume", "not read again");
        kräv(igen == v, "volume", "changed by a save");
        if (!avancerad) {
            kräv_lika(v.film[0].filmtitel, it.value(), "volume title");
            continue;
        }
        QStringList kol = Module2::dela_text(it.value(), val.skiljetecken);
        while (kol.size() < 45)
            kol << QString();
        const auto k = [&](int fält) { return Module2::utan_blanksteg(kol.at(fält - 1)); };
        kräv_lika(QStringList{v.arkivnr, v.filmformat, v.film[0].filmtitel, v.film[0].övrigt, v.film[0].slogan},
                  QStringList{k(2), k(4), k(32), k(44), k(45)}, "volume values");
    }
}

void snabb(const QByteArray& bytes) { importera(bytes, false); }
void avancerad(const QByteArray& bytes) { importera(bytes, true); }

using Prov = void (*)(const QByteArray&);
constexpr Prov k_filer[] = {
    importlista,  // a setup_importlista.ini
    snabb,        // b quick entry
    avancerad,    // c the mapped import
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta("fuzz_import");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return kör_vald(data, size, k_filer, ny_runda);
}
