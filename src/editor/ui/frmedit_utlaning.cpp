// The editor's loan tab: the five loan values of the volume, the loan label and
// the borrower list.
#include "frmedit.h"

#include "utlaningsflik.h"
#include "volymsida.h"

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
    m_utlåning->temp_lista->setSortingEnabled(false);
    // The dates stay whole; the borrower list takes what is left over.
    const int datumbredd =
        m_utlåning->txtutlånaddatum->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-000")) + 12;
    m_utlåning->txtutlånaddatum->setMinimumWidth(datumbredd);
    m_utlåning->txtutlånad_återlämning->setMinimumWidth(datumbredd);
    m_utlåning->temp_lista->setMaximumWidth(
        m_utlåning->temp_lista->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 18);
    sätt_lånefält_aktiva(false);
    m_volym->lblfildatum->setCursor(Qt::PointingHandCursor);
    connect(m_utlåning->Command3d1, &QPushButton::clicked, this, [this] { Command3d1_Click(); });
    connect(m_utlåning->cmdåterlämnas, &QPushButton::clicked, this, [this] { cmdåterlämnas_Click(); });
    connect(m_utlåning->Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(m_utlåning->cmdläggtilllånare, &QPushButton::clicked, this, [this] { cmdläggtilllånare_Click(); });
    connect(m_utlåning->cmdtabortlånare, &QPushButton::clicked, this, [this] { cmdtabortlånare_Click(); });
    // Only a click of the user lends the volume to a listed name; selecting an
    // entry from code does not.
    connect(m_utlåning->temp_lista, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* post) { temp_lista_Click(m_utlåning->temp_lista->row(post)); });
}

void frmedit::sätt_lånefält_aktiva(bool på)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_utlåning->txtutlånaddatum, m_utlåning->txtutlånad_återlämning,
                                                      m_utlåning->txtanteckningar, m_utlåning->Command3d1,
                                                      m_utlåning->cmdåterlämnas})
        w->setEnabled(på);
}

void frmedit::chkutlånad_Click()
{
    if (m_utlåning->chkutlånad->isChecked()) {
        post().utlånad = -1;
        sätt_lånefält_aktiva(true);
    } else {
        post().utlånad = 0;
        // Each box empties through its own handler, so the record and the label follow.
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_utlåning->txtutlånad_till, m_utlåning->txtutlånaddatum,
                                             m_utlåning->txtutlånad_återlämning, m_utlåning->txtanteckningar})
            sätt_text(w, QString());
        sätt_lånefält_aktiva(false);
    }
    markera_volym();
}

void frmedit::txtutlånad_till_Change()
{
    const QString till = m_utlåning->txtutlånad_till->text();
    lblutlånadtill_Change(editor::lånetikett(till, m_utlåning->txtutlånaddatum->text()));
    m_utlåning->chkutlånad->setChecked(!till.isEmpty());  // runs its handler when the state changes
    post().utlånad = till.isEmpty() ? 0 : -1;
}

void frmedit::txtutlånaddatum_Change()
{
    lblutlånadtill_Change(editor::lånetikett(m_utlåning->txtutlånad_till->text(), m_utlåning->txtutlånaddatum->text()));
}

void frmedit::txtutlånad_återlämning_Change()
{
    const editor::Återlämningsdatum d = editor::rätta_återlämning(m_utlåning->txtutlånad_återlämning->text());
    QPalette p = m_utlåning->txtutlånad_återlämning->palette();
    p.setColor(QPalette::Text, d.röd ? QColor(255, 0, 0) : palette().color(QPalette::Text));
    m_utlåning->txtutlånad_återlämning->setPalette(p);
    if (d.text != m_utlåning->txtutlånad_återlämning->text()) {
        const bool vid_slutet =
            m_utlåning->txtutlånad_återlämning->cursorPosition() == m_utlåning->txtutlånad_återlämning->text().size();
        sätt_text(m_utlåning->txtutlånad_återlämning, d.text);  // runs this handler again with the written form
        if (vid_slutet)
            m_utlåning->txtutlånad_återlämning->end(false);
    }
}

void frmedit::lblutlånadtill_Change(const QString& text)
{
    if (m_volym->lblutlånadtill->text() == text)
        return;
    m_volym->lblutlånadtill->setText(text);
    m_volym->lblutlånadtill->setToolTip(text);
    markera_volym();
}

void frmedit::Command3d1_Click() { m_utlåning->txtutlånaddatum->setText(editor::datumtext(editor::idag())); }

void frmedit::cmdåterlämnas_Click()
{
    m_utlåning->txtutlånad_återlämning->setText(
        editor::sju_dagar_senare(m_utlåning->txtutlånad_återlämning->text(), editor::idag()));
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
    editor::lånarlista::visa(m_utlåning->temp_lista, namn, vald);
}

void frmedit::cmdläggtilllånare_Click()
{
    editor::lånarlista::lägg_till(m_utlåning->temp_lista, m_utlåning->txtutlånad_till->text(),
                                  editor::lånare::Ordning::Alfabetisk);
}

void frmedit::cmdtabortlånare_Click()
{
    editor::lånarlista::ta_bort(m_utlåning->temp_lista, editor::lånare::Ordning::Alfabetisk);
}

void frmedit::temp_lista_Click(int rad)
{
    if (rad < 0 || rad >= m_utlåning->temp_lista->count())
        return;
    // A name typed into the box before loan.ini kept quotes out never brings one back.
    sätt_text(m_utlåning->txtutlånad_till, editor::utan_citattecken(m_utlåning->temp_lista->item(rad)->text()));
}

void frmedit::lblfildatum_Click()
{
    app().meddelanden().msgbox(QStringLiteral("Innehållet på volymen ändrades senast ") + m_volym->lblfildatum->text() +
                                   QStringLiteral("."),
                               ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Datum"));
}
