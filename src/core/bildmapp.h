#pragma once
// Picture folders of film and person lists, the list properties files and the
// rule that turns a stored picture value into a file path.
//
// Every film list and person list has one picture folder: by default the list's
// own folder; the list's egenskaper.ini may point it elsewhere. The folder in
// force is kept in app().filmbildmapp and app().personbildmapp (ending in "/").
#include "listtext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct volympost;

namespace Module2 {

// Looks up the picture folder of a film list into app().filmbildmapp. An empty
// name stands for the current film list and is written back. A configured
// folder that is missing gives one warning per list (repeated lookups of the same
// list stay quiet) and the list's own folder. Never throws.
void hämta_bildmapp(QString& namn);
void hämta_bildmapp();
// The same for person lists and app().personbildmapp; an empty name stands for
// the person list chosen in the person window.
void hämta_personbildmapp(QString& namn);
void hämta_personbildmapp();

} // namespace Module2

namespace bildmapp {

// A list's picture folder as the lookups above find it, without a word to the
// user: for a run over several lists, which names the missing folders once
// (saknade_bildmappar) rather than once per list.
struct Uppslag {
    QString lista;     // the list's name
    QString mapp;      // the folder in force: the stored one, or the list's own
    // The stored folder when it does not exist (`mapp` is then the list's own
    // folder); empty when the stored folder is in force or none is stored.
    QString saknad;
    bool saknas() const { return !saknad.isEmpty(); }
};
Uppslag filmlistans_bildmapp(const QString& namn);
Uppslag personlistans_bildmapp(const QString& namn);
// The one message of a run that found stored picture folders missing: for
// one list the lookup's own warning, for several each list with its folder.
// Empty when none is missing. `personlistor` for person lists.
ui::Listtext saknade_bildmappar(const QList<Uppslag>& saknade, bool personlistor = false);

// A person list's folder, with a trailing "/" (a film list's is
// filmlistor::filmlistmapp).
QString personlistmapp(const QString& namn);
// The name of the current film list (the last folder of aktuell_filmlistmapp
// unless the film list window says otherwise).
QString aktuell_filmlista();
// The person list chosen in the person window; empty when none.
QString aktuell_personlista();

// egenskaper.ini of a list folder: the stored picture folder, exactly as stored
// (empty for the default). A missing, empty or unreadable file gives empty.
QString läs_egenskaper(const QString& listmapp);
// Writes egenskaper.ini (throws Fel) and makes the backup copy.
void skriv_egenskaper(const QString& listmapp, const QString& bildmapp);
// egenskaper_personnamn.ini of a film list folder: nothing when the file is
// missing or unreadable, else whether person names may be saved (any number other
// than 0 counts as yes).
std::optional<bool> läs_personnamnval(const QString& listmapp);
void skriv_personnamnval(const QString& listmapp, bool tillåt);

// The picture-reference rule. A value is a full path when it is absolute on this
// system, or has the old drive form "X:\..." (which then names nothing here). Any
// other non-empty value is a file name inside the picture folder: "/" and "\"
// both separate folders and ".." never leads out of it. Empty gives empty.
bool är_fullständig(const QString& värde);
QString bildsökväg(const QString& värde, const QString& bildmapp);
// The rule with the film or person picture folder in force.
QString filmbild(const QString& värde);
QString personbild(const QString& värde);

// Whether a path lies inside a folder (after resolving "." and "..", and symbolic
// links where the paths exist).
bool ligger_i_mapp(const QString& sökväg, const QString& mapp);
// Whether a file name has the suffix of a picture type the program shows
// (BMP, GIF, JPEG, ICO; letter case ignored).
bool är_bildfil(const QString& sökväg);
// Whether a file is of a picture type that the volume operations copy, move or
// delete as a picture: those above, and PNG and TIFF.
bool är_bild(const QString& sökväg);

// Joins a folder and a name with exactly one "/" between them.
QString foga(const QString& mapp, const QString& namn);

// A full path (absolute here, or with a drive or a backslash as older lists
// wrote them), as opposed to a name in the picture folder.
bool är_länkad(const QString& referens);
// The picture references of the films in use of a volume, in film and slot
// order, empty ones left out: linked ones are full paths, local ones names in
// the film list's picture folder.
struct Bildreferenser {
    QStringList lokala;
    QStringList länkade;
};
void samla_bilder(const volympost& v, Bildreferenser& ut);

} // namespace bildmapp
