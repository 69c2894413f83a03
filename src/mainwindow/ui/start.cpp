// The program's start: every part registers its commands, the main window runs
// its start-up and the event loop runs until the main window is unloaded.
//
// Sample volumes: the build copies data/0001.flm and data/0002.flm beside the
// executable (data/), an installation puts them under share/kinovalvet/data. On
// the first start (no Filmer in the program folder) the start-up copies them into
// the program folder, and the first-run step moves them into Filmer/Standard as
// volumes 1 and 10.
#include "mainwindow/start.h"
#include "frmmain.h"

#include "core/app.h"
#include "core/ui/frmfilmlista.h"
#include "valuelists/ui/koppla.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include "listview/ui/laddning.h"

void koppla_alla()
{
    core::koppla();
    valuelists::koppla();
    listview::koppla();
}

int starta_programmet(QApplication& program)
{
    koppla_alla();
    // The command line: everything after the program's name, as one film list name.
    QStringList argument = QCoreApplication::arguments();
    argument.removeFirst();
    const QString kommandorad = argument.join(u' ');

    auto* fönster = new frmmain;
    fönster->setAttribute(Qt::WA_DeleteOnClose, false);
    if (fönster->Form_Load(kommandorad) == Startresultat::Avslutas) {
        delete fönster;
        return 1;
    }
    if (!fönster->isVisible())
        fönster->show();
    QObject::connect(fönster, &frmmain::avslutas, &program, &QCoreApplication::quit, Qt::QueuedConnection);
    program.setQuitOnLastWindowClosed(false);
    const int rc = program.exec();
    delete fönster;
    return rc;
}
