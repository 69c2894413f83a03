/*
 * Puts together the texts the editor shows, from a volume record or from loose field values,
 * without changing either. Films are numbered from 1 in the texts and loops but stored from 0,
 * hence the k - 1 and n - 1. The caption, summary and average go by the volume's own film count,
 * clamped to the slots, whereas sista_ifyllda_film takes its limit from the caller and can look
 * past that count.
 */
#include "redigerartext.h"

#include <cmath>

namespace editor {

namespace {
int antal_filmer(const volympost& v) { return qBound(0, int(v.filmantal), k_max_filmer); }
const QString k_ingen_summering = QStringLiteral("[ingen summering tillgänglig]");
} // namespace

QString redigerarrubrik(const QString& nummertext, const volympost& v)
{
    QString rubrik = nummertext + QStringLiteral(" - ");
    for (int k = 1; k <= antal_filmer(v); ++k) {
        QString titel = v.film[k - 1].filmtitel;
        if (titel.isEmpty())
            continue;
        if (titel.size() > k_rubriktitel) {
            // Never half a character: a pair that would be cut goes whole.
            qsizetype slut = k_rubriktitel - 1;
            // Normally 79 code units and the ellipsis make 80. If the last unit kept is the first
            // half of a surrogate pair, it is dropped as well and the title ends at 79.
            if (titel.at(slut - 1).isHighSurrogate())
                --slut;
            titel = titel.left(slut) + QChar(0x2026);
        }
        // The form depends on the film's number, not on what came before: if film 1 has no title,
        // the caption starts "0012 - ... [2] B".
        rubrik += k == 1 ? QStringLiteral(" [1] ") : QStringLiteral("... [") + QString::number(k) + QStringLiteral("] ");
        rubrik += titel;
    }
    return rubrik;
}

QString sidtext_vid_öppning(int k, const filmpost& f)
{
    QString t = QString::number(k) + QStringLiteral(" - ") + f.filmtitel;
    // The time hangs on the titles here, while sidtext decides by the time text itself.
    if (!f.filmtitel.isEmpty() || !f.orginaltitel.isEmpty())
        t += QStringLiteral(" - (") + f.filmtid + QStringLiteral(" min.)");
    return t;
}

QString sidtext(int k, const QString& titel, const QString& filmtid)
{
    QString t = QString::number(k) + QStringLiteral(" - ") + titel;
    if (!filmtid.isEmpty())
        t += QStringLiteral(" - (") + filmtid + QStringLiteral(" min.)");
    return t;
}

QString summering(const Summeringsfält& f, bool ny_volym)
{
    if (ny_volym || f.titel.isEmpty())
        return k_ingen_summering;
    QString t;
    // Each value brings its own " /", so category Drama and sound Stereo give " /Drama /Stereo". A
    // titled film with nothing filled in and no picture gives an empty text.
    for (const QString* fält : {&f.kategori, &f.kategori2, &f.betyg, &f.ljud, &f.bildformat})
        if (!fält->isEmpty())
            t += QStringLiteral(" /") + *fält;
    if (f.har_bilder)
        t += QStringLiteral(" /(bilder finns)");
    return t;
}

QString generell_sammanfattning(const volympost& v)
{
    QString t;
    for (int n = 1; n <= antal_filmer(v); ++n) {
        const filmpost& f = v.film[n - 1];
        // Stays empty for a speed other than 0 or 1, and the playing time then follows the year
        // directly.
        QString hastighet;
        if (f.hastighet == 0)
            hastighet = QStringLiteral(", SP");
        else if (f.hastighet == 1)
            hastighet = QStringLiteral(", LP");
        t += QString(40, u'_') + u'\n';
        t += QString::number(n) + QStringLiteral(". ") + f.filmtitel.toUpper() + u'\n';
        t += f.år + hastighet + QStringLiteral(", ") + f.filmtid + QStringLiteral(" min. ") + f.ljud +
             QStringLiteral(", ") + f.kategori + u'\n';
        t += u'\n';
    }
    return t;
}

QString medelbetyg_text(const volympost& v, const QLocale& locale)
{
    const int n = antal_filmer(v);
    float summa = 0;
    // A negative rating adds nothing, but its film still counts in the divisor: ratings 4 and -1
    // give 4 / 2, shown as 2 with two zero decimals.
    for (int i = 0; i < n; ++i)
        if (v.film[i].betyg >= 0)
            summa += v.film[i].betyg;
    const float medel = n > 0 ? summa / float(n) : 0.0f;
    // Rounding to whole hundredths before the split lets a carry reach the integer part: 2.996
    // becomes 300, thus 3 and "00". The padding below keeps 305 as 3 and "05".
    const qint64 hundradelar = qint64(std::llround(double(medel) * 100.0));
    const qint64 hela = hundradelar / 100;
    // A mean below 1 keeps its leading zero ("0,80", not ",80").
    const QString t = QString::number(hela);
    return t + locale.decimalPoint() + QStringLiteral("%1").arg(hundradelar % 100, 2, 10, QLatin1Char('0'));
}

int sista_ifyllda_film(const volympost& v, int antal)
{
    // Searching from the end makes the first hit the last filled slot, so gaps before it do not
    // matter. A negative limit is clamped to 0 and gives 0.
    for (int k = qBound(0, antal, k_max_filmer); k >= 1; --k)
        if (!v.film[k - 1].filmtitel.isEmpty() || !v.film[k - 1].orginaltitel.isEmpty())
            return k;
    return 0;
}

QString filmantal_meddelande_vid_öppning(int ifyllda, int antal)
{
    return QStringLiteral("Antalet filmer på volymen verkar inte stämma överrens med volyminformationen.\n\n"
                          "Antal ifyllda filmtitlar = ") +
           QString::number(ifyllda) + QStringLiteral("\nAngett antal filmer = ") + QString::number(antal) +
           QStringLiteral("\n\nÄndra på detta genom att välja rubriken ''Generell info'' och välja korrekt antal "
                          "filmer på denna volym.");
}

QString filmantal_fråga_vid_sparande(int ifyllda, int antal)
{
    return QStringLiteral("Antalet filmer på volymen verkar inte stämma överrens med volyminformationen.\n"
                          "Antal ifyllda filmtitlar = ") +
           QString::number(ifyllda) + QStringLiteral("\nAngett antal filmer = ") + QString::number(antal) +
           QStringLiteral("\n\nDu kan ställa in antalet filmer på denna volym genom att välja rubriken ''Generell "
                          "info'' och välja korrekt antal filmer.\n\nVill du ändra detta nu?");
}

} // namespace editor
