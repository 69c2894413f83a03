/*
 * Checks the table of search fields, the marks in söklista.ini that decide which fields are
 * offered, and the layout of the criteria page for a chosen field. Two numberings meet here:
 * rubrik and tabell go by position in the table, while layout goes by field code, and
 * index_för_kod leads from code to position. Position 46, for example, holds code 20, the entry
 * that ignores the field. The marks are written to and read from a film list's folder inside the
 * test environment.
 */
#include "search_engine/sokmotor.h"
#include "search_window/kriteriesida.h"
#include "search_window/sokfalt.h"
#include "testmiljo.h"
#include "valuelists/datafalt.h"

#include <set>

using namespace sökfält;

class Sokfalt : public Testmiljo {
protected:
    QString mapp() const { return sökväg(QStringLiteral("Filmer/Standard/")); }
    void skriv_lista(const QByteArray& bytes) { skriv_fil(QStringLiteral("Filmer/Standard/söklista.ini"), bytes); }
};

TEST_F(Sokfalt, TabellensKoderOchRubriker)
{
    // The set drops duplicates and keeps its elements sorted, so a size of k_antal proves the
    // codes unique, and the first and last elements are the lowest and highest code. With 47
    // entries between 0 and 46, no code is left out.
    std::set<int> koder;
    for (const Sökfält& f : tabell())
        koder.insert(f.kod);
    EXPECT_EQ(koder.size(), size_t(k_antal));
    EXPECT_EQ(*koder.begin(), 0);
    EXPECT_EQ(*koder.rbegin(), 46);
    EXPECT_EQ(rubrik(0), "Filmtitel");
    EXPECT_EQ(rubrik(16), "Ledig tid");
    EXPECT_EQ(rubrik(46), "[Ignorera detta  sökfält]");
    EXPECT_EQ(tabell()[46].kod, 20);
    EXPECT_EQ(index_för_kod(30), 5);
    // An unknown code gives -1, which must not be used as a position in the table.
    EXPECT_EQ(index_för_kod(47), -1);
    // A renamed title renames its entry; the code stays.
    app().del<Datafalt>().sätt_titel(34, QStringLiteral("Namn"));
    EXPECT_EQ(rubrik(0), "Namn");
    EXPECT_EQ(tabell()[0].kod, 0);
}

TEST_F(Sokfalt, SöklistaIni)
{
    // No file: every field.
    Läst l = läs_söklista(mapp());
    EXPECT_FALSE(l.fel);
    EXPECT_EQ(erbjudna(l.markerade).size(), k_antal);

    // A short file marks the entries it has; the rest stay offered.
    skriv_lista(crlf({"#FALSE#", "#TRUE#", "#FALSE#"}));
    l = läs_söklista(mapp());
    EXPECT_FALSE(l.fel);
    EXPECT_FALSE(l.markerade[0]);
    EXPECT_TRUE(l.markerade[1]);
    EXPECT_FALSE(l.markerade[2]);
    EXPECT_EQ(erbjudna(l.markerade).size(), k_antal - 2);
    EXPECT_EQ(erbjudna(l.markerade).front(), 1);

    // Lines beyond the 47th are not read, whatever they hold.
    QByteArray lång;
    for (int i = 0; i < k_antal; ++i)
        lång += i == 5 ? "#FALSE#\r\n" : "#TRUE#\r\n";
    lång += "#FALSE#\r\ninte ett värde\r\n";
    skriv_lista(lång);
    l = läs_söklista(mapp());
    EXPECT_FALSE(l.fel);
    EXPECT_EQ(erbjudna(l.markerade).size(), k_antal - 1);

    // A line that is no truth value ends the reading: what came before stands,
    // the rest stays marked, and the failure is told.
    skriv_lista(crlf({"#FALSE#", "Kanske", "#FALSE#"}));
    l = läs_söklista(mapp());
    EXPECT_TRUE(l.fel);
    EXPECT_FALSE(l.markerade[0]);
    EXPECT_TRUE(l.markerade[1]);
    EXPECT_TRUE(l.markerade[2]);

    // Nothing marked: the title field alone, also when read back.
    Markeringar inga;
    inga.fill(false);
    EXPECT_EQ(erbjudna(inga), QList<int>({0}));
    skriv_söklista(mapp(), inga);
    QByteArray falska;
    for (int i = 0; i < k_antal; ++i)
        falska += "#FALSE#\r\n";
    // The file holds the marks as they are, all false. The fallback to the title field is made by
    // erbjudna when the list is asked for and is not saved.
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/söklista.ini")), falska);
    EXPECT_EQ(erbjudna(läs_söklista(mapp()).markerade), QList<int>({0}));

    // A folder that is gone cannot be written.
    EXPECT_THROW(skriv_söklista(sökväg(QStringLiteral("Filmer/Borta/")), inga), Fel);
}

TEST_F(Sokfalt, KriterieradPerKod)
{
    using namespace kriteriesida;
    struct Fall {
        int kod;
        Ruta ruta;
        Text text;
        // An empty optional is a third answer beside true and false: code 7 expects none for the
        // search text but a plain false for the operator.
        std::optional<bool> söktext;
        bool op;
        std::optional<QString> rubrik;
        QString prompt;
        bool extra;
        bool lp;
    };
    const QString s = QStringLiteral("Söktext:");
    const QString utlånade = QStringLiteral("Söktext: (tomt fält = Alla utlånade filmer)");
    const QString tid = QStringLiteral("Söktext: (i minuter eller tim:min)");
    const QString datum = QStringLiteral("Söktext: (datum, åååå-mm-dd)");
    const Fall fall[] = {
        {0, Ruta::Söktext, Text::Söktext, true, true, QStringLiteral("Originaltitel"), s, true, false},
        {5, Ruta::Combo1, Text::Behåll, true, true, QStringLiteral("Kategori"), s, true, false},
        {6, Ruta::Betyg, Text::Behåll, true, true, QStringLiteral("Betyg"), s, true, false},
        {7, Ruta::Combo1, Text::Behåll, std::nullopt, false, std::nullopt, utlånade, false, false},
        {8, Ruta::Söktext, Text::Tidvärde, true, true, QStringLiteral("Ledig tid"), tid, false, true},
        {9, Ruta::Söktext, Text::Tidvärde, true, false, QStringLiteral("Speltid"), tid, true, false},
        {14, Ruta::Datum, Text::Behåll, std::nullopt, false, QStringLiteral("Datum"), datum, false, false},
        {16, Ruta::Söktext, Text::Fast, false, false, QStringLiteral("Originaltitel"), s, true, false},
        {19, Ruta::Söktext, Text::Fast, false, false, QStringLiteral("---"), s, true, false},
        {34, Ruta::Söktext, Text::Söktext, true, true, QStringLiteral("Valfri 4"), s, true, false},
        {38, Ruta::Combo1, Text::Behåll, true, true, QStringLiteral("Valfri 8"), s, true, false},
        {46, Ruta::Combo1, Text::Behåll, true, true, QStringLiteral("Omslagstyp"), s, false, false},
        {47, Ruta::Ingen, Text::Behåll, std::nullopt, true, std::nullopt, s, true, false},
    };
    // Code 47 lies outside the table and still gets a layout: no input box in front, with the
    // operator and the extra criteria left active.
    for (const Fall& f : fall) {
        const Layout l = layout(f.kod);
        EXPECT_EQ(l.framför, f.ruta) << f.kod;
        EXPECT_EQ(l.text, f.text) << f.kod;
        EXPECT_EQ(l.söktext_aktiv, f.söktext) << f.kod;
        EXPECT_EQ(l.operator_aktiv, f.op) << f.kod;
        EXPECT_EQ(l.rubrik, f.rubrik) << f.kod;
        EXPECT_EQ(l.prompt, f.prompt) << f.kod;
        EXPECT_EQ(l.extra_aktiv, f.extra) << f.kod;
        EXPECT_EQ(l.lp_synlig, f.lp) << f.kod;
    }
    EXPECT_EQ(layout(16).fast_text, "Köpfilm");
    EXPECT_EQ(layout(19).fast_text, "Filmer utan bild");
    EXPECT_EQ(layout(20).fast_text, "[detta fält ignoreras]");
    // Code 7 also uses Combo1, but its entries come from the borrowers and not from a numbered
    // value list.
    EXPECT_EQ(layout(7).lista, Lista::Låntagare);
    // The value lists by code: category, studio, colour, the optional lists,
    // cover type.
    EXPECT_EQ(layout(5).värdelista, 0);
    EXPECT_EQ(layout(11).värdelista, 6);
    EXPECT_EQ(layout(21).värdelista, 13);
    EXPECT_EQ(layout(35).värdelista, 16);
    // List numbers do not follow the order of the codes: 35 gives list 16 while 46 gives 15, so
    // one cannot be computed from the other by an offset.
    EXPECT_EQ(layout(46).värdelista, 15);
}
