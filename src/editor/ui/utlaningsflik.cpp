/*
 * Runs the loan part of the volume page, where the borrower's name decides whether the volume is
 * lent. The constructor only lays out the controls; `bind` ties them to the record and connects
 * the handlers, and must come before the user can reach the tab. An edit is stored by the binding
 * first, and the follow-up handler then updates the check box, the loan label or the return date.
 * The check box and the name drive each other, and the loops end because a check box signals only
 * a real change of state.
 */
#include "utlaningsflik.h"

#include "postbindning.h"
#include "sidbygge.h"

#include "core/app.h"
#include "core/meddelanden.h"
#include "core/volympost.h"
#include "editor/lanare.h"
#include "editor/textregler.h"
#include "editor/ui/lanarlista.h"
#include "editor/utlaning.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace redigerarsidor;

// The grid has the fields in columns 0..2 and the borrower list in column 3, beside all four field
// rows. No signal is connected yet, so nothing done here reaches the record.
Utlaningsflik::Utlaningsflik()
{
    Frame2 = ny<QGroupBox>("Frame2");
    auto* f = new QGridLayout(Frame2);
    chkutlånad = ny<QCheckBox>("chkutlånad");
    chkutlånad->setText(QStringLiteral("Utlånad till"));
    txtutlånad_till = ny<QLineEdit>("txtutlånad_till");
    f->addWidget(chkutlånad, 0, 0);
    f->addWidget(txtutlånad_till, 0, 1, 1, 2);
    Label13 = etikett(QStringLiteral("Datum"), "Label13");
    txtutlånaddatum = ny<QLineEdit>("txtutlånaddatum");
    Command3d1 = knapp("Command3d1", QStringLiteral("Idag"));
    f->addWidget(Label13, 1, 0);
    f->addWidget(txtutlånaddatum, 1, 1);
    f->addWidget(Command3d1, 1, 2);
    txtutlånad_återlämning = ny<QLineEdit>("txtutlånad_återlämning");
    // The limit also cuts text set by the program, so a completed date must fit in ten characters.
    txtutlånad_återlämning->setMaxLength(10);
    cmdåterlämnas = knapp("cmdåterlämnas", QStringLiteral("+7 dar"));
    f->addWidget(etikett(QStringLiteral("Återlämnas")), 2, 0);
    f->addWidget(txtutlånad_återlämning, 2, 1);
    f->addWidget(cmdåterlämnas, 2, 2);
    txtanteckningar = flerradig("txtanteckningar");
    txtanteckningar->setTabChangesFocus(true);
    f->addWidget(etikett(QStringLiteral("Anteckningar")), 3, 0, Qt::AlignTop);
    f->addWidget(txtanteckningar, 3, 1, 1, 2);
    auto* lånare = new QVBoxLayout;
    auto* lk = new QHBoxLayout;
    cmdläggtilllånare = knapp("cmdläggtilllånare", QStringLiteral("Lägg till"));
    cmdtabortlånare = knapp("cmdtabortlånare", QStringLiteral("Ta bort"));
    lk->addWidget(cmdläggtilllånare);
    lk->addWidget(cmdtabortlånare);
    lånare->addLayout(lk);
    temp_lista = ny<QListWidget>("temp_lista");
    temp_lista->setSortingEnabled(true);
    temp_lista->setMinimumWidth(120);
    lånare->addWidget(temp_lista, 1);
    Command7 = knapp("Command7", QStringLiteral("Tips"));
    lånare->addWidget(Command7);
    f->addLayout(lånare, 0, 3, 4, 1);
    f->setColumnStretch(1, 1);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Frame2);
}

QStringList Utlaningsflik::lånare() const
{
    QStringList namn;
    for (int i = 0; i < temp_lista->count(); ++i)
        namn << temp_lista->item(i)->text();
    return namn;
}

// Call it once: a second call would connect the buttons again and run their handlers twice per
// click. `b` is kept as a plain pointer, not owned, and must outlive the use of the tab.
void Utlaningsflik::bind(Postbindning& b)
{
    m_bindning = &b;
    using R = Postbindning::Regler;
    b.volym(txtutlånad_till, &volympost::utlånad_till, R::Citat);
    b.volym(txtutlånaddatum, &volympost::utlånaddatum, R::Citat);
    b.volym(txtutlånad_återlämning, &volympost::utlånad_återlämning, R::Citat);
    b.volym(txtanteckningar, &volympost::anteckningar, R::Citat);
    // These follow-ups run when the new value is already in the record.
    b.efter_lagring(txtutlånad_till, [this] { txtutlånad_till_Change(); });
    b.efter_lagring(txtutlånaddatum, [this] { txtutlånaddatum_Change(); });
    b.efter_lagring(txtutlånad_återlämning, [this] { txtutlånad_återlämning_Change(); });
    connect(chkutlånad, &QCheckBox::toggled, this, [this] { chkutlånad_Click(); });

    // The list keeps the order the borrower file gets from this tab.
    temp_lista->setSortingEnabled(false);
    // The dates stay whole; the borrower list takes what is left over.
    const int datumbredd = txtutlånaddatum->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-000")) + 12;
    // The sample is one digit longer than a full date, which with the 12 pixels leaves room for
    // the frame and the caret.
    txtutlånaddatum->setMinimumWidth(datumbredd);
    txtutlånad_återlämning->setMinimumWidth(datumbredd);
    temp_lista->setMaximumWidth(temp_lista->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 18);
    // `toggled` does not fire for the state the box starts in, so the fields of an unticked box
    // are disabled by hand.
    sätt_lånefält_aktiva(false);
    connect(Command3d1, &QPushButton::clicked, this, [this] { Command3d1_Click(); });
    connect(cmdåterlämnas, &QPushButton::clicked, this, [this] { cmdåterlämnas_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(cmdläggtilllånare, &QPushButton::clicked, this, [this] { cmdläggtilllånare_Click(); });
    connect(cmdtabortlånare, &QPushButton::clicked, this, [this] { cmdtabortlånare_Click(); });
    // Only a click of the user lends the volume to a listed name; selecting an
    // entry from code does not.
    connect(temp_lista, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* post) { temp_lista_Click(temp_lista->row(post)); });
}

// The borrower's box is left out on purpose: it must stay open for typing, since a name there is
// what ticks the check box and enables the others.
void Utlaningsflik::sätt_lånefält_aktiva(bool på)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtutlånaddatum, txtutlånad_återlämning, txtanteckningar,
                                                      Command3d1, cmdåterlämnas})
        w->setEnabled(på);
}

// Connected to `toggled`, so it runs both for the user's click and when `txtutlånad_till_Change`
// sets the box. Ticking only sets the flag and opens the fields; a name is not required. Unticking
// wipes the borrower, both dates and the notes.
void Utlaningsflik::chkutlånad_Click()
{
    if (chkutlånad->isChecked()) {
        m_bindning->ändra_volym([](volympost& v) { v.utlånad = -1; });
        sätt_lånefält_aktiva(true);
    } else {
        // Cleared before the boxes are emptied. The box is already unticked by then, so the name's
        // handler, setting it to unticked again, does not start this one over.
        app().aktuell_volympost.utlånad = 0;
        // Each box empties through its own handler, so the record and the label follow.
        for (QWidget* w : std::initializer_list<QWidget*>{txtutlånad_till, txtutlånaddatum, txtutlånad_återlämning,
                                                          txtanteckningar})
            m_bindning->sätt_text(w, QString());
        sätt_lånefält_aktiva(false);
        // The flag was written directly above, and boxes that were already empty may report no
        // change; the empty change marks the volume in any case.
        m_bindning->ändra_volym([](volympost&) {});
    }
}

// Example: typing "A" into an empty box ticks the check box, whose handler stores -1 and enables
// the date fields; a further letter leaves the state as it is. Deleting the last letter unticks
// it, and that handler empties the dates and the notes too.
void Utlaningsflik::txtutlånad_till_Change()
{
    const QString till = txtutlånad_till->text();
    Q_EMIT lanetikett_andrad(editor::lånetikett(till, txtutlånaddatum->text()));
    chkutlånad->setChecked(!till.isEmpty());  // runs its handler when the state changes
    // Written even when the check box kept its state and its handler did not run, so the flag
    // agrees with the name.
    app().aktuell_volympost.utlånad = till.isEmpty() ? 0 : -1;
}

void Utlaningsflik::txtutlånaddatum_Change()
{
    Q_EMIT lanetikett_andrad(editor::lånetikett(txtutlånad_till->text(), txtutlånaddatum->text()));
}

// Colours the date and writes back its completed form. Writing it back runs this handler again,
// and that ends only when `rätta_återlämning` returns the text it was given, so it must leave its
// own results unchanged.
void Utlaningsflik::txtutlånad_återlämning_Change()
{
    const editor::Återlämningsdatum d = editor::rätta_återlämning(txtutlånad_återlämning->text());
    QPalette p = txtutlånad_återlämning->palette();
    p.setColor(QPalette::Text, d.röd ? QColor(255, 0, 0) : window()->palette().color(QPalette::Text));
    txtutlånad_återlämning->setPalette(p);
    if (d.text != txtutlånad_återlämning->text()) {
        // Read before the text is replaced, because `sätt_text` leaves the caret at 0. A user
        // typing at the end gets the caret back there and can go on; from any other position it
        // stays at the start.
        const bool vid_slutet = txtutlånad_återlämning->cursorPosition() == txtutlånad_återlämning->text().size();
        m_bindning->sätt_text(txtutlånad_återlämning, d.text);  // runs this handler again with the written form
        if (vid_slutet)
            txtutlånad_återlämning->end(false);
    }
}

void Utlaningsflik::Command3d1_Click() { txtutlånaddatum->setText(editor::datumtext(editor::idag())); }

void Utlaningsflik::cmdåterlämnas_Click()
{
    // Set through the box rather than the record, so the new date is stored, completed and
    // coloured like a typed one.
    txtutlånad_återlämning->setText(editor::sju_dagar_senare(txtutlånad_återlämning->text(), editor::idag()));
}

void Utlaningsflik::Command7_Click()
{
    app().meddelanden().msgbox(editor::datumtips(), ui::Knappar::OK, ui::Ikon::Information);
}

void Utlaningsflik::ladda_lånare()
{
    QStringList namn = editor::lånare::läs(editor::lånare::sökväg());
    // Sorted here because `bind` turns the list widget's own sorting off. The add and remove
    // buttons pass the same alphabetical order.
    editor::lånare::sortera(namn);
    editor::lånarlista::visa(temp_lista, namn, -1);
}

void Utlaningsflik::cmdläggtilllånare_Click()
{
    editor::lånarlista::lägg_till(temp_lista, txtutlånad_till->text(), editor::lånare::Ordning::Alfabetisk);
}

void Utlaningsflik::cmdtabortlånare_Click()
{
    editor::lånarlista::ta_bort(temp_lista, editor::lånare::Ordning::Alfabetisk);
}

void Utlaningsflik::temp_lista_Click(int rad)
{
    // `item` gives null for a row outside the list, and the text is read from it below.
    if (rad < 0 || rad >= temp_lista->count())
        return;
    // A name typed into the box before loan.ini kept quotes out never brings one back.
    m_bindning->sätt_text(txtutlånad_till, editor::utan_citattecken(temp_lista->item(rad)->text()));
}
