/*
 * Checks the titles and display flags of the data fields as they are set, saved to a four-line
 * settings file in the film list's folder and loaded again. The fixture points the application at
 * that folder and records the numbers sent by the three change signals. Tests either write the
 * file by hand and load it over known values, or change values and compare the saved bytes.
 * Loading mixes file and memory: depending on what is wrong with the file, a value comes from it,
 * stays as it was or falls back to the default.
 */
#include "core/textfil.h"
#include "testmiljo.h"
#include "valuelists/datafalt.h"

#include <QDir>

class Datafaltstest : public Testmiljo {
protected:
    // The folder is set and created before any test body runs, since loading and saving there
    // depend on it. The connections come last, so the lists start empty and hold only what a test
    // causes.
    void SetUp() override
    {
        Testmiljo::SetUp();
        app().aktuell_filmlistmapp = sökväg("Filmer/Standard/");
        QDir().mkpath(app().aktuell_filmlistmapp);
        QObject::connect(&d(), &Datafalt::titel_andrad, [this](int n) { titlar << n; });
        QObject::connect(&d(), &Datafalt::faltflagga_andrad, [this](int k) { fält << k; });
        QObject::connect(&d(), &Datafalt::elementflagga_andrad, [this](int k) { element << k; });
    }
    Datafalt& d() { return app().del<Datafalt>(); }
    void skriv_inställning(const QByteArray& rad2, const QByteArray& rad3, const QByteArray& rad4,
                           const QByteArray& märke = "500")
    {
        // Line order is fixed: marker, field flags, element flags, titles. The tests write 49, 21
        // and 56 values for complete rows.
        skriv_fil("Filmer/Standard/setup_datafield.ini", märke + "\r\n" + rad2 + "\r\n" + rad3 + "\r\n" + rad4 + "\r\n");
    }
    // Joins n equal values with n - 1 separators and none at the end, because a trailing ~ is a
    // case of its own.
    static QByteArray ettor(int n, const char* värde = "1")
    {
        QByteArrayList b;
        for (int i = 0; i < n; ++i)
            b << värde;
        return b.join('~');
    }
    QList<int> titlar, fält, element;
};

TEST_F(Datafaltstest, FilenEfterÅterställningByteFörByte)
{
    // Both values are moved off their defaults first, so the saved file shows that the reset took
    // them back.
    d().sätt_titel(6, QStringLiteral("Längd"));
    d().sätt_fältflagga(3, 0);
    d().återställ();
    d().spara();
    // A title's number is its position in this row, 0 for Arkivnr. to 55 for Länkar. The escapes
    // are single Windows-1252 bytes, so a file saved as UTF-8 would not match.
    const QByteArray titlar4 =
        "Arkivnr.~Bandl\xE4ngd~Filmformat~Kostnad~K\xF6pfilm~Originaltitel~Speltid~Produktions\xE5r~Studio~Land~"
        "Dialogspr\xE5k~Textspr\xE5k~Ljudformat~Bildformat~F\xE4rg~Nyckelord~Medverkande~Regi~Manus~Musik~Kategori~"
        "Sub-kategori~Betyg~Artikelnr.~Videokvalitet~\xC5ldersgr\xE4ns~L\xE4nk till annan film~Inspelad/k\xF6pt~"
        "Senast sedd~Starttid~Stopptid~SP/LP~Ink\xF6psst\xE4lle~Omslagstyp~Filmtitel~Generellt~Personer~Arkiv~"
        "Bilder~Handling~Producent~Valfri 1~Valfri 2~Valfri 3~Valfri 4~Valfri 5~Valfri 6~Valfri 7~Valfri 8~"
        "Valfri 9~Valfri 10~Historia~Klippning~Anteckningar~Slogan~L\xE4nkar";
    EXPECT_EQ(läs_fil("Filmer/Standard/setup_datafield.ini"), "500\r\n" + ettor(49) + "\r\n" + ettor(21) + "\r\n"
                                                                 + titlar4 + "\r\n");
}

// Missing values are treated differently by kind. With 45 flags, number 45 is absent and becomes 1
// although it was 0 before; with 40 titles, number 40 is absent and keeps its previous text. An
// empty title inside the row becomes a blank, but an empty last one, number 55 after 40 + 15
// titles and a ~, keeps the old text. Another marker leaves everything as it was, while a flag
// that is no number brings back the default titles.
TEST_F(Datafaltstest, KortaOchFelaktigaRader)
{
    struct Fall {
        const char* namn;
        QByteArray märke, rad2, rad3, rad4;
        int flagga45, flagga0;     // field flags 45 and 0 after the load
        QString titel6, titel40, titel55;
    };
    const QString förra = QStringLiteral("förra");
    QByteArrayList titlar40;
    for (int i = 0; i < 40; ++i)
        titlar40 << "T" + QByteArray::number(i);
    const QByteArray t40 = titlar40.join('~');
    const QByteArray med_tom = t40 + "~" + QByteArrayList(16, "x").join('~');
    QByteArray tom6 = med_tom;
    tom6.replace("~T6~", "~~");
    const Fall fall[] = {
        {"45 fältflaggor", "500", "0~" + ettor(44, "0"), ettor(21), t40, 1, 0, "T6", förra, förra},
        {"40 titlar", "500", ettor(49), ettor(21), t40, 1, 1, "T6", förra, förra},
        {"tom titel ger blank", "500", ettor(49), ettor(21), tom6, 1, 1, " ", "x", "x"},
        {"avslutande ~", "500", ettor(49), ettor(21), t40 + "~" + QByteArrayList(15, "x").join('~') + "~", 1, 1, "T6",
         "x", förra},
        {"annat märke", "499", ettor(49, "0"), ettor(21), t40, 0, 0, förra, förra, förra},
        {"flagga som inte är tal", "500", "1~ja~" + ettor(47), ettor(21), t40, 1, 1, "Speltid", "Producent",
         "Länkar"},
    };
    for (const Fall& f : fall) {
        // The previous film list's settings: everything hidden, its own titles.
        for (int k = 0; k < k_antal_fältflaggor; ++k)
            d().sätt_fältflagga(k, 0);
        // A text that is neither a default nor in any file, so a kept title can be told from a
        // reset or loaded one.
        for (int n = 0; n < k_antal_fälttitlar; ++n)
            d().sätt_titel(n, förra);
        skriv_inställning(f.rad2, f.rad3, f.rad4, f.märke);
        d().ladda();
        EXPECT_EQ(d().fältflagga(45), f.flagga45) << f.namn;
        EXPECT_EQ(d().fältflagga(0), f.flagga0) << f.namn;
        EXPECT_EQ(d().titel(6), f.titel6) << f.namn;
        EXPECT_EQ(d().titel(40), f.titel40) << f.namn;
        EXPECT_EQ(d().titel(55), f.titel55) << f.namn;
    }
}

TEST_F(Datafaltstest, UtanFilEllerAvstängtGerStandard)
{
    d().sätt_titel(20, QStringLiteral("Genre"));
    d().ladda();  // no file
    EXPECT_EQ(d().post(), datafältspost::standard());
    // An empty file has no marker to read: a read error, so the defaults too.
    d().sätt_titel(20, QStringLiteral("Genre"));
    skriv_fil("Filmer/Standard/setup_datafield.ini", "");
    d().ladda();
    EXPECT_EQ(d().post(), datafältspost::standard());

    // A single title is enough for a valid file; the complete flag rows hide every field.
    skriv_inställning(ettor(49, "0") , ettor(21), "Arkiv-nr");
    d().ladda();
    EXPECT_EQ(d().titel(0), QStringLiteral("Arkiv-nr"));
    EXPECT_EQ(d().fältflagga(10), 0);
    // Switched off, loading gives the defaults even though the file exists. The file is left
    // alone, so switching on again brings its title back.
    d().på = false;
    d().ladda();
    EXPECT_EQ(d().post(), datafältspost::standard());
    d().på = true;
    d().ladda();
    EXPECT_EQ(d().titel(0), QStringLiteral("Arkiv-nr"));
}

TEST_F(Datafaltstest, TitelnKanInteFlyttaDeSenareTitlarna)
{
    // The ~ becomes a hyphen and the CR LF pair one blank. Left in, the ~ would make "min" title 7
    // and push Studio from 8 to 9.
    d().sätt_titel(6, QStringLiteral("Tid~min\r\nut"));
    EXPECT_EQ(d().titel(6), QStringLiteral("Tid-min ut"));
    EXPECT_EQ(d().sätt_titel(7, QString()), QStringLiteral(" "));
    d().spara();
    // Clears the titles in memory, so the values checked below must come from the file.
    d().återställ();
    d().ladda();
    EXPECT_EQ(d().titel(6), QStringLiteral("Tid-min ut"));
    EXPECT_EQ(d().titel(7), QStringLiteral(" "));
    EXPECT_EQ(d().titel(8), QStringLiteral("Studio"));
    const QStringList rader = textfil::läs_rader(sökväg("Filmer/Standard/setup_datafield.ini"));
    EXPECT_EQ(rader[3].split(u'~').value(6), QStringLiteral("Tid-min ut"));
}

TEST_F(Datafaltstest, ÄndringarMeddelasEndastNärVärdetÄndras)
{
    // These equal the defaults already held, so neither call may send a signal.
    d().sätt_titel(20, QStringLiteral("Kategori"));
    d().sätt_fältflagga(26, 1);
    EXPECT_TRUE(titlar.isEmpty());
    EXPECT_TRUE(fält.isEmpty());
    d().sätt_titel(20, QStringLiteral("Genre"));
    d().sätt_fältflagga(26, 0);
    EXPECT_EQ(titlar, QList<int>{20});
    EXPECT_EQ(fält, QList<int>{26});

    // The last shown tab of each strip stays shown.
    for (int k : {1, 2, 3})
        d().sätt_elementflagga(k, 0);
    // Tabs 0 to 3 form one strip. With 1, 2 and 3 hidden, hiding 0 is refused and the call returns
    // the flag still in force, 1.
    EXPECT_EQ(d().sätt_elementflagga(0, 0), 1);
    for (int k : {8, 12, 13, 15, 16, 20})
        d().sätt_elementflagga(k, 0);
    EXPECT_EQ(d().sätt_elementflagga(17, 0), 1);
    // The refused changes to 0 and 17 are absent: a flag that stays the same sends nothing.
    EXPECT_EQ(element, (QList<int>{1, 2, 3, 8, 12, 13, 15, 16, 20}));
    EXPECT_EQ(d().sätt_elementflagga(14, 0), 0);  // no tab: no rule
}

TEST_F(Datafaltstest, LåstaTitlarOchFlaggornasTitlar)
{
    int låsta = 0;
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        låsta += titel_låst(n);
    EXPECT_EQ(låsta, 11);
    EXPECT_TRUE(titel_låst(22));
    EXPECT_FALSE(titel_låst(20));
    // Flag and title numbers agree up to 33, then part: 34 to 44 lie six below their titles, since
    // titles 34 to 39 have no flag here. Flag 45 has no title and gives -1, and 48 skips title 53.
    const struct { int flagga, titel; } fall[] = {{0, 0}, {33, 33}, {34, 40}, {35, 41}, {42, 48}, {43, 49},
                                                  {44, 50}, {45, -1}, {46, 51}, {47, 52}, {48, 54}};
    for (const auto& f : fall)
        EXPECT_EQ(titel_för_fältflagga(f.flagga), f.titel) << f.flagga;
}
