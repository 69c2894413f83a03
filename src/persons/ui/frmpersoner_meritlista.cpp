/*
 * Searches one film list for the volumes that credit a person and adds the titles found to that
 * person's merit list; a second mode edits an existing merit list by hand. The mode is settled
 * before the dialog is shown: redigera() swaps the visible panel, and without it the first show
 * starts a search. A search fills the hit list, and the add step reads its titles back from there.
 * The batch drives these same click handlers over several lists and persons, with the batch flag
 * turning their message boxes into entries in m_insamling. Cancelling goes through the shared flag
 * app().avbryt_begärt, which the progress callback polls.
 */
#include "frmpersoner_meritlista.h"
#include "frmpersoner.h"

#include "persons/meriter.h"
#include "persons/personfalt.h"
#include "valuelists/datafalt.h"

#include "core/listtext.h"
#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"
#include "core/ui/eliderande.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/meddelanden.h"
#include "core/namnregler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Indexed by column of the hit list. Slot 0 is a filler that is not looked up, since column 0 has
// the fixed caption "Nr". The order must match the texts of each row built in Command1_Click: year
// in column 1, title in column 2, then the credit fields.
constexpr int k_titlar[10] = {-1, 7, 34, 16, 17, 18, 19, 40, 51, 52};
}

// Builds the widgets of both modes and leaves the dialog in search mode. No search starts here;
// that waits for the first show, so redigera() can still be called in between.
frmpersoner_meritlista::frmpersoner_meritlista(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmpersoner_meritlista"));
    setWindowTitle(QStringLiteral("Meritlista"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The parent may be null, as when no window of the program is active, and then the
    // application's icon is used.
    setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());

    txtnamn = new QLineEdit(this);
    combolista = new QComboBox(this);
    Command1 = new QPushButton(QStringLiteral("&Sök"), this);
    cmdaddmeritlista = new QPushButton(QStringLiteral("Lägg till meritlistan till personen..."), this);
    // Stays off until a first search has ended, when lås(false) turns it on whether or not there
    // were hits. The add step therefore checks for an empty hit list itself.
    cmdaddmeritlista->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("Stäng"), this);
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);
    ListView1 = new QTreeWidget(this);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setAllColumnsShowFocus(true);
    QStringList rubriker{QStringLiteral("Nr")};
    for (int i = 1; i < 10; ++i)
        rubriker << fälttitel(k_titlar[i]);
    elidering::sätt_rubriker(ListView1, rubriker);
    ListView1->header()->setSectionsMovable(true);
    ListView1->header()->setSectionsClickable(true);
    frameavancerat = new QGroupBox(QStringLiteral("Avancerat"), this);
    lblantal = new QLabel(frameavancerat);
    cmdavancerad[0] = new QPushButton(QStringLiteral("Samla in meritlistor: Sök aktuellt namn i alla listor..."),
                                      frameavancerat);
    cmdavancerad[1] = new QPushButton(QStringLiteral("Samla in meritlistor: Sök alla namn i alla listor..."),
                                      frameavancerat);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    Command3 = new QPushButton(QStringLiteral("Avbryt"), this);
    Command3->hide();

    framemerit = new QGroupBox(this);
    lblmeritändra = new QLabel(QStringLiteral("Här kan du redigera meritlistan "), framemerit);
    lblmeritändra->setWordWrap(true);
    List1 = new QListWidget(framemerit);
    List1->setSortingEnabled(true);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdläggtill2 = new QPushButton(QStringLiteral("Lägg till..."), framemerit);
    cmdtabort2 = new QPushButton(QStringLiteral("Ta bort"), framemerit);
    cmdspara2 = new QPushButton(QStringLiteral("Spara"), framemerit);
    cmdavbryt2 = new QPushButton(QStringLiteral("&Avbryt"), framemerit);
    cmdavbryt2->setFont(fet);
    framemerit->hide();
    // Buttons in a QDialog are auto-default, so Enter in the name field would also press one of
    // them. With that off, Enter there only runs the search connected to returnPressed below.
    for (QPushButton* b : {Command1, cmdaddmeritlista, Command2, cmdavancerad[0], cmdavancerad[1], Command3,
                           cmdläggtill2, cmdtabort2, cmdspara2, cmdavbryt2})
        b->setAutoDefault(false);

    auto* sök = new QGridLayout;
    sök->addWidget(new QLabel(QStringLiteral("Namn att söka efter"), this), 0, 0);
    sök->addWidget(new QLabel(QStringLiteral("Sök i filmlista"), this), 0, 1);
    sök->addWidget(txtnamn, 1, 0);
    sök->addWidget(combolista, 1, 1);
    sök->addWidget(Command1, 1, 2);
    auto* knappar = new QHBoxLayout;
    knappar->addWidget(cmdaddmeritlista);
    knappar->addWidget(ProgressBar1, 1);
    knappar->addWidget(Command3);
    knappar->addStretch();
    knappar->addWidget(Command2);
    auto* av = new QVBoxLayout(frameavancerat);
    av->addWidget(cmdavancerad[0]);
    av->addWidget(cmdavancerad[1]);
    av->addWidget(lblantal);
    // One container for the whole search mode, so that redigera() can hide it with a single call.
    // The layouts move widgets created with the dialog as parent into it.
    sökläge = new QWidget(this);
    sökläge->setObjectName(QStringLiteral("sökläge"));
    auto* sl = new QVBoxLayout(sökläge);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addLayout(sök);
    sl->addWidget(ListView1, 1);
    sl->addLayout(knappar);
    sl->addWidget(frameavancerat);
    auto* ml = new QGridLayout(framemerit);
    ml->addWidget(lblmeritändra, 0, 0, 1, 2);
    ml->addWidget(List1, 1, 0, 4, 1);
    ml->addWidget(cmdläggtill2, 1, 1);
    ml->addWidget(cmdtabort2, 2, 1);
    ml->addWidget(cmdspara2, 3, 1);
    ml->addWidget(cmdavbryt2, 4, 1, Qt::AlignTop);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(sökläge, 1);
    allt->addWidget(framemerit, 1);
    resize(620, 520);

    // activated is sent when the user picks an entry, not when code calls setCurrentIndex. Code
    // that changes the index must therefore call combolista_Click() itself, as Form_Activate and
    // the batch do.
    connect(combolista, &QComboBox::activated, this, [this] { combolista_Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmpersoner_meritlista::Command1_Click);
    connect(txtnamn, &QLineEdit::returnPressed, this, &frmpersoner_meritlista::Command1_Click);
    connect(cmdaddmeritlista, &QPushButton::clicked, this, [this] { cmdaddmeritlista_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &frmpersoner_meritlista::Command3_Click);
    connect(cmdavancerad[0], &QPushButton::clicked, this, [this] { cmdavancerad_Click(0); });
    connect(cmdavancerad[1], &QPushButton::clicked, this, [this] { cmdavancerad_Click(1); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmpersoner_meritlista::ListView1_ColumnClick);
    connect(cmdläggtill2, &QPushButton::clicked, this, &frmpersoner_meritlista::cmdläggtill2_Click);
    connect(cmdtabort2, &QPushButton::clicked, this, &frmpersoner_meritlista::cmdtabort2_Click);
    connect(cmdspara2, &QPushButton::clicked, this, &frmpersoner_meritlista::cmdspara2_Click);
    connect(cmdavbryt2, &QPushButton::clicked, this, &QDialog::reject);

    // The folder to search if the current film list turns out not to be among the names in the
    // combo box.
    fillista_mapp = app().aktuell_filmlistmapp;
    Module1::centrera_fönster(this);
}

// Call once, before the dialog is shown. Form_Activate takes the visible merit panel as the sign
// of edit mode and then skips the search. A second call would append to both the label text and
// the list instead of replacing them.
void frmpersoner_meritlista::redigera(const QString& namn, const QStringList& meriter)
{
    lblmeritändra->setText(lblmeritändra->text() + QStringLiteral("för ") + namn);
    List1->addItems(meriter);
    sökläge->hide();
    framemerit->show();
    resize(320, 380);
}

// A window can get several show events, for instance when it is restored after being minimised.
// The flag keeps the later ones from refilling the combo box and searching again.
void frmpersoner_meritlista::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_aktiverad) {
        m_aktiverad = true;
        Form_Activate();
    }
}

void frmpersoner_meritlista::Form_Activate()
{
    // isHidden() tells whether the panel itself was hidden, whatever the state of the dialog
    // around it, so it works as the mode test here.
    if (!framemerit->isHidden())
        return;
    combolista->clear();
    combolista->addItems(filmlistor::filmlistnamn());
    // findText gives -1 when the name is missing. The combo box then shows no choice and
    // fillista_mapp keeps the folder set in the constructor.
    const int i = combolista->findText(filmlistor::aktuellt_namn());
    combolista->setCurrentIndex(i);
    if (i >= 0)
        combolista_Click();
    // skapad() can return null, and then no name is filled in. The search below still starts and,
    // with an empty name, normally ends in the message asking for a search text.
    if (frmpersoner* p = frmpersoner::skapad())
        if (const QString n = p->markerat_namn(); !n.isEmpty())
            txtnamn->setText(n);
    Command1_Click();
}

void frmpersoner_meritlista::combolista_Click()
{
    if (combolista->currentIndex() >= 0)
        fillista_mapp = filmlistor::filmlistmapp(combolista->currentText());
}

// Switches between idle and searching. The progress callback runs pending events, so the inputs
// must be disabled or a click could start a second search inside the first. Hiding the hit list
// also keeps its header from being clicked meanwhile. m_kör tells the key and close handlers which
// state holds.
void frmpersoner_meritlista::lås(bool ja)
{
    m_kör = ja;
    for (QWidget* w : {static_cast<QWidget*>(txtnamn), static_cast<QWidget*>(combolista),
                       static_cast<QWidget*>(cmdaddmeritlista), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(cmdavancerad[0]),
                       static_cast<QWidget*>(cmdavancerad[1])})
        w->setEnabled(!ja);
    Command3->setVisible(ja);
    ProgressBar1->setVisible(ja);
    ListView1->setVisible(!ja);
}

// Runs one search for the text in txtnamn over fillista_mapp and replaces the hit list. The
// refusals come before lås(true), so they can return with nothing to restore. In a batch an empty
// film list is no reason to stop: it just gives a walk over zero volumes.
void frmpersoner_meritlista::Command1_Click()
{
    auto& m = app().meddelanden();
    if (app().kommandon().kör(kommando::redigerare_upptagen)) {
        m.msgbox(QStringLiteral("Denna funktion kan tyvärr inte användas då en volym är laddad i filmfönstret!"),
                 ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    const Volymvandring vandring = Volymvandring::filmlista(fillista_mapp);
    if (!batch) {
        if (vandring.antal() == 0) {
            m.msgbox(QStringLiteral("Filmlistan är tom. Kan inte köra meritlistan!"), ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        if (txtnamn->text().isEmpty()) {
            m.msgbox(QStringLiteral("Du måste fylla i söktexten!"), ui::Knappar::OK, ui::Ikon::Utrop,
                     QStringLiteral("Ingen söktext"));
            return;
        }
    }
    lås(true);
    // Kept apart from the input field, which can be edited once the search is over. The add step
    // looks up the person by this name, so the hits cannot end up with someone typed in later.
    söknamn = txtnamn->text();
    ListView1->clear();
    // The maximum is at least 1 because a QProgressBar with the range 0 to 0 shows a busy
    // animation; a batch can get here with an empty film list.
    ProgressBar1->setRange(0, qMax(1, int(vandring.antal())));
    ProgressBar1->setValue(0);
    persons::Meritsökning s;
    {
        Timglas timglas;
        s = persons::sök_meriter(vandring, söknamn, app().inställningar.autosparanamn_original != 0,
                                 [this](qint32 klara, qint32) {
                                     // Called as the walk proceeds; returning false asks it to
                                     // stop. Running the events here is what lets the bar repaint
                                     // and the cancel button respond.
                                     ProgressBar1->setValue(klara);
                                     QApplication::processEvents();
                                     if (!app().avbryt_begärt)
                                         return true;
                                     // A single search uses up the cancel request here, so that
                                     // the next one is not cut short. In a batch the flag must
                                     // stay set: the loops in cmdavancerad_Click read it to stop,
                                     // and reset it when they are done.
                                     if (!batch)
                                         app().avbryt_begärt = false;
                                     return false;
                                 });
    }
    QList<QTreeWidgetItem*> rader;
    for (const persons::Meritträff& t : s.träffar) {
        // The column order is relied on elsewhere: the headings follow k_titlar, and the add step
        // takes the title from column 2.
        QStringList k{t.nr, t.år, t.titel};
        for (const QString& f : t.kreditfält)
            k << f;
        rader << new QTreeWidgetItem(k);
    }
    ListView1->addTopLevelItems(rader);
    // Until a heading has been clicked the rows keep the order in which the search returned them.
    if (m_sorterad)
        ListView1->sortItems(m_sortering, m_ordning);
    for (int c = 0; c < ListView1->columnCount(); ++c)
        ListView1->resizeColumnToContents(c);
    // Unlocks before any message about unreadable files, so the hits are already visible behind
    // it.
    lås(false);
    if (batch) {
        // A batch names each file it could not read once, at its end.
        for (const QString& rad : s.vandring.felrader())
            if (!m_insamling.läsfel.contains(rad))
                m_insamling.läsfel << rad;
    } else if (!s.vandring.fel.isEmpty()) {
        m.msgbox(ui::listtext(QStringLiteral("Dessa filer kunde inte läsas:\n"), s.vandring.felrader()), ui::Knappar::OK,
                 ui::Ikon::Utrop);
    }
}

// Only raises the flag; the search ends when the progress callback next reads it. The question is
// opened from events run inside that callback, so the walk stands still until it is answered.
void frmpersoner_meritlista::Command3_Click()
{
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta sökningen?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        app().avbryt_begärt = true;
}

void frmpersoner_meritlista::ListView1_ColumnClick(int kolumn)
{
    // The same column again flips the direction; another column keeps it. The
    // memory starts at "Nr", so a first click there sorts descending.
    if (kolumn == m_sortering)
        m_ordning = m_ordning == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
    // From now on each new search is sorted the same way. For example, a first click on column 2
    // sorts it ascending, a second click descending, and a click on column 1 after that is
    // descending too.
    m_sorterad = true;
    m_sortering = kolumn;
    ListView1->sortItems(kolumn, m_ordning);
}

// Finds the searched person in the person window, merges the hit titles into the merit list there
// and saves. Only the first row with the name is used, since every path after a match leaves the
// loop. False covers no hits, no such person, nothing new to add and a failed save.
bool frmpersoner_meritlista::cmdaddmeritlista_Click()
{
    auto& m = app().meddelanden();
    if (ListView1->topLevelItemCount() == 0) {
        m.msgbox(QStringLiteral("Det finns inget sökresultat att lägga till."), ui::Knappar::OK, ui::Ikon::Utrop);
        return false;
    }
    bool sparad = false;
    frmpersoner& p = frmpersoner::instans();
    for (int i = 0; i < p.ListView1->topLevelItemCount() && !sparad; ++i) {
        QTreeWidgetItem* rad = p.ListView1->topLevelItem(i);
        // Column 1 holds the name to match, ignoring case; column 0 is what the save calls take to
        // identify the person.
        if (rad->text(1).compare(söknamn, Qt::CaseInsensitive) != 0)
            continue;
        // The row must be current and loaded before the merit list is read, or the titles would be
        // merged with those of whoever was shown before.
        p.ListView1->setCurrentItem(rad);
        p.editera_namn();
        QStringList meriter = p.listmeritlista();
        // New merits are recognised by position, which relies on lägg_till_meriter adding them
        // after the existing ones. If 5 merits grow to 7, mid(5) gives the two new ones; if the
        // size is unchanged, nothing is saved.
        const qsizetype före = meriter.size();
        QStringList titlar;
        for (int r = 0; r < ListView1->topLevelItemCount(); ++r)
            titlar << ListView1->topLevelItem(r)->text(2);
        persons::lägg_till_meriter(meriter, titlar);
        if (meriter.size() == före)
            break;
        const QStringList tillägg = meriter.mid(före);
        p.sätt_lblmeritlista(persons::förläng_meriter(p.lblmeritlista(), tillägg));
        if (!batch) {
            sparad = p.spara_person(rad->text(0));
            break;
        }
        // The batch goes on to the next person: a failure is named once, at its
        // end, and a person list that takes no file ends the batch. The window
        // shows the person as stored, not the merits that were not.
        try {
            // Failure is reported by an exception, so the lines after this run only for a stored
            // person. The counter counts saves, not persons: someone who gains titles from three
            // film lists adds 3.
            p.skriv_person(rad->text(0));
            sparad = true;
            ++m_insamling.sparade;
        } catch (const Fel& fel) {
            if (m_insamling.skrivfel.lägg_till(rad->text(1), p.aktuell_personlistmapp, fel))
                m_insamling.stoppad = true;
            p.editera_namn();
        }
        break;
    }
    if (!batch) {
        if (sparad)
            m.msgbox(QStringLiteral("Meritlistan sparades."));
        else
            m.msgbox(QStringLiteral("Meritlistan sparades inte. Det kan bero på att...\n* Namnet du baserade sökningen "
                                    "på, inte kunde hittas i din personlista\n* Meritlistan är redan komplett"),
                     ui::Knappar::OK, ui::Ikon::Information);
    }
    return sparad;
}

// Index 0 takes the name now in the person window through every film list in the combo box; index
// 1 does so for each person in the window's list. With 20 persons and 3 lists that makes up to 60
// searches, each saved before the next begins.
void frmpersoner_meritlista::cmdavancerad_Click(int index)
{
    // Every search of the batch would be refused the same way: refused once.
    if (app().kommandon().kör(kommando::redigerare_upptagen)) {
        app().meddelanden().msgbox(
            QStringLiteral("Denna funktion kan tyvärr inte användas då en volym är laddad i filmfönstret!"),
            ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    lblantal->clear();
    batch = true;
    // Starts from empty counts and error lists, so the closing message speaks of this batch alone.
    m_insamling = {};
    frmpersoner& p = frmpersoner::instans();
    const int n = index == 0 ? 1 : p.ListView1->topLevelItemCount();
    for (int i = 1; i <= n && !m_insamling.stoppad; ++i) {
        QApplication::processEvents();
        if (app().avbryt_begärt)
            break;
        // Loading the person puts the name in the person window's txtnamn, which is copied to the
        // search field below. For index 0 that field is used as it stands.
        if (index == 1) {
            p.ListView1->setCurrentItem(p.ListView1->topLevelItem(i - 1));
            p.editera_namn();
        }
        lblantal->setText(QString::number(i) + u'/' + QString::number(n));
        txtnamn->setText(p.txtnamn->text());
        for (int l = 0; l < combolista->count() && !app().avbryt_begärt && !m_insamling.stoppad; ++l) {
            combolista->setCurrentIndex(l);
            combolista_Click();
            Command1_Click();
            // A search cut short by the cancel adds nothing.
            if (!app().avbryt_begärt && ListView1->topLevelItemCount() > 0 && cmdaddmeritlista->isEnabled())
                cmdaddmeritlista_Click();
        }
    }
    // The cancel is noted for the closing message before the shared flag is cleared. Left set, the
    // flag would stop the next search at its first progress call.
    if (app().avbryt_begärt)
        m_insamling.avbruten = true;
    app().avbryt_begärt = false;
    batch = false;
    lblantal->clear();
    app().meddelanden().msgbox(persons::meritinsamlingens_meddelande(m_insamling), ui::Knappar::OK,
                               m_insamling.skrivfel.isEmpty() && m_insamling.läsfel.isEmpty() ? ui::Ikon::Ingen
                                                                                              : ui::Ikon::Utrop);
}

// Adds one merit typed by the user, after replacing what the stored form cannot hold. An answer
// that is empty after this, or that matches an entry apart from case, is dropped without a
// message.
void frmpersoner_meritlista::cmdläggtill2_Click()
{
    QString svar = app().meddelanden().inputbox(QStringLiteral("Skriv in en ny merit:"), QStringLiteral("Lägg till merit"));
    // A merit is one line of the list, stored inside one quoted value, and the
    // list is split at "||".
    svar = namnregler::en_rad(svar);
    svar.replace(u'"', u'\'');
    // One pass is not enough: "a||||b" first becomes "a||b", which would still be split in two,
    // and only then "a|b".
    while (svar.contains(QStringLiteral("||")))
        svar.replace(QStringLiteral("||"), QStringLiteral("|"));
    if (svar.isEmpty())
        return;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->text().compare(svar, Qt::CaseInsensitive) == 0)
            return;
    List1->addItem(svar);
}

void frmpersoner_meritlista::cmdtabort2_Click()
{
    // Goes backwards so that a removal does not shift rows still to be visited. Going forwards
    // with rows 2 and 3 selected, removing 2 would move 3 into its place and skip it. takeItem
    // hands over ownership, hence the delete.
    for (int i = List1->count() - 1; i >= 0; --i)
        if (List1->item(i)->isSelected())
            delete List1->takeItem(i);
}

// Passes the edited entries, in the sorted order of the list, to the person window's merit label
// and closes. Neither of the person window's save calls is made here.
void frmpersoner_meritlista::cmdspara2_Click()
{
    QStringList titlar;
    for (int i = 0; i < List1->count(); ++i)
        titlar << List1->item(i)->text();
    frmpersoner& p = frmpersoner::instans();
    p.sätt_lblmeritlista(QStringLiteral("--"));
    p.sätt_lblmeritlista(persons::foga_meriter(titlar));
    accept();
}

// QDialog would close on Escape even during a search. Here a running search gets the cancel
// question instead, and a batch that is between two searches ignores the key.
void frmpersoner_meritlista::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        if (m_kör)
            Command3_Click();
        else if (!batch)
            reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Close requests can arrive in the middle of a search, because the progress callback runs pending
// events.
void frmpersoner_meritlista::closeEvent(QCloseEvent* e)
{
    // A search or batch runs to its end (or its cancel) before the window goes.
    if (m_kör || batch) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
