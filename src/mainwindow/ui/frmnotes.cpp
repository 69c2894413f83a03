/*
 * Runs a four-page notepad in which a row of the page list, a page of the stack and a slot of the
 * stored record share the same index. notes() fills the pages from the file and spara() writes
 * them back, converting line breaks in each direction. laddad decides whether the next show event
 * reads the file again, and chkändrat whether closing asks about saving. Text set by code raises
 * chkändrat just as typing does, so methods that load or empty pages set it back to 0 last.
 */
#include "frmnotes.h"
#include "fonsterstod.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/ui/fonster.h"
#include "mainwindow/anteckningar.h"
#include "core/meddelanden.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QString k_designtext = QStringLiteral("(egna anteckningar)");

// Page texts hold CR LF in the file and plain line breaks in the boxes.
QString till_rutan(const QString& t)
{
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
// Collapsing CR LF first keeps a break that already has its CR from getting a second one:
// "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
QString till_filen(const QString& t)
{
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\n', QStringLiteral("\r\n"));
    return s;
}
} // namespace

frmnotes::frmnotes(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmnotes"));
    setWindowTitle(QStringLiteral("Anteckningar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    lblbanner = new QLabel(QStringLiteral("Här kan du skriva in egna anteckningar, t ex om vilka filmer du inte hunnit "
                                          "med att se, eller vilka du ska spela över  osv."),
                           this);
    lblbanner->setObjectName(QStringLiteral("lblbanner"));
    lblbanner->setWordWrap(true);
    lblbanner->setFrameShape(QFrame::Box);
    lblbanner->setMargin(4);
    lblbanner->setStyleSheet(QStringLiteral("QLabel { color: yellow; background-color: black; }"));

    lblväljsida = new QLabel(QStringLiteral("Välj sida:"), this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFixedWidth(130);
    frametips = new QGroupBox(QStringLiteral("Tips"), this);
    auto* tipslayout = new QVBoxLayout(frametips);
    auto* tips = new QLabel(QStringLiteral("Dubbelklicka på en rubrik för att byta text på den."), frametips);
    tips->setWordWrap(true);
    tipslayout->addWidget(tips);
    frametips->setFixedWidth(130);

    sidor = new QStackedWidget(this);
    for (int i = 0; i < 4; ++i) {
        // The starting text goes in before textChanged is connected, so it does not count as a
        // change. It stays on screen if the first notes() cannot read the file.
        Text[size_t(i)] = new QPlainTextEdit(k_designtext, sidor);
        Text[size_t(i)]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        Text[size_t(i)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        sidor->addWidget(Text[size_t(i)]);
        connect(Text[size_t(i)], &QPlainTextEdit::textChanged, this, [this] { chkändrat = 1; });
    }
    sidor->setMinimumSize(420, 300);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // With autoDefault off on both buttons, Enter pressed in the page list triggers neither of
    // them.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);

    auto* rutnät = new QGridLayout(this);
    rutnät->setSizeConstraint(QLayout::SetFixedSize);
    rutnät->addWidget(lblbanner, 0, 0, 1, 2);
    auto* vänster = new QVBoxLayout;
    vänster->addWidget(lblväljsida);
    vänster->addWidget(List1, 1);
    vänster->addWidget(frametips);
    rutnät->addLayout(vänster, 1, 0);
    rutnät->addWidget(sidor, 1, 1);
    auto* knappar = new QHBoxLayout;
    knappar->addStretch();
    knappar->addWidget(Command1);
    knappar->addWidget(Command2);
    rutnät->addLayout(knappar, 2, 0, 1, 2);

    connect(Command1, &QPushButton::clicked, this, &frmnotes::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmnotes::Command2_Click);
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    // Form_Load.
    for (int i = 1; i <= 4; ++i)
        List1->addItem(QStringLiteral("Sida %1").arg(i));
    // The four rows must exist before notes() runs, since it sets the titles through
    // List1->item(i).
    List1->setCurrentRow(0);
    notes();
    sidor->setCurrentIndex(0);
    // The pages were loaded just above, so the first show event must not read the file a second
    // time.
    laddad = true;
    adjustSize();
    Module1::centrera_fönster(this);
}

void frmnotes::visa()
{
    // If the window is already open, show() changes nothing and unsaved text survives; raise() and
    // activateWindow() then bring it forward. If it was closed, show() leads to showEvent(), which
    // reloads the pages.
    frmnotes& f = app().del<frmnotes>();
    fonsterstod::sätt_ägare(&f, fonsterstod::huvudfönstret());
    f.show();
    f.raise();
    f.activateWindow();
}

// Reads into a local record first, so a failed read leaves pages, titles and chkändrat as they
// were.
void frmnotes::notes()
{
    anteckningar::Anteckningar a;
    if (!anteckningar::läs(anteckningar::anteckningsfil(), a))
        return;
    for (int i = 0; i < 4; ++i) {
        Text[size_t(i)]->setPlainText(till_rutan(a.texter[size_t(i)]));
        List1->item(i)->setText(anteckningar::sidtitel(a.titlar[size_t(i)]));
    }
    // Must come after the loop, because each setPlainText() that changes a page sets the flag to 1
    // through textChanged.
    chkändrat = 0;
}

void frmnotes::tecken_byte()
{
    for (QPlainTextEdit* t : Text) {
        const QString text = t->toPlainText();
        // Pages without a double quote are left alone, since setPlainText() would reset their
        // cursor and undo history.
        if (text.contains(u'"'))
            t->setPlainText(anteckningar::byt_citattecken(text));
    }
}

// Quotes are replaced in the boxes themselves before the texts are collected, so screen and file
// agree. If a Fel is thrown, the function returns before anything is hidden or cleared, and the
// user can try again.
bool frmnotes::spara()
{
    try {
        tecken_byte();
        anteckningar::Anteckningar a;
        for (int i = 0; i < 4; ++i) {
            a.texter[size_t(i)] = till_filen(Text[size_t(i)]->toPlainText());
            a.titlar[size_t(i)] = List1->item(i)->text();
        }
        anteckningar::skriv(anteckningar::anteckningsfil(), a);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Fel vid skrivning till fil!"),
                                    QStringLiteral("Anteckningar, spara"));
        return false;
    }
    // Reached only after a successful write, so a failed save does not touch the backup.
    Module1::kopiera_till_backup(anteckningar::anteckningsfil());
    hide();
    for (QPlainTextEdit* t : Text)
        t->clear();
    // Makes the next showEvent() fetch the pages that were just emptied.
    laddad = false;
    chkändrat = 0;
    fonsterstod::fokusera_huvudfönstret();
    return true;
}

void frmnotes::Command1_Click() { spara(); }

// Drops the edits without asking; the next showing calls notes() because laddad is false.
void frmnotes::Command2_Click()
{
    hide();
    Text[0]->clear();
    laddad = false;
    chkändrat = 0;
    fonsterstod::fokusera_huvudfönstret();
}

// QDialog sends Esc here, so Esc acts like Avbryt and does not bring up the question in
// closeEvent().
void frmnotes::reject() { Command2_Click(); }

void frmnotes::List1_Click()
{
    // currentRow() is -1 when no row is selected, hence the range check before the page is
    // switched.
    const int rad = List1->currentRow();
    if (rad >= 0 && rad < 4)
        sidor->setCurrentIndex(rad);
}

void frmnotes::List1_DblClick()
{
    QListWidgetItem* post = List1->currentItem();
    if (!post)
        return;
    const QString nu = post->text();
    // A title is one line of the page list, stored between double quotes.
    const QString svar = anteckningar::sidtitel(
        app().meddelanden().inputbox(QStringLiteral("Välj titel för denna sida:"), QStringLiteral("Titel"), nu));
    // An empty or unchanged answer keeps the old title. A new one lives only in the list until
    // spara() writes it.
    if (svar.isEmpty() || svar == nu)
        return;
    post->setText(svar);
}

void frmnotes::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events can also come when a minimised window is restored; laddad is then still true and
    // unsaved text is not overwritten.
    if (!laddad) {
        notes();
        laddad = true;
    }
}

void frmnotes::stäng_dold()
{
    laddad = false;
    hide();
    Text[0]->clear();
    chkändrat = 0;
    fonsterstod::fokusera_huvudfönstret();
}

void frmnotes::closeEvent(QCloseEvent* e)
{
    // A window that is already hidden has nothing to ask about and must not hold up the closing.
    if (!isVisible()) {
        e->accept();
        return;
    }
    // Fetched before the message box opens, so the same value decides the outcome afterwards. The
    // box appears only when chkändrat is 1.
    const bool avslut = fonsterstod::programmet_avslutas();
    if (chkändrat == 1
        && app().meddelanden().msgbox(QStringLiteral("Anteckningarna är ändrade. Vill du spara ändringarna?"),
                                      ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Spara ändringar"))
               == ui::Svar::Ja)
        spara();
    if (avslut) {
        // The program ends: the window closes with it whatever the save gave.
        e->accept();
        return;
    }
    // The instance is reused, so the close event is refused and stäng_dold() does the hiding and
    // resets the state.
    e->ignore();
    stäng_dold();
}
