#include "laddning.h"
#include "core/timglas.h"
#include "filmlistvy.h"

#include "core/app.h"
#include "core/arbetsplan.h"
#include "core/textfil.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/fyllningsvakt.h"
#include "core/kommandon.h"
#include "core/volympost.h"
#include "core/filmlistdata.h"
#include "core/volymvandring.h"
#include "listview/filmlistladdning.h"
#include "core/meddelanden.h"
#include "core/listtext.h"
#include "settings/inforuta.h"
#include "settings/kolumner.h"
#include "settings/ui/kolumnvy.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QLineEdit>

#include <optional>

using namespace listview;

namespace {

// The reminder of overdue loans (status panel 6): the count, or hidden for none.
void visa_påminnelse(Filmlistdata& d, qint32 försenade)
{
    if (försenade <= 0)
        return;
    d.påminnelse_tag = QString::number(försenade);
    d.påminnelse_text = QStringLiteral("Påminnelse!");
    d.påminnelse_tooltip = d.påminnelse_tag + QStringLiteral(" försenade filmer (klicka för att visa lista)");
    d.påminnelse_synlig = true;
}

// The main list is loaded once at a time: a reload asked for while a load
// runs (by a window that runs meanwhile, or the conversion the load opened)
// runs once the load has ended, unless the user cancelled the load.
struct Huvudlistans_laddning {
    Fyllningsvakt vakt;
};

Fyllningsvakt& laddningsvakt() { return app().del<Huvudlistans_laddning>().vakt; }

} // namespace

namespace Module1 {

bool fyll_filmlista()
{
    Filmlistdata& d = app().del<Filmlistdata>();
    Filmlistvy& vy = filmlistvy();
    Filmlistmodell& modell = *vy.modell;

    // Reminder panel: no count, hidden.
    d.påminnelse_tag.clear();
    d.påminnelse_synlig = false;
    d.meddela_statusrad();

    d.fillista.sätt_mapp(app().aktuell_filmlistmapp);

    vy.filmlista2->hide();
    modell.töm();

    vy.visa_avbryt(true);
    app().avbryt_begärt = false;

    Laddningsval val;
    val.rader = Radinställningar::från(app().inställningar);
    val.idag = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    val.konvertering = app().kommandon().finns(kommando::visa_filuppdatering);
    val.misslyckade = app().del<Konverteringsminne>().ta_till_laddning();
    // Copies: a window that runs during the load may change the lists.
    Filmlistladdning laddning =
        d.chkurval == 1 ? Filmlistladdning::urval(app().aktuell_filmlistmapp, d.fillista_urval, std::move(val))
                        : Filmlistladdning::filmlista(d.fillista.mapp, d.fillista.poster, std::move(val));
    const qint32 antal = laddning.antal();

    vy.ProgressBar->setValue(0);
    vy.ProgressBar->show();
    vy.ProgressBar->raise();
    if (antal > 0)
        vy.ProgressBar->setMaximum(int(antal));

    std::optional<Timglas> timglas(std::in_place);

    const Volymvandring::Framsteg avbryt = avbryt_vid_begäran();
    QElapsedTimer förlopp;
    förlopp.start();
    auto framsteg = [&](qint32 klara, qint32 totalt) {
        // The bar moves by one per entry; it is redrawn a few times a second.
        if (klara > 0 && förlopp.elapsed() >= 40) {
            vy.ProgressBar->setValue(int(klara));
            förlopp.restart();
        }
        return avbryt(klara, totalt);
    };

    // Rows are handed to the list at the end (and before the conversion window).
    modell.börja_fyllning();
    auto lämna_rader = [&](Laddningsresultat& r) {
        modell.lägg_till(std::move(r.rader));
        r.rader.clear();
        modell.avsluta_fyllning();
    };

    Laddningsresultat resultat = laddning.kör(framsteg);
    while (!resultat.konvertera.isEmpty()) {
        // The conversion window over the rows so far, the load's busy signs put
        // away while it is shown.
        timglas.reset();
        lämna_rader(resultat);
        vy.filmlista2->show();
        vy.ProgressBar->hide();
        vy.visa_avbryt(false);
        visa_påminnelse(d, resultat.försenade);
        d.meddela_statusrad();
        // The conversion reloads the list when it is done; that reload runs
        // once this load has ended.
        d.laddar = false;
        try {
            // A conversion that ran has loaded the list anew: that load stands.
            if (app().kommandon().kör(kommando::visa_filuppdatering))
                return false;
            laddning.gå_förbi_äldre();
        } catch (const Fel& f) {
            // The load goes on past the file; the failure is reported at the end.
            laddning.konvertering_misslyckades(f);
        }
        // Declined or failed: the load goes on to its end like any other.
        d.laddar = true;
        vy.filmlista2->hide();
        vy.ProgressBar->show();
        vy.ProgressBar->raise();
        vy.visa_avbryt(true);
        timglas.emplace();
        modell.börja_fyllning();
        resultat = laddning.kör(framsteg);
    }

    lämna_rader(resultat);
    timglas.reset();
    // The user stopped the load: the list stays as the cancel left it, and a
    // reload asked for meanwhile is dropped with it.
    if (resultat.avbruten)
        laddningsvakt().släpp_väntande();
    // Every file that failed, each with its own error; then the other steps.
    QStringList rapport = resultat.felrader();
    try {
        Module2::fixa_valda_kolumner();
    } catch (const Fel& f) {
        rapport << QStringLiteral("[%1] - %2").arg(f.nummer).arg(f.beskrivning);
    }
    vy.filmlista2->show();
    if (modell.radantal() > 0)
        vy.välj_rad(0);
    visa_påminnelse(d, resultat.försenade);
    d.sätt_antal(antal, resultat.filmer);
    d.laddning_uppskjuten = 0;
    vy.ProgressBar->hide();
    vy.visa_avbryt(false);
    if (!rapport.isEmpty())
        app().meddelanden().msgbox(ui::listtext(QStringLiteral("Ett fel uppstod under inladdning av filmfiler.\n\n"), rapport),
                                   ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Kinovalvet - Felmeddelande"));
    return resultat.avbruten;
}

namespace {

// The main window's busy state for as long as it lives: its menus, toolbars,
// drop-downs and picture frame locked and its status bar hidden, the quick
// search off. Given back whatever step of the load fails.
class Upptagen {
public:
    explicit Upptagen(Filmlistdata& d) : m_d(d)
    {
        m_d.laddar = true;
        Q_EMIT m_d.upptagen_andrad(true);
        if (auto* vy = finns_filmlistvy(); vy && vy->txtsök)
            vy->txtsök->setEnabled(false);
    }
    ~Upptagen() { släpp(); }
    void släpp()
    {
        if (!m_på)
            return;
        m_på = false;
        if (auto* vy = finns_filmlistvy(); vy && vy->txtsök)
            vy->txtsök->setEnabled(true);
        Q_EMIT m_d.upptagen_andrad(false);
        m_d.laddar = false;
    }

private:
    Filmlistdata& m_d;
    bool m_på = true;
};

// The current film list's own settings, in order: data fields, information
// box, column presets and the value lists kept per film list.
// The first load of the run reads the data fields, the column presets and the
// information box (the value lists were read at start-up).
void läs_listans_inställningar(bool första)
{
    valuelists::ladda_datafält();
    if (första) {
        Module2::ladda_kolumnval();
        Module2::ladda_inforuta();
        return;
    }
    Module2::ladda_inforuta();
    Module2::ladda_kolumnval();
    Module2::ladda_filmlistans_listor();
}

} // namespace

void lista_mappen_om()
{
    try {
        app().del<Filmlistdata>().peka_fillista(app().aktuell_filmlistmapp);
    } catch (const Fel&) {
        // The folder is gone: the load reports it.
    }
}

void ladda_om_listad()
{
    // A load under way hands its rows over at its end; the reload asked here
    // follows it and starts from an empty list of its own.
    if (Filmlistvy* vy = finns_filmlistvy(); vy && !laddningsvakt().pågår())
        vy->modell->töm();
    ladda_filmlista();
}

void ladda_om_från_mappen()
{
    lista_mappen_om();
    ladda_om_listad();
}

bool slutför_avbrutna_åtgärder()
{
    const QString mapp = app().aktuell_filmlistmapp;
    if (mapp.isEmpty() || !QFileInfo(mapp).isDir())
        return false;
    // What killed writes left (a whole new volume among them, which the list
    // never shows) goes, here and in the folder where the conversion keeps
    // its copies of older files.
    textfil::rensa_tillfälliga_filer(mapp);
    textfil::rensa_tillfälliga_filer(mapp + filmlistor::k_oldmapp);
    const arbetsplan::Mappslutförande s = arbetsplan::slutför_i(mapp);
    bool ändrat = s.ändrat();
    const ui::Listtext text = s.meddelande();
    if (!text.isEmpty()) {
        bool fel = !s.oläsbara.isEmpty() || !s.lösa.isEmpty();
        for (const arbetsplan::Slutförande& f : s.slutförda)
            fel = fel || !f.fel.isEmpty() || !f.hoppade.isEmpty();
        app().meddelanden().msgbox(text, ui::Knappar::OK, fel ? ui::Ikon::Utrop : ui::Ikon::Information);
    }
    if (!app().kommandon().finns(kommando::återställ_igen))
        return ändrat;
    for (const arbetsplan::Avbruten_återställning& å : s.återställningar) {
        // Asked only while it is still there: a plan gone since it was found
        // was taken over or removed meanwhile.
        if (!å.ligger_kvar())
            continue;
        const ui::Svar svar = app().meddelanden().msgbox(arbetsplan::fråga_om_återställning(å.planer.first()),
                                                         ui::Knappar::JaNej, ui::Ikon::Fråga,
                                                         QStringLiteral("Återställ"));
        if (svar != ui::Svar::Ja) {
            å.ta_bort();
            continue;
        }
        // The stopped restore's plan stays until the run again has written a
        // plan of its own (which takes it over) or has finished: a run that
        // fails or is stopped before that is offered again at the next load.
        arbetsplan::stopp();
        app().kommandon().kör(kommando::återställ_igen, å.backupfil(), mapp);
        ändrat = true;
    }
    return ändrat;
}

namespace {

// One load, inside the guard.
void ladda_en_gång()
{
    Filmlistdata& d = app().del<Filmlistdata>();
    // What an operation over many files left unfinished is finished first, so
    // the list shows the volumes under the names they were given.
    if (slutför_avbrutna_åtgärder())
        lista_mappen_om();
    Filmlistvy& vy = filmlistvy();
    const QString mapp = app().aktuell_filmlistmapp;
    if (d.senast_laddad_mapp.isEmpty()) {
        d.senast_laddad_mapp = mapp;
        app().kommandon().kör(kommando::skapa_redigerare);
        läs_listans_inställningar(true);
    } else if (d.senast_laddad_mapp != mapp) {
        d.senast_laddad_mapp = mapp;
        läs_listans_inställningar(false);
    }

    Upptagen upptagen(d);
    fyll_filmlista();
    if (vy.modell->radantal() > 0)
        vy.visa_rad(vy.vald_rad());
    vy.fyll_sorteringslista();
    upptagen.släpp();

    Module2::hämta_bildmapp();
    vy.visa_volyminfo();
}

// The reload of uppdatera_filmlista, inside the guard.
void uppdatera_en_gång(int& volym, int& film)
{
    Filmlistdata& d = app().del<Filmlistdata>();
    Filmlistvy& vy = filmlistvy();
    d.fillista.mapp = app().aktuell_filmlistmapp;
    d.fillista.uppdatera();
    const bool detaljerad = app().inställningar.listläge != 1;
    if (volym == 0 || film == 0) {
        const int r = vy.vald_rad();
        if (r >= 0) {
            volym = vy.modell->rad(r).kolumntext(0).toInt();
            if (detaljerad)
                film = vy.modell->rad(r).kolumntext(k_filmnrkolumn).toInt();
        }
    }
    if (d.chkurval == 1) {
        d.chkurval = 0;
        d.meddela_statusrad();
    }
    vy.modell->töm();
    try {
        ladda_en_gång();
    } catch (const Fel&) {
        // Each step that fails is passed over.
    }
    for (int r = 0; r < vy.modell->radantal(); ++r) {
        const Listrad& rad = vy.modell->rad(r);
        if (rad.kolumn(0).toInt() != volym)
            continue;
        if (detaljerad && rad.kolumn(k_filmnrkolumn).toInt() != film)
            continue;
        vy.välj_rad(r);
        break;
    }
    vy.visa_rad(vy.vald_rad());
}

} // namespace

void ladda_filmlista()
{
    laddningsvakt().fyll([] { ladda_en_gång(); });
}

void uppdatera_filmlista(int& volym, int& film)
{
    Fyllningsvakt& vakt = laddningsvakt();
    if (vakt.pågår()) {
        // Asked for during a load: it runs once that load has ended, and
        // selects the volume and film as they stand then.
        vakt.fyll([volym, film]() mutable { uppdatera_en_gång(volym, film); });
        return;
    }
    vakt.fyll([&] { uppdatera_en_gång(volym, film); });
}

} // namespace Module1
