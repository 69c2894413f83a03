// The main window's toolbars and menu commands, its events and the exit command.
#include "frmmain.h"
#include "settings/ui/inforuta_vy.h"
#include "core/ui/bildruta.h"
#include "core/ui/ikoner.h"
#include "mainwindow/avslut.h"
#include "mainwindow/uppstart.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "listview/ui/laddning.h"
#include "settings/raknare.h"
#include "core/ui/frmfilmlista.h"
#include "core/ui/openfile.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "core/meddelanden.h"
#include "platform/system.h"
#include "settings/setupfil.h"
#include "settings/kolumner.h"
#include "settings/ui/frmsetuptab.h"
#include "settings/ui/installningar.h"
#include "core/ui/filmlista_egenskaper.h"
#include "valuelists/ui/frmsetup_datafalt.h"
#include "valuelists/ui/frmsetup_listor.h"
#include "settings/ui/import_fonster.h"
#include "settings/ui/inforuta_setup.h"
#include "settings/ui/kolumnfonster.h"
#include "settings/ui/kolumnvy.h"
#include "platform/twips.h"

#include <QAction>
#include <QMenuBar>
#include <QLineEdit>
#include <QToolButton>
#include <QTableView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableView>
#include <QToolBar>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Runs a step of a toolbar click; a failure ends that step only.
void tyst(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
    }
}
} // namespace

// ---------------------------------------------------------------------------
// Toolbars

void frmmain::Toolbar1_ButtonClick(int knapp)
{
    auto kör = [this](const char* namn) {
        QAction* a = meny(QString::fromUtf8(namn));
        if (a && a->isEnabled())
            tyst([a] { a->trigger(); });
    };
    switch (knapp) {
    case 1: kör("mnuändrafilmlista"); break;
    case 2:
        tyst([this] { m_backupmeny->popup(QCursor::pos()); });
        break;
    case 3: kör("mnuexport"); break;
    case 5: tyst([this] { mnuupdate_Click(); }); break;
    case 6: kör("mnustatistik"); break;
    case 7: tyst([this] { mnukolumnordning_spara_Click(); }); break;
    case 9: kör("mnupersoner"); break;
    case 10: kör("mnuvisabilderperson"); break;
    case 12: kör("mnuvisabildlista"); break;
    case 13: kör("mnunotes"); break;
    case 14: kör("mnufilmtips"); break;
    case 15: kör("mnuhoppatillfilm"); break;
    case 16: kör("mnuhoppatillfilm_nästa"); break;
    case 18: kör("mnuvisabilder"); break;
    case 19: kör("mnulånautkassett"); break;
    case 20:
        // The lookup popup of the selected film, or the search window.
        if (Toolbar1_knappar[20]->isEnabled())
            tyst([this] {
                if (bocka(QStringLiteral("mnufilmlista_detaljerad")))
                    imdb_länkmeny();
                else
                    mnuimdb_Click();
            });
        break;
    case 22: kör("mnutips"); break;
    case 23: kör("mnuom"); break;
    case 25:
        tyst([this] {
            // The second row of controls under the toolbar, shown or hidden.
            const bool full = Toolbar1_knapp25_tag == u"halv";
            Toolbar1_knapp25_tag = full ? QStringLiteral("full") : QStringLiteral("halv");
            const double topp = full ? 840 : 480;
            sätt_top(Toolbar2, topp);
            sätt_top(filmlista2, topp);
            // The row's drop-downs are shown before the layout places the quick
            // search, so that it keeps clear of the rightmost one; in the half
            // state the layout hides the quick search itself.
            combofilmlista->setVisible(full);
            comboladda_sökning->setVisible(full && bocka(QStringLiteral("mnuvisa_sökfält")));
            combokolumnval->setVisible(full && bocka(QStringLiteral("mnuvisa_kolumnval")));
            resize_filmlistahöjd();
            sätt_top(chkurval, T(Toolbar2) + Hh(Toolbar2) + 50);
            Toolbar1_knappar[25]->setIcon(frmikoner::bild(full ? QStringLiteral("piluppner") : QStringLiteral("pilnerner")));
        });
        break;
    default: break;  // separators
    }
}

void frmmain::Toolbar2_ButtonClick(int knapp)
{
    auto kör = [this](const char* namn) {
        if (QAction* a = meny(QString::fromUtf8(namn)); a && a->isEnabled())
            a->trigger();
    };
    switch (knapp) {
    case 1: kör("mnuny"); break;
    case 2: kör("mnuedit"); break;
    case 3: kör("mnusök"); break;
    case 4:
        // The selection switch: the list view turns it and reloads; the button
        // and the status bar follow the switch.
        filmlistvy().urval_växla(Toolbar2_knappar[4]->isChecked());
        break;
    case 5: kör("mnuradera"); break;
    default: break;
    }
}

void frmmain::chkurval_Click()
{
    Toolbar2_knappar[4]->setChecked(chkurval->isChecked());
    Toolbar2_ButtonClick(4);
}

// ---------------------------------------------------------------------------
// Menu commands

void frmmain::mnuändrafilmlista_Click()
{
    frmfilmlista::visa();
}

void frmmain::mnunyinstans_Click()
{
    if (!systemtjanst::starta_program(QCoreApplication::applicationFilePath(), {}))
        Module1::visa_felmeddelande(Fel(Fel::FilenSaknas),
                                    QStringLiteral("Ett fel uppstod då en ny instans av Kinovalvet skulle startas!"),
                                    QString());
}

void frmmain::mnulänkar_redigera_Click()
{
    const QString program = app().programmapp + QStringLiteral("forsprang.exe");
    if (!QFileInfo(program).isFile()) {
        app().meddelanden().msgbox(QStringLiteral("Kunde inte hitta programmet ''Forsprang.exe'' i programmappen!"),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (!systemtjanst::starta_program(program, {}, app().programmapp))
        Module1::visa_felmeddelande(Fel(Fel::SokvagsAtkomst), QStringLiteral("Ett fel uppstod vid start av 'Forsprang.exe'"),
                                    QString());
}

void frmmain::mnuupdate_Click() { filmlistvy().mnuupdate_Click(); }

void frmmain::mnukolumnordning_spara_Click() { Module2::spara_kolumnordning(); }

void frmmain::mnufilmlista_enkel2_Click()
{
    filmlistvy().mnufilmlista_enkel2_Click();
    läs_menyval();
}

void frmmain::mnufilmlista_detaljerad_Click()
{
    filmlistvy().mnufilmlista_detaljerad_Click();
    läs_menyval();
}

void frmmain::mnufilmlista_gridlines_Click()
{
    filmlistvy().mnufilmlista_gridlines_Click();
    läs_menyval();
}

void frmmain::mnufilmlista_trackselect_Click()
{
    filmlistvy().mnufilmlista_trackselect_Click();
    läs_menyval();
}

void frmmain::mnuensurevisible_Click()
{
    filmlistvy().mnuensurevisible_Click();
    läs_menyval();
}

void frmmain::följ_sparade_sökningar()
{
    auto följ = [this] {
        app().kommandon().kör(
            kommando::följ_sparade_sökningar, this,
            [this](const QStringList& namn) {
                const QSignalBlocker b(comboladda_sökning);
                comboladda_sökning->clear();
                if (!namn.isEmpty()) {
                    comboladda_sökning->addItem(QString());
                    comboladda_sökning->addItems(namn);
                }
                comboladda_sökning->setCurrentIndex(-1);
            },
            [this](int rad) {
                // Behind the empty entry.
                const int index = rad + 1;
                if (rad < 0 || index >= comboladda_sökning->count())
                    return;
                const QSignalBlocker b(comboladda_sökning);
                comboladda_sökning->removeItem(index);
            });
    };
    Kommandon& k = app().kommandon();
    if (k.finns(kommando::följ_sparade_sökningar)) {
        följ();
        return;
    }
    // Followed once: a second connection would remove a deleted entry twice.
    auto väntan = std::make_shared<QMetaObject::Connection>();
    *väntan = connect(&k, &Kommandon::registrerat, this, [följ, väntan](const QString& namn) {
        if (namn != kommando::följ_sparade_sökningar.namnet())
            return;
        QObject::disconnect(*väntan);
        följ();
    });
}

void frmmain::mnuvisa_sökfält_Click()
{
    // The saved searches fill the drop-down the first time it is shown.
    if (comboladda_sökning->count() == 0 && app().kommandon().finns(kommando::sparade_sökningar)) {
        const QSignalBlocker b(comboladda_sökning);
        comboladda_sökning->addItem(QString());
        comboladda_sökning->addItems(app().kommandon().kör(kommando::sparade_sökningar));
        comboladda_sökning->setCurrentIndex(-1);
    }
    const bool på = !bocka(QStringLiteral("mnuvisa_sökfält"));
    sätt_bock(QStringLiteral("mnuvisa_sökfält"), på);
    inställningar().sätt_visa_sökfält(på);
    // The row under the toolbar shows it; in the half state it waits there.
    comboladda_sökning->setVisible(på && Toolbar1_knapp25_tag == u"full");
    resize_filmlistahöjd();
}

void frmmain::mnuvisa_kolumnval_Click()
{
    const bool på = !bocka(QStringLiteral("mnuvisa_kolumnval"));
    sätt_bock(QStringLiteral("mnuvisa_kolumnval"), på);
    inställningar().sätt_visa_kolumnval(på);
    combokolumnval->setVisible(på && Toolbar1_knapp25_tag == u"full");
    resize_filmlistahöjd();
}

void frmmain::mnuinställningar_Click() { settings::visa_programinställningar(); }
void frmmain::mnuredigeralistor_Click() { valuelists::visa_listfönstret(); }
void frmmain::mnuinställningar_datafält_Click() { valuelists::visa_datafältfönstret(); }
void frmmain::mnukolumner_Click() { Module2::visa_kolumnfönstret(); }
void frmmain::mnuredigerainforuta_Click() { Module2::visa_inforutefönstret(); }
void frmmain::mnusetup_import_Click() { Module2::visa_importfönstret(); }
void frmmain::mnuinställningar_visaalla_Click() { settings::visa_alla_inställningar(); }
void frmmain::mnukolumnordning_laddain_Click() { Module2::laddain_kolumnordning(); }
void frmmain::mnukolumnordning_standard_Click()
{
    if (app().meddelanden().msgbox(
            QStringLiteral("Detta ställer om ordningen på kolumnerna i filmlistan, som de var från början.\n"
                           "(ordningen sparas inte)\n\nVill du göra detta?"),
            ui::Knappar::JaNej, ui::Ikon::Fråga) != ui::Svar::Ja)
        return;
    if (auto* h = Module2::huvudlista())
        Module2::standardordning(*h);
}
void frmmain::mnukolumnbredd_spara_Click() { Module2::spara_kolumnbredd(); }
void frmmain::mnukolumnbredd_laddain_Click() { Module2::laddain_kolumnbredd(); }
void frmmain::mnufilmlista_egenskaper_Click() { frmfilmlista_egenskaper::visa(this); }

void frmmain::mnuhelp_innehåll_Click() { tyst([] { openfile::visa_hjälpsida(openfile::Hjälpsida::Innehåll); }); }
void frmmain::mnuhelp_index_Click() { tyst([] { openfile::visa_hjälpsida(openfile::Hjälpsida::Index); }); }
void frmmain::mnuhelp_sök_Click() { tyst([] { openfile::visa_hjälpsida(openfile::Hjälpsida::Sök); }); }
void frmmain::mnuhjälp_Click() { openfile::visa_hjälp(QStringLiteral("Börja här")); }
void frmmain::mnufaq_Click() { openfile::visa_hjälp(QStringLiteral("Frågor & Svar")); }
void frmmain::mnunyheter_Click() { openfile::visa_hjälp(QStringLiteral("Nyheter i Kinovalvet")); }
void frmmain::mnubesökhemsida_Click() { openfile::öppna_fil(app().inställningar.hemsida, this); }
void frmmain::mnuskickaepost_Click()
{
    openfile::öppna_fil(QStringLiteral("mailto:") + app().inställningar.epost, this);
}

void frmmain::StatusBar1_PanelClick(int nr)
{
    tyst([this, nr] {
        if (nr == 1) {
            if (app().meddelanden().msgbox(QStringLiteral("Uppdatera filminfo?\n(beräknar antal filmer/volymer)"),
                                           ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Uppdatera filminfo"))
                == ui::Svar::Ja)
                Module2::räkna_volymer_och_filmer();
        } else if (nr == 6) {
            // The overdue reminder opens the list of overdue volumes.
            app().kommandon().kör(kommando::visa_försenade_lån);
        }
    });
}

// ---------------------------------------------------------------------------
// Events

bool frmmain::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (o == labelx) {
            labelx_MouseDown(me->button());
            return true;
        }
        if ((o == Toolbar1 || o == m_yta) && me->button() == Qt::RightButton && me->buttons() == Qt::RightButton) {
            tyst([this] { m_bildrammeny->popup(QCursor::pos()); });
            return true;
        }
        for (int i = 1; i <= 6; ++i)
            if (o == panel[i] && me->button() == Qt::LeftButton) {
                StatusBar1_PanelClick(i);
                return true;
            }
    } else if (e->type() == QEvent::KeyRelease && o == lblInfo) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->modifiers() & Qt::KeypadModifier) {
            if (ke->key() == Qt::Key_Plus)
                tyst([this] { lblinfo_KeyUp(107); });
            else if (ke->key() == Qt::Key_Minus)
                tyst([this] { lblinfo_KeyUp(109); });
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void frmmain::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && e->buttons() == Qt::RightButton)
        tyst([this] { m_bildrammeny->popup(QCursor::pos()); });
    QMainWindow::mousePressEvent(e);
}

// ---------------------------------------------------------------------------
// Shut-down

bool frmmain::upptagen() const
{
    const QCursor* c = QApplication::overrideCursor();
    return (c && c->shape() == Qt::WaitCursor) || cursor().shape() == Qt::WaitCursor
           || (ProgressBar && !ProgressBar->isHidden());
}

void frmmain::mnuavsluta_Click()
{
    if (m_i_avslut || upptagen())
        return;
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
    inställningar().sätt_inforuta_höjd(float(Hh(lblInfo)));
    inställningar().sätt_bildram_under(bocka(QStringLiteral("mnuvisabildram_bredvid")) ? 0 : 1);
    inställningar().sätt_listläge(bocka(QStringLiteral("mnufilmlista_enkel2")) ? 1 : 2);
    inställningar().sätt_visa_inforuta(bocka(QStringLiteral("mnuinforuta")));
    inställningar().sätt_visabildram(bocka(QStringLiteral("mnuvisabildram")));
    inställningar().sätt_visapersonram(bocka(QStringLiteral("mnuvisapersonram")));
    inställningar().sätt_toolbarcaption(bocka(QStringLiteral("mnutoolbarcaption")));
    settings::spara_inställningar();
    tyst([] { Module2::spara_kolumnordning(); });
    tyst([] { Module2::spara_kolumnval(); });

    Form_Unload();
}

void frmmain::backup_automatik()
{
    if (app().inställningar.backuppåminnelse == 0)
        return;
    QStringList listor;
    for (int i = 0; i < combofilmlista->count(); ++i)
        listor << combofilmlista->itemText(i);
    const QString text = Module1::påminnelse_text(listor);
    if (text.isEmpty())
        return;
    if (app().meddelanden().msgbox(text, ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Påminnelse om säkerhetskopiering"))
            == ui::Svar::Ja)
        app().kommandon().kör(kommando::visa_säkerhetskopiering);
}

void frmmain::Form_Unload()
{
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
    if (m_avslutad) {
        e->accept();
        return;
    }
    if (upptagen()) {
        e->ignore();
        return;
    }
    e->ignore();
    mnuavsluta_Click();
    if (m_avslutad)
        e->accept();
}
