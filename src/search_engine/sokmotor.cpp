#include "sokmotor.h"
#include "kriterier.h"

#include "core/listtext.h"
#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/postfil.h"
#include "core/text.h"
#include "core/timglas.h"
#include "listview/listrader.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <iterator>
#include <utility>

namespace sökmotor {

const QStringList& sökegenskaper()
{
    static const QStringList texter = {
        QString(),
        QStringLiteral("är lika med"),
        QStringLiteral("innehåller"),
        QStringLiteral("börjar med"),
        QStringLiteral("slutar med"),
        QStringLiteral("är inte lika med"),
        QStringLiteral("innehåller inte"),
        QStringLiteral("börjar inte med"),
        QStringLiteral("slutar inte med"),
        QStringLiteral("större än"),
        QStringLiteral("mindre än"),
    };
    return texter;
}

ui::Meddelande utrop(const QString& text, const QString& titel)
{
    ui::Meddelande m;
    m.text = text;
    m.titel = titel.isEmpty() ? ui::programnamn() : titel;
    m.ikon = ui::Ikon::Utrop;
    return m;
}

bool giltigt_datum(const QString& text)
{
    // The form the dates are stored and compared in, or its year or year and
    // month alone (a bound such as "2000" to "2001" takes a whole year).
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})(?:-([0-9]{2})(?:-([0-9]{2}))?)?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const int år = m.captured(1).toInt();
    const int månad = m.hasCaptured(2) ? m.captured(2).toInt() : 1;
    const int dag = m.hasCaptured(3) ? m.captured(3).toInt() : 1;
    return QDate(år, månad, dag).isValid();
}

ui::Meddelande oläsbara_filer(const QList<Vandringsfel>& fel, bool flera_listor)
{
    QStringList rader;
    for (const Vandringsfel& f : fel) {
        QString namn = f.namn();
        if (flera_listor && !f.sökväg.isEmpty())
            namn = QFileInfo(f.sökväg).dir().dirName() + u'/' + namn;
        rader << Fel::felrad(namn, f.nummer, f.text);
    }
    const ui::Listtext t = rader.isEmpty() ? ui::Listtext(k_oläsbara) : ui::listtext(k_oläsbara + u'\n', rader);
    ui::Meddelande m = utrop(t.text);
    m.detaljer = t.detaljer;
    return m;
}

bool tidsfält(int fältkod)
{
    return fältkod == KodLedigTid || fältkod == KodKortareÄn || fältkod == KodLängreÄn;
}

bool fråga_avbryt()
{
    const bool ja = app().meddelanden().msgbox(k_avbryt_fråga, ui::Knappar::JaNej, ui::Ikon::Fråga,
                                               k_avbryt_titel) == ui::Svar::Ja;
    if (ja)
        app().avbryt_begärt = true;
    return ja;
}

QString tidtext(double sekunder, qsizetype träffar)
{
    // Up to three decimals, none forced; below one second a "0" stands before
    // the separator.
    QString tal = QString::number(sekunder, 'f', 3);
    while (tal.endsWith(u'0'))
        tal.chop(1);
    if (tal.endsWith(u'.'))
        tal.chop(1);
    tal.replace(u'.', QLocale().decimalPoint());
    return QStringLiteral("Sökning: ") + tal + QStringLiteral(" sek.   ") + QString::number(träffar)
        + QStringLiteral(" träffar.");
}

QString sökvärde_tal(const QString& text) { return taltext(listview::ledande_tal(text)); }

Tidsomvandling konvertera_tid(const QString& indata)
{
    Tidsomvandling t{indata, QString(), QString()};
    bool omvandlad = true;
    // Hours and minutes on either side of the separator; further parts are
    // ignored, and a lone part ("2:") is whole hours.
    auto dela = [&](QChar tecken) {
        if (!t.text.contains(tecken))
            return;
        const QStringList delar = Module2::dela_text(t.text, QString(tecken));
        double timmar = 0, minuter = 0;
        if (!tolka_tal(delar[0], &timmar) || (delar.size() > 1 && !tolka_tal(delar[1], &minuter))) {
            omvandlad = false;
            return;
        }
        t.text = taltext(timmar * 60 + minuter);
    };
    if (!t.text.isEmpty()) {
        dela(u':');
        if (omvandlad)
            dela(u',');
    }
    // A time that did not convert is no time at all: the criteria then ask for
    // one instead of searching on the digits before the separator.
    const double minuter = omvandlad ? listview::ledande_tal(t.text) : 0;
    t.tal = taltext(minuter);
    t.etikett = klocktext(minuter, true);
    return t;
}

} // namespace sökmotor

using namespace sökmotor;

namespace {

// One run's prepared values.
struct Läge {
    const Sökparametrar& p;
    const Kriterium& k;
    int sökegenskap;
    QString sök;    // the search value lower-cased (text criteria, borrowers)
    double tal = 0; // the search time in minutes, or the picked grade
    bool ignorera_köpta = false;
    Extrakriterier extra;

    Läge(const Sökparametrar& param, const Kriterium& krit, double söktal)
        : p(param), k(krit), sökegenskap(param.combosökegenskap), tal(söktal),
          ignorera_köpta(app().inställningar.ignorera_ledig_tid != 0), extra(param)
    {
        if (k.indata == Indata::Söktext)
            sök = p.txtsöktext.toLower();
        else if (k.indata == Indata::Combo1)
            sök = p.Combo1.toLower();
        else if (k.indata == Indata::Betyg)
            tal = p.combobetyg;
    }

    QString operatortext() const
    {
        return sökegenskap >= 0 && sökegenskap < k_antal_sökegenskaper ? sökegenskaper()[sökegenskap] : QString();
    }

    // The text test with the chosen operator, or the blank operator's own test.
    bool texttest(const QString& värde) const
    {
        const QString lågt = värde.toLower();
        return sökegenskap == Blank ? tom_operator(lågt, sök) : jämför(sökegenskap, lågt, sök);
    }
};

QString fönstertext(const Läge& l, const QString& sökvärde_tal, const QString& etikett)
{
    const Sökparametrar& p = l.p;
    const QString början = QStringLiteral("Sökning: ");
    switch (l.k.rubrik) {
    case Rubrik::Standard:
        return början + p.lista + u' ' + l.operatortext() + QStringLiteral(": ")
            + (l.k.indata == Indata::Combo1 ? p.Combo1 : p.txtsöktext);
    case Rubrik::Fast:
        return QString::fromUtf16(l.k.rubriktext);
    case Rubrik::ÖvrigText:
        return början + QStringLiteral("Övrig text ") + l.operatortext() + QStringLiteral(": ") + p.txtsöktext;
    case Rubrik::Betyg:
        return början + p.lista + u' ' + l.operatortext() + QStringLiteral(": ") + QString::number(p.combobetyg);
    case Rubrik::Datum:
        return QString::fromUtf16(l.k.rubriktext) + p.txtfrån + QStringLiteral(" till ") + p.txttill;
    case Rubrik::Tid:
        return QString::fromUtf16(l.k.rubriktext) + sökvärde_tal + QStringLiteral(" minuter (") + etikett
            + QStringLiteral(").");
    case Rubrik::LedigTid:
        return början + QStringLiteral("Ledig tid ") + l.operatortext() + QStringLiteral(": ") + sökvärde_tal
            + QStringLiteral(" minuter (") + etikett + QStringLiteral(").");
    case Rubrik::Fältnamn:
        return början + p.lista;
    }
    return QString();
}

// A missing search value the criterion asks for before it reads any volume.
std::optional<ui::Meddelande> saknat_sökvärde(const Läge& l)
{
    if (l.k.indata == Indata::Datum && (l.p.txtfrån.isEmpty() || l.p.txttill.isEmpty())) {
        const QString första = l.k.kod == KodKöptaDatum ? k_ange_datum_köpt : k_ange_datum_sedd;
        return utrop(första + u'\n' + k_datumformat);
    }
    // Dates compare as texts: one that is no real date would find nonsense.
    if (l.k.indata == Indata::Datum) {
        if (!giltigt_datum(l.p.txtfrån))
            return utrop(k_ogiltigt_från.arg(l.p.txtfrån) + u'\n' + k_datumformat);
        if (!giltigt_datum(l.p.txttill))
            return utrop(k_ogiltigt_till.arg(l.p.txttill) + u'\n' + k_datumformat);
    }
    if (l.k.indata == Indata::Tid && l.tal == 0)
        return utrop(k_ange_tid, k_ange_tid_titel);
    return std::nullopt;
}

double speltid(const Läge& l, const filmpost& f)
{
    const double m = listview::ledande_tal(f.filmtid);
    // The shorter-than search counts whole minutes (halves to the even one).
    return l.k.test == Test::Kortare ? std::nearbyint(m) : m;
}

QString datum(const filmpost& f, Filmfält fält)
{
    const QString& d = f.*fält;
    return d.isEmpty() ? QStringLiteral("0") : d;
}

bool filmtest(const Läge& l, const volympost& v, int k)
{
    const filmpost& f = v.film[size_t(k)];
    switch (l.k.test) {
    case Test::Titel: return l.texttest(f.filmtitel + u' ' + f.orginaltitel);
    case Test::Text: return l.texttest(f.*l.k.filmfält);
    case Test::Alla: return true;
    case Test::Betyg:
        return l.sökegenskap == Blank ? f.betyg == l.tal : jämför(l.sökegenskap, double(f.betyg), l.tal);
    case Test::Datum: {
        const QString d = datum(f, l.k.filmfält);
        return d > l.p.txtfrån && d < l.p.txttill;
    }
    case Test::Kortare: return speltid(l, f) < l.tal;
    case Test::Längre: return speltid(l, f) > l.tal;
    case Test::MedBild: return har_bild(f);
    case Test::UtanBild: return !har_bild(f) && !f.filmtitel.isEmpty();
    default: return false;
    }
}

QString filmvärde(const Läge& l, const filmpost& f)
{
    switch (l.k.värde) {
    case Värdekolumn::Fält: return f.*l.k.värdefält;
    case Värdekolumn::Betyg: return f.betyg == 0 ? QStringLiteral("-") : QString::number(f.betyg);
    case Värdekolumn::Datum: return datum(f, l.k.värdefält);
    case Värdekolumn::Speltid: {
        const double m = speltid(l, f);
        return klocktext(m) + QStringLiteral(" = ") + taltext(m) + QStringLiteral(" min.");
    }
    case Värdekolumn::Bilder: {
        QString s;
        if (!f.bildsökväg1.isEmpty())
            s += f.bildsökväg1 + u' ';
        if (!f.bildsökväg2.isEmpty())
            s += f.bildsökväg2 + u' ';
        if (!f.bildsökväg3.isEmpty())
            s += f.bildsökväg3;
        return s;
    }
    default: return QString();
    }
}

int filmantal(const volympost& v) { return qBound(0, int(v.filmantal), k_max_filmer); }

// The first film's values; nothing when the volume holds no film.
const filmpost* första_film(const volympost& v)
{
    static const filmpost tom;
    return v.filmantal >= 1 ? &v.film[0] : &tom;
}

bool volym_har_bild(const volympost& v)
{
    for (int k = 0; k < filmantal(v); ++k)
        if (har_bild(v.film[size_t(k)]))
            return true;
    return false;
}

// The free tape time the free-time search compares, and its suffix.
struct Ledig {
    double minuter = 0;
    bool lp = false;
};

Ledig ledig_tid(const Läge& l, const volympost& v)
{
    Ledig f{listview::ledande_tal(v.ledigtid), false};
    if (f.minuter > 0 && l.p.chklp) {
        f.minuter *= 2;
        f.lp = true;
    }
    // A film without playing time: the free time cannot be known.
    for (int k = 0; k < filmantal(v); ++k)
        if (listview::ledande_tal(v.film[size_t(k)].filmtid) == 0)
            f.minuter = 0;
    return f;
}

bool volymtest(const Läge& l, const volympost& v)
{
    switch (l.k.test) {
    case Test::Text: return l.texttest(v.*l.k.volymfält);
    case Test::Utlånad: return v.utlånad == -1 && (l.sök.isEmpty() || v.utlånad_till.toLower().contains(l.sök));
    case Test::Köpt: return v.köpfilm.som_tal() != 0;
    case Test::LedigTid: {
        const double f = ledig_tid(l, v).minuter;
        const bool träff = l.sökegenskap == Blank ? f >= l.tal : jämför(l.sökegenskap, f, l.tal);
        return träff && !(l.ignorera_köpta && v.köpfilm.som_tal() != 0);
    }
    default: return false;
    }
}

QString volymvärde(const Läge& l, const volympost& v)
{
    switch (l.k.värde) {
    case Värdekolumn::Fält: return v.*l.k.volymfält;
    case Värdekolumn::Utlånad: return v.utlånad_till + QStringLiteral(" (") + v.utlånaddatum + u')';
    case Värdekolumn::LedigTid: {
        const Ledig f = ledig_tid(l, v);
        return klocktext(f.minuter, true) + QStringLiteral(" = ") + taltext(f.minuter) + QStringLiteral(" min.")
            + (f.lp ? QStringLiteral(" i LP") : QStringLiteral(" i SP"));
    }
    case Värdekolumn::FörstaOriginaltitel: return första_film(v)->orginaltitel;
    default: return QString();
    }
}

QString volymtitel(const Läge& l, const volympost& v)
{
    const QString& titel = första_film(v)->filmtitel;
    return l.k.titel == Titelkolumn::FörstaMedPunkter ? titel + QStringLiteral("...") : titel;
}

int ikon(const volympost& v, bool bild)
{
    if (v.utlånad == -1)
        return listview::IkonUtlanad;
    return bild ? listview::IkonBilder : listview::IkonNeutral;
}

// What one volume gives the result: its selection entry and hit rows, or
// nothing.
struct Volymfynd {
    QString urvalsrad;  // empty when the volume gave no row
    std::vector<Träffrad> träffar;
};

// Tests one volume of the current format. Depends on nothing but its
// arguments, so it runs where the volume was read.
Volymfynd pröva_volym(const Läge& l, const Volymplats& plats, const volympost& v, qint32 lista)
{
    Volymfynd r;
    const QString nr = plats.fil.left(4);
    if (l.k.nivå == Nivå::Volym) {
        // The candidates of an earlier selection are not consulted: a hit
        // selects the whole volume.
        if (!volymtest(l, v))
            return r;
        r.urvalsrad = nr + k_hel_volym;
        r.träffar.push_back({nr, volymtitel(l, v), volymvärde(l, v), lista, 0, qint8(ikon(v, volym_har_bild(v)))});
        return r;
    }

    const int n = filmantal(v);
    const listview::Filmflaggor kandidater =
        l.p.chksök_urval ? listview::filmflaggor_från_urval(v, plats.urvalsrad) : listview::alla_filmer(v);
    std::array<bool, k_max_filmer> träff{};
    bool någon = false;
    for (int k = 0; k < n; ++k)
        if (kandidater[size_t(k)] == 1 && filmtest(l, v, k))
            träff[size_t(k)] = någon = true;
    if (!någon)
        return r;
    if (l.k.extrakriterier && !l.extra.inga()) {
        const bool format = l.extra.volym_klarar(v);
        någon = false;
        for (int k = 0; k < n; ++k) {
            bool& t = träff[size_t(k)];
            t = t && format && l.extra.film_klarar(v.film[size_t(k)]);
            någon = någon || t;
        }
        if (!någon)
            return r;
    }
    QString rad = nr;
    rad.reserve(4 + k_max_filmer);
    for (int k = 0; k < k_max_filmer; ++k) {
        rad += träff[size_t(k)] ? u'1' : u'0';
        if (!träff[size_t(k)])
            continue;
        const filmpost& f = v.film[size_t(k)];
        r.träffar.push_back({nr, f.filmtitel, filmvärde(l, f), lista, qint8(k + 1), qint8(ikon(v, har_bild(f)))});
    }
    r.urvalsrad = std::move(rad);
    return r;
}

// One scan of one film list's volumes. A file that cannot be read is passed
// over and recorded in the result; files of another format are passed over
// and counted. Returns whether the scan was cancelled.
bool skanna(const Volymvandring& vandring, const Läge& l, qint32 lista, Sökresultat& r,
            const Sökmotor::Framsteg& framsteg)
{
    auto pröva = [&l, lista](const Volymplats& plats, const volympost& v, Volymstatus) {
        return pröva_volym(l, plats, v, lista);
    };
    auto besök = [&](const Volymplats&, const volympost&, Volymstatus, Volymfynd&& fynd) {
        if (fynd.urvalsrad.isEmpty())
            return true;
        r.urvalsrader.append(std::move(fynd.urvalsrad));
        std::move(fynd.träffar.begin(), fynd.träffar.end(), std::back_inserter(r.träffar));
        return !l.p.chkstannaförsta;
    };
    const Vandringsresultat vr = vandring.kör_med_steg(pröva, besök, framsteg);
    r.fel.append(vr.fel);
    return vr.avbruten;
}

// The film lists' volumes, one walk per film list with volumes, in the
// program's order of film lists.
QList<std::pair<QString, QList<Volymplats>>> per_filmlista(const Volymvandring& alla)
{
    QList<std::pair<QString, QList<Volymplats>>> listor;
    for (const Volymplats& plats : alla.platserna()) {
        if (listor.isEmpty() || listor.back().first != plats.filmlista)
            listor.append({plats.filmlista, {}});
        listor.back().second.append(plats);
    }
    return listor;
}

} // namespace

Sökresultat Sökmotor::kör(Sökparametrar p, const Framsteg& framsteg, const Listbyte& listbyte)
{
    Sökresultat r;
    if (m_pågår) {
        r.utfall = Sökresultat::Utfall::Upptagen;
        return r;
    }
    auto vägra = [&](const QString& text) {
        r.utfall = Sökresultat::Utfall::Vägrad;
        r.meddelande = utrop(text);
        return r;
    };
    const QString mapp = p.filmlistmapp.isEmpty() ? filmlistor::filmlistmapp(p.combofilmlista) : p.filmlistmapp;
    std::optional<Volymvandring> filmlista;
    if (!p.chkallafilmlistor) {
        filmlista = Volymvandring::filmlista(mapp);
        if (filmlista->antal() == 0)
            return vägra(k_tom_filmlista);
    }
    if (p.chksök_urval && p.chkallafilmlistor)
        return vägra(k_urval_och_alla);

    m_pågår = true;
    struct Frigör {
        bool& flagga;
        ~Frigör() { flagga = false; }
    } frigör{m_pågår};

    // The search time of the time fields, converted once for the whole run.
    double söktal = 0;
    QString tal_text, etikett;
    if (tidsfält(p.fältkod)) {
        const Tidsomvandling t = konvertera_tid(p.txtsöktext);
        if (t.text != p.txtsöktext)
            r.txtsöktext = p.txtsöktext = t.text;
        r.sökvärde_tal = tal_text = t.tal;
        r.lblkonverteradtid = etikett = t.etikett;
        söktal = listview::ledande_tal(t.tal);
    }
    const Kriterium* k = kriterium(p.fältkod);
    // "*" first searches the volumes' notes; the star is taken out of the box,
    // so the next search is a plot search again unless it is typed anew.
    if (k && k->kod == KodÖvrigtext && p.txtsöktext.startsWith(u'*')) {
        r.txtsöktext = p.txtsöktext = p.txtsöktext.mid(1);
        k = &volymanteckningar();
    }

    app().avbryt_begärt = false;
    QElapsedTimer klocka;
    klocka.start();
    r.flerlistresultat = p.chkallafilmlistor;

    // A code no entry offers runs no criterion: zero hits.
    if (k) {
        const Läge l(p, *k, söktal);
        std::optional<Timglas> timglas;
        bool förberedd = false;
        // Caption and the criterion's own refusal, once per run, before the
        // first volume is read.
        auto förbered = [&] {
            förberedd = true;
            r.fönstertext = fönstertext(l, tal_text, etikett);
            r.meddelande = saknat_sökvärde(l);
            if (!r.meddelande && k->indata != Indata::Datum)
                timglas.emplace();
            return !r.meddelande;
        };
        bool avbruten = false;
        if (p.chkallafilmlistor) {
            for (const auto& [namn, platser] : per_filmlista(Volymvandring::alla_filmlistor())) {
                if (!förberedd && !förbered())
                    break;
                r.senaste_filmlista = namn;
                if (listbyte)
                    listbyte(namn);
                r.filmlistor.append(namn);
                avbruten = skanna(Volymvandring::platser(platser), l, qint32(r.filmlistor.size() - 1), r, framsteg);
                if (avbruten)
                    break;
            }
        } else {
            r.filmlistor.append(p.combofilmlista);
            if (förbered()) {
                const Volymvandring vandring = p.chksök_urval ? Volymvandring::urval(mapp, p.urval) : *filmlista;
                avbruten = skanna(vandring, l, 0, r, framsteg);
            }
        }
        if (avbruten)
            r.utfall = Sökresultat::Utfall::Avbruten;
        // One message after the run names every file passed over.
        if (!r.fel.isEmpty())
            r.meddelande = oläsbara_filer(r.fel, p.chkallafilmlistor);
    } else if (!p.chkallafilmlistor) {
        r.filmlistor.append(p.combofilmlista);
    }

    r.sekunder = double(klocka.nsecsElapsed()) / 1e9;
    r.lbltid = tidtext(r.sekunder, r.antal());
    return r;
}
