/*
 * Copies files folder by folder into the automatic backup and builds the message that tells how it
 * went. Both runs go through the template kör, which owns the loop, the counting, the cancelling
 * and the failure lines; a run hands it the folders, a copying function and a function that names
 * paths for the report. The vägran functions tell beforehand why a run would be pointless, and the
 * runs do not ask them, so that is left to the caller. The Resultat of a run is what meddelande
 * makes its text from.
 */
#include "synkronisering.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "core/installningspost.h"
#include "core/systemfel.h"
#include "core/text.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace synkronisering {

namespace {

using Module2::utan_snedstreck;

QStringList undermappar(const QString& mapp)
{
    return QDir(mapp).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList filer(const QString& mapp)
{
    return QDir(mapp).entryList(QDir::Files, QDir::Name);
}

// Runs over folders, handing each file with its folder (trailing "/") to
// `kopiera`, which returns what the copy did. `namn` gives a folder or file as
// the report names it. A failure in a folder of the backup passes over the
// rest of that folder's files, named once.
template <class K, class N>
Resultat kör(const QStringList& mappar, const Framsteg& framsteg, K&& kopiera, N&& namn)
{
    Resultat r;
    const QString backupmapp = app().inställningar.backupmapp;
    for (int m = 0; m < mappar.size(); ++m) {
        // An empty `framsteg` means that nobody watches, and the run goes to its end. What was
        // counted before a stop stays in r, so a cancelled run still reports its copies.
        if (framsteg && !framsteg(m, -1, 0)) {
            r.avbruten = true;
            return r;
        }
        const QString mapp = mappar[m];
        // Listing a missing folder gives an empty list and would look like a folder without files,
        // so this is tested first. The folder is not counted in misslyckade, since the number of
        // its files is unknown.
        if (!QFileInfo(mapp).isDir()) {
            r.saknade.append(namn(utan_snedstreck(mapp)));
            continue;
        }
        const QStringList lista = filer(mapp);
        for (int f = 0; f < lista.size(); ++f) {
            if (framsteg && !framsteg(m, f, int(lista.size()))) {
                r.avbruten = true;
                return r;
            }
            const backup::Utfall u = kopiera(mapp, lista[f]);
            // This run says its own failures; the count of files without a
            // copy follows it all the same.
            backup::speglingsfel().ta_emot(mapp + lista[f], u, backupmapp, true);
            switch (u.slag) {
            case backup::Utfall::Slag::Kopierad: ++r.kopierade; break;
            case backup::Utfall::Slag::Aktuell: ++r.aktuella; break;
            // Neither copied, current nor failed: the file enters no count, so the three counts
            // can add up to less than the files visited.
            case backup::Utfall::Slag::Ingenting: break;
            case backup::Utfall::Slag::Misslyckad:
                if (u.mappfel) {
                    // The failing file is one of those left. With 10 files and a failure at f = 3,
                    // kvar is 7: the outcome of file 3 is already handed over above, the loop
                    // hands over the same outcome for 4 to 9, and the report gets one line for 7
                    // files.
                    const qsizetype kvar = lista.size() - f;
                    for (int g = f + 1; g < lista.size(); ++g)
                        backup::speglingsfel().ta_emot(mapp + lista[g], u, backupmapp, true);
                    r.misslyckade += qint32(kvar);
                    r.fel.append(namn(utan_snedstreck(mapp)) + QStringLiteral(" (") + QString::number(kvar)
                                 + QStringLiteral(" filer): ") + u.orsak);
                    // The break below only leaves the switch; moving f to the end is what ends the
                    // file loop, and the run goes on with the next folder.
                    f = int(lista.size());
                } else {
                    ++r.misslyckade;
                    r.fel.append(namn(mapp + lista[f]) + QStringLiteral(": ") + u.orsak);
                }
                break;
            }
        }
    }
    return r;
}

QString inga_kopior(const QString& hinder)
{
    return hinder + QStringLiteral(".\n\nIngenting har synkroniserats. Välj en befintlig mapp som programmet kan "
                                   "skriva till vid ''Backup-mapp:''.");
}

} // namespace

QStringList datamappar()
{
    const QString p = app().programmapp;
    QStringList ut = undermappar(p);
    for (const QString& n : undermappar(p + QStringLiteral("Pers")))
        ut.append(QStringLiteral("Pers/") + n);
    for (const QString& n : filmlistor::filmlistnamn())
        ut.append(QStringLiteral("Filmer/") + n);
    return ut;
}

QStringList bildmappar()
{
    QStringList listmappar;
    for (const QString& n : filmlistor::filmlistnamn())
        listmappar.append(filmlistor::filmlistmapp(n));
    for (const QString& n : undermappar(app().programmapp + QStringLiteral("Pers")))
        listmappar.append(bildmapp::personlistmapp(n));
    QStringList ut;
    for (const QString& lm : listmappar) {
        QString m = bildmapp::läs_egenskaper(lm);
        if (m.isEmpty())
            continue;
        // The slash is added before the comparison, so "D:/Bilder" and then "d:/bilder/" give one
        // entry, "D:/Bilder/": the first spelling wins. kör needs the slash too, as it joins
        // folder and file name directly.
        if (!m.endsWith(u'/'))
            m += u'/';
        if (!ut.contains(m, Qt::CaseInsensitive))
            ut.append(m);
    }
    return ut;
}

QString vägran_data()
{
    const inställningspost& s = app().inställningar;
    if (s.autobackup == 0)
        return QStringLiteral("Den automatiska backupen är inte aktiverad, så ingenting kan synkroniseras. Kryssa i "
                              "''Aktivera automatisk backup'' och välj en backup-mapp först.");
    const QString hinder = backup::backupmappens_hinder(s.backupmapp, true);
    return hinder.isEmpty() ? QString() : inga_kopior(hinder);
}

QString vägran_bilder()
{
    const inställningspost& s = app().inställningar;
    // With pictures off, the text names both boxes if the backup itself is off too, otherwise only
    // the box for pictures.
    if (s.autobackup_bilder == 0)
        return s.autobackup == 0
                   ? QStringLiteral("Den automatiska backupen är inte aktiverad, så inga bilder kan synkroniseras. "
                                    "Kryssa i ''Aktivera automatisk backup'' och ''Inkludera bilder i individuella "
                                    "bildmappar'' först.")
                   : QStringLiteral("Bilder ingår inte i den automatiska backupen, så inga bilder kan "
                                    "synkroniseras. Kryssa i ''Inkludera bilder i individuella bildmappar'' först.");
    const QString hinder = backup::backupmappens_hinder(s.backupmapp, true);
    return hinder.isEmpty() ? QString() : inga_kopior(hinder);
}

QString vägran_utan_bildmappar(const QStringList& mappar)
{
    if (!mappar.isEmpty())
        return QString();
    return QStringLiteral("Ingen filmlista eller personlista har en egen bildmapp, så det finns inga bildmappar att "
                          "synkronisera. Bilder som ligger i listornas egna mappar kommer med i ''Synkronisera...''.");
}

Resultat synkronisera_data(const QStringList& mappar, const Framsteg& framsteg)
{
    const QString programmapp = app().programmapp;
    // The program folder comes first, so index 0 in `framsteg` is that folder and mappar[0] has
    // index 1.
    QStringList fulla{programmapp};
    for (const QString& m : mappar)
        fulla.append(programmapp + m + u'/');
    const backup::Spegling spegel = backup::Spegling::nu();
    // The names are cut by length. With programmapp "C:/Film/" (8 characters),
    // "C:/Film/Pers/A/x.dat" becomes "Pers/A/x.dat". The program folder itself arrives as
    // "C:/Film" without its slash, shorter than the prefix, and would get an empty name, so it has
    // words of its own.
    return kör(
        fulla, framsteg, [&](const QString& mapp, const QString& fil) { return spegel.kopiera(mapp + fil); },
        [&](const QString& sökväg) {
            // Named below the program folder, as the folder list shows them.
            if (sökväg == utan_snedstreck(programmapp))
                return QStringLiteral("Programmets mapp");
            return QDir::toNativeSeparators(sökväg.mid(programmapp.size()));
        });
}

Resultat synkronisera_bilder(const QStringList& mappar, const Framsteg& framsteg)
{
    return kör(
        mappar, framsteg,
        [](const QString& mapp, const QString& fil) {
            // kopiera_bild works on a copy of the folder, so the string that kör goes on using for
            // paths and names cannot change under it.
            QString m = mapp;
            return backup::kopiera_bild(fil, m);
        },
        [](const QString& sökväg) { return QDir::toNativeSeparators(sökväg); });
}

Meddelande meddelande(const Resultat& r)
{
    Meddelande m;
    // A cancelled run keeps its warning as well: the heading says that it was cancelled, while
    // failures before the stop are still counted and listed.
    m.varning = r.misslyckade > 0 || !r.saknade.isEmpty();
    if (r.avbruten)
        m.text = QStringLiteral("Synkroniseringen avbröts.");
    else if (m.varning)
        m.text = QStringLiteral("Synkroniseringen är klar, men allt kunde inte kopieras.");
    else
        m.text = QStringLiteral("Synkronisering klar!");
    m.text += u'\n' + QString::number(r.kopierade) + QStringLiteral(" filer kopierade.");
    if (r.aktuella > 0)
        m.text += u'\n' + QString::number(r.aktuella) + QStringLiteral(" filer var redan aktuella.");
    if (r.misslyckade > 0)
        m.text += u'\n' + QString::number(r.misslyckade) + QStringLiteral(" filer kunde inte kopieras.");
    if (!r.saknade.isEmpty())
        m.text += u'\n' + QString::number(r.saknade.size()) + QStringLiteral(" mappar finns inte och hoppades över.");
    QStringList rader = r.fel;
    for (const QString& s : r.saknade)
        rader.append(s + QStringLiteral(": ") + systemfel_text(ENOENT));
    if (!rader.isEmpty())
        m.lista(QStringLiteral("\n\nFöljande kunde inte synkroniseras:\n"), rader);
    return m;
}

} // namespace synkronisering
