#include "arbetsplan.h"

#include "app.h"
#include "backup.h"
#include "bildmapp.h"
#include "skrivbord.h"
#include "textfil.h"
#include "volympost.h"
#include "volymvandring.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace arbetsplan {

namespace {

const QString k_huvud = QStringLiteral("Kinovalvet plan 1");

std::function<void()>& stoppet()
{
    static std::function<void()> s;
    return s;
}

QString slagnamn(Slag s)
{
    switch (s) {
    case Slag::Omnumrering: return QStringLiteral("omnumrering");
    case Slag::Flytt: return QStringLiteral("flytt");
    case Slag::Återställning: return QStringLiteral("aterstallning");
    }
    return QString();
}

std::optional<Slag> slag_av(const QString& namn)
{
    for (Slag s : {Slag::Omnumrering, Slag::Flytt, Slag::Återställning})
        if (slagnamn(s) == namn)
            return s;
    return std::nullopt;
}

QString mapp_av(const QString& sökväg) { return QFileInfo(sökväg).absolutePath() + u'/'; }

// Paths are kept relative to the plan's folder, so a program folder that was
// moved as a whole still finds its files.
QString relativ(const QString& mapp, const QString& sökväg)
{
    return sökväg.isEmpty() ? QString() : QDir(mapp).relativeFilePath(sökväg);
}
// A name beginning with ":" is a file of the folder like any other, not one of
// the program's built-in resources.
QString absolut(const QString& mapp, const QString& text)
{
    if (text.isEmpty())
        return QString();
    return QDir::cleanPath(QDir(mapp).absoluteFilePath(text.startsWith(u':') ? QStringLiteral("./") + text : text));
}
// A folder keeps its trailing "/".
QString absolut_mapp(const QString& mapp, const QString& text)
{
    return text.isEmpty() ? QString() : absolut(mapp, text) + u'/';
}

QStringList rader_för(const Plan& p, const QString& mapp)
{
    QStringList r{k_huvud, QStringLiteral("slag=") + slagnamn(p.slag), QStringLiteral("fas=") + QString::number(p.fas),
                  QStringLiteral("mål=") + relativ(mapp, p.mål), QStringLiteral("målbilder=") + relativ(mapp, p.målbilder),
                  QStringLiteral("ersätt=") + (p.ersätt ? u'1' : u'0')};
    for (const Steg& s : p.steg) {
        QString rad = QStringLiteral("steg=") + relativ(mapp, s.från) + u'\t' + relativ(mapp, s.till) + u'\t'
                      + relativ(mapp, s.bildmapp);
        if (s.målstorlek >= 0)
            rad += u'\t' + QString::number(s.målstorlek) + u'\t' + QString::fromLatin1(s.målhash.toHex());
        r << rad;
    }
    return r;
}

[[noreturn]] void utanför(const QString& varför, const QString& sökväg)
{
    throw Fel(Fel::TypFel, varför + QDir::toNativeSeparators(sökväg));
}

// A plan only ever works on the film lists beside the one it lies in: the
// volume files it renames, copies or deletes lie directly in those film lists'
// folders (a renumbering's and a restore's in its own), a move's target is one
// of them, and the picture folders a move copies from and into lie inside the
// film lists' folder or are the ones those lists name. Any other path, however
// it came into the file, makes the plan unreadable (Fel 13) rather than let it
// touch files elsewhere.
void granska(const Plan& p, const QString& mapp)
{
    const QString egen = QDir::cleanPath(QFileInfo(mapp).absoluteFilePath());
    const QString filmer = QFileInfo(egen).absolutePath();
    // A NUL names no file: the file system would take the name up to it.
    QStringList alla{p.mål, p.målbilder};
    for (const Steg& s : p.steg)
        alla << s.från << s.till << s.bildmapp;
    for (const QString& s : std::as_const(alla))
        if (s.contains(QChar(0)))
            utanför(QStringLiteral("planen har ett ogiltigt tecken i sökvägen: "), QString(s).replace(QChar(0), u'?'));
    auto är_filmlista = [&](const QString& m) { return m != filmer && QFileInfo(m).absolutePath() == filmer; };
    // A volume file in a film list; in `lista` when one is given.
    auto volym = [&](const QString& fil, const QString& lista) {
        const QString m = QFileInfo(fil).absolutePath();
        if (!fil.endsWith(QLatin1String(".flm"), Qt::CaseInsensitive) || !(lista.isEmpty() ? är_filmlista(m) : m == lista))
            utanför(QStringLiteral("planen når utanför filmlistorna: "), fil);
    };
    // A picture folder inside the film lists' folder, or the one a list names.
    auto bilder = [&](const QString& bm, const QString& lista) {
        if (bm.isEmpty() || bildmapp::ligger_i_mapp(bm, filmer))
            return;
        const QString angiven = bildmapp::läs_egenskaper(lista + u'/');
        if (angiven.isEmpty() || QDir::cleanPath(QFileInfo(angiven).absoluteFilePath()) != QDir::cleanPath(bm))
            utanför(QStringLiteral("planen når en bildmapp utanför filmlistorna: "), bm);
    };
    switch (p.slag) {
    case Slag::Omnumrering:
        for (const Steg& s : p.steg) {
            volym(s.från, egen);
            volym(s.till, egen);
        }
        break;
    case Slag::Återställning:
        // The backup file is only read, wherever it lies.
        for (const Steg& s : p.steg)
            volym(s.till, egen);
        break;
    case Slag::Flytt: {
        const QString mål = QDir::cleanPath(p.mål);
        if (!är_filmlista(mål))
            utanför(QStringLiteral("planen når utanför filmlistorna: "), p.mål);
        bool här = egen == mål;
        QSet<QString> till;
        for (const Steg& s : p.steg) {
            volym(s.från, {});
            volym(s.till, mål);
            if (s.från == s.till)
                utanför(QStringLiteral("planen flyttar en volym till sig själv: "), s.från);
            if (till.contains(s.till))
                utanför(QStringLiteral("planen flyttar två volymer till samma fil: "), s.till);
            till.insert(s.till);
            const QString källa = QFileInfo(s.från).absolutePath();
            bilder(s.bildmapp, källa);
            här = här || källa == egen;
        }
        bilder(p.målbilder, mål);
        if (!här)
            throw Fel(Fel::TypFel, QStringLiteral("planen hör till andra filmlistor än den den ligger i"));
        break;
    }
    }
}

// Throws Fel 13 for a file that is no plan of this program.
Plan läs_plan(const QString& mapp, const QString& namn)
{
    const QStringList rader = textfil::läs_rader(mapp + namn);
    if (rader.isEmpty() || rader.first() != k_huvud)
        throw Fel(Fel::TypFel, QStringLiteral("filen är ingen plan"));
    Plan p;
    p.namn = namn;
    bool har_slag = false;
    for (qsizetype i = 1; i < rader.size(); ++i) {
        const QString& rad = rader[i];
        const qsizetype lik = rad.indexOf(u'=');
        if (lik < 0)
            continue;
        const QString nyckel = rad.left(lik), värde = rad.mid(lik + 1);
        if (nyckel == u"slag") {
            const std::optional<Slag> s = slag_av(värde);
            if (!s)
                throw Fel(Fel::TypFel, QStringLiteral("okänt slag av plan: ") + värde);
            p.slag = *s;
            har_slag = true;
        } else if (nyckel == u"fas") {
            p.fas = värde == u"2" ? 2 : 1;
        } else if (nyckel == u"mål") {
            p.mål = värde;
        } else if (nyckel == u"målbilder") {
            p.målbilder = absolut_mapp(mapp, värde);
        } else if (nyckel == u"ersätt") {
            p.ersätt = värde == u"1";
        } else if (nyckel == u"steg") {
            const QStringList delar = värde.split(u'\t');
            if (delar.size() < 2 || delar[0].isEmpty() || delar[1].isEmpty())
                throw Fel(Fel::TypFel, QStringLiteral("ofullständigt steg: ") + värde);
            Steg steg{absolut(mapp, delar[0]), absolut(mapp, delar[1]),
                      delar.size() > 2 ? absolut_mapp(mapp, delar[2]) : QString()};
            // What the target held: a size and a hash, or nothing.
            if (delar.size() > 3) {
                bool ok = false;
                const qint64 storlek = delar[3].toLongLong(&ok);
                const QByteArray hash = QByteArray::fromHex(delar.value(4).toLatin1());
                if (!ok || storlek < 0 || hash.size() != 32 || QString::fromLatin1(hash.toHex()) != delar.value(4))
                    throw Fel(Fel::TypFel, QStringLiteral("ogiltig uppgift om målet i steget: ") + värde);
                steg.målstorlek = storlek;
                steg.målhash = hash;
            }
            p.steg.append(steg);
        }
    }
    if (!har_slag)
        throw Fel(Fel::TypFel, QStringLiteral("planen saknar sitt slag"));
    // Every operation plans at least one step; a plan without one names no
    // folder to remove it from.
    if (p.steg.isEmpty())
        throw Fel(Fel::TypFel, QStringLiteral("planen saknar steg"));
    // The target of a move is a folder, of a restore a file.
    p.mål = p.slag == Slag::Flytt ? absolut_mapp(mapp, p.mål) : absolut(mapp, p.mål);
    granska(p, mapp);
    return p;
}

bool finns(const QString& sökväg) { return QFileInfo::exists(sökväg) || QFileInfo(sökväg).isSymLink(); }

bool samma_innehåll(const QString& a, const QString& b)
{
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    try {
        return textfil::läs_binärt(a) == textfil::läs_binärt(b);
    } catch (const Fel&) {
        return false;
    }
}

// The hash a plan keeps of a target's bytes; empty when it cannot be read.
QByteArray hash_av(const QString& sökväg)
{
    try {
        return QCryptographicHash::hash(textfil::läs_binärt(sökväg), QCryptographicHash::Sha256);
    } catch (const Fel&) {
        return QByteArray();
    }
}

// Whether the target is what the plan found when it was written.
bool som_planerat(const Steg& s)
{
    if (s.målstorlek < 0)
        return !finns(s.till);
    const QFileInfo f(s.till);
    return f.isFile() && f.size() == s.målstorlek && hash_av(s.till) == s.målhash;
}

QString nummer_av(const QString& volymfil) { return QFileInfo(volymfil).completeBaseName(); }

void slutför_omnumrering(Plan& p, Slutförande& ut)
{
    if (p.fas == 1) {
        // Every volume to its temporary name; no volume holds a new name yet, so
        // an old name still names the volume planned for it.
        for (const Steg& s : std::as_const(p.steg)) {
            const QString tmp = tillfällig(s.till);
            if (finns(tmp))
                continue;
            if (!finns(s.från))
                ut.fel << s.från + QStringLiteral(": volymen finns varken under sitt gamla eller sitt tillfälliga namn");
            else if (!QFile::rename(s.från, tmp))
                ut.fel << s.från + QStringLiteral(": kunde inte byta namn till ") + QFileInfo(tmp).fileName();
        }
        p.fas = 2;
        try {
            skriv(p);
        } catch (const Fel& f) {
            ut.fel << f.felrad(p.namn);
            ut.kvar = true;
            return;
        }
    }
    for (const Steg& s : std::as_const(p.steg)) {
        const QString tmp = tillfällig(s.till);
        const QString rad = nummer_av(s.från) + QStringLiteral(" --> ") + nummer_av(s.till);
        if (finns(tmp)) {
            if (finns(s.till))
                ut.fel << tmp + QStringLiteral(": namnet ") + QFileInfo(s.till).fileName()
                              + QStringLiteral(" är redan upptaget");
            else if (!QFile::rename(tmp, s.till))
                ut.fel << tmp + QStringLiteral(": kunde inte byta namn till ") + QFileInfo(s.till).fileName();
            else
                ut.klara << rad;
        } else if (finns(s.till)) {
            ut.klara << rad;
        }
        if (finns(tmp))
            ut.kvar = true;
    }
}

void slutför_flytt(const Plan& p, Slutförande& ut)
{
    for (const Steg& s : p.steg) {
        Flyttsteg steg;
        steg.steg = s;
        steg.målbilder = p.målbilder;
        steg.ersätt = p.ersätt;
        steg.fortsättning = true;
        const Flyttutfall u = flytta_volym(steg);
        if (u.ändrat_mål) {
            ut.hoppade << u.fel;
            continue;
        }
        if (u.raderad)
            ut.klara << QFileInfo(s.till).fileName();
        ut.fel << u.fel << u.originalet_kvar;
        ut.kvar = ut.kvar || u.försök_igen;
    }
}

QString filmlistnamn_av(const QString& mapp) { return QDir(mapp).dirName(); }

} // namespace

QStringList Plan::mappar() const
{
    QStringList ut;
    auto lägg = [&](const QString& m) {
        if (!m.isEmpty() && !ut.contains(m))
            ut << m;
    };
    for (const Steg& s : steg) {
        if (slag != Slag::Återställning)
            lägg(mapp_av(s.från));
        lägg(mapp_av(s.till));
    }
    if (slag == Slag::Flytt)
        lägg(mål);
    return ut;
}

QString tillfällig(const QString& volymfil)
{
    const QFileInfo f(volymfil);
    return f.absolutePath() + u'/' + f.completeBaseName() + QStringLiteral(".tmp");
}

Flyttutfall flytta_volym(const Flyttsteg& in, const volympost* läst, Volymstatus status)
{
    const Steg& s = in.steg;
    Flyttutfall ut;
    const QString källmapp = QDir::toNativeSeparators(mapp_av(s.från));
    if (!finns(s.från)) {
        if (in.fortsättning && finns(s.till) && !(in.enligt_plan && s.målstorlek >= 0 && som_planerat(s))) {
            // Deleted only once its copy stood whole in the target.
            ut.kopierad = ut.raderad = true;
        } else if (!in.fortsättning) {
            ut.fel << textfil::läsfel(s.från).felrad(s.från);
        }
        return ut;
    }
    if (!(finns(s.till) && samma_innehåll(s.från, s.till))) {
        const bool får = finns(s.till) ? in.ersätt && (!in.enligt_plan || som_planerat(s))
                                        : !in.enligt_plan || s.målstorlek < 0;
        if (!får) {
            ut.ändrat_mål = true;
            ut.fel << s.till
                          + QStringLiteral(": målet är inte längre det som fanns när flytten påbörjades; volymen "
                                           "ligger kvar i ")
                          + källmapp;
            return ut;
        }
        try {
            textfil::kopiera_atomiskt(s.från, s.till, QFileInfo(s.från).lastModified());
            Module1::kopiera_till_backup(s.till);
        } catch (const Fel& f) {
            ut.fel << f.felrad(QFileInfo(s.från).isFile() ? s.till : s.från);
            ut.försök_igen = true;
            return ut;
        }
        stopp();
    }
    ut.kopierad = true;

    // The local pictures, each name once: a picture copied here is deleted
    // from the source (by the move, never here) only when the whole volume
    // came over.
    bool hel = true;
    if (!in.målbilder.isEmpty()) {
        volympost egen;
        const volympost* v = läst;
        if (!v) {
            try {
                status = Module3::läs_volymfil(egen, s.från);
                v = &egen;
            } catch (const Fel& f) {
                ut.fel << f.felrad(s.från);
                hel = false;
            }
        }
        if (v && status != Volymstatus::Aktuell) {
            // Its pictures cannot be read: it is copied, but its source stays
            // with the pictures it names.
            if (in.flytta)
                ut.fel << s.från + QStringLiteral(": volymfilen har ett annat format");
            hel = !in.flytta;
        } else if (v) {
            bildmapp::Bildreferenser bilder;
            bildmapp::samla_bilder(*v, bilder);
            bilder.lokala.removeDuplicates();
            for (const QString& ref : std::as_const(bilder.lokala)) {
                const QString från = bildmapp::bildsökväg(ref, s.bildmapp);
                const QString till = bildmapp::bildsökväg(ref, in.målbilder);
                if (från.isEmpty() || till.isEmpty() || !QFileInfo(från).isFile())
                    continue;  // nothing to bring
                if (!bildmapp::är_bild(från)) {
                    ut.fel << från + QStringLiteral(": ingen bildfil, kopieras inte");
                    continue;
                }
                if (finns(till)) {
                    // Never over another file; the same picture is no conflict.
                    if (!textfil::samma_fil(från, till) && !samma_innehåll(från, till))
                        ut.bilder_finns << till;
                    continue;
                }
                QDir().mkpath(QFileInfo(till).absolutePath());
                try {
                    textfil::kopiera_atomiskt(från, till, QFileInfo(från).lastModified());
                    Module1::kopiera_till_backup(till);
                    ++ut.bilder;
                    ut.flyttade_bilder << från;
                    stopp();
                } catch (const Fel& f) {
                    ut.fel << f.felrad(till);
                    ut.försök_igen = true;
                    hel = false;
                }
            }
        }
    }
    if (!in.flytta)
        return ut;
    if (!hel) {
        ut.fel << s.från + QStringLiteral(": flyttades inte helt: volymen ligger kvar i sin filmlista");
        return ut;
    }
    try {
        app().skrivbord().radera_för_gott(s.från);
    } catch (const Fel& f) {
        // The volume stays, and so do the pictures it names.
        ut.originalet_kvar << f.felrad(s.från);
        ut.försök_igen = true;
        return ut;
    }
    ut.raderad = true;
    stopp();
    return ut;
}

void notera_mål(Steg& steg)
{
    const QFileInfo f(steg.till);
    if (!finns(steg.till)) {
        steg.målstorlek = -1;
        steg.målhash.clear();
        return;
    }
    // A target that is no file, or cannot be read, gets a hash no file has:
    // it is never replaced.
    steg.målstorlek = f.isFile() ? f.size() : 0;
    steg.målhash = f.isFile() ? hash_av(steg.till) : QByteArray();
    if (steg.målhash.isEmpty())
        steg.målhash = QByteArray(32, '\0');
}

void skriv(Plan& plan)
{
    const bool första = plan.namn.isEmpty();
    if (första) {
        static const char bokstäver[] = "abcdefghijklmnopqrstuvwxyz";
        QString slump;
        for (int i = 0; i < 4; ++i)
            slump += QLatin1Char(bokstäver[QRandomGenerator::global()->bounded(26)]);
        plan.namn = QStringLiteral("plan-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"))
                    + u'-' + slump + u'-' + slagnamn(plan.slag) + k_ändelse;
    }
    QStringList skrivna;
    for (const QString& mapp : plan.mappar()) {
        try {
            textfil::skriv_rader(mapp + plan.namn, rader_för(plan, mapp));
        } catch (const Fel& f) {
            // Not in force: what was written goes. A rewrite leaves the plan
            // in force as it stands.
            if (första)
                for (const QString& m : std::as_const(skrivna))
                    QFile::remove(m + plan.namn);
            throw Fel(f.nummer, QStringLiteral("Filmlistan ''") + filmlistnamn_av(mapp)
                                    + QStringLiteral("'' kan inte skrivas till: ") + f.beskrivning);
        }
        skrivna << mapp;
    }
}

void ta_bort(const Plan& plan)
{
    for (const QString& mapp : plan.mappar())
        QFile::remove(mapp + plan.namn);
}

namespace {

// The plans and the temporary volume names of a folder, from one reading of
// it (a film list's folder may hold thousands of volumes, and every load
// looks), each list in name order.
struct Mappnamn {
    QStringList planer, tillfälliga;
};

Mappnamn läs_mappnamn(const QString& mapp)
{
    Mappnamn ut;
    QDirIterator it(mapp, {QStringLiteral("*") + k_ändelse, QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString n = it.fileName();
        (n.endsWith(k_ändelse, Qt::CaseInsensitive) ? ut.planer : ut.tillfälliga) << n;
    }
    ut.planer.sort();
    ut.tillfälliga.sort();
    return ut;
}

Fynd hitta_bland(const QString& mapp, const QStringList& namn)
{
    Fynd ut;
    for (const QString& n : namn) {
        Plan p;
        try {
            p = läs_plan(mapp, n);
        } catch (const Fel& f) {
            ut.fel << f.felrad(mapp + n);
            continue;
        }
        bool hel = true;
        for (const QString& m : p.mappar())
            hel = hel && QFileInfo(m + n).isFile();
        if (hel) {
            ut.planer << p;
        } else {
            ta_bort(p);
            ut.ofullständiga << mapp + n;
        }
    }
    return ut;
}

QStringList lösa_bland(const Fynd& fynd, const QStringList& tillfälliga)
{
    QSet<QString> planerade;
    for (const Plan& p : fynd.planer)
        if (p.slag == Slag::Omnumrering)
            for (const Steg& s : p.steg)
                planerade.insert(QFileInfo(tillfällig(s.till)).fileName());
    QStringList ut;
    for (const QString& n : tillfälliga)
        if (n.size() == 8 && Volymvandring::är_volymnummer(n.left(4)) && !planerade.contains(n))
            ut << n;
    return ut;
}

} // namespace

Fynd hitta(const QString& mapp) { return hitta_bland(mapp, läs_mappnamn(mapp).planer); }

Slutförande slutför(Plan& plan)
{
    Slutförande ut;
    ut.slag = plan.slag;
    ut.mål = plan.mål;
    switch (plan.slag) {
    case Slag::Omnumrering: slutför_omnumrering(plan, ut); break;
    case Slag::Flytt: slutför_flytt(plan, ut); break;
    case Slag::Återställning: ut.kvar = true; return ut;
    }
    if (!ut.kvar)
        ta_bort(plan);
    return ut;
}

QStringList lösa_tillfälliga(const QString& mapp)
{
    const Mappnamn namn = läs_mappnamn(mapp);
    return lösa_bland(hitta_bland(mapp, namn.planer), namn.tillfälliga);
}

Mappslutförande slutför_i(const QString& mapp)
{
    Mappslutförande ut;
    const Mappnamn namn = läs_mappnamn(mapp);
    if (namn.planer.isEmpty() && namn.tillfälliga.isEmpty())
        return ut;
    Fynd fynd = hitta_bland(mapp, namn.planer);
    ut.oläsbara = fynd.fel;
    for (Plan& p : fynd.planer) {
        if (p.slag == Slag::Återställning) {
            auto samma = std::find_if(ut.återställningar.begin(), ut.återställningar.end(),
                                      [&](const Avbruten_återställning& å) { return å.backupfil() == p.mål; });
            if (samma == ut.återställningar.end())
                ut.återställningar.append({{p}});
            else
                samma->planer << p;
        } else
            ut.slutförda << slutför(p);
    }
    // What the plans left under a temporary name is finished by now; the
    // folder is read again for what no plan accounts for.
    const Mappnamn efter = läs_mappnamn(mapp);
    ut.lösa = lösa_bland(hitta_bland(mapp, efter.planer), efter.tillfälliga);
    return ut;
}

ui::Listtext Mappslutförande::meddelande() const
{
    ui::Listtext t;
    const auto nytt_stycke = [&t] {
        if (!t.isEmpty())
            t += QStringLiteral("\n\n");
    };
    for (const Slutförande& s : slutförda) {
        nytt_stycke();
        if (s.slag == Slag::Omnumrering) {
            t += QStringLiteral("En avbruten omnumrering av volymer har slutförts.");
            if (!s.klara.isEmpty())
                t.lista(QStringLiteral(" Dessa volymer har nu sina nya nummer:\n"), s.klara);
        } else if (s.klara.isEmpty() && !s.hoppade.isEmpty()) {
            t += QStringLiteral("En avbruten flytt av volymer till filmlistan ''") + filmlistnamn_av(s.mål)
                 + QStringLiteral("'' har inte slutförts.");
        } else {
            t += QStringLiteral("En avbruten flytt av volymer till filmlistan ''") + filmlistnamn_av(s.mål)
                 + QStringLiteral("'' har slutförts.");
            if (!s.klara.isEmpty())
                t.lista(QStringLiteral(" Dessa volymer ligger nu i den filmlistan:\n"), s.klara);
        }
        if (!s.hoppade.isEmpty())
            t.lista(QStringLiteral("\n\nFöljande volymer flyttades inte, eftersom filen i målet har ändrats sedan "
                                   "flytten påbörjades:\n"),
                    s.hoppade);
        if (!s.fel.isEmpty())
            t.lista(QStringLiteral("\n\nFöljande kunde inte slutföras")
                        + (s.kvar ? QStringLiteral(" (det görs ett nytt försök nästa gång filmlistan laddas)") : QString())
                        + QStringLiteral(":\n"),
                    s.fel);
    }
    if (!oläsbara.isEmpty()) {
        nytt_stycke();
        t.lista(QStringLiteral("Följande planer för avbrutna åtgärder kunde inte läsas:\n"), oläsbara);
    }
    if (!lösa.isEmpty()) {
        nytt_stycke();
        t.lista(QStringLiteral("Följande volymfiler har ett tillfälligt namn och visas därför inte i filmlistan:\n"), lösa);
        t += QStringLiteral("\nDe ligger kvar i filmlistans mapp. Ge dem ett namn som slutar på .flm för att "
                            "visa dem igen.");
    }
    return t;
}

bool Avbruten_återställning::ligger_kvar() const
{
    return std::any_of(planer.cbegin(), planer.cend(), [](const Plan& p) {
        const QStringList m = p.mappar();
        return std::all_of(m.cbegin(), m.cend(), [&](const QString& mapp) { return QFileInfo(mapp + p.namn).isFile(); });
    });
}

void Avbruten_återställning::ta_bort() const
{
    for (const Plan& p : planer)
        arbetsplan::ta_bort(p);
}

QString fråga_om_återställning(const Plan& plan)
{
    const QString lista = plan.steg.isEmpty() ? QString() : filmlistnamn_av(mapp_av(plan.steg.first().till));
    return QStringLiteral("Återställningen från säkerhetskopian ''") + QDir::toNativeSeparators(plan.mål)
           + QStringLiteral("'' till filmlistan ''") + lista
           + QStringLiteral("'' avbröts innan den var klar. Filmlistan kan därför innehålla både gamla och "
                            "återställda volymer.\n\nVill du köra återställningen igen?");
}

void sätt_stopp(std::function<void()> s) { stoppet() = std::move(s); }

void stopp()
{
    if (stoppet())
        stoppet()();
}

} // namespace arbetsplan
