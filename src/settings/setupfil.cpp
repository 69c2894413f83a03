#include "setupfil.h"

#include "core/app.h"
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

    inställningspost& p = post;
    QString kopiering;

    // Fields 2 to 59, each applied by its own rule; the reading stops where the
    // file ends.
    const std::function<void(const Värde&)> regler[] = {
        /* 2 */ [&](const Värde& v) { index(v, p.uppstart, 2); },
        /* 3 */ [&](const Värde&) {},
        /* 4 */ [&](const Värde& v) { p.uppstart_lista = som_text(v); },
        /* 5 */ [&](const Värde& v) { if (auto n = som_int16(v)) p.maximerad = *n; },
        /* 6 */ [&](const Värde& v) { tal(v, p.fönsterhöjd); },
        /* 7 */ [&](const Värde& v) { tal(v, p.fönsterbredd); },
        /* 8 */ [&](const Värde& v) { tal(v, p.fönstervänster); },
        /* 9 */ [&](const Värde& v) { tal(v, p.fönstertopp); },
        /* 10 */ [&](const Värde& v) { index(v, p.teckensize, 4); },
        /* 11 */ [&](const Värde& v) { p.teckensnitt = som_text(v); },
        /* 12 */ [&](const Värde& v) { kryss(v, p.fettext); },
        /* 13 */ [&](const Värde& v) { index(v, p.bakgrundsfärg, 17); },
        /* 14 */ [&](const Värde& v) { index(v, p.textfärg, 17); },
        /* 15 */ [&](const Värde& v) { påslagen(v, p.filmlista_gridlines); },
        /* 16 */ [&](const Värde& v) { påslagen(v, p.filmlista_trackselect); },
        /* 17 */ [&](const Värde& v) { if (auto d = som_tal(v)) p.listläge = *d == 1 ? 1 : 2; },
        /* 18 */ [&](const Värde& v) { kopiering = som_text(v); },
        /* 19 */ [&](const Värde& v) { kryss(v, p.aktivera_ljud); },
        /* 20 */ [&](const Värde& v) { första_om_sant(v, p.nummerbetyg); },
        /* 21 */ [&](const Värde& v) { kryss(v, p.ignorera_ledig_tid); },
        /* 22 */ [&](const Värde& v) { första_om_sant(v, p.tidformat_min); },
        /* 23 */ [&](const Värde& v) { kryss(v, p.backuppåminnelse); },
        /* 24 */ [&](const Värde& v) { kryss(v, p.statusbardatum); },
        /* 25 */ [&](const Värde& v) { kryss(v, p.statusbartid); },
        /* 26 */ [&](const Värde& v) { kryss(v, p.storbokstav); },
        /* 27 */ [&](const Värde& v) { sanning(v, p.visa_inforuta); },
        /* 28 */ [&](const Värde& v) { p.bakgrundsbild = som_text(v); },
        /* 29 */ [&](const Värde& v) { kryss(v, p.använd_originaltitel); },
        /* 30 */ [&](const Värde& v) { if (auto n = som_int32(v)) p.sorteringsordning = *n; },
        /* 31 */ [&](const Värde& v) { if (auto n = som_int16(v)) p.sorteringskolumn = *n; },
        /* 32 */ [&](const Värde& v) { kryss(v, p.the_a); },
        /* 33 */ [&](const Värde& v) { kryss(v, p.ritabildauto); },
        /* 34 */ [&](const Värde& v) { kryss(v, p.hoppatillrättfilm); },
        /* 35 */ [&](const Värde& v) { sanning(v, p.toolbarcaption); },
        /* 36 */ [&](const Värde& v) { kryss(v, p.inledande_versal); },
        /* 37 */ [&](const Värde& v) { index(v, p.dubbelklick, 4); },
        /* 38 */ [&](const Värde& v) { kryss(v, p.använd_egentitel); },
        /* 39 */ [&](const Värde& v) { kryss(v, p.autokolumnbredd); },
        /* 40 */ [&](const Värde& v) { kryss(v, p.avslut_sparahtml); },
        /* 41 */ [&](const Värde& v) { index(v, p.bildikontyp, 4); },
        /* 42 */ [&](const Värde& v) { sanning(v, p.visa_tips_vid_start); },
        /* 43 */ [&](const Värde& v) { sanning(v, p.visabildram); },
        /* 44 */ [&](const Värde& v) { kryss(v, p.bildprogram); },
        /* 45 */ [&](const Värde& v) { sanning(v, p.visa_sökfält); },
        /* 46 */ [&](const Värde& v) { if (!är_tom(v)) kryss(v, p.papperskorgen); },
        /* 47 */ [&](const Värde& v) { if (!är_tom(v)) kryss(v, p.combohöjd); },
        /* 48 */ [&](const Värde& v) { index(v, p.nykassettnr, 2); },
        /* 49 */ [&](const Värde& v) { sanning(v, p.visa_kolumnval); },
        /* 50 */ [&](const Värde& v) { p.knapprad_setup = som_text(v); },
        /* 51 */ [&](const Värde& v) { if (!är_tom(v)) sanning(v, p.ensurevisible); },
        /* 52 */ [&](const Värde& v) { if (!är_tom(v)) tal(v, p.inforuta_höjd); },
        /* 53 */ [&](const Värde& v) { if (!är_tom(v)) kryss(v, p.autobackup); },
        /* 54 */ [&](const Värde& v) { if (!är_tom(v)) p.backupmapp = som_text(v); },
        /* 55 */ [&](const Värde& v) { if (!är_tom(v)) kryss(v, p.autobackup_bilder); },
        /* 56 */ [&](const Värde& v) { if (!är_tom(v)) p.autospara_personlista = som_text(v); },
        /* 57 */ [&](const Värde& v) { if (!är_tom(v)) kryss(v, p.edit_autosparanamn); },
        /* 58 */ [&](const Värde& v) { if (!är_tom(v)) kryss(v, p.edit_autouppdateranamn); },
        /* 59 */ [&](const Värde& v) { if (!är_tom(v)) kryss(v, p.autosparanamn_original); },
    };

    // A value that cannot be read ends the reading; one that its field cannot take
    // (an overflow) skips only that field.
    auto tillämpa = [](const std::function<void(const Värde&)>& regel, const Värde& v) {
        try {
            regel(v);
        } catch (const Fel&) {
        }
    };
    for (const auto& regel : regler) {
        if (r.slut()) break;
        Värde v;
        try {
            v = r.läs_värde();
        } catch (const Fel&) {
            break;
        }
        tillämpa(regel, v);
    }

    // Field 60 is read in any case: a file that ends before it puts the picture
    // frame beside the list. Fields 61 and 62 only while the file goes on.
    std::optional<Värde> v60;
    try {
        if (!r.slut()) v60 = r.läs_värde();
    } catch (const Fel&) {
    }
    if (!v60)
        p.bildram_under = 0;
    else
        tillämpa([&](const Värde& v) { if (auto n = som_int32(v)) p.bildram_under = *n; }, *v60);
    try {
        if (!r.slut()) tillämpa([&](const Värde& v) { sanning(v, p.visapersonram); }, r.läs_värde());
        if (!r.slut()) tillämpa([&](const Värde& v) { kryss(v, p.autocomplete); }, r.läs_värde());
    } catch (const Fel&) {
    }

    // The copy choices are applied once the file is read: every entry chosen, then
    // the stored flags (none when the file ended before them).
    p.kopieringsval = kopieringsval::normalisera(kopiering);
    return true;
}

QString innehåll(const inställningspost& p)
{
    const inställningspost standard;
    Postskrivare w;
    w.text(k_märke)
        .heltal(p.uppstart)
        .text(p.uppstart_sökväg)
        .text(p.uppstart_lista)
        .heltal(p.maximerad)
        .rad(formatera(p.fönsterhöjd, standard.fönsterhöjd))
        .rad(formatera(p.fönsterbredd, standard.fönsterbredd))
        .rad(formatera(p.fönstervänster, standard.fönstervänster))
        .rad(formatera(p.fönstertopp, standard.fönstertopp))
        .heltal(p.teckensize)
        .text(p.teckensnitt)
        .heltal(p.fettext)
        .heltal(p.bakgrundsfärg)
        .heltal(p.textfärg)
        .sanning(p.filmlista_gridlines)
        .sanning(p.filmlista_trackselect)
        .heltal(p.listläge == 1 ? 1 : 2)
        .text(kopieringsval::normalisera(p.kopieringsval))
        .heltal(p.aktivera_ljud)
        .sanning(p.nummerbetyg)
        .heltal(p.ignorera_ledig_tid)
        .sanning(p.tidformat_min)
        .heltal(p.backuppåminnelse)
        .heltal(p.statusbardatum)
        .heltal(p.statusbartid)
        .heltal(p.storbokstav)
        .sanning(p.visa_inforuta)
        .text(p.bakgrundsbild)
        .heltal(p.använd_originaltitel)
        .heltal(p.sorteringsordning)
        .heltal(p.sorteringskolumn)
        .heltal(p.the_a)
        .heltal(p.ritabildauto)
        .heltal(p.hoppatillrättfilm)
        .sanning(p.toolbarcaption)
        .heltal(p.inledande_versal)
        .heltal(p.dubbelklick)
        .heltal(p.använd_egentitel)
        .heltal(p.autokolumnbredd)
        .heltal(p.avslut_sparahtml)
        .heltal(p.bildikontyp >= 0 && p.bildikontyp <= 2 ? p.bildikontyp : 3)
        .sanning(p.visa_tips_vid_start)
        .sanning(p.visabildram)
        .heltal(p.bildprogram)
        .sanning(p.visa_sökfält)
        .heltal(p.papperskorgen)
        .heltal(p.combohöjd)
        .heltal(p.nykassettnr == 0 ? 0 : 1)
        .sanning(p.visa_kolumnval)
        .text(p.knapprad_setup)
        .sanning(p.ensurevisible)
        .rad(formatera(p.inforuta_höjd, standard.inforuta_höjd))
        .heltal(p.autobackup)
        .text(p.backupmapp)
        .heltal(p.autobackup_bilder)
        .text(p.autospara_personlista)
        .heltal(p.edit_autosparanamn)
        .heltal(p.edit_autouppdateranamn)
        .heltal(p.autosparanamn_original)
        .heltal(p.bildram_under == 0 ? 0 : 1)
        .sanning(p.visapersonram)
        .heltal(p.autocomplete);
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
