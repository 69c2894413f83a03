#include "volymvandring.h"
#include "app.h"
#include "fel.h"
#include "filmlistor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <new>

namespace {

const QString k_filändelse = QStringLiteral(".flm");

// The film list's name: the last part of its folder.
QString mappnamn(const QString& mapp)
{
    QString m = mapp;
    while (m.endsWith(u'/'))
        m.chop(1);
    return QFileInfo(m).fileName();
}

QString med_snedstreck(const QString& mapp)
{
    return mapp.isEmpty() || mapp.endsWith(u'/') ? mapp : mapp + u'/';
}

} // namespace

// ---- Volymplats -----------------------------------------------------------------

QString Volymplats::volymtext() const
{
    if (fil.endsWith(k_filändelse, Qt::CaseInsensitive))
        return fil.left(fil.size() - k_filändelse.size());
    return fil;
}

int Volymplats::volymnr() const
{
    bool ok = false;
    const int nr = volymtext().toInt(&ok);
    return ok && nr >= 0 ? nr : 0;
}

// ---- Result ---------------------------------------------------------------------

QString Vandringsfel::namn() const
{
    if (sökväg.isEmpty())
        return QStringLiteral("Felaktig urvalsrad ''%1''").arg(urvalsrad);
    return QFileInfo(sökväg).fileName();
}

QString Vandringsresultat::felrapport() const
{
    QStringList rader;
    rader.reserve(fel.size());
    for (const Vandringsfel& f : fel)
        rader << QStringLiteral("%1: [%2] - %3").arg(f.namn()).arg(f.nummer).arg(f.text);
    return rader.join(u'\n');
}

// ---- Sources --------------------------------------------------------------------

bool Volymvandring::är_urvalsrad(const QString& rad)
{
    if (rad.size() != 4 + k_max_filmer)
        return false;
    for (QChar c : rad)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool Volymvandring::är_volymnummer(const QString& nr)
{
    if (nr.size() != 4)
        return false;
    for (QChar c : nr)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

Volymvandring Volymvandring::filer(const QString& mapp, const QStringList& filnamn)
{
    Volymvandring v;
    const QString m = med_snedstreck(mapp);
    const QString namn = mappnamn(m);
    v.m_platser.reserve(filnamn.size());
    for (const QString& f : filnamn)
        v.m_platser.append(Volymplats{namn, m, f, QString()});
    return v;
}

Volymvandring Volymvandring::filmlista(const QString& mapp)
{
    return filer(mapp, filmlistor::volymfiler(mapp));
}

Volymvandring Volymvandring::urval(const QString& mapp, const QStringList& urvalsrader)
{
    Volymvandring v;
    const QString m = med_snedstreck(mapp);
    const QString namn = mappnamn(m);
    v.m_platser.reserve(urvalsrader.size());
    for (const QString& rad : urvalsrader) {
        const QString fil = är_urvalsrad(rad) ? rad.left(4) + k_filändelse : QString();
        v.m_platser.append(Volymplats{namn, m, fil, rad});
    }
    return v;
}

Volymvandring Volymvandring::alla_filmlistor()
{
    Volymvandring v;
    for (const QString& namn : filmlistor::filmlistnamn()) {
        const QString m = filmlistor::filmlistmapp(namn);
        for (const QString& f : filmlistor::volymfiler(m))
            v.m_platser.append(Volymplats{namn, m, f, QString()});
    }
    return v;
}

Volymvandring Volymvandring::volymer(const QList<Volymnamn>& namn)
{
    Volymvandring v;
    v.m_platser.reserve(namn.size());
    for (const Volymnamn& n : namn) {
        const bool giltig = filmlistor::giltigt_namn(n.filmlista) && är_volymnummer(n.nr);
        const QString mapp = giltig ? filmlistor::filmlistmapp(n.filmlista) : QString();
        const QString fil = giltig ? n.nr + k_filändelse : QString();
        v.m_platser.append(Volymplats{n.filmlista, mapp, fil, n.filmlista + u'/' + n.nr});
    }
    return v;
}

Volymvandring Volymvandring::platser(QList<Volymplats> platser)
{
    Volymvandring v;
    v.m_platser = std::move(platser);
    return v;
}

Volymvandring& Volymvandring::äldre_format(Äldre val)
{
    m_äldre = val;
    return *this;
}

Volymvandring& Volymvandring::läsning(Läsning val)
{
    m_läsning = val;
    return *this;
}

Volymvandring& Volymvandring::stanna_vid_fel(bool ja)
{
    m_stanna_vid_fel = ja;
    return *this;
}

// ---- The walk -------------------------------------------------------------------

Vandringsresultat Volymvandring::kör(const Besökare& besökare, const Framsteg& framsteg) const
{
    Vandringsresultat r;
    volympost post;
    const qint32 totalt = antal();
    for (qint32 i = 0; i < totalt; ++i) {
        if (framsteg && !framsteg(i, totalt)) {
            r.avbruten = true;
            break;
        }
        const Volymplats& plats = m_platser[i];
        if (!plats.har_fil()) {
            r.fel.append({QString(), Fel::TypFel, Fel::standardtext(Fel::TypFel), plats.urvalsrad});
            if (m_stanna_vid_fel)
                break;
            continue;
        }

        Module1::töm_volympost(post);
        Volymstatus status = Volymstatus::Aktuell;
        if (m_läsning == Läsning::Ingen) {
            ++r.lästa;
            if (!besökare(plats, post, status)) {
                r.stoppad = true;
                break;
            }
            continue;
        }
        try {
            status = m_läsning == Läsning::Huvud ? Module3::läs_volymhuvud(post, plats.sökväg())
                                                 : Module3::läs_volymfil(post, plats.sökväg());
        } catch (const Fel& fel) {
            r.fel.append({plats.sökväg(), fel.nummer, fel.beskrivning, plats.urvalsrad});
            if (m_stanna_vid_fel)
                break;
            continue;
        } catch (const std::bad_alloc&) {
            r.fel.append({plats.sökväg(), Fel::SlutPaMinne, Fel::standardtext(Fel::SlutPaMinne), plats.urvalsrad});
            if (m_stanna_vid_fel)
                break;
            continue;
        }

        if (status == Volymstatus::AnnatFormat) {
            ++r.äldre_format;
            // The reader stopped at the marker: the emptied record holds nothing else.
            if (m_äldre == Äldre::Hoppa)
                continue;
        }
        ++r.lästa;
        if (!besökare(plats, post, status)) {
            r.stoppad = true;
            break;
        }
    }
    return r;
}

Volymvandring::Framsteg avbryt_vid_begäran()
{
    return [](qint32, qint32) {
        QCoreApplication::processEvents();
        if (app().avbryt_begärt) {
            app().avbryt_begärt = false;
            return false;
        }
        return true;
    };
}
