/*
 * Turns a person record into the text of its file and back. Saving passes from spara_personfil()
 * through skriv_personfil(), which builds the text, writes it and then copies the file to the
 * backup; reading takes the values one by one straight into the given record. Nothing in the file
 * names a value, so the order in personfil_innehåll() and in läs_personfil() must be changed
 * together. The versions without a record argument work on the one shared record.
 */
#include "personpost.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/postfil.h"
#include "core/textfil.h"

personpost& aktuell_personpost() { return app().del<personpost>(); }

namespace persons {

QString personfil_innehåll(const personpost& p)
{
    Postskrivare ut;
    ut.text(k_personmärke)
        .text(p.namn)
        .text(p.kommentarer)
        .text(p.bildsökväg[0])
        .text(p.alias)
        .text(p.hemland)
        .text(p.epostadress)
        .text(p.länkar)
        .text(p.bildsökväg[1])
        .text(p.bildsökväg[2])
        .text(p.meritlista)
        .text(QString())
        .text(QString())
        .text(QString());
    return ut.innehåll();
}

QString personfilnamn(const QString& namn) { return namn.toLower() + k_personändelse; }

QString läs_namn(const QString& sökväg)
{
    // Each slut() check stands before the read it guards, so a file that ends early gives an empty
    // name instead of a failed read.
    Postläsare in = Postläsare::från_fil(sökväg);
    if (in.slut() || in.läs_text() != k_personmärke || in.slut())
        return QString();
    return in.läs_text();
}

void skriv_personfil(personpost& p, const QString& sökväg)
{
    p.versionsmärke = k_personmärke;
    textfil::skriv(sökväg, personfil_innehåll(p));
    Module1::kopiera_till_backup(sökväg);
}

} // namespace persons

namespace Module4 {

void läs_personfil(personpost& p, const QString& sökväg)
{
    try {
        Postläsare in = Postläsare::från_fil(sökväg);
        p.versionsmärke = in.läs_text();
        // Another marker stays in versionsmärke while the other values keep what they held, so a
        // caller that tests the name must pass an emptied record.
        if (p.versionsmärke != k_personmärke)
            return;
        p.namn = in.läs_text();
        p.kommentarer = in.läs_text();
        p.bildsökväg[0] = in.läs_text();
        p.alias = in.läs_text();
        p.hemland = in.läs_text();
        p.epostadress = in.läs_text();
        p.länkar = in.läs_text();
        p.bildsökväg[1] = in.läs_text();
        p.bildsökväg[2] = in.läs_text();
        p.meritlista = in.läs_text();
    } catch (const Fel&) {
        // A missing, locked or short file: what was read stays, the rest is untouched.
    }
}

void läs_personfil(const QString& sökväg) { läs_personfil(aktuell_personpost(), sökväg); }

bool spara_personfil(personpost& p, const QString& sökväg)
{
    try {
        persons::skriv_personfil(p, sökväg);
    } catch (const Fel& fel) {
        Module1::visa_skrivfel(fel, sökväg, QStringLiteral("Module4, spara hel person"));
        return false;
    }
    return true;
}

bool spara_personfil(const QString& sökväg) { return spara_personfil(aktuell_personpost(), sökväg); }

void töm_personpost(personpost& p) { p = personpost(); }

void töm_personpost() { töm_personpost(aktuell_personpost()); }

} // namespace Module4
