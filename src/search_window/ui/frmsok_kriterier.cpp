// The search window's criterion row and the search itself.
#include "frmsok.h"
#include "frmsok_redigera.h"
#include "traffmodell.h"

#include "core/app.h"
#include "core/felruta.h"
#include "editor/ui/frmedit.h"
#include "editor/ui/utlaningsflik.h"
#include "core/meddelanden.h"
#include "search_window/kriteriesida.h"
#include "search_window/sokfalt.h"
#include "valuelists/vardelistor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

namespace {

// The captions by which the text handlers know the fields of minutes.
bool tidsrubrik(const QString& rubrik)
{
    return rubrik == u"Ledig tid" || rubrik == u"Filmer kortare än..." || rubrik == u"Filmer längre än...";
}

} // namespace

// The numbers in index are rows of the field table. Each entry carries its field code as item
// data, which lista_Click and parametrar read back, so a position in the drop-down never has to
// match the table. The earlier choice is lost: the first offered field becomes the chosen one.
void frmsok::fyll_lista(const QList<int>& index)
{
    {
        // While entries are removed and added the drop-down changes its current index by itself;
        // blocked, none of those steps is announced for a half-built list.
        const QSignalBlocker b(lista);
        lista->clear();
        for (int i : index)
            lista->addItem(sökfält::rubrik(i), sökfält::tabell()[size_t(i)].kod);
        lista->setCurrentIndex(-1);
    }
    // Going from -1 to 0 is a change of index even when the same field was first before, so the
    // change is signalled. With no entries the index stays at -1.
    lista->setCurrentIndex(0);
}

void frmsok::lista_Click()
{
    // Enabled before the early return, so the operator is usable while no field is chosen; the
    // field's layout decides again further down.
    combosökegenskap->setEnabled(true);
    if (lista->currentIndex() < 0)
        return;
    // Each step stands alone; one that fails is passed over.
    try {
        // Keeps the highlighted row of the field-list window on the chosen field. Saving a search
        // takes the field code from that row before it looks at this drop-down.
        redigera().markera_rubrik(lista->currentText());
    } catch (const Fel&) {
    }
    const int kod = lista->currentData().toInt();
    const kriteriesida::Layout l = kriteriesida::layout(kod);

    using kriteriesida::Ruta;
    switch (l.framför) {
    case Ruta::Söktext: värdeplats->setCurrentWidget(txtsöktext); break;
    case Ruta::Combo1: värdeplats->setCurrentWidget(Combo1); break;
    case Ruta::Betyg: värdeplats->setCurrentWidget(combobetyg); break;
    case Ruta::Datum:
        // The date page is reached by position, so it has to remain the fourth page of värdeplats.
        värdeplats->setCurrentIndex(3);
        txttill->setText(till_datum);
        txtfrån->setText(från_datum);
        break;
    case Ruta::Ingen: break;
    }
    // The text box is shared by several kinds of field. Each kind gets back its own remembered
    // value, so going from a title to a field of minutes and back loses neither text; Behåll
    // leaves what stands there.
    switch (l.text) {
    case kriteriesida::Text::Söktext: txtsöktext->setText(söktext); break;
    case kriteriesida::Text::Tidvärde: txtsöktext->setText(tidvärde); break;
    case kriteriesida::Text::Fast: txtsöktext->setText(l.fast_text); break;
    case kriteriesida::Text::Behåll: break;
    }
    // If the values cannot be fetched, värden stays empty: the picker then has no entries but
    // still gets its remembered text.
    if (l.lista != kriteriesida::Lista::Ingen) {
        QStringList värden;
        try {
            if (l.lista == kriteriesida::Lista::Värdelista)
                värden = värdelistor().listor.at(size_t(l.värdelista)).värden();
            else
                värden = editor::redigerare().utlåning().lånare();
        } catch (const std::exception&) {
        }
        // Refilling the picker leaves the remembered picker text alone.
        const QSignalBlocker b(Combo1);
        Combo1->clear();
        Combo1->addItems(värden);
        // The index is cleared before the text is set, because clearing it also empties the edit
        // text of the picker.
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(listvärde);
    }
    // A layout without a value here leaves the box enabled or disabled as the previous field had
    // it.
    if (l.söktext_aktiv)
        txtsöktext->setEnabled(*l.söktext_aktiv);
    combosökegenskap->setEnabled(l.operator_aktiv);
    // The third column of the hit list changes heading only for fields that bring one; otherwise
    // the last heading stays.
    if (l.rubrik)
        träffar->sätt_rubrik(2, *l.rubrik);
    Label2->setText(l.prompt);
    for (QComboBox* c : {combo2format, combo2bildformat, combo2ljud, combo2hastighet, combo2kategori, combo2subkategori,
                         combo2studio, combo2land, combo2nyckelord, combo2videokvalitet, combo2åldersgräns,
                         combo2färgfilm})
        c->setEnabled(l.extra_aktiv);
    chklp->setVisible(l.lp_synlig);
}

void frmsok::Combo1_Change() { listvärde = Combo1->currentText(); }

// Sorts the typed text into the remembered values. With a field of minutes chosen, "90" goes to
// tidvärde alone; a text whose number comes out as "0" is stored in söktext as well, whichever
// field is chosen.
void frmsok::txtsöktext_Change()
{
    const QString text = txtsöktext->text();
    const QString tal = sökmotor::sökvärde_tal(text);
    if (tidsrubrik(lista->currentText()))
        tidvärde = tal;
    // A text that is no number other than 0 is the last search text.
    if (tal == u"0")
        söktext = text;
}

void frmsok::txtfrån_LostFocus() { från_datum = txtfrån->text(); }

void frmsok::txttill_LostFocus() { till_datum = txttill->text(); }

// Takes a copy of the criteria as the widgets stand now, not as last remembered, so a date still
// being edited counts. Only the selection and the folder come from elsewhere: the main window's
// data and fillista.
Sökparametrar frmsok::parametrar() const
{
    Sökparametrar p;
    // -1 stands for no chosen field, so that it cannot be taken for a field with code 0.
    p.fältkod = lista->currentIndex() >= 0 ? lista->currentData().toInt() : -1;
    p.lista = lista->currentText();
    // A drop-down without a choice has index -1 and is passed on as 0, its first entry. The speed
    // below is treated the same way, while the rating keeps its -1.
    p.combosökegenskap = qMax(0, combosökegenskap->currentIndex());
    p.txtsöktext = txtsöktext->text();
    p.Combo1 = Combo1->currentText();
    p.combobetyg = combobetyg->currentIndex();
    p.txtfrån = txtfrån->text();
    p.txttill = txttill->text();
    p.chklp = chklp->isChecked();
    p.combo2ljud = combo2ljud->currentText();
    p.combo2bildformat = combo2bildformat->currentText();
    p.combo2studio = combo2studio->currentText();
    p.combo2land = combo2land->currentText();
    p.combo2nyckelord = combo2nyckelord->currentText();
    p.combo2videokvalitet = combo2videokvalitet->currentText();
    p.combo2åldersgräns = combo2åldersgräns->currentText();
    p.combo2färgfilm = combo2färgfilm->currentText();
    p.combo2kategori = combo2kategori->currentText();
    p.combo2subkategori = combo2subkategori->currentText();
    p.combo2format = combo2format->currentText();
    p.combo2hastighet = qMax(0, combo2hastighet->currentIndex());
    p.chkallaförekomster = chkallaförekomster->isChecked();
    p.chkstannaförsta = chkstannaförsta->isChecked();
    p.chksök_urval = chksök_urval->isChecked();
    p.chkallafilmlistor = chkallafilmlistor->isChecked();
    p.combofilmlista = combofilmlista->currentText();
    p.filmlistmapp = fillista.mapp;
    p.urval = app().del<Filmlistdata>().fillista_urval;
    return p;
}

void frmsok::Command3_Click() { Command1_Click(); }

// Runs the search on a copy of the criteria and then brings window, hit list and main selection in
// line with the result. A click during a run does nothing.
void frmsok::Command1_Click()
{
    if (m_upptagen)
        return;
    Sökparametrar p = parametrar();
    Sökresultat r;
    upptagen(true, fillista.antal());
    try {
        r = app().del<Sökmotor>().kör(std::move(p), framsteg());
    } catch (const Fel& f) {
        // The busy state is ended before the error is shown, on this path as on the normal one.
        // The earlier hits and selection are left untouched.
        upptagen(false);
        Module1::visa_felmeddelande(f, sökmotor::k_ett_fel, sökmotor::k_plats_sökning);
        return;
    }
    upptagen(false);

    if (r.txtsöktext)
        txtsöktext->setText(*r.txtsöktext);
    // Assigned after the text box, so the number from the search is the one that remains even if
    // the new text has passed through txtsöktext_Change.
    if (r.sökvärde_tal)
        tidvärde = *r.sökvärde_tal;
    if (r.lblkonverteradtid)
        lblkonverteradtid->setText(*r.lblkonverteradtid);

    // A run that does not change the result skips the whole block: old hits, selection and title
    // stay, and at most the message at the end is shown.
    if (r.ändrar_resultat()) {
        Filmlistdata& d = app().del<Filmlistdata>();
        // Hits of several film lists name no film list of their own: they never
        // stand as the main window's selection.
        d.fillista_urval = r.flerlistresultat ? QStringList() : r.urvalsrader;
        List22 = r.flerlistresultat ? QStringList() : r.urvalsrader;
        listlokala->clear();
        listlänkade->clear();
        // Counted before the hits are moved out of r, since the count is needed further down to
        // choose the tab.
        const qsizetype antal = r.antal();
        träffar->sätt(std::move(r.träffar), r.filmlistor);
        // An arrow left from sorting the earlier hits would say nothing about the order of the new
        // ones.
        ListView1->horizontalHeader()->setSortIndicatorShown(false);
        if (!r.fönstertext.isEmpty())
            setWindowTitle(r.fönstertext);
        if (!r.lbltid.isEmpty())
            lbltid->setText(r.lbltid);
        // Loading, deleting and listing pictures test this flag and refuse hits that come from
        // several film lists.
        flera_filmlistor = r.flerlistresultat;
        if (flera_filmlistor) {
            // The selection was emptied above, so a search within it would have nothing to work
            // on. A later search with hits from a single film list enables the box again.
            chksök_urval->setChecked(false);
            chksök_urval->setEnabled(false);
        }
        ListView1->resizeColumnsToContents();
        if (antal > 0) {
            SSTab1->setCurrentIndex(1);
            if (!flera_filmlistor)
                chksök_urval->setEnabled(true);
        }
    }
    // Shown last, when the window behind the message already holds the new result.
    if (r.meddelande)
        app().meddelanden().visa(*r.meddelande);
}
