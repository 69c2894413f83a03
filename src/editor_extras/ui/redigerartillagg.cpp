// What the editor gains from this part: the value-list keys and completion of
// its list fields, the "Tips!" message and the film dialog's commands.
#include "frmedit_tabort.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "editor/ui/frmedit.h"
#include "editor_extras/komplettering.h"
#include "editor_extras/listvarden.h"
#include "platform/meddelanden.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

struct Listfält {
    int värdelista = -1;
    bool komplettering = true;
    bool enter_stoppas = false;
};

class Listtangenter : public QObject {
public:
    explicit Listtangenter(frmedit& f) : QObject(&f), m_f(f)
    {
        const std::pair<QComboBox*, Listfält> fält[] = {
            {f.combokategori, {0, true, true}},          {f.combokategori2, {1, true, true}},
            {f.comboljud, {2, true, true}},              {f.combofilmformat, {3, true, false}},
            {f.combobildformat, {4, true, true}},        {f.txtbandtid, {5, true, false}},
            {f.txtstudio, {6, true, true}},              {f.txtland, {7, true, true}},
            {f.txtdialogspråk, {8, true, true}},         {f.txttextspråk, {9, true, true}},
            {f.txtnyckelord2, {10, false, true}},        {f.combovideokvalitet, {11, true, true}},
            {f.comboåldersgräns, {12, true, true}},      {f.combofärgfilm, {13, true, true}},
            {f.txtinköpsställe, {14, true, true}},       {f.txtomslagstyp, {15, true, true}},
            {f.txtvalfri_lista[5], {16, true, false}},   {f.txtvalfri_lista[6], {17, true, false}},
            {f.txtvalfri_lista[7], {18, true, false}},   {f.txtvalfri_lista[8], {19, true, false}}};
        for (const auto& [c, l] : fält) {
            if (!c)
                continue;
            m_fält.insert(c, l);
            c->installEventFilter(this);
            if (c->lineEdit()) {
                m_fält.insert(c->lineEdit(), l);
                c->lineEdit()->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !m_fält.contains(o))
            return false;
        QComboBox* c = qobject_cast<QComboBox*>(o);
        if (!c)
            c = qobject_cast<QComboBox*>(o->parent());
        if (!c || !c->lineEdit())
            return false;
        const Listfält l = m_fält.value(o);
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mod = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (k->key() == Qt::Key_Insert && editor_extras::tar_listtangenter(l.värdelista) && !c->currentText().isEmpty() &&
            (mod == Qt::NoModifier || mod == Qt::ShiftModifier)) {
            listtangent(c, l.värdelista, mod == Qt::ShiftModifier);
            return true;
        }
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        int tecken = -1;
        if (k->key() == Qt::Key_Backspace)
            tecken = 8;
        else if (enter)
            tecken = 13;
        else if (k->key() == Qt::Key_Escape)
            tecken = 27;
        else if (!k->text().isEmpty())
            tecken = k->text().at(0).unicode();
        if (tecken >= 0 && l.komplettering && app().inställningar.autocomplete == 1) {
            QLineEdit* e2 = c->lineEdit();
            QStringList lista;
            for (int i = 0; i < c->count(); ++i)
                lista << c->itemText(i);
            const int start = e2->hasSelectedText() ? e2->selectionStart() : e2->cursorPosition();
            const int längd = e2->hasSelectedText() ? int(e2->selectedText().size()) : 0;
            const editor_extras::Komplettering r =
                editor_extras::autokomplettera(e2->text(), start, längd, lista, tecken);
            if (r.tecken == 0) {
                if (e2->text() != r.text)
                    e2->setText(r.text);  // the editor stores the shown text
                if (r.längd > 0)
                    e2->setSelection(r.markering, r.längd);
                else
                    e2->setCursorPosition(r.markering);
                return true;
            }
            e2->end(false);
        }
        return enter && l.enter_stoppas;
    }

private:
    void listtangent(QComboBox* c, int nr, bool ta_bort)
    {
        const QString text = c->currentText();
        ui::Meddelanden& m = app().meddelanden();
        const QString fråga = ta_bort ? QStringLiteral("Vill du ta bort ") + text + QStringLiteral(" från listan?")
                                      : QStringLiteral("Vill du lägga till ") + text +
                                            QStringLiteral(" till listan?\nIngen dublett-kontroll kommer att göras!");
        if (m.msgbox(fråga, ui::Knappar::JaNej, ui::Ikon::Fråga) != ui::Svar::Ja)
            return;
        try {
            if (ta_bort)
                editor_extras::ta_bort_värde(nr, text);
            else
                editor_extras::lägg_till_värde(nr, text);
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då listorna skulle sparas!"),
                                        QStringLiteral("Listor, spara listor"));
        }
    }

    frmedit& m_f;
    QHash<QObject*, Listfält> m_fält;
};

void öppna_dialog(frmedit& f, frmedit_tabort::Läge läge)
{
    frmedit_tabort d(f, läge);
    app().meddelanden().kör_modalt(d);
}

void koppla_in(frmedit& f)
{
    new Listtangenter(f);
    f.släpp_väntande(f.Command3);
    QObject::connect(f.Command3, &QPushButton::clicked, &f, [] {
        app().meddelanden().msgbox(
            QStringLiteral("Innehållet i flera av dessa fält kan du själv redigera, genom att välja menyn "
                           "Inställningar || Redigera listor från huvudfönstret.\n\nFör att snabbt lägga till eller "
                           "ta bort från listorna, välj eller skriv in ny kategori och tryck <Insert> för att lägga "
                           "till, och <Shift + Insert> för att ta bort från listorna."),
            ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Tips"));
    });
    const std::pair<QAction*, frmedit_tabort::Läge> meny[] = {
        {f.mnutabort, frmedit_tabort::optfilm},
        {f.mnutabortluckor, frmedit_tabort::optlucka},
        {f.mnufilmordning, frmedit_tabort::optordning},
        {f.mnukopieraspecial, frmedit_tabort::optkopiera_special},
        {f.mnuklistrainspecial, frmedit_tabort::optklistrain_special}};
    for (auto [a, läge] : meny) {
        f.släpp_väntande(a);
        const frmedit_tabort::Läge l = läge;
        QObject::connect(a, &QAction::triggered, &f, [&f, l] { öppna_dialog(f, l); });
    }
    f.släpp_väntande(f.cmdtabort);
    QObject::connect(f.cmdtabort, &QToolButton::clicked, &f, [&f] { öppna_dialog(f, frmedit_tabort::optfilm); });
    // The film-page commands follow the page shown.
    const bool filmsida = f.combofilmnr->currentIndex() > 0;
    for (QAction* a : {f.mnutabort, f.mnukopieraspecial, f.mnuklistrainspecial})
        a->setEnabled(filmsida);
    f.cmdtabort->setEnabled(filmsida);
}

} // namespace

namespace editor_extras {

void koppla()
{
    app().kommandon().registrera(kommando::koppla_redigerartillägg, [](QObject* o) {
        if (auto* f = qobject_cast<frmedit*>(o))
            koppla_in(*f);
    });
}

} // namespace editor_extras
