/*
 * Finds, checks, moves and deletes the picture files that film lists and person lists refer to,
 * and builds the message texts for the results. One shared walk over a list's files hands each
 * picture value to a visitor, and the searches and the check are visitors on top of it. Removing
 * references has loops of its own, because it writes each file back. Deleting and moving unused
 * pictures ask again which names are in use before touching a file. Failures are collected as text
 * lines in the results, so one bad file does not end the work.
 */
#include "bildverktyg.h"
#include "persons/bildanvandning.h"

#include "persons/personlistor.h"
#include "persons/personpost.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/skrivbord.h"
#include "core/textfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace bildverktyg {

namespace {

// Both the folder listing and the name test read these patterns, so a file that bildfiler() lists
// by extension is also accepted by är_bildnamn(). A new picture type is added here once.
const QStringList& bildmönster()
{
    static const QStringList m = {QStringLiteral("*.jpeg"), QStringLiteral("*.jpe"), QStringLiteral("*.jpg"),
                                  QStringLiteral("*.gif"), QStringLiteral("*.bmp")};
    return m;
}

// The folder as a real path; a folder that does not exist keeps its cleaned
// absolute path, so it is still told apart from every other.
QString verklig_mapp(const QString& mapp)
{
    const QFileInfo fi(mapp);
    const QString verklig = fi.canonicalFilePath();
    // canonicalFilePath() resolves links and gives an empty string when the folder does not exist,
    // hence the fallback to the cleaned absolute path.
    return verklig.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : verklig;
}

// An empty value is neither local nor linked, so callers that sort values into those two groups
// must take out the empty ones first.
bool lokal(const QString& värde) { return !värde.isEmpty() && !bildmapp::är_fullständig(värde); }

// Visits the three picture values of each film of each current-format volume,
// or of each person whose name reads non-empty. `besök` returns false to end
// the list early.
struct Listgång {
    QStringList fel;
    bool avbruten = false;
};
// Read failures go to `fel` and the walk goes on. In the person branch `avbruten` is set only when
// `framsteg` returns false; a visitor that has seen enough ends the walk without setting it.
Listgång gå_igenom(Listslag slag, const QString& listmapp,
                   const std::function<bool(const QString& fil, const QString& titel, const QString& värde)>& besök,
                   const Framsteg& framsteg)
{
    Listgång g;
    if (slag == Listslag::Film) {
        const Vandringsresultat r = Volymvandring::filmlista(listmapp).kör(
            [&](const Volymplats& plats, const volympost& v, Volymstatus) {
                // The film count comes from the volume read, so the second bound keeps the index
                // inside the film array.
                for (int i = 0; i < v.filmantal && i < k_max_filmer; ++i) {
                    const filmpost& f = v.film[size_t(i)];
                    for (const QString* b : {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3})
                        if (!besök(plats.fil, f.filmtitel, *b))
                            return false;
                }
                return true;
            },
            framsteg);
        for (const Vandringsfel& f : r.fel)
            g.fel << Fel::felrad(f.namn(), f.nummer, f.text);
        g.avbruten = r.avbruten;
        return g;
    }
    const QStringList filer = persons::personfiler(listmapp);
    const qint32 totalt = qint32(filer.size());
    for (qint32 i = 0; i < totalt; ++i) {
        if (framsteg && !framsteg(i, totalt)) {
            g.avbruten = true;
            break;
        }
        // Folder and file name are joined without a separator, so `listmapp` must already end in
        // one.
        const QString sökväg = listmapp + filer.at(i);
        if (!QFileInfo(sökväg).isReadable()) {
            const Fel fel(Fel::SokvagsAtkomst);
            g.fel << fel.felrad(filer.at(i));
            continue;
        }
        personpost p;
        Module4::läs_personfil(p, sökväg);
        if (p.namn.isEmpty())
            continue;
        // A false from the visitor skips this person's remaining values, and the test after the
        // inner loop then ends the outer one.
        bool vidare = true;
        for (const QString& b : p.bildsökväg)
            if (vidare && !besök(filer.at(i), p.namn, b))
                vidare = false;
        if (!vidare)
            break;
    }
    // The closing report says that all files are done. It is also sent when the visitor ended the
    // walk early, but not after the user broke it off.
    if (framsteg && !g.avbruten)
        framsteg(totalt, totalt);
    return g;
}

// A name without separators, and not "." or "..", stays directly inside the folder it is joined
// to. The deleting and moving functions rely on that, since they build their paths from such
// names.
bool är_bart_namn(const QString& namn)
{
    return !namn.isEmpty() && !namn.contains(u'/') && !namn.contains(u'\\') && namn != u'.' && namn != QStringLiteral("..");
}

bildanvändning::Lista som_bildlista(Listslag slag, const Lista& lista)
{
    return {slag == Listslag::Person, lista.mapp, lista.bildmapp};
}

// The names among `namn` whose file in the list's picture folder something
// still names.
QStringList använda_namn(Listslag slag, const Lista& lista, const QStringList& namn)
{
    // Names that are not picture names are left out of the question here; får_tas_bort() refuses
    // them later with a line of their own. The answer is cut back to bare file names so that it
    // can be compared with the marked names.
    QStringList filer;
    for (const QString& n : namn)
        if (är_bildnamn(n))
            filer << bildmapp::foga(lista.bildmapp, n);
    QStringList ut;
    for (const QString& fil : bildanvändning::namngivna(filer, som_bildlista(slag, lista)))
        ut << QFileInfo(fil).fileName();
    return ut;
}

} // namespace

QStringList bildfiler(const QString& mapp)
{
    QDir d(mapp);
    d.setNameFilters(bildmönster());
    d.setFilter(QDir::Files);  // no hidden and no system files, no folders
    d.setSorting(QDir::Name);
    return d.entryList();
}

bool är_bildnamn(const QString& namn)
{
    if (!är_bart_namn(namn))
        return false;
    // mid(1) drops the star, so "*.jpg" is tested as the ending ".jpg". Letter case does not
    // count: "Foto.JPG" passes, "foto.jpg.txt" does not.
    for (const QString& m : bildmönster())
        if (namn.endsWith(m.mid(1), Qt::CaseInsensitive))
            return true;
    return false;
}

bool samma_mapp(const QString& a, const QString& b)
{
    // Two lists without a picture folder do not share one, so empty paths must not compare as
    // equal.
    if (a.isEmpty() || b.isEmpty())
        return false;
    return verklig_mapp(a) == verklig_mapp(b);
}

// The values come in the order they are read and may repeat when several films name the same
// picture. Linked and empty values are left out.
Referenser lokala_bilder(Listslag slag, const QString& listmapp, const Framsteg& framsteg)
{
    Referenser r;
    const Listgång g = gå_igenom(
        slag, listmapp,
        [&](const QString&, const QString&, const QString& värde) {
            if (lokal(värde))
                r.värden << värde;
            return true;
        },
        framsteg);
    r.fel = g.fel;
    r.avbruten = g.avbruten;
    return r;
}

// Starts from the files in the folder and strikes out what is named. The chosen list is searched
// first; with m_multi set, other lists that use the same picture folder strike out more from what
// remains.
Oanvända Oanvändasökning::kör(const Framsteg& framsteg) const
{
    Oanvända o;
    const QStringList filer = bildfiler(m_vald.bildmapp);
    if (filer.isEmpty()) {
        // tom_mapp tells a folder without pictures from one where every picture is in use; both
        // leave `filer` empty. No list is read in this case.
        o.tom_mapp = true;
        return o;
    }
    const Referenser egna = lokala_bilder(m_slag, m_vald.mapp, framsteg);
    o.fel = egna.fel;
    o.avbruten = egna.avbruten;
    // Names compare exactly, letter case counting: the value names the file.
    const QSet<QString> använda(egna.värden.begin(), egna.värden.end());
    for (const QString& f : filer)
        if (!använda.contains(f))
            o.filer << f;
    if (!m_multi)
        return o;
    // Once no candidate is left, another list cannot change the result, so the remaining ones are
    // not opened.
    for (const Lista& l : m_andra) {
        if (o.filer.isEmpty())
            break;
        if (l.namn == m_vald.namn || !samma_mapp(l.bildmapp, m_vald.bildmapp))
            continue;
        // Only lists that are really walked are noted, and oanvända_meddelande() chooses its
        // wording by whether this is empty.
        o.sökta << l.namn;
        QStringList& kvar = o.filer;
        const Listgång g = gå_igenom(
            m_slag, l.mapp,
            [&](const QString&, const QString&, const QString& värde) {
                // One removal is enough, as a folder listing holds a name once. With a.jpg and
                // b.jpg left, a film naming a.jpg leaves b.jpg, and a second mention of a.jpg
                // changes nothing.
                if (lokal(värde))
                    kvar.removeOne(värde);
                return !kvar.isEmpty();
            },
            framsteg);
        o.fel << g.fel;
    }
    return o;
}

namespace {
// Whether a marked name may leave the picture folder: a picture file's name
// that nothing still names. Otherwise the result says why it stays.
bool får_tas_bort(const QString& n, const QStringList& använda, Flyttresultat& r)
{
    // The name test comes first because `använda` was built without such names and could not stop
    // them. A wrong name is a failure, while a name in use goes to its own list and gets its own
    // message.
    if (!är_bildnamn(n)) {
        r.fel << n + QStringLiteral(": ingen bildfil");
        return false;
    }
    if (använda.contains(n)) {
        r.används << n;
        return false;
    }
    return true;
}
} // namespace

Flyttresultat radera_oanvända(Listslag slag, const Lista& lista, const QStringList& namn)
{
    Flyttresultat r;
    // Lives until the function returns, so it spans every deletion in the loop.
    const Skrivbord::Omgång omgång;
    // Usage is looked up again at the time of deletion, since a film or person may have been given
    // one of these pictures after the list of unused files was made.
    const QStringList använda = använda_namn(slag, lista, namn);
    for (const QString& n : namn) {
        if (!får_tas_bort(n, använda, r))
            continue;
        const QString sökväg = bildmapp::foga(lista.bildmapp, n);
        const QFileInfo fi(sökväg);
        // exists() follows links and is false for a link whose target is gone. Asking isSymLink()
        // as well lets such a link be deleted instead of being reported as missing.
        if (!fi.exists() && !fi.isSymLink()) {
            r.saknades << n;
            continue;
        }
        // A folder can carry a name such as "x.jpg" and pass the name test; it is stopped here.
        if (!fi.isFile() && !fi.isSymLink()) {
            r.fel << n + QStringLiteral(": ingen bildfil");
            continue;
        }
        // A broken-off deletion ends the whole run and returns what was done so far, while an
        // ordinary failure costs only this one file.
        try {
            app().skrivbord().radera_fil(sökväg);
            r.klara << n;
        } catch (const Raderingen_avbruten&) {
            r.avbruten = true;
            return r;
        } catch (const Fel& e) {
            r.fel << e.felrad(n);
        }
    }
    return r;
}

Flyttresultat flytta_oanvända(Listslag slag, const Lista& lista, const QStringList& namn, const QString& mål)
{
    Flyttresultat r;
    // mkpath() also succeeds when the folder already exists. If it fails, each marked name gets an
    // error line, so the count of pictures not moved still comes out right.
    if (!QDir().mkpath(mål)) {
        const Fel fel(Fel::SokvagsAtkomst);
        for (const QString& n : namn)
            r.fel << fel.felrad(n);
        return r;
    }
    const QStringList använda = använda_namn(slag, lista, namn);
    for (const QString& n : namn) {
        if (!får_tas_bort(n, använda, r))
            continue;
        const QString från = bildmapp::foga(lista.bildmapp, n);
        const QString till = bildmapp::foga(mål, n);
        const QFileInfo målfil(till);
        // A link at the target takes up the name even when it points nowhere, so it counts as
        // occupied too.
        if (målfil.exists() || målfil.isSymLink()) {
            r.upptagna << n;
            continue;
        }
        // A missing file goes into both lists: flyttade_meddelande() counts `fel` but not
        // `saknades`, so it is counted there once.
        if (!QFileInfo(från).isFile()) {
            r.saknades << n;
            r.fel << Fel(Fel::FilenSaknas).felrad(n);
            continue;
        }
        // QFile::rename never replaces an existing file, also when it has to
        // copy across file systems.
        if (QFile::rename(från, till))
            r.klara << n;
        else
            r.fel << Fel(Fel::SokvagsAtkomst).felrad(n);
    }
    return r;
}

bool bild_finns(const QString& sökväg)
{
    if (sökväg.isEmpty())
        return false;
    // An old drive form ("X:\\...") is no path here and names nothing.
    const QFileInfo fi(sökväg);
    // isAbsolute() keeps a relative value from being looked up in the program's working folder. A
    // hidden file counts as missing, in line with bildfiler(), which does not list hidden files
    // either.
    return fi.isAbsolute() && fi.isFile() && !fi.isHidden();
}

QString Bildkontroll::summering(Listslag slag) const
{
    // With 3 missing, 40 local and 5 linked pictures the text reads "3 st bilder saknas! [Totalt
    // 40 lokala och 5 länkade bilder i filmlistan]". The totals include the missing ones.
    return QString::number(saknade.size()) + QStringLiteral(" st bilder saknas! [Totalt ") + QString::number(lokala)
           + QStringLiteral(" lokala och ") + QString::number(länkade)
           + (slag == Listslag::Film ? QStringLiteral(" länkade bilder i filmlistan]")
                                     : QStringLiteral(" länkade bilder i personlistan]"));
}

Bildkontroll kontrollera_bilder(Listslag slag, const Lista& lista, const Framsteg& framsteg)
{
    Bildkontroll k;
    const Listgång g = gå_igenom(
        slag, lista.mapp,
        [&](const QString& fil, const QString& namn, const QString& värde) {
            if (värde.isEmpty())
                return true;
            // Counting comes before the file is looked for, so the totals cover each non-empty
            // value. A picture named by two films counts twice.
            if (lokal(värde))
                ++k.lokala;
            else
                ++k.länkade;
            if (!bild_finns(bildmapp::bildsökväg(värde, lista.bildmapp))) {
                // The volume number is taken from the first four characters of the file name;
                // "0042" is shown as 42.
                if (slag == Listslag::Film)
                    k.saknade << värde + QStringLiteral(" - (volym ") + QString::number(fil.left(4).toInt())
                                     + QStringLiteral(": ") + namn + u')';
                else
                    k.saknade << värde + QStringLiteral(" - (") + namn + u')';
            }
            return true;
        },
        framsteg);
    k.fel = g.fel;
    k.avbruten = g.avbruten;
    return k;
}

// Rewrites each file with its picture values emptied and gathers the paths they pointed to. No
// picture is deleted here; the caller gets the paths in `insamlade` and those still named
// elsewhere in `använda`.
Referensradering ta_bort_bildreferenser(Listslag slag, const Lista& lista, bool länkade, bool lokala,
                                        const Framsteg& framsteg)
{
    Referensradering r;
    // The two flags choose only which paths are collected. All the values passed in are cleared
    // whatever the flags say, so this must run before the record is written.
    auto samla = [&](std::initializer_list<QString*> värden) {
        for (QString* v : värden) {
            if (v->isEmpty())
                continue;
            if (lokal(*v)) {
                if (lokala) {
                    const QString sökväg = bildmapp::bildsökväg(*v, lista.bildmapp);
                    if (!sökväg.isEmpty())
                        r.insamlade << sökväg;
                }
            } else if (länkade) {
                r.insamlade << *v;
            }
        }
        for (QString* v : värden)
            v->clear();
    };
    if (slag == Listslag::Film) {
        const Vandringsresultat vr = Volymvandring::filmlista(lista.mapp).kör(
            [&](const Volymplats& plats, const volympost& läst, Volymstatus) {
                volympost v = läst;
                // Marks where this volume's paths begin. If 4 paths were collected before and this
                // volume adds 2, a failure cuts the list back to 4.
                const qsizetype före = r.insamlade.size();
                for (int i = 0; i < v.filmantal && i < k_max_filmer; ++i) {
                    filmpost& f = v.film[size_t(i)];
                    samla({&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3});
                }
                try {
                    v.versionsmärke = k_volymmärke;
                    textfil::skriv(plats.sökväg(), Module3::volymfil_innehåll(v));
                    Module1::kopiera_till_backup(plats.sökväg());
                    // Reached only when both the write and the backup copy went through without an
                    // error.
                    r.skrivna << plats.sökväg();
                } catch (const Fel& f) {
                    // Not written: its references stay, so its files are not deleted.
                    r.insamlade.resize(före);
                    r.fel << f.felrad(plats.fil);
                }
                return true;
            },
            framsteg);
        for (const Vandringsfel& f : vr.fel)
            r.fel << Fel::felrad(f.namn(), f.nummer, f.text);
        r.äldre_format = vr.äldre_format;
        r.avbruten = vr.avbruten;
        // Asked after the walk, when the references just cleared are gone from the files written;
        // asked earlier, those references would themselves count as use.
        r.använda = bildanvändning::namngivna(r.insamlade, som_bildlista(slag, lista));
        return r;
    }
    const QStringList filer = persons::personfiler(lista.mapp);
    const qint32 totalt = qint32(filer.size());
    for (qint32 i = 0; i < totalt; ++i) {
        if (framsteg && !framsteg(i, totalt)) {
            r.avbruten = true;
            // Files written before the break stay written and are listed in `skrivna`; their paths
            // remain in `insamlade`.
            break;
        }
        const QString sökväg = lista.mapp + filer.at(i);
        if (!QFileInfo(sökväg).isReadable()) {
            r.fel << Fel(Fel::SokvagsAtkomst).felrad(filer.at(i));
            continue;
        }
        personpost p;
        Module4::läs_personfil(p, sökväg);
        // A file that gives no name is left as it is on disk, just as gå_igenom() passes over it.
        if (p.namn.isEmpty())
            continue;
        const qsizetype före = r.insamlade.size();
        samla({&p.bildsökväg[0], &p.bildsökväg[1], &p.bildsökväg[2]});
        try {
            p.versionsmärke = k_personmärke;
            textfil::skriv(sökväg, persons::personfil_innehåll(p));
            Module1::kopiera_till_backup(sökväg);
            r.skrivna << sökväg;
        } catch (const Fel& f) {
            // The same rollback as for volumes: the paths of a person whose file failed are
            // dropped, and the next person is tried.
            r.insamlade.resize(före);
            r.fel << f.felrad(filer.at(i));
        }
    }
    if (framsteg && !r.avbruten)
        framsteg(totalt, totalt);
    r.använda = bildanvändning::namngivna(r.insamlade, som_bildlista(slag, lista));
    return r;
}

// Keeps the order of first appearance and drops repeats, so each path outside the folder is named
// once.
QStringList utanför_bildmappen(const QStringList& sökvägar, const QString& bildmapp)
{
    QStringList utanför;
    for (const QString& s : sökvägar)
        if (!utanför.contains(s) && !bildmapp::ligger_i_mapp(s, bildmapp))
            utanför << s;
    return utanför;
}

// Takes full paths, unlike radera_oanvända(), and does not ask whether they are still in use. The
// caller has to sort out the paths in `använda` beforehand.
Flyttresultat radera_bildfiler(const QStringList& sökvägar)
{
    Flyttresultat r;
    const Skrivbord::Omgång omgång;
    QSet<QString> sedda;
    for (const QString& s : sökvägar) {
        // The same picture may have been collected from several films; without this a second round
        // would report a file just deleted as missing.
        if (sedda.contains(s))
            continue;
        sedda.insert(s);
        const QFileInfo fi(s);
        // A relative path would be resolved against the program's working folder and could hit an
        // unrelated file.
        if (!fi.isAbsolute()) {
            r.fel << Fel(Fel::FilenSaknas).felrad(s);
            continue;
        }
        if (!fi.exists() && !fi.isSymLink()) {
            r.saknades << s;
            continue;
        }
        // isFile() follows links, so a link without a target gets past the check above and is
        // turned away here.
        if (!fi.isFile() || !bildmapp::är_bildfil(s)) {
            r.fel << s + QStringLiteral(": ingen bildfil");
            continue;
        }
        try {
            app().skrivbord().radera_fil(s);
            r.klara << s;
        } catch (const Raderingen_avbruten&) {
            r.avbruten = true;
            return r;
        } catch (const Fel& e) {
            r.fel << e.felrad(s);
        }
    }
    return r;
}

namespace {
const QString crlf = QStringLiteral("\r\n");
} // namespace

ui::Listtext felrader(const QStringList& fel)
{
    // An empty result can be added to a message without leaving a trace, so callers append it
    // without testing first.
    if (fel.isEmpty())
        return {};
    ui::Listtext t;
    t.lista(crlf + crlf + QStringLiteral("Följande filer kunde inte hanteras:") + crlf, fel, ui::k_listrader, crlf);
    return t;
}

// `inte_gjort` completes the sentence and must fit after "och", as in "raderades inte".
ui::Listtext använda_rader(const QStringList& använda, const QString& inte_gjort)
{
    if (använda.isEmpty())
        return {};
    ui::Listtext t;
    t.lista(crlf + crlf + QStringLiteral("Dessa bilder används av en film eller en person och ") + inte_gjort
                + QStringLiteral(":") + crlf,
            använda, ui::k_listrader, crlf);
    return t;
}

namespace {
// A message that begins with the failures: without the blank line before them.
ui::Listtext utan_inledande_rad(ui::Listtext t)
{
    // Four characters are the two line breaks, CR and LF each, that felrader() puts first. The
    // number must follow any change there. An empty text stays empty.
    t.text = t.text.mid(4);
    return t;
}
} // namespace

ui::Listtext oanvända_meddelande(const Oanvända& o, Listslag slag, const QString& namn)
{
    const bool pers = slag == Listslag::Person;
    const qsizetype n = o.filer.size();
    const ui::Listtext fel = felrader(o.fel);
    // When unused pictures were found and no other list was searched, only failures are worth
    // telling; without failures the message is empty.
    if (o.sökta.isEmpty() && n > 0)
        return utan_inledande_rad(fel);
    // Used below only when n is 0, so the sentence that all pictures are in use holds wherever it
    // is shown.
    const QString inga = QStringLiteral("Det finns ") + QString::number(n) + QStringLiteral(" icke associerade bilder.")
                         + crlf
                         + (pers ? QStringLiteral("Alla bilder i personlistan används alltså av någon personfil.")
                                 : QStringLiteral("Alla bilder i filmlistan används alltså av någon film."));
    ui::Listtext t;
    if (o.sökta.isEmpty()) {
        t += inga;
    } else {
        QString sökta;
        for (const QString& s : o.sökta)
            sökta += s + crlf;
        // The chosen list's own name is put first, because the search leaves it out of `sökta`.
        const QString rubrik = QStringLiteral("Följande ")
                               + (pers ? QStringLiteral("personlistor") : QStringLiteral("filmlistor"))
                               + QStringLiteral(" har sökts igenom eftersom de använder samma bildmapp:") + crlf
                               + crlf + namn + crlf + sökta;
        t += n > 0 ? rubrik : inga + crlf + rubrik;
    }
    t += fel;
    return t;
}

ui::Listtext raderade_meddelande(const Flyttresultat& r)
{
    ui::Listtext t(QString::number(r.klara.size()) + QStringLiteral(" bilder är raderade.")
                   + (r.avbruten ? QStringLiteral(" Raderingen avbröts; de övriga bilderna finns kvar.") : QString()));
    t += använda_rader(r.används, QStringLiteral("raderades inte"));
    t += felrader(r.fel);
    return t;
}

ui::Listtext flyttade_meddelande(const Flyttresultat& r)
{
    // With 6 moved, 2 occupied, 1 in use and 1 failed, it reads "6 bilder är flyttade (4 ej
    // flyttade bilder).".
    ui::Listtext t(QString::number(r.klara.size()) + QStringLiteral(" bilder är flyttade (")
                   + QString::number(r.upptagna.size() + r.används.size() + r.fel.size())
                   + QStringLiteral(" ej flyttade bilder)."));
    if (!r.upptagna.isEmpty())
        t += crlf + QStringLiteral("Att vissa bilder inte är flyttade kan bero på att en fil") + crlf
             + QStringLiteral("med samma namn redan finns i mappen med bilder.") + crlf;
    t += använda_rader(r.används, QStringLiteral("flyttades inte"));
    t += felrader(r.fel);
    // The question has to stay last, after the lists of pictures in use and failures, as it is
    // what the user answers.
    t += crlf + QStringLiteral("Vill du öppna mappen med bilder nu?");
    return t;
}

// Holds only the failures and is empty when there were none; the counts come from summering().
ui::Listtext kontrollens_meddelande(const Bildkontroll& k) { return utan_inledande_rad(felrader(k.fel)); }

} // namespace bildverktyg
