// The main window's exit command: the settings saved, every window closed.
#include "frmmain.h"
#include "fonsterstod.h"
#include "huvudlayout.h"
#include "huvudmenyer.h"
#include "inforamar.h"
#include "verktygsrader.h"
#include "settings/ui/inforuta_vy.h"
#include "mainwindow/avslut.h"

#include "core/installningar.h"
#include "core/app.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "platform/twips.h"
#include "settings/kolumner.h"
#include "settings/setupfil.h"
#include "settings/ui/installningar.h"
#include "settings/ui/kolumnvy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QProgressBar>
#include <cmath>
#include <functional>

using fonsterstod::tyst;

// ---------------------------------------------------------------------------
// Shut-down

bool frmmain::upptagen() const
{
    // overrideCursor() is null when no pointer is forced. The bar is tested with isHidden(), not
    // isVisible(), so it counts as busy even while the window itself is off the screen.
    const QCursor* c = QApplication::overrideCursor();
    return (c && c->shape() == Qt::WaitCursor) || cursor().shape() == Qt::WaitCursor
           || (ProgressBar && !ProgressBar->isHidden());
}

void frmmain::mnuavsluta_Click()
{
    if (m_i_avslut || upptagen())
        return;
    // The exit asks questions on the way, and a second exit request during one of them must not
    // start the whole sequence again.
    m_i_avslut = true;
    const auto& s = app().inställningar;
    // The HTML list at exit, when asked for.
    if (s.avslut_sparahtml == 1
        && app().meddelanden().msgbox(QStringLiteral("Vill du spara filmlistan som ett html-dokument nu?"),
                                      ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Spara HTML vid avslut"))
               == ui::Svar::Ja) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        app().kommandon().kör(kommando::spara_html_vid_avslut);
    }
    if (auto* m = filmlistvy().modell)
        m->töm();
    backup_automatik();

    // The window's state into the settings, then the settings file. Places and
    // sizes are whole twips.
    inställningar().sätt_maximerad(isMaximized() ? -1 : 0);
    // A maximised window is stored without its frame, a normal one with it, so that x and y are
    // then the frame's corner.
    const QRect r = isMaximized() ? geometry() : frameGeometry();
    inställningar().sätt_fönsterhöjd(float(std::round(twips::från_pixlar(r.height()))));
    inställningar().sätt_fönsterbredd(float(std::round(twips::från_pixlar(r.width()))));
    inställningar().sätt_fönstervänster(float(std::round(twips::från_pixlar(r.x()))));
    inställningar().sätt_fönstertopp(float(std::round(twips::från_pixlar(r.y()))));
    // The main list's sort as it stands, in either list mode.
    if (auto* m = filmlistvy().modell) {
        inställningar().sätt_sorteringskolumn(qint16(m->sorteringsnyckel()));
        inställningar().sätt_sorteringsordning(m->sorteringsordning() == Qt::DescendingOrder ? 1 : 0);
    }
    const Huvudmenyer& m = *m_menyer;
    inställningar().sätt_inforuta_höjd(float(m_layout->Hh(m_inforamar->lblInfo)));
    // Ticked gives 0 here and unticked 1, the reverse of the plain ticks below; the list mode is 1
    // when its entry is ticked and 2 otherwise.
    inställningar().sätt_bildram_under(m.bocka(QStringLiteral("mnuvisabildram_bredvid")) ? 0 : 1);
    inställningar().sätt_listläge(m.bocka(QStringLiteral("mnufilmlista_enkel2")) ? 1 : 2);
    inställningar().sätt_visa_inforuta(m.bocka(QStringLiteral("mnuinforuta")));
    inställningar().sätt_visabildram(m.bocka(QStringLiteral("mnuvisabildram")));
    inställningar().sätt_visapersonram(m.bocka(QStringLiteral("mnuvisapersonram")));
    inställningar().sätt_toolbarcaption(m.bocka(QStringLiteral("mnutoolbarcaption")));
    // Writes what the calls above have set, so a new setting has to be set before this line.
    settings::spara_inställningar();
    tyst([] { Module2::spara_kolumnordning(); });
    tyst([] { Module2::spara_kolumnval(); });

    Form_Unload();
}

void frmmain::backup_automatik()
{
    if (app().inställningar.backuppåminnelse == 0)
        return;
    // An empty text means that no reminder is due for these film lists, and nothing is asked.
    const ui::Listtext text = Module1::påminnelse_text(m_verktyg->filmlistor());
    if (text.isEmpty())
        return;
    if (app().meddelanden().msgbox(text, ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Påminnelse om säkerhetskopiering"))
            == ui::Svar::Ja)
        app().kommandon().kör(kommando::visa_säkerhetskopiering);
}

void frmmain::Form_Unload()
{
    // Must be true before close() below: closeEvent would otherwise call mnuavsluta_Click, which
    // returns at once because m_i_avslut is set, and the window would stay open.
    m_avslutad = true;
    // Every other window closes with the main window; kept windows close for good.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    close();
    Q_EMIT avslutas();
}

void frmmain::closeEvent(QCloseEvent* e)
{
    // Tested before upptagen(), because the wait pointer set for the HTML save can still be on and
    // would have the close refused.
    if (m_avslutad) {
        e->accept();
        return;
    }
    if (upptagen()) {
        e->ignore();
        return;
    }
    // Refused to begin with and accepted only if the exit ran to its end inside this call; an exit
    // that returned early leaves the window open.
    e->ignore();
    mnuavsluta_Click();
    if (m_avslutad)
        e->accept();
}
