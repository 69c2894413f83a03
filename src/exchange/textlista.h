#pragma once
// The readable text file of one film list: a heading, a count line, and per
// volume of the current format a line with the volume's number and chosen
// volume data, one line per titled film with chosen film data, and a
// separator. Which data appear follows the information box's choice; the
// caller hands that choice, the four data-field titles the lines use and the
// other settings over as values, so a run depends on nothing that can change
// under it. Every volume file of the list is read, whatever the main list shows.
#include "core/fel.h"
#include "core/volympost.h"
#include "listexport.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace exchange {

inline const QString k_textlista_inställningsfil = QStringLiteral("textfil_setup.ini");
inline const QString k_textlista_standardnamn = QStringLiteral("filmlist.txt");

struct Textlistval {
    QString filmlistnamn;          // the heading's name
    QString mapp;                  // the film list's folder, with a trailing "/"
    QString datum;                 // today's date as the heading shows it
    bool skiljelinje = false;      // 32 hyphens between volumes instead of an empty line
    std::array<bool, 8> volymuppgifter{};   // the information box's volume items
    std::array<bool, 10> filmuppgifter{};   // and its film items
    // The user's titles of data fields 1 (tape length), 4 (bought), 14 (colour)
    // and 22 (rating).
    QString titel_bandlängd, titel_köpfilm, titel_färg, titel_betyg;
    bool ignorera_ledig_tid = false;   // a bought volume shows no free time
    QLocale talformat = QLocale::c();  // how minute numbers with a half are written
};

// The lines of one volume: the volume line, a line per titled film, the
// separator. `nr` is the four-digit number the line begins with. Throws Fel 13
// when the tape length or a playing time is not a number.
QStringList volymens_textrader(const volympost& v, const QString& nr, const Textlistval& val);

// Minutes as "hh:mm" (whole seconds rounded, the rest truncated): 90 -> "01:30",
// 45.5 -> "00:45"; 24 hours and more keep every hour ("25:00").
QString tt_mm(double minuter);
// A minute number as the user's number format writes it: "180", "-15", "45,5".
QString minuttal(double minuter, const QLocale& talformat);

struct Textlistresultat {
    QString fil;                       // the file written
    qint32 volymer = 0;                // volumes listed
    qint32 filmer = 0;                 // their film counts, summed
    qint32 äldre_format = 0;           // volume files of another format passed over
    bool avbruten = false;             // the user stopped it: the file holds the volumes before
    // The compilation ended at this file (it could not be read, or a time in it
    // is no number); the volumes before it were written.
    std::optional<Fel> sammanställningsfel;
    QString felfil;
    std::optional<Fel> fel;            // set when the file was not written
    bool klar() const { return !fel.has_value(); }
};

// Reads the film list's volume files in name order and writes the file at
// `sökväg` at once (through the list writers: whole or not at all, with the
// automatic backup copy). `framsteg` gets the files done and the total before
// each file and once at the end; false stops before the next file, and the
// file is then written with the volumes listed so far.
Textlistresultat skriv_textlista(const Textlistval& val, const QString& sökväg, const Framsteg& framsteg);
// The message after a file that was not written at `sökväg`: the path and
// the error. Empty when it was written.
QString textlistans_felmeddelande(const Textlistresultat& r, const QString& sökväg);

// The window's settings file: three lines, the third the automatic naming (1 or 0).
QStringList textlista_inställningsrader(bool autonamn);
// The automatic naming a settings file's lines hold; false when they hold none.
bool textlista_autonamn(const QStringList& rader);

} // namespace exchange
