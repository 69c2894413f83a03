#pragma once
// The print window's lasting choices (html_setup_kassett.ini in the program
// folder: ten bare lines) and the rule that turns its folder and file-name
// fields into the path a page is written to.
#include "exportval.h"

#include <QString>
#include <QStringList>

namespace exchange {

inline const QString k_utskriftsinställningar = QStringLiteral("html_setup_kassett.ini");

struct Utskriftsval {
    int använd_bilder = 1;                         // line 1
    int imdb = 0;                                  // 2
    int hela_filmlistan = 0;                       // 3
    QString kolumnbredd = QStringLiteral("30");    // 4, at most two characters
    QString sökväg;                                // 5
    QString filnamn;                               // 6 (empty while autonamn is on)
    int autonamn = 0;                              // 7
    int etikett_speltid = 1;                       // 8
    int etikett_ledigtid = 1;                      // 9
    int etikett_bild = 1;                          // 10

    bool operator==(const Utskriftsval&) const = default;
};

// The ten lines of the settings file.
QStringList utskriftsrader(const Utskriftsval& v);
// Applies lines in order onto `v` as far as they go: a missing line, or a check
// box line that holds no 0 or 1 (blanks around it allowed), ends it and leaves
// the rest as it was. A ticked line 7 empties the name of line 6, as the
// window's check box does. Returns the lines applied.
int tillämpa_utskriftsrader(const QStringList& rader, Utskriftsval& v);

// The number a column-width text begins with (0 when none); the pages take
// 1 to 99.
int kolumnbredd_värde(const QString& text);
// Why a column-width text cannot be used: its number is outside 1 to 99.
// Empty when it can.
QString kolumnbredd_vägran(const QString& text);
// Why a page cannot list the films from the one at `från` to the one at `till`
// (indices, named by their texts): the first comes after the last. Empty when
// it can.
QString filmintervall_vägran(int från, int till, const QString& från_text, const QString& till_text);

// The path a page is written to: the folder (the program folder when empty)
// and the name ("filmlist_html.htm" when empty; ".htm" added unless it ends in
// ".htm" or ".html", compared with exact case), or the film list's name and
// ".htm" with autonamn. A folder that does not exist gives the fallback
// "filmlist_html-kassett.htm" in the program folder, whatever the names say.
Sparasökväg utskriftssökväg(const Utskriftsval& v, const QString& programmapp, const QString& filmlistnamn);

} // namespace exchange
