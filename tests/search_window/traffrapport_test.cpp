/*
 * Checks the text and HTML reports of a hit list, and the time stamp format, with data built in
 * memory. Lista turns plain rows into the Träfflista that both reports read, fetching each cell
 * through a callback. Many expected values are whole lines at fixed positions, so the order and
 * number of lines are part of what is tested.
 */
#include "search_window/traffrapport.h"

#include <QLocale>

#include <gtest/gtest.h>
#include <vector>

using namespace träffrapport;

namespace {

struct Lista {
    std::vector<std::array<QString, k_kolumner>> rader;
    // The cell callback keeps a pointer to this Lista, which therefore has to outlive the
    // Träfflista. antal is fixed at the call, so rows must be added before it.
    Träfflista träfflista() const
    {
        Träfflista l;
        l.fönstertext = QStringLiteral("Sökning: Filmtitel innehåller: <b>&");
        // Passed on as it stands: the report shows this 2 even when there are no rows.
        l.lbltid = QStringLiteral("Sökning: 0,5 sek.   2 träffar.");
        l.rubriker = {QStringLiteral("Nr"), QStringLiteral("Filmtitel"), QStringLiteral("Originaltitel"),
                      QStringLiteral("Filmlista"), QStringLiteral("Filmnr")};
        l.antal = int(rader.size());
        l.cell = [this](int r, int k) { return rader[size_t(r)][size_t(k)]; };
        return l;
    }
};

} // namespace

TEST(Traffrapport, TitelfältetVidLängdgränserna)
{
    const QString t38(38, u'a'), t39(39, u'b'), t40(40, u'c'), t41(41, u'd');
    EXPECT_EQ(titelfält(QString()), QString(40, u' '));
    EXPECT_EQ(titelfält(t38), t38 + QStringLiteral("  "));
    EXPECT_EQ(titelfält(t39), t39 + u' ');
    // A title of 39 gets one blank, but one of 40 is already cut to 38 plus two dots, so even a
    // title that would just fit is shortened. The width is 40 either way.
    EXPECT_EQ(titelfält(t40), QString(38, u'c') + QStringLiteral(".."));
    EXPECT_EQ(titelfält(t41), QString(38, u'd') + QStringLiteral(".."));
    for (const QString& t : {t38, t39, t40, t41})
        EXPECT_EQ(titelfält(t).size(), 40);
}

TEST(Traffrapport, Textrapport)
{
    Lista tom;
    const QStringList huvud = textrapport(tom.träfflista());
    ASSERT_EQ(huvud.size(), 5);
    EXPECT_EQ(huvud[0], "Sökning: Filmtitel innehåller: <b>&");
    EXPECT_EQ(huvud[1], "Sökning: 0,5 sek.   2 träffar.");
    EXPECT_EQ(huvud[2], "");
    EXPECT_EQ(huvud[3], "NR.. - FILMTITEL                                - ORIGINALTITEL");
    EXPECT_EQ(huvud[4], "");

    Lista l;
    l.rader.push_back({"0001", QString(39, u'x'), "Alien", "Standard", "1"});
    l.rader.push_back({"0012", QString(40, u'y'), "", "Standard", "0"});
    const QStringList rader = textrapport(l.träfflista());
    // Four heading lines, one line per hit and an empty last line: 4 + 2 + 1 = 7, against 5
    // without hits.
    ASSERT_EQ(rader.size(), 7);
    EXPECT_EQ(rader[4], "0001 - " + QString(39, u'x') + " " + " - Alien");
    EXPECT_EQ(rader[5], "0012 - " + QString(38, u'y') + ".." + " - ");
    EXPECT_EQ(rader[6], "");
}

TEST(Traffrapport, HtmlTecknenSkyddas)
{
    EXPECT_EQ(html_text(QStringLiteral("<b>&")), "&lt;b&gt;&amp;");
    EXPECT_EQ(html_text(QStringLiteral("\"a\" 'b'")), "&quot;a&quot; &#39;b&#39;");
    EXPECT_EQ(html_text(QStringLiteral("Åsa")), "&#197;sa");
    // One character, U+1F3AC, which a QString stores as two units. It has to give a single
    // reference, 0x1F3AC = 127916, not one for each unit.
    EXPECT_EQ(html_text(QString::fromUtf8("\xF0\x9F\x8E\xAC")), "&#127916;");

    Lista l;
    l.rader.push_back({"0001", "<b>&", "<script>x</script>", "Lista & co", "1"});
    const QString sida = htmlrapport(l.träfflista(), QStringLiteral("2026-01-02 10:11"));
    // Nothing from the data is read as markup; the page itself is plain ASCII.
    EXPECT_FALSE(sida.contains("<b>&"));
    EXPECT_FALSE(sida.contains("<script>"));
    EXPECT_TRUE(sida.contains(
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>&lt;b&gt;&amp;</font></font></font></td>\r\n"));
    EXPECT_TRUE(sida.contains("<br><font face=\"Arial,Helvetica\"><font size=-1>S&#246;kning: Filmtitel "
                              "inneh&#229;ller: &lt;b&gt;&amp;</font></font>\r\n"));
    for (QChar c : sida)
        ASSERT_LT(c.unicode(), 0x80);
}

TEST(Traffrapport, HtmlSidansRader)
{
    Lista tom;
    const QString sida = htmlrapport(tom.träfflista(), QStringLiteral("2026-01-02 10:11"), QStringLiteral("https://x/"));
    // The page ends with a line break, so the split leaves an empty last element, at index 27.
    const QStringList rader = sida.split(QStringLiteral("\r\n"));
    // 24 lines and the end of the last, the five headers on line 19, no hit rows.
    ASSERT_EQ(rader.size(), 28);
    EXPECT_EQ(rader[0], "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">");
    EXPECT_EQ(rader[10], "<td><font face=\"Arial,Helvetica\"><font size=-1>Filmlista - 2026-01-02 10:11</font></font>");
    EXPECT_EQ(rader[13], "<td><font face=\"Arial,Helvetica\"><font size=-1>Lista skapad i <a href=\"https://x/\">"
                         "Kinovalvet</a></font></font></td>");
    EXPECT_EQ(rader[16], "<table BORDER WIDTH=\"100%\" BGCOLOR=\"#FFFFFF\" >");
    EXPECT_EQ(rader[17], "<tr BGCOLOR=\"#000000\">");
    EXPECT_EQ(rader[18], "<td><b><font face=\"Arial\"><font color=\"#FFFF00\"><font size=-1>Nr</font></font></font></b>"
                         "</td>");
    EXPECT_EQ(rader[23], "</tr>");
    EXPECT_EQ(rader[24], "</table>");
    EXPECT_EQ(rader[26], "</html>");
    EXPECT_EQ(rader[27], "");

    Lista en;
    en.rader.push_back({"0001", "A", "B", "C", "1"});
    // A hit adds seven lines: the start of the row, five cells and its end.
    EXPECT_EQ(htmlrapport(en.träfflista(), QString()).split(QStringLiteral("\r\n")).size(), 28 + 7);
}

TEST(Traffrapport, TidpunktSomProgrammetSkriverDatum)
{
    const QDateTime när(QDate(2026, 12, 17), QTime(6, 12, 28));
    const QLocale förut;
    for (QLocale::Language språk : {QLocale::English, QLocale::Swedish, QLocale::German}) {
        // The default locale applies to the whole process, so it is saved before the loop and put
        // back after it; otherwise later tests would run with the German one.
        QLocale::setDefault(QLocale(språk));
        EXPECT_EQ(träffrapport::tidpunkt(när), "2026-12-17 06:12:28");
    }
    QLocale::setDefault(förut);
    // Single digits are padded with a zero, and the hour counts to 23.
    EXPECT_EQ(träffrapport::tidpunkt(QDateTime(QDate(2001, 2, 3), QTime(23, 4, 5))), "2001-02-03 23:04:05");
}
