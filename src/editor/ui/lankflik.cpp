/*
 * Shows a film's links as rows and holds their stored value in a hidden line edit, two things that
 * are set separately and kept in step by the caller. A change of the hidden field is stored into
 * the film through Postbindning and also signalled. Buttons, keys and mouse clicks change nothing
 * here; they become signals for the owner to act on. The fields for typing a new link do not exist
 * until ta_emot_länkar has run.
 */
#include "lankflik.h"

#include "postbindning.h"
#include "sidbygge.h"

#include "core/volympost.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace redigerarsidor;

Lankflik::Lankflik()
{
    setObjectName(QStringLiteral("tabcontainer2_6"));
    m_rad = new QHBoxLayout(this);
    listlänkar = ny<QListWidget>("listlänkar");
    m_rad->addWidget(listlänkar, 1);
    auto* k = new QVBoxLayout;
    // The buttons share their pictures with the editor's other buttons of the same kind.
    QStyle* stil = QApplication::style();
    cmdlänkar_läggtill = knapp("cmdlänkar_läggtill", QStringLiteral("Lägg till"), QStringLiteral("Lägg till i listan"));
    cmdlänkar_läggtill->setIcon(stil->standardIcon(QStyle::SP_FileIcon));
    cmdlänkar_öppna = knapp("cmdlänkar_öppna", QStringLiteral("Öppna"));
    cmdlänkar_öppna->setIcon(stil->standardIcon(QStyle::SP_ArrowForward));
    cmdlänk_ändra = knapp("cmdlänk_ändra", QStringLiteral("Ändra"));
    cmdlänk_tabort = knapp("cmdlänk_tabort", QStringLiteral("Radera"), QStringLiteral("Ta bort markerad"));
    cmdlänk_tabort->setIcon(stil->standardIcon(QStyle::SP_TrashIcon));
    cmdlänk_hämta = knapp("cmdlänk_hämta", QStringLiteral("Hämta fil"), QStringLiteral("Hämta fil"));
    cmdlänk_hämta->setIcon(stil->standardIcon(QStyle::SP_DirOpenIcon));
    for (QPushButton* b : {cmdlänkar_läggtill, cmdlänkar_öppna, cmdlänk_ändra, cmdlänk_tabort, cmdlänk_hämta})
        k->addWidget(b);
    k->addStretch(1);
    m_rad->addLayout(k);
    lbllänkar = ny<QLineEdit>("lbllänkar", this);
    lbllänkar->hide();
    // Connected here, ahead of the store that bind connects later, and Qt calls slots in the order
    // of connection. A directly connected receiver of varde_andrat should therefore read värde(),
    // not the film record.
    connect(lbllänkar, &QLineEdit::textChanged, this, &Lankflik::varde_andrat);
    connect(cmdlänkar_läggtill, &QPushButton::clicked, this, &Lankflik::laggtill_begard);
    connect(cmdlänk_hämta, &QPushButton::clicked, this, &Lankflik::hamta_fil_begard);
    connect(cmdlänk_ändra, &QPushButton::clicked, this, &Lankflik::andra_begard);
    connect(cmdlänk_tabort, &QPushButton::clicked, this, &Lankflik::tabort_begard);
    connect(cmdlänkar_öppna, &QPushButton::clicked, this, &Lankflik::oppna_begard);
}

QString Lankflik::värde() const { return lbllänkar->text(); }

void Lankflik::sätt_värde(const QString& värde) { lbllänkar->setText(värde); }

// Replaces the rows only; the value in lbllänkar is left as it was.
void Lankflik::visa_länkar(const QStringList& rader)
{
    listlänkar->clear();
    listlänkar->addItems(rader);
}

QStringList Lankflik::länkar() const
{
    QStringList r;
    for (int i = 0; i < listlänkar->count(); ++i)
        r << listlänkar->item(i)->text();
    return r;
}

// Goes by the current item, not by the highlight, and gives -1 when there is none.
int Lankflik::vald_länk() const { return listlänkar->currentItem() ? listlänkar->currentRow() : -1; }

// A row outside the list is ignored and the choice stays: with three rows 0 to 2 are taken, while
// -1 and 3 do nothing.
void Lankflik::välj_länk(int rad)
{
    if (rad >= 0 && rad < listlänkar->count())
        listlänkar->setCurrentRow(rad);
}

// Empty both when nothing is typed and when the field has not been created yet.
QString Lankflik::ny_länk() const { return txtlänk ? txtlänk->text() : QString(); }

QString Lankflik::ny_beskrivning() const { return txtlänkbeskrivning ? txtlänkbeskrivning->text() : QString(); }

void Lankflik::sätt_ny_länk(const QString& länk)
{
    if (txtlänk)
        txtlänk->setText(länk);
}

void Lankflik::töm_ny_länk()
{
    if (txtlänk)
        txtlänk->clear();
    if (txtlänkbeskrivning)
        txtlänkbeskrivning->clear();
}

void Lankflik::ta_emot_länkar()
{
    // The field doubles as the mark that this has run; a second pass would add the fields and
    // connections twice.
    if (txtlänk)
        return;
    txtlänk = ny<QLineEdit>("txtlänk", this);
    txtlänkbeskrivning = ny<QLineEdit>("txtlänkbeskrivning", this);
    auto* v = new QVBoxLayout;
    // The list moves from the row into a new column with the fields under it. The column goes in
    // at index 0, which keeps it to the left of the buttons.
    m_rad->removeWidget(listlänkar);
    v->addWidget(listlänkar, 1);
    for (QWidget* w : {static_cast<QWidget*>(new QLabel(QStringLiteral("Lägg till länk/genväg:"), this)),
                       static_cast<QWidget*>(txtlänk),
                       static_cast<QWidget*>(new QLabel(QStringLiteral("Ev. beskrivning:"), this)),
                       static_cast<QWidget*>(txtlänkbeskrivning)})
        v->addWidget(w);
    m_rad->insertLayout(0, v, 1);
    connect(listlänkar, &QListWidget::itemDoubleClicked, this, &Lankflik::oppna_begard);
    listlänkar->installEventFilter(this);
    // Mouse events reach the viewport while key presses reach the list itself, so both are
    // watched.
    listlänkar->viewport()->installEventFilter(this);
    txtlänk->installEventFilter(this);
    txtlänkbeskrivning->installEventFilter(this);
}

bool Lankflik::eventFilter(QObject* o, QEvent* e)
{
    // A right release anywhere in the list area asks for a change, even below the last row.
    // Returning false lets the list handle the release as well.
    if (e->type() == QEvent::MouseButtonRelease && o == listlänkar->viewport()) {
        if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            Q_EMIT andra_begard();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == listlänkar) {
        if (k->key() == Qt::Key_Delete) {
            Q_EMIT tabort_begard();
            // Returning true ends the key press here, so neither the list nor a parent window acts
            // on it too.
            return true;
        }
        if (enter) {
            Q_EMIT oppna_begard();
            return true;
        }
    } else if (o == txtlänkbeskrivning && enter) {
        Q_EMIT laggtill_begard();
        return true;
    } else if (o == txtlänk && enter) {
        txtlänkbeskrivning->setFocus();
        return true;
    }
    return false;
}

// Bound without text rules, since a changed quote mark or capital could alter a path or an
// address.
void Lankflik::bind(Postbindning& b) { b.film(lbllänkar, &filmpost::länkar, Postbindning::Regler::Inga); }
