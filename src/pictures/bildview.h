#pragma once
// bildview.ini: the thumbnail browser's settings for one film list or person
// list, in the list's own folder. Twelve bare lines: maximised ("True"/"False"),
// the window's height, width, top and left in twips, the thumbnail height and
// width as typed, and the check values of "Vänsterklick-meny", "1", "2", "3" and
// "Linje runt bild". The last line may be missing.
#include <QString>
#include <optional>

namespace bilder {

inline const QString k_bildview = QStringLiteral("bildview.ini");

struct Bildview {
    bool maximerad = false;
    qint32 höjd = 0, bredd = 0, topp = 0, vänster = 0;  // twips
    QString tumhöjd = QStringLiteral("78");
    QString tumbredd = QStringLiteral("78");
    qint16 klickmeny = 0;
    qint16 bild1 = 1, bild2 = 0, bild3 = 0;
    std::optional<qint32> linje;  // nothing when the file ends after line 11

    bool operator==(const Bildview&) const = default;
};

// The file of a list folder.
QString bildview_fil(const QString& listmapp);

// Reads the file. Nothing when it is missing or cannot be read in full: fewer
// than 11 lines, or a value that is not of its kind (a Boolean, a whole number
// within its range, a check value 0 to 2). Blanks around values are allowed.
std::optional<Bildview> läs_bildview(const QString& sökväg);
// Writes all 12 lines (CR LF) and makes the automatic backup copy. Throws Fel.
void skriv_bildview(const QString& sökväg, const Bildview& b);

} // namespace bilder
