#include "core/ui/openfile.h"
#include "core/textfil.h"
#include "platform/hjalpvisare.h"
#include "platform/skal.h"
#include "platform/skrivare.h"
#include "testmiljo.h"
#include "core/installningar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>


class Openfile : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        skal::sätt_öppnare([this](const QUrl& u) { öppnade << u; return true; });
    }
    void TearDown() override
    {
        skal::sätt_öppnare([](const QUrl&) { return false; });
        Testmiljo::TearDown();
    }
    QList<QUrl> öppnade;
};

TEST_F(Openfile, SkaletsBeslut)
{
    skriv_fil("dok.html", "<p>x</p>");
    skriv_fil("skript.sh", "#!/bin/sh\n");
    skriv_fil("start.desktop", "[Desktop Entry]\n");
    skriv_fil("prog", "x");
    QFile::setPermissions(sökväg("prog"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const struct { QString adress; skal::Beslut beslut; } fall[] = {
        {QStringLiteral("https://example.org/sök?q=ö"), skal::Beslut::Öppna},
        {QStringLiteral("http://example.org"), skal::Beslut::Öppna},
        {QStringLiteral("mailto:a@example.org"), skal::Beslut::Öppna},
        {sökväg("dok.html"), skal::Beslut::Öppna},
        {m_programmapp, skal::Beslut::Öppna},
        {sökväg("skript.sh"), skal::Beslut::FrågaFörst},
        {sökväg("start.desktop"), skal::Beslut::FrågaFörst},
        {sökväg("prog"), skal::Beslut::FrågaFörst},
        {QStringLiteral("ftp://example.org/x"), skal::Beslut::FrågaFörst},
        {QStringLiteral("javascript:alert(1)"), skal::Beslut::FrågaFörst},
        {sökväg("saknas/x.txt"), skal::Beslut::Saknas},
        {QStringLiteral("C:\\Filmer\\x.txt"), skal::Beslut::Saknas},
    };
    for (const auto& f : fall)
        EXPECT_EQ(skal::bedöm(f.adress), f.beslut) << f.adress.toStdString();
}

TEST_F(Openfile, ÖppnaFilFrågarVarnarOchÖppnar)
{
    openfile::öppna_fil(QStringLiteral("https://example.org"));
    ASSERT_EQ(öppnade.size(), 1);
    EXPECT_TRUE(svar().visade.isEmpty());

    const QString saknad = sökväg("finns/inte.txt");
    openfile::öppna_fil(saknad);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Sökvägen saknas!\n") + saknad);
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    EXPECT_EQ(öppnade.size(), 1);

    skriv_fil("x.sh", "#!/bin/sh\n");
    svar().svara(ui::Svar::Nej);
    openfile::öppna_fil(sökväg("x.sh"));
    EXPECT_EQ(öppnade.size(), 1);
    svar().svara(ui::Svar::Ja);
    openfile::öppna_fil(sökväg("x.sh"));
    EXPECT_EQ(öppnade.size(), 2);
    EXPECT_EQ(öppnade.back(), QUrl::fromLocalFile(sökväg("x.sh")));
}

// A desktop that cannot open an address or a folder is not silent: the user is
// told, and the caller learns it too.
TEST_F(Openfile, SkrivbordetSomInteKanÖppnaMeddelas)
{
    skal::sätt_öppnare([this](const QUrl& u) { öppnade << u; return false; });
    for (const QString& adress : {QStringLiteral("https://example.org/"), m_programmapp,
                                  QStringLiteral("mailto:a@example.org")}) {
        svar().visade.clear();
        EXPECT_FALSE(openfile::öppna_fil(adress)) << adress.toStdString();
        ASSERT_EQ(svar().visade.size(), 1) << adress.toStdString();
        EXPECT_EQ(svar().visade[0].text,
                  QStringLiteral("Kunde inte öppna ''") + adress +
                      QStringLiteral("''!\nKontrollera att det finns ett program som kan öppna den här typen av fil "
                                     "eller adress."));
        EXPECT_TRUE(svar().visade[0].text.contains(adress));
        EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
    }
    EXPECT_EQ(öppnade.size(), 3);
    skal::sätt_öppnare([this](const QUrl& u) { öppnade << u; return true; });
    svar().visade.clear();
    EXPECT_TRUE(openfile::öppna_fil(QStringLiteral("https://example.org/")));
    EXPECT_TRUE(svar().visade.isEmpty());
}

// A relative path is checked, asked about and handed over as one absolute path.
TEST_F(Openfile, RelativSökvägGörsAbsolut)
{
    const QString förra = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_programmapp));
    skriv_fil("dok.txt", "x");
    skriv_fil("x.sh", "#!/bin/sh\n");

    EXPECT_TRUE(openfile::öppna_fil(QStringLiteral("dok.txt")));
    EXPECT_TRUE(openfile::öppna_fil(QStringLiteral("file:dok.txt")));
    EXPECT_EQ(öppnade, (QList<QUrl>{QUrl::fromLocalFile(sökväg("dok.txt")), QUrl::fromLocalFile(sökväg("dok.txt"))}));

    EXPECT_FALSE(openfile::öppna_fil(QStringLiteral("saknas/inte.txt")));
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Sökvägen saknas!\n") + sökväg("saknas/inte.txt"));

    svar().svara(ui::Svar::Nej);
    EXPECT_FALSE(openfile::öppna_fil(QStringLiteral("./x.sh")));
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("''") + sökväg("x.sh") + QStringLiteral("'' kan vara")));
    EXPECT_EQ(öppnade.size(), 2);
    QDir::setCurrent(förra);
}

// The help's own pages show in the viewer; every other link goes through the
// program's safe open: web and mail at once, files after the check.
TEST_F(Openfile, HjälpensLänkarÖppnasSäkert)
{
    const QByteArray sparad = qgetenv("KV_HELP_DIR");
    const QString mapp = m_tmp.path() + "/hjälp";
    QDir().mkpath(mapp);
    auto skriv = [&](const QString& namn, const QByteArray& html) {
        QFile f(mapp + u'/' + namn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
    };
    skriv(QStringLiteral("index.html"), "<h1>Inneh\xE5ll</h1>");
    skriv(QStringLiteral("Fildialog.html"), "<h1>Fildialog</h1>");
    skriv(QStringLiteral("Frågor.html"), "<h1>Fr\xE5gor</h1><p>Svar</p>");
    skriv(QStringLiteral("exempel.txt"), "x");
    skriv(QStringLiteral("verktyg.sh"), "#!/bin/sh\n");
    qputenv("KV_HELP_DIR", mapp.toUtf8());
    openfile::visa_hjälp(QStringLiteral("Fildialog"));
    auto* v = app().finns<Hjalpvisare>();
    ASSERT_NE(v, nullptr);
    auto klicka = [&](const char* href) { Q_EMIT v->text()->anchorClicked(QUrl(QString::fromUtf8(href))); };

    klicka("Fr%C3%A5gor.html#svar");
    EXPECT_EQ(v->text()->source().toLocalFile(), mapp + QStringLiteral("/Frågor.html"));
    EXPECT_TRUE(v->text()->toPlainText().contains(QStringLiteral("Svar")));
    EXPECT_TRUE(öppnade.isEmpty());

    klicka("https://example.org/hjälp");
    klicka("mailto:support@example.org");
    klicka("exempel.txt");
    EXPECT_EQ(öppnade, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/hjälp")),
                                    QUrl(QStringLiteral("mailto:support@example.org")),
                                    QUrl::fromLocalFile(mapp + QStringLiteral("/exempel.txt"))}));
    EXPECT_TRUE(svar().visade.isEmpty());

    // A script asks first; a missing file and a foreign scheme are not opened
    // without a word.
    svar().svara(ui::Svar::Nej);
    klicka("verktyg.sh");
    klicka("saknas.pdf");
    svar().svara(ui::Svar::Nej);
    klicka("javascript:alert(1)");
    EXPECT_EQ(öppnade.size(), 3);
    ASSERT_EQ(svar().visade.size(), 3);
    EXPECT_EQ(svar().visade[1].text, QStringLiteral("Sökvägen saknas!\n") + mapp + QStringLiteral("/saknas.pdf"));
    EXPECT_EQ(svar().visade[2].ikon, ui::Ikon::Fråga);
    qputenv("KV_HELP_DIR", sparad);
}

TEST_F(Openfile, RaderaTillPapperskorgenEllerFörGott)
{
    skriv_fil("a.jpg", "a");
    skriv_fil("b.jpg", "b");
    inställningar().sätt_papperskorgen(1);
    openfile::radera_fil(sökväg("a.jpg"));
    EXPECT_FALSE(QFile::exists(sökväg("a.jpg")));
    const QDir papperskorg(m_tmp.path() + QStringLiteral("/xdg/Trash/files"));
    EXPECT_TRUE(papperskorg.exists(QStringLiteral("a.jpg")));

    inställningar().sätt_papperskorgen(0);
    openfile::radera_fil(sökväg("b.jpg"));
    EXPECT_FALSE(QFile::exists(sökväg("b.jpg")));
    EXPECT_FALSE(papperskorg.exists(QStringLiteral("b.jpg")));

    for (int korg : {0, 1}) {
        inställningar().sätt_papperskorgen(korg);
        try { openfile::radera_fil(sökväg("saknas.jpg")); ADD_FAILURE(); } catch (const Fel& f) { EXPECT_EQ(f.nummer, 53); }
    }
}

// When the trash cannot take a file the user is told why and chooses: No keeps
// the file (and the caller hears it was not deleted), Yes deletes it for good.
TEST_F(Openfile, PapperskorgenFungerarInteOchAnvändarenFrågas)
{
    skriv_fil("hinder", "ingen mapp");
    qputenv("XDG_DATA_HOME", sökväg("hinder/data").toUtf8());
    skriv_fil("a.jpg", "a");
    inställningar().sätt_papperskorgen(1);
    try {
        openfile::radera_fil(sökväg("a.jpg"));
        ADD_FAILURE();
    } catch (const Fel& f) {
        EXPECT_EQ(f.nummer, 75);
        EXPECT_EQ(f.beskrivning, QStringLiteral("Filen raderades inte"));
    }
    EXPECT_TRUE(QFile::exists(sökväg("a.jpg")));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Filen kunde inte flyttas till papperskorgen:\n") + sökväg("a.jpg")
                                         + QStringLiteral("\n\nPapperskorgen: ") + sökväg("hinder/data/Trash")
                                         + QStringLiteral("\nPapperskorgen ''") + sökväg("hinder/data/Trash")
                                         + QStringLiteral("'' kunde inte skapas.\n\nVill du radera filen för gott?"));
    EXPECT_EQ(svar().visade[0].knappar, ui::Knappar::JaNej);
    EXPECT_EQ(svar().visade[0].standardknapp, 2);

    svar().svara(ui::Svar::Ja);
    openfile::radera_fil(sökväg("a.jpg"));
    EXPECT_FALSE(QFile::exists(sökväg("a.jpg")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("hinder/data")));
    EXPECT_EQ(svar().visade.size(), 2);
}

TEST_F(Openfile, HjälpSaknasOchHjälpÄmne)
{
    const QByteArray sparad = qgetenv("KV_HELP_DIR");
    qputenv("KV_HELP_DIR", (m_tmp.path() + "/ingenhjälp").toUtf8());
    openfile::visa_hjälp(QStringLiteral("Fildialog"));
    // Only when no installed help is found beside the test program either.
    if (hjalp::hjälpmapp().isEmpty()) {
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Programmets hjälpfil saknas!"));
    }

    const QString mapp = m_tmp.path() + "/hjälp";
    QDir().mkpath(mapp);
    auto skriv = [&](const QString& namn, const QByteArray& html) {
        QFile f(mapp + u'/' + namn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
    };
    skriv(QStringLiteral("index.html"), "<h1>Inneh\xE5ll</h1>");
    skriv(QStringLiteral("Börja här.html"), "<h1>B\xF6rja h\xE4r</h1><p>Filmlistor och volymer</p>");
    skriv(QStringLiteral("Fildialog.html"), "<h1>Fildialog</h1><p>V\xE4lj fil</p>");
    qputenv("KV_HELP_DIR", mapp.toUtf8());
    svar().visade.clear();
    openfile::visa_hjälp(QStringLiteral("börja här"));
    EXPECT_TRUE(svar().visade.isEmpty());
    auto* v = app().finns<Hjalpvisare>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->visat_ämne(), QStringLiteral("Börja här"));
    EXPECT_TRUE(v->text()->toPlainText().contains(QStringLiteral("Filmlistor")));
    EXPECT_EQ(hjalp::sök(mapp, QStringLiteral("välj")), QStringList{QStringLiteral("Fildialog")});
    skriv(QStringLiteral("Lägg till-Ta bort filmlista.html"), "<h1>Filmlistor</h1>");
    openfile::visa_hjälp(QStringLiteral("Lägg till/Ta bort filmlista"));
    EXPECT_EQ(v->visat_ämne(), QStringLiteral("Lägg till-Ta bort filmlista"));
    openfile::visa_hjälp(QStringLiteral("Okänt ämne"));
    EXPECT_TRUE(v->visat_ämne().isEmpty());
    qputenv("KV_HELP_DIR", sparad);
}

// Help asked for from a modal dialog takes clicks while the dialog stays open,
// also under a second dialog opened over the first, and after they close.
TEST_F(Openfile, HjälpenTarKlickMedanEnDialogÄrÖppen)
{
    ASSERT_FALSE(hjalp::hjälpmapp().isEmpty());
    // A click on one of the viewer's page tabs, sent as the desktop sends it, so
    // that a window blocked by a modal dialog does not receive it.
    auto klicka_flik = [](Hjalpvisare& v, int flik) {
        QTabBar* flikar = v.findChild<QTabBar*>();
        const QPoint punkt = flikar->mapTo(&v, flikar->tabRect(flik).center());
        QTest::mouseClick(v.windowHandle(), Qt::LeftButton, {}, punkt);
        QCoreApplication::processEvents();
        return flikar->currentIndex() == flik;
    };

    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QCoreApplication::processEvents();
    openfile::visa_hjälp(QStringLiteral("Börja här"));
    auto* v = app().finns<Hjalpvisare>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    EXPECT_TRUE(klicka_flik(*v, 1));

    QDialog fråga(&dialog);
    fråga.setWindowModality(Qt::ApplicationModal);
    fråga.show();
    QCoreApplication::processEvents();
    openfile::visa_hjälp(QStringLiteral("Fildialog"));
    EXPECT_TRUE(klicka_flik(*v, 2));
    fråga.hide();
    EXPECT_TRUE(klicka_flik(*v, 0));
    EXPECT_EQ(v->windowHandle()->transientParent(), dialog.windowHandle());
    dialog.hide();
    EXPECT_TRUE(klicka_flik(*v, 1));
    EXPECT_EQ(v->windowHandle()->transientParent(), nullptr);
    // The dialogs do not own the viewer.
    EXPECT_EQ(v->parent(), nullptr);
}

// The index opened anew shows every keyword, not those of the last word typed.
TEST_F(Openfile, HjälpindexetBörjarUtanGammaltSökord)
{
    openfile::visa_hjälp(QStringLiteral("Finns inget sådant ämne"));
    auto* v = app().finns<Hjalpvisare>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->lista()->count(), 0);
    const int alla = hjalp::nyckelord(hjalp::hjälpmapp()).size();
    ASSERT_GT(alla, 1);
    openfile::visa_hjälpsida(openfile::Hjälpsida::Index);
    EXPECT_TRUE(v->sökfält()->text().isEmpty());
    EXPECT_EQ(v->lista()->count(), alla);
    // A word typed and emptied again shows every keyword too.
    v->sökfält()->setText(QStringLiteral("Fil"));
    EXPECT_LT(v->lista()->count(), alla);
    v->sökfält()->clear();
    EXPECT_EQ(v->lista()->count(), alla);
    // A known topic from another window's help button also starts afresh.
    v->sökfält()->setText(QStringLiteral("Fil"));
    openfile::visa_hjälp(QStringLiteral("Börja här"));
    EXPECT_TRUE(v->sökfält()->text().isEmpty());
    EXPECT_EQ(v->lista()->count(), alla);
}

// A menu entry that ends in "..." at the end of a sentence gets no fourth dot.
TEST_F(Openfile, HjälpsidornaHarIngaFyraPunkter)
{
    const QString mapp = hjalp::hjälpmapp();
    ASSERT_FALSE(mapp.isEmpty());
    for (const QString& ord : hjalp::nyckelord(mapp)) {
        QTextDocument sida;
        sida.setHtml(textfil::läs(hjalp::sida_för(mapp, ord)));
        EXPECT_FALSE(sida.toPlainText().contains(QStringLiteral("...."))) << ord.toStdString();
    }
}

// A PDF file is written whole or not at all: a target that cannot take it is
// left as it was (nothing where there was nothing, the old bytes where there
// was a file), with no temporary file beside it, and the reason in words.
TEST_F(Openfile, UtskriftTillPdfHelEllerInte)
{
    skriv_fil("lista.html", "<html><body><h1>Filmlista</h1><p>S\xE5ngen</p></body></html>");
    skriv_fil("vanlig.txt", "x");
    skriv_fil("ersätts.pdf", "gammal");
    skriv_fil("skyddad.pdf", "gammal");
    QFile::setPermissions(sökväg("skyddad.pdf"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    QDir().mkpath(sökväg("mapp.pdf"));

    for (const char* namn : {"ny.pdf", "ersätts.pdf"}) {
        const skrivare::Utskrift r = skrivare::skriv_ut_pdf(sökväg("lista.html"), sökväg(namn));
        EXPECT_TRUE(r.klar()) << namn << ": " << (r.fel ? r.fel->beskrivning.toStdString() : std::string());
        EXPECT_TRUE(läs_fil(namn).startsWith("%PDF")) << namn;
    }

    const struct {
        const char* mål;
        int nummer;
        const char* orsak;
        const char* kvar;  // the bytes left at the path; null: nothing
    } fall[] = {
        {"vanlig.txt/ut.pdf", 76, "Sökvägen hittades inte", nullptr},
        {"saknas/ut.pdf", 76, "Sökvägen hittades inte", nullptr},
        {"skyddad.pdf", 75, "Filen är skrivskyddad", "gammal"},
        {"mapp.pdf", 75, "Det är en mapp", nullptr},
    };
    for (const auto& f : fall) {
        const QString mål = sökväg(QString::fromUtf8(f.mål));
        const skrivare::Utskrift r = skrivare::skriv_ut_pdf(sökväg("lista.html"), mål);
        ASSERT_TRUE(r.fel) << f.mål;
        EXPECT_FALSE(r.klar());
        EXPECT_EQ(r.fel->nummer, f.nummer) << f.mål;
        EXPECT_EQ(r.fel->beskrivning, QStringLiteral("Utskriften kunde inte sparas i ") + QDir::toNativeSeparators(mål)
                                          + QStringLiteral(": ") + QString::fromUtf8(f.orsak));
        if (f.kvar)
            EXPECT_EQ(läs_fil(QString::fromUtf8(f.mål)), QByteArray(f.kvar)) << f.mål;
        else
            EXPECT_FALSE(QFileInfo(mål).isFile()) << f.mål;
    }
    EXPECT_TRUE(QFileInfo(sökväg("mapp.pdf")).isDir());
    EXPECT_EQ(QDir(m_programmapp).entryList({QStringLiteral("*.kvtmp-*")}, QDir::Files | QDir::Hidden), QStringList());

    // A page that cannot be read: the reader's error, and no file.
    const skrivare::Utskrift saknas = skrivare::skriv_ut_pdf(sökväg("saknas.html"), sökväg("x.pdf"));
    ASSERT_TRUE(saknas.fel);
    EXPECT_EQ(saknas.fel->nummer, Fel::FilenSaknas);
    EXPECT_FALSE(QFileInfo::exists(sökväg("x.pdf")));
}

// A folder the user may not write: neither a new file nor a changed old one.
TEST_F(Openfile, UtskriftTillPdfIMappSomInteFårSkrivas)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    skriv_fil("lista.html", "<p>Filmlista</p>");
    QDir().mkpath(sökväg("låst"));
    skriv_fil("låst/gammal.pdf", "gammal");
    QFile::setPermissions(sökväg("låst"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const char* namn : {"låst/ny.pdf", "låst/gammal.pdf"}) {
        const QString mål = sökväg(QString::fromUtf8(namn));
        const skrivare::Utskrift r = skrivare::skriv_ut_pdf(sökväg("lista.html"), mål);
        ASSERT_TRUE(r.fel) << namn;
        EXPECT_EQ(r.fel->nummer, Fel::SokvagsAtkomst);
        EXPECT_EQ(r.fel->beskrivning, QStringLiteral("Utskriften kunde inte sparas i ") + QDir::toNativeSeparators(mål)
                                          + QStringLiteral(": Fel vid åtkomst till sökväg/fil"));
    }
    EXPECT_FALSE(QFileInfo::exists(sökväg("låst/ny.pdf")));
    EXPECT_EQ(läs_fil("låst/gammal.pdf"), QByteArray("gammal"));
    QFile::setPermissions(sökväg("låst"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Openfile, SkrivUtFilGårGenomUtskriftsdialogen)
{
    skriv_fil("lista.txt", "Volym 0001\r\nNosferatu\r\n");
    const QString pdf = sökväg("lista.pdf");
    svar().hantera([&](QDialog& d) {
        // Accepting copies the dialog's choices into the printer; the test's
        // own choice (a PDF file) comes after.
        d.accept();
        auto& p = *static_cast<QPrintDialog&>(d).printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    EXPECT_TRUE(openfile::skriv_ut_fil(sökväg("lista.txt")).klar());
    EXPECT_TRUE(läs_fil("lista.pdf").startsWith("%PDF"));
    // Cancelling the dialog prints nothing and is no failure; a missing file
    // never reaches it.
    QFile::remove(pdf);
    svar().hantera([](QDialog& d) { d.reject(); });
    skrivare::Utskrift r = openfile::skriv_ut_fil(sökväg("lista.txt"));
    EXPECT_TRUE(r.avbruten && !r.fel);
    EXPECT_FALSE(QFile::exists(pdf));
    r = openfile::skriv_ut_fil(sökväg("saknas.txt"));
    EXPECT_TRUE(r.avbruten && !r.fel);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Sökvägen saknas!\n") + sökväg("saknas.txt"));
    EXPECT_EQ(svar().modala, (QStringList{QStringLiteral("Skriv ut"), QStringLiteral("Skriv ut")}));
}
