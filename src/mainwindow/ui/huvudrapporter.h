#pragma once
// The main window's two reports on the current film list, shown in the report
// window: duplicate titles, and every slogan. One runs at a time, with the main
// list's progress bar and cancel button.
#include <QObject>

class frmmain;

class Huvudrapporter : public QObject {
    Q_OBJECT
public:
    // Registers the two reports' commands.
    explicit Huvudrapporter(frmmain& f);

    void mnudubletter_Click();
    void mnutaglines_Click();

private:
    // The main list's busy state of a report: cancel button, progress bar and
    // hourglass on (with the bar's maximum) or off.
    void visa_rapportförlopp(bool på, int maximum = 0);

    frmmain& m_f;
    bool m_rapport_pågår = false;
};
