#pragma once
// The entries of a film's link menu, from its link value: parts joined by "||",
// each either "description ; link" or a bare link.
#include <QList>
#include <QString>

namespace lankar {

struct Länkpost {
    int nummer = 0;   // the part's number from 0; the menu entry is nummer + 1
    QString text;     // the caption
    QString länk;     // what the entry opens
    bool operator==(const Länkpost&) const = default;
};

// One entry per non-empty part, in order. A part holding ";" is split there:
// the first piece is the caption and the last the link, both with spaces removed
// at both ends; a part without ";" is caption and link as it stands.
QList<Länkpost> länkposter(const QString& länkar);

} // namespace lankar
