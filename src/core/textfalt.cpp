/*
 * Maps a field number to the text member it stands for, in either volympost or filmpost. A lookup
 * gives pointers to members, not a value, so the caller applies the result to a record of its own.
 * The table is constant and is searched from the top at each call.
 */
#include "textfalt.h"

namespace {

struct Rad {
    int nummer;
    Textfält fält;
};

// One of the two pointers is set, and which one tells the record type: 0 gives
// {&volympost::arkivnr, nullptr}, 5 gives {nullptr, &filmpost::orginaltitel}.
Textfält v(QString volympost::*f) { return {f, nullptr}; }
Textfält f(QString filmpost::*f) { return {nullptr, f}; }

// The numbers have gaps (4, 22 and 26 among them), and a row is found by its number, not its
// place. The order of rows is therefore free, but a number must stand only once, since the first
// match wins.
const Rad k_fält[] = {
    {0, v(&volympost::arkivnr)},          {1, v(&volympost::bandtid)},          {2, v(&volympost::filmformat)},
    {3, v(&volympost::kostnad)},          {5, f(&filmpost::orginaltitel)},      {6, f(&filmpost::filmtid)},
    {7, f(&filmpost::år)},                {8, f(&filmpost::studio)},            {9, f(&filmpost::land)},
    {10, f(&filmpost::dialogspråk)},      {11, f(&filmpost::textspråk)},        {12, f(&filmpost::ljud)},
    {13, f(&filmpost::bildformat)},       {14, f(&filmpost::färgfilm)},         {15, f(&filmpost::nyckelord)},
    {16, f(&filmpost::skådespelare)},     {17, f(&filmpost::regissör)},         {18, f(&filmpost::manus)},
    {19, f(&filmpost::musik)},            {20, f(&filmpost::kategori)},         {21, f(&filmpost::kategori2)},
    {23, f(&filmpost::artikelnr)},        {24, f(&filmpost::videokvalitet)},    {25, f(&filmpost::åldersgräns)},
    {27, f(&filmpost::köpdatum)},         {28, f(&filmpost::seddatum)},         {29, f(&filmpost::starttid)},
    {30, f(&filmpost::stopptid)},         {32, v(&volympost::inköpsställe)},    {33, v(&volympost::omslagstyp)},
    {34, f(&filmpost::filmtitel)},        {39, f(&filmpost::övrigt)},           {40, f(&filmpost::producent)},
    {41, v(&volympost::valfri1)},         {42, v(&volympost::valfri2)},         {43, v(&volympost::valfri3)},
    {44, v(&volympost::valfri4)},         {45, v(&volympost::valfri5)},         {46, v(&volympost::valfri6)},
    {47, v(&volympost::valfri7)},         {48, v(&volympost::valfri8)},         {51, f(&filmpost::historia)},
    {52, f(&filmpost::klippare)},         {53, f(&filmpost::övrigt2)},          {54, f(&filmpost::slogan)},
};

} // namespace

Textfält textfält(int nummer)
{
    for (const Rad& r : k_fält)
        if (r.nummer == nummer)
            return r.fält;
    // A number without a row, such as 4 or -1, ends here without an exception.
    return {};
}
