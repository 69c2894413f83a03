// The main window's start-up: folders of a first run, the settings applied, the
// start film list chosen and loaded; and the window's place on the screen.
#include "startsekvens.h"
#include "frmmain.h"
#include "frmstart.h"
#include "frmuppstarttips.h"
#include "huvudlayout.h"
#include "huvudmenyer.h"
#include "inforamar.h"
#include "personramsdel.h"
#include "statusrad.h"
#include "verktygsrader.h"
#include "mainwindow/dagenstips.h"
#include "mainwindow/uppstart.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/namnregler.h"
#include "core/systemfel.h"
#include "core/ui/fonster.h"
#include "core/ui/frmfilmlista.h"
#include "core/ui/ikoner.h"
#include "core/ui/openfile.h"
#include "listview/ui/filmlistvy.h"
#include "platform/twips.h"
#include "settings/setupfil.h"
#include "settings/ui/inforuta_vy.h"
#include "settings/ui/installningar.h"
#include "settings/ui/listutseende_ui.h"
#include "valuelists/ui/frmsetup_datafalt.h"
#include "valuelists/ui/frmsetup_listor.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>

namespace {

// A list opened at the start whose name setup.ini cannot hold is opened, and
// the user is told why it does not become the start list.
void inte_startlista(const QString& namn)
{
    app().meddelanden().msgbox(namnregler::lagringsfel(QStringLiteral("Filmlistan"), namn)
                                   + QStringLiteral("\nDen öppnas nu, men kan inte vara startlista. Byt namn på "
                                                    "filmlistan om den ska öppnas vid uppstart."),
                               ui::Knappar::OK, ui::Ikon::Utrop);
}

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

// While the splash is up, every box and modal window asked during the
// start-up (its own, and those of the load of the start list: an interrupted
// plan finished, older files to convert) closes it first, then asks through
// the boxes in force, so that nothing to answer lies behind it.
class Splashfrågor final : public ui::Meddelanden {
public:
    explicit Splashfrågor(std::unique_ptr<ui::Meddelanden> inre) : m_inre(std::move(inre)) {}
    std::unique_ptr<ui::Meddelanden> lämna() { return std::move(m_inre); }
    ui::Svar visa(const ui::Meddelande& m) override
    {
        stäng_splash();
        return m_inre->visa(m);
    }
    std::optional<QString> fråga_text(const ui::Inmatning& in) override
    {
        stäng_splash();
        return m_inre->fråga_text(in);
    }
    int kör_modalt(QDialog& dialog) override
    {
        stäng_splash();
        return m_inre->kör_modalt(dialog);
    }

private:
    std::unique_ptr<ui::Meddelanden> m_inre;
};

const QString k_saknad_lista_1 = QStringLiteral("Den valda filmlistan ''");
const QString k_saknad_lista_2 = QStringLiteral("'' finns inte.\nDu kommer att få välja en annan filmlista att ladda istället!");

} // namespace

Startsekvens::Startsekvens(frmmain& f)
    : m_f(f), m_layout(f.del<Huvudlayout>()), m_menyer(f.del<Huvudmenyer>()), m_verktyg(f.del<Verktygsrader>()),
      m_ramar(f.del<Inforamar>())
{
}

Startresultat Startsekvens::Form_Load(const QString& argument)
{
    auto& skal = app().del<Skalstatus>();
    // The boxes in force come back when the start-up ends, however it ends.
    app().sätt_meddelanden(std::make_unique<Splashfrågor>(app().byt_meddelanden(nullptr)));
    const auto boxarna_tillbaka = qScopeGuard([] {
        if (auto* egna = dynamic_cast<Splashfrågor*>(&app().meddelanden()))
            app().byt_meddelanden(egna->lämna());
    });
    // Every step runs under one trap: a failing step is reported and the next runs.
    auto steg = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under uppstarten."),
                                        QStringLiteral("Main, load"));
        } catch (const std::system_error& e) {
            Module1::visa_felmeddelande(Fel(Fel::SokvagsAtkomst, systemfel_text(e.code())),
                                        QStringLiteral("Ett fel uppstod under uppstarten."),
                                        QStringLiteral("Main, load"));
        } catch (const std::bad_alloc&) {
            Module1::visa_felmeddelande(Fel(Fel::SlutPaMinne), QStringLiteral("Ett fel uppstod under uppstarten."),
                                        QStringLiteral("Main, load"));
        } catch (const std::exception&) {
            // What a library says in its exception is English: the box keeps
            // to the program's own words.
            Module1::visa_felmeddelande(Fel(Fel::OgiltigtAnrop), QStringLiteral("Ett fel uppstod under uppstarten."),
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
    steg([&] { Module1::centrera_fönster(&m_f); });
    m_f.setWindowTitle(skal.programtitel);

    // 12. A program folder at the root of the file system is refused.
    if (Module1::är_rotmapp(app().programmapp)) {
        app().meddelanden().msgbox(Module1::rotmapp_text(app().programmapp), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
        m_f.m_avslutad = true;
        return Startresultat::Avslutas;
    }
    // The program folder, made at the first start: without it nothing can be kept.
    if (const QString fel = Module1::skapa_mapp(app().programmapp); !fel.isEmpty()) {
        app().meddelanden().msgbox(Module1::programmappfel_text(fel), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
        m_f.m_avslutad = true;
        return Startresultat::Avslutas;
    }

    // 13.-14. Toolbar pictures are given when the buttons are made.
    // 15. The companion program's entry only when it is there.
    steg([&] {
        const bool finns = QFileInfo(app().programmapp + QStringLiteral("forsprang.exe")).isFile();
        m_f.meny(QStringLiteral("mnulänkar_redigera"))->setVisible(finns);
        m_f.meny(QStringLiteral("mnuredigeralinje1"))->setVisible(finns);
    });
    // 16.-17.
    QCoreApplication::processEvents();
    // 18. The cancel button waits outside the window, where only Esc reaches it.
    m_f.framefilmlistainfo->hide();
    m_layout.placera(m_f.cmdavbryt, -1000, m_layout.T(m_f.cmdavbryt), m_layout.Bw(m_f.cmdavbryt), m_layout.Hh(m_f.cmdavbryt));

    // 19.-22. Folders of a first run, sample volumes, loose files.
    const bool första_start = !QFileInfo::exists(app().programmapp + QStringLiteral("Filmer"));
    steg([&] {
        if (första_start)
            Module1::kopiera_exempelvolymer(Module1::exempelmapp());
    });
    // The program's own tips go to the program folder when none lie there.
    steg([] { dagenstips::kopiera_tipsfil(Module1::exempelmapp()); });
    QStringList mappfel;
    steg([&] { mappfel << Module1::skapa_filmermapp(); });
    steg([&] {
        if (const QString fel = Module1::skapa_persmapp(); !fel.isEmpty())
            mappfel << fel;
    });
    if (!mappfel.isEmpty())
        app().meddelanden().msgbox(Module1::mappfel_text(mappfel), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
    steg([&] {
        if (!Module1::lösa_filer_i_filmer().isEmpty())
            flytta_standardmapp();
    });
    steg([&] { m_verktyg.fyll_combofilmlista(); });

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
        if (m_f.filmlista2->model() && m_f.filmlista2->model()->rowCount() > 0) {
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
                frmuppstarttips::visa_vid_start(&m_f);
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
    m_f.filmlista2->setFocus();
    return Startresultat::Klar;
}

void Startsekvens::flytta_standardmapp()
{
    try {
        Module1::flytta_lösa_filer(Module1::lösa_filer_i_filmer());
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(
            fel,
            QStringLiteral("Ett fel uppstod då filerna i Standard skulle flyttas till en egen undermapp i ''Filmer''-mappen.\n"
                           "Du kan själv flytta på filerna om detta problem upprepas, genom att leta upp programmets mapp (")
                + app().programmapp
                + QStringLiteral("), öppna undermappen ''Filmer'' och flytta filerna i denna mapp till en egen, "
                                 "ny, undermapp med valfritt namn."),
            QStringLiteral("Main, flytta standardmapp"));
    }
}

void Startsekvens::open_setup()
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
        if (m_menyer.bocka(QStringLiteral("mnuinforuta")))
            m_ramar.lblInfo->show();
        försök([&] { vy.välj_listläge(2); });
        m_menyer.läs_menyval();
        försök([&] {
            placera_fönstret(inställningspost::k_designvänster, inställningspost::k_designtopp,
                             inställningspost::k_designbredd, inställningspost::k_designhöjd);
        });
        m_layout.resize_filmlistahöjd();
        return;
    }

    // Ticks held by the menus, as read.
    m_menyer.sätt_bock(QStringLiteral("mnuinforuta"), s.visa_inforuta);
    m_menyer.sätt_bock(QStringLiteral("mnuvisabildram"), s.visabildram);
    m_menyer.sätt_bock(QStringLiteral("mnuvisapersonram"), s.visapersonram);
    m_menyer.läs_menyval();
    försök([&] { m_verktyg.tillämpa_knapprad(s.knapprad_setup); });
    if (s.inforuta_höjd > 0)
        m_layout.sätt_height(m_ramar.lblInfo, s.inforuta_höjd);

    // 1.-3. Information box, picture frame, person frame.
    if (s.visa_inforuta)
        m_ramar.lblInfo->show();
    if (s.visabildram) {
        m_layout.sätt_width(m_f.filmlista2, m_layout.Bw(m_f.filmlista2) - 1215);
        m_layout.sätt_left(m_ramar.bildframe, m_layout.Bw(m_f.filmlista2));
        m_layout.sätt_top(m_ramar.bildframe, m_layout.T(m_f.filmlista2));
        m_ramar.bildframe->show();
    }
    if (s.visapersonram)
        m_f.del<Personramsdel>().persframe->show();
    // 4.-5. The optional drop-downs: their handlers set the tick again.
    if (s.visa_sökfält) {
        m_menyer.sätt_bock(QStringLiteral("mnuvisa_sökfält"), false);
        försök([&] { m_verktyg.mnuvisa_sökfält_Click(); });
    }
    if (s.visa_kolumnval) {
        m_menyer.sätt_bock(QStringLiteral("mnuvisa_kolumnval"), false);
        försök([&] { m_verktyg.mnuvisa_kolumnval_Click(); });
    }
    // 6. Picture frame beside or under the list.
    försök([&] {
        if (s.bildram_under != 0)
            m_layout.mnuvisabildram_under_Click();
        else
            m_layout.mnuvisabildram_bredvid_Click();
    });
    // 7. Window state, size and place.
    försök([&] {
        if (s.maximerad == -1) {
            m_f.setWindowState(Qt::WindowMaximized);
        } else {
            m_f.setWindowState(Qt::WindowNoState);
            placera_fönstret(s.fönstervänster, s.fönstertopp, s.fönsterbredd, s.fönsterhöjd);
        }
    });
    // 8. List styles.
    försök([&] { vy.fixa_filmlista(); });
    // 9. Long drop-down lists.
    if (s.combohöjd != 0)
        for (QComboBox* c : {m_verktyg.combofilmlista, m_f.combosortering, m_verktyg.comboladda_sökning})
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
    försök([&] { listutseende::ge_lista(m_f.filmlista2); });
    // 15. Date and time panels.
    m_f.del<Statusrad>().panel[4]->setVisible(s.statusbardatum != 0);
    m_f.del<Statusrad>().panel[5]->setVisible(s.statusbartid != 0);

    // 16. The start film list.
    välj_startlista();

    // 17. The data-field window of the chosen list.
    // Its creation loads the data-field settings of the start film list.
    försök([] { app().del<frmsetup_datafalt>(); });
    // 18. List mode and the one load of the start-up.
    försök([&] { vy.välj_listläge(s.listläge == 1 ? 1 : 2); });
    m_menyer.läs_menyval();
    // 19. Sort of the detailed list.
    if (m_menyer.bocka(QStringLiteral("mnufilmlista_detaljerad")))
        försök([&] { vy.sortera_filmlista(s.sorteringskolumn, s.sorteringsordning); });
    // 20. Captions of the volume toolbar.
    if (s.toolbarcaption) {
        m_menyer.sätt_bock(QStringLiteral("mnutoolbarcaption"), false);
        for (int i = 1; i <= 5; ++i)
            m_verktyg.Toolbar2_knappar[i]->setIconText(QString());
        m_verktyg.mnutoolbarcaption_Click();
    }
    m_layout.resize_filmlistahöjd();
}

void Startsekvens::placera_fönstret(double vänster, double topp, double bredd, double höjd)
{
    // Twips to pixels, with values no screen has (not a number, infinite, huge)
    // held back before they become whole numbers.
    const double tpp = twips::twips_per_pixel();
    auto pixlar = [tpp](double tw) { return int(std::lround(std::clamp(tw / tpp, -1e6, 1e6))); };
    auto giltig = [](double tw) { return std::isfinite(tw); };
    const QSize design(twips::till_pixlar(inställningspost::k_designbredd),
                       twips::till_pixlar(inställningspost::k_designhöjd));
    // The frame around the client area, as far as the desktop has told it yet.
    const QSize kant = m_f.frameGeometry().size() - m_f.size();

    const bool har_plats = giltig(vänster) && giltig(topp) && vänster >= 0 && topp >= 0;
    const QPoint plats = har_plats ? QPoint(pixlar(vänster), pixlar(topp)) : m_f.frameGeometry().topLeft();
    QScreen* skärm = QGuiApplication::screenAt(plats);
    if (!skärm)
        skärm = m_f.screen() ? m_f.screen() : QGuiApplication::primaryScreen();
    const QRect yta = skärm ? skärm->availableGeometry() : QRect(plats, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    const QSize önskad(giltig(bredd) && bredd > 0 ? pixlar(bredd) : design.width(),
                       giltig(höjd) && höjd > 0 ? pixlar(höjd) : design.height());
    const QRect ram = inom_ytan(QRect(plats, önskad), yta);
    m_f.resize(ram.size() - kant);
    if (!har_plats)
        Module1::centrera_fönster(&m_f);
    // The minimum size may have made the window larger than asked; it is placed
    // as it really is.
    const QPoint hörn = har_plats ? ram.topLeft() : m_f.frameGeometry().topLeft();
    m_f.move(inom_ytan(QRect(hörn, m_f.size() + kant), yta).topLeft());
}

void Startsekvens::håll_på_skärmen()
{
    if (m_f.isMaximized() || m_f.isFullScreen() || m_f.isMinimized())
        return;
    QScreen* skärm = m_f.screen() ? m_f.screen() : QGuiApplication::primaryScreen();
    if (!skärm)
        return;
    const QRect ram = m_f.frameGeometry();
    const QRect ny = inom_ytan(ram, skärm->availableGeometry());
    if (ny.size() != ram.size())
        m_f.resize(m_f.size() - (ram.size() - ny.size()));
    if (ny.topLeft() != ram.topLeft())
        m_f.move(ny.topLeft());
}

void Startsekvens::välj_startlista()
{
    const auto& s = app().inställningar;
    auto chooser = [&] {
        const bool vald = frmfilmlista::visa() == QDialog::Accepted;
        if (vald)
            m_f.sätt_titel(listnamn(app().aktuell_filmlistmapp));
        return vald;
    };
    const bool frågeläge = s.uppstart == 0;
    const bool argument = !kommandorad.isEmpty();

    if (frågeläge && !argument) {
        chooser();
    } else if (!frågeläge) {
        if (splash()) {
            splash()->setParent(&m_f, splash()->windowFlags());
            splash()->show();
        }
        m_f.show();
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
        // The list chosen there is the start list from now on, in both modes,
        // when setup.ini can hold its name (else none is, rather than another).
        funnen = listnamn(app().aktuell_filmlistmapp);
        if (namnregler::lagras_i_inställning(funnen))
            inställningar().sätt_uppstart_lista(funnen);
        else
            inte_startlista(funnen);
    } else if (argument) {
        // An argument naming an existing list is also the start list at exit,
        // when setup.ini can hold its name.
        if (namnregler::lagras_i_inställning(funnen))
            inställningar().sätt_uppstart_lista(funnen);
        else
            inte_startlista(funnen);
    }
    if (!frågeläge || argument)
        öppna_startlista(funnen);
}

void Startsekvens::öppna_startlista(const QString& namn)
{
    if (namn.isEmpty())
        return;
    const QString mapp = filmlistor::filmlistmapp(namn);
    if (!QFileInfo(mapp).isDir())
        return;
    lista_data().fillista.sätt_mapp(mapp);
    lista_data().fillista.uppdatera();
    app().aktuell_filmlistmapp = mapp;
    m_f.sätt_titel(namn);
    auto& m = filmlistor::mängd();
    m.ladda_filmlistor();
    m.välj(m.index_för(namn));
    m_verktyg.fyll_combofilmlista();
}

void Startsekvens::sätt_radikoner(int bildikontyp)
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

