#include "textfil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfil {
namespace {

constexpr QByteArrayView k_bom = "\xEF\xBB\xBF";

// Windows-1252 0x80..0x9F. The five unassigned bytes map to the C1 control with
// the same value so that every byte survives a round trip.
constexpr std::array<char16_t, 32> k_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int till_1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (k_80_9F[i] == c)
            return 0x80 + i;
    return -1;
}

bool bara_ascii(const char* p, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 ord;
        memcpy(&ord, p + i, 8);
        if (ord & 0x8080808080808080ULL)
            return false;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

// Whether a byte of 0x80..0x9F is among the bytes, eight at a time.
bool har_80_9F(const unsigned char* p, qsizetype n)
{
    constexpr quint64 k_01 = 0x0101010101010101ULL, k_80 = 0x8080808080808080ULL, k_E0 = 0xE0E0E0E0E0E0E0E0ULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 ord;
        memcpy(&ord, p + i, 8);
        // A byte of the eight is 0x80..0x9F exactly when its top three bits
        // are 100: that byte of `t` is then 0, which the test below finds.
        const quint64 t = (ord & k_E0) ^ k_80;
        if ((t - k_01) & ~t & k_80)
            return true;
    }
    for (; i < n; ++i)
        if ((p[i] & 0xE0) == 0x80)
            return true;
    return false;
}

// Whether the bytes are valid UTF-8 holding a byte of 0x80 or more; the bytes
// before `från` are known to be ASCII.
bool giltig_utf8_med_hög_byte(const QByteArray& b, qsizetype från = 0)
{
    bool hög = false;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = från; i < n;) {
        unsigned char c = p[i];
        if (c < 0x80) { ++i; continue; }
        hög = true;
        int längd;
        char32_t kod;
        if (c >= 0xC2 && c <= 0xDF) { längd = 2; kod = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { längd = 3; kod = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { längd = 4; kod = c & 0x07; }
        else return false;
        if (i + längd > n) return false;
        for (int k = 1; k < längd; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            kod = (kod << 6) | (p[i + k] & 0x3F);
        }
        if ((längd == 3 && kod < 0x800) || (längd == 4 && (kod < 0x10000 || kod > 0x10FFFF))
            || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        i += längd;
    }
    return hög;
}

// UTF-8 for a text; one that begins with U+FEFF gets a byte-order mark ahead of
// its own, which the reader drops.
QByteArray som_utf8(const QString& text, Kodning* kodning)
{
    if (kodning) *kodning = Kodning::Utf8;
    QByteArray b = text.toUtf8();
    if (text.startsWith(QChar(0xFEFF)))
        b.prepend(k_bom);
    return b;
}

} // namespace

QString avkoda_1252(const QByteArray& bytes)
{
    // Windows-1252 is Latin-1 but for 0x80..0x9F: the bytes are widened as
    // Latin-1 and only those characters, when there are any, are put right.
    QString s = QString::fromLatin1(bytes);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (har_80_9F(in, n)) {
        char16_t* ut = reinterpret_cast<char16_t*>(s.data());
        for (qsizetype i = 0; i < n; ++i)
            if (unsigned(in[i] - 0x80) < 0x20)
                ut[i] = k_80_9F[in[i] - 0x80];
    }
    return s;
}

QString avkoda(const QByteArray& bytes, Kodning* kodning)
{
    if (bara_ascii(bytes.constData(), bytes.size())) {
        if (kodning) *kodning = Kodning::Windows1252;
        return QString::fromLatin1(bytes);
    }
    if (bytes.startsWith(k_bom)) {
        if (kodning) *kodning = Kodning::Utf8;
        // Only the file's own mark is dropped: a text that begins with U+FEFF
        // keeps it.
        QStringDecoder avkodare(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return avkodare.decode(QByteArrayView(bytes).sliced(3));
    }
    if (giltig_utf8_med_hög_byte(bytes)) {
        if (kodning) *kodning = Kodning::Utf8;
        return QString::fromUtf8(bytes);
    }
    if (kodning) *kodning = Kodning::Windows1252;
    return avkoda_1252(bytes);
}

bool ryms_i_1252(const QString& text)
{
    for (QChar c : text)
        if (till_1252(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray koda_1252(const QString& text)
{
    QByteArray b(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int v = till_1252(text[i].unicode());
        b[i] = char(v < 0 ? '?' : v);
    }
    return b;
}

namespace {

constexpr qsizetype k_inte_1252 = -2;

// The text's Windows-1252 bytes into `b` in one pass. Returns the index of the
// first byte of 0x80 or more, -1 when there is none, or k_inte_1252 as soon as
// a character Windows-1252 cannot hold turns up (`b` is then unfinished).
qsizetype som_1252(const QString& text, QByteArray& b)
{
    b = QByteArray(text.size(), Qt::Uninitialized);
    char* ut = b.data();
    const QChar* in = text.constData();
    qsizetype första_höga = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            ut[i] = char(c);
            continue;
        }
        const int v = till_1252(c);
        if (v < 0)
            return k_inte_1252;
        if (första_höga < 0)
            första_höga = i;
        ut[i] = char(v);
    }
    return första_höga;
}

} // namespace

QByteArray koda(const QString& text, Kodning* kodning)
{
    QByteArray b;
    const qsizetype första_höga = som_1252(text, b);
    if (första_höga == k_inte_1252)
        return som_utf8(text, kodning);
    // Windows-1252 bytes that a reader takes for UTF-8 ("Ã–" is the UTF-8 of "Ö")
    // or for its byte-order mark would read back as another text: such a text is
    // written as UTF-8, so every written text reads back unchanged.
    if (första_höga >= 0 && (b.startsWith(k_bom) || giltig_utf8_med_hög_byte(b, första_höga)))
        return som_utf8(text, kodning);
    if (kodning) *kodning = Kodning::Windows1252;
    return b;
}

Kodstycke koda_stycke(const QString& text)
{
    Kodstycke k;
    k.ascii_slut = text.isEmpty() || text.back().unicode() < 0x80;
    k.börjar_med_bom = text.startsWith(QChar(0xFEFF));
    QByteArray b;
    const qsizetype första_höga = som_1252(text, b);
    if (första_höga == k_inte_1252) {
        k.utf8 = true;
        k.bytes = text.toUtf8();
        return k;
    }
    k.hög = första_höga >= 0;
    k.giltig_utf8 = !k.hög || giltig_utf8_med_hög_byte(b, första_höga);
    k.bytes = std::move(b);
    return k;
}

namespace {

// Whether the pieces joined are their Windows-1252 bytes one after another, as
// koda() would give the whole text: no piece needed UTF-8, and no piece ends
// inside what could be a UTF-8 sequence with the next.
bool stycken_som_de_är(const std::vector<Kodstycke>& stycken)
{
    bool hög = false, giltig = true;
    QByteArray början;
    for (size_t i = 0; i < stycken.size(); ++i) {
        const Kodstycke& k = stycken[i];
        if (k.utf8 || (i + 1 < stycken.size() && !k.ascii_slut))
            return false;
        hög = hög || k.hög;
        giltig = giltig && k.giltig_utf8;
        if (början.size() < k_bom.size())
            början += k.bytes.left(k_bom.size() - början.size());
    }
    return !(hög && (giltig || början.startsWith(k_bom)));
}

} // namespace

QByteArray foga_stycken(std::vector<Kodstycke>& stycken, Kodning* kodning)
{
    qsizetype längd = 0;
    bool gränser = true;
    for (size_t i = 0; i < stycken.size(); ++i) {
        längd += stycken[i].bytes.size();
        if (i + 1 < stycken.size() && !stycken[i].ascii_slut)
            gränser = false;
    }
    if (stycken_som_de_är(stycken)) {
        if (kodning) *kodning = Kodning::Windows1252;
        QByteArray ut;
        ut.reserve(längd);
        for (Kodstycke& k : stycken)
            ut += std::exchange(k.bytes, {});
        stycken.clear();
        return ut;
    }
    if (!gränser) {
        // A piece ends inside what could be a UTF-8 sequence with the next one:
        // the whole text decides.
        QString text;
        for (Kodstycke& k : stycken)
            text += k.utf8 ? QString::fromUtf8(k.bytes) : avkoda_1252(k.bytes);
        stycken.clear();
        return koda(text, kodning);
    }
    // UTF-8 for the whole text, as koda() would choose.
    if (kodning) *kodning = Kodning::Utf8;
    QByteArray ut;
    ut.reserve(längd + längd / 8 + 3);
    bool först = true;
    for (Kodstycke& k : stycken) {
        if (först && !k.bytes.isEmpty()) {
            if (k.börjar_med_bom)
                ut += k_bom;
            först = false;
        }
        ut += k.utf8 ? k.bytes : avkoda_1252(k.bytes).toUtf8();
        k.bytes = {};
    }
    stycken.clear();
    return ut;
}

QByteArray läs_binärt(const QString& sökväg)
{
    QFile f(sökväg);
    if (!QFileInfo(sökväg).isFile() || !f.open(QIODevice::ReadOnly))
        throw läsfel(sökväg);
    QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Fel(Fel::IOFel);
    return b;
}

void kopiera_atomiskt(const QString& från, const QString& till, const QDateTime& ändrad)
{
    skriv_atomiskt(till, läs_binärt(från), ändrad);
}

Fel läsfel(const QString& sökväg)
{
    const QFileInfo fi(sökväg);
    if (!fi.absoluteDir().exists())
        return Fel(Fel::SokvagSaknas);
    if (!fi.exists())
        return Fel(Fel::FilenSaknas);
    return Fel(Fel::SokvagsAtkomst);
}

namespace {

// A whole file's bytes by the system's own calls: a load reads thousands of
// small files, and for each of them this is a good part cheaper than a QFile.
// A file that cannot be opened, or a folder, throws läsfel; a read that fails
// part way gives the bytes read so far. Resource paths go through QFile.
QByteArray läs_bytes(const QString& sökväg)
{
    if (sökväg.startsWith(u':')) {
        QFile f(sökväg);
        if (!f.open(QIODevice::ReadOnly))
            throw läsfel(sökväg);
        return f.readAll();
    }
    if (sökväg.isEmpty() || sökväg.contains(QChar(0)))
        throw läsfel(sökväg);
    const QByteArray namn = QFile::encodeName(sökväg);
    int fd;
    do
        fd = ::open(namn.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw läsfel(sökväg);
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw läsfel(sökväg);
    }
    // The size the file has now; one that grows meanwhile is read to its end.
    QByteArray b(qsizetype(st.st_size > 0 ? st.st_size : 0), Qt::Uninitialized);
    qsizetype läst = 0;
    for (;;) {
        if (läst == b.size())
            b.resize(std::max<qsizetype>(b.size() * 2, 4096));
        const ssize_t n = ::read(fd, b.data() + läst, size_t(b.size() - läst));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        läst += n;
    }
    ::close(fd);
    if (läst == 0)
        return QByteArray();  // as QFile gives an empty file: a null text
    b.truncate(läst);
    return b;
}

} // namespace

QString läs(const QString& sökväg)
{
    return avkoda(läs_bytes(sökväg));
}

QStringList dela_rader(const QString& text)
{
    QStringList rader;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            rader.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        rader.append(text.mid(start));
    return rader;
}

QStringList läs_rader(const QString& sökväg)
{
    return dela_rader(läs(sökväg));
}

bool samma_fil(const QString& a, const QString& b)
{
    const QFileInfo ia(a), ib(b);
    if (ia.exists() && ib.exists())
        return ia.canonicalFilePath() == ib.canonicalFilePath();
    return QDir::cleanPath(ia.absoluteFilePath()) == QDir::cleanPath(ib.absoluteFilePath());
}

void rensa_attribut(const QString& sökväg)
{
    QFile f(sökväg);
    if (f.exists())
        f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

namespace {

const QString k_tillfällig = QStringLiteral(".kvtmp-");
constexpr int k_slumptecken = 6;

bool är_bokstav(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

Fel skrivfel(int fel)
{
    return Fel(fel == ENOSPC || fel == EDQUOT ? Fel::DiskenFull : Fel::SokvagsAtkomst);
}

// Whether `namn` still names the file open at `fd`.
bool samma_fil(int fd, const QByteArray& namn)
{
    struct stat öppen, på_namnet;
    return ::fstat(fd, &öppen) == 0 && ::lstat(namn.constData(), &på_namnet) == 0 && öppen.st_dev == på_namnet.st_dev
           && öppen.st_ino == på_namnet.st_ino;
}

// The folders whose leftovers this run has already removed: one look per folder,
// so a tool that writes thousands of files into one folder lists it once.
void rensa_en_gång(const QString& mapp)
{
    static QMutex lås;
    static QSet<QString> rensade;
    {
        QMutexLocker l(&lås);
        if (rensade.contains(mapp))
            return;
        rensade.insert(mapp);
    }
    rensa_tillfälliga_filer(mapp);
}

std::atomic<bool> namnlösa_tillåtna{true};

QByteArray tillfälligt_namn(const QString& mapp, const QString& mål)
{
    QString slump(k_slumptecken, Qt::Uninitialized);
    for (QChar& c : slump) {
        const int v = int(QRandomGenerator::global()->bounded(52));
        c = QChar(v < 26 ? u'A' + v : u'a' + (v - 26));
    }
    return QFile::encodeName(mapp + u'/' + u'.' + mål + k_tillfällig + slump);
}

// Opens, locked, the file the new contents go into, and sets `namn` to its
// temporary name. Where the system allows it, the file has no name while it is
// written (`namn` is then empty), so a kill leaves nothing behind; it gets its
// temporary name only when complete (ge_namn). Throws Fel.
int öppna_tillfällig(const QString& mapp, const QString& mål, QByteArray& namn)
{
    static const bool namnlös_möjlig = ::access("/proc/self/fd", X_OK) == 0;
    if (namnlös_möjlig && namnlösa_tillåtna.load(std::memory_order_relaxed)) {
        int fd;
        do
            fd = ::open(QFile::encodeName(mapp).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
            namn.clear();
            return fd;
        }
        // A file system without unnamed files: one with a name at once.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw skrivfel(errno);
    }
    for (int försök = 0; försök < 100; ++försök) {
        namn = tillfälligt_namn(mapp, mål);
        int fd;
        do
            fd = ::open(namn.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            throw skrivfel(errno);
        }
        // Locked from the start: a cleaner in another instance that took the
        // name in the instant before has removed it, and another name is tried.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
        if (samma_fil(fd, namn))
            return fd;
        ::close(fd);
    }
    throw Fel(Fel::SokvagsAtkomst);
}

// Gives a complete unnamed file its temporary name beside the target, still
// locked, ready for the rename. Throws Fel.
void ge_namn(int fd, const QString& mapp, const QString& mål, QByteArray& namn)
{
    const QByteArray öppen = "/proc/self/fd/" + QByteArray::number(fd);
    for (int försök = 0; försök < 100; ++försök) {
        const QByteArray n = tillfälligt_namn(mapp, mål);
        if (::linkat(AT_FDCWD, öppen.constData(), AT_FDCWD, n.constData(), AT_SYMLINK_FOLLOW) == 0) {
            namn = n;
            return;
        }
        if (errno != EEXIST)
            throw skrivfel(errno);
    }
    throw Fel(Fel::SokvagsAtkomst);
}

bool skriv_allt(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype kvar = bytes.size();
    while (kvar > 0) {
        const ssize_t n = ::write(fd, p, size_t(kvar));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        kvar -= n;
    }
    return true;
}

} // namespace

void använd_namnlösa_filer(bool ja) { namnlösa_tillåtna.store(ja, std::memory_order_relaxed); }

bool är_tillfällig_fil(const QString& filnamn)
{
    const qsizetype slut = filnamn.size() - k_slumptecken;
    if (slut < 0 || !filnamn.startsWith(u'.'))
        return false;
    for (qsizetype i = slut; i < filnamn.size(); ++i)
        if (!är_bokstav(filnamn[i]))
            return false;
    const qsizetype märke = slut - k_tillfällig.size();
    // The target's name before the mark is never empty.
    return märke > 1 && QStringView(filnamn).sliced(märke, k_tillfällig.size()) == k_tillfällig;
}

int rensa_tillfälliga_filer(const QString& mapp)
{
    int borttagna = 0;
    // Unsorted and by the writer's pattern: every load of a film list looks,
    // and sorting a folder of thousands of volumes costs more than the look.
    QDirIterator it(mapp, {QStringLiteral(".*") + k_tillfällig + u'*'},
                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString n = it.fileName();
        if (!är_tillfällig_fil(n))
            continue;
        const QByteArray sökväg = QFile::encodeName(QDir(mapp).filePath(n));
        int fd;
        do
            fd = ::open(sökväg.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            continue;
        struct stat st;
        // A write that is running holds its lock; one that was killed holds none.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && samma_fil(fd, sökväg) && ::unlink(sökväg.constData()) == 0)
            ++borttagna;
        ::close(fd);
    }
    return borttagna;
}

namespace {

// The atomic replace around `skriv(fd)`, which writes the new contents into the
// temporary file and returns false (errno set) when a write fails.
void ersätt_atomiskt(const QString& sökväg, const QDateTime& ändrad, const std::function<bool(int)>& skriv)
{
    QFileInfo fi(sökväg);
    if (!fi.absoluteDir().exists())
        throw Fel(Fel::SokvagSaknas);
    if (fi.isDir())
        throw Fel(Fel::SokvagsAtkomst);
    // Through a chain of links to the file they name, as far as it goes.
    for (int djup = 0; djup < 128 && fi.isSymLink(); ++djup)
        fi.setFile(fi.symLinkTarget());
    if (fi.isSymLink() || fi.isDir())
        throw Fel(Fel::SokvagsAtkomst);
    const QString mapp = fi.absolutePath();
    const QByteArray mål = QFile::encodeName(fi.absoluteFilePath());
    rensa_attribut(fi.absoluteFilePath());
    rensa_en_gång(mapp);

    QByteArray tillfällig;
    const int fd = öppna_tillfällig(mapp, fi.fileName(), tillfällig);
    auto misslyckas = [&](const Fel& fel) {
        if (!tillfällig.isEmpty())
            ::unlink(tillfällig.constData());
        ::close(fd);
        throw fel;
    };
    struct stat gammal;
    if (::stat(mål.constData(), &gammal) == 0 && S_ISREG(gammal.st_mode))
        ::fchmod(fd, gammal.st_mode & 07777);
    if (!skriv(fd))
        misslyckas(Fel(errno == ENOSPC || errno == EDQUOT ? Fel::DiskenFull : Fel::IOFel));
    if (ändrad.isValid()) {
        const qint64 ms = ändrad.toMSecsSinceEpoch();
        const qint64 s = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);  // rounded down, also before 1970
        const struct timespec tider[2] = {{0, UTIME_OMIT}, {time_t(s), long(ms - s * 1000) * 1000000L}};
        if (::futimens(fd, tider) != 0)
            misslyckas(skrivfel(errno));
    }
    if (::fdatasync(fd) != 0)
        misslyckas(skrivfel(errno));
    if (tillfällig.isEmpty()) {
        try {
            ge_namn(fd, mapp, fi.fileName(), tillfällig);
        } catch (const Fel& fel) {
            misslyckas(fel);
        }
    }
    // The one step that puts the new file in place of the old one. The lock is
    // let go only after it, so no cleaner takes the file for a leftover.
    if (::rename(tillfällig.constData(), mål.constData()) != 0)
        misslyckas(skrivfel(errno));
    ::close(fd);
}

} // namespace

void skriv_atomiskt(const QString& sökväg, const QByteArray& bytes, const QDateTime& ändrad)
{
    ersätt_atomiskt(sökväg, ändrad, [&](int fd) { return skriv_allt(fd, bytes); });
}

void skriv_stycken_atomiskt(const QString& sökväg, std::vector<Kodstycke>& stycken)
{
    if (!stycken_som_de_är(stycken)) {
        skriv_atomiskt(sökväg, foga_stycken(stycken));
        return;
    }
    // The pieces go to the file as they are, with no joined copy of them all.
    ersätt_atomiskt(sökväg, {}, [&](int fd) {
        for (const Kodstycke& k : stycken)
            if (!skriv_allt(fd, k.bytes))
                return false;
        return true;
    });
    stycken.clear();
}

void skriv(const QString& sökväg, const QString& text)
{
    skriv_atomiskt(sökväg, koda(text));
}

void skriv_rader(const QString& sökväg, const QStringList& rader)
{
    QString text;
    qsizetype längd = 0;
    for (const auto& r : rader) längd += r.size() + 2;
    text.reserve(längd);
    for (const auto& r : rader) {
        text += r;
        text += QLatin1String("\r\n");
    }
    skriv(sökväg, text);
}

} // namespace textfil
