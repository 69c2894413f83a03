#include "listkontroll.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/filmlistdata.h"
#include "core/postfil.h"
#include "core/text.h"
#include "core/textfalt.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "core/volymvandring.h"
#include "vardelistor.h"

#include <QDir>
#include <QFileInfo>

namespace valuelists {

namespace {

// The value of list k's data field for film slot i (0-based) of a volume.
QString fältvärde(int k, const volympost& v, int i)
{
    return textfält(värdelistbeskrivningar().at(k).titelnummer).i(v, i);
}

// A list file as its readers see it: the first value is the marker, every
// further value a value of the list.
struct Listfil {
    QString märke;
    QStringList värden;
};

Listfil läs_hel_listfil(const QString& sökväg)
{
    Postläsare in = Postläsare::från_fil(sökväg);
    Listfil fil;
    if (!in.slut())
        fil.märke = in.läs_text();
    while (!in.slut())
        fil.värden << in.läs_text();
    return fil;
}

// A value read from a list file, written so that it reads back the same. Only
// a value read bare can hold a double quote; it has no comma, line break or
// surrounding blank either, so it is written bare again.
void skriv_läst_värde(Postskrivare& ut, const QString& v)
{
    if (v.contains(u'"'))
        ut.rad(v);
    else
        ut.text(v);
}

// Writes the whole file afresh, so that a file that ended inside a quote or
// without its last line end cannot take in the values behind it. A file
// without a marker (empty, or an empty first line) gets the list marker, so
// that its first value stays a value; any other marker is kept as it was.
void skriv_hel_listfil(const QString& sökväg, const Listfil& fil)
{
    Postskrivare ut;
    skriv_läst_värde(ut, fil.märke.isEmpty() ? k_listmärke : fil.märke);
    for (const QString& v : fil.värden)
        skriv_läst_värde(ut, v);
    // Written beside the list file and renamed over it only when complete.
    textfil::skriv(sökväg, ut.innehåll());
}

bool lika_utan_skiftläge(const QString& a, const QString& b) { return a.toLower() == b.toLower(); }

} // namespace

QStringList volymfiler() { return app().del<Filmlistdata>().volymfiler(); }

Skanning skanna_data(int k, const std::function<void(const QString&)>& ge, const Framsteg& framsteg)
{
    Skanning s;
    app().avbryt_begärt = false;
    // Any file that cannot be read ends the scan; files of another format are
    // passed over and counted.
    Volymvandring vandring = Volymvandring::filer(app().aktuell_filmlistmapp, volymfiler());
    vandring.stanna_vid_fel();
    // The progress is told after each file and the cancel flag looked at then:
    // before the next file, and once more after the last.
    auto efter_fil = [&](qint32 gjorda, qint32 totalt) {
        if (framsteg)
            framsteg(int(gjorda), int(totalt));
        if (app().avbryt_begärt) {
            app().avbryt_begärt = false;
            return false;
        }
        return true;
    };
    const Vandringsresultat r = vandring.kör(
        [&](const Volymplats&, const volympost& post, Volymstatus) {
            for (int i = 0; i < post.filmantal && i < k_max_filmer; ++i) {
                const QString v = fältvärde(k, post, i);
                if (k == 10) {
                    for (const QString& ord : Module2::dela_text(v, QStringLiteral(", ")))
                        if (!ord.isEmpty())
                            ge(ord);
                } else {
                    ge(v);
                }
            }
            return true;
        },
        [&](qint32 klara, qint32 totalt) { return klara == 0 || efter_fil(klara, totalt); });
    s.överhoppade = r.äldre_format;
    if (!r.fel.isEmpty()) {
        const Vandringsfel& f = r.fel.first();
        throw Fel(f.nummer, f.namn() + QStringLiteral(": ") + f.text);
    }
    s.avbruten = r.avbruten || (vandring.antal() > 0 && !efter_fil(vandring.antal(), vandring.antal()));
    return s;
}

QStringList listfilens_värden(const QString& sökväg)
{
    if (!QFileInfo::exists(sökväg))
        throw Fel(Fel::FilenSaknas);
    return läs_hel_listfil(sökväg).värden;
}

Kontrollresultat saknade_värden(int k, const QString& listfil, const Framsteg& framsteg)
{
    QStringList kända;
    for (const QString& v : listfilens_värden(listfil))
        kända << v.toLower();
    Kontrollresultat r;
    QStringList funna;  // lower-cased entries of r.värden
    r.skanning = skanna_data(
        k,
        [&](const QString& v) {
            if (v.isEmpty())
                return;
            const QString l = v.toLower();
            if (kända.contains(l) || funna.contains(l))
                return;
            r.värden << v;
            funna << l;
        },
        framsteg);
    return r;
}

Kontrollresultat oanvända_värden(int k, const QString& listfil, const Framsteg& framsteg)
{
    Kontrollresultat r;
    r.värden = listfilens_värden(listfil);
    r.skanning = skanna_data(
        k,
        [&](const QString& v) {
            for (qsizetype i = 0; i < r.värden.size(); ++i) {
                if (lika_utan_skiftläge(r.värden[i], v)) {
                    r.värden.removeAt(i);
                    return;
                }
            }
        },
        framsteg);
    return r;
}

void lägg_till_i_listfil(const QString& listfil, const QStringList& värden)
{
    if (!QFileInfo::exists(listfil))
        throw Fel(Fel::FilenSaknas);
    Listfil fil = läs_hel_listfil(listfil);
    for (const QString& v : värden)
        fil.värden << listvärde(v);
    skriv_hel_listfil(listfil, fil);
}

void ta_bort_ur_listfil(const QString& listfil, const QStringList& bort)
{
    if (!QFileInfo::exists(listfil))
        throw Fel(Fel::FilenSaknas);
    Listfil fil = läs_hel_listfil(listfil);
    fil.värden.removeIf([&](const QString& v) { return bort.contains(v); });
    skriv_hel_listfil(listfil, fil);
}

void klistra_in_listfil(const QString& från, const QString& till)
{
    if (!QFileInfo::exists(från) || !QFileInfo::exists(till))
        throw Fel(Fel::FilenSaknas);
    Postläsare in = Postläsare::från_fil(från);
    in.läs_text();  // the marker, dropped unchecked; an empty file is an error
    QStringList värden;
    while (!in.slut())
        värden << in.läs_text();
    lägg_till_i_listfil(till, värden);
}

void lägg_till_från_editorn(int n, const QString& värde)
{
    värdelista& l = värdelistor().listor.at(n);
    const QString v = listvärde(värde);
    l.lägg_till(v);
    const QString fil = listfil(n);
    if (QFileInfo::exists(fil))
        lägg_till_i_listfil(fil, {v});
    else
        textfil::skriv(fil, listfil_innehåll(l.värden()));
}

void ta_bort_från_editorn(int n, QString värde)
{
    värdelista& l = värdelistor().listor.at(n);
    if (const int i = int(l.värden().indexOf(värde)); i >= 0)
        l.ta_bort(i);
    const QString fil = listfil(n);
    if (!QFileInfo::exists(fil)) {
        textfil::skriv(fil, listfil_innehåll(l.värden()));
        return;
    }
    // The file may hold values the list in memory lacks (a file the store
    // did not take, for one without its marker): each of them stays.
    Listfil innehåll = läs_hel_listfil(fil);
    if (const qsizetype i = innehåll.värden.indexOf(värde); i >= 0)
        innehåll.värden.removeAt(i);
    skriv_hel_listfil(fil, innehåll);
}

QString överhoppade_text(const Skanning& s)
{
    if (s.överhoppade == 0)
        return QString();
    return QStringLiteral("\n(%1 volymfiler i ett äldre format lästes inte.)").arg(s.överhoppade);
}

Automatisk_kontroll kontrollera_alla_listor(const QString& mapp, const Framsteg& framsteg)
{
    Automatisk_kontroll r;
    for (int k = 0; k < k_antal_värdelistor; ++k) {
        r.lista = k;
        const QString fil = mapp + värdelistbeskrivningar()[k].filnamn;
        Kontrollresultat funna;
        try {
            funna = saknade_värden(k, fil, framsteg);
        } catch (const Fel& f) {
            r.läsfel = true;
            r.fel = f;
            return r;
        }
        r.överhoppade = funna.skanning.överhoppade;
        if (funna.skanning.avbruten) {
            r.avbruten = true;
            return r;
        }
        if (funna.värden.isEmpty())
            continue;
        r.hittade += int(funna.värden.size());
        try {
            lägg_till_i_listfil(fil, funna.värden);
            r.tillagda += int(funna.värden.size());
        } catch (const Fel& f) {
            r.ej_ändrade << f.felrad(QStringLiteral("''") + värdelistnamn(k) + QStringLiteral("''"));
        }
    }
    return r;
}

ui::Listtext automatiska_kontrollens_meddelande(const Automatisk_kontroll& r)
{
    QString t;
    if (r.avbruten)
        t = r.hittade == 0 ? QStringLiteral("Kontrollen avbröts innan alla listor hade gåtts igenom. Inga saknade "
                                            "värden hade hittats.")
                           : QStringLiteral("Kontrollen avbröts innan alla listor hade gåtts igenom. Hittills hittades "
                                            "%1 saknade värden, och %2 av dem lades till i listorna.")
                                 .arg(r.hittade)
                                 .arg(r.tillagda);
    else if (r.hittade == 0)
        t = QStringLiteral("Inga saknade värden kunde hittas i den aktuella filmlistan.");
    else if (r.tillagda == r.hittade)
        t = QStringLiteral("Totalt hittades %1 saknade värden. Alla lades till i listorna.").arg(r.hittade);
    else
        t = QStringLiteral("Totalt hittades %1 saknade värden. %2 av dem lades till i listorna.")
                .arg(r.hittade)
                .arg(r.tillagda);
    Skanning s;
    s.överhoppade = r.överhoppade;
    t += överhoppade_text(s);
    ui::Listtext m(t);
    if (!r.ej_ändrade.isEmpty())
        m.lista(QStringLiteral("\n\nDessa listor kunde inte ändras, och deras värden lades inte till:\n"), r.ej_ändrade);
    return m;
}

void ladda_om_listor()
{
    if (värdelistor().allalistor)
        open_listor();
    else
        Module2::ladda_filmlistans_listor();
}

} // namespace valuelists
