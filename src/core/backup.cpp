#include "backup.h"
#include "app.h"
#include "installningspost.h"
#include "meddelanden.h"
#include "systemfel.h"
#include "text.h"
#include "textfil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace backup {

namespace {

using Module2::utan_snedstreck;

QString q(const QString& s) { return QStringLiteral("''") + QDir::toNativeSeparators(s) + QStringLiteral("''"); }

Utfall misslyckad(const QString& orsak, bool mappfel = false) { return {Utfall::Slag::Misslyckad, orsak, mappfel}; }

// The backup folder as a place to copy into, or why it is none.
std::optional<Utfall> backupmappens_utfall(const QString& backupmapp)
{
    const QString hinder = backupmappens_hinder(backupmapp);
    if (hinder.isEmpty())
        return std::nullopt;
    return misslyckad(hinder, true);
}

// Makes the folder `mapp` (with a trailing "/") inside an existing one, unless
// it is there: nothing when it is, else why it cannot be.
std::optional<Utfall> skapa_mapp(const QString& mapp)
{
    const QByteArray p = QFile::encodeName(utan_snedstreck(mapp));
    struct stat st {};
    int fel = 0;
    if (::stat(p.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return std::nullopt;
        fel = ENOTDIR;
    } else if (::mkdir(p.constData(), 0777) != 0) {
        fel = errno;
        // Another thread copying beside this one may make the folder first.
        if (fel == EEXIST && QFileInfo(mapp).isDir())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return misslyckad(QStringLiteral("Mappen ") + q(utan_snedstreck(mapp)) + QStringLiteral(" kan inte skapas: ")
                          + systemfel_text(fel),
                      true);
}

} // namespace

QString backupmappens_hinder(const QString& backupmapp, bool skrivbar)
{
    if (backupmapp.isEmpty())
        return QStringLiteral("Ingen backup-mapp är angiven");
    const QByteArray p = QFile::encodeName(backupmapp);
    struct stat st {};
    const int fel = ::stat(p.constData(), &st) != 0 ? errno : (S_ISDIR(st.st_mode) ? 0 : ENOTDIR);
    if (fel != 0)
        return QStringLiteral("Backup-mappen ") + q(utan_snedstreck(backupmapp)) + QStringLiteral(" kan inte nås: ")
               + systemfel_text(fel);
    if (skrivbar) {
        if (const int h = skrivhinder(backupmapp); h != 0)
            return QStringLiteral("Backup-mappen ") + q(utan_snedstreck(backupmapp))
                   + QStringLiteral(" kan inte skrivas till: ") + systemfel_text(h);
    }
    return QString();
}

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

Utfall kopiera_om_ändrad(const QString& källa, const QString& mål)
{
    const QFileInfo k(källa);
    const QFileInfo m(mål);
    if (!k.isFile())
        return {};
    const QDateTime tid = k.lastModified();
    auto kan_inte_skrivas = [&](const QString& orsak, bool mappfel = false) {
        return misslyckad(q(mål) + QStringLiteral(" kan inte skrivas: ") + orsak, mappfel);
    };
    // A link in the mirror's place is left alone: the copy never writes
    // through it into a file elsewhere.
    if (m.isSymLink())
        return kan_inte_skrivas(QStringLiteral("Det är en länk, som inte ersätts"));
    if (m.exists()) {
        if (!m.isFile())
            return kan_inte_skrivas(systemfel_text(EISDIR));
        if (m.lastModified().toSecsSinceEpoch() == tid.toSecsSinceEpoch())
            return {Utfall::Slag::Aktuell};
    }
    QFile in(källa);
    if (!in.open(QIODevice::ReadOnly))
        return misslyckad(q(källa) + QStringLiteral(" kan inte läsas: ") + systemfel_text(in.error(), errno));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return misslyckad(q(källa) + QStringLiteral(" kan inte läsas: ") + systemfel_text(in.error(), 0));
    // Written beside the mirror with the source's time and renamed over it in
    // one step: the old mirror stands until the new one takes its place, and a
    // copy that fails leaves it as it was.
    try {
        textfil::skriv_atomiskt(mål, bytes, tid);
    } catch (const Fel& fel) {
        // The folder's own reason when it is the folder that refuses; else
        // what the writer met (a full disk, most often).
        const int hinder = skrivhinder(m.absolutePath());
        if (hinder != 0)
            return kan_inte_skrivas(systemfel_text(hinder), true);
        return kan_inte_skrivas(fel.beskrivning);
    }
    return {Utfall::Slag::Kopierad};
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
    s.på = app().inställningar.autobackup != 0;
    s.backupmapp = app().inställningar.backupmapp;
    if (!s.backupmapp.isEmpty() && !s.backupmapp.endsWith(u'/'))
        s.backupmapp += u'/';
    s.programmapp = app().programmapp;
    return s;
}

Utfall Spegling::kopiera(const QString& sökväg) const
{
    if (!på)
        return {};
    const QFileInfo fil(sökväg);
    if (!fil.isFile())
        return {};
    // Only files below the program folder are mirrored; the path is cleaned first so
    // that ".." cannot lead the mirror out of the backup folder.
    const QString ren = QDir::cleanPath(fil.absoluteFilePath());
    if (!ren.startsWith(programmapp) || ren.size() <= programmapp.size())
        return {};
    const QStringList delar = Module2::dela_text(ren.mid(programmapp.size()), QStringLiteral("/"));
    for (int i = 0; i + 1 < delar.size(); ++i)
        if (delar[i].isEmpty())
            return {};
    if (auto hinder = backupmappens_utfall(backupmapp))
        return *hinder;
    QString mål = backupmapp;
    for (int i = 0; i + 1 < delar.size(); ++i) {
        mål += delar[i] + u'/';
        if (auto hinder = skapa_mapp(mål))
            return *hinder;
    }
    return kopiera_om_ändrad(ren, mål + delar.back());
}

Utfall kopiera_bild(const QString& filnamn, QString& mapp)
{
    if (app().inställningar.autobackup_bilder == 0)
        return {};
    QString backupmapp = app().inställningar.backupmapp;
    if (!backupmapp.isEmpty() && !backupmapp.endsWith(u'/'))
        backupmapp += u'/';
    if (!mapp.endsWith(u'/'))
        mapp += u'/';
    // The picture is one file of its folder; a name that walks into other folders
    // is not copied.
    if (filnamn.isEmpty() || filnamn.contains(u'/') || filnamn == QStringLiteral(".") || filnamn == QStringLiteral(".."))
        return {};
    const QString bild = mapp + filnamn;
    if (!QFileInfo(bild).isFile() || !QFileInfo(mapp).isDir())
        return {};
    if (auto hinder = backupmappens_utfall(backupmapp))
        return *hinder;
    const QStringList delar = Module2::dela_text(QDir::cleanPath(mapp), QStringLiteral("/"));
    const QString sista = delar.back();
    if (sista.isEmpty() || sista == QStringLiteral(".") || sista == QStringLiteral(".."))
        return misslyckad(QStringLiteral("Bildmappen ") + q(mapp)
                              + QStringLiteral(" har inget namn som kopian kan läggas under"),
                          true);
    QString mål = backupmapp + QStringLiteral("-Bildmappar-/");
    if (auto hinder = skapa_mapp(mål))
        return *hinder;
    const QString spegel = bildspegel(mål, QDir::cleanPath(mapp));
    if (spegel.isEmpty()) {
        // The mirror folder of this picture folder could not be made or
        // marked: the folder it would be, and why.
        const QString namnet = mål + QFileInfo(QDir::cleanPath(mapp)).fileName() + u'/';
        if (auto hinder = skapa_mapp(namnet))
            return *hinder;
        const int h = skrivhinder(namnet);
        return misslyckad(QStringLiteral("Mappen ") + q(utan_snedstreck(namnet)) + QStringLiteral(" kan inte skrivas: ")
                              + (h != 0 ? systemfel_text(h) : Fel::standardtext(Fel::SokvagsAtkomst)),
                          true);
    }
    return kopiera_om_ändrad(bild, spegel + filnamn);
}

// ---- Failures said once ----------------------------------------------------------

QString speglingsfelets_text(const QString& fil, const Utfall& u, const QString& backupmapp)
{
    const QString mapp = backupmapp.isEmpty() ? QString() : QStringLiteral(" ") + q(utan_snedstreck(backupmapp));
    return QStringLiteral("Den automatiska backupen kunde inte kopiera ") + q(fil) + QStringLiteral(" till backup-mappen")
           + mapp + QStringLiteral(":\n") + u.orsak
           + QStringLiteral(".\n\nFiler som sparas får ingen kopia i backup-mappen så länge felet finns kvar. Fler fel "
                            "visas inte förrän backup-mappen är aktuell igen: åtgärda felet och kör sedan "
                            "''Synkronisera...'' på sidan Backup i Inställningar.");
}

void Speglingsfel::ta_emot(const QString& fil, const Utfall& u, const QString& backupmapp, bool tyst)
{
    // Nothing to copy, or a copy made while none is missing (the common case):
    // nothing changes.
    if (!u.misslyckad() && (!u.lyckad() || m_saknas.isEmpty()))
        return;
    const QString nyckel = QDir::cleanPath(QFileInfo(fil).absoluteFilePath());
    if (u.lyckad()) {
        if (m_saknas.remove(nyckel)) {
            // Every file that failed has its copy again: the next failure is
            // news, and is said.
            if (m_saknas.isEmpty())
                m_sagt = false;
            Q_EMIT andrat();
        }
        return;
    }
    m_saknas.insert(nyckel);
    m_senaste = u.orsak;
    const bool säg = !m_sagt && !tyst;
    if (säg)
        m_sagt = true;
    Q_EMIT andrat();
    if (säg)
        app().meddelanden().msgbox(speglingsfelets_text(fil, u, backupmapp), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Automatisk backup"));
}

QString Speglingsfel::sammanfattning() const
{
    if (m_saknas.isEmpty())
        return QString();
    return QString::number(m_saknas.size())
           + QStringLiteral(" filer saknar en aktuell kopia i backup-mappen, eftersom kopieringen dit misslyckades (")
           + m_senaste + QStringLiteral("). Kör ''Synkronisera...'' när felet är åtgärdat.");
}

Speglingsfel& speglingsfel() { return app().del<Speglingsfel>(); }

} // namespace backup

namespace Module1 {

namespace {
// The copies of the writers and the picture dialogs, which run on the main
// thread; one made elsewhere is its caller's to report.
void rapportera(const QString& fil, const backup::Utfall& u)
{
    const QCoreApplication* a = QCoreApplication::instance();
    if (!a || QThread::currentThread() != a->thread())
        return;
    backup::speglingsfel().ta_emot(fil, u, app().inställningar.backupmapp);
}
} // namespace

void kopiera_till_backup(const QString& sökväg)
{
    rapportera(sökväg, backup::Spegling::nu().kopiera(sökväg));
}

void kopiera_bild_till_backup(const QString& filnamn, QString& mapp)
{
    const backup::Utfall u = backup::kopiera_bild(filnamn, mapp);
    rapportera(mapp + filnamn, u);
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
