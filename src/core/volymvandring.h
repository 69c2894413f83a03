#pragma once
// The one walk over volumes: the volume files of a film list, the volumes named
// by selection entries, or every film list. Loading the main list, counting,
// searching, statistics, export, backup, the bulk tools and the conversion all
// walk through here. Each volume is read into the walk's own record (never the
// shared app().aktuell_volympost); progress and cancel go through one callback;
// the result names every file that could not be read.
//
// The files are read and decoded on worker threads, a few volumes ahead of the
// visitor; the visitor and the progress callback still run on the calling
// thread, volume by volume in walk order, so a visitor sees exactly what a walk
// on one thread shows it. Per-volume work without shared state (building rows,
// testing criteria, encoding and writing the volume's own file) goes into a
// step that runs where the volume was read.
#include "volympost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// One volume file to visit.
struct Volymplats {
    QString filmlista;  // the film list's name (its folder's name)
    QString mapp;       // the film list's folder, with a trailing "/"
    QString fil;        // the file name, "NNNN.flm"
    QString urvalsrad;  // the selection entry (or "<film list>/<number>") that named it; empty when a whole list is walked

    // A selection entry that is not of the entry form names no file: its place
    // has an empty `fil` and is reported as a failure, never read.
    bool har_fil() const { return !fil.isEmpty(); }
    QString sökväg() const { return mapp + fil; }
    // The volume number from the file name; 0 when the name holds none.
    int volymnr() const;
    // The number as it stands in the file name ("0012"): the name without its
    // ".flm".
    QString volymtext() const;
};

// A file that could not be read.
struct Vandringsfel {
    QString sökväg;     // empty for a selection entry that names no file
    int nummer = 0;     // the error number (Fel)
    QString text;       // the error's description
    QString urvalsrad;  // the selection entry, when the walk went by entries

    // The file name, or for an entry that names no file the entry in the
    // program's words ("Felaktig urvalsrad ''...''").
    QString namn() const;
};

struct Vandringsresultat {
    qint32 lästa = 0;         // volumes handed to the visitor
    qint32 äldre_format = 0;  // files of another format met (skipped, or handed over with Äldre::Lämna)
    QList<Vandringsfel> fel;  // files that failed, in walk order
    bool avbruten = false;    // the progress callback cancelled the walk
    bool stoppad = false;     // the visitor ended the walk

    // One line per failed file: "<file name>: [<nummer>] - <text>", joined by
    // line breaks; empty when nothing failed.
    QString felrapport() const;
    // The same lines as a list, for a message that names them (core/listtext.h).
    QStringList felrader() const;
};

// A volume as a hit row names it: its film list and its number as the lists
// show it ("0012").
struct Volymnamn {
    QString filmlista;
    QString nr;
};

class Volymvandring {
public:
    // The *.flm files of one folder, in ascending name order.
    static Volymvandring filmlista(const QString& mapp);
    // These files of one folder, in the order given (a listing the caller keeps).
    static Volymvandring filer(const QString& mapp, const QStringList& filnamn);
    // The volumes named by selection entries (four digits and twenty flags) in
    // the given folder, in entry order. An entry that is not of that form is
    // reported as a failure of its own (Fel 13) and not read.
    static Volymvandring urval(const QString& mapp, const QStringList& urvalsrader);
    // The *.flm files of every film list, the lists in the program's order.
    static Volymvandring alla_filmlistor();
    // Named volumes, in the order given, each in its film list's folder. A
    // number that is not four ASCII digits, or a film list name that cannot
    // name a film list folder, names no file: its place is reported as a
    // failure of its own (Fel 13, the entry "<film list>/<number>") and not
    // read. So no malformed row ever names a file to read, copy or delete.
    static Volymvandring volymer(const QList<Volymnamn>& namn);
    // Exactly these places.
    static Volymvandring platser(QList<Volymplats> platser);

    // Whether a selection entry names a volume: four ASCII digits and twenty
    // flag digits.
    static bool är_urvalsrad(const QString& rad);
    // Whether a text is a volume number as file names hold it: four ASCII digits.
    static bool är_volymnummer(const QString& nr);

    const QList<Volymplats>& platserna() const { return m_platser; }
    qint32 antal() const { return qint32(m_platser.size()); }

    // What happens to a file of another format: skipped and counted (the
    // default), or handed to the visitor with Volymstatus::AnnatFormat (the
    // record then holds only the marker).
    enum class Äldre { Hoppa, Lämna };
    Volymvandring& äldre_format(Äldre val);

    // How much of each file is read: the whole volume (the default), only its
    // head: the marker, the archive number, the bought flag and the film count,
    // the rest of the record left empty (for counting), or nothing: the visitor
    // gets each checked place with an empty record and Volymstatus::Aktuell,
    // whether its file exists or not, for work on the files themselves
    // (deleting, copying) with the walk's progress, cancel and entry check.
    // Such a walk runs on the calling thread, unless its work is a writing
    // step (kör_med_skrivsteg), each on its own file.
    enum class Läsning { Hel, Huvud, Ingen };
    Volymvandring& läsning(Läsning val);

    // A file that fails ends the walk (it is the one entry of `fel`), for callers
    // that report one error and stop; by default the walk goes on to the next.
    Volymvandring& stanna_vid_fel(bool ja = true);

    // How many threads read the files: 0 (the default) follows the machine
    // (standard_trådar()), 1 reads every file on the calling thread. A walk
    // that reads nothing (Läsning::Ingen) runs on the calling thread but for a
    // writing step.
    // Files are read ahead of the visitor, so a visitor that changes a file
    // the walk has still to visit walks with one thread.
    Volymvandring& trådar(int antal);
    // The threads a walk uses by default: KINOVALVET_THREADS when it holds a
    // number of at least 1, else the cores the process may run on.
    static int standard_trådar();
    // The cores the process may run on (its CPU affinity), at least 1.
    static int tillgängliga_kärnor();
    // The threads this walk will use (at least 1).
    int trådantal() const;

    // Receives each volume read; returns false to end the walk.
    using Besökare = std::function<bool(const Volymplats&, const volympost&, Volymstatus)>;
    // Called before each file with the files done and the total; returns false
    // to cancel the walk. While the calling thread waits for a volume another
    // thread is reading, it is called again with the same numbers every few
    // milliseconds, so a cancel is heard however slow that volume is.
    using Framsteg = std::function<bool(qint32 klara, qint32 totalt)>;

    // Walks the places in order. The record handed over is the walk's own,
    // emptied (Module1::töm_volympost) before each read so that nothing of one
    // volume shows in the next; it is valid only during the call. A read error
    // (Fel) is recorded with its file and the walk goes on; an exception thrown by
    // the visitor or the progress callback leaves the walk. The progress
    // callback is called before each place is handed over, and a cancel there
    // hands over nothing more, however far the readers had gone.
    Vandringsresultat kör(const Besökare& besökare, const Framsteg& framsteg = {}) const;

    // The same with a step of the visitor's work done where the volume was
    // read: `steg(plats, post, status)` runs on a worker thread for every
    // volume the visitor will get, and its result comes to
    // `besök(plats, post, status, resultat)` on the calling thread with the
    // volume. The step may touch nothing shared that can change (no app(), no
    // settings record, no windows): what it needs it captures by value or as
    // data that stays unchanged for the walk. An exception from the step leaves
    // the walk when its volume's turn comes.
    //
    // With several threads the step runs on the readers' threads, and on the
    // calling thread for the places it reads while it would otherwise wait
    // for the next volume.
    //
    // The result comes to the visitor as an rvalue in its slot: a visitor that
    // takes it as `T&&` and moves out what it keeps leaves the rest (a
    // vector's buffer, say) to be freed where the slot is filled next, on a
    // reader's thread. Freed on the calling thread, memory a reader allocated
    // takes that reader's allocator lock, and on a busy machine the calling
    // thread, which the whole walk waits on, then waits for a reader that
    // is not running.
    template <class Steg, class Besök>
    Vandringsresultat kör_med_steg(const Steg& steg, const Besök& besök, const Framsteg& framsteg = {}) const
    {
        return kör_med_steg_i_fack(steg, besök, framsteg, false);
    }

    // The same for a step that writes its own volume's file (the only file it
    // may change; the file has been read by then): the steps run in the order
    // the threads come to them and each one's result, what it wrote or the
    // failure it met, comes to the visitor in walk order. A cancel, or a
    // visitor that ends the walk, stops the readers from taking more places;
    // the places already taken are finished and handed over all the same
    // (their visitor's answer no longer matters), so that every step that ran
    // reaches the visitor and nothing written goes unreported.
    template <class Steg, class Besök>
    Vandringsresultat kör_med_skrivsteg(const Steg& steg, const Besök& besök, const Framsteg& framsteg = {}) const
    {
        return kör_med_steg_i_fack(steg, besök, framsteg, true);
    }

private:
    template <class Steg, class Besök>
    Vandringsresultat kör_med_steg_i_fack(const Steg& steg, const Besök& besök, const Framsteg& framsteg,
                                          bool alla_tagna) const
    {
        using T = std::decay_t<std::invoke_result_t<const Steg&, const Volymplats&, const volympost&, Volymstatus>>;
        const qint32 antal_fack = fackantal(alla_tagna);
        // One more than the ring: the spare slot (kör_i_fack).
        std::vector<std::optional<T>> fack(static_cast<size_t>(antal_fack) + 1);
        return kör_i_fack(
            antal_fack,
            [&](qint32 f, const Volymplats& p, const volympost& v, Volymstatus s) { fack[size_t(f)].emplace(steg(p, v, s)); },
            [&](qint32 f, const Volymplats& p, const volympost& v, Volymstatus s) {
                return besök(p, v, s, std::move(*fack[size_t(f)]));
            },
            framsteg, alla_tagna);
    }

    // The walk itself: volumes are read into a ring of `antal_fack` slots
    // (fackantal()), each with its own record; `arbete` runs where a slot's
    // volume was read, `besökare` on the calling thread, both with the slot's
    // number. With `alla_tagna`, the places taken when the walk ends are
    // finished and handed over (kör_med_skrivsteg).
    using Fackarbete = std::function<void(qint32 fack, const Volymplats&, const volympost&, Volymstatus)>;
    using Fackbesökare = std::function<bool(qint32 fack, const Volymplats&, const volympost&, Volymstatus)>;
    Vandringsresultat kör_i_fack(qint32 antal_fack, const Fackarbete& arbete, const Fackbesökare& besökare,
                                 const Framsteg& framsteg, bool alla_tagna) const;
    // The ring's slots: one for a walk on one thread. A writing step may run
    // on several threads also when the walk reads nothing.
    qint32 fackantal(bool skrivsteg) const;

    QList<Volymplats> m_platser;
    Äldre m_äldre = Äldre::Hoppa;
    Läsning m_läsning = Läsning::Hel;
    bool m_stanna_vid_fel = false;
    int m_trådar = 0;
};

// The program's usual progress: lets pending events run and cancels when
// app().avbryt_begärt is set, resetting the flag. Events run at the first
// place and then whenever händelseintervall() has passed since they last ran,
// not before every place: asking for events costs more than a small volume
// takes to read. So the window is served and a cancel is heard within the
// interval and the time of one volume.
Volymvandring::Framsteg avbryt_vid_begäran();
// The same, letting pending events run before every place: for a run whose
// every step changes files (a deletion), so that a cancel asked for while a
// step ran is heard before the next step begins.
Volymvandring::Framsteg avbryt_före_varje_steg();
// How long the usual progress goes without letting events run: a few
// milliseconds by default, 0 to let them run before every place (for a test
// that acts at a given place). Program-wide; set it from the calling thread.
std::chrono::milliseconds händelseintervall();
void sätt_händelseintervall(std::chrono::milliseconds intervall);
