#pragma once
// What the settings windows tell the windows that show the main list, so any
// number of windows can follow. The settings themselves are
// app().inställningar, changed through the settings object (core/installningar.h),
// which announces each change; two of the signals below follow it (the toolbar's
// buttons, the drop-downs' height), so whoever changes those settings reaches
// the main window. The others are steps of the settings window: it writes the
// record as the user clicks, and applies the list look, the background picture
// and the status panels to the main window only with Verkställ or OK. The one
// instance is app().del<Programinstallningar>().
#include <QObject>
#include <QString>

class Programinstallningar : public QObject {
    Q_OBJECT
public:
    // Follows the settings object from here on.
    Programinstallningar();

    // Each call emits the signal of the same meaning.
    void visa_huvudlista(bool synlig) { Q_EMIT huvudlista_visas(synlig); }
    void ta_listutseende(bool kolumnbredd) { Q_EMIT listutseende_andrat(kolumnbredd); }
    void sätt_bakgrundsbild(const QString& sökväg) { Q_EMIT bakgrundsbild_andrad(sökväg); }
    void visa_statuspaneler(bool datum, bool tid) { Q_EMIT statuspaneler_andrade(datum, tid); }

    // Whether a window shows the main list and takes its look and background
    // picture through the signals (else the settings window applies them to the
    // list whose header is registered for the columns).
    bool huvudlistan_följer() const;

Q_SIGNALS:
    // The main list is hidden (false) while its settings change and shown again
    // (true) after.
    void huvudlista_visas(bool synlig);
    // The list look changed (settings/ui/listutseende_ui.h,
    // ge_teckensnitt_och_färger); with true every column is first sized to its
    // contents and the column choice applied again.
    void listutseende_andrat(bool kolumnbredd);
    // The picture tiled behind the main list's rows; the empty text removes it.
    void bakgrundsbild_andrad(const QString& sokvag);
    // Main toolbar button nr (counted from 1) shows or hides: for each part the
    // setting knapprad_setup gives, as it changes or is read.
    void knapp_visas(int nr, bool synlig);
    // The status bar's date panel (4) and time panel (5) show or hide.
    void statuspaneler_andrade(bool datum, bool tid);
    // The drop-downs of film lists, sort columns and saved searches get this
    // drop-down height in pixels: as the setting combohöjd changes, and when a
    // settings file read asks for long lists.
    void listhojd_andrad(int hojd);
};

// The one instance.
Programinstallningar& programinställningar();
