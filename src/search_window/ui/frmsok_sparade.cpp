// Saved searches: listing (announced through Sparade_sokningar), saving, loading,
// deleting, and running one from the main window's drop-down.
#include "frmsok.h"
#include "frmsok_redigera.h"
#include "sparade_sokningar.h"

#include "core/app.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/timglas.h"
#include "core/meddelanden.h"
#include "core/systemfel.h"
#include "search_window/sokfil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include <cerrno>

// List and signal get the same names in the same order. That matters because kör_sparad_sökning
// and post_borttagen speak of a saved search by its position.
void frmsok::ladda_sökfiler()
{
    const QStringList namn = Sparade_sokningar::namn();
    listsöksetup->clear();
    listsöksetup->addItems(namn);
    Q_EMIT app().del<Sparade_sokningar>().lista_andrad(namn);
}

// The name is checked before a path is made from it, and an existing file is replaced only after a
// Yes. Any other answer leaves without writing.
void frmsok::cmdsöksetup_spara_Click()
{
    const QString namn = txtsöksetup_filnamn->text();
    if (namn.isEmpty()) {
        app().meddelanden().msgbox(sökfil::k_ange_namn, ui::Knappar::OK, ui::Ikon::Utrop);
        txtsöksetup_filnamn->setFocus();
        return;
    }
    // The name becomes one file name in the folder of saved searches.
    const QString fel = sökfil::namnfel(namn);
    if (!fel.isEmpty()) {
        app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
        txtsöksetup_filnamn->setFocus();
        return;
    }
    const QString sökväg = sökfil::sökväg(namn);
    if (QFileInfo::exists(sökväg)
        && app().meddelanden().msgbox(sökfil::k_skriva_över, ui::Knappar::JaNej, ui::Ikon::Fråga,
                                      sökfil::k_skriva_över_titel)
               != ui::Svar::Ja)
        return;

    // The remembered values are saved rather than the visible box, so a search on a date also
    // keeps the last search text and picker text.
    sökfil::Sökfil s;
    s.tidvärde = tidvärde;
    s.från_datum = från_datum;
    s.till_datum = till_datum;
    s.söktext = söktext;
    s.listvärde = listvärde;
    s.combobetyg = combobetyg->currentIndex();
    // The field-list window's highlighted entry follows the chosen field.
    const int kod = redigera().aktuell_kod();
    // aktuell_kod gives -1 when no row is highlighted; only then is the code taken from the
    // drop-down itself.
    s.sökfältskod = kod >= 0 ? kod : lista->currentData().toInt();
    s.combosökegenskap = combosökegenskap->currentIndex();
    s.combofilmlista = combofilmlista->currentText();
    s.chklp = chklp->isChecked() ? 1 : 0;
    s.chkallafilmlistor = chkallafilmlistor->isChecked() ? 1 : 0;
    s.chkallaförekomster = chkallaförekomster->isChecked() ? 1 : 0;
    s.combo2format = combo2format->currentText();
    s.combo2bildformat = combo2bildformat->currentText();
    s.combo2ljud = combo2ljud->currentText();
    s.combo2hastighet = combo2hastighet->currentIndex();
    s.combo2kategori = combo2kategori->currentText();
    s.combo2subkategori = combo2subkategori->currentText();
    s.combo2studio = combo2studio->currentText();
    s.combo2land = combo2land->currentText();
    s.combo2nyckelord = combo2nyckelord->currentText();
    s.combo2videokvalitet = combo2videokvalitet->currentText();
    s.combo2åldersgräns = combo2åldersgräns->currentText();
    s.combo2färgfilm = combo2färgfilm->currentText();
    try {
        sökfil::skriv(sökväg, s);
    } catch (const Fel& f) {
        Module1::visa_felmeddelande(f, sökfil::k_spara_fel, sökfil::k_spara_plats);
        return;
    }
    // Run after the file is written, so that the new name is found and also reaches the listeners
    // of lista_andrad.
    ladda_sökfiler();
    app().meddelanden().msgbox(sökfil::k_sparad + namn);
}

void frmsok::listsöksetup_Click() { ladda_sökning(); }

// Returns true only when the whole file was read and applied. False covers no chosen row, a
// missing file, an older version and a failed read; in the last case some of the criteria may
// already have been replaced.
bool frmsok::ladda_sökning()
{
    const QListWidgetItem* post = listsöksetup->currentItem();
    const QString namn = post ? post->text() : QString();
    txtsöksetup_filnamn->setText(namn);
    if (namn.isEmpty())
        return false;
    // A loaded search always searches the film list chosen in the window.
    if (chkallafilmlistor->isChecked())
        chkallafilmlistor->setChecked(false);
    const QString sökväg = sökfil::sökväg(namn);
    if (!QFileInfo(sökväg).isFile()) {
        app().meddelanden().msgbox(sökfil::k_saknas, ui::Knappar::OK, ui::Ikon::Utrop);
        return false;
    }
    sökfil::Läsning l;
    try {
        l = sökfil::läs(sökväg);
    } catch (const Fel& f) {
        Module1::visa_felmeddelande(f, sökfil::k_ladda_fel, sökfil::k_ladda_plats);
        return false;
    }
    // Refused before anything from the file is applied, so the remembered values and the criteria
    // drop-downs stay as they were.
    if (l.äldre_version) {
        app().meddelanden().msgbox(sökfil::k_äldre, ui::Knappar::OK, ui::Ikon::Utrop);
        return false;
    }
    // The values read before a failure are applied.
    const sökfil::Sökfil& s = l.fil;
    // l.lästa tells how far into the file the reading came, and nr is a value's place in it. With
    // lästa at 9, the field and operator are applied while chklp, number 11, and those after it
    // keep what the window shows.
    auto läst = [&](int nr) { return l.lästa >= nr; };
    if (läst(2))
        tidvärde = s.tidvärde;
    if (läst(3))
        från_datum = s.från_datum;
    if (läst(4))
        till_datum = s.till_datum;
    if (läst(5))
        söktext = s.söktext;
    // The picker text and the rating are taken only from a file of the current version; otherwise
    // the window's own remain.
    if (l.version == sökfil::k_version) {
        if (läst(6))
            listvärde = s.listvärde;
        if (läst(7))
            combobetyg->setCurrentIndex(s.combobetyg);
    }
    // The field is chosen after the remembered values above are set, because lista_Click copies
    // them into the boxes. Chosen earlier, it would show the values of the previous search.
    if (läst(8)) {
        // Cleared first, so that choosing the same field as before is still a change of index.
        lista->setCurrentIndex(-1);
        frmsok_redigera& r = redigera();
        r.markera_kod(s.sökfältskod);
        const QListWidgetItem* fält = r.lista->currentItem();
        if (fält) {
            // The two windows are matched by caption, since the drop-down holds only the offered
            // fields and its positions differ from the full list.
            const int i = lista->findText(fält->text(), Qt::MatchExactly);
            if (i >= 0) {
                lista->setCurrentIndex(i);
            } else {
                // A field this film list does not offer is offered at the top
                // until the drop-down is rebuilt; the field list file stays.
                {
                    // Blocked so that the insertion passes unnoticed; the step from -1 to 0
                    // afterwards is the one change that is signalled.
                    const QSignalBlocker b(lista);
                    lista->insertItem(0, fält->text(), fält->data(Qt::UserRole));
                    lista->setCurrentIndex(-1);
                }
                lista->setCurrentIndex(0);
            }
        }
    }
    if (läst(9))
        combosökegenskap->setCurrentIndex(s.combosökegenskap);
    if (läst(11))
        chklp->setChecked(s.chklp != 0);
    if (läst(13))
        chkallaförekomster->setChecked(s.chkallaförekomster != 0);
    // Pairs each text drop-down with its place in the file. Number 17 is left out because the
    // speed is stored as an index and set separately below. The saved film list name and the mark
    // for all film lists are not applied at all.
    const std::array<std::pair<int, std::pair<QComboBox*, const QString*>>, 11> texter = {{
        {14, {combo2format, &s.combo2format}},
        {15, {combo2bildformat, &s.combo2bildformat}},
        {16, {combo2ljud, &s.combo2ljud}},
        {18, {combo2kategori, &s.combo2kategori}},
        {19, {combo2subkategori, &s.combo2subkategori}},
        {20, {combo2studio, &s.combo2studio}},
        {21, {combo2land, &s.combo2land}},
        {22, {combo2nyckelord, &s.combo2nyckelord}},
        {23, {combo2videokvalitet, &s.combo2videokvalitet}},
        {24, {combo2åldersgräns, &s.combo2åldersgräns}},
        {25, {combo2färgfilm, &s.combo2färgfilm}},
    }};
    for (const auto& [nr, ruta] : texter)
        if (läst(nr))
            ruta.first->setCurrentText(*ruta.second);
    if (läst(17))
        combo2hastighet->setCurrentIndex(s.combo2hastighet);
    // Reported only after the values that could be read are in place. The false keeps
    // kör_sparad_sökning from running a half-loaded search.
    if (l.fel) {
        Module1::visa_felmeddelande(*l.fel, sökfil::k_ladda_fel, sökfil::k_ladda_plats);
        return false;
    }
    return true;
}

void frmsok::cmdsöksetup_radera_Click()
{
    const int rad = listsöksetup->currentRow();
    const QString namn = rad >= 0 ? listsöksetup->item(rad)->text() : QString();
    const QString sökväg = sökfil::sökväg(namn);
    // Without a chosen row the name is empty, so the row is tested first and the path built from
    // it is not used.
    if (rad < 0 || !QFileInfo(sökväg).isFile()) {
        app().meddelanden().msgbox(sökfil::k_radera_saknas, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (app().meddelanden().msgbox(sökfil::k_radera_fråga + namn + u'?', ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   sökfil::k_radera_titel)
        != ui::Svar::Ja)
        return;
    QFile fil(sökväg);
    if (!fil.remove()) {
        // errno is read at once after the failed removal, before another call can overwrite it.
        const int nr = errno;
        Module1::visa_felmeddelande(Fel(Fel::SokvagsAtkomst, systemfel_text(fil.error(), nr)), sökfil::k_radera_fel,
                                    sökfil::k_radera_plats);
        return;
    }
    // takeItem hands the item over to the caller, so it has to be deleted here. The row goes only
    // once the file is gone, and the signal then lets listeners drop the same position.
    delete listsöksetup->takeItem(rad);
    Q_EMIT app().del<Sparade_sokningar>().post_borttagen(rad);
}

// Runs a saved search from outside the window: sets the film list, loads the criteria, searches
// and hands the hits to the main window. True means that the search was started, not that it found
// anything.
bool frmsok::kör_sparad_sökning(int index)
{
    // An empty drop-down is filled in by Activate_kod before the index is tested, so the test sees
    // the saved searches as they stand afterwards.
    if (combofilmlista->count() == 0)
        Activate_kod();
    if (index < 0 || index >= listsöksetup->count() || listsöksetup->item(index)->text().isEmpty())
        return false;
    // The search runs on the main window's film list.
    Filmlistor& listor = filmlistor::mängd();
    combofilmlista->setCurrentIndex(listor.valt);
    // The position alone proves nothing if the film lists have changed since the drop-down was
    // filled. If position 2 now shows another name than the main window's list, the names are
    // reloaded and position 2 is chosen anew.
    if (combofilmlista->currentText() != filmlistor::aktuellt_namn()) {
        {
            const QSignalBlocker b(combofilmlista);
            combofilmlista->clear();
            combofilmlista->addItems(listor.namn);
            combofilmlista->setCurrentIndex(-1);
        }
        combofilmlista->setCurrentIndex(listor.valt);
    }
    // ladda_sökning works on the current row, so the row has to be set before it is called.
    listsöksetup->setCurrentRow(index);
    // A saved search that was refused runs nothing: the window's criteria are
    // those of another search, or only partly this one's.
    if (!ladda_sökning())
        return false;
    {
        // The inner block ends timglas before the next step, which may open message boxes.
        Timglas timglas;
        Command3_Click();
    }
    // Makes the hits the main window's selection and hides this window; with no hits the selection
    // is not loaded.
    cmdladdain_stäng_Click();
    return true;
}
