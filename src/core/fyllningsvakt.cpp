/*
 * Runs fills one at a time with a flag, one pending slot and a step queue; there is no locking, so
 * all calls must come from one thread.
 */
#include "fyllningsvakt.h"

#include <utility>

void Fyllningsvakt::fyll(std::function<void()> fyllning)
{
    if (m_pågår) {
        m_nästa = std::move(fyllning);
        return;
    }
    m_pågår = true;
    try {
        for (;;) {
            fyllning();
            if (!m_nästa)
                break;
            fyllning = std::exchange(m_nästa, {});
        }
    } catch (...) {
        // Without this reset every later fill would only be parked, never run.
        m_pågår = false;
        m_nästa = {};
        m_efteråt.clear();
        throw;
    }
    m_pågår = false;
    kör_stegen();
}

void Fyllningsvakt::efteråt(std::function<void()> steg)
{
    if (m_pågår) {
        m_efteråt.push_back(std::move(steg));
        return;
    }
    steg();
}

void Fyllningsvakt::kör_stegen()
{
    // A step may fill again; that fill runs the steps still waiting when it ends.
    while (!m_pågår && !m_efteråt.empty()) {
        std::function<void()> steg = std::move(m_efteråt.front());
        // Removed before it runs, since a step that fills re-enters this loop.
        m_efteråt.erase(m_efteråt.begin());
        steg();
    }
}
