#pragma once
// The one text-file module. Data and settings files are Windows-1252 with CR LF.
// Readers also take LF and lone CR line ends, and read a file that is valid UTF-8
// with non-ASCII bytes as UTF-8. Writers write Windows-1252, or UTF-8 when the text
// holds a character Windows-1252 cannot hold or when its Windows-1252 bytes would
// read back as another text; every written text reads back unchanged. Writers
// replace the file atomically.
#include "fel.h"
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace textfil {

enum class Kodning { Windows1252, Utf8 };

// Bytes to text: UTF-8 when the bytes are valid UTF-8 holding a non-ASCII byte
// (a leading byte-order mark is dropped), Windows-1252 otherwise.
QString avkoda(const QByteArray& bytes, Kodning* kodning = nullptr);
QString avkoda_1252(const QByteArray& bytes);

// Text to bytes: Windows-1252 when every character fits and avkoda() gives the
// same text back, else UTF-8.
QByteArray koda(const QString& text, Kodning* kodning = nullptr);
bool ryms_i_1252(const QString& text);
QByteArray koda_1252(const QString& text);  // unmappable characters become '?'

// A text encoded in pieces, each where it was built (on any thread), then
// joined in order: the joined bytes are exactly what koda() gives the whole
// text. A piece before the last should end with an ASCII character (a line
// end does); when one does not, the join encodes the whole text again.
struct Kodstycke {
    QByteArray bytes;          // Windows-1252, or UTF-8 when the piece cannot be held in it
    bool utf8 = false;         // `bytes` are UTF-8
    bool hög = false;          // the Windows-1252 bytes hold a byte of 0x80 or more
    bool giltig_utf8 = true;   // the Windows-1252 bytes would also read as UTF-8
    bool ascii_slut = true;    // the piece is empty or ends with an ASCII character
    bool börjar_med_bom = false;  // the text begins with U+FEFF
};
Kodstycke koda_stycke(const QString& text);
// The pieces joined (consumed), in order.
QByteArray foga_stycken(std::vector<Kodstycke>& stycken, Kodning* kodning = nullptr);

// Reads a whole file as text. Throws Fel 53/76/75.
QString läs(const QString& sökväg);
// Reads a file as lines; CR LF, LF and lone CR end a line. A last line without an
// end is a line; an empty file gives no lines.
QStringList läs_rader(const QString& sökväg);
QStringList dela_rader(const QString& text);

// Writes bytes atomically: a read-only attribute is cleared first, the new file is
// written beside the old one, synced, and renamed over it only when complete, so
// at every moment the old file or the new one stands at the path. A path that
// is a symbolic link replaces the file the link names. `ändrad`, when valid,
// becomes the new file's modification time. Throws Fel (76 folder missing, 75
// access denied, 61 disk full, 57 other) and leaves the old file whole on
// failure.
void skriv_atomiskt(const QString& sökväg, const QByteArray& bytes, const QDateTime& ändrad = {});
// The pieces (consumed) written as skriv_atomiskt writes foga_stycken(stycken),
// the same bytes, without first joining them into one copy where they can go
// to the file as they are.
void skriv_stycken_atomiskt(const QString& sökväg, std::vector<Kodstycke>& stycken);
// A whole file's bytes, unchanged. A missing file or a folder throws läsfel, a
// read that fails part way Fel 57 (never a part of the file).
QByteArray läs_binärt(const QString& sökväg);
// Copies a file whole through skriv_atomiskt: the target is replaced only once
// the copy is complete. `ändrad` as there. Throws Fel.
void kopiera_atomiskt(const QString& från, const QString& till, const QDateTime& ändrad = {});
// Whether two paths name one file: through links when both exist, else as
// paths once cleaned.
bool samma_fil(const QString& a, const QString& b);
// Writes text with the writer's encoding rule.
void skriv(const QString& sökväg, const QString& text);
// Writes lines, each followed by CR LF.
void skriv_rader(const QString& sökväg, const QStringList& rader);

// The writer's temporary file beside the target is named "." + the target's
// name + ".kvtmp-" + six letters A-Z and a-z (".0012.flm.kvtmp-aFEofv") and
// stays locked until it is renamed into place. Where the file system allows it,
// the file has no name at all until its contents are complete and synced;
// elsewhere it has its name from the start. A write killed while the name
// exists leaves it behind; nothing else is ever named so.
bool är_tillfällig_fil(const QString& filnamn);
// Whether writers may keep the file unnamed while they write (the default);
// tests turn it off to try the way of file systems that cannot.
void använd_namnlösa_filer(bool ja);
// Removes from a folder what killed writes left there: regular files named as
// above that no running write holds locked (so a second instance of the program
// writing into the same folder loses nothing). Other files, links and folders
// are never touched. Returns how many were removed. The first write into a
// folder in a run does this for that folder.
int rensa_tillfälliga_filer(const QString& mapp);

// Clears read-only so the file can be replaced; missing files are ignored.
void rensa_attribut(const QString& sökväg);

// Error for a file that cannot be opened for reading.
Fel läsfel(const QString& sökväg);

} // namespace textfil
