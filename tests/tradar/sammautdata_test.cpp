// Every pass that builds or writes files, run on one thread and on several over
// the same film list: the files it leaves and what it reports are the same,
// byte for byte (an export also when it is stopped part way; a pass that
// writes volumes may have written more ahead of a stop on several threads, and
// its own tests show that it reports them).
#include "backup_restore/sakerhetskopiefil.h"
#include "conversion/konvertering.h"
#include "conversion/stegtabell.h"
#include "core/textfil.h"
#include "core/volymvandring.h"
#include "maintenance/specialverktyg.h"
#include "statistics/statistik.h"
#include "exchange/exportval.h"
#include "exchange/listexport.h"
#include "exchange/textlista.h"
#include "filmlistmiljo.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <functional>

using namespace exchange;

namespace {

// What a pass left: every file under the folder it wrote into (name and
// bytes) and a line for what it reported.
struct Utdata {
    QMap<QString, QByteArray> filer;
    QString rapport;
    bool operator==(const Utdata&) const = default;
};

QMap<QString, QByteArray> filerna(const QString& mapp)
{
    QMap<QString, QByteArray> ut;
    QDirIterator it(mapp, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fil = it.next();
        QFile f(fil);
        ut.insert(QDir(mapp).relativeFilePath(fil), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return ut;
}

// A value of the main list: Swedish letters, markup, a character beyond
// Windows-1252 in a few rows, some empty.
QString värde(int rad, int kolumn)
{
    switch ((rad * 7 + kolumn) % 9) {
    case 0: return QString();
    case 1: return QStringLiteral("Åsa & Östen <%1>").arg(rad);
    case 2: return QStringLiteral("\"Citat\" 'enkla' %1").arg(kolumn);
    case 3: return rad % 997 == 5 ? QStringLiteral("日本 %1").arg(rad) : QStringLiteral("Vanlig text");
    default: return QStringLiteral("Film %1.%2").arg(rad).arg(kolumn);
    }
}

// The main list's rows, read in place as the export windows give them.
Listunderlag stor_lista(qint32 rader)
{
    Listunderlag u;
    u.huvud = {QStringLiteral("Standard"), QStringLiteral("2026-12-17"), false, QString(),
               QStringLiteral("%1 filmer").arg(rader), QStringLiteral("Sortering: Titel")};
    u.rubriker = QStringList{"Nr", "Titel", "År", "Övrigt"};
    u.titelkolumn = 1;
    auto celler = std::make_shared<std::vector<QStringList>>();
    for (qint32 r = 0; r < rader; ++r)
        celler->push_back({QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')), värde(r, 1), värde(r, 2),
                           värde(r, 3)});
    u.källrader = rader;
    u.källa = [celler](qint32 r, qsizetype k) { return QStringView((*celler)[size_t(r)].at(k)); };
    return u;
}

QString resultatrad(const specialverktyg::Resultat& r)
{
    QStringList skrivna;
    for (const QString& s : r.skrivna)
        skrivna << QFileInfo(s).fileName();
    return QStringLiteral("%1 %2 %3 %4 | %5 | %6")
        .arg(r.antal)
        .arg(r.äldre_format)
        .arg(r.avbruten)
        .arg(r.vägran, skrivna.join(u';'), r.fel.join(u';'));
}

Exportval html_val()
{
    Exportval v;
    v.imdb = true;
    v.egentext = QStringLiteral("Min <b>egen</b> text");
    return v;
}

} // namespace

class Sammautdata : public Filmlistmiljo {
protected:
    // Volumes of a few films each, one with a playing time that is no number
    // (where the text list's compilation stops), one of another format.
    void skriv_lista(int antal)
    {
        for (int nr = 1; nr <= antal; ++nr) {
            if (nr == 17) {
                skriv_annat_format(nr);
                continue;
            }
            QStringList titlar;
            for (int k = 0; k <= nr % 4; ++k)
                titlar << QStringLiteral("film %1.%2 – åke").arg(nr).arg(k + 1);
            volympost v = testvolym(titlar);
            v.bandtid = QStringLiteral("240");
            v.film[0].filmtid = nr == antal - 3 ? QStringLiteral("lång") : QStringLiteral("95");
            v.film[0].regissör = nr % 3 ? QStringLiteral("Åke Lind") : QStringLiteral("Eva åkesdotter");
            skriv_volym(nr, v);
        }
    }
};

TEST_F(Sammautdata, EnTrådOchFleraGerSammaByte)
{
    const QString ut = sökväg(QStringLiteral("Ut/"));
    const struct {
        const char* namn;
        std::function<QString()> kör;  // runs the pass into `ut`; returns its report
    } pass[] = {
        {"html-export",
         [&] {
             const Exportresultat r = skapa_htmlfil(stor_lista(5000), html_val(), QStringLiteral("https://h"),
                                                    ut + QStringLiteral("lista.htm"), {});
             return QStringLiteral("%1 %2 %3").arg(r.klar()).arg(r.rader).arg(r.avbruten);
         }},
        {"html-export stoppad",
         [&] {
             const Exportresultat r = skapa_htmlfil(stor_lista(5000), html_val(), QStringLiteral("https://h"),
                                                    ut + QStringLiteral("lista.htm"),
                                                    [](qint32 klara, qint32) { return klara < 2500; });
             return QStringLiteral("%1 %2 %3").arg(r.klar()).arg(r.rader).arg(r.avbruten);
         }},
        {"textexport",
         [&] {
             const Exportresultat r = text_enkel2(stor_lista(5000), Exportval{}, ut + QStringLiteral("lista.txt"), {});
             return QStringLiteral("%1 %2 %3").arg(r.klar()).arg(r.rader).arg(r.avbruten);
         }},
        {"sök och ersätt",
         [&] {
             specialverktyg::Ersättning e;
             e.fält = 35;  // the director
             e.gammalt = QStringLiteral("åke");
             e.nytt = QStringLiteral("Åke Öst");
             e.hela_ord = false;
             return resultatrad(specialverktyg::Sökersätt({mapp, false, {}}, e).kör());
         }},
        {"versala titlar i urvalet",
         [&] {
             const QStringList urval{QStringLiteral("0003") + QString(20, u'9'),
                                     QStringLiteral("0005") + QStringLiteral("01") + QString(18, u'0'),
                                     QStringLiteral("0067") + QString(20, u'9')};
             return resultatrad(specialverktyg::versala_titlar({mapp, true, urval}));
         }},
        {"säkerhetskopia och återställning",
         [&] {
             // The cut volume stops the list's backup; a list of its own
             // without it is backed up and restored.
             const auto s = säkerhetskopiering::Sammanställning({{QStringLiteral("Standard")}, ut, {}}).kör();
             QFile::remove(mapp + QStringLiteral("0040.flm"));
             const auto hel = säkerhetskopiering::Sammanställning({{QStringLiteral("Standard")}, ut, {}}).kör();
             const QString mål = ut + QStringLiteral("Återställd/");
             QDir().mkpath(mål);
             QFile::copy(ut + QStringLiteral("Standard.flm"), ut + QStringLiteral("Kopia.flm"));
             const auto å = säkerhetskopiering::Återställning::kör(ut + QStringLiteral("Kopia.flm"), mål);
             return QStringLiteral("%1 %2 %3 %4 | %5 %6 %7")
                 .arg(s.listor.value(0).skriven)
                 .arg(hel.listor.value(0).volymer)
                 .arg(s.listor.value(0).fel.join(u';'))
                 .arg(hel.listor.value(0).äldre_format.join(u';'))
                 .arg(å.skrivna.join(u';'))
                 .arg(å.fel.join(u';'))
                 .arg(å.avbruten);
         }},
        {"konvertering",
         [&] {
             const QString äldsta = QString::fromLatin1(konvertering::stegtabell().front().in);
             QFile prov(QStringLiteral(KV_KONV_DATA "/") + äldsta + QStringLiteral(".flm"));
             if (!prov.open(QIODevice::ReadOnly))
                 return QStringLiteral("inget prov");
             const QByteArray gammal = prov.readAll();
             QStringList filer;
             for (int nr = 1; nr <= 40; ++nr) {
                 filer << volymfilnamn(nr);
                 QFile f(ut + filer.back());
                 f.open(QIODevice::WriteOnly);
                 // One file cut short: it is named, left as it was.
                 f.write(nr == 13 ? gammal.left(gammal.size() / 2) : gammal);
             }
             filer << QStringLiteral("0041.flm");  // named, missing
             const konvertering::Konverteringsresultat r =
                 konvertering::Filuppdatering(ut, filer, konvertering::Konverteringsval{}).kör();
             QStringList kopior;
             for (const QString& k : r.kopior)
                 kopior << QFileInfo(k).fileName();
             return QStringLiteral("%1 | %2 | %3 | %4")
                 .arg(r.konverterade.join(u';'), kopior.join(u';'))
                 .arg(r.aktuella)
                 .arg(r.felrapport());
         }},
        {"statistik",
         [&] {
             statistik::Statistikpass pass;
             pass.mapp = mapp;
             pass.filer = QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name);
             pass.värden = statistik::aktuella_kategorivärden();
             for (QStringList& lista : pass.värden)
                 lista << QStringLiteral("Åke Lind") << QStringLiteral("Eva");
             statistik::Statistikräknare r;
             const Vandringsresultat v = pass.kör(r);
             QStringList tabeller;
             for (const statistik::Kategoritabell& t : r.tabell) {
                 QStringList antal;
                 for (double a : t.antal)
                     antal << QString::number(a);
                 tabeller << antal.join(u',') + u'/' + QString::number(t.ej_angett);
             }
             QStringList betyg;
             for (double b : r.antal_betyg)
                 betyg << QString::number(b);
             return QStringList{QString::number(r.antal_filmer), QString::number(r.total_filmtid),
                                QString::number(r.total_ledig_tid), QString::number(r.total_volymtid),
                                QString::number(r.total_kostnad), QString::number(r.antal_lp),
                                QString::number(r.längsta_filmtid) + r.längstafilmnr + r.längsta_filmtitel,
                                QString::number(r.kortaste_filmtid) + r.kortastefilmnr + r.kortaste_filmtitel,
                                r.lägsta_filmår + r.tidigastefilmårnr + r.senaste_filmår + r.senastefilmårnr,
                                betyg.join(u','), QString::number(r.betygsumma), tabeller.join(u';'),
                                r.okänd_bandtid.join(u','), v.felrapport()}
                 .join(u'|');
         }},
        {"textlista",
         [&] {
             Textlistval val;
             val.filmlistnamn = QStringLiteral("Standard");
             val.mapp = mapp;
             val.datum = QStringLiteral("2026-12-17");
             val.volymuppgifter.fill(true);
             val.filmuppgifter.fill(true);
             const Textlistresultat r = skriv_textlista(val, ut + QStringLiteral("filmlist.txt"), {});
             return QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(r.klar())
                 .arg(r.volymer)
                 .arg(r.filmer)
                 .arg(r.äldre_format)
                 .arg(r.sammanställningsfel ? r.sammanställningsfel->nummer : 0)
                 .arg(QFileInfo(r.felfil).fileName());
         }},
    };
    skriv_lista(70);
    // A volume cut short, which every pass names as it fails.
    skriv_fil("Filmer/Standard/0040.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n3\r\n");
    const QMap<QString, QByteArray> listan = filerna(mapp);
    for (const auto& p : pass) {
        SCOPED_TRACE(p.namn);
        auto kör = [&](int trådar) {
            Vandringstrådar t(trådar);
            QDir(ut).removeRecursively();
            QDir().mkpath(ut);
            // The film list as it was before every run.
            QDir(mapp).removeRecursively();
            for (auto it = listan.begin(); it != listan.end(); ++it)
                skriv_fil("Filmer/Standard/" + it.key(), it.value());
            Utdata u;
            u.rapport = p.kör();
            u.filer = filerna(ut);
            for (auto [namn, bytes] : filerna(mapp).asKeyValueRange())
                u.filer.insert(QStringLiteral("lista/") + namn, bytes);
            return u;
        };
        const Utdata en = kör(1);
        ASSERT_FALSE(en.filer.isEmpty());
        EXPECT_EQ(kör(4), en);
        EXPECT_EQ(kör(8), en);
    }
}

// The export files are the writers' lines, whole: the blocks built apart join
// into exactly the document one writer makes, in the encoding the whole text
// takes.
TEST_F(Sammautdata, ExportfilernaÄrRadernaHela)
{
    Vandringstrådar t(4);
    const Listunderlag u = stor_lista(3000);
    const QString html = sökväg(QStringLiteral("lista.htm")), text = sökväg(QStringLiteral("lista.txt"));
    ASSERT_TRUE(skapa_htmlfil(u, html_val(), QStringLiteral("https://h"), html, {}).klar());
    ASSERT_TRUE(text_enkel2(u, Exportval{}, text, {}).klar());
    auto hela = [](const QStringList& rader) {
        return textfil::koda(rader.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    };
    EXPECT_EQ(läs_fil(QStringLiteral("lista.htm")), hela(filmlista_html(u, html_val(), QStringLiteral("https://h"), {})));
    EXPECT_EQ(läs_fil(QStringLiteral("lista.txt")), hela(filmlista_text(u, Exportval{}, {})));
    // The few rows beyond Windows-1252 make the text file UTF-8; the HTML
    // writes them as references and stays in the older encoding.
    EXPECT_TRUE(läs_fil(QStringLiteral("lista.txt")).contains("日本"));
    EXPECT_FALSE(läs_fil(QStringLiteral("lista.htm")).contains("日本"));
}

// An export stopped at any moment, also while blocks are being built on the
// calling thread and the others, leaves the document of the rows it reports,
// whole and in order.
TEST_F(Sammautdata, StoppadExportLämnarDeRaderDenNämner)
{
    Vandringstrådar t(4);
    const Listunderlag u = stor_lista(20000);
    const QString html = sökväg(QStringLiteral("lista.htm"));
    // Stopped at the first question, or at a later one: the moments are
    // counted in the export's own questions, not in time, so every stop
    // comes before the export's end on any machine.
    for (const int vid_frågan : {1, 2, 5, 15}) {
        SCOPED_TRACE(vid_frågan);
        int frågor = 0;
        const Exportresultat r = skapa_htmlfil(u, html_val(), QStringLiteral("https://h"), html,
                                               [&](qint32, qint32) { return ++frågor < vid_frågan; });
        ASSERT_TRUE(r.klar());
        ASSERT_TRUE(r.avbruten);
        Listunderlag del = u;
        del.källrader = r.rader;
        const QStringList rader = filmlista_html(del, html_val(), QStringLiteral("https://h"), {});
        EXPECT_EQ(läs_fil(QStringLiteral("lista.htm")),
                  textfil::koda(rader.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
}
