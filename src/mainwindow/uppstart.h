#pragma once
// What the start-up does before the main window is shown: the program title, the
// program folder check, the first-run folders with the sample volumes, the move of
// loose files into Standard, and the test of a start list name.
#include <QString>
#include <QStringList>

// State of the application shell shared with other parts: app().del<Skalstatus>().
struct Skalstatus {
    QString programtitel;  // "Kinovalvet v6.00"; set once at start-up
};

namespace Module1 {

// "Kinovalvet v" + major + "." + minor + revision (6, 1, 0 give "Kinovalvet v6.10").
QString bygg_programtitel(int major, int minor, int revision);
// The title of this build.
QString programtitel();

// A program folder that is the file-system root cannot hold the program's folders.
bool är_rotmapp(const QString& programmapp);
QString rotmapp_text(const QString& programmapp);

// Folder of the sample volumes shipped with the program: $KV_DATA_DIR, else "data"
// beside the executable, else ../share/kinovalvet/data. Empty when none exists.
QString exempelmapp();
// Before the first start (no Filmer yet): copies the shipped samples 0001.flm and
// 0002.flm into the program folder, where the first-run step finds them. A sample
// already lying there is kept. Returns the number of files copied.
int kopiera_exempelvolymer(const QString& källmapp);

// Creates a folder and the folders above it that are missing. Empty when the
// folder is there afterwards; else "<folder>: <reason>" in the program's words.
QString skapa_mapp(const QString& mapp);
// The start-up's message when the program folder cannot be created; the
// program ends after it.
QString programmappfel_text(const QString& fel);
// The start-up's one message for the folders of a first run that could not be
// created (each line from skapa_mapp).
QString mappfel_text(const QStringList& fel);

// Creates Filmer and Filmer/Standard when Filmer is missing, makes Standard the
// current film list and moves 0001.flm and 0002.flm from the program folder into
// Standard as 0001.flm and 0010.flm. A sample that cannot be moved stays where it
// is; returns the folders that could not be created (skapa_mapp's lines).
QStringList skapa_filmermapp();
// Creates Pers when missing; the failure as skapa_mapp gives it.
QString skapa_persmapp();

// Files lying directly in Filmer (not folders, not hidden), sorted by name.
QStringList lösa_filer_i_filmer();
// Moves those files into Filmer/Standard (creating it), overwriting; throws Fel at
// the first copy or delete that fails, leaving the rest in Filmer.
void flytta_lösa_filer(const QStringList& filer);

// A start list name from setup.ini or the command line is used only when it is the
// plain name of an existing film list: one path component, no separators, not "."
// or "..", no control characters, and a folder of that name under Filmer.
bool giltigt_listnamn(const QString& namn);
// The folder name of the film list with this name (letter case ignored, the exact
// name first), or an empty text when the name is not valid or no such list exists
// (a symbolic link in Filmer is no film list).
QString hitta_filmlista(const QString& namn);

} // namespace Module1
