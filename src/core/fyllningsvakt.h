#pragma once
// One fill of a list at a time. A window whose fill lets pending events run, so
// that it stays responsive while it reads many files, fills through one of
// these: a handler run meanwhile (an activation, a timer, a click, a signal)
// never starts a second fill inside the first, which would add its rows beside
// the first one's.
//
// A fill asked for while one runs is not lost: it runs once the running fill has
// ended. Asked several times meanwhile, it runs once, as last asked: each fill
// fills the whole list from what is current when it runs. A step that judges the
// rows (whether the folder still holds as many files as the list has rows) waits
// for the fills with `efteråt`, since the rows of a fill under way are not yet
// the folder's.
#include <functional>
#include <vector>

class Fyllningsvakt {
public:
    Fyllningsvakt() = default;
    Fyllningsvakt(const Fyllningsvakt&) = delete;
    Fyllningsvakt& operator=(const Fyllningsvakt&) = delete;

    // Whether a fill runs now.
    bool pågår() const { return m_pågår; }

    // Runs `fyllning` now; while another fill runs, once that one has ended.
    // When a fill throws, the fill and the steps asked meanwhile are dropped and
    // the exception goes on to the caller of the first fill.
    void fyll(std::function<void()> fyllning);

    // Drops the fill asked for while this one runs, if any: for a fill the
    // user cancelled, whose list is to stay as the cancel left it. Fills asked
    // after this run as usual, and so do the steps.
    void släpp_väntande() { m_nästa = {}; }

    // Runs `steg` now when no fill runs; else once the running fill and the fill
    // asked meanwhile have ended. Steps run in the order they were asked.
    void efteråt(std::function<void()> steg);

private:
    void kör_stegen();

    bool m_pågår = false;
    std::function<void()> m_nästa;
    std::vector<std::function<void()>> m_efteråt;
};
