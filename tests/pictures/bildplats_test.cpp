/*
 * Tests how picture files enter a film's picture folder and are renamed or deleted there, using
 * real files under the test's own directory. Each test lays out files, queues the answers to the
 * coming questions, makes the call and then checks three things: the returned value, the files on
 * disk and the messages shown. An empty optional or false means that nothing was changed, so the
 * caller's slot keeps its value. Answers must be queued before the call that asks for them, and
 * several tests build on the files left by their own earlier steps.
 */
#include "pictures/bildplats.h"

#include "core/app.h"
#include "core/skrivbord.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace bilder;

namespace {

// Two folders side by side: bildmapp takes the pictures and annan is somewhere else. Both paths
// end in a slash because file names are appended to them directly.
class Bildplats : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        bildmapp = sökväg("Filmer/Standard/");
        annan = sökväg("Hämtat/");
        QDir().mkpath(bildmapp);
        QDir().mkpath(annan);
    }
    void skriv(const QString& fil, const QByteArray& innehåll = "bild") const
    {
        QFile f(fil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(innehåll);
    }
    // A file that cannot be opened reads as empty, so comparing with non-empty content also proves
    // that the file exists.
    static QByteArray läs(const QString& fil)
    {
        QFile f(fil);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ordinary target. The test of a failed copy builds its own, with a folder that does not
    // exist.
    Bildmål mål() const { return {bildmapp, bildmapp}; }

    QString bildmapp;
    QString annan;
};

} // namespace

// The folder part keeps its closing separator, so folder plus name gives the path back. Both kinds
// of slash count, and a bare name has an empty folder.
TEST_F(Bildplats, DelaSökväg)
{
    EXPECT_EQ(dela_sökväg("/a/b/bild.jpg").mapp, "/a/b/");
    EXPECT_EQ(dela_sökväg("/a/b/bild.jpg").namn, "bild.jpg");
    EXPECT_EQ(dela_sökväg("C:\\Bilder\\x.gif").mapp, "C:\\Bilder\\");
    EXPECT_EQ(dela_sökväg("\\\\server\\del\\x.gif").mapp, "\\\\server\\del\\");
    EXPECT_EQ(dela_sökväg("x.gif").mapp, "");
    EXPECT_EQ(dela_sökväg("x.gif").namn, "x.gif");
}

// namnfel returns the message to show, or an empty string for an accepted name. Case does not
// matter in the extension.
TEST_F(Bildplats, Namnkontroll)
{
    struct Fall {
        const char* namn;
        QString fel;
    };
    const QString kan_inte = "Kan inte använda denna fil:\n";
    const QString ogiltigt = "Ogiltigt filnamn. Ange namnet med bokstäver och/eller siffror.";
    // Only the part after the last dot counts: bild.jpg.txt is refused as a txt file. bild.jpg.
    // has a dot but nothing after it, and gets the message for an unusable file rather than the
    // one for a missing extension. The name itself is judged before its type, since ../ut.jpg is
    // refused in spite of its valid ending.
    const Fall fall[] = {
        {"bild.jpg", ""},
        {"BILD.JPG", ""},
        {"a.jpeg", ""},
        {"a.jpe", ""},
        {"a.gif", ""},
        {"a.bmp", ""},
        {"a.ico", ""},
        {"bild", "Filen har inget 'efternamn' (Jpg, Gif, Bmp...)!"},
        {"bild.png", kan_inte + "bild.png"},
        {"bild.jpg.txt", kan_inte + "bild.jpg.txt"},
        {"bild.jpg.", kan_inte + "bild.jpg."},
        // A name is one file name: it never leads into another folder.
        {"../ut.jpg", ogiltigt},
        {"under/bild.jpg", ogiltigt},
        {"under\\bild.jpg", ogiltigt},
        {"a\"b.jpg", ogiltigt},
        {"a\nb.jpg", ogiltigt},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(namnfel(QString::fromUtf8(f.namn)), f.fel) << f.namn;
}

// Each way into a slot, from a folder elsewhere and from the picture folder
// itself: which files exist afterwards and the value the slot gets.
TEST_F(Bildplats, KopieraFlyttaReferera)
{
    struct Fall {
        const char* namn;
        Sätt sätt;
        // True when the source already lies in the picture folder.
        bool lokal;
        const char* nytt;
        const char* värde;  // "*" stands for the source's full path
        bool källa_kvar;
        bool mål_finns;
    };
    // A bare file name as value means a file in the picture folder; only a reference to a file
    // elsewhere keeps the full path. Copying a local file to its own name leaves the single file
    // as it is. In the last row a.jpg is stored as ny.gif with the same bytes: the name changes,
    // the content is not converted.
    const Fall fall[] = {
        {"kopiera", Sätt::Kopiera, false, "ny.jpg", "ny.jpg", true, true},
        {"flytta", Sätt::Flytta, false, "ny.jpg", "ny.jpg", false, true},
        {"referera", Sätt::Referera, false, "a.jpg", "*", true, false},
        {"referera lokal", Sätt::Referera, true, "a.jpg", "a.jpg", true, false},
        {"kopiera lokal samma namn", Sätt::Kopiera, true, "a.jpg", "a.jpg", true, false},
        {"kopiera lokal nytt namn", Sätt::Kopiera, true, "ny.jpg", "ny.jpg", true, true},
        {"flytta lokal nytt namn", Sätt::Flytta, true, "ny.jpg", "ny.jpg", false, true},
        {"annan ändelse", Sätt::Kopiera, false, "ny.gif", "ny.gif", true, true},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const QString källmapp = f.lokal ? bildmapp : annan;
        // An earlier row may have left its target behind; flytta would otherwise meet the ny.jpg
        // from kopiera and bring up the overwrite question.
        QFile::remove(bildmapp + "ny.jpg");
        QFile::remove(bildmapp + "ny.gif");
        skriv(källmapp + "a.jpg", "bilden");
        const QString nytt = QString::fromUtf8(f.nytt);
        const auto värde = lägg_in({källmapp, "a.jpg", nytt, f.sätt}, mål());
        ASSERT_TRUE(värde.has_value());
        EXPECT_EQ(*värde, QString::fromUtf8(f.värde) == "*" ? källmapp + "a.jpg" : QString::fromUtf8(f.värde));
        EXPECT_EQ(QFileInfo::exists(källmapp + "a.jpg"), f.källa_kvar);
        // With the name unchanged, a local source is itself the file at the target path, so its
        // existence would say nothing about a copy.
        if (nytt != "a.jpg") {
            EXPECT_EQ(QFileInfo::exists(bildmapp + nytt), f.mål_finns);
        }
        if (f.mål_finns) {
            EXPECT_EQ(läs(bildmapp + nytt), "bilden");
        }
        QFile::remove(källmapp + "a.jpg");
    }
    // No row asks anything, not even the local copy to the same name, where the existing file is
    // the source itself.
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Bildplats, FinnsRedanFrågarFörst)
{
    // Different contents show afterwards which of the two files survived.
    skriv(annan + "a.jpg", "ny");
    skriv(bildmapp + "a.jpg", "gammal");
    // No: nothing is touched, the slot is not to change.
    svar().svara(ui::Svar::Nej);
    EXPECT_FALSE(lägg_in({annan, "a.jpg", "a.jpg", Sätt::Flytta}, mål()).has_value());
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, "Namnet används redan av en annan fil. Vill du skriva över den?");
    EXPECT_EQ(svar().visade[0].titel, "Filnamn finns redan");
    EXPECT_EQ(läs(bildmapp + "a.jpg"), "gammal");
    EXPECT_TRUE(QFileInfo::exists(annan + "a.jpg"));
    // Yes: replaced, and the moved file is gone.
    svar().svara(ui::Svar::Ja);
    EXPECT_EQ(lägg_in({annan, "a.jpg", "a.jpg", Sätt::Flytta}, mål()).value_or(""), "a.jpg");
    EXPECT_EQ(läs(bildmapp + "a.jpg"), "ny");
    EXPECT_FALSE(QFileInfo::exists(annan + "a.jpg"));
}

// A move may remove its source only once the copy has succeeded; here the copy fails and the
// source must remain.
TEST_F(Bildplats, MisslyckadKopiaLämnarAlltOrört)
{
    skriv(annan + "a.jpg");
    // Caught by hand because the error number is checked as well as the type. If nothing is
    // thrown, FAIL records that and leaves the test.
    try {
        lägg_in({annan, "a.jpg", "a.jpg", Sätt::Flytta}, {sökväg("Saknas/"), QString()});
        FAIL() << "no error";
    } catch (const Fel& fel) {
        EXPECT_EQ(fel.nummer, Fel::SokvagSaknas);
    }
    EXPECT_TRUE(QFileInfo::exists(annan + "a.jpg"));
    // A name that is not one file name is never written anywhere.
    EXPECT_THROW(lägg_in({annan, "a.jpg", "../a.jpg", Sätt::Kopiera}, mål()), Fel);
    // This is where ../a.jpg would end up, counted from the picture folder.
    EXPECT_FALSE(QFileInfo::exists(sökväg("Filmer/a.jpg")));
}

// The old extension is added unless the new name already ends in exactly that, case included. A
// rename therefore cannot turn a jpg into a gif: ny.gif becomes ny.gif.jpg.
TEST_F(Bildplats, NamnMedÄndelse)
{
    const QString gammal = "gammal.jpg";
    EXPECT_EQ(namn_med_ändelse("ny", gammal), "ny.jpg");
    EXPECT_EQ(namn_med_ändelse("ny.jpg", gammal), "ny.jpg");
    EXPECT_EQ(namn_med_ändelse("ny.gif", gammal), "ny.gif.jpg");
    EXPECT_EQ(namn_med_ändelse("ny.JPG", gammal), "ny.JPG.jpg");
}

// The steps follow on from each other: gammal.jpg becomes ny.jpg, which becomes tredje.jpg. An
// empty answer from svar().skriv stands for Cancel.
TEST_F(Bildplats, BytNamn)
{
    skriv(bildmapp + "gammal.jpg", "bilden");
    // Without an extension the old one is added.
    svar().skriv(QStringLiteral("ny"));
    EXPECT_EQ(byt_namn("gammal.jpg", bildmapp).value_or(""), "ny.jpg");
    ASSERT_EQ(svar().frågade.size(), 1);
    EXPECT_EQ(svar().frågade[0].titel, "Ange nytt namn för bildfil");
    EXPECT_EQ(svar().frågade[0].standard, "gammal.jpg");
    EXPECT_EQ(läs(bildmapp + "ny.jpg"), "bilden");
    EXPECT_FALSE(QFileInfo::exists(bildmapp + "gammal.jpg"));
    // With it, as typed.
    svar().skriv(QStringLiteral("tredje.jpg"));
    EXPECT_EQ(byt_namn("ny.jpg", bildmapp).value_or(""), "tredje.jpg");
    EXPECT_TRUE(QFileInfo::exists(bildmapp + "tredje.jpg"));
    // Cancel, or the same name: nothing.
    svar().skriv(std::nullopt);
    EXPECT_FALSE(byt_namn("tredje.jpg", bildmapp).has_value());
    svar().skriv(QStringLiteral("tredje"));
    // The typed tredje is completed to tredje.jpg before the comparison, so it counts as the same
    // name and no overwrite question comes up about the file itself.
    EXPECT_FALSE(byt_namn("tredje.jpg", bildmapp).has_value());
    EXPECT_TRUE(QFileInfo::exists(bildmapp + "tredje.jpg"));
    EXPECT_TRUE(svar().visade.isEmpty());
}

// Refusals come in two stages: a slot value that cannot be renamed is turned away before a new
// name is asked for, and the typed name is judged afterwards.
TEST_F(Bildplats, BytNamnVägrar)
{
    skriv(bildmapp + "a.jpg", "a");
    skriv(bildmapp + "b.jpg", "b");
    // An empty slot, a full path, a missing file.
    EXPECT_FALSE(byt_namn("", bildmapp).has_value());
    EXPECT_FALSE(byt_namn(annan + "x.jpg", bildmapp).has_value());
    EXPECT_FALSE(byt_namn("C:\\Bilder\\x.jpg", bildmapp).has_value());
    EXPECT_FALSE(byt_namn("saknas.jpg", bildmapp).has_value());
    EXPECT_EQ(svar().texter_visade(),
              (QStringList{"Det finns ingen bild att byta namn på.",
                           "Du kan inte ändra namn på bilder som inte ligger lokalt, i bildmappen.",
                           "Du kan inte ändra namn på bilder som inte ligger lokalt, i bildmappen.",
                           "Kunde inte hitta bilden:\n" + bildmapp + "saknas.jpg"}));
    // None of the four got as far as the question for a new name.
    EXPECT_TRUE(svar().frågade.isEmpty());
    svar().visade.clear();
    // A new name that would lead out of the picture folder.
    svar().skriv(QStringLiteral("../ut.jpg"));
    EXPECT_FALSE(byt_namn("a.jpg", bildmapp).has_value());
    EXPECT_EQ(svar().sista_text(), "Ogiltigt filnamn. Ange namnet med bokstäver och/eller siffror.");
    EXPECT_TRUE(QFileInfo::exists(bildmapp + "a.jpg"));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Filmer/ut.jpg")));
    // Another file's name: asked first; No keeps both.
    svar().skriv(QStringLiteral("b.jpg"));
    // Two answers are needed here, first the new name and then the reply to the overwrite
    // question.
    svar().svara(ui::Svar::Nej);
    EXPECT_FALSE(byt_namn("a.jpg", bildmapp).has_value());
    EXPECT_EQ(svar().sista_text(), "Namnet används redan av en annan fil. Vill du skriva över den?");
    EXPECT_EQ(läs(bildmapp + "b.jpg"), "b");
    EXPECT_EQ(läs(bildmapp + "a.jpg"), "a");
    // Yes: one file of that name, holding the renamed picture.
    svar().skriv(QStringLiteral("b.jpg"));
    svar().svara(ui::Svar::Ja);
    EXPECT_EQ(byt_namn("a.jpg", bildmapp).value_or(""), "b.jpg");
    EXPECT_EQ(läs(bildmapp + "b.jpg"), "a");
    EXPECT_FALSE(QFileInfo::exists(bildmapp + "a.jpg"));
}

// Deletion checks the value first and asks afterwards; true is returned only when the file has
// been removed.
TEST_F(Bildplats, RaderaBaraBildfiler)
{
    skriv(bildmapp + "a.jpg");
    skriv(bildmapp + "data.flm");
    skriv(annan + "ute.gif");
    // Not a picture type: refused before any question, the file stays.
    EXPECT_FALSE(radera("data.flm", bildmapp));
    EXPECT_TRUE(QFileInfo::exists(bildmapp + "data.flm"));
    EXPECT_EQ(svar().sista_text(), "Endast bildfiler kan raderas här:\n" + bildmapp + "data.flm");
    // ".." never leads out of the picture folder.
    EXPECT_FALSE(radera("../Standard/../../Hämtat/ute.gif", bildmapp));
    // Followed step by step, the path goes up past Filmer and down to a picture that does exist.
    // The refusal is therefore due to the way there, not to a missing file or a wrong type.
    EXPECT_TRUE(QFileInfo::exists(annan + "ute.gif"));
    svar().visade.clear();
    // A picture in the folder: the plain question; No keeps it.
    svar().svara(ui::Svar::Nej);
    EXPECT_FALSE(radera("a.jpg", bildmapp));
    EXPECT_EQ(svar().sista_text(), "Vill du radera denna bild från hårddisken?");
    EXPECT_EQ(svar().visade.back().titel, "Radera bild");
    EXPECT_TRUE(QFileInfo::exists(bildmapp + "a.jpg"));
    svar().svara(ui::Svar::Ja);
    EXPECT_TRUE(radera("a.jpg", bildmapp));
    EXPECT_FALSE(QFileInfo::exists(bildmapp + "a.jpg"));
    // A full path outside the folder is named in the question.
    svar().svara(ui::Svar::Ja);
    // Unlike renaming, deletion accepts a full path to a picture outside the folder, but the
    // question then shows which file is meant.
    EXPECT_TRUE(radera(annan + "ute.gif", bildmapp));
    EXPECT_EQ(svar().sista_text(), "Vill du radera denna bild från hårddisken?\n\n" + annan + "ute.gif");
    EXPECT_FALSE(QFileInfo::exists(annan + "ute.gif"));
    // An empty slot.
    EXPECT_FALSE(radera("", bildmapp));
    EXPECT_EQ(svar().sista_text(), "Det finns ingen bild att radera.");
}
