#pragma once
// The thumbnail browser's sources: the picture files of every volume of a film
// list, of the rows the main list shows, or of every person of a person list,
// collected in order (by file or row, then by film, then picture 1, 2, 3). A
// picture is collected once per reference, and only when its file exists.
#include "core/volymvandring.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace bilder {

// One collected picture.
struct Bildpost {
    QString sökväg;   // the resolved path of an existing file
    QString text;     // the film's title or the person's name
    QString filmref;  // films: the volume number in four digits, "*" and the film number (0012*3)

    bool operator==(const Bildpost&) const = default;
};

// Which of the three pictures of each film or person are collected.
struct Bildval {
    bool bild1 = true, bild2 = false, bild3 = false;
    bool någon() const { return bild1 || bild2 || bild3; }
};

// Before item p of n (files or rows): the percentage p / n × 100, rounded.
// Returns false to end the collecting; what was collected stays.
using Samlingsframsteg = std::function<bool(int procent)>;

struct Samlingsresultat {
    QList<Vandringsfel> fel;  // files that could not be read
    bool avbruten = false;
};

// The picture step for one film or person: picture 1, 2, 3 in order, each when
// chosen, not empty and its file (by the picture-reference rule in `bildmapp`)
// exists.
void samla_bilder(const std::array<const QString*, 3>& värden, const QString& bildmapp, const Bildval& val,
                  const QString& text, const QString& filmref, QList<Bildpost>& ut);

// Every volume file of the list folder, by name; films 1 to the film count of
// each volume of the current format.
Samlingsresultat samla_filmlista(const QString& listmapp, const QString& bildmapp, const Bildval& val,
                                 QList<Bildpost>& ut, const Samlingsframsteg& framsteg = {});

// One row of the main list: its volume number text and, in detailed mode, its
// film number (0 in simple mode: every film of the volume).
struct Huvudlisterad {
    QString volymtext;
    int filmnr = 0;
};
// The rows in their order; each row's volume is read for that row.
Samlingsresultat samla_huvudlistan(const QString& listmapp, const QString& bildmapp, const Bildval& val,
                                   const QList<Huvudlisterad>& rader, QList<Bildpost>& ut,
                                   const Samlingsframsteg& framsteg = {});

// Every person file of the list folder, in the list's order; persons of the
// current format. Person pictures carry no film reference.
Samlingsresultat samla_personlista(const QString& listmapp, const QString& bildmapp, const Bildval& val,
                                   QList<Bildpost>& ut, const Samlingsframsteg& framsteg = {});

} // namespace bilder
