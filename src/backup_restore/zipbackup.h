#pragma once
// The zip backup: the folder Filmer of the program folder packed into
// backup.zip in the zip backup folder by an external zip tool, and unpacked
// from it by an external unzip tool (Info-ZIP's zip and unzip by default).
//
// The tools run through QProcess with argument lists in the program folder, so
// the archive holds "Filmer/<list>/<file>". An archive counts as made only when
// the zip tool ended with success: it is written under a temporary name and
// only then becomes backup.zip, the former backup.zip becoming backup_old.zip.
// A restore lists and tests the archive first and refuses, before anything is
// written, one that is damaged, holds anything outside Filmer (a name with
// "..", an absolute name, a link), or would go where the program may not
// write or the disk has no room.
//
// What the tools print is never shown to the user: a failure is said in the
// program's words, from what the program can see itself and from the exit
// codes the tools document. Their error output goes to the program's log
// (its warnings on standard error) alone.
#include "core/fel.h"
#include "core/listtext.h"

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
    ui::Listtext vägran;     // why the archive cannot be restored; empty when it can
    QStringList befintliga;  // files of the program folder an extraction would replace
    qint64 storlek = 0;      // the entries' size unpacked, in bytes
};
// The first line of the refusal of an archive the unzip tool cannot read; its
// cause follows on the next line.
inline const QString k_skadat_arkiv = QStringLiteral("Arkivet är skadat och kunde inte läsas.");
// The last line of every refusal of an archive.
inline const QString k_inget_återställt = QStringLiteral("Ingenting har återställts.");
// Checks an archive before anything is extracted from it: that the program
// may read it, that the unzip tool can list it and finds every entry whole
// (waiting for the tool), that every name lies inside Filmer and none is a
// link, that every folder it writes into can be written (or created), and that
// the disk has room for what it unpacks beyond the files it replaces. A
// refusal is said in the program's words, never the tool's. A tool that
// cannot be started, or fails in a way that says nothing of the archive,
// throws Fel.
Granskning granska(const QString& unzip, const QString& arkiv);

// Why the folder Filmer cannot be packed into the zip backup folder `mapp`
// (with a trailing "/") now: the folder missing or not writable, Filmer
// missing, files in Filmer the program may not read (named). Empty when it
// can.
ui::Listtext zipvägran(const QString& mapp);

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

    // An unzip run: the archive as granska() found it, so that a failure can
    // name the film lists that could not be written.
    void sätt_granskning(const Granskning& g) { m_namn = g.namn; }

    // Starts the tool. False (with felText()) when it cannot be started.
    bool starta();
    // Ends the tool; `klart` follows with a failure, and a zip run leaves the
    // archives as they were.
    void avbryt();
    bool kör() const;
    const ui::Listtext& felText() const { return m_fel; }
    // Waits for the end (tests and the benchmark). True on success.
    bool vänta();

Q_SIGNALS:
    // ok: the tool ended with success (and for zip, the archive is in place);
    // otherwise `fel` says why, in the program's words: what the program finds
    // itself (a folder that cannot be written, a file that cannot be read, a
    // full disk) before the meaning of the tool's exit code.
    void klart(bool ok, const QString& fel);

private:
    void avslutad(int kod, QProcess::ExitStatus status);
    ui::Listtext orsak(int kod, bool kraschade) const;
    Slag m_slag;
    QString m_verktyg;
    QString m_mapp;  // the zip backup folder, with a trailing "/"
    QString m_tillfällig;
    QStringList m_namn;
    ui::Listtext m_fel;
    bool m_avbruten = false;
    bool m_klar = false;
    bool m_ok = false;
    std::unique_ptr<QProcess> m_process;
};

// Why a tool ended without success, from the exit codes the tools document
// (Info-ZIP's zip and unzip), or naming the program and its code when the
// code means nothing known; `kraschade`: it did not end by itself.
QString verktygets_orsak(Zipjobb::Slag slag, const QString& verktyg, int kod, bool kraschade = false);

// The message that closes a run of the tool for the backup folder `mapp`
// (with a trailing "/"): the archive made, the film lists restored, or why it
// failed (`fel`, as `klart` gave it). Empty for a zip run that was cancelled:
// the archives stand as they were.
ui::Listtext jobbets_meddelande(Zipjobb::Slag slag, bool ok, const ui::Listtext& fel, const QString& mapp);

} // namespace zipbackup
