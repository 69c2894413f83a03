#pragma once
// What the file and folder dialog remembers between uses, in the program folder:
// picpath.ini (last folder, the pictures window's way of adding, last file name;
// bare lines) and shortcut.ini (favourite folders, one quoted text a line).
// temp_picpath.tmp and temp_shortcut.tmp stand in for a missing file and are
// renamed to it before the file is read.
#include <QString>
#include <QStringList>

namespace dialogminne {

struct Bildminne {
    QString mapp;     // line 1: the last folder
    int sätt = 0;     // line 2: the pictures window's last way of adding a picture
    QString fil;      // line 3: the name of the file last chosen
};

QString picpath_fil();
QString shortcut_fil();

// Renames temp_<name>.tmp to <name>.ini when the temporary file exists and the
// file does not; otherwise both stay. Never throws.
void byt_in_tempfil(const QString& ini_namn);

// Reads picpath.ini after the temporary-file rule; a missing file or line reads
// empty (line 2 as 0, also when it is no integer). Never throws.
Bildminne läs_bildminne();
// Rewrites picpath.ini (three lines, CR LF). Throws Fel.
void skriv_bildminne(const Bildminne& m);
// Line 2 of picpath.ini as an integer: blanks around the digits are allowed.
int tolka_sätt(const QString& rad);

// The favourite folders in file order, empty values skipped (after the
// temporary-file rule). Never throws.
QStringList läs_genvägar();
// Appends one folder to shortcut.ini (created when missing). Throws Fel.
void lägg_till_genväg(const QString& mapp);
// Rewrites shortcut.ini with these values in order (empty values as two double
// quotes). Throws Fel.
void skriv_genvägar(const QStringList& mappar);

} // namespace dialogminne
