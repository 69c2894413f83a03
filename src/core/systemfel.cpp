/*
 * Turns error numbers, Qt file errors and std::error_code values into the program's own texts, and
 * finds out whether a folder can be written to. The two wider overloads pass on to the errno one
 * when they hold a system number, so a cause reads the same whichever kind of call failed. Nothing
 * is kept between calls.
 */
#include "systemfel.h"

#include "fel.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QString systemfel_text(int errno_värde)
{
    switch (errno_värde) {
    case EACCES:
    case EPERM: return Fel::standardtext(Fel::AtkomstNekad);
    case ENOENT: return QStringLiteral("Filen eller mappen finns inte");
    case ENOSPC:
    case EDQUOT: return Fel::standardtext(Fel::DiskenFull);
    case EROFS: return QStringLiteral("Filsystemet är skrivskyddat");
    case EEXIST: return Fel::standardtext(Fel::FilenFinns);
    case ENOTDIR: return QStringLiteral("Inte en mapp");
    case EISDIR: return QStringLiteral("Det är en mapp");
    case ENAMETOOLONG: return QStringLiteral("Namnet är för långt");
    case ENOTEMPTY: return QStringLiteral("Mappen är inte tom");
    case EXDEV: return QStringLiteral("Kan inte flytta till en annan enhet");
    case EBUSY: return QStringLiteral("Filen eller mappen används");
    case EIO: return Fel::standardtext(Fel::IOFel);
    case ENOMEM: return Fel::standardtext(Fel::SlutPaMinne);
    // The number stays visible for a cause without a text of its own; 0 is no special case and
    // gives "Systemfel 0".
    default: return QStringLiteral("Systemfel ") + QString::number(errno_värde);
    }
}

QString systemfel_text(QFileDevice::FileError fel, int errno_värde)
{
    // The system's number says more than Qt's kind: a WriteError with ENOSPC reads as a full disk,
    // with 0 as "Filen kunde inte skrivas".
    if (errno_värde != 0)
        return systemfel_text(errno_värde);
    switch (fel) {
    case QFileDevice::NoError: return QString();
    case QFileDevice::ReadError: return QStringLiteral("Filen kunde inte läsas");
    case QFileDevice::WriteError: return QStringLiteral("Filen kunde inte skrivas");
    case QFileDevice::OpenError: return QStringLiteral("Filen kunde inte öppnas");
    case QFileDevice::RemoveError: return QStringLiteral("Filen kunde inte tas bort");
    case QFileDevice::RenameError: return QStringLiteral("Filen kunde inte byta namn");
    case QFileDevice::CopyError: return QStringLiteral("Filen kunde inte kopieras");
    case QFileDevice::ResizeError: return QStringLiteral("Filens storlek kunde inte ändras");
    case QFileDevice::PositionError: return QStringLiteral("Filen kunde inte läsas på rätt ställe");
    case QFileDevice::PermissionsError: return QStringLiteral("Filens rättigheter kunde inte ändras");
    case QFileDevice::ResourceError: return QStringLiteral("Systemets resurser räckte inte");
    case QFileDevice::AbortError: return QStringLiteral("Åtgärden avbröts");
    case QFileDevice::TimeOutError: return QStringLiteral("Tiden tog slut");
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError: break;
    }
    return QStringLiteral("Okänt filfel");
}

QString systemfel_text(const std::error_code& fel)
{
    // On POSIX systems both categories count in errno values. The same number in another category
    // means something else, so it must not be looked up in the errno texts.
    if (fel.category() == std::generic_category() || fel.category() == std::system_category())
        return systemfel_text(fel.value());
    return QStringLiteral("Systemfel ") + QString::number(fel.value());
}

int skrivhinder(const QString& mapp)
{
    const QByteArray p = QFile::encodeName(mapp);
    struct stat st {};
    // stat() follows symbolic links, so a link to a folder counts as a folder.
    if (::stat(p.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    // Making or replacing an entry takes both write and search permission on the folder. errno is
    // read only when access() has failed, since a successful call need not reset it.
    return ::access(p.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}
