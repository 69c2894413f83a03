#include "editor_extras/bildplatser.h"
#include "testmiljo.h"

using namespace editor_extras;

namespace {

class Bildplatstest : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        bildmapp = sökväg("Filmer/Standard/");
        skriv_fil("Filmer/Standard/a.jpg", "x");
        skriv_fil("Filmer/Standard/Omslag/b.jpg", "x");
        skriv_fil("Annat/c.jpg", "x");
    }
    QString bildmapp;
};

} // namespace

// Which file a picture value names and what its box shows.
TEST_F(Bildplatstest, VärdetsFilOchVisning)
{
    const QString annat = sökväg("Annat/c.jpg");
    const struct {
        QString värde;
        QString fil;  // relative to the program folder; "=" the value itself
        Bildvisning visning;
    } fall[] = {
        {QString(), QString(), Bildvisning::Tom},
        {QStringLiteral("a.jpg"), QStringLiteral("Filmer/Standard/a.jpg"), Bildvisning::Bild},
        {QStringLiteral("A.JPG"), QStringLiteral("Filmer/Standard/A.JPG"), Bildvisning::Saknas},  // names are exact
        {QStringLiteral("borta.jpg"), QStringLiteral("Filmer/Standard/borta.jpg"), Bildvisning::Saknas},
        // A name in a subfolder stays inside the picture folder, whichever separator it is written with.
        {QStringLiteral("Omslag\\b.jpg"), QStringLiteral("Filmer/Standard/Omslag/b.jpg"), Bildvisning::Bild},
        {QStringLiteral("Omslag/b.jpg"), QStringLiteral("Filmer/Standard/Omslag/b.jpg"), Bildvisning::Bild},
        // Steps back never lead out of the picture folder.
        {QStringLiteral("..\\..\\Annat\\c.jpg"), QStringLiteral("Filmer/Standard/Annat/c.jpg"), Bildvisning::Saknas},
        // A full path is used as it stands; an old drive path names nothing here.
        {annat, QStringLiteral("="), Bildvisning::Bild},
        {QStringLiteral("C:\\Bilder\\a.jpg"), QStringLiteral("="), Bildvisning::Saknas},
        // A folder is no picture file.
        {QStringLiteral("Omslag"), QStringLiteral("Filmer/Standard/Omslag"), Bildvisning::Saknas},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.värde.toStdString());
        const Bildplats p = bildplats(f.värde, bildmapp);
        EXPECT_EQ(p.visning, f.visning);
        const QString fil = f.fil == QLatin1String("=") ? f.värde : f.fil.isEmpty() ? QString() : sökväg(f.fil);
        EXPECT_EQ(p.fil, fil);
        EXPECT_EQ(bildtips(f.värde), f.värde.isEmpty() ? QStringLiteral("Klicka för att hämta bild") : f.värde);
    }
}

TEST_F(Bildplatstest, VarBildenLigger)
{
    EXPECT_EQ(bildens_läge(QString(), bildmapp), QString());
    EXPECT_EQ(bildens_läge(QStringLiteral("a.jpg"), bildmapp),
              QStringLiteral("Bilden ligger lokalt, i den valda bildmappen.\nFilnamn: a.jpg\nHela sökvägen: ") +
                  sökväg("Filmer/Standard/a.jpg"));
    EXPECT_EQ(bildens_läge(QStringLiteral("Omslag\\b.jpg"), bildmapp),
              QStringLiteral("Bilden ligger lokalt, i den valda bildmappen.\nFilnamn: Omslag\\b.jpg\nHela sökvägen: ") +
                  sökväg("Filmer/Standard/Omslag/b.jpg"));
    const QString annat = sökväg("Annat/c.jpg");
    EXPECT_EQ(bildens_läge(annat, bildmapp),
              QStringLiteral("Bilden ligger INTE lokalt, i den valda filmlistan.\nSökväg: ") + annat);
    EXPECT_EQ(bildens_läge(QStringLiteral("C:\\Bilder\\a.jpg"), bildmapp),
              QStringLiteral("Bilden ligger INTE lokalt, i den valda filmlistan.\nSökväg: C:\\Bilder\\a.jpg"));
}
