// The main list's own events (double click, Enter, row click, right click), the
// selection switch with the saved searches, and the column-preset drop-down.
#include "filmlistvy.h"
#include "frmedit_notes.h"
#include "laddning.h"
#include "volymkommandon_ui.h"

#include "listview/anteckningar.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/timglas.h"
#include "core/meddelanden.h"
#include "settings/kolumner.h"
#include "settings/ui/kolumnfonster.h"
#include "settings/ui/kolumnvy.h"

#include <QApplication>
#include <QLabel>
#include <optional>

using namespace listview;

namespace {

// The command's return value is the answer, so the handlers below can test it before they open a
// window, move the selection or reload.
bool redigerare_upptagen() { return app().kommandon().kör(kommando::redigerare_upptagen); }

// Reads the selected volume for the notes window into a record of its own. A
// volume that cannot be read, or is of another format, is refused with a message:
// the window never shows or stores the contents of another volume.
std::optional<volympost> läs_för_anteckningar(const QString& sökväg)
{
    volympost v;
    // The record is emptied before the file is read into it, and it is handed out only if the
    // status is Aktuell. Every other status gets the message about the older format, and a Fel
    // gets its own text; both end in nullopt.
    Module1::töm_volympost(v);
    try {
        if (Module3::läs_volymfil(v, sökväg) == Volymstatus::Aktuell)
            return v;
        app().meddelanden().msgbox(
            QStringLiteral("Volymen har ett äldre filformat och måste uppdateras innan anteckningarna kan visas."),
            ui::Knappar::OK, ui::Ikon::Utrop);
    } catch (const Fel& fel) {
        app().meddelanden().msgbox(QStringLiteral("Volymen kunde inte läsas: ") + fel.beskrivning, ui::Knappar::OK,
                                   ui::Ikon::Utrop);
    }
    return std::nullopt;
}

} // namespace

int Filmlistvy::aktuell_rad() const
{
    // A view has no selection model until a model is set on it.
    QItemSelectionModel* s = filmlista2->selectionModel();
    if (!s)
        return -1;
    const QModelIndex c = s->currentIndex();
    // The current index counts only while its row lies within the model's rows; otherwise the
    // selected row answers, which may be -1.
    if (c.isValid() && c.row() < modell->radantal())
        return c.row();
    return vald_rad();
}

// The checks run from cheap to costly: editor, setting, row, list mode and film number come before
// the volume file is read, and the window is built only once the record is at hand.
void Filmlistvy::filmlista2_DblClick()
{
    if (redigerare_upptagen())
        return;
    const int val = app().inställningar.dubbelklick;
    // Any value outside 1 to 3, not just 0, opens the editor.
    if (val != 1 && val != 2 && val != 3) {
        volymkommandon::kör(listview::Volymkommando::Öppna);
        return;
    }
    const int rad = vald_rad();
    if (rad < 0)
        return;  // no selected volume: nothing to show
    if (val == 3 && app().inställningar.listläge == 1) {
        app().meddelanden().msgbox(
            QStringLiteral("Du har valt att visa markerad films anteckningar vid dubbelklicka i filmlistan.\n"
                           "Detta fungerar dock endast i Detaljerat läge!"),
            ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // Column 0 holds the volume number: "12" gives the folder followed by "12.flm". No separator
    // is added, so the folder text must end with one.
    const QString volymnr = modell->rad(rad).kolumntext(0);
    const QString sökväg = app().aktuell_filmlistmapp + volymnr + QStringLiteral(".flm");
    int filmnr = 0;
    if (val == 3) {
        // toInt gives 0 for empty or non-numeric text, so the lower bound catches those rows too.
        filmnr = modell->rad(rad).kolumntext(k_filmnrkolumn).toInt();
        if (filmnr < 1 || filmnr > k_max_filmer)
            return;  // an own-title row names no film
    }
    // The record is declared before the window and so outlives it, through the whole modal run.
    const std::optional<volympost> v = läs_för_anteckningar(sökväg);
    if (!v)
        return;
    // The row can name a film that the file just read does not have: film 5 with a filmantal of 4
    // stops here, before film[4] is used.
    if (val == 3 && filmnr > v->filmantal)
        return;

    frmedit_notes f(window());
    switch (val) {
    case 1:
        f.Label1->setText(volymens_anteckningsrubrik(volymnr));
        f.förbered(frmedit_notes::Vad::Volym, *v, sökväg);
        break;
    case 2:
        f.Label1->setText(volymens_anteckningsrubrik(volymnr));
        f.förbered(frmedit_notes::Vad::AllaFilmer, *v, sökväg);
        break;
    default:
        f.Label1->setText(filmens_anteckningsrubrik(volymnr, filmnr, v->film[size_t(filmnr - 1)].filmtitel));
        f.förbered(frmedit_notes::Vad::Film, *v, sökväg, filmnr);
        break;
    }
    app().meddelanden().kör_modalt(f);
}

void Filmlistvy::filmlista2_KeyPress(int tecken)
{
    // 13 is the carriage return; for other keys the editor is not even asked.
    if (tecken != 13 || redigerare_upptagen())
        return;
    volymkommandon::kör(listview::Volymkommando::Öppna);
}

void Filmlistvy::filmlista2_ItemClick() { följ_markeringen(); }

void Filmlistvy::filmlista2_MouseDown(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter, const QPoint& punkt)
{
    if (knapp != Qt::RightButton || redigerare_upptagen())
        return;
    const QModelIndex i = filmlista2->indexAt(punkt);
    if (!i.isValid())
        return;
    // The row is selected first because neither the command nor the signal below carries a row
    // number.
    välj_rad(i.row());
    const QPoint global = filmlista2->viewport()->mapToGlobal(punkt);
    // Shift must be the only one of the three keys held: Ctrl+Shift gives the ordinary menu.
    if ((tangenter & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier)
        app().kommandon().kör(kommando::visa_personlänkar);
    else
        Q_EMIT markerad_meny_begard(global);
}

// ---- Selection switch --------------------------------------------------------------

void Filmlistvy::urval_växla(bool på)
{
    Filmlistdata& d = data();
    if (redigerare_upptagen()) {
        d.meddela_statusrad();  // the button shows the switch as it was
        return;
    }
    d.chkurval = på ? 1 : 0;
    d.meddela_statusrad();
    if (på && d.fillista_urval.isEmpty()) {
        const ui::Svar svar = app().meddelanden().msgbox(
            QStringLiteral("Du har inga filmer i urval-listan!\nVill du göra en sökning nu?"), ui::Knappar::JaNej,
            ui::Ikon::Fråga, QStringLiteral("Inga urval"));
        // The switch goes off whatever the answer; on Ja the old results are cleared before the
        // search starts.
        d.chkurval = 0;
        d.meddela_statusrad();
        if (svar == ui::Svar::Ja) {
            app().kommandon().kör(kommando::töm_sökresultat);
            volymkommandon::kör(listview::Volymkommando::Sök);
        }
        return;
    }
    d.fillista.uppdatera();
    modell->töm();
    Module1::ladda_filmlista();
}

void Filmlistvy::comboladda_sökning_Click(int index, const QString& text)
{
    if (text == senaste_sökning)
        return;
    senaste_sökning = text;
    Filmlistdata& d = data();
    if (index == 0) {
        d.chkurval = 0;
        d.meddela_statusrad();
        Module1::ladda_filmlista();
        return;
    }
    if (text.isEmpty() || index < 0)
        return;
    bool kördes = false;
    {
        Timglas timglas;
        // Entry 0 is the empty one, so entry 3 runs saved search 2. The block ends the Timglas
        // before the message box below can open.
        kördes = app().kommandon().kör(kommando::kör_sparad_sökning, index - 1);
    }
    // A search that could not be loaded has said why; it found nothing to report.
    if (kördes && d.fillista_urval.isEmpty())
        app().meddelanden().msgbox(QStringLiteral("Sökningen gav inga träffar"), ui::Knappar::OK,
                                   ui::Ikon::Information, QStringLiteral("Sökning - ") + text);
}

void Filmlistvy::combokolumnval_Click(int index)
{
    Timglas timglas;
    try {
        Module2::välj_kolumnval(index);
    } catch (const Fel&) {
        // A step that fails is passed over.
    }
    // With the column window open only its choice changes.
    const frmsetup_kolumner* f = app().finns<frmsetup_kolumner>();
    if (f && f->isVisible())
        return;
    // isHidden is true only for a list hidden itself, not for one whose window is not shown yet,
    // so such a list is shown again afterwards. The Fel caught below cannot leave it hidden.
    const bool synlig = !filmlista2->isHidden();
    filmlista2->hide();
    try {
        Module2::fixa_valda_kolumner();
    } catch (const Fel&) {
    }
    if (synlig)
        filmlista2->show();
}
