// Saving a volume, and stepping to the previous or next volume.
#include "frmedit.h"

#include "bildflik.h"
#include "filmsida.h"
#include "volymsida.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/timglas.h"
#include "editor/bandtid.h"
#include "editor/redigerartext.h"
#include "editor/sparande.h"
#include "editor/textregler.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "listview/ui/filmlistvy.h"
#include "core/meddelanden.h"
#include "settings/raknare.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

namespace {
QString filmlistmapp_för(const QString& namn) { return filmlistor::filmlistmapp(namn); }
} // namespace

bool frmedit::ok_verkställ_spara(int läge)
{
    // A playing time that cannot be read is named once, by the save itself,
    // whatever leave handling the save's own page and focus changes run.
    ++m_tyst_speltid;
    const auto tyst = qScopeGuard([this] { --m_tyst_speltid; });
    try {
        if (!app().aktuell_filmlistmapp.contains(app().programmapp))
            app().aktuell_filmlistmapp = filmlistmapp_för(m_sidval->txtfilmlista->text());

        // The volume's names into the person lists first, as the record holds them.
        if (app().inställningar.edit_autosparanamn != 0 || app().inställningar.edit_autouppdateranamn != 0)
            app().kommandon().kör(kommando::spara_personnamn_automatiskt, static_cast<QObject*>(this));

        // The time shown is converted as leaving its box converts it; one that
        // cannot be read is named below with its film, not here.
        if (m_sidval->combofilmnr->currentIndex() > 0 && m_film->txtfilmtid->text().size() >= 2)
            omvandla_speltid(false);
        post().filmantal = qint16(m_volym->combofilmantal->currentIndex() + 1);
        fixa_tecken();
        citattecken_i_fälten();

        const QString namn = m_volym->comboaktuell_filmlista->text();
        if (namn.isEmpty() || !QFileInfo(filmlistmapp_för(namn)).isDir()) {
            app().meddelanden().msgbox(QStringLiteral("Filmlistan ''") + namn + QStringLiteral("'' finns inte!"),
                                       ui::Knappar::OK, ui::Ikon::Utrop);
            return false;
        }

        editor::Sparmål mål;
        mål.ny_volym = ny_volym;
        mål.öppnat_nummer = lblkassettnr->text().toInt();
        mål.nummer = aktuellt_volymnummer;
        mål.från_huvudlistan = optmain->isChecked();
        mål.målmapp = lblsök_sökväg->text();
        mål.aktuell_mapp = app().aktuell_filmlistmapp;
        const bool fråga_före_överskrivning = editor::kan_skriva_över_annan_volym(mål);

        if (aktuellt_volymnummer == 0) {
            app().meddelanden().msgbox(QStringLiteral("Du har inte valt något nummer till denna volym!"),
                                       ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Volymnr"));
            return false;
        }

        const editor::Filmantalskontroll k = editor::kontrollera_filmantal(post());
        if (k.beslut == editor::Filmantalsbeslut::Höjs) {
            m_volym->combofilmantal->setCurrentIndex(k.ifyllda - 1);
            post().filmantal = qint16(k.ifyllda);
        } else if (k.beslut == editor::Filmantalsbeslut::Fråga) {
            const ui::Svar svar = app().meddelanden().msgbox(
                editor::filmantal_fråga_vid_sparande(k.ifyllda, post().filmantal), ui::Knappar::JaNej, ui::Ikon::Utrop);
            if (svar == ui::Svar::Ja) {
                välj_sida(0);
                return false;
            }
        }

        // No time the volume reader would refuse reaches the file: the save
        // stops on the film whose time cannot be read, with the user's text.
        if (const std::optional<int> slot = editor::speltider_i_minuter(post())) {
            app().meddelanden().msgbox(editor::oläslig_speltid_meddelande(*slot, post().film[size_t(*slot)]),
                                       ui::Knappar::OK, ui::Ikon::Utrop);
            välj_sida(*slot + 1);
            activateWindow();  // back from the message box, with the time to mend
            m_film->txtfilmtid->setFocus();
            m_film->txtfilmtid->selectAll();
            return false;
        }
        // The free time of the films that are saved, after the count is settled.
        beräkna_ledigtid();
        visa_sparade_värden();

        Timglas väntar;
        const QString sökväg = lblsök_sökväg->text() + volymfilnamn(aktuellt_volymnummer);
        if (QFileInfo::exists(sökväg) && fråga_före_överskrivning) {
            väntar.släpp();
            const ui::Svar svar = app().meddelanden().msgbox(
                QStringLiteral("Volymnumret finns redan! Är du säker på att du vill skriva över den?"),
                ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Fil finns redan"), 2);
            if (svar != ui::Svar::Ja)
                return false;
        }

        // A write that failed has been reported by the writer; nothing counts as saved.
        if (!Module3::spara_volymfil(post(), sökväg))
            return false;

        // From here on the file is this volume's own.
        ny_volym = false;
        lblkassettnr->setText(QString::number(aktuellt_volymnummer));

        if (lblsök_sökväg->text() == app().aktuell_filmlistmapp) {
            Filmlistdata& d = app().del<Filmlistdata>();
            d.fillista.mapp = app().aktuell_filmlistmapp;
            d.fillista.uppdatera();
            if (finns_filmlistvy())
                edit_updatefilmlista();
            väntar.släpp();
            Module2::räkna_volymer_och_filmer();
        }
        väntar.släpp();
        backup_automatik();

        Q_EMIT volym_sparad();
        if (läge == 1) {
            setWindowTitle(QString());
            aktiverad = false;
            done(QDialog::Accepted);
        }
        return true;
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Filmfönstret, spara"));
        return false;
    }
}

bool frmedit::mnuspara_Click()
{
    const bool sparad = ok_verkställ_spara(2);
    // A save that did not write keeps its changes marked.
    if (sparad)
        rensa_ändringar();
    spara_fönsterposition();
    return sparad;
}

void frmedit::mnusparastäng_Click()
{
    // The field being edited finishes its own leave handling first; a playing
    // time it cannot read is named once, by the save.
    ++m_tyst_speltid;
    m_sidval->txtfilmlista->setFocus();
    if (QWidget* w = focusWidget(); w && w != m_sidval->txtfilmlista)
        w->clearFocus();
    --m_tyst_speltid;
    if (ok_verkställ_spara(1))
        rensa_ändringar();
    spara_fönsterposition();
}

void frmedit::citattecken_i_fälten() { m_bindning->citattecken_i_fälten(); }

void frmedit::visa_sparade_värden()
{
    // The save may have completed values in the record (an empty playing time
    // becomes 0, an empty tape length 0): the boxes show what is written.
    const volympost& v = post();
    if (m_volym->txtbandtid->currentText() != v.bandtid)
        sätt_text(m_volym->txtbandtid, v.bandtid);
    if (m_sidval->combofilmnr->currentIndex() > 0) {
        const QString& tid = v.film[size_t(qBound(0, aktuell_film, k_max_filmer - 1))].filmtid;
        if (m_film->txtfilmtid->text() != tid)
            sätt_text(m_film->txtfilmtid, tid);
    }
}

void frmedit::backup_automatik() { editor::öka_ändringsräknare(lblsök_sökväg->text()); }

void frmedit::edit_updatefilmlista()
{
    listview::Redigerarvärden e;
    e.köpfilm_ikryssad = m_volym->chkköpfilm->isChecked();
    for (int i = 0; i < 6 && i < m_film->combobetyg->count(); ++i)
        e.betygstexter[size_t(i)] = m_film->combobetyg->itemText(i);
    filmlistvy().uppdatera_sparad_volym(post(), aktuellt_volymnummer, e, m_sidval->combofilmnr->currentIndex());
    rensa_ändringar();
}

bool frmedit::öppna_volym(const QString& nummertext)
{
    m_volym->txtkassettnr->setText(nummertext);
    lblkassettnr->setText(m_volym->txtkassettnr->text());
    töm_filmfönstret();
    aktuellt_volymnummer = qint16(m_volym->txtkassettnr->text().toInt());
    return editera_film();
}

void frmedit::föregående_nästa(int riktning)
{
    if (!optmain->isChecked() || !finns_filmlistvy())
        return;
    Filmlistvy& vy = filmlistvy();
    auto möjlig = [&] {
        const int rad = vy.vald_rad();
        return riktning == 1 ? rad >= 0 && rad + 1 < vy.modell->radantal() : rad > 0;
    };
    if (!möjlig())
        return;
    if (ändrad()) {
        const ui::Svar svar = app().meddelanden().msgbox(
            QStringLiteral("Informationen på volymen är ändrad.\nVill du spara nu?"), ui::Knappar::JaNej,
            ui::Ikon::Fråga, QStringLiteral("Spara ändringar?"));
        // A save that did not write keeps the editor on this volume with its changes.
        if (svar == ui::Svar::Ja && !mnuspara_Click())
            return;
    }
    rensa_ändringar();
    if (!möjlig())
        return;
    try {
        vy.välj_rad(vy.vald_rad() + (riktning == 1 ? 1 : -1));
        m_volym->framefilm->setVisible(true);
        for (QLabel* b : m_bilder->filmbild)
            b->clear();
        ny_volym = false;
        if (!öppna_volym(vy.markerad_rad_text())) {
            // The volume of the new row could not be read: the editor holds
            // nothing that may be saved, so it closes.
            stäng();
            return;
        }
        visa_volymsammanfattning();
        rensa_ändringar();
        aktiverad = true;
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."),
                                    QStringLiteral("Filmfönstret, föregående/nästa"));
    }
}
