#include "setupfil.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/postfil.h"
#include "core/text.h"
#include "core/textfil.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Conversions of one read value to the type of the field it goes into. Each gives
// nothing when the value does not convert, and throws the overflow error (6) when
// it is a number out of the field's range; either way the field keeps its value.
std::optional<double> som_tal(const Värde& v)
{
    switch (v.typ) {
    case Värde::Typ::Tom: return 0.0;
    case Värde::Typ::Sanning: return v.rå == QLatin1String("#TRUE#") ? -1.0 : 0.0;
    case Värde::Typ::Tal:
    case Värde::Typ::Text: {
        double d = 0;
        if (tolka_tal(v.rå, &d)) return d;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

std::optional<qint64> som_heltal(const Värde& v, qint64 min, qint64 max)
{
    const auto d = som_tal(v);
    if (!d) return std::nullopt;
    const double avrundat = std::nearbyint(*d);
    if (avrundat < double(min) || avrundat > double(max)) throw Fel(Fel::Spill);
    return qint64(avrundat);
}

std::optional<qint16> som_int16(const Värde& v)
{
    const auto n = som_heltal(v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    if (!n) return std::nullopt;
    return qint16(*n);
}

std::optional<qint32> som_int32(const Värde& v)
{
    const auto n = som_heltal(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!n) return std::nullopt;
    return qint32(*n);
}

std::optional<bool> som_sanning(const Värde& v)
{
    if (v.typ == Värde::Typ::Text) {
        if (v.rå.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
            || v.rå == QLatin1String("#TRUE#"))
            return true;
        if (v.rå.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
            || v.rå == QLatin1String("#FALSE#"))
            return false;
    }
    const auto d = som_tal(v);
    if (!d) return std::nullopt;
    return *d != 0;
}

QString som_text(const Värde& v)
{
    if (v.typ == Värde::Typ::Sanning)
        return v.rå == QLatin1String("#TRUE#") ? QStringLiteral("True") : QStringLiteral("False");
    return v.rå;
}

bool är_tom(const Värde& v)
{
    return v.typ == Värde::Typ::Tom || (v.typ == Värde::Typ::Text && v.rå.isEmpty());
}

// A check box takes 0 or 1.
void kryss(const Värde& v, qint16& fält)
{
    if (const auto n = som_int16(v); n && (*n == 0 || *n == 1)) fält = *n;
}

// An option group or a list takes an index that exists.
void index(const Värde& v, qint16& fält, int antal)
{
    if (const auto n = som_int16(v); n && *n >= 0 && *n < antal) fält = *n;
}

void sanning(const Värde& v, bool& fält)
{
    if (const auto b = som_sanning(v)) fält = *b;
}

// A single-precision field: a number beyond its range is an overflow, never
// infinity.
void tal(const Värde& v, float& fält)
{
    const auto d = som_tal(v);
    if (!d) return;
    if (std::fabs(*d) > double(std::numeric_limits<float>::max())) throw Fel(Fel::Spill);
    fält = float(*d);
}

// A menu option that a non-zero value turns on (grid lines, track select).
void påslagen(const Värde& v, bool& fält)
{
    if (const auto d = som_tal(v); d && *d != 0) fält = true;
}

// The first of two options when the value equals True (#TRUE# or -1).
// A value that converts to nothing leaves the options as they were.
void första_om_sant(const Värde& v, bool& fält)
{
    if (v.typ == Värde::Typ::Text
        && (v.rå.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v.rå == QLatin1String("#TRUE#"))) {
        fält = true;
        return;
    }
    if (const auto d = som_tal(v)) fält = *d == -1;
    else if (const auto b = som_sanning(v)) fält = false;
}

// A single-precision field as written: a plain decimal without exponent, as
// every other number of the file, the shortest that reads back as the same
// value. A value that is no number (infinity, NaN) is written as the field's
// default, so the file never holds one.
QString formatera(float f, float standard)
{
    const float v = std::isfinite(f) ? f : standard;
    char buf[128];
    const auto [slut, fel] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (fel == std::errc()) {
        const QString kort = QString::fromLatin1(buf, slut - buf);
        double d = 0;
        // The reader goes through double; the shortest float text nearly always
        // survives that, and the double's own shortest text always does.
        if (tolka_tal(kort, &d) && float(d) == v)
            return kort;
    }
    return QString::number(double(v), 'f', QLocale::FloatingPointShortest);
}


// One field of the file after the marker: how a read value goes into the record
// and how the record's value is written. Both directions stand in one row, so
// the writer gives each field the form its reader takes.
struct Fält {
    std::function<void(const Värde&, inställningspost&)> läs;
    std::function<void(Postskrivare&, const inställningspost&)> skriv;
};

using P = inställningspost;

// The rules named in the field list (KV_INSTALLNINGAR, core/installningspost.h),
// each made into a field's row from the field's member pointer.
namespace regel {

// The marker (field 1) is read and written apart; the build's settings are not
// in the file. Neither gives a row.
template <class T> Fält märke(T P::*) { return {}; }
template <class T> Fält ingen(T P::*) { return {}; }

// A check box: 0 or 1.
Fält kryss(qint16 P::*m)
{
    return {[m](const Värde& v, P& p) { ::kryss(v, p.*m); }, [m](Postskrivare& w, const P& p) { w.heltal(p.*m); }};
}

// An option group or a list: an index below `antal`.
template <int antal> Fält val(qint16 P::*m)
{
    return {[m](const Värde& v, P& p) { index(v, p.*m, antal); }, [m](Postskrivare& w, const P& p) { w.heltal(p.*m); }};
}

// A whole number that takes any value of its type.
Fält heltal(qint16 P::*m)
{
    return {[m](const Värde& v, P& p) { if (auto n = som_int16(v)) p.*m = *n; },
            [m](Postskrivare& w, const P& p) { w.heltal(p.*m); }};
}

Fält heltal(qint32 P::*m)
{
    return {[m](const Värde& v, P& p) { if (auto n = som_int32(v)) p.*m = *n; },
            [m](Postskrivare& w, const P& p) { w.heltal(p.*m); }};
}

Fält sanning(bool P::*m)
{
    return {[m](const Värde& v, P& p) { ::sanning(v, p.*m); }, [m](Postskrivare& w, const P& p) { w.sanning(p.*m); }};
}

// A menu option written as a truth value that any non-zero number turns on.
Fält påslaget(bool P::*m)
{
    return {[m](const Värde& v, P& p) { påslagen(v, p.*m); }, [m](Postskrivare& w, const P& p) { w.sanning(p.*m); }};
}

// The first of two options, written as a truth value.
Fält första_om_sant(bool P::*m)
{
    return {[m](const Värde& v, P& p) { ::första_om_sant(v, p.*m); },
            [m](Postskrivare& w, const P& p) { w.sanning(p.*m); }};
}

Fält tal(float P::*m)
{
    return {[m](const Värde& v, P& p) { ::tal(v, p.*m); },
            [m](Postskrivare& w, const P& p) {
                static const P standard;
                w.rad(formatera(p.*m, standard.*m));
            }};
}

Fält text(QString P::*m)
{
    return {[m](const Värde& v, P& p) { p.*m = som_text(v); }, [m](Postskrivare& w, const P& p) { w.text(p.*m); }};
}

// A reserved value: written as the record holds it, ignored when read.
Fält reserverad(QString P::*m)
{
    return {[](const Värde&, P&) {}, [m](Postskrivare& w, const P& p) { w.text(p.*m); }};
}

// The list mode: 1 is the simple list, anything else the detailed one.
Fält listläge(qint16 P::*m)
{
    return {[m](const Värde& v, P& p) { if (auto d = som_tal(v)) p.*m = *d == 1 ? 1 : 2; },
            [m](Postskrivare& w, const P& p) { w.heltal(p.*m == 1 ? 1 : 2); }};
}

// The copy choices as read; the reader normalises them once the file is read.
Fält kopieringsval(QString P::*m)
{
    return {[m](const Värde& v, P& p) { p.*m = som_text(v); },
            [m](Postskrivare& w, const P& p) { w.text(::kopieringsval::normalisera(p.*m)); }};
}

// The picture icon: a kind the program does not draw is written as "none".
Fält bildikon(qint16 P::*m)
{
    return {[m](const Värde& v, P& p) { index(v, p.*m, 4); },
            [m](Postskrivare& w, const P& p) { w.heltal(p.*m >= 0 && p.*m <= 2 ? p.*m : 3); }};
}

// The new volume number: 0 the highest, anything else the first free.
Fält nykassett(qint16 P::*m)
{
    return {[m](const Värde& v, P& p) { index(v, p.*m, 2); },
            [m](Postskrivare& w, const P& p) { w.heltal(p.*m == 0 ? 0 : 1); }};
}

// The picture frame: 0 beside the list, anything else under it.
Fält bildram(qint32 P::*m)
{
    return {[m](const Värde& v, P& p) { if (auto n = som_int32(v)) p.*m = *n; },
            [m](Postskrivare& w, const P& p) { w.heltal(p.*m == 0 ? 0 : 1); }};
}

// A field added by a later version of the file: an empty value keeps the field.
Fält tom_behåller(Fält f)
{
    return {[läs = std::move(f.läs)](const Värde& v, P& p) { if (!är_tom(v)) läs(v, p); }, std::move(f.skriv)};
}
Fält tom_kryss(qint16 P::*m) { return tom_behåller(kryss(m)); }
Fält tom_sanning(bool P::*m) { return tom_behåller(sanning(m)); }
Fält tom_tal(float P::*m) { return tom_behåller(tal(m)); }
Fält tom_text(QString P::*m) { return tom_behåller(text(m)); }

} // namespace regel

// Fields 2 to 62, in file order.
const std::vector<Fält>& fälten()
{
    static const std::vector<Fält> fält = [] {
        std::vector<Fält> rader;
#define KV_SETUPFIL_RAD(typ, namn, standard, r) rader.push_back(regel::r(&P::namn));
        KV_INSTALLNINGAR(KV_SETUPFIL_RAD)
#undef KV_SETUPFIL_RAD
        std::erase_if(rader, [](const Fält& f) { return !f.läs; });
        return rader;
    }();
    return fält;
}

// Where the tail of the file begins (field 60), which is read by its own rules.
constexpr std::size_t k_svans = 60 - 2;

} // namespace

namespace setupfil {

QString sökväg() { return app().programmapp + k_filnamn; }

bool läs(const QString& sökväg, inställningspost& post)
{
    QString innehåll;
    try {
        innehåll = textfil::läs(sökväg);
    } catch (const Fel&) {
        return false;
    }
    return läs_innehåll(innehåll, post);
}

bool läs_innehåll(const QString& innehåll, inställningspost& post)
{
    Postläsare r(innehåll);
    try {
        const Värde märke = r.läs_värde();
        if (märke.typ == Värde::Typ::Tom || märke.rå != k_märke)
            return false;
    } catch (const Fel&) {
        return false;
    }

    const std::vector<Fält>& fält = fälten();
    // The copy choices the file does not give stay chosen.
    post.kopieringsval.clear();

    // A value that cannot be read ends the reading; one that its field cannot take
    // (an overflow) skips only that field.
    auto tillämpa = [&post](const Fält& f, const Värde& v) {
        try {
            f.läs(v, post);
        } catch (const Fel&) {
        }
    };
    // Fields 2 to 59 while the file goes on.
    for (std::size_t i = 0; i < k_svans; ++i) {
        if (r.slut()) break;
        Värde v;
        try {
            v = r.läs_värde();
        } catch (const Fel&) {
            break;
        }
        tillämpa(fält[i], v);
    }

    // Field 60 is read in any case: a file that ends before it puts the picture
    // frame beside the list. Fields 61 and 62 only while the file goes on.
    std::optional<Värde> v60;
    try {
        if (!r.slut()) v60 = r.läs_värde();
    } catch (const Fel&) {
    }
    if (!v60)
        post.bildram_under = 0;
    else
        tillämpa(fält[k_svans], *v60);
    try {
        for (std::size_t i = k_svans + 1; i < fält.size() && !r.slut(); ++i)
            tillämpa(fält[i], r.läs_värde());
    } catch (const Fel&) {
    }

    // The copy choices are applied once the file is read: every entry chosen, then
    // the stored flags (none when the file ended before them).
    post.kopieringsval = kopieringsval::normalisera(post.kopieringsval);
    return true;
}

QString innehåll(const inställningspost& p)
{
    Postskrivare w;
    w.text(k_märke);
    for (const Fält& f : fälten()) f.skriv(w, p);
    return w.innehåll();
}

void skriv(const QString& sökväg, const inställningspost& post)
{
    textfil::skriv(sökväg, innehåll(post));
}

bool spara(const inställningspost& post)
{
    const QString fil = sökväg();
    try {
        skriv(fil, post);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(
            fel, QStringLiteral("Programinställningarna kunde inte sparas. Den tidigare inställningsfilen är oförändrad."),
            QStringLiteral("Main, spara inställningar"));
        return false;
    }
    Module1::kopiera_till_backup(fil);
    return true;
}

} // namespace setupfil

namespace kopieringsval {

QString text(const Flaggor& flaggor)
{
    QStringList delar;
    for (bool f : flaggor)
        delar << (f ? QStringLiteral("True") : QStringLiteral("False"));
    return delar.join(u'-');
}

Flaggor flaggor(const QString& text)
{
    Flaggor f;
    f.fill(true);
    const QStringList delar = Module2::dela_text(text, QStringLiteral("-"));
    for (int i = 0; i < delar.size() && i < k_antal; ++i) {
        if (const auto b = som_sanning(Värde{Värde::Typ::Text, delar[i].trimmed()}))
            f[i] = *b;
    }
    return f;
}

QString normalisera(const QString& t) { return text(flaggor(t)); }

} // namespace kopieringsval
