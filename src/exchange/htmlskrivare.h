#pragma once
// The one way HTML reaches an export file. Every value that comes from the data
// (titles, names, column headings, counts, paths) goes through text(), which
// escapes the characters HTML reads as markup and writes every character beyond
// ASCII as a numeric reference (the documents declare no character set); only
// rå() takes text as it is, for the program's own tags and the user's own HTML
// of the export window.
#include <QString>
#include <QList>
#include <QStringList>
#include <QStringView>

namespace exchange {

// "&", "<", ">", '"' and "'" as character references.
QString html_escape(const QString& text);

class Htmlskrivare {
public:
    Htmlskrivare& rå(const QString& kod) { m_text += kod; return *this; }
    Htmlskrivare& text(QStringView värde);
    // Ends the current line (CR LF).
    void rad() { m_text += QLatin1String("\r\n"); m_slut.append(m_text.size()); }
    void rad(const QString& kod) { m_text += kod; rad(); }
    // The whole text, every line ended by CR LF (a started line is ended first).
    const QString& helt();
    // The same as lines (a line break inside a value stays inside its line).
    QStringList rader();
    void reservera(qsizetype tecken) { m_text.reserve(tecken); }

private:
    QString m_text;
    QList<qsizetype> m_slut;  // where each line's CR LF ends
};

} // namespace exchange
