// The shell's small windows: internet search, notes, tip of the day, about box
// and version check.
#include "mainwindow/ui/frmimdb.h"
#include <QDir>
#include "mainwindow/ui/frmnotes.h"
#include "mainwindow/ui/frmom.h"
#include "mainwindow/ui/frmuppdatera_version.h"
#include "mainwindow/ui/frmuppstarttips.h"
#include "mainwindow/versionskontroll.h"
#include "filmlistmiljo.h"

#include "core/app.h"
#include "core/installningar.h"
#include "platform/skal.h"
#include "platform/system.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

QStringList poster(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

QStringList poster(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// An HTTP server on 127.0.0.1 that answers one path with a text and every
// other path with 404.
class Webbplats : public QObject {
public:
    explicit Webbplats(QByteArray text) : m_text(std::move(text))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { svara(s); });
            }
        });
    }
    QString adress() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QStringList begärda;

private:
    void svara(QTcpSocket* s)
    {
        m_begäran += s->readAll();
        if (!m_begäran.contains("\r\n\r\n"))
            return;
        const QByteArray väg = m_begäran.split(' ').value(1);
        m_begäran.clear();
        begärda << QString::fromLatin1(väg);
        const bool finns = väg == "/program/kinovalvet_version.txt";
        const QByteArray kropp = finns ? m_text : QByteArray("saknas");
        s->write((finns ? QByteArray("HTTP/1.1 200 OK\r\n") : QByteArray("HTTP/1.1 404 Not Found\r\n"))
                 + "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(kropp.size())
                 + "\r\nConnection: close\r\n\r\n" + kropp);
        s->disconnectFromHost();
    }
    QTcpServer m_server;
    QByteArray m_text;
    QByteArray m_begäran;
};

} // namespace

class Skalfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        // What the desktop gets: the address in its encoded form.
        skal::sätt_öppnare([this](const QUrl& u) {
            öppnade << QString::fromUtf8(u.toEncoded());
            return true;
        });
    }
    void TearDown() override
    {
        frmimdb::släpp();
        skal::sätt_öppnare([](const QUrl&) { return false; });
        Filmlistmiljo::TearDown();
    }
    // Both site lists as built in, and a default-site file.
    void skriv_sidlistor(const QByteArray& standard = QByteArray())
    {
        for (auto s : {internetsok::Titel, internetsok::Person})
            internetsok::skriv_sidor(internetsok::listfil(s), internetsok::inbyggda_sidor(s));
        if (!standard.isEmpty())
            skriv_fil("internet_search_standard.ini", standard);
    }
    QStringList öppnade;
};

// ---------------------------------------------------------------------------
// Internet search window

TEST_F(Skalfonster, SökfönstretUtanListorFrågarOmÅterställning)
{
    // No: both kinds stay without sites; the quote search still works.
    svar().svara(ui::Svar::Nej);
    frmimdb& f = frmimdb::instans();
    // The question says which lists it restores and why it asks.
    EXPECT_EQ(svar().visade.at(0).text,
              QStringLiteral("Filen med söksidor för filmtitlar (internet_search_titel.ini) finns inte i programmappen. "
                             "Så är det första gången sökfönstret används, och utan listorna finns det inga webbsidor "
                             "att söka på.\n\nVill du återställa listorna över söksidor för filmtitlar och personer "
                             "till programmets inbyggda söksidor?"));
    EXPECT_EQ(svar().visade.at(0).titel, QStringLiteral("Återställ"));
    EXPECT_EQ(f.listtitel->count(), 0);
    f.txttitel->setEditText(QStringLiteral("alien"));
    f.sök_film();
    f.sök_person();
    EXPECT_EQ(svar().visade.size(), 3);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du har inte valt någon webbsida att söka på!"));
    f.txtcitat->setText(QStringLiteral("may the force"));
    f.sök_citat();
    EXPECT_EQ(öppnade, QStringList{QStringLiteral("https://www.imdb.com/Find?select=Quotes&for=may+the+force")});
    EXPECT_FALSE(QFileInfo::exists(internetsok::listfil(internetsok::Titel)));
    frmimdb::släpp();

    // Yes: the built-in lists, sorted, with the film database chosen.
    svar().svara(ui::Svar::Ja);
    frmimdb& g = frmimdb::instans();
    EXPECT_EQ(poster(g.listtitel), (QStringList{"Discshop", "EzyDVD", "Filmdelta", "IMDb"}));
    EXPECT_EQ(poster(g.listedit_pers), (QStringList{"Discshop", "Filmdelta", "IMDb"}));
    EXPECT_EQ(g.listtitel->currentText(), QStringLiteral("IMDb"));
    EXPECT_EQ(g.listedit_titel->currentRow(), 3);
    EXPECT_EQ(g.txtedit_titel1->text(), QStringLiteral("https://www.imdb.com/M/title-substring?title="));
    EXPECT_EQ(g.cmdstandard_titel->toolTip(), QStringLiteral("Sätt IMDb som standardsökare för titlar."));
    EXPECT_EQ(internetsok::läs_sidor(internetsok::listfil(internetsok::Person)).sidor,
              internetsok::inbyggda_sidor(internetsok::Person));

    // "Återställ" with the lists in place names them and what is lost.
    svar().svara(ui::Svar::Nej);
    g.cmdåterställ->click();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Vill du återställa listorna över söksidor för filmtitlar och personer till programmets "
                             "inbyggda söksidor?\n\nSöksidor som du själv har lagt till eller ändrat försvinner."));
}

TEST_F(Skalfonster, SökningarÖppnarKodadeAdresserPåValdSida)
{
    // A default that differs only in letter case chooses nothing; the start then
    // takes IMDb. The person default is Filmdelta.
    skriv_sidlistor("imdb\r\nFilmdelta\r\n");
    frmimdb& f = frmimdb::instans();
    EXPECT_EQ(f.listtitel->currentText(), QStringLiteral("IMDb"));
    EXPECT_EQ(f.listperson->currentText(), QStringLiteral("Filmdelta"));

    f.txttitel->setEditText(QStringLiteral("the big  sleep & co"));
    f.sök_film();
    f.txtperson->setEditText(QStringLiteral("åsa ek"));
    f.sök_person();
    EXPECT_EQ(öppnade,
              (QStringList{QStringLiteral("https://www.imdb.com/M/title-substring?title=The+Big++Sleep+%26+Co&tv=both"),
                           QStringLiteral("https://www.filmdelta.se/search_all.jsp?searchStr=%C3%85sa+Ek")}));

    // The editing fields of the chosen site take part in its searches; a site
    // whose text before the search text is no web address opens nothing.
    f.txtedit_titel1->setText(QStringLiteral("file:///etc/passwd?"));
    f.sök_film();
    EXPECT_EQ(öppnade.size(), 2);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("http:// eller https://")));

    // Clicking a site in the settings list loads it without changing the choice;
    // the next search loads the chosen site again.
    f.listedit_titel->setCurrentRow(0);
    EXPECT_EQ(f.txtedit_titel0->text(), QStringLiteral("Discshop"));
    f.sök_film();
    EXPECT_EQ(f.txtedit_titel0->text(), QStringLiteral("IMDb"));
    EXPECT_EQ(öppnade.size(), 3);
}

TEST_F(Skalfonster, InställningarLäggTillTaBortStandard)
{
    skriv_sidlistor();
    frmimdb& f = frmimdb::instans();
    f.cmdsetup_Click();
    EXPECT_EQ(f.sidor->currentWidget(), f.frame_setup);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.sidor->currentIndex(), 0);

    auto lägg_till = [&](const char* namn, const char* före) {
        f.txtedit_titel0->setText(QString::fromUtf8(namn));
        f.txtedit_titel1->setText(QString::fromUtf8(före));
        f.txtedit_titel2->setText(QStringLiteral("&x=1"));
        f.cmdedit_läggtill_Click(internetsok::Titel);
        return svar().sista_text();
    };
    EXPECT_EQ(lägg_till("", "https://a/?q="), QStringLiteral("Du måste skriva in ett namn för denna inställning!"));
    EXPECT_EQ(lägg_till("imdb", "https://a/?q="), QStringLiteral("Detta namn finns redan i listan. Välj ett annat namn!"));
    EXPECT_TRUE(lägg_till("Skript", "javascript:alert(1)//").contains(QStringLiteral("https://")));
    const QByteArray före = läs_fil("internet_search_titel.ini");
    svar().visade.clear();
    lägg_till("Alfa", "https://alfa.example/?q=");
    EXPECT_TRUE(svar().visade.isEmpty());
    EXPECT_EQ(läs_fil("internet_search_titel.ini"), före + "Alfa\r\nhttps://alfa.example/?q=\r\n&x=1\r\n");
    EXPECT_EQ(poster(f.listtitel).first(), QStringLiteral("Alfa"));
    // No default: after the reload the kind has no site chosen.
    EXPECT_EQ(f.listtitel->currentIndex(), -1);
    f.sök_film();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du har inte valt någon webbsida att söka på!"));

    // IMDb cannot be removed; another site after Yes.
    f.listedit_titel->setCurrentRow(4);
    f.cmdedit_tabort_Click(internetsok::Titel);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du kan inte ta bort IMDb från listan!"));
    f.listedit_titel->setCurrentRow(0);
    svar().svara(ui::Svar::Ja);
    f.cmdedit_tabort_Click(internetsok::Titel);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du ta bort Alfa från listan?"));
    EXPECT_EQ(läs_fil("internet_search_titel.ini"), före);
    f.cmdedit_tabort_Click(internetsok::Titel);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Inget markerat att ta bort!"));

    // "Standard" writes both defaults.
    f.listperson->setCurrentIndex(1);
    f.cmdstandard_Click(internetsok::Person);
    f.listtitel->setCurrentIndex(1);
    f.cmdstandard_Click(internetsok::Titel);
    EXPECT_EQ(läs_fil("internet_search_standard.ini"), QByteArray("EzyDVD\r\nFilmdelta\r\n"));
}

// A default site that cannot be stored is said at once, not lost at the next start.
TEST_F(Skalfonster, StandardSomInteKanSparasSägs)
{
    skriv_sidlistor();
    frmimdb& f = frmimdb::instans();
    ASSERT_TRUE(QDir().mkpath(sökväg("internet_search_standard.ini")));  // a folder where the file should be
    svar().visade.clear();
    f.listtitel->setCurrentIndex(1);
    f.cmdstandard_titel->click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Felmeddelande"));
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Plats: IMDb, standard"))) << svar().sista_text().toStdString();
    // The window keeps the choice for as long as it is open.
    EXPECT_EQ(f.listtitel->currentIndex(), 1);
}

TEST_F(Skalfonster, SkadadSidfilRapporterasEnGångOchLagasVidTillägg)
{
    // The title file ends before its only site's text after the search text.
    skriv_sidlistor();
    skriv_fil("internet_search_titel.ini", "IMDb\r\nhttps://www.imdb.com/find?q=\r\n");
    frmimdb& f = frmimdb::instans();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Ett fel uppstod när söksidor laddades."))) << svar().sista_text().toStdString();

    f.txtedit_titel0->setText(QStringLiteral("Alfa"));
    f.txtedit_titel1->setText(QStringLiteral("https://alfa.example/?q="));
    f.txtedit_titel2->setText(QStringLiteral("&x=1"));
    f.cmdedit_läggtill_Click(internetsok::Titel);
    EXPECT_EQ(svar().visade.size(), 1) << svar().sista_text().toStdString();
    EXPECT_EQ(läs_fil("internet_search_titel.ini"),
              QByteArray("IMDb\r\nhttps://www.imdb.com/find?q=\r\n\r\nAlfa\r\nhttps://alfa.example/?q=\r\n&x=1\r\n"));
    EXPECT_EQ(poster(f.listedit_titel), (QStringList{"Alfa", "IMDb"}));

    // Each site searches on its own template.
    öppnade.clear();
    f.listtitel->setCurrentIndex(0);
    f.txttitel->setEditText(QStringLiteral("x"));
    f.sök_film();
    f.listtitel->setCurrentIndex(1);
    f.sök_film();
    EXPECT_EQ(öppnade, (QStringList{"https://alfa.example/?q=X&x=1", "https://www.imdb.com/find?q=X"}));
}

TEST_F(Skalfonster, SökningarStannarPåMallensVärd)
{
    skriv_sidlistor();
    frmimdb& f = frmimdb::instans();
    const QStringList mallar = {"http://www.example.com", "http://www.example.com:", "https://example.org?q=",
                                "https://example.org/sok/", "http://user@", "https://example.org#"};
    const QStringList titlar = {"x.example.org", "@evil.example", ":8080", "/../x", ".evil", "#a?b"};
    f.txtedit_titel2->clear();
    for (const QString& mall : mallar) {
        f.txtedit_titel1->setText(mall);
        öppnade.clear();
        for (const QString& titel : titlar) {
            f.txttitel->setEditText(titel);
            f.sök_film();
        }
        for (const QString& adress : öppnade)
            EXPECT_EQ(QUrl(adress).host(), QUrl(mall).host()) << adress.toStdString();
        // A template whose host the title could continue opens nothing and says why.
        const bool giltig = mall.contains(u'?') || mall.contains(u'#') || mall.endsWith(u'/');
        EXPECT_EQ(öppnade.size(), giltig ? titlar.size() : 0) << mall.toStdString();
        if (!giltig)
            EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("följt av / eller ?"))) << mall.toStdString();
    }
}

TEST_F(Skalfonster, LaddbegäranGerVolymensKandidater)
{
    skriv_sidlistor();
    volympost v = testvolym({QStringLiteral("Främlingen"), QStringLiteral("Andra")});
    v.film[0].orginaltitel = QStringLiteral("The Stranger");
    v.film[0].skådespelare = QStringLiteral("Anna Ek, Bo Lind");
    v.film[0].regissör = QStringLiteral("Cia Berg");
    v.film[0].manus = QStringLiteral("Cia Berg");
    skriv_volym(12, v);
    skriv_volym(13, testvolym({QStringLiteral("Annat format")}), QStringLiteral("Kinovalvet500"));

    frmimdb& f = frmimdb::instans();
    f.sätt_laddbegäran(QStringLiteral("0012-01"));
    EXPECT_EQ(f.personkandidater(), (QStringList{"Anna Ek", "Bo Lind", "Cia Berg", "Cia Berg"}));
    EXPECT_EQ(f.titelkandidater(), (QStringList{"Främlingen", "The Stranger"}));
    EXPECT_EQ(f.txttitel->currentText(), QStringLiteral("The Stranger"));
    EXPECT_EQ(f.txtperson->currentText(), QStringLiteral("Anna Ek"));
    // The same request again changes nothing.
    f.sätt_laddbegäran(QStringLiteral("0012-01"));
    EXPECT_EQ(f.titelkandidater().size(), 2);

    // A volume of another format gives nothing of an earlier volume.
    f.töm_kandidater();
    EXPECT_THROW(f.sätt_laddbegäran(QStringLiteral("0013-00")), Fel);
    EXPECT_TRUE(f.titelkandidater().isEmpty());
    EXPECT_THROW(f.sätt_laddbegäran(QStringLiteral("0099-00")), Fel);
}

// ---------------------------------------------------------------------------
// Notes

TEST_F(Skalfonster, AnteckningarFörstaOk)
{
    frmnotes::visa();
    frmnotes& f = app().del<frmnotes>();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(poster(f.List1), (QStringList{"Sida 1", "Sida 2", "Sida 3", "Sida 4"}));
    EXPECT_EQ(f.Text[3]->toPlainText(), QStringLiteral("(egna anteckningar)"));
    EXPECT_EQ(f.chkändrat, 0);
    f.List1->setCurrentRow(1);
    EXPECT_EQ(f.sidor->currentWidget(), f.Text[1]);
    f.Text[1]->setPlainText(QStringLiteral("Se \"Alien\"\nigen"));
    EXPECT_EQ(f.chkändrat, 1);
    f.Command1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(läs_fil("notes.txt"), crlf({"\"(egna anteckningar)\"", "\"Se 'Alien'", "igen\"", "\"(egna anteckningar)\"",
                                          "\"(egna anteckningar)\"", "\"Sida 1\"", "\"Sida 2\"", "\"Sida 3\"",
                                          "\"Sida 4\""}));
    // Shown again: the file is read anew, the page shown last in front.
    frmnotes::visa();
    EXPECT_EQ(f.Text[1]->toPlainText(), QStringLiteral("Se 'Alien'\nigen"));
    EXPECT_EQ(f.sidor->currentIndex(), 1);
    EXPECT_EQ(f.chkändrat, 0);
}

TEST_F(Skalfonster, AnteckningarStängsUtanAttSpara)
{
    skriv_fil("notes.txt", crlf({"\"ett\"", "\"två\"", "\"tre\"", "\"fyra\""}));
    frmnotes::visa();
    frmnotes& f = app().del<frmnotes>();
    EXPECT_EQ(f.Text[2]->toPlainText(), QStringLiteral("tre"));

    // A rename is no change: the close box asks nothing, and the next opening
    // shows the old title.
    f.List1->setCurrentRow(1);
    svar().skriv(QStringLiteral("Att \"se\""));
    f.List1_DblClick();
    EXPECT_EQ(f.List1->item(1)->text(), QStringLiteral("Att 'se'"));
    svar().skriv(std::nullopt);
    f.List1_DblClick();
    EXPECT_EQ(f.List1->item(1)->text(), QStringLiteral("Att 'se'"));
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(svar().visade.isEmpty());
    frmnotes::visa();
    EXPECT_EQ(f.List1->item(1)->text(), QStringLiteral("Sida 2"));

    // Typing, then the close box: the question; No discards.
    f.Text[2]->setPlainText(QStringLiteral("ändrad"));
    svar().svara(ui::Svar::Nej);
    f.close();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Anteckningarna är ändrade. Vill du spara ändringarna?"));
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Spara ändringar"));
    frmnotes::visa();
    EXPECT_EQ(f.Text[2]->toPlainText(), QStringLiteral("tre"));

    // Avbryt discards too; without a file page 2 keeps what was typed.
    QFile::remove(sökväg("notes.txt"));
    f.Text[1]->setPlainText(QStringLiteral("skrivet"));
    f.Command2->click();
    EXPECT_FALSE(f.isVisible());
    frmnotes::visa();
    EXPECT_EQ(f.Text[0]->toPlainText(), QString());
    EXPECT_EQ(f.Text[1]->toPlainText(), QStringLiteral("skrivet"));
}

// A page title is one line of the page list: a line break pasted into the
// rename box, or left in the file by another writer, is a space, and the file
// holds every title on one line.
TEST_F(Skalfonster, AnteckningarnasSidtitelÄrEnRad)
{
    skriv_fil("notes.txt", "\"ett\"\r\n\"två\"\r\n\"tre\"\r\n\"fyra\"\r\n\"Gammal\ntitel\"\r\n");
    frmnotes::visa();
    frmnotes& f = app().del<frmnotes>();
    EXPECT_EQ(f.List1->item(0)->text(), QStringLiteral("Gammal titel"));

    // Renamed by a double click on the entry.
    QListWidgetItem* andra = f.List1->item(1);
    const QPoint mitt = f.List1->visualItemRect(andra).center();
    svar().skriv(QStringLiteral("Att se\r\nigen"));
    QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {}, mitt);
    QTest::mouseDClick(f.List1->viewport(), Qt::LeftButton, {}, mitt);
    ASSERT_EQ(svar().frågade.size(), 1);
    EXPECT_EQ(andra->text(), QStringLiteral("Att se igen"));
    f.Command1->click();
    EXPECT_EQ(läs_fil("notes.txt"), crlf({"\"ett\"", "\"tv\xe5\"", "\"tre\"", "\"fyra\"", "\"Gammal titel\"",
                                          "\"Att se igen\"", "\"Sida 3\"", "\"Sida 4\""}));
}

// ---------------------------------------------------------------------------
// Tip of the day

TEST_F(Skalfonster, TipsStegasIEnRing)
{
    skriv_fil("tips.ini", "Ett\r\n\r\nTv\xE5\r\nTre\r\n");
    inställningar().sätt_visa_tips_vid_start(true);
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmuppstarttips&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dagens tips"));
        EXPECT_EQ(f.antal_tips, 3);
        EXPECT_TRUE(f.chkvisaviduppstart->isChecked());
        f.visa_tips(3);
        f.Command2->click();
        EXPECT_EQ(f.lblTipText->text(), QStringLiteral("Ett"));
        f.Command3->click();
        EXPECT_EQ(f.lblTipText->text(), QStringLiteral("Tre"));
        f.Command3->click();
        EXPECT_EQ(f.lblTipText->text(), QStringLiteral("Två"));
        // A double click copies exactly the tip.
        QTest::mouseDClick(f.lblTipText, Qt::LeftButton);
        EXPECT_EQ(systemtjanst::urklipp_text(), QStringLiteral("Två"));
        // Shift and a click on the window's own surface open the tip file;
        // with Ctrl too nothing happens.
        f.Form_MouseUp(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_TRUE(öppnade.isEmpty());
        f.Form_MouseUp(Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(öppnade, QStringList{QString::fromUtf8(QUrl::fromLocalFile(sökväg("tips.ini")).toEncoded())});
        // The close box stores nothing.
        f.chkvisaviduppstart->setChecked(false);
        f.close();
    });
    frmuppstarttips::visa_modalt();
    EXPECT_TRUE(app().inställningar.visa_tips_vid_start);
    EXPECT_EQ(frmuppstarttips::öppet(), nullptr);

    // OK and Esc store the check box.
    svar().hantera([](QDialog& d) {
        auto& f = static_cast<frmuppstarttips&>(d);
        f.chkvisaviduppstart->setChecked(false);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    frmuppstarttips::visa_modalt();
    EXPECT_FALSE(app().inställningar.visa_tips_vid_start);
}

TEST_F(Skalfonster, UtanTipsfilÄrTipsetTomt)
{
    frmuppstarttips f;
    EXPECT_EQ(f.antal_tips, 0);
    EXPECT_EQ(f.lbltipsnr, 1);
    EXPECT_EQ(f.lblTipText->text(), QString());
    f.Command3->click();
    EXPECT_EQ(f.lblTipText->text(), QStringLiteral("---"));
    f.Command2->click();
    EXPECT_EQ(f.lblTipText->text(), QString());
}

// Without a tip no empty window opens: not at the start, and the command says
// why instead.
TEST_F(Skalfonster, UtanTipsVisasIngetTomtFönster)
{
    for (const QByteArray& fil : {QByteArray("<saknas>"), QByteArray("\r\n\r\n")}) {
        QFile::remove(sökväg("tips.ini"));
        if (fil != "<saknas>")
            skriv_fil("tips.ini", fil);
        svar().visade.clear();
        frmuppstarttips::visa_vid_start(nullptr);
        EXPECT_EQ(frmuppstarttips::öppet(), nullptr);
        frmuppstarttips::visa_modalt();
        EXPECT_TRUE(svar().modala.isEmpty());
        ASSERT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(svar().sista_text(),
                  QStringLiteral("Det finns inga tips att visa. Tipsen läses från filen tips.ini i programmets mapp."));
    }
    // One tip is enough for the window at the start.
    skriv_fil("tips.ini", "Ett tips\r\n");
    frmuppstarttips::visa_vid_start(nullptr);
    ASSERT_NE(frmuppstarttips::öppet(), nullptr);
    EXPECT_EQ(frmuppstarttips::öppet()->lblTipText->text(), QStringLiteral("Ett tips"));
    frmuppstarttips::öppet()->close();
}

// ---------------------------------------------------------------------------
// About box and version check

TEST_F(Skalfonster, OmRutanVisarVersionOchDatum)
{
    int visningar = 0;
    for (int i = 0; i < 2; ++i)
        svar().hantera([&](QDialog& d) {
            d.show();
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Om Kinovalvet"));
            EXPECT_EQ(static_cast<frmom&>(d).lbltext->text(), QStringLiteral("\nVersion: 6.00\nDatum: 2007-02-24"));
            static_cast<frmom&>(d).Label5_Click();
            static_cast<frmom&>(d).Label4_Click();
            d.close();
            ++visningar;
        });
    frmom::visa();
    frmom* första = &app().del<frmom>();
    frmom::visa();
    EXPECT_EQ(visningar, 2);
    EXPECT_EQ(&app().del<frmom>(), första);
    EXPECT_FALSE(första->isVisible());
    EXPECT_EQ(öppnade.count(app().inställningar.hemsida), 2);
    EXPECT_EQ(öppnade.count(QStringLiteral("mailto:") + app().inställningar.epost), 2);
}

TEST_F(Skalfonster, VersionskontrollMotLokalWebbplats)
{
    frmuppdatera_version f;
    EXPECT_EQ(f.lblversion->text(), QStringLiteral("Aktuell version: 6.00"));
    EXPECT_TRUE(f.Label5->isHidden());

    // A version text left from before never stands in for the download.
    skriv_fil("_version.tmp", "999\r\n");
    struct Fall { QByteArray text; const char* visas; bool länk; };
    const Fall fall[] = {
        {"611\r\n", "Nyaste version: 6.11", true},
        {"\"600\",2007-02-24\r\n", "Nyaste version: 6.00 (du har den senaste versionen)", false},
        {"1000", "Nyaste version: 10.00", true},
    };
    for (const Fall& c : fall) {
        Webbplats egen(c.text);
        inställningar().sätt_webbplats(egen.adress());
        f.Label5->hide();
        f.cmdsökuppdatering->click();
        EXPECT_EQ(f.lblnyversion->text(), QString::fromUtf8(c.visas)) << c.text.constData();
        EXPECT_EQ(!f.Label5->isHidden(), c.länk) << c.text.constData();
        EXPECT_EQ(egen.begärda, QStringList{"/program/kinovalvet_version.txt"});
        EXPECT_FALSE(QFileInfo::exists(sökväg("_version.tmp")));
        EXPECT_TRUE(f.lblvänta->isHidden());
    }
    f.Label5_Click();
    EXPECT_EQ(öppnade.last(), app().inställningar.webbplats + QStringLiteral("/info_kv.html"));
    EXPECT_TRUE(svar().visade.isEmpty());

    // A text that is no version: the error box, the label as it was.
    Webbplats skräp("<html>fel</html>");
    inställningar().sätt_webbplats(skräp.adress());
    f.cmdsökuppdatering->click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Ett fel uppstod")));
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Plats: Uppdatera version, sök")));
    EXPECT_EQ(f.lblnyversion->text(), QStringLiteral("Nyaste version: 10.00"));

    // No such file on the server, and no server at all: said so, no error box.
    skriv_fil("_version.tmp", "999\r\n");
    inställningar().sätt_webbplats(skräp.adress() + QStringLiteral("/saknas"));
    f.cmdsökuppdatering->click();
    EXPECT_EQ(f.lblnyversion->text(), QStringLiteral("Nyaste version: ?\n(kunde inte hämta versionsuppgiften)"));
    EXPECT_TRUE(f.lblnyversion->text().startsWith(QStringLiteral("Nyaste version: ?")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("_version.tmp")));
    QTcpServer stängd;
    stängd.listen(QHostAddress::LocalHost);
    const quint16 port = stängd.serverPort();
    stängd.close();
    inställningar().sätt_webbplats(QStringLiteral("http://127.0.0.1:%1").arg(port));
    f.lblnyversion->clear();
    f.cmdsökuppdatering->click();
    EXPECT_EQ(f.lblnyversion->text(), QStringLiteral("Nyaste version: ?\n(kunde inte hämta versionsuppgiften)"));
    EXPECT_EQ(svar().visade.size(), 1);
}
