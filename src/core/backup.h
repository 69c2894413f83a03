#pragma once
// The automatic backup copy that follows a write of a data or settings file.
#include <QObject>
#include <QSet>
#include <QString>

namespace Module1 {
// Mirrors a file that lies inside the program folder into the backup folder at the
// same relative path, when automatic backup is on. A mirror whose modification
// time (to the second) equals the file's is left alone; a copy takes over the
// file's modification time. A copy that fails (the backup folder missing or not
// named, a folder of the mirror that cannot be made, a mirror that cannot be
// written) is handed to backup::speglingsfel(), which tells the user once.
void kopiera_till_backup(const QString& sökväg);

// Copies a picture of a picture folder outside the list folders into
// "-Bildmappar-/<last folder name>/" of the backup folder, when pictures are
// included in the backup. `mapp` gets a trailing "/" when it lacks one.
// Failures go to backup::speglingsfel() as above.
void kopiera_bild_till_backup(const QString& filnamn, QString& mapp);
} // namespace Module1

namespace backup {
// The backup folder of the settings with a trailing "/", or empty when automatic
// backup names no existing folder.
QString backupmapp();

// What one copy into the backup folder did.
struct Utfall {
    enum class Slag {
        Ingenting,   // nothing to copy: the backup (or its pictures) off, the file
                     // missing, or a file outside the program folder
        Aktuell,     // the copy was up to date
        Kopierad,
        Misslyckad,
    };
    Slag slag = Slag::Ingenting;
    // For a failure: what could not be done and why, in the program's words
    // ("Mappen ''/spegel/Filmer'' kan inte skapas: Inte en mapp").
    QString orsak{};
    // The failure lies in the backup folder or a folder of the mirror, not in
    // the one file: every other file bound for that folder fails alike.
    bool mappfel = false;

    bool misslyckad() const { return slag == Slag::Misslyckad; }
    bool lyckad() const { return slag == Slag::Aktuell || slag == Slag::Kopierad; }
};

// The automatic backup copy as values taken once on the calling thread, for
// work on other threads: kopiera() does what Module1::kopiera_till_backup does
// with the settings as they were then, reads no settings itself and tells no
// one; its caller reports the failure.
struct Spegling {
    bool på = false;      // automatic backup on
    QString backupmapp;   // the folder of the settings with a trailing "/"; empty when none is named
    QString programmapp;
    static Spegling nu();
    Utfall kopiera(const QString& sökväg) const;
};
// Why the backup folder `backupmapp` (the setting's text) cannot take
// copies: none is named, it cannot be reached, or (with `skrivbar`) the
// program may not write into it. Empty when it can.
QString backupmappens_hinder(const QString& backupmapp, bool skrivbar = false);
// The picture copy of Module1::kopiera_bild_till_backup, telling no one.
Utfall kopiera_bild(const QString& filnamn, QString& mapp);
// Copies `källa` to `mål` when the target is missing or its modification time to
// the second differs; the copy keeps the source's time and replaces the target
// by one rename when complete, so the old copy stands until then. A failure
// names the target, or the source when it cannot be read, and why.
Utfall kopiera_om_ändrad(const QString& källa, const QString& mål);

// The automatic copy's failures in this run of the program, so that a backup
// that is not made never goes unsaid, while a save is not met by a message
// for every file. The first failure is said at once in one message (which
// file, which backup folder, why); the files that fail after it are counted
// and not said, until every file whose copy failed has been copied again (by
// a later save or a synchronisation): the next failure after that is said
// anew. Only on the program's main thread.
class Speglingsfel : public QObject {
    Q_OBJECT
public:
    // The outcome of a copy of `fil` into `backupmapp`; a failure is said
    // unless `tyst` (a run that reports its failures itself).
    void ta_emot(const QString& fil, const Utfall& u, const QString& backupmapp, bool tyst = false);

    // The files whose last copy failed and that have not been copied since.
    int antal() const { return int(m_saknas.size()); }
    // Why the last copy failed.
    QString senaste_orsak() const { return m_senaste; }
    // The text that says the count, for the backup settings; empty when
    // nothing is missing.
    QString sammanfattning() const;

Q_SIGNALS:
    void andrat();

private:
    QSet<QString> m_saknas;
    QString m_senaste;
    bool m_sagt = false;
};
Speglingsfel& speglingsfel();

// The message said at the first failure.
QString speglingsfelets_text(const QString& fil, const Utfall& u, const QString& backupmapp);

// The mirror folder of a picture folder inside `bildmappar` ("-Bildmappar-/" of
// the backup folder), with a trailing "/", created when missing: named after
// the folder's last name, or "<name> (2)" and up when another picture folder of
// that last name has it (the file k_bildspegelns_källa in each mirror names the
// folder it mirrors). Empty when it cannot be made.
inline const QString k_bildspegelns_källa = QStringLiteral(".bildmapp");
QString bildspegel(const QString& bildmappar, const QString& källa);

// backup_info.ini in a film list's folder: its first line is the number of
// editor saves into the list since its last backup.
inline const QString k_ändringsfil = QStringLiteral("backup_info.ini");
// The change counter of the film list in `listmapp` (with a trailing "/"), the
// one reading for the editor that counts and the reminder at exit. The first
// line, blanks around it dropped, is a decimal integer with an optional sign;
// the counter is a 16-bit number, so one beyond that range reads as the nearest
// end of it (40000 as 32767: at least as many changes as the counter can
// hold). A missing file, an empty one or a first line that is no such number
// counts as 0.
int läs_ändringsräknare(const QString& listmapp);
} // namespace backup
