#pragma once
// The program's pictures, drawn once: the logo, the program's icon and the
// toolbar pictures by key (a key no picture is drawn for gives an empty icon).
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace frmikoner {
QPixmap kvlogo();
QIcon bild(const QString& nyckel);
QIcon programikon();
} // namespace frmikoner
