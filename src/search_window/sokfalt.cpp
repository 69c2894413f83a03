/*
 * Holds the fixed table of search fields and the marks that say which of them a film list offers.
 * Marks, captions and the drop-down all work with table positions, while the rest of the search
 * uses field codes; index_för_kod() leads from code to position. Marks are read from and written
 * to the film list's folder, and erbjudna() turns them into positions for rubrik().
 */
#include "sokfalt.h"

#include "core/backup.h"
#include "core/postfil.h"
#include "core/textfil.h"
#include "valuelists/datafalt.h"

#include <QFileInfo>

namespace sökfält {

namespace {

constexpr Sökfält titel(int kod, int nr) { return {kod, nr, nullptr}; }
constexpr Sökfält fast(int kod, const char16_t* text) { return {kod, -1, text}; }

// söklista.ini stores marks by position alone, so moving a row would attach existing marks to
// other fields. A missing row would still compile and leave a zero-filled entry at the end.
constexpr std::array<Sökfält, k_antal> k_tabell = {{
    titel(0, 34),  titel(1, 16),  titel(2, 17),  titel(3, 18),  titel(4, 19),  titel(30, 40),
    titel(39, 51), titel(40, 52), titel(5, 20),  titel(6, 22),  titel(42, 7),  titel(44, 2),
    titel(45, 32), titel(46, 33), titel(27, 0),
    fast(7, u"Utlånade"), fast(8, u"Ledig tid"), fast(9, u"Filmer kortare än..."),
    fast(10, u"Filmer längre än..."),
    titel(11, 8),  titel(12, 9),  titel(13, 15), titel(41, 54),
    fast(14, u"Sedda datum..."), fast(15, u"Köpta datum..."),
    titel(16, 4),  titel(17, 39), titel(21, 14), titel(22, 23), titel(23, 24), titel(24, 25),
    titel(25, 10), titel(26, 11), titel(28, 12), titel(29, 13),
    titel(31, 41), titel(32, 42), titel(33, 43), titel(34, 44),
    titel(35, 45), titel(36, 46), titel(37, 47), titel(38, 48),
    titel(43, 53),
    fast(18, u"Filmer med bild"), fast(19, u"Filmer utan bild"),
    // Two blanks between "detta" and "sökfält".
    fast(20, u"[Ignorera detta  sökfält]"),
}};

} // namespace

const std::array<Sökfält, k_antal>& tabell() { return k_tabell; }

QString rubrik(int index)
{
    if (index < 0 || index >= k_antal)
        return QString();
    const Sökfält& f = k_tabell[size_t(index)];
    return f.titel >= 0 ? fälttitel(f.titel) : QString::fromUtf16(f.fast);
}

int index_för_kod(int kod)
{
    // Position and code differ: code 30 is found at index 5.
    for (int i = 0; i < k_antal; ++i)
        if (k_tabell[size_t(i)].kod == kod)
            return i;
    return -1;
}

Läst läs_söklista(const QString& mapp)
{
    Läst l;
    const QString fil = mapp + k_söklista;
    if (!QFileInfo(fil).isFile())
        return l;
    try {
        // Opening is inside the try as well, so a file that cannot be opened sets fel and leaves
        // every field marked.
        Postläsare p = Postläsare::från_fil(fil);
        // A throw comes before the assignment: if the fourth value is bad, three are stored and
        // the fourth stays marked.
        for (int i = 0; i < k_antal && !p.slut(); ++i)
            l.markerade[size_t(i)] = p.läs_sanning();
    } catch (const Fel&) {
        l.fel = true;
    }
    return l;
}

QString söklista_innehåll(const Markeringar& m)
{
    Postskrivare s;
    for (bool b : m)
        s.sanning(b);
    return s.innehåll();
}

void skriv_söklista(const QString& mapp, const Markeringar& m)
{
    const QString fil = mapp + k_söklista;
    textfil::skriv(fil, söklista_innehåll(m));
    // Runs after the write, so a write that throws leaves the backup copy alone.
    Module1::kopiera_till_backup(fil);
}

QList<int> erbjudna(const Markeringar& m)
{
    QList<int> ut;
    for (int i = 0; i < k_antal; ++i)
        if (m[size_t(i)])
            ut << i;
    // Keeps the drop-down from being empty; 0 is a table index here, not a field code.
    if (ut.isEmpty())
        ut << 0;
    return ut;
}

} // namespace sökfält
