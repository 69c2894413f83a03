// The steps one at a time: the values each one computes (pictures, free tape
// time, cost, playing times, ratings, links) and what they refuse.
#include "conversion/speltid.h"
#include "conversion/steg421.h"
#include "conversion/steg500.h"
#include "conversion/steg520.h"
#include "conversion/steg530.h"
#include "conversion/steg600.h"
#include "core/fel.h"
#include "qtutskrift.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace konvertering;

// A time with a colon becomes hours times 60 plus minutes, so "1:45" gives 60 + 45 = 105. A third
// part is dropped, as "1:30:15" gives 90, and blanks around the parts do no harm. Text without a
// colon passes through as it stands.
TEST(Speltid, TimmarOchMinuterBlirMinuter)
{
    const struct { const char* in; const char* ut; } fall[] = {
        {"1:45", "105"}, {"01:35", "95"}, {"2:", "120"}, {"1:30:15", "90"}, {"95", "95"},
        {"", ""}, {" 1 : 05", "65"},
        // No number before or after the colon: left for the reader to refuse.
        {":30", ":30"}, {"ca 1:30", "ca 1:30"}, {"1:xx", "1:xx"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(speltid_i_minuter(QString::fromUtf8(f.in)), QString::fromUtf8(f.ut)) << f.in;
}

// The picture's name is the first three characters of the volume file's name, an underscore and
// the film number. When several endings match, bmp goes before gif and gif before jpg, whatever
// order the files were made in.
TEST(Steg421, BildfilBredvidVolymfilen)
{
    const struct { QStringList filer; const char* volymfil; int film; const char* bild; } fall[] = {
        {{"012_2.jpg", "012_2.gif"}, "012.flm", 2, "012_2.gif"},
        {{"012_2.jpg", "012_2.gif", "012_2.bmp"}, "012.flm", 2, "012_2.bmp"},
        {{"012_2.jpg"}, "012.flm", 2, "012_2.jpg"},
        {{"012_2.JPG"}, "012.flm", 2, "012_2.JPG"},  // named as the folder holds it
        {{}, "012.flm", 2, ""},
        {{"012_1.jpg"}, "012.flm", 2, ""},
        {{"001_3.gif"}, "0012.flm", 3, "001_3.gif"},  // three characters of a four-digit name
        {{"Bilder/012_2.jpg"}, "012.flm", 2, ""},     // only beside the volume files
    };
    for (const auto& f : fall) {
        // Each row gets its own folder, so a picture from an earlier row cannot match in a later
        // one.
        QTemporaryDir d;
        // QFile creates no folders, so the row with a picture under Bilder could not create its
        // file without this.
        QDir().mkpath(d.filePath(QStringLiteral("Bilder")));
        for (const QString& namn : f.filer) {
            QFile fil(d.filePath(namn));
            ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        }
        Stegfil s;
        // QTemporaryDir gives its path without a closing slash, so it is added here.
        s.mapp = d.path() + u'/';
        s.filnamn = QString::fromUtf8(f.volymfil);
        EXPECT_EQ(bildnamn_421(s, f.film), QString::fromUtf8(f.bild)) << f.filer.join(u',').toStdString();
    }
}

TEST(Steg421, VarjePlatsFarSinBildOchTomUnderkategori)
{
    QTemporaryDir d;
    for (const char* namn : {"012.flm", "012_5.bmp"}) {
        QFile fil(d.filePath(QString::fromLatin1(namn)));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    }
    Kinovalvet42 p;
    p.filmantal = 3;
    p.kostnad = {Värde::Typ::Tal, QStringLiteral("99.5")};
    p.film[2].skådespelare = QStringLiteral("Tredje rollistan");
    const Kinovalvet421 u = uppdatera(p, Stegfil{d.path() + u'/', QStringLiteral("012.flm"), {}, {}});
    EXPECT_EQ(u.film[4].bildsökväg1, QStringLiteral("012_5.bmp"));  // slot 5 of a volume with three films
    // The cost goes from a bare number to a text with the same characters, decimal point included.
    EXPECT_EQ(u.kostnad, QStringLiteral("99.5"));
    EXPECT_EQ(u.film[2].skådespelare, QStringLiteral("Tredje rollistan"));
    // This covers slot 5 too: the picture found there fills the first path only.
    for (const Kinovalvet421::Film& f : u.film) {
        EXPECT_TRUE(f.kategori2.isEmpty());
        EXPECT_TRUE(f.bildsökväg2.isEmpty());
        EXPECT_TRUE(f.bildsökväg3.isEmpty());
    }
}

// Free time is the tape's length less the playing times, where a film at speed 1 counts half: 180
// - 95 - 60/2 = 55. It may go below zero, as 120 - 150 = -30. A tape length or a used film's time
// that cannot be read as a number makes the whole result 0.
TEST(Steg500, LedigTidKostnadOchTommaSpeltider)
{
    struct Film { const char* tid; qint16 hastighet; };
    const struct {
        const char* band;
        QList<Film> filmer;  // the films in use
        const char* ledig;
    } fall[] = {
        {"180", {{"95", 0}, {"60", 1}}, "55"},
        {"180", {{"95", 1}}, "132,5"},
        {"120", {{"90", 0}, {"60", 0}}, "-30"},
        {"180", {}, "180"},
        {"1200", {{"100", 0}}, "1100"},  // no group separator
        {"", {{"95", 0}}, "0"},
        {"abc", {{"95", 0}}, "0"},
        {"180", {{"95", 0}, {"", 0}}, "0"},  // a playing time missing
        {"180", {{"01:35", 0}}, "85"},
        {"180", {{"95 min", 0}}, "0"},      // not a number
    };
    // The Swedish locale gives the decimal comma in "132,5", which is 180 - 95/2.
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    for (const auto& f : fall) {
        Kinovalvet421 p;
        p.bandtid = QString::fromUtf8(f.band);
        p.filmantal = qint16(f.filmer.size());
        for (int k = 0; k < f.filmer.size(); ++k) {
            p.film[size_t(k)].filmtid = QString::fromUtf8(f.filmer[k].tid);
            p.film[size_t(k)].hastighet = f.filmer[k].hastighet;
        }
        p.film[5].filmtid = QString();  // not in use: does not count as missing
        const Kinovalvet500 u = uppdatera(p, sv);
        EXPECT_EQ(u.ledigtid, QString::fromUtf8(f.ledig)) << f.band << " " << f.filmer.size();
        // A film in use leaves the step with some playing time even when it came in empty, as in
        // the row with "95" and "".
        for (int k = 0; k < p.filmantal; ++k)
            EXPECT_FALSE(u.film[size_t(k)].filmtid.isEmpty());
        EXPECT_TRUE(u.film[5].filmtid.isEmpty());
        // Only an empty tape length is replaced by 0; "abc" is carried over although nothing can
        // be computed from it.
        EXPECT_EQ(u.bandtid, p.bandtid.isEmpty() ? QStringLiteral("0") : p.bandtid);
    }
    // A cost that is zero or no number becomes empty. Others keep their exact text, so "0.50"
    // keeps its point and last zero even under the Swedish locale.
    const struct { const char* in; const char* ut; } kostnader[] = {
        {"0", ""}, {"", ""}, {"gratis", ""}, {"149", "149"}, {"0.50", "0.50"},
    };
    for (const auto& k : kostnader) {
        Kinovalvet421 p;
        p.kostnad = QString::fromUtf8(k.in);
        EXPECT_EQ(uppdatera(p, sv).kostnad, QString::fromUtf8(k.ut)) << k.in;
    }
}

TEST(Steg500, PlatserUtanFilmArTomma)
{
    Kinovalvet421 p;
    for (Kinovalvet421::Film& f : p.film) {
        f.filmtitel = QStringLiteral("T");
        f.betyg = 2;
    }
    // The film count is not set here, yet the title in slot 6 must still come across.
    const Kinovalvet500 u = uppdatera(p, QLocale::c());
    EXPECT_EQ(u.film[5].filmtitel, QStringLiteral("T"));
    for (size_t k = 6; k < 20; ++k)
        EXPECT_EQ(u.film[k], Kinovalvet500::Film{});
    // Comparing with a default Film would not notice a changed default, so the -1 values are
    // checked by themselves.
    EXPECT_EQ(u.film[19].betyg, -1);
    EXPECT_EQ(u.film[19].hastighet, -1);
}

// Ratings move up one step, 0 to 1 and 5 to 6, while -1 stays and so remains distinct from the
// lowest rating.
TEST(Steg530, BetygHojsMenIngetForblirInget)
{
    Kinovalvet520 p;
    const qint16 betyg[] = {-1, 0, 4, 5};
    for (size_t k = 0; k < 4; ++k)
        p.film[k].betyg = betyg[k];
    p.film[19].betyg = 0;  // beyond the film count as well
    const Kinovalvet530 u = uppdatera(p);
    EXPECT_EQ(u.film[0].betyg, -1);
    EXPECT_EQ(u.film[1].betyg, 1);
    EXPECT_EQ(u.film[2].betyg, 5);
    EXPECT_EQ(u.film[3].betyg, 6);
    EXPECT_EQ(u.film[19].betyg, 1);

    // One more than 32767 does not fit in qint16, so the step must throw Spill rather than store a
    // wrapped value.
    p.film[7].betyg = 32767;
    try {
        uppdatera(p);
        ADD_FAILURE() << "betyg utanför 16 bitar";
    } catch (const Fel& e) {
        EXPECT_EQ(e.nummer, Fel::Spill);
    }
}

// The separator "||" stands only between two links; a single link gets none before or after it,
// and two empty ones give an empty text.
TEST(Steg600, LankarnaBlirEnLista)
{
    const struct { const char* a; const char* b; const char* ut; } fall[] = {
        {"ett", "två", "ett||två"}, {"", "två", "två"}, {"ett", "", "ett"}, {"", "", ""},
    };
    for (const auto& f : fall)
        EXPECT_EQ(länkar_600(QString::fromUtf8(f.a), QString::fromUtf8(f.b)), QString::fromUtf8(f.ut));
}
