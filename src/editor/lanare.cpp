/*
 * Keeps a text file of names, one per line, by reading it, changing the list and writing it back.
 * lägg_till and ta_bort load the file anew on each call, sort the names if the window wants that,
 * and pass a real change to skriv. No list is held between calls, so the caller shows the one
 * returned in Ändring.
 */
#include "lanare.h"

#include "core/namnregler.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/textfil.h"
#include "listview/listmodell.h"

#include <QFileInfo>
#include <algorithm>

namespace editor::lånare {

QString sökväg() { return app().programmapp + k_fil; }

QStringList läs(const QString& sökväg)
{
    QStringList namn;
    if (!QFileInfo::exists(sökväg))
        return namn;
    try {
        for (const QString& rad : textfil::läs_rader(sökväg))
            if (!rad.isEmpty())
                namn.append(rad);
    } catch (const Fel&) {
        // An unreadable file lists nobody.
    }
    return namn;
}

void sortera(QStringList& namn)
{
    std::stable_sort(namn.begin(), namn.end(),
                     [](const QString& a, const QString& b) { return listview::jämför_text(a, b) < 0; });
}

namespace {

// An exact match goes first, so when the file holds both "anna" and "Anna" the one asked for is
// found.
qsizetype hitta(const QStringList& namn, const QString& sökt)
{
    const qsizetype exakt = namn.indexOf(sökt);
    if (exakt >= 0)
        return exakt;
    for (qsizetype i = 0; i < namn.size(); ++i)
        if (namn[i].compare(sökt, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The backup is made only after the write has succeeded. A Fel from either step lands in ä.fel,
// while the outcome stays Ändrad.
void skriv(const QString& sökväg, Ändring& ä)
{
    try {
        textfil::skriv_rader(sökväg, ä.namn);
        Module1::kopiera_till_backup(sökväg);
    } catch (const Fel& fel) {
        ä.fel = fel;
    }
}

} // namespace

Ändring lägg_till(const QString& sökväg, const QString& skrivet, Ordning ordning)
{
    // A line of the file is a name: a line break would make two.
    const QString namn = namnregler::en_rad(skrivet);
    Ändring ä;
    ä.namn = läs(sökväg);
    if (ordning == Ordning::Alfabetisk)
        sortera(ä.namn);
    if (namn.isEmpty())
        return ä;
    // The limit is tested before the duplicate, so at 100 names even a listed name gives Full.
    if (ä.namn.size() >= k_max_namn) {
        ä.utfall = Utfall::Full;
        return ä;
    }
    if (const qsizetype i = hitta(ä.namn, namn); i >= 0) {
        ä.vald = int(i);
        return ä;
    }
    ä.namn.append(namn);
    if (ordning == Ordning::Alfabetisk)
        sortera(ä.namn);
    // Looked up after sorting, because the new name may have moved from the end.
    ä.vald = int(ä.namn.indexOf(namn));
    ä.utfall = Utfall::Ändrad;
    skriv(sökväg, ä);
    return ä;
}

Ändring ta_bort(const QString& sökväg, const QString& namn, Ordning ordning)
{
    Ändring ä;
    ä.namn = läs(sökväg);
    if (ordning == Ordning::Alfabetisk)
        sortera(ä.namn);
    const qsizetype i = hitta(ä.namn, namn);
    if (i < 0)
        return ä;
    ä.namn.removeAt(i);
    // Removing the first entry gives -1, which selects nothing.
    ä.vald = int(i) - 1;
    ä.utfall = Utfall::Ändrad;
    skriv(sökväg, ä);
    return ä;
}

QString felmeddelande(const Fel& fel)
{
    return QStringLiteral("Ett fel uppstod.\n\n[") + QString::number(fel.nummer) + QStringLiteral("] - ") +
           fel.beskrivning;
}

} // namespace editor::lånare
