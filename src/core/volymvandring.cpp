#include "volymvandring.h"
#include "app.h"
#include "fel.h"
#include "filmlistor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace {

const QString k_filändelse = QStringLiteral(".flm");

// The film list's name: the last part of its folder.
QString mappnamn(const QString& mapp)
{
    QString m = mapp;
    while (m.endsWith(u'/'))
        m.chop(1);
    return QFileInfo(m).fileName();
}

QString med_snedstreck(const QString& mapp)
{
    return mapp.isEmpty() || mapp.endsWith(u'/') ? mapp : mapp + u'/';
}

} // namespace

// ---- Volymplats -----------------------------------------------------------------

QString Volymplats::volymtext() const
{
    if (fil.endsWith(k_filändelse, Qt::CaseInsensitive))
        return fil.left(fil.size() - k_filändelse.size());
    return fil;
}

int Volymplats::volymnr() const
{
    bool ok = false;
    const int nr = volymtext().toInt(&ok);
    return ok && nr >= 0 ? nr : 0;
}

// ---- Result ---------------------------------------------------------------------

QString Vandringsfel::namn() const
{
    if (sökväg.isEmpty())
        return QStringLiteral("Felaktig urvalsrad ''%1''").arg(urvalsrad);
    return QFileInfo(sökväg).fileName();
}

QStringList Vandringsresultat::felrader() const
{
    QStringList rader;
    rader.reserve(fel.size());
    for (const Vandringsfel& f : fel)
        rader << Fel::felrad(f.namn(), f.nummer, f.text);
    return rader;
}

QString Vandringsresultat::felrapport() const { return felrader().join(u'\n'); }

// ---- Sources --------------------------------------------------------------------

bool Volymvandring::är_urvalsrad(const QString& rad)
{
    if (rad.size() != 4 + k_max_filmer)
        return false;
    for (QChar c : rad)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool Volymvandring::är_volymnummer(const QString& nr)
{
    if (nr.size() != 4)
        return false;
    for (QChar c : nr)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

Volymvandring Volymvandring::filer(const QString& mapp, const QStringList& filnamn)
{
    Volymvandring v;
    const QString m = med_snedstreck(mapp);
    const QString namn = mappnamn(m);
    v.m_platser.reserve(filnamn.size());
    for (const QString& f : filnamn)
        v.m_platser.append(Volymplats{namn, m, f, QString()});
    return v;
}

Volymvandring Volymvandring::filmlista(const QString& mapp)
{
    return filer(mapp, filmlistor::volymfiler(mapp));
}

Volymvandring Volymvandring::urval(const QString& mapp, const QStringList& urvalsrader)
{
    Volymvandring v;
    const QString m = med_snedstreck(mapp);
    const QString namn = mappnamn(m);
    v.m_platser.reserve(urvalsrader.size());
    for (const QString& rad : urvalsrader) {
        const QString fil = är_urvalsrad(rad) ? rad.left(4) + k_filändelse : QString();
        v.m_platser.append(Volymplats{namn, m, fil, rad});
    }
    return v;
}

Volymvandring Volymvandring::alla_filmlistor()
{
    Volymvandring v;
    for (const QString& namn : filmlistor::filmlistnamn()) {
        const QString m = filmlistor::filmlistmapp(namn);
        for (const QString& f : filmlistor::volymfiler(m))
            v.m_platser.append(Volymplats{namn, m, f, QString()});
    }
    return v;
}

Volymvandring Volymvandring::volymer(const QList<Volymnamn>& namn)
{
    Volymvandring v;
    v.m_platser.reserve(namn.size());
    for (const Volymnamn& n : namn) {
        const bool giltig = filmlistor::giltigt_namn(n.filmlista) && är_volymnummer(n.nr);
        const QString mapp = giltig ? filmlistor::filmlistmapp(n.filmlista) : QString();
        const QString fil = giltig ? n.nr + k_filändelse : QString();
        v.m_platser.append(Volymplats{n.filmlista, mapp, fil, n.filmlista + u'/' + n.nr});
    }
    return v;
}

Volymvandring Volymvandring::platser(QList<Volymplats> platser)
{
    Volymvandring v;
    v.m_platser = std::move(platser);
    return v;
}

Volymvandring& Volymvandring::äldre_format(Äldre val)
{
    m_äldre = val;
    return *this;
}

Volymvandring& Volymvandring::läsning(Läsning val)
{
    m_läsning = val;
    return *this;
}

Volymvandring& Volymvandring::stanna_vid_fel(bool ja)
{
    m_stanna_vid_fel = ja;
    return *this;
}

// ---- The walk -------------------------------------------------------------------

Volymvandring& Volymvandring::trådar(int antal)
{
    m_trådar = std::max(0, antal);
    return *this;
}

int Volymvandring::standard_trådar()
{
    bool ok = false;
    const int satt = qEnvironmentVariableIntValue("KINOVALVET_THREADS", &ok);
    if (ok && satt >= 1)
        return satt;
    return tillgängliga_kärnor();
}

int Volymvandring::tillgängliga_kärnor()
{
    // The cores this process may run on (what taskset or a container's cpuset
    // leaves it), not the machine's: more readers than that only take turns.
    cpu_set_t mängd;
    CPU_ZERO(&mängd);
    if (sched_getaffinity(0, sizeof mängd, &mängd) == 0) {
        const int n = CPU_COUNT(&mängd);
        if (n >= 1)
            return n;
    }
    return std::max(1, QThread::idealThreadCount());
}

int Volymvandring::trådantal() const
{
    return m_trådar > 0 ? m_trådar : standard_trådar();
}

namespace {

// Volumes in flight per reading thread: enough that a file slower than the
// others does not hold the visitor up, few enough that the records and the
// steps' results held at once stay small whatever the list's size.
constexpr int k_fack_per_tråd = 8;

// The threads one run uses: the walk's own, no more than there are places, and
// one for a walk that reads nothing (its visitor works on the files themselves).
int körningens_trådar(int trådar, qint32 platser, Volymvandring::Läsning läsning, bool skrivsteg)
{
    if (läsning == Volymvandring::Läsning::Ingen && !skrivsteg)
        return 1;
    return std::clamp(int(std::min<qint32>(platser, trådar)), 1, trådar);
}

// One place read, waiting for its turn with the visitor.
struct Fack {
    enum class Utfall { Besök, Hoppa, Läsfel, Radfel };
    volympost post;
    Volymstatus status = Volymstatus::Aktuell;
    Utfall utfall = Utfall::Besök;
    int felnummer = 0;
    QString feltext;
    std::exception_ptr undantag;  // from the step, or anything else unforeseen; rethrown on the calling thread
    std::atomic<bool> klar{false};  // read and waiting for the visitor
    // Film slots from this one on are empty (the rest of the record is set by
    // a whole read); -1 until the record is emptied whole.
    int fyllda = -1;
};

} // namespace

qint32 Volymvandring::fackantal(bool skrivsteg) const
{
    const int trådar = körningens_trådar(trådantal(), antal(), m_läsning, skrivsteg);
    return trådar == 1 ? 1 : qint32(trådar * k_fack_per_tråd);
}

Vandringsresultat Volymvandring::kör(const Besökare& besökare, const Framsteg& framsteg) const
{
    return kör_i_fack(
        fackantal(false), {},
        [&](qint32, const Volymplats& p, const volympost& v, Volymstatus s) { return besökare(p, v, s); }, framsteg,
        false);
}

Vandringsresultat Volymvandring::kör_i_fack(qint32 antal_fack, const Fackarbete& arbete,
                                            const Fackbesökare& besökare, const Framsteg& framsteg,
                                            bool alla_tagna) const
{
    const qint32 totalt = antal();
    // The ring's slots and one spare (number antal_fack), into which the
    // calling thread reads a volume again when the reader that took it is
    // kept from running.
    const std::unique_ptr<Fack[]> fack(new Fack[size_t(antal_fack) + 1]);
    const qint32 reserv = antal_fack;

    // Reads place i into slot f (its own, i % antal_fack, or the spare).
    // Touches nothing but the place, the slot and what the step captured, so
    // it may run on any thread.
    auto läs_i = [&](qint32 i, qint32 f) {
        const Volymplats& plats = m_platser[i];
        Fack& ut = fack[size_t(f)];
        ut.undantag = nullptr;
        ut.status = Volymstatus::Aktuell;
        if (!plats.har_fil()) {
            ut.utfall = Fack::Utfall::Radfel;
            return;
        }
        try {
            // A whole read of the current format sets every value of the
            // volume and of its films: after one, only the film slots the
            // previous volume used beyond this one's count are emptied, not the
            // whole record again (emptying a full record before every file
            // cost as much as a tenth of the walk).
            const bool hel = m_läsning == Läsning::Hel;
            const bool tömd_före = !hel || ut.fyllda < 0;
            if (tömd_före) {
                Module1::töm_volympost(ut.post);
                ut.fyllda = 0;
            }
            if (m_läsning != Läsning::Ingen) {
                try {
                    ut.status = m_läsning == Läsning::Huvud ? Module3::läs_volymhuvud(ut.post, plats.sökväg())
                                                            : Module3::läs_volymfil(ut.post, plats.sökväg());
                } catch (const Fel& fel) {
                    ut.utfall = Fack::Utfall::Läsfel;
                    ut.felnummer = fel.nummer;
                    ut.feltext = fel.beskrivning;
                    ut.fyllda = -1;
                    return;
                } catch (const std::bad_alloc&) {
                    ut.utfall = Fack::Utfall::Läsfel;
                    ut.felnummer = Fel::SlutPaMinne;
                    ut.feltext = Fel::standardtext(Fel::SlutPaMinne);
                    ut.fyllda = -1;
                    return;
                }
            }
            if (hel) {
                if (ut.status == Volymstatus::Aktuell) {
                    const int antal = std::clamp(int(ut.post.filmantal), 0, k_max_filmer);
                    Module1::töm_filmplatser(ut.post, antal, ut.fyllda);
                    ut.fyllda = antal;
                } else if (!tömd_före) {
                    Module1::töm_volympost(ut.post);  // keeps the marker just read
                    ut.fyllda = 0;
                }
            }
            // The reader stopped at another marker: the emptied record holds nothing else.
            if (ut.status == Volymstatus::AnnatFormat && m_äldre == Äldre::Hoppa) {
                ut.utfall = Fack::Utfall::Hoppa;
                return;
            }
            ut.utfall = Fack::Utfall::Besök;
            if (arbete)
                arbete(f, plats, ut.post, ut.status);
        } catch (...) {
            ut.utfall = Fack::Utfall::Besök;
            ut.undantag = std::current_exception();
        }
    };
    auto läs = [&](qint32 i) { läs_i(i, i % antal_fack); };

    // Hands place i over from slot f on the calling thread; false ends the walk.
    Vandringsresultat r;
    auto lämna_från = [&](qint32 i, qint32 f) {
        const Volymplats& plats = m_platser[i];
        Fack& in = fack[size_t(f)];
        switch (in.utfall) {
        case Fack::Utfall::Radfel:
            r.fel.append({QString(), Fel::TypFel, Fel::standardtext(Fel::TypFel), plats.urvalsrad});
            return !m_stanna_vid_fel;
        case Fack::Utfall::Läsfel:
            r.fel.append({plats.sökväg(), in.felnummer, in.feltext, plats.urvalsrad});
            return !m_stanna_vid_fel;
        case Fack::Utfall::Hoppa:
            ++r.äldre_format;
            return true;
        case Fack::Utfall::Besök:
            break;
        }
        if (in.undantag)
            std::rethrow_exception(std::exchange(in.undantag, nullptr));
        if (in.status == Volymstatus::AnnatFormat)
            ++r.äldre_format;
        ++r.lästa;
        if (!besökare(f, plats, in.post, in.status)) {
            r.stoppad = true;
            return false;
        }
        return true;
    };
    auto lämna = [&](qint32 i) { return lämna_från(i, i % antal_fack); };

    const int trådar = antal_fack == 1 ? 1 : antal_fack / k_fack_per_tråd;
    if (trådar == 1) {
        for (qint32 i = 0; i < totalt; ++i) {
            if (framsteg && !framsteg(i, totalt)) {
                r.avbruten = true;
                break;
            }
            läs(i);
            if (!lämna(i))
                break;
        }
        return r;
    }

    // The readers take the places in order, at most a ring's worth ahead of the
    // visitor; the calling thread hands them over in order as they come. While
    // the place it needs is not read yet, the calling thread reads the next
    // free place of the ring itself rather than wait: on a machine whose other
    // work keeps the readers from running, the walk then goes at least as fast
    // as the calling thread alone. Either side sleeps only when it has to and is
    // woken for a batch: a reader that finds the ring full when half of it is
    // free again, the calling thread when the volume a reader-count ahead of
    // the one it needs is read (the readers take the places in order, so the
    // ones between are then mostly read too). A wake-up per volume would cost
    // more than most volumes take.
    std::mutex lås;
    std::condition_variable till_läsare, till_besökare;
    qint32 nästa = 0;                   // the next place a reader takes (guarded by lås)
    std::atomic<qint32> lämnade{0};     // places handed over (or passed) by the calling thread
    std::atomic<int> sovande_läsare{0};
    std::atomic<qint32> väntar_på{-1};  // the place the sleeping calling thread waits for
    bool sluta = false;                 // guarded by lås
    // A place handed over from the spare slot whose own reader has not
    // finished it yet: its slot is not taken again until it has.
    std::atomic<qint32> hinder{-1};
    // How far the readers may go: a ring past what was handed over, and not
    // past a slot still held by a reader that fell behind.
    auto gräns = [&] {
        const qint32 h = hinder.load();
        return (h >= 0 ? std::min(lämnade.load(), h) : lämnade.load()) + antal_fack;
    };

    // The next free place of the ring, or -1 when every place is taken or the
    // walk ends.
    auto ta_plats = [&]() -> qint32 {
        std::lock_guard l(lås);
        if (sluta || nästa >= totalt || nästa >= gräns())
            return -1;
        return nästa++;
    };
    auto läs_klart = [&](qint32 i) {
        läs(i);
        fack[size_t(i % antal_fack)].klar.store(true);
        if (väntar_på.load() == i || hinder.load() == i) {
            std::lock_guard l(lås);
            till_besökare.notify_one();
        }
    };
    // Once the reader that fell behind has finished, its slot is free again.
    auto släpp_hinder = [&] {
        const qint32 h = hinder.load();
        if (h < 0 || !fack[size_t(h % antal_fack)].klar.load(std::memory_order_acquire))
            return;
        fack[size_t(h % antal_fack)].klar.store(false, std::memory_order_relaxed);
        std::lock_guard l(lås);
        hinder.store(-1);
        till_läsare.notify_all();
    };

    auto läsare = [&] {
        for (;;) {
            qint32 i = 0;
            {
                std::unique_lock l(lås);
                auto kan = [&] { return sluta || nästa >= totalt || nästa < gräns(); };
                if (!kan()) {
                    ++sovande_läsare;
                    till_läsare.wait(l, kan);
                    --sovande_läsare;
                }
                if (sluta || nästa >= totalt)
                    return;
                i = nästa++;
            }
            läs_klart(i);
        }
    };

    // Waits until place i is read, reading free places meanwhile. Asleep, it
    // wakes every few milliseconds to ask the progress callback again with the
    // same numbers, so a cancel is heard while a slow volume is read on another
    // thread. When every place is taken and the reader of place i does not
    // finish it within a millisecond (on a busy machine the scheduler may keep
    // it from running for many), a walk whose step changes nothing reads the
    // place again itself into the spare slot, as one thread would have: the
    // visitor never waits on a reader that is not running.
    enum class Väntan { Avbruten, Läst, Reserv };
    QElapsedTimer sedan_frågan;
    auto vänta_på = [&](qint32 i) {
        using namespace std::chrono_literals;
        constexpr auto k_väckning = 5ms;
        constexpr auto k_eftersläpning = 1ms;
        constexpr qint64 k_fråga_igen_ms = 10;
        Fack& in = fack[size_t(i % antal_fack)];
        for (;;) {
            släpp_hinder();
            // While the reader that fell behind holds this slot, its flag is
            // that reader's, not this place's.
            const qint32 h = hinder.load();
            const bool slot_hindrad = h >= 0 && h % antal_fack == i % antal_fack;
            if (!slot_hindrad && in.klar.load(std::memory_order_acquire))
                break;
            if (const qint32 j = ta_plats(); j >= 0) {
                läs_klart(j);
                continue;
            }
            // Every place up to `sista` is taken (the ring is full, or the
            // list has no more).
            const qint32 sista = std::min(totalt - 1, i + std::min(trådar, antal_fack) - 1);
            Fack& batch = fack[size_t(sista % antal_fack)];
            const bool på_batch = !batch.klar.load();
            const bool kan_läsa_om = !alla_tagna && hinder.load() < 0;
            Fack& mål = på_batch && !kan_läsa_om ? batch : in;
            {
                std::unique_lock l(lås);
                väntar_på.store(&mål == &in ? i : sista);
                till_besökare.wait_for(l, kan_läsa_om ? k_eftersläpning : k_väckning,
                                       [&] { return mål.klar.load(); });
                väntar_på.store(-1);
            }
            if (!slot_hindrad && in.klar.load())
                break;
            if (kan_läsa_om && hinder.load() < 0) {
                läs_i(i, reserv);
                return Väntan::Reserv;
            }
            if (framsteg && sedan_frågan.elapsed() >= k_fråga_igen_ms) {
                sedan_frågan.start();
                if (!framsteg(i, totalt))
                    return Väntan::Avbruten;
            }
        }
        return Väntan::Läst;
    };

    // Every reader is stopped and joined however the walk ends, also by an
    // exception from the visitor or the progress callback.
    std::vector<std::thread> trådarna;
    auto stoppa = [&] {
        {
            std::lock_guard l(lås);
            sluta = true;
        }
        till_läsare.notify_all();
        for (std::thread& t : trådarna)
            if (t.joinable())
                t.join();
    };
    struct Stopp {
        std::function<void()> stoppa;
        ~Stopp() { stoppa(); }
    } stopp{stoppa};
    trådarna.reserve(size_t(trådar));
    for (int t = 0; t < trådar; ++t) {
        try {
            trådarna.emplace_back(läsare);
        } catch (const std::system_error&) {
            break;  // fewer readers; the calling thread reads what they leave
        }
    }

    qint32 i = 0;
    for (; i < totalt; ++i) {
        if (framsteg) {
            sedan_frågan.start();
            if (!framsteg(i, totalt)) {
                r.avbruten = true;
                break;
            }
        }
        Fack& in = fack[size_t(i % antal_fack)];
        const Väntan v = vänta_på(i);
        if (v == Väntan::Avbruten) {
            r.avbruten = true;
            break;
        }
        bool vidare = true;
        if (v == Väntan::Reserv) {
            // The slot stays the late reader's until it has finished.
            hinder.store(i);
            vidare = lämna_från(i, reserv);
            släpp_hinder();
        } else {
            vidare = lämna(i);
            in.klar.store(false, std::memory_order_relaxed);
        }
        lämnade.store(i + 1);
        if (sovande_läsare.load() > 0) {
            std::lock_guard l(lås);
            if (nästa - (i + 1) <= antal_fack / 2)
                till_läsare.notify_all();
        }
        if (!vidare) {
            ++i;
            break;
        }
    }
    if (alla_tagna) {
        // A step that changes files has run for every place taken so far: the
        // readers finish what they hold, and each of those places is handed
        // over too, so that nothing done goes unreported.
        stoppa();
        for (; i < nästa; ++i)
            lämna(i);
    }
    return r;
}

namespace {
// Short enough that the window redraws and answers a click at once, long enough
// that letting events run is a small part of a walk.
std::atomic<qint64> g_händelseintervall_ms{10};
} // namespace

std::chrono::milliseconds händelseintervall()
{
    return std::chrono::milliseconds(g_händelseintervall_ms.load(std::memory_order_relaxed));
}

void sätt_händelseintervall(std::chrono::milliseconds intervall)
{
    g_händelseintervall_ms.store(std::max<qint64>(0, intervall.count()), std::memory_order_relaxed);
}

Volymvandring::Framsteg avbryt_vid_begäran()
{
    // The clock is shared by the copies of the callback, so a copy made for one
    // step of a walk goes on from where the others left off.
    auto senast = std::make_shared<QElapsedTimer>();
    return [senast](qint32, qint32) {
        if (!senast->isValid() || senast->elapsed() >= g_händelseintervall_ms.load(std::memory_order_relaxed)) {
            QCoreApplication::processEvents();
            senast->start();
        }
        if (app().avbryt_begärt) {
            app().avbryt_begärt = false;
            return false;
        }
        return true;
    };
}

Volymvandring::Framsteg avbryt_före_varje_steg()
{
    return [](qint32, qint32) {
        QCoreApplication::processEvents();
        if (app().avbryt_begärt) {
            app().avbryt_begärt = false;
            return false;
        }
        return true;
    };
}
