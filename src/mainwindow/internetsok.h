#pragma once
// Web searches for titles, persons and quotations: the user's search sites in
// the program folder, the built-in sites, the search-text rule and the address a
// search opens, and the candidate titles and names of a volume.
//
// A search site is a template of two texts put before and after the search text.
// The text before begins with the site's web address; an address is opened only
// when it is an http or https address, and the search text in it is
// percent-encoded, so a title can never change where the address leads.
#include "core/volympost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

struct söksidepost {
    QString namn;
    QString text_före;
    QString text_efter;
    bool operator==(const söksidepost&) const = default;
};

namespace internetsok {

enum Slag { Titel = 0, Person = 1 };

inline const QString k_titelfil = QStringLiteral("internet_search_titel.ini");
inline const QString k_personfil = QStringLiteral("internet_search_pers.ini");
inline const QString k_standardfil = QStringLiteral("internet_search_standard.ini");

// The site list file of a kind, and the default-site file, in the program folder.
QString listfil(Slag slag);
QString standardfil();

// Web addresses (scheme and host) of the built-in sites; the film database's
// also serves the quote search.
inline const QString k_filmdatabasen = QStringLiteral("https://www.imdb.com");
inline const QString k_webbutik1 = QStringLiteral("https://www.discshop.se");
inline const QString k_webbutik2 = QStringLiteral("https://www.ezydvd.com.au");
inline const QString k_filmsajt = QStringLiteral("https://www.filmdelta.se");

// The built-in sites of a kind, in file order.
QList<söksidepost> inbyggda_sidor(Slag slag);

// A site list file: three lines per site (name, text before, text after).
struct Sidlista {
    QList<söksidepost> sidor;
    // False when the file ended inside a site's three lines: that site's name is
    // the last one listed.
    bool hel = true;
};
// Reads a list file; throws Fel when it cannot be read (53 when it is missing).
Sidlista läs_sidor(const QString& sökväg);
// The file's text for these sites (empty for none); a line break inside a
// text is written as a blank.
QString sidtext(const QList<söksidepost>& sidor);
// Writes a list file (throws Fel).
void skriv_sidor(const QString& sökväg, const QList<söksidepost>& sidor);
// Adds one site at the end of a list file, creating it; the file is written
// afresh from the sites read, so a last site cut short is completed with empty
// texts first (throws Fel).
void lägg_till_sida(const QString& sökväg, const söksidepost& sida);

// The default-site file: the default title site's name on line 1, the person
// site's on line 2. Names are read only for the lines the file has.
struct Standardsidor {
    std::array<QString, 2> namn;
    int rader = 0;  // lines read (0 to 2)
};
Standardsidor läs_standard(const QString& sökväg);  // throws Fel
void skriv_standard(const QString& sökväg, const std::array<QString, 2>& namn);  // throws Fel

// The sorted order of site names in the window: alphabetical, letter case
// ignored (ties in a fixed order).
bool sidordning(const QString& a, const QString& b);
// Whether a name is the film database's ("imdb", letter case ignored).
bool är_imdb(const QString& namn);

// The search-text rule of title and person searches: every space becomes "+",
// the first character and every character right after a "+" a capital; all else
// stays as typed. "the big  sleep" gives "The+Big++Sleep".
QString söktext_regel(const QString& text);
// The quote search's rule: every space becomes "+", letter case stays.
QString citat_regel(const QString& text);
// Percent-encodes every character except letters A-Z and a-z, digits, "-", ".",
// "_", "~" and "+" (UTF-8 bytes, "%XX").
QString koda_söktext(const QString& text);

// Whether a site's text before the search text is a usable template: an http or
// https address with a host, followed by a path, query or fragment ("/", "?" or
// "#"), so that the search text lands after the host.
bool giltig_mall(const QString& text_före);
// The address of a search: the text before, the encoded search text and the text
// after. Empty when the template is not usable or the result is no http or https
// address on the template's host.
QString sökadress(const QString& text_före, const QString& söktext, const QString& text_efter);
// The search address of a title or person search (the search-text rule applied)
// and of a quote search.
QString titeladress(const söksidepost& sida, const QString& text);
QString citatadress(const QString& text);

// Candidates of a load request: titles and names of a volume's films.
struct Kandidater {
    QStringList titlar;
    QStringList personer;
};
// The load request's parts: the volume number from its first four characters,
// the film number from its last two ("00" for every film). Throws Fel 13 when
// either is no number and Fel 9 when the film number lies outside 0 to 20.
struct Laddbegäran {
    int volym = 0;
    int film = 0;
};
Laddbegäran tolka_laddbegäran(const QString& text);
// The candidates of film `film` (1 to 20) of the volume, or of films 1 to
// filmantal for 0: per film the names of the cast, director, writer, composer and
// producer (split at ",", spaces removed at both ends, repeats kept), then its
// title and original title when not empty.
Kandidater samla_kandidater(const volympost& v, int film);

// Spaces (only spaces) removed at both ends.
QString trimma_blanksteg(const QString& text);

} // namespace internetsok
