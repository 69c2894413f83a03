/*
 * Turns line edits into volume number fields, fills the number drop-downs, lays out the button
 * row, and reads or sets the row selected in the main film list. The text rules come from
 * volymoperationer; here they are tied to Qt's signals and focus events. The list functions fetch
 * the list view at each call and answer with an empty text, -1 or no action when there is none.
 */
#include "gemensamt.h"

#include "maintenance/volymoperationer.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/ui/fonster.h"
#include "core/ui/talfalt.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace volymfönster {

namespace {

// Selects the whole text on focus and formats it on leaving.
class Nummerfält : public QObject {
public:
    // The field is the parent, so Qt deletes this object together with it.
    Nummerfält(QLineEdit* fält, std::function<QString()> vid_tomt)
        : QObject(fält), m_fält(fält), m_vid_tomt(std::move(vid_tomt))
    {
        fält->installEventFilter(this);
        // setText fires this signal again; the second pass finds nothing to remove, which ends the
        // recursion.
        QObject::connect(fält, &QLineEdit::textChanged, this, [this](const QString& text) {
            const QString rent = volymoperationer::nummerfilter(text);
            if (rent != text) {
                // Typing "a" into "12" after the 1 gives "1a2" with the cursor at 2; one character
                // goes, so it returns to 1. Characters removed behind the cursor can push this
                // below 0, hence the qMax.
                const int plats = m_fält->cursorPosition() - int(text.size() - rent.size());
                m_fält->setText(rent);
                m_fält->setCursorPosition(qMax(0, plats));
            }
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The selection waits for the event loop, since the mouse press that gave the focus would
        // otherwise clear it.
        if (o == m_fält && e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_fält, [f = m_fält] { f->selectAll(); });
        else if (o == m_fält && e->type() == QEvent::FocusOut)
            lämnat();
        // The event is only observed; the field must still handle it.
        return false;
    }

private:
    void lämnat()
    {
        QString t = volymoperationer::nummer_vid_lämnat(m_fält->text());
        // The substitute is written as given, without the four-digit formatting.
        if (t.isEmpty() && m_vid_tomt)
            t = m_vid_tomt();
        if (t != m_fält->text())
            m_fält->setText(t);
    }
    QLineEdit* m_fält;
    std::function<QString()> m_vid_tomt;
};

} // namespace

void gör_nummerfält(QLineEdit* fält, std::function<QString()> vid_tomt) { new Nummerfält(fält, std::move(vid_tomt)); }

QComboBox* nytt_nummerval(const QString& namn)
{
    auto* val = new QComboBox;
    val->setObjectName(namn);
    val->setEditable(true);
    val->setInsertPolicy(QComboBox::NoInsert);
    // A typed number stays as typed, never filled out to a listed one.
    utan_komplettering(val);
    val->setToolTip(QStringLiteral("Listan visar lediga kassettnummer"));
    return val;
}

void föreslå_nummer(QComboBox* val, const QString& mapp, bool nästa, const QStringList& först)
{
    QStringList förslag = först;
    for (int n : volymoperationer::lediga_nummer(mapp, nästa))
        förslag << volymoperationer::fyrsiffrigt(n);
    // Adding to an emptied box selects the first entry, so a typed text is replaced by it.
    val->clear();
    val->addItems(förslag);
}

QHBoxLayout* knapprad(QDialog* fönster, QToolButton* hjälp, QPushButton* ok, QPushButton* avbryt)
{
    auto* rad = new QHBoxLayout;
    lägg_till_hjälp(*rad, hjälp);
    rad->addStretch();
    rad->addWidget(ok);
    rad->addWidget(avbryt);
    QObject::connect(avbryt, &QPushButton::clicked, fönster, &QDialog::reject);
    // The row belongs to no layout yet; the caller adds it and connects OK.
    return rad;
}

QString vald_volym()
{
    Filmlistvy* vy = finns_filmlistvy();
    if (!vy)
        return QString();
    const int rad = vy->aktuell_rad();
    if (rad < 0 || rad >= vy->modell->radantal())
        return QString();
    return vy->modell->rad(rad).kolumntext(0);
}

int vald_position()
{
    Filmlistvy* vy = finns_filmlistvy();
    return vy ? vy->vald_rad() : -1;
}

QWidget* huvudfönster()
{
    if (QWidget* h = app().kommandon().kör(kommando::huvudfönstret))
        return h;
    return QApplication::activeWindow();
}

void välj_position(int rad)
{
    Filmlistvy* vy = finns_filmlistvy();
    if (!vy || rad < 0 || vy->modell->radantal() == 0)
        return;
    // A position past the end falls back to the last row: 5 in a list of 3 becomes 2.
    rad = qMin(rad, vy->modell->radantal() - 1);
    vy->välj_rad(rad);
    vy->visa_rad(rad);
}

} // namespace volymfönster
