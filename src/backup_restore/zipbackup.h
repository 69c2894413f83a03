#pragma once
// The zip backup: the folder Filmer of the program folder packed into
// backup.zip in the zip backup folder by an external zip tool, and unpacked
// from it by an external unzip tool (Info-ZIP's zip and unzip by default).
//
// The tools run through QProcess with argument lists in the program folder, so
// the archive holds "Filmer/<list>/<file>". An archive counts as made only when
// the zip tool ended with success: it is written under a temporary name and
// only then becomes backup.zip, the former backup.zip becoming backup_old.zip.
// A restore lists the archive first and refuses one that holds anything outside
// Filmer (a name with "..", an absolute name, a link) before anything is
// written.
#include "core/fel.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace zipbackup {

inline const QString k_arkiv = QStringLiteral("backup.zip");
inline const QString k_gammalt_arkiv = QStringLiteral("backup_old.zip");
inline const QString k_inställningsfil = QStringLiteral("zip.ini");
inline const QString k_standard_zip = QStringLiteral("/usr/bin/zip");
inline const QString k_standard_unzip = QStringLiteral("/usr/bin/unzip");

// zip.ini in the program folder: three quoted values, the tools' paths and the
// folder as typed ("" for the default folder).
struct Inställningar {
    QString zip;
    QString unzip;
    QString mapp;
};
// Reads zip.ini; a missing or unreadable file gives the Debian tools and the
// default folder. A file with two values leaves the folder empty.
Inställningar läs_inställningar();
// Writes zip.ini atomically and mirrors it to the automatic backup; throws Fel.
void spara_inställningar(const Inställningar& in);

// The zip backup folder in effect for a typed folder: the text with a trailing
// "/", or the program folder's "Backup/" when it is empty.
QString backupmapp(const QString& typad);

// Whether a path names an existing file (a blank text does not).
bool verktyg_finns(const QString& sökväg);

// Whether an archive entry's name lies inside Filmer: relative, with "/"
// separators, "Filmer" as its first part and no "." or ".." part.
bool säkert_namn(const QString& namn);

// What the unzip tool lists of an archive, checked.
struct Granskning {
    QStringList namn;        // the entries, in archive order
    QString vägran;          // why the archive cannot be restored; empty when it can
    QStringList befintliga;  // files of the program folder an extraction would replace
};
// The refusal of an archive the unzip tool cannot read; the tool's own words
// follow it after a blank line.
inline const QString k_skadat_arkiv = QStringLiteral("Arkivet är skadat och kunde inte läsas.");
// Lists the archive with the unzip tool (waiting for it to end) and checks
// every name. An archive the tool cannot read is refused; any other failure
// of the tool throws Fel with its own words.
Granskning granska(const QString& unzip, const QString& arkiv);

// The failure of a run that was cancelled.
inline const QString k_avbrutet = QStringLiteral("Avbrutet.");

// One run of a tool: started with start(), ended by the process's end with
// `klart`. The zip run writes beside the archive and rotates only on success;
// the unzip run extracts into the program folder.
class Zipjobb : public QObject {
    Q_OBJECT
public:
    enum class Slag { Zip, Unzip };
    Zipjobb(Slag slag, QString verktyg, QString mapp, QObject* förälder = nullptr);
    ~Zipjobb() override;

    // Starts the tool. False (with felText()) when it cannot be started.
    bool starta();
    // Ends the tool; `klart` follows with a failure, and a zip run leaves the
    // archives as they were.
    void avbryt();
    bool kör() const;
    const QString& felText() const { return m_fel; }
    // Waits for the end (tests and the benchmark). True on success.
    bool vänta();

Q_SIGNALS:
    // ok: the tool ended with success (and for zip, the archive is in place);
    // otherwise `fel` says why.
    void klart(bool ok, const QString& fel);

private:
    void avslutad(int kod, QProcess::ExitStatus status);
    Slag m_slag;
    QString m_verktyg;
    QString m_mapp;  // the zip backup folder, with a trailing "/"
    QString m_tillfällig;
    QString m_fel;
    bool m_avbruten = false;
    bool m_klar = false;
    bool m_ok = false;
    std::unique_ptr<QProcess> m_process;
};

// The message that closes a run of the tool for the backup folder `mapp`
// (with a trailing "/"): the archive made, the film lists restored, or why it
// failed (`fel`, as `klart` gave it). Empty for a zip run that was cancelled:
// the archives stand as they were.
QString jobbets_meddelande(Zipjobb::Slag slag, bool ok, const QString& fel, const QString& mapp);

} // namespace zipbackup
