/*
 * Finds the persons of the selected volume or film and shows them in the person frame with merits
 * and picture. laddapersonbilder() does the search: it reads the volume, collects names, looks
 * them up in the person files and fills the list. A change of row then makes list_personer_Click()
 * fetch that person's details through a command. Row numbers in list_personer are indexes into
 * personramens_personer, so the two must be filled and cleared together. When cmdpersonbilder_tag
 * is "1", a completed search goes to the person window instead of selecting a row in the frame.
 */
#include "personramsdel.h"
#include "frmimdb.h"
#include "frmmain.h"
#include "huvudmenyer.h"
#include "markerad.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/ui/bildruta.h"
#include "core/ui/helbild.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "mainwindow/volymlasning.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <algorithm>

namespace {

// This text is put in the list as an ordinary row with no entry behind it, and
// list_personer_Click() knows it by comparing the text.
const QString k_inga_namn = QStringLiteral("(inga namn funna)");

// The hourglass from på() until släpp() or the end of the scope.
class Timglas {
public:
    ~Timglas() { släpp(); }
    void på()
    {
        // Qt stacks override cursors, so a second på() must not push another. With m_på each push
        // gets one restore, even when släpp() is called by hand and again by the destructor.
        if (!m_på)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_på = true;
    }
    void släpp()
    {
        if (m_på)
            QApplication::restoreOverrideCursor();
        m_på = false;
    }

private:
    bool m_på = false;
};

} // namespace

Personramsdel::Personramsdel(frmmain& f, QWidget* yta) : m_f(f)
{
    auto namnge = [](QObject* o, const char* namn) { o->setObjectName(QString::fromUtf8(namn)); };
    persframe = new QFrame(yta);
    namnge(persframe, "persframe");
    list_personer = new QListWidget(persframe);
    namnge(list_personer, "list_personer");
    // The list keeps the order of the fill (its entries lead to the persons
    // found, in that order).
    list_personer->setSortingEnabled(false);
    txtmerit = new QPlainTextEdit(persframe);
    namnge(txtmerit, "txtmerit");
    txtmerit->setReadOnly(true);
    pic_person = new QLabel(persframe);
    namnge(pic_person, "pic_person");
    pic_person->setFrameShape(QFrame::Box);
    pic_person->setAlignment(Qt::AlignCenter);
    persframe->hide();
}

void Personramsdel::koppla()
{
    using namespace kommando;
    Kommandon& k = app().kommandon();
    k.registrera(ladda_personbilder, [this] { laddapersonbilder(); }, this);
    k.registrera(kommando::töm_personram, [this] { töm_personram(); }, this);
    // Another part can ask for the person window this way, with the same effect as a press on the
    // link; false withdraws the request.
    k.registrera(begär_personfönster, [this](bool begärt) { cmdpersonbilder_tag = begärt ? QStringLiteral("1") : QString(); }, this);
    pic_person->installEventFilter(this);
    // Mouse events over the rows go to the list's viewport, so a filter on the list itself would
    // miss them.
    list_personer->viewport()->installEventFilter(this);
    // The signal comes for mouse, keyboard and setCurrentRow() alike, so there is one path for
    // showing a person. Clicking the row that is already current does not raise it.
    connect(list_personer, &QListWidget::currentRowChanged, this, [this] { list_personer_Click(); });
    if (QAction* a = m_f.meny(QStringLiteral("mnuimdb_perslänk")))
        connect(a, &QAction::triggered, this, &Personramsdel::mnuimdb_perslänk_Click);
}

bool Personramsdel::eventFilter(QObject* o, QEvent* e)
{
    const auto typ = e->type();
    // The press on the picture is consumed, whereas the release in the list below is passed on so
    // that the list can finish its own handling.
    if (o == pic_person && typ == QEvent::MouseButtonPress) {
        pic_person_MouseDown(static_cast<QMouseEvent*>(e)->modifiers());
        return true;
    }
    if (o == list_personer->viewport() && typ == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        list_personer_MouseUp(me->button(), me->modifiers());
    }
    return QObject::eventFilter(o, e);
}

void Personramsdel::töm_personram()
{
    list_personer->clear();
    txtmerit->clear();
    pic_person->clear();
    pic_person_tag.clear();
    personramens_personer.clear();
}

void Personramsdel::laddapersonbilder()
{
    Kommandon& k = app().kommandon();
    Timglas timglas;
    try {
        // The frame and the film's person list are emptied before any check, so an early return
        // leaves no persons from the previous volume.
        töm_personram();
        k.kör(kommando::fyll_personer_i_film, QStringList(), QStringList());
        Filmlistvy& vy = filmlistvy();
        if (!vy.modell || vy.modell->radantal() == 0 || vy.vald_rad() < 0) {
            app().meddelanden().msgbox(QStringLiteral("Ingen volym markerad.\nDu måste markera en volym först!"),
                                       ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        // The load is refused only when a person list is open and its window is visible too.
        if (!k.kör(kommando::öppen_personlista).isEmpty() && k.kör(kommando::personfönstret_synligt)) {
            app().meddelanden().msgbox(
                QStringLiteral("Du kan inte öppna detta fönster samtidigt som personfönstret är öppet!"),
                ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        m_f.filmlista2->setFocus();
        // The hourglass starts after the checks, so their message boxes keep the normal pointer.
        timglas.på();

        const QString radtext = vy.markerad_rad_text();
        const volympost v = huvudfonster::läs_volym(huvudfonster::volymsökväg(markerad::volym()));
        // Every film of the volume, or the film of the row.
        QList<int> filmer;
        QString rubrik;
        // In simple mode the row stands for a whole volume, so all its films are searched. In
        // detailed mode it is one film, unless the volume has a title of its own and the setting
        // uses it; then the whole volume is taken again.
        if (!markerad::detaljerat_läge() || (!v.egen_titel.isEmpty() && app().inställningar.använd_egentitel != 0)) {
            // Film numbers start at 1: a filmantal of 3 gives 1, 2, 3. The clamp makes a negative
            // count give no films and a too large one stop at k_max_filmer.
            for (int nr = 1; nr <= std::clamp<int>(v.filmantal, 0, k_max_filmer); ++nr)
                filmer << nr;
            rubrik = QStringLiteral("Volym # ") + radtext;
        } else {
            const int nr = markerad::filmnummer();
            // The check guards the index below. Film 1 is at index 0, so a number of 0 would wrap
            // round to a huge size_t.
            if (nr < 1 || nr > k_max_filmer)
                throw Fel(Fel::IndexUtanfor);
            filmer << nr;
            rubrik = v.film[size_t(nr - 1)].filmtitel;
        }
        const QStringList namn = personram::samla_namn(v, filmer);
        const QString pers = app().programmapp + QStringLiteral("Pers/");
        QList<personram::Träff> träffar = personram::hitta_personfiler(pers, personram::personlistor(pers), namn);
        personram::sortera(träffar);

        // The sorted result is stored before the rows are added, because a change of row makes
        // list_personer_Click() look it up by row number. Sorting any later would make a row lead
        // to the wrong person.
        personramens_personer = träffar;
        QStringList namnen, listorna;
        for (const personram::Träff& t : träffar) {
            namnen << t.namn;
            listorna << t.lista;
            list_personer->addItem(t.namn);
        }
        // The two lists run in parallel: the name at index 2 comes from the person list at index
        // 2.
        k.kör(kommando::fyll_personer_i_film, namnen, listorna);
        timglas.släpp();

        // The result stays in the frame. Selecting row 0 raises the row signal, which loads the
        // first person's merits and picture.
        if (cmdpersonbilder_tag != u"1") {
            if (!träffar.isEmpty())
                list_personer->setCurrentRow(0);
            else
                list_personer->addItem(k_inga_namn);
            return;
        }
        // The request is used up here, so the next load fills the frame again unless it is made
        // anew.
        cmdpersonbilder_tag.clear();
        if (!träffar.isEmpty())
            k.kör(kommando::visa_personer_i_film, rubrik);
        else
            app().meddelanden().msgbox(QStringLiteral("Inga namn funna i personlistan."));
    } catch (const Fel& fel) {
        // The guard lives outside the try block and would otherwise hold the hourglass until the
        // error box had been closed.
        timglas.släpp();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("main, ladda personbilder"));
    }
}

// The press sets the tag before the click starts the load, so a load from the link leads to the
// person window.
void Personramsdel::cmdpersonbilder_MouseDown() { cmdpersonbilder_tag = QStringLiteral("1"); }

void Personramsdel::cmdpersonbilder_Click() { laddapersonbilder(); }

void Personramsdel::list_personer_Click()
{
    const int rad = list_personer->currentRow();
    // The row is -1 when nothing is current, for instance after the list is emptied. The
    // placeholder row has no person behind it and is passed over too.
    if (rad < 0 || rad >= personramens_personer.size() || list_personer->item(rad)->text() == k_inga_namn)
        return;
    const personram::Träff& t = personramens_personer[rad];
    const kommandotyp::Personramsperson p = app().kommandon().kör(kommando::visa_person_i_personramen, t.lista, t.namn);
    txtmerit->setPlainText(p.meriter);
    visa_personbild(p.bild);
}

void Personramsdel::visa_personbild(const QString& värde)
{
    pic_person_tag = värde;
    pic_person->setToolTip(värde);
    // With no picture value an empty path is passed on, and no path is built from an empty name.
    visa_i_bildetikett(*pic_person, värde.isEmpty() ? QString() : bildmapp::personbild(värde));
}

void Personramsdel::list_personer_MouseUp(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter)
{
    // Shift, Ctrl or Alt held down suppresses the menu; other modifiers, such as the keypad's, are
    // masked out and do not.
    if (knapp != Qt::RightButton
        || (tangenter & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier)
        return;
    if (QMenu* m = m_f.del<Huvudmenyer>().undermeny(QStringLiteral("mnulänkar_pers")))
        m->popup(QCursor::pos());
}

void Personramsdel::pic_person_MouseDown(Qt::KeyboardModifiers tangenter)
{
    // The tag is empty until a person with a picture has been shown, and again after
    // töm_personram(), so a click on the empty frame does nothing.
    if (pic_person_tag.isEmpty())
        return;
    try {
        const QString sökväg = bildmapp::personbild(pic_person_tag);
        QListWidgetItem* post = list_personer->currentItem();
        // With no current row the picture is still shown, with an empty name.
        Module2::visa_helbild_vid_klick(sökväg, post ? post->text() : QString(), tangenter);
    } catch (const Fel& fel) {
        m_f.unsetCursor();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QString());
    }
}

void Personramsdel::mnuimdb_perslänk_Click()
{
    try {
        QListWidgetItem* post = list_personer->currentItem();
        // An item can be current in a Qt list without being selected, so both are tested before
        // its name is used.
        if (!post || !post->isSelected()) {
            app().meddelanden().msgbox(QStringLiteral("Du måste markera en person i listan först!"), ui::Knappar::OK,
                                       ui::Ikon::Utrop);
            return;
        }
        frmimdb& f = frmimdb::instans();
        // sök_person() takes no argument, so the name has to be in the search window's field
        // before the call.
        f.txtperson->setEditText(post->text());
        f.sök_person();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."),
                                    QStringLiteral("Personbilder, imdblänk, main"));
    }
}
