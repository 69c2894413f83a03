#pragma once
// The statistics of a film list: the counters that the gathering pass fills
// (general measures and the category tables), the rows the statistics window
// shows of them, and the pass itself over the volume walk. No widgets here.
#include "core/listtext.h"
#include "core/volympost.h"
#include "core/volymvandring.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace statistik {

constexpr int k_allmänna_rader = 16;  // rows of the general view (its choice list)
constexpr int k_tabeller = 14;        // category tables, the ratings last
constexpr int k_betygstabell = 13;

// Table index -> the data field whose title heads it, and the value list
// (valuelists numbering) that names its values (-1 for the ratings).
struct Tabellbeskrivning {
    int titelnummer;
    int värdelista;
    bool volymnivå;  // counted per volume (percent of volumes) rather than per film
};
const std::array<Tabellbeskrivning, k_tabeller>& tabeller();

// One category table: a count per value of its list, and the films (or
// volumes) that leave the field empty.
struct Kategoritabell {
    std::vector<double> antal;
    double ej_angett = 0;
};

// The counters of the statistics window. They live as long as the window and
// add up over passes until nollställ().
struct Statistikräknare {
    double antal_volymer = 0;
    double antal_filmer = 0;
    double total_filmtid = 0;
    double total_ledig_tid = 0;
    double total_volymtid = 0;
    double total_kostnad = 0;
    double antal_köpfilmer = 0;
    double kortaste_filmtid = 99999;
    double längsta_filmtid = 0;
    double antal_lp = 0;
    double betygsumma = 0;
    double volymer_utan_kostnad = 0;
    double filmer_utan_kostnad = 0;
    std::array<double, 6> antal_betyg{};
    // Texts; the volume numbers as four digits. The titles and numbers of the
    // records are not reset (a record is always set again before it is shown).
    QString senaste_filmår;  // empty until a film has been examined since the reset
    QString lägsta_filmår = QStringLiteral("99999");
    QString längsta_filmtitel, kortaste_filmtitel, senaste_filmtitel, tidigaste_filmtitel;
    QString längstafilmnr, kortastefilmnr, tidigastefilmårnr, senastefilmårnr;
    std::array<Kategoritabell, k_tabeller> tabell;  // the ratings' ej angett in tabell[13]
    // Volumes counted whose tape length is not a number: their tape and free
    // time count as unknown (nothing added); named so that the window reports them.
    QStringList okänd_bandtid;

    void nollställ();
};

// The values of the 13 counted value lists, in the lists' order, as they stand
// when a pass runs (index as the table index; entry 13 unused).
using Kategorivärden = std::array<QStringList, k_tabeller>;
// The value lists in force (the current film list's or the shared ones).
Kategorivärden aktuella_kategorivärden();

// The counted film slots of a volume: in selection mode from the entry's flags
// (twenty "9" mean every film), else every film in use.
std::array<bool, k_max_filmer> filmflaggor(const volympost& v, const QString& urvalsrad);

// Adds one volume of the current format to the counters.
void räkna_volym(Statistikräknare& r, const volympost& v, const QString& volymnr,
                 const std::array<bool, k_max_filmer>& flaggor, const Kategorivärden& värden);

// The number format "0.#0": two decimals with the locale's separator.
QString tal2(double x, const QLocale& locale = QLocale());
// A count as the default number-to-text form writes it.
QString taltext(double x, const QLocale& locale = QLocale());
// Minutes as hours and minutes, the minutes always two digits: "hh:mm" below a
// day ("01:35"), the whole hours beyond it ("25:05"); a negative amount is
// signed once, before unpadded hours ("-5:48").
QString tidstext(double minuter);

// A row of either list view: label, value and percent column.
struct Rad {
    QString etikett, värde, procent;
    bool operator==(const Rad&) const = default;
};

// The general rows of the ticked items. `sista` is false between the film lists
// of "Kör alla": the values never set are then not yet replaced by "---".
QList<Rad> allmänna_rader(const Statistikräknare& r, const std::array<bool, k_allmänna_rader>& val,
                          const QString& köpfilmtitel, bool sista = true, const QLocale& locale = QLocale());
// The category rows of the ticked tables. `titlar` are the tables' headings
// (data-field titles), `nummerbetyg` the setting "Betyg med nummer".
QList<Rad> kategorirader(const Statistikräknare& r, const std::array<bool, k_tabeller>& val,
                         const std::array<QString, k_tabeller>& titlar, const Kategorivärden& värden,
                         bool nummerbetyg, const QLocale& locale = QLocale());
// The data-field titles of the tables, and the items of the general choice list.
std::array<QString, k_tabeller> tabelltitlar();
QStringList allmänna_valtexter(const QString& köpfilmtitel);

// The gathering pass as an operation: the volumes of a film list or of a
// selection, added to the counters. Unreadable files are named in the result
// and passed over; a file of another format counts only as a volume.
struct Statistikpass {
    QString mapp;               // the film list's folder, with a trailing "/"
    QStringList filer;          // its volume files (outside selection mode)
    bool urvalsläge = false;
    QStringList urvalsrader;    // the selection (in selection mode)
    Kategorivärden värden;

    qint32 antal() const { return qint32(urvalsläge ? urvalsrader.size() : filer.size()); }
    Vandringsresultat kör(Statistikräknare& r, const Volymvandring::Framsteg& framsteg = {}) const;
};

// What a pass could not count in full, a line each: the files it could not
// read, each with its error, then the volumes whose tape length is no number
// (`okänd_bandtid`). With `filmlista` (a pass of "Kör alla"), each file is
// named with its film list.
QStringList ofullständiga_rader(const Vandringsresultat& res, const QStringList& okänd_bandtid,
                                const QString& filmlista = QString());
// The message that closes a pass, or a whole "Kör alla", that could not count
// every volume in full: those lines. Empty when every volume counted.
ui::Listtext ofullständiga_volymer(const QStringList& rader);
ui::Listtext ofullständiga_volymer(const Vandringsresultat& res, const QStringList& okänd_bandtid);

// The status line after "Kör alla" over `antal` film lists; when a cancel
// ended it in the film list `avbruten_i`, the `klara`-th of them, it says so.
QString köralla_statusrad(const QString& klocka, int antal, const QString& avbruten_i = QString(), int klara = 0);

// The text output's lines (without line ends). Its columns are as wide as
// their longest text and two blanks (the general labels at least 27
// characters, the three category columns at least 22 each), so the values of
// a column all start in one place; no text is cut.
QStringList textrader(const QString& statusrad, const QString& urvalstext, const QList<Rad>& allmänt,
                      const QList<Rad>& kategorier);
// The HTML output's lines. Every text but the program's own tags goes through
// the exports' HTML writer: markup characters escaped and every character
// beyond ASCII as a numeric reference, so the page reads the same in any
// browser although it declares no character set. `avbrott` is
// asked before each row; once it answers true the page is given up: nothing
// comes back, so nothing is written.
std::optional<QStringList> htmlrader(const QString& datum, const QString& statusrad, const QString& urvalstext,
                                     const QList<Rad>& allmänt, const QList<Rad>& kategorier,
                                     const std::function<bool(int i, int antal, bool kategori)>& avbrott = {});
// The message when the HTML output (`utskrift`: for printing) was cancelled:
// no page was written, and the file at `sökväg` is as it was.
QString html_avbruten(const QString& sökväg, bool utskrift);

// html_setup_stat.ini: the output settings.
struct Utdatainställningar {
    QString mapp_text;
    QString filnamn_text = QStringLiteral("statistik.txt");
    bool start_text = true;
    QString mapp_html;
    QString filnamn_html = QStringLiteral("statistik.html");
    bool start_html = true;
    bool operator==(const Utdatainställningar&) const = default;
};
inline const QString k_utdatafil = QStringLiteral("html_setup_stat.ini");
// Reads the file over `u`; a missing file, line or a flag that is not a number
// leaves that setting and those after it as they were.
void läs_utdatainställningar(Utdatainställningar& u, const QString& sökväg);
void skriv_utdatainställningar(const Utdatainställningar& u, const QString& sökväg);
// The output path: the folder (the program folder when empty; `saknas` set and
// the program folder used when it does not exist) and the name (default when empty).
QString utdatasökväg(const QString& mapp, const QString& namn, const QString& standardnamn, bool* saknas = nullptr);

// setup_statistik_listval.ini in a film list's folder: the row choice.
inline const QString k_listvalfil = QStringLiteral("setup_statistik_listval.ini");
// Applies the file to the check states; items beyond a line's words are
// checked; reading ends quietly at a word that is neither "True" nor "False".
// Returns false when the file is missing (the caller then checks everything).
bool läs_listval(const QString& sökväg, QList<bool>& val1, QList<bool>& val2);
void skriv_listval(const QString& sökväg, const QList<bool>& val1, const QList<bool>& val2);

} // namespace statistik
