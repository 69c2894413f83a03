#pragma once
// The checks of a save and the change counter that counts saves for the backup
// reminder.
#include "core/backup.h"
#include "core/volympost.h"

#include <QString>

namespace editor {

// The film count against the filled titles: d is the position of the last film
// with a title or an original title (not the number of such films).
enum class Filmantalsbeslut {
    Oförändrat,  // no title at all, or the count matches
    Höjs,        // d is above the count: the count becomes d without a question
    Fråga        // the count is above d: the user is asked whether to correct it
};
struct Filmantalskontroll {
    Filmantalsbeslut beslut = Filmantalsbeslut::Oförändrat;
    int ifyllda = 0;
};
Filmantalskontroll kontrollera_filmantal(const volympost& v);

// Whether saving may overwrite a file that is not the volume's own: a new
// volume, a number other than the one the volume was opened with, or a volume of
// the main list that goes to another film list than the one shown. A save that
// needs it asks before it writes over an existing file.
struct Sparmål {
    bool ny_volym = false;
    int öppnat_nummer = 0;
    int nummer = 0;
    bool från_huvudlistan = false;
    QString målmapp;      // folder the volume is written to
    QString aktuell_mapp; // folder of the film list shown
};
bool kan_skriva_över_annan_volym(const Sparmål& m);

// backup_info.ini in a film list's folder: its first line is the number of
// editor saves since the list's last backup, read as the reminder at exit reads it.
using backup::k_ändringsfil;
using backup::läs_ändringsräknare;
// Adds one (up to 32767), writes the file anew and makes its backup copy; a
// failure is ignored.
void öka_ändringsräknare(const QString& listmapp);

} // namespace editor
