#include "postfil.h"
#include "textfil.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>
#include <limits>

namespace {
const QString k_sant = QStringLiteral("#TRUE#");
const QString k_falskt = QStringLiteral("#FALSE#");

bool är_blank(QChar c) { return c == u' ' || c == u'\t'; }
bool är_radslut(QChar c) { return c == u'\r' || c == u'\n'; }

// The first double quote of t[från, n), or n when there is none; four
// characters at a time, as a quoted value is most of a record file's text.
qsizetype citattecken(const QChar* t, qsizetype från, qsizetype n)
{
    qsizetype i = från;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr quint64 k_0001 = 0x0001000100010001ULL, k_8000 = 0x8000800080008000ULL,
                          k_citat = 0x0022002200220022ULL;
        for (; i + 4 <= n; i += 4) {
            quint64 ord;
            std::memcpy(&ord, t + i, 8);
            // A character that is the quote is 0 in `x`; the lowest such one
            // sets the lowest bit found (a higher one may be set by a borrow).
            const quint64 x = ord ^ k_citat;
            if (const quint64 träff = (x - k_0001) & ~x & k_8000)
                return i + std::countr_zero(träff) / 16;
        }
    }
    for (; i < n; ++i)
        if (t[i] == u'"')
            return i;
    return n;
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
        const qsizetype slut = citattecken(t, p + 1, n);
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
    if (s.längd > 0)
        r.text = QString(m_text.constData() + s.start, s.längd);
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

namespace {
const QLatin1String k_crlf("\r\n");
}

Postskrivare& Postskrivare::text(const QString& s)
{
    m_text += u'"';
    QString t = s;
    t.replace(u'"', u'\'');
    m_text += t;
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
