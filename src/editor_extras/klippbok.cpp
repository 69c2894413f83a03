#include "klippbok.h"

#include "core/app.h"
#include "core/postfil.h"
#include "core/systemfel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace editor_extras {

namespace {

// The single-line entries in file order (after the marker; numbers apart).
struct Post {
    QString filmpost::* text = nullptr;
    qint16 filmpost::* tal = nullptr;
};
const std::vector<Post>& rader()
{
    static const std::vector<Post> r = {
        {&filmpost::filmtitel}, {&filmpost::skådespelare}, {&filmpost::regissör}, {&filmpost::manus},
        {&filmpost::musik}, {&filmpost::producent}, {&filmpost::historia}, {&filmpost::klippare},
        {&filmpost::år}, {&filmpost::filmtid}, {&filmpost::ljud}, {nullptr, &filmpost::hastighet},
        {&filmpost::kategori}, {&filmpost::kategori2}, {nullptr, &filmpost::betyg}, {&filmpost::bildformat},
        {&filmpost::köpdatum}, {&filmpost::seddatum}, {&filmpost::orginaltitel}, {&filmpost::studio},
        {&filmpost::land}, {&filmpost::dialogspråk}, {&filmpost::textspråk}, {&filmpost::färgfilm},
        {&filmpost::starttid}, {&filmpost::stopptid}, {&filmpost::nyckelord}, {&filmpost::länkar},
        {&filmpost::bildsökväg1}, {&filmpost::bildsökväg2}, {&filmpost::bildsökväg3},
        {&filmpost::videokvalitet}, {&filmpost::åldersgräns}, {&filmpost::artikelnr}, {&filmpost::filmlänk}};
    return r;
}
const QString k_crlf = QStringLiteral("\r\n");

// A single-line entry ends at CR LF, so its value is written without that pair:
// a CR LF of the value becomes a lone LF, a lone CR becomes CR "r" and a lone LF
// CR "n". Every CR written is thus followed by "r" or "n", and a file of the
// plain layout (no CR inside an entry) reads back unchanged.
QString rad_ut(const QString& t)
{
    QString ut;
    ut.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
            ut += u'\n';
            ++i;
        } else if (t[i] == u'\r') {
            ut += QStringLiteral("\rr");
        } else if (t[i] == u'\n') {
            ut += QStringLiteral("\rn");
        } else {
            ut += t[i];
        }
    }
    return ut;
}

QString rad_in(const QString& r)
{
    QString ut;
    ut.reserve(r.size() + 8);
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (r[i] == u'\n') {
            ut += k_crlf;
        } else if (r[i] == u'\r' && i + 1 < r.size() && (r[i + 1] == u'r' || r[i + 1] == u'n')) {
            ut += r[i + 1] == u'r' ? u'\r' : u'\n';
            ++i;
        } else {
            ut += r[i];  // a CR of a file written elsewhere stays as it is
        }
    }
    return ut;
}

// A number entry by the volume file's rules for a 16-bit value: blanks around
// it allowed, an empty entry 0, a text that is no number error 13, a number
// outside -32768 to 32767 error 6.
qint16 tal_in(const QString& r)
{
    Postläsare in(r);
    const qint16 n = in.slut() ? 0 : in.läs_int16();
    if (!in.slut())
        throw Fel(Fel::TypFel);
    return n;
}

Fel läsfel() { return Fel(Fel::EfterFilslut); }

} // namespace

QString klippboksmapp() { return app().programmapp + QStringLiteral("Klippbok/"); }

void skapa_klippboksmapp() { QDir().mkpath(klippboksmapp()); }

QString kopiafil(const QString& namn) { return klippboksmapp() + namn + QStringLiteral(".copy"); }

QStringList kopianamn()
{
    QStringList namn;
    const QStringList filer = QDir(klippboksmapp()).entryList({QStringLiteral("*.copy")}, QDir::Files, QDir::Name);
    for (const QString& f : filer)
        namn << f.chopped(5);
    return namn;
}

std::optional<QString> ta_bort_kopia(const QString& namn)
{
    QFile fil(kopiafil(namn));
    if (!QFileInfo::exists(fil.fileName()) || fil.remove())
        return std::nullopt;
    const int nr = errno;
    return systemfel_text(fil.error(), nr);
}

bool giltigt_kopienamn(const QString& namn)
{
    if (namn.isEmpty() || namn == u"." || namn == u"..")
        return false;
    return otillåtet_kopietecken(namn) < 0;
}

qsizetype otillåtet_kopietecken(const QString& namn)
{
    for (qsizetype i = 0; i < namn.size(); ++i)
        if (QStringView(u"\\/:*?\"<>|").contains(namn[i]) || namn[i].unicode() < 32)
            return i;
    return -1;
}

QString kopia_innehåll(const filmpost& f)
{
    QString ut = k_kopiamärke + k_crlf;
    for (const Post& p : rader()) {
        if (p.tal) {
            const int n = f.*p.tal;
            ut += (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(n)) + u' ';
        } else {
            ut += rad_ut(f.*p.text);
        }
        ut += k_crlf;
    }
    for (const QString* t : {&f.övrigt, &f.övrigt2}) {
        // A quoted entry holds no double quote: it becomes an apostrophe, as
        // in the volume file.
        QString v = *t;
        v.replace(u'"', u'\'');
        ut += u'"' + v + u'"' + k_crlf;
    }
    return ut;
}

std::optional<filmpost> läs_kopia(const QString& text)
{
    qsizetype pos = 0;
    auto rad = [&]() -> QString {
        if (pos >= text.size())
            throw läsfel();
        qsizetype slut = text.indexOf(k_crlf, pos);
        if (slut < 0)
            slut = text.size();
        const QString r = text.mid(pos, slut - pos);
        pos = slut + 2;
        return r;
    };
    if (rad() != k_kopiamärke)
        return std::nullopt;
    filmpost f;
    for (const Post& p : rader()) {
        QString r = rad();
        if (p.tal)
            f.*p.tal = tal_in(r);
        else
            f.*p.text = rad_in(r);
    }
    for (QString* t : {&f.övrigt, &f.övrigt2}) {
        while (pos < text.size() && (text.at(pos) == u' ' || text.at(pos) == u'\r' || text.at(pos) == u'\n'))
            ++pos;
        if (pos >= text.size() || text.at(pos) != u'"')
            throw läsfel();
        const qsizetype slut = text.indexOf(u'"', pos + 1);
        if (slut < 0)
            throw läsfel();
        *t = text.mid(pos + 1, slut - pos - 1);
        pos = slut + 1;
    }
    return f;
}

void klistra_in(filmpost& mål, const filmpost& kopia, bool skriv_över)
{
    const QString slogan = mål.slogan;
    if (skriv_över) {
        mål = kopia;
    } else {
        for (const Post& p : rader()) {
            if (p.tal) {
                if (mål.*p.tal < 0)
                    mål.*p.tal = kopia.*p.tal;
            } else if ((mål.*p.text).isEmpty()) {
                mål.*p.text = kopia.*p.text;
            }
        }
        for (QString filmpost::* t : {&filmpost::övrigt, &filmpost::övrigt2})
            if ((mål.*t).isEmpty())
                mål.*t = kopia.*t;
    }
    mål.slogan = slogan;
}

} // namespace editor_extras
