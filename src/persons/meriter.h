#pragma once
// Merit lists against the film lists, and names out of the credit fields: the
// merit search, the synchronisation of a whole person list, the collection of
// names over a film list, their import as persons, and the persons of a film.
// Every walk over volumes reads into the walk's own record.
#include "core/listtext.h"
#include "skrivfelrapport.h"
#include "core/volymvandring.h"
#include "core/volympost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace persons {

// The seven credit fields, in the order they are read within one film.
inline constexpr std::array<QString filmpost::*, 7> k_kreditfält{
    &filmpost::skådespelare, &filmpost::regissör, &filmpost::manus,    &filmpost::musik,
    &filmpost::producent,    &filmpost::historia, &filmpost::klippare,
};

// The credit match: a credit field, lower-cased, contains the name, lower-cased.
// A plain substring test; an empty name matches nothing.
bool kreditträff(const filmpost& f, const QString& namn);
// The merit title: the original title when asked for and present, else the title.
QString merittitel(const filmpost& f, bool originaltitel);
// Adds each title that the list does not already hold as a whole entry, letter
// case ignored ("Alien" goes in after "Aliens"); empty titles add nothing.
// Returns the number added.
int lägg_till_meriter(QStringList& meriter, const QStringList& titlar);

// ---- The merit search of one film list -------------------------------------

struct Meritträff {
    QString nr;                          // the volume number as in the file name
    QString år, titel;
    std::array<QString, 7> kreditfält;  // in k_kreditfält's order
};
struct Meritsökning {
    QList<Meritträff> träffar;
    Vandringsresultat vandring;
};
// Every film of the walk whose credits name the person, in walk and slot order,
// one row per film.
Meritsökning sök_meriter(const Volymvandring& vandring, const QString& namn, bool originaltitel,
                         const Volymvandring::Framsteg& framsteg = {});

// What the merit-list window's batch over every film list did: the searches of
// one person or of every person of the open list, each adding its hits to the
// person's merit list without a word.
struct Meritinsamling {
    qint32 sparade = 0;        // merit lists saved
    bool avbruten = false;     // cancelled
    bool stoppad = false;      // stopped at a person list that takes no file
    Skrivfelrapport skrivfel;  // persons whose merit list could not be saved
    QStringList läsfel;        // volume files that could not be read, each once
};
// "Avancerad sökning klar." for a batch that went through without failures;
// else whether it was cancelled or stopped, how many merit lists were saved,
// and what could not be saved or read.
ui::Listtext meritinsamlingens_meddelande(const Meritinsamling& r);

// ---- Synchronising a person list --------------------------------------------

struct Synkresultat {
    qint32 personer = 0;       // person files of the list
    qint32 nya_meriter = 0;    // titles added to merit lists that were written
    qint32 uppdaterade = 0;    // person files written
    bool töm = false;          // the run rebuilt the lists (clearing mode)
    bool avbruten = false;     // cancelled, while the volumes were read or the files written
    Skrivfelrapport skrivfel;  // person files that could not be written
    Vandringsresultat vandring;
};
// Brings the merit list of every person file in the folder up to date with the
// films of the walk. The name searched is the file name without ".skd". Every
// volume is read once for all persons, then the persons' files are written.
// Normal mode adds the titles found that the stored list lacks; clearing mode
// gives a person with finds exactly the titles found, in walk order, and leaves a
// person without finds alone. A person file is read and written only when titles
// were found for it, and written only when its list changed.
//
// `framsteg` is asked during the walk and again before each person file is
// written (with every volume counted as done): a cancel while the volumes are
// read writes nothing (the titles found so far would be a part of the films),
// and a cancel while the files are written stops there; what was written stays.
// A file that cannot be written is named in `skrivfel` and the run goes on,
// unless the folder takes no file at all, where it stops at the first.
Synkresultat synkronisera_meritlistor(const QString& personmapp, const Volymvandring& vandring, bool töm,
                                      bool originaltitel, const Volymvandring::Framsteg& framsteg = {});
// The closing message. A run that went through without failures and wrote
// files: "Personernas meritlistor i personlistan ''<list>'' har uppdaterats."
// and the count; one that had nothing to write (no list, no persons, every
// merit list up to date) says that instead; a cancelled run says so, with what
// was written before; a run where files could not be written says that not
// every list was brought up to date and names them; the walk's failures last.
ui::Listtext synkresultat_text(const QString& personlista, const Synkresultat& r);

// ---- Collecting names --------------------------------------------------------

// The names of one field cut at every occurrence of the separator (exact, case
// included), each trimmed of spaces, empty ones dropped.
QStringList dela_namn(const QString& fält, const QString& avskiljare);
struct Namninsamling {
    QStringList namn;  // every name found, once each (letter case ignored), in list order
    Vandringsresultat vandring;
};
// The names of the chosen credit fields (flags in k_kreditfält's order) of every
// film of the walk, sorted as the import lists them.
Namninsamling samla_namn(const Volymvandring& vandring, const std::array<bool, 7>& fält,
                         const QString& avskiljare, const Volymvandring::Framsteg& framsteg = {});

// ---- Importing names ---------------------------------------------------------

struct Importresultat {
    qint32 importerade = 0;
    qint32 nekade = 0;
    qint32 ej_prövade = 0;     // names left when the import stopped at a folder that takes no file
    bool avbruten = false;
    Skrivfelrapport skrivfel;  // names whose person file could not be written
};
// Creates a person file, holding only the name, for each name in order. A name
// is refused when an alias of the list's persons equals it (letter case ignored,
// only with `jämför_alias`; the persons that existed when the import started),
// when it cannot be a file name of its own (a forbidden character, a path
// separator, blanks only, a leading dot), or when its person file exists (letter
// case ignored, so the second of two equal names is refused). A file that cannot
// be written is named in `skrivfel`, not counted as refused; when the folder
// takes no file at all the import stops there. `framsteg` is asked before each
// name with the number done; false ends the import.
Importresultat importera_namn(const QStringList& namn, const QString& personmapp, bool jämför_alias,
                              const std::function<bool(qint32)>& framsteg = {});
// "Totalt N namn importerade." and the rest of the result box; a cancel, and
// the files that could not be written, said after it.
ui::Listtext importresultat_text(const Importresultat& r);

// ---- Persons of a film ------------------------------------------------------

// The names in the credit fields of the films, cut at "," and trimmed, once each
// with letter case ignored (the first spelling kept), in credit order.
QStringList kreditnamn(const QList<filmpost>& filmer);
struct Filmperson {
    QString namn;          // as it stands in the credits
    int lista = 0;         // index into the person lists given
    QString personlista;
    QString fil;           // the person file's full path
};
// For each person list in order, each credit name that has a person file there;
// within a list sorted by name, letter case ignored. A name that cannot be a
// file name finds no file.
QList<Filmperson> personer_i_film(const QList<filmpost>& filmer, const QStringList& personlistor);

} // namespace persons
