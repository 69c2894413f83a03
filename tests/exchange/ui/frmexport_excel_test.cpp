// The spreadsheet window over a loaded main list: the workbook it opens read
// back from its sheet, the question answered No, an empty list, and a workbook
// that cannot be written.
#include "../arbetsbokslasare.h"
#include "core/installningar.h"
#include "core/kommandon.h"
#include "core/skrivbord.h"
#include "exchange/kalkylblad.h"
#include "exchange/ui/frmexport_excel.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/frmfilmlista_alla.h"
#include "settings/kolumner.h"
#include "settings/ui/kolumnvy.h"
#include "utbytesmiljo.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <functional>
#include <memory>

// Tests fill the film lists, show the main list and export it through the window opened by kör.
// The workbook ends up in a temporary folder under m_tmp and its path is recorded in
// öppnade_filer, from where it is read back and compared with the list model. The Yes or No to the
// export question must be queued before cmdexport is clicked.
class Kalkylbladsfonster : public Utbytesmiljo {
protected:
    void SetUp() override
    {
        Utbytesmiljo::SetUp();
        // Workbooks go to the test's own folder.
        m_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", (m_tmp.path() + QStringLiteral("/tmp")).toUtf8());
        // The folder has to exist before an export, since nothing is written to a missing one; the
        // failure test relies on that.
        QDir().mkpath(m_tmp.path() + QStringLiteral("/tmp"));
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so the saved value goes back before the
        // base class tears down.
        qputenv("TMPDIR", m_tmpdir);
        Utbytesmiljo::TearDown();
    }
    void kör(const std::function<void(frmexport_excel&)>& f)
    {
        i_fönstret<frmexport_excel>([] { app().kommandon().kör(kommando::visa_kalkylbladsexport); }, f);
    }
    // The main list's texts for these columns, header first, rows in the list's order.
    static QList<QStringList> listans(const QList<int>& kolumner)
    {
        // The expected rows come from the model as it stands, so they follow its current sorting.
        const Filmlistmodell& m = *filmlistvy().modell;
        QList<QStringList> ut;
        QStringList rubriker;
        for (int k : kolumner)
            rubriker << m.rubriker().at(k);
        ut << rubriker;
        for (int r = 0; r < m.radantal(); ++r) {
            QStringList rad;
            for (int k : kolumner)
                rad << m.rad(r).kolumntext(k);
            ut << rad;
        }
        return ut;
    }
    // Rows read from a sheet can lack their trailing empty cells. With 3 columns, {"0001",
    // "Alien"} becomes {"0001", "Alien", ""}. Longer rows are left as they are, so surplus cells
    // still fail the comparison.
    static QList<QStringList> utfyllt(QList<QStringList> rader, qsizetype kolumner)
    {
        for (QStringList& r : rader)
            while (r.size() < kolumner)
                r << QString();
        return rader;
    }
    QByteArray m_tmpdir;
};

TEST_F(Kalkylbladsfonster, ListanIArbetsboken)
{
    EXPECT_FALSE(app().kommandon().väntande().contains(QStringLiteral("visa_kalkylbladsexport")));
    skriv_titlar(1, {QStringLiteral("Alien")});
    skriv_titlar(2, {QStringLiteral("Brazil"), QStringLiteral("Casablanca")});
    visa_listan();
    Filmlistvy& vy = filmlistvy();
    vy.modell->sätt_sortering(k_kolumn_filmtitel, Qt::DescendingOrder, true);  // the list's order, not the files'
    // An empty order makes the window fill in the default one when it opens, which is checked
    // first inside kör.
    app().del<Kolumnval>().kolumnorder.clear();

    QList<int> visade;
    // A column of width 0 counts as hidden and must stay out of the export until chkallakolumner
    // is ticked.
    for (int k = 0; k < vy.modell->rubriker().size(); ++k)
        if (Module2::kolumnbredd(*vy.filmlista2->horizontalHeader(), k) > 0)
            visade << k;
    // The third shown column is moved below, so three are needed. At least one must be hidden, or
    // shown columns and all columns would give the same sheet.
    ASSERT_GE(visade.size(), 3);
    ASSERT_LT(visade.size(), vy.modell->rubriker().size());

    svar().svara(ui::Svar::Ja);
    kör([&](frmexport_excel& f) {
        // A list without a stored order gets the order its columns were made in.
        EXPECT_EQ(app().del<Kolumnval>().kolumnorder, exchange::ursprunglig_kolumnordning(vy.modell->rubriker().size()));
        EXPECT_FALSE(f.chkallakolumner->isChecked());
        EXPECT_FALSE(f.chkrubriker->isChecked());
        if (qEnvironmentVariableIsSet("KV_GRAB")) {
            QDir().mkpath(QStringLiteral("/tmp/shots/h35-text"));
            f.grab().save(QStringLiteral("/tmp/shots/h35-text/frmexport_excel.png"));
        }
        f.chkrubriker->setChecked(true);
        // The stored order puts the third shown column first.
        QStringList ordning = app().del<Kolumnval>().kolumnorder;
        // The order was just found to be the default one, so a column's number is also its
        // position. The change is made with the window already open, which shows that the order is
        // read at the click.
        ordning.move(visade.at(2), 0);
        app().del<Kolumnval>().kolumnorder = ordning;
        f.cmdexport->click();
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade.at(0).titel, "Excel-export");
    EXPECT_EQ(svar().visade.at(0).hjälpämne, "Excel-export");
    EXPECT_EQ(svar().visade.at(0).text, "Detta kommer att bygga en kopia av din filmlista i ett MS Excel-dokument.\n"
                                        "Arbetsboken öppnas sedan i ditt kalkylprogram.\n\n"
                                        "Vill du exportera till Excel nu?");

    ASSERT_EQ(öppnade_filer.size(), 1);
    EXPECT_TRUE(öppnade_filer.at(0).endsWith(u"/Standard.xlsx")) << öppnade_filer.at(0).toStdString();
    const Arbetsblad b = läs_arbetsblad(öppnade_filer.at(0));
    ASSERT_TRUE(b.läst);
    QList<int> kolumner = visade;
    // The same move on the expected columns: a, b, c, d becomes c, a, b, d.
    kolumner.move(2, 0);
    EXPECT_EQ(utfyllt(b.rader, kolumner.size()), listans(kolumner));
    // The header and one row for each film: one from volume 1 and two from volume 2.
    ASSERT_EQ(b.rader.size(), 4);
    EXPECT_EQ(b.feta.size(), kolumner.size());  // the header row

    // Every column, without the header: the first row is the first data row.
    öppnade_filer.clear();
    svar().svara(ui::Svar::Ja);
    kör([&](frmexport_excel& f) {
        // The changed order remains in the shared Kolumnval, so it is cleared and Form_Load run
        // again to get the default order back.
        app().del<Kolumnval>().kolumnorder.clear();
        f.Form_Load();
        f.chkallakolumner->setChecked(true);
        f.cmdexport->click();
    });
    ASSERT_EQ(öppnade_filer.size(), 1);
    QList<int> alla;
    for (int k = 0; k < vy.modell->rubriker().size(); ++k)
        alla << k;
    const Arbetsblad c = läs_arbetsblad(öppnade_filer.at(0));
    EXPECT_EQ(utfyllt(c.rader, alla.size()), listans(alla).mid(1));
    EXPECT_TRUE(c.feta.isEmpty());
}

TEST_F(Kalkylbladsfonster, NejSkriverIngentingOchFönstretStårKvar)
{
    skriv_titlar(1, {QStringLiteral("Alien")});
    visa_listan();
    svar().svara(ui::Svar::Nej);
    kör([&](frmexport_excel& f) {
        // Shown explicitly, so that isVisible afterwards tells whether the click closed the
        // window.
        f.show();
        f.cmdexport->click();
        EXPECT_TRUE(f.isVisible());
        f.Command1->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(öppnade_filer.isEmpty());
    // No must stop the export before any file is made, not just before the workbook is opened.
    EXPECT_TRUE(QDir(m_tmp.path() + QStringLiteral("/tmp")).isEmpty());
}

TEST_F(Kalkylbladsfonster, TomFilmlistaÖppnarInteFönstret)
{
    visa_listan();
    // The command is run directly because kör expects a window, and here only a message may
    // appear.
    app().kommandon().kör(kommando::visa_kalkylbladsexport);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().sista_text(), "Filmkatalogen är tom. Inget att exportera!");
    EXPECT_EQ(svar().visade.at(0).ikon, ui::Ikon::Utrop);
    EXPECT_TRUE(svar().modala.isEmpty());
}

TEST_F(Kalkylbladsfonster, ArbetsbokSomInteKanSkrivasVisasOchÖppnasInte)
{
    skriv_titlar(1, {QStringLiteral("Alien")});
    visa_listan();
    // Points past the folder made in SetUp to one that does not exist, so that writing the
    // workbook fails. TearDown restores the value saved earlier.
    qputenv("TMPDIR", (m_tmp.path() + QStringLiteral("/finns_inte")).toUtf8());
    svar().svara(ui::Svar::Ja);
    kör([&](frmexport_excel& f) {
        f.show();
        f.cmdexport->click();
        EXPECT_TRUE(f.isVisible());  // the window stays for another try
    });
    // The question comes first and the error second; the failed workbook is not opened.
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade.at(1).titel, "Felmeddelande");
    EXPECT_TRUE(svar().sista_text().contains(u"\n\nEtt fel uppstod under export till MS Excel!\n\n"));
    EXPECT_TRUE(öppnade_filer.isEmpty());
}

TEST_F(Kalkylbladsfonster, ÖversiktenÖverAllaFilmlistor)
{
    // filmlista chooses the list that the following volumes are written to, so Heat lands in Arkiv
    // and Predator in Standard.
    filmlista(QStringLiteral("Arkiv"));
    skriv_titlar(1, {QStringLiteral("Heat")});
    filmlista(QStringLiteral("Standard"));
    skriv_titlar(12, {QStringLiteral("Predator")});
    visa_listan();
    frmfilmlista_alla översikt;
    översikt.Form_Activate();
    EXPECT_FALSE(översikt.cmdexcel->isEnabled());
    // "Kopiera lista" puts every film list into the main list; the export copies that.
    översikt.Command2_Click();
    ASSERT_TRUE(översikt.cmdexcel->isEnabled());
    svar().svara(ui::Svar::Ja);
    // The window is opened by the overview's own button and not by the command, so kör is bypassed
    // and the handler queued by hand.
    svar().hantera([](QDialog& d) { static_cast<frmexport_excel&>(d).cmdexport->click(); });
    översikt.cmdexcel->click();
    ASSERT_EQ(öppnade_filer.size(), 1);
    const Arbetsblad b = läs_arbetsblad(öppnade_filer.at(0));
    ASSERT_TRUE(b.läst);
    ASSERT_EQ(b.rader.size(), 2);
    // In the copied overview column 0 holds the volume number in four digits and the name of its
    // list. The row comes first because headers are off unless ticked.
    EXPECT_EQ(b.rader.at(0).value(0), "0001 / Arkiv");
    EXPECT_EQ(b.rader.at(1).value(0), "0012 / Standard");
    EXPECT_TRUE(b.rader.at(0).contains(QStringLiteral("Heat")));
}
