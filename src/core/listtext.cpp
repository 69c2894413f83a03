/*
 * Builds message texts from lists of names and shows them. A list too long for the text is written
 * twice by lista(): cut short into text, whole into detaljer. msgbox() hands both to visa().
 */
#include "listtext.h"
#include "meddelanden.h"

namespace ui {

QString listutdrag(const QStringList& namn, int högst, const QString& radslut)
{
    // Zero or a negative limit still shows one name; mid() would take -1 as all of them.
    högst = qMax(1, högst);
    QString t = QStringList(namn.mid(0, högst)).join(radslut);
    // With 20 names and a limit of 15, the last line reads "… och 5 till (20 i allt)."
    if (namn.size() > högst)
        t += radslut + QStringLiteral("… och ") + QString::number(namn.size() - högst) + QStringLiteral(" till (")
             + QString::number(namn.size()) + QStringLiteral(" i allt).");
    return t;
}

Listtext& Listtext::operator+=(const Listtext& t)
{
    text += t.text;
    // Empty details bring no separator, so no stray blank lines arise.
    if (!t.detaljer.isEmpty())
        detaljer += (detaljer.isEmpty() ? QString() : QStringLiteral("\n\n")) + t.detaljer;
    return *this;
}

Listtext& Listtext::stycke(const Listtext& t)
{
    if (!isEmpty())
        text += QStringLiteral("\n\n");
    return *this += t;
}

Listtext& Listtext::lista(const QString& inledning, const QStringList& namn, int högst, const QString& radslut)
{
    text += inledning + listutdrag(namn, högst, radslut);
    // The same clamp as in listutdrag(), so the details grow exactly when the text leaves names
    // out.
    if (namn.size() > qMax(1, högst)) {
        // The details are a plain list: the lead on a line of its own, without
        // the text's own line ends.
        QString rubrik = inledning.trimmed();
        detaljer += (detaljer.isEmpty() ? QString() : QStringLiteral("\n\n")) + rubrik
                    + (rubrik.isEmpty() ? QString() : QStringLiteral("\n")) + namn.join(u'\n');
    }
    return *this;
}

Listtext listtext(const QString& inledning, const QStringList& namn, int högst)
{
    Listtext t;
    t.lista(inledning, namn, högst);
    return t;
}

Svar Meddelanden::msgbox(const Listtext& t, Knappar k, Ikon i, const QString& titel, int standardknapp,
                         const QString& hjälpämne)
{
    Meddelande m{t.text, titel.isEmpty() ? programnamn() : titel, k, i, standardknapp, hjälpämne};
    m.detaljer = t.detaljer;
    return visa(m);
}

} // namespace ui
