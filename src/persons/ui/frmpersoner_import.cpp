/*
 * Shows a list of collected names, lets the user add to it or prune it, and imports it into the
 * person list chosen in the combo box. Showing the dialog runs Form_Activate, which counts the
 * names and loads the possible targets. cmdimportera_Click then hands a copy of the names to
 * persons::importera_namn, whose progress callback moves the bar and lets waiting events through.
 * That is how a stop request gets in while the import runs: cmdstop_Click sets app().avbryt_begärt
 * and the callback reads it. m_importerar tells the Escape and close handling that a run is under
 * way.
 */
#include "frmpersoner_import.h"

#include "persons/meriter.h"
#include "persons/personlistor.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/meddelanden.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmpersoner_import::frmpersoner_import(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmpersoner_import"));
    setWindowTitle(QStringLiteral("Namnimport"));
    setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());

    lblinfo = new QLabel(this);
    lblinfo->setWordWrap(true);
    List1 = new QListWidget(this);
    List1->setSortingEnabled(true);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setToolTip(QStringLiteral("Håll ner <Ctrl> för att markera flera"));
    Label1 = new QLabel(QStringLiteral("Importera till personlista:"), this);
    comboperslista = new QComboBox(this);
    chkalias = new QCheckBox(QStringLiteral("Jämför Alias (tidskrävande!)"), this);
    cmdimportera = new QPushButton(QStringLiteral("&Importera"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);
    cmddelete = new QPushButton(QStringLiteral("Ta bort"), this);
    cmdadd = new QPushButton(QStringLiteral("Lägg till..."), this);
    cmdhelp = new QPushButton(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    cmdstop = new QPushButton(QStringLiteral("Avbryt"), this);
    cmdstop->hide();
    // Without this, Enter could press one of the buttons, since a dialog treats an auto-default
    // button as its default.
    for (QPushButton* b : {cmdimportera, Command2, cmddelete, cmdadd, cmdhelp, cmdstop})
        b->setAutoDefault(false);

    auto* listknappar = new QHBoxLayout;
    listknappar->addWidget(cmdadd);
    listknappar->addWidget(cmddelete);
    listknappar->addStretch();
    lägg_till_hjälp(*listknappar, cmdhelp);
    auto* mål = new QHBoxLayout;
    mål->addWidget(Label1);
    mål->addWidget(comboperslista, 1);
    auto* knappar = new QHBoxLayout;
    knappar->addWidget(ProgressBar1, 1);
    knappar->addWidget(cmdstop);
    knappar->addStretch();
    knappar->addWidget(cmdimportera);
    knappar->addWidget(Command2);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(lblinfo);
    allt->addWidget(List1, 1);
    allt->addLayout(listknappar);
    allt->addLayout(mål);
    allt->addWidget(chkalias);
    allt->addLayout(knappar);
    resize(420, 460);

    // activated is emitted only when the user picks an entry. Changes made by code do not reach
    // the handler, so ladda_personlistor calls it itself.
    connect(comboperslista, &QComboBox::activated, this, [this] { comboperslista_Click(); });
    connect(cmdadd, &QPushButton::clicked, this, &frmpersoner_import::cmdadd_Click);
    connect(cmddelete, &QPushButton::clicked, this, &frmpersoner_import::cmddelete_Click);
    connect(cmdimportera, &QPushButton::clicked, this, &frmpersoner_import::cmdimportera_Click);
    connect(cmdstop, &QPushButton::clicked, this, &frmpersoner_import::cmdstop_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdhelp, &QPushButton::clicked, this,
            [] { openfile::visa_hjälp(QStringLiteral("Special - Importera namn till Personlistan")); });
    Module1::centrera_fönster(this);
}

void frmpersoner_import::lägg_till(const QStringList& namn)
{
    for (const QString& n : namn)
        List1->addItem(n);
}

// The label text counts List1 at this moment, which is why the names are added before the dialog
// is shown.
void frmpersoner_import::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

void frmpersoner_import::Form_Activate()
{
    lblinfo->setText(QString::number(List1->count())
                     + QStringLiteral(" namn insamlade. Klicka på Importera för att lägga till dem i Personlistan. Ev. "
                                      "dubletter i listan kommer att sorteras bort."));
    ladda_personlistor();
}

void frmpersoner_import::ladda_personlistor()
{
    comboperslista->clear();
    comboperslista->addItems(persons::personlistnamn());
    // The first list is the fallback and -1 means there is none. The open person list replaces it
    // if its name is found exactly: with A, B and C in the box and B open, val goes from 0 to 1. A
    // name not in the box leaves the fallback.
    int val = comboperslista->count() > 0 ? 0 : -1;
    const QString senaste = app().kommandon().kör(kommando::öppen_personlista);
    if (!senaste.isEmpty())
        if (const int i = comboperslista->findText(senaste, Qt::MatchExactly | Qt::MatchCaseSensitive); i >= 0)
            val = i;
    comboperslista->setCurrentIndex(val);
    comboperslista_Click();
}

QString frmpersoner_import::målmapp() const
{
    // An empty path stands for no target. Both the alias check box and the import test for it
    // before using the folder.
    return comboperslista->currentIndex() < 0 ? QString() : persons::personlistmapp(comboperslista->currentText());
}

void frmpersoner_import::comboperslista_Click()
{
    const QString mapp = målmapp();
    // Aliases can only be compared with persons already in the target, so the box is disabled for
    // an empty list. Disabling keeps its tick, and therefore the import tests isEnabled as well as
    // isChecked.
    chkalias->setEnabled(!mapp.isEmpty() && !persons::personfiler(mapp).isEmpty());
}

void frmpersoner_import::cmdadd_Click()
{
    const QString svar = app().meddelanden().inputbox(QStringLiteral("Ange namn att lägga till i listan"),
                                                      QStringLiteral("Lägg till namn"));
    if (!svar.isEmpty())
        List1->addItem(svar);
}

void frmpersoner_import::cmddelete_Click()
{
    // Runs from the bottom because takeItem moves the rows below up one step. Going upwards in
    // number, removing row 2 would put row 3 in its place and the loop would pass it by. takeItem
    // also hands the item over to the caller, hence the delete.
    for (int i = List1->count() - 1; i >= 0; --i)
        if (List1->item(i)->isSelected())
            delete List1->takeItem(i);
}

// Only leaves a request. Nothing stops until the progress callback next sees the flag and the user
// confirms.
void frmpersoner_import::cmdstop_Click() { app().avbryt_begärt = true; }

void frmpersoner_import::cmdimportera_Click()
{
    auto& m = app().meddelanden();
    if (m.msgbox(QStringLiteral("Totalt ") + QString::number(List1->count())
                     + QStringLiteral(" namn insamlade.\nVill du importera dessa i personlistan?"),
                 ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Namn-import"))
        != ui::Svar::Ja)
        return;
    const QString mapp = målmapp();
    if (mapp.isEmpty()) {
        // No person list to import into: nothing can be written.
        m.msgbox(QStringLiteral("Det finns ingen personlista att importera till."), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // The names are copied out first. Events are processed during the import and the add and
    // delete buttons stay enabled, so List1 may change while the copy does not.
    QStringList namn;
    for (int i = 0; i < List1->count(); ++i)
        namn << List1->item(i)->text();

    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty list gets 0 to 1.
    ProgressBar1->setRange(0, qMax(1, int(namn.size())));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    cmdstop->show();
    cmdimportera->setEnabled(false);
    Command2->setEnabled(false);
    m_importerar = true;
    // Clears a request left from before, which would otherwise bring up the question at the first
    // progress call.
    app().avbryt_begärt = false;
    persons::Importresultat r;
    try {
        // The callback returns true to go on and false to stop. processEvents delivers the clicks
        // and keys that set the flag. The flag is cleared before the question, so answering No
        // continues the import and the question returns only after a new request.
        r = persons::importera_namn(namn, mapp, chkalias->isEnabled() && chkalias->isChecked(), [&](qint32 klara) {
            ProgressBar1->setValue(klara);
            QApplication::processEvents();
            if (!app().avbryt_begärt)
                return true;
            app().avbryt_begärt = false;
            return m.msgbox(QStringLiteral("Vill du avbryta?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                            QStringLiteral("Avbryta?"))
                   != ui::Svar::Ja;
        });
    } catch (const Fel& f) {
        // After an error the dialog stays open and usable for another try. m_importerar must be
        // cleared here too, or closeEvent would go on refusing to close the window.
        m_importerar = false;
        ProgressBar1->hide();
        cmdstop->hide();
        cmdimportera->setEnabled(true);
        Command2->setEnabled(true);
        Module1::visa_felmeddelande(f, QStringLiteral("Ett fel uppstod"), QStringLiteral("Personimport, importera"));
        return;
    }
    m_importerar = false;
    ProgressBar1->hide();
    cmdstop->hide();
    m.msgbox(persons::importresultat_text(r), ui::Knappar::OK, r.skrivfel.isEmpty() ? ui::Ikon::Ingen : ui::Ikon::Utrop);
    accept();
}

void frmpersoner_import::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // QDialog would reject on Escape at once. During an import the key counts as a press on
        // the stop button instead.
        if (m_importerar)
            cmdstop_Click();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmpersoner_import::closeEvent(QCloseEvent* e)
{
    // cmdimportera_Click is still running further down the call stack and uses these widgets, so
    // the window may not close under it.
    if (m_importerar) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
