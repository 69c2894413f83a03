// The windows of the program, opened from the main window's menus as the user
// opens them: with every data-field title at the longest the data-field window
// takes, none of them asks for more width than with the default titles.
#include "app/delar.h"
#include "core/kommandon.h"
#include "core/text.h"
#include "core/textfil.h"
#include "listview/ui/filmlistvy.h"
#include "mainwindow/start.h"
#include "mainwindow/ui/frmmain.h"
#include "qtutskrift.h"
#include "testmiljo.h"
#include "valuelists/datafalt.h"
#include "valuelists/ui/frmsetup_datafalt.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Every entry of the main window's menus that opens a window.
const char* const k_menyer[] = {
    "mnuny", "mnuexport", "mnuexport_markerad", "mnuexport_textenkel", "mnuexport_excel", "mnubackup", "mnubackup_zip",
    "mnuspecialimport", "mnuhoppatillfilm", "mnuledigtkassettnr", "mnuutlånade_filmer", "mnusök", "mnupersoner",
    "mnunotes", "mnufilmtips", "mnustatistik", "mnusumma_filmlistor", "mnulånautkassett", "mnuändrakassettnummer",
    "mnucopy_kassett", "mnuklonakassett", "mnuinställningar_visaalla", "mnusetup_import", "mnuspecial", "mnukolumner",
    "mnuredigeralistor", "mnuinställningar_datafält", "mnuredigerainforuta", "mnufilmlista_egenskaper",
    "mnuinställningar", "mnuändrafilmlista", "mnuimdbfönster"};

} // namespace

class Titlar : public Testmiljo {
protected:
    // The parts first: some of their windows are the main window's children.
    void TearDown() override
    {
        Testmiljo::TearDown();
        m_fönster.reset();
    }
    // The room each menu entry's window asks for, in a program started anew
    // whose data-field titles are `titel(n)` from the start (the defaults for
    // an empty function). Each window is opened twice and measured the second
    // time, as a window is that the user has opened before.
    std::map<std::string, QSize> storlekar(const std::function<QString(int)>& titel)
    {
        if (m_körningar++ > 0) {
            app().stäng_alla();
            m_fönster.reset();
            m_mappar.push_back(std::make_unique<QTemporaryDir>());
            Applikation::ny_instans(m_mappar.back()->path());
            auto s = std::make_unique<ui::Skriptmeddelanden>();
            m_svar = s.get();
            app().sätt_meddelanden(std::move(s));
        }
        qputenv("KV_DATA_DIR", KV_DATA_SOURCE);
        koppla_delarna();
        koppla_alla();
        m_fönster = std::make_unique<frmmain>();
        m_fönster->Form_Load(QString());
        m_fönster->show();
        QCoreApplication::processEvents();
        if (titel) {
            // The film list's own titles, read as a change of film list reads them.
            datafältspost post = datafältspost::standard();
            for (int n = 0; n < k_antal_fälttitlar; ++n)
                post.fälttitlar[size_t(n)] = titel(n);
            textfil::skriv_rader(app().aktuell_filmlistmapp + k_datafältfil, datafält_rader(post));
            app().kommandon().kör(kommando::ladda_datafält);
            QCoreApplication::processEvents();
            EXPECT_EQ(fälttitel(20), titel(20));
        }
        std::map<std::string, QSize> ut;
        for (int gång = 0; gång < 2; ++gång)
            for (const char* m : k_menyer)
                ut[m] = mät(m);
        return ut;
    }
    // The size the window of a menu entry asks for once shown (its size when
    // its layout says nothing); an empty size when the entry opened no window.
    QSize mät(const char* meny)
    {
        QSize storlek;
        svar().hantera([&](QDialog& d) {
            d.show();
            QCoreApplication::processEvents();
            storlek = d.sizeHint().isValid() ? d.sizeHint() : d.size();
            d.close();
        });
        std::set<QWidget*> före;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                före.insert(w);
        QAction* a = m_fönster->meny(QString::fromUtf8(meny));
        EXPECT_TRUE(a) << meny;
        if (!a)
            return {};
        a->trigger();
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !före.count(w) && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup) {
                storlek = w->sizeHint().isValid() ? w->sizeHint() : w->size();
                w->close();
            }
        svar().dialoger.clear();
        return storlek;
    }
    int m_körningar = 0;
    std::vector<std::unique_ptr<QTemporaryDir>> m_mappar;
    std::unique_ptr<frmmain> m_fönster;
};

TEST_F(Titlar, IngenTitelGörEttFönsterBredare)
{
    const auto standard = storlekar({});
    const int gräns = app().del<frmsetup_datafalt>().txt[0]->maxLength();
    auto titel = [&](int n) { return QStringLiteral("Titel %1 ").arg(n).leftJustified(gräns, u'x'); };
    const auto långa = storlekar(titel);
    for (const char* m : k_menyer) {
        EXPECT_TRUE(standard.at(m).isValid()) << m << " opened no window";
        EXPECT_EQ(långa.at(m).width(), standard.at(m).width()) << m;
        // A wrapped line may take a line more; the window still fits a 1,024 x 768 screen.
        EXPECT_LE(långa.at(m).height(), qMax(standard.at(m).height(), 700)) << m;
    }
    // The main list's headers and the slogan list's menu entry: a title cut to a
    // line, whole in the tooltip.
    const QAbstractItemModel* modell = filmlistvy().filmlista2->model();
    int titlade = 0;
    for (int k = 0; k < modell->columnCount(); ++k) {
        const QString tips = modell->headerData(k, Qt::Horizontal, Qt::ToolTipRole).toString();
        if (tips.isEmpty())
            continue;
        ++titlade;
        EXPECT_TRUE(tips.startsWith(QStringLiteral("Titel ")) && tips.size() == gräns) << k;
        EXPECT_TRUE(modell->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString() == Module2::kortad_rubrik(tips))
            << k;
        EXPECT_LT(filmlistvy().filmlista2->horizontalHeader()->sectionSize(k), 400) << k;
    }
    EXPECT_GT(titlade, 0);
    QAction* sloganer = m_fönster->meny(QStringLiteral("mnutaglines"));
    // (Compared as truths: a failure would print the whole titles.)
    EXPECT_TRUE(sloganer->text() == QStringLiteral("Visa alla ") + Module2::kortad_rubrik(titel(54)));
    EXPECT_TRUE(sloganer->toolTip() == QStringLiteral("Visa alla ") + titel(54));
}
