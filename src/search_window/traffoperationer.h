#pragma once
// What the search window does with the volumes behind the hits: delete them
// (and their pictures), list the pictures they use, copy them into another
// film list, and create the empty film list to copy into. Each operation is an
// object: set up with what the window holds, run with a progress callback that
// may cancel, and answering what was done and what failed, each failure named.
// Volumes are read into the operation's own record, never the shared one.
#include "core/listtext.h"
#include "core/volympost.h"
#include "core/volymvandring.h"
#include "maintenance/volymoperationer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace träffoperationer {

using Framsteg = Volymvandring::Framsteg;

// Messages of the operations.
inline const QString k_radera_fråga_början = QStringLiteral("Detta kommer att radera alla volymer i sökresultatet (");
inline const QString k_radera_fråga_slut = QStringLiteral(" st).\nVill du göra detta?");
inline const QString k_radera_titel = QStringLiteral("Radera sökresultat?");
inline const QString k_inga_att_radera = QStringLiteral("Det finns inga poster i sökresultat-listan att radera.");
inline const QString k_inga_poster = QStringLiteral("Det finns inga poster i sökresultat-listan.");
inline const QString k_inga_att_kopiera = QStringLiteral("Det finns inga poster i sökresultat-listan att kopiera.");
inline const QString k_radera_bilder_flera =
    QStringLiteral("Du kan inte välja att radera bilder när sökresultatet är baserat på flera filmlistor!");
inline const QString k_ej_raderade = QStringLiteral("Ej raderade:");
inline const QString k_ny_filmlista_fråga = QStringLiteral("Skriv in namnet för den nya filmlistan.");
inline const QString k_ny_filmlista_titel = QStringLiteral("Ny filmlista");
inline const QString k_namnet_används = QStringLiteral("Namnet används redan av en annan filmlista!");
inline const QString k_skapa_fel = QStringLiteral("Ett fel uppstod då filmlistan skulle skapas!");
inline const QString k_skapa_plats = QStringLiteral("Sök, skapa filmlista");
inline const QString k_bildförklaring =
    QStringLiteral("Bilder som kopieras, hamnar i samma mapp som filmlistans filmer: ");
// The note when the target film list keeps its pictures in a folder of its own.
inline const QString k_bildförklaring_bildmapp = QStringLiteral("Bilder som kopieras, hamnar i filmlistans bildmapp: ");

// The picture references of a volume and the picture rules, shared with the
// volume operations.
using volymoperationer::Bildreferenser;
using volymoperationer::samla_bilder;
using volymoperationer::är_länkad;

// ---- Deleting the hit volumes -------------------------------------------------------

class Radering {
public:
    struct Indata {
        QString volymmapp;        // the hits' film list folder, with a trailing "/"
        QString bildmapp;         // that film list's picture folder
        QStringList urvalsrader;  // the selection entries: one per hit volume
        bool lokala = false;      // "Radera lokala bilder"
        bool länkade = false;     // "Radera länkade bilder"
    };
    struct Resultat {
        int volymer = 0;
        int lokala = 0;
        int länkade = 0;
        // References not deleted (their file was missing, is no picture, or
        // could not be deleted), for the two lists under "Ej raderade:".
        QStringList ej_lokala;
        QStringList ej_länkade;
        // Every volume or picture that could not be deleted (or read), with why.
        QStringList fel;
        bool avbruten = false;
        QStringList raderade;  // the numbers ("0012") of the volumes whose file is gone, in order
    };

    explicit Radering(const Indata& in);

    // Reads the picture references of the hit volumes when pictures are to go
    // too, so the question can name them first. Returns false when cancelled.
    bool förbered(const Framsteg& framsteg = {}) { return m_borttagning.förbered(framsteg); }
    // The question: the number of volumes and, when pictures go too, the linked
    // pictures that lie outside the film list's picture folder.
    ui::Listtext fråga() const;
    // Existing pictures that would be deleted outside the picture folder.
    QStringList utanför() const { return m_borttagning.utanför(); }

    // Deletes, entry by entry, with the volume operations' deletion: the
    // volume file (a missing one is passed over), then that volume's chosen
    // pictures. Only files of a picture type are deleted as pictures. A volume
    // that could not be read while its pictures were to go is left whole and
    // named in `fel`. An entry that is not of the selection-entry form names
    // no file: nothing is deleted for it, and it is named in `fel`.
    Resultat kör(const Framsteg& framsteg = {});

    // The message that closes a deletion: what was deleted and, when `fel`
    // holds anything, what could not be; a cancelled run says so first.
    static ui::Listtext meddelande(const Resultat& r);

private:
    int m_antal = 0;  // the selection entries, as the question counts them
    volymoperationer::Volymborttagning m_borttagning;
};

// ---- Listing the pictures the hit volumes use ---------------------------------------

class Bildlistning {
public:
    struct Resultat {
        QStringList lokala;   // one line per reference, the header line first
        QStringList länkade;
        QStringList fel;      // the volumes that could not be read, one line each
        bool avbruten = false;
    };
    Bildlistning(QString volymmapp, QStringList urvalsrader);
    // Every film's references of every hit volume, each time it is used. The
    // headers read "-LOKALA, n st-" and "-LÄNKADE, n st-" when the walk ends,
    // "-LOKALA-" and "-LÄNKADE-" when it was cancelled.
    Resultat kör(const Framsteg& framsteg = {}) const;

private:
    QString m_mapp;
    QStringList m_urval;
};
inline const QString k_lokala_rubrik = QStringLiteral("-LOKALA-");
inline const QString k_länkade_rubrik = QStringLiteral("-LÄNKADE-");

// ---- Copying the hit volumes into another film list ---------------------------------

class Kopiering {
public:
    struct Rad {
        QString filmlista;  // the hit row's film list
        QString nr;         // its volume number, four characters
    };
    struct Indata {
        QList<Rad> rader;
        QString målmapp;    // the target film list's folder, with a trailing "/"
        // The target film list's picture folder, where its films look for
        // their pictures; empty for the target's own folder.
        QString målbildmapp;
        bool bilder = false;  // "Kopiera även bildfiler"
        // The picture folder of a film list (the window looks it up).
        std::function<QString(const QString& filmlista)> bildmapp;
    };
    struct Resultat {
        int volymer = 0;
        int bilder = 0;
        // Volumes not copied because the target already holds a volume of
        // that number, as "<film list>/<file>", in row order.
        QStringList hoppade;
        // Pictures not copied because the target holds another file of that name.
        QStringList bilder_finns;
        QStringList fel;  // what could not be read or copied, with why
        bool avbruten = false;
    };
    explicit Kopiering(Indata in) : m_in(std::move(in)) {}
    // Volume by volume, in row order (the rows of one volume count once),
    // with the volume operations' copy: a row whose number is not four digits
    // names no file and is reported; a volume that cannot be read is reported
    // and not copied. The volume file is copied when the target holds none of
    // that name (an existing volume is never replaced, and is named in
    // `hoppade`); then, when asked, its local pictures that the target's
    // picture folder lacks go there. Linked pictures are never copied, and no
    // picture is copied over another file (those are named in `bilder_finns`).
    Resultat kör(const Framsteg& framsteg = {}) const;
    // The message that closes a copy into the film list `mål`: what was
    // copied, the volumes and pictures the target already held and, when
    // `fel` holds anything, what else could not be copied; a cancelled run
    // says so first.
    static ui::Listtext meddelande(const Resultat& r, const QString& mål);

private:
    Indata m_in;
};

// ---- A new film list -----------------------------------------------------------------

struct NyFilmlista {
    QString namn;       // the folder's name (trailing blanks and dots dropped)
    QString vägran;     // why the name was refused (a message to show)
    bool fel = false;   // the folder could not be created (the common error box)
    QString feltext;
};
// Creates an empty film list named by the typed text: one folder name inside
// Filmer, not taken by another film list (letter case ignored).
NyFilmlista skapa_filmlista(const QString& typat);

} // namespace träffoperationer
