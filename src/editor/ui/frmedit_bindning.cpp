// The editor's fields bound to the record: the binding, the text rules, and
// the handlers with rules of their own.
#include "frmedit.h"

#include "bildflik.h"
#include "filmsida.h"
#include "lankflik.h"
#include "personflik.h"
#include "utlaningsflik.h"
#include "volymsida.h"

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

// ---------------------------------------------------------------------------
// Binding

void frmedit::koppla_fält()
{
    // Each page binds its fields; what follows a stored value here concerns the
    // window as a whole.
    m_volym->bind(*m_bindning);
    m_film->bind(*m_bindning);
    // Runs after the binding has stored the title, so the handler only has the page button and
    // list entry to bring up to date.
    m_bindning->efter_lagring(m_film->txtfilmtitel, [this] { txtfilmtitel_Change(); });

    // The keyword picker stores nothing: typing only applies the rules to it.
    connect(m_film->txtnyckelord2->lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_bindning->tillämpa_regler(m_film->txtnyckelord2, Postbindning::Regler::VersalCitat); });
    // activated is sent only for a choice made by the user, even of the entry already shown. Text
    // the program puts into the picker therefore adds no keyword.
    connect(m_film->txtnyckelord2, &QComboBox::activated, this, [this](int i) { txtnyckelord2_Click(i); });

    // textChanged also fires for setText, so numbers set by the program, such as one picked in the
    // window below, are checked and taken over like typed ones.
    connect(m_volym->txtkassettnr, &QLineEdit::textChanged, this, [this] { txtkassettnr_Change(); });
    // "...": the free numbers of the film list the volume belongs to; a number
    // chosen there becomes the volume's number.
    connect(m_volym->Command2, &QPushButton::clicked, this, [this] {
        // The folder depends on where the volume came from: the main list's current folder, or the
        // one remembered in lblsök_sökväg.
        const QString mapp = optmain->isChecked() ? app().aktuell_filmlistmapp : lblsök_sökväg->text();
        frmkassettnr::visa_för_redigeraren(
            mapp, [this](int nummer) { m_volym->txtkassettnr->setText(QString::number(nummer)); });
    });
    connect(m_volym->txtkassettnr, &QLineEdit::editingFinished, this, [this] { txtkassettnr_LostFocus(); });
    // textEdited comes from typing only, so the filter leaves text set by the program alone, while
    // the textChanged connection below stores both kinds.
    connect(m_film->txtfilmtid, &QLineEdit::textEdited, this,
            [this] { Postbindning::filtrera(m_film->txtfilmtid, editor::speltid_filter); });
    connect(m_film->txtfilmtid, &QLineEdit::textChanged, this, [this] { txtfilmtid_Change(); });
    connect(m_volym->comboaktuell_filmlista, &QLineEdit::textChanged, this,
            [this] { comboaktuell_filmlista_Change(); });


    // toggled fires for checking and unchecking alike, so each of the two buttons acts only when
    // it becomes checked. Toolbar buttons 9 and 10 are thereby enabled for a volume from the main
    // list and disabled for a search hit.
    connect(optmain, &QRadioButton::toggled, this, [this](bool på) {
        if (på) {
            m_menyer.Toolbar1_knappar[9]->setEnabled(true);
            m_menyer.Toolbar1_knappar[10]->setEnabled(true);
        }
    });
    connect(optsök, &QRadioButton::toggled, this, [this](bool på) {
        if (på) {
            m_menyer.Toolbar1_knappar[9]->setEnabled(false);
            m_menyer.Toolbar1_knappar[10]->setEnabled(false);
        }
    });

    connect(m_sidval->combofilmnr, &QComboBox::currentIndexChanged, this, [this] { combofilmnr_Click(); });
    // The film buttons are numbered like the page list, from 1 to k_max_filmer, while the record's
    // film slots start at 0.
    for (int i = 1; i <= k_max_filmer; ++i)
        connect(m_sidval->cmdfilmnr[i], &QPushButton::clicked, this, [this, i] { cmdfilmnr_Click(i); });
    connect(m_sidval->cmdny, &QToolButton::clicked, this, [this] { cmdny_Click(); });
    connect(m_volym->SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    connect(m_film->txtfilmtid, &QLineEdit::editingFinished, this, [this] { txtfilmtid_LostFocus(); });
    connect(m_film->cmdstart_stopptid, &QPushButton::clicked, this, [this] { cmdstart_stopptid_Click(); });
    connect(m_volym->cmdtips_kassett, &QPushButton::clicked, this, [this] { cmdtips_kassett_Click(); });
    connect(m_personer->cmdimdb, &QPushButton::clicked, this, [this] { cmdimdb_Click(); });
    connect(m_film->cmdimdb2, &QPushButton::clicked, this, [this] { cmdimdb2_Click(); });
    // The lookups wait for the internet search window.
    kommandoknapp::följ_kommando(m_personer->cmdimdb, kommando::internetsök_person.namnet());
    kommandoknapp::följ_kommando(m_film->cmdimdb2, kommando::internetsök_titel.namnet());
    // The persons button waits for the person window.
    kommandoknapp::följ_kommando(m_personer->Command19, kommando::visa_personfönstret_för_redigeraren.namnet());
    connect(m_personer->Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
}

// Opens the person window through the command registry. It asks first whether that window is
// visible, and if so only explains that it must be closed before it can be opened from here.
void frmedit::Command19_Click()
{
    Kommandon& k = app().kommandon();
    if (k.kör(kommando::personfönstret_synligt)) {
        app().meddelanden().msgbox(QStringLiteral("Personfönstret är redan öppet.\nDu måste stänga det innan du kan "
                                                  "öppna det från detta fönster."),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    k.kör(kommando::visa_personfönstret_för_redigeraren);
}

// Only fills the set m_markera; nothing is connected here. The pages must already be built, since
// their field pointers are read.
void frmedit::koppla_tangenter()
{
    // Fields that select their whole text when they get the focus. Keys, focus and
    // clicks reach the window through its event filter on the application while
    // it is shown, so it sees every key before the field does.
    for (QWidget* w :
         std::initializer_list<QWidget*>{
                  m_volym->txtinköpsställe, m_volym->txtomslagstyp,  m_film->txtfilmtitel,
                  m_film->txtorginaltitel,  m_film->txtår,           m_film->txtstudio,
                  m_film->txtland,          m_film->txtdialogspråk,  m_film->txttextspråk,
                  m_film->comboljud,        m_film->combobildformat, m_film->combofärgfilm,
                  m_film->txtnyckelord2,    m_film->combokategori,   m_film->combokategori2,
                  m_film->txtarkivnummer,   m_film->txtköpdatum,     m_film->txtseddatum,
                  m_film->txtfilmtid,       m_film->txtstarttid,     m_film->txtstopptid})
        m_markera.insert(w);
}

// ---------------------------------------------------------------------------
// Handlers with rules of their own

void frmedit::txtfilmtitel_Change()
{
    const QString titel = m_film->txtfilmtitel->text();
    // Turns the film slot into a button number: slot 4 gives button 5. The bound keeps a value
    // outside 0..19 from indexing past the buttons.
    const int knapp = qBound(0, aktuell_film, k_max_filmer - 1) + 1;
    QFont f = m_sidval->cmdfilmnr[size_t(knapp)]->font();
    // A bold number on the button shows that the film has a title.
    f.setBold(!titel.isEmpty());
    m_sidval->cmdfilmnr[size_t(knapp)]->setFont(f);
    const int c = m_sidval->combofilmnr->currentIndex();
    // On the volume page (0) or with no page chosen (-1) there is no film entry to rewrite.
    // setItemText leaves the current index as it is, so no page switch is started.
    if (c >= 1 && c <= k_max_filmer) {
        m_sidval->combofilmnr->setItemText(c, editor::sidtext(c, titel, m_film->txtfilmtid->text()));
        m_sidval->cmdfilmnr[size_t(c)]->setToolTip(titel);
    }
}

// Checks the number at every change of the box. Both corrections below call setText, which runs
// this handler again inside the call; that inner run sets aktuellt_volymnummer, so the outer one
// must return without touching it.
void frmedit::txtkassettnr_Change()
{
    const editor::Nummerruta r = editor::tolka_volymnummer(m_volym->txtkassettnr->text());
    if (r.fel) {
        app().meddelanden().msgbox(editor::volymnummer_felmeddelande(), ui::Knappar::OK, ui::Ikon::Utrop);
        // Falls back to the number the volume was opened with. That text must itself be accepted
        // by the parser, or the inner run shows the message a second time.
        m_volym->txtkassettnr->setText(lblkassettnr->text());
        m_volym->txtkassettnr->setFocus();
        return;
    }
    if (r.text != m_volym->txtkassettnr->text()) {
        // The repetition ends because setText sends no signal for an unchanged text; this relies
        // on the parser returning its own result unaltered when given it again.
        m_volym->txtkassettnr->setText(r.text);  // runs this handler again with the clean text
        return;
    }
    // The cast narrows to 16 bits, so it relies on the parser to have rejected numbers above
    // 32767.
    aktuellt_volymnummer = qint16(r.nummer);
}

// Leaving the box empty brings back the opened number, and the change handler then updates
// aktuellt_volymnummer. Any other text has already been dealt with while it was typed.
void frmedit::txtkassettnr_LostFocus()
{
    if (m_volym->txtkassettnr->text().isEmpty())
        m_volym->txtkassettnr->setText(lblkassettnr->text());
}

void frmedit::txtfilmtid_Change()
{
    const QString text = m_film->txtfilmtid->text();
    // Stores the text as it stands, not yet converted to minutes. aktuell_film must already name
    // the right slot before the box is filled, or the time lands in another film.
    post().film[size_t(qBound(0, aktuell_film, k_max_filmer - 1))].filmtid = text;
    markera_film();
    const int c = m_sidval->combofilmnr->currentIndex();
    if (c >= 1 && c <= k_max_filmer)
        m_sidval->combofilmnr->setItemText(c, editor::sidtext(c, m_film->txtfilmtitel->text(), text));
}

// Leaving the box reports an unreadable time unless m_tyst_speltid is above zero, when the
// conversion is still tried but silently.
void frmedit::txtfilmtid_LostFocus() { omvandla_speltid(m_tyst_speltid == 0); }

bool frmedit::omvandla_speltid(bool visa_fel)
{
    try {
        const QString minuter = editor::tolka_speltid(m_film->txtfilmtid->text());
        // Both results are worked out before any control is touched, so a Fel thrown by either
        // call leaves box and label as they were.
        const QString etikett = editor::speltidsetikett(minuter);
        // A differing text goes through txtfilmtid_Change, which puts the minutes in the record
        // and marks the film. Time already in minutes is left alone, but the label is still
        // refreshed.
        if (minuter != m_film->txtfilmtid->text())
            m_film->txtfilmtid->setText(minuter);
        m_film->lblspeltid->setText(etikett);
        return true;
    } catch (const Fel& fel) {
        // The text stays as typed; a save refuses it and names the film.
        if (visa_fel)
            app().meddelanden().msgbox(editor::speltid_felmeddelande(m_film->txtfilmtid->text(), fel), ui::Knappar::OK,
                                       ui::Ikon::Utrop);
        return false;
    }
}

void frmedit::comboaktuell_filmlista_Change()
{
    const QString namn = m_volym->comboaktuell_filmlista->text();
    m_sidval->txtfilmlista->setText(namn);
    m_sidval->txtfilmlista->setToolTip(namn);
    // The name is joined directly between fixed parts, so programmapp has to end with a separator;
    // a list "Drama" gives Filmer/Drama/ beneath it.
    const QString mapp = app().programmapp + QStringLiteral("Filmer/") + namn + u'/';
    // The test for an empty name is needed because the path would then point at the Filmer folder
    // itself, which can exist. When the check fails, lblsök_sökväg keeps its previous folder.
    if (!namn.isEmpty() && QFileInfo(mapp).isDir())
        lblsök_sökväg->setText(mapp);
    else
        app().meddelanden().msgbox(QStringLiteral("Filmlistan ''") + namn + QStringLiteral("'' finns inte!"),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
}

void frmedit::txtnyckelord2_Click(int index)
{
    // An index of -1 means no entry, so there is nothing to add.
    if (index < 0)
        return;
    const QString valt = editor::utan_citattecken(m_film->txtnyckelord2->itemText(index));
    // Shows the keyword without double quotes in the picker too, bypassing the typing rules since
    // the text is already converted.
    if (valt != m_film->txtnyckelord2->currentText())
        m_bindning->sätt_utan_regler(m_film->txtnyckelord2, valt);
    // The picker is only a source: the keyword is combined with the text in txtnyckelord, and
    // setting that field stores the result in the record.
    sätt_text(m_film->txtnyckelord, editor::lägg_till_nyckelord(text_i(m_film->txtnyckelord), valt));
}

void frmedit::fixa_tecken()
{
    // Covers both pages' boxes whichever page is shown, but of the films only the one now in the
    // fields. A text without double quotes is not set again, so it causes no change mark.
    for (QPlainTextEdit* t : {m_film->txtövrigt, m_film->txtövrigt2, m_volym->txtfilmövrigt}) {
        const QString text = text_i(t);
        const QString utan = editor::utan_citattecken(text);
        if (utan != text)
            sätt_text(t, utan);
    }
}
