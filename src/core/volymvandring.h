#pragma once
// The one walk over volumes: the volume files of a film list, the volumes named
// by selection entries, or every film list. Loading the main list, counting,
// searching, statistics, export, backup, the bulk tools and the conversion all
// walk through here. Each volume is read into the walk's own record (never the
// shared app().aktuell_volympost); progress and cancel go through one callback;
// the result names every file that could not be read.
#include "volympost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One volume file to visit.
struct Volymplats {
    QString filmlista;  // the film list's name (its folder's name)
    QString mapp;       // the film list's folder, with a trailing "/"
    QString fil;        // the file name, "NNNN.flm"
    QString urvalsrad;  // the selection entry that named it; empty when a whole list is walked

    QString sökväg() const { return mapp + fil; }
    // The volume number from the file name; 0 when the name holds none.
    int volymnr() const;
    // The number as it stands in the file name ("0012").
    QString volymtext() const;
};

// A file that could not be read.
struct Vandringsfel {
    QString sökväg;
    int nummer = 0;  // the error number (Fel)
    QString text;    // the error's description
};

struct Vandringsresultat {
    qint32 lästa = 0;         // volumes handed to the visitor
    qint32 äldre_format = 0;  // files of another format that were skipped
    QList<Vandringsfel> fel;  // files that failed, in walk order
    bool avbruten = false;    // the progress callback cancelled the walk
    bool stoppad = false;     // the visitor ended the walk

    // One line per failed file: "<file name>: [<nummer>] - <text>".
    QString felrapport() const;
};

class Volymvandring {
public:
    // The *.flm files of one folder, in ascending name order.
    static Volymvandring filmlista(const QString& mapp);
    // The volumes named by selection entries (four digits and twenty flags) in
    // the given folder, in entry order. An entry that is not of that form is
    // reported as a failure of its own (Fel 13) and not read.
    static Volymvandring urval(const QString& mapp, const QStringList& urvalsrader);
    // The *.flm files of every film list, the lists in the program's order.
    static Volymvandring alla_filmlistor();
    // Exactly these places.
    static Volymvandring platser(QList<Volymplats> platser);

    const QList<Volymplats>& platserna() const { return m_platser; }
    qint32 antal() const { return qint32(m_platser.size()); }

    // What happens to a file of another format: skipped and counted (the
    // default), or handed to the visitor with Volymstatus::AnnatFormat (the
    // record then holds only the marker).
    enum class Äldre { Hoppa, Lämna };
    Volymvandring& äldre_format(Äldre val);

    // Receives each volume read; returns false to end the walk.
    using Besökare = std::function<bool(const Volymplats&, const volympost&, Volymstatus)>;
    // Called before each file with the files done and the total; returns false
    // to cancel the walk.
    using Framsteg = std::function<bool(qint32 klara, qint32 totalt)>;

    Vandringsresultat kör(const Besökare& besökare, const Framsteg& framsteg = {}) const;

private:
    QList<Volymplats> m_platser;
    QStringList m_felaktiga_urvalsrader;
    Äldre m_äldre = Äldre::Hoppa;
};

// The program's usual progress: yields to pending events and cancels when
// app().avbryt_begärt is set, resetting the flag.
Volymvandring::Framsteg avbryt_vid_begäran();
