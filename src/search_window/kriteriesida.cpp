/*
 * Turns a search field code into the full set-up of the criterion row. layout() is the way in: it
 * takes a base row from rad(), which starts most rows from one of three helpers (free text, value
 * list, fixed explanation), and then sets the prompt and the switches for the extra criteria and
 * "LP". Nothing is kept between calls, and data-field titles are looked up afresh on each one.
 */
#include "kriteriesida.h"

#include "search_engine/sokmotor.h"
#include "valuelists/datafalt.h"

namespace kriteriesida {

namespace {

// A free-text field: the last search text, everything enabled, the value
// column titled by a data field.
Layout fritext(int titel)
{
    // The operator keeps its default, enabled, so a caller that needs it off must clear it on the
    // returned row.
    Layout l;
    l.framför = Ruta::Söktext;
    l.text = Text::Söktext;
    l.söktext_aktiv = true;
    l.rubrik = fälttitel(titel);
    return l;
}

// A value-list field: the picker filled from the list.
Layout värdelista(int lista, int titel)
{
    Layout l;
    l.framför = Ruta::Combo1;
    l.lista = Lista::Värdelista;
    l.värdelista = lista;
    l.söktext_aktiv = true;
    l.rubrik = fälttitel(titel);
    return l;
}

// A field without a value of its own: the disabled search text box explains it.
Layout förklaring(const QString& text, const QString& rubrik)
{
    Layout l;
    l.framför = Ruta::Söktext;
    l.text = Text::Fast;
    l.fast_text = text;
    l.söktext_aktiv = false;
    // The field is a complete condition by itself, so there is no value to type and nothing to
    // compare with.
    l.operator_aktiv = false;
    l.rubrik = rubrik;
    return l;
}

Layout rad(int kod)
{
    switch (kod) {
    case 0: return fritext(5);
    case 1: return fritext(16);
    case 2: return fritext(17);
    case 3: return fritext(18);
    case 4: return fritext(19);
    case 5: return värdelista(0, 20);
    case 6: {
        Layout l;
        l.framför = Ruta::Betyg;
        l.söktext_aktiv = true;
        l.rubrik = fälttitel(22);
        return l;
    }
    case 7: {
        // söktext_aktiv and rubrik are left unset here, so the box's enabled state and the column
        // header stay as the previous field left them.
        Layout l;
        l.framför = Ruta::Combo1;
        l.lista = Lista::Låntagare;
        l.operator_aktiv = false;
        return l;
    }
    case 8: {
        Layout l = fritext(5);
        l.text = Text::Tidvärde;
        l.rubrik = QStringLiteral("Ledig tid");
        return l;
    }
    case 9:
    case 10: {
        Layout l = fritext(6);
        l.text = Text::Tidvärde;
        // The direction of the comparison lies in the field itself, so the operator is off; code 8
        // above keeps it on.
        l.operator_aktiv = false;
        return l;
    }
    case 11: return värdelista(6, 8);
    case 12: return värdelista(7, 9);
    case 13: return värdelista(10, 15);
    case 14:
    case 15: {
        Layout l;
        l.framför = Ruta::Datum;
        l.operator_aktiv = false;
        l.rubrik = QStringLiteral("Datum");
        return l;
    }
    case 16: return förklaring(fälttitel(4), fälttitel(5));
    case 17: return fritext(5);
    case 18: return förklaring(QStringLiteral("Filmer med bild"), QStringLiteral("Bildsökväg"));
    case 19: return förklaring(QStringLiteral("Filmer utan bild"), QStringLiteral("---"));
    case 20: return förklaring(QStringLiteral("[detta fält ignoreras]"), fälttitel(5));
    case 21: return värdelista(13, 14);
    case 22: return fritext(23);
    case 23: return värdelista(11, 24);
    case 24: return värdelista(12, 25);
    case 25: return värdelista(8, 10);
    case 26: return värdelista(9, 11);
    case 27: return fritext(0);
    case 28: return värdelista(2, 12);
    case 29: return värdelista(4, 13);
    case 30: return fritext(40);
    case 31:
    case 32:
    case 33:
    // Consecutive codes map to consecutive titles: code 33 gives 41 + 33 - 31 = 43.
    case 34: return fritext(41 + kod - 31);
    case 35:
    case 36:
    case 37:
    // List and title advance together: code 37 gives value list 18 and title 47.
    case 38: return värdelista(16 + kod - 35, 45 + kod - 35);
    case 39: return fritext(51);
    case 40: return fritext(52);
    case 41: return fritext(54);
    case 42: return fritext(7);
    case 43: return fritext(5);
    case 44: return värdelista(3, 2);
    case 45: return värdelista(14, 32);
    case 46: return värdelista(15, 33);
    // With nothing in front and no optional set, the value area stays unchanged, though layout()
    // still fills in the standard prompt.
    default: return Layout{};
    }
}

} // namespace

Layout layout(int kod)
{
    Layout l = rad(kod);
    switch (kod) {
    case sökmotor::KodLedigTid:
    case sökmotor::KodKortareÄn:
    case sökmotor::KodLängreÄn: l.prompt = sökmotor::k_prompt_tid; break;
    case sökmotor::KodSeddaDatum:
    case sökmotor::KodKöptaDatum: l.prompt = sökmotor::k_prompt_datum; break;
    case sökmotor::KodUtlånade: l.prompt = sökmotor::k_prompt_utlånade; break;
    default: l.prompt = k_prompt; break;
    }
    // Codes 9 and 10 keep the extra criteria, unlike the other time field, code 8.
    l.extra_aktiv = !(kod == 7 || kod == 8 || kod == 14 || kod == 15 || kod == 44 || kod == 45 || kod == 46);
    l.lp_synlig = kod == sökmotor::KodLedigTid;
    return l;
}

} // namespace kriteriesida
