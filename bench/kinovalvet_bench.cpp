// Measures the main list on a large generated film list: the floor (reading
// every volume file's bytes on one thread; the same on all cores is printed
// beside it), the full load in detailed and in simple mode through the list
// view's own load, a sort by a column click, the quick search for a text in the
// last rows, the overview of all film lists over three such lists, the search
// engine (a title word, a category, and a title word over the three film
// lists), the search and replace of one field, the statistics pass, the HTML
// export, the backup file and the conversion of the oldest volume format, each against the one-thread floor of the same
// files, a list at the format's limit (every volume full, every value filled)
// with the peak memory of its load, and the peak resident memory. The walk's
// threads follow the cores the process may run on, or KINOVALVET_THREADS.
// The time a cancel takes to be heard is measured in the limit list's load and
// in each pass that writes (the export's both with its file in memory and on
// the disk, where syncing the rows it built before the stop takes its own time).
//
// With --belastning another process keeps every core busy for the whole run
// (a thread per core spinning), as other programs on a busy machine would: the
// floors are measured under the same load, so each ratio says what the load
// costs the walk beyond what it costs one thread.
//
//   kinovalvet-bench [--smoke] [--volymer N] [--filmer M] [--utan-gräns] [--belastning]
#include "backup_restore/sakerhetskopiefil.h"
#include "conversion/konvertering.h"
#include "conversion/stegtabell.h"
#include "statistics/statistik.h"
#include "core/app.h"
#include "core/installningar.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "core/volymvandring.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "exchange/ui/frmexport.h"
#include "exchange/ui/sparsteg.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/frmfilmlista_alla.h"
#include "listview/ui/laddning.h"
#include "pictures/miniatyr.h"
#include "search_engine/sokmotor.h"
#include "persons/meriter.h"
#include "persons/personpost.h"
#include "maintenance/specialverktyg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// A small deterministic generator, so every run lists the same films.
struct Slump {
    quint64 s = 0x2545F4914F6CDD1DULL;
    quint32 nästa()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return quint32(s >> 11);
    }
    int under(int n) { return int(nästa() % quint32(n)); }
    template <class T, size_t N> const T& välj(const T (&a)[N]) { return a[under(int(N))]; }
};

const char* const k_ord[] = {"Sjön", "Den", "Tysta", "Natten", "Över", "Staden", "Älven", "Skogen", "Hämnd",
                             "Kärlek", "Resan", "Mörkret", "Sista", "Sommaren", "Vintern", "Ön", "Brodern",
                             "Jakten", "Hjärtat", "Kusten", "Vägen", "Spegeln", "Flykten", "Drömmen"};
const char* const k_kategorier[] = {"Drama", "Komedi", "Thriller", "Skräck", "Äventyr", "Dokumentär", "Västern",
                                    "Krig", "Musikal", "Science fiction", "Animerat", "Romantik"};
const char* const k_länder[] = {"Sverige", "USA", "Frankrike", "Storbritannien", "Danmark", "Norge", "Italien"};
const char* const k_språk[] = {"Svenska", "Engelska", "Franska", "Danska", "Norska", "Italienska"};
const char* const k_studior[] = {"Nordisk Film", "Svensk Filmindustri", "Sandrews", "Europa Film", "Paramount"};

QString titel(Slump& r)
{
    QString t = QString::fromUtf8(r.välj(k_ord));
    const int n = 1 + r.under(4);
    for (int i = 0; i < n; ++i)
        t += u' ' + QString::fromUtf8(r.välj(k_ord)).toLower();
    return t;
}

void skapa_filmlista(const QString& mapp, int volymer, int filmer_per_volym)
{
    QDir().mkpath(mapp);
    Slump r;
    for (int nr = 1; nr <= volymer; ++nr) {
        volympost v;
        Module1::töm_volympost(v);
        v.arkivnr = QStringLiteral("A-%1").arg(nr);
        v.filmantal = qint16(filmer_per_volym);
        v.bandtid = QStringLiteral("240");
        v.ledigtid = QString::number(r.under(60));
        v.filmformat = r.under(2) ? QStringLiteral("VHS") : QStringLiteral("DVD");
        v.kostnad = QString::number(49 + r.under(150));
        v.köpfilm = Värde::tal(r.under(3) == 0 ? -1 : 0);
        if (r.under(50) == 0) {
            v.utlånad = -1;
            v.utlånad_till = QStringLiteral("Åsa Öberg");
            v.utlånaddatum = QStringLiteral("2024-03-01");
            v.utlånad_återlämning = QStringLiteral("2024-04-01");
        }
        for (int j = 0; j < filmer_per_volym; ++j) {
            filmpost& f = v.film[j];
            f.filmtitel = titel(r);
            f.orginaltitel = r.under(3) == 0 ? titel(r) : QString();
            f.skådespelare = QStringLiteral("Anna Ström, Björn Ågren, Cecilia Lövgren");
            f.regissör = QStringLiteral("Göran Näslund");
            f.kategori = QString::fromUtf8(r.välj(k_kategorier));
            f.kategori2 = QString::fromUtf8(r.välj(k_kategorier));
            f.betyg = qint16(r.under(7) - 1);
            f.år = QString::number(1930 + r.under(95));
            f.filmtid = QString::number(70 + r.under(110));
            f.hastighet = qint16(r.under(3) - 1);
            f.ljud = QStringLiteral("Stereo");
            f.bildformat = QStringLiteral("16:9");
            f.seddatum = QStringLiteral("2023-%1-%2").arg(1 + r.under(12), 2, 10, QLatin1Char('0')).arg(1 + r.under(28), 2, 10, QLatin1Char('0'));
            f.köpdatum = QStringLiteral("2019-06-15");
            f.nyckelord = QStringLiteral("sommar, skärgård, vänskap");
            f.studio = QString::fromUtf8(r.välj(k_studior));
            f.land = QString::fromUtf8(r.välj(k_länder));
            f.textspråk = QString::fromUtf8(r.välj(k_språk));
            f.dialogspråk = QString::fromUtf8(r.välj(k_språk));
            f.övrigt = QStringLiteral("En lång anteckning om filmen, var den köptes och vad som hände.");
            f.videokvalitet = QStringLiteral("Bra");
            f.åldersgräns = QStringLiteral("15 år");
            f.färgfilm = QStringLiteral("Färg");
            f.artikelnr = QStringLiteral("SE-%1").arg(nr * 100 + j);
            if (r.under(4) == 0)
                f.bildsökväg1 = QStringLiteral("bild%1_%2.jpg").arg(nr).arg(j);
        }
        if (nr == volymer)
            v.film[filmer_per_volym - 1].filmtitel = QStringLiteral("Allra sista filmen i listan");
        QFile fil(mapp + volymfilnamn(nr));
        if (!fil.open(QIODevice::WriteOnly) || fil.write(textfil::koda(Module3::volymfil_innehåll(v))) < 0) {
            std::fprintf(stderr, "kan inte skriva %s\n", qPrintable(fil.fileName()));
            std::exit(2);
        }
    }
}

// A volume at the format's limit: twenty films, every value filled with a text
// of the length such a value has when it is used (long for the notes, the
// actors and the links), so the file is as large as real use makes one.
void skapa_fulla_filmlista(const QString& mapp, int volymer)
{
    QDir().mkpath(mapp);
    Slump r;
    auto ord = [&](int n) {
        QString t = QString::fromUtf8(r.välj(k_ord));
        for (int i = 1; i < n; ++i)
            t += u' ' + QString::fromUtf8(r.välj(k_ord)).toLower();
        return t;
    };
    const QString anteckning =
        QStringLiteral("En lång anteckning om filmen, var den köptes, vem som rekommenderade den och vad som hände "
                       "när den visades första gången för vännerna i skärgården sommaren innan.");
    for (int nr = 1; nr <= volymer; ++nr) {
        volympost v;
        Module1::töm_volympost(v);
        v.arkivnr = QStringLiteral("A-%1").arg(nr);
        v.köpfilm = Värde::tal(-1);
        v.filmantal = k_max_filmer;
        v.bandtid = QStringLiteral("480");
        v.utlånad = -1;
        v.utlånad_till = QStringLiteral("Åsa Öberg");
        v.utlånaddatum = QStringLiteral("2024-03-01");
        v.utlånad_återlämning = QStringLiteral("2024-04-01");
        v.anteckningar = anteckning;
        v.kostnad = QString::number(49 + r.under(150));
        v.filmformat = QStringLiteral("DVD");
        v.filmövrigt = anteckning;
        v.egen_titel = ord(3);
        v.ledigtid = QString::number(r.under(60));
        for (QString* t : {&v.valfri1, &v.valfri2, &v.valfri3, &v.valfri4, &v.valfri5, &v.valfri6, &v.valfri7,
                           &v.valfri8})
            *t = ord(2);
        v.valfri9 = -1;
        v.valfri10 = -1;
        v.inköpsställe = QStringLiteral("Skivhandeln vid torget");
        v.omslagstyp = QStringLiteral("Plastfodral");
        for (int j = 0; j < k_max_filmer; ++j) {
            filmpost& f = v.film[j];
            f.filmtitel = ord(1 + r.under(5));
            f.skådespelare = QStringLiteral("Anna Ström, Björn Ågren, Cecilia Lövgren, David Öst, Erika Ås, Fredrik Ek");
            f.regissör = QStringLiteral("Göran Näslund");
            f.manus = QStringLiteral("Helena Hägg, Ingvar Ulf");
            f.musik = QStringLiteral("Jonas Järv");
            f.producent = QStringLiteral("Karin Kvist");
            f.historia = QStringLiteral("Efter en roman av Lars Lind");
            f.klippare = QStringLiteral("Maria Mörk");
            f.år = QString::number(1930 + r.under(95));
            f.filmtid = QString::number(70 + r.under(110));
            f.kategori = QString::fromUtf8(r.välj(k_kategorier));
            f.kategori2 = QString::fromUtf8(r.välj(k_kategorier));
            f.betyg = qint16(1 + r.under(5));
            f.övrigt = anteckning;
            f.slogan = ord(6);
            f.övrigt2 = anteckning;
            f.hastighet = qint16(r.under(2));
            f.ljud = QStringLiteral("Dolby Digital 5.1");
            f.bildformat = QStringLiteral("16:9");
            f.köpdatum = QStringLiteral("2019-06-15");
            f.seddatum = QStringLiteral("2023-%1-%2").arg(1 + r.under(12), 2, 10, QLatin1Char('0')).arg(1 + r.under(28), 2, 10, QLatin1Char('0'));
            f.orginaltitel = ord(1 + r.under(4));
            f.studio = QString::fromUtf8(r.välj(k_studior));
            f.land = QString::fromUtf8(r.välj(k_länder));
            f.dialogspråk = QString::fromUtf8(r.välj(k_språk));
            f.textspråk = QString::fromUtf8(r.välj(k_språk));
            f.färgfilm = QStringLiteral("Färg");
            f.starttid = QStringLiteral("0:00");
            f.stopptid = QStringLiteral("1:45");
            f.nyckelord = QStringLiteral("sommar, skärgård, vänskap, hämnd, resa");
            f.länkar = QStringLiteral("0001|1|Första filmen|0002|3|En annan film|");
            f.bildsökväg1 = QStringLiteral("bild%1_%2a.jpg").arg(nr).arg(j);
            f.bildsökväg2 = QStringLiteral("bild%1_%2b.jpg").arg(nr).arg(j);
            f.bildsökväg3 = QStringLiteral("bild%1_%2c.jpg").arg(nr).arg(j);
            f.videokvalitet = QStringLiteral("Mycket bra");
            f.åldersgräns = QStringLiteral("15 år");
            f.artikelnr = QStringLiteral("SE-%1").arg(nr * 100 + j);
            f.filmlänk = QStringLiteral("https://example.org/film/%1/%2").arg(nr).arg(j);
        }
        QFile fil(mapp + volymfilnamn(nr));
        if (!fil.open(QIODevice::WriteOnly) || fil.write(textfil::koda(Module3::volymfil_innehåll(v))) < 0) {
            std::fprintf(stderr, "kan inte skriva %s\n", qPrintable(fil.fileName()));
            std::exit(2);
        }
    }
}

// Resets the peak resident memory to what is resident now, so that a later
// reading covers only what came after; false where the system cannot.
bool nollställ_toppminne()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

double nu_minne_mb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& rad : f.readAll().split('\n'))
        if (rad.startsWith("VmRSS:"))
            return rad.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double topp_minne_mb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& rad : f.readAll().split('\n'))
        if (rad.startsWith("VmHWM:"))
            return rad.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Pictures of 1600 x 1200 as a camera gives them: a gradient with fine detail,
// so that the JPEG decoder has real work. Each picture differs a little.
QStringList skapa_bilder(const QString& mapp, int antal)
{
    QDir().mkpath(mapp);
    QStringList filer;
    QImage bild(1600, 1200, QImage::Format_RGB32);
    Slump r;
    for (int i = 0; i < antal; ++i) {
        for (int y = 0; y < bild.height(); ++y) {
            auto* rad = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < bild.width(); ++x)
                rad[x] = qRgb((x / 7 + i * 13) & 0xff, (y / 5 + (x ^ y)) & 0xff, int(r.nästa() & 0x3f) + (y * 191 / 1200));
        }
        const QString fil = mapp + QStringLiteral("bild%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        if (!bild.save(fil, "JPG", 85)) {
            std::fprintf(stderr, "kan inte skriva %s\n", qPrintable(fil));
            std::exit(2);
        }
        filer << fil;
    }
    return filer;
}

// Reads every volume file's bytes of the folders; returns the milliseconds.
double läsgolv(const QStringList& mappar, qint64* bytes = nullptr, qint64* filer = nullptr)
{
    QElapsedTimer t;
    t.start();
    qint64 b = 0, n = 0;
    for (const QString& mapp : mappar) {
        for (const QString& namn : QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name)) {
            QFile f(mapp + namn);
            if (f.open(QIODevice::ReadOnly)) {
                b += f.readAll().size();
                ++n;
            }
        }
    }
    if (bytes)
        *bytes = b;
    if (filer)
        *filer = n;
    return ms(t);
}

// The same bytes as läsgolv read on as many threads as the walk uses, each
// taking the next file: what the machine's reading alone allows.
double läsgolv_alla_kärnor(const QStringList& mappar)
{
    QStringList filer;
    for (const QString& mapp : mappar)
        for (const QString& namn : QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name))
            filer << mapp + namn;
    QElapsedTimer t;
    t.start();
    std::atomic<qsizetype> nästa{0};
    std::atomic<qint64> bytes{0};
    std::vector<std::thread> trådar;
    for (int i = 0; i < Volymvandring::standard_trådar(); ++i)
        trådar.emplace_back([&] {
            qint64 b = 0;
            for (qsizetype k = nästa++; k < filer.size(); k = nästa++) {
                QFile f(filer[k]);
                if (f.open(QIODevice::ReadOnly))
                    b += f.readAll().size();
            }
            bytes += b;
        });
    for (std::thread& tr : trådar)
        tr.join();
    return ms(t);
}

// One search as the search window runs it (events let through as it goes);
// prints its time against the floor and returns the ratio, or -1 when it found
// nothing.
double mät_sökning(const char* namn, const Sökparametrar& p, double golv)
{
    QElapsedTimer t;
    t.start();
    const Sökresultat r = Sökmotor().kör(p);
    const double tid = ms(t);
    std::printf("%s: %.1f ms (%lld hits, %lld entries) floor %.1f ms ratio %.2f\n", namn, tid, qlonglong(r.antal()),
                qlonglong(r.urvalsrader.size()), golv, tid / golv);
    if (r.utfall != Sökresultat::Utfall::Klar || r.antal() == 0) {
        std::fprintf(stderr, "%s: no hits\n", namn);
        return -1;
    }
    return tid / golv;
}

// The load of --belastning, run as a process of its own: a spinning thread per
// core the process may run on, until its standard input closes (the bench
// ends it, or the bench is gone).
int snurra()
{
    std::atomic<bool> sluta{false};
    std::vector<std::thread> trådar;
    for (int i = 0; i < Volymvandring::tillgängliga_kärnor(); ++i)
        trådar.emplace_back([&] {
            volatile quint64 x = 0;
            while (!sluta.load(std::memory_order_relaxed))
                x = x * 6364136223846793005ULL + 1;
        });
    std::string rad;
    while (std::getline(std::cin, rad)) {
    }
    sluta = true;
    for (std::thread& t : trådar)
        t.join();
    return 0;
}

// How long a pass takes to hear a cancel: the cancel is asked for from another
// thread `efter` ms into the pass (as the cancel button's Yes sets the flag),
// and the pass's progress callback answers it. Returns the milliseconds from
// then until the pass has returned, or -1 when the pass ended first.
double mät_avbrott(const char* namn, double efter,
                   const std::function<void(const std::function<bool(qint32, qint32)>&)>& pass)
{
    std::atomic<bool> begärt{false};
    std::atomic<qint64> begärt_ns{0};
    QElapsedTimer klocka;
    klocka.start();
    std::atomic<bool> klar{false};
    std::thread knapp([&] {
        const auto slut = std::chrono::steady_clock::now() + std::chrono::microseconds(qint64(efter * 1000));
        while (!klar.load() && std::chrono::steady_clock::now() < slut)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (klar.load())
            return;
        begärt_ns = klocka.nsecsElapsed();
        begärt = true;
    });
    pass([&](qint32, qint32) { return !begärt.load(); });
    const qint64 slut_ns = klocka.nsecsElapsed();
    klar = true;
    knapp.join();
    const double latens = begärt.load() ? double(slut_ns - begärt_ns.load()) / 1e6 : -1;
    std::printf("cancel_%s_ms=%.1f\n", namn, latens);
    return latens;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--snurra")
            return snurra();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication program(argc, argv);
    int volymer = 9999, filmer = 5;
    const QStringList arg = program.arguments();
    if (arg.contains(QStringLiteral("--smoke")))
        volymer = 200;
    if (int i = int(arg.indexOf(QStringLiteral("--volymer"))); i > 0 && i + 1 < arg.size())
        volymer = qBound(1, arg[i + 1].toInt(), 9999);
    if (int i = int(arg.indexOf(QStringLiteral("--filmer"))); i > 0 && i + 1 < arg.size())
        filmer = qBound(1, arg[i + 1].toInt(), 20);
    int bilder_antal = arg.contains(QStringLiteral("--smoke")) ? 20 : 500;
    if (int i = int(arg.indexOf(QStringLiteral("--bilder"))); i > 0 && i + 1 < arg.size())
        bilder_antal = qBound(1, arg[i + 1].toInt(), 5000);

    // The load runs for the whole measurement, the floors included.
    QProcess belastning;
    if (arg.contains(QStringLiteral("--belastning"))) {
        // The load stays in the benchmark's session: where the scheduler
        // shares the machine between sessions (autogroup), a load in a session
        // of its own took most of the machine from everything else.
        belastning.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--snurra")});
        if (!belastning.waitForStarted()) {
            std::fprintf(stderr, "the load could not be started\n");
            return 2;
        }
        std::printf("load: %d spinning threads in process %lld\n", Volymvandring::tillgängliga_kärnor(),
                    qlonglong(belastning.processId()));
    }
    struct Slut {
        QProcess& p;
        ~Slut()
        {
            if (p.state() != QProcess::NotRunning) {
                p.closeWriteChannel();
                if (!p.waitForFinished(3000))
                    p.kill();
                p.waitForFinished();
            }
        }
    } slut{belastning};

    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 2;
    const QString programmapp = tmp.path() + QStringLiteral("/prog/");
    QDir().mkpath(programmapp);
    qputenv("KINOVALVET_HOME", programmapp.toUtf8());
    qputenv("XDG_DATA_HOME", (tmp.path() + QStringLiteral("/xdg")).toUtf8());
    Applikation::ny_instans(programmapp);
    const QString mapp = programmapp + QStringLiteral("Filmer/Standard/");
    skapa_filmlista(mapp, volymer, filmer);
    app().aktuell_filmlistmapp = mapp;
    inställningar().sätt_listläge(2);
    std::printf("film list: %d volumes x %d films\n", volymer, filmer);

    // (a) The floor: every volume file's bytes.
    QElapsedTimer t;
    t.start();
    qint64 bytes = 0;
    const QStringList filer = QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name);
    for (const QString& namn : filer) {
        QFile f(mapp + namn);
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll().size();
    }
    const double golv = ms(t);
    std::printf("threads=%d\n", Volymvandring::standard_trådar());
    std::printf("floor_read_bytes: %.1f ms (%lld files, %.1f MB)\n", golv, qlonglong(filer.size()),
                double(bytes) / (1024.0 * 1024.0));
    const double golv_kärnor = läsgolv_alla_kärnor({mapp});
    std::printf("floor_read_bytes_all_cores: %.1f ms (%d threads) ratio %.2f\n", golv_kärnor,
                Volymvandring::standard_trådar(), golv_kärnor / golv);

    Filmlistvy& vy = filmlistvy();
    vy.resize(1000, 700);
    vy.show();
    QCoreApplication::processEvents();
    // Sorted by title, ascending, as after a click on the title header.
    vy.modell->sätt_sortering(3, Qt::AscendingOrder, true);

    // (b) The full load in detailed mode.
    t.restart();
    Module1::ladda_filmlista();
    const double detaljerad = ms(t);
    const int rader = vy.modell->radantal();
    std::printf("load_detailed: %.1f ms (%d rows) ratio %.2f\n", detaljerad, rader, detaljerad / golv);
    if (rader != volymer * filmer) {
        std::fprintf(stderr, "expected %d rows, got %d\n", volymer * filmer, rader);
        return 1;
    }

    // A sort by a column click (the category column).
    t.restart();
    vy.filmlista2_ColumnClick(5);
    const double sortering = ms(t);
    std::printf("sort_click: %.1f ms ratio %.2f\n", sortering, sortering / golv);

    // (d) The quick search for a text that only the last rows hold.
    vy.filmlista2_ColumnClick(0);  // back in volume order: the text sits in the last rows
    t.restart();
    vy.txtsök->setText(QStringLiteral("ALLRA SISTA"));
    const double sök = ms(t);
    const int hittad = vy.vald_rad();
    std::printf("quick_search: %.1f ms ratio %.2f (row %d of %d)\n", sök, sök / golv, hittad, rader);
    if (hittad < rader - filmer) {
        std::fprintf(stderr, "quick search found row %d\n", hittad);
        return 1;
    }

    // (f2) The statistics pass over the whole list, every category counted
    // against the value lists in force, against the floor of the same files.
    const double golv_statistik = läsgolv({mapp});
    statistik::Statistikpass statpass;
    statpass.mapp = mapp;
    statpass.filer = filer;
    statpass.värden = statistik::aktuella_kategorivärden();
    statistik::Statistikräknare staträknare;
    t.restart();
    const Vandringsresultat statres = statpass.kör(staträknare);
    const double statistiktid = ms(t);
    std::printf("statistics: %.1f ms (%.0f films, %lld failed) floor %.1f ms ratio %.2f\n", statistiktid,
                staträknare.antal_filmer, qlonglong(statres.fel.size()), golv_statistik, statistiktid / golv_statistik);
    if (statres.fel.size() != 0 || staträknare.antal_filmer != double(volymer) * filmer) {
        std::fprintf(stderr, "statistics counted %.0f films\n", staträknare.antal_filmer);
        return 1;
    }

    // The HTML export of the whole list as the export window writes it (every
    // column the main list shows, the rows in its order), against the floor.
    double export_html = 0;
    {
        t.restart();
        frmexport f;
        f.fixa_sparasökväg_html();
        const bool skriven = f.skapa_htmlfil(2) == frmexport::Körning::Klar;
        export_html = ms(t);
        const qint64 storlek = QFileInfo(f.lblsparafil).size();
        std::printf("export_html: %.1f ms (%.1f MB) ratio %.2f\n", export_html, double(storlek) / (1024.0 * 1024.0),
                    export_html / golv);
        if (!skriven) {
            std::fprintf(stderr, "the HTML export was not written\n");
            return 1;
        }
    }
    // The same export stopped a fifth of the way through. The stopped export
    // still writes the rows it built, and on a slow disk syncing those
    // megabytes takes longer than hearing the cancel: the cancel is measured
    // with the file in memory (/dev/shm) where there is such a folder, and
    // again on the program folder's disk.
    double avbrott_export = -1, avbrott_export_disk = -1;
    {
        exchange::Listunderlag u;
        QList<int> kolumner;
        for (int k = 0; k < vy.modell->columnCount(); ++k) {
            kolumner << k;
            u.rubriker << QStringLiteral("Kolumn %1").arg(k);
        }
        exchange::rader_ur_listan(u, *vy.modell, kolumner);
        auto stoppad_export = [&](const char* namn, const QString& fil) {
            const double ms = mät_avbrott(namn, export_html / 5, [&](const exchange::Framsteg& f) {
                exchange::skapa_htmlfil(u, exchange::Exportval{}, QStringLiteral("https://h"), fil, f);
            });
            QFile::remove(fil);
            return ms;
        };
        avbrott_export_disk = stoppad_export("export_html_disk", programmapp + QStringLiteral("avbruten.htm"));
        QTemporaryDir minne(QStringLiteral("/dev/shm/kinovalvet-bench-XXXXXX"));
        avbrott_export = minne.isValid()
                             ? stoppad_export("export_html", minne.filePath(QStringLiteral("avbruten.htm")))
                             : avbrott_export_disk;
    }

    // (g) The overview of all film lists: three lists of the same size, against
    // the floor of reading those files' bytes, in the main list's detailed mode.
    // The same three lists serve the search over all film lists below.
    const QStringList listor = {QStringLiteral("Lista 2"), QStringLiteral("Lista 3"), QStringLiteral("Standard")};
    for (const QString& namn : listor.mid(0, 2))
        skapa_filmlista(programmapp + QStringLiteral("Filmer/") + namn + u'/', volymer, filmer);
    filmlistor::mängd().ladda_filmlistor();
    t.restart();
    qint64 alla_bytes = 0;
    qint64 översiktens_filer = 0;
    for (const QString& namn : listor) {
        const QString m = programmapp + QStringLiteral("Filmer/") + namn + u'/';
        for (const QString& fil : QDir(m).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name)) {
            QFile f(m + fil);
            if (f.open(QIODevice::ReadOnly))
                alla_bytes += f.readAll().size();
            ++översiktens_filer;
        }
    }
    const double golv_översikt = ms(t);
    std::printf("floor_read_bytes_3_lists: %.1f ms (%lld files, %.1f MB)\n", golv_översikt, qlonglong(översiktens_filer),
                double(alla_bytes) / (1024.0 * 1024.0));
    double översikt = 0;
    {
        frmfilmlista_alla f;
        f.resize(1000, 700);
        t.restart();
        f.Form_Activate();
        översikt = ms(t);
        std::printf("overview_detailed: %.1f ms (%d rows) ratio %.2f\n", översikt, f.modell->radantal(),
                    översikt / golv_översikt);
        if (f.modell->radantal() != 3 * volymer * filmer) {
            std::fprintf(stderr, "overview: expected %d rows, got %d\n", 3 * volymer * filmer, f.modell->radantal());
            return 1;
        }
    }

    // (c) Simple mode.
    t.restart();
    vy.välj_listläge(1);
    const double enkel = ms(t);
    std::printf("load_simple: %.1f ms (%d rows) ratio %.2f\n", enkel, vy.modell->radantal(), enkel / golv);
    {
        frmfilmlista_alla f;
        t.restart();
        f.Form_Activate();
        const double e = ms(t);
        std::printf("overview_simple: %.1f ms (%d rows) ratio %.2f\n", e, f.modell->radantal(), e / golv_översikt);
    }

    // (f) The search engine: a title word and a category in this list, then a
    // title word over three film lists, each against the floor of its files read
    // just before. The list's pending repaints are done first, so that the
    // search's first yield to events does not draw the main list.
    QCoreApplication::processEvents();
    Sökparametrar p;
    for (QString* ruta : {&p.combo2ljud, &p.combo2bildformat, &p.combo2studio, &p.combo2land, &p.combo2nyckelord,
                          &p.combo2videokvalitet, &p.combo2åldersgräns, &p.combo2färgfilm, &p.combo2kategori,
                          &p.combo2subkategori, &p.combo2format})
        *ruta = QStringLiteral("--");
    p.combofilmlista = QStringLiteral("Standard");
    p.filmlistmapp = mapp;
    p.lista = QStringLiteral("Filmtitel");
    p.combosökegenskap = sökmotor::Innehåller;
    p.txtsöktext = QStringLiteral("natten");
    const double sök_titel = mät_sökning("search_title", p, läsgolv({mapp}));
    Sökparametrar kategori = p;
    kategori.fältkod = 5;
    kategori.lista = QStringLiteral("Kategori");
    kategori.combosökegenskap = sökmotor::Blank;
    kategori.Combo1 = QStringLiteral("Drama");
    const double sök_kategori = mät_sökning("search_category", kategori, läsgolv({mapp}));

    // (d) Merit-list synchronisation of 500 persons against the list: one pass
    // over the files for all persons, then the writes of the persons found.
    const QString personmapp = programmapp + QStringLiteral("Pers/Standard/");
    QDir().mkpath(personmapp);
    {
        QStringList personnamn{QStringLiteral("Anna Ström"), QStringLiteral("Björn Ågren"),
                               QStringLiteral("Cecilia Lövgren"), QStringLiteral("Göran Näslund")};
        for (int i = personnamn.size(); i < 500; ++i)
            personnamn << QStringLiteral("Person %1 Saknas").arg(i, 3, 10, QChar(u'0'));
        for (const QString& n : personnamn) {
            personpost pp;
            pp.namn = n;
            Module4::spara_personfil(pp, personmapp + persons::personfilnamn(n));
        }
    }
    const double golv_merit = läsgolv({mapp});
    t.restart();
    const persons::Synkresultat synk =
        persons::synkronisera_meritlistor(personmapp, Volymvandring::filmlista(mapp), false, false);
    const double merit = ms(t);
    std::printf("merits_sync: %.1f ms (%d persons, %d updated, %d new merits) floor %.1f ms ratio %.2f\n", merit,
                int(synk.personer), int(synk.uppdaterade), int(synk.nya_meriter), golv_merit, merit / golv_merit);

    // (g) Search and replace of one film field over the film list (every volume
    // read, changed and written), against the floor of reading and writing the
    // same files whole.
    t.restart();
    for (const QString& namn : QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name)) {
        QFile f(mapp + namn);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray b = f.readAll();
            f.close();
            textfil::skriv_atomiskt(mapp + namn, b);
        }
    }
    const double golv_ersätt = ms(t);
    specialverktyg::Ersättning ersättning;
    ersättning.fält = 35;  // the director
    ersättning.gammalt = QStringLiteral("göran näslund");
    ersättning.nytt = QStringLiteral("Göran Näslund (regi)");
    t.restart();
    const specialverktyg::Resultat ersatt = specialverktyg::Sökersätt({mapp, false, {}}, ersättning).kör();
    const double ersätt = ms(t);
    std::printf("replace_field: %.1f ms (%d values, %lld volumes written) floor %.1f ms ratio %.2f\n", ersätt,
                ersatt.antal, qlonglong(ersatt.skrivna.size()), golv_ersätt, ersätt / golv_ersätt);
    // The replace back, stopped a fifth of the way through.
    specialverktyg::Ersättning tillbaka = ersättning;
    std::swap(tillbaka.gammalt, tillbaka.nytt);
    const double avbrott_ersätt = mät_avbrott("replace", ersätt / 5, [&](const specialverktyg::Framsteg& f) {
        specialverktyg::Sökersätt({mapp, false, {}}, tillbaka).kör(f);
    });

    QStringList mappar = {mapp};
    for (const char* lista : {"Lista 2", "Lista 3"}) {
        mappar << programmapp + QStringLiteral("Filmer/") + QString::fromUtf8(lista) + u'/';
        if (!QDir(mappar.back()).exists())
            skapa_filmlista(mappar.back(), volymer, filmer);
    }
    qint64 alla_filer = 0;
    const double golv_alla = läsgolv(mappar, nullptr, &alla_filer);
    std::printf("all lists: %lld volumes in %lld lists\n", qlonglong(alla_filer), qlonglong(mappar.size()));
    Sökparametrar alla = p;
    alla.chkallafilmlistor = true;
    const double sök_alla = mät_sökning("search_all", alla, golv_alla);
    if (sök_titel < 0 || sök_kategori < 0 || sök_alla < 0)
        return 1;

    // A list at the format's limit: 9,999 volumes (or as many as asked for) of
    // twenty films with every value filled, loaded in detailed mode as the main
    // list, against the floor of its files; the peak memory is that of the load
    // alone (the previous list emptied first, the peak reset before it).
    double gräns = -1, gräns_golv = -1, gräns_topp = -1, gräns_avbrott = -1;
    if (!arg.contains(QStringLiteral("--utan-gräns"))) {
        const QString gränsmapp = programmapp + QStringLiteral("Filmer/Gräns/");
        skapa_fulla_filmlista(gränsmapp, volymer);
        filmlistor::mängd().ladda_filmlistor();
        vy.välj_listläge(2);
        vy.modell->töm();
        app().aktuell_filmlistmapp = gränsmapp;
        qint64 gräns_bytes = 0;
        gräns_golv = läsgolv({gränsmapp}, &gräns_bytes);
        const double gräns_kärnor = läsgolv_alla_kärnor({gränsmapp});
        std::printf("limit_floor_read_bytes: %.1f ms (%d files, %.1f MB) all cores %.1f ms\n", gräns_golv, volymer,
                    double(gräns_bytes) / (1024.0 * 1024.0), gräns_kärnor);
        QCoreApplication::processEvents();
        const bool nollställd = nollställ_toppminne();
        const double före = nu_minne_mb();
        t.restart();
        Module1::ladda_filmlista();
        gräns = ms(t);
        gräns_topp = nollställd ? topp_minne_mb() : -1;
        const int gränsrader = vy.modell->radantal();
        std::printf("limit_load_ms=%.1f (%d rows)\n", gräns, gränsrader);
        std::printf("ratio_limit=%.2f\n", gräns / gräns_golv);
        std::printf("limit_peak_mb=%.1f (%.1f MB resident before the load)\n", gräns_topp, före);
        if (gränsrader != volymer * k_max_filmer) {
            std::fprintf(stderr, "limit list: expected %d rows, got %d\n", volymer * k_max_filmer, gränsrader);
            return 1;
        }
        // The cancel: the flag set a fifth of the way through the same load, as
        // the cancel button's Yes sets it; the time from then until the load
        // has returned with the rows it had (-1: the load ended first).
        vy.modell->töm();
        QElapsedTimer sedan_avbrott;
        QTimer::singleShot(std::max(1, int(gräns / 5)), [&] {
            app().avbryt_begärt = true;
            sedan_avbrott.start();
        });
        Module1::ladda_filmlista();
        gräns_avbrott = sedan_avbrott.isValid() ? ms(sedan_avbrott) : -1;
        std::printf("cancel_latency_ms=%.1f (%d of %d rows loaded)\n", gräns_avbrott, vy.modell->radantal(),
                    gränsrader);
        app().avbryt_begärt = false;
        vy.modell->töm();
        app().aktuell_filmlistmapp = mapp;
    }

    // (f) Thumbnails of 120 x 120 pixels from large JPEG pictures, against the
    // floor of decoding each picture whole.
    const QStringList bildfiler = skapa_bilder(programmapp + QStringLiteral("Bilder/"), bilder_antal);
    const QSize knapp(120, 120);
    const QSize yta = bilder::miniatyryta(knapp, 13);
    t.restart();
    qint64 pixlar = 0;
    for (const QString& fil : bildfiler) {
        QImageReader läsare(fil);
        pixlar += läsare.read().sizeInBytes();
    }
    const double hel = ms(t);
    // One thread, each picture read straight at its drawn size.
    t.restart();
    int gjorda = 0;
    for (const QString& fil : bildfiler) {
        const bilder::Nedskalad n = bilder::läs_nedskalad(fil, yta);
        if (n.ok() && !bilder::rita_miniatyrbild(n, yta, true, Qt::lightGray).isNull())
            ++gjorda;
    }
    const double en_tråd = ms(t);
    // The browser's own way: the same on a few worker threads, taken in order.
    t.restart();
    int tagna = 0;
    {
        bilder::Miniatyrkö kö(bildfiler, yta, true, Qt::lightGray);
        while (const auto b = kö.nästa())
            if (!b->isNull())
                ++tagna;
    }
    const double tum = ms(t);
    qint64 filbytes = 0;
    for (const QString& fil : bildfiler)
        filbytes += QFileInfo(fil).size();
    std::printf("full_decode: %.1f ms (%lld pictures, %.0f kB a file, %.0f MB decoded)\n", hel,
                qlonglong(bildfiler.size()), double(filbytes) / 1024.0 / double(bildfiler.size()),
                double(pixlar) / (1024.0 * 1024.0));
    std::printf("thumbnails_one_thread: %.1f ms (%d made) ratio %.2f\n", en_tråd, gjorda, en_tråd / hel);
    std::printf("thumbnails: %.1f ms (%d made) ratio %.2f\n", tum, tagna, tum / hel);
    if (gjorda != bildfiler.size() || tagna != bildfiler.size()) {
        std::fprintf(stderr, "made %d thumbnails of %lld pictures\n", gjorda, qlonglong(bildfiler.size()));
        return 1;
    }

    // (g) The backup file of the whole list and its restore into an empty list,
    // against the floor of the same bytes read and written through the program's
    // atomic writer: every volume file read and one file written, then that file
    // read and one file per volume written.
    const QString backupmapp = programmapp + QStringLiteral("Backup/");
    QDir().mkpath(backupmapp);
    const QString golvmapp = programmapp + QStringLiteral("Golv/");
    QDir().mkpath(golvmapp);
    t.restart();
    {
        QByteArray allt;
        for (const QString& namn : filer) {
            QFile f(mapp + namn);
            if (f.open(QIODevice::ReadOnly))
                allt += f.readAll();
        }
        textfil::skriv_atomiskt(golvmapp + QStringLiteral("alla.flm"), allt);
        QFile in(golvmapp + QStringLiteral("alla.flm"));
        in.open(QIODevice::ReadOnly);
        const QByteArray läst = in.readAll();
        const qsizetype del = läst.size() / qMax<qsizetype>(1, filer.size());
        for (qsizetype i = 0; i < filer.size(); ++i)
            textfil::skriv_atomiskt(golvmapp + filer[i], läst.mid(i * del, del));
    }
    const double golv_backup = ms(t);
    const QString tom = programmapp + QStringLiteral("Filmer/Tom/");
    QDir().mkpath(tom);
    t.restart();
    const auto sammanställd =
        säkerhetskopiering::Sammanställning({{QStringLiteral("Standard")}, backupmapp, {}}).kör();
    const double sammanställning_ms = ms(t);
    const auto återställd = säkerhetskopiering::Återställning::kör(backupmapp + QStringLiteral("Standard.flm"), tom);
    const double backup = ms(t);
    std::printf("backup_compile_restore: %.1f ms (%d volumes in, %lld out) floor %.1f ms ratio %.2f\n", backup,
                sammanställd.listor.value(0).volymer, qlonglong(återställd.skrivna.size()), golv_backup,
                backup / golv_backup);
    if (återställd.skrivna.size() != filer.size())
        return 1;
    // Each of the two stopped a fifth of the way through.
    QDir().mkpath(backupmapp + QStringLiteral("Avbruten/"));
    const double avbrott_backup = mät_avbrott("backup", sammanställning_ms / 5, [&](const säkerhetskopiering::Framsteg& f) {
        säkerhetskopiering::Sammanställning({{QStringLiteral("Standard")}, backupmapp + QStringLiteral("Avbruten/"), {}})
            .kör(f);
    });
    const QString tom2 = programmapp + QStringLiteral("Filmer/Tom2/");
    QDir().mkpath(tom2);
    const double avbrott_återställ = mät_avbrott("restore", (backup - sammanställning_ms) / 5, [&](const säkerhetskopiering::Framsteg& f) {
        säkerhetskopiering::Återställning::kör(backupmapp + QStringLiteral("Standard.flm"), tom2, f);
    });

    // (h) The conversion of a film list of the oldest volume format to the
    // current one, with the copies in OLD, against the floor of the same bytes
    // read and written through the program's atomic writer: each file read,
    // its copy written into OLD and the file written back.
    double konvertering = -1, golv_konvertering = -1;
    {
        const QString äldsta = QString::fromLatin1(konvertering::stegtabell().front().in);
        QFile prov(QStringLiteral(KV_KONV_DATA "/") + äldsta + QStringLiteral(".flm"));
        if (!prov.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no sample file of %s\n", qPrintable(äldsta));
            return 1;
        }
        const QByteArray bytes = prov.readAll();
        const QString konvmapp = programmapp + QStringLiteral("Filmer/Konvertering/");
        const QString golvkonv = programmapp + QStringLiteral("Golvkonvertering/");
        QDir().mkpath(konvmapp);
        QDir().mkpath(golvkonv + QStringLiteral("OLD"));
        QStringList konvfiler;
        for (int nr = 1; nr <= volymer; ++nr) {
            konvfiler << volymfilnamn(nr);
            textfil::skriv_atomiskt(konvmapp + konvfiler.back(), bytes);
            textfil::skriv_atomiskt(golvkonv + konvfiler.back(), bytes);
        }
        t.restart();
        for (const QString& namn : konvfiler) {
            QFile f(golvkonv + namn);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray b = f.readAll();
                f.close();
                textfil::skriv_atomiskt(golvkonv + QStringLiteral("OLD/") + namn, b);
                textfil::skriv_atomiskt(golvkonv + namn, b);
            }
        }
        golv_konvertering = ms(t);
        t.restart();
        const konvertering::Konverteringsresultat kr =
            konvertering::Filuppdatering(konvmapp, konvfiler, konvertering::Konverteringsval{}).kör();
        konvertering = ms(t);
        std::printf("convert: %.1f ms (%lld volumes of %s, %lld failed) floor %.1f ms ratio %.2f\n", konvertering,
                    qlonglong(kr.konverterade.size()), qPrintable(äldsta), qlonglong(kr.fel.size()),
                    golv_konvertering, konvertering / golv_konvertering);
        if (kr.konverterade.size() != konvfiler.size())
            return 1;
    }

    // (e) Peak resident memory.
    std::printf("peak_rss: %.1f MB\n", topp_minne_mb());
    std::printf("ratio_detailed=%.2f\n", detaljerad / golv);
    std::printf("ratio_thumbs=%.2f\n", tum / hel);
    std::printf("ratio_overview=%.2f\n", översikt / golv_översikt);
    std::printf("ratio_search=%.2f\n", sök_titel);
    std::printf("ratio_search_category=%.2f\n", sök_kategori);
    std::printf("ratio_search_all=%.2f\n", sök_alla);
    std::printf("ratio_merits=%.2f\n", merit / golv_merit);
    std::printf("ratio_statistics=%.2f\n", statistiktid / golv_statistik);
    std::printf("ratio_replace=%.2f\n", ersätt / golv_ersätt);
    std::printf("ratio_backup=%.2f\n", backup / golv_backup);
    std::printf("ratio_export_html=%.2f\n", export_html / golv);
    std::printf("ratio_convert=%.2f\n", konvertering / golv_konvertering);
    if (gräns >= 0) {
        std::printf("limit_load_ms=%.1f\n", gräns);
        std::printf("ratio_limit=%.2f\n", gräns / gräns_golv);
        std::printf("limit_peak_mb=%.1f\n", gräns_topp);
        std::printf("cancel_latency_ms=%.1f\n", gräns_avbrott);
    }
    // The conversion is not measured: once started it runs to its end.
    std::printf("cancel_export_html_ms=%.1f\n", avbrott_export);
    std::printf("cancel_export_html_disk_ms=%.1f\n", avbrott_export_disk);
    std::printf("cancel_replace_ms=%.1f\n", avbrott_ersätt);
    std::printf("cancel_backup_ms=%.1f\n", avbrott_backup);
    std::printf("cancel_restore_ms=%.1f\n", avbrott_återställ);
    std::printf("load_average=%s\n", qPrintable(QString::fromLatin1([] {
                    QFile f(QStringLiteral("/proc/loadavg"));
                    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
                }())));
    std::printf("threads=%d\n", Volymvandring::standard_trådar());
    std::fflush(stdout);
    app().stäng_alla();
    return 0;
}
