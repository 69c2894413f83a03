// What the editor gains from this part: the value-list keys and completion of
// its list fields, the "Tips!" message and the film dialog's commands.
#include "frmedit_lank.h"
#include "frmedit_tabort.h"
#include "bildplatser_ui.h"
#include "personnamn_ui.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "editor/ui/bildflik.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "editor/ui/lankflik.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "editor_extras/komplettering.h"
#include "editor_extras/lankar.h"
#include "listview/ui/filmlistvy.h"
#include "editor_extras/listvarden.h"
#include "core/meddelanden.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

struct Listfält {
    int värdelista = -1;
    bool komplettering = true;
    bool enter_stoppas = false;
};

// The editor's list fields, by the value list each shows: whether typing
// completes from the list, and whether Enter stays in the field.
class Listtangenter : public QObject {
public:
    explicit Listtangenter(frmedit& f) : QObject(&f)
    {
        const Listfält fält[] = {{0, true, true},   {1, true, true},   {2, true, true},   {3, true, false},
                                 {4, true, true},   {5, true, false},  {6, true, true},   {7, true, true},
                                 {8, true, true},   {9, true, true},   {10, false, true}, {11, true, true},
                                 {12, true, true},  {13, true, true},  {14, true, true},  {15, true, true},
                                 {16, true, false}, {17, true, false}, {18, true, false}, {19, true, false}};
        for (const Listfält& l : fält) {
            QComboBox* c = f.listfält(l.värdelista);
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
        // Tab leaves a list field as it leaves every other field.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return false;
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
                visa_komplettering(e2, r);
                return true;
            }
            e2->end(false);
        }
        return enter && l.enter_stoppas;
    }

private:
    // The completed text goes in as typed text does: the field's length limit,
    // its filter and its text rules act on it, and the editor stores what the
    // field then shows. The completed part stays selected as far as it is left.
    static void visa_komplettering(QLineEdit* e, const editor_extras::Komplettering& r)
    {
        if (e->text() != r.text) {
            e->selectAll();
            e->insert(r.text);
        }
        const int n = int(e->text().size());
        const int start = qMin(r.markering, n);
        const int längd = qMin(r.längd, n - start);
        if (längd > 0)
            e->setSelection(start, längd);
        else
            e->setCursorPosition(start);
    }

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

    QHash<QObject*, Listfält> m_fält;
};

// The links tab: the hidden holder lbllänkar carries the value; every change
// of it refills the list (the editor stores it into the film and marks it).
class Länkar : public QObject {
public:
    Länkar(frmedit& f, Lankflik& s) : QObject(&f), m_f(f), m_s(s)
    {
        txtlänk = new QLineEdit(&s);
        txtlänk->setObjectName(QStringLiteral("txtlänk"));
        txtlänkbeskrivning = new QLineEdit(&s);
        txtlänkbeskrivning->setObjectName(QStringLiteral("txtlänkbeskrivning"));
        s.lägg_under_listan({new QLabel(QStringLiteral("Lägg till länk/genväg:"), &s), txtlänk,
                             new QLabel(QStringLiteral("Ev. beskrivning:"), &s), txtlänkbeskrivning});
        connect(s.lbllänkar, &QLineEdit::textChanged, this, [this] { lbllänkar_Change(); });
        connect(s.cmdlänkar_läggtill, &QPushButton::clicked, this, [this] { cmdlänkar_läggtill_Click(); });
        connect(s.cmdlänk_hämta, &QPushButton::clicked, this,
                [this] { txtlänk->setText(openfile::välj_fil(QStringLiteral("*.*"), false, false, QStringLiteral("Hämta fil"))); });
        connect(s.cmdlänk_ändra, &QPushButton::clicked, this, [this] { cmdlänk_ändra_Click(); });
        connect(s.cmdlänk_tabort, &QPushButton::clicked, this, [this] { cmdlänk_tabort_Click(); });
        connect(s.cmdlänkar_öppna, &QPushButton::clicked, this, [this] { öppna(); });
        connect(s.listlänkar, &QListWidget::itemDoubleClicked, this, [this] { öppna(); });
        for (QObject* o : {static_cast<QObject*>(s.cmdlänkar_läggtill), static_cast<QObject*>(s.cmdlänk_hämta),
                           static_cast<QObject*>(s.cmdlänk_ändra), static_cast<QObject*>(s.cmdlänk_tabort),
                           static_cast<QObject*>(s.cmdlänkar_öppna)})
            f.släpp_väntande(o);
        s.listlänkar->installEventFilter(this);
        s.listlänkar->viewport()->installEventFilter(this);
        txtlänk->installEventFilter(this);
        txtlänkbeskrivning->installEventFilter(this);
        lbllänkar_Change();
    }

    QLineEdit* txtlänk = nullptr;
    QLineEdit* txtlänkbeskrivning = nullptr;

    void lbllänkar_Change()
    {
        m_s.listlänkar->clear();
        m_s.listlänkar->addItems(editor_extras::länkrader(m_s.lbllänkar->text()));
    }
    QStringList rader() const
    {
        QStringList r;
        for (int i = 0; i < m_s.listlänkar->count(); ++i)
            r << m_s.listlänkar->item(i)->text();
        return r;
    }
    void spara(const QStringList& r, int markera)
    {
        m_s.lbllänkar->setText(editor_extras::länkvärde(r));
        lbllänkar_Change();  // also when the value did not change (a cleaned value)
        if (markera >= 0 && markera < m_s.listlänkar->count())
            m_s.listlänkar->setCurrentRow(markera);
    }
    void cmdlänkar_läggtill_Click()
    {
        QStringList r = rader();
        const QString fel = editor_extras::lägg_till_länk(r, txtlänk->text(), txtlänkbeskrivning->text());
        if (!fel.isEmpty()) {
            app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        if (r.size() == m_s.listlänkar->count())
            return;  // nothing typed
        txtlänk->clear();
        txtlänkbeskrivning->clear();
        spara(r, int(r.size()) - 1);
    }
    void cmdlänk_ändra_Click()
    {
        const int i = m_s.listlänkar->currentRow();
        if (i < 0)
            return;
        const QString svar = app().meddelanden().inputbox(QStringLiteral("Här kan du ändra länken."),
                                                          QStringLiteral("Ändra länk"), m_s.listlänkar->item(i)->text());
        QStringList r = rader();
        const QStringList före = r;
        const QString fel = editor_extras::ändra_länk(r, i, svar);
        if (!fel.isEmpty())
            app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
        else if (r != före)
            spara(r, i);
    }
    void cmdlänk_tabort_Click()
    {
        const int i = m_s.listlänkar->currentRow();
        if (i < 0)
            return;
        QStringList r = rader();
        r.removeAt(i);
        spara(r, qMin(i, int(r.size()) - 1));
    }
    void öppna()
    {
        QListWidgetItem* rad = m_s.listlänkar->currentItem();
        if (rad)
            openfile::öppna_fil(editor_extras::länk_att_öppna(rad->text()), &m_f);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && o == m_s.listlänkar->viewport()) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
                cmdlänk_ändra_Click();
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == m_s.listlänkar) {
            if (k->key() == Qt::Key_Delete) {
                cmdlänk_tabort_Click();
                return true;
            }
            if (enter) {
                öppna();
                return true;
            }
        } else if (o == txtlänkbeskrivning && enter) {
            cmdlänkar_läggtill_Click();
            return true;
        } else if (o == txtlänk && enter) {
            txtlänkbeskrivning->setFocus();
            return true;
        }
        return false;
    }

private:
    frmedit& m_f;
    Lankflik& m_s;
};

// Film-to-film links of the shown film: the hidden lblfilmlänk carries the value
// ("0007 - 3 - Title|" per entry), the drop-down shows its entries.
class Filmlänkar : public QObject {
public:
    explicit Filmlänkar(frmedit& f) : QObject(&f), m_f(f), m_s(f.film())
    {
        const Filmsida& s = m_s;
        connect(s.lblfilmlänk, &QLineEdit::textChanged, this, [this] { lblfilmlänk_Change(); });
        connect(s.cmdfilmlänkradera, &QPushButton::clicked, this, [this] { cmdfilmlänkradera_Click(); });
        connect(s.cmdfilmlänk, &QPushButton::clicked, this, [this] { cmdfilmlänk_Click(); });
        s.cmdfilmlänkradera->setToolTip(QStringLiteral("Töm länklistan"));
        f.släpp_väntande(s.cmdfilmlänkradera);
        f.släpp_väntande(s.cmdfilmlänk);
        connect(s.cmdfilmlänkedit, &QPushButton::clicked, this, [this] { frmedit_lank::cmdfilmlänkedit_Click(m_f); });
        s.cmdfilmlänkedit->setToolTip(QStringLiteral("Redigera länkar..."));
        f.släpp_väntande(s.cmdfilmlänkedit);
        lblfilmlänk_Change();
    }

    void lblfilmlänk_Change()
    {
        const QSignalBlocker tyst(m_s.combolänk);
        m_s.combolänk->clear();
        m_s.combolänk->addItems(editor_extras::filmlänkrader(m_s.lblfilmlänk->text()));
        m_s.combolänk->setCurrentIndex(-1);
    }
    void cmdfilmlänkradera_Click()
    {
        if (app().meddelanden().msgbox(QStringLiteral("Vill du tömma listan med filmlänkar?"), ui::Knappar::JaNej,
                                       ui::Ikon::Fråga, QStringLiteral("Töm länklistan?")) == ui::Svar::Nej)
            return;
        m_s.lblfilmlänk->setText(QString());
    }
    void cmdfilmlänk_Click()
    {
        if (m_s.combolänk->currentIndex() < 0 || m_s.combolänk->currentText().isEmpty())
            return;
        ui::Meddelanden& m = app().meddelanden();
        if (!m_f.från_huvudlistan() && m_f.filmlistmapp() != app().aktuell_filmlistmapp) {
            m.msgbox(QStringLiteral("Du kan inte använda länkar för filmer som inte finns i den aktuella filmlistan!"),
                     ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        const editor_extras::Filmlänk l = editor_extras::tolka_filmlänk(m_s.combolänk->currentText());
        // A save that was refused keeps the editor on this volume with its changes.
        if (m_f.ändrad() &&
            m.msgbox(QStringLiteral("Informationen på volymen är ändrad.\nVill du spara nu?"), ui::Knappar::JaNej,
                     ui::Ikon::Fråga, QStringLiteral("Spara ändringar?")) == ui::Svar::Ja &&
            !m_f.mnuspara_Click())
            return;
        if (!l.giltig) {
            m.msgbox(QStringLiteral("Ett fel uppstod: Type mismatch\nFelkod: 13"), ui::Knappar::OK, ui::Ikon::Utrop,
                     QStringLiteral("Felmeddelande"));
            return;
        }
        m_f.bilder().töm_rutor();
        const QString text = volymnummer_text(l.volym);
        if (m_f.från_huvudlistan()) {
            if (finns_filmlistvy()) {
                auto& modell = *filmlistvy().modell;
                for (int r = 0; r < modell.radantal(); ++r)
                    if (modell.rad(r).kolumntext(0).toInt() == l.volym) {
                        filmlistvy().välj_rad(r);
                        break;
                    }
            }
        } else {
            m_f.sökträff.nummertext = text;  // the same film list: its file by number
        }
        const QString vald = m_f.från_huvudlistan() && finns_filmlistvy() ? filmlistvy().markerad_rad_text() : text;
        if (!m_f.öppna_volym(vald))
            return;
        m_f.välj_sida(qBound(1, l.film, k_max_filmer));
        m_f.rensa_ändringar();
        m_f.aktiverad = true;
    }

private:
    frmedit& m_f;
    Filmsida& m_s;
};

void öppna_dialog(frmedit& f, frmedit_tabort::Läge läge)
{
    frmedit_tabort d(f, läge);
    app().meddelanden().kör_modalt(d);
}

void koppla_in(frmedit& f)
{
    new Listtangenter(f);
    new Länkar(f, f.länkar());
    new Filmlänkar(f);
    editor_extras::koppla_bildplatser(f);
    editor_extras::koppla_personnamn(f);
    f.släpp_väntande(f.film().Command3);
    QObject::connect(f.film().Command3, &QPushButton::clicked, &f, [] {
        app().meddelanden().msgbox(
            QStringLiteral("Innehållet i flera av dessa fält kan du själv redigera, genom att välja menyn "
                           "Inställningar || Redigera listor från huvudfönstret.\n\nFör att snabbt lägga till eller "
                           "ta bort från listorna, välj eller skriv in ny kategori och tryck <Insert> för att lägga "
                           "till, och <Shift + Insert> för att ta bort från listorna."),
            ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Tips"));
    });
    const std::pair<QAction*, frmedit_tabort::Läge> meny[] = {
        {f.menyer().mnutabort, frmedit_tabort::optfilm},
        {f.menyer().mnutabortluckor, frmedit_tabort::optlucka},
        {f.menyer().mnufilmordning, frmedit_tabort::optordning},
        {f.menyer().mnukopieraspecial, frmedit_tabort::optkopiera_special},
        {f.menyer().mnuklistrainspecial, frmedit_tabort::optklistrain_special}};
    for (auto [a, läge] : meny) {
        f.släpp_väntande(a);
        const frmedit_tabort::Läge l = läge;
        QObject::connect(a, &QAction::triggered, &f, [&f, l] { öppna_dialog(f, l); });
    }
    f.släpp_väntande(f.sidval().cmdtabort);
    QObject::connect(f.sidval().cmdtabort, &QToolButton::clicked, &f, [&f] { öppna_dialog(f, frmedit_tabort::optfilm); });
    // The film-page commands follow the page shown.
    const bool filmsida = f.visad_sida() > 0;
    for (QAction* a : {f.menyer().mnutabort, f.menyer().mnukopieraspecial, f.menyer().mnuklistrainspecial})
        a->setEnabled(filmsida);
    f.sidval().cmdtabort->setEnabled(filmsida);
}

} // namespace

namespace editor_extras {

void koppla()
{
    registrera_personnamn();
    app().kommandon().registrera(kommando::koppla_redigerartillägg, [](QObject* o) {
        if (auto* f = qobject_cast<frmedit*>(o))
            koppla_in(*f);
    });
}

} // namespace editor_extras
