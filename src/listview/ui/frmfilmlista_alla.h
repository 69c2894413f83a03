#pragma once
// "Sammanställning av samtliga filmlistor": the volumes of every film list in one
// list, in the main list's mode, with a last column naming the film list. It can
// be reloaded, sorted by any column and copied into the main list, whose exports
// then export the copy. "&Stäng" hides the window and keeps its rows; the close
// box discards it, and the next opening loads every film list again.
#include <QDialog>
#include <QStringList>

class Filmlistmodell;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QToolButton;
class QFrame;

class frmfilmlista_alla : public QDialog {
    Q_OBJECT
public:
    explicit frmfilmlista_alla(QWidget* förälder = nullptr);
    ~frmfilmlista_alla() override;

    // ---- Controls ----------------------------------------------------------------
    QLabel* Label1 = nullptr;
    QLabel* lblfilmlistainfo = nullptr;
    QTableView* filmlista2 = nullptr;
    Filmlistmodell* modell = nullptr;
    QPushButton* Command1 = nullptr;   // "&Stäng"
    QPushButton* cmdupdate = nullptr;  // "Uppdatera"
    QPushButton* cmdavbryt = nullptr;  // "Avbryt"
    QFrame* Picture2 = nullptr;
    QLabel* Label7 = nullptr;          // "Hjälp ->"
    QToolButton* cmdhelp = nullptr;
    QLabel* Label2 = nullptr;          // "Exportera:"
    QPushButton* Command2 = nullptr;   // "Kopiera lista"
    QPushButton* cmdhtml = nullptr;    // "Spara/Skriv ut"
    QPushButton* cmdexcel = nullptr;   // "Export till MS Excel"
    QProgressBar* ProgressBar = nullptr;
    // The film lists to load, in order.
    QStringList list1;
    // 1 once "Kopiera lista" has put the overview into the main list.
    int chkmain = 0;

    // ---- Handlers ------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void cmdupdate_Click();
    void cmdavbryt_Click();
    void filmlista2_ColumnClick(int kolumn);
    void Command2_Click();
    void cmdhtml_Click();
    void cmdexcel_Click();
    void cmdhelp_Click();
    void Command1_Click();

    void hämta_film_detaljerat();
    void bygg_kolumner();
    void fixa_valda_columner();
    void kolumnordning_laddain();
    void listview_bakgrund();

    // Set when the window has handled its activation since it was last shown.
    bool aktiverad = false;
    // True while a load runs.
    bool laddar() const { return m_laddar; }
    // Sort state: the key column and the column clicked last.
    int sorteringskolumn = 0;
    int förra_kolumnen = 0;

    // Shows the window modally, creating it at its first use.
    static void visa();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // Closing steps of "&Stäng" and the close box.
    void stängningssteg();
    void fyll_list1();
    bool m_laddar = false;
};
