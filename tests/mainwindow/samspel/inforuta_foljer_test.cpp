// The main window with the editor behind it: whatever moves the main list's
// selection or writes the selected volume (a click, F2, F5, a save in the editor,
// a search hit edited), the information box and the picture frame show the
// selected row's volume as it is on disk, and a save leaves the column widths
// as they were.
#include "mainwindow/start.h"
#include "mainwindow/ui/frmmain.h"
#include "mainwindow/ui/inforamar.h"
#include "filmlistmiljo.h"

#include "core/app.h"
#include "editor/ui/frmedit.h"
#include "listview/ui/filmlistvy.h"
#include "settings/setupfil.h"
#include "settings/ui/inforuta_vy.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
constexpr int k_volymer = 8;
}

class Inforutan : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        koppla_alla();
        editor::koppla();
        for (int nr = 1; nr <= k_volymer; ++nr)
            skriv_volym(nr, volym(QStringLiteral("Film %1").arg(nr)));
    }
    void TearDown() override
    {
        m_fönster.reset();
        Filmlistmiljo::TearDown();
    }
    static volympost volym(const QString& titel)
    {
        volympost v = testvolym({titel});
        v.bandtid = QStringLiteral("180");
        v.film[0].filmtid = QStringLiteral("90");
        return v;
    }
    // The main window in detailed mode with the information box and the picture
    // frame, shown and active so that its keys work.
    frmmain& starta()
    {
        inställningspost p;
        p.listläge = 2;
        p.visa_tips_vid_start = false;
        p.visa_inforuta = true;
        p.visabildram = true;
        setupfil::skriv(sökväg("setup.ini"), p);
        m_fönster = std::make_unique<frmmain>();
        m_fönster->Form_Load();
        m_fönster->resize(1000, 700);
        m_fönster->show();
        m_fönster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_fönster.get()));
        m_fönster->filmlista2->setFocus();
        return *m_fönster;
    }
    frmmain& f() { return *m_fönster; }
    QString info() const { return m_fönster->del<Inforamar>().lblInfo->text(); }
    // The volume number the information box's first line starts with.
    QString infovolym() const { return info().left(4); }
    QString vald() const { return filmlistvy().markerad_rad_text(); }
    int rad_för(int nr) const
    {
        const auto& m = *filmlistvy().modell;
        for (int r = 0; r < m.radantal(); ++r)
            if (m.rad(r).kolumntext(0).toInt() == nr)
                return r;
        return -1;
    }
    // A left click on the title cell of the row of volume nr.
    void klicka(int nr)
    {
        QTableView* l = m_fönster->filmlista2;
        const QModelIndex i = l->model()->index(rad_för(nr), 3);
        l->scrollTo(i);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualRect(i).center());
    }
    void tangent(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(m_fönster->filmlista2, k, m); }
    // Enter on the selected row opens the editor; `medan` runs while it is open.
    void redigera(std::function<void(frmedit&)> medan)
    {
        svar().hantera([medan](QDialog& d) { medan(static_cast<frmedit&>(d)); });
        tangent(Qt::Key_Return);
        EXPECT_EQ(svar().modala.count(QStringLiteral("frmedit")), ++m_redigeringar);
    }
    static void ny_titel(frmedit& e, const QString& titel)
    {
        e.välj_sida(1);
        e.txtfilmtitel->selectAll();
        e.txtfilmtitel->insert(titel);
    }
    std::vector<int> bredder() const
    {
        std::vector<int> b;
        const QHeaderView* h = m_fönster->filmlista2->horizontalHeader();
        for (int k = 0; k < h->count(); ++k)
            b.push_back(h->isSectionHidden(k) ? 0 : h->sectionSize(k));
        return b;
    }

    std::unique_ptr<frmmain> m_fönster;
    int m_redigeringar = 0;
};

TEST_F(Inforutan, FöljerKlickOchTangenter)
{
    starta();
    EXPECT_EQ(infovolym(), "0001");
    klicka(3);
    EXPECT_EQ(infovolym(), "0003");
    EXPECT_TRUE(info().contains("[1] FILM 3, ")) << info().toStdString();
    tangent(Qt::Key_Down);
    EXPECT_EQ(infovolym(), "0004");
    tangent(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(infovolym(), "0008");
    tangent(Qt::Key_Up);
    EXPECT_EQ(infovolym(), "0007");

    // A held key: the box reads the row where the key is let go, not every
    // row on the way.
    klicka(1);
    auto skicka = [&](QEvent::Type typ, bool upprepad) {
        QKeyEvent e(typ, Qt::Key_Down, Qt::NoModifier, QString(), upprepad);
        QApplication::sendEvent(f().filmlista2, &e);
    };
    skicka(QEvent::KeyPress, false);
    EXPECT_EQ(infovolym(), "0002");
    for (int i = 0; i < 3; ++i) {
        skicka(QEvent::KeyRelease, true);
        skicka(QEvent::KeyPress, true);
    }
    EXPECT_EQ(vald(), "0005");
    EXPECT_EQ(infovolym(), "0002");
    skicka(QEvent::KeyRelease, false);
    EXPECT_EQ(infovolym(), "0005");
}

TEST_F(Inforutan, SparandeVisarDetSomSkrevsOchLänkarnaGenast)
{
    starta();
    klicka(3);
    redigera([&](frmedit& e) {
        ny_titel(e, QStringLiteral("Nytt namn"));
        e.lbllänkar->setText(QStringLiteral("Trailer ; https://example.org/t"));
        ASSERT_TRUE(e.mnuspara_Click());
        // While the editor stays open the main window already shows the saved volume.
        EXPECT_EQ(vald(), "0003");
        EXPECT_EQ(infovolym(), "0003");
        EXPECT_TRUE(info().contains("[1] NYTT NAMN, ")) << info().toStdString();
        EXPECT_TRUE(f().del<Inforamar>().bildframe->lbllänkar->isVisible());
        e.mnusparastäng_Click();
    });
    EXPECT_TRUE(info().contains("[1] NYTT NAMN, ")) << info().toStdString();
    EXPECT_TRUE(f().del<Inforamar>().bildframe->lbllänkar->isVisible());
    // The box says what the file says.
    volympost v;
    ASSERT_EQ(Module3::läs_volymfil(v, mapp + "0003.flm"), Volymstatus::Aktuell);
    EXPECT_EQ(v.film[0].filmtitel.toUpper(), "NYTT NAMN");
}

TEST_F(Inforutan, HoppOchUppdateraVisarDenValdaVolymen)
{
    starta();
    klicka(2);
    // F2: the jump window, answered with a volume number.
    svar().hantera([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtfilmnr"))->setText(QStringLiteral("6"));
        d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    tangent(Qt::Key_F2);
    ASSERT_EQ(svar().modala.count(QStringLiteral("frmhoppa")), 1);
    EXPECT_EQ(vald(), "0006");
    EXPECT_EQ(infovolym(), "0006");

    // F5 after the file changed outside the program: the same row again, as on disk.
    skriv_volym(6, volym(QStringLiteral("Ändrad utanför")));
    tangent(Qt::Key_F5);
    EXPECT_EQ(vald(), "0006");
    EXPECT_EQ(infovolym(), "0006");
    EXPECT_TRUE(info().contains("[1] ÄNDRAD UTANFÖR, ")) << info().toStdString();

    // F5 on the first row leaves it shown, read anew.
    klicka(1);
    skriv_volym(1, volym(QStringLiteral("Också ändrad")));
    tangent(Qt::Key_F5);
    EXPECT_EQ(vald(), "0001");
    EXPECT_TRUE(info().contains("[1] OCKSÅ ÄNDRAD, ")) << info().toStdString();
}

TEST_F(Inforutan, RedigeradSökträffVisasIInforutan)
{
    starta();
    EXPECT_EQ(infovolym(), "0001");
    svar().hantera([](QDialog& d) {
        auto& e = static_cast<frmedit&>(d);
        ny_titel(e, QStringLiteral("Träffen"));
        e.mnusparastäng_Click();
    });
    editor::öppna_sökträff(QStringLiteral("Standard"), QStringLiteral("0005"), 1);
    ASSERT_EQ(svar().modala.count(QStringLiteral("frmedit")), 1);
    EXPECT_EQ(vald(), "0005");
    EXPECT_EQ(infovolym(), "0005");
    EXPECT_TRUE(info().contains("[1] TRÄFFEN, ")) << info().toStdString();
}

TEST_F(Inforutan, LångTitelÄndrarIngenKolumnbredd)
{
    starta();
    QTableView* l = f().filmlista2;
    const std::vector<int> före = bredder();
    klicka(4);
    const QString lång(10000, u'x');
    redigera([&](frmedit& e) {
        ny_titel(e, lång);
        e.mnusparastäng_Click();
    });
    EXPECT_EQ(bredder(), före);
    EXPECT_EQ(vald(), "0004");
    // Sizing to contents (a reload) gives the long title at most a bounded
    // width: the columns after it stay within reach.
    tangent(Qt::Key_F5);
    // (80 characters of the list's font; the title is 10,000.)
    const int titel = l->horizontalHeader()->sectionSize(3);
    EXPECT_GT(titel, l->fontMetrics().averageCharWidth() * 40);
    EXPECT_LE(titel, std::max(l->fontMetrics().averageCharWidth() * 80, l->horizontalHeader()->sectionSizeHint(3)));
}

TEST_F(Inforutan, UtlåningVisasGenast)
{
    starta();
    klicka(2);
    EXPECT_FALSE(info().contains("Utlånad till")) << info().toStdString();
    svar().hantera([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtutlånad_till"))->setText(QStringLiteral("Eva Ek"));
        d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    f().meny(QStringLiteral("mnulånautkassett"))->trigger();
    ASSERT_EQ(svar().modala.size(), 1);
    EXPECT_EQ(infovolym(), "0002");
    EXPECT_TRUE(info().contains(" - Utlånad till Eva Ek")) << info().toStdString();
}
