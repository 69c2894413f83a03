#pragma once
// The film tip: a volume drawn at random from a film list, a film drawn from
// it, and the texts the tip window shows of that film. The volume is read into
// the tip's own record; the shared volume record is left alone.
#include "core/listtext.h"
#include "core/volympost.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace statistik {

struct Filmtips {
    QString nummerrad;   // "Volymnummer: NNNN - <film list>"
    QString titel;
    QString personer;    // the credit lines, each ending in CR LF
    QString övrigt;      // slogan and plot
    QString info;        // the info line
    std::array<QString, 3> bilder;  // picture references as stored
    QString volymfil;    // the volume file's full path
};

// Item n (0-based) of `antal` drawn with r in [0, 1).
int dra(double r, int antal);

// The tip texts of film slot `film` of a volume read in the current format.
Filmtips tips_av(const volympost& v, int film, const QString& volymtext, const QString& filmlista);

struct Tipsutfall {
    enum class Slag { Tips, Tom, Oläsbar };
    Slag slag = Slag::Tom;
    Filmtips tips;
    QStringList oläsbara;  // files drawn that could not be read (or were of another format), each with its reason
};

// Draws a volume of the folder and a film of it. A file that cannot be read or
// is of an older format is passed over and another drawn, up to `försök`
// draws; then the result is Oläsbar with the files named. `slump` gives
// uniform numbers in [0, 1).
Tipsutfall dra_tips(const QString& mapp, const QString& filmlista, const std::function<double()>& slump,
                    int försök = 10);
// The message after a draw that gave no tip: no films to choose from, or the
// files drawn that could not be read, one a line. Empty after a tip.
ui::Listtext tipsets_meddelande(const Tipsutfall& u);

} // namespace statistik
