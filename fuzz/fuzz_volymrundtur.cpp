// A volume file read whole, saved and read again; and the same file read by the
// walk's head-only read (the counting read) against the whole read.
//
// - What the whole read accepts, the head read accepts with the same marker,
//   archive number, bought flag and film count.
// - What the head read refuses, the whole read refuses with the same error.
// - What the whole read gives is saved and read back unchanged (a double quote in
//   a text comes back as an apostrophe, which the writer stores for it), and the
//   saved file is refused by neither read.
#include "rundtur.h"

#include "core/fel.h"
#include "core/volympost.h"
#include "core/volymvandring.h"

#include <QCoreApplication>

using namespace rundtur;

namespace {

const char* const k_namn = "volume file";

struct Läsning {
    volympost post;
    Volymstatus status = Volymstatus::Aktuell;
    int fel = 0;  // 0 when read
};

Läsning hel(const QString& sökväg)
{
    Läsning l;
    Module1::töm_volympost(l.post);
    try {
        l.status = Module3::läs_volymfil(l.post, sökväg);
    } catch (const Fel& f) {
        l.fel = f.nummer;
    }
    return l;
}

Läsning huvud(const QString& mapp, const QString& fil)
{
    Läsning l;
    Volymplats plats;
    plats.filmlista = QStringLiteral("Lista");
    plats.mapp = mapp;
    plats.fil = fil;
    const Vandringsresultat r = Volymvandring::platser({plats})
                                    .läsning(Volymvandring::Läsning::Huvud)
                                    .äldre_format(Volymvandring::Äldre::Lämna)
                                    .kör([&](const Volymplats&, const volympost& v, Volymstatus s) {
                                        l.post = v;
                                        l.status = s;
                                        return true;
                                    });
    if (!r.fel.isEmpty())
        l.fel = r.fel.front().nummer;
    return l;
}

QString texter(const filmpost& f)
{
    return QStringList{f.filmtitel, f.skådespelare, f.regissör, f.manus, f.musik, f.producent, f.historia,
                       f.klippare, f.år, f.filmtid, f.kategori, f.kategori2, QString::number(f.betyg), f.övrigt,
                       f.övrigt2, QString::number(f.hastighet), f.ljud, f.bildformat, f.köpdatum, f.seddatum,
                       f.orginaltitel, f.studio, f.land, f.dialogspråk, f.textspråk, f.färgfilm, f.starttid,
                       f.stopptid, f.nyckelord, f.länkar, f.bildsökväg1, f.bildsökväg2, f.bildsökväg3,
                       f.videokvalitet, f.åldersgräns, f.artikelnr, f.filmlänk}
        .join(u'|');
}

QStringList texter(const volympost& v)
{
    QStringList l{v.versionsmärke, v.arkivnr, QString::number(int(v.köpfilm.typ)) + u':' + v.köpfilm.rå,
                  QString::number(v.filmantal), v.bandtid, QString::number(v.utlånad), v.utlånad_till,
                  v.utlånaddatum, v.utlånad_återlämning, v.anteckningar, v.kostnad, v.filmformat, v.filmövrigt,
                  v.egen_titel, v.ledigtid, v.valfri1, v.valfri2, v.valfri3, v.valfri4, v.valfri5, v.valfri6,
                  v.valfri7, v.valfri8, QString::number(v.valfri9), QString::number(v.valfri10), v.inköpsställe,
                  v.omslagstyp};
    for (int i = 0; i < v.filmantal; ++i)
        l << texter(v.film[size_t(i)]);
    return l;
}

// The record as the writer can store it: every text without a double quote.
volympost som_skriven(volympost v)
{
    for (QString* t : {&v.arkivnr, &v.bandtid, &v.utlånad_till, &v.utlånaddatum, &v.utlånad_återlämning,
                       &v.anteckningar, &v.kostnad, &v.filmformat, &v.filmövrigt, &v.egen_titel, &v.ledigtid,
                       &v.valfri1, &v.valfri2, &v.valfri3, &v.valfri4, &v.valfri5, &v.valfri6, &v.valfri7,
                       &v.valfri8, &v.inköpsställe, &v.omslagstyp})
        *t = utan_citattecken(*t);
    if (v.köpfilm.typ == Värde::Typ::Text)
        v.köpfilm.rå = utan_citattecken(v.köpfilm.rå);
    for (filmpost& f : v.film) {
        for (QString* t : {&f.filmtitel, &f.skådespelare, &f.regissör, &f.manus, &f.musik, &f.producent,
                           &f.historia, &f.klippare, &f.år, &f.filmtid, &f.kategori, &f.kategori2, &f.övrigt,
                           &f.slogan, &f.övrigt2, &f.ljud, &f.bildformat, &f.köpdatum, &f.seddatum,
                           &f.orginaltitel, &f.studio, &f.land, &f.dialogspråk, &f.textspråk, &f.färgfilm,
                           &f.starttid, &f.stopptid, &f.nyckelord, &f.länkar, &f.bildsökväg1, &f.bildsökväg2,
                           &f.bildsökväg3, &f.videokvalitet, &f.åldersgräns, &f.artikelnr, &f.filmlänk})
            *t = utan_citattecken(*t);
    }
    return v;
}

void jämför_huvud(const Läsning& h, const Läsning& l, const char* när)
{
    if (h.status != l.status || h.post.versionsmärke != l.post.versionsmärke || h.post.arkivnr != l.post.arkivnr
        || !(h.post.köpfilm == l.post.köpfilm) || h.post.filmantal != l.post.filmantal) {
        std::fprintf(stderr, "%s: the head read differs from the whole read\n", när);
        brott(k_namn, visa(texter(l.post).mid(0, 4)), visa(texter(h.post).mid(0, 4)));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta("fuzz_volymrundtur");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ny_runda();
    const QString mapp = app().aktuell_filmlistmapp;
    const QString fil = QStringLiteral("0001.flm");
    skriv_fil(mapp + fil, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    const Läsning första = hel(mapp + fil);
    const Läsning h = huvud(mapp, fil);
    if (h.fel != 0) {
        if (första.fel != h.fel)
            std::fprintf(stderr, "the head read refuses the file with %d, the whole read with %d\n", h.fel,
                         första.fel);
        kräv(första.fel == h.fel, k_namn, "the two reads refuse the file differently");
        return 0;
    }
    if (första.fel != 0)
        return 0;  // damaged after the head: only the whole read can tell
    kräv(första.post.filmantal >= 0 && första.post.filmantal <= k_max_filmer, k_namn, "film count out of range");
    jämför_huvud(h, första, "read");
    if (första.status != Volymstatus::Aktuell)
        return 0;  // another format is never written back

    volympost spara = första.post;
    kräv(Module3::spara_volymfil(spara, mapp + fil), k_namn, "the save failed");
    const Läsning andra = hel(mapp + fil);
    if (andra.fel != 0)
        std::fprintf(stderr, "the saved file is refused with %d\n", andra.fel);
    kräv(andra.fel == 0, k_namn, "the saved file is refused");
    const volympost väntat = som_skriven(första.post);
    if (!(andra.post == väntat))
        brott(k_namn, visa(texter(väntat)), visa(texter(andra.post)));
    jämför_huvud(huvud(mapp, fil), andra, "saved");
    return 0;
}
