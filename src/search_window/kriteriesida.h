#pragma once
// The criterion row of the search window for each field code: which value
// control is in front and what it holds, whether the search text box and the
// operator can be used, the prompt, whether the extra criteria and "LP" can be
// used, and the header of the hit list's value column. The window applies it;
// the search engine then reads the controls as they were left.
#include <QString>
#include <optional>

namespace kriteriesida {

// The value control brought to the front.
enum class Ruta {
    Ingen,    // a code outside 0 to 46: nothing in the value area changes
    Söktext,  // txtsöktext
    Combo1,   // the value picker
    Betyg,    // the rating picker
    Datum,    // txtfrån and txttill side by side
};

// What the search text box is given.
enum class Text {
    Behåll,    // nothing (it stays behind with what it held)
    Söktext,   // the last search text
    Tidvärde,  // the last number of minutes
    Fast,      // an explanatory text (`fast_text`)
};

// What fills the value picker.
enum class Lista {
    Ingen,
    Värdelista,  // value list number `värdelista`
    Låntagare,   // the editor's borrower names
};

struct Layout {
    Ruta framför = Ruta::Ingen;
    Text text = Text::Behåll;
    QString fast_text;
    Lista lista = Lista::Ingen;
    int värdelista = -1;
    // The search text box's enabled state; nothing: unchanged.
    std::optional<bool> söktext_aktiv;
    bool operator_aktiv = true;
    // The value column's new header; nothing: unchanged.
    std::optional<QString> rubrik;
    QString prompt;
    bool extra_aktiv = true;
    bool lp_synlig = false;
};

inline const QString k_prompt = QStringLiteral("Söktext:");

// The row for a field code, with the data-field titles in force.
Layout layout(int kod);

} // namespace kriteriesida
