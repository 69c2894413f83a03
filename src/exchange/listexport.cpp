/*
 * Turns a prepared film list into an HTML page or a plain text, either as lines in memory or as a
 * file. The in-memory builders walk the rows one by one, while the file builders cut them into
 * blocks that several threads may build and that are put together in list order. Both HTML routes
 * share the same head, table and row code, called in a fixed order: head, table opening, rows,
 * closing tags. A cancelled export still gives a finished document with the rows done so far. The
 * file builders catch a Fel and hand it back in their result.
 */
#include "listexport.h"

#include "core/backup.h"
#include "core/styckvis.h"
#include "core/textfil.h"
#include "core/volymvandring.h"
#include "filmdatabaslank.h"
#include "htmlskrivare.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace exchange {

namespace {
const QString k_liten_start = QStringLiteral("<font face=\"Arial,Helvetica\"><font size=-1>");
const QString k_liten_slut = QStringLiteral("</font></font>");

// Without a progress callback the work can't be cancelled, so this answers yes.
bool fortsätt(const Framsteg& f, qint32 klara, qint32 totalt) { return !f || f(klara, totalt); }
} // namespace

// Leaves the body and html elements open; Listtabell::avsluta closes them, so a page begun here
// has to end there.
void skriv_htmlhuvud(Htmlskrivare& h, const QString& titel)
{
    h.rad(QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">"));
    h.rad(QStringLiteral("<html>"));
    h.rad(QStringLiteral("<head>"));
    h.rad(QStringLiteral("<meta name=\"Author\" content=\"Torvid Almeskog\">"));
    h.rad(QStringLiteral("<meta name=\"GENERATOR\" content=\"Kinovalvet/6 [sv] (Win98; I) [Kinovalvet]\">"));
    h.rå(QStringLiteral("<title>")).text(titel).rad(QStringLiteral("</title>"));
    h.rad(QStringLiteral("</head>"));
    h.rad(QStringLiteral("<body>"));
}

void skriv_listrubrik(Htmlskrivare& h, const QString& slag, const QString& namn, const QString& datum,
                      const QString& rad2, const QString& rad3, const QString& hemsida, const Exportval& v)
{
    h.rad(QStringLiteral("<table WIDTH=\"100%\" >"));
    h.rad(QStringLiteral("<tr>"));
    h.rå(QStringLiteral("<td>") + k_liten_start).text(slag).rå(QStringLiteral(" - ")).text(namn).rå(QStringLiteral(" - "))
        .text(datum).rad(k_liten_slut);
    h.rå(QStringLiteral("<br>") + k_liten_start).text(rad2).rad(k_liten_slut);
    h.rå(QStringLiteral("<br>") + k_liten_start).text(rad3).rad(k_liten_slut + QStringLiteral("</td>"));
    h.rå(QStringLiteral("<td>") + k_liten_start + QStringLiteral("Lista skapad i <a href=\"")).text(hemsida)
        .rad(QStringLiteral("\">Kinovalvet</a>") + k_liten_slut + QStringLiteral("</td>"));
    h.rad(QStringLiteral("</tr>"));
    h.rad(QStringLiteral("</table>"));
    // The user's own text is the one piece written as typed: it may be HTML.
    if (!v.egentext.isEmpty())
        h.rad(QStringLiteral("<br>") + k_liten_start + v.egentext + k_liten_slut);
    h.rad(QStringLiteral("<p>"));
    h.rad(QStringLiteral("<p>"));
}

namespace {
// Opens three nested font elements, which k_fontslut closes; change the two together. The colour
// indexes in use are 0 for the heading row's background, 1 for heading text, 2 for cell text and 3
// for the table's background.
QString fontstart(const Exportval& v, int färg)
{
    return QStringLiteral("<font face=\"") + html_escape(v.typsnitt) + QStringLiteral("\"><font color=")
        + färgvärde(v.färg[size_t(färg)]) + QStringLiteral("><font size=") + storlekstext(v.teckensize) + QStringLiteral(">");
}
const QString k_fontslut = QStringLiteral("</font></font></font>");
} // namespace

// Writes the table's opening and its whole heading row at once, so the page head must already be
// in the writer. The opening markup of a data cell is the same throughout the table and is put
// together once here.
Listtabell::Listtabell(Htmlskrivare& h, const Exportval& v, const QStringList& rubriker)
    : m_h(h), m_cellstart(QStringLiteral("<td>") + fontstart(v, 2))
{
    // With a border, equal widths and 6 headings this becomes <table BORDER COLS=6 WIDTH="100%"
    // BGCOLOR= followed by the colour.
    QString öppning = QStringLiteral("<table") + (v.kantlinje ? QStringLiteral(" BORDER ") : QStringLiteral(" "));
    if (v.kolumn_likabredd)
        öppning += QStringLiteral("COLS=") + QString::number(rubriker.size()) + QStringLiteral(" WIDTH=\"100%\" BGCOLOR=");
    else
        öppning += QStringLiteral("WIDTH=\"100%\" BGCOLOR=");
    h.rad(öppning + färgvärde(v.färg[3]) + QStringLiteral(" >"));
    h.rad(QStringLiteral("<tr BGCOLOR=") + färgvärde(v.färg[0]) + QStringLiteral(">"));
    // The bold element opens outside the font elements, so the end text closes the fonts first and
    // the bold after them.
    const QString start = (v.rubrikfet ? QStringLiteral("<td><b>") : QStringLiteral("<td>")) + fontstart(v, 1);
    const QString slut = k_fontslut + (v.rubrikfet ? QStringLiteral("</b></td>") : QStringLiteral("</td>"));
    for (const QString& r : rubriker)
        h.rå(start).text(r).rad(slut);
    h.rad(QStringLiteral("</tr>"));
}

// A null link gives plain text. The test is for null and not for empty: an empty but non-null
// string would still produce an anchor.
void Listtabell::cell(QStringView text, const QString& länk)
{
    m_h.rå(m_cellstart);
    if (länk.isNull())
        m_h.text(text);
    else
        m_h.rå(QStringLiteral("<a href=\"")).text(länk).rå(QStringLiteral("\">")).text(text).rå(QStringLiteral("</a> "));
    m_h.rad(k_fontslut + QStringLiteral("</td>"));
}

void Listtabell::avsluta()
{
    m_h.rad(QStringLiteral("</table>"));
    m_h.rad(QStringLiteral("</body>"));
    m_h.rad(QStringLiteral("</html>"));
}

// Asks before each row, passing the number of rows already done, and returns that number. With 3
// rows the calls are 0, 1 and 2 of 3; a stop at 2 returns 2, with rows 0 and 1 written.
qint32 för_varje_rad(qint32 totalt, const Framsteg& framsteg, bool& avbruten, const std::function<void(qint32)>& rad)
{
    avbruten = false;
    qint32 n = 0;
    for (; n < totalt; ++n) {
        if (!fortsätt(framsteg, n, totalt)) {
            avbruten = true;
            return n;
        }
        rad(n);
    }
    // The closing report says that all rows are done. Its answer is ignored, since there is
    // nothing left to cancel; an empty list gets just this call, with 0 of 0.
    if (framsteg)
        framsteg(n, totalt);
    return n;
}

// An empty value adds neither text nor separator, so "A", "" and "C" with "; " become "A; C". A
// value's place in the line therefore doesn't tell its column.
void lägg_till_värde(QString& rad, QStringView värde, const QString& separator)
{
    if (värde.isEmpty())
        return;
    if (!rad.isEmpty())
        rad += separator;
    rad += värde;
}

namespace {

// The HTML document's head, up to and with the table's heading row.
void html_början(Htmlskrivare& h, const Listunderlag& u, const Exportval& v, const QString& hemsida)
{
    skriv_htmlhuvud(h, QStringLiteral("Filmlista"));
    const Listhuvud& lh = u.huvud;
    // A selection shows what it is based on and then the count; a full list shows the count and
    // then the sorting, so a selection's page leaves the sorting out.
    skriv_listrubrik(h, QStringLiteral("Filmlista"), lh.filmlistnamn, lh.datum,
                     lh.urval ? QStringLiteral("Baserad på ") + lh.urvalstext : lh.antalstext,
                     lh.urval ? lh.antalstext : lh.sorteringstext, hemsida, v);
}

// One row of the HTML table. Reads nothing but its arguments.
void html_rad(Htmlskrivare& h, Listtabell& tabell, const Listunderlag& u, const Exportval& v, qint32 r)
{
    const qsizetype kolumner = u.rubriker.size();
    h.rad(QStringLiteral("<tr>"));
    for (qsizetype k = 0; k < kolumner; ++k) {
        // The link is made for the title column alone, and only when the option is on; the null
        // QString otherwise passed makes the cell plain.
        const QStringView cell = u.cell(r, k);
        tabell.cell(cell, v.imdb && k == u.titelkolumn ? imdb_länk(cell.toString(), Länkslag::Titel) : QString());
    }
    h.rad(QStringLiteral("</tr>"));
}

// One row of the text file, or nothing for a row of empty texts.
void textrad(QString& ut, const Listunderlag& u, const QString& sep, qint32 r)
{
    const qsizetype kolumner = u.rubriker.size();
    QString rad_ut;
    for (qsizetype k = 0; k < kolumner; ++k)
        lägg_till_värde(rad_ut, u.cell(r, k), sep);
    if (!rad_ut.isEmpty()) {
        ut += rad_ut;
        ut += QLatin1String("\r\n");
    }
}

// Rows in a block: enough that handing a block over costs little beside
// building it. A block is built a few rows at a time, and a stop is heard
// between them, so a cancel does not wait for whole blocks of wide rows.
constexpr qint32 k_rader_per_block = 1024;
constexpr qint32 k_rader_per_steg = 64;

// The rows in blocks: `bygg(från, till)` gives a run of rows' text (on any
// thread), built into blocks encoded where they were built and appended to
// `stycken` in order. Returns the rows done; `avbruten` tells whether
// `framsteg` stopped it. While the calling thread builds a block itself it
// asks `framsteg` again every few milliseconds with the rows handed over so
// far, as it does while it waits; once it has said stop, blocks still being
// built are dropped and nothing after the last whole block is handed over.
qint32 bygg_block(qint32 totalt, const std::function<QString(qint32, qint32)>& bygg, const Framsteg& framsteg,
                  bool& avbruten, std::vector<textfil::Kodstycke>& stycken)
{
    // Rounds up: 2500 rows give 3 blocks, the last holding rows 2048 to 2499, and no rows give no
    // block.
    const qint32 antal_block = (totalt + k_rader_per_block - 1) / k_rader_per_block;
    std::vector<textfil::Kodstycke> block(static_cast<size_t>(antal_block));
    // One flag per block, true once its text is finished. They are cleared by hand because a new
    // array of atomics can't be relied on to start as false.
    std::unique_ptr<std::atomic<bool>[]> hel(new std::atomic<bool>[size_t(antal_block)]);
    for (qint32 b = 0; b < antal_block; ++b)
        hel[size_t(b)].store(false, std::memory_order_relaxed);
    std::atomic<bool> stopp{false};
    std::atomic<qint32> lämnade{0};
    bool lucka = false;  // a block was dropped: nothing more goes to the file
    const std::thread::id anropare = std::this_thread::get_id();
    QElapsedTimer sedan_frågan;  // the calling thread's alone
    sedan_frågan.start();
    // Needs a set `framsteg`, which both uses check first. Once a stop has been given, the
    // callback isn't called again. The timer isn't atomic, so only the calling thread may come
    // here.
    auto fråga = [&](qint32 rader) {
        sedan_frågan.start();
        if (stopp.load() || !framsteg(rader, totalt)) {
            stopp.store(true);
            return false;
        }
        return true;
    };
    std::function<bool(qint32, qint32)> blockframsteg;
    // Translates finished blocks into rows for the caller, so 2 blocks are reported as 2048 rows.
    if (framsteg)
        blockframsteg = [&](qint32 b, qint32) { return fråga(b * k_rader_per_block); };
    const styckvis::Utfall uf = styckvis::kör(
        antal_block, Volymvandring::standard_trådar(),
        [&](qint32 b) {
            const qint32 från = b * k_rader_per_block;
            const qint32 till = std::min(totalt, från + k_rader_per_block);
            QString text;
            for (qint32 f = från; f < till; f += k_rader_per_steg) {
                if (stopp.load(std::memory_order_relaxed))
                    return;
                // Other threads never ask; they only look at `stopp`. The calling thread asks when
                // at least 10 ms have passed since the last question. Returning here leaves the
                // block's flag false, which marks it as dropped.
                if (framsteg && std::this_thread::get_id() == anropare && sedan_frågan.elapsed() >= 10
                    && !fråga(lämnade.load()))
                    return;
                text += bygg(f, std::min(till, f + k_rader_per_steg));
            }
            block[size_t(b)] = textfil::koda_stycke(text);
            // Set after the piece is stored: the hand-over reads the piece only when it sees this
            // flag, so the reverse order could let it take an unfinished one.
            hel[size_t(b)].store(true);
        },
        [&](qint32 b) {
            // The gap stays once found. If block 1 was dropped, a complete block 2 is left out
            // too, so the output is an unbroken run of rows from the first.
            lucka = lucka || !hel[size_t(b)].load();
            if (lucka)
                return;
            stycken.push_back(std::move(block[size_t(b)]));
            // Capped because the last block may be short: with 2500 rows the values are 1024, 2048
            // and 2500.
            lämnade.store(std::min(totalt, (b + 1) * k_rader_per_block));
        },
        blockframsteg);
    // A stop can show up either in the runner's outcome or as a dropped block, so both count as a
    // cancel.
    avbruten = uf.avbruten || lucka;
    const qint32 rader = lämnade.load();
    if (framsteg && !avbruten)
        framsteg(rader, totalt);
    return rader;
}

} // namespace

static void bygg_filmlista_html(Htmlskrivare& h, const Listunderlag& u, const Exportval& v, const QString& hemsida,
                                const Framsteg& framsteg, bool* avbruten, qint32* antal)
{
    // A rough size of 80 characters a cell, with two cells' worth for the row's own tags: 100 rows
    // of 5 columns reserve 58000. The row count is widened first so that the product is not
    // computed in 32 bits.
    h.reservera(qsizetype(u.radantal()) * (u.rubriker.size() + 2) * 80 + 2000);
    html_början(h, u, v, hemsida);
    Listtabell tabell(h, v, u.rubriker);
    bool stopp = false;
    const qint32 n = för_varje_rad(u.radantal(), framsteg, stopp, [&](qint32 r) { html_rad(h, tabell, u, v, r); });
    // Runs after a cancel too, so that the table and page are closed.
    tabell.avsluta();
    if (avbruten)
        *avbruten = stopp;
    if (antal)
        *antal = n;
}

QStringList filmlista_html(const Listunderlag& u, const Exportval& v, const QString& hemsida,
                           const Framsteg& framsteg, bool* avbruten, qint32* antal)
{
    Htmlskrivare h;
    bygg_filmlista_html(h, u, v, hemsida, framsteg, avbruten, antal);
    return h.rader();
}

// Takes the first character and adds a blank: ";;" gives "; ", and an empty setting gives a lone
// blank.
QString textseparator(const Exportval& v) { return v.skiljetecken.left(1) + u' '; }

QStringList filmlista_text(const Listunderlag& u, const Exportval& v, const Framsteg& framsteg, bool* avbruten,
                           qint32* antal)
{
    const Listhuvud& lh = u.huvud;
    QStringList ut;
    ut.reserve(qsizetype(u.radantal()) + 5);
    ut << QStringLiteral("Filmlista - ") + lh.filmlistnamn + QStringLiteral(" - ") + lh.datum;
    if (lh.urval)
        ut << QStringLiteral("Baserad på ") + lh.urvalstext << lh.antalstext;
    else
        ut << lh.antalstext << lh.sorteringstext;
    ut << QString() << QString();
    const QString sep = textseparator(v);
    const qsizetype kolumner = u.rubriker.size();
    bool stopp = false;
    // A row with only empty texts adds no line but still counts as done, so `antal` can be higher
    // than the number of list lines.
    const qint32 n = för_varje_rad(u.radantal(), framsteg, stopp, [&](qint32 r) {
        QString rad_ut;
        for (qsizetype k = 0; k < kolumner; ++k)
            lägg_till_värde(rad_ut, u.cell(r, k), sep);
        if (!rad_ut.isEmpty())
            ut << rad_ut;
    });
    if (avbruten)
        *avbruten = stopp;
    if (antal)
        *antal = n;
    return ut;
}

void skriv_exportfil(const QString& sökväg, const QStringList& rader)
{
    textfil::skriv_rader(sökväg, rader);
    // Comes after the write, so the backup receives the new file, and a write that throws leaves
    // the backup step undone.
    Module1::kopiera_till_backup(sökväg);
}

void skriv_exportstycken(const QString& sökväg, std::vector<textfil::Kodstycke>& stycken)
{
    textfil::skriv_stycken_atomiskt(sökväg, stycken);
    Module1::kopiera_till_backup(sökväg);
}

void skriv_exporttext(const QString& sökväg, const QString& text)
{
    textfil::skriv(sökväg, text);
    Module1::kopiera_till_backup(sökväg);
}

Exportresultat skapa_htmlfil(const Listunderlag& u, const Exportval& v, const QString& hemsida,
                             const QString& sökväg, const Framsteg& framsteg)
{
    Exportresultat r;
    r.fil = sökväg;
    try {
        std::vector<textfil::Kodstycke> stycken;
        Htmlskrivare h;
        html_början(h, u, v, hemsida);
        const Listtabell tabell(h, v, u.rubriker);
        // Must follow the table's construction, which puts the heading row into `h`; encoded
        // earlier, the piece would lack it.
        stycken.push_back(textfil::koda_stycke(h.helt()));
        const qsizetype per_rad = (u.rubriker.size() + 2) * 80;
        r.rader = bygg_block(
            u.radantal(),
            [&](qint32 från, qint32 till) {
                Htmlskrivare b;
                b.reservera(qsizetype(till - från) * per_rad);
                // Each run of rows has its own writer, since runs may be built on several threads
                // at once; the list, the options and `tabell` are only read.
                Listtabell t = tabell.på(b);
                for (qint32 rad = från; rad < till; ++rad)
                    html_rad(b, t, u, v, rad);
                return QString(b.helt());
            },
            framsteg, r.avbruten, stycken);
        // The closing tags go last and are added after a cancel as well, so a shortened file is
        // still a complete page, with `avbruten` and `rader` telling how far it got.
        Htmlskrivare slut;
        tabell.på(slut).avsluta();
        stycken.push_back(textfil::koda_stycke(slut.helt()));
        skriv_exportstycken(sökväg, stycken);
    } catch (const Fel& f) {
        // `rader` is set before the file is written, so when `fel` is set it may count rows that
        // were built but never reached the file.
        r.fel = f;
    }
    return r;
}

Exportresultat text_enkel2(const Listunderlag& u, const Exportval& v, const QString& sökväg,
                           const Framsteg& framsteg)
{
    Exportresultat r;
    r.fil = sökväg;
    try {
        const Listhuvud& lh = u.huvud;
        QStringList huvud{QStringLiteral("Filmlista - ") + lh.filmlistnamn + QStringLiteral(" - ") + lh.datum};
        if (lh.urval)
            huvud << QStringLiteral("Baserad på ") + lh.urvalstext << lh.antalstext;
        else
            huvud << lh.antalstext << lh.sorteringstext;
        huvud << QString() << QString();
        std::vector<textfil::Kodstycke> stycken;
        // The extra line break ends the second blank line; join only puts breaks between entries,
        // and without it the first row would land on that line.
        stycken.push_back(textfil::koda_stycke(huvud.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        const QString sep = textseparator(v);
        // The count is of list rows, including those textrad leaves out because all their texts
        // are empty.
        r.rader = bygg_block(
            u.radantal(),
            [&](qint32 från, qint32 till) {
                QString ut;
                ut.reserve(qsizetype(till - från) * (u.rubriker.size() + 1) * 16);
                for (qint32 rad = från; rad < till; ++rad)
                    textrad(ut, u, sep, rad);
                return ut;
            },
            framsteg, r.avbruten, stycken);
        skriv_exportstycken(sökväg, stycken);
    } catch (const Fel& f) {
        r.fel = f;
    }
    return r;
}

} // namespace exchange
