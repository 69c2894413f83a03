// The editor's keys, tabs and mouse.
#include "frmedit.h"

#include "bildflik.h"
#include "filmsida.h"
#include "lankflik.h"
#include "personflik.h"
#include "utlaningsflik.h"
#include "volymsida.h"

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

// Routes the editor dialog's keys, clicks and focus changes to its handlers. While the dialog is
// shown, eventFilter is installed on the whole application, so it sees events for the child
// widgets before they do; showEvent installs it and hideEvent removes it, with
// m_filter_installerat keeping the two in step. Enter acts as a step to the next field, and enter
// and flikstegen first bring forward the film tab that the step should land on. Focus moves that
// must wait until the current event is finished are posted with zero timers.
bool är_enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

} // namespace

// ---------------------------------------------------------------------------
// Keys, tabs and the mouse

void frmedit::flikstegen(std::initializer_list<int> flikar)
{
    // The list is in order of preference and hidden tabs are passed over: with tab 1 hidden, {1,
    // 2, 3, 4} shows tab 2. If none is visible the current tab stays.
    for (int f : flikar) {
        if (m_film->SSTab_film->isTabVisible(f)) {
            m_film->SSTab_film->setCurrentIndex(f);
            return;
        }
    }
}

// Must run before the focus moves on: Qt's focus chain skips hidden widgets, so the fields of the
// next tab can be reached only once that tab is shown. Fields not named here change no tab.
void frmedit::enter(QWidget* w)
{
    if (w == m_film->txtår)
        flikstegen({0, 1, 2, 3, 4});
    else if (w == m_film->txtnyckelord)
        flikstegen({1, 2, 3, 4});
    else if (w == m_personer->txtklippare)
        flikstegen({2, 3, 4});
    else if (w == m_film->txtslogan)
        flikstegen({5});
    else if (w == m_film->combohastighet)
        flikstegen({3, 4});
}

// Returning true swallows the event, so the widget never gets it. A case that ends in break only
// observes, and the event goes on to its receiver unless the base class stops it.
bool frmedit::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        if (auto* w = qobject_cast<QWidget*>(o); w && m_markera.contains(o)) {
            // Select-all on entry; after the click that gave the focus has placed the caret.
            QPointer<QWidget> p(w);
            // The QPointer turns null if the field is deleted before the timer fires, and the
            // timer is dropped if the dialog itself goes first.
            QTimer::singleShot(0, this, [p] {
                if (!p)
                    return;
                if (auto* l = qobject_cast<QLineEdit*>(p.data()))
                    l->selectAll();
                else if (auto* c = qobject_cast<QComboBox*>(p.data()); c && c->lineEdit())
                    c->lineEdit()->selectAll();
            });
        }
        break;
    case QEvent::FocusOut:
        if (m_anteckningar.contains(o))
            fixa_tecken();
        break;
    case QEvent::MouseButtonRelease:
        // The two labels are handled at once. The tab bar is handled after it has processed the
        // release itself, so SSTab_film_MouseUp reads the settled tab and its focus change comes
        // last.
        if (o == m_volym->lblledigtid)
            lblledigtid_Click();
        else if (o == m_volym->lblfildatum)
            lblfildatum_Click();
        else if (o == m_film->SSTab_film->tabBar())
            QTimer::singleShot(0, this, [this] { SSTab_film_MouseUp(); });
        break;
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(o);
        // The window sees each key once, at the field that has the focus; the note
        // boxes keep their keys (Enter makes a new line there).
        if (!w || w->window() != this || !isVisible() || w != QApplication::focusWidget())
            break;
        auto* k = static_cast<QKeyEvent*>(e);
        // The break lets the key continue to the note box after anteckningstangent has seen it.
        // The Escape, function key and Enter handling below is not reached from these boxes.
        if (m_anteckningar.contains(w)) {
            anteckningstangent(static_cast<QPlainTextEdit*>(w), k);
            break;
        }
        if (k->key() == Qt::Key_Escape) {
            mnuavbryt_Click();
            return true;
        }
        // Qt numbers the function keys consecutively, so F1 gives page 1 and F12 page 12. Page 0,
        // the volume, has no key here.
        if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12) {
            välj_sida(k->key() - Qt::Key_F1 + 1);
            return true;
        }
        if (!är_enter(k))
            break;
        // The loan boxes lead to the next loan box, or nowhere while it is disabled.
        if (w == m_utlåning->txtutlånad_till || w == m_utlåning->txtutlånaddatum ||
            w == m_utlåning->txtutlånad_återlämning) {
            // The order is borrower, loan date, return date, notes. Enter is swallowed even when
            // the next box is disabled, so the focus then simply stays.
            QWidget* nästa = w == m_utlåning->txtutlånad_till ? static_cast<QWidget*>(m_utlåning->txtutlånaddatum)
                             : w == m_utlåning->txtutlånaddatum
                                 ? static_cast<QWidget*>(m_utlåning->txtutlånad_återlämning)
                                 : static_cast<QWidget*>(m_utlåning->txtanteckningar);
            if (nästa->isEnabled())
                nästa->setFocus();
            return true;
        }
        // Switches tab now, ahead of the posted focusNextChild below, which then finds the new
        // tab's fields visible.
        enter(w);
        // Goes straight to the volume number instead of following the tab order, and returns
        // before the general step is posted; otherwise the focus would move twice.
        if (w == m_volym->combofilmantal) {
            m_volym->txtkassettnr->setFocus();
            return true;
        }
        // Enter moves on to the next field once the field has had the key; boxes
        // of several lines that take no line break, and the drop-down lists, do not
        // get it.
        QTimer::singleShot(0, this, [this] { focusNextChild(); });
        if (qobject_cast<QPlainTextEdit*>(w) && w != m_utlåning->txtanteckningar)
            return true;
        if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            return true;
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (o == m_volym->SSTab1->tabBar())
            QTimer::singleShot(0, this, [this] { SSTab1_DblClick(); });
        else if (o == m_film->SSTab_film->tabBar())
            QTimer::singleShot(0, this, [this] { SSTab_film_DblClick(); });
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

void frmedit::SSTab1_Click()
{
    // Tab changes made while the dialog is hidden must not move the focus.
    if (!isVisible())
        return;
    switch (m_volym->SSTab1->currentIndex()) {
    case 1: m_utlåning->txtutlånad_till->setFocus(); break;
    case 2: m_volym->txtfilmövrigt->setFocus(); break;
    case 3: m_volym->txtegen_titel->setFocus(); break;
    default: break;
    }
}

// Tabs 3 and 4 have no field of their own here, so the focus is left where it is.
void frmedit::SSTab_film_MouseUp()
{
    switch (m_film->SSTab_film->currentIndex()) {
    case 0: m_film->txtstudio->setFocus(); break;
    case 1: m_personer->txtskådespelare->setFocus(); break;
    case 2: m_film->combokategori->setFocus(); break;
    case 5: m_film->txtövrigt->setFocus(); break;
    case 6: m_film->txtövrigt2->setFocus(); break;
    default: break;
    }
}

void frmedit::mouseDoubleClickEvent(QMouseEvent* e)
{
    Module1::centrera_fönster(this);
    QDialog::mouseDoubleClickEvent(e);
}

void frmedit::showEvent(QShowEvent* e)
{
    // The guard matters because a show event can come again without a hide in between.
    if (!m_filter_installerat) {
        qApp->installEventFilter(this);
        m_filter_installerat = true;
    }
    QDialog::showEvent(e);
    // The activation prepares the window unless its opener already has.
    if (!aktiverad) {
        // Set before the call, so a show event arriving during Activate_kod does not start it a
        // second time. Saving with closing clears the flag, which makes the next showing prepare
        // the window again.
        aktiverad = true;
        Activate_kod();
    }
    // Checked again because the activation may have ended with the window hidden.
    if (isVisible())
        första_fokus();
}

void frmedit::första_fokus()
{
    // The first field the user edits on the page shown, never the read-only
    // film list name at the top.
    QWidget* fält =
        m_sidval->sidor->currentIndex() == 1 ? static_cast<QWidget*>(m_film->txtfilmtitel) : m_volym->txtkassettnr;
    // A field that is hidden or disabled within the dialog is not given the focus, and no other
    // field is tried.
    if (!fält->isVisibleTo(this) || !fält->isEnabled())
        return;
    fält->setFocus(Qt::OtherFocusReason);
}

void frmedit::hideEvent(QHideEvent* e)
{
    // A hidden editor must not go on acting on the events of the program's other windows.
    if (m_filter_installerat) {
        qApp->removeEventFilter(this);
        m_filter_installerat = false;
    }
    QDialog::hideEvent(e);
}
