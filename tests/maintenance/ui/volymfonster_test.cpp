// The volume windows driven through their controls, over a loaded main list,
// with message boxes answered from a script.
#include "core/installningar.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/skrivbord.h"
#include "filmlistmiljo.h"
#include "lastskrivbord.h"
#include "listview/ui/filmlistvy.h"
#include "maintenance/ui/frmandrakassettnr.h"
#include "maintenance/ui/frmklonakassett.h"
#include "maintenance/ui/frmkopierakassett.h"
#include "maintenance/ui/frmradera_kassett.h"
#include "maintenance/ui/koppla.h"
#include "core/ui/frmfilmlista.h"
#include "core/ui/forloppsruta.h"
#include "core/volymvandring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <chrono>

namespace {

QByteArray filens_bytes(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
}

void lämna(QWidget* w)
{
    QFocusEvent ut(QEvent::FocusOut);
    QCoreApplication::sendEvent(w, &ut);
}

} // namespace

class Volymfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
        maintenance::koppla();
    }
    void visa_listan(int läge = 2)
    {
        inställningar().sätt_listläge(qint16(läge));
        filmlistvy().välj_listläge(läge);
    }
    Filmlistvy& vy() { return filmlistvy(); }
    QStringList rader()
    {
        QStringList ut;
        for (int r = 0; r < vy().modell->radantal(); ++r)
            ut << vy().modell->rad(r).kolumntext(0);
        return ut;
    }
    void välj(const QString& nr)
    {
        for (int r = 0; r < vy().modell->radantal(); ++r)
            if (vy().modell->rad(r).kolumntext(0) == nr) {
                vy().välj_rad(r);
                return;
            }
        FAIL() << "no row " << nr.toStdString();
    }
    QString vald()
    {
        const int r = vy().vald_rad();
        return r < 0 ? QString() : vy().modell->rad(r).kolumntext(0);
    }
    // The volume numbers the film list's folder holds, in order.
    QStringList på_disken() const
    {
        QStringList ut;
        for (const QString& f : QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name))
            ut << f.left(4);
        return ut;
    }
    // Runs a command with the window handed to `f` while it is shown.
    template <class F> void kör(const Kommando<void()>& k, F f)
    {
        i_fönstret<QDialog>([&] { app().kommandon().kör(k); }, f);
    }
};

TEST_F(Volymfonster, KommandonaÄrRegistrerade)
{
    for (const QString& namn : {"radera_volym", "ändra_volymnummer", "kopiera_volym", "flytta_volym", "klona_volym"})
        EXPECT_FALSE(app().kommandon().väntande().contains(namn)) << namn.toStdString();
}

TEST_F(Volymfonster, FlyttaEnVolymTillNyttNummer)
{
    skriv_titlar(1, {"Alien"});
    skriv_titlar(2, {"Brazil"});
    skriv_titlar(5, {"Casablanca"});
    const QString källa = mapp;
    const QString mål = filmlista(QStringLiteral("Mål"));
    skriv_titlar(1, {"Annan"});
    skriv_titlar(2, {"Annan"});
    skriv_titlar(5, {"Annan"});
    filmlista(QStringLiteral("Standard"));
    visa_listan();
    välj("0002");
    const QByteArray två = filens_bytes(källa + "0002.flm");
    const QByteArray måltvå = filens_bytes(mål + "0002.flm");

    kör(kommando::flytta_volym, [&](QDialog& d) {
        auto& f = static_cast<frmkopierakassett&>(d);
        EXPECT_EQ(f.chkbilder->text(), "Flytta länkade bilder");
        f.combometod->setCurrentIndex(0);
        EXPECT_EQ(f.chkbilder->text(), "Kopiera länkade bilder");
        f.combometod->setCurrentIndex(1);
        EXPECT_EQ(f.Label4->text(), "0002");
        EXPECT_EQ(f.combofilmlista->currentIndex(), -1);

        // No target yet, then the current list as target.
        f.Command1->click();
        EXPECT_EQ(svar().sista_text(), "Du måste välja vilken filmlista du vill flytta/kopiera till...");
        f.combofilmlista->setCurrentIndex(f.combofilmlista->findText("Standard"));
        f.combofilmlista_Click();
        f.Command1->click();
        EXPECT_EQ(svar().visade.back().titel, "Fel filmlista");

        f.combofilmlista->setCurrentIndex(f.combofilmlista->findText("Mål"));
        f.combofilmlista_Click();
        QStringList förslag;
        for (int i = 0; i < f.txtkassettnr->count(); ++i)
            förslag << f.txtkassettnr->itemText(i);
        EXPECT_EQ(förslag, QStringList({"0002", "0003", "0004", "0006"}));
        EXPECT_EQ(f.Label2->text(), "Filmlistan innehåller 3 st volymer");

        // The number field.
        QLineEdit* nr = f.txtkassettnr->lineEdit();
        nr->setText("12a4");
        EXPECT_EQ(nr->text(), "124");
        lämna(nr);
        EXPECT_EQ(nr->text(), "0124");
        nr->clear();
        lämna(nr);
        EXPECT_EQ(nr->text(), "0002");
        nr->setText("10000");
        f.Command1->click();
        EXPECT_EQ(svar().sista_text(), "''10000'' är inte ett giltigt volymnummer!\nVälj ett nummer mellan 1 - 9999");

        // An existing number asks; No changes nothing.
        nr->setText("0002");
        svar().svara(ui::Svar::Nej);
        f.Command1->click();
        EXPECT_EQ(svar().sista_text(), "Volymnumret finns redan i den valda filmlistan.\nVill du skriva över den?");
        EXPECT_EQ(filens_bytes(mål + "0002.flm"), måltvå);
        EXPECT_TRUE(QFileInfo::exists(källa + "0002.flm"));

        nr->setText("0007");
        f.Command1->click();
    });
    EXPECT_EQ(filens_bytes(mål + "0007.flm"), två);
    EXPECT_FALSE(QFileInfo::exists(källa + "0002.flm"));
    EXPECT_EQ(filens_bytes(mål + "0002.flm"), måltvå);
    EXPECT_EQ(rader(), QStringList({"0001", "0005"}));
    // A move unloads the window: it opens with no target chosen.
    EXPECT_EQ(app().finns<frmkopierakassett>(), nullptr);
}

TEST_F(Volymfonster, KopieraFleraVolymer)
{
    for (int n : {1, 2, 5})
        skriv_titlar(n, {"Film"});
    const QString källa = mapp;
    const QString mål = filmlista(QStringLiteral("Mål"));
    skriv_titlar(1, {"Annan"});
    const QByteArray målett = filens_bytes(mål + "0001.flm");
    filmlista(QStringLiteral("Standard"));
    visa_listan();
    välj("0002");

    kör(kommando::kopiera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmkopierakassett&>(d);
        f.combofilmlista->setCurrentIndex(f.combofilmlista->findText("Mål"));
        f.combofilmlista_Click();
        f.Label4->click();
        EXPECT_TRUE(f.panel_visas());
        ASSERT_EQ(f.combonummer->count(), 3);
        f.combonummer->item(0)->setSelected(true);
        f.combonummer->item(2)->setSelected(true);
        f.cmdläggtillnummer->click();
        EXPECT_EQ(f.listnr->count(), 2);
        EXPECT_EQ(f.combonummer->count(), 1);
        f.cmdokej->click();
        EXPECT_FALSE(f.panel_visas());
        EXPECT_EQ(f.Label4->text(), "[multi]");
        EXPECT_FALSE(f.txtkassettnr->isEnabled());
        f.Command1->click();
    });
    EXPECT_EQ(svar().sista_text(), "Följande volymer fanns redan, och kunde inte kopieras:\n0001.flm");
    EXPECT_EQ(filens_bytes(mål + "0001.flm"), målett);
    EXPECT_EQ(filens_bytes(mål + "0005.flm"), filens_bytes(källa + "0005.flm"));
    EXPECT_FALSE(QFileInfo::exists(mål + "0002.flm"));
    EXPECT_EQ(rader(), QStringList({"0001", "0002", "0005"}));

    // A copy keeps the window with its target for the next use.
    kör(kommando::kopiera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmkopierakassett&>(d);
        EXPECT_EQ(f.combofilmlista->currentText(), "Mål");
        EXPECT_EQ(f.Label4->text(), "0002");
        EXPECT_EQ(f.listnr->count(), 0);
    });
}

// A move of several volumes runs under a progress box; its "Avbryt" after the
// first volume leaves every volume whole in one list, no plan behind, the main
// list as the folder is, and a message that says what was moved. Nothing
// closes the window while the run goes on.
TEST_F(Volymfonster, AvbrutenFlyttAvFleraVolymer)
{
    for (int n : {1, 2, 5})
        skriv_titlar(n, {"Film"});
    const QString källa = mapp;
    const QString mål = filmlista(QStringLiteral("Mål"));
    filmlista(QStringLiteral("Standard"));
    visa_listan();
    välj("0002");
    const QByteArray ett = filens_bytes(källa + "0001.flm");
    const std::chrono::milliseconds förr = händelseintervall();
    sätt_händelseintervall(std::chrono::milliseconds(0));
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });

    bool under_körningen = false;
    int stängd = 0;
    kör(kommando::flytta_volym, [&](QDialog& d) {
        auto& f = static_cast<frmkopierakassett&>(d);
        QObject::connect(&f, &QDialog::finished, &f, [&] { ++stängd; });
        f.combofilmlista->setCurrentIndex(f.combofilmlista->findText("Mål"));
        f.combofilmlista_Click();
        f.Label4->click();
        for (int i = 0; i < f.combonummer->count(); ++i)
            f.combonummer->item(i)->setSelected(true);
        f.cmdläggtillnummer->click();
        f.cmdokej->click();
        EXPECT_EQ(f.förlopp, nullptr);
        // Once the box shows the first volume done, the window's own close
        // is tried, then the box's "Avbryt" clicked.
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            if (under_körningen || !f.förlopp || f.förlopp->value() < 1)
                return;
            under_körningen = true;
            EXPECT_EQ(f.förlopp->maximum(), 3);
            EXPECT_FALSE(f.Command1->isEnabled());
            f.accept();
            EXPECT_FALSE(app().avbryt_begärt);
            f.förlopp->cmdavbryt->click();
        });
        t.start(0);
        f.Command1->click();
        EXPECT_EQ(stängd, 1);
    });
    ASSERT_TRUE(under_körningen);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().sista_text(), "Flyttningen avbröts.\nDessa volymer hann flyttas:\n0001.flm\n\n"
                                   "De andra volymerna finns kvar i filmlistan.");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Information);
    EXPECT_EQ(filens_bytes(mål + "0001.flm"), ett);
    EXPECT_EQ(på_disken(), QStringList({"0002", "0005"}));
    EXPECT_FALSE(QFileInfo::exists(mål + "0002.flm"));
    EXPECT_FALSE(QFileInfo::exists(mål + "0005.flm"));
    // Nothing is left to finish: no plan in either folder.
    EXPECT_TRUE(QDir(källa).entryList({QStringLiteral("*.kvplan")}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(mål).entryList({QStringLiteral("*.kvplan")}, QDir::Files).isEmpty());
    EXPECT_EQ(rader(), QStringList({"0002", "0005"}));
    EXPECT_EQ(app().finns<frmkopierakassett>(), nullptr);
    EXPECT_FALSE(app().avbryt_begärt);
}

TEST_F(Volymfonster, ÄndraNummer)
{
    skriv_titlar(1, {"Alien"});
    skriv_titlar(3, {"Casablanca"});
    visa_listan();
    välj("0001");
    const QByteArray ett = filens_bytes(mapp + "0001.flm");
    auto& data = app().del<Filmlistdata>();
    data.fillista_urval = {"0001" + QString(20, u'9')};
    vy().urval_växla(true);
    ASSERT_EQ(data.chkurval, 1);

    kör(kommando::ändra_volymnummer, [&](QDialog& d) {
        auto& f = static_cast<frmandrakassettnr&>(d);
        EXPECT_EQ(f.lblnummer->text(), "0001");
        EXPECT_EQ(f.txtnynummer->text(), "1");
        f.Command1->click();
        EXPECT_EQ(svar().sista_text(), "Du kan inte ändra nummer från 0001 till 0001!");
        f.txtnynummer->setText("x");
        EXPECT_EQ(f.txtnynummer->text(), "");
        f.Command1->click();
        EXPECT_EQ(svar().visade.back().titel, "Inget nummer angivet");
        EXPECT_EQ(svar().sista_text(), "Du måste ange ett nytt nummer för volymen!");
        // What is typed is never cut into another number: outside 1 to 9999 it
        // is refused as typed.
        for (const char* typat : {"99999", "10000", "0"}) {
            f.txtnynummer->setText(QString::fromUtf8(typat));
            EXPECT_EQ(f.txtnynummer->text(), QString::fromUtf8(typat));
            f.Command1->click();
            EXPECT_EQ(svar().sista_text(), "''" + QString::fromUtf8(typat)
                                               + "'' är inte ett giltigt volymnummer!\nVälj ett nummer mellan 1 - 9999");
        }
        EXPECT_EQ(QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files), QStringList({"0001.flm", "0003.flm"}));
        // An existing number asks twice.
        f.txtnynummer->setText("3");
        svar().svara(ui::Svar::Ja);
        svar().svara(ui::Svar::Nej);
        f.Command1->click();
        EXPECT_EQ(svar().sista_text(), "Vill du ändra volymnumret från 0001 till 0003?");
        EXPECT_TRUE(QFileInfo::exists(mapp + "0001.flm"));
        f.txtnynummer->setText("7");
        svar().svara(ui::Svar::Ja);
        f.Command1->click();
    });
    EXPECT_EQ(filens_bytes(mapp + "0007.flm"), ett);
    EXPECT_FALSE(QFileInfo::exists(mapp + "0001.flm"));
    EXPECT_EQ(data.chkurval, 0);
    EXPECT_EQ(rader(), QStringList({"0003", "0007"}));
}

TEST_F(Volymfonster, Klona)
{
    for (int n : {1, 2, 4, 7})
        skriv_titlar(n, {"Film " + QString::number(n)});
    visa_listan();
    välj("0002");

    kör(kommando::klona_volym, [&](QDialog& d) {
        auto& f = static_cast<frmklonakassett&>(d);
        EXPECT_EQ(f.lblkassett->text(), "0002");
        QStringList förslag;
        for (int i = 0; i < f.txtkassett->count(); ++i)
            förslag << f.txtkassett->itemText(i);
        EXPECT_EQ(förslag, QStringList({"0003", "0005", "0006"}));
        EXPECT_EQ(f.txtkassett->currentText(), "0003");
        f.txtkassett->setEditText("0002");
        f.Command1->click();
        EXPECT_EQ(svar().sista_text(), "En klon kan inte få samma nummer som volymen den görs av!");
        f.txtkassett->setEditText("0");
        f.Command1->click();
        EXPECT_EQ(svar().sista_text(), "''0'' är inte ett giltigt volymnummer!\nVälj ett nummer mellan 1 - 9999");
        f.optkloning2->setChecked(true);
        f.txtkloning->setText("x");
        f.Command1->click();
        EXPECT_EQ(svar().sista_text(), "''x'' är inte ett giltigt antal kloningar!");
        // What is typed is never cut into another count: a count that is no
        // whole number from 1 to 9999 is refused as typed, and no clone is made.
        const QStringList före = QDir(mapp).entryList(QDir::Files | QDir::Hidden);
        for (const char* typat : {"10000", "99999", "0", "-3", "2.5", "3x"}) {
            SCOPED_TRACE(typat);
            f.txtkloning->selectAll();
            QTest::keyClick(f.txtkloning, Qt::Key_Delete);
            QTest::keyClicks(f.txtkloning, QString::fromUtf8(typat));
            EXPECT_EQ(f.txtkloning->text(), QString::fromUtf8(typat));
            if (qEnvironmentVariableIsSet("KV_GRAB") && QByteArray(typat) == "10000")
                f.grab().save(qEnvironmentVariable("KV_GRAB") + QStringLiteral("/klona_10000.png"));
            f.Command1->click();
            EXPECT_EQ(svar().sista_text(), "''" + QString::fromUtf8(typat) + "'' är inte ett giltigt antal kloningar!");
            EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
            EXPECT_EQ(svar().visade.back().titel, ui::programnamn());  // no title of its own
            EXPECT_EQ(QDir(mapp).entryList(QDir::Files | QDir::Hidden), före);
            EXPECT_NE(f.result(), QDialog::Accepted);  // the window stays open
        }
        f.txtkloning->setText("3");
        f.Command1->click();
    });
    for (int n : {3, 5, 6})
        EXPECT_EQ(filens_bytes(mapp + QStringLiteral("%1.flm").arg(n, 4, 10, QChar('0'))), filens_bytes(mapp + "0002.flm")) << n;
    EXPECT_EQ(rader(), QStringList({"0001", "0002", "0003", "0004", "0005", "0006", "0007"}));
    EXPECT_EQ(vald(), "0002");
}

namespace {

// Types a text into a number drop-down as a user does, key by key, over what
// it held, in its shown window with the focus in the field (where a drop-down
// may complete what is typed).
void skriv_in(QComboBox* val, const QString& text)
{
    QWidget* fönster = val->window();
    fönster->show();
    fönster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fönster));
    QLineEdit* rad = val->lineEdit();
    rad->setFocus();
    ASSERT_TRUE(rad->hasFocus());
    rad->selectAll();
    QTest::keyClick(rad, Qt::Key_Delete);
    QTest::keyClicks(rad, text);
}

} // namespace

// A number typed into a drop-down of proposals is never filled out to one of
// them: the clone and the copy get what was typed, and refuse it as typed.
TEST_F(Volymfonster, EttSkrivetNummerKompletterasAldrig)
{
    for (int n : {1, 2, 4, 7})
        skriv_titlar(n, {"Film " + QString::number(n)});
    const QString källa = mapp;
    const QString mål = filmlista(QStringLiteral("Mål"));
    skriv_titlar(1, {"Annan"});
    skriv_titlar(2, {"Annan"});
    filmlista(QStringLiteral("Standard"));
    visa_listan();
    välj("0002");
    const QString ogiltigt = QStringLiteral("'' är inte ett giltigt volymnummer!\nVälj ett nummer mellan 1 - 9999");
    const QStringList före = QDir(källa).entryList(QDir::Files);

    kör(kommando::klona_volym, [&](QDialog& d) {
        auto& f = static_cast<frmklonakassett&>(d);
        ASSERT_EQ(f.txtkassett->itemText(0), "0003");
        for (const QString typat : {"0", "00"}) {
            SCOPED_TRACE(typat.toStdString());
            skriv_in(f.txtkassett, typat);
            EXPECT_EQ(f.txtkassett->currentText(), typat);
            f.Command1->click();
            EXPECT_EQ(svar().sista_text(), "''" + typat + ogiltigt);
            EXPECT_EQ(QDir(källa).entryList(QDir::Files), före);
        }
        skriv_in(f.txtkassett, "3");
        EXPECT_EQ(f.txtkassett->currentText(), "3");
        f.Command1->click();
    });
    EXPECT_EQ(filens_bytes(källa + "0003.flm"), filens_bytes(källa + "0002.flm"));

    välj("0002");
    kör(kommando::kopiera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmkopierakassett&>(d);
        f.combofilmlista->setCurrentIndex(f.combofilmlista->findText("Mål"));
        f.combofilmlista_Click();
        ASSERT_EQ(f.txtkassettnr->itemText(1), "0003");
        for (const QString typat : {"0", "00"}) {
            SCOPED_TRACE(typat.toStdString());
            skriv_in(f.txtkassettnr, typat);
            EXPECT_EQ(f.txtkassettnr->currentText(), typat);
            f.Command1->click();
            EXPECT_EQ(svar().sista_text(), "''" + typat + ogiltigt);
        }
        skriv_in(f.txtkassettnr, "3");
        f.Command1->click();
    });
    EXPECT_EQ(QDir(mål).entryList(QDir::Files), QStringList({"0001.flm", "0002.flm", "0003.flm"}));
    EXPECT_EQ(filens_bytes(mål + "0003.flm"), filens_bytes(källa + "0002.flm"));
}

TEST_F(Volymfonster, RaderaEnVolymIDetaljeratLäge)
{
    skriv_titlar(1, {"Alien"});
    skriv_titlar(2, {"Brazil", "Brazil 2"});
    skriv_titlar(3, {"Casablanca"});
    visa_listan(2);
    ASSERT_EQ(rader(), QStringList({"0001", "0002", "0002", "0003"}));
    vy().välj_rad(2);

    kör(kommando::radera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmradera_kassett&>(d);
        EXPECT_EQ(f.lblinfo->text(), "Ta bort volym nummer 0002?");
        EXPECT_FALSE(f.chkbildradera->isEnabled());
        f.chkallakassetter->click();
        EXPECT_TRUE(f.chkbildradera->isEnabled());
        EXPECT_EQ(f.lblinfo->text(), "Ta bort alla volymer i filmlistan?");
        f.chkallakassetter->click();
        EXPECT_FALSE(f.chkbildradera->isEnabled());
        f.cmdradera_kassett->click();
    });
    EXPECT_FALSE(QFileInfo::exists(mapp + "0002.flm"));
    EXPECT_EQ(rader(), QStringList({"0001", "0003"}));
    EXPECT_EQ(vy().vald_rad(), 1);
    EXPECT_EQ(app().del<Filmlistdata>().lblantalkassett, 2);
}

TEST_F(Volymfonster, RaderaAllaIUrvalet)
{
    volympost v = testvolym({"Alien", "Aliens"});
    v.film[0].bildsökväg1 = QStringLiteral("a.jpg");
    skriv_volym(1, v);
    skriv_titlar(2, {"Brazil"});
    skriv_titlar(3, {"Casablanca"});
    skriv_fil("Filmer/Standard/a.jpg", "bild");
    visa_listan(2);
    auto& data = app().del<Filmlistdata>();
    // Only the second film of volume 1, and volume 3.
    data.fillista_urval = {"0001" + QString("01") + QString(18, u'0'), "0003" + QString(20, u'9')};
    vy().urval_växla(true);
    ASSERT_EQ(rader(), QStringList({"0001", "0003"}));
    vy().välj_rad(0);

    kör(kommando::radera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmradera_kassett&>(d);
        EXPECT_EQ(f.bildlista->count(), 1);
        f.chkallakassetter->click();
        EXPECT_EQ(f.lblinfo->text(), "Ta bort alla volymer i söklistan?");
        f.chkbildradera_lokala->setChecked(true);
        // No leaves everything as it was.
        svar().svara(ui::Svar::Nej);
        f.cmdradera_allt->click();
        EXPECT_TRUE(QFileInfo::exists(mapp + "0001.flm"));
        EXPECT_TRUE(svar().sista_text().startsWith("Detta kommer att ta bort samtliga volymer i söklistan."));
        svar().svara(ui::Svar::Ja);
        f.cmdradera_allt->click();
    });
    // The whole volume 1 with its picture, and volume 3; volume 2 stays.
    EXPECT_FALSE(QFileInfo::exists(mapp + "0001.flm"));
    EXPECT_FALSE(QFileInfo::exists(mapp + "a.jpg"));
    EXPECT_FALSE(QFileInfo::exists(mapp + "0003.flm"));
    EXPECT_TRUE(QFileInfo::exists(mapp + "0002.flm"));
    EXPECT_EQ(data.chkurval, 0);
    EXPECT_TRUE(data.fillista_urval.isEmpty());
    EXPECT_EQ(rader(), QStringList({"0002"}));
}

namespace {

// Deletes as the plain desktop does and asks to cancel after the first file,
// as Esc during the run does.
class AvbrytandeSkrivbord : public Skrivbord {
public:
    void radera_fil(const QString& sökväg) override
    {
        Skrivbord::radera_fil(sökväg);
        app().avbryt_begärt = true;
    }
};

} // namespace

TEST_F(Volymfonster, AvbrutenRaderingLaddarOmListan)
{
    for (int n : {1, 2, 3})
        skriv_titlar(n, {"Film"});
    visa_listan(1);
    vy().välj_rad(1);
    app().sätt_skrivbord(std::make_unique<AvbrytandeSkrivbord>());
    kör(kommando::radera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmradera_kassett&>(d);
        f.chkallakassetter->click();
        svar().svara(ui::Svar::Ja);
        f.cmdradera_allt->click();
        EXPECT_FALSE(f.kör());
    });
    EXPECT_EQ(rader(), QStringList({"0002", "0003"}));
    EXPECT_EQ(app().del<Filmlistdata>().lblantalkassett, 2);
    EXPECT_FALSE(app().avbryt_begärt);
}

namespace {

// Deletes as the locking desktop does and, after the first file, presses Esc
// in the delete dialog, as a user does while the run goes on.
class EscSkrivbord : public LåstSkrivbord {
public:
    QWidget* fönster = nullptr;
    int raderade = 0;
    void radera_fil(const QString& sökväg) override
    {
        LåstSkrivbord::radera_fil(sökväg);
        if (++raderade == 1 && fönster)
            QCoreApplication::postEvent(fönster, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
};

} // namespace

// An Esc pressed while a volume is deleted is heard before the next one, also
// when the usual progress would let events wait; after the cancel the main
// list shows exactly the volumes left, and the counts are theirs.
TEST_F(Volymfonster, EscUnderRaderingenHörsFöreNästaVolym)
{
    for (int n = 1; n <= 6; ++n)
        skriv_titlar(n, {"Film"});
    visa_listan(1);
    vy().välj_rad(0);
    const std::chrono::milliseconds förr = händelseintervall();
    sätt_händelseintervall(std::chrono::hours(1));
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });
    auto* skrivbord = new EscSkrivbord;
    skrivbord->låsta = {"0005.flm"};  // a run that went on would leave this one
    app().sätt_skrivbord(std::unique_ptr<Skrivbord>(skrivbord));
    kör(kommando::radera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmradera_kassett&>(d);
        skrivbord->fönster = &f;
        f.chkallakassetter->click();
        svar().svara(ui::Svar::Ja);  // delete them all
        svar().svara(ui::Svar::Ja);  // "Vill du avbryta?"
        f.cmdradera_allt->click();
        EXPECT_FALSE(f.kör());
    });
    EXPECT_EQ(svar().texter_visade().count(QStringLiteral("Vill du avbryta?")), 1);
    EXPECT_EQ(på_disken(), QStringList({"0002", "0003", "0004", "0005", "0006"}));
    EXPECT_EQ(rader(), på_disken());
    EXPECT_EQ(app().del<Filmlistdata>().lblantalkassett, 5);
    EXPECT_FALSE(app().avbryt_begärt);
}

// When the trash cannot take a volume, its question ends the run (Avbryt, as
// Esc answers it) or is answered once for the rest of it; however the run
// ends, the main list and the counts are what the folder holds.
TEST_F(Volymfonster, PapperskorgensFrågaAvslutarRaderingenEllerGällerResten)
{
    // The trash cannot be made: its folder would lie under a plain file.
    skriv_fil("hinder", "ingen mapp");
    qputenv("XDG_DATA_HOME", sökväg("hinder/data").toUtf8());
    inställningar().sätt_papperskorgen(1);
    core::koppla();
    const struct {
        const char* namn;
        bool alla;  // "Ta bort alla..." (else "Ta bort" on the first volume)
        std::vector<ui::Svar> svar;
        QStringList kvar;
        int frågor;
    } fall[] = {
        {"nej, sedan avbryt", true, {ui::Svar::Nej, ui::Svar::Avbryt}, {"0001", "0002", "0003", "0004"}, 2},
        {"ja till alla", true, {ui::Svar::JaTillAlla}, {}, 1},
        {"ja, sedan nej till alla", true, {ui::Svar::Ja, ui::Svar::NejTillAlla}, {"0002", "0003", "0004"}, 2},
        {"avbryt en volym", false, {ui::Svar::Avbryt}, {"0001", "0002", "0003", "0004"}, 1},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.namn);
        for (int n = 1; n <= 4; ++n)
            skriv_titlar(n, {"Film"});
        visa_listan(1);
        vy().välj_rad(0);
        svar().visade.clear();
        kör(kommando::radera_volym, [&](QDialog& d) {
            auto& fönster = static_cast<frmradera_kassett&>(d);
            if (f.alla) {
                fönster.chkallakassetter->click();
                svar().svara(ui::Svar::Ja);
            }
            for (ui::Svar s : f.svar)
                svar().svara(s);
            (f.alla ? fönster.cmdradera_allt : fönster.cmdradera_kassett)->click();
            // A single volume kept at the question leaves the dialog open.
            EXPECT_EQ(fönster.result() == QDialog::Accepted, f.alla);
        });
        QList<ui::Meddelande> frågor;
        for (const ui::Meddelande& m : svar().visade)
            if (m.text.startsWith(QStringLiteral("Filen kunde inte flyttas till papperskorgen")))
                frågor << m;
        ASSERT_EQ(frågor.size(), f.frågor);
        EXPECT_EQ(frågor[0].knappar, ui::Knappar::JaNejFörAllaAvbryt);
        EXPECT_TRUE(svar().svar.empty());
        EXPECT_EQ(på_disken(), f.kvar);
        EXPECT_EQ(rader(), f.kvar);
        EXPECT_EQ(app().del<Filmlistdata>().lblantalkassett, f.kvar.size());
        EXPECT_FALSE(QFileInfo::exists(sökväg("hinder/data")));
    }
}

// A linked picture outside the picture folder is named before it goes; No
// leaves every file as it was.
TEST_F(Volymfonster, LänkadBildUtanförBildmappenNämnsFörst)
{
    const QString extern_bild = m_tmp.path() + QStringLiteral("/extern/länkad.jpg");
    skriv_fil(QStringLiteral("../extern/länkad.jpg"), "bild");
    ASSERT_TRUE(QFileInfo::exists(extern_bild));
    volympost v = testvolym({"Alien"});
    v.film[0].bildsökväg1 = extern_bild;
    skriv_volym(1, v);
    skriv_titlar(2, {"Brazil"});
    visa_listan(1);
    vy().välj_rad(0);
    kör(kommando::radera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmradera_kassett&>(d);
        ASSERT_EQ(f.bildlista->count(), 1);
        f.chkbildradera->setChecked(true);
        svar().svara(ui::Svar::Nej);
        f.cmdradera_kassett->click();
        EXPECT_EQ(svar().sista_text(), "Dessa bilder ligger utanför filmlistans bildmapp och raderas också:\n"
                                           + extern_bild + "\n\nVill du fortsätta?");
        EXPECT_TRUE(QFileInfo::exists(mapp + "0001.flm"));
        EXPECT_TRUE(QFileInfo::exists(extern_bild));
        svar().svara(ui::Svar::Ja);
        f.cmdradera_kassett->click();
    });
    EXPECT_FALSE(QFileInfo::exists(mapp + "0001.flm"));
    EXPECT_FALSE(QFileInfo::exists(extern_bild));
    EXPECT_EQ(rader(), QStringList({"0002"}));
}

// A volume file that cannot be deleted is named once, with its own error.
TEST_F(Volymfonster, EnVolymSomInteKanRaderasNämnsMedSittFel)
{
    skriv_titlar(1, {"Alien"});
    skriv_titlar(2, {"Brazil"});
    visa_listan(1);
    vy().välj_rad(1);
    auto* skrivbord = new LåstSkrivbord;
    skrivbord->låsta = {"0002.flm"};
    app().sätt_skrivbord(std::unique_ptr<Skrivbord>(skrivbord));
    kör(kommando::radera_volym, [&](QDialog& d) {
        auto& f = static_cast<frmradera_kassett&>(d);
        f.cmdradera_kassett->click();
        EXPECT_EQ(f.result(), 0);  // the window stays
        f.reject();
    });
    EXPECT_EQ(svar().visade.back().titel, "Felmeddelande");
    EXPECT_EQ(svar().sista_text(), "Ett fel uppstod under raderingen. Följande kunde inte tas bort:\n" + mapp
                                       + "0002.flm: [70] - Åtkomst nekad");
    EXPECT_TRUE(QFileInfo::exists(mapp + "0002.flm"));
    EXPECT_EQ(rader(), QStringList({"0001", "0002"}));
}

// A move whose copy is made but whose source cannot be removed says so and
// names the source; the copy stands.
TEST_F(Volymfonster, FlyttDärOriginaletInteKanTasBortNämnerDet)
{
    skriv_titlar(1, {"Alien"});
    skriv_titlar(2, {"Brazil"});
    const QString källa = mapp;
    const QString mål = filmlista(QStringLiteral("Mål"));
    filmlista(QStringLiteral("Standard"));
    visa_listan();
    välj("0002");
    const QByteArray två = filens_bytes(källa + "0002.flm");
    auto* skrivbord = new LåstSkrivbord;
    skrivbord->låsta = {"0002.flm"};
    app().sätt_skrivbord(std::unique_ptr<Skrivbord>(skrivbord));

    kör(kommando::flytta_volym, [&](QDialog& d) {
        auto& f = static_cast<frmkopierakassett&>(d);
        f.combofilmlista->setCurrentIndex(f.combofilmlista->findText("Mål"));
        f.combofilmlista_Click();
        f.txtkassettnr->setEditText("0007");
        f.Command1->click();
    });
    EXPECT_EQ(svar().sista_text(), "Kopian är gjord, men originalet kunde inte tas bort och finns kvar:\n" + källa
                                       + "0002.flm: [70] - Åtkomst nekad");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    EXPECT_EQ(filens_bytes(mål + "0007.flm"), två);
    EXPECT_EQ(filens_bytes(källa + "0002.flm"), två);
}
