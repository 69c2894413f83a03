/*
 * Prepares the program folder at startup: it refuses a root folder, brings in example volumes,
 * creates the data folders and moves files into the Filmer/Standard layout. Paths are made by
 * appending names to app().programmapp, which must be set beforehand and end in a slash. The
 * example volumes are copied only while Filmer is missing, and skapa_filmermapp() then moves them,
 * so the copying has to come first. Folder failures are returned as text for a message, while
 * flytta_lösa_filer() throws.
 */
#include "uppstart.h"
#include "core/app.h"
#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/systemfel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>

#ifndef KV_VERSION_MAJOR
// Only the major number is tested, so a build that defines it has to define the other two as well.
#define KV_VERSION_MAJOR 6
#define KV_VERSION_MINOR 0
#define KV_VERSION_REVISION 0
#endif

namespace Module1 {

// There is no dot between minor and revision: 6, 1, 2 gives "v6.12".
QString bygg_programtitel(int major, int minor, int revision)
{
    return QStringLiteral("Kinovalvet v%1.%2%3").arg(major).arg(minor).arg(revision);
}

QString programtitel()
{
    return bygg_programtitel(KV_VERSION_MAJOR, KV_VERSION_MINOR, KV_VERSION_REVISION);
}

bool är_rotmapp(const QString& programmapp)
{
    // Cleaning first lets a path such as "/usr/.." count as the root; isRoot() also covers drive
    // roots.
    const QString ren = QDir::cleanPath(programmapp);
    return ren == QStringLiteral("/") || QDir(ren).isRoot();
}

QString rotmapp_text(const QString& programmapp)
{
    return QStringLiteral("Programmet måste ligga i en egen underkatalog till ") + programmapp
           + QStringLiteral(".") + u'\n' + QStringLiteral("Programmet kommer att avslutas!");
}

QString exempelmapp()
{
    QStringList kandidater;
    // The environment variable takes precedence over the folders beside the program. A candidate
    // counts only if it holds 0001.flm, so a wrong path falls through to the next.
    const QString env = qEnvironmentVariable("KV_DATA_DIR");
    if (!env.isEmpty())
        kandidater << env;
    const QString exe = QCoreApplication::applicationDirPath();
    if (!exe.isEmpty())
        kandidater << exe + QStringLiteral("/data") << exe + QStringLiteral("/../share/kinovalvet/data");
    for (const QString& k : kandidater)
        if (QFileInfo(k + QStringLiteral("/0001.flm")).isFile())
            return QDir::cleanPath(k) + u'/';
    return QString();
}

int kopiera_exempelvolymer(const QString& källmapp)
{
    if (källmapp.isEmpty() || QFileInfo::exists(app().programmapp + QStringLiteral("Filmer")))
        return 0;
    int antal = 0;
    for (const QString& namn : {QStringLiteral("0001.flm"), QStringLiteral("0002.flm")}) {
        const QString mål = app().programmapp + namn;
        if (QFileInfo::exists(mål) || !QFileInfo(källmapp + namn).isFile())
            continue;
        if (QFile::copy(källmapp + namn, mål)) {
            // QFile::copy carries the source's permissions along, so a copy of a read-only example
            // has to be made writable before it can be changed.
            QFile::setPermissions(mål, QFile::permissions(mål) | QFile::WriteOwner);
            ++antal;
        }
    }
    return antal;
}

namespace {
// A rename that never replaces an existing file.
void flytta_om_ledig(const QString& från, const QString& till)
{
    if (QFileInfo::exists(från) && !QFileInfo::exists(till))
        QFile::rename(från, till);
}
} // namespace

QString skapa_mapp(const QString& mapp)
{
    std::error_code fel;
    // With the error code argument, file system errors are reported in fel instead of being
    // thrown.
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(mapp).toStdString()), fel);
    if (!fel && QFileInfo(mapp).isDir())
        return QString();
    QString namn = QDir::toNativeSeparators(mapp);
    // The closing separator is dropped for the message, but a lone "/" is kept.
    if (namn.size() > 1 && namn.endsWith(QDir::separator()))
        namn.chop(1);
    // No error code but still no folder means that something else has the name, hence ENOTDIR.
    return namn + QStringLiteral(": ") + (fel ? systemfel_text(fel) : systemfel_text(ENOTDIR));
}

QString programmappfel_text(const QString& fel)
{
    return QStringLiteral("Programmappen kunde inte skapas:\n") + fel + u'\n'
           + QStringLiteral("Programmet kommer att avslutas!");
}

QString mappfel_text(const QStringList& fel)
{
    return QStringLiteral("Dessa mappar i programmappen kunde inte skapas:\n") + fel.join(u'\n')
           + QStringLiteral("\n\nFilmlistor och personer kan inte sparas där förrän mapparna finns.");
}

QStringList skapa_filmermapp()
{
    const QString prog = app().programmapp;
    QStringList fel;
    if (!QFileInfo::exists(prog + QStringLiteral("Filmer")))
        for (const QString& mapp : {QStringLiteral("Filmer"), QStringLiteral("Filmer/Standard")})
            if (const QString f = skapa_mapp(prog + mapp); !f.isEmpty()) {
                fel << f;
                break;  // Standard cannot be made inside a Filmer that is not there
            }
    app().aktuell_filmlistmapp = prog + QStringLiteral("Filmer/Standard/");
    flytta_om_ledig(prog + QStringLiteral("0001.flm"), prog + QStringLiteral("Filmer/Standard/0001.flm"));
    // The second volume changes number on the way, from 0002.flm to 0010.flm.
    flytta_om_ledig(prog + QStringLiteral("0002.flm"), prog + QStringLiteral("Filmer/Standard/0010.flm"));
    return fel;
}

QString skapa_persmapp()
{
    if (QFileInfo(app().programmapp + QStringLiteral("Pers")).isDir())
        return QString();
    return skapa_mapp(app().programmapp + QStringLiteral("Pers"));
}

QStringList lösa_filer_i_filmer()
{
    QDir dir(app().programmapp + QStringLiteral("Filmer"));
    if (!dir.exists())
        return {};
    // Lists plain files directly in Filmer, sorted by name; subfolders such as Standard are left
    // out.
    return dir.entryList(QDir::Files, QDir::Name);
}

void flytta_lösa_filer(const QStringList& filer)
{
    const QString filmer = app().programmapp + QStringLiteral("Filmer/");
    const QString standard = filmer + QStringLiteral("Standard/");
    QDir().mkpath(standard);
    for (const QString& namn : filer) {
        const QString från = filmer + namn;
        const QString till = standard + namn;
        // QFile::copy refuses to overwrite, so a file of the same name in Standard is made
        // writable and removed first.
        if (QFileInfo::exists(till)) {
            QFile::setPermissions(till, QFile::permissions(till) | QFile::WriteOwner);
            if (!QFile::remove(till))
                throw Fel(Fel::SokvagsAtkomst);
        }
        // A throw ends the whole run: files earlier in the list have been moved, later ones are
        // still in Filmer.
        if (!QFile::copy(från, till))
            throw Fel(QFileInfo::exists(från) ? Fel::SokvagsAtkomst : Fel::FilenSaknas);
        if (!QFile::remove(från))
            throw Fel(Fel::SokvagsAtkomst);
    }
}

bool giltigt_listnamn(const QString& namn)
{
    if (namn.isEmpty() || namn == QStringLiteral(".") || namn == QStringLiteral(".."))
        return false;
    // Separators are refused so that the name stays a single path component. Dots inside a name,
    // as in "a..b", are allowed.
    for (QChar c : namn)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString hitta_filmlista(const QString& namn)
{
    if (!giltigt_listnamn(namn))
        return QString();
    // An exact match wins over one that differs in case. Otherwise the first such list is returned
    // in its own spelling: "drama" finds "Drama".
    if (filmlistor::är_filmlista(namn))
        return namn;
    for (const QString& lista : filmlistor::filmlistnamn())
        if (lista.compare(namn, Qt::CaseInsensitive) == 0)
            return lista;
    return QString();
}

} // namespace Module1
