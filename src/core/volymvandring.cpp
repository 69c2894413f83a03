#include "volymvandring.h"
#include "app.h"
#include "filmlistor.h"

#include <QCoreApplication>

int Volymplats::volymnr() const { return fil.left(4).toInt(); }

QString Volymplats::volymtext() const { return fil.left(4); }

QString Vandringsresultat::felrapport() const
{
    QStringList rader;
    for (const Vandringsfel& f : fel) {
        const QString namn = f.sökväg.mid(f.sökväg.lastIndexOf(u'/') + 1);
        rader.append(QStringLiteral("%1: [%2] - %3").arg(namn).arg(f.nummer).arg(f.text));
    }
    return rader.join(u'\n');
}

namespace {

QList<Volymplats> platser_i(const QString& namn, const QString& mapp)
{
    QList<Volymplats> p;
    for (const QString& fil : filmlistor::volymfiler(mapp))
        p.append({namn, mapp, fil, QString()});
    return p;
}

QString namn_på(const QString& mapp)
{
    QString m = mapp;
    if (m.endsWith(u'/'))
        m.chop(1);
    return m.mid(m.lastIndexOf(u'/') + 1);
}

bool giltig(const QString& rad)
{
    if (rad.size() != 4 + k_max_filmer)
        return false;
    for (QChar c : rad)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

Volymvandring Volymvandring::filmlista(const QString& mapp)
{
    Volymvandring v;
    v.m_platser = platser_i(namn_på(mapp), mapp);
    return v;
}

Volymvandring Volymvandring::urval(const QString& mapp, const QStringList& urvalsrader)
{
    Volymvandring v;
    const QString namn = namn_på(mapp);
    for (const QString& rad : urvalsrader) {
        if (giltig(rad))
            v.m_platser.append({namn, mapp, rad.left(4) + QStringLiteral(".flm"), rad});
        else
            v.m_felaktiga_urvalsrader.append(rad);
    }
    return v;
}

Volymvandring Volymvandring::alla_filmlistor()
{
    Volymvandring v;
    for (const QString& namn : filmlistor::filmlistnamn())
        v.m_platser.append(platser_i(namn, filmlistor::filmlistmapp(namn)));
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

Vandringsresultat Volymvandring::kör(const Besökare& besökare, const Framsteg& framsteg) const
{
    Vandringsresultat r;
    for (const QString& rad : m_felaktiga_urvalsrader)
        r.fel.append({rad, Fel::TypFel, Fel::standardtext(Fel::TypFel)});
    volympost post;
    const qint32 totalt = antal();
    for (qint32 i = 0; i < totalt; ++i) {
        if (framsteg && !framsteg(i, totalt)) {
            r.avbruten = true;
            break;
        }
        const Volymplats& plats = m_platser[i];
        Volymstatus status;
        try {
            status = Module3::läs_volymfil(post, plats.sökväg());
        } catch (const Fel& fel) {
            r.fel.append({plats.sökväg(), fel.nummer, fel.beskrivning});
            continue;
        }
        if (status != Volymstatus::Aktuell && m_äldre == Äldre::Hoppa) {
            ++r.äldre_format;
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
