#pragma once
// The operations on whole volumes: copy or move volumes into another film list
// (with their local pictures when asked), give a volume another number, clone a
// volume, and delete volumes (with their pictures when asked). A volume's number
// is only the name of its file, so these copy, rename and delete files and
// change nothing inside them.
//
// Each operation is an object: set up with what the window holds, run with a
// progress callback that may cancel, and answering what was done and what
// failed, each failure a line naming its file. The questions (replace an
// existing volume? delete pictures outside the picture folder?) are the
// window's: an operation never replaces a volume file it was not told to, never
// copies a file onto itself and never overwrites a picture. Volumes are read
// into the operation's own record, never the shared one.
#include "core/listtext.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/volympost.h"
#include "core/volymvandring.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace volymoperationer {

using Framsteg = Volymvandring::Framsteg;

// ---- Volume numbers -----------------------------------------------------------------------

inline constexpr int k_lägsta_nummer = 1;
inline constexpr int k_högsta_nummer = 9999;

// The number as the lists show it: at least four digits.
QString fyrsiffrigt(qint64 nr);
// What the number fields keep of a typed text: the digits "0" to "9" and ".".
QString nummerfilter(const QString& text);
// A number field left: a non-empty text becomes its numeric value (as a number
// conversion reads the text's start, a fraction rounded to a whole number)
// written with at least four digits; an empty text stays empty.
QString nummer_vid_lämnat(const QString& text);
// A volume number as the fields hold it: only digits, 1 to 9999; nothing for
// any other text.
std::optional<int> volymnummer(const QString& text);
// The refusal of a number outside 1 to 9999 (or of a text that is no number).
QString ogiltigt_nummer(const QString& text);

// The proposals of the number fields: every number from 1 to the highest in use
// that no volume file of the folder uses, ascending; with `nästa`, one above
// the highest last (1 for a folder without volumes, nothing when the highest
// is 9999).
QList<int> lediga_nummer(const QString& mapp, bool nästa);

// Whether a folder holds a volume file of that name, letter case ignored (or a
// link of that name).
bool volym_finns(const QString& mapp, const QString& filnamn);

// ---- Pictures of a volume -----------------------------------------------------------------

// A volume's picture references, and whether one is a full path
// (core/bildmapp.h; the move of a volume collects them there too).
using bildmapp::Bildreferenser;
using bildmapp::samla_bilder;
using bildmapp::är_länkad;

// ---- Copying and moving volumes into another film list -------------------------------------

class Volymkopiering {
public:
    // What to do when the target already holds a volume of the target name.
    enum class Befintlig { Hoppa, Ersätt };
    struct Volym {
        Volymplats plats;   // the source (a checked place: an empty `fil` names no file)
        QString målfil;     // the target's file name; empty for the source's name
    };
    struct Indata {
        QList<Volym> volymer;
        QString målmapp;      // the target film list's folder, with a trailing "/"
        // The target's picture folder, where its films look for their
        // pictures; empty for the target's own folder.
        QString målbildmapp;
        bool bilder = false;  // the local pictures go along
        bool flytta = false;  // the sources are deleted once their copy is whole
        Befintlig befintlig = Befintlig::Hoppa;
        // The picture folder of a source film list; unset for the source's own
        // folder. Asked only when the pictures go along.
        std::function<QString(const QString& filmlista)> bildmapp;
    };
    struct Resultat {
        QStringList kopierade;  // the target file names written, in order
        int bilder = 0;         // pictures copied
        // Volumes not copied because the target holds one of that name (or the
        // target is the source itself), as "<film list>/<file>".
        QStringList hoppade;
        // Pictures not copied because the target's picture folder holds another
        // file of that name: the target path. The copied volume's films then
        // show that file; a moved volume's source picture stays.
        QStringList bilder_finns;
        // Source pictures of moved volumes that another volume or a person of
        // the source list still names (bildanvandning.h): copied, and left
        // where they were.
        QStringList kvar;
        QStringList fel;        // what could not be read, copied or deleted, with why
        // A move whose copy is whole but whose source files could not all be
        // deleted: each source file that stays, with why. The copy stands.
        QStringList originalet_kvar;
        bool avbruten = false;
    };

    explicit Volymkopiering(Indata in) : m_in(std::move(in)) {}

    // Volume by volume, in order, through the volume walk. The volume file is
    // written whole beside the target and then put in place (the target's old
    // file, when replaced, stands until then), and mirrored to the backup.
    // Then, when asked, its local pictures that the target's picture folder
    // lacks are copied there; only picture files, never over another file.
    // When moving, the source volume file is deleted for good, and only when
    // the volume and every picture it needed were copied (a volume of another
    // format, whose pictures cannot be read, is not whole); otherwise the
    // source stays and is named. Once every volume is done, the pictures
    // copied for the volumes that left are deleted for good from the source,
    // except those another volume or a person still names (`kvar`).
    // A move writes its plan (core/arbetsplan.h) into the target and every
    // source folder first and removes it at the end, so a move that is stopped
    // is finished at the next load of either list; a plan that cannot be
    // written whole fails the move with nothing changed (`fel` then holds the
    // one line naming the film list). Each volume of a move or a copy goes
    // through arbetsplan::flytta_volym, the step the finishing runs too: a
    // move replaces a target only while it is what the plan found there.
    // A cancel (the progress callback) is heard between volumes: each volume
    // has then come over whole or not at all, a moved one's source is gone and
    // every other source stays, so nothing is left to finish and the plan is
    // removed; the pictures of the volumes that left are cleared from the
    // source as at the end (`avbruten`).
    Resultat kör(const Framsteg& framsteg = {}) const;

private:
    // The pictures copied for one moved volume, with the list they came from.
    struct Flyttade {
        QString mapp;      // the source film list's folder
        QString bildmapp;  // its picture folder
        QStringList bilder;
    };
    void radera_flyttade_bilder(const QList<Flyttade>& flyttade, Resultat& r) const;

    Indata m_in;
};

// A file operation that failed: the error and the file it failed on.
struct Filfel {
    Fel fel;
    QString fil;
    QString rad() const { return fel.felrad(fil); }
};

// The messages that close a copy or a move, each empty when it has nothing
// to say. Nothing copied: the lines (the failures, with the skipped volumes
// where a skip is a failure too) after "Ett fel uppstod under kopieringen:".
ui::Listtext ingenting_kopierat(const QStringList& rader);
// The volumes left out because the target held one of that number, by file name.
ui::Listtext kopieringens_hoppade(const Volymkopiering::Resultat& r);
// A copy that went but not whole: what could not be copied, and the sources
// of a move that stay.
ui::Listtext kopieringens_fel(const Volymkopiering::Resultat& r);
// The pictures the target's picture folder held another file for.
ui::Listtext kopieringens_bilder_finns(const Volymkopiering::Resultat& r);
// The one message after a cancelled copy or move (`flytta`): that it was
// cancelled, the volumes that came over (by target file name), that the others
// stay where they were, then what the other messages above would say.
ui::Listtext kopieringens_avbrott(const Volymkopiering::Resultat& r, bool flytta);

// ---- Renumbering ---------------------------------------------------------------------------

struct Omnumrering {
    QString mapp;  // the film list's folder, with a trailing "/"
    int från = 0;
    int till = 0;

    struct Resultat {
        bool kopierad = false;  // the volume stands under the new number
        bool klar = false;      // ... and the old file is gone
        QString vägran;         // a number that cannot be given (nothing touched)
        std::optional<Filfel> fel;
    };
    // Writes the volume file whole under the new number (replacing a volume
    // there: the window asked), mirrors it to the backup, then deletes the old
    // file for good. A number outside 1 to 9999, or the volume's own, is refused
    // with nothing touched.
    Resultat kör() const;
};

// A renumbering asked for in words: the volume's number as the list shows it
// and the new number as typed. Either the renumbering, or why it cannot be
// made with the title of its message (empty for the program's own).
struct Omnumreringsval {
    std::optional<Omnumrering> omnumrering;
    QString vägran;
    QString titel;
};
// Refused: nothing typed (a typed text is taken as the number field keeps it
// when left, nummer_vid_lämnat), either number outside 1 to 9999 (the text
// that is no number named as it was typed), or the volume's own number.
Omnumreringsval omnumrering(const QString& mapp, const QString& gammalt, const QString& typat);
inline const QString k_inget_nummer = QStringLiteral("Inget nummer angivet");
// The message that closes a renumbering that did not finish: the refusal, or
// the error with the file it failed on. Empty for one that finished.
QString omnumrering_meddelande(const Omnumrering::Resultat& r);

// ---- Cloning -------------------------------------------------------------------------------

struct Kloning {
    QString mapp;  // the film list's folder, with a trailing "/"
    int källa = 0;

    struct Resultat {
        QList<int> nummer;      // the clones made, in order
        bool gränsen = false;   // the list reached 9999 volumes: cloning stopped
        QString vägran;         // a number that cannot be given (nothing touched)
        std::optional<Filfel> fel;  // the clones before it stay
    };
    // Why one clone under the number typed cannot be made: a text that is no
    // volume number from 1 to 9999, or the source's own number (a clone never
    // replaces its source). Empty when it can.
    QString vägran(const QString& nr) const;
    // One clone under `nr`, replacing a volume there (the window asked);
    // refused as vägran() refuses the number written in digits.
    Resultat en(int nr) const;
    // The number of clones typed: a whole number from 1 to 9999 written in
    // digits alone, as the text holds it, for a film list holds at most 9999
    // volumes. Nothing for any other text (letters, a sign, a fraction, a
    // number out of range); vägran_antal() refuses such a text as typed.
    static std::optional<int> antal(const QString& text);
    static QString vägran_antal(const QString& text);
    // `antal` clones, each under the lowest free number from 1 up. A clone
    // made under 9999, or no free number, ends the run with `gränsen`. A
    // count outside 1 to 9999 is refused (`vägran`) before any clone is made.
    Resultat flera(int antal) const;
    // The count as typed, refused as vägran_antal() refuses it.
    Resultat flera(const QString& antal) const;
};

inline const QString k_gränsen =
    QStringLiteral("Du har nått gränsen för filmlistans maximala antal volymer (9.999 st).\nKloning avbryts!");
inline const QString k_eget_nummer = QStringLiteral("En klon kan inte få samma nummer som volymen den görs av!");

// ---- Deleting volumes ----------------------------------------------------------------------

// Deletes volume files with their pictures, as the volume deletion and the
// deletion of search hits both do: first the picture references are read (so
// the window can name the pictures and ask), then place by place the volume
// file goes and after it that volume's chosen pictures.
class Volymborttagning {
public:
    struct Indata {
        QList<Volymplats> platser;  // in order; a place may stand more than once
        QString bildmapp;           // the film list's picture folder
        bool lokala = false;        // the local pictures go too
        bool länkade = false;       // the linked pictures go too
    };
    // What became of one picture reference of a deleted volume.
    enum class Bildutfall {
        Raderad,
        Saknas,   // no file (gone already: another film named it too, or never there)
        Kvar,     // no picture file, or its deletion failed: named in `fel`
        Används,  // another volume or a person still names it (bildanvandning.h): kept
    };
    struct Bild {
        QString referens;  // as the volume stores it
        bool länkad = false;
        Bildutfall utfall = Bildutfall::Saknas;
    };
    struct Resultat {
        QList<qsizetype> raderade;  // the places (indices) whose volume file is gone, in order
        QList<Bild> bilder;         // the chosen pictures of those volumes, linked ones of a volume first
        QStringList fel;            // every volume or picture not deleted, with why
        bool avbruten = false;
    };

    explicit Volymborttagning(Indata in);

    // Reads the picture references of the volumes when pictures are to go
    // too, and which of their files something besides these volumes still
    // names. Returns false when cancelled.
    bool förbered(const Framsteg& framsteg = {});
    // The existing picture files that would be deleted, as stored (linked
    // ones first test as paths, local ones in the picture folder), each once;
    // those something else still names are left out.
    QStringList bilder() const;
    // The existing pictures that would be deleted outside the picture folder.
    QStringList utanför() const;

    // Place by place: a place that names no file is named in `fel`; a missing
    // volume file is passed over; a volume whose pictures are to go but that
    // could not be read as a volume of the current format is left whole and
    // named. Otherwise the volume file goes, then its chosen pictures that
    // still exist; only files of a picture type are deleted as pictures. A
    // picture that another volume or a person still names stays: one named
    // outside these volumes always, one named by a later volume of the run
    // until that volume is gone too (a volume that stays, or is not reached
    // after a cancel, keeps every picture it names). Every file goes through
    // the desktop's delete (to the trash when the setting says so); a file
    // that cannot go stays and is named. The whole run is one deletion run
    // (Skrivbord::Omgång): the trash question may be answered for the rest of
    // it, and ending it there stops the run as a cancel does (`avbruten`):
    // the file asked about and every one after it stay, unnamed.
    Resultat kör(const Framsteg& framsteg = {});

    const QList<Volymplats>& platser() const { return m_in.platser; }

private:
    struct Volym {
        QString läsfel;
        bool läst = false;
        Bildreferenser bilder;
    };
    // Which of the chosen pictures something outside these volumes names, and
    // which volume files of the run name each picture (both by file key).
    void läs_användning();
    bool används_utanför(const QString& fil) const;

    Indata m_in;
    QList<Volym> m_volymer;  // one per place
    bool m_förberedd = false;
    QSet<QString> m_används_utanför;
    QHash<QString, QSet<QString>> m_namnges_av;  // picture key -> volume files of the run naming it
};

// The deletion of volumes of one film list by number.
class Volymradering {
public:
    struct Indata {
        QString mapp;             // the film list's folder, with a trailing "/"
        QString bildmapp;         // its picture folder
        QStringList nummer;       // volume numbers as the list shows them ("0012"), in row order
        bool lokala = false;      // "Ta bort lokala bilder"
        bool länkade = false;     // "Ta bort länkade bilder"
    };
    struct Resultat {
        QStringList raderade;     // the numbers whose volume file is gone
        int bilder = 0;           // picture files deleted
        // Pictures kept because another volume or a person still names them,
        // as stored, each once.
        QStringList använda;
        QStringList fel;          // every volume or picture not deleted, with why
        bool avbruten = false;
    };

    // Each number is deleted once.
    explicit Volymradering(const Indata& in);

    bool förbered(const Framsteg& framsteg = {}) { return m_borttagning.förbered(framsteg); }
    QStringList bilder() const { return m_borttagning.bilder(); }
    QStringList utanför() const { return m_borttagning.utanför(); }
    Resultat kör(const Framsteg& framsteg = {});

private:
    Volymborttagning m_borttagning;
};

// The message after a deletion that left files behind: each with its error;
// for the deletion of one volume whose file stayed (`en_volym`), said as an
// error of the deletion. Empty when everything went.
ui::Listtext raderingens_meddelande(const Volymradering::Resultat& r, bool en_volym);

// The lines that name pictures outside the picture folder before they are
// deleted: the first ones named, the rest counted. No line break at the end.
ui::Listtext bilder_utanför(const QStringList& utanför);
// The question before such pictures are deleted with a volume.
ui::Listtext fråga_utanför(const QStringList& utanför);

} // namespace volymoperationer
