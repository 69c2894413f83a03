// The commands of the shell's own windows and menus, registered by the main
// window, and the bindings of its picture and person frames.
#include "frmimdb.h"
#include "frmmain.h"
#include "frmnotes.h"
#include "frmom.h"
#include "frmuppdatera_version.h"
#include "frmuppstarttips.h"

#include "core/app.h"
#include "core/kommandon.h"
#include "settings/ui/inforuta_vy.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace {

// Mouse events of the frames' controls, passed to the main window's handlers.
class Ramhändelser : public QObject {
public:
    explicit Ramhändelser(frmmain* f) : QObject(f), m_f(f) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const auto typ = e->type();
        if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonRelease)
            return false;
        auto* me = static_cast<QMouseEvent*>(e);
        if (o == m_f->cmdpersonbilder) {
            if (typ == QEvent::MouseButtonPress)
                m_f->cmdpersonbilder_MouseDown();
            else if (me->button() == Qt::LeftButton && m_f->cmdpersonbilder->rect().contains(me->position().toPoint()))
                m_f->cmdpersonbilder_Click();
            return true;
        }
        if (o == m_f->pic_person && typ == QEvent::MouseButtonPress) {
            m_f->pic_person_MouseDown(me->modifiers());
            return true;
        }
        if (o == m_f->list_personer->viewport() && typ == QEvent::MouseButtonRelease)
            m_f->list_personer_MouseUp(me->button(), me->modifiers());
        return false;
    }

private:
    frmmain* m_f;
};

} // namespace

void frmmain::koppla_skalets_kommandon()
{
    using namespace kommando;
    Kommandon& k = app().kommandon();
    k.registrera(ladda_personbilder, [this] { laddapersonbilder(); }, this);
    k.registrera(kommando::töm_personram, [this] { töm_personram(); }, this);
    k.registrera(begär_personfönster, [this](bool begärt) { cmdpersonbilder_tag = begärt ? QStringLiteral("1") : QString(); }, this);
    k.registrera(visa_internetsökning, [this] { mnuimdb_Click(); }, this);
    // The main list's Shift and right mouse button: the lookup popup of the row.
    k.registrera(visa_personlänkar, [this] { imdb_länkmeny(); }, this);
    k.registrera(visa_dubbletter, [this] { mnudubletter_Click(); }, this);
    k.registrera(visa_sloganlistan, [this] { mnutaglines_Click(); }, this);
    k.registrera(visa_anteckningar, [] { frmnotes::visa(); }, this);
    k.registrera(visa_dagens_tips, [] { frmuppstarttips::visa_modalt(); }, this);
    k.registrera(visa_om, [] { frmom::visa(); }, this);
    k.registrera(visa_versionskontroll, [] { frmuppdatera_version::visa(); }, this);
    // The person window's searches for a person's name.
    k.registrera(
        internetsök_person,
        [](const QString& namn) {
            frmimdb& f = frmimdb::instans();
            f.txtperson->setEditText(namn);
            f.sök_person();
        },
        this);
    // The editor's lookups: a title searched at once, and the window shown with
    // a film's titles (the one to select) and names.
    k.registrera(
        internetsök_titel,
        [](const QString& titel) {
            frmimdb& f = frmimdb::instans();
            f.txttitel->setEditText(titel);
            f.sök_film();
        },
        this);
    k.registrera(
        visa_internetsökning_för_film,
        [](const QStringList& titlar, int vald, const QStringList& namn) {
            frmimdb& f = frmimdb::instans();
            const int första = f.txttitel->count();
            f.txttitel->addItems(titlar);
            if (vald >= 0 && vald < titlar.size())
                f.txttitel->setCurrentIndex(första + vald);
            const int första_namn = f.txtperson->count();
            f.txtperson->addItems(namn);
            if (!namn.isEmpty())
                f.txtperson->setCurrentIndex(första_namn);
            frmimdb::visa(QApplication::activeWindow());
        },
        this);
    k.registrera(
        visa_internetsökning_person,
        [](const QString& namn) {
            frmimdb& f = frmimdb::instans();
            if (!namn.isEmpty()) {
                f.txtperson->addItem(namn);
                f.txtperson->setCurrentIndex(f.txtperson->count() - 1);
            }
            frmimdb::visa(QApplication::activeWindow());
        },
        this);

    // The person frame's list keeps the order of the fill (its entries lead to
    // the persons found, in that order).
    list_personer->setSortingEnabled(false);
    auto* händelser = new Ramhändelser(this);
    cmdpersonbilder->installEventFilter(händelser);
    pic_person->installEventFilter(händelser);
    list_personer->viewport()->installEventFilter(händelser);
    connect(list_personer, &QListWidget::currentRowChanged, this, [this] { list_personer_Click(); });
    connect(bildframe, &Bildram::lbllankar_Click, this, &frmmain::lbllänkar_Click);
    if (QAction* a = meny(QStringLiteral("mnuimdb_perslänk")))
        connect(a, &QAction::triggered, this, &frmmain::mnuimdb_perslänk_Click);
}
