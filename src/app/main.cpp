// Kinovalvet: a catalogue of a private film collection.
#include "core/app.h"
#include "core/ui/openfile.h"
#include "platform/dialogmeddelanden.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <memory>

#if __has_include("editor/ui/frmedit.h")
#include "editor/ui/frmedit.h"
#define KV_HAR_REDIGERARE 1
#endif

#if __has_include("mainwindow/start.h")
#include "mainwindow/start.h"
#define KV_HAR_HUVUDFONSTER 1
#endif
#if __has_include("editor_extras/ui/frmedit_tabort.h")
#include "editor_extras/ui/frmedit_tabort.h"
#define KV_HAR_REDIGERARTILLAGG 1
#endif
#if __has_include("persons/ui/koppla.h")
#include "persons/ui/koppla.h"
#define KV_HAR_PERSONER 1
#endif

int main(int argc, char* argv[])
{
    QApplication program(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinovalvet"));
    QApplication::setOrganizationName(QStringLiteral("Kinovalvet"));
    app().programmapp = Applikation::standard_programmapp();
    QDir().mkpath(app().programmapp);  // a first start makes the program folder
    app().sätt_meddelanden(std::make_unique<ui::Dialogmeddelanden>([](const QString& ämne) { openfile::visa_hjälp(ämne); }));
#ifdef KV_HAR_REDIGERARE
    editor::koppla();
#endif
#ifdef KV_HAR_REDIGERARTILLAGG
    editor_extras::koppla();
#endif
#ifdef KV_HAR_PERSONER
    persons::koppla();
#endif
#ifdef KV_HAR_HUVUDFONSTER
    const int rc = starta_programmet(program);
#else
    QMainWindow fönster;
    fönster.setWindowTitle(QStringLiteral("Kinovalvet"));
    fönster.setCentralWidget(new QLabel(QStringLiteral("Kinovalvet"), &fönster));
    fönster.resize(808, 479);
    fönster.show();
    const int rc = program.exec();
#endif
    app().stäng_alla();
    return rc;
}
