// Kinovalvet: a catalogue of a private film collection.
#include "backup_restore/ui/koppla.h"
#include "conversion/ui/koppla.h"
#include "core/app.h"
#include "core/ui/openfile.h"
#include "editor/ui/frmedit.h"
#include "editor_extras/ui/frmedit_tabort.h"
#include "exchange/ui/koppla.h"
#include "mainwindow/start.h"
#include "maintenance/ui/koppla.h"
#include "core/ui/ikoner.h"
#include "persons/ui/koppla.h"
#include "pictures/ui/koppla.h"
#include "search_window/ui/koppla.h"
#include "statistics/ui/koppla.h"
#include "platform/dialogmeddelanden.h"
#include "qtsvenska.h"

#include <QApplication>
#include <QDir>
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
    app().programmapp = Applikation::standard_programmapp();
    QDir().mkpath(app().programmapp);  // a first start makes the program folder
    app().sätt_meddelanden(std::make_unique<ui::Dialogmeddelanden>([](const QString& ämne) { openfile::visa_hjälp(ämne); }));
    // Each part above the main window registers its commands before the
    // main window starts, so the menus find them enabled.
    editor::koppla();
    editor_extras::koppla();
    search_window::koppla();
    persons::koppla();
    pictures::koppla();
    maintenance::koppla();
    statistics::koppla();
    backup_restore::koppla();
    exchange::koppla();
    conversion::koppla();
    const int rc = starta_programmet(program);
    app().stäng_alla();
    return rc;
}
