// The editor's value lists and data-field settings.
#include "frmedit.h"

#include "bildflik.h"
#include "filmsida.h"
#include "lankflik.h"
#include "personflik.h"
#include "utlaningsflik.h"
#include "volymsida.h"

#include "core/ui/eliderande.h"
#include "core/installningspost.h"
#include "core/app.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/kommandon.h"
#include "core/postfil.h"
#include "core/textfil.h"
#include "core/ui/fonster.h"
#include "core/ui/kommandoknapp.h"
#include "core/ui/openfile.h"
#include "editor/bandtid.h"
#include "editor/redigerartext.h"
#include "editor/textregler.h"
#include "editor/volymnummer.h"
#include "listview/ui/frmkassettnr.h"
#include "core/meddelanden.h"
#include "platform/twips.h"
#include "valuelists/datafalt.h"
#include "valuelists/ui/frmsetup_datafalt.h"
#include "valuelists/vardelistor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The rating entries by the rating style, and the empty seventh entry.
QStringList betygslista(bool nummerbetyg)
{
    // Both lists have seven entries in matching order, so an index keeps its meaning when the
    // style changes: index 3 is "3" in one and "Bra" in the other. update_kategorier relies on
    // this when it restores the rating by index.
    if (nummerbetyg)
        return {QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                QStringLiteral("4"), QStringLiteral("5"), QString()};
    return {QStringLiteral("Usel"), QStringLiteral("Dålig"), QStringLiteral("Godkänd"), QStringLiteral("Bra"),
            QStringLiteral("Mycket bra"), QStringLiteral("Mästerverk"), QString()};
}

} // namespace

// ---------------------------------------------------------------------------
// Value lists

QComboBox* frmedit::listfält(int nr) const
{
    // The position in this table is the number of the value list that fills the field: 3 is the
    // film format and 16 to 19 are the optional lists 5 to 8. Changing the order would pair fields
    // with the wrong lists in update_kategorier. The pages must exist, since their members are
    // read on every call.
    QComboBox* const fält[] = {m_film->combokategori,       m_film->combokategori2,
                               m_film->comboljud,           m_volym->combofilmformat,
                               m_film->combobildformat,     m_volym->txtbandtid,
                               m_film->txtstudio,           m_film->txtland,
                               m_film->txtdialogspråk,      m_film->txttextspråk,
                               m_film->txtnyckelord2,       m_film->combovideokvalitet,
                               m_film->comboåldersgräns,    m_film->combofärgfilm,
                               m_volym->txtinköpsställe,    m_volym->txtomslagstyp,
                               m_volym->txtvalfri_lista[5], m_volym->txtvalfri_lista[6],
                               m_volym->txtvalfri_lista[7], m_volym->txtvalfri_lista[8]};
    // The null returned past the last entry, number 19, is what ends the loop in
    // update_kategorier. A null inside the table would end it early and leave the later fields
    // without a refill.
    return nr >= 0 && nr < int(std::size(fält)) ? fält[nr] : nullptr;
}

// Reloads the drop-down lists of the fields in listfält from the value lists, then the rating list
// in the current rating style. What the user has typed or chosen survives: the ordinary fields are
// restored by text, the rating by index.
void frmedit::update_kategorier()
{
    const Vardelistor& listor = värdelistor();
    for (int nr = 0; QComboBox* c = listfält(nr); ++nr) {
        // The field keeps what it shows; refilling its list stores nothing.
        const QSignalBlocker tyst(c);
        // The text has to be read before clear(), which empties the edit line along with the list.
        const QString text = c->currentText();
        c->clear();
        c->addItems(listor.listor[size_t(nr)].värden());
        // Adding entries to an empty combo box selects the first one, so without this the field
        // would jump to that entry. In an editable box the text needs no matching entry, so a
        // value missing from the list is kept as well.
        c->setEditText(text);
    }
    const QSignalBlocker tyst(m_film->combobetyg);
    // The rating is remembered by index because its text may differ after a change of style: "4"
    // becomes "Mycket bra", both at index 4. With nothing chosen the index is -1, and setting that
    // again undoes the selection addItems makes.
    const int betyg = m_film->combobetyg->currentIndex();
    m_film->combobetyg->clear();
    m_film->combobetyg->addItems(betygslista(app().inställningar.nummerbetyg));
    m_film->combobetyg->setCurrentIndex(betyg);
}

// ---------------------------------------------------------------------------
// Data-field titles and visibility

namespace {

// Film tabs titled by data fields 35..39, 53 and 55.
int flik_för_titel(int n)
{
    // The result is the tab's position in SSTab_film, or -1 when the field titles no tab. The
    // order is not straight: 39 belongs to tab 5 and 55 to tab 4. datafält_elementflagga uses the
    // same positions, so moving a tab means changing both.
    switch (n) {
    case 35: return 0;
    case 36: return 1;
    case 37: return 2;
    case 38: return 3;
    case 39: return 5;
    case 53: return 6;
    case 55: return 4;
    default: return -1;
    }
}

} // namespace

// Puts the title of data field n on the first target that claims it: a label in lbl, then one of
// three check boxes, then a film tab. A number without a target changes nothing, which lets
// tillämpa_datafält run through all title numbers.
void frmedit::datafält_titel(int n)
{
    const QString& titel = fälttitel(n);
    // A label index whose slot in lbl is null does not count as a match, and the search goes on to
    // the check boxes and tabs.
    if (const int e = redigerarsidor::etikett_för_titel(n); e >= 0 && lbl[size_t(e)])
        lbl[size_t(e)]->setText(titel);
    else if (n == 4)
        m_volym->chkköpfilm->setText(titel);
    else if (n == 49)
        m_volym->chkvalfri1->setText(titel);
    else if (n == 50)
        m_volym->chkvalfri2->setText(titel);
    else if (const int f = flik_för_titel(n); f >= 0) {
        // A long title is cut on its tab so that the other tabs keep their
        // captions; the whole title is the tab's tooltip.
        QTabWidget* flikar = m_film->SSTab_film;
        // The tab bar's own font is measured, because the cut has to fit the text as the tabs draw
        // it.
        const QFontMetrics fm = flikar->tabBar()->fontMetrics();
        // The factor is worked from left to right: a standard width of 150 gives 300 / 3 = 100
        // pixels. Written as 2 / 3 first, integer division would make the limit 0.
        flikar->setTabText(f, fm.elidedText(titel, Qt::ElideRight, elidering::standardbredd(fm) * 2 / 3));
        flikar->setTabToolTip(f, titel);
    }
}

// Shows or hides everything that belongs to data field k. The switch only collects the widgets in
// mål, and the loop at the end sets them all, so a new field needs no more than its case.
void frmedit::datafält_fältflagga(int k)
{
    // Only the value 1 shows a field. datafält_elementflagga is more lenient and takes any
    // non-zero value, so a stored 2 would hide a field but show an element.
    const bool synlig = app().del<Datafalt>().fältflagga(k) == 1;
    std::vector<QWidget*> mål;
    // The argument is an index in lbl, not the flag number. An empty slot may be collected, since
    // the last loop skips null pointers.
    auto etikett = [&](int i) { mål.push_back(lbl[size_t(i)]); };
    switch (k) {
    case 0: etikett(0); mål.push_back(m_volym->txtarkivnr); break;
    case 1: etikett(1); mål.push_back(m_volym->txtbandtid); break;
    case 2: etikett(2); mål.push_back(m_volym->combofilmformat); break;
    case 3: etikett(3); mål.push_back(m_volym->txtkostnad); break;
    case 4: mål.push_back(m_volym->chkköpfilm); break;
    // Flag 4 is a check box that carries its own caption, so from here to flag 33 the label index
    // is one lower than the flag: flag 5 uses label 4, flag 33 label 32.
    case 5: etikett(4); mål.push_back(m_film->txtorginaltitel); break;
    case 6: etikett(5); mål.push_back(m_film->txtfilmtid); mål.push_back(m_film->lblspeltid); break;
    case 7: etikett(6); mål.push_back(m_film->txtår); break;
    case 8: etikett(7); mål.push_back(m_film->txtstudio); break;
    case 9: etikett(8); mål.push_back(m_film->txtland); break;
    case 10: etikett(9); mål.push_back(m_film->txtdialogspråk); break;
    case 11: etikett(10); mål.push_back(m_film->txttextspråk); break;
    case 12: etikett(11); mål.push_back(m_film->comboljud); break;
    case 13: etikett(12); mål.push_back(m_film->combobildformat); break;
    case 14: etikett(13); mål.push_back(m_film->combofärgfilm); break;
    case 15: etikett(14); mål.push_back(m_film->txtnyckelord); mål.push_back(m_film->txtnyckelord2); break;
    case 16: etikett(15); mål.push_back(m_personer->txtskådespelare); break;
    case 17: etikett(16); mål.push_back(m_personer->txtregissör); break;
    case 18: etikett(17); mål.push_back(m_personer->txtmanus); break;
    case 19: etikett(18); mål.push_back(m_personer->txtmusik); break;
    case 20: etikett(19); mål.push_back(m_film->combokategori); break;
    case 21: etikett(20); mål.push_back(m_film->combokategori2); break;
    case 22: etikett(21); mål.push_back(m_film->combobetyg); break;
    case 23: etikett(22); mål.push_back(m_film->txtarkivnummer); break;
    case 24: etikett(23); mål.push_back(m_film->combovideokvalitet); break;
    case 25: etikett(24); mål.push_back(m_film->comboåldersgräns); break;
    case 26:
        etikett(25);
        // The casts give the braced list a single element type; without them the mixed widget
        // classes could not be looped over.
        for (QWidget* w : {static_cast<QWidget*>(m_film->combolänk), static_cast<QWidget*>(m_film->Label26),
                           static_cast<QWidget*>(m_film->cmdfilmlänk), static_cast<QWidget*>(m_film->cmdfilmlänkedit),
                           static_cast<QWidget*>(m_film->cmdfilmlänkradera)})
            mål.push_back(w);
        break;
    case 27: etikett(26); mål.push_back(m_film->txtköpdatum); break;
    case 28: etikett(27); mål.push_back(m_film->txtseddatum); break;
    case 29: etikett(28); mål.push_back(m_film->txtstarttid); break;
    case 30: etikett(29); mål.push_back(m_film->txtstopptid); break;
    case 31: etikett(30); mål.push_back(m_film->combohastighet); break;
    case 32: etikett(31); mål.push_back(m_volym->txtinköpsställe); break;
    case 33: etikett(32); mål.push_back(m_volym->txtomslagstyp); break;
    // From this flag on, the label index equals the flag number again, wherever the field has a
    // label in lbl.
    case 34: etikett(34); mål.push_back(m_personer->txtproducent); break;
    case 43: mål.push_back(m_volym->chkvalfri1); break;
    case 44: mål.push_back(m_volym->chkvalfri2); break;
    // The film selector sits outside the two pages and has its own caption widget in m_sidval, so
    // no entry of lbl is involved.
    case 45: mål.push_back(m_sidval->combofilmnr); mål.push_back(m_sidval->lblfilmnr); break;
    case 46: etikett(46); mål.push_back(m_personer->txthistoria); break;
    case 47: etikett(47); mål.push_back(m_personer->txtklippare); break;
    case 48: etikett(48); mål.push_back(m_film->txtslogan); break;  // the plot box takes the room
    default:
        // The optional fields follow a formula: 35 to 38 are the text boxes 1 to 4 and 39 to 42
        // the lists 5 to 8, so flag 40 gives txtvalfri_lista[6]. Other numbers without a case
        // leave mål empty.
        if (k >= 35 && k <= 42) {
            etikett(k);
            mål.push_back(k <= 38 ? static_cast<QWidget*>(m_volym->txtvalfri_text[size_t(k - 34)])
                                  : static_cast<QWidget*>(m_volym->txtvalfri_lista[size_t(k - 34)]));
        }
        break;
    }
    for (QWidget* w : mål)
        if (w)
            w->setHidden(!synlig);
}

// Shows or hides parts that are not data fields: whole tabs, buttons and summary texts. Flags 0 to
// 3 are the volume page's tabs at the same positions; the rest are mapped one by one.
void frmedit::datafält_elementflagga(int k)
{
    const bool synlig = app().del<Datafalt>().elementflagga(k) != 0;
    if (k >= 0 && k <= 3) {
        // A hidden tab keeps its index, unlike a removed one, so the fixed tab positions used here
        // and in flik_för_titel stay valid whatever is hidden.
        m_volym->SSTab1->setTabVisible(k, synlig);
        return;
    }
    switch (k) {
    case 4: m_volym->lblledigtid->setHidden(!synlig); break;
    case 5: m_volym->lblutlånadtill->setHidden(!synlig); break;
    case 6: m_film->txtsummering->setHidden(!synlig); m_film->lblsummering->setHidden(!synlig); break;
    case 7: m_film->cmdimdb2->setHidden(!synlig); break;
    // The film tabs 0 to 6 answer to flags 8, 12, 13, 15, 20, 16 and 17 in that order; the numbers
    // in between belong to other widgets.
    case 8: m_film->SSTab_film->setTabVisible(0, synlig); break;
    case 12: m_film->SSTab_film->setTabVisible(1, synlig); break;
    case 13: m_film->SSTab_film->setTabVisible(2, synlig); break;
    case 15: m_film->SSTab_film->setTabVisible(3, synlig); break;
    case 20: m_film->SSTab_film->setTabVisible(4, synlig); break;
    case 16: m_film->SSTab_film->setTabVisible(5, synlig); break;
    case 17: m_film->SSTab_film->setTabVisible(6, synlig); break;
    case 9: m_personer->Command19->setHidden(!synlig); break;
    case 10: m_personer->cmdläggtillnamn->setHidden(!synlig); break;
    case 11: m_personer->cmdimdb->setHidden(!synlig); break;
    case 18: m_personer->cmdläggtillnamn_auto->setHidden(!synlig); break;
    case 19: m_personer->cmdpersbilder->setHidden(!synlig); break;
    default: break;  // 14 has no target
    }
}

// Brings the whole window in line with the data-field settings. Each flag sets its widgets either
// way, so a repeated call also brings back fields that were hidden before. The two flag passes
// touch different widgets and do not undo each other. Pages and labels must have been built first.
void frmedit::tillämpa_datafält()
{
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        datafält_titel(n);
    for (int k = 0; k < k_antal_fältflaggor; ++k)
        datafält_fältflagga(k);
    for (int k = 0; k < k_antal_elementflaggor; ++k)
        datafält_elementflagga(k);
}
