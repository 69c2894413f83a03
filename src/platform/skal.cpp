/*
 * Judges whether an address can be opened at once, hands URLs to the desktop, and deletes files
 * for good or into a trash folder. bedöm() and som_url() both start from absolut(), so a relative
 * path is checked and opened as the same file; öppna_url() checks nothing, so callers ask bedöm()
 * first. radera() leaves the trash case to till_papperskorgen(), which compares devices, picks the
 * home trash or the volume's own, has gör_korg() prepare it and lets flytta_in() do the rename.
 * The opener held in öppnaren() is shared state that sätt_öppnare() replaces.
 */
#include "skal.h"

#include "core/systemfel.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QDir>
#include <QMimeDatabase>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skal {
namespace {
Öppnare& öppnaren()
{
    static Öppnare f = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return f;
}

bool är_körbar_typ(const QFileInfo& fi)
{
    static const QStringList ändelser = {
        QStringLiteral("desktop"), QStringLiteral("sh"), QStringLiteral("bash"), QStringLiteral("py"),
        QStringLiteral("pl"), QStringLiteral("exe"), QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("com"), QStringLiteral("jar"), QStringLiteral("run"), QStringLiteral("bin"),
        QStringLiteral("appimage"), QStringLiteral("msi"), QStringLiteral("vbs"), QStringLiteral("ps1")};
    // isFile() is needed because folders normally carry the execute bit too.
    if (fi.isFile() && fi.isExecutable())
        return true;
    if (ändelser.contains(fi.suffix().toLower()))
        return true;
    const QString mime = QMimeDatabase().mimeTypeForFile(fi, QMimeDatabase::MatchExtension).name();
    return mime.startsWith(QLatin1String("application/x-executable")) || mime == QLatin1String("application/x-shellscript")
        || mime == QLatin1String("application/x-desktop") || mime == QLatin1String("application/x-sharedlib");
}
} // namespace

QString absolut(const QString& adress)
{
    const QUrl url(adress);
    const QString schema = url.scheme().toLower();
    // A one-letter scheme is read as the start of a path, so the c in c:/film.txt does not make it
    // a URL; an empty address is returned unchanged.
    if (adress.isEmpty() || (schema.size() > 1 && schema != QLatin1String("file")))
        return adress;
    if (schema == QLatin1String("file")) {
        const QString sökväg = url.toLocalFile();
        return QFileInfo(sökväg).isAbsolute() ? adress : QFileInfo(sökväg).absoluteFilePath();
    }
    return QFileInfo(adress).isAbsolute() ? adress : QFileInfo(adress).absoluteFilePath();
}

QUrl som_url(const QString& adress_in)
{
    const QString adress = absolut(adress_in);
    const QUrl url(adress);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    // fromLocalFile() keeps # and ? as part of the name; parsed as a URL, /tmp/a#1.txt would be
    // cut at the # and 1.txt become a fragment.
    return QUrl::fromLocalFile(adress);
}

Beslut bedöm(const QString& adress_in)
{
    const QString adress = absolut(adress_in);
    const QUrl url(adress);
    const QString schema = url.scheme().toLower();
    if (schema.size() > 1 && schema != QLatin1String("file")) {
        if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("mailto"))
            return Beslut::Öppna;
        return Beslut::FrågaFörst;
    }
    const QString sökväg = schema == QLatin1String("file") ? url.toLocalFile() : adress;
    const QFileInfo fi(sökväg);
    if (!fi.exists())
        return Beslut::Saknas;
    // Folders are settled before the type test, or one named verktyg.run would be taken for a
    // program by its ending.
    if (fi.isDir())
        return Beslut::Öppna;
    return är_körbar_typ(fi) ? Beslut::FrågaFörst : Beslut::Öppna;
}

// The function must not be empty: öppna_url() calls it unchecked, and an empty std::function
// throws std::bad_function_call.
void sätt_öppnare(Öppnare f) { öppnaren() = std::move(f); }

bool öppna_url(const QUrl& url) { return öppnaren()(url); }

bool radera(const QString& sökväg, bool papperskorgen)
{
    // exists() follows links and is false when the target is gone; the second test lets such a
    // link be deleted too.
    if (!QFileInfo::exists(sökväg) && !QFileInfo(sökväg).isSymLink())
        return false;
    if (papperskorgen)
        return till_papperskorgen(sökväg).flyttad;
    QFile f(sökväg);
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
    return f.remove();
}

namespace {

QByteArray lokal(const QString& s) { return QFile::encodeName(s); }

// The device of a path, or of its nearest existing folder above it.
std::optional<dev_t> enhet(QString väg)
{
    // lstat() looks at a link itself, not its target. A missing path is shortened one folder at a
    // time, so a trash folder not yet made gets the device it would be made on; the walk ends when
    // path() no longer changes, as at the root.
    for (;;) {
        struct stat st {};
        if (::lstat(lokal(väg).constData(), &st) == 0)
            return st.st_dev;
        const QString upp = QFileInfo(väg).path();
        if (upp == väg || upp.isEmpty())
            return std::nullopt;
        väg = upp;
    }
}

// The top folder of the file system a path lies on: the last folder upwards
// that is still on the same device.
QString toppmapp(const QString& väg, dev_t dev)
{
    // With a volume mounted at /mnt/usb, /mnt/usb/a/b.txt starts at /mnt/usb/a, climbs to /mnt/usb
    // and stops there because /mnt is on another device.
    QString topp = QFileInfo(väg).absolutePath();
    for (;;) {
        const QString upp = QFileInfo(topp).path();
        if (upp == topp)
            return topp;
        struct stat st {};
        if (::stat(lokal(upp).constData(), &st) != 0 || st.st_dev != dev)
            return topp;
        topp = upp;
    }
}

// Makes (when missing) a trash folder with files/ and info/; the folder itself
// is the user's alone. False with the reason when it cannot.
bool gör_korg(const QString& korg, QString& orsak)
{
    const QFileInfo fi(korg);
    // A link is refused even when it leads to a folder; exists() alone would report a dangling one
    // as merely missing.
    if (fi.isSymLink() || (fi.exists() && !fi.isDir())) {
        orsak = QStringLiteral("Papperskorgen ''") + korg + QStringLiteral("'' är ingen mapp.");
        return false;
    }
    if (!fi.exists()) {
        if (!QDir().mkpath(korg)) {
            orsak = QStringLiteral("Papperskorgen ''") + korg + QStringLiteral("'' kunde inte skapas.");
            return false;
        }
        ::chmod(lokal(korg).constData(), 0700);
    }
    for (const char* del : {"files", "info"}) {
        const QString mapp = korg + u'/' + QLatin1String(del);
        if (!QFileInfo(mapp).isDir() && ::mkdir(lokal(mapp).constData(), 0700) != 0) {
            orsak = QStringLiteral("Mappen ''") + mapp + QStringLiteral("'' kunde inte skapas: ") + systemfel_text(errno);
            return false;
        }
    }
    return true;
}

// The trash of another file system's top folder: .Trash/<uid> when .Trash is a
// real folder with the sticky bit, else .Trash-<uid>.
QString volymkorg(const QString& topp, QString& orsak)
{
    const QString uid = QString::number(::getuid());
    const QString delad = topp + QStringLiteral("/.Trash");
    struct stat st {};
    if (::lstat(lokal(delad).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        // This reason stays local: a failure here leads on to the user's own folder below, and
        // only a failure there reaches the caller.
        QString skäl;
        if (gör_korg(delad + u'/' + uid, skäl))
            return delad + u'/' + uid;
    }
    const QString egen = topp + QStringLiteral("/.Trash-") + uid;
    if (gör_korg(egen, orsak))
        return egen;
    return QString();
}

} // namespace

namespace {

// Moves the file into files/ of the trash under a name free in both files/ and
// info/; `sökvägen` is what the info file records. The info file is made first
// and exclusively, so two deletes never take the same name.
bool flytta_in(const QString& korg, const QString& fil, const QString& sökvägen, QString& orsak)
{
    const QFileInfo fi(fil);
    // completeBaseName() is everything before the last dot: rapport.tar.gz splits into rapport.tar
    // and .gz, so its second name is rapport.tar.2.gz. For .bashrc it is empty, the whole name
    // becomes the stem, and the second name is .bashrc.2.
    const QString stam = fi.completeBaseName().isEmpty() ? fi.fileName() : fi.completeBaseName();
    const QString ändelse = fi.completeBaseName().isEmpty() || fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    const QByteArray innehåll = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(sökvägen, "/")
                                + "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toUtf8()
                                + "\n";
    for (int n = 1; n < 10000; ++n) {
        const QString namn = n == 1 ? fi.fileName() : stam + u'.' + QString::number(n) + ändelse;
        const QString mål = korg + QStringLiteral("/files/") + namn;
        const QString info = korg + QStringLiteral("/info/") + namn + QStringLiteral(".trashinfo");
        // rename() would silently replace a file of this name, so taken names are skipped; a
        // dangling link counts as taken.
        if (QFileInfo::exists(mål) || QFileInfo(mål).isSymLink())
            continue;
        const int fd = ::open(lokal(info).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            orsak = QStringLiteral("Papperskorgens info-fil kunde inte skrivas: ") + systemfel_text(errno);
            return false;
        }
        const bool skriven = ::write(fd, innehåll.constData(), size_t(innehåll.size())) == innehåll.size();
        const bool stängd = ::close(fd) == 0;
        if (!skriven || !stängd) {
            orsak = QStringLiteral("Papperskorgens info-fil kunde inte skrivas: ") + systemfel_text(errno);
            ::unlink(lokal(info).constData());
            return false;
        }
        // rename() cannot cross file systems, so the trash must lie on the file's own device. On
        // failure the info file is removed, or it would describe a file that never arrived.
        if (::rename(lokal(fil).constData(), lokal(mål).constData()) != 0) {
            orsak = QStringLiteral("Filen kunde inte flyttas dit: ") + systemfel_text(errno);
            ::unlink(lokal(info).constData());
            return false;
        }
        return true;
    }
    orsak = QStringLiteral("Det finns inget ledigt namn i papperskorgen.");
    return false;
}

} // namespace

Papperskorgsflytt till_papperskorgen(const QString& sökväg_in)
{
    Papperskorgsflytt r;
    const QFileInfo fi(sökväg_in);
    if (!fi.exists() && !fi.isSymLink()) {
        r.orsak = QStringLiteral("Filen finns inte.");
        return r;
    }
    // Removes . and .. without resolving links, so a link is moved itself and its target stays.
    const QString sökväg = QDir::cleanPath(fi.absoluteFilePath());
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, otherwise the trash would depend on the current folder.
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString hemkorg = QDir::cleanPath(data) + QStringLiteral("/Trash");

    const std::optional<dev_t> filens = enhet(sökväg);
    const std::optional<dev_t> hemmets = enhet(hemkorg);
    if (filens && hemmets && *filens != *hemmets) {
        // Another file system: its own trash, so the file is moved, never copied.
        const QString topp = toppmapp(sökväg, *filens);
        QString skäl;
        r.papperskorg = volymkorg(topp, skäl);
        if (r.papperskorg.isEmpty()) {
            r.orsak = QStringLiteral("Filen ligger på en annan enhet än din papperskorg, och enhetens egen papperskorg "
                                     "kan inte användas. ")
                      + skäl;
            return r;
        }
        // The volume's trash records the path relative to its top folder, a/b.txt for
        // /mnt/usb/a/b.txt, so it still holds when the volume is mounted elsewhere.
        r.flyttad = flytta_in(r.papperskorg, sökväg, QDir(topp).relativeFilePath(sökväg), r.orsak);
        return r;
    }
    // Set before the folder is prepared, so that a failure still names the trash that was tried.
    r.papperskorg = hemkorg;
    if (!gör_korg(hemkorg, r.orsak))
        return r;
    r.flyttad = flytta_in(hemkorg, sökväg, sökväg, r.orsak);
    return r;
}

} // namespace skal
