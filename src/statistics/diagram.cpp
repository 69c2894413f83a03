/*
 * Turns one category table of the counters into text rows, and such rows into coloured rectangles
 * for drawing. diagramrader formats count and percentage as strings; staplar works from those rows
 * and reads the numbers back out of them, so the two must agree on the text format. Neither keeps
 * state between calls.
 */
#include "diagram.h"

namespace statistik {

QList<Diagramrad> diagramrader(const Statistikräknare& r, int p, const Kategorivärden& värden, bool ej_angett,
                               bool nummerbetyg, const QLocale& l)
{
    QList<Diagramrad> ut;
    if (p < 0 || p >= k_tabeller)
        p = 0;
    const double bas = tabeller()[p].volymnivå ? r.antal_volymer : r.antal_filmer;
    auto rad = [&](double n, const QString& namn) {
        const double procent = bas == 0 ? 0 : n / bas * 100.0;
        ut.append({taltext(n, QLocale::c()), tal2(procent, l) + QStringLiteral(" % ") + namn});
    };
    const Kategoritabell& tab = r.tabell[p];
    if (p == k_betygstabell) {
        static const char* const ord[] = {"Usel", "Dålig", "Godkänd", "Bra", "Mycket bra", "Mästerverk"};
        for (int b = 5; b >= 0; --b) {
            if (nummerbetyg && r.antal_betyg[b] <= 0)
                continue;
            rad(r.antal_betyg[b], nummerbetyg ? (b == 0 ? QStringLiteral("-") : QString::number(b)) : QString::fromUtf8(ord[b]));
        }
        if (ej_angett)
            rad(tab.ej_angett, QStringLiteral("[ej angett]"));
        return ut;
    }
    const QStringList& lista = värden[p];
    for (qsizetype k = 0; k < lista.size(); ++k) {
        const double n = k < qsizetype(tab.antal.size()) ? tab.antal[k] : 0;
        if (n > 0)
            rad(n, lista[k]);
    }
    if (ej_angett && tab.ej_angett > 0)
        rad(tab.ej_angett, QStringLiteral("[ej angett]"));
    return ut;
}

quint32 palettfärg(int nr)
{
    static const quint32 f[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                  0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return f[qBound(0, nr, 15)];
}

double högsta_värde(const QList<Diagramrad>& rader)
{
    double m = 0;
    for (const Diagramrad& r : rader)
        m = std::max(m, r.värde.toDouble());
    return m;
}

QList<Stapel> staplar(const QList<Diagramrad>& rader, Diagramläge läge, double w, double h,
                      const std::function<double(const QString&)>& textbredd, double marginal, double höjdbas)
{
    QList<Stapel> ut;
    const int n = int(rader.size());
    const double m = högsta_värde(rader);
    if (n == 0 || (läge != Diagramläge::Procent && m <= 0))
        return ut;  // no rows, or no value to scale by
    if (höjdbas < 0)
        höjdbas = h;
    const double lh = höjdbas / (n + 2);        // lying bars' height
    const double sw = w / (n + 3);              // standing bars' width
    // With n = 2 and höjdbas = 100, lh is 25 and the lying bars cover 10 to 35 and 60 to 85, which
    // leaves room below the last one.
    double y = 2 * lh / (n + 3), x = 2 * sw / (n + 3), bandtopp = 0;
    int färg = 8;
    for (int i = 0; i < n; ++i) {
        // Colours run from 8 to 15 and then from 1 to 15 over and over, so palette number 0,
        // black, is not used for a bar.
        if (färg > 15)
            färg = 1;
        Stapel s;
        s.färg = palettfärg(färg++);
        s.tips = rader[i].radtext;
        const double v = rader[i].värde.toDouble();
        switch (läge) {
        case Diagramläge::Liggande: {
            if (i > 0)
                y += lh + 2 * lh / n;
            s.ruta = QRectF(0, y, v * w / m, lh);
            s.text = rader[i].värde + QStringLiteral(" st, ") + rader[i].radtext;
            s.utanför = textbredd && textbredd(s.text) > s.ruta.width();
            break;
        }
        case Diagramläge::Stående: {
            if (i > 0)
                x += sw + 3 * sw / n;
            // höjdbas may exceed the area, so the height is capped at h. The bar's foot lies
            // marginal above the bottom edge.
            const double höjd = std::min(v * höjdbas / m, h);
            s.ruta = QRectF(x, h - (höjd + marginal), sw, höjd);
            s.text = rader[i].värde;
            break;
        }
        case Diagramläge::Procent: {
            QString andel = rader[i].radtext.section(QStringLiteral(" % "), 0, 0);
            andel.replace(u',', u'.');
            const double p = andel.toDouble();
            const double höjd = p * h / 100.0;
            s.ruta = QRectF(0, bandtopp, w, höjd);
            bandtopp += höjd;
            s.text = rader[i].värde + QStringLiteral(" st, ") + rader[i].radtext;
            break;
        }
        }
        ut.append(s);
    }
    return ut;
}

} // namespace statistik
