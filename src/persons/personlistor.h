#pragma once
// Person lists and the person files inside them. A person list is a folder
// directly under Pers in the program folder, named as the list; a person is the
// file <name in lower case>.skd in it.
//
// Names of persons and of person lists become file and folder names, so both
// pass pröva_namn() before anything is created or renamed.
#include "core/fel.h"
#include "core/namnregler.h"
#include "personpost.h"
#include "skrivfelrapport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace persons {

// The characters a person's or a list's name may not hold (besides control
// characters), in the order the quick-find box checks them.
inline const QString& k_otillåtna_tecken = namnregler::k_otillåtna_tecken;
inline const QString k_standardlista = QStringLiteral("Standard");

// Why a name cannot be a person or list name, as the message to show; empty when
// it can (namnregler, kind Person). A name is refused when it is empty or only
// blanks, holds a character above, begins with a dot, or is too long for a file
// name.
inline QString pröva_namn(const QString& namn) { return namnregler::namnfel(namnregler::Namnslag::Person, namn); }
inline bool giltigt_namn(const QString& namn) { return pröva_namn(namn).isEmpty(); }
// The message for a refused character: the character and " är ett otillåtet tecken.".
inline QString otillåtet_tecken_text(QChar c) { return namnregler::otillåtet_tecken_text(c); }
// The characters of a text that a person's name may not hold (those above and
// control characters, line breaks included), each once, in the order they first
// stand.
QString otillåtna_tecken(const QString& text);
// One message naming them all: for one character the message above, for several
// "<a>, <b> och <c> är otillåtna tecken."; a character that cannot be seen (a
// tab, a line break, another control character) is named in words or by its
// code. Empty for no character.
QString otillåtna_tecken_text(const QString& tecken);

// Pers and a list's folder, with a trailing "/".
QString persmapp();
QString personlistmapp(const QString& lista);

// The person lists: the real folders (no symbolic links) directly under Pers, by
// name with letter case ignored.
QStringList personlistnamn();
// Creates Pers when it is missing.
void skapa_persmapp();
// Creates Pers/Standard when it is missing.
void skapa_standardlista();
// Moves every file lying directly in Pers into Pers/Standard, replacing a file of
// that name there. Stops at the first file that cannot be moved (throws Fel);
// files moved before stay moved.
void flytta_standardmapp();
// Whether Pers holds a folder or file of that name, letter case ignored.
bool finns_i_pers(const QString& namn);

enum class Listresultat { Klar, Finns, OgiltigtNamn };
// Creates the folder of a new list. Throws Fel when the folder cannot be made.
Listresultat ny_personlista(const QString& namn);
// Renames a list's folder; a change of letter case alone is allowed. Throws Fel.
Listresultat byt_namn_personlista(const QString& gammal, const QString& ny);
// Deletes every file in the list's folder through `radera` (which throws Fel),
// then the folder. Subfolders are not touched; a folder that cannot be removed,
// and a symbolic link, give Fel 75 (a link before anything is deleted).
void radera_personlista(const QString& namn, const std::function<void(const QString&)>& radera);

// The person files (*.skd) of a folder in the list's order.
QStringList personfiler(const QString& mapp);
// The list's order of file names: alphabetical, letter case ignored.
bool före(const QString& a, const QString& b);
// Whether the folder holds a file of that name, letter case ignored.
bool finns_fil(const QString& mapp, const QString& filnamn);

// One row of the person list: the file name (with ".skd") and the person's name.
struct Personrad {
    QString filnamn;
    QString namn;
    bool operator==(const Personrad&) const = default;
};

enum class Visning { Alla = 0, MedBilder = 1, UtanBilder = 2 };

// Fills `rader` from a list's folder, file by file in order, calling `per_fil`
// before each file. "Alla" reads only the marker and the name; the two picture
// views read the whole file and keep the persons with (or without) a picture
// value. Files without a name (another marker, empty) are left out.
// A file whose name begins with three characters from "000" to "999" is renamed
// to its person's file name, when that name is a valid one and no file of that
// name exists; a rename that fails keeps the old name.
// Throws Fel when a file cannot be read in the plain view; the rows before it stay.
void hämta_personrader(const QString& mapp, Visning visning, QList<Personrad>& rader,
                       const std::function<void()>& per_fil = {});

// Creates a person file holding only the name. Throws Fel when it cannot be
// written; shows nothing.
void skapa_person(const QString& mapp, const QString& namn);

// What creating persons from typed names did.
struct Nyapersoner {
    QStringList skapade;       // the names whose person file was written, in order
    QStringList finns_redan;   // names whose person file exists already
    QStringList nekade;        // names that cannot be a person, each "<name>: <why>"
    Skrivfelrapport skrivfel;  // names whose person file could not be written
    qint32 ej_prövade = 0;     // names left when the run stopped at a folder that takes no file
};
// Creates a person file holding only the name for each name, in order, in the
// person list's folder `mapp`: a name whose file exists (letter case ignored)
// is not created, nor a name the name rules refuse; a file that cannot be
// written is named, and where the folder takes no file at all the run stops.
// Empty names are passed over.
Nyapersoner skapa_personer(const QString& mapp, const QStringList& namn);
// The one message that follows: the names that exist, the names refused and
// why, the files not written. Empty when every name was created.
ui::Listtext nya_personers_meddelande(const Nyapersoner& r);

enum class Namnbyte { Klar, Finns, Misslyckades };
// Renames a person file within its folder; never replaces another file (a file
// whose name differs only in letter case counts as existing, unless it is the
// file itself). Makes the backup copy of the renamed file.
Namnbyte byt_namn_personfil(const QString& mapp, const QString& gammalt, const QString& nytt);

// What deleting a person's pictures would delete: the picture files inside the
// person picture folder (full paths), and every other non-empty picture value,
// which is never deleted.
struct Bildradering {
    QStringList radera;
    QStringList andra;
};
Bildradering bilder_att_radera(const std::array<QString, 3>& värden, const QString& bildmapp);

} // namespace persons
