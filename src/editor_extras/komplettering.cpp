/*
 * Computes the text, selection and matched entry of an editable drop-down field after one key,
 * purely from its arguments.
 */
#include "komplettering.h"

namespace editor_extras {

Komplettering autokomplettera(const QString& text, int start, int längd, const QStringList& lista, int c)
{
    Komplettering k;
    start = qBound(0, start, int(text.size()));
    längd = qBound(0, längd, int(text.size()) - start);
    if (c >= 32) {
        // Without a selection the character goes to the end of the text, wherever start points.
        const QString önskad = (längd > 0 ? text.left(start) : text) + QChar(c);
        k.visa_lista = true;
        for (int i = 0; i < lista.size(); ++i) {
            if (lista.at(i).startsWith(önskad, Qt::CaseInsensitive)) {
                k.träff = i;
                k.text = lista.at(i);
                // The selection begins after the typed part: "D" plus "r" matching "Drama" gives
                // markering 2 and längd 3, so the next character typed replaces "ama".
                k.markering = int(önskad.size());
                k.längd = int(k.text.size()) - k.markering;
                return k;
            }
        }
        k.text = önskad;
        k.markering = int(önskad.size());
        return k;
    }
    k.text = text;
    if (c == 8) {
        if (längd > 0)
            k.text = text.left(start);
        else if (!text.isEmpty())
            k.text.chop(1);
    } else if (c == 13) {
        k.tecken = 13;
    }
    k.markering = int(k.text.size());
    return k;
}

} // namespace editor_extras
