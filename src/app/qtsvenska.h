#pragma once
// Swedish texts for the windows Qt itself draws: the standard buttons, the
// right-click menus of text fields, the message box's details, the print, page
// setup and print preview dialogs and the file dialog. The program carries its
// own catalogue of these texts because a system's Qt often has none in Swedish.
#include <QString>

class QCoreApplication;
class QTranslator;

namespace qtsvenska {

// Where the program's own catalogue lies (a compiled-in resource).
inline constexpr const char* egen_katalog = ":/oversattningar/qt_sv.qm";

// What an installation put in place; a null pointer is a catalogue that was not
// found. Both translators are children of the application.
struct Installerat {
    QTranslator* egen = nullptr;
    QTranslator* qt = nullptr;  // Qt's own "qtbase_sv", where the system has one
};

// Installs Qt's own Swedish catalogue from qt_mapp when it is there, then the
// program's own, which is asked first: its texts win where both have one, and
// Qt's fills in what it lacks. qt_mapp defaults to Qt's translations folder.
Installerat installera(QCoreApplication& program, const QString& qt_mapp = QString());

} // namespace qtsvenska
