/*
 * Describes the search criteria as a constant table, compares values with search texts or numbers,
 * and filters on the extra criteria. A field code leads through kriterium() to a row that names
 * the level, the input, the test and the columns to show; the row only describes the search and
 * runs nothing. Extrakriterier copies the choices it needs when constructed, after which
 * film_klarar() and volym_klarar() only read them. klocktext() and taltext() turn numbers into
 * text, and the numeric jämför() relies on taltext() for its contains tests.
 */
#include "kriterier.h"

#include <cmath>

namespace sökmotor {

namespace {

// Null member pointers with names, marking in a row that it has no film or volume field; test for
// null before use.
constexpr Filmfält ingen_film = nullptr;
constexpr Volymfält ingen_volym = nullptr;

// A film text field tested alone, its value shown as stored.
constexpr Kriterium filmtext(int kod, const char* namn, Indata in, Filmfält fält)
{
    // The field is given twice: first as the one tested, then as the one shown. Rows such as 43
    // differ here, testing one field and showing another.
    return {kod, namn, Nivå::Film, in, Rubrik::Standard, nullptr, Test::Text, fält, ingen_volym,
            Titelkolumn::Film, Värdekolumn::Fält, fält, true};
}

// A volume text field tested once per volume; the row shows the first film's
// title and the value as stored.
constexpr Kriterium volymtext(int kod, const char* namn, Indata in, Volymfält fält)
{
    return {kod, namn, Nivå::Volym, in, Rubrik::Standard, nullptr, Test::Text, ingen_film, fält,
            Titelkolumn::Första, Värdekolumn::Fält, ingen_film, false};
}

using enum Nivå;
using enum Indata;

// A row's position must equal its code, because kriterium() uses the code as the index; a row
// inserted in the middle would shift all those after it.
const std::array<Kriterium, k_antal_fältkoder> k_kriterier = {{
    // The common scan: title and original title joined by a blank, the original
    // title in the value column.
    {0, "filmtitel", Film, Söktext, Rubrik::Standard, nullptr, Test::Titel, ingen_film, ingen_volym,
     Titelkolumn::Film, Värdekolumn::Fält, &filmpost::orginaltitel, true},
    filmtext(1, "skådespelare", Söktext, &filmpost::skådespelare),
    filmtext(2, "regissör", Söktext, &filmpost::regissör),
    filmtext(3, "manus", Söktext, &filmpost::manus),
    filmtext(4, "musik", Söktext, &filmpost::musik),
    filmtext(5, "kategori", Combo1, &filmpost::kategori),
    // Numbers, not texts: the blank operator needs the picked grade exactly.
    {6, "betyg", Film, Indata::Betyg, Rubrik::Betyg, nullptr, Test::Betyg, ingen_film, ingen_volym,
     Titelkolumn::Film, Värdekolumn::Betyg, ingen_film, true},
    // Whole volume; the operator is not read.
    {7, "utlånade", Volym, Combo1, Rubrik::Fast, u"Sökning: Utlånade filmer", Test::Utlånad, ingen_film,
     ingen_volym, Titelkolumn::FörstaMedPunkter, Värdekolumn::Utlånad, ingen_film, false},
    // Whole volume; numbers; bought volumes may be left out by setting.
    {8, "ledigtid", Volym, Tid, Rubrik::LedigTid, nullptr, Test::LedigTid, ingen_film, ingen_volym,
     Titelkolumn::FörstaMedPunkter, Värdekolumn::LedigTid, ingen_film, false},
    // Strict numeric tests on the playing time; the operator is not read.
    {9, "kortareän", Film, Tid, Rubrik::Tid, u"Sökning: Film kortare än ", Test::Kortare, ingen_film,
     ingen_volym, Titelkolumn::Film, Värdekolumn::Speltid, ingen_film, true},
    {10, "längreän", Film, Tid, Rubrik::Tid, u"Sökning: Film längre än ", Test::Längre, ingen_film,
     ingen_volym, Titelkolumn::Film, Värdekolumn::Speltid, ingen_film, true},
    filmtext(11, "studio", Combo1, &filmpost::studio),
    filmtext(12, "land", Combo1, &filmpost::land),
    filmtext(13, "nyckelord", Combo1, &filmpost::nyckelord),
    // Strict text bounds; the operator is not read.
    {14, "datum_sedd", Film, Datum, Rubrik::Datum, u"Sökning: Sedda datum ", Test::Datum, &filmpost::seddatum,
     ingen_volym, Titelkolumn::Film, Värdekolumn::Datum, &filmpost::seddatum, true},
    {15, "datum_köpta", Film, Datum, Rubrik::Datum, u"Sökning: Köpta datum ", Test::Datum, &filmpost::köpdatum,
     ingen_volym, Titelkolumn::Film, Värdekolumn::Datum, &filmpost::köpdatum, true},
    // Whole volume, no search value.
    {16, "köpfilmer", Volym, Ingen, Rubrik::Fältnamn, nullptr, Test::Köpt, ingen_film, ingen_volym,
     Titelkolumn::Första, Värdekolumn::FörstaOriginaltitel, ingen_film, false},
    // The plot; a text beginning with "*" searches the volume's notes instead
    // (volymanteckningar()).
    {17, "övrigtext", Film, Söktext, Rubrik::ÖvrigText, nullptr, Test::Text, &filmpost::övrigt, ingen_volym,
     Titelkolumn::Film, Värdekolumn::Fält, &filmpost::orginaltitel, true},
    {18, "filmer_med_bilder", Film, Ingen, Rubrik::Fast, u"Sökning: Filmer med bilder", Test::MedBild, ingen_film,
     ingen_volym, Titelkolumn::Film, Värdekolumn::Bilder, ingen_film, true},
    {19, "filmer_utan_bilder", Film, Ingen, Rubrik::Fast, u"Sökning: Filmer utan bilder", Test::UtanBild,
     ingen_film, ingen_volym, Titelkolumn::Film, Värdekolumn::Tom, ingen_film, true},
    {20, "endast_extrasökkriterier", Film, Ingen, Rubrik::Fast, u"Sökning: Extra sökkriterier", Test::Alla,
     ingen_film, ingen_volym, Titelkolumn::Film, Värdekolumn::Fält, &filmpost::orginaltitel, true},
    filmtext(21, "färg", Combo1, &filmpost::färgfilm),
    filmtext(22, "artikelnr", Söktext, &filmpost::artikelnr),
    filmtext(23, "videokvalitet", Combo1, &filmpost::videokvalitet),
    filmtext(24, "åldersgräns", Combo1, &filmpost::åldersgräns),
    filmtext(25, "dialogspråk", Combo1, &filmpost::dialogspråk),
    filmtext(26, "textspråk", Combo1, &filmpost::textspråk),
    volymtext(27, "arkivnummer", Söktext, &volympost::arkivnr),
    filmtext(28, "ljudformat", Combo1, &filmpost::ljud),
    filmtext(29, "bildformat", Combo1, &filmpost::bildformat),
    filmtext(30, "producent", Söktext, &filmpost::producent),
    volymtext(31, "valfri_1_4", Söktext, &volympost::valfri1),
    volymtext(32, "valfri_1_4", Söktext, &volympost::valfri2),
    volymtext(33, "valfri_1_4", Söktext, &volympost::valfri3),
    volymtext(34, "valfri_1_4", Söktext, &volympost::valfri4),
    volymtext(35, "valfri_5_8", Combo1, &volympost::valfri5),
    volymtext(36, "valfri_5_8", Combo1, &volympost::valfri6),
    volymtext(37, "valfri_5_8", Combo1, &volympost::valfri7),
    volymtext(38, "valfri_5_8", Combo1, &volympost::valfri8),
    filmtext(39, "historia", Söktext, &filmpost::historia),
    filmtext(40, "klippare", Söktext, &filmpost::klippare),
    filmtext(41, "slogan", Söktext, &filmpost::slogan),
    filmtext(42, "filmår", Söktext, &filmpost::år),
    // The notes, with fixed words in the caption and the original title in the
    // value column.
    {43, "övrigtext2", Film, Söktext, Rubrik::ÖvrigText, nullptr, Test::Text, &filmpost::övrigt2, ingen_volym,
     Titelkolumn::Film, Värdekolumn::Fält, &filmpost::orginaltitel, true},
    volymtext(44, "filmformat", Combo1, &volympost::filmformat),
    volymtext(45, "inköpsställe", Combo1, &volympost::inköpsställe),
    volymtext(46, "omslagstyp", Combo1, &volympost::omslagstyp),
}};

// Kept outside the table, which has one row per code. It shares the name of row 17 but is tested
// per volume, on filmövrigt.
const Kriterium k_volymanteckningar = {
    KodÖvrigtext, "övrigtext", Volym, Söktext, Rubrik::ÖvrigText, nullptr, Test::Text, ingen_film,
    &volympost::filmövrigt, Titelkolumn::Första, Värdekolumn::FörstaOriginaltitel, ingen_film, false};

bool börjar(QStringView värde, QStringView sök)
{
    // left() returns the whole value when it is shorter than the search text, so "Al" does not
    // begin with "Ali"; an empty search text matches every value.
    return värde.left(sök.size()) == sök;
}

bool slutar(QStringView värde, QStringView sök)
{
    return värde.right(sök.size()) == sök;
}

} // namespace

const std::array<Kriterium, k_antal_fältkoder>& kriterier() { return k_kriterier; }

const Kriterium* kriterium(int fältkod)
{
    if (fältkod < 0 || fältkod >= k_antal_fältkoder)
        return nullptr;
    return &k_kriterier[size_t(fältkod)];
}

const Kriterium& volymanteckningar() { return k_volymanteckningar; }

bool tom_operator(QStringView värde, QStringView sök)
{
    // An empty search text finds only empty values; contains() alone would let it match
    // everything.
    return sök.isEmpty() ? värde.isEmpty() : värde.contains(sök);
}

bool jämför(int sökegenskap, QStringView värde, QStringView sök)
{
    // All comparisons are case-sensitive, and the last two go by character order, not by number:
    // "10" is less than "9" because 1 sorts before 9. An unknown operator matches nothing.
    switch (sökegenskap) {
    case LikaMed: return värde == sök;
    case Innehåller: return värde.contains(sök);
    case BörjarMed: return börjar(värde, sök);
    case SlutarMed: return slutar(värde, sök);
    case InteLikaMed: return värde != sök;
    case InnehållerInte: return !värde.contains(sök);
    case BörjarInteMed: return !börjar(värde, sök);
    case SlutarInteMed: return !slutar(värde, sök);
    case StörreÄn: return värde.compare(sök) > 0;
    case MindreÄn: return värde.compare(sök) < 0;
    default: return false;
    }
}

bool jämför(int sökegenskap, double värde, double sök)
{
    switch (sökegenskap) {
    case LikaMed: return värde == sök;
    // Contains works on the digits as text, so 120 contains 12 and also 20.
    case Innehåller: return taltext(värde).contains(taltext(sök));
    // Begins and ends with have no meaning for numbers here: they are always false, and their
    // negations below always true.
    case BörjarMed:
    case SlutarMed: return false;
    case InteLikaMed: return värde != sök;
    case InnehållerInte: return !taltext(värde).contains(taltext(sök));
    case BörjarInteMed:
    case SlutarInteMed: return true;
    case StörreÄn: return värde > sök;
    case MindreÄn: return värde < sök;
    default: return false;
    }
}

Extrakriterier::Extrakriterier(const Sökparametrar& p) : m_alla_förekomster(p.chkallaförekomster)
{
    // Pairs each choice with the film field it restricts. m_villkor needs room for every row,
    // since all of them can be active at once.
    const std::pair<QString Sökparametrar::*, Filmfält> väljare[] = {
        {&Sökparametrar::combo2ljud, &filmpost::ljud},
        {&Sökparametrar::combo2bildformat, &filmpost::bildformat},
        {&Sökparametrar::combo2studio, &filmpost::studio},
        {&Sökparametrar::combo2land, &filmpost::land},
        {&Sökparametrar::combo2nyckelord, &filmpost::nyckelord},
        {&Sökparametrar::combo2videokvalitet, &filmpost::videokvalitet},
        {&Sökparametrar::combo2åldersgräns, &filmpost::åldersgräns},
        {&Sökparametrar::combo2färgfilm, &filmpost::färgfilm},
        {&Sökparametrar::combo2kategori, &filmpost::kategori},
        {&Sökparametrar::combo2subkategori, &filmpost::kategori2},
    };
    // A text starting with two hyphens means no choice. An empty text does take part, and under
    // exact comparison lets only empty fields through.
    auto deltar = [](const QString& text) { return !text.startsWith(QStringLiteral("--")); };
    for (const auto& [ruta, fält] : väljare)
        if (deltar(p.*ruta))
            m_villkor[size_t(m_antal++)] = {fält, p.*ruta};
    // Positions count from 1 and stored speeds from 0, so position 3 is kept as 2. film_klarar()
    // takes a negative m_hastighet as no condition.
    if (p.combo2hastighet > 0)
        m_hastighet = p.combo2hastighet - 1;
    if (deltar(p.combo2format))
        m_format = p.combo2format;
}

bool Extrakriterier::klarar(const QString& fält, const QString& text) const
{
    // With "Drama" chosen, a field holding "Drama, Komedi" passes only when m_alla_förekomster is
    // set.
    return m_alla_förekomster ? fält.contains(text) : fält == text;
}

bool Extrakriterier::film_klarar(const filmpost& f) const
{
    // Every condition must hold; with none chosen, all films pass.
    for (int i = 0; i < m_antal; ++i)
        if (!klarar(f.*m_villkor[size_t(i)].fält, m_villkor[size_t(i)].text))
            return false;
    return m_hastighet < 0 || f.hastighet == m_hastighet;
}

bool Extrakriterier::volym_klarar(const volympost& v) const
{
    return !m_format || klarar(v.filmformat, *m_format);
}

QString klocktext(double minuter, bool negativ)
{
    // Written with negations so that NaN also gives 00:00. A negative time does so too unless
    // negativ is set.
    if (!(minuter > 0) && !(negativ && minuter < 0))
        return QStringLiteral("00:00");
    // Rounding to whole seconds comes first, so 59.999999 minutes becomes 3600 seconds and 01:00,
    // not 00:59. Left-over seconds are then dropped: 95.5 minutes is 5730 seconds, 1 hour and 35
    // whole minutes, 01:35.
    const qint64 sekunder = qint64(std::nearbyint(std::fabs(minuter) * 60));
    const qint64 timmar = sekunder / 3600;
    const qint64 min = (sekunder - timmar * 3600) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(minuter < 0 ? QStringLiteral("-") : QString())
        .arg(timmar, 2, 10, QLatin1Char('0'))
        .arg(min, 2, 10, QLatin1Char('0'));
}

QString taltext(double tal)
{
    // Whole numbers are written without decimals or exponent, 120.0 as 120. The limit keeps the
    // cast within qint64 and sends infinity on to the line below.
    if (tal == std::trunc(tal) && std::fabs(tal) < 1e15)
        return QString::number(qint64(tal));
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written 0.3.
    return QString::number(tal, 'g', 15);
}

bool har_bild(const filmpost& f)
{
    // Only looks for a stored path; whether the picture file exists is not checked.
    return !f.bildsökväg1.isEmpty() || !f.bildsökväg2.isEmpty() || !f.bildsökväg3.isEmpty();
}

} // namespace sökmotor
