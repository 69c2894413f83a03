#include "namnlagring.h"

#include "meriter.h"
#include "personfalt.h"
#include "personlistor.h"
#include "personpost.h"

#include "core/personfilmapp.h"

#include <QDir>
#include <QFileInfo>

namespace persons {

namespace {

// One storing: its counts and the files it could not write.
struct Lagring {
    Namnlagring r;
    Skrivfelrapport skrivfel;
};

// Writes a person file of the list in `mapp`; a failure is kept with the person
// and the list named. False when the file was not written.
bool skriv(personpost& p, const QString& fil, const QString& mapp, Lagring& l)
{
    try {
        skriv_personfil(p, fil);
        return true;
    } catch (const Fel& fel) {
        ++l.r.skrivfel;
        l.skrivfel.lägg_till(p.namn + QStringLiteral(" (") + QDir(mapp).dirName() + u')', mapp, fel);
        return false;
    }
}

// Adds the title to a known person's merit list and writes the file back when
// the list changed. A file of another format is left alone, and so is every
// file of a list that took no file before.
void lägg_till_i_fil(const QString& fil, const QString& mapp, const QString& titel, Lagring& l)
{
    if (l.skrivfel.stängd(mapp))
        return;
    personpost p;
    Module4::läs_personfil(p, fil);
    if (p.versionsmärke != k_personmärke || !lägg_till_merit(p.meritlista, titel))
        return;
    if (skriv(p, fil, mapp, l))
        ++l.r.uppdaterade;
}

// New names into the chosen person list; a known name there gets the merit.
void spara_nya_namn(const QStringList& namn, const QString& titel, Personfilmapp& lista, Lagring& l)
{
    for (const QString& n : namn) {
        if (l.skrivfel.stängd(lista.mapp()))
            return;
        const QString filnamn = personfilnamn(n);
        if (const QString fil = lista.fil(filnamn); !fil.isEmpty()) {
            lägg_till_i_fil(fil, lista.mapp(), titel, l);
            continue;
        }
        personpost p;
        p.namn = n;
        p.meritlista = titel;
        if (skriv(p, lista.mapp() + filnamn, lista.mapp(), l)) {
            lista.skriven(filnamn);
            ++l.r.nya;
        }
    }
}

} // namespace

bool lägg_till_merit(QString& meritlista, const QString& titel)
{
    if (titel.isEmpty())
        return false;
    QStringList meriter = dela_meriter(meritlista);
    if (lägg_till_meriter(meriter, {titel}) == 0)
        return false;
    meritlista = foga_meriter(meriter);
    return true;
}

Namnlagring lagra_namn(const QList<QStringList>& namn_per_film, const QStringList& merittitlar,
                       const Namnlagringsval& val)
{
    Lagring l;
    const bool vald_finns = val.spara_nya && !val.personlista.isEmpty() && giltigt_namn(val.personlista) &&
                            QFileInfo(personlistmapp(val.personlista)).isDir();
    l.r.vald_lista_saknas = val.spara_nya && !vald_finns;
    Personfilmapp vald(vald_finns ? personlistmapp(val.personlista) : QString());

    // The person lists whose known names get merits: all but the chosen one.
    QList<Personfilmapp> andra;
    if (val.uppdatera) {
        const bool hoppa_över = val.spara_nya && !val.personlista.isEmpty();
        for (const QString& lista : personlistnamn())
            if (!(hoppa_över && lista.compare(val.personlista, Qt::CaseInsensitive) == 0))
                andra.append(Personfilmapp(personlistmapp(lista)));
    }
    if (!vald_finns && !val.uppdatera)
        return l.r;

    for (qsizetype i = 0; i < namn_per_film.size(); ++i) {
        QStringList namn;
        for (const QString& n : namn_per_film[i]) {
            if (giltigt_namn(n))
                namn.append(n);
            else
                ++l.r.hoppade;
        }
        if (namn.isEmpty())
            continue;
        const QString titel = merittitlar.value(i);
        if (vald_finns)
            spara_nya_namn(namn, titel, vald, l);
        for (const Personfilmapp& lista : andra)
            for (const QString& n : namn)
                if (const QString fil = lista.fil(personfilnamn(n)); !fil.isEmpty())
                    lägg_till_i_fil(fil, lista.mapp(), titel, l);
    }
    l.r.skrivfeltext = l.skrivfel.text();
    return l.r;
}

} // namespace persons
