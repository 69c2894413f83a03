/*
 * Answers whether films and volumes have pictures, builds the film chooser's texts, and stores new
 * picture values in a volume file. Storing reads the file afresh, checks it against what the
 * caller showed, changes one film and writes the whole record back, so a refusal before the write
 * leaves the file untouched.
 */
#include "volymbilder.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/meddelanden.h"

namespace bilder {

// Only the stored values are looked at; whether the picture files exist is not checked.
bool har_bild(const filmpost& f)
{
    return !f.bildsökväg1.isEmpty() || !f.bildsökväg2.isEmpty() || !f.bildsökväg3.isEmpty();
}

QString filmval_text(int n, int k, const filmpost& f, bool vid_öppning)
{
    QString t = QString::number(n);
    if (vid_öppning)
        t += u'/' + QString::number(k);
    t += QStringLiteral(" - ") + f.filmtitel;
    if (har_bild(f))
        t += QStringLiteral(" - (Bild finns)");
    return t;
}

bool volym_har_bilder(const volympost& v, int filmnr)
{
    // The count comes from the record, so it is limited to the slots of the film array before it
    // is used as a loop bound.
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    if (filmnr > 0)
        return filmnr <= k_max_filmer && har_bild(v.film[size_t(filmnr - 1)]);
    for (int k = 0; k < antal; ++k)
        if (har_bild(v.film[size_t(k)]))
            return true;
    return false;
}

Skrivning skriv_filmbilder(const QString& volymfil, int filmindex, const QString& titel, const Bildvärden& värden,
                           volympost* ut)
{
    const QString plats = QStringLiteral("Lägg till bild, spara filmbild");
    volympost v;
    Module1::töm_volympost(v);
    try {
        if (Module3::läs_volymfil(v, volymfil) != Volymstatus::Aktuell) {
            app().meddelanden().msgbox(
                QStringLiteral("Volymen har ett äldre filformat och måste uppdateras innan bilderna kan sparas."),
                ui::Knappar::OK, ui::Ikon::Utrop);
            return Skrivning::AnnatFormat;
        }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), plats);
        return Skrivning::Läsfel;
    }
    // The index tests must come first, since they guard the array access in the title comparison.
    if (filmindex < 0 || filmindex >= v.filmantal || v.film[size_t(filmindex)].filmtitel != titel) {
        app().meddelanden().msgbox(
            QStringLiteral("Volymen har ändrats sedan den visades. Bilderna sparades inte."), ui::Knappar::OK,
            ui::Ikon::Utrop);
        return Skrivning::AnnanVolym;
    }
    filmpost& f = v.film[size_t(filmindex)];
    QString* fält[3] = {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3};
    // A slot holding an empty string clears the stored value, while a slot without a value leaves
    // it alone.
    for (int i = 0; i < 3; ++i)
        if (värden[size_t(i)])
            *fält[i] = *värden[size_t(i)];
    if (!Module3::spara_volymfil(v, volymfil))
        return Skrivning::Skrivfel;
    // The caller's record is touched only after a successful write, so it keeps its old content on
    // every other outcome.
    if (ut)
        *ut = v;
    return Skrivning::Klar;
}

} // namespace bilder
