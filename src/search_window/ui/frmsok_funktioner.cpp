// The work on the hit volumes: loading them as the main window's selection,
// deleting them, listing their pictures, copying them into another film list
// and creating a film list to copy into.
#include "frmsok.h"
#include "traffmodell.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "core/meddelanden.h"
#include "search_window/traffoperationer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace {

using namespace träffoperationer;


void utrop(const QString& text) { app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop); }
void utrop(const ui::Listtext& text) { app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop); }

} // namespace

QString frmsok::träffarnas_filmlista() const { return träffar->tom() ? QString() : träffar->filmlista(0); }

// ---- Load as the selection ------------------------------------------------------------------

void frmsok::cmdladdain_stäng_Click()
{
    if (m_upptagen)
        return;
    Filmlistdata& d = app().del<Filmlistdata>();
    auto till_huvudlistan = [] {
        if (Filmlistvy* vy = finns_filmlistvy())
            vy->filmlista2->setFocus();
    };
    if (flera_filmlistor) {
        Module2::hämta_bildmapp();
        app().meddelanden().msgbox(sökmotor::k_flera_listor_laddas_ej);
        d.töm_urval();
        förberett = false;
        dölj();
        till_huvudlistan();
        return;
    }
    const bool annan = fillista.mapp != d.fillista.mapp;
    if (annan
        && app().meddelanden().msgbox(QStringLiteral("Du har sökt i en annan filmlista.\nProgrammet byter nu till den "
                                                     "filmlistan ''")
                                          + combofilmlista->currentText() + QStringLiteral("''!"),
                                      ui::Knappar::OKAvbryt, ui::Ikon::Information)
               == ui::Svar::Avbryt)
        return;

    const bool har_träffar = !träffar->tom();
    if (annan) {
        // The switch empties the selection; the search's entries are put back
        // and the one load below shows them.
        const QStringList urval = d.fillista_urval;
        Filmlistor& listor = filmlistor::mängd();
        const int index = listor.index_för(combofilmlista->currentText());
        d.laddning_uppskjuten = 1;
        const bool bytt = filmlistor::välj_filmlista(index);
        d.laddning_uppskjuten = 0;
        if (!bytt) {
            // The main window stays on its own film list; the hits are not
            // shown as the selection of another list.
            return;
        }
        listor.lblvaldfilmlista = listor.valt_namn();
        d.fillista_urval = urval;
    }
    try {
        if (har_träffar) {
            d.chkurval = 1;
            d.fillista.uppdatera();
            if (Filmlistvy* vy = finns_filmlistvy())
                vy->modell->töm();
            Module1::ladda_filmlista();
            d.lblurval = windowTitle();
            d.lblurval_tooltip = windowTitle();
            d.meddela_statusrad();
        } else {
            if (annan) {
                d.chkurval = 0;
                d.fillista.uppdatera();
                if (Filmlistvy* vy = finns_filmlistvy())
                    vy->modell->töm();
                Module1::ladda_filmlista();
            }
            Module2::hämta_bildmapp();
        }
    } catch (const Fel&) {
        // Each step that fails is passed over.
    }
    förberett = false;
    dölj();
    till_huvudlistan();
}

// ---- Delete ---------------------------------------------------------------------------------

void frmsok::chkraderabilder_Click(int index)
{
    QCheckBox* ruta = chkraderabilder[size_t(index)];
    if (ruta->isChecked() && flera_filmlistor) {
        utrop(k_radera_bilder_flera);
        const QSignalBlocker b(ruta);
        ruta->setChecked(false);
    }
}

void frmsok::cmdraderasökresultat_Click()
{
    if (m_upptagen)
        return;
    if (flera_filmlistor) {
        utrop(sökmotor::k_flera_listor_funktion);
        return;
    }
    if (träffar->tom()) {
        utrop(k_inga_att_radera);
        return;
    }
    Filmlistdata& d = app().del<Filmlistdata>();
    const QString filmlista = träffarnas_filmlista();
    Radering radering({filmlistor::filmlistmapp(filmlista), bildmapp_för(filmlista), d.fillista_urval,
                       chkraderabilder[0]->isChecked(), chkraderabilder[1]->isChecked()});
    // The pictures are gathered first, so the question can name those outside
    // the film list's picture folder.
    upptagen(true, int(d.fillista_urval.size()));
    const bool förberedd = radering.förbered(framsteg());
    upptagen(false);
    if (!förberedd
        || app().meddelanden().msgbox(radering.fråga(), ui::Knappar::JaNej, ui::Ikon::Fråga, k_radera_titel)
               != ui::Svar::Ja) {
        Module2::hämta_bildmapp();
        return;
    }

    listlokala->clear();
    listlänkade->clear();
    upptagen(true, int(d.fillista_urval.size()));
    const Radering::Resultat r = radering.kör(framsteg(true));
    upptagen(false);

    if (r.avbruten) {
        // Cancelled (or ended at the trash question): the hits whose volume is
        // gone leave the list and the selection; the others stay, on disk and
        // in the list.
        träffar->ta_bort_volymer(r.raderade);
        auto utan_raderade = [&](QStringList& rader) {
            rader.removeIf([&](const QString& rad) { return r.raderade.contains(rad.left(4)); });
        };
        utan_raderade(d.fillista_urval);
        utan_raderade(List22);
        if (träffar->tom())
            töm_träfflistan();
    } else {
        töm_träfflistan();
        d.töm_urval();
        List22.clear();
    }
    // The searched film list holds fewer volumes now.
    fillista.uppdatera();
    if (!chkallafilmlistor->isChecked())
        visa_volymantal();
    if (chkraderabilder[0]->isChecked() && !r.ej_lokala.isEmpty()) {
        listlokala->addItem(k_ej_raderade);
        listlokala->addItems(r.ej_lokala);
    }
    if (chkraderabilder[1]->isChecked() && !r.ej_länkade.isEmpty()) {
        listlänkade->addItem(k_ej_raderade);
        listlänkade->addItems(r.ej_länkade);
    }
    Module2::hämta_bildmapp();
    if (fillista.mapp == d.fillista.mapp) {
        int volym = 0, film = 0;
        Module1::uppdatera_filmlista(volym, film);
    }
    if (r.fel.isEmpty())
        app().meddelanden().msgbox(Radering::meddelande(r), ui::Knappar::OK, ui::Ikon::Information);
    else
        utrop(Radering::meddelande(r));
}

// ---- Pictures in use ------------------------------------------------------------------------

void frmsok::cmdladdabilder_Click()
{
    if (m_upptagen)
        return;
    if (flera_filmlistor) {
        utrop(sökmotor::k_flera_listor_funktion);
        return;
    }
    listlokala->clear();
    listlänkade->clear();
    listlokala->addItem(k_lokala_rubrik);
    listlänkade->addItem(k_länkade_rubrik);
    if (träffar->tom()) {
        utrop(k_inga_poster);
        return;
    }
    Filmlistdata& d = app().del<Filmlistdata>();
    const QString filmlista = träffarnas_filmlista();
    bildmapp_för(filmlista);
    upptagen(true, int(d.fillista_urval.size()));
    const Bildlistning::Resultat r = Bildlistning(filmlistor::filmlistmapp(filmlista), d.fillista_urval).kör(framsteg());
    upptagen(false);
    listlokala->clear();
    listlänkade->clear();
    listlokala->addItems(r.lokala);
    listlänkade->addItems(r.länkade);
    Module2::hämta_bildmapp();
    if (!r.fel.isEmpty())
        utrop(ui::listtext(QStringLiteral("Följande volymer kunde inte läsas:\n"), r.fel));
}

// ---- Copy -----------------------------------------------------------------------------------

void frmsok::combo_kopieraresultat_Click()
{
    const QString namn = combo_kopieraresultat->currentText();
    // Copying needs a target.
    Command7->setEnabled(!namn.isEmpty());
    if (namn.isEmpty()) {
        // No target: no folder to name.
        lblbildförklaring->clear();
        return;
    }
    // The pictures go where the target film list looks for them.
    const QString mapp = filmlistor::filmlistmapp(namn);
    const QString bilder = bildmapp_för(namn);
    Module2::hämta_bildmapp();
    if (QDir::cleanPath(bilder) == QDir::cleanPath(mapp))
        lblbildförklaring->setText(k_bildförklaring + mapp);
    else
        lblbildförklaring->setText(k_bildförklaring_bildmapp + bilder);
}

void frmsok::Command7_Click()
{
    if (m_upptagen)
        return;
    if (träffar->tom()) {
        utrop(k_inga_att_kopiera);
        return;
    }
    const QString mål = combo_kopieraresultat->currentText();
    if (mål.isEmpty())
        return;
    Kopiering::Indata in;
    for (int r = 0; r < träffar->antal(); ++r)
        in.rader.append({träffar->filmlista(r), träffar->rad(r).nr});
    in.målmapp = filmlistor::filmlistmapp(mål);
    in.bilder = chkkopierabilder->isChecked();
    // The picture folders are looked up quietly, each list once; those found
    // missing are named together when the run has ended.
    QList<bildmapp::Uppslag> saknade;
    QHash<QString, QString> bildmappar;
    auto slå_upp = [&saknade, &bildmappar](const QString& filmlista) {
        if (auto i = bildmappar.constFind(filmlista); i != bildmappar.constEnd())
            return *i;
        const bildmapp::Uppslag u = bildmapp::filmlistans_bildmapp(filmlista);
        if (u.saknas())
            saknade << u;
        bildmappar.insert(filmlista, u.mapp);
        return u.mapp;
    };
    if (in.bilder)
        in.målbildmapp = slå_upp(mål);
    in.bildmapp = slå_upp;
    const QString målmapp = in.målmapp;
    upptagen(true, träffar->antal());
    const Kopiering::Resultat r = Kopiering(std::move(in)).kör(framsteg());
    upptagen(false);
    // Copied into the film list searched: its count grows.
    if (QDir::cleanPath(målmapp) == QDir::cleanPath(fillista.mapp)) {
        fillista.uppdatera();
        if (!chkallafilmlistor->isChecked())
            visa_volymantal();
    }
    // Copied into the list the main window shows: it shows the new volumes.
    if (r.volymer > 0 && QDir::cleanPath(målmapp) == QDir::cleanPath(app().aktuell_filmlistmapp))
        Module1::ladda_om_från_mappen();
    if (const ui::Listtext text = bildmapp::saknade_bildmappar(saknade); !text.isEmpty())
        utrop(text);
    // Run to its end or cancelled, the message says what was copied.
    if (r.fel.isEmpty())
        app().meddelanden().msgbox(Kopiering::meddelande(r, mål), ui::Knappar::OK, ui::Ikon::Information);
    else
        utrop(Kopiering::meddelande(r, mål));
}

void frmsok::cmdskapafilmlista_Click()
{
    const QString typat = app().meddelanden().inputbox(k_ny_filmlista_fråga, k_ny_filmlista_titel);
    if (typat.isEmpty())
        return;
    const NyFilmlista ny = skapa_filmlista(typat);
    if (!ny.vägran.isEmpty()) {
        utrop(ny.vägran);
        return;
    }
    if (ny.fel) {
        Module1::visa_felmeddelande(Fel(Fel::SokvagsAtkomst, ny.feltext), k_skapa_fel, k_skapa_plats);
        return;
    }
    combo_kopieraresultat->addItem(ny.namn);
    combo_kopieraresultat->setCurrentIndex(combo_kopieraresultat->count() - 1);
}
