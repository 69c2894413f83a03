#pragma once
// The two reports of the hit list: the text file sökresultat.txt and the HTML
// page filmlist_html.htm (which also serves for printing), both in the program
// folder. The builders take the list as the window shows it (caption, time
// line, headers and rows in the current sort order) and return the file's
// lines or text; the window writes them.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace träffrapport {

constexpr int k_kolumner = 5;
inline const QString k_textfil = QStringLiteral("sökresultat.txt");
inline const QString k_htmlfil = QStringLiteral("filmlist_html.htm");
// The address the page's "Lista skapad i" links to.
inline const QString k_hemsida = QStringLiteral("https://kinovalvet.example.org/");

// The messages of the report commands.
inline const QString k_html_fel = QStringLiteral("Ett fel uppstod då html-fil genererades!");
inline const QString k_html_plats = QStringLiteral("Sök, skapa html");
inline const QString k_fråga_skriv_ut = QStringLiteral("Vill du skriva ut nu?");
inline const QString k_fråga_skriv_ut_titel = QStringLiteral("Utskrift");
inline const QString k_fråga_öppna = QStringLiteral("Vill du öppna html-filen i din webbläsare nu?");
inline const QString k_fråga_öppna_titel = QStringLiteral("Öppna fil?");
inline const QString k_html_sparad = QStringLiteral("Html-fil sparad!");

struct Träfflista {
    QString fönstertext;  // the window caption: the description of the search
    QString lbltid;       // "Sökning: ... sek.   ... träffar."
    std::array<QString, k_kolumner> rubriker;
    int antal = 0;
    // The text of a row's column, rows in the list's order.
    std::function<QString(int rad, int kolumn)> cell;
};

// The title column of the text report: 40 characters, a title longer than 39
// cut to its first 38 and "..".
QString titelfält(const QString& titel);
// The text report's lines: caption, time line, an empty line, the header line,
// one line per hit and an empty line at the end.
QStringList textrapport(const Träfflista& l);

// A text for the page: the markup characters and every character outside ASCII
// as references, so that nothing from the data is read as markup and the page
// reads the same whatever character set a browser assumes.
QString html_text(const QString& text);
// The page's date and time as the program writes dates everywhere:
// "2026-12-17 06:12:28", whatever the system's locale.
QString tidpunkt(const QDateTime& när);
// The page; `tidpunkt` is the present date and time (see tidpunkt()).
QString htmlrapport(const Träfflista& l, const QString& tidpunkt, const QString& hemsida = k_hemsida);

} // namespace träffrapport
