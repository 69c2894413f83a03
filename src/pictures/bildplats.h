#pragma once
// The picture files behind the three picture slots of a film or a person: putting
// a chosen file into a slot (copied or moved into the owner's picture folder, or
// referred to where it lies), renaming and deleting a slot's file, and finding the
// file a slot names. Questions and messages go through app().meddelanden().
//
// A slot holds a picture reference: a file name inside the picture folder, or a
// full path (core/bildmapp.h).
#include "core/namnregler.h"

#include <QString>
#include <functional>
#include <optional>

namespace bilder {

// How a chosen picture reaches its slot, in the order the dialog lists them.
enum class Sätt { Kopiera = 0, Flytta = 1, Referera = 2 };

// A path split at its last folder separator ("/" or "\"): the folder with the
// separator, and the name after it. A path without a separator is all name.
struct Delad {
    QString mapp;
    QString namn;
};
Delad dela_sökväg(const QString& sökväg);

inline const QString& k_ogiltigt_filnamn = namnregler::k_bild_ogiltigt_filnamn;
inline const QString k_namnet_används =
    QStringLiteral("Namnet används redan av en annan fil. Vill du skriva över den?");

// Why a name cannot be given to a picture in a slot (namnregler, kind Bild); the
// message to show, empty when it can. A name is one file name (no folder
// separator, not "." or "..", no double quote, no control character, at most 255
// bytes) whose suffix is a picture type the program shows: jpg, jpe, jpeg, gif,
// bmp or ico, letter case ignored. The suffix is what follows the last dot, so
// "bild.jpg." has none that is accepted.
inline QString namnfel(const QString& namn) { return namnregler::namnfel(namnregler::Namnslag::Bild, namn); }

// Where the pictures of one owner live.
struct Bildmål {
    QString bildmapp;  // the picture folder, with a trailing "/"
    QString listmapp;  // the owner's film or person list folder, with a trailing "/"
};

// One file on its way into a slot.
struct Tillägg {
    QString källmapp;   // the folder of the chosen file, with its separator
    QString källnamn;   // the chosen file's name
    QString nytt_namn;  // the name it is to have in the picture folder (copy, move)
    Sätt sätt = Sätt::Kopiera;
};

// Whether the chosen file already lies in the picture folder (the same folder
// after resolving links).
bool ligger_lokalt(const QString& källmapp, const QString& bildmapp);

// Puts the file into a slot and returns the value the slot is to take, or
// nothing when the user chose not to replace an existing file (then no file has
// been touched).
// - Kopiera and Flytta: the file is copied into the picture folder under the new
//   name (asking first when a file of that name exists there); for Flytta the
//   chosen file is then deleted for good. A file already in the picture folder
//   under the same name is left as it is; under another name it is copied or
//   renamed like any other. The value is the new name. A file written into the
//   list folder gets the automatic backup copy, one written into a picture folder
//   elsewhere the picture backup.
// - Referera: nothing is touched; the value is the file name when the file lies
//   in the picture folder, else its full path.
// Throws Fel (52 for a name namnfel() refuses, 53 a missing file, 76 a missing
// folder, 75 a file that cannot be written or deleted); whatever was done before
// the failure stays done.
std::optional<QString> lägg_in(const Tillägg& t, const Bildmål& mål);

// Copies a file onto a target path through a temporary file beside the target,
// so a failed copy leaves the target as it was. Throws Fel.
void kopiera_fil(const QString& källa, const QString& mål);

// The rename rule for a typed answer: when its last four characters differ from
// those of the reference (letter case counts), the reference's last four are
// appended, so "ny" for "gammal.jpg" gives "ny.jpg" and "ny.gif" gives
// "ny.gif.jpg".
QString namn_med_ändelse(const QString& svar, const QString& referens);

// "Byt namn..." on a slot: asks for the new name, renames the file in the picture
// folder and returns the slot's new value; nothing when the slot is empty, its
// value is a full path, the file is missing, the user cancels or keeps the name,
// or the rename fails (each with its message). `andra_användare`, when given,
// counts the other films that name the file; when there are any, the question
// for the new name says how many, since they lose the picture.
std::optional<QString> byt_namn(const QString& referens, const QString& bildmapp,
                                const std::function<int()>& andra_användare = {});

// One film of a film list: its volume file's name ("0012.flm") and its place in
// the volume (0 = film 1).
struct Filmplats {
    QString volymfil;
    int film = -1;
};
// How many films of the film list in `listmapp`, other than `utom`, name the file
// `fil` in a picture slot (each value resolved by the picture-reference rule in
// `bildmapp`). A film that names it in several slots counts once; a volume file
// that cannot be read counts nothing.
int filmer_med_bild(const QString& listmapp, const QString& bildmapp, const QString& fil, const Filmplats& utom);

// "Radera..." on a slot: asks, then deletes the slot's file (to the trash when
// the settings say so). Returns true when the slot is to be emptied. Only a file
// of a picture type is deleted; a file outside the picture folder is named in
// the question.
bool radera(const QString& referens, const QString& bildmapp);

// The file a slot's value names (empty for an empty value).
QString fil_för(const QString& referens, const QString& bildmapp);

} // namespace bilder
