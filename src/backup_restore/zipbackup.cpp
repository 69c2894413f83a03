#include "zipbackup.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/postfil.h"
#include "core/textfil.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace zipbackup {

namespace {

QString programmapp() { return app().programmapp; }

// What a tool said when it failed: its exit code and the last of its error output.
QString verktygsfel(const QString& verktyg, int kod, QProcess::ExitStatus status, const QByteArray& fel)
{
    QString t = status == QProcess::CrashExit
                    ? QStringLiteral("Programmet %1 avbröts.").arg(verktyg)
                    : QStringLiteral("Programmet %1 avslutades med felkod %2.").arg(verktyg).arg(kod);
    const QString utskrift = QString::fromLocal8Bit(fel).trimmed();
    if (!utskrift.isEmpty())
        t += u'\n' + utskrift.right(600);
    return t;
}

} // namespace

Inställningar läs_inställningar()
{
    Inställningar in{k_standard_zip, k_standard_unzip, QString()};
    const QString fil = programmapp() + k_inställningsfil;
    if (!QFileInfo(fil).isFile())
        return in;
    try {
        Postläsare p = Postläsare::från_fil(fil);
        in.zip = p.läs_text();
        in.unzip = p.läs_text();
        if (!p.slut())
            in.mapp = p.läs_text();
    } catch (const Fel&) {
    }
    return in;
}

void spara_inställningar(const Inställningar& in)
{
    const QString fil = programmapp() + k_inställningsfil;
    Postskrivare().text(in.zip).text(in.unzip).text(in.mapp).spara(fil);
    Module1::kopiera_till_backup(fil);
}

QString backupmapp(const QString& typad)
{
    if (typad.isEmpty())
        return programmapp() + QStringLiteral("Backup/");
    return typad.endsWith(u'/') ? typad : typad + u'/';
}

bool verktyg_finns(const QString& sökväg)
{
    return !sökväg.trimmed().isEmpty() && QFileInfo(sökväg).isFile();
}

bool säkert_namn(const QString& namn)
{
    if (namn.isEmpty() || namn.startsWith(u'/') || namn.contains(u'\\') || namn.contains(u':'))
        return false;
    QStringList delar = namn.split(u'/');
    if (delar.last().isEmpty())
        delar.removeLast();  // a folder entry
    if (delar.isEmpty() || delar.first() != QStringLiteral("Filmer"))
        return false;
    for (const QString& d : delar)
        if (d.isEmpty() || d == QStringLiteral(".") || d == QStringLiteral(".."))
            return false;
    return true;
}

namespace {

// The unzip tool's exit codes for an archive it could not read: a damaged or
// cut-off archive, or a file that is no zip archive at all.
bool oläsbart_arkiv(int kod) { return kod == 2 || kod == 3 || kod == 9 || kod == 51; }

struct Listning {
    QByteArray utdata;
    QString oläsbart;  // what the tool said of an archive it could not read
};

// Runs the unzip tool to its end and returns its output, or its words on an
// archive it could not read; throws Fel on any other failure.
Listning lista(const QString& unzip, const QStringList& arg)
{
    QProcess p;
    p.setProgram(unzip);
    p.setArguments(arg);
    p.start();
    if (!p.waitForStarted(-1))
        throw Fel(Fel::FilenSaknas, QStringLiteral("Programmet %1 kunde inte startas.").arg(unzip));
    p.waitForFinished(-1);
    if (p.exitStatus() == QProcess::NormalExit && oläsbart_arkiv(p.exitCode()))
        return {{}, verktygsfel(unzip, p.exitCode(), p.exitStatus(),
                                p.readAllStandardOutput().trimmed() + '\n' + p.readAllStandardError())};
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw Fel(Fel::IOFel, verktygsfel(unzip, p.exitCode(), p.exitStatus(), p.readAllStandardError()));
    return {p.readAllStandardOutput(), {}};
}

QString skadat(const Listning& l) { return k_skadat_arkiv + QStringLiteral("\n\n") + l.oläsbart; }

} // namespace

Granskning granska(const QString& unzip, const QString& arkiv)
{
    Granskning g;
    // One name a line; names are stored as the tool read them.
    const Listning namn = lista(unzip, {QStringLiteral("-Z1"), arkiv});
    if (!namn.oläsbart.isEmpty()) {
        g.vägran = skadat(namn);
        return g;
    }
    for (const QByteArray& rad : namn.utdata.split('\n')) {
        const QString n = QString::fromUtf8(rad).remove(u'\r');
        if (!n.isEmpty())
            g.namn.append(n);
    }
    for (const QString& n : g.namn) {
        if (!säkert_namn(n)) {
            g.vägran = QStringLiteral("Arkivet innehåller ''%1'', som inte ligger i mappen Filmer. "
                                      "Ingenting har återställts.")
                           .arg(n);
            return g;
        }
    }
    // The long listing's first column is the entry's kind: a link could lead
    // a later entry out of Filmer.
    const Listning lång = lista(unzip, {QStringLiteral("-Z"), QStringLiteral("-s"), arkiv});
    if (!lång.oläsbart.isEmpty()) {
        g.vägran = skadat(lång);
        return g;
    }
    for (const QByteArray& rad : lång.utdata.split('\n')) {
        if (rad.startsWith('l')) {
            g.vägran = QStringLiteral("Arkivet innehåller en symbolisk länk. Ingenting har återställts.");
            return g;
        }
    }
    for (const QString& n : g.namn)
        if (!n.endsWith(u'/') && QFileInfo(programmapp() + n).isFile())
            g.befintliga.append(n);
    return g;
}

Zipjobb::Zipjobb(Slag slag, QString verktyg, QString mapp, QObject* förälder)
    : QObject(förälder), m_slag(slag), m_verktyg(std::move(verktyg)), m_mapp(std::move(mapp))
{
}

Zipjobb::~Zipjobb()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    if (!m_tillfällig.isEmpty())
        QFile::remove(m_tillfällig);
}

bool Zipjobb::starta()
{
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(m_verktyg);
    m_process->setWorkingDirectory(programmapp());
    if (m_slag == Slag::Zip) {
        // A name the tool has never seen: zip adds to an archive that exists.
        m_tillfällig = m_mapp + QStringLiteral(".backup.zip.kvny");
        QFile::remove(m_tillfällig);
        m_process->setArguments({QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("-y"), m_tillfällig,
                                 QStringLiteral("Filmer")});
    } else {
        m_process->setArguments({QStringLiteral("-o"), QStringLiteral("-q"), m_mapp + k_arkiv, QStringLiteral("-d"),
                                 programmapp()});
    }
    connect(m_process.get(), &QProcess::finished, this, &Zipjobb::avslutad);
    m_process->start();
    if (!m_process->waitForStarted(-1)) {
        m_fel = QStringLiteral("Programmet %1 kunde inte startas.").arg(m_verktyg);
        m_process.reset();
        m_tillfällig.clear();
        return false;
    }
    return true;
}

void Zipjobb::avbryt()
{
    if (kör()) {
        m_avbruten = true;
        m_process->kill();
    }
}

bool Zipjobb::kör() const { return m_process && m_process->state() != QProcess::NotRunning; }

void Zipjobb::avslutad(int kod, QProcess::ExitStatus status)
{
    m_klar = true;
    QString fel;
    if (m_avbruten)
        fel = k_avbrutet;
    else if (status != QProcess::NormalExit || kod != 0)
        fel = verktygsfel(m_verktyg, kod, status, m_process->readAllStandardError());
    else if (m_slag == Slag::Zip) {
        if (!QFileInfo(m_tillfällig).isFile()) {
            fel = QStringLiteral("Programmet %1 skapade inget arkiv.").arg(m_verktyg);
        } else {
            const QString arkiv = m_mapp + k_arkiv;
            const QString gammalt = m_mapp + k_gammalt_arkiv;
            if (QFileInfo::exists(arkiv)) {
                QFile::remove(gammalt);
                QFile::rename(arkiv, gammalt);
            }
            if (QFileInfo::exists(arkiv))
                fel = QStringLiteral("Arkivet %1 kunde inte ersättas.").arg(arkiv);
            else if (!QFile::rename(m_tillfällig, arkiv))
                fel = QStringLiteral("Arkivet %1 kunde inte skapas.").arg(arkiv);
        }
    }
    if (!m_tillfällig.isEmpty()) {
        QFile::remove(m_tillfällig);
        m_tillfällig.clear();
    }
    m_fel = fel;
    m_ok = fel.isEmpty();
    Q_EMIT klart(m_ok, fel);
}

bool Zipjobb::vänta()
{
    if (!m_klar && kör()) {
        QEventLoop loop;
        connect(this, &Zipjobb::klart, &loop, &QEventLoop::quit);
        if (!m_klar)
            loop.exec();
    }
    return m_ok;
}

QString jobbets_meddelande(Zipjobb::Slag slag, bool ok, const QString& fel, const QString& mapp)
{
    if (slag == Zipjobb::Slag::Zip) {
        if (ok)
            return QStringLiteral("Zipfilen är skapad.\nSökväg: ") + mapp + k_arkiv;
        if (fel == k_avbrutet)
            return {};
        return QStringLiteral("Zipfilen kunde inte skapas.\n") + fel;
    }
    if (ok)
        return QStringLiteral("Filmlistorna är återställda från zipfilen.");
    return QStringLiteral("Återställningen från zipfilen misslyckades. Filer kan redan ha skrivits.\n") + fel;
}

} // namespace zipbackup
