#include "bildlasning.h"

#include <QImageReader>

Lästbild läs_bild_skalad(const QString& sökväg, const std::function<std::optional<QSize>(QSize)>& mål)
{
    Lästbild ut;
    if (sökväg.isEmpty())
        return ut;
    try {
        QImageReader läsare(sökväg);
        läsare.setAutoTransform(true);
        const QSize rå = läsare.size();
        if (!rå.isValid()) {
            // A format that does not tell its size without reading: read it whole.
            ut.bild = läsare.read();
            ut.naturlig = ut.bild.size();
            return ut;
        }
        // The reader scales before it turns: the size asked for is turned back.
        const bool vänd = läsare.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        ut.naturlig = vänd ? rå.transposed() : rå;
        if (const std::optional<QSize> storlek = mål(ut.naturlig); storlek && !storlek->isEmpty())
            läsare.setScaledSize(vänd ? storlek->transposed() : *storlek);
        ut.bild = läsare.read();
        if (ut.bild.isNull())
            ut.naturlig = QSize();
    } catch (...) {
        ut = Lästbild();
    }
    return ut;
}
