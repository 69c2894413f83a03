#include "steg421.h"

namespace konvertering {

QString bildnamn_421(const Stegfil& fil, int k)
{
    const QString bas = fil.filnamn.left(3) + u'_' + QString::number(k);
    for (const char* ändelse : {".bmp", ".gif", ".jpg"}) {
        const QString namn = fil.fil_i_mappen(bas + QLatin1String(ändelse));
        if (!namn.isEmpty())
            return namn;
    }
    return {};
}

Kinovalvet421 uppdatera(const Kinovalvet42& p, const Stegfil& fil)
{
    Kinovalvet421 u;
    u.arkivnr = p.arkivnr;
    u.köpfilm = p.köpfilm;
    u.filmantal = p.filmantal;
    u.bandtid = p.bandtid;
    u.utlånad = p.utlånad;
    u.utlånad_till = p.utlånad_till;
    u.utlånaddatum = p.utlånaddatum;
    u.anteckningar = p.anteckningar;
    u.kostnad = p.kostnad.rå;  // a bare cost becomes its text
    u.filmformat = p.filmformat;
    u.filmövrigt = p.filmövrigt;
    for (int k = 0; k < Kinovalvet42::k_filmer; ++k) {
        const Kinovalvet42::Film& f = p.film[size_t(k)];
        Kinovalvet421::Film& g = u.film[size_t(k)];
        g.filmtitel = f.filmtitel;
        g.skådespelare = f.skådespelare;
        g.regissör = f.regissör;
        g.manus = f.manus;
        g.år = f.år;
        g.filmtid = f.filmtid;
        g.kategori = f.kategori;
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
        g.bildsökväg1 = bildnamn_421(fil, k + 1);
    }
    return u;
}

} // namespace konvertering
