// Kinovalvet: a catalogue of a private film collection.
#include "core/app.h"
#include "delar.h"
#include "core/ui/openfile.h"
#include "mainwindow/start.h"
#include "core/ui/ikoner.h"
#include "platform/dialogmeddelanden.h"
#include "qtsvenska.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication program(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinovalvet"));
    QApplication::setOrganizationName(QStringLiteral("Kinovalvet"));
    // The desktop matches the windows to the menu entry (and its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("kinovalvet"));
    // Every window takes the program's icon from here.
    QApplication::setWindowIcon(frmikoner::programikon());
    qtsvenska::installera(program);  // before any window is made
    // The start-up makes the program folder at the first start, and says why when it cannot.
    app().programmapp = Applikation::standard_programmapp();
    app().sätt_meddelanden(std::make_unique<ui::Dialogmeddelanden>([](const QString& ämne) { openfile::visa_hjälp(ämne); }));
    // Each part above the main window registers its commands before the
    // main window starts, so the menus find them enabled.
    koppla_delarna();
    const int rc = starta_programmet(program);
    app().stäng_alla();
    return rc;
}
