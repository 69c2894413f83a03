/*
 * Turns one volume record into the row texts of the list, either by film flags (bygg_listrader) or
 * from the values after a save (bygg_listrader_efter_sparande). Both first fill a Radunderlag with
 * the texts shared by the volume and those of each film, then choose between one simple row, one
 * own-title row and a row per film. The row makers only read the Radunderlag, so it must be
 * complete before they run. A Listrad packs its cells into a single string and hands them out
 * again as views.
 */
#include "listrader.h"
#include "core/volymvandring.h"
#include "core/installningspost.h"

#include <cmath>

namespace listview {

// ---- Listrad -------------------------------------------------------------

QStringView celltext(QStringView värde)
{
    if (värde.size() <= k_max_celltecken)
        return värde;
    qsizetype n = k_max_celltecken;
    // Cutting between the halves of a surrogate pair would leave a broken character, so the first
    // half goes too and the result is one unit shorter than the limit.
    if (värde[n - 1].isHighSurrogate())
        --n;
    return värde.left(n);
}

namespace {
// A value cut to what a cell holds, before a row text is made from it.
QString kapad(const QString& värde)
{
    // A value within the limit is returned as a QString sharing its data; only a longer one is
    // copied, and then just the part kept.
    return värde.size() <= k_max_celltecken ? värde : celltext(värde).toString();
}
} // namespace

// Joins the cells with single blanks and records where each begins. The cells "0007", "A1" and ""
// give the text "0007 A1 " of length 8 with starts 0, 5 and 8, and the end mark 8. Columns past
// k_max_kolumner are dropped.
Listrad::Listrad(const QStringView* kolumner, int antal, int ikon)
    : m_antal(qint8(qBound(0, antal, k_max_kolumner))), m_ikon(qint8(ikon))
{
    std::array<QStringView, k_max_kolumner> celler;
    qsizetype längd = m_antal > 0 ? m_antal - 1 : 0;  // the blanks between the columns
    for (int i = 0; i < m_antal; ++i) {
        // Cells are cut before the length is summed, since the copy below writes exactly that many
        // characters into uninitialized memory.
        celler[i] = celltext(kolumner[i]);
        längd += celler[i].size();
    }
    // Written in place: one allocation, no append bookkeeping per column.
    m_text = QString(längd, Qt::Uninitialized);
    QChar* ut = m_text.data();
    qsizetype pos = 0;
    for (int i = 0; i < m_antal; ++i) {
        if (i > 0)
            ut[pos++] = u' ';
        m_start[i] = quint32(pos);
        std::copy_n(celler[i].data(), celler[i].size(), ut + pos);
        pos += celler[i].size();
    }
    // One entry past the last column, so that kolumn can take every length as a difference of two
    // starts.
    m_start[m_antal] = quint32(pos);
}

Listrad::Listrad(const QString* kolumner, int antal, int ikon)
{
    // The views point into the caller's strings, which need to live only until the other
    // constructor has copied them. The count is limited first because this array has room for
    // k_max_kolumner views.
    std::array<QStringView, k_max_kolumner> vyer;
    const int n = qBound(0, antal, k_max_kolumner);
    for (int i = 0; i < n; ++i)
        vyer[i] = kolumner[i];
    *this = Listrad(vyer.data(), n, ikon);
}

Listrad::Listrad(const QStringList& kolumner, int ikon)
    : Listrad(kolumner.constData(), int(kolumner.size()), ikon)
{
}

QStringView Listrad::kolumn(int i) const
{
    if (i < 0 || i >= m_antal)
        return {};
    // The next start lies one past the separating blank, so that blank is taken off; the last
    // column has none after it. The view is valid only as long as the row's text is.
    return QStringView(m_text).mid(m_start[i], m_start[i + 1] - m_start[i] - (i + 1 < m_antal ? 1 : 0));
}

QStringList Listrad::kolumner() const
{
    QStringList ut;
    for (int i = 0; i < m_antal; ++i)
        ut << kolumntext(i);
    return ut;
}

QStringView Listrad::söktext() const
{
    // Column 0 is kept out of the search text, so a row with nothing but that column has none.
    if (m_antal < 2)
        return {};
    // The blank before column 1 starts the search text.
    return QStringView(m_text).mid(m_start[1] - 1);
}

// ---- Settings ------------------------------------------------------------

Radinställningar Radinställningar::från(const inställningspost& s)
{
    Radinställningar r;
    r.listläge = s.listläge;
    r.nummerbetyg = s.nummerbetyg;
    r.tidformat_min = s.tidformat_min;
    // For these settings only a stored 1 means on; any other value counts as off.
    r.the_a = s.the_a == 1;
    r.använd_originaltitel = s.använd_originaltitel == 1;
    r.använd_egentitel = s.använd_egentitel == 1;
    r.ignorera_ledig_tid = s.ignorera_ledig_tid == 1;
    return r;
}

// ---- Film flags ----------------------------------------------------------

Filmflaggor alla_filmer(const volympost& v)
{
    // Starts with all flags at 0, so places past the volume's film count stay unselected.
    Filmflaggor f{};
    for (int j = 0; j < qBound(0, int(v.filmantal), k_max_filmer); ++j)
        f[j] = 1;
    return f;
}

bool giltig_urvalsrad(const QString& urvalsrad)
{
    return Volymvandring::är_urvalsrad(urvalsrad);
}

Filmflaggor filmflaggor_från_urval(const volympost& v, const QString& urvalsrad)
{
    // Must come first: the flags below are read by position, from index 4 on, with no length test
    // of their own.
    if (!giltig_urvalsrad(urvalsrad))
        return Filmflaggor{};
    // A row ending in k_max_filmer nines selects every film of the volume. Read digit by digit it
    // would give flags of 9, and bygg_listrader shows only films whose flag is 1.
    if (QStringView(urvalsrad).right(k_max_filmer) == QString(k_max_filmer, u'9'))
        return alla_filmer(v);
    Filmflaggor f{};
    for (int j = 0; j < qBound(0, int(v.filmantal), k_max_filmer); ++j)
        f[j] = urvalsrad.at(4 + j).digitValue();
    return f;
}

// ---- Column texts --------------------------------------------------------

QString hastighetstext(int hastighet)
{
    switch (hastighet) {
    case 1: return QStringLiteral("LP");
    case 0: return QStringLiteral("SP");
    default: return QString();
    }
}

QString betygstext(int betyg, bool nummerbetyg)
{
    // A negative rating gives an empty cell, and stopping here also keeps the index into the word
    // table from going below 0.
    if (betyg < 0)
        return QString();
    if (nummerbetyg) {
        switch (betyg) {
        case 0: return QStringLiteral("-");
        case 1: return QStringLiteral("1");
        case 2: return QStringLiteral("2");
        case 3: return QStringLiteral("3");
        case 4: return QStringLiteral("4");
        case 5: return QStringLiteral("5");
        default: return QString::number(betyg);
        }
    }
    static const char16_t* const ord[] = {u"Usel", u"Dålig", u"Godkänd", u"Bra", u"Mycket bra", u"Mästerverk"};
    // Above 5 there is no word, so the cell is empty, whereas the number form shows the number
    // itself.
    return betyg <= 5 ? QString::fromUtf16(ord[betyg]) : QString();
}

QString minuter_till_ttmm(double minuter, bool tom_vid_noll)
{
    // Works in whole seconds and drops the seconds left over: 95.5 minutes are 5730 seconds, which
    // give 1 hour and 2130 seconds, hence "1:35". Rounding before the split lets 59.995 minutes
    // come out as "1:00".
    const float sekunder = float(minuter) * 60.0f;
    const double hela = std::nearbyint(double(sekunder));  // halves to even
    const qint64 timmar = qint64(hela) / 3600;
    const qint64 min = qint64(std::nearbyint(double(sekunder) - double(timmar) * 3600)) / 60;
    if (tom_vid_noll && timmar == 0 && min == 0)
        return QString();
    return QString::number(timmar) + u':' + QStringLiteral("%1").arg(min, 2, 10, QLatin1Char('0'));
}

QString speltidstext(const QString& filmtid, bool tidformat_min)
{
    if (tidformat_min)
        return filmtid;
    double d = 0;
    if (!tolka_tal(filmtid, &d))
        return filmtid;  // empty or not a number: as stored
    // The flag empties times under one minute as well: 0.5 minutes are 30 seconds, which would
    // read "0:00".
    if (d > 0)
        return minuter_till_ttmm(d, true);
    if (d == 0)
        return QString();
    return filmtid;  // negative: as stored
}

// The steps run in order, and the dashes, once set, stay to the end. They stand for a bought film
// when the setting says so, for a tape length that is missing, zero or not a number, and for a
// free time that is not above 0.
QString fritidstext(const volympost& v, const Radinställningar& r)
{
    static const QString streck = QStringLiteral("---");
    QString text = v.ledigtid;
    if (r.ignorera_ledig_tid && v.köpfilm.som_tal() != 0)
        text = streck;
    double band = 0;
    if (!tolka_tal(v.bandtid, &band) || band == 0)
        text = streck;
    if (ledande_tal(text) <= 0)
        text = streck;
    // Converted only when it rounds to at least one minute; 0.4 stays as stored even in the hour
    // form.
    if (!r.tidformat_min && text != streck && std::nearbyint(ledande_tal(text)) >= 1)
        text = minuter_till_ttmm(ledande_tal(text));
    return text;
}

QString flytta_artikel(const QString& titel)
{
    // The blank is part of the test, so "Theory" is left alone. Case is ignored only in the
    // comparison: "the Thing" becomes "Thing, the".
    if (titel.left(4).toLower() == u"the ")
        return titel.mid(4) + QStringLiteral(", ") + titel.left(3);
    if (titel.left(2).toLower() == u"a ")
        return titel.mid(2) + QStringLiteral(", ") + titel.left(1);
    return titel;
}

// Averages over all films of the volume: one without a rating adds nothing to the sum but still
// counts in the divisor. Ratings 4, 3 and -1 give 700 / 3, that is 233 hundredths, shown as "2.33"
// with the locale's decimal sign.
QString medelbetyg(const volympost& v, const QLocale& locale)
{
    const int n = qBound(0, int(v.filmantal), k_max_filmer);
    qint64 summa = 0;
    for (int j = 0; j < n; ++j)
        if (v.film[j].betyg >= 0)
            summa += v.film[j].betyg;
    if (n == 0)
        return QStringLiteral("0");  // no films: nothing to divide
    // Hundredths, rounded exactly with halves to the even neighbour.
    const qint64 täljare = summa * 100;
    qint64 hundradelar = täljare / n;
    const qint64 rest = täljare % n;
    // Integer arithmetic finds exact halves: a sum of 1 over 8 films is 12.5 hundredths and stays
    // 12, while 3 over 8 is 37.5 and becomes 38.
    if (2 * rest > n || (2 * rest == n && (hundradelar % 2) != 0))
        ++hundradelar;
    QString text = QString::number(hundradelar / 100);
    const qint64 decimaler = hundradelar % 100;
    if (decimaler != 0) {
        // Two digits are needed first, or 205 hundredths would read "2.5" instead of "2.05"; then
        // 250 loses its last zero and reads "2.5".
        QString d = QStringLiteral("%1").arg(decimaler, 2, 10, QLatin1Char('0'));
        if (d.endsWith(u'0'))
            d.chop(1);
        text += locale.decimalPoint() + d;
    }
    return text;
}

QString volymnummer_formaterat(const QString& volymtext)
{
    bool ok = false;
    const int nr = volymtext.trimmed().toInt(&ok);
    if (!ok || nr < 0)
        return volymtext;
    // Four is the least width: 7 gives "0007", while 12345 keeps its five digits. Text that is no
    // number, or a negative one, was returned unchanged above.
    return QStringLiteral("%1").arg(nr, 4, 10, QLatin1Char('0'));
}

// ---- Rows ----------------------------------------------------------------

namespace {

bool film_har_bilder(const filmpost& f)
{
    return !f.bildsökväg1.isEmpty() || !f.bildsökväg2.isEmpty() || !f.bildsökväg3.isEmpty();
}

// What a volume's rows show, worked out by the caller's rules: the values derived
// once per volume, and each film's title, original title, rating and time texts.
struct Radunderlag {
    QString nr, fritid, låntext, köptext, egen_titel, titelrad;
    bool har_bilder = false;
    // Indexed by film position from 0; places past the film count stay empty.
    std::array<QString, k_max_filmer> titel, orginaltitel, betyg, tid;
};

// Only -1 marks a volume as lent; otherwise the cell is empty.
QString låntext_för(const volympost& v)
{
    // Cut before they are joined, so a huge value is never copied whole.
    return v.utlånad == -1 ? kapad(v.utlånad_till) + QStringLiteral(" (") + kapad(v.utlånaddatum) + u')' : QString();
}

bool volym_har_bilder(const volympost& v, int antal)
{
    // The caller passes a count already limited to k_max_filmer, as nothing here checks it against
    // the array.
    for (int j = 0; j < antal; ++j)
        if (film_har_bilder(v.film[j]))
            return true;
    return false;
}

Listrad enkel_rad(const volympost& v, const Radunderlag& u, int ikon)
{
    // The order here is the column order. The own title goes before the joined film titles, and
    // both land in column 3, which the title search reads.
    const QString k[k_enkla_kolumner] = {
        u.nr, v.arkivnr, u.låntext, u.egen_titel.isEmpty() ? u.titelrad : u.egen_titel,
        u.fritid, v.filmformat, u.köptext};
    return Listrad(k, k_enkla_kolumner, ikon);
}

Listrad egen_titel_rad(const volympost& v, const Radunderlag& u, const QLocale& locale)
{
    const QString tom;
    // Must keep the column order of filmrad, as both kinds of row share one set of headers. The
    // row stands for the whole volume, so the rating is the average, the film number is "0" and
    // the cells that belong to a single film are empty.
    const QString k[k_detaljerade_kolumner] = {
        u.nr, v.arkivnr, u.låntext, u.egen_titel, medelbetyg(v, locale), tom, tom, u.fritid,
        tom, tom, tom, tom, tom, tom, tom, v.filmformat, u.köptext, tom, tom, tom, tom, tom,
        tom, tom, tom, QStringLiteral("0"), tom, v.kostnad};
    // A lent volume shows that icon even when it has pictures.
    const int ikon = v.utlånad == -1 ? IkonUtlanad : (u.har_bilder ? IkonBilder : IkonNeutral);
    return Listrad(k, k_detaljerade_kolumner, ikon);
}

// The film numbers 1 to 20 as column texts.
QStringView filmnummertext(int j)
{
    static constexpr char16_t k_nummer[] = u"1234567891011121314151617181920";
    // Takes j from 0 to 19. The first nine numbers are one character each and the rest two: j = 9
    // starts at 9 and gives "10", j = 19 starts at 29 and gives "20". The view stays valid after
    // the return because the digits are static.
    return j < 9 ? QStringView(k_nummer + j, 1) : QStringView(k_nummer + 9 + 2 * (j - 9), 2);
}

Listrad filmrad(const volympost& v, const Radunderlag& u, int j, const Radinställningar& r)
{
    const filmpost& f = v.film[j];
    // The original title is shown only when the setting asks for it and the film has one.
    const QString& visad_titel =
        (r.använd_originaltitel && !u.orginaltitel[j].isEmpty()) ? u.orginaltitel[j] : u.titel[j];
    // Views of the values: the row copies each text once, into its own.
    const QString hastighet = hastighetstext(f.hastighet);
    // Every string viewed here must live until the Listrad is built, which is why the speed text
    // has a variable of its own: a view of a temporary would dangle.
    const QStringView k[k_detaljerade_kolumner] = {
        u.nr, v.arkivnr, u.låntext, visad_titel, u.betyg[j],
        f.kategori, f.kategori2, u.fritid, u.tid[j], f.år,
        f.ljud, hastighet, f.bildformat, f.seddatum, f.köpdatum,
        v.filmformat, u.köptext, f.nyckelord, f.studio, f.land, f.textspråk, f.dialogspråk,
        f.artikelnr, f.videokvalitet, f.åldersgräns, filmnummertext(j), f.färgfilm,
        v.kostnad};
    const int ikon = v.utlånad == -1 ? IkonUtlanad : (film_har_bilder(f) ? IkonBilder : IkonNeutral);
    return Listrad(k, k_detaljerade_kolumner, ikon);
}

} // namespace

// Appends to rader without clearing it, and may add nothing.
void bygg_listrader(const volympost& v, const QString& volymtext, const Filmflaggor& filmflaggor,
                    const Radinställningar& r, std::vector<Listrad>& rader, const QLocale& locale)
{
    // The stored count is not relied on: it is held within the size of the film array before any
    // loop uses it.
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);

    Radunderlag u;
    u.nr = volymnummer_formaterat(volymtext);
    u.fritid = fritidstext(v, r);
    u.låntext = låntext_för(v);
    u.köptext = v.köpfilm.som_tal() != 0 ? QStringLiteral("Ja") : QString();
    u.har_bilder = volym_har_bilder(v, antal);

    // Titles with the leading article moved, when the setting asks for it. They
    // are cut to what a cell holds first, as they are reworked and joined; every
    // other value is cut as the row takes it.
    u.egen_titel = kapad(v.egen_titel);
    for (int j = 0; j < antal; ++j) {
        u.orginaltitel[j] = kapad(v.film[j].orginaltitel);
        u.titel[j] = kapad(v.film[j].filmtitel);
        // The article is moved after the cut, so that it ends up behind the kept part of a long
        // title instead of being cut away with its tail.
        if (r.the_a) {
            u.orginaltitel[j] = flytta_artikel(u.orginaltitel[j]);
            u.titel[j] = flytta_artikel(u.titel[j]);
        }
        u.betyg[j] = betygstext(v.film[j].betyg, r.nummerbetyg);
        u.tid[j] = speltidstext(v.film[j].filmtid, r.tidformat_min);
    }
    if (r.the_a && !u.egen_titel.isEmpty())
        u.egen_titel = flytta_artikel(u.egen_titel);

    if (r.enkel()) {
        // The joined line is built only when there is no own title to show. Films "Alien", "" and
        // "Heat", all selected, give "[1] Alien... [3] Heat"; the numbers are places in the
        // volume, so an untitled film leaves a gap. A lone film gets no number.
        if (u.egen_titel.isEmpty()) {
            for (int j = 0; j < antal; ++j) {
                if (filmflaggor[j] != 1)
                    continue;
                if (!u.titel[j].isEmpty()) {
                    if (j == 0) {
                        if (antal != 1)
                            u.titelrad += QStringLiteral("[1] ");
                    } else {
                        u.titelrad += QStringLiteral("... [") + QString::number(j + 1) + QStringLiteral("] ");
                    }
                }
                u.titelrad += u.titel[j];
            }
        }
        // A volume with neither an own title nor a selected film with a title gets no row.
        if (u.egen_titel.isEmpty() && u.titelrad.isEmpty())
            return;
        rader.push_back(enkel_rad(v, u, u.har_bilder ? IkonBilder : IkonNeutral));
        return;
    }

    // One row replaces the film rows here, and the film flags are not consulted.
    if (!u.egen_titel.isEmpty() && r.använd_egentitel) {
        rader.push_back(egen_titel_rad(v, u, locale));
        return;
    }

    for (int j = 0; j < antal; ++j)
        if (filmflaggor[j] == 1)
            rader.push_back(filmrad(v, u, j, r));
}

// Differs from fritidstext: the bought state comes from the editor's check box, the tape length
// plays no part, and only a negative free time turns into dashes, so zero is kept.
QString fritidstext_efter_sparande(const volympost& v, bool köpfilm_ikryssad, const Radinställningar& r)
{
    static const QString streck = QStringLiteral("---");
    QString text = v.ledigtid;
    const double ledig = ledande_tal(text);
    if ((r.ignorera_ledig_tid && köpfilm_ikryssad) || ledig < 0)
        return streck;
    if (!r.tidformat_min) {
        if (std::nearbyint(ledig) >= 1)
            return minuter_till_ttmm(ledig);
        // Only the exact text "0" becomes "0:00"; other values that round below one minute stay as
        // stored.
        if (text == u"0")
            return QStringLiteral("0:00");
    }
    return text;
}

QString speltidstext_efter_sparande(const QString& filmtid, bool tidformat_min)
{
    if (tidformat_min)
        return filmtid;
    double d = 0;
    // In the hour form zero, negative and unreadable times all give an empty cell, where
    // speltidstext keeps the last two as stored.
    if (tolka_tal(filmtid, &d) && d > 0)
        return minuter_till_ttmm(d, true);
    return QString();
}

// Takes no film flags, so in the detailed list each film of the volume gets a row unless the own
// title stands for them all.
void bygg_listrader_efter_sparande(const volympost& v, const QString& volymtext, const Redigerarvärden& e,
                                   const Radinställningar& r, std::vector<Listrad>& rader, const QLocale& locale)
{
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);

    Radunderlag u;
    u.nr = volymnummer_formaterat(volymtext);
    u.fritid = fritidstext_efter_sparande(v, e.köpfilm_ikryssad, r);
    u.låntext = låntext_för(v);
    u.köptext = v.köpfilm.som_tal() != 0 ? QStringLiteral("Ja") : QString();
    u.har_bilder = volym_har_bilder(v, antal);
    // The own title keeps its stored form here, and so do the titles of the
    // simple title line; only the detailed film rows move the article.
    u.egen_titel = v.egen_titel;
    for (int j = 0; j < antal; ++j) {
        const filmpost& f = v.film[j];
        u.titel[j] = r.the_a ? flytta_artikel(f.filmtitel) : f.filmtitel;
        u.orginaltitel[j] = r.the_a ? flytta_artikel(f.orginaltitel) : f.orginaltitel;
        // The rating is an index into the editor's texts; one outside them gives an empty cell
        // instead of a read past the end.
        u.betyg[j] = f.betyg >= 0 && f.betyg < int(e.betygstexter.size()) ? e.betygstexter[size_t(f.betyg)] : QString();
        u.tid[j] = speltidstext_efter_sparande(f.filmtid, r.tidformat_min);
    }

    if (r.enkel()) {
        if (u.egen_titel.isEmpty()) {
            // With several films "[1] " is written even when the first title is empty, while later
            // untitled films are skipped: "" and "Heat" give "[1] ... [2] Heat".
            if (antal == 1) {
                u.titelrad = v.film[0].filmtitel;
            } else if (antal > 1) {
                u.titelrad = QStringLiteral("[1] ") + v.film[0].filmtitel;
                for (int j = 1; j < antal; ++j)
                    if (!v.film[j].filmtitel.isEmpty())
                        u.titelrad += QStringLiteral("... [") + QString::number(j + 1) + QStringLiteral("] ") +
                                      v.film[j].filmtitel;
            }
        }
        const int ikon = v.utlånad == -1 ? IkonUtlanad : (u.har_bilder ? IkonBilder : IkonNeutral);
        // Added even when the title came out empty, so a volume without titles still has its row
        // after a save.
        rader.push_back(enkel_rad(v, u, ikon));
        return;
    }

    if (!u.egen_titel.isEmpty() && r.använd_egentitel) {
        rader.push_back(egen_titel_rad(v, u, locale));
        return;
    }
    for (int j = 0; j < antal; ++j)
        rader.push_back(filmrad(v, u, j, r));
}

} // namespace listview
