/*
 * Builds the plain-text copies of a film page and a volume page by appending the filled fields in
 * a fixed order. Optional parts bring their separator in front of them, a comma within the first
 * line or a line break before the plot and the labelled lines, so a skipped field leaves no
 * separator behind. Both functions only read the struct they are given.
 */
#include "kopiering.h"

namespace editor {

namespace {
const QString r = QStringLiteral("\r\n");
const QString komma = QStringLiteral(", ");
const QString kolon = QStringLiteral(": ");
} // namespace

QString filmtext(const Filmkopia& f, const Kopieringsflaggor& val, const Kopieringsrubriker& rubriker)
{
    QString t;
    if (val[0] && !f.titel.isEmpty())
        t += f.originaltitel.isEmpty() ? f.titel : f.titel + QStringLiteral(" (") + f.originaltitel + u')';
    if (val[7] && !f.år.isEmpty())
        t += komma + f.år;
    if (val[6] && !f.speltid.isEmpty())
        t += komma + f.speltid + QStringLiteral(" min. (") + f.speltidsetikett + u')';
    if (val[9] && !f.hastighet.isEmpty())
        t += komma + f.hastighet;
    if (val[8] && !f.ljud.isEmpty())
        t += komma + f.ljud;
    if (val[11] && !f.bildformat.isEmpty())
        t += komma + f.bildformat;
    if (val[5] && !f.kategori.isEmpty())
        t += komma + f.kategori;
    if (val[12] && !f.handling.isEmpty())
        t += r + f.handling;
    // The index is the place in the copy list, not in the output; the order of the calls below
    // decides the order of the lines.
    auto rad = [&](int i, const QString& rubrik, const QString& värde) {
        if (val[size_t(i)] && !värde.isEmpty())
            t += r + rubrik + kolon + värde;
    };
    rad(1, rubriker.medverkande, f.skådespelare);
    rad(2, rubriker.regi, f.regi);
    rad(3, rubriker.manus, f.manus);
    rad(4, rubriker.musik, f.musik);
    rad(10, rubriker.betyg, f.betyg);
    rad(13, rubriker.köpdatum, f.köpdatum);
    rad(14, rubriker.seddatum, f.seddatum);
    return t;
}

QString volymtext(const Volymkopia& v)
{
    QString t = QStringLiteral("Volymnr: ") + v.volymnr;
    if (v.köpfilm)
        t += komma + v.köpfilm_rubrik;
    if (!v.bandtid.isEmpty())
        t += komma + v.bandlängd_rubrik + kolon + v.bandtid + QStringLiteral(" min. ");
    if (!v.filmformat.isEmpty())
        t += komma + v.filmformat_rubrik + kolon + v.filmformat;
    if (!v.inköpsställe.isEmpty())
        t += komma + v.inköpsställe_rubrik + kolon + v.inköpsställe;
    if (!v.omslagstyp.isEmpty())
        t += komma + v.omslagstyp_rubrik + kolon + v.omslagstyp;
    t += r + QStringLiteral("Innehåller ") + QString::number(v.filmantal) + QStringLiteral(" filmer.");
    // The line break after the free time is written with or without a borrower, so without one an
    // empty line stands before the notes.
    t += r + v.ledigtid + r;
    if (!v.låntagare.isEmpty())
        t += QStringLiteral("Utlånad till: ") + v.låntagare;
    t += r + v.anteckningar;
    return t;
}

} // namespace editor
