/*
 * Fills two popup menus from the selected row each time they open and hands the picked entry to
 * the internet search window or to the file opener. The class also publishes the search as
 * commands, so other windows can start one through the command table alone. Each rebuild deletes
 * the actions of the last one, and the click handlers find their entry by its position in the
 * action lists. A list and its menu must therefore change together.
 */
#include "uppslagsmenyer.h"
#include "frmimdb.h"
#include "frmmain.h"
#include "huvudmenyer.h"
#include "inforamar.h"
#include "markerad.h"

#include "core/app.h"
#include "core/kommandon.h"
#include "core/ui/openfile.h"
#include "listview/ui/filmlistvy.h"
#include "mainwindow/lankar.h"
#include "mainwindow/volymlasning.h"
#include "settings/ui/inforuta_vy.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMenu>

namespace {

// Joins the row text and the film number with a dash, the number padded to at least two digits:
// film 7 ends in "-07", film 123 in "-123". The row text is concatenated, not passed through
// arg(), so a percent sign in it stays as it is.
QString laddbegäran(const QString& radtext, int film)
{
    return radtext + u'-' + QStringLiteral("%1").arg(film, 2, 10, QLatin1Char('0'));
}

// Deletes the actions and empties the caller's list, so that no click handler can reach a deleted
// one. Deleting an action also drops its triggered connection. The actions are deleted even when
// meny is null.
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

Uppslagsmenyer::Uppslagsmenyer(frmmain& f) : m_f(f) {}

void Uppslagsmenyer::koppla()
{
    using namespace kommando;
    Kommandon& k = app().kommandon();
    k.registrera(visa_internetsökning, [this] { mnuimdb_Click(); }, this);
    // The main list's Shift and right mouse button: the lookup popup of the row.
    k.registrera(visa_personlänkar, [this] { imdb_länkmeny(); }, this);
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
            // The count is taken before the titles are appended, because vald counts within titlar
            // only. With 3 entries already there, vald 1 selects index 4. A vald outside titlar,
            // such as -1, selects nothing here.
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
            // An empty name still opens the window, but adds no blank entry.
            if (!namn.isEmpty()) {
                f.txtperson->addItem(namn);
                f.txtperson->setCurrentIndex(f.txtperson->count() - 1);
            }
            frmimdb::visa(QApplication::activeWindow());
        },
        this);
    connect(m_f.del<Inforamar>().bildframe, &Bildram::lbllankar_Click, this, &Uppslagsmenyer::lbllänkar_Click);
}

void Uppslagsmenyer::lbllänkar_Click() { länk_meny(); }

// ---------------------------------------------------------------------------
// Lookup popup and the internet search window

void Uppslagsmenyer::imdb_länkmeny()
{
    QMenu* meny = m_f.del<Huvudmenyer>().undermeny(QStringLiteral("mnuimdbmeny"));
    try {
        const int film = markerad::filmnummer();
        frmimdb& f = frmimdb::instans();
        // The candidates are cleared before the new request is set and read after it, so those of
        // an earlier row do not mix with this one's.
        f.töm_kandidater();
        f.sätt_laddbegäran(laddbegäran(filmlistvy().markerad_rad_text(), film));
        const QStringList titlar = f.titelkandidater();
        const QStringList namn = f.personkandidater();

        // The old entries go only when the new candidates are in hand; an exception before this
        // point leaves the last menu whole.
        ta_bort(meny, mnuimdb1);
        ta_bort(meny, mnuimdb2);
        for (int i = 0; i < titlar.size(); ++i) {
            QAction* a = meny->addAction(titlar[i]);
            a->setObjectName(QStringLiteral("mnuimdb1_%1").arg(i + 1));
            // The handlers count from 1 and the lists from 0: the first title calls
            // mnuimdb1_Click(1), which reads mnuimdb1[0].
            connect(a, &QAction::triggered, this, [this, i] { mnuimdb1_Click(i + 1); });
            mnuimdb1 << a;
        }
        if (!namn.isEmpty()) {
            QAction* linje = meny->addSeparator();
            linje->setObjectName(QStringLiteral("mnuimdb1_%1").arg(titlar.size() + 1));
            // The separator joins the title list so that the next rebuild deletes it too. After 3
            // titles it is named mnuimdb1_4, and it has no click connection.
            mnuimdb1 << linje;
            for (int i = 0; i < namn.size(); ++i) {
                QAction* a = meny->addAction(namn[i]);
                a->setObjectName(QStringLiteral("mnuimdb2_%1").arg(i + 1));
                connect(a, &QAction::triggered, this, [this, i] { mnuimdb2_Click(i + 1); });
                mnuimdb2 << a;
            }
        }
        // The titles and names are copied into the actions by now, so the popup does not need the
        // window; a click fetches it again.
        frmimdb::släpp();
        if (mnuimdb1.isEmpty() && mnuimdb2.isEmpty()) {
            mnuimdb_Click();
            return;
        }
        meny->popup(QCursor::pos());
    } catch (...) {
        frmimdb::släpp();
        mnuimdb_Click();
    }
}

void Uppslagsmenyer::mnuimdb_Click()
{
    try {
        const QString radtext = filmlistvy().markerad_rad_text();
        if (!radtext.isEmpty())
            frmimdb::instans().sätt_laddbegäran(laddbegäran(radtext, markerad::filmnummer()));
    } catch (...) {
        // The window opens whatever its preparation gave.
    }
    frmimdb::visa();
}

void Uppslagsmenyer::mnuimdb1_Click(int index)
{
    if (index < 1 || index > mnuimdb1.size())
        return;
    frmimdb& f = frmimdb::instans();
    f.txttitel->setEditText(mnuimdb1[index - 1]->text());
    f.sök_film();
}

void Uppslagsmenyer::mnuimdb2_Click(int index)
{
    if (index < 1 || index > mnuimdb2.size())
        return;
    frmimdb& f = frmimdb::instans();
    f.txtperson->setEditText(mnuimdb2[index - 1]->text());
    f.sök_person();
}

// ---------------------------------------------------------------------------
// Link menu

void Uppslagsmenyer::länk_meny()
{
    if (!markerad::detaljerat_läge())
        return;
    QMenu* meny = m_f.del<Huvudmenyer>().undermeny(QStringLiteral("mnulänkmeny"));
    if (!meny)
        return;
    try {
        const int film = markerad::filmnummer();
        // film - 1 becomes an unsigned index below, so 0 has to be stopped here.
        if (film < 1 || film > k_max_filmer)
            return;
        // Cleared before the volume is read, so that a film without links does not keep the
        // previous film's entries.
        ta_bort(meny, mnulänk);
        const volympost v = huvudfonster::läs_volym(huvudfonster::volymsökväg(markerad::volym()));
        const QString& länkar = v.film[size_t(film - 1)].länkar;
        if (länkar.isEmpty())
            return;
        for (const lankar::Länkpost& p : lankar::länkposter(länkar)) {
            QAction* a = meny->addAction(p.text);
            // The object name comes from the link's own number, while the click uses the position
            // in mnulänk.
            a->setObjectName(QStringLiteral("mnulänk_%1").arg(p.nummer + 1));
            a->setData(p.länk);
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

void Uppslagsmenyer::mnulänk_Click(int index)
{
    // This index counts from 0, unlike those of the title and name handlers.
    if (index < 0 || index >= mnulänk.size())
        return;
    openfile::öppna_fil(mnulänk[index]->data().toString(), &m_f);
}
