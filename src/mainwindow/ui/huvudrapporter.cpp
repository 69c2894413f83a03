/*
 * Builds two text reports on the current film list and hands them to the report window. Both take
 * the same path: refuse when a report is running or the list is empty, set m_rapport_pågår, switch
 * the busy state on, collect the text, switch both off, then write the report and open the window
 * through the command registry. The duplicate check works on rows copied from the list model,
 * while the slogan report reads the volume files. The flag is needed because events are handled
 * while a report runs, so a second click can arrive in the middle of the first.
 */
#include "huvudrapporter.h"
#include "frmmain.h"
#include "huvudmenyer.h"

#include "core/app.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/volymvandring.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "mainwindow/rapporter.h"
#include "core/meddelanden.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressBar>

namespace {
const QString k_dublettkontroll = QStringLiteral("Dublettkontroll");

void information(const QString& text, const QString& titel = QString())
{
    app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Information, titel);
}
} // namespace

Huvudrapporter::Huvudrapporter(frmmain& f) : m_f(f)
{
    Kommandon& k = app().kommandon();
    // Both lambdas hold this object's pointer, so the commands must not be run after it is gone.
    k.registrera(kommando::visa_dubbletter, [this] { mnudubletter_Click(); }, this);
    k.registrera(kommando::visa_sloganlistan, [this] { mnutaglines_Click(); }, this);
}

void Huvudrapporter::visa_rapportförlopp(bool på, int maximum)
{
    Filmlistvy& vy = filmlistvy();
    if (på) {
        // A cancel request left over from earlier work is cleared before the report starts, or it
        // would stop the new one at its first progress step.
        vy.visa_avbryt(true);
        app().avbryt_begärt = false;
        // Qt draws a bar with the range 0 to 0 as an endless busy indicator, so a maximum of 0 is
        // raised to 1.
        m_f.ProgressBar->setMaximum(std::max(maximum, 1));
        m_f.ProgressBar->setValue(0);
        m_f.ProgressBar->show();
        m_f.ProgressBar->raise();
        // Qt keeps override cursors on a stack. Every call with true therefore needs exactly one
        // call with false, on the error paths too.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the bar and the cancel button be drawn before the work holds up the event loop.
        // Clicks are delivered here as well, which is why the callers set m_rapport_pågår before
        // they call.
        QCoreApplication::processEvents();
    } else {
        m_f.ProgressBar->hide();
        vy.visa_avbryt(false);
        QApplication::restoreOverrideCursor();
    }
}

void Huvudrapporter::mnudubletter_Click()
{
    if (m_rapport_pågår)
        return;
    // The tick stands in for the view mode. The rows are read below through the title column of
    // the detailed mode, so another mode is turned away.
    if (!m_f.del<Huvudmenyer>().bocka(QStringLiteral("mnufilmlista_detaljerad"))) {
        information(QStringLiteral("Denna funktion fungerar bara i visningsläget ''Detaljerad''. Se Visa-menyn."),
                    k_dublettkontroll);
        return;
    }
    const auto* modell = filmlistvy().modell;
    const int antal = modell ? modell->radantal() : 0;
    if (antal == 0) {
        information(QStringLiteral("Kan inte göra dublettkontroll eftersom filmlistan är tom!"), k_dublettkontroll);
        return;
    }
    // The rows as the list shows them when the report starts.
    QList<rapporter::Rapportrad> rader;
    // The texts are copied out before the report begins, because its progress callback handles
    // events and the list could change meanwhile.
    rader.reserve(antal);
    for (int i = 0; i < antal; ++i) {
        const listview::Listrad& r = modell->rad(i);
        rader.append({r.kolumntext(0), r.kolumntext(listview::k_filmnrkolumn),
                      r.kolumntext(listview::k_titelkolumn_detaljerad)});
    }

    m_rapport_pågår = true;
    visa_rapportförlopp(true, antal);
    QString rapport;
    try {
        // The callback moves the bar, lets a click on cancel come through and then looks at the
        // flag. It returns false to ask the report to stop, and resets the flag so that the
        // request counts once.
        rapport = rapporter::dubblettrapport(rader, [this](int klara, int) {
            m_f.ProgressBar->setValue(klara);
            QCoreApplication::processEvents();
            if (app().avbryt_begärt) {
                app().avbryt_begärt = false;
                return false;
            }
            return true;
        });
    } catch (const Fel& fel) {
        // The busy state ends before the error box opens, so the user does not answer it under an
        // hourglass.
        visa_rapportförlopp(false);
        m_rapport_pågår = false;
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under dublettkontrollen"), QString());
        return;
    }
    visa_rapportförlopp(false);
    m_rapport_pågår = false;
    if (rapport.isEmpty()) {
        information(QStringLiteral("Inga dubletter funna bland titlarna i filmlistan!"), k_dublettkontroll);
        return;
    }
    try {
        rapporter::skriv_rapport(rapport);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under dublettkontrollen"), QString());
        return;
    }
    // The number tells the report window which report it shows: 0 for duplicates here, 1 for
    // slogans below.
    app().kommandon().kör(kommando::visa_rapportfönster, 0);
}

void Huvudrapporter::mnutaglines_Click()
{
    if (m_rapport_pågår)
        return;
    const auto* modell = filmlistvy().modell;
    if (!modell || modell->radantal() == 0) {
        information(QStringLiteral("Kan inte köra denna funktion eftersom filmlistan är tom!"));
        return;
    }
    // Every volume file of the current film list, whatever the list shows.
    const Volymvandring vandring =
        Volymvandring::filer(app().aktuell_filmlistmapp, app().del<Filmlistdata>().fillista.poster);
    m_rapport_pågår = true;
    visa_rapportförlopp(true, vandring.antal());
    QString rapport;
    const Vandringsresultat resultat = vandring.kör(
        [&rapport](const Volymplats&, const volympost& v, Volymstatus) {
            rapport += rapporter::sloganrader(v);
            return true;
        },
        [this, steg = avbryt_vid_begäran()](qint32 klara, qint32 totalt) {
            m_f.ProgressBar->setValue(klara);
            return steg(klara, totalt);
        });
    visa_rapportförlopp(false);
    m_rapport_pågår = false;
    // The walk gathers its errors in the result. The first supplies the number and text of the
    // box, and felrader() the list below the heading. Slogans already collected are then dropped,
    // as no report is written after an error.
    if (!resultat.fel.isEmpty()) {
        const Vandringsfel& första = resultat.fel.first();
        Module1::visa_felmeddelande(Fel(första.nummer, första.text),
                                    ui::listtext(QStringLiteral("Ett fel uppstod under kontrollen\n"), resultat.felrader()),
                                    QStringLiteral("Main"));
        return;
    }
    if (rapport.isEmpty()) {
        information(QStringLiteral("Hittade ingenting."));
        return;
    }
    try {
        rapporter::skriv_rapport(rapport);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under kontrollen"), QStringLiteral("Main"));
        return;
    }
    app().kommandon().kör(kommando::visa_rapportfönster, 1);
}
