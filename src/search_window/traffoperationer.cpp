/*
 * Turns the hits of a search into work on volume files. Deletion and copying are handed to the
 * volume operations: the code here prepares their input and sorts their answers by volume, local
 * picture and linked picture, while the picture listing walks the volumes itself. A run answers
 * with a plain result value, which the static meddelande methods turn into the closing text
 * without touching a file. A deletion's places are fixed when its object is built, so the question
 * and the run speak of the same volumes.
 */
#include "traffoperationer.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/skrivbord.h"
#include "maintenance/volymoperationer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace träffoperationer {


// ---- Radering -----------------------------------------------------------------------------

Radering::Radering(const Indata& in)
    : m_antal(int(in.urvalsrader.size())),
      m_borttagning({Volymvandring::urval(in.volymmapp, in.urvalsrader).platserna(), in.bildmapp, in.lokala, in.länkade})
{
}

// The number shown is that of the selection entries given at construction, not of files found on
// disk, so it can be higher than the number of volumes the closing message reports.
ui::Listtext Radering::fråga() const
{
    ui::Listtext t(k_radera_fråga_början + QString::number(m_antal) + QStringLiteral(" st)."));
    if (const QStringList utanför = m_borttagning.utanför(); !utanför.isEmpty()) {
        t += QStringLiteral("\n\n");
        t += volymoperationer::bilder_utanför(utanför);
        t += QStringLiteral("\n");
    }
    t += QStringLiteral("\nVill du göra detta?");
    return t;
}

Radering::Resultat Radering::kör(const Framsteg& framsteg)
{
    using volymoperationer::Volymborttagning;
    const Volymborttagning::Resultat b = m_borttagning.kör(framsteg);
    Resultat r;
    r.volymer = int(b.raderade.size());
    // The deletion answers with indexes into its own list of places. They are turned into volume
    // numbers here, in the same order, so the caller can use the result without this object.
    for (qsizetype i : b.raderade)
        r.raderade << m_borttagning.platser()[i].volymtext();
    // The references not deleted (missing, no picture, or failed) are listed
    // under "Ej raderade:" by kind.
    for (const Volymborttagning::Bild& bild : b.bilder) {
        // The bool is added to an int and so counts as 1 or 0. A linked picture that was deleted
        // raises länkade by one; one that was not leaves the count alone and puts its reference in
        // ej_länkade.
        const bool raderad = bild.utfall == Volymborttagning::Bildutfall::Raderad;
        (bild.länkad ? r.länkade : r.lokala) += raderad;
        if (!raderad)
            (bild.länkad ? r.ej_länkade : r.ej_lokala) << bild.referens;
    }
    r.fel = b.fel;
    r.avbruten = b.avbruten;
    return r;
}

ui::Listtext Radering::meddelande(const Resultat& r)
{
    const QString antal = QString::number(r.volymer) + QStringLiteral(" volymer raderade\n")
        + QString::number(r.lokala) + QStringLiteral(" lokala bilder raderade\n") + QString::number(r.länkade)
        + QStringLiteral(" länkade bilder raderade\n\n");
    // A cancelled run can hold failures too, so this case is tested first; otherwise such a run
    // would be worded as one that reached its end.
    if (r.avbruten) {
        ui::Listtext t(QStringLiteral("Raderingen avbröts; volymerna som inte hann raderas finns kvar i sökresultatet:\n")
                       + antal);
        if (!r.fel.isEmpty())
            t.lista(QStringLiteral("Följande raderades inte:\n"), r.fel);
        return t;
    }
    if (r.fel.isEmpty())
        return ui::Listtext(QStringLiteral("Raderingen gick fint:\n") + antal);
    return ui::listtext(QStringLiteral("Allt kunde inte raderas:\n") + antal + QStringLiteral("Följande raderades inte:\n"),
                        r.fel);
}

// ---- Bildlistning --------------------------------------------------------------------------

Bildlistning::Bildlistning(QString volymmapp, QStringList urvalsrader)
    : m_mapp(std::move(volymmapp)), m_urval(std::move(urvalsrader))
{
}

Bildlistning::Resultat Bildlistning::kör(const Framsteg& framsteg) const
{
    Resultat r;
    Bildreferenser b;
    const Vandringsresultat vr = Volymvandring::urval(m_mapp, m_urval).kör(
        [&](const Volymplats&, const volympost& v, Volymstatus) {
            samla_bilder(v, b);
            return true;
        },
        framsteg);
    r.avbruten = vr.avbruten;
    r.fel = vr.felrader();
    // After a cancel the references cover only part of the volumes, so the headers carry no
    // number. What was collected until then is still listed below them.
    if (r.avbruten) {
        r.lokala << k_lokala_rubrik;
        r.länkade << k_länkade_rubrik;
    } else {
        r.lokala << QStringLiteral("-LOKALA, ") + QString::number(b.lokala.size()) + QStringLiteral(" st-");
        r.länkade << QStringLiteral("-LÄNKADE, ") + QString::number(b.länkade.size()) + QStringLiteral(" st-");
    }
    r.lokala << b.lokala;
    r.länkade << b.länkade;
    return r;
}

// ---- Kopiering -----------------------------------------------------------------------------

Kopiering::Resultat Kopiering::kör(const Framsteg& framsteg) const
{
    // One place per volume: the rows of several hit films of one volume name
    // it once. A row's number is checked as the walk checks a selection
    // entry's, so no malformed row names a file.
    volymoperationer::Volymkopiering::Indata in;
    // The key is folder plus number, so volume 0012 of two film lists counts as two volumes, while
    // three hit films in one volume give one.
    QSet<QString> sedda;
    for (const Rad& rad : m_in.rader) {
        const QString mapp = filmlistor::filmlistmapp(rad.filmlista);
        if (sedda.contains(mapp + rad.nr))
            continue;
        sedda.insert(mapp + rad.nr);
        // The check expects a whole selection entry, a number followed by one character per
        // possible film, so k_max_filmer nines fill it out. "0012" passes and gives "0012.flm"; a
        // number that fails leaves the file name empty.
        const QString som_urvalsrad = rad.nr + QString(k_max_filmer, u'9');
        Volymplats plats{rad.filmlista, mapp,
                         Volymvandring::är_urvalsrad(som_urvalsrad) ? rad.nr + QStringLiteral(".flm") : QString(), rad.nr};
        in.volymer.append({plats, QString()});
    }
    in.målmapp = m_in.målmapp;
    in.målbildmapp = m_in.målbildmapp;
    in.bilder = m_in.bilder;
    in.bildmapp = m_in.bildmapp;
    const volymoperationer::Volymkopiering::Resultat k = volymoperationer::Volymkopiering(std::move(in)).kör(framsteg);
    Resultat r;
    r.volymer = int(k.kopierade.size());
    r.bilder = k.bilder;
    r.hoppade = k.hoppade;
    r.bilder_finns = k.bilder_finns;
    r.fel = k.fel;
    r.avbruten = k.avbruten;
    return r;
}

ui::Listtext Kopiering::meddelande(const Resultat& r, const QString& mål)
{
    // Cancelled goes before failed. Volumes and pictures the target already held are no failures:
    // with fel empty the heading still says that the copy went well, and their lists follow it.
    // Each variant starts with the '' that closes the quoted name.
    const QString hur = r.avbruten ? QStringLiteral("'' avbröts innan alla volymer hann kopieras:")
        : r.fel.isEmpty()          ? QStringLiteral("'' gick fint:")
                                   : QStringLiteral("'' är klar, men allt kunde inte kopieras:");
    ui::Listtext t(QStringLiteral("Kopieringen till ''") + mål + hur
                   + QStringLiteral("\nKopierade volymer: ") + QString::number(r.volymer)
                   + QStringLiteral("\nKopierade bilder: ") + QString::number(r.bilder));
    // Volumes whose number the target already holds are named, not only left out.
    if (!r.hoppade.isEmpty())
        t.lista(QStringLiteral("\n\nFöljande volymer kopierades inte, eftersom ''") + mål
                    + QStringLiteral("'' redan har en volym med samma nummer:\n"),
                r.hoppade);
    // Pictures are never copied over another file of the same name.
    if (!r.bilder_finns.isEmpty())
        t.lista(QStringLiteral("\n\nFöljande bilder kopierades inte, eftersom ''") + mål
                    + QStringLiteral("'' redan har en annan bild med samma namn:\n"),
                r.bilder_finns);
    if (!r.fel.isEmpty())
        t.lista(QStringLiteral("\n\nFöljande kopierades inte:\n"), r.fel);
    return t;
}

// ---- NyFilmlista ---------------------------------------------------------------------------

NyFilmlista skapa_filmlista(const QString& typat)
{
    NyFilmlista n;
    // The name is cleaned first, so the name rules, the search for a namesake and the new folder
    // all use the same text. It stays in namn even when it is refused.
    n.namn = filmlistor::rensat_namn(typat);
    n.vägran = filmlistor::namnfel(n.namn);
    if (!n.vägran.isEmpty())
        return n;
    if (filmlistor::finns_i_filmer(n.namn)) {
        n.vägran = k_namnet_används;
        return n;
    }
    const QString filmer = filmlistor::filmermapp();
    // mkpath also succeeds when the folder is already there, but mkdir fails for an existing one,
    // so a folder that has appeared since the check above ends as an error and is not taken over.
    if (!QDir().mkpath(filmer) || !QDir(filmer).mkdir(n.namn)) {
        n.fel = true;
        n.feltext = Fel(Fel::SokvagsAtkomst).beskrivning;
    }
    return n;
}

} // namespace träffoperationer
