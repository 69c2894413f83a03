/*
 * Checks volymkommandots_vakt, which decides from the state of the list whether a volume command
 * runs, does nothing or is refused with a message. The function läget builds one Listläget for
 * each state, and a table holds the expected outcome for each pair of command and state. The loop
 * turns each table entry into the decision it stands for and compares it with the guard's answer.
 */
#include "listview/volymkommandon.h"
#include "testmiljo.h"

#include <map>

using namespace listview;

namespace {

// The states the guards tell apart.
enum Läge { TomLista, Markerad, Avmarkerad, UtanText, Upptagen, Enkel, Full };

// The last three states start from Markerad by a recursive call and change only one or two fields,
// so an outcome that differs from Markerad's comes from those fields.
Listläget läget(Läge l)
{
    Listläget s;
    s.detaljerad = true;
    s.volymfiler = 10;
    switch (l) {
    case TomLista:
        break;
    case Markerad:
        s.rader = 30, s.har_aktuell = true, s.aktuell_markerad = true, s.aktuell_text = "0007";
        break;
    case Avmarkerad:  // the user cleared the selection; the current row stays
        s.rader = 30, s.har_aktuell = true, s.aktuell_text = "0007";
        break;
    case UtanText:
        s.rader = 30, s.har_aktuell = true, s.aktuell_markerad = true;
        break;
    case Upptagen:
        s = läget(Markerad), s.redigerare_upptagen = true;
        break;
    case Enkel:
        s = läget(Markerad), s.detaljerad = false;
        break;
    case Full:  // 9,999 volume files, whatever the number of rows
        // The row count stays below 9,999 on purpose: a guard that counted rows instead of files
        // would let Ny through here.
        s = läget(Markerad), s.rader = 3000, s.volymfiler = 9999;
        break;
    }
    return s;
}

// Expected outcome: "" runs, "-" does nothing, otherwise the refusal's text and title.
struct Väntat { const char* text; const char* titel = ""; };

} // namespace

// Two conditions are easily confused. TaBort, SkrivUt, LånaUt, VisaBilder and ÄndraNummer need a
// marked row and accept one without text; Öppna, Kopiera, Flytta and Klona need the current row's
// text and run even when the mark is cleared.
TEST(Volymkommandon, Vakter)
{
    using K = Volymkommando;
    const char* kör = "";
    const char* inget = "-";
    const char* full = "Filmlistan kan max innehålla 9.999 volymer!";
    const char* tom = "Du har inga filmer i listan att editera!\nVälj NY för att lägga till filmer.";
    const char* ejvald = "Du har inte valt någon film i listan att editera!";
    const char* radera = "Du har inte markerat någon volym i filmlistan att ta bort!";
    const char* skriv = "Ingen volym markerad.\nDu måste markera en volym först!";
    const char* låna = "Ingen volym markerad.\nDu måste markera en volym för att låna ut den!";
    const char* bilder = "Ingen volym markerad.\nDu måste markera en volym för att visa bilder!";
    const char* nummer = "Ingen volym markerad.\nDu måste markera en volym för att ändra dess nummer!";
    const char* kopiera = "Ingen volym markerad.\nDu måste markera en volym för att kopiera den.";
    const char* klona = "Ingen volym markerad.\nDu måste markera en volym för att klona den.";
    const char* detalj = "Denna funktion fungerar bara med filmlistan i Detaljerat läge!";

    // One row per command; columns: TomLista, Markerad, Avmarkerad, UtanText, Upptagen, Enkel, Full.
    const std::map<K, std::array<Väntat, 7>> tabell = {
        {K::Ny, {{{kör}, {kör}, {kör}, {kör}, {inget}, {kör}, {full, "Filmlistan full"}}}},
        {K::Öppna, {{{tom}, {kör}, {kör}, {ejvald, "Inget att öppna"}, {inget}, {kör}, {kör}}}},
        {K::TaBort, {{{radera, "Inget att ta bort"}, {kör}, {radera, "Inget att ta bort"}, {kör}, {kör}, {kör}, {kör}}}},
        {K::SkrivUt, {{{skriv}, {kör}, {skriv}, {kör}, {kör}, {kör}, {kör}}}},
        {K::LånaUt, {{{låna}, {kör}, {låna}, {kör}, {kör}, {kör}, {kör}}}},
        {K::VisaBilder, {{{bilder}, {kör}, {bilder}, {kör}, {kör}, {kör}, {kör}}}},
        {K::ÄndraNummer, {{{nummer}, {kör}, {nummer}, {kör}, {kör}, {kör}, {kör}}}},
        {K::Kopiera, {{{kopiera}, {kör}, {kör}, {kopiera}, {kör}, {kör}, {kör}}}},
        {K::Flytta, {{{kopiera}, {kör}, {kör}, {kopiera}, {kör}, {kör}, {kör}}}},
        {K::Klona, {{{klona}, {kör}, {kör}, {klona}, {kör}, {kör}, {kör}}}},
        {K::NästaFilm, {{{kör}, {kör}, {kör}, {kör}, {kör}, {detalj, "Sökning - nästa film"}, {kör}}}},
        {K::HoppaTillFilm, {{{kör}, {kör}, {kör}, {kör}, {kör}, {kör}, {kör}}}},
        {K::LedigtNummer, {{{kör}, {kör}, {kör}, {kör}, {kör}, {kör}, {kör}}}},
        {K::Sök, {{{kör}, {kör}, {kör}, {kör}, {kör}, {kör}, {kör}}}},
    };
    // A map drops a repeated key, so a command left out or entered twice makes the count fall
    // short. A new command needs a row here.
    ASSERT_EQ(tabell.size(), size_t(k_antal_volymkommandon));
    for (const auto& [k, rad] : tabell) {
        for (int l = TomLista; l <= Full; ++l) {
            const Vaktbeslut b = volymkommandots_vakt(k, läget(Läge(l)));
            // The enum value is the column index, TomLista 0 to Full 6, so the enum and the table
            // columns must keep the same order.
            const Väntat& v = rad[size_t(l)];
            const QString text = QString::fromUtf8(v.text);
            SCOPED_TRACE(testing::Message() << "kommando " << int(k) << ", läge " << l);
            if (text.isEmpty()) {
                EXPECT_EQ(b.utfall, Vaktbeslut::Utfall::Kör);
            } else if (text == u"-") {
                EXPECT_EQ(b.utfall, Vaktbeslut::Utfall::Ingenting);
                // A silent outcome must not carry a text either.
                EXPECT_TRUE(b.text.isEmpty());
            } else {
                EXPECT_EQ(b.utfall, Vaktbeslut::Utfall::Vägra);
                EXPECT_EQ(b.text, text);
                // Entries without a title expect an empty one, from the default in Väntat.
                EXPECT_EQ(b.titel, QString::fromUtf8(v.titel));
            }
        }
    }
}
