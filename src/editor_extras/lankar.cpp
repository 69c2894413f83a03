/*
 * Splits stored link values into entries, picks the openable part of an entry, and edits the entry
 * list in place. The two editing functions report a refusal as text, and an empty text means there
 * is nothing to tell the user.
 */
#include "lankar.h"

#include "core/namnregler.h"

namespace editor_extras {

QStringList länkrader(const QString& värde)
{
    QStringList rader;
    for (const QString& r : värde.split(k_länkskiljare))
        if (!r.isEmpty())
            rader << r;
    return rader;
}

QString länk_att_öppna(const QString& rad)
{
    if (!rad.contains(u';'))
        return rad;
    const QString sista = rad.section(u';', -1).trimmed();
    return sista.isEmpty() ? rad : sista;
}

QString lägg_till_länk(QStringList& rader, const QString& länk, const QString& beskrivning)
{
    if (länk.isEmpty())
        return QString();
    if (länk.contains(u'"') || beskrivning.contains(u'"'))
        return k_citattecken_i_länk;
    for (const QString& r : std::as_const(rader))
        if (r.compare(länk, Qt::CaseInsensitive) == 0)
            return k_länk_finns;
    rader << (beskrivning.isEmpty() ? länk : beskrivning + k_beskrivningsskiljare + länk);
    return QString();
}

QString ändra_länk(QStringList& rader, int i, const QString& svaret)
{
    // A link is one line of the list: a line break pasted into the box is a space.
    const QString svar = namnregler::en_rad(svaret);
    // An index outside the list, an empty answer and an unchanged text all return the same empty
    // text as a successful change.
    if (i < 0 || i >= rader.size() || svar.isEmpty() || svar == rader.at(i))
        return QString();
    if (svar.contains(u'"'))
        return k_citattecken_i_länk;
    rader[i] = svar;
    return QString();
}

QStringList filmlänkrader(const QString& värde)
{
    QStringList rader = värde.split(u'|');
    // The closing "|" leaves an empty last piece, so "a|b|" gives two entries. The size test keeps
    // the one empty entry that an empty value yields.
    if (rader.size() > 1 && rader.last().isEmpty())
        rader.removeLast();
    return rader;
}

Filmlänk tolka_filmlänk(const QString& rad)
{
    Filmlänk l;
    // toInt clears giltig and yields 0 when these four characters are not a number.
    l.volym = rad.left(4).trimmed().toInt(&l.giltig);
    const QString film = rad.mid(7, 3);
    int i = 0;
    // Stops at the first character that is no digit, so "12 " gives 12; with no leading digit the
    // film number is 0 and giltig is unaffected.
    while (i < film.size() && film.at(i).isDigit())
        ++i;
    l.film = film.left(i).toInt();
    return l;
}

} // namespace editor_extras
