#include "volympost.h"
#include "app.h"
#include "backup.h"
#include "felruta.h"
#include "text.h"
#include "textfil.h"
#include "platform/meddelanden.h"

#include <QFileInfo>

#include <array>
#include <cmath>

QString volymnummer_text(int nr) { return QStringLiteral("%1").arg(nr, 4, 10, QLatin1Char('0')); }
QString volymfilnamn(int nr) { return volymnummer_text(nr) + QStringLiteral(".flm"); }

namespace {

// The 38 text fields of a film slot in file order, with the two integers apart.
// Index = value number - 1 in the slot; nullptr marks the integers and the
// reserved value 32.
using Filmfält = QString filmpost::*;
constexpr std::array<Filmfält, 39> k_filmfält = {
    &filmpost::filmtitel, &filmpost::skådespelare, &filmpost::regissör, &filmpost::manus,
    &filmpost::musik, &filmpost::producent, &filmpost::historia, &filmpost::klippare,
    &filmpost::år, &filmpost::filmtid, &filmpost::kategori, &filmpost::kategori2,
    nullptr /* betyg */, &filmpost::övrigt, &filmpost::slogan, &filmpost::övrigt2,
    nullptr /* hastighet */, &filmpost::ljud, &filmpost::bildformat, &filmpost::köpdatum,
    &filmpost::seddatum, &filmpost::orginaltitel, &filmpost::studio, &filmpost::land,
    &filmpost::dialogspråk, &filmpost::textspråk, &filmpost::färgfilm, &filmpost::starttid,
    &filmpost::stopptid, &filmpost::nyckelord, &filmpost::länkar, nullptr /* reserverad */,
    &filmpost::bildsökväg1, &filmpost::bildsökväg2, &filmpost::bildsökväg3,
    &filmpost::videokvalitet, &filmpost::åldersgräns, &filmpost::artikelnr, &filmpost::filmlänk};

// A playing time with a colon in minutes: "1:30" 90, "2:" 120, "1:30:15" 90.
QString speltid_i_minuter(const QString& tid)
{
    if (!tid.contains(u':'))
        return tid;
    const QStringList delar = Module2::dela_text(tid, QStringLiteral(":"));
    auto tal = [](const QString& s) {
        double d = 0;
        if (!tolka_tal(s, &d))
            throw Fel(Fel::TypFel);
        return d;
    };
    const double minuter = delar.size() >= 2 ? tal(delar[1]) + 60 * tal(delar[0]) : 60 * tal(delar[0]);
    if (!std::isfinite(minuter))
        throw Fel(Fel::Spill);
    return QString::number(minuter, 'g', 15);
}

void läs_film(Postläsare& in, filmpost& f)
{
    for (int i = 0; i < 39; ++i) {
        switch (i) {
        case 12: f.betyg = in.läs_int16(); break;
        case 16: f.hastighet = in.läs_int16(); break;
        case 31: in.läs_text(); break;
        default:
            in.läs_text(f.*k_filmfält[i]);
            if (i == 9)
                f.filmtid = speltid_i_minuter(f.filmtid);
        }
    }
}

void skriv_film(Postskrivare& ut, const filmpost& f)
{
    for (int i = 0; i < 39; ++i) {
        switch (i) {
        case 12: ut.heltal(f.betyg); break;
        case 16: ut.heltal(f.hastighet); break;
        case 31: ut.text(QString()); break;
        default: ut.text(f.*k_filmfält[i]);
        }
    }
}

} // namespace

namespace Module3 {

namespace {

// The four values that open every volume file. A film count the record cannot
// hold is refused as soon as it is read, before anything after it, so a reader
// that stops here and one that goes on fail alike on it.
Volymstatus läs_huvud(Postläsare& in, volympost& v)
{
    v.versionsmärke = in.läs_text();
    if (v.versionsmärke != k_volymmärke)
        return Volymstatus::AnnatFormat;
    v.arkivnr = in.läs_text();
    v.köpfilm = in.läs_värde();
    const qint16 antal = in.läs_int16();
    if (antal < 0 || antal > k_max_filmer) {
        v.filmantal = 0;
        throw Fel(Fel::IndexUtanfor);
    }
    v.filmantal = antal;
    return Volymstatus::Aktuell;
}

} // namespace

Volymstatus läs_volymhuvud(volympost& v, const QString& sökväg)
{
    Postläsare in = Postläsare::från_fil(sökväg);
    return läs_huvud(in, v);
}

Volymstatus läs_volymfil(volympost& v, const QString& sökväg)
{
    Postläsare in = Postläsare::från_fil(sökväg);
    if (läs_huvud(in, v) != Volymstatus::Aktuell)
        return Volymstatus::AnnatFormat;
    v.bandtid = in.läs_text();
    if (v.bandtid.isEmpty())
        v.bandtid = QStringLiteral("0");
    v.utlånad = in.läs_int16();
    v.utlånad_till = in.läs_text();
    v.utlånaddatum = in.läs_text();
    v.utlånad_återlämning = in.läs_text();
    v.anteckningar = in.läs_text();
    v.kostnad = in.läs_text();
    v.filmformat = in.läs_text();
    v.filmövrigt = in.läs_text();
    v.egen_titel = in.läs_text();
    v.ledigtid = in.läs_text();
    v.valfri1 = in.läs_text();
    v.valfri2 = in.läs_text();
    v.valfri3 = in.läs_text();
    v.valfri4 = in.läs_text();
    v.valfri5 = in.läs_text();
    v.valfri6 = in.läs_text();
    v.valfri7 = in.läs_text();
    v.valfri8 = in.läs_text();
    v.valfri9 = in.läs_int16();
    v.valfri10 = in.läs_int16();
    v.inköpsställe = in.läs_text();
    v.omslagstyp = in.läs_text();
    for (int i = 0; i < v.filmantal; ++i)
        läs_film(in, v.film[i]);
    return Volymstatus::Aktuell;
}

Volymstatus läs_volymfil(const QString& sökväg, int)
{
    return läs_volymfil(app().aktuell_volympost, sökväg);
}

QString volymfil_innehåll(const volympost& v)
{
    Postskrivare ut;
    ut.text(k_volymmärke)
        .text(v.arkivnr)
        .värde(v.köpfilm)
        .heltal(v.filmantal)
        .text(v.bandtid)
        .heltal(v.utlånad)
        .text(v.utlånad_till)
        .text(v.utlånaddatum)
        .text(v.utlånad_återlämning)
        .text(v.anteckningar)
        .text(v.kostnad)
        .text(v.filmformat)
        .text(v.filmövrigt)
        .text(v.egen_titel)
        .text(v.ledigtid)
        .text(v.valfri1).text(v.valfri2).text(v.valfri3).text(v.valfri4)
        .text(v.valfri5).text(v.valfri6).text(v.valfri7).text(v.valfri8)
        .heltal(v.valfri9)
        .heltal(v.valfri10)
        .text(v.inköpsställe)
        .text(v.omslagstyp);
    for (const auto& f : v.film)
        skriv_film(ut, f);
    return ut.innehåll();
}

namespace {
// A failed write of a volume file as the user reads it.
QString volymfil_skrivfel_text(const Fel& fel, const QString& sökväg)
{
    const QString fil = QFileInfo(sökväg).fileName();
    QString orsak;
    if (fel.nummer == Fel::SokvagsAtkomst)
        orsak = QStringLiteral("Filen ") + fil + QStringLiteral(" är skrivskyddad och kunde inte sparas.");
    else if (fel.nummer == Fel::SokvagSaknas)
        orsak = QStringLiteral("Mappen för filen ") + fil + QStringLiteral(" finns inte, så filen kunde inte sparas.");
    else if (fel.nummer == Fel::DiskenFull)
        orsak = QStringLiteral("Disken är full, så filen ") + fil + QStringLiteral(" kunde inte sparas.");
    else
        orsak = QStringLiteral("Filen ") + fil + QStringLiteral(" kunde inte sparas.");
    return orsak + QStringLiteral("\n\n") +
           Module1::felmeddelande_text(fel, Module1::skrivfel_text(fel, sökväg), QStringLiteral("Module3, spara hel fil"));
}
} // namespace

bool spara_volymfil(volympost& v, const QString& sökväg)
{
    v.versionsmärke = k_volymmärke;
    try {
        textfil::skriv(sökväg, volymfil_innehåll(v));
    } catch (const Fel& fel) {
        // What went wrong in plain words first; the classic text, number and
        // place follow for whoever has to look into it.
        app().meddelanden().msgbox(volymfil_skrivfel_text(fel, sökväg), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
        return false;
    }
    Module1::kopiera_till_backup(sökväg);
    return true;
}

bool spara_volymfil(const QString& sökväg, int)
{
    return spara_volymfil(app().aktuell_volympost, sökväg);
}

} // namespace Module3

namespace Module1 {

namespace {

// Empties a text. A small one that this record alone holds keeps its buffer:
// the next read replaces it anyway, so a walk that empties its record before
// every file frees and allocates no more than reading into a full record would.
inline void töm_text(QString& t)
{
    if (t.isEmpty())
        return;
    if (t.isDetached() && t.capacity() <= 256)
        t.truncate(0);
    else
        t = QString();
}

template <class... T> inline void töm_texter(T&... t) { (töm_text(t), ...); }

void töm_film(filmpost& f)
{
    töm_texter(f.filmtitel, f.skådespelare, f.regissör, f.manus, f.musik, f.producent, f.historia, f.klippare,
               f.år, f.filmtid, f.kategori, f.kategori2, f.övrigt, f.slogan, f.övrigt2, f.ljud, f.bildformat,
               f.köpdatum, f.seddatum, f.orginaltitel, f.studio, f.land, f.dialogspråk, f.textspråk, f.färgfilm,
               f.starttid, f.stopptid, f.nyckelord, f.länkar, f.bildsökväg1, f.bildsökväg2, f.bildsökväg3,
               f.videokvalitet, f.åldersgräns, f.artikelnr, f.filmlänk);
    f.betyg = -1;
    f.hastighet = -1;
}

} // namespace

void töm_volympost(volympost& v)
{
    // Value by value rather than from a fresh record: a walk empties its record
    // before every file, and the slots a volume did not use are already empty,
    // so they cost a look each.
    töm_texter(v.arkivnr, v.bandtid, v.utlånad_till, v.utlånaddatum, v.utlånad_återlämning, v.anteckningar,
               v.kostnad, v.filmformat, v.filmövrigt, v.egen_titel, v.ledigtid, v.valfri1, v.valfri2, v.valfri3,
               v.valfri4, v.valfri5, v.valfri6, v.valfri7, v.valfri8, v.inköpsställe, v.omslagstyp);
    v.köpfilm = Värde::tal(0);
    v.filmantal = 1;
    v.bandtid = QStringLiteral("0");
    v.utlånad = 0;
    v.valfri9 = 0;
    v.valfri10 = 0;
    for (auto& f : v.film)
        töm_film(f);
}

void töm_volympost() { töm_volympost(app().aktuell_volympost); }

} // namespace Module1
