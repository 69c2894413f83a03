#include "postfil.h"
#include "textfil.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <bit>
#include <cstring>
#include <cmath>
#include <limits>

namespace {
const QString k_sant = QStringLiteral("#TRUE#");
const QString k_falskt = QStringLiteral("#FALSE#");

bool är_blank(QChar c) { return c == u' ' || c == u'\t'; }
bool är_radslut(QChar c) { return c == u'\r' || c == u'\n'; }

// The first double quote or control character (0x0D or below: tab, CR, LF and
// the like) of t[från, n), or n when there is none; eight characters at a time
// where the processor has SSE2, then four, as a quoted value is most of a record
// file's text and looking for the line breaks in it too must not slow its reading.
qsizetype citat_eller_styrtecken(const QChar* t, qsizetype från, qsizetype n)
{
    qsizetype i = från;
#if defined(__SSE2__)
    const __m128i citat = _mm_set1_epi16(u'"'), tretton = _mm_set1_epi16(0x0D), noll = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i ord = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        // The quote, or a character of 0x0D or below, which the unsigned
        // saturating subtraction takes to 0.
        const __m128i träff =
            _mm_or_si128(_mm_cmpeq_epi16(ord, citat), _mm_cmpeq_epi16(_mm_subs_epu16(ord, tretton), noll));
        if (const int mask = _mm_movemask_epi8(träff))
            return i + std::countr_zero(unsigned(mask)) / 2;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr quint64 k_0001 = 0x0001000100010001ULL, k_8000 = 0x8000800080008000ULL,
                          k_citat = 0x0022002200220022ULL, k_000E = 0x000E000E000E000EULL;
        for (; i + 4 <= n; i += 4) {
            quint64 ord;
            std::memcpy(&ord, t + i, 8);
            // A character that is the quote is 0 in `x`, one below 0x0E is
            // below it in `ord`; the lowest such one sets the lowest bit found
            // in either test (a higher one may be set by a borrow).
            const quint64 x = ord ^ k_citat;
            if (const quint64 träff = ((x - k_0001) & ~x & k_8000) | ((ord - k_000E) & ~ord & k_8000))
                return i + std::countr_zero(träff) / 16;
        }
    }
    for (; i < n; ++i)
        if (t[i] == u'"' || t[i].unicode() < 0x0E)
            return i;
    return n;
}

// The closing quote of a text that starts at `från`, or n when there is none.
// `lösa_radslut` tells whether the text holds a CR or an LF that is not part of
// a CR LF.
qsizetype citatslut(const QChar* t, qsizetype från, qsizetype n, bool& lösa_radslut)
{
    qsizetype i = från;
    for (;;) {
        i = citat_eller_styrtecken(t, i, n);
        if (i >= n || t[i] == u'"')
            return i;
        if (t[i] == u'\r' && i + 1 < n && t[i + 1] == u'\n') {
            i += 2;
            continue;
        }
        if (är_radslut(t[i]))
            lösa_radslut = true;
        ++i;
    }
}

const QLatin1String k_crlf("\r\n");

// Appends t[0, n) with each line break written as CR LF: a CR LF stays, a lone
// CR and a lone LF become one; a double quote becomes an apostrophe when asked.
void lägg_till_med_crlf(QString& ut, const QChar* t, qsizetype n, bool byt_citat)
{
    qsizetype fri = 0;  // the start of what is still to be copied as it is
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c == u'\r' && i + 1 < n && t[i + 1] == u'\n') {
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            ut.append(t + fri, i - fri);
            ut += k_crlf;
            fri = i + 1;
        } else if (c == u'"' && byt_citat) {
            ut.append(t + fri, i - fri);
            ut += u'\'';
            fri = i + 1;
        }
    }
    ut.append(t + fri, n - fri);
}
} // namespace

bool tolka_tal(const QString& text, double* ut)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    const double d = t.toDouble(&ok);  // C locale: "." decimal, exponent allowed
    if (!ok || !std::isfinite(d)) return false;
    if (ut) *ut = d;
    return true;
}

qint64 Värde::som_tal() const
{
    double d = 0;
    if (typ == Typ::Sanning) return rå == k_sant ? -1 : 0;
    if (tolka_tal(rå, &d)) return qint64(std::nearbyint(d));
    return 0;
}

Postläsare::Postläsare(QString innehåll) : m_text(std::move(innehåll)) {}

Postläsare Postläsare::från_fil(const QString& sökväg)
{
    return Postläsare(textfil::läs(sökväg));
}

bool Postläsare::slut() const { return m_pos >= m_text.size(); }

Postläsare::Spann Postläsare::nästa_spann()
{
    const QChar* t = m_text.constData();  // read-only: no detach check per character
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        throw Fel(Fel::EfterFilslut);
    qsizetype p = m_pos;
    while (p < n && är_blank(t[p]))
        ++p;
    Spann r;
    if (p < n && t[p] == u'"') {
        const qsizetype slut = citatslut(t, p + 1, n, r.lösa_radslut);
        r.start = p + 1;
        r.längd = slut - p - 1;
        r.citerad = true;
        p = slut < n ? slut + 1 : n;
        // Anything after the closing quote up to the delimiter is dropped.
        while (p < n && t[p] != u',' && !är_radslut(t[p]))
            ++p;
    } else {
        const qsizetype start = p;
        while (p < n && t[p] != u',' && !är_radslut(t[p]))
            ++p;
        qsizetype slut = p;
        while (slut > start && är_blank(t[slut - 1]))
            --slut;
        r.start = start;
        r.längd = slut - start;
    }
    // Consume the delimiter: a comma, or one line end (CR LF, LF or CR).
    if (p < n) {
        if (t[p] == u',') {
            ++p;
        } else if (t[p] == u'\r') {
            ++p;
            if (p < n && t[p] == u'\n') ++p;
        } else if (t[p] == u'\n') {
            ++p;
        }
    }
    m_pos = p;
    return r;
}

Postläsare::Rått Postläsare::nästa()
{
    const Spann s = nästa_spann();
    Rått r;
    if (s.lösa_radslut) {
        r.text.reserve(s.längd + 16);
        lägg_till_med_crlf(r.text, m_text.constData() + s.start, s.längd, false);
    } else if (s.längd > 0) {
        r.text = QString(m_text.constData() + s.start, s.längd);
    }
    r.citerad = s.citerad;
    return r;
}

QString Postläsare::läs_text()
{
    return nästa().text;
}

void Postläsare::läs_text(QString& ut)
{
    const Spann s = nästa_spann();
    if (s.lösa_radslut) {
        QString t;
        t.reserve(s.längd + 16);
        lägg_till_med_crlf(t, m_text.constData() + s.start, s.längd, false);
        ut = std::move(t);
        return;
    }
    // Only a small buffer is kept: one left by a long value is let go.
    const bool egen = ut.isDetached() && ut.capacity() <= 256;
    if (egen && ut.capacity() >= s.längd) {
        ut.resize(s.längd);
        std::copy_n(m_text.constData() + s.start, s.längd, ut.data());
    } else {
        ut = s.längd > 0 ? QString(m_text.constData() + s.start, s.längd) : QString();
    }
}

double Postläsare::nästa_tal()
{
    return tal_av(nästa_spann());
}

double Postläsare::tal_av(const Spann& s)
{
    // A plain whole number of a few digits, as nearly every number of a record
    // file is written, is read straight from the text; it converts exactly as
    // the general rule below would convert it.
    if (s.längd > 0 && s.längd <= 10) {
        const QChar* t = m_text.constData() + s.start;
        const bool minus = t[0] == u'-';
        qsizetype i = minus ? 1 : 0;
        if (i < s.längd) {
            qint64 n = 0;
            for (; i < s.längd; ++i) {
                const char16_t c = t[i].unicode();
                if (c < u'0' || c > u'9')
                    break;
                n = n * 10 + (c - u'0');
            }
            if (i == s.längd)
                return minus ? -double(n) : double(n);
        }
    }
    Rått r;
    if (s.längd > 0)
        r.text = QString(m_text.constData() + s.start, s.längd);
    r.citerad = s.citerad;
    if (!r.citerad) {
        if (r.text.isEmpty() || r.text == k_falskt) return 0;
        if (r.text == k_sant) return -1;
    }
    double d = 0;
    if (!tolka_tal(r.text, &d))
        throw Fel(Fel::TypFel);
    return d;
}

qint64 Postläsare::heltal(qint64 min, qint64 max)
{
    const double d = nästa_tal();
    const double avrundat = std::nearbyint(d);  // half to even, as the runtime does
    if (avrundat < double(min) || avrundat > double(max))
        throw Fel(Fel::Spill);
    return qint64(avrundat);
}

qint16 Postläsare::läs_int16()
{
    return qint16(heltal(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

qint32 Postläsare::läs_int32()
{
    return qint32(heltal(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

double Postläsare::läs_tal()
{
    return nästa_tal();
}

bool Postläsare::läs_sanning()
{
    const Rått r = nästa();
    if (r.text == k_sant || r.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (r.text == k_falskt || r.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (r.text.isEmpty()) return false;
    double d = 0;
    if (!tolka_tal(r.text, &d))
        throw Fel(Fel::TypFel);
    return d != 0;
}

Värde Postläsare::läs_värde()
{
    const Rått r = nästa();
    if (r.citerad) return {Värde::Typ::Text, r.text};
    if (r.text.isEmpty()) return {};
    if (r.text == k_sant || r.text == k_falskt) return {Värde::Typ::Sanning, r.text};
    if (tolka_tal(r.text, nullptr)) return {Värde::Typ::Tal, r.text};
    return {Värde::Typ::Text, r.text};
}

Postskrivare& Postskrivare::text(const QString& s)
{
    m_text += u'"';
    lägg_till_med_crlf(m_text, s.constData(), s.size(), true);
    m_text += u'"';
    m_text += k_crlf;
    return *this;
}

Postskrivare& Postskrivare::heltal(qint64 n)
{
    m_text += QString::number(n);
    m_text += k_crlf;
    return *this;
}

Postskrivare& Postskrivare::tal(double d)
{
    // No reader takes "inf" or "nan" back as the number written.
    if (!std::isfinite(d))
        throw Fel(Fel::Spill);
    m_text += QString::number(d, 'g', 9);
    m_text += k_crlf;
    return *this;
}

Postskrivare& Postskrivare::sanning(bool b)
{
    m_text += b ? k_sant : k_falskt;
    m_text += k_crlf;
    return *this;
}

Postskrivare& Postskrivare::värde(const Värde& v)
{
    switch (v.typ) {
    case Värde::Typ::Text: return text(v.rå);
    case Värde::Typ::Tom: return rad(QString());
    case Värde::Typ::Tal:
    case Värde::Typ::Sanning: return rad(v.rå);
    }
    return *this;
}

Postskrivare& Postskrivare::rad(const QString& s)
{
    m_text += s;
    m_text += k_crlf;
    return *this;
}

void Postskrivare::spara(const QString& sökväg) const
{
    textfil::skriv(sökväg, m_text);
}
