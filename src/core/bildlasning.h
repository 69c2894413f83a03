#pragma once
// Reading a picture file at the size it is shown at, so that a large JPEG is
// never decoded whole. Uses QtGui's image reader: only the libraries that show
// or make pictures include it, and they link QtGui.
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// A picture read for showing: the decoded picture and its natural size, the
// size as shown after the turn the file asks for.
struct Lästbild {
    QImage bild;
    QSize naturlig;
    bool ok() const { return !bild.isNull(); }
};

// Reads the file (turned as it asks) decoded straight at the size `mål` gives
// for its natural size; nothing, or an empty size, reads it at its own size. A
// format that does not tell its size without reading is read whole. A file
// that is no readable picture gives a null picture and no size.
Lästbild läs_bild_skalad(const QString& sökväg, const std::function<std::optional<QSize>(QSize)>& mål);
