/*
 * Turns volumes into overview rows: the main list's columns plus a last one naming the film list.
 * ladda_sammanställning takes the lists in order and runs one walk per folder, in which bidrag
 * builds a volume's rows on its own, besök moves them and the counts into the result, and steg
 * passes progress on and can cancel. bygg_sammanställningsrader chooses among one simple row, one
 * own-title row and a row per film. A missing folder or an unread file only adds a line to fel; a
 * cancel keeps what was gathered so far.
 */
#include "sammanstallning.h"

#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/postfil.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

namespace listview {

QString sammanställningens_hastighet(int hastighet)
{
    return hastighet == 1 ? QStringLiteral("LP") : QStringLiteral("SP");
}

QString sammanställningens_betyg(int betyg, bool nummerbetyg)
{
    // Digits catch 0 before betygstext sees it; a 0 in words and every other rating get
    // betygstext's answer.
    if (nummerbetyg && betyg == 0)
        return QStringLiteral("0");
    return betygstext(betyg, nummerbetyg);
}

QString sammanställningens_speltid(const QString& filmtid, bool tidformat_min)
{
    if (tidformat_min)
        return filmtid;
    // With hours and minutes asked for, "abc" and "-5" come back unchanged, "0" gives "0:00" and
    // "95" gives "1:35".
    double d = 0;
    if (!tolka_tal(filmtid, &d) || d < 0)
        return filmtid;  // empty, not a number or negative: as stored
    return d > 0 ? minuter_till_ttmm(d) : QStringLiteral("0:00");
}

namespace {

bool film_har_bilder(const filmpost& f)
{
    return !f.bildsökväg1.isEmpty() || !f.bildsökväg2.isEmpty() || !f.bildsökväg3.isEmpty();
}

} // namespace

void bygg_sammanställningsrader(const volympost& v, const QString& volymtext, const Radinställningar& r,
                                const QString& filmlista, std::vector<Listrad>& rader, const QLocale&)
{
    // The clamp bounds every loop over the films below: a negative count makes no film rows, and
    // one above k_max_filmer cannot run past the title arrays.
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);

    const QString nr = volymnummer_formaterat(volymtext);
    const QString fritid = fritidstext(v, r);
    const QString låntext =
        v.utlånad == -1 ? v.utlånad_till + QStringLiteral(" (") + v.utlånaddatum + u')' : QString();
    const QString köptext = v.köpfilm.som_tal() != 0 ? QStringLiteral("Ja") : QString();
    bool har_bilder = false;
    for (int j = 0; j < antal && !har_bilder; ++j)
        har_bilder = film_har_bilder(v.film[j]);

    // Film titles and original titles take the moved article; the own title
    // keeps its stored form here.
    std::array<QString, k_max_filmer> titel, orginaltitel;
    for (int j = 0; j < antal; ++j) {
        titel[j] = r.the_a ? flytta_artikel(v.film[j].filmtitel) : v.film[j].filmtitel;
        orginaltitel[j] = r.the_a ? flytta_artikel(v.film[j].orginaltitel) : v.film[j].orginaltitel;
    }
    const QString& egen_titel = v.egen_titel;

    if (r.enkel()) {
        QString titelrad;
        if (egen_titel.isEmpty()) {
            // The number is the film's slot, so gaps show: the titles "A", empty, "C" give "[1]
            // A... [3] C". A lone film gets no number, and an empty first title leaves the line
            // starting with "... [2] ".
            for (int j = 0; j < antal; ++j) {
                if (!titel[j].isEmpty()) {
                    if (j == 0) {
                        if (antal != 1)
                            titelrad += QStringLiteral("[1] ");
                    } else {
                        titelrad += QStringLiteral("... [") + QString::number(j + 1) + QStringLiteral("] ");
                    }
                }
                titelrad += titel[j];
            }
            // A volume without an own title and with only empty film titles gives no simple row,
            // though the load still counts it and its films.
            if (titelrad.isEmpty())
                return;
        }
        const QString k[k_enkla_kolumner + 1] = {
            nr, v.arkivnr, låntext, egen_titel.isEmpty() ? titelrad : egen_titel,
            fritid, v.filmformat, köptext, filmlista};
        rader.emplace_back(k, k_enkla_kolumner + 1, har_bilder ? IkonBilder : IkonNeutral);
        return;
    }

    if (!egen_titel.isEmpty() && r.använd_egentitel) {
        const QString tom;
        // A text left out here would still compile and shift the later ones; the "0" must stay at
        // index 25, k_filmnrkolumn.
        const QString k[k_detaljerade_kolumner + 1] = {
            nr, v.arkivnr, låntext, egen_titel, tom, tom, tom, fritid,
            tom, tom, tom, tom, tom, tom, tom, v.filmformat, köptext, tom, tom, tom, tom, tom,
            tom, tom, tom, QStringLiteral("0"), tom, v.kostnad, filmlista};
        rader.emplace_back(k, k_detaljerade_kolumner + 1, har_bilder ? IkonBilder : IkonNeutral);
        return;
    }

    for (int j = 0; j < antal; ++j) {
        const filmpost& f = v.film[j];
        // When original titles are asked for, a film that has none falls back to its film title;
        // any moved article is already in both.
        const QString& visad_titel =
            (r.använd_originaltitel && !orginaltitel[j].isEmpty()) ? orginaltitel[j] : titel[j];
        const QString k[k_detaljerade_kolumner + 1] = {
            nr, v.arkivnr, låntext, visad_titel, sammanställningens_betyg(f.betyg, r.nummerbetyg),
            f.kategori, f.kategori2, fritid, sammanställningens_speltid(f.filmtid, r.tidformat_min), f.år,
            f.ljud, sammanställningens_hastighet(f.hastighet), f.bildformat, f.seddatum, f.köpdatum,
            v.filmformat, köptext, f.nyckelord, f.studio, f.land, f.textspråk, f.dialogspråk,
            f.artikelnr, f.videokvalitet, f.åldersgräns, QString::number(j + 1), f.färgfilm,
            v.kostnad, filmlista};
        rader.emplace_back(k, k_detaljerade_kolumner + 1, film_har_bilder(f) ? IkonBilder : IkonNeutral);
    }
}

QString Sammanställning::antalsrad() const
{
    return QStringLiteral("%1 volymer med totalt %2 filmer.").arg(volymer).arg(filmer);
}

Sammanställning ladda_sammanställning(const QStringList& filmlistor, const Radinställningar& r,
                                      const Sammanställningsframsteg& framsteg)
{
    Sammanställning s;
    const QLocale locale;
    for (const QString& namn : filmlistor) {
        if (framsteg && !framsteg(namn, 0, 0)) {
            s.avbruten = true;
            break;
        }
        const QString mapp = filmlistor::filmlistmapp(namn);
        if (!QFileInfo(mapp).isDir()) {
            // A folder that cannot be listed adds nothing (and never the files of
            // the film list before it).
            s.fel << Fel(Fel::SokvagSaknas).felrad(namn);
            continue;
        }
        Volymvandring vandring = Volymvandring::filmlista(mapp);
        vandring.äldre_format(Volymvandring::Äldre::Lämna);
        s.volymer += vandring.antal();
        // Room for as many rows as these volumes can give (see the list load):
        // untouched room costs no memory, and the rows so far move at most
        // once per film list.
        const size_t behov = s.rader.size() + size_t(vandring.antal()) * (r.enkel() ? 1 : k_max_filmer);
        // Doubling at least keeps many small lists from moving the rows each time: with room for
        // 1000 and a need of 1001, 2000 are reserved.
        if (behov > s.rader.capacity())
            s.rader.reserve(std::max(behov, 2 * s.rader.capacity()));

        // A volume's rows and checks are made where it is read: they depend on
        // the volume, the film list's name and the row settings alone.
        struct Bidrag {
            std::vector<Listrad> rader;
            bool bandfel = false;
        };
        // Writes to nothing but its own Bidrag; whatever touches the shared result belongs in
        // besök.
        auto bidrag = [&namn, &r, &locale](const Volymplats& plats, const volympost& v, Volymstatus status) {
            Bidrag b;
            if (status != Volymstatus::Aktuell)
                return b;
            bygg_sammanställningsrader(v, plats.volymtext(), r, namn, b.rader, locale);
            double band = 0;
            // An empty tape length is no fault; only text that does not parse as a number sets the
            // flag, and the parsed value itself is dropped.
            b.bandfel = !v.bandtid.isEmpty() && !tolka_tal(v.bandtid, &band);
            return b;
        };
        auto besök = [&](const Volymplats& plats, const volympost& v, Volymstatus status, Bidrag&& b) {
            auto fil = [&] { return namn + u'/' + plats.fil; };
            if (status != Volymstatus::Aktuell) {
                s.fel << QStringLiteral("%1: äldre filformat, volymen visas inte").arg(fil());
                return true;
            }
            // Films are counted, not rows: an own-title volume of four films adds 4 here even when
            // it gives one row.
            s.filmer += qBound(0, int(v.filmantal), k_max_filmer);
            std::move(b.rader.begin(), b.rader.end(), std::back_inserter(s.rader));
            if (b.bandfel)
                s.fel << Fel(Fel::TypFel).felrad(fil());
            return true;
        };
        auto steg = [&](qint32 klara, qint32 totalt) {
            return !framsteg || framsteg(namn, klara, totalt);
        };
        const Vandringsresultat res = vandring.kör_med_steg(bidrag, besök, steg);
        // The read errors are copied before the cancel test, so a cancelled walk still reports the
        // ones it met.
        for (const Vandringsfel& f : res.fel)
            s.fel << Fel::felrad(namn + u'/' + QFileInfo(f.sökväg).fileName(), f.nummer, f.text);
        if (res.avbruten) {
            s.avbruten = true;
            break;
        }
    }
    return s;
}

} // namespace listview
