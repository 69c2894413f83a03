#pragma once
// The field-list window ("Redigera söklista"): which of the 47 search fields the
// search window offers for the film list it searches, kept in that list's
// söklista.ini. Created hidden with the search window's first preparation and
// kept; shown modally from the search window's menu.
// moc reads no further than this class: the included names are not its own.
#ifndef Q_MOC_RUN
#include "search_window/sokfalt.h"
#endif

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class frmsok;

class frmsok_redigera : public QDialog {
    Q_OBJECT
public:
    frmsok_redigera();

    QLabel* Label1 = nullptr;        // the hint above the list
    QListWidget* lista = nullptr;    // the 47 fields with a check box each; item data: the code
    QPushButton* cmdok = nullptr;
    QPushButton* cmdmarkera = nullptr;    // "Markera alla"
    QPushButton* cmdavmarkera = nullptr;  // "Avmarkera alla"
    // Hidden: the folder (with a trailing "/") of the film list whose choice is shown.
    QLabel* lblsökväg = nullptr;

    // The search window this list feeds.
    frmsok* sökfönster = nullptr;

    // Sets the folder text; a change rebuilds the list from that folder's file.
    void sätt_sökväg(const QString& mapp);
    void lblsökväg_Change();
    void update_lista();
    void cmdok_Click();
    void cmdmarkera_Click();
    void cmdavmarkera_Click();

    sökfält::Markeringar markeringar() const;
    // Highlights the first entry whose caption is the text; false when none is.
    bool markera_rubrik(const QString& rubrik);
    // The code of the highlighted entry; -1 when none is.
    int aktuell_kod() const;
    // Highlights the first entry of a code; false when none has it.
    bool markera_kod(int kod);

protected:
    void reject() override;  // Esc: as "OK"
    void closeEvent(QCloseEvent* e) override;

private:
    // The search window's field drop-down from the marks.
    void fyll_sökfönstret();
};
