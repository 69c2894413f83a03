/*
 * Compiles film lists into single backup files and restores the volumes from one. Both directions
 * share a text layout: a count, then for each volume its file name followed by its values.
 * Compiling walks a list's folder, encodes each volume and writes the file in one atomic step once
 * the walk has ended without a cancel or an error. Restoring runs läs_fil twice over the same
 * text, first only to check it, then to collect batches that are written on several threads. The
 * message functions at the end turn either result into the text that closes the run.
 */
#include "sakerhetskopiefil.h"

#include "core/app.h"
#include "core/arbetsplan.h"
#include "core/installningspost.h"
#include "core/backup.h"
#include "core/filmlistor.h"
#include "core/postfil.h"
#include "core/styckvis.h"
#include "core/systemfel.h"
#include "core/textfil.h"
#include "core/volympost.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <array>
#include <optional>
#include <vector>

namespace säkerhetskopiering {

namespace {

// The film slot's texts in file order; nullptr marks the two numbers and the
// reserved value 32, which is read and dropped.
using Filmfält = QString filmpost::*;
// The position in this table is the value's position in the film slot. The nullptr entries sit at
// 12, 16 and 31, the same numbers läs_block handles as separate cases; if the two drift apart,
// läs_block reads through a null member pointer or fills the wrong field.
constexpr std::array<Filmfält, 39> k_filmfält = {
    &filmpost::filmtitel, &filmpost::skådespelare, &filmpost::regissör, &filmpost::manus,
    &filmpost::musik, &filmpost::producent, &filmpost::historia, &filmpost::klippare,
    &filmpost::år, &filmpost::filmtid, &filmpost::kategori, &filmpost::kategori2,
    nullptr /* betyg */, &filmpost::övrigt, &filmpost::slogan, &filmpost::övrigt2,
    nullptr /* hastighet */, &filmpost::ljud, &filmpost::bildformat, &filmpost::köpdatum,
    &filmpost::seddatum, &filmpost::orginaltitel, &filmpost::studio, &filmpost::land,
    &filmpost::dialogspråk, &filmpost::textspråk, &filmpost::färgfilm, &filmpost::starttid,
    &filmpost::stopptid, &filmpost::nyckelord, &filmpost::länkar, nullptr /* reserverad */,
    &filmpost::bildsökväg1, &filmpost::bildsökväg2, &filmpost::bildsökväg3,
    &filmpost::videokvalitet, &filmpost::åldersgräns, &filmpost::artikelnr, &filmpost::filmlänk};

// One volume block after its marker: the 806 values straight into the record,
// all 20 slots whatever the film count. Only an empty tape length changes ("0").
void läs_block(Postläsare& in, volympost& v)
{
    v.arkivnr = in.läs_text();
    v.köpfilm = in.läs_värde();
    // A count outside the record's range throws out of läs_fil. Återställning::kör checks the
    // whole text before it writes its plan, so such a file leaves the target folder as it was.
    v.filmantal = in.läs_int16();
    if (v.filmantal < 0 || v.filmantal > k_max_filmer)
        throw Fel(Fel::IndexUtanfor);
    for (QString* t : {&v.bandtid}) {
        in.läs_text(*t);
        if (t->isEmpty())
            *t = QStringLiteral("0");
    }
    v.utlånad = in.läs_int16();
    for (QString* t : {&v.utlånad_till, &v.utlånaddatum, &v.utlånad_återlämning, &v.anteckningar, &v.kostnad,
                       &v.filmformat, &v.filmövrigt, &v.egen_titel, &v.ledigtid, &v.valfri1, &v.valfri2,
                       &v.valfri3, &v.valfri4, &v.valfri5, &v.valfri6, &v.valfri7, &v.valfri8})
        in.läs_text(*t);
    v.valfri9 = in.läs_int16();
    v.valfri10 = in.läs_int16();
    in.läs_text(v.inköpsställe);
    in.läs_text(v.omslagstyp);
    // 26 values come before the film slots, and 20 slots of 39 values make 780, which gives the
    // 806 in all. Each must be consumed, even in unused slots, or the next volume's name would be
    // read from the wrong place.
    for (filmpost& f : v.film) {
        for (int i = 0; i < 39; ++i) {
            switch (i) {
            case 12: f.betyg = in.läs_int16(); break;
            case 16: f.hastighet = in.läs_int16(); break;
            case 31: in.läs_text(); break;
            default: in.läs_text(f.*k_filmfält[i]);
            }
        }
    }
}

QString q(const QString& s) { return QStringLiteral("''") + s + QStringLiteral("''"); }

// Reads a backup file from its head, checking every block; `besök`, when
// given, gets each checked volume. Returns the check; a refusal stops the read.
template <class F>
Återställning::Granskning läs_fil(const QString& innehåll, F&& besök)
{
    Återställning::Granskning g;
    Postläsare in(innehåll);
    if (in.slut())
        return g;  // an empty file counts 0
    // A count of 0 or less ends the check with no volumes and no refusal.
    g.antal = in.läs_int32();
    if (g.antal <= 0)
        return g;
    // One record serves all the volumes, and läs_block overwrites its fields each time. `besök`
    // may therefore use the reference only during the call and must copy what it wants to keep.
    volympost v;
    for (qint32 i = 0; i < g.antal; ++i) {
        // Reached between blocks only. With a count of 3 and a text that ends after two volumes, i
        // is 2 here and the message says 3 were given but 2 found.
        if (in.slut()) {
            g.vägran = QStringLiteral("Säkerhetskopian är ofullständig: den anger %1 volymer men innehåller bara %2.")
                           .arg(g.antal)
                           .arg(i);
            return g;
        }
        const QString namn = in.läs_text();
        if (!är_volymfilnamn(namn)) {
            g.vägran = QStringLiteral("Säkerhetskopian innehåller namnet %1, som inte är namnet på en volymfil. "
                                      "Ingenting har återställts.")
                           .arg(q(namn));
            return g;
        }
        // The name check accepts four digits, so "0000.flm" gets this far and is refused here for
        // its number 0.
        if (const int nr = namn.left(4).toInt(); nr < 1 || nr > 9999) {
            g.vägran = QStringLiteral("Säkerhetskopian innehåller volymen %1, vars nummer inte ligger mellan 1 "
                                      "och 9999. Ingenting har återställts.")
                           .arg(q(namn));
            return g;
        }
        const QString märke = in.läs_text();
        // Only the first volume's marker can class the file as an older version. The read then
        // stops with `volymer` and `vägran` both empty, so a caller has to test äldre_version as
        // well as the refusal. An older marker on a later volume falls through to the refusal
        // below.
        if (i == 0) {
            g.märke = märke;
            if (är_äldre_backupmärke(märke)) {
                g.äldre_version = true;
                return g;
            }
        }
        if (märke != k_volymmärke) {
            g.vägran = QStringLiteral("Volymen %1 i säkerhetskopian har ett annat format (%2) och kan inte "
                                      "återställas. Ingenting har återställts.")
                           .arg(q(namn), q(märke));
            return g;
        }
        v.versionsmärke = märke;
        läs_block(in, v);
        g.volymer.append(namn);
        // The visitor runs before the blocks after this one have been checked, so a refusal can
        // still follow. A caller that acts on the volumes must first run a complete check with an
        // empty visitor, as Återställning::kör does.
        besök(namn, v);
    }
    if (!in.slut())
        g.vägran = QStringLiteral("Säkerhetskopian innehåller fler värden än de %1 volymer den anger. "
                                  "Ingenting har återställts.")
                       .arg(g.antal);
    return g;
}

} // namespace

QString filnamn(const QString& filmlista, const QDate& datum)
{
    // The date has two digits each for year, month and day, so dated copies of one list come in
    // date order when sorted by name. An invalid date, the default, gives the bare list name.
    return datum.isValid() ? filmlista + datum.toString(QStringLiteral("yyMMdd")) : filmlista;
}

QStringList backupfiler(const QString& mapp)
{
    QStringList ut;
    const QStringList filer = QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name);
    // The filter matches without regard to case, so the ending may be ".FLM" too; cutting four
    // characters fits either.
    for (const QString& f : filer)
        ut.append(f.chopped(4));
    return ut;
}

std::optional<qint32> läs_antal(const QString& sökväg)
{
    if (!QFileInfo(sökväg).isFile())
        return std::nullopt;
    // The two try blocks tell the failures apart: a file that cannot be opened or read ends in the
    // outer one as no value, while a first value that does not convert ends in the inner one as 0.
    try {
        Postläsare in = Postläsare::från_fil(sökväg);
        if (in.slut())
            return 0;
        try {
            return in.läs_int32();
        } catch (const Fel&) {
            return 0;
        }
    } catch (const Fel&) {
        return std::nullopt;
    }
}

bool är_volymfilnamn(const QString& namn)
{
    // The ending is compared without regard to case, so "0012.FLM" passes. That is why the restore
    // builds its target names from the four digits and k_filändelse rather than using the name as
    // it stands.
    return namn.size() == 8 && Volymvandring::är_volymnummer(namn.left(4))
           && namn.mid(4).compare(k_filändelse, Qt::CaseInsensitive) == 0;
}

bool är_äldre_backupmärke(const QString& märke)
{
    static const QStringList äldre = {
        QStringLiteral("Kinovalvet41"),  QStringLiteral("Kinovalvet32"),  QStringLiteral("Kinovalvet42"),
        QStringLiteral("Kinovalvet421"), QStringLiteral("Kinovalvet500"), QStringLiteral("Kinovalvet520"),
        QStringLiteral("Kinovalvet530")};
    return äldre.contains(märke);
}

void spara_backupinfo(const QString& listmapp)
{
    const QString fil = listmapp + backup::k_ändringsfil;
    try {
        // If this save throws, the mirroring is skipped too, so the copy does not get a zero that
        // the list's own folder lacks.
        Postskrivare().heltal(0).spara(fil);
        Module1::kopiera_till_backup(fil);
    } catch (const Fel&) {
    }
}

Sammanställning::Resultat Sammanställning::kör(const Framsteg& framsteg) const
{
    Resultat res;
    for (const QString& namn : m_in.filmlistor) {
        Lista lista;
        lista.filmlista = namn;
        lista.sökväg = m_in.backupmapp + filnamn(namn, m_in.datum) + k_filändelse;
        const QString listmapp = filmlistor::filmlistmapp(namn);

        // Each volume's block is built and encoded where it was read; the
        // count that heads the file comes first, once the volumes are counted.
        std::vector<textfil::Kodstycke> block(1);
        // The first callback captures nothing and only turns one volume into encoded text, so it
        // needs no shared state. The second changes `block` and `lista` without a lock and
        // therefore relies on being called for one volume at a time.
        const Vandringsresultat vr = Volymvandring::filmlista(listmapp).kör_med_steg(
            [](const Volymplats& p, const volympost& v, Volymstatus) {
                return textfil::koda_stycke(u'"' + p.fil + QStringLiteral("\"\r\n") + Module3::volymfil_innehåll(v));
            },
            [&](const Volymplats&, const volympost&, Volymstatus, textfil::Kodstycke&& stycke) {
                // Element 0 was set aside for the count, so the volumes start at element 1.
                // `volymer` grows with each block added, which keeps the count equal to the blocks
                // that follow it.
                block.push_back(std::move(stycke));
                ++lista.volymer;
                return true;
            },
            framsteg);
        for (const Vandringsfel& f : vr.fel)
            lista.fel.append(f.namn() + QStringLiteral(": [") + QString::number(f.nummer) + QStringLiteral("] - ")
                             + f.text);
        if (vr.äldre_format > 0) {
            // The walk skips them without naming them: name them for the report.
            for (const QString& fil : filmlistor::volymfiler(listmapp)) {
                volympost v;
                try {
                    if (Module3::läs_volymhuvud(v, listmapp + fil) == Volymstatus::AnnatFormat)
                        lista.äldre_format.append(fil);
                } catch (const Fel&) {
                }
            }
        }
        lista.avbruten = vr.avbruten;
        // Returning here, before anything is written, is what leaves the old backup file
        // untouched. The list is appended first because sammanställningens_meddelande looks at the
        // last list to explain why the run ended.
        if (vr.avbruten || !lista.fel.isEmpty()) {
            res.avbruten = vr.avbruten;
            res.listor.append(lista);
            return res;
        }
        try {
            // Filled in last but first in the file: with 12 volumes collected, the text starts
            // with "12" on a line of its own.
            block.front() = textfil::koda_stycke(QString::number(lista.volymer) + QStringLiteral("\r\n"));
            textfil::skriv_stycken_atomiskt(lista.sökväg, block);
        } catch (const Fel& fel) {
            res.fel = fel;
            res.felfil = lista.sökväg;
            res.listor.append(lista);
            return res;
        }
        lista.skriven = true;
        // A list with volumes left out for their older format keeps its change counter, since its
        // backup does not hold everything.
        if (lista.äldre_format.isEmpty())
            spara_backupinfo(listmapp);
        res.listor.append(lista);
    }
    return res;
}

Återställning::Granskning Återställning::granska(const QString& sökväg)
{
    return läs_fil(textfil::läs(sökväg), [](const QString&, const volympost&) {});
}

QStringList Återställning::befintliga(const Granskning& g, const QString& målmapp)
{
    QStringList ut;
    // The test uses the name the restore will write, but the answer keeps the name as the backup
    // file spells it.
    for (const QString& namn : g.volymer)
        if (QFileInfo(målmapp + namn.left(4) + k_filändelse).isFile())
            ut.append(namn);
    return ut;
}

Återställning::Resultat Återställning::kör(const QString& sökväg, const QString& målmapp, const Framsteg& framsteg)
{
    // The file is read once and both passes work on this string, so what gets written is exactly
    // what was checked, even if the file on disk changes meanwhile.
    const QString innehåll = textfil::läs(sökväg);
    const Granskning g = läs_fil(innehåll, [](const QString&, const volympost&) {});
    if (!g.vägran.isEmpty())
        throw Fel(Fel::TypFel, g.vägran);
    if (g.äldre_version)
        throw Fel(Fel::TypFel, QStringLiteral("Säkerhetskopian kommer från en äldre programversion."));

    // The plan lies in the film list's folder while the volumes are written:
    // a restore that is stopped part-way is offered again at the next load.
    arbetsplan::Plan plan;
    plan.slag = arbetsplan::Slag::Återställning;
    // Made absolute so that the comparison with earlier plans below also matches when the path was
    // given as a relative one.
    plan.mål = QFileInfo(sökväg).absoluteFilePath();
    for (const QString& namn : g.volymer)
        plan.steg.append({plan.mål, målmapp + namn.left(4) + k_filändelse, {}});
    arbetsplan::skriv(plan);
    arbetsplan::stopp();
    // A stopped restore from the same file into this list, which this run
    // does again, is taken over only now that this run's own plan is in force.
    for (const arbetsplan::Plan& tidigare : arbetsplan::hitta(målmapp).planer)
        if (tidigare.slag == arbetsplan::Slag::Återställning && tidigare.namn != plan.namn && tidigare.mål == plan.mål) {
            arbetsplan::ta_bort(tidigare);
            arbetsplan::stopp();
        }

    // The file is read in order on the calling thread; the volumes are
    // written a batch at a time on the walk's threads, each whole with its
    // backup copy, and reported in the file's order.
    Resultat res;
    res.antal = g.antal;
    const backup::Spegling spegel = backup::Spegling::nu();
    const int trådar = Volymvandring::standard_trådar();
    // One volume's place in the batch. A worker touches only the element with its own index and
    // leaves either `fel` or `spegling` there for the reporting callback, so the batch needs no
    // lock.
    struct Skrivning {
        QString fil;
        volympost post;
        std::optional<Fel> fel;
        backup::Utfall spegling{};
    };
    std::vector<Skrivning> sats;
    bool avbruten = false;
    auto skriv_satsen = [&] {
        // Taken before the batch runs, because both lists grow while it is reported. If two
        // batches of 64 are done, this is 128, and the progress within the third counts on from
        // there.
        const qint32 klara_före = qint32(res.skrivna.size() + res.fel.size());
        const styckvis::Utfall u = styckvis::kör(
            qint32(sats.size()), trådar,
            [&](qint32 i) {
                Skrivning& s = sats[size_t(i)];
                // Caught inside the worker so that one failed volume does not stop the others. The
                // backup copy comes second: when the volume write throws, no copy is attempted.
                try {
                    Module3::skriv_volymfil(s.post, målmapp + s.fil);
                    s.spegling = spegel.kopiera(målmapp + s.fil);
                } catch (const Fel& f) {
                    s.fel = f;
                    // A folder in the volume's place is said as what it is.
                    if (QFileInfo(målmapp + s.fil).isDir())
                        s.fel->beskrivning = systemfel_text(EISDIR);
                }
            },
            [&](qint32 i) {
                const Skrivning& s = sats[size_t(i)];
                // A failure is kept for the closing message: a message here
                // would hold the run, and its cancel, at every volume.
                if (s.fel) {
                    res.fel.append(s.fel->felrad(s.fil));
                } else {
                    res.skrivna.append(s.fil);
                    if (s.spegling.misslyckad() || s.spegling.lyckad())
                        res.speglingar.append({målmapp + s.fil, s.spegling});
                }
                arbetsplan::stopp();
            },
            [&](qint32 i, qint32) { return !framsteg || framsteg(klara_före + i, g.antal); }, true);
        sats.clear();
        avbruten = u.avbruten;
    };
    // Limits how many records are held in memory at once while giving each thread several to
    // write. With 4 threads a batch is 64 volumes; a thread count of 0 still gives 16.
    const size_t satsstorlek = size_t(std::max(1, trådar) * 16);
    struct Avbryt {};
    try {
        läs_fil(innehåll, [&](const QString& namn, const volympost& v) {
            // The batch is read on the calling thread: the cancel is asked
            // for while it is read too.
            if (framsteg && !framsteg(qint32(res.skrivna.size() + res.fel.size()), g.antal)) {
                avbruten = true;
                // läs_fil has no way to be told to stop, so the visitor leaves it by throwing.
                // Avbryt is a type of its own, so a cancel cannot be mistaken for a Fel, which
                // passes on to the caller.
                throw Avbryt{};
            }
            sats.push_back({namn.left(4) + k_filändelse, v, std::nullopt});
            sats.back().post.versionsmärke = k_volymmärke;
            if (sats.size() >= satsstorlek) {
                skriv_satsen();
                if (avbruten)
                    throw Avbryt{};
            }
        });
        // Writes the last, partly filled batch: of 70 volumes with batches of 64, the remaining 6.
        // A cancel has already jumped past this, so volumes read but not yet written are dropped.
        if (!sats.empty())
            skriv_satsen();
    } catch (const Avbryt&) {
    }
    res.avbruten = avbruten;
    // Reached after a cancel as well, so a restore the user stopped is not offered again. A Fel
    // thrown during the second pass skips this line and leaves the plan in place.
    arbetsplan::ta_bort(plan);
    return res;
}

QString felmeddelande(const Fel& fel)
{
    return QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ") + QString::number(fel.nummer);
}

Slutmeddelande sammanställningens_meddelande(const Sammanställning::Resultat& r, bool alla, qsizetype antal)
{
    Slutmeddelande m;
    const Sammanställning::Lista* sista = r.listor.isEmpty() ? nullptr : &r.listor.last();
    // The order of the cases matters. A failed write comes first because its list carries neither
    // a cancel nor read errors and would otherwise be announced as finished; a cancel comes before
    // read errors because a cancelled list may have both.
    if (r.fel) {
        m.text = felmeddelande(*r.fel);
        m.varning = true;
        return m;
    }
    if (sista && sista->avbruten) {
        m.text = QStringLiteral("Sammanställningen avbröts. Säkerhetskopian av ''") + sista->filmlista
                 + QStringLiteral("'' har inte ändrats.");
        m.varning = true;
        return m;
    }
    if (sista && !sista->fel.isEmpty()) {
        m.lista(QStringLiteral("Säkerhetskopian av ''") + sista->filmlista
                    + QStringLiteral("'' har inte ändrats, eftersom följande volymfiler inte kunde läsas:\n"),
                sista->fel);
        m.varning = true;
        return m;
    }
    // Collected over all the lists, not just the last, so each file name gets its list's name in
    // front.
    QStringList äldre;
    for (const Sammanställning::Lista& l : r.listor)
        for (const QString& f : l.äldre_format)
            äldre << l.filmlista + QStringLiteral(": ") + f;
    if (alla)
        m.text = QStringLiteral("Klar med sammanställning av samtliga filmlistor (") + QString::number(antal)
                 + QStringLiteral(" st).");
    else if (sista)
        m.text = QStringLiteral("Klar med sammanställning av ''") + sista->filmlista + QStringLiteral("''.\n")
                 + QDir::toNativeSeparators(sista->sökväg) + QStringLiteral("\n\n") + QString::number(sista->volymer)
                 + QStringLiteral(" st volymer sparade i säkerhetskopia.");
    else
        return m;
    if (!äldre.isEmpty())
        m.lista(QStringLiteral("\n\nFöljande volymfiler har ett äldre format och kom inte med i säkerhetskopian "
                               "(öppna filmlistan för att konvertera dem):\n"),
                äldre);
    return m;
}

void rapportera_speglingar(const Återställning::Resultat& r)
{
    for (const auto& [fil, utfall] : r.speglingar)
        backup::speglingsfel().ta_emot(fil, utfall, app().inställningar.backupmapp);
}

Slutmeddelande återställningens_meddelande(const Återställning::Resultat& r, const QString& lista)
{
    Slutmeddelande m;
    m.text = QStringLiteral("Klar med återställning av filer till ''") + lista + QStringLiteral("''.\n")
             + QString::number(r.skrivna.size()) + QStringLiteral(" volymer återställdes från fil.");
    // A cancel adds a line but does not make the message a warning; only failed writes do. Stopped
    // after 12 of 30 volumes, the text says that 12 were restored and that it ended before all 30
    // were.
    if (r.avbruten)
        m.text += QStringLiteral("\nÅterställningen avbröts innan alla ") + QString::number(r.antal)
                  + QStringLiteral(" volymer var återställda.");
    if (!r.fel.isEmpty()) {
        m.lista(QStringLiteral("\n\n") + QString::number(r.fel.size()) + QStringLiteral(" volymer kunde inte skrivas:\n"),
                r.fel);
        m.varning = true;
    }
    return m;
}

} // namespace säkerhetskopiering
