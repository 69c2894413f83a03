#include "skal.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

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
    if (fi.isDir())
        return Beslut::Öppna;
    return är_körbar_typ(fi) ? Beslut::FrågaFörst : Beslut::Öppna;
}

void sätt_öppnare(Öppnare f) { öppnaren() = std::move(f); }

bool öppna_url(const QUrl& url) { return öppnaren()(url); }

bool radera(const QString& sökväg, bool papperskorgen)
{
    if (!QFileInfo::exists(sökväg) && !QFileInfo(sökväg).isSymLink())
        return false;
    if (papperskorgen && QFile::moveToTrash(sökväg))
        return true;
    QFile f(sökväg);
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
    return f.remove();
}

} // namespace skal
