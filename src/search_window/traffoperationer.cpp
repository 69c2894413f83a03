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

namespace {

bool fortsätt(const Framsteg& f, qint32 klara, qint32 totalt) { return !f || f(klara, totalt); }

QString felrad(const QString& sökväg, const Fel& f)
{
    return f.felrad(sökväg);
}

QString felrad(const QString& sökväg, const QString& text) { return sökväg + QStringLiteral(": ") + text; }

const QString k_ingen_bild = QStringLiteral("ingen bildfil, raderas inte");
const QString k_läses_ej = QStringLiteral("volymen kunde inte läsas; den och dess bilder lämnas kvar");
const QString k_annat_format = QStringLiteral("volymfilen har ett annat format");

// A failure of the volume walk: the file's full path, or the entry that named
// no file.
QString felrad(const Vandringsfel& f)
{
    return Fel::felrad(f.sökväg.isEmpty() ? f.namn() : f.sökväg, f.nummer, f.text);
}

} // namespace

// ---- Radering -----------------------------------------------------------------------------

Radering::Radering(Indata in) : m_in(std::move(in))
{
    const Volymvandring urval = Volymvandring::urval(m_in.volymmapp, m_in.urvalsrader);
    for (const Volymplats& plats : urval.platserna()) {
        Volym v;
        v.plats = plats;
        if (!plats.har_fil())
            v.läsfel = felrad(Vandringsfel{QString(), Fel::TypFel, Fel::standardtext(Fel::TypFel), plats.urvalsrad});
        m_volymer << v;
    }
}

bool Radering::förbered(const Framsteg& framsteg)
{
    m_förberedd = true;
    m_utanför.clear();
    QList<Volymplats> att_läsa;
    // An entry may name a volume twice: each of its entries learns what was read.
    QMultiHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < m_volymer.size(); ++i) {
        Volym& v = m_volymer[i];
        v.finns = v.plats.har_fil() && QFileInfo(v.plats.sökväg()).isFile();
        v.läst = false;
        v.bilder = {};
        if (v.plats.har_fil())
            v.läsfel.clear();
        if (v.finns) {
            if (!index.contains(v.plats.sökväg()))
                att_läsa << v.plats;
            index.insert(v.plats.sökväg(), i);
        }
    }
    if (!m_in.lokala && !m_in.länkade) {
        // Nothing to read: the volumes go whole, whatever they hold.
        const qint32 totalt = qint32(m_volymer.size());
        for (qint32 i = 0; i < totalt; ++i)
            if (!fortsätt(framsteg, i, totalt))
                return false;
        return true;
    }

    auto samla = [&](const Volymplats& plats, const volympost& post, Volymstatus status) {
        for (qsizetype i : index.values(plats.sökväg())) {
            Volym& v = m_volymer[i];
            if (v.läst || !v.läsfel.isEmpty())
                continue;
            if (status != Volymstatus::Aktuell) {
                v.läsfel = felrad(plats.sökväg(), Fel(Fel::TypFel, k_annat_format));
                continue;
            }
            samla_bilder(post, v.bilder);
            v.läst = true;
        }
        return true;
    };
    const Vandringsresultat vr =
        Volymvandring::platser(att_läsa).äldre_format(Volymvandring::Äldre::Lämna).kör(samla, framsteg);
    for (const Vandringsfel& f : vr.fel)
        for (qsizetype i : index.values(f.sökväg))
            m_volymer[i].läsfel = felrad(f.sökväg, Fel(f.nummer, f.text));
    if (vr.avbruten)
        return false;
    if (m_in.länkade)
        for (const Volym& v : std::as_const(m_volymer))
            for (const QString& r : v.bilder.länkade)
                if (!bildmapp::ligger_i_mapp(r, m_in.bildmapp) && !m_utanför.contains(r))
                    m_utanför << r;
    return true;
}

QString Radering::fråga() const
{
    QString t = k_radera_fråga_början + QString::number(m_in.urvalsrader.size()) + QStringLiteral(" st).");
    if (!m_utanför.isEmpty()) {
        t += QStringLiteral("\n\n") + volymoperationer::bilder_utanför(m_utanför) + u'\n';
    }
    t += QStringLiteral("\nVill du göra detta?");
    return t;
}

Radering::Resultat Radering::kör(const Framsteg& framsteg)
{
    if (!m_förberedd)
        förbered();
    Resultat r;
    Skrivbord& skrivbord = app().skrivbord();
    // Deletes the pictures of one kind: a reference whose file is missing,
    // is no picture or could not be deleted stays in the list of those not
    // deleted; a failed deletion is named with its error.
    auto radera_bilder = [&](const QStringList& referenser, bool länkade, int& antal, QStringList& ej) {
        for (const QString& ref : referenser) {
            const QString fil = länkade ? ref : bildmapp::bildsökväg(ref, m_in.bildmapp);
            const QFileInfo info(fil);
            if (fil.isEmpty() || !info.exists()) {
                ej << ref;
                continue;
            }
            if (!info.isFile() || info.isSymLink() || !är_bild(fil)) {
                ej << ref;
                r.fel << felrad(fil, k_ingen_bild);
                continue;
            }
            try {
                skrivbord.radera_fil(fil);
                ++antal;
            } catch (const Fel& f) {
                ej << ref;
                r.fel << felrad(fil, f);
            }
        }
    };

    const qint32 totalt = qint32(m_volymer.size());
    for (qint32 i = 0; i < totalt; ++i) {
        if (!fortsätt(framsteg, i, totalt)) {
            r.avbruten = true;
            return r;
        }
        const Volym& v = m_volymer[i];
        if (!v.plats.har_fil()) {
            // A malformed entry names no file: nothing is deleted for it.
            r.fel << v.läsfel;
            continue;
        }
        const QString fil = v.plats.sökväg();
        if (!v.finns || !QFileInfo(fil).isFile())
            continue;
        if (!v.läsfel.isEmpty()) {
            r.fel << v.läsfel + QStringLiteral(" (") + k_läses_ej + u')';
            continue;
        }
        try {
            skrivbord.radera_fil(fil);
            ++r.volymer;
        } catch (const Fel& f) {
            // The volume stays, and so do its pictures.
            r.fel << felrad(fil, f);
            continue;
        }
        if (m_in.lokala)
            radera_bilder(v.bilder.lokala, false, r.lokala, r.ej_lokala);
        if (m_in.länkade)
            radera_bilder(v.bilder.länkade, true, r.länkade, r.ej_länkade);
    }
    return r;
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
    r.felrapport = vr.felrapport();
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
    QSet<QString> sedda;
    for (const Rad& rad : m_in.rader) {
        const QString mapp = filmlistor::filmlistmapp(rad.filmlista);
        if (sedda.contains(mapp + rad.nr))
            continue;
        sedda.insert(mapp + rad.nr);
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

// ---- NyFilmlista ---------------------------------------------------------------------------

NyFilmlista skapa_filmlista(const QString& typat)
{
    NyFilmlista n;
    n.namn = filmlistor::rensat_namn(typat);
    n.vägran = filmlistor::namnfel(n.namn);
    if (!n.vägran.isEmpty())
        return n;
    if (filmlistor::finns_i_filmer(n.namn)) {
        n.vägran = k_namnet_används;
        return n;
    }
    const QString filmer = filmlistor::filmermapp();
    if (!QDir().mkpath(filmer) || !QDir(filmer).mkdir(n.namn)) {
        n.fel = true;
        n.feltext = Fel(Fel::SokvagsAtkomst).beskrivning;
    }
    return n;
}

} // namespace träffoperationer
