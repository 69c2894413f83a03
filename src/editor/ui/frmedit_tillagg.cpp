// What other parts of the program hand the editor and take from it: what the
// openers prepare, the controls later parts take on, the film commands, the
// clicks on field labels, the list fields' keys, and the film links followed.
#include "frmedit.h"

#include "bildflik.h"
#include "filmsida.h"
#include "lankflik.h"
#include "volymsida.h"

#include "core/kommandon.h"
#include "core/ui/kommandoknapp.h"
#include "listview/ui/filmlistvy.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// A left click on any field label.
class Etikettklick : public QObject {
public:
    // The owner is also the QObject parent, so the filter is deleted with it and the callback may
    // refer to the owner.
    Etikettklick(QObject* ägare, std::function<void()> klick) : QObject(ägare), m_klick(std::move(klick)) {}

protected:
    // Always returns false: the click is only noticed, and the label still handles it as usual.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            m_klick();
        return false;
    }

private:
    std::function<void()> m_klick;
};

// The keys of the list fields (the drop-down and its text box), by value list.
class Listtangenter : public QObject {
public:
    Listtangenter(QObject* ägare, std::function<bool(int, const QKeyEvent&)> tangent)
        : QObject(ägare), m_tangent(std::move(tangent))
    {
    }
    // The combo box and its text box are entered under the same number, so the key is recognised
    // whichever of them receives it. The text box is looked up once: a field made editable later,
    // or given a new text box, would have to be registered again.
    void följ(QComboBox* c, int nr)
    {
        m_fält.insert(c, nr);
        c->installEventFilter(this);
        if (c->lineEdit()) {
            m_fält.insert(c->lineEdit(), nr);
            c->lineEdit()->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !m_fält.contains(o))
            return false;
        // When the key came to the text box, its parent is the combo box. A field that is not
        // editable passes its keys on untouched.
        QComboBox* c = qobject_cast<QComboBox*>(o);
        if (!c)
            c = qobject_cast<QComboBox*>(o->parent());
        if (!c || !c->lineEdit())
            return false;
        // A true answer from the callback swallows the key; false lets the field handle it as
        // typed.
        return m_tangent(m_fält.value(o), *static_cast<QKeyEvent*>(e));
    }

private:
    std::function<bool(int, const QKeyEvent&)> m_tangent;
    // The pointers serve only as lookup keys and are not dereferenced through this table.
    QHash<QObject*, int> m_fält;
};

} // namespace

// Meant to be called once for each editor: a second call would add another filter and another set
// of connections, and one click would then emit its signal twice.
void frmedit::koppla_tillägg()
{
    auto* klick = new Etikettklick(this, [this] { Q_EMIT faltetikett_klickad(); });
    for (QLabel* l : lbl)
        if (l)
            l->installEventFilter(klick);
    const std::pair<QAction*, Filmkommando> meny[] = {{m_menyer.mnutabort, Filmkommando::TaBort},
                                                      {m_menyer.mnutabortluckor, Filmkommando::TaBortLuckor},
                                                      {m_menyer.mnufilmordning, Filmkommando::Ordning},
                                                      {m_menyer.mnukopieraspecial, Filmkommando::KopieraSpecial},
                                                      {m_menyer.mnuklistrainspecial, Filmkommando::KlistraInSpecial}};
    for (auto [a, k] : meny) {
        // A structured binding cannot be captured by a lambda before C++20, so the value is copied
        // to a plain variable first.
        const Filmkommando kommando = k;
        connect(a, &QAction::triggered, this, [this, kommando] { Q_EMIT filmkommando_valt(kommando); });
    }
    // The button emits the same signal as the menu item, so a receiver handles both in one place.
    connect(m_sidval->cmdtabort, &QToolButton::clicked, this,
            [this] { Q_EMIT filmkommando_valt(Filmkommando::TaBort); });
}

// Called with the part that has now taken on its controls; each case hands that part's waiting
// controls to släpp_väntande and leaves the others alone.
void frmedit::tillägg_kopplat(Tillägg t)
{
    switch (t) {
    case Tillägg::Listtips: släpp_väntande(m_film->Command3); break;
    case Tillägg::Länkar:
        for (QPushButton* b : {m_länkar->cmdlänkar_läggtill, m_länkar->cmdlänk_hämta, m_länkar->cmdlänk_ändra,
                               m_länkar->cmdlänk_tabort, m_länkar->cmdlänkar_öppna})
            släpp_väntande(b);
        break;
    case Tillägg::Filmlänkar:
        m_film->cmdfilmlänkradera->setToolTip(QStringLiteral("Töm länklistan"));
        m_film->cmdfilmlänkedit->setToolTip(QStringLiteral("Redigera länkar..."));
        for (QObject* o : {m_film->cmdfilmlänkradera, m_film->cmdfilmlänk, m_film->cmdfilmlänkedit})
            släpp_väntande(o);
        break;
    case Tillägg::Bilder:
        // Fetching a picture and its properties are there while the picture
        // dialog that does the work is.
        for (QPushButton* b : m_bilder->cmdhämtabild) {
            släpp_väntande(b);
            kommandoknapp::följ_kommando(b, kommando::visa_filmbild.namnet());
        }
        släpp_väntande(m_bilder->Command8);
        kommandoknapp::följ_kommando(m_bilder->Command8, kommando::visa_filmbildegenskaper.namnet());
        släpp_väntande(m_bilder->cmdvisabilder);
        break;
    case Tillägg::Filmkommandon: {
        for (QAction* a : {m_menyer.mnutabort, m_menyer.mnutabortluckor, m_menyer.mnufilmordning,
                           m_menyer.mnukopieraspecial, m_menyer.mnuklistrainspecial})
            släpp_väntande(a);
        släpp_väntande(m_sidval->cmdtabort);
        // The film-page commands follow the page shown.
        const bool filmsida = visad_sida() > 0;
        // Comes after the release above so that the page shown decides the final state: on page 0,
        // the volume, these are disabled. Removing gaps and ordering films do not depend on a film
        // page and are left out.
        for (QAction* a : {m_menyer.mnutabort, m_menyer.mnukopieraspecial, m_menyer.mnuklistrainspecial})
            a->setEnabled(filmsida);
        m_sidval->cmdtabort->setEnabled(filmsida);
        break;
    }
    }
}

// A number without a field gives the default state, with no entries and no text.
frmedit::Listfältsläge frmedit::listfältsläge(int nr) const
{
    Listfältsläge l;
    QComboBox* c = listfält(nr);
    if (!c)
        return l;
    for (int i = 0; i < c->count(); ++i)
        l.poster << c->itemText(i);
    if (QLineEdit* e = c->lineEdit()) {
        l.text = e->text();
        // With "ma" selected in "Drama" this gives start 3 and length 2; with only the cursor
        // after "Dra" it gives start 3 and length 0.
        l.start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        l.längd = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
    } else {
        l.text = c->currentText();
    }
    return l;
}

// The completed text goes in as typed text does: the field's length limit, its
// filter and its text rules act on it, and the change handler stores what the
// field then shows.
void frmedit::visa_komplettering(int nr, const QString& text, int markering, int längd)
{
    QComboBox* c = listfält(nr);
    QLineEdit* e = c ? c->lineEdit() : nullptr;
    if (!e)
        return;
    // Unchanged text is not inserted again, so the change handling does not run for nothing; only
    // the selection is then updated.
    if (e->text() != text) {
        e->selectAll();
        e->insert(text);
    }
    // Measured from what the field accepted, which may be shorter than the text given. If "Komedi"
    // with selection start 3 and length 3 is cut to five characters, start stays 3 and two
    // characters are selected; cut to three, the cursor is just placed at 3.
    const int n = int(e->text().size());
    const int start = qMin(markering, n);
    const int kvar = qMin(längd, n - start);
    if (kvar > 0)
        e->setSelection(start, kvar);
    else
        e->setCursorPosition(start);
}

void frmedit::listfält_markör_sist(int nr)
{
    QComboBox* c = listfält(nr);
    if (c && c->lineEdit())
        c->lineEdit()->end(false);
}

void frmedit::följ_listtangenter(std::function<bool(int nr, const QKeyEvent& k)> tangent)
{
    auto* t = new Listtangenter(this, std::move(tangent));
    // Stops at the first number without a field, so the list fields must be numbered from 0
    // without gaps.
    for (int nr = 0; QComboBox* c = listfält(nr); ++nr)
        t->följ(c, nr);
}

// To be called before the volume is saved: ok_verkställ_spara passes ny_volym on when it decides
// whether to ask before overwriting, and clears it once the file is written.
void frmedit::förbered_ny_volym(const QString& filmlistnamn)
{
    ny_volym = true;
    m_volym->comboaktuell_filmlista->setText(filmlistnamn);
}

void frmedit::förbered_befintlig_volym() { ny_volym = false; }

void frmedit::sätt_sökträff(const QString& nummertext, const QString& filmlista, int film)
{
    // Filled by position, so the order here must match the member order of sökträff.
    sökträff = {nummertext, filmlista, film};
}

// Returns false if the volume could not be opened. The picture boxes are already emptied by then,
// and the list selection may have moved, so the caller cannot count on the former view being
// intact.
bool frmedit::öppna_länkad_film(int volym, int film)
{
    m_bilder->töm_rutor();
    const QString text = volymnummer_text(volym);
    if (från_huvudlistan()) {
        if (finns_filmlistvy()) {
            auto& modell = *filmlistvy().modell;
            // Numbers are compared as integers, so differences in how they are written, such as
            // leading zeros, do not matter.
            for (int r = 0; r < modell.radantal(); ++r)
                if (modell.rad(r).kolumntext(0).toInt() == volym) {
                    filmlistvy().välj_rad(r);
                    break;
                }
        }
    } else {
        sökträff.nummertext = text;  // the same film list: its file by number
    }
    const QString vald = från_huvudlistan() && finns_filmlistvy() ? filmlistvy().markerad_rad_text() : text;
    if (!öppna_volym(vald))
        return false;
    // Page 0 is the volume, so the film number is held to at least 1 and a link lands on a film
    // page: film 0 opens page 1.
    välj_sida(qBound(1, film, k_max_filmer));
    // Last of the steps that fill the fields, so that loading the volume does not count as a
    // change by the user.
    rensa_ändringar();
    // Keeps showEvent from running Activate_kod over the volume just opened.
    aktiverad = true;
    return true;
}
