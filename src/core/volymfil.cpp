#include "volympost.h"
#include "volymtext.h"
#include "app.h"
#include "backup.h"
#include "felruta.h"
#include "text.h"
#include "textfil.h"
#include "core/meddelanden.h"

#include <QFileInfo>

#include <array>
#include <cmath>
#include <utility>

QString volymnummer_text(int nr) { return QStringLiteral("%1").arg(nr, 4, 10, QLatin1Char('0')); }
QString volymfilnamn(int nr) { return volymnummer_text(nr) + QStringLiteral(".flm"); }

namespace {

// One value of a record as the file holds it: what kind of value it is and
// where it lives in the record. The reader and the writer both go by the
// tables below, so every value is read from the place it is written to.
template <class Post>
struct Fält {
    enum class Slag : quint8 {
        Text,
        Heltal,
        Reserverad,  // a text kept for the format: written empty, read and dropped
        Märke,       // the format's marker: the current one is always written
        Värde,       // kept in whatever form it was given
        Filmantal,   // refused as soon as it is read when the record cannot hold it
    };
    // What the reader makes of a text.
    enum class Regel : quint8 {
        Ingen,
        TomÄrNoll,  // an empty value reads as "0"
        Speltid,    // a playing time with a colon reads as minutes
    };
    Slag slag = Slag::Reserverad;
    QString Post::*text = nullptr;
    qint16 Post::*heltal = nullptr;
    Värde Post::*värde = nullptr;
    Regel regel = Regel::Ingen;
};

template <class Post>
constexpr Fält<Post> text(QString Post::*m, typename Fält<Post>::Regel r = Fält<Post>::Regel::Ingen)
{
    return {Fält<Post>::Slag::Text, m, nullptr, nullptr, r};
}
template <class Post> constexpr Fält<Post> heltal(qint16 Post::*m)
{
    return {Fält<Post>::Slag::Heltal, nullptr, m, nullptr, Fält<Post>::Regel::Ingen};
}
template <class Post> constexpr Fält<Post> reserverad() { return {}; }

using Volymfält = Fält<volympost>;
using Filmfält = Fält<filmpost>;

// The volume's values in file order; the first four are its head.
constexpr size_t k_huvudfält = 4;
constexpr std::array<Volymfält, 27> k_volymfält = {
    Volymfält{Volymfält::Slag::Märke, &volympost::versionsmärke},
    text(&volympost::arkivnr),
    Volymfält{Volymfält::Slag::Värde, nullptr, nullptr, &volympost::köpfilm},
    Volymfält{Volymfält::Slag::Filmantal, nullptr, &volympost::filmantal},
    text(&volympost::bandtid, Volymfält::Regel::TomÄrNoll),
    heltal(&volympost::utlånad),
    text(&volympost::utlånad_till), text(&volympost::utlånaddatum), text(&volympost::utlånad_återlämning),
    text(&volympost::anteckningar), text(&volympost::kostnad), text(&volympost::filmformat),
    text(&volympost::filmövrigt), text(&volympost::egen_titel), text(&volympost::ledigtid),
    text(&volympost::valfri1), text(&volympost::valfri2), text(&volympost::valfri3), text(&volympost::valfri4),
    text(&volympost::valfri5), text(&volympost::valfri6), text(&volympost::valfri7), text(&volympost::valfri8),
    heltal(&volympost::valfri9), heltal(&volympost::valfri10),
    text(&volympost::inköpsställe), text(&volympost::omslagstyp)};

// A film slot's 39 values in file order.
constexpr std::array<Filmfält, 39> k_filmfält = {
    text(&filmpost::filmtitel), text(&filmpost::skådespelare), text(&filmpost::regissör), text(&filmpost::manus),
    text(&filmpost::musik), text(&filmpost::producent), text(&filmpost::historia), text(&filmpost::klippare),
    text(&filmpost::år), text(&filmpost::filmtid, Filmfält::Regel::Speltid), text(&filmpost::kategori),
    text(&filmpost::kategori2), heltal(&filmpost::betyg), text(&filmpost::övrigt), text(&filmpost::slogan),
    text(&filmpost::övrigt2), heltal(&filmpost::hastighet), text(&filmpost::ljud), text(&filmpost::bildformat),
    text(&filmpost::köpdatum), text(&filmpost::seddatum), text(&filmpost::orginaltitel), text(&filmpost::studio),
    text(&filmpost::land), text(&filmpost::dialogspråk), text(&filmpost::textspråk), text(&filmpost::färgfilm),
    text(&filmpost::starttid), text(&filmpost::stopptid), text(&filmpost::nyckelord), text(&filmpost::länkar),
    reserverad<filmpost>(), text(&filmpost::bildsökväg1), text(&filmpost::bildsökväg2),
    text(&filmpost::bildsökväg3), text(&filmpost::videokvalitet), text(&filmpost::åldersgräns),
    text(&filmpost::artikelnr), text(&filmpost::filmlänk)};

static_assert(k_volymfält.size() + k_max_filmer * k_filmfält.size() == k_volymvärden);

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

// One value read or written as its table row says. The row is a constant of
// the template, so each value compiles to the plain call its kind needs, as if
// every value were written out by hand.
template <const auto& tabell, size_t rad, class Post>
void läs_fält(Postläsare& in, Post& p)
{
    constexpr const Fält<Post>& f = tabell[rad];
    using Slag = typename Fält<Post>::Slag;
    using Regel = typename Fält<Post>::Regel;
    if constexpr (f.slag == Slag::Text || f.slag == Slag::Märke) {
        QString& t = p.*f.text;
        in.läs_text(t);
        if constexpr (f.regel == Regel::TomÄrNoll) {
            if (t.isEmpty())
                t = QStringLiteral("0");
        } else if constexpr (f.regel == Regel::Speltid) {
            t = speltid_i_minuter(t);
        }
    } else if constexpr (f.slag == Slag::Heltal) {
        p.*f.heltal = in.läs_int16();
    } else if constexpr (f.slag == Slag::Reserverad) {
        in.läs_text();
    } else if constexpr (f.slag == Slag::Värde) {
        p.*f.värde = in.läs_värde();
    } else if constexpr (f.slag == Slag::Filmantal) {
        const qint16 antal = in.läs_int16();
        if (antal < 0 || antal > k_max_filmer) {
            p.*f.heltal = 0;
            throw Fel(Fel::IndexUtanfor);
        }
        p.*f.heltal = antal;
    }
}

template <const auto& tabell, size_t rad, class Post>
void skriv_fält(Postskrivare& ut, const Post& p)
{
    constexpr const Fält<Post>& f = tabell[rad];
    using Slag = typename Fält<Post>::Slag;
    if constexpr (f.slag == Slag::Text)
        ut.text(p.*f.text);
    else if constexpr (f.slag == Slag::Märke)
        ut.text(k_volymmärke);
    else if constexpr (f.slag == Slag::Heltal || f.slag == Slag::Filmantal)
        ut.heltal(p.*f.heltal);
    else if constexpr (f.slag == Slag::Reserverad)
        ut.text(QString());
    else if constexpr (f.slag == Slag::Värde)
        ut.värde(p.*f.värde);
}

// The rows [från, från + antal) of a table, read or written in order.
template <const auto& tabell, size_t från, class Post, size_t... i>
void läs_fälten(Postläsare& in, Post& p, std::index_sequence<i...>)
{
    (läs_fält<tabell, från + i>(in, p), ...);
}
template <const auto& tabell, size_t från, size_t antal, class Post>
void läs_fälten(Postläsare& in, Post& p)
{
    läs_fälten<tabell, från>(in, p, std::make_index_sequence<antal>{});
}
template <const auto& tabell, class Post, size_t... i>
void skriv_fälten(Postskrivare& ut, const Post& p, std::index_sequence<i...>)
{
    (skriv_fält<tabell, i>(ut, p), ...);
}
template <const auto& tabell, class Post>
void skriv_fälten(Postskrivare& ut, const Post& p)
{
    skriv_fälten<tabell>(ut, p, std::make_index_sequence<tabell.size()>{});
}

} // namespace

namespace Module3 {

namespace {

// The four values that open every volume file. A film count the record cannot
// hold is refused as soon as it is read, before anything after it, so a reader
// that stops here and one that goes on fail alike on it.
Volymstatus läs_huvud(Postläsare& in, volympost& v)
{
    läs_fälten<k_volymfält, 0, 1>(in, v);
    if (v.versionsmärke != k_volymmärke)
        return Volymstatus::AnnatFormat;
    läs_fälten<k_volymfält, 1, k_huvudfält - 1>(in, v);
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
    return läs_volymtext(v, textfil::läs(sökväg));
}

Volymstatus läs_volymtext(volympost& v, QString text)
{
    Postläsare in(std::move(text));
    if (läs_huvud(in, v) != Volymstatus::Aktuell)
        return Volymstatus::AnnatFormat;
    läs_fälten<k_volymfält, k_huvudfält, k_volymfält.size() - k_huvudfält>(in, v);
    for (int i = 0; i < v.filmantal; ++i)
        läs_fälten<k_filmfält, 0, k_filmfält.size()>(in, v.film[size_t(i)]);
    return Volymstatus::Aktuell;
}

Volymstatus läs_volymfil(const QString& sökväg, int)
{
    return läs_volymfil(app().aktuell_volympost, sökväg);
}

QString volymfil_innehåll(const volympost& v)
{
    Postskrivare ut;
    skriv_fälten<k_volymfält>(ut, v);
    for (const filmpost& film : v.film)
        skriv_fälten<k_filmfält>(ut, film);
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

void skriv_volymfil(const volympost& v, const QString& sökväg)
{
    textfil::skriv(sökväg, volymfil_innehåll(v));
}

void visa_volymfil_skrivfel(const Fel& fel, const QString& sökväg)
{
    // What went wrong in plain words first; the classic text, number and
    // place follow for whoever has to look into it.
    app().meddelanden().msgbox(volymfil_skrivfel_text(fel, sökväg), ui::Knappar::OK, ui::Ikon::Utrop,
                               QStringLiteral("Felmeddelande"));
}

bool spara_volymfil(volympost& v, const QString& sökväg)
{
    v.versionsmärke = k_volymmärke;
    try {
        skriv_volymfil(v, sökväg);
    } catch (const Fel& fel) {
        visa_volymfil_skrivfel(fel, sökväg);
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

void töm_filmplatser(volympost& post, int från, int till)
{
    for (int i = std::max(0, från); i < std::min(till, k_max_filmer); ++i)
        töm_film(post.film[size_t(i)]);
}

} // namespace Module1
