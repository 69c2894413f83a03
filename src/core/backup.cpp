#include "backup.h"
#include "app.h"
#include "installningspost.h"
#include "text.h"
#include "textfil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace backup {

QString backupmapp()
{
    QString mapp = app().inställningar.backupmapp;
    if (mapp.isEmpty())
        return QString();
    if (!mapp.endsWith(u'/'))
        mapp += u'/';
    if (!QFileInfo(mapp).isDir())
        return QString();
    return mapp;
}

bool kopiera_om_ändrad(const QString& källa, const QString& mål)
{
    const QFileInfo k(källa);
    const QFileInfo m(mål);
    if (!k.isFile())
        return false;
    const QDateTime tid = k.lastModified();
    // A link in the mirror's place is left alone: the copy never writes
    // through it into a file elsewhere.
    if (m.isSymLink())
        return false;
    if (m.exists()) {
        if (!m.isFile())
            return false;
        if (m.lastModified().toSecsSinceEpoch() == tid.toSecsSinceEpoch())
            return true;
    }
    QFile in(källa);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    // Written beside the mirror with the source's time and renamed over it in
    // one step: the old mirror stands until the new one takes its place, and a
    // copy that fails leaves it as it was.
    try {
        textfil::skriv_atomiskt(mål, bytes, tid);
    } catch (const Fel&) {
        return false;
    }
    return true;
}

int läs_ändringsräknare(const QString& listmapp)
{
    QStringList rader;
    try {
        rader = textfil::läs_rader(listmapp + k_ändringsfil);
    } catch (const Fel&) {
        return 0;
    }
    if (rader.isEmpty())
        return 0;
    const QString rad = rader.front().trimmed();
    qsizetype i = 0;
    const bool negativ = rad.startsWith(u'-');
    if (negativ || rad.startsWith(u'+'))
        ++i;
    if (i == rad.size())
        return 0;
    // Digit by digit, so that a number of any length saturates instead of
    // failing as one too large for an int would.
    qint64 n = 0;
    for (; i < rad.size(); ++i) {
        const char16_t c = rad[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        n = qMin<qint64>(n * 10 + (c - u'0'), 32768);
    }
    return int(std::clamp<qint64>(negativ ? -n : n, -32768, 32767));
}

Spegling Spegling::nu()
{
    Spegling s;
    if (app().inställningar.autobackup != 0)
        s.backupmapp = backup::backupmapp();
    s.programmapp = app().programmapp;
    return s;
}

void Spegling::kopiera(const QString& sökväg) const
{
    if (backupmapp.isEmpty())
        return;
    const QFileInfo fil(sökväg);
    if (!fil.isFile())
        return;
    // Only files below the program folder are mirrored; the path is cleaned first so
    // that ".." cannot lead the mirror out of the backup folder.
    const QString ren = QDir::cleanPath(fil.absoluteFilePath());
    if (!ren.startsWith(programmapp) || ren.size() <= programmapp.size())
        return;
    const QStringList delar = Module2::dela_text(ren.mid(programmapp.size()), QStringLiteral("/"));
    QString mål = backupmapp;
    for (int i = 0; i + 1 < delar.size(); ++i) {
        if (delar[i].isEmpty())
            return;
        mål += delar[i] + u'/';
        // Another thread copying beside this one may make the folder first.
        if (!QFileInfo(mål).isDir() && !QDir().mkdir(mål) && !QFileInfo(mål).isDir())
            return;
    }
    kopiera_om_ändrad(ren, mål + delar.back());
}

} // namespace backup

namespace Module1 {

void kopiera_till_backup(const QString& sökväg)
{
    backup::Spegling::nu().kopiera(sökväg);
}

void kopiera_bild_till_backup(const QString& filnamn, QString& mapp)
{
    if (app().inställningar.autobackup_bilder == 0)
        return;
    const QString backupmapp = backup::backupmapp();
    if (backupmapp.isEmpty())
        return;
    if (!mapp.endsWith(u'/'))
        mapp += u'/';
    // The picture is one file of its folder; a name that walks into other folders
    // is not copied.
    if (filnamn.isEmpty() || filnamn.contains(u'/') || filnamn == QStringLiteral(".") || filnamn == QStringLiteral(".."))
        return;
    const QString bild = mapp + filnamn;
    if (!QFileInfo(bild).isFile() || !QFileInfo(mapp).isDir())
        return;
    const QStringList delar = Module2::dela_text(QDir::cleanPath(mapp), QStringLiteral("/"));
    const QString sista = delar.back();
    if (sista.isEmpty() || sista == QStringLiteral(".") || sista == QStringLiteral(".."))
        return;  // a picture folder at the file-system root has no name to mirror under
    QString mål = backupmapp + QStringLiteral("-Bildmappar-/");
    if (!QFileInfo(mål).isDir() && !QDir().mkdir(mål))
        return;
    mål = backup::bildspegel(mål, QDir::cleanPath(mapp));
    if (mål.isEmpty())
        return;
    backup::kopiera_om_ändrad(bild, mål + filnamn);
}

} // namespace Module1

namespace backup {

QString bildspegel(const QString& bildmappar, const QString& källa)
{
    // The mirror is named after the picture folder's last name; a marker file
    // names the folder it mirrors, so a second picture folder of the same last
    // name gets "<name> (2)" and so on instead of mixing its pictures in.
    const QString sista = QFileInfo(källa).fileName();
    for (int n = 1; n < 1000; ++n) {
        const QString mål = bildmappar + (n == 1 ? sista : sista + QStringLiteral(" (%1)").arg(n)) + u'/';
        const QString märke = mål + k_bildspegelns_källa;
        if (!QFileInfo(mål).isDir()) {
            if (!QDir().mkdir(mål))
                return {};
            try {
                textfil::skriv(märke, källa);
            } catch (const Fel&) {
                return {};
            }
            return mål;
        }
        QString känd;
        try {
            känd = textfil::läs(märke);
        } catch (const Fel&) {
            // A mirror made before the marker existed: it belongs to the first
            // folder that comes, which claims it.
            try {
                textfil::skriv(märke, källa);
            } catch (const Fel&) {
                return {};
            }
            return mål;
        }
        if (känd == källa)
            return mål;
    }
    return {};
}

} // namespace backup
