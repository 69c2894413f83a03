#include "steg600.h"

namespace konvertering {

QString länkar_600(const QString& länk1, const QString& länk2)
{
    if (länk1.isEmpty())
        return länk2;
    if (länk2.isEmpty())
        return länk1;
    return länk1 + QStringLiteral("||") + länk2;
}

volympost uppdatera(const Kinovalvet530& p)
{
    volympost u;
    u.versionsmärke = k_volymmärke;
    u.arkivnr = p.arkivnr;
    u.köpfilm = p.köpfilm;
    u.filmantal = p.filmantal;
    u.bandtid = p.bandtid;
    u.utlånad = p.utlånad;
    u.utlånad_till = p.utlånad_till;
    u.utlånaddatum = p.utlånaddatum;
    u.anteckningar = p.anteckningar;
    u.kostnad = p.kostnad;
    u.filmformat = p.filmformat;
    u.filmövrigt = p.filmövrigt;
    u.egen_titel = p.egen_titel;
    u.ledigtid = p.ledigtid;
    u.valfri1 = p.valfri1;
    u.valfri2 = p.valfri2;
    u.valfri3 = p.valfri3;
    u.valfri4 = p.valfri4;
    u.valfri5 = p.valfri5;
    u.valfri6 = p.valfri6;
    u.valfri7 = p.valfri7;
    u.valfri8 = p.valfri8;
    u.valfri9 = p.valfri9;
    u.valfri10 = p.valfri10;
    for (int k = 0; k < Kinovalvet530::k_filmer; ++k) {
        const Kinovalvet530::Film& f = p.film[size_t(k)];
        filmpost& g = u.film[size_t(k)];
        g.filmtitel = f.filmtitel;
        g.skådespelare = f.skådespelare;
        g.regissör = f.regissör;
        g.manus = f.manus;
        g.musik = f.musik;
        g.producent = f.producent;
        g.historia = f.historia;
        g.klippare = f.klippare;
        g.år = f.år;
        g.filmtid = f.filmtid;
        g.kategori = f.kategori;
        g.kategori2 = f.kategori2;
        g.betyg = f.betyg;
        g.övrigt = f.övrigt;
        g.slogan = f.slogan;
        g.övrigt2 = f.övrigt2;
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
        g.länkar = länkar_600(f.länk1, f.länk2);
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
