// The main window's person frame, the clicks in its picture and person frames,
// and the link and lookup menus of the selected row.
#include "frmimdb.h"
#include "frmmain.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/ui/bildruta.h"
#include "core/ui/helbild.h"
#include "core/ui/openfile.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "mainwindow/lankar.h"
#include "mainwindow/personram.h"
#include "mainwindow/volymlasning.h"
#include "core/meddelanden.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

// Stands as the only row when a load finds nobody. The click handler compares row texts with this
// same constant, so the row is never taken for a person.
const QString k_inga_namn = QStringLiteral("(inga namn funna)");

// Only list mode 1 is the simple list; every other value counts as detailed.
bool detaljerat_läge() { return app().inställningar.listläge != 1; }

// The selected row's film-number column as a number; 0 in simple mode. Throws
// Fel 13 when the column holds no number.
int markerat_filmnummer()
{
    // Callers get film 0 here without an exception, so they must either accept 0 or check the
    // range before using it as an index.
    if (!detaljerat_läge())
        return 0;
    bool ok = false;
    const int nr = filmlistvy().markerad_rad_filmnummer().toInt(&ok);
    if (!ok)
        throw Fel(Fel::TypFel);
    return nr;
}

// The volume number of the selected row's text; throws Fel 13 for none.
int markerad_volym()
{
    bool ok = false;
    const int nr = filmlistvy().markerad_rad_text().toInt(&ok);
    if (!ok)
        throw Fel(Fel::TypFel);
    return nr;
}

// Joins the row's text and the film number, padded with zeros to at least two digits: row "12"
// with film 3 gives "12-03", and film 0 from simple mode gives "12-00".
QString laddbegäran(const QString& radtext, int film)
{
    return radtext + u'-' + QStringLiteral("%1").arg(film, 2, 10, QLatin1Char('0'));
}

// The hourglass from på() until släpp() or the end of the scope.
class Timglas {
public:
    // Gives the cursor back on early returns and exceptions too.
    ~Timglas() { släpp(); }
    void på()
    {
        // Qt stacks override cursors, so each set needs exactly one restore. The flag keeps
        // repeated calls of på() or släpp() from unbalancing the stack.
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

// Gives null both when the action is missing and when it has no submenu.
QMenu* popup(const frmmain& f, const char* namn)
{
    QAction* a = f.meny(QString::fromUtf8(namn));
    return a ? a->menu() : nullptr;
}

// Deletes the actions even when the menu is null, and empties the list so that no pointer to a
// deleted action is left for the click handlers to index.
void ta_bort(QMenu* meny, QList<QAction*>& poster)
{
    for (QAction* a : poster) {
        if (meny)
            meny->removeAction(a);
        delete a;
    }
    poster.clear();
}

} // namespace

// ---------------------------------------------------------------------------
// Person frame

void frmmain::töm_personram()
{
    list_personer->clear();
    txtmerit->clear();
    pic_person->clear();
    // An empty tag also makes a click on the picture do nothing.
    pic_person_tag.clear();
    personramens_personer.clear();
}

// Clears the frame, reads the selected row's volume, collects the names of its films and matches
// them against the person lists in Pers/. The matches fill the list box, and cmdpersonbilder_tag
// then decides whether the result stays in the frame or is shown through a further command.
void frmmain::laddapersonbilder()
{
    Kommandon& k = app().kommandon();
    Timglas timglas;
    try {
        töm_personram();
        // Empty lists are handed over before the checks that may return, so a refused load does
        // not leave an earlier row's names as the last ones sent.
        k.kör(kommando::fyll_personer_i_film, QStringList(), QStringList());
        Filmlistvy& vy = filmlistvy();
        if (!vy.modell || vy.modell->radantal() == 0 || vy.vald_rad() < 0) {
            app().meddelanden().msgbox(QStringLiteral("Ingen volym markerad.\nDu måste markera en volym först!"),
                                       ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        if (!k.kör(kommando::öppen_personlista).isEmpty() && k.kör(kommando::personfönstret_synligt)) {
            app().meddelanden().msgbox(
                QStringLiteral("Du kan inte öppna detta fönster samtidigt som personfönstret är öppet!"),
                ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        filmlista2->setFocus();
        // Turned on only after the checks, so their message boxes appear with the ordinary cursor.
        timglas.på();

        const QString radtext = vy.markerad_rad_text();
        const volympost v = huvudfonster::läs_volym(huvudfonster::volymsökväg(markerad_volym()));
        // Every film of the volume, or the film of the row.
        QList<int> filmer;
        QString rubrik;
        // A row stands for the whole volume in simple mode, or when the volume has a title of its
        // own and the setting uses it. Otherwise only the row's film is searched.
        if (!detaljerat_läge() || (!v.egen_titel.isEmpty() && app().inställningar.använd_egentitel != 0)) {
            // The stored film count is clamped, so the numbers stay within 1 to k_max_filmer
            // whatever the volume says.
            for (int nr = 1; nr <= std::clamp<int>(v.filmantal, 0, k_max_filmer); ++nr)
                filmer << nr;
            rubrik = QStringLiteral("Volym # ") + radtext;
        } else {
            const int nr = markerat_filmnummer();
            // Must come before the indexing below: film 1 is v.film[0], and a number of 0 would
            // turn into a huge size_t.
            if (nr < 1 || nr > k_max_filmer)
                throw Fel(Fel::IndexUtanfor);
            filmer << nr;
            rubrik = v.film[size_t(nr - 1)].filmtitel;
        }
        const QStringList namn = personram::samla_namn(v, filmer);
        const QString pers = app().programmapp + QStringLiteral("Pers/");
        QList<personram::Träff> träffar = personram::hitta_personfiler(pers, personram::personlistor(pers), namn);
        personram::sortera(träffar);

        // Stored in the same sorted order as the rows are added, since list_personer_Click uses
        // the row number as an index into it.
        personramens_personer = träffar;
        QStringList namnen, listorna;
        for (const personram::Träff& t : träffar) {
            namnen << t.namn;
            listorna << t.lista;
            list_personer->addItem(t.namn);
        }
        k.kör(kommando::fyll_personer_i_film, namnen, listorna);
        timglas.släpp();

        // Without the mark set by cmdpersonbilder_MouseDown the load ends in the frame, with the
        // first person selected or the placeholder row added.
        if (cmdpersonbilder_tag != u"1") {
            if (!träffar.isEmpty())
                list_personer->setCurrentRow(0);
            else
                list_personer->addItem(k_inga_namn);
            return;
        }
        // The mark is used up here, so a later load not started from the button only fills the
        // frame.
        cmdpersonbilder_tag.clear();
        if (!träffar.isEmpty())
            k.kör(kommando::visa_personer_i_film, rubrik);
        else
            app().meddelanden().msgbox(QStringLiteral("Inga namn funna i personlistan."));
    } catch (const Fel& fel) {
        // The object lives outside the try block, so without this the hourglass would stay on
        // while the error box is open.
        timglas.släpp();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("main, ladda personbilder"));
    }
}

// Qt delivers the press before the click, so the mark is in place when the click handler starts
// the load.
void frmmain::cmdpersonbilder_MouseDown() { cmdpersonbilder_tag = QStringLiteral("1"); }

void frmmain::cmdpersonbilder_Click() { laddapersonbilder(); }

void frmmain::list_personer_Click()
{
    const int rad = list_personer->currentRow();
    // The order matters: item(rad) is read only once the row is known to be within the stored
    // persons.
    if (rad < 0 || rad >= personramens_personer.size() || list_personer->item(rad)->text() == k_inga_namn)
        return;
    const personram::Träff& t = personramens_personer[rad];
    const kommandotyp::Personramsperson p = app().kommandon().kör(kommando::visa_person_i_personramen, t.lista, t.namn);
    txtmerit->setPlainText(p.meriter);
    visa_personbild(p.bild);
}

// Keeps the value as given in the tag; the path is worked out from it here and again when the
// picture is clicked.
void frmmain::visa_personbild(const QString& värde)
{
    pic_person_tag = värde;
    pic_person->setToolTip(värde);
    visa_i_bildetikett(*pic_person, värde.isEmpty() ? QString() : bildmapp::personbild(värde));
}

void frmmain::list_personer_MouseUp(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter)
{
    // Only a plain right click opens the menu; Shift, Ctrl or Alt held down cancels it.
    if (knapp != Qt::RightButton
        || (tangenter & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier)
        return;
    if (QMenu* m = popup(*this, "mnulänkar_pers"))
        m->popup(QCursor::pos());
}

void frmmain::pic_person_MouseDown(Qt::KeyboardModifiers tangenter)
{
    if (pic_person_tag.isEmpty())
        return;
    try {
        const QString sökväg = bildmapp::personbild(pic_person_tag);
        QListWidgetItem* post = list_personer->currentItem();
        // With no current row the picture is still shown, with an empty name.
        Module2::visa_helbild_vid_klick(sökväg, post ? post->text() : QString(), tangenter);
    } catch (const Fel& fel) {
        unsetCursor();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QString());
    }
}

void frmmain::lbllänkar_Click() { länk_meny(); }

// ---------------------------------------------------------------------------
// Lookup popup and the internet search window

void frmmain::imdb_länkmeny()
{
    QMenu* meny = popup(*this, "mnuimdbmeny");
    try {
        const int film = markerat_filmnummer();
        frmimdb& f = frmimdb::instans();
        f.töm_kandidater();
        // The request is set before the candidates are asked for, so that they concern the
        // selected row.
        f.sätt_laddbegäran(laddbegäran(filmlistvy().markerad_rad_text(), film));
        const QStringList titlar = f.titelkandidater();
        const QStringList namn = f.personkandidater();

        // The old entries go first, because the click handlers find theirs by position in these
        // lists.
        ta_bort(meny, mnuimdb1);
        ta_bort(meny, mnuimdb2);
        for (int i = 0; i < titlar.size(); ++i) {
            QAction* a = meny->addAction(titlar[i]);
            a->setObjectName(QStringLiteral("mnuimdb1_%1").arg(i + 1));
            connect(a, &QAction::triggered, this, [this, i] { mnuimdb1_Click(i + 1); });
            mnuimdb1 << a;
        }
        if (!namn.isEmpty()) {
            QAction* linje = meny->addSeparator();
            // The separator is kept among the titles so that the next call deletes it too. Being
            // last, it shifts no title: after three titles it is mnuimdb1_4, and the names start
            // at mnuimdb2_1.
            linje->setObjectName(QStringLiteral("mnuimdb1_%1").arg(titlar.size() + 1));
            mnuimdb1 << linje;
            for (int i = 0; i < namn.size(); ++i) {
                QAction* a = meny->addAction(namn[i]);
                a->setObjectName(QStringLiteral("mnuimdb2_%1").arg(i + 1));
                connect(a, &QAction::triggered, this, [this, i] { mnuimdb2_Click(i + 1); });
                mnuimdb2 << a;
            }
        }
        // The candidates are already copied into local lists and the menu, so f is not used after
        // this.
        frmimdb::släpp();
        if (mnuimdb1.isEmpty() && mnuimdb2.isEmpty()) {
            // With nothing to choose from, the search window opens directly.
            mnuimdb_Click();
            return;
        }
        meny->popup(QCursor::pos());
    } catch (...) {
        // A failure, such as a film column without a number, also ends in the search window.
        frmimdb::släpp();
        mnuimdb_Click();
    }
}

void frmmain::mnuimdb_Click()
{
    try {
        const QString radtext = filmlistvy().markerad_rad_text();
        if (!radtext.isEmpty())
            frmimdb::instans().sätt_laddbegäran(laddbegäran(radtext, markerat_filmnummer()));
    } catch (...) {
        // The window opens whatever its preparation gave.
    }
    frmimdb::visa();
}

void frmmain::mnuimdb1_Click(int index)
{
    // Index counts from 1, as in the object names, hence the subtraction below.
    if (index < 1 || index > mnuimdb1.size())
        return;
    frmimdb& f = frmimdb::instans();
    f.txttitel->setEditText(mnuimdb1[index - 1]->text());
    f.sök_film();
}

void frmmain::mnuimdb2_Click(int index)
{
    if (index < 1 || index > mnuimdb2.size())
        return;
    frmimdb& f = frmimdb::instans();
    f.txtperson->setEditText(mnuimdb2[index - 1]->text());
    f.sök_person();
}

void frmmain::mnuimdb_perslänk_Click()
{
    try {
        QListWidgetItem* post = list_personer->currentItem();
        // A current item need not be selected in Qt, so both are checked.
        if (!post || !post->isSelected()) {
            app().meddelanden().msgbox(QStringLiteral("Du måste markera en person i listan först!"), ui::Knappar::OK,
                                       ui::Ikon::Utrop);
            return;
        }
        frmimdb& f = frmimdb::instans();
        f.txtperson->setEditText(post->text());
        f.sök_person();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."),
                                    QStringLiteral("Personbilder, imdblänk, main"));
    }
}

// ---------------------------------------------------------------------------
// Link menu

void frmmain::länk_meny()
{
    if (!detaljerat_läge())
        return;
    QMenu* meny = popup(*this, "mnulänkmeny");
    if (!meny)
        return;
    try {
        const int film = markerat_filmnummer();
        // Simple mode has already returned, so this catches a number in the film column that
        // v.film has no place for.
        if (film < 1 || film > k_max_filmer)
            return;
        // Done before the volume is read, so a film without links leaves no entries from the
        // previous one.
        ta_bort(meny, mnulänk);
        const volympost v = huvudfonster::läs_volym(huvudfonster::volymsökväg(markerad_volym()));
        const QString& länkar = v.film[size_t(film - 1)].länkar;
        if (länkar.isEmpty())
            return;
        for (const lankar::Länkpost& p : lankar::länkposter(länkar)) {
            QAction* a = meny->addAction(p.text);
            a->setObjectName(QStringLiteral("mnulänk_%1").arg(p.nummer + 1));
            a->setData(p.länk);
            // The position in mnulänk, counted from 0, taken before the action is appended. The
            // object name uses the link's own number instead, so the two need not agree.
            const int index = int(mnulänk.size());
            connect(a, &QAction::triggered, this, [this, index] { mnulänk_Click(index); });
            mnulänk << a;
        }
        if (mnulänk.isEmpty())
            return;
        meny->popup(QCursor::pos());
    } catch (...) {
        // No menu.
    }
}

void frmmain::mnulänk_Click(int index)
{
    if (index < 0 || index >= mnulänk.size())
        return;
    // Opens the link stored as the action's data, not the text shown in the menu.
    openfile::öppna_fil(mnulänk[index]->data().toString(), this);
}
