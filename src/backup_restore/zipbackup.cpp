#include "zipbackup.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/postfil.h"
#include "core/systemfel.h"
#include "core/text.h"
#include "core/textfil.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QtDebug>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zipbackup {

namespace {

using Module2::utan_snedstreck;

QString programmapp() { return app().programmapp; }

// The tool's own words go to the log alone, for whoever looks into a failure.
void logga(const QString& verktyg, int kod, const QByteArray& utskrift)
{
    const QByteArray t = utskrift.trimmed();
    if (!t.isEmpty())
        qWarning().noquote() << QStringLiteral("%1 (felkod %2): %3").arg(verktyg).arg(kod).arg(QString::fromLocal8Bit(t));
}

// The folder of the program folder an unpacked file goes into, as the user
// knows it: a film list by its name, Filmer, the program folder, or the path.
QString mappens_namn(const QString& mapp)
{
    const QString rot = utan_snedstreck(programmapp());
    const QString m = utan_snedstreck(mapp);
    if (m == rot)
        return QStringLiteral("Programmets mapp");
    const QString rel = m.startsWith(rot + u'/') ? m.mid(rot.size() + 1) : QString();
    if (rel == QStringLiteral("Filmer"))
        return QStringLiteral("Mappen Filmer");
    const QStringList delar = rel.split(u'/');
    if (delar.size() == 2 && delar.first() == QStringLiteral("Filmer"))
        return QStringLiteral("Filmlistan ''") + delar.last() + QStringLiteral("''");
    return QStringLiteral("Mappen ''") + QDir::toNativeSeparators(m) + QStringLiteral("''");
}

// What keeps the unzip tool from writing the entries `namn` into the program
// folder, a line per folder: a folder that exists and cannot be written, or a
// missing one whose nearest existing parent cannot be written (the tool
// creates it), or a plain file where a folder must be; a file entry whose
// place is taken by a folder. Empty when nothing does.
QStringList skrivhinder_för(const QStringList& namn)
{
    const QString rot = utan_snedstreck(programmapp());
    QStringList ut;
    QSet<QString> sedda, nämnda;
    auto nämn = [&](const QString& rad) {
        if (!nämnda.contains(rad)) {
            nämnda.insert(rad);
            ut << rad;
        }
    };
    for (const QString& n : namn) {
        const bool är_mapp = n.endsWith(u'/');
        const QString mål = rot + u'/' + utan_snedstreck(n);
        if (!är_mapp && QFileInfo(mål).isDir())
            nämn(QStringLiteral("Filen ''") + QDir::toNativeSeparators(mål) + QStringLiteral("'' kan inte skrivas: ")
                 + systemfel_text(EISDIR));
        QString mapp = är_mapp ? mål : QFileInfo(mål).path();
        if (sedda.contains(mapp))
            continue;
        sedda.insert(mapp);
        // Up to the nearest folder that exists: that one must take the files,
        // or the folders the tool creates in it.
        for (;;) {
            const int fel = skrivhinder(mapp);
            if ((fel == ENOENT || fel == ENOTDIR) && mapp != rot && !QFileInfo::exists(mapp)) {
                mapp = QFileInfo(mapp).path();
                continue;
            }
            if (fel != 0)
                nämn(mappens_namn(mapp) + QStringLiteral(" kan inte skrivas till: ") + systemfel_text(fel));
            break;
        }
    }
    return ut;
}

// A size as the user reads it: kB up to a megabyte, then MB or GB with one
// decimal.
QString storlekstext(qint64 byte)
{
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    constexpr qint64 kB = 1024, MB = kB * 1024, GB = MB * 1024;
    if (byte < MB)
        return sv.toString((byte + kB - 1) / kB) + QStringLiteral(" kB");
    if (byte < GB)
        return sv.toString(double(byte) / double(MB), 'f', 1) + QStringLiteral(" MB");
    return sv.toString(double(byte) / double(GB), 'f', 1) + QStringLiteral(" GB");
}

// Room on the disk that holds `mapp`; -1 when it cannot be told.
qint64 ledigt(const QString& mapp)
{
    const QStorageInfo disk(mapp);
    return disk.isValid() && disk.isReady() ? disk.bytesAvailable() : -1;
}

// The folder Filmer as the zip tool reads it: its size and what the program
// may not read in it (links are stored as links, not followed).
struct Filmerinnehåll {
    qint64 storlek = 0;
    QStringList oläsbara;  // "path: why"
};
Filmerinnehåll läs_filmer()
{
    namespace fs = std::filesystem;
    Filmerinnehåll ut;
    const QString rot = programmapp() + QStringLiteral("Filmer");
    auto oläsbar = [&](const fs::path& p, int fel) {
        ut.oläsbara << QDir::toNativeSeparators(QFile::decodeName(p.native().c_str())) + QStringLiteral(": ")
                           + systemfel_text(fel);
    };
    std::vector<fs::path> kö{fs::path(QFile::encodeName(rot).toStdString())};
    while (!kö.empty()) {
        const fs::path mapp = kö.back();
        kö.pop_back();
        if (::access(mapp.c_str(), R_OK | X_OK) != 0) {
            oläsbar(mapp, errno);
            continue;
        }
        std::error_code e;
        for (fs::directory_iterator it(mapp, e), slut; !e && it != slut; it.increment(e)) {
            std::error_code s;
            const fs::file_status st = it->symlink_status(s);
            if (s)
                continue;
            if (fs::is_directory(st)) {
                kö.push_back(it->path());
            } else if (fs::is_regular_file(st)) {
                if (::access(it->path().c_str(), R_OK) != 0)
                    oläsbar(it->path(), errno);
                else
                    ut.storlek += qint64(it->file_size(s));
            }
        }
        if (e)
            oläsbar(mapp, e.value());
    }
    ut.oläsbara.sort();
    return ut;
}

// The unzip tool's codes for an archive it found damaged: a format error, a
// file that is no zip archive or is cut off.
bool skadat_arkiv(int kod) { return kod == 2 || kod == 3 || kod == 9 || kod == 51; }

ui::Listtext vägran(const QString& först, const ui::Listtext& orsak)
{
    ui::Listtext t(först + u'\n');
    t += orsak;
    t += u'\n' + k_inget_återställt;
    return t;
}

ui::Listtext vägran(const QString& först, const QString& orsak)
{
    return vägran(först, ui::Listtext(orsak));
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

struct Listning {
    QByteArray utdata;
    int oläsbart = 0;  // the tool's code for an archive it could not read
};

// Runs the unzip tool to its end and returns its output, or its code for an
// archive it could not read or test; throws Fel on any other failure.
Listning lista(const QString& unzip, const QStringList& arg)
{
    QProcess p;
    p.setProgram(unzip);
    p.setArguments(arg);
    // A tool that would ask (a password, whether to go on) gets no answer.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForStarted(-1))
        throw Fel(Fel::FilenSaknas, QStringLiteral("Programmet %1 kunde inte startas.").arg(unzip));
    p.waitForFinished(-1);
    const bool kraschade = p.exitStatus() != QProcess::NormalExit;
    if (kraschade || p.exitCode() != 0)
        logga(unzip, p.exitCode(), p.readAllStandardError() + '\n' + p.readAllStandardOutput());
    if (!kraschade && (skadat_arkiv(p.exitCode()) || p.exitCode() == 81 || p.exitCode() == 82))
        return {{}, p.exitCode()};
    // Any other code says nothing of the archive.
    if (kraschade)
        throw Fel(Fel::IOFel, QStringLiteral("Programmet %1 avbröts.").arg(QDir::toNativeSeparators(unzip)));
    if (p.exitCode() != 0)
        throw Fel(Fel::IOFel, QStringLiteral("Programmet %1 avslutades med felkod %2.")
                                  .arg(QDir::toNativeSeparators(unzip))
                                  .arg(p.exitCode()));
    return {p.readAllStandardOutput(), 0};
}

ui::Listtext oläsbart(const Listning& l)
{
    return skadat_arkiv(l.oläsbart)
               ? vägran(k_skadat_arkiv, verktygets_orsak(Zipjobb::Slag::Unzip, QString(), l.oläsbart))
               : vägran(QStringLiteral("Zipfilen kan inte återställas."),
                        verktygets_orsak(Zipjobb::Slag::Unzip, QString(), l.oläsbart));
}

} // namespace

Granskning granska(const QString& unzip, const QString& arkiv)
{
    Granskning g;
    if (::access(QFile::encodeName(arkiv).constData(), R_OK) != 0) {
        g.vägran = vägran(QStringLiteral("Zipfilen ") + QDir::toNativeSeparators(arkiv)
                              + QStringLiteral(" kan inte läsas."),
                          systemfel_text(errno) + u'.');
        return g;
    }
    // One name a line; names are stored as the tool read them.
    const Listning namn = lista(unzip, {QStringLiteral("-Z1"), arkiv});
    if (namn.oläsbart) {
        g.vägran = oläsbart(namn);
        return g;
    }
    for (const QByteArray& rad : namn.utdata.split('\n')) {
        const QString n = QString::fromUtf8(rad).remove(u'\r');
        if (!n.isEmpty())
            g.namn.append(n);
    }
    for (const QString& n : g.namn) {
        if (!säkert_namn(n)) {
            g.vägran = ui::Listtext(QStringLiteral("Arkivet innehåller ''%1'', som inte ligger i mappen Filmer. "
                                                   "Ingenting har återställts.")
                                        .arg(n));
            return g;
        }
    }
    // The long listing's first column is the entry's kind: a link could lead
    // a later entry out of Filmer. Its last line holds the size unpacked.
    const Listning lång = lista(unzip, {QStringLiteral("-Z"), QStringLiteral("-s"), arkiv});
    if (lång.oläsbart) {
        g.vägran = oläsbart(lång);
        return g;
    }
    static const QRegularExpression summa(QStringLiteral("^\\d+ files?, (\\d+) bytes? uncompressed"));
    for (const QByteArray& rad : lång.utdata.split('\n')) {
        if (rad.startsWith('l')) {
            g.vägran = ui::Listtext(QStringLiteral("Arkivet innehåller en symbolisk länk. Ingenting har återställts."));
            return g;
        }
        const QRegularExpressionMatch m = summa.match(QString::fromLatin1(rad));
        if (m.hasMatch())
            g.storlek = m.captured(1).toLongLong();
    }
    // Every entry unpacked and checked, nothing written: a damaged entry
    // refuses the whole archive rather than being written as it is.
    const Listning test = lista(unzip, {QStringLiteral("-tqq"), arkiv});
    if (test.oläsbart) {
        g.vägran = oläsbart(test);
        return g;
    }
    qint64 ersätts = 0;
    for (const QString& n : g.namn) {
        const QFileInfo f(programmapp() + n);
        if (!n.endsWith(u'/') && f.isFile()) {
            g.befintliga.append(n);
            ersätts += f.size();
        }
    }
    if (const QStringList hinder = skrivhinder_för(g.namn); !hinder.isEmpty()) {
        g.vägran = vägran(QStringLiteral("Zipfilen kan inte återställas."), ui::listtext(QString(), hinder));
        return g;
    }
    // A replaced file is removed before its new one is written.
    const qint64 behövs = g.storlek - ersätts;
    const qint64 finns = ledigt(programmapp());
    if (finns >= 0 && behövs > finns)
        g.vägran = vägran(QStringLiteral("Zipfilen kan inte återställas."),
                          QStringLiteral("Disken har inte plats för filerna i zipfilen: de behöver ")
                              + storlekstext(behövs) + QStringLiteral(", och bara ") + storlekstext(finns)
                              + QStringLiteral(" är ledigt."));
    return g;
}

ui::Listtext zipvägran(const QString& mapp)
{
    const int fel = skrivhinder(utan_snedstreck(mapp));
    if (fel == ENOENT)
        return ui::Listtext(QStringLiteral("Mappen för säkerhetskopior finns inte:\n") + QDir::toNativeSeparators(mapp));
    if (fel != 0)
        return ui::Listtext(QStringLiteral("Mappen för säkerhetskopior kan inte skrivas till: ") + systemfel_text(fel)
                            + QStringLiteral("\n") + QDir::toNativeSeparators(mapp));
    if (!QFileInfo(programmapp() + QStringLiteral("Filmer")).isDir())
        return ui::Listtext(QStringLiteral("Mappen Filmer finns inte:\n")
                            + QDir::toNativeSeparators(programmapp() + QStringLiteral("Filmer")));
    const Filmerinnehåll filmer = läs_filmer();
    if (!filmer.oläsbara.isEmpty())
        return ui::listtext(QStringLiteral("Följande filer och mappar i Filmer kan inte läsas:\n"), filmer.oläsbara);
    return {};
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
    // The tool asks nothing of the user (unzip would wait for an answer on a
    // full disk); what it prints goes only to the log.
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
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
        m_fel = ui::Listtext(QStringLiteral("Programmet %1 kunde inte startas.").arg(m_verktyg));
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
    ui::Listtext fel;
    const bool kraschade = status != QProcess::NormalExit;
    if (m_avbruten)
        fel = ui::Listtext(k_avbrutet);
    else if (kraschade || kod != 0) {
        logga(m_verktyg, kod, m_process->readAllStandardError());
        fel = orsak(kod, kraschade);
    } else if (m_slag == Slag::Zip) {
        if (!QFileInfo(m_tillfällig).isFile()) {
            fel = ui::Listtext(QStringLiteral("Programmet %1 skapade inget arkiv.").arg(m_verktyg));
        } else {
            const QString arkiv = m_mapp + k_arkiv;
            const QString gammalt = m_mapp + k_gammalt_arkiv;
            if (QFileInfo::exists(arkiv)) {
                QFile::remove(gammalt);
                QFile::rename(arkiv, gammalt);
            }
            QFile ny(m_tillfällig);
            errno = 0;
            if (QFileInfo::exists(arkiv))
                fel = ui::Listtext(QStringLiteral("Zipfilen ") + QDir::toNativeSeparators(arkiv)
                                   + QStringLiteral(" kunde inte ersättas."));
            else if (!ny.rename(arkiv))
                fel = ui::Listtext(QStringLiteral("Zipfilen ") + QDir::toNativeSeparators(arkiv)
                                   + QStringLiteral(" kunde inte skapas: ") + systemfel_text(ny.error(), errno));
        }
    }
    if (!m_tillfällig.isEmpty()) {
        QFile::remove(m_tillfällig);
        m_tillfällig.clear();
    }
    m_fel = fel;
    m_ok = fel.isEmpty();
    Q_EMIT klart(m_ok, fel.text);
}

ui::Listtext Zipjobb::orsak(int kod, bool kraschade) const
{
    if (m_slag == Slag::Zip) {
        // What the program sees of the folders comes first; the tool's code
        // says only what kind of thing went wrong.
        if (ui::Listtext v = zipvägran(m_mapp); !v.isEmpty())
            return v;
        if (!kraschade && (kod == 10 || kod == 14)) {
            const qint64 finns = ledigt(m_mapp);
            if (finns >= 0 && finns < läs_filmer().storlek)
                return ui::Listtext(Fel::standardtext(Fel::DiskenFull) + u'.');
        }
        return ui::Listtext(verktygets_orsak(m_slag, m_verktyg, kod, kraschade));
    }
    if (const QStringList hinder = skrivhinder_för(m_namn); !hinder.isEmpty())
        return ui::listtext(QString(), hinder);
    return ui::Listtext(verktygets_orsak(m_slag, m_verktyg, kod, kraschade));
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

QString verktygets_orsak(Zipjobb::Slag slag, const QString& verktyg, int kod, bool kraschade)
{
    const QString program = QDir::toNativeSeparators(verktyg);
    if (kraschade)
        return QStringLiteral("Programmet %1 avbröts.").arg(program);
    const QString minne = Fel::standardtext(Fel::SlutPaMinne) + u'.';
    const QString val = QStringLiteral("Programmet %1 godtog inte de val det fick.").arg(program);
    if (slag == Zipjobb::Slag::Zip) {
        switch (kod) {
        case 2:
        case 3:
        case 5: return QStringLiteral("Programmet %1 fann ett fel i arkivets format.").arg(program);
        case 4:
        case 8: return minne;
        case 6: return QStringLiteral("En fil i mappen Filmer är för stor för en zipfil.");
        case 9: return QStringLiteral("Programmet %1 avbröts.").arg(program);
        case 10: return QStringLiteral("Programmet %1 kunde inte skriva sin tillfälliga fil.").arg(program);
        case 11:
        case 18: return QStringLiteral("En fil i mappen Filmer kunde inte läsas.");
        case 12: return QStringLiteral("Det fanns inget att lägga i zipfilen.");
        case 14: return QStringLiteral("Den kunde inte skrivas färdigt i mappen för säkerhetskopior.");
        case 15: return QStringLiteral("Den kunde inte öppnas för skrivning i mappen för säkerhetskopior.");
        case 16: return val;
        default: break;
        }
    } else {
        switch (kod) {
        case 1: return QStringLiteral("Alla filer kanske inte packades upp.");
        case 2: return QStringLiteral("En eller flera filer i arkivet är skadade.");
        case 3: return QStringLiteral("Arkivets format är felaktigt.");
        case 4:
        case 5:
        case 6:
        case 7: return minne;
        case 9: return QStringLiteral("Filen är inget zip-arkiv, eller så är den avkortad.");
        case 10: return val;
        case 11: return QStringLiteral("Arkivet innehåller inga filer att packa upp.");
        case 50: return Fel::standardtext(Fel::DiskenFull) + u'.';
        case 51: return QStringLiteral("Arkivet tar slut för tidigt: det är avkortat.");
        case 80: return QStringLiteral("Programmet %1 avbröts.").arg(program);
        case 81: return QStringLiteral("Arkivet är packat eller krypterat på ett sätt som inte kan läsas.");
        case 82: return QStringLiteral("Arkivet är krypterat.");
        default: break;
        }
    }
    return QStringLiteral("Programmet %1 avslutades med felkod %2.").arg(program).arg(kod);
}

ui::Listtext jobbets_meddelande(Zipjobb::Slag slag, bool ok, const ui::Listtext& fel, const QString& mapp)
{
    if (slag == Zipjobb::Slag::Zip) {
        if (ok)
            return ui::Listtext(QStringLiteral("Zipfilen är skapad.\nSökväg: ") + mapp + k_arkiv);
        if (fel.text == k_avbrutet)
            return {};
        ui::Listtext t(QStringLiteral("Zipfilen kunde inte skapas.\n"));
        return t += fel;
    }
    if (ok)
        return ui::Listtext(QStringLiteral("Filmlistorna är återställda från zipfilen."));
    ui::Listtext t(QStringLiteral("Återställningen från zipfilen misslyckades. Filer kan redan ha skrivits.\n"));
    return t += fel;
}

} // namespace zipbackup
