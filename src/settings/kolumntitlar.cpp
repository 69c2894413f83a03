/*
 * Finds the title of a data field, from the registered fälttitel command if there is one and
 * otherwise from a built-in table. Nothing is cached between calls, so callers that keep a title
 * must ask again to see a change.
 */
#include "kolumntitlar.h"
#include "core/app.h"
#include "core/kommandon.h"

#include <QHash>

namespace Module2 {

QString standard_datafältstitel(int nr)
{
    static const QHash<int, QString> titlar = {
        {0, QStringLiteral("Arkivnr.")},       {1, QStringLiteral("Bandlängd")},
        {2, QStringLiteral("Filmformat")},     {3, QStringLiteral("Kostnad")},
        {4, QStringLiteral("Köpfilm")},        {5, QStringLiteral("Originaltitel")},
        {6, QStringLiteral("Speltid")},        {7, QStringLiteral("Produktionsår")},
        {8, QStringLiteral("Studio")},         {9, QStringLiteral("Land")},
        {10, QStringLiteral("Dialogspråk")},   {11, QStringLiteral("Textspråk")},
        {12, QStringLiteral("Ljudformat")},    {13, QStringLiteral("Bildformat")},
        {14, QStringLiteral("Färg")},          {15, QStringLiteral("Nyckelord")},
        {16, QStringLiteral("Medverkande")},   {17, QStringLiteral("Regi")},
        {18, QStringLiteral("Manus")},         {19, QStringLiteral("Musik")},
        {20, QStringLiteral("Kategori")},      {21, QStringLiteral("Sub-kategori")},
        {22, QStringLiteral("Betyg")},         {23, QStringLiteral("Artikelnr.")},
        {24, QStringLiteral("Videokvalitet")}, {25, QStringLiteral("Åldersgräns")},
        {27, QStringLiteral("Inspelad/köpt")}, {28, QStringLiteral("Senast sedd")},
        {31, QStringLiteral("SP/LP")},         {32, QStringLiteral("Inköpsställe")},
        {33, QStringLiteral("Omslagstyp")},    {34, QStringLiteral("Filmtitel")},
    };
    // QHash::value gives an empty text for a missing key, so gaps such as 26, 29 and 30 need no
    // check.
    return titlar.value(nr);
}

QString datafältstitel(int nr)
{
    Kommandon& k = app().kommandon();
    // Tested on each call, because the command may be registered after the first titles are read.
    // Once it is there its answer is final, with no fallback to the table.
    if (k.finns(kommando::fälttitel))
        return k.kör(kommando::fälttitel, nr);
    return standard_datafältstitel(nr);
}

} // namespace Module2
