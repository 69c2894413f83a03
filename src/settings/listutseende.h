#pragma once
// The program's list look: font, size, bold, text and back colour and the
// background picture that the main list and the other list views (search hits,
// overview of film lists, persons, merits, statistics, overdue loans) take when
// they set themselves up. The values come from app().inställningar, which the
// settings window's page "Utseende" edits; settings/ui/listutseende_ui.h applies
// them to a list widget.
#include <QString>
#include <QStringList>
#include <optional>

struct inställningspost;

namespace listutseende {

// The drop-down entries of the colour choices: "(Standard)" and the 16 colours of
// the classic palette.
constexpr int k_antal_färgval = 17;
const QStringList& färgnamn();
// The size steps "+-0", "+1", "+2", "+3".
const QStringList& storleksnamn();

// Palette colour n (0 to 15) as 0xRRGGBB.
quint32 palettfärg(int n);
// Back colour of "(Standard)": light yellow.
constexpr quint32 k_standard_bakgrund = 0xFFFFE0;
// The font of "(Standard)".
inline const QString k_standard_teckensnitt = QStringLiteral("MS Sans Serif");
inline const QString k_standard_val = QStringLiteral("(Standard)");

// Points of a size step: 8.25, 9.75, 12 and 13.5; a step that does not exist
// gives nothing.
std::optional<double> teckenstorlek(int steg);
std::optional<double> teckenstorlek(const QString& stegnamn);
// The font name a font choice stands for.
QString teckensnittsnamn(const QString& val);
// Text colour of a colour choice: nothing for index 0 (the system's window-text
// colour); back colour: index 0 is light yellow. Both give nothing for an index
// that does not exist.
std::optional<quint32> textfärg(int index);
std::optional<quint32> bakgrundsfärg(int index);

// The file a background picture choice names: a text holding a path separator is
// the path itself, other texts name a file in the program folder; the empty text
// names none.
QString bakgrundsbild_sökväg(const QString& val);

struct Listutseende {
    QString teckensnitt;             // font name
    double storlek = 8.25;           // points
    bool fet = false;
    std::optional<quint32> textfärg; // nothing: the system's window-text colour
    quint32 bakgrundsfärg = k_standard_bakgrund;
    QString bakgrundsbild;           // full path of an existing picture, else empty
};

// The look the settings record gives.
Listutseende från(const inställningspost& post);
// The same for app().inställningar.
Listutseende aktuellt();

// The drop-down height of the main window's drop-downs in pixels: 350 with long
// lists ("combohöjd"), else 100.
int listhöjd(const inställningspost& post);

} // namespace listutseende
