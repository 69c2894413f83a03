#pragma once
// The program settings' notifications. The settings record itself is
// app().inställningar; the settings windows change it and tell the windows that
// show a part of it through the signals below, so any number of windows can
// follow. The one instance is app().del<Programinstallningar>().
#include <QObject>
#include <QString>

class Programinstallningar : public QObject {
    Q_OBJECT
public:
    Programinstallningar() = default;

    // Each call emits the signal of the same meaning.
    void visa_huvudlista(bool synlig) { Q_EMIT huvudlista_visas(synlig); }
    void ta_listutseende(bool kolumnbredd) { Q_EMIT listutseende_andrat(kolumnbredd); }
    void sätt_bakgrundsbild(const QString& sökväg) { Q_EMIT bakgrundsbild_andrad(sökväg); }
    void visa_knapp(int nr, bool synlig) { Q_EMIT knapp_visas(nr, synlig); }
    void visa_statuspaneler(bool datum, bool tid) { Q_EMIT statuspaneler_andrade(datum, tid); }
    void sätt_listhöjd(int höjd) { Q_EMIT listhojd_andrad(höjd); }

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
    // Main toolbar button nr (counted from 1) shows or hides.
    void knapp_visas(int nr, bool synlig);
    // The status bar's date panel (4) and time panel (5) show or hide.
    void statuspaneler_andrade(bool datum, bool tid);
    // The drop-downs of film lists, sort columns and saved searches get this
    // drop-down height in pixels.
    void listhojd_andrad(int hojd);
};

// The one instance.
Programinstallningar& programinställningar();
