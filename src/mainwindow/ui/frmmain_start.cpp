// The main window's start-up: folders of a first run, the settings applied, the
// start film list chosen and loaded.
#include "frmmain.h"
#include "frmuppstarttips.h"
#include "mainwindow/dagenstips.h"
#include "frmstart.h"
#include "core/ui/ikoner.h"
#include "mainwindow/uppstart.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/ui/frmfilmlista.h"
#include "valuelists/ui/frmsetup_datafalt.h"
#include "valuelists/ui/frmsetup_listor.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "core/meddelanden.h"
#include "platform/twips.h"
#include "settings/knapprad.h"
#include "settings/setupfil.h"
#include "settings/ui/installningar.h"
#include "settings/ui/inforuta_vy.h"
#include "settings/ui/listutseende_ui.h"

#include <QAction>
#include <QMenuBar>
#include <QLineEdit>
#include <QToolButton>
#include <QTableView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

Filmlistdata& lista_data() { return app().del<Filmlistdata>(); }

QString listnamn(const QString& mapp)
{
    QString m = mapp;
    while (m.endsWith(u'/'))
        m.chop(1);
    return QFileInfo(m).fileName();
}

// The splash of the running start-up.
QPointer<frmstart>& splash()
{
    static QPointer<frmstart> s;
    return s;
}

void stäng_splash()
{
    if (splash())
        splash()->close();
    delete splash().data();
}

const QString k_saknad_lista_1 = QStringLiteral("Den valda filmlistan ''");
const QString k_saknad_lista_2 = QStringLiteral("'' finns inte.\nDu kommer att få välja en annan filmlista att ladda istället!");

} // namespace

Startresultat frmmain::Form_Load(const QString& argument)
{
    auto& skal = app().del<Skalstatus>();
    // Every step runs under one trap: a failing step is reported and the next runs.
    auto steg = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under uppstarten."),
                                        QStringLiteral("Main, load"));
        } catch (const std::exception& e) {
            Module1::visa_felmeddelande(Fel(Fel::OgiltigtAnrop, QString::fromLocal8Bit(e.what())),
                                        QStringLiteral("Ett fel uppstod under uppstarten."),
                                        QStringLiteral("Main, load"));
        }
    };

    // 1.-4. Title and splash.
    skal.programtitel = Module1::programtitel();
    QCoreApplication::processEvents();
    steg([&] {
        splash() = new frmstart;
        const QString titel = skal.programtitel;
        splash()->sätt_version(titel.mid(titel.lastIndexOf(QStringLiteral(" v")) + 1));
        splash()->show();
        QCoreApplication::processEvents();
    });
    // 5.-6. Pointers are set with the controls; the popup menus never enter the menu bar.
    // 7. The command line.
    if (!argument.isEmpty())
        kommandorad = argument;
    // 9.-11.
    lista_data().laddning_uppskjuten = 1;
    steg([&] { Module1::centrera_fönster(this); });
    setWindowTitle(skal.programtitel);

    // 12. A program folder at the root of the file system is refused.
    if (Module1::är_rotmapp(app().programmapp)) {
        stäng_splash();
        app().meddelanden().msgbox(Module1::rotmapp_text(app().programmapp), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
        m_avslutad = true;
        return Startresultat::Avslutas;
    }

    // 13.-14. Toolbar pictures are given when the buttons are made.
    // 15. The companion program's entry only when it is there.
    steg([&] {
        const bool finns = QFileInfo(app().programmapp + QStringLiteral("forsprang.exe")).isFile();
        meny(QStringLiteral("mnulänkar_redigera"))->setVisible(finns);
        meny(QStringLiteral("mnuredigeralinje1"))->setVisible(finns);
    });
    // 16.-17.
    QCoreApplication::processEvents();
    // 18. The cancel button waits outside the window, where only Esc reaches it.
    framefilmlistainfo->hide();
    placera(cmdavbryt, -1000, T(cmdavbryt), Bw(cmdavbryt), Hh(cmdavbryt));

    // 19.-22. Folders of a first run, sample volumes, loose files.
    const bool första_start = !QFileInfo::exists(app().programmapp + QStringLiteral("Filmer"));
    steg([&] {
        if (första_start)
            Module1::kopiera_exempelvolymer(Module1::exempelmapp());
    });
    // The program's own tips go to the program folder when none lie there.
    steg([] { dagenstips::kopiera_tipsfil(Module1::exempelmapp()); });
    steg([] { Module1::skapa_filmermapp(); });
    steg([] { Module1::skapa_persmapp(); });
    steg([&] {
        if (!Module1::lösa_filer_i_filmer().isEmpty())
            flytta_standardmapp();
    });
    steg([&] { fyll_combofilmlista(); });

    // 23. The list's look.
    steg([&] { filmlistvy().fixa_filmlista(); });

    // 24. First-run note.
    if (första_start)
        app().meddelanden().msgbox(
            QStringLiteral("Detta verkar vara första gången du kör Kinovalvet. Du bör gå över inställningarna "
                           "(se Inställningar-menyn) och starta om programmet innan du börjar jobba med det."),
            ui::Knappar::OK, ui::Ikon::Information);

    // 25. Settings, start film list, first load.
    steg([&] { open_setup(); });

    // 26. Windows kept hidden for the whole run.
    // The value-list window's creation loads the lists of the start film list.
    steg([] { app().del<frmsetup_listor>(); });
    lista_data().laddning_uppskjuten = 0;
    steg([] { app().kommandon().kör(kommando::skapa_redigerare); });

    // 27. The first row selected and shown.
    steg([&] {
        if (filmlista2->model() && filmlista2->model()->rowCount() > 0) {
            filmlistvy().välj_rad(0);
            filmlistvy().visa_rad(0);
            filmlistvy().visa_volyminfo();
        }
    });

    // 28.-29.
    stäng_splash();
    // The tip window comes once the main window stands, so that it is shown over it.
    if (app().inställningar.visa_tips_vid_start)
        QTimer::singleShot(0, this, [this] {
            try {
                frmuppstarttips::visa_vid_start(this);
            } catch (...) {
            }
        });

    // 30. "Börja här" once, while the marker lies in the program folder.
    steg([] {
        const QString markör = app().programmapp + QStringLiteral("start.001");
        if (QFileInfo::exists(markör)) {
            openfile::visa_hjälp(QStringLiteral("Börja här"));
            if (!QFile::remove(markör))
                throw Fel(Fel::SokvagsAtkomst);
        }
    });

    // 31.
    filmlista2->setFocus();
    return Startresultat::Klar;
}

void frmmain::flytta_standardmapp()
{
    try {
        Module1::flytta_lösa_filer(Module1::lösa_filer_i_filmer());
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(
            fel,
            QStringLiteral("Ett fel uppstod då filerna i Standard skulle flyttas till en egen undermapp i ''Filmer''-mappen.\n"
                           "Du kan själv flytta på filerna om detta problem upprepas, genom att leta upp Rezurozoror mapp, "
                           "öppna undermappen ''Filmer'' och flytta filerna i denna mapp till en egen, ny, undermapp med "
                           "valfritt namn."),
            QStringLiteral("Main, flytta standardmapp"));
    }
}

void frmmain::open_setup()
{
    const auto& s = app().inställningar;
    auto försök = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
        }
    };
    auto& vy = filmlistvy();

    if (!settings::läs_inställningar()) {
        // No usable settings file: the defaults, Standard in detailed mode.
        inställningar().sätt_visa_tips_vid_start(true);
        försök([&] { sätt_radikoner(0); });
        if (bocka(QStringLiteral("mnuinforuta")))
            lblInfo->show();
        försök([&] { vy.välj_listläge(2); });
        läs_menyval();
        försök([&] {
            placera_fönstret(inställningspost::k_designvänster, inställningspost::k_designtopp,
                             inställningspost::k_designbredd, inställningspost::k_designhöjd);
        });
        resize_filmlistahöjd();
        return;
    }

    // Ticks held by the menus, as read.
    sätt_bock(QStringLiteral("mnuinforuta"), s.visa_inforuta);
    sätt_bock(QStringLiteral("mnuvisabildram"), s.visabildram);
    sätt_bock(QStringLiteral("mnuvisapersonram"), s.visapersonram);
    läs_menyval();
    försök([&] { tillämpa_knapprad(s.knapprad_setup); });
    if (s.inforuta_höjd > 0)
        sätt_height(lblInfo, s.inforuta_höjd);

    // 1.-3. Information box, picture frame, person frame.
    if (s.visa_inforuta)
        lblInfo->show();
    if (s.visabildram) {
        sätt_width(filmlista2, Bw(filmlista2) - 1215);
        sätt_left(bildframe, Bw(filmlista2));
        sätt_top(bildframe, T(filmlista2));
        bildframe->show();
    }
    if (s.visapersonram)
        persframe->show();
    // 4.-5. The optional drop-downs: their handlers set the tick again.
    if (s.visa_sökfält) {
        sätt_bock(QStringLiteral("mnuvisa_sökfält"), false);
        försök([&] { mnuvisa_sökfält_Click(); });
    }
    if (s.visa_kolumnval) {
        sätt_bock(QStringLiteral("mnuvisa_kolumnval"), false);
        försök([&] { mnuvisa_kolumnval_Click(); });
    }
    // 6. Picture frame beside or under the list.
    försök([&] {
        if (s.bildram_under != 0)
            mnuvisabildram_under_Click();
        else
            mnuvisabildram_bredvid_Click();
    });
    // 7. Window state, size and place.
    försök([&] {
        if (s.maximerad == -1) {
            setWindowState(Qt::WindowMaximized);
        } else {
            setWindowState(Qt::WindowNoState);
            placera_fönstret(s.fönstervänster, s.fönstertopp, s.fönsterbredd, s.fönsterhöjd);
        }
    });
    // 8. List styles.
    försök([&] { vy.fixa_filmlista(); });
    // 9. Long drop-down lists.
    if (s.combohöjd != 0)
        for (QComboBox* c : {combofilmlista, combosortering, comboladda_sökning})
            Module2::sätt_listhöjd(c, 350);
    // 10. The row pictures by the marker choice.
    försök([&] { sätt_radikoner(s.bildikontyp); });
    // 13. A background picture that no longer exists is dropped.
    if (!s.bakgrundsbild.isEmpty()) {
        const QString fil = (s.bakgrundsbild.contains(u'\\') || s.bakgrundsbild.contains(u'/'))
                                ? s.bakgrundsbild
                                : app().programmapp + s.bakgrundsbild;
        if (!QFileInfo(fil).isFile())
            inställningar().sätt_bakgrundsbild(QString());
    }
    // 12. and 14. The list's font and text colour, and its back colour or the
    // background picture.
    försök([&] { listutseende::ge_lista(filmlista2); });
    // 15. Date and time panels.
    panel[4]->setVisible(s.statusbardatum != 0);
    panel[5]->setVisible(s.statusbartid != 0);

    // 16. The start film list.
    välj_startlista();

    // 17. The data-field window of the chosen list.
    // Its creation loads the data-field settings of the start film list.
    försök([] { app().del<frmsetup_datafalt>(); });
    // 18. List mode and the one load of the start-up.
    försök([&] { vy.välj_listläge(s.listläge == 1 ? 1 : 2); });
    läs_menyval();
    // 19. Sort of the detailed list.
    if (bocka(QStringLiteral("mnufilmlista_detaljerad")))
        försök([&] { vy.sortera_filmlista(s.sorteringskolumn, s.sorteringsordning); });
    // 20. Captions of the volume toolbar.
    if (s.toolbarcaption) {
        sätt_bock(QStringLiteral("mnutoolbarcaption"), false);
        for (int i = 1; i <= 5; ++i)
            Toolbar2_knappar[i]->setIconText(QString());
        mnutoolbarcaption_Click();
    }
    resize_filmlistahöjd();
}

QRect inom_ytan(const QRect& ram, const QRect& yta)
{
    QRect r(ram.topLeft(), ram.size().boundedTo(yta.size()));
    r.moveLeft(std::clamp(r.left(), yta.left(), yta.left() + yta.width() - r.width()));
    r.moveTop(std::clamp(r.top(), yta.top(), yta.top() + yta.height() - r.height()));
    return r;
}

void frmmain::placera_fönstret(double vänster, double topp, double bredd, double höjd)
{
    // Twips to pixels, with values no screen has (not a number, infinite, huge)
    // held back before they become whole numbers.
    const double tpp = twips::twips_per_pixel();
    auto pixlar = [tpp](double tw) { return int(std::lround(std::clamp(tw / tpp, -1e6, 1e6))); };
    auto giltig = [](double tw) { return std::isfinite(tw); };
    const QSize design(twips::till_pixlar(inställningspost::k_designbredd),
                       twips::till_pixlar(inställningspost::k_designhöjd));
    // The frame around the client area, as far as the desktop has told it yet.
    const QSize kant = frameGeometry().size() - size();

    const bool har_plats = giltig(vänster) && giltig(topp) && vänster >= 0 && topp >= 0;
    const QPoint plats = har_plats ? QPoint(pixlar(vänster), pixlar(topp)) : frameGeometry().topLeft();
    QScreen* skärm = QGuiApplication::screenAt(plats);
    if (!skärm)
        skärm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect yta = skärm ? skärm->availableGeometry() : QRect(plats, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    const QSize önskad(giltig(bredd) && bredd > 0 ? pixlar(bredd) : design.width(),
                       giltig(höjd) && höjd > 0 ? pixlar(höjd) : design.height());
    const QRect ram = inom_ytan(QRect(plats, önskad), yta);
    resize(ram.size() - kant);
    if (!har_plats)
        Module1::centrera_fönster(this);
    // The minimum size may have made the window larger than asked; it is placed
    // as it really is.
    const QPoint hörn = har_plats ? ram.topLeft() : frameGeometry().topLeft();
    move(inom_ytan(QRect(hörn, size() + kant), yta).topLeft());
}

void frmmain::håll_på_skärmen()
{
    if (isMaximized() || isFullScreen() || isMinimized())
        return;
    QScreen* skärm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!skärm)
        return;
    const QRect ram = frameGeometry();
    const QRect ny = inom_ytan(ram, skärm->availableGeometry());
    if (ny.size() != ram.size())
        resize(size() - (ram.size() - ny.size()));
    if (ny.topLeft() != ram.topLeft())
        move(ny.topLeft());
}

void frmmain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The desktop's frame around the window is known once the window shows; the
    // window is then kept on the screen with it.
    if (!m_visad) {
        m_visad = true;
        QTimer::singleShot(0, this, [this] { håll_på_skärmen(); });
    }
}

void frmmain::välj_startlista()
{
    const auto& s = app().inställningar;
    auto chooser = [&] {
        const bool vald = frmfilmlista::visa() == QDialog::Accepted;
        if (vald)
            sätt_titel(listnamn(app().aktuell_filmlistmapp));
        return vald;
    };
    const bool frågeläge = s.uppstart == 0;
    const bool argument = !kommandorad.isEmpty();

    if (frågeläge && !argument) {
        stäng_splash();
        chooser();
    } else if (!frågeläge) {
        if (splash()) {
            splash()->setParent(this, splash()->windowFlags());
            splash()->show();
        }
        show();
    }
    QString namn = s.uppstart_lista;
    if (argument) {
        namn = kommandorad;
        kommandorad.clear();
    }
    // Only the plain name of an existing film list is opened.
    QString funnen = Module1::hitta_filmlista(namn);
    if (funnen.isEmpty()) {
        app().meddelanden().msgbox(k_saknad_lista_1 + namn + k_saknad_lista_2, ui::Knappar::OK, ui::Ikon::Utrop);
        inställningar().sätt_uppstart_lista(QString());
        chooser();
        // The list chosen there is the start list from now on, in both modes.
        funnen = listnamn(app().aktuell_filmlistmapp);
        inställningar().sätt_uppstart_lista(funnen);
    } else if (argument) {
        // An argument naming an existing list is also the start list at exit.
        inställningar().sätt_uppstart_lista(funnen);
    }
    if (!frågeläge || argument)
        öppna_startlista(funnen);
}

void frmmain::öppna_startlista(const QString& namn)
{
    if (namn.isEmpty())
        return;
    const QString mapp = filmlistor::filmlistmapp(namn);
    if (!QFileInfo(mapp).isDir())
        return;
    lista_data().fillista.sätt_mapp(mapp);
    lista_data().fillista.uppdatera();
    app().aktuell_filmlistmapp = mapp;
    sätt_titel(namn);
    auto& m = filmlistor::mängd();
    m.ladda_filmlistor();
    m.välj(m.index_för(namn));
    fyll_combofilmlista();
}

void frmmain::sätt_titel(const QString& listnamn)
{
    const QString titel = app().del<Skalstatus>().programtitel;
    setWindowTitle(listnamn.isEmpty() ? titel : titel + QStringLiteral(" - ") + listnamn);
}

void frmmain::fyll_combofilmlista()
{
    auto& m = filmlistor::mängd();
    const QSignalBlocker b(combofilmlista);
    combofilmlista->clear();
    combofilmlista->addItems(m.namn);
    combofilmlista->setCurrentIndex(m.index_för(filmlistor::aktuellt_namn()));
}

void frmmain::tillämpa_knapprad(const QString& flaggor)
{
    const auto delar = knapprad::delar(flaggor);
    for (int i = 1; i <= 25; ++i) {
        bool synlig = true;
        if (i - 1 < delar.size() && delar[i - 1].has_value())
            synlig = *delar[i - 1];
        Toolbar1_knappar[i]->setVisible(synlig);
    }
}

void frmmain::sätt_radikoner(int bildikontyp)
{
    const QIcon tom = frmikoner::bild(QStringLiteral("bildikon2"));
    const QIcon person = frmikoner::bild(QStringLiteral("imgperson"));
    switch (bildikontyp) {
    case 0: filmlistvy().sätt_ikoner(frmikoner::bild(QStringLiteral("bildikonval0")), tom, person); break;
    case 1: filmlistvy().sätt_ikoner(frmikoner::bild(QStringLiteral("bildikonval1")), tom, person); break;
    case 2: filmlistvy().sätt_ikoner(frmikoner::bild(QStringLiteral("filmremsa")), tom, person); break;
    default: filmlistvy().sätt_ikoner(tom, tom, tom); break;  // "Ingen ikon"
    }
}

void frmmain::läs_menyval()
{
    const auto& s = app().inställningar;
    sätt_bock(QStringLiteral("mnufilmlista_enkel2"), s.listläge == 1);
    sätt_bock(QStringLiteral("mnufilmlista_detaljerad"), s.listläge != 1);
    sätt_bock(QStringLiteral("mnufilmlista_gridlines"), s.filmlista_gridlines);
    sätt_bock(QStringLiteral("mnufilmlista_trackselect"), s.filmlista_trackselect);
    sätt_bock(QStringLiteral("mnuensurevisible"), s.ensurevisible);
}

void frmmain::uppdatera_statusrad()
{
    const auto& d = lista_data();
    panel[1]->setText(d.lblfilmlistainfo.isEmpty() ? QStringLiteral("Filminfo") : d.lblfilmlistainfo);
    panel[2]->setText(d.lblsortering);
    panel[3]->setText(d.lblurval);
    panel[3]->setToolTip(d.lblurval_tooltip.isEmpty() ? QStringLiteral("Sökresultat") : d.lblurval_tooltip);
    panel[3]->setVisible(d.chkurval != 0);
    panel[6]->setText(d.påminnelse_text);
    panel[6]->setToolTip(d.påminnelse_tooltip);
    panel[6]->setVisible(d.påminnelse_synlig);
    chkurval->setChecked(d.chkurval != 0);
    Toolbar2_knappar[4]->setChecked(d.chkurval != 0);
    // The selection off: no saved search is chosen any more.
    if (d.chkurval == 0 && comboladda_sökning->currentIndex() != -1)
        comboladda_sökning->setCurrentIndex(-1);
}

void frmmain::sätt_upptagen(bool upptagen)
{
    menuBar()->setEnabled(!upptagen);
    Toolbar1->setEnabled(!upptagen);
    Toolbar2->setEnabled(!upptagen);
    for (QComboBox* c : {combofilmlista, comboladda_sökning, combokolumnval})
        c->setEnabled(!upptagen);
    bildframe->setEnabled(!upptagen);
}

void frmmain::fyll_sorteringslista()
{
    filmlistvy().fyll_sorteringslista();
}
