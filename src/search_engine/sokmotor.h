#pragma once
// The search engine behind the search window: one run over the volumes of one
// film list, of the earlier hits or of every film list, testing one field per
// film (or per volume) with a comparison operator and the extra criteria, and
// producing hit rows and selection entries. No widgets: the window fills a
// Sökparametrar from its controls, calls Sökmotor::kör and shows the result.
//
//     Sökparametrar p = ...;                       // from the window's controls
//     Sökresultat r = app().del<Sökmotor>().kör(p, framsteg);
//     if (r.meddelande) app().meddelanden().visa(*r.meddelande);
//     if (r.ändrar_resultat()) { show r.träffar; write r.urvalsrader as the selection; }
#include "core/volymvandring.h"
#include "platform/meddelanden.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace sökmotor {

// The comparison operators, in the order of the window's operator list; the
// record holds the list index.
enum Sökegenskap : int {
    Blank = 0,
    LikaMed,
    Innehåller,
    BörjarMed,
    SlutarMed,
    InteLikaMed,
    InnehållerInte,
    BörjarInteMed,
    SlutarInteMed,
    StörreÄn,
    MindreÄn,
};
constexpr int k_antal_sökegenskaper = 11;
// The operator list's entries.
const QStringList& sökegenskaper();

constexpr int k_antal_fältkoder = 47;
// Field codes the window and the engine both name.
enum Fältkod : int {
    KodFilmtitel = 0,
    KodBetyg = 6,
    KodUtlånade = 7,
    KodLedigTid = 8,
    KodKortareÄn = 9,
    KodLängreÄn = 10,
    KodSeddaDatum = 14,
    KodKöptaDatum = 15,
    KodÖvrigtext = 17,
    KodEndastExtra = 20,
};
// The search fields that take a time in minutes (or hours and minutes).
bool tidsfält(int fältkod);

// The texts a run shows or writes.
inline const QString k_tom_filmlista =
    QStringLiteral("Den aktuella filmlistan innehåller inga filmer.\nIngen sökning kan därför göras!");
inline const QString k_urval_och_alla = QStringLiteral("Du kan inte söka i sökresultat genom flera filmlistor!");
inline const QString k_ange_tid = QStringLiteral("Du måste ange en tid!");
inline const QString k_ange_tid_titel = QStringLiteral("Ingen tid");
inline const QString k_ange_datum_sedd = QStringLiteral("Du måste ange från- och tilldatum!");
inline const QString k_ange_datum_köpt = QStringLiteral("Du måste ange ett datum!");
inline const QString k_datumformat = QStringLiteral("Skriv datum enligt formatet åååå-mm-dd (t.ex 1999-08-10)");
inline const QString k_ett_fel = QStringLiteral("Ett fel uppstod");
inline const QString k_plats_sökning = QStringLiteral("Sök, sökning");
// After a run that passed over volumes it could not read: the first line, then
// one line per file.
inline const QString k_oläsbara =
    QStringLiteral("Sökningen hoppade över följande filer, eftersom de inte kunde läsas:");
// A date box whose text is no real date (see giltigt_datum).
inline const QString k_ogiltigt_från = QStringLiteral("Från-datumet ''%1'' är inget giltigt datum.");
inline const QString k_ogiltigt_till = QStringLiteral("Till-datumet ''%1'' är inget giltigt datum.");
inline const QString k_avbryt_fråga = QStringLiteral("Vill du avbryta sökningen?");
inline const QString k_avbryt_titel = QStringLiteral("Avbryta?");
// Refusals of the window's commands while the hits come from several film lists.
inline const QString k_flera_listor_laddas_ej =
    QStringLiteral("Sökresultaten kommer inte att laddas in, eftersom den är baserad på flera filmlistor!");
inline const QString k_flera_listor_funktion =
    QStringLiteral("Du kan inte köra denna funktion när sökresultatet är baserat på flera filmlistor!");
// The value picker's prompt for lent volumes and the date and time prompts.
inline const QString k_prompt_utlånade = QStringLiteral("Söktext: (tomt fält = Alla utlånade filmer)");
inline const QString k_prompt_datum = QStringLiteral("Söktext: (datum, åååå-mm-dd)");
inline const QString k_prompt_tid = QStringLiteral("Söktext: (i minuter eller tim:min)");
// The whole volume in a selection entry.
inline const QString k_hel_volym = QStringLiteral("99999999999999999999");

} // namespace sökmotor

// What the search window's controls hold when a search starts. Members carry the
// names of the controls they mirror.
struct Sökparametrar {
    // The search field: the field code (the field list's item data, 0 to 46) and
    // the entry's text as shown, which some captions repeat.
    int fältkod = 0;
    QString lista;
    int combosökegenskap = sökmotor::Blank;  // operator list index, 0 to 10
    QString txtsöktext;                     // typed search text
    QString Combo1;                         // value picker's text (value-list fields, borrowers)
    int combobetyg = 0;                     // picked rating position, 0 to 5
    QString txtfrån = QStringLiteral("1999-01-01");
    QString txttill = QStringLiteral("2000-01-01");
    bool chklp = false;                     // "LP" for the free-time search

    // Extra criteria. A picker whose text begins with "--" (its first entry,
    // "--" + data-field title + "--") takes no part; the speed picker is read by
    // list index: 0 takes no part, 1 "SP", 2 "LP".
    QString combo2ljud, combo2bildformat, combo2studio, combo2land, combo2nyckelord;
    QString combo2videokvalitet, combo2åldersgräns, combo2färgfilm, combo2kategori;
    QString combo2subkategori, combo2format;
    int combo2hastighet = 0;
    bool chkallaförekomster = false;  // "Sök alla förekomster": containment instead of equality

    // Scope.
    bool chkstannaförsta = false;    // stop after the first volume with a hit (per film list)
    bool chksök_urval = false;       // search within the earlier hits
    bool chkallafilmlistor = false;  // search every film list
    QString combofilmlista;          // the film list searched (its name, shown in the rows)
    QString filmlistmapp;            // its folder with a trailing "/"; empty: Filmer/<name>/
    // The current selection entries; a search within the earlier hits takes
    // them as its candidates, in order.
    QStringList urval;
};

// One hit: a film, or a whole volume (film number 0). Texts share the strings of
// the volume read, so 50,000 rows stay small.
struct Träffrad {
    QString nr;     // the volume number as four characters (column "Nr")
    QString titel;  // column 2
    QString värde;  // column 3, the tested value as stored
    qint32 lista = 0;   // index into Sökresultat::filmlistor (column "Filmlista")
    qint8 filmnr = 0;   // 1 to 20; 0 for a whole volume (column "Filmnr")
    qint8 ikon = 2;     // 1 film with a picture, 2 plain, 3 lent volume
};

struct Sökresultat {
    enum class Utfall {
        Klar,      // searched to the end (or stopped at the first hit)
        Avbruten,  // cancelled; the hits so far stand
        Vägrad,    // refused before anything changed: only `meddelande` counts
        Upptagen,  // another run is scanning: nothing happened
    };
    Utfall utfall = Utfall::Klar;

    // The hit list and the selection that replace the window's; both were
    // emptied when the run began.
    std::vector<Träffrad> träffar;
    QStringList urvalsrader;
    QStringList filmlistor;  // names referred to by Träffrad::lista

    // A message to show: a refusal, a missing or invalid search value, or
    // after the run the files that could not be read (each named with its
    // error).
    std::optional<ui::Meddelande> meddelande;
    // The volumes passed over because they could not be read (or, in a search
    // of the earlier hits, the entries that named no volume), in walk order.
    // The run goes on past each; the hits and the count are those of the rest.
    QList<Vandringsfel> fel;

    // The window's caption during and after the run ("Sökning: ..."); empty
    // when no criterion ran (the caption then stays as it was).
    QString fönstertext;
    // The time label ("Sökning: 0,25 sek.   3 träffar."), after every run
    // that was not refused.
    QString lbltid;
    double sekunder = 0;
    // True when the hits come from several film lists: the window then unticks
    // and disables "Sök i sökresultaten", and its load and picture commands
    // refuse the hits.
    bool flerlistresultat = false;

    // New contents of the window's boxes, when the run changed them: the search
    // text after a time conversion or without the "*" of a notes search, the
    // search time in minutes and its "hh:mm" label.
    std::optional<QString> txtsöktext;
    std::optional<QString> sökvärde_tal;
    std::optional<QString> lblkonverteradtid;
    // After a search of every film list: the last film list scanned, which the
    // film-list chooser then shows.
    QString senaste_filmlista;

    // Whether the window replaces its hit list and selection with this result.
    bool ändrar_resultat() const { return utfall != Utfall::Vägrad && utfall != Utfall::Upptagen; }
    qsizetype antal() const { return qsizetype(träffar.size()); }
};

// The run. One instance serves the window (app().del<Sökmotor>()).
class Sökmotor {
public:
    // Reports progress within the film list being scanned (volumes done, total)
    // before each volume; returns false to cancel. The default lets pending
    // events through and cancels when app().avbryt_begärt is set.
    using Framsteg = Volymvandring::Framsteg;
    // Told the film list's name when the search of every film list starts on it.
    using Listbyte = std::function<void(const QString& filmlista)>;

    Sökresultat kör(Sökparametrar p, const Framsteg& framsteg = avbryt_vid_begäran(),
                    const Listbyte& listbyte = {});

    // True while a run scans; a second run started meanwhile (from an event let
    // through by the progress callback) is answered with Utfall::Upptagen.
    bool pågår() const { return m_pågår; }

private:
    bool m_pågår = false;
};

namespace sökmotor {

// "Avbryt" during a run: asks "Vill du avbryta sökningen?" and on Yes sets
// app().avbryt_begärt. Returns whether the user chose to cancel.
bool fråga_avbryt();

// The time label: "Sökning: ", the seconds with up to three decimals (a "0"
// before the separator below one second, the locale's decimal separator),
// " sek.   ", the number of hits and " träffar.".
QString tidtext(double sekunder, qsizetype träffar);

// The time conversion of the fields "Filmer kortare än...", "Filmer längre
// än..." and "Ledig tid": "1:30" and "1,30" are one hour thirty (90), "2:" two
// hours; a plain number is minutes.
struct Tidsomvandling {
    QString text;       // the search text afterwards
    QString tal;        // the minutes as a number text ("0" when there is no time)
    QString etikett;    // the minutes as "hh:mm"
};
Tidsomvandling konvertera_tid(const QString& text);
// The search text read as a number of minutes, written as text ("0" when it
// holds none); what the window keeps while the user types in a time field.
QString sökvärde_tal(const QString& text);
// A message box with the exclamation icon and an OK button; an empty title
// stands for the program's name.
ui::Meddelande utrop(const QString& text, const QString& titel = QString());
// Whether a date box's text is a real date written yyyy-mm-dd, or a real
// year (yyyy) or month (yyyy-mm) alone.
bool giltigt_datum(const QString& text);
// The message naming the files a run could not read: k_oläsbara, then one
// line per file ("<file>: [<number>] - <text>", in a search of every film list
// "<film list>/<file>: ..."), at most 20 lines and the number of the rest.
ui::Meddelande oläsbara_filer(const QList<Vandringsfel>& fel, bool flera_listor);

} // namespace sökmotor
