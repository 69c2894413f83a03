#pragma once
// "Statistik": counts over one film list, the selection or every film list,
// shown as two lists and as bar diagrams, and written as text or HTML. Created
// at its first opening and kept, hidden between uses, until the program ends.
#include "statistics/diagram.h"
#include "statistics/statistik.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <optional>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;

// The drawing area of a diagram: draws its rows in the mode given, scaled to
// the size it has, and places the bars again whenever that size changes (a
// page not shown yet has no true size). A click anywhere on it (bar, text or
// empty place) runs `klick`.
class Diagramvy : public QWidget {
public:
    // `marginal` (twips) is the room standing bars keep at the bottom; the
    // full-window view also keeps it out of the height lying bars share.
    explicit Diagramvy(double marginal, bool helfönster, QWidget* förälder = nullptr);
    void rita(const QList<statistik::Diagramrad>& rader, statistik::Diagramläge läge);
    QList<statistik::Stapel> staplar;  // as placed for the present size
    std::function<void()> klick;
    // Width of a caption as this view draws it, with its frame.
    double textbredd(const QString& text) const;
    // The bar (its tooltip) under a point, -1 for none.
    int stapel_vid(const QPointF& p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool event(QEvent* e) override;

private:
    void placera();
    QList<statistik::Diagramrad> m_rader;
    statistik::Diagramläge m_läge = statistik::Diagramläge::Liggande;
    double m_marginal;
    bool m_helfönster;
};

class frmstatistik : public QDialog {
    Q_OBJECT
public:
    explicit frmstatistik(QWidget* förälder = nullptr);

    // Top frame.
    QWidget* Frame3 = nullptr;
    QComboBox* combofilmlista = nullptr;
    QCheckBox* chknollställ = nullptr;
    QPushButton* cmdköralla = nullptr;
    QLabel* lblstat_info = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTreeWidget* listview_allmänt = nullptr;
    QTreeWidget* listview_kategorier = nullptr;
    // Diagram page.
    QListWidget* listdiagram = nullptr;
    Diagramvy* picdiagram = nullptr;
    std::array<QRadioButton*, 2> optdiagramtyp{};
    QCheckBox* chkliggande = nullptr;
    QCheckBox* chkejangett = nullptr;
    QLabel* lblhögsta = nullptr;
    QLabel* Label9 = nullptr;
    Diagramvy* picdiagram2 = nullptr;  // the full-window view
    // Output page.
    QLineEdit* txtsökväg_textfil = nullptr;
    QPushButton* cmdmapp1 = nullptr;
    QLineEdit* txtfilnamn_text = nullptr;
    QCheckBox* chkstart_txt = nullptr;
    QPushButton* Command3 = nullptr;  // "Spara som text"
    QLineEdit* txtsökväg_html = nullptr;
    QPushButton* cmdmapp2 = nullptr;
    QLineEdit* txtfilnamn_html = nullptr;
    QCheckBox* chkstart_html = nullptr;
    std::array<QPushButton*, 2> cmdhtml{};  // "Spara som html", "Skriv ut..."
    // Settings page.
    QListWidget* listsetup1 = nullptr;
    QListWidget* listsetup2 = nullptr;
    std::array<QPushButton*, 2> cmdlist1markera{};
    std::array<QPushButton*, 2> cmdlist2markera{};
    QPushButton* cmd_savelistval = nullptr;
    // Right-hand column and bottom.
    QPushButton* Command1 = nullptr;  // "&Uppdatera"
    QPushButton* Command2 = nullptr;  // "&Stäng"
    QPushButton* cmdsparaprint = nullptr;
    QToolButton* cmdhelp = nullptr;
    QLabel* lbltid = nullptr;
    QPushButton* Command7 = nullptr;  // "Avbryt"
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    statistik::Statistikräknare räknare;
    // The volume files of the chosen film list (its folder and names).
    QString fillista_mapp;
    QStringList fillista;
    QString köralla_tag;  // "1" while "Kör alla" runs a list that is not the last
    QList<statistik::Diagramrad> diagramrader;

    void cmdstatistik_Click();
    void cmdköralla_Click();
    void Timer1_Timer();
    void Form_Activate();
    void combofilmlista_Click();
    void Command1_Click();
    void Command7_Click();
    void Command3_Click();
    void cmdhtml_Click(int index);
    void cmdmapp_Click(int index);
    void cmd_savelistval_Click();
    void setup_visalista_fyll_lista();
    void setup_visalista();
    void listdiagram_Click();
    void cmddiagram_Click();
    void maximera_diagram();
    void picdiagram2_Click();

    statistik::Utdatainställningar utdatainställningar() const;

    // Shows the window modally (the command "Statistik").
    static void visa();

protected:
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void upptagen(bool på, int maximum = 0);
    QList<bool> val(const QListWidget* lista) const;
    void fyll_vyer();
    QList<statistik::Rad> rader(const QTreeWidget* vy) const;
    void stat_setup_open();
    void stat_setup_save();
    QString listvalsökväg() const;
    qint64 m_start_ms = 0;
    QString m_klocka;  // the time of day the last pass started
    bool m_kör = false;
    bool m_avbruten = false;  // the last pass ended at a confirmed cancel
    // While "Kör alla" runs: what its passes could not count in full, named
    // once at its end rather than in a message per film list.
    std::optional<QStringList> m_köralla_problem;
};
