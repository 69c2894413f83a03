#include "laddning.h"
#include "core/timglas.h"
#include "filmlistvy.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/kommandon.h"
#include "core/volympost.h"
#include "core/filmlistdata.h"
#include "core/volymvandring.h"
#include "listview/listrader.h"
#include "core/meddelanden.h"
#include "settings/inforuta.h"
#include "settings/kolumner.h"
#include "settings/ui/kolumnvy.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QLineEdit>

using namespace listview;

namespace {

bool tre_siffror(const QString& t)
{
    return t.size() == 3 && t[0].isDigit() && t[1].isDigit() && t[2].isDigit() && t[0].unicode() < 128 &&
           t[1].unicode() < 128 && t[2].unicode() < 128;
}

// Renames NNN.flm to 0NNN.flm in the same folder. Throws Fel.
void byt_till_fyra_siffror(const QString& mapp, const QString& volymtext)
{
    const QString från = mapp + volymtext + QStringLiteral(".flm");
    const QString till = mapp + u'0' + volymtext + QStringLiteral(".flm");
    if (QFile::exists(till))
        throw Fel(Fel::FilenFinns);
    if (!QFile::rename(från, till))
        throw Fel(QFile::exists(från) ? Fel::AtkomstNekad : Fel::FilenSaknas);
}

// A report line for a step that failed on a file.
QString felrad(const QString& fil, const Fel& f)
{
    return QStringLiteral("%1: [%2] - %3").arg(fil).arg(f.nummer).arg(f.beskrivning);
}

} // namespace

namespace Module1 {

void fyll_filmlista()
{
    Filmlistdata& d = app().del<Filmlistdata>();
    Filmlistvy& vy = filmlistvy();
    Filmlistmodell& modell = *vy.modell;

    // Reminder panel: no count, hidden.
    d.påminnelse_tag.clear();
    d.påminnelse_synlig = false;
    d.meddela_statusrad();

    d.fillista.sätt_mapp(app().aktuell_filmlistmapp);

    // Failures of the load's own steps (an older file met without the
    // conversion, renames, the column set); the walk keeps the files it could
    // not read. Both go into the one report at the end.
    QStringList fel;
    vy.filmlista2->hide();
    modell.töm();

    vy.visa_avbryt(true);
    app().avbryt_begärt = false;

    const bool urval = d.chkurval == 1;
    // Copies: a window that runs during the load may change the lists.
    const QString mapp = d.fillista.mapp;
    Volymvandring vandring = urval ? Volymvandring::urval(app().aktuell_filmlistmapp, d.fillista_urval)
                                   : Volymvandring::filer(mapp, d.fillista.poster);
    vandring.äldre_format(Volymvandring::Äldre::Lämna);
    const qint32 antal = vandring.antal();

    vy.ProgressBar->setValue(0);
    vy.ProgressBar->show();
    vy.ProgressBar->raise();
    if (antal > 0)
        vy.ProgressBar->setMaximum(int(antal));

    Timglas timglas;

    qint32 filmer = 0;
    qint32 försenade = 0;
    const QString idag = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QLocale locale;
    const Radinställningar radinställningar = Radinställningar::från(app().inställningar);
    std::vector<Listrad> rader;
    rader.reserve(size_t(antal) * (radinställningar.enkel() ? 1 : 4));

    // Rows are handed to the list at the end (and before the conversion window).
    modell.börja_fyllning();
    auto lämna_rader = [&] {
        modell.lägg_till(std::move(rader));
        rader.clear();
        modell.avsluta_fyllning();
    };

    // Entries the walk reached (read, failed or passed over); the three-digit
    // names among them are renamed once the files are read.
    qint32 nådda = 0;
    const Volymvandring::Framsteg avbryt = avbryt_vid_begäran();
    QElapsedTimer förlopp;
    förlopp.start();
    auto framsteg = [&](qint32 klara, qint32 totalt) {
        // The bar moves by one per entry; it is redrawn a few times a second.
        if (klara > 0 && förlopp.elapsed() >= 40) {
            vy.ProgressBar->setValue(int(klara));
            förlopp.restart();
        }
        if (!avbryt(klara, totalt))
            return false;
        nådda = klara + 1;
        return true;
    };

    qint32 omdöpta = 0;
    auto byt_namn = [&](qint32 till) {
        if (urval)
            return;
        const auto& platser = vandring.platserna();
        for (qint32 i = omdöpta; i < till; ++i) {
            const QString volymtext = platser[i].volymtext();
            if (!tre_siffror(volymtext))
                continue;
            try {
                byt_till_fyra_siffror(mapp, volymtext);
            } catch (const Fel& f) {
                fel << felrad(platser[i].fil, f);
            }
        }
        omdöpta = std::max(omdöpta, till);
    };

    bool konverterad = false;
    auto besök = [&](const Volymplats& plats, const volympost& v, Volymstatus status) {
        if (status == Volymstatus::Aktuell) {
            const Filmflaggor flaggor = urval ? filmflaggor_från_urval(v, plats.urvalsrad) : alla_filmer(v);
            for (int j = 0; j < v.filmantal && j < k_max_filmer; ++j)
                if (flaggor[j] == 1)
                    ++filmer;
            bygg_listrader(v, plats.volymtext(), flaggor, radinställningar, rader, locale);
            // Overdue: a return date that has come (today included).
            if (!v.utlånad_återlämning.isEmpty() && v.utlånad_återlämning <= idag) {
                ++försenade;
                d.påminnelse_tag = QString::number(försenade);
                d.påminnelse_text = QStringLiteral("Påminnelse!");
                d.påminnelse_tooltip =
                    d.påminnelse_tag + QStringLiteral(" försenade filmer (klicka för att visa lista)");
                d.påminnelse_synlig = true;
            }
            return true;
        }
        if (!äldre_versionsmärke(v.versionsmärke))
            return true;  // any other marker: no row, no message
        if (!app().kommandon().finns(kommando::visa_filuppdatering)) {
            // Until the conversion is there the file is left out and named in the
            // report at the end.
            fel << QStringLiteral("Volymfilen ''%1'' har ett äldre filformat och måste uppdateras.").arg(plats.fil);
            return true;
        }
        // The conversion window: the files before this one are done, the rows so
        // far stay, and the load ends when the window closes.
        byt_namn(nådda - 1);
        timglas.släpp();
        lämna_rader();
        vy.filmlista2->show();
        vy.ProgressBar->hide();
        vy.visa_avbryt(false);
        d.meddela_statusrad();
        // The conversion reloads the list when it is done: that reload must not
        // be refused as a load inside this one.
        d.laddar = false;
        try {
            app().kommandon().kör(kommando::visa_filuppdatering);
        } catch (const Fel& f) {
            // The load goes on past the file; the failure is reported at the end.
            fel << felrad(plats.fil, f);
            return true;
        }
        konverterad = true;
        return false;
    };

    const Vandringsresultat resultat = vandring.kör(besök, framsteg);
    if (konverterad)
        return;
    byt_namn(nådda);

    lämna_rader();
    timglas.släpp();
    try {
        Module2::fixa_valda_kolumner();
    } catch (const Fel& f) {
        fel << QStringLiteral("[%1] - %2").arg(f.nummer).arg(f.beskrivning);
    }
    vy.filmlista2->show();
    if (modell.radantal() > 0)
        vy.välj_rad(0);
    d.sätt_antal(antal, filmer);
    d.laddning_uppskjuten = 0;
    vy.ProgressBar->hide();
    vy.visa_avbryt(false);
    // Every file that failed, each with its own error; then the other steps.
    QString rapport = resultat.felrapport();
    if (!fel.isEmpty())
        rapport += (rapport.isEmpty() ? QString() : QStringLiteral("\n")) + fel.join(u'\n');
    if (!rapport.isEmpty())
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod under inladdning av filmfiler.\n\n") + rapport,
                                   ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Kinovalvet - Felmeddelande"));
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

void ladda_filmlista()
{
    Filmlistdata& d = app().del<Filmlistdata>();
    if (d.laddar)
        return;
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

void uppdatera_filmlista(int& volym, int& film)
{
    Filmlistdata& d = app().del<Filmlistdata>();
    if (d.laddar)
        return;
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
        ladda_filmlista();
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

} // namespace Module1
