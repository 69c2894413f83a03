#pragma once
// The one way HTML reaches an export file. Every value that comes from the data
// (titles, names, column headings, counts, paths) goes through text(), which
// escapes the characters HTML reads as markup; only rå() takes text as it is, for
// the program's own tags and the user's own HTML of the export window.
#include <QString>
#include <QStringList>

namespace exchange {

// "&", "<", ">", '"' and "'" as character references.
QString html_escape(const QString& text);

class Htmlskrivare {
public:
    Htmlskrivare& rå(const QString& kod) { m_rad += kod; return *this; }
    Htmlskrivare& text(const QString& värde) { m_rad += html_escape(värde); return *this; }
    // Ends the current line.
    void rad() { m_rader.append(m_rad); m_rad.clear(); }
    void rad(const QString& kod) { m_rad += kod; rad(); }
    // The lines written so far (a started line is ended first).
    const QStringList& rader();
    void reservera(qsizetype antal) { m_rader.reserve(antal); }

private:
    QString m_rad;
    QStringList m_rader;
};

} // namespace exchange
