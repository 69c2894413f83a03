#include "statusrad.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "settings/kolumner.h"
#include "settings/programinstallningar.h"
#include "settings/raknare.h"

#include <QDate>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

Statusrad::Statusrad(QMainWindow& fönster) : QObject(nullptr)
{
    StatusBar1 = new QStatusBar(&fönster);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    fönster.setStatusBar(StatusBar1);
    StatusBar1->setSizeGripEnabled(true);
    const char* tips[] = {"", "Filminfo (klicka för att uppdatera)", "Aktuell sortering", "Sökresultat",
                          "Dagens datum", "Aktuell tid", ""};
    for (int i = 1; i <= 6; ++i) {
        panel[i] = new QLabel(StatusBar1);
        panel[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        panel[i]->setToolTip(QString::fromUtf8(tips[i]));
        panel[i]->setFrameShape(QFrame::StyledPanel);
        panel[i]->setFrameShadow(QFrame::Sunken);
        panel[i]->setContentsMargins(4, 0, 4, 0);
        panel[i]->installEventFilter(this);
        // A long count, sort or reminder text is cut at the panel's edge rather
        // than widening the window.
        if (i <= 3 || i == 6)
            panel[i]->setMinimumWidth(1);
        if (i <= 3)
            StatusBar1->addWidget(panel[i], i == 1 ? 2 : 1);
        else
            StatusBar1->addPermanentWidget(panel[i]);
    }
    panel[1]->setText(QStringLiteral("Filminfo"));
    panel[2]->setText(QStringLiteral("Sortering: Nr"));
    panel[3]->hide();
    panel[6]->hide();

    connect(&app().del<Filmlistdata>(), &Filmlistdata::statusrad_andrad, this, &Statusrad::uppdatera);
    connect(&programinställningar(), &Programinstallningar::statuspaneler_andrade, this, [this](bool datum, bool tid) {
        panel[4]->setVisible(datum);
        panel[5]->setVisible(tid);
    });
    auto* klocka = new QTimer(this);
    connect(klocka, &QTimer::timeout, this, &Statusrad::visa_tiden);
    klocka->start(1000);
    visa_tiden();
}

void Statusrad::visa_tiden()
{
    panel[4]->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    panel[5]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

void Statusrad::uppdatera()
{
    const auto& d = app().del<Filmlistdata>();
    panel[1]->setText(d.lblfilmlistainfo.isEmpty() ? QStringLiteral("Filminfo") : d.lblfilmlistainfo);
    panel[2]->setText(d.lblsortering);
    panel[3]->setText(d.lblurval);
    panel[3]->setToolTip(d.lblurval_tooltip.isEmpty() ? QStringLiteral("Sökresultat") : d.lblurval_tooltip);
    panel[3]->setVisible(d.chkurval != 0);
    panel[6]->setText(d.påminnelse_text);
    panel[6]->setToolTip(d.påminnelse_tooltip);
    panel[6]->setVisible(d.påminnelse_synlig);
}

void Statusrad::StatusBar1_PanelClick(int nr)
{
    try {
        if (nr == 1) {
            if (app().meddelanden().msgbox(QStringLiteral("Uppdatera filminfo?\n(beräknar antal filmer/volymer)"),
                                           ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Uppdatera filminfo"))
                == ui::Svar::Ja)
                Module2::räkna_volymer_och_filmer();
        } else if (nr == 6) {
            // The overdue reminder opens the list of overdue volumes.
            app().kommandon().kör(kommando::visa_försenade_lån);
        }
    } catch (...) {
        // A failed count or list leaves the panels as they were.
    }
}

bool Statusrad::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (int i = 1; i <= 6; ++i)
            if (o == panel[i]) {
                StatusBar1_PanelClick(i);
                return true;
            }
    return QObject::eventFilter(o, e);
}
