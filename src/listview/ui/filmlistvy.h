#pragma once
// The main list and its companions: the list `filmlista2` (a table view over
// the row model), the quick search `txtsök` with "Sök nästa", the progress bar
// and the cancel button of a load, and the hidden sort drop-down. The main window
// places the widget (or takes its controls into its own toolbars); the handlers
// of the list's menu commands are here and the main window's menu calls them.
// The one instance is filmlistvy().
#include "core/filmlistdata.h"
#include "listview/listmodell.h"

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QShortcut;
class QToolButton;

// The row model with the rows' small icons from the list's image list.
class Filmlistmodell : public listview::Listmodell {
    Q_OBJECT
public:
    using Listmodell::Listmodell;
    QVariant data(const QModelIndex& index, int roll = Qt::DisplayRole) const override;
    // Image 1 picture indicator, 2 neutral, 3 person (a lent volume).
    std::array<QIcon, 3> ikoner;
};

// The report-style list: whole rows selected, headers movable, and, when asked,
// the row under the resting pointer selected.
class Filmlista2 : public QTableView {
    Q_OBJECT
public:
    explicit Filmlista2(QWidget* förälder = nullptr);
    void sätt_följ_markör(bool på);
    bool följer_markör() const { return m_följ; }

    // The widest a column grows to fit its contents (the user may drag it
    // wider): one very long value must not push the other columns out of view.
    static constexpr int k_största_innehållsbredd_tecken = 80;
    int största_innehållsbredd() const;

protected:
    // Widths to contents keep room for a grid line, so turning the grid lines on
    // cuts no text, and stop at största_innehållsbredd().
    int sizeHintForColumn(int kolumn) const override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool m_följ = false;
    QTimer m_vila;
    QPoint m_punkt;
};

class Filmlistvy : public QWidget {
    Q_OBJECT
public:
    explicit Filmlistvy(QWidget* förälder = nullptr);
    ~Filmlistvy() override;

    // ---- Controls ------------------------------------------------------------
    Filmlista2* filmlista2 = nullptr;
    Filmlistmodell* modell = nullptr;
    QWidget* sökfält = nullptr;               // holds txtsök and cmdsöknästa
    QPointer<QLineEdit> txtsök;               // tooltip "Sök filmtitel"
    QPointer<QToolButton> cmdsöknästa;        // tooltip "Sök nästa"
    QPointer<QProgressBar> ProgressBar;
    QPointer<QPushButton> cmdavbryt;          // "avbryt", Esc while the list loads
    QPointer<QComboBox> combosortering;       // hidden: one entry per column header

    // ---- Sorting -------------------------------------------------------------
    void filmlista2_ColumnClick(int kolumn);
    void combosortering_Click();
    void mnuensurevisible_Click();
    // The settings' sort after the first load: the column chosen as by a header
    // click, then sorting on in the stored order, and the label written.
    void sortera_filmlista(int kolumn, int ordning);
    // Empties the sort drop-down and adds every column header in column order.
    void fyll_sorteringslista();
    // After a change of list mode: the sort label names the column the list
    // really sorts by in the new mode ("Nr" while it shows the rows in volume
    // order).
    void sortering_efter_lägesbyte();

    // ---- Quick search --------------------------------------------------------
    void txtsök_Change();
    void txtsök_GotFocus();
    void txtsök_KeyPress(int tecken);
    void cmdsöknästa_Click();
    // Searches from row `start`; true when a row was found.
    bool sök_från(int start);

    // ---- List modes, look, reload --------------------------------------------
    void mnufilmlista_enkel2_Click();
    void mnufilmlista_detaljerad_Click();
    void välj_listläge(int läge);
    void fixa_filmlista();
    // The list look of the settings: font, size, bold and colours; with
    // `kolumnbredd` every column is then sized to its contents and the column
    // choice applied again.
    void ta_utseende(bool kolumnbredd);
    // Shows the picture tiled behind the rows; the empty path removes it.
    void sätt_bakgrundsbild(const QString& sökväg);
    void mnufilmlista_gridlines_Click();
    void mnufilmlista_trackselect_Click();
    void mnuupdate_Click();
    void cmdavbryt_Click();
    // Shows or hides the cancel button; Esc presses it while it shows.
    void visa_avbryt(bool synlig);

    // ---- Events of the list ----------------------------------------------------
    // Double click: the action of the setting dubbelklick (0 the editor, 1 the
    // volume's notes, 2 the notes of all its films, 3 the selected film's notes).
    void filmlista2_DblClick();
    // Enter opens the editor on the selected volume whatever dubbelklick says.
    void filmlista2_KeyPress(int tecken);
    // A click on a row (or a move with the keys) shows its volume in the
    // information box, unless that row is the one shown already.
    void filmlista2_ItemClick();
    // Right button: selects the row under the point and opens "&Markerad" there,
    // or with Shift the internet lookups of the row.
    void filmlista2_MouseDown(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter, const QPoint& punkt);
    // The row the information box shows: its item text and film-number column.
    // The box follows the selected row wherever the selection comes from (a
    // click, the keys, a jump, a reload, the editor); a row naming the volume
    // and film shown already is not read again, so a sort or a second click
    // costs nothing. Empty before the first row is shown and after the rows
    // were replaced.
    struct Inforad {
        QString volym;
        QString film;
        bool operator==(const Inforad&) const = default;
    };
    Inforad senaste_inforad;
    // The list's current row, also when it is not selected; -1 when none.
    int aktuell_rad() const;

    // ---- Selection switch and saved searches ---------------------------------
    // The user turned "Urval" on or off (the toolbar button): reloads, or offers
    // a search when the selection is empty. Does nothing while the editor is open.
    void urval_växla(bool på);
    // A choice in the saved-search drop-down (entry 0 is empty: the selection off).
    void comboladda_sökning_Click(int index, const QString& text);
    // The drop-down text at the last choice.
    QString senaste_sökning;
    // A choice in the column-preset drop-down.
    void combokolumnval_Click(int index);

    // ---- Rows ----------------------------------------------------------------
    // Rebuilds the column headers for the list mode of the setting listläge.
    void skapa_kolumnrubriker();
    // A data-field title changed: the headers of the columns showing that data
    // field in the current list mode take it at once.
    void datafält_titel_ändrad(int datafältsnummer);
    // The selected row, -1 when none.
    int vald_rad() const;
    void välj_rad(int rad);
    void visa_rad(int rad);
    // Texts of the selected row: the item text and, in detailed mode, column 25.
    QString markerad_rad_text() const;
    QString markerad_rad_filmnummer() const;
    // Shows the selected row in the information box and the picture frame
    // (settings/ui/inforuta_vy.h), reading its volume file anew.
    void visa_volyminfo();
    void sätt_ikoner(const QIcon& bild, const QIcon& neutral, const QIcon& person);

    // After the editor saved volume `volymnummer` of the film list shown: its rows
    // are rebuilt from the record in memory in the current list mode, the row of
    // the volume, and in detailed mode of the film on editor page `sida` (0 the
    // volume page), is selected without scrolling, the list is sorted again and
    // the information box shows the selected row as it now is on disk. Column
    // widths and order stay as they are: a long saved value never widens a
    // column. Counts are left to the caller.
    void uppdatera_sparad_volym(const volympost& v, int volymnummer, const listview::Redigerarvärden& e, int sida);

    Filmlistdata& data() const;

Q_SIGNALS:
    // A menu tick the list owns changed (list mode, grid lines, hover select,
    // "Visa alltid markerad"); the main window sets its ticks from the settings.
    void menyval_andrade();
    // A right click on a row asks for the menu "&Markerad" at this point (global).
    void markerad_meny_begard(const QPoint& punkt);
    // The information box went over to another selected row; the volume
    // pictures window follows it while open.
    void infovolym_visad();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Follows the signals of the state the list shows: the switch of film list,
    // the list look and the data-field titles.
    void följ_ägarna();
    // The selection moved (or the shown row's text changed, `läs_om`): the
    // information box follows, unless a load or a rebuild of rows is under way
    // (the one who runs it shows the result) or a held key still moves it.
    void följ_markeringen(bool läs_om = false);
    // Above 0 while rows are rebuilt; the selection is followed at the end.
    int m_stilla = 0;
    bool m_tangent_upprepas = false;
    quint64 m_sökning = 0;  // a new search supersedes a running one
    QShortcut* m_esc = nullptr;
};

// The program's one list view (created at first use).
Filmlistvy& filmlistvy();
// Whether it exists yet.
Filmlistvy* finns_filmlistvy();

namespace listview {
// Colours of the quick-search text.
inline const QColor k_träffärg(0, 128, 0);
inline const QColor k_missfärg(128, 0, 0);
inline const QString k_sök_platshållare = QStringLiteral("(Sök...)");
} // namespace listview
