#include "volymoperationer.h"
#include "persons/bildanvandning.h"

#include "core/app.h"
#include "core/arbetsplan.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/skrivbord.h"
#include "core/textfil.h"
#include "listview/lediga.h"
#include "listview/listrader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace volymoperationer {

namespace {

const QString k_ingen_bild = QStringLiteral("ingen bildfil, raderas inte");
const QString k_kunde_inte_kopieras = QStringLiteral("kunde inte kopieras");
const QString k_läses_ej = QStringLiteral("volymen kunde inte läsas; den och dess bilder lämnas kvar");
const QString k_annat_format = QStringLiteral("volymfilen har ett annat format");

QString felrad(const QString& sökväg, const QString& text) { return sökväg + QStringLiteral(": ") + text; }

// A failure of the volume walk: the file's full path, or the entry that named
// no file.
QString felrad(const Vandringsfel& f) { return Fel::felrad(f.sökväg.isEmpty() ? f.namn() : f.sökväg, f.nummer, f.text); }

bool fortsätt(const Framsteg& f, qint32 klara, qint32 totalt) { return !f || f(klara, totalt); }

// A whole file's bytes; throws the reader's Fel (53 missing, 76 no folder).
// Copies a file whole: the copy is written beside the target and renamed into
// place when complete, keeping the source's modification time, then mirrored
// to the backup. Throws Fel.
void kopiera_fil(const QString& källa, const QString& mål)
{
    textfil::kopiera_atomiskt(källa, mål, QFileInfo(källa).lastModified());
    Module1::kopiera_till_backup(mål);
}

// Deletes for good (the source of a move, the old file of a renumbering).
void radera_för_gott(const QString& sökväg) { app().skrivbord().radera_för_gott(sökväg); }

// The file a stored picture value names here: a full path as it stands, a
// name in the picture folder inside it; the old drive form ("C:\\...")
// names nothing on this system.
QString bildfil(const QString& värde, const QString& mapp)
{
    if (värde.startsWith(u'/'))
        return värde;
    if (bildmapp::är_fullständig(värde))
        return QString();
    return bildmapp::bildsökväg(värde, mapp);
}

using textfil::samma_fil;

} // namespace

// ---- Volume numbers -----------------------------------------------------------------------

QString fyrsiffrigt(qint64 nr) { return QStringLiteral("%1").arg(nr, 4, 10, QLatin1Char('0')); }

QString nummerfilter(const QString& text)
{
    QString ut;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'.')
            ut += c;
    return ut;
}

QString nummer_vid_lämnat(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Past any volume number: the range check refuses it whole.
    const double värde = std::min(listview::ledande_tal(text), 1e15);
    return fyrsiffrigt(qint64(std::llround(värde)));
}

std::optional<int> volymnummer(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int n = text.toInt();
    if (n < k_lägsta_nummer || n > k_högsta_nummer)
        return std::nullopt;
    return n;
}

QString ogiltigt_nummer(const QString& text)
{
    return QStringLiteral("''") + text + QStringLiteral("'' är inte ett giltigt volymnummer!\nVälj ett nummer mellan 1 - 9999");
}

QList<int> lediga_nummer(const QString& mapp, bool nästa)
{
    const listview::Lediga_nummer l = listview::leta_lediga_nummer(mapp);
    QList<int> ut = l.nummer;
    if (nästa && l.högsta < k_högsta_nummer)
        ut << l.högsta + 1;
    return ut;
}

bool volym_finns(const QString& mapp, const QString& filnamn)
{
    const QString sökväg = mapp + filnamn;
    if (QFileInfo::exists(sökväg) || QFileInfo(sökväg).isSymLink())
        return true;
    const QStringList alla = QDir(mapp).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& namn : alla)
        if (namn.compare(filnamn, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// ---- Pictures of a volume -----------------------------------------------------------------


// ---- Volymkopiering ------------------------------------------------------------------------

namespace {

// The plan of a move: every volume that is to come over, written into the
// target and every source folder before the first file is copied, so that the
// next load of either list finishes a move that was stopped. Nothing for a copy.
std::optional<arbetsplan::Plan> flyttplan(const Volymkopiering::Indata& in, const QHash<QString, QString>& målnamn)
{
    if (!in.flytta)
        return std::nullopt;
    arbetsplan::Plan plan;
    plan.slag = arbetsplan::Slag::Flytt;
    plan.mål = in.målmapp;
    if (in.bilder)
        plan.målbilder = in.målbildmapp.isEmpty() ? in.målmapp : in.målbildmapp;
    plan.ersätt = in.befintlig == Volymkopiering::Befintlig::Ersätt;
    QSet<QString> mål;
    for (const Volymkopiering::Volym& v : in.volymer) {
        if (!v.plats.har_fil())
            continue;
        const QString källa = v.plats.sökväg();
        const QString målfil = målnamn.value(källa, v.plats.fil);
        const QString till = in.målmapp + målfil;
        if (mål.contains(till) || samma_fil(källa, till)
            || (in.befintlig == Volymkopiering::Befintlig::Hoppa && volym_finns(in.målmapp, målfil)))
            continue;
        mål.insert(till);
        // The source's picture folder is looked up only when the pictures go along.
        arbetsplan::Steg steg{källa, till, in.bilder && in.bildmapp ? in.bildmapp(v.plats.filmlista) : v.plats.mapp};
        // What the target holds now is all the move (or its finishing) may replace.
        arbetsplan::notera_mål(steg);
        plan.steg.append(steg);
    }
    if (plan.steg.isEmpty())
        return std::nullopt;
    return plan;
}

} // namespace

Volymkopiering::Resultat Volymkopiering::kör(const Framsteg& framsteg) const
{
    Resultat r;
    const QString målbilder = m_in.målbildmapp.isEmpty() ? m_in.målmapp : m_in.målbildmapp;
    QList<Volymplats> platser;
    QList<Flyttade> flyttade;
    QHash<QString, QString> målnamn;  // source path -> target file name
    for (const Volym& v : m_in.volymer) {
        platser << v.plats;
        if (v.plats.har_fil())
            målnamn.insert(v.plats.sökväg(), v.målfil.isEmpty() ? v.plats.fil : v.målfil);
    }

    std::optional<arbetsplan::Plan> plan = flyttplan(m_in, målnamn);
    // A move's steps by source: each volume is moved as its plan says.
    QHash<QString, arbetsplan::Steg> planerade;
    if (plan) {
        try {
            arbetsplan::skriv(*plan);
        } catch (const Fel& f) {
            // Nothing is moved without its plan; the failure names the film list.
            r.fel << f.beskrivning;
            return r;
        }
        for (const arbetsplan::Steg& s : std::as_const(plan->steg))
            planerade.insert(s.från, s);
        arbetsplan::stopp();
    }

    auto kopiera = [&](const Volymplats& plats, const volympost& post, Volymstatus status) {
        const QString källa = plats.sökväg();
        const QString målfil = målnamn.value(källa, plats.fil);
        const QString mål = m_in.målmapp + målfil;
        const QString källbilder = m_in.bilder && m_in.bildmapp ? m_in.bildmapp(plats.filmlista) : plats.mapp;
        if (samma_fil(källa, mål) || (m_in.befintlig == Befintlig::Hoppa && volym_finns(m_in.målmapp, målfil))
            || (plan && !planerade.contains(källa))) {
            // The target's volume of that name stays as it is.
            r.hoppade << plats.filmlista + u'/' + plats.fil;
            return true;
        }
        // A move runs its planned step, a copy one of its own: the same step,
        // as the finishing of a stopped move runs it.
        arbetsplan::Flyttsteg steg;
        steg.steg = plan ? planerade.value(källa) : arbetsplan::Steg{källa, mål, källbilder};
        if (m_in.bilder)
            steg.målbilder = målbilder;
        steg.flytta = m_in.flytta;
        steg.ersätt = m_in.befintlig == Befintlig::Ersätt;
        steg.enligt_plan = plan.has_value();
        const arbetsplan::Flyttutfall u = arbetsplan::flytta_volym(steg, m_in.bilder ? &post : nullptr, status);
        if (u.kopierad)
            r.kopierade << målfil;
        r.bilder += u.bilder;
        r.bilder_finns << u.bilder_finns;
        r.fel << u.fel;
        r.originalet_kvar << u.originalet_kvar;
        if (u.raderad && !u.flyttade_bilder.isEmpty())
            flyttade.append({plats.mapp, källbilder, u.flyttade_bilder});
        return true;
    };
    // One thread: a copy may land on a file the walk has still to read (a
    // volume copied onto the next one in the same list), and a move deletes
    // what it copied; each volume is read only once the ones before it are done.
    const Vandringsresultat vr = Volymvandring::platser(platser)
                                     .äldre_format(Volymvandring::Äldre::Lämna)
                                     .läsning(m_in.bilder ? Volymvandring::Läsning::Hel : Volymvandring::Läsning::Ingen)
                                     .trådar(1)
                                     .kör(kopiera, framsteg);
    if (plan)
        arbetsplan::ta_bort(*plan);
    for (const Vandringsfel& f : vr.fel)
        r.fel << felrad(f);
    r.avbruten = vr.avbruten;
    radera_flyttade_bilder(flyttade, r);
    return r;
}

void Volymkopiering::radera_flyttade_bilder(const QList<Flyttade>& flyttade, Resultat& r) const
{
    // Asked once per source list, after every volume that left is gone from
    // it: what its remaining volumes (or a person) name stays.
    QList<Flyttade> per_lista;
    for (const Flyttade& f : flyttade) {
        auto lista = std::find_if(per_lista.begin(), per_lista.end(), [&](const Flyttade& l) {
            return l.mapp == f.mapp && l.bildmapp == f.bildmapp;
        });
        if (lista == per_lista.end())
            per_lista.append(f);
        else
            lista->bilder << f.bilder;
    }
    for (const Flyttade& l : std::as_const(per_lista)) {
        const QStringList kvar = bildanvändning::namngivna(l.bilder, {false, l.mapp, l.bildmapp});
        for (const QString& bild : l.bilder) {
            if (kvar.contains(bild)) {
                r.kvar << bild;
                continue;
            }
            try {
                radera_för_gott(bild);
            } catch (const Fel& f) {
                r.originalet_kvar << f.felrad(bild);
            }
        }
    }
}

// ---- Omnumrering ---------------------------------------------------------------------------

Omnumrering::Resultat Omnumrering::kör() const
{
    Resultat r;
    if (till < k_lägsta_nummer || till > k_högsta_nummer) {
        r.vägran = ogiltigt_nummer(fyrsiffrigt(till));
        return r;
    }
    const QString gammal = mapp + volymfilnamn(från);
    const QString ny = mapp + volymfilnamn(till);
    if (från == till || samma_fil(gammal, ny)) {
        r.vägran = QStringLiteral("Du kan inte ändra nummer från ") + fyrsiffrigt(från) + QStringLiteral(" till ")
            + fyrsiffrigt(till) + u'!';
        return r;
    }
    try {
        kopiera_fil(gammal, ny);
    } catch (const Fel& f) {
        r.fel = Filfel{f, QFileInfo(gammal).isFile() ? ny : gammal};
        return r;
    }
    r.kopierad = true;
    try {
        radera_för_gott(gammal);
    } catch (const Fel& f) {
        r.fel = Filfel{f, gammal};
        return r;
    }
    r.klar = true;
    return r;
}

// ---- Kloning -------------------------------------------------------------------------------

Omnumreringsval omnumrering(const QString& mapp, const QString& gammalt, const QString& typat)
{
    Omnumreringsval val;
    const QString text = nummer_vid_lämnat(typat);
    if (text.isEmpty()) {
        val.vägran = QStringLiteral("Du måste ange ett nytt nummer för volymen!");
        val.titel = k_inget_nummer;
        return val;
    }
    const std::optional<int> från = volymnummer(gammalt);
    const std::optional<int> till = volymnummer(text);
    if (!till || !från) {
        val.vägran = ogiltigt_nummer(till ? gammalt : typat);
        return val;
    }
    if (*från == *till) {
        val.vägran = QStringLiteral("Du kan inte ändra nummer från ") + gammalt + QStringLiteral(" till ") + text + u'!';
        val.titel = k_inget_nummer;
        return val;
    }
    val.omnumrering = Omnumrering{mapp, *från, *till};
    return val;
}

ui::Listtext ingenting_kopierat(const QStringList& rader)
{
    return ui::listtext(QStringLiteral("Ett fel uppstod under kopieringen:\n"), rader);
}

ui::Listtext kopieringens_hoppade(const Volymkopiering::Resultat& r)
{
    if (r.hoppade.isEmpty())
        return {};
    QStringList namn;
    for (const QString& h : r.hoppade)
        namn << h.section(u'/', -1);
    return ui::listtext(QStringLiteral("Följande volymer fanns redan, och kunde inte kopieras:\n"), namn);
}

namespace {

// What could not be copied, under `inledning`, and the sources of a move that stay.
ui::Listtext kopieringens_fel(const Volymkopiering::Resultat& r, const QString& inledning)
{
    ui::Listtext t;
    if (!r.fel.isEmpty())
        t.lista(inledning, r.fel);
    // The copy stands; only the source could not be removed.
    if (!r.originalet_kvar.isEmpty())
        t.stycke(ui::listtext(QStringLiteral("Kopian är gjord, men originalet kunde inte tas bort och finns kvar:\n"),
                              r.originalet_kvar));
    return t;
}

} // namespace

ui::Listtext kopieringens_fel(const Volymkopiering::Resultat& r)
{
    return kopieringens_fel(r, QStringLiteral("Kopieringen är klar, men allt kunde inte kopieras:\n"));
}

ui::Listtext kopieringens_bilder_finns(const Volymkopiering::Resultat& r)
{
    if (r.bilder_finns.isEmpty())
        return {};
    return ui::listtext(QStringLiteral("Följande bilder fanns redan i den valda filmlistans bildmapp och kopierades inte:\n"),
                        r.bilder_finns);
}

ui::Listtext kopieringens_avbrott(const Volymkopiering::Resultat& r, bool flytta)
{
    ui::Listtext t(flytta ? QStringLiteral("Flyttningen avbröts.") : QStringLiteral("Kopieringen avbröts."));
    if (r.kopierade.isEmpty())
        t += flytta ? QStringLiteral("\nIngen volym hann flyttas.") : QStringLiteral("\nIngen volym hann kopieras.");
    else
        t.lista(flytta ? QStringLiteral("\nDessa volymer hann flyttas:\n") : QStringLiteral("\nDessa volymer hann kopieras:\n"),
                r.kopierade);
    t += flytta ? QStringLiteral("\n\nDe andra volymerna finns kvar i filmlistan.")
                : QStringLiteral("\n\nDe andra volymerna kopierades inte.");
    for (const ui::Listtext& del : {kopieringens_hoppade(r), kopieringens_fel(r, QStringLiteral("Följande kunde inte kopieras:\n")),
                                    kopieringens_bilder_finns(r)})
        if (!del.isEmpty())
            t.stycke(del);
    return t;
}

QString omnumrering_meddelande(const Omnumrering::Resultat& r)
{
    if (!r.vägran.isEmpty())
        return r.vägran;
    if (!r.fel)
        return {};
    return QStringLiteral("Ett fel uppstod: ") + r.fel->fel.beskrivning + QStringLiteral("\n") + r.fel->fil
           + QStringLiteral("\nFelkod: ") + QString::number(r.fel->fel.nummer);
}

QString Kloning::vägran(const QString& nr) const
{
    const std::optional<int> n = volymnummer(nr);
    if (!n)
        return ogiltigt_nummer(nr);
    if (*n == källa)
        return k_eget_nummer;
    return {};
}

std::optional<int> Kloning::antal(const QString& text)
{
    // The same rule as a volume number's: never a number cut out of a longer
    // text, so what is cloned is what was typed.
    return volymnummer(text.trimmed());
}

QString Kloning::vägran_antal(const QString& text)
{
    if (antal(text))
        return {};
    return QStringLiteral("''") + text + QStringLiteral("'' är inte ett giltigt antal kloningar!");
}

Kloning::Resultat Kloning::en(int nr) const
{
    Resultat r;
    r.vägran = vägran(QString::number(nr));
    if (!r.vägran.isEmpty())
        return r;
    const QString från = mapp + volymfilnamn(källa);
    const QString till = mapp + volymfilnamn(nr);
    try {
        kopiera_fil(från, till);
        r.nummer << nr;
    } catch (const Fel& f) {
        r.fel = Filfel{f, QFileInfo(från).isFile() ? till : från};
    }
    return r;
}

Kloning::Resultat Kloning::flera(const QString& antal) const
{
    if (const std::optional<int> n = Kloning::antal(antal))
        return flera(*n);
    Resultat r;
    r.vägran = vägran_antal(antal);
    return r;
}

Kloning::Resultat Kloning::flera(int antal) const
{
    Resultat r;
    if (antal < 1 || antal > k_högsta_nummer) {
        r.vägran = vägran_antal(QString::number(antal));
        return r;
    }
    const QString från = mapp + volymfilnamn(källa);
    // One listing of the folder answers "is this number free" for every clone.
    const QStringList alla = QDir(mapp).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QSet<QString> tagna;
    for (const QString& namn : alla)
        tagna.insert(namn.toLower());
    int nästa = k_lägsta_nummer;
    for (int i = 0; i < antal; ++i) {
        while (nästa <= k_högsta_nummer && tagna.contains(volymfilnamn(nästa)))
            ++nästa;
        if (nästa > k_högsta_nummer) {
            r.gränsen = true;
            return r;
        }
        const QString till = mapp + volymfilnamn(nästa);
        try {
            kopiera_fil(från, till);
        } catch (const Fel& f) {
            r.fel = Filfel{f, QFileInfo(från).isFile() ? till : från};
            return r;
        }
        r.nummer << nästa;
        tagna.insert(volymfilnamn(nästa));
        if (nästa == k_högsta_nummer) {
            r.gränsen = true;
            return r;
        }
    }
    return r;
}

// ---- Volymborttagning -----------------------------------------------------------------------

Volymborttagning::Volymborttagning(Indata in) : m_in(std::move(in)), m_volymer(m_in.platser.size())
{
}

bool Volymborttagning::förbered(const Framsteg& framsteg)
{
    m_förberedd = true;
    QList<Volymplats> att_läsa;
    // A place may stand more than once: each of its entries learns what was read.
    QMultiHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < m_volymer.size(); ++i) {
        m_volymer[i] = Volym();
        const Volymplats& plats = m_in.platser[i];
        if (plats.har_fil() && QFileInfo(plats.sökväg()).isFile()) {
            if (!index.contains(plats.sökväg()))
                att_läsa << plats;
            index.insert(plats.sökväg(), i);
        }
    }
    if (!m_in.lokala && !m_in.länkade)
        return true;  // nothing to read: the volumes go whole, whatever they hold
    const Vandringsresultat vr = Volymvandring::platser(att_läsa)
                                     .äldre_format(Volymvandring::Äldre::Lämna)
                                     .kör(
                                         [&](const Volymplats& plats, const volympost& post, Volymstatus status) {
                                             for (qsizetype i : index.values(plats.sökväg())) {
                                                 Volym& v = m_volymer[i];
                                                 if (status != Volymstatus::Aktuell) {
                                                     v.läsfel = felrad(plats.sökväg(), k_annat_format);
                                                     continue;
                                                 }
                                                 samla_bilder(post, v.bilder);
                                                 v.läst = true;
                                             }
                                             return true;
                                         },
                                         framsteg);
    for (const Vandringsfel& f : vr.fel)
        for (qsizetype i : index.values(f.sökväg))
            m_volymer[i].läsfel = felrad(f);
    if (vr.avbruten)
        return false;
    läs_användning();
    return true;
}

void Volymborttagning::läs_användning()
{
    m_används_utanför.clear();
    m_namnges_av.clear();
    QStringList valda;   // the chosen pictures' files
    QStringList lästa;   // the volume files read: the rule does not count them
    QStringList mappar;  // their film lists
    for (qsizetype i = 0; i < m_volymer.size(); ++i) {
        const Volym& v = m_volymer[i];
        if (!v.läst)
            continue;
        const Volymplats& plats = m_in.platser[i];
        lästa << plats.sökväg();
        if (!mappar.contains(plats.mapp))
            mappar << plats.mapp;
        // Every picture a volume of the run names, chosen or not, keeps it
        // while that volume stands.
        for (const QStringList* refs : {&v.bilder.länkade, &v.bilder.lokala})
            for (const QString& ref : *refs)
                if (const QString fil = bildfil(ref, m_in.bildmapp); !fil.isEmpty())
                    m_namnges_av[bildanvändning::nyckel(fil)].insert(plats.sökväg());
        if (m_in.länkade)
            for (const QString& ref : v.bilder.länkade)
                valda << bildfil(ref, m_in.bildmapp);
        if (m_in.lokala)
            for (const QString& ref : v.bilder.lokala)
                valda << bildfil(ref, m_in.bildmapp);
    }
    valda.removeAll(QString());
    valda.removeDuplicates();
    for (const QString& mapp : std::as_const(mappar))
        for (const QString& fil : bildanvändning::namngivna(valda, {false, mapp, m_in.bildmapp}, lästa))
            m_används_utanför.insert(bildanvändning::nyckel(fil));
}

bool Volymborttagning::används_utanför(const QString& fil) const
{
    return m_används_utanför.contains(bildanvändning::nyckel(fil));
}

QStringList Volymborttagning::bilder() const
{
    QStringList ut;
    for (const Volym& v : m_volymer) {
        if (!v.läst)
            continue;
        if (m_in.länkade)
            for (const QString& r : v.bilder.länkade)
                if (const QString f = bildfil(r, m_in.bildmapp);
                    !f.isEmpty() && QFileInfo::exists(f) && !används_utanför(f) && !ut.contains(r))
                    ut << r;
        if (m_in.lokala)
            for (const QString& r : v.bilder.lokala)
                if (const QString f = bildfil(r, m_in.bildmapp);
                    !f.isEmpty() && QFileInfo::exists(f) && !används_utanför(f) && !ut.contains(r))
                    ut << r;
    }
    return ut;
}

QStringList Volymborttagning::utanför() const
{
    QStringList ut;
    if (!m_in.länkade)
        return ut;
    for (const Volym& v : m_volymer)
        if (v.läst)
            for (const QString& r : v.bilder.länkade)
                if (const QString f = bildfil(r, m_in.bildmapp); !f.isEmpty() && QFileInfo::exists(f)
                                                                  && !bildmapp::ligger_i_mapp(f, m_in.bildmapp)
                                                                  && !används_utanför(f) && !ut.contains(f))
                    ut << f;
    return ut;
}

ui::Listtext bilder_utanför(const QStringList& utanför)
{
    return ui::listtext(QStringLiteral("Dessa bilder ligger utanför filmlistans bildmapp och raderas också:\n"), utanför);
}

ui::Listtext fråga_utanför(const QStringList& utanför)
{
    return bilder_utanför(utanför) += QStringLiteral("\n\nVill du fortsätta?");
}

Volymborttagning::Resultat Volymborttagning::kör(const Framsteg& framsteg)
{
    if (!m_förberedd)
        förbered();
    Resultat r;
    Skrivbord& skrivbord = app().skrivbord();
    // One run: the trash question may be answered for the rest of it, or end it.
    const Skrivbord::Omgång omgång;
    // The references of pictures a later volume of the run still named, by
    // file key: they learn what became of the file when it is decided.
    QHash<QString, QList<qsizetype>> väntande;
    auto radera_bild = [&](const QString& ref, bool länkad) {
        Bild b{ref, länkad, Bildutfall::Saknas};
        const QString fil = bildfil(ref, m_in.bildmapp);
        const QFileInfo info(fil);
        if (fil.isEmpty() || (!info.exists() && !info.isSymLink())) {
            r.bilder << b;
            return;
        }
        const QString nyckel = bildanvändning::nyckel(fil);
        if (m_används_utanför.contains(nyckel) || !m_namnges_av.value(nyckel).isEmpty()) {
            b.utfall = Bildutfall::Används;
            if (!m_används_utanför.contains(nyckel))
                väntande[nyckel] << r.bilder.size();
            r.bilder << b;
            return;
        }
        b.utfall = Bildutfall::Kvar;
        if (!info.isFile() || info.isSymLink() || !bildmapp::är_bild(fil)) {
            r.fel << felrad(fil, k_ingen_bild);
        } else {
            try {
                skrivbord.radera_fil(fil);
                b.utfall = Bildutfall::Raderad;
            } catch (const Raderingen_avbruten&) {
                // The run ends here: this picture and everything after it stay.
                r.avbruten = true;
            } catch (const Fel& f) {
                r.fel << f.felrad(fil);
            }
        }
        for (qsizetype i : väntande.take(nyckel))
            r.bilder[i].utfall = b.utfall == Bildutfall::Raderad ? Bildutfall::Saknas : Bildutfall::Kvar;
        r.bilder << b;
    };

    const qint32 totalt = qint32(m_volymer.size());
    for (qint32 i = 0; i < totalt; ++i) {
        if (!fortsätt(framsteg, i, totalt)) {
            r.avbruten = true;
            return r;
        }
        const Volymplats& plats = m_in.platser[i];
        const Volym& v = m_volymer[i];
        if (!plats.har_fil()) {
            r.fel << felrad(Vandringsfel{QString(), Fel::TypFel, Fel::standardtext(Fel::TypFel), plats.urvalsrad});
            continue;
        }
        const QString fil = plats.sökväg();
        if (!QFileInfo(fil).isFile())
            continue;
        if ((m_in.lokala || m_in.länkade) && !v.läst) {
            r.fel << (v.läsfel.isEmpty() ? felrad(fil, k_läses_ej) : v.läsfel + QStringLiteral(" (") + k_läses_ej + u')');
            continue;
        }
        try {
            skrivbord.radera_fil(fil);
            r.raderade << i;
        } catch (const Raderingen_avbruten&) {
            // Ended at the question: this volume and the rest stay whole.
            r.avbruten = true;
            return r;
        } catch (const Fel& f) {
            // The volume stays, and so do its pictures.
            r.fel << f.felrad(fil);
            continue;
        }
        // Gone: what it named no longer keeps a picture.
        for (const QStringList* refs : {&v.bilder.länkade, &v.bilder.lokala})
            for (const QString& ref : *refs)
                if (const QString b = bildfil(ref, m_in.bildmapp); !b.isEmpty())
                    if (auto av = m_namnges_av.find(bildanvändning::nyckel(b)); av != m_namnges_av.end())
                        av->remove(fil);
        for (const auto& [länkad, refs] : {std::pair{true, &v.bilder.länkade}, std::pair{false, &v.bilder.lokala}})
            if (länkad ? m_in.länkade : m_in.lokala)
                for (const QString& ref : *refs) {
                    radera_bild(ref, länkad);
                    if (r.avbruten)
                        return r;
                }
    }
    return r;
}

// ---- Volymradering -------------------------------------------------------------------------

namespace {

Volymborttagning::Indata borttagning(const Volymradering::Indata& in)
{
    QStringList rader;
    QSet<QString> sedda;
    for (const QString& nr : in.nummer) {
        if (sedda.contains(nr))
            continue;
        sedda.insert(nr);
        rader << nr + QString(k_max_filmer, u'9');
    }
    return {Volymvandring::urval(in.mapp, rader).platserna(), in.bildmapp, in.lokala, in.länkade};
}

} // namespace

Volymradering::Volymradering(const Indata& in) : m_borttagning(borttagning(in)) {}

Volymradering::Resultat Volymradering::kör(const Framsteg& framsteg)
{
    const Volymborttagning::Resultat b = m_borttagning.kör(framsteg);
    Resultat r;
    for (qsizetype i : b.raderade)
        r.raderade << m_borttagning.platser()[i].volymtext();
    for (const Volymborttagning::Bild& bild : b.bilder) {
        r.bilder += bild.utfall == Volymborttagning::Bildutfall::Raderad;
        if (bild.utfall == Volymborttagning::Bildutfall::Används && !r.använda.contains(bild.referens))
            r.använda << bild.referens;
    }
    r.fel = b.fel;
    r.avbruten = b.avbruten;
    return r;
}

ui::Listtext raderingens_meddelande(const Volymradering::Resultat& r, bool en_volym)
{
    if (en_volym && r.raderade.isEmpty())
        return ui::listtext(QStringLiteral("Ett fel uppstod under raderingen. Följande kunde inte tas bort:\n"), r.fel);
    if (r.fel.isEmpty())
        return {};
    return ui::listtext(QStringLiteral("Följande kunde inte tas bort:\n"), r.fel);
}

} // namespace volymoperationer
