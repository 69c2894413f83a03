// The editor's loan tab: the five loan values of the volume, the loan label and
// the borrower list.
#include "frmedit.h"

#include "core/app.h"
#include "editor/lanare.h"
#include "editor/ui/lanarlista.h"
#include "editor/textregler.h"
#include "editor/utlaning.h"
#include "core/meddelanden.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

void frmedit::koppla_utlåning()
{
    // The list keeps the order the borrower file gets from this window.
    temp_lista->setSortingEnabled(false);
    // The dates stay whole; the borrower list takes what is left over.
    const int datumbredd = txtutlånaddatum->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-000")) + 12;
    txtutlånaddatum->setMinimumWidth(datumbredd);
    txtutlånad_återlämning->setMinimumWidth(datumbredd);
    temp_lista->setMaximumWidth(temp_lista->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 18);
    sätt_lånefält_aktiva(false);
    lblfildatum->setCursor(Qt::PointingHandCursor);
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

void frmedit::sätt_lånefält_aktiva(bool på)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtutlånaddatum, txtutlånad_återlämning, txtanteckningar,
                                                      Command3d1, cmdåterlämnas})
        w->setEnabled(på);
}

void frmedit::chkutlånad_Click()
{
    if (chkutlånad->isChecked()) {
        post().utlånad = -1;
        sätt_lånefält_aktiva(true);
    } else {
        post().utlånad = 0;
        // Each box empties through its own handler, so the record and the label follow.
        for (QWidget* w : std::initializer_list<QWidget*>{txtutlånad_till, txtutlånaddatum, txtutlånad_återlämning,
                                                          txtanteckningar})
            sätt_text(w, QString());
        sätt_lånefält_aktiva(false);
    }
    markera_volym();
}

void frmedit::txtutlånad_till_Change()
{
    const QString till = txtutlånad_till->text();
    lblutlånadtill_Change(editor::lånetikett(till, txtutlånaddatum->text()));
    chkutlånad->setChecked(!till.isEmpty());  // runs its handler when the state changes
    post().utlånad = till.isEmpty() ? 0 : -1;
}

void frmedit::txtutlånaddatum_Change()
{
    lblutlånadtill_Change(editor::lånetikett(txtutlånad_till->text(), txtutlånaddatum->text()));
}

void frmedit::txtutlånad_återlämning_Change()
{
    const editor::Återlämningsdatum d = editor::rätta_återlämning(txtutlånad_återlämning->text());
    QPalette p = txtutlånad_återlämning->palette();
    p.setColor(QPalette::Text, d.röd ? QColor(255, 0, 0) : palette().color(QPalette::Text));
    txtutlånad_återlämning->setPalette(p);
    if (d.text != txtutlånad_återlämning->text()) {
        const bool vid_slutet = txtutlånad_återlämning->cursorPosition() == txtutlånad_återlämning->text().size();
        sätt_text(txtutlånad_återlämning, d.text);  // runs this handler again with the written form
        if (vid_slutet)
            txtutlånad_återlämning->end(false);
    }
}

void frmedit::lblutlånadtill_Change(const QString& text)
{
    if (lblutlånadtill->text() == text)
        return;
    lblutlånadtill->setText(text);
    lblutlånadtill->setToolTip(text);
    markera_volym();
}

void frmedit::Command3d1_Click() { txtutlånaddatum->setText(editor::datumtext(editor::idag())); }

void frmedit::cmdåterlämnas_Click()
{
    txtutlånad_återlämning->setText(editor::sju_dagar_senare(txtutlånad_återlämning->text(), editor::idag()));
}

void frmedit::Command7_Click()
{
    app().meddelanden().msgbox(editor::datumtips(), ui::Knappar::OK, ui::Ikon::Information);
}

void frmedit::ladda_lånare()
{
    QStringList namn = editor::lånare::läs(editor::lånare::sökväg());
    editor::lånare::sortera(namn);
    visa_lånarlista(namn, -1);
}

void frmedit::visa_lånarlista(const QStringList& namn, int vald)
{
    editor::lånarlista::visa(temp_lista, namn, vald);
}

void frmedit::cmdläggtilllånare_Click()
{
    editor::lånarlista::lägg_till(temp_lista, txtutlånad_till->text(), editor::lånare::Ordning::Alfabetisk);
}

void frmedit::cmdtabortlånare_Click()
{
    editor::lånarlista::ta_bort(temp_lista, editor::lånare::Ordning::Alfabetisk);
}

void frmedit::temp_lista_Click(int rad)
{
    if (rad < 0 || rad >= temp_lista->count())
        return;
    // A name typed into the box before loan.ini kept quotes out never brings one back.
    sätt_text(txtutlånad_till, editor::utan_citattecken(temp_lista->item(rad)->text()));
}

void frmedit::lblfildatum_Click()
{
    app().meddelanden().msgbox(QStringLiteral("Innehållet på volymen ändrades senast ") + lblfildatum->text() +
                                   QStringLiteral("."),
                               ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Datum"));
}
