/*
 * Keeps person lists as folders under Pers and persons as files inside them, and creates, renames,
 * lists and deletes both. No listing is cached: each check reads the folder again, so it sees what
 * an earlier step just wrote. Refused names come back as result values, while folder operations
 * that the disk denies throw Fel. The batch in skapa_personer instead collects write failures, and
 * nya_personers_meddelande turns its result into text.
 */
#include "personlistor.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/bildmapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace persons {

QString otillåtna_tecken(const QString& text)
{
    QString ut;
    for (const QChar c : text)
        if ((k_otillåtna_tecken.contains(c) || namnregler::styrtecken(c)) && !ut.contains(c))
            ut += c;
    return ut;
}

QString otillåtna_tecken_text(const QString& tecken)
{
    // Characters a message names alike (CR and LF are both a line break) are
    // named once.
    QStringList namn;
    for (const QChar c : tecken)
        if (const QString n = namnregler::tecknets_namn(c); !namn.contains(n))
            namn << n;
    if (namn.isEmpty())
        return QString();
    // Several characters can share one name, so a single name here may stand for more than one
    // character; the first represents them all.
    if (namn.size() == 1)
        return otillåtet_tecken_text(tecken[0]);
    namn[0][0] = namn[0][0].toUpper();
    const QString sista = namn.takeLast();
    return namn.join(QStringLiteral(", ")) + QStringLiteral(" och ") + sista + QStringLiteral(" är otillåtna tecken.");
}

QString persmapp() { return app().programmapp + QStringLiteral("Pers/"); }

QString personlistmapp(const QString& lista) { return bildmapp::personlistmapp(lista); }

QStringList personlistnamn()
{
    // Linked folders are left out, in keeping with radera_personlista, which refuses to delete
    // through a link.
    return QDir(persmapp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

void skapa_persmapp()
{
    if (!QDir().mkpath(persmapp()))
        throw Fel(Fel::SokvagsAtkomst);
}

void skapa_standardlista()
{
    if (!QDir().mkpath(persmapp() + k_standardlista))
        throw Fel(Fel::SokvagsAtkomst);
}

void flytta_standardmapp()
{
    // The target folder must exist before the first move, since a rename does not create it.
    skapa_standardlista();
    const QDir pers(persmapp());
    const QStringList filer = pers.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& fil : filer) {
        const QString mål = persmapp() + k_standardlista + u'/' + fil;
        // QFile::rename never overwrites, so a file of the same name in the standard list is
        // removed first and the one from Pers takes its place.
        if (QFileInfo::exists(mål) && !QFile::remove(mål))
            throw Fel(Fel::SokvagsAtkomst);
        if (!QFile::rename(persmapp() + fil, mål))
            throw Fel(Fel::SokvagsAtkomst);
    }
}

bool finns_i_pers(const QString& namn)
{
    // Files and hidden entries count too, because any of them would block a folder of that name.
    // Comparing without letter case keeps "Drama" and "drama" from existing side by side on a
    // case-sensitive disk.
    const QStringList alla = QDir(persmapp()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(alla.begin(), alla.end(),
                       [&](const QString& n) { return n.compare(namn, Qt::CaseInsensitive) == 0; });
}

Listresultat ny_personlista(const QString& namn)
{
    if (!giltigt_namn(namn))
        return Listresultat::OgiltigtNamn;
    if (finns_i_pers(namn))
        return Listresultat::Finns;
    if (!QDir(persmapp()).mkdir(namn))
        throw Fel(Fel::SokvagsAtkomst);
    return Listresultat::Klar;
}

Listresultat byt_namn_personlista(const QString& gammal, const QString& ny)
{
    if (!giltigt_namn(ny))
        return Listresultat::OgiltigtNamn;
    // A change of letter case only, "drama" to "Drama", would otherwise find the list itself and
    // be refused as taken.
    if (ny.compare(gammal, Qt::CaseInsensitive) != 0 && finns_i_pers(ny))
        return Listresultat::Finns;
    if (!QDir(persmapp()).rename(gammal, ny))
        throw Fel(Fel::SokvagsAtkomst);
    return Listresultat::Klar;
}

void radera_personlista(const QString& namn, const std::function<void(const QString&)>& radera)
{
    // An empty name would point at Pers itself, so it is stopped before anything is listed.
    if (namn.isEmpty() || !giltigt_namn(namn))
        throw Fel(Fel::FelaktigtFilnamn);
    // A link to a folder elsewhere is no list: its files are never deleted.
    if (QFileInfo(persmapp() + namn).isSymLink())
        throw Fel(Fel::SokvagsAtkomst);
    const QString mapp = personlistmapp(namn);
    const QStringList filer = QDir(mapp).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& fil : filer)
        radera(mapp + fil);
    // rmdir removes only an empty folder. A subfolder, which the listing above does not include,
    // therefore ends in Fel after `radera` has been called for the files.
    if (!QDir(persmapp()).rmdir(namn))
        throw Fel(Fel::SokvagsAtkomst);
}

bool före(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Names equal but for case are ordered by exact comparison, "Anna" before "anna", so the sort
    // has one definite result.
    return c != 0 ? c < 0 : a < b;
}

QStringList personfiler(const QString& mapp)
{
    QStringList filer = QDir(mapp).entryList({QStringLiteral("*") + k_personändelse}, QDir::Files);
    std::sort(filer.begin(), filer.end(), före);
    return filer;
}

bool finns_fil(const QString& mapp, const QString& filnamn)
{
    if (QFileInfo::exists(mapp + filnamn))
        return true;
    const QStringList alla = QDir(mapp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(alla.begin(), alla.end(),
                       [&](const QString& n) { return n.compare(filnamn, Qt::CaseInsensitive) == 0; });
}

namespace {

bool numrerad(const QString& filnamn)
{
    const QString tre = filnamn.left(3);
    // The comparison is between texts: "007" lies in the range, while "Ann" sorts after "999" and
    // falls outside.
    return tre >= QLatin1String("000") && tre <= QLatin1String("999");
}

} // namespace

void hämta_personrader(const QString& mapp, Visning visning, QList<Personrad>& rader,
                       const std::function<void()>& per_fil)
{
    // The file names are collected before the loop, so renaming files inside it does not disturb
    // the walk. `fil` is a copy that can take the new name.
    for (QString fil : personfiler(mapp)) {
        if (per_fil)
            per_fil();
        QString namn;
        bool har_bild = false;
        if (visning == Visning::Alla) {
            namn = läs_namn(mapp + fil);
        } else {
            personpost p;
            Module4::läs_personfil(p, mapp + fil);
            // A file with another marker leaves `namn` empty and is skipped below, neither renamed
            // nor listed.
            if (p.versionsmärke == k_personmärke) {
                namn = p.namn;
                har_bild = std::any_of(p.bildsökväg.begin(), p.bildsökväg.end(), [](const QString& v) { return !v.isEmpty(); });
            }
        }
        if (namn.isEmpty())
            continue;
        if (numrerad(fil) && giltigt_namn(namn)) {
            const QString nytt = personfilnamn(namn);
            // The file keeps its old name when the new one is taken or the rename fails, and the
            // row then carries that old name. This happens before the picture filter, so persons
            // left out of the rows are renamed too.
            if (nytt != fil.toLower() && !finns_fil(mapp, nytt) && QFile::rename(mapp + fil, mapp + nytt))
                fil = nytt;
        }
        if (visning == Visning::Alla || (visning == Visning::MedBilder) == har_bild)
            rader.append({fil, namn});
    }
}

void skapa_person(const QString& mapp, const QString& namn)
{
    personpost p;
    p.namn = namn;
    skriv_personfil(p, mapp + personfilnamn(namn));
}

Nyapersoner skapa_personer(const QString& mapp, const QStringList& namn)
{
    Nyapersoner r;
    for (qsizetype i = 0; i < namn.size(); ++i) {
        const QString& n = namn[i];
        if (n.isEmpty())
            continue;
        // The folder is checked anew for every name, so the second of two equal names in one batch
        // is reported as already existing.
        if (finns_fil(mapp, personfilnamn(n))) {
            r.finns_redan << n;
            continue;
        }
        if (const QString fel = pröva_namn(n); !fel.isEmpty()) {
            r.nekade << n + QStringLiteral(": ") + fel;
            continue;
        }
        try {
            skapa_person(mapp, n);
            r.skapade << n;
        } catch (const Fel& fel) {
            if (r.skrivfel.lägg_till(n, mapp, fel)) {
                // True from lägg_till ends the batch. If the second of five names fails this way,
                // 5 - 1 - 1 = 3 names were never tried.
                r.ej_prövade = qint32(namn.size() - i - 1);
                break;
            }
        }
    }
    return r;
}

ui::Listtext nya_personers_meddelande(const Nyapersoner& r)
{
    ui::Listtext t;
    if (!r.finns_redan.isEmpty())
        t.stycke(ui::listtext(QStringLiteral("Följande namn kunde inte sparas, eftersom de redan finns:\n"), r.finns_redan));
    if (!r.nekade.isEmpty())
        t.stycke(ui::listtext(QStringLiteral("Följande namn kan inte bli personer:\n"), r.nekade));
    if (!r.skrivfel.isEmpty())
        t.stycke(r.skrivfel.text());
    if (r.ej_prövade > 0)
        t.stycke(ui::Listtext(QString::number(r.ej_prövade) + QStringLiteral(" namn till prövades aldrig.")));
    return t;
}

Namnbyte byt_namn_personfil(const QString& mapp, const QString& gammalt, const QString& nytt)
{
    if (gammalt == nytt)
        return Namnbyte::Klar;
    if (gammalt.compare(nytt, Qt::CaseInsensitive) != 0 && finns_fil(mapp, nytt))
        return Namnbyte::Finns;
    if (!QFile::rename(mapp + gammalt, mapp + nytt))
        return Namnbyte::Misslyckades;
    Module1::kopiera_till_backup(mapp + nytt);
    return Namnbyte::Klar;
}

Bildradering bilder_att_radera(const std::array<QString, 3>& värden, const QString& bildmapp)
{
    Bildradering r;
    for (const QString& v : värden) {
        if (v.isEmpty())
            continue;
        const QString fil = bildmapp::bildsökväg(v, bildmapp);
        // Nothing is deleted here. A picture qualifies only if its path resolves, lies in the
        // picture folder and is an image file; anything else is returned as the stored value, not
        // as a path. A picture used in two fields is listed twice.
        if (!fil.isEmpty() && bildmapp::ligger_i_mapp(fil, bildmapp) && bildmapp::är_bildfil(fil))
            r.radera << fil;
        else
            r.andra << v;
    }
    return r;
}

} // namespace persons
