#pragma once
// Message and input boxes behind one interface, usable from plain QtCore code.
// The platform layer answers them with real dialogs; tests answer them from a
// script and read back what was shown.
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace ui {

// JaNejFörAllaAvbryt: Ja, "Ja till alla", Nej, "Nej till alla" and Avbryt (also Esc).
enum class Knappar { OK, OKAvbryt, JaNej, JaNejAvbryt, FörsökIgenAvbryt, JaNejFörAllaAvbryt };
enum class Ikon { Ingen, Kritisk, Fråga, Utrop, Information };
enum class Svar { OK, Avbryt, Ja, Nej, FörsökIgen, JaTillAlla, NejTillAlla };

struct Meddelande {
    QString text;
    QString titel;       // never empty when shown: the program's name stands in
    Knappar knappar = Knappar::OK;
    Ikon ikon = Ikon::Ingen;
    int standardknapp = 1;  // 1 first button, 2 second, 3 third
    QString hjälpämne;      // when set, a Help button opens this help topic
    // The lists the text names only in part, whole (core/listtext.h); the box
    // shows them in a scrollable part of its own.
    QString detaljer = {};
};

struct Listtext;

struct Inmatning {
    QString fråga;
    QString titel;
    QString standard;
};

inline const QString& programnamn()
{
    static const QString namn = QStringLiteral("Kinovalvet");
    return namn;
}

class Meddelanden {
public:
    virtual ~Meddelanden() = default;
    virtual Svar visa(const Meddelande& m) = 0;
    // The typed text, or nothing when the user cancels.
    virtual std::optional<QString> fråga_text(const Inmatning& in) = 0;
    // Shows a dialog modally and returns its result code.
    virtual int kör_modalt(QDialog& dialog) = 0;

    // The everyday call: a text, buttons, icon and an optional title.
    Svar msgbox(const QString& text, Knappar k = Knappar::OK, Ikon i = Ikon::Ingen,
                const QString& titel = QString(), int standardknapp = 1, const QString& hjälpämne = QString())
    {
        return visa({text, titel.isEmpty() ? programnamn() : titel, k, i, standardknapp, hjälpämne});
    }
    // A text that names files or volumes, with the whole lists as the details.
    Svar msgbox(const Listtext& t, Knappar k = Knappar::OK, Ikon i = Ikon::Ingen, const QString& titel = QString(),
                int standardknapp = 1, const QString& hjälpämne = QString());
    // An input box; cancel gives the empty text, as the classic input box does.
    QString inputbox(const QString& fråga, const QString& titel = QString(),
                     const QString& standard = QString())
    {
        return fråga_text({fråga, titel.isEmpty() ? programnamn() : titel, standard}).value_or(QString());
    }
};

} // namespace ui
