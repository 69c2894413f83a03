/*
 * Proposes a number for a new volume, either by probing for a free file or by counting on from the
 * last file name, and turns typed text into a number. No state is kept between calls; trouble is
 * reported in the result, as listan_full or fel, and volymnummer_felmeddelande words the latter.
 */
#include "volymnummer.h"

#include "core/fel.h"

namespace editor {

Nytt_nummer nytt_volymnummer(Nummerregel regel, const QStringList& volymfiler, bool huvudlistan_tom,
                             const std::function<bool(int)>& filen_finns)
{
    Nytt_nummer n;
    if (regel == Nummerregel::FörstaLediga) {
        // Zero marks "none found" and survives the loop only when every number is taken.
        n.nummer = 0;
        for (int i = 1; i <= k_högsta_volymnummer; ++i) {
            if (!filen_finns(i)) {
                n.nummer = i;
                break;
            }
        }
        if (n.nummer == 0) {
            n.nummer = 1;
            n.listan_full = true;
        }
        return n;
    }
    if (huvudlistan_tom || volymfiler.isEmpty()) {
        n.nummer = 1;
        return n;
    }
    bool ok = false;
    // Only the last name is read, so the list must be sorted: "0041.flm" gives 41 and proposes 42.
    const int sista = volymfiler.back().left(4).toInt(&ok);
    n.nummer = ok && sista >= 0 ? sista + 1 : 1;
    if (n.nummer > k_högsta_volymnummer) {
        n.nummer = 1;
        n.listan_full = true;
    }
    if (n.nummer == 0)
        n.nummer = 1;
    return n;
}

Nummerruta tolka_volymnummer(const QString& text)
{
    Nummerruta r;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'.')
            r.text += c;
    qsizetype nollor = 0;
    while (nollor < r.text.size() && r.text[nollor] == u'0')
        ++nollor;
    r.text.remove(0, nollor);
    // This is a text comparison: "." sorts before "0", so ".5" leaves with number 0 and without
    // fel.
    if (r.text.isEmpty() || r.text <= QStringLiteral("0"))
        return r;  // empty or starting with "."
    if (r.text.indexOf(u'.', 1) >= 0) {
        r.fel = true;
        return r;
    }
    bool ok = false;
    r.nummer = r.text.toInt(&ok);
    // Digits too many for an int end up here.
    if (!ok) {
        r.nummer = 0;
        r.fel = true;
    }
    return r;
}

QString volymnummer_felmeddelande()
{
    const Fel fel(Fel::TypFel);
    return QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral(" [") + QString::number(fel.nummer) +
           QStringLiteral("]\nDu kan bara ha siffror, mellan 1-") +
           QString::number(k_högsta_volymnummer) + u'.';
}

} // namespace editor
