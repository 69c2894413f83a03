#include "steg520.h"

#include "speltid.h"

namespace konvertering {

Kinovalvet520 uppdatera(const Kinovalvet500& p)
{
    Kinovalvet520 u;
    u.arkivnr = p.arkivnr;
    u.köpfilm = p.köpfilm;
    u.filmantal = p.filmantal;
    u.bandtid = p.bandtid.isEmpty() ? QStringLiteral("0") : p.bandtid;
    u.utlånad = p.utlånad;
    u.utlånad_till = p.utlånad_till;
    u.utlånaddatum = p.utlånaddatum;
    u.anteckningar = p.anteckningar;
    u.kostnad = p.kostnad;
    u.filmformat = p.filmformat;
    u.filmövrigt = p.filmövrigt;
    u.egen_titel = p.egen_titel;
    u.ledigtid = p.ledigtid;
    for (int k = 0; k < Kinovalvet500::k_filmer; ++k) {
        const Kinovalvet500::Film& f = p.film[size_t(k)];
        Kinovalvet520::Film& g = u.film[size_t(k)];
        g.filmtitel = f.filmtitel;
        g.skådespelare = f.skådespelare;
        g.regissör = f.regissör;
        g.manus = f.manus;
        g.musik = f.musik;
        g.år = f.år;
        g.filmtid = speltid_i_minuter(f.filmtid);
        g.kategori = f.kategori;
        g.kategori2 = f.kategori2;
        g.betyg = f.betyg;
        g.övrigt = f.övrigt;
        g.hastighet = f.hastighet;
        g.ljud = f.ljud;
        g.bildformat = f.bildformat;
        g.köpdatum = f.köpdatum;
        g.seddatum = f.seddatum;
        g.orginaltitel = f.orginaltitel;
        g.studio = f.studio;
        g.land = f.land;
        g.dialogspråk = f.dialogspråk;
        g.textspråk = f.textspråk;
        g.färgfilm = f.färgfilm;
        g.starttid = f.starttid;
        g.stopptid = f.stopptid;
        g.nyckelord = f.nyckelord;
        g.länk1 = f.länk1;
        g.länk2 = f.länk2;
        g.bildsökväg1 = f.bildsökväg1;
        g.bildsökväg2 = f.bildsökväg2;
        g.bildsökväg3 = f.bildsökväg3;
        g.videokvalitet = f.videokvalitet;
        g.åldersgräns = f.åldersgräns;
        g.artikelnr = f.artikelnr;
        g.filmlänk = f.filmlänk;
    }
    return u;
}

} // namespace konvertering
