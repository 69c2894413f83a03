#include "namnlagring.h"

#include "meriter.h"
#include "personfalt.h"
#include "personlistor.h"
#include "personpost.h"

#include "core/personfilmapp.h"

#include <QFileInfo>

namespace persons {

namespace {

// Adds the title to a known person's merit list and writes the file back when
// the list changed. A file of another format is left alone.
void lägg_till_i_fil(const QString& fil, const QString& titel, Namnlagring& r)
{
    personpost p;
    Module4::läs_personfil(p, fil);
    if (p.versionsmärke != k_personmärke || !lägg_till_merit(p.meritlista, titel))
        return;
    if (Module4::spara_personfil(p, fil))
        ++r.uppdaterade;
    else
        ++r.skrivfel;
}

// New names into the chosen person list; a known name there gets the merit.
void spara_nya_namn(const QStringList& namn, const QString& titel, Personfilmapp& lista, Namnlagring& r)
{
    for (const QString& n : namn) {
        const QString filnamn = personfilnamn(n);
        if (const QString fil = lista.fil(filnamn); !fil.isEmpty()) {
            lägg_till_i_fil(fil, titel, r);
            continue;
        }
        personpost p;
        p.namn = n;
        p.meritlista = titel;
        if (Module4::spara_personfil(p, lista.mapp() + filnamn)) {
            lista.skriven(filnamn);
            ++r.nya;
        } else {
            ++r.skrivfel;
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
    Namnlagring r;
    const bool vald_finns = val.spara_nya && !val.personlista.isEmpty() && giltigt_namn(val.personlista) &&
                            QFileInfo(personlistmapp(val.personlista)).isDir();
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
        return r;

    for (qsizetype i = 0; i < namn_per_film.size(); ++i) {
        QStringList namn;
        for (const QString& n : namn_per_film[i]) {
            if (giltigt_namn(n))
                namn.append(n);
            else
                ++r.hoppade;
        }
        if (namn.isEmpty())
            continue;
        const QString titel = merittitlar.value(i);
        if (vald_finns)
            spara_nya_namn(namn, titel, vald, r);
        for (const Personfilmapp& lista : andra)
            for (const QString& n : namn)
                if (const QString fil = lista.fil(personfilnamn(n)); !fil.isEmpty())
                    lägg_till_i_fil(fil, titel, r);
    }
    return r;
}

} // namespace persons
