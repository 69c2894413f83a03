/*
 * Lists the films of a film list and rewrites the links stored in its volumes. The two functions
 * that change files share one path: gå_igenom reads each volume and holds back other formats, a
 * callback alters a copy, and skriv saves it. One Länkskrivning travels through all the steps and
 * collects both the outcome and the paths. lista_filmrader makes its own walk and writes nothing.
 */
#include "filmlank_skrivning.h"

#include "lankar.h"

#include <QFileInfo>

namespace editor_extras {

namespace {

const QString k_skiljare = QStringLiteral(" - ");

// Absolute paths are compared, so a relative and a full spelling of one file match. An empty path
// matches nothing, which keeps egna_länkar unset when egen_sökväg is empty.
bool samma_fil(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Several chosen rows can lead to the same volume, which would otherwise be named once per row.
void notera_äldre(Länkskrivning& r, const QString& sökväg)
{
    if (!r.äldre_format.contains(sökväg))
        r.äldre_format << sökväg;
}

// Writes a volume read by a walk; true when it was written.
bool skriv(Länkskrivning& r, volympost& v, const QString& sökväg, const QString& egen_sökväg)
{
    // The false returned here passes through the callback and ends the walk; slut tells the caller
    // why.
    if (!Module3::spara_volymfil(v, sökväg)) {
        r.slut = Länkskrivning::Slut::Skrivfel;
        r.sökväg = sökväg;
        return false;
    }
    r.skrivna << sökväg;
    // All slots are copied, also those past filmantal. A later write of the same file replaces the
    // array, so it holds the latest links.
    if (samma_fil(sökväg, egen_sökväg)) {
        std::array<QString, k_max_filmer> länkar;
        for (int k = 0; k < k_max_filmer; ++k)
            länkar[size_t(k)] = v.film[size_t(k)].filmlänk;
        r.egna_länkar = länkar;
    }
    return true;
}

// Needs at least one failure in vr, since front is taken unchecked. The walk stops at the first
// one, so that is the file reported.
void läsfel(Länkskrivning& r, const Vandringsresultat& vr)
{
    const Vandringsfel& f = vr.fel.front();
    r.slut = Länkskrivning::Slut::Läsfel;
    r.sökväg = f.sökväg;
    r.fel = Fel(f.nummer, f.text);
}

// Walks the files, stopping at a file that cannot be read or
// written; a file of another format is noted and left alone. `besök` gets each
// volume of the current format and says whether to go on. False when a file
// could not be read (the failure is in `r`).
template <class Besök>
bool gå_igenom(Länkskrivning& r, const QString& mapp, const QStringList& filer, Besök besök,
               const Volymvandring::Framsteg& framsteg = {})
{
    const Vandringsresultat vr = Volymvandring::filer(mapp, filer)
                                     .äldre_format(Volymvandring::Äldre::Lämna)
                                     .stanna_vid_fel()
                                     .kör([&](const Volymplats& p, const volympost& post, Volymstatus status) {
                                         // Returning true skips the file and lets the walk go on;
                                         // besök never sees it, so it is never written back.
                                         if (status != Volymstatus::Aktuell) {
                                             notera_äldre(r, p.sökväg());
                                             return true;
                                         }
                                         return besök(p, post);
                                     },
                                          framsteg);
    r.avbruten = vr.avbruten;
    // True does not mean success: a refused row or a failed write stops the walk too and shows
    // only in r.slut, so callers working through several files must also check klar().
    if (vr.fel.isEmpty())
        return true;
    läsfel(r, vr);
    return false;
}

} // namespace

Filmrader lista_filmrader(const QString& mapp)
{
    Filmrader r;
    const Volymvandring vandring = Volymvandring::filmlista(mapp);
    // Filled before the walk starts, so files after one that stops the listing are still included.
    for (const Volymplats& p : vandring.platserna())
        r.filer << p.fil;
    Volymvandring v = vandring;
    v.äldre_format(Volymvandring::Äldre::Lämna).stanna_vid_fel();
    r.vandring = v.kör([&r](const Volymplats& p, const volympost& post, Volymstatus status) {
        if (status != Volymstatus::Aktuell) {
            r.äldre_format << p.fil;
            return true;
        }
        const QString nummer = p.fil.left(4);
        // Films are numbered from 1 in the rows but from 0 in the array; skapa_tillbakalänkar
        // subtracts the 1 again.
        for (int k = 0; k < post.filmantal; ++k)
            r.rader << nummer + k_skiljare + QString::number(k + 1) + k_skiljare + post.film[size_t(k)].filmtitel;
        return true;
    });
    return r;
}

QString sammanfogad_länktext(const QStringList& rader)
{
    // Two rows give, for example, "0007 - 3 - A|0012 - 1 - B|".
    QString text;
    for (const QString& rad : rader)
        text += rad + u'|';
    return text;
}

QString egen_filmlänkrad(int volymnr, int filmnr, const QString& titel)
{
    // The closing "|" lets entries be appended to each other without checking what stands before.
    return volymnummer_text(volymnr) + k_skiljare + QString::number(filmnr) + k_skiljare + titel + u'|';
}

bool är_volymnummer(const QString& fyra)
{
    if (fyra.size() != 4)
        return false;
    for (QChar c : fyra)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

Länkskrivning skapa_tillbakalänkar(const QString& mapp, const QStringList& valda, Länkläge läge,
                                   const QString& sammanfogad, const QString& egen_rad,
                                   const QString& egen_sökväg)
{
    Länkskrivning r;
    if (läge == Länkläge::EndastDennaFilm)
        return r;
    const QString tillägg = läge == Länkläge::TillDennaFilm ? egen_rad : egen_rad + sammanfogad;
    for (const QString& rad : valda) {
        const QString fyra = rad.left(4);
        if (fyra.trimmed().isEmpty())
            continue;  // the empty row of an empty link list
        const Filmlänk l = tolka_filmlänk(rad);
        // This must come before the row is used: fyra becomes part of a file name and l.film - 1
        // an array index.
        if (!är_volymnummer(fyra) || l.film < 1 || l.film > k_max_filmer) {
            r.slut = Länkskrivning::Slut::OgiltigRad;
            r.rad = rad;
            return r;
        }
        // One walk per row means that post already holds what an earlier row wrote to the same
        // volume; a copy shared from before would lose that link when saved.
        const QStringList fil{fyra + QStringLiteral(".flm")};
        const bool läst = gå_igenom(r, mapp, fil, [&](const Volymplats& p, const volympost& post) {
            // A film the volume no longer holds (changed since it was
            // listed) would get a link nothing ever reads back.
            if (l.film > post.filmantal) {
                r.slut = Länkskrivning::Slut::OgiltigRad;
                r.rad = rad;
                return false;
            }
            const QString& länkar = post.film[size_t(l.film - 1)].filmlänk;
            if (länkar.contains(sammanfogad))
                return true;
            volympost ny = post;
            ny.film[size_t(l.film - 1)].filmlänk = länkar + tillägg;
            return skriv(r, ny, p.sökväg(), egen_sökväg);
        });
        // Both tests are needed, the first for a read failure, the second for a refused row or a
        // failed write. A volume of another format passes both, and the next row follows.
        if (!läst || !r.klar())
            return r;
    }
    return r;
}

Länkskrivning radera_alla_filmlänkar(const QString& mapp, const QStringList& filer, const QString& egen_sökväg,
                                     const Volymvandring::Framsteg& framsteg)
{
    Länkskrivning r;
    // The return value can be dropped, as nothing follows the walk and r already holds the
    // outcome.
    gå_igenom(r, mapp, filer, [&](const Volymplats& p, const volympost& post) {
        bool har_länk = false;
        // Every slot is examined, so links left in slots past filmantal are found and cleared as
        // well.
        for (const filmpost& f : post.film)
            har_länk = har_länk || !f.filmlänk.isEmpty();
        if (!har_länk)
            return true;
        volympost ny = post;
        for (filmpost& f : ny.film)
            f.filmlänk.clear();
        return skriv(r, ny, p.sökväg(), egen_sökväg);
    },
              framsteg);
    return r;
}

QString radera_alla_meddelande(const Länkskrivning& r)
{
    if (!r.avbruten)
        return QStringLiteral("Radering av alla filmlänkar: Klart!");
    // Volumes that had no links are not in skrivna and so not counted.
    const qsizetype n = r.skrivna.size();
    return QStringLiteral("Radering av alla filmlänkar avbröts. Filmlänkarna togs bort ur %1 %2; övriga volymer har "
                          "kvar sina.")
        .arg(n)
        .arg(n == 1 ? QStringLiteral("volym") : QStringLiteral("volymer"));
}

} // namespace editor_extras
