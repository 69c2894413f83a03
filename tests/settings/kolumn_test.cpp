/*
 * Checks which columns the film list can show, what they are called, in which order they stand and
 * how named presets of them are stored. A preset in kolumnval.ini takes two lines: up to 28 flags
 * joined by hyphens, then its name. The helpers for titles, flag lines and order are tested on
 * plain values. Loading, saving, saving under a name and removing work on the shared Kolumnval
 * state and the file in the current film list folder. A plain save goes to the selected preset, so
 * one must have been selected by a load or by saving under a name.
 */
#include "core/kommandon.h"
#include "settings/kolumner.h"
#include "testmiljo.h"
#include "core/installningar.h"

#include <QDir>

class Kolumner : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Filmer/A"));
        app().aktuell_filmlistmapp = sökväg("Filmer/A/");
    }
    // This is the object the tested functions change, so a reference taken before a call shows the
    // result after it.
    Kolumnval& tillstånd() { return app().del<Kolumnval>(); }
};

// The default choice as a flags line: True at 0, 3, 4, 5, 7 and 8.
static const char* k_standardrad =
    "True-False-False-True-True-True-False-True-True-False-False-False-False-False-"
    "False-False-False-False-False-False-False-False-False-False-False-False-False-False";

TEST_F(Kolumner, RubrikerPerListläge)
{
    EXPECT_EQ(Module2::kolumnrubriker(Listläge::Enkel),
              QStringList({"Nr", "Arkivnr.", "Utlånad", "Filmtitel", "Ledig tid", "Filmformat", "Köpfilm"}));
    const QStringList detaljerat = Module2::kolumnrubriker(Listläge::Detaljerad);
    ASSERT_EQ(detaljerat.size(), 28);
    EXPECT_EQ(detaljerat[4], "Betyg");
    EXPECT_EQ(detaljerat[8], "Speltid");
    EXPECT_EQ(detaljerat[14], "Inspelad/köpt");
    EXPECT_EQ(detaljerat[25], "Filmnr");
    EXPECT_EQ(detaljerat[27], "Kostnad");

    // The user's titles are read at the moment the headers are built; fixed
    // headers never change.
    app().kommandon().registrera(kommando::fälttitel, [](int n) { return QStringLiteral("T%1").arg(n); });
    const QStringList egna = Module2::kolumnrubriker(Listläge::Detaljerad);
    // Column 3 takes field title 34, column 21 title 10 and column 8 title 6. The handler puts the
    // number into the text, so a mixed-up mapping shows.
    EXPECT_EQ(egna[3], "T34");
    EXPECT_EQ(egna[21], "T10");
    EXPECT_EQ(egna[0], "Nr");
    EXPECT_EQ(egna[7], "Ledig tid");
    EXPECT_EQ(Module2::kolumnetikett(2), "Utlånad till");
    EXPECT_EQ(Module2::kolumnetikett(25), "Filmnr.");
    EXPECT_EQ(Module2::kolumnetikett(8), "T6");
    // The start label does not ask the handler registered above: column 8 is still "Filmtid" here
    // while kolumnetikett gives "T6".
    EXPECT_EQ(Module2::kolumnetikett_vid_start(8), "Filmtid");
}

TEST_F(Kolumner, FlaggraderOchFilrader)
{
    EXPECT_EQ(Module2::flaggrad(Module2::standard_kolumnurval()), QString::fromUtf8(k_standardrad));

    // A short line sets only its flags; an unknown part stops with the flags before it set.
    kolumnurval u{};
    // All flags are on first, so the two that the 26-part line does not reach can be seen to keep
    // their value.
    u.fill(true);
    QStringList tjugosex;
    for (int i = 0; i < 26; ++i)
        tjugosex << "False";
    EXPECT_TRUE(Module2::tillämpa_flaggrad(tjugosex.join('-'), u));
    EXPECT_FALSE(u[0]);
    EXPECT_FALSE(u[25]);
    EXPECT_TRUE(u[26]);
    EXPECT_TRUE(u[27]);
    u.fill(false);
    EXPECT_FALSE(Module2::tillämpa_flaggrad("True-Ja-True", u));
    EXPECT_TRUE(u[0]);
    EXPECT_FALSE(u[2]);

    // The 28 positions are followed by 23 empty lines, which makes the 51 lines expected here.
    const QStringList rader = Module2::kolumnfil_rader(QStringList(28, "1"));
    EXPECT_EQ(rader.size(), 51);
    EXPECT_EQ(rader[27], "1");
    EXPECT_TRUE(rader[28].isEmpty());
    EXPECT_TRUE(rader[50].isEmpty());
}

TEST_F(Kolumner, OrdningUtanDubbletter)
{
    // In the second case only the first "2" is usable, and positions 1 to 3 take the columns left
    // in rising order: 0, 1, 3. Blanks around a number are accepted, and entries beyond the column
    // count are dropped.
    const struct {
        QStringList buffert;
        std::vector<int> väntad;
    } fall[] = {
        {{"2", "0", "1", "3"}, {2, 0, 1, 3}},
        {{"2", "2", "9", "x"}, {2, 0, 1, 3}},  // repeated, out of range, no number
        {{"3"}, {3, 0, 1, 2}},                  // missing positions take the rest
        {{}, {0, 1, 2, 3}},
        {{" 1 ", "0", "3", "2", "7"}, {1, 0, 3, 2}},
    };
    for (const auto& f : fall)
        EXPECT_EQ(Module2::kolumnordning_från(f.buffert, 4), f.väntad) << f.buffert.join(',').toStdString();

    // 26 entries get 26 appended, the 28th position takes the column left.
    QStringList b;
    // The list becomes 27, 0, 25, 24 and so on down to 2, so columns 1 and 26 are absent.
    for (int k = 27; k >= 2; --k)
        b << QString::number(k == 26 ? 0 : k);  // 27, 25..2, with 0 in place of 26
    ASSERT_EQ(b.size(), 26);
    const std::vector<int> o = Module2::kolumnordning_från(b, 28);
    std::vector<int> sorterad = o;
    // Sorted, the result must read 0 to 27, that is, each column exactly once. With 26 at position
    // 26, the column left for position 27 is 1.
    std::sort(sorterad.begin(), sorterad.end());
    for (int k = 0; k < 28; ++k)
        EXPECT_EQ(sorterad[k], k);
    EXPECT_EQ(o[26], 26);
}

TEST_F(Kolumner, LaddaVäljerFörstaNamnetOchSparaHållerFilmtiteln)
{
    // Pairs 3 and 4 have no usable name, one being empty and one holding the hyphen that separates
    // flags. They are called "Inställning" plus their pair number.
    skriv_fil("Filmer/A/kolumnval.ini",
              crlf({"True-True-True-True-True-True-True-True-True-True-True-True-True-True-"
                    "True-True-True-True-True-True-True-True-True-True-True-True-True-True",
                    "Zeta",
                    "False-True-False-False",
                    "alfa, \"citat\"",
                    "True-False",
                    "",
                    "True-True-True",
                    "med-bindestreck"}));
    Module2::ladda_kolumnval();
    auto& s = tillstånd();
    // Names are sorted without regard to case, or "alfa" would come after "Zeta". valt is the
    // place in this sorted list, while aktuell_rad leads to the preset in the file, where "alfa"
    // is the second pair.
    EXPECT_EQ(s.namn, QStringList({"alfa, \"citat\"", "Inställning 3", "Inställning 4", "Zeta"}));
    EXPECT_EQ(s.valt, 0);
    EXPECT_EQ(s.aktuell_rad, 2);
    // Flags of "alfa": 0 off, 1 on, 2 and 3 off; the rest as before (the defaults).
    EXPECT_FALSE(s.urval[0]);
    EXPECT_TRUE(s.urval[1]);
    EXPECT_FALSE(s.urval[3]);
    EXPECT_TRUE(s.urval[4]);
    EXPECT_TRUE(s.urval[8]);

    // Storing forces the film title on and writes the renamed presets' names.
    s.urval[3] = false;
    // Only the selected pair is rewritten, now with all 28 flags. The other pairs keep their place
    // and their short flag lines.
    Module2::spara_kolumnval();
    EXPECT_EQ(läs_fil("Filmer/A/kolumnval.ini"),
              crlf({"True-True-True-True-True-True-True-True-True-True-True-True-True-True-"
                    "True-True-True-True-True-True-True-True-True-True-True-True-True-True",
                    "Zeta",
                    "False-True-False-True-True-True-False-True-True-False-False-False-False-False-"
                    "False-False-False-False-False-False-False-False-False-False-False-False-False-False",
                    "alfa, \"citat\"",
                    "True-False",
                    "Inst\xe4llning 3",
                    "True-True-True",
                    "Inst\xe4llning 4"}));
}

TEST_F(Kolumner, UtanFilBehållsValetOchIngetSparas)
{
    auto& s = tillstånd();
    // Column 10 is off in the defaults, so this flag tells whether loading replaced the selection.
    s.urval[10] = true;
    Module2::ladda_kolumnval();
    EXPECT_TRUE(s.namn.isEmpty());
    EXPECT_TRUE(s.urval[10]);
    // No preset is selected, so there is no pair to write to and no file is made.
    Module2::spara_kolumnval();
    EXPECT_FALSE(QFile::exists(sökväg("Filmer/A/kolumnval.ini")));
}

TEST_F(Kolumner, SparaSomOchTaBort)
{
    QStringList mottaget;
    QObject::connect(&app().del<Kolumnval>(), &Kolumnval::forinstallningar_andrade,
                     [&](const QStringList& namn, int) { mottaget = namn; });

    auto& s = tillstånd();
    // The saved line must still equal the defaults, because the film title is forced on here too.
    s.urval[3] = false;
    EXPECT_EQ(Module2::spara_kolumnval_som("Min"), Module2::Nytt_kolumnval::Sparat);
    EXPECT_EQ(läs_fil("Filmer/A/kolumnval.ini"), crlf({k_standardrad, "Min"}));
    // A hyphen is refused, as loading would replace such a name, and "MIN" counts as the existing
    // "Min".
    EXPECT_EQ(Module2::spara_kolumnval_som("a-b"), Module2::Nytt_kolumnval::Ogiltigt);
    EXPECT_EQ(Module2::spara_kolumnval_som("MIN"), Module2::Nytt_kolumnval::Finns);
    EXPECT_EQ(Module2::spara_kolumnval_som("Bas"), Module2::Nytt_kolumnval::Sparat);
    // A new preset goes last in the file but is sorted into the list: "Bas" is first here and
    // second in the file.
    EXPECT_EQ(s.namn, QStringList({"Bas", "Min"}));
    EXPECT_EQ(mottaget, s.namn);
    EXPECT_EQ(s.valt_namn(), "Bas");
    EXPECT_EQ(läs_fil("Filmer/A/kolumnval.ini"), crlf({k_standardrad, "Min", k_standardrad, "Bas"}));

    EXPECT_FALSE(Module2::ta_bort_kolumnval("Finns inte"));
    // Backup is turned on only now, so the copy read below comes from the removal and not from the
    // earlier saves.
    inställningar().sätt_autobackup(1);
    inställningar().sätt_backupmapp(m_tmp.path() + "/backup/");
    QDir().mkpath(m_tmp.path() + "/backup");
    EXPECT_TRUE(Module2::ta_bort_kolumnval("Min"));
    EXPECT_EQ(s.namn, QStringList({"Bas"}));
    // "Bas" stays selected although its pair has moved up to the start of the file.
    EXPECT_EQ(s.valt_namn(), "Bas");
    const QByteArray väntad = crlf({k_standardrad, "Bas"});
    EXPECT_EQ(läs_fil("Filmer/A/kolumnval.ini"), väntad);
    // The removal is mirrored into the backup folder like every other write.
    QFile kopia(m_tmp.path() + "/backup/Filmer/A/kolumnval.ini");
    ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopia.readAll(), väntad);

    EXPECT_TRUE(Module2::ta_bort_kolumnval("Bas"));
    EXPECT_TRUE(s.namn.isEmpty());
    // -1 means that no preset is selected.
    EXPECT_EQ(s.valt, -1);
    EXPECT_EQ(läs_fil("Filmer/A/kolumnval.ini"), QByteArray());
}
