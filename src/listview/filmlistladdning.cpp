#include "filmlistladdning.h"

#include "core/fel.h"
#include "core/filmlistdata.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace listview {

namespace {

bool tre_siffror(const QString& t)
{
    return t.size() == 3 && t[0].isDigit() && t[1].isDigit() && t[2].isDigit() && t[0].unicode() < 128 &&
           t[1].unicode() < 128 && t[2].unicode() < 128;
}

// Renames NNN.flm to 0NNN.flm in the same folder. Throws Fel.
void byt_till_fyra_siffror(const QString& mapp, const QString& volymtext)
{
    const QString från = mapp + volymtext + QStringLiteral(".flm");
    const QString till = mapp + u'0' + volymtext + QStringLiteral(".flm");
    if (QFile::exists(till))
        throw Fel(Fel::FilenFinns);
    if (!QFile::rename(från, till))
        throw Fel(QFile::exists(från) ? Fel::AtkomstNekad : Fel::FilenSaknas);
}

// A report line for a step that failed on a file.
QString felrad(const QString& fil, const Fel& f)
{
    return f.felrad(fil);
}

} // namespace

void Konverteringsminne::minns(const QString& sökväg, bool en_laddning)
{
    const QFileInfo i(sökväg);
    if (i.isFile())
        m_filer.insert(i.absoluteFilePath(), {i.size(), i.lastModified(), en_laddning});
}

void Konverteringsminne::minns(const QString& sökväg) { minns(sökväg, false); }

void Konverteringsminne::minns_till_nästa_laddning(const QString& sökväg) { minns(sökväg, true); }

bool Konverteringsminne::känner_igen(const QString& sökväg) const
{
    if (m_filer.isEmpty())
        return false;
    const QFileInfo i(sökväg);
    const auto it = m_filer.constFind(i.absoluteFilePath());
    return it != m_filer.cend() && i.isFile() && i.size() == it->storlek && i.lastModified() == it->ändrad;
}

Konverteringsminne Konverteringsminne::ta_till_laddning()
{
    Konverteringsminne ut = *this;
    m_filer.removeIf([](QHash<QString, Avtryck>::iterator it) { return it->en_laddning; });
    return ut;
}

Volymbidrag volymens_bidrag(const Volymplats& plats, const volympost& v, Volymstatus status,
                            const Laddningsval& val)
{
    Volymbidrag b;
    if (status != Volymstatus::Aktuell) {
        b.slag = äldre_versionsmärke(v.versionsmärke) ? Volymbidrag::Slag::Äldre : Volymbidrag::Slag::Annat;
        return b;
    }
    const Filmflaggor flaggor =
        Volymvandring::är_urvalsrad(plats.urvalsrad) ? filmflaggor_från_urval(v, plats.urvalsrad) : alla_filmer(v);
    for (int j = 0; j < v.filmantal && j < k_max_filmer; ++j)
        if (flaggor[j] == 1)
            ++b.filmer;
    b.rader.reserve(val.rader.enkel() ? 1 : size_t(std::clamp(int(v.filmantal), 1, k_max_filmer)));
    bygg_listrader(v, plats.volymtext(), flaggor, val.rader, b.rader, val.locale);
    // Text order is date order in this form; a loan due today counts.
    b.försenad = !v.utlånad_återlämning.isEmpty() && v.utlånad_återlämning <= val.idag;
    return b;
}

QStringList Laddningsresultat::felrader() const
{
    Vandringsresultat läsning;
    läsning.fel = läsfel;
    return läsning.felrader() + stegfel;
}

QString Laddningsresultat::felrapport() const { return felrader().join(u'\n'); }

Filmlistladdning::Filmlistladdning(Volymvandring vandring, bool urval, Laddningsval val)
    : m_vandring(std::move(vandring)), m_urval(urval), m_val(std::move(val))
{
    m_vandring.äldre_format(Volymvandring::Äldre::Lämna);
    m_summa.antal = m_vandring.antal();
}

Filmlistladdning Filmlistladdning::filmlista(const QString& mapp, const QStringList& filer, Laddningsval val)
{
    return Filmlistladdning(Volymvandring::filer(mapp, filer), false, std::move(val));
}

Filmlistladdning Filmlistladdning::urval(const QString& mapp, const QStringList& urvalsrader, Laddningsval val)
{
    return Filmlistladdning(Volymvandring::urval(mapp, urvalsrader), true, std::move(val));
}

void Filmlistladdning::byt_namn(qint32 till)
{
    if (m_urval)
        return;  // selection entries name four-digit files
    const QList<Volymplats>& platser = m_vandring.platserna();
    for (qint32 i = m_omdöpta; i < till; ++i) {
        const QString volymtext = platser[i].volymtext();
        if (!tre_siffror(volymtext))
            continue;
        try {
            byt_till_fyra_siffror(platser[i].mapp, volymtext);
        } catch (const Fel& f) {
            m_summa.stegfel << felrad(platser[i].fil, f);
        }
    }
    m_omdöpta = std::max(m_omdöpta, till);
}

Laddningsresultat Filmlistladdning::kör(const Volymvandring::Framsteg& framsteg)
{
    Laddningsresultat steg;
    const qint32 start = m_nästa;
    const qint32 antal = m_vandring.antal();
    // Room for as many rows as the volumes can give: only the part the rows
    // fill is ever touched, so the rest costs address space, not memory, and
    // the rows are never moved to a larger list as they come.
    if (start == 0)
        steg.rader.reserve(size_t(antal) * (m_val.rader.enkel() ? 1 : k_max_filmer));

    Volymvandring vandring = start == 0 ? m_vandring : Volymvandring::platser(m_vandring.platserna().mid(start));
    vandring.äldre_format(Volymvandring::Äldre::Lämna);

    // Entries the walk reached (read, failed or passed over): the three-digit
    // names among them are renamed once their files are read.
    qint32 nådda = start;
    auto steget = [&](qint32 klara, qint32) {
        if (framsteg && !framsteg(start + klara, antal))
            return false;
        nådda = start + klara + 1;
        return true;
    };

    qint32 äldre = -1;
    // The rows are built where each volume is read; they depend on nothing but
    // the volume and the load's own choices, which stay as they are for the walk.
    const Laddningsval& val = m_val;
    auto bidrag = [&val](const Volymplats& plats, const volympost& v, Volymstatus status) {
        return volymens_bidrag(plats, v, status, val);
    };
    auto besök = [&](const Volymplats& plats, const volympost&, Volymstatus, Volymbidrag&& b) {
        switch (b.slag) {
        case Volymbidrag::Slag::Rader:
            m_summa.filmer += b.filmer;
            m_summa.försenade += b.försenad ? 1 : 0;
            std::move(b.rader.begin(), b.rader.end(), std::back_inserter(steg.rader));
            return true;
        case Volymbidrag::Slag::Annat:
            return true;
        case Volymbidrag::Slag::Äldre:
            break;
        }
        if (m_förbi_äldre || m_val.misslyckade.känner_igen(plats.sökväg()))
            return true;
        if (!m_val.konvertering) {
            m_summa.stegfel
                << QStringLiteral("Volymfilen ''%1'' har ett äldre filformat och måste uppdateras.").arg(plats.fil);
            return true;
        }
        äldre = nådda - 1;
        return false;
    };

    const Vandringsresultat r = vandring.kör_med_steg(bidrag, besök, steget);
    m_summa.läsfel += r.fel;
    if (äldre >= 0) {
        // The files before the older one are done; it is renamed, when it has to
        // be, only if the load goes on past it.
        byt_namn(äldre);
        m_nästa = äldre + 1;
        m_summa.konvertera = m_vandring.platserna()[äldre].fil;
    } else {
        byt_namn(nådda);
        m_nästa = antal;
        m_summa.konvertera.clear();
        m_summa.avbruten = r.avbruten;
    }

    std::vector<Listrad> rader = std::move(steg.rader);
    steg = m_summa;
    steg.rader = std::move(rader);
    return steg;
}

void Filmlistladdning::konvertering_misslyckades(const Fel& f)
{
    if (m_summa.konvertera.isEmpty())
        return;
    m_summa.stegfel << felrad(m_summa.konvertera, f);
    m_summa.konvertera.clear();
}

void Filmlistladdning::gå_förbi_äldre()
{
    m_summa.konvertera.clear();
    m_förbi_äldre = true;
}

} // namespace listview
