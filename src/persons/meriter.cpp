#include "meriter.h"

#include "personfalt.h"
#include "personlistor.h"
#include "personpost.h"

#include "core/personfilmapp.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>
#include <vector>

namespace persons {

bool kreditträff(const filmpost& f, const QString& namn)
{
    if (namn.isEmpty())
        return false;
    const QString söks = namn.toLower();
    for (auto fält : k_kreditfält)
        if (!(f.*fält).isEmpty() && (f.*fält).toLower().contains(söks))
            return true;
    return false;
}

QString merittitel(const filmpost& f, bool originaltitel)
{
    return originaltitel && !f.orginaltitel.isEmpty() ? f.orginaltitel : f.filmtitel;
}

int lägg_till_meriter(QStringList& meriter, const QStringList& titlar)
{
    // Equality ignoring case, by case-folded text, so a long list costs one pass.
    QSet<QString> finns;
    finns.reserve(meriter.size() + titlar.size());
    for (const QString& m : meriter)
        finns.insert(m.toCaseFolded());
    int nya = 0;
    for (const QString& t : titlar) {
        if (t.isEmpty())
            continue;
        const QString nyckel = t.toCaseFolded();
        if (finns.contains(nyckel))
            continue;
        finns.insert(nyckel);
        meriter.append(t);
        ++nya;
    }
    return nya;
}

Meritsökning sök_meriter(const Volymvandring& vandring, const QString& namn, bool originaltitel,
                         const Volymvandring::Framsteg& framsteg)
{
    Meritsökning s;
    s.vandring = vandring.kör(
        [&](const Volymplats& plats, const volympost& v, Volymstatus) {
            for (int i = 0; i < qMin<int>(v.filmantal, k_max_filmer); ++i) {
                const filmpost& f = v.film[size_t(i)];
                if (!kreditträff(f, namn))
                    continue;
                Meritträff t;
                t.nr = plats.fil.left(4);
                t.år = f.år;
                t.titel = merittitel(f, originaltitel);
                for (size_t k = 0; k < k_kreditfält.size(); ++k)
                    t.kreditfält[k] = f.*k_kreditfält[k];
                s.träffar.append(t);
            }
            return true;
        },
        framsteg);
    return s;
}

ui::Listtext meritinsamlingens_meddelande(const Meritinsamling& r)
{
    const QString sparade = QString::number(r.sparade);
    ui::Listtext t;
    if (r.avbruten)
        t += QStringLiteral("Avancerad sökning avbröts.\nMeritlistor som hann sparas: ") + sparade;
    else if (r.stoppad)
        t += QStringLiteral("Avancerad sökning stoppades.\nMeritlistor som sparades: ") + sparade;
    else if (!r.skrivfel.isEmpty())
        t += QStringLiteral("Avancerad sökning klar, men alla meritlistor kunde inte sparas.\nMeritlistor som sparades: ")
             + sparade;
    else
        t += QStringLiteral("Avancerad sökning klar.");
    if (!r.skrivfel.isEmpty())
        t.stycke(r.skrivfel.text());
    if (!r.läsfel.isEmpty())
        t.lista(QStringLiteral("\n\nDessa filer kunde inte läsas:\n"), r.läsfel);
    return t;
}

namespace {

// Finds which of many names occur in a text: the names indexed by their first
// two characters (one-character names by their only one), and each position of
// the text looked up once, so a film costs its text's length, not the number of
// persons.
class Namnmatchning {
public:
    explicit Namnmatchning(const QStringList& namn) : m_namn(namn)
    {
        for (int i = 0; i < namn.size(); ++i) {
            const QString& n = namn[i];
            if (n.size() == 1)
                m_ett[n[0].unicode()].append(i);
            else if (n.size() > 1) {
                m_två[nyckel(n[0], n[1])].append(i);
                m_filter[spridning(n[0], n[1])] = true;
            }
        }
    }

    // The indices of the names found in the text, in name order, each once.
    // `text` is lower-case and its fields are kept apart by a NUL, which no name
    // holds, so that no match runs from one field into the next. Changes
    // nothing of the matcher, so several threads may search with one.
    void sök(QStringView text, QList<int>& träffar) const
    {
        träffar.clear();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (!m_ett.isEmpty())
                if (auto it = m_ett.constFind(text[i].unicode()); it != m_ett.cend())
                    träffar.append(*it);
            if (i + 1 < n && m_filter[spridning(text[i], text[i + 1])])
                if (auto it = m_två.constFind(nyckel(text[i], text[i + 1])); it != m_två.cend())
                    for (int idx : *it)
                        if (text.sliced(i).startsWith(m_namn[idx]))
                            träffar.append(idx);
        }
        std::sort(träffar.begin(), träffar.end());
        träffar.erase(std::unique(träffar.begin(), träffar.end()), träffar.end());
    }

private:
    static quint32 nyckel(QChar a, QChar b) { return (quint32(a.unicode()) << 16) | b.unicode(); }
    // Most character pairs of a credit text begin no name; a small table of the
    // pairs that may answers that before the hash is asked.
    static size_t spridning(QChar a, QChar b) { return (size_t(a.unicode()) * 131u + b.unicode()) & 0xFFFFu; }

    const QStringList& m_namn;
    QHash<char16_t, QList<int>> m_ett;
    QHash<quint32, QList<int>> m_två;
    std::vector<bool> m_filter = std::vector<bool>(0x10000, false);
};

// Lower-casing and case folding of the Latin-1 range a character at a time
// through a table, for the characters where that gives what QString::toLower and
// QString::toCaseFolded give (one character for one); text holding any other
// character goes through those. Credit texts and titles are nearly always Latin-1,
// and the table spares a call into the Unicode tables and an allocation per text.
struct Latin1tabell {
    char16_t gemen[256];
    char16_t vikt[256];
    bool enkel[256];

    Latin1tabell()
    {
        for (char16_t c = 0; c < 256; ++c) {
            const QString en(QChar{c});
            const QString g = en.toLower(), v = en.toCaseFolded();
            enkel[c] = g.size() == 1 && v.size() == 1;
            gemen[c] = g.size() == 1 ? g[0].unicode() : c;
            vikt[c] = v.size() == 1 ? v[0].unicode() : c;
        }
    }
    bool klarar(char16_t u) const { return u < 256 && enkel[u]; }
};

const Latin1tabell& latin1()
{
    static const Latin1tabell t;
    return t;
}

// The credit text of a film as the matcher reads it: the fields lower-cased, each
// followed by a NUL, in a buffer kept from film to film.
class Kredittext {
public:
    QStringView av(const filmpost& f)
    {
        const Latin1tabell& tab = latin1();
        m_buf.resize(0);
        for (auto fält : k_kreditfält) {
            const QString& t = f.*fält;
            const qsizetype början = m_buf.size();
            m_buf.resize(början + t.size() + 1);
            char16_t* ut = m_buf.data() + början;
            for (QChar c : t) {
                const char16_t u = c.unicode();
                if (!tab.klarar(u))
                    return bred(f);
                *ut++ = tab.gemen[u];
            }
            *ut = 0;
        }
        return QStringView(m_buf.data(), m_buf.size());
    }

private:
    QStringView bred(const filmpost& f)
    {
        m_text.clear();
        for (auto fält : k_kreditfält) {
            m_text += f.*fält;
            m_text += QChar(0);
        }
        m_text = std::move(m_text).toLower();
        return m_text;
    }

    QVarLengthArray<char16_t, 512> m_buf;
    QString m_text;
};

// The titles of the films found, one entry per film, each with the class of its
// case-folded text: titles equal but for letter case share a class, so that a
// merit list is checked against a class number instead of a folded text.
class Titelregister {
public:
    explicit Titelregister(qsizetype väntat) { m_klasser.reserve(väntat); }

    // The folded text a title is classed by. A plain function of the text, so
    // it is made where the volume was read, not on the thread the walk waits on.
    static QString nyckel(const QString& text)
    {
        const Latin1tabell& tab = latin1();
        QString vikt(text.size(), Qt::Uninitialized);
        char16_t* ut = reinterpret_cast<char16_t*>(vikt.data());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            if (!tab.klarar(u))
                return text.toCaseFolded();
            ut[i] = tab.vikt[u];
        }
        return vikt;
    }

    // Adds the title of a film found, with its nyckel(); returns its entry.
    int lägg_in(const QString& titel, const QString& nyckel)
    {
        titlar.append(titel);
        auto it = m_klasser.constFind(nyckel);
        if (it == m_klasser.cend())
            it = m_klasser.insert(nyckel, int(m_klasser.size()));
        klass.push_back(*it);
        return int(titlar.size() - 1);
    }
    // The class of a text, -1 when no title found has it.
    int klass_av(const QString& text)
    {
        const Latin1tabell& tab = latin1();
        m_buf.resize(text.size());
        qsizetype i = 0;
        for (; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            if (!tab.klarar(u))
                break;
            m_buf[i] = tab.vikt[u];
        }
        // The folded text as a key without a copy.
        const QString vikt = i == text.size()
                                 ? QString::fromRawData(reinterpret_cast<const QChar*>(m_buf.constData()), i)
                                 : text.toCaseFolded();
        const auto it = m_klasser.constFind(vikt);
        return it != m_klasser.cend() ? *it : -1;
    }
    qsizetype klasser() const { return m_klasser.size(); }

    QList<QString> titlar;   // by entry
    std::vector<int> klass;  // by entry

private:
    QHash<QString, int> m_klasser;  // case-folded text -> class
    QVarLengthArray<char16_t, 256> m_buf;
};

} // namespace

Synkresultat synkronisera_meritlistor(const QString& personmapp, const Volymvandring& vandring, bool töm,
                                      bool originaltitel, const Volymvandring::Framsteg& framsteg)
{
    Synkresultat r;
    const QStringList filer = personfiler(personmapp);
    r.personer = qint32(filer.size());

    // The names searched, lower-cased; a name holding a NUL could never be a file
    // name and is left out.
    QStringList namn;
    for (const QString& fil : filer) {
        const QString n = fil.left(fil.size() - k_personändelse.size()).toLower();
        namn.append(n.contains(QChar(0)) ? QString() : n);
    }

    std::vector<std::vector<int>> funna(size_t(filer.size()));
    Titelregister register_(vandring.antal());
    const Namnmatchning matchning(namn);
    // The names are looked for where each volume is read; the titles found are
    // registered in walk order.
    struct Filmträff {
        QString titel;
        QString nyckel;  // Titelregister::nyckel(titel)
        QList<int> namn;
    };
    auto sök = [&matchning, originaltitel](const Volymplats&, const volympost& v, Volymstatus) {
        std::vector<Filmträff> funna_här;
        Kredittext kredit;
        QList<int> träffar;
        for (int i = 0; i < qMin<int>(v.filmantal, k_max_filmer); ++i) {
            matchning.sök(kredit.av(v.film[size_t(i)]), träffar);
            if (träffar.isEmpty())
                continue;
            QString titel = merittitel(v.film[size_t(i)], originaltitel);
            QString nyckel = Titelregister::nyckel(titel);
            funna_här.push_back({std::move(titel), std::move(nyckel), std::exchange(träffar, {})});
        }
        return funna_här;
    };
    r.vandring = vandring.kör_med_steg(
        sök,
        [&](const Volymplats&, const volympost&, Volymstatus, std::vector<Filmträff>&& funna_här) {
            for (const Filmträff& t : funna_här) {
                const int titel = register_.lägg_in(t.titel, t.nyckel);
                for (int idx : t.namn)
                    funna[size_t(idx)].push_back(titel);
            }
            return true;
        },
        framsteg);

    r.töm = töm;
    if (r.vandring.avbruten) {
        r.avbruten = true;
        return r;
    }

    // Which classes a person's list already holds: the person's number when it does.
    std::vector<qsizetype> stämpel(size_t(register_.klasser()), -1);
    for (qsizetype j = 0; j < filer.size(); ++j) {
        const std::vector<int>& titlar = funna[size_t(j)];
        if (titlar.empty())
            continue;
        if (framsteg && !framsteg(vandring.antal(), vandring.antal())) {
            r.avbruten = true;
            break;
        }
        const QString sökväg = personmapp + filer[j];
        personpost p;
        Module4::läs_personfil(p, sökväg);
        if (p.namn.isEmpty())
            continue;
        // As lägg_till_meriter: each title not yet held, letter case ignored, in
        // the order found; an empty title adds nothing.
        QStringList lista = töm ? QStringList() : dela_meriter(p.meritlista);
        for (const QString& m : lista)
            if (const int k = register_.klass_av(m); k >= 0)
                stämpel[size_t(k)] = j;
        int nya = 0;
        for (int t : titlar) {
            const int k = register_.klass[size_t(t)];
            if (stämpel[size_t(k)] == j || register_.titlar[t].isEmpty())
                continue;
            stämpel[size_t(k)] = j;
            lista.append(register_.titlar[t]);
            ++nya;
        }
        const QString ny = foga_meriter(lista);
        if (ny == p.meritlista)
            continue;
        p.meritlista = ny;
        try {
            skriv_personfil(p, sökväg);
        } catch (const Fel& fel) {
            if (r.skrivfel.lägg_till(p.namn, personmapp, fel))
                break;  // no other file of the list can be written either
            continue;
        }
        ++r.uppdaterade;
        r.nya_meriter += nya;
    }
    return r;
}

ui::Listtext synkresultat_text(const QString& personlista, const Synkresultat& r)
{
    const QString antal = QString::number(r.nya_meriter);
    ui::Listtext t;
    if (r.avbruten) {
        t += QStringLiteral("Synkroniseringen av meritlistorna i personlistan ''") + personlista
             + QStringLiteral("'' avbröts.\nAntal nya meriter innan dess: ") + antal
             + QStringLiteral("\nPersonfiler som hann sparas: ") + QString::number(r.uppdaterade);
        if (r.uppdaterade == 0 && r.vandring.avbruten)
            t += QStringLiteral("\n(Ingen meritlista ändras förrän alla volymer har lästs.)");
    } else if (!r.skrivfel.isEmpty()) {
        t += QStringLiteral("Alla meritlistor i personlistan ''") + personlista
             + QStringLiteral("'' kunde inte uppdateras.\nAntal nya meriter: ") + antal;
    } else if (personlista.isEmpty()) {
        t += QStringLiteral("Det finns ingen personlista att uppdatera.");
    } else if (r.personer == 0) {
        t += QStringLiteral("Personlistan ''") + personlista + QStringLiteral("'' har inga personer att uppdatera.");
    } else if (r.uppdaterade == 0) {
        t += QStringLiteral("Ingen meritlista i personlistan ''") + personlista
             + QStringLiteral("'' behövde uppdateras.\nAntal nya meriter: 0");
    } else {
        t += QStringLiteral("Personernas meritlistor i personlistan ''") + personlista
             + QStringLiteral("'' har uppdaterats.\nAntal nya meriter: ") + antal;
    }
    if (!r.skrivfel.isEmpty())
        t.stycke(r.skrivfel.text());
    if (!r.vandring.fel.isEmpty())
        t.lista(QStringLiteral("\n\nFiler som inte kunde läsas:\n"), r.vandring.felrader());
    return t;
}

QStringList dela_namn(const QString& fält, const QString& avskiljare)
{
    QStringList ut;
    if (avskiljare.isEmpty())
        return ut;
    for (const QString& bit : fält.split(avskiljare, Qt::KeepEmptyParts, Qt::CaseSensitive)) {
        qsizetype a = 0, b = bit.size();
        while (a < b && bit[a] == u' ')
            ++a;
        while (b > a && bit[b - 1] == u' ')
            --b;
        if (b > a)
            ut.append(bit.mid(a, b - a));
    }
    return ut;
}

Namninsamling samla_namn(const Volymvandring& vandring, const std::array<bool, 7>& fält, const QString& avskiljare,
                         const Volymvandring::Framsteg& framsteg)
{
    Namninsamling s;
    // One person file serves every spelling of a name that differs only in letter
    // case, so such names are one name here: the first spelling met is kept.
    QSet<QString> sedda;
    s.vandring = vandring.kör(
        [&](const Volymplats&, const volympost& v, Volymstatus) {
            for (int i = 0; i < qMin<int>(v.filmantal, k_max_filmer); ++i)
                for (size_t k = 0; k < k_kreditfält.size(); ++k)
                    if (fält[k] && !(v.film[size_t(i)].*k_kreditfält[k]).isEmpty())
                        for (const QString& namn : dela_namn(v.film[size_t(i)].*k_kreditfält[k], avskiljare))
                            if (!sedda.contains(namn.toLower())) {
                                sedda.insert(namn.toLower());
                                s.namn += namn;
                            }
            return true;
        },
        framsteg);
    s.namn = sorterade(s.namn);
    return s;
}

Importresultat importera_namn(const QStringList& namn, const QString& personmapp, bool jämför_alias,
                              const std::function<bool(qint32)>& framsteg)
{
    Importresultat r;
    // The aliases of the persons there before the import; files written during
    // it hold no alias, so one reading serves every name.
    QSet<QString> alias;
    if (jämför_alias) {
        for (const QString& fil : personfiler(personmapp)) {
            personpost p;
            Module4::läs_personfil(p, personmapp + fil);
            if (p.versionsmärke == k_personmärke)
                alias.insert(p.alias.toLower());
        }
    }
    for (qint32 i = 0; i < namn.size(); ++i) {
        if (framsteg && !framsteg(i)) {
            r.avbruten = true;
            break;
        }
        const QString& n = namn[i];
        const bool godtaget = !(jämför_alias && alias.contains(n.toLower())) && giltigt_namn(n)
                              && !QFileInfo::exists(personmapp + personfilnamn(n))
                              && !finns_fil(personmapp, personfilnamn(n));
        if (!godtaget) {
            ++r.nekade;
            continue;
        }
        personpost p;
        p.namn = n;
        try {
            skriv_personfil(p, personmapp + personfilnamn(n));
            ++r.importerade;
        } catch (const Fel& fel) {
            if (r.skrivfel.lägg_till(n, personmapp, fel)) {
                r.ej_prövade = qint32(namn.size()) - i - 1;
                break;
            }
        }
    }
    Module4::töm_personpost();
    return r;
}

ui::Listtext importresultat_text(const Importresultat& r)
{
    ui::Listtext t(QStringLiteral("Totalt ") + QString::number(r.importerade) + QStringLiteral(" namn importerade.\n")
                   + QString::number(r.nekade) + QStringLiteral(" namn nekade, av olika orsaker.\n")
                   + QStringLiteral("(Vissa namn kan redan finnas i listan, och importeras därför inte)"));
    if (r.avbruten)
        t += QStringLiteral("\n\nImporten avbröts innan alla namn hade prövats.");
    if (!r.skrivfel.isEmpty()) {
        t.stycke(r.skrivfel.text());
        if (r.ej_prövade > 0)
            t += QStringLiteral("\n\nImporten avbröts; ") + QString::number(r.ej_prövade)
                 + QStringLiteral(" namn prövades aldrig.");
    }
    return t;
}

QStringList kreditnamn(const QList<filmpost>& filmer)
{
    QStringList ut;
    QSet<QString> sedda;
    for (const filmpost& f : filmer)
        for (auto fält : k_kreditfält)
            for (const QString& n : dela_namn(f.*fält, QStringLiteral(","))) {
                const QString nyckel = n.trimmed().toLower();
                if (nyckel.isEmpty() || sedda.contains(nyckel))
                    continue;
                sedda.insert(nyckel);
                ut.append(n.trimmed());
            }
    return ut;
}

QList<Filmperson> personer_i_film(const QList<filmpost>& filmer, const QStringList& personlistor)
{
    QList<Filmperson> ut;
    const QStringList namn = sorterade(kreditnamn(filmer));
    for (int l = 0; l < personlistor.size(); ++l) {
        const Personfilmapp mapp(personlistmapp(personlistor[l]));
        for (const QString& n : namn) {
            if (!giltigt_namn(n))
                continue;
            if (const QString fil = mapp.fil(personfilnamn(n)); !fil.isEmpty())
                ut.append({n, l, personlistor[l], fil});
        }
    }
    return ut;
}

} // namespace persons
