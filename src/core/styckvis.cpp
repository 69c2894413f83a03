/*
 * Builds numbered pieces on several threads and hands them over in order on the calling thread.
 * Workers draw numbers from a shared counter, keep an exception with its piece and raise a done
 * flag; the calling thread walks the pieces from 0 and builds free ones itself while it waits.
 * Stopping only closes the counter, so a piece already begun is finished before the function
 * returns.
 */
#include "styckvis.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace styckvis {

Utfall kör(qint32 antal, int trådar, const std::function<void(qint32)>& gör,
           const std::function<void(qint32)>& ta_emot, const std::function<bool(qint32, qint32)>& framsteg,
           bool alla_tagna)
{
    Utfall u;
    // No piece is started ahead of its turn here, so a stop leaves nothing unreported and
    // `alla_tagna` makes no difference.
    if (trådar <= 1 || antal <= 1) {
        for (qint32 i = 0; i < antal; ++i) {
            if (framsteg && !framsteg(i, antal)) {
                u.avbruten = true;
                break;
            }
            gör(i);
            ta_emot(i);
            ++u.klara;
        }
        return u;
    }

    // One slot a piece, written before the piece's done flag goes up and read only after it is
    // seen, so the slots need no lock.
    std::vector<std::exception_ptr> undantag(static_cast<size_t>(antal));
    const std::unique_ptr<std::atomic<bool>[]> klar(new std::atomic<bool>[size_t(antal)]);
    for (qint32 i = 0; i < antal; ++i)
        klar[size_t(i)].store(false, std::memory_order_relaxed);
    std::atomic<qint32> nästa{0};
    std::atomic<bool> sluta{false};
    std::mutex lås;
    std::condition_variable till_anroparen;

    auto gör_en = [&](qint32 i) {
        try {
            gör(i);
        } catch (...) {
            undantag[size_t(i)] = std::current_exception();
        }
        {
            // The flag goes up under the lock so that the waiting thread cannot miss the signal
            // between its check and its sleep.
            std::lock_guard l(lås);
            klar[size_t(i)].store(true);
        }
        till_anroparen.notify_one();
    };
    auto ta = [&]() -> qint32 {
        if (sluta.load())
            return -1;
        // No two threads get the same number. The counter runs past the end: with 3 pieces and 3
        // workers it can reach 6 or more.
        const qint32 i = nästa.fetch_add(1);
        return i < antal ? i : -1;
    };

    std::vector<std::thread> arbetare;
    auto stoppa = [&] {
        sluta.store(true);
        for (std::thread& t : arbetare)
            if (t.joinable())
                t.join();
    };
    // Declared after the thread vector and so destroyed before it: when an exception leaves the
    // function too, the threads are joined while the locals they refer to still exist. Destroying
    // a joinable std::thread would end the program.
    struct Stopp {
        std::function<void()> stoppa;
        ~Stopp() { stoppa(); }
    } stopp{stoppa};
    const int antal_arbetare = int(std::min<qint32>(trådar, antal));
    arbetare.reserve(size_t(antal_arbetare));
    for (int t = 0; t < antal_arbetare; ++t) {
        try {
            arbetare.emplace_back([&] {
                for (qint32 i = ta(); i >= 0; i = ta())
                    gör_en(i);
            });
        } catch (const std::system_error&) {
            break;  // fewer workers; the calling thread does what they leave
        }
    }

    using namespace std::chrono_literals;
    QElapsedTimer sedan_frågan;
    qint32 i = 0;
    for (; i < antal; ++i) {
        if (framsteg && !framsteg(i, antal)) {
            u.avbruten = true;
            break;
        }
        sedan_frågan.start();
        bool stopp_nu = false;
        while (!klar[size_t(i)].load(std::memory_order_acquire)) {
            if (const qint32 j = ta(); j >= 0) {
                gör_en(j);
                continue;
            }
            {
                std::unique_lock l(lås);
                till_anroparen.wait_for(l, 5ms, [&] { return klar[size_t(i)].load(); });
            }
            if (framsteg && !klar[size_t(i)].load() && sedan_frågan.elapsed() >= 10) {
                sedan_frågan.start();
                if (!framsteg(i, antal)) {
                    stopp_nu = true;
                    break;
                }
            }
        }
        if (stopp_nu) {
            u.avbruten = true;
            break;
        }
        // Rethrown only at the piece's turn, so every lower number has been handed over first.
        if (undantag[size_t(i)])
            std::rethrow_exception(undantag[size_t(i)]);
        ta_emot(i);
        ++u.klara;
    }
    if (alla_tagna && u.avbruten) {
        // Every piece taken is done once the workers have stopped.
        stoppa();
        // Numbers are drawn without gaps, so the started pieces all lie below the counter, capped
        // here because it overruns.
        const qint32 tagna = std::min(antal, nästa.load());
        for (; i < tagna; ++i) {
            if (!klar[size_t(i)].load())
                break;  // never taken: the calling thread took the number but stopped first
            if (undantag[size_t(i)])
                std::rethrow_exception(undantag[size_t(i)]);
            ta_emot(i);
            ++u.klara;
        }
    }
    return u;
}

} // namespace styckvis
