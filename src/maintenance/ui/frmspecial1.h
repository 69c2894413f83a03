#pragma once
// "Special": the bulk tools over a film list, the main window's selection or a
// person list, one page each, chosen from the list on the left. The window only
// chooses, starts and shows; each tool is plain logic (maintenance/specialverktyg.h,
// and the person lists' pages). Built anew at every opening, destroyed on close;
// it refuses to close while a tool runs.
#ifndef Q_MOC_RUN
#include "core/meddelanden.h"
#include "maintenance/specialverktyg.h"
#endif

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class namninsamling_sida;
class meritsynk_sida;

class frmspecial1 : public QDialog {
    Q_OBJECT
public:
    // The pages, in the order of the tool list.
    enum Sida {
        Artal = 0, Tider = 1, Namnimport = 2, Meritlistor = 3, OanvandaBilder = 4, SokErsatt = 5,
        VerifieraBilder = 6, Organisera = 7, RaderaBilder = 8, Vaxla = 9, Lucka = 10
    };
    static constexpr int k_sidor = 11;

    explicit frmspecial1(QWidget* förälder = nullptr);

    // Shows the window modally on a page.
    static void visa(int sida = 0);

    // The window's shared controls.
    QLabel* Label3 = nullptr;
    QListWidget* combofunktion = nullptr;
    QStackedWidget* Frame = nullptr;
    QComboBox* combofilmlista = nullptr;
    QComboBox* combopersonlista = nullptr;
    QCheckBox* chkurval = nullptr;
    QPushButton* Command3 = nullptr;  // "Avbryt (Esc)"
    QPushButton* Command2 = nullptr;  // "&Stäng"
    QPushButton* cmdlänkfix = nullptr;
    QToolButton* cmdhelp = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    QString vald_filmlistmapp;
    QString vald_personlistmapp;

    // Page 0.
    QPushButton* Command1 = nullptr;     // the date fix
    QPushButton* cmdledigtid = nullptr;  // the free-time recompute
    // Page 1.
    QCheckBox* chkändrabefintligastartstopptider = nullptr;
    QPushButton* Command4 = nullptr;
    // Pages 2 and 3 (the person lists').
    namninsamling_sida* namninsamling = nullptr;
    meritsynk_sida* meritsynk = nullptr;
    // Page 5.
    QComboBox* combovärde1 = nullptr;
    QComboBox* combovärde2 = nullptr;
    QLineEdit* combovärde3 = nullptr;
    QCheckBox* chkvärde_ändraalla = nullptr;
    QCheckBox* chkmatcha_hela_ord = nullptr;
    QPushButton* cmdändrafleravärden = nullptr;
    QPushButton* cmdändrafilmtitlar_versal = nullptr;
    // Page 7.
    QLabel* lblsortering = nullptr;
    QCheckBox* chkhindralucka = nullptr;
    QCheckBox* chkstarta1 = nullptr;
    QLineEdit* txtstartnr = nullptr;
    QPushButton* cmdändrakassettnr[2] = {nullptr, nullptr};  // "Kör test", "OK, kör!"
    QListWidget* liständrakassettnr = nullptr;
    // Page 9.
    QListWidget* list_växlatextfält1 = nullptr;
    QListWidget* list_växlatextfält2 = nullptr;
    QPushButton* cmdväxlatextfält = nullptr;
    // Page 10.
    QLineEdit* txtskapalucka = nullptr;
    QPushButton* cmdskapa_nummerlucka = nullptr;

    // Puts a page in place of one of the tool list (the picture tools).
    void sätt_sida(int index, QWidget* sida);
    QWidget* sida(int index) const;

    void lås_knappar();
    void låsupp_knappar();
    bool låst() const { return m_låst; }

    void combofunktion_Click();
    void combofilmlista_Click();
    void combopersonlista_Click();
    void chkurval_Click();
    void Command3_Click();
    void cmdhelp_Click();

    void Command1_Click();
    void cmdledigtid_Click();
    void Command4_Click();
    void combovärde1_Click();
    void chkvärde_ändraalla_Click();
    void cmdändrafleravärden_Click();
    void cmdändrafilmtitlar_versal_Click();
    void chkhindralucka_Click();
    void chkstarta1_Click();
    void cmdändrakassettnr_Click(int index);
    void list_växlatextfält_Click(bool andra);
    void cmdväxlatextfält_Click();
    void cmdlänkfix_Click();
    void cmdskapa_nummerlucka_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    // The picture pages run through the window's progress and locking.
    friend class oanvanda_bilder_sida;
    friend class verifiera_bilder_sida;
    friend class radera_bilder_sida;

    void bygg_sidor();
#ifndef Q_MOC_RUN
    // The source of a run on a page that offers "Kör i Urval-listan".
    specialverktyg::Källa källa() const;
    // Locks, shows the progress bar (and the cancel button) and gives the
    // walk's progress: the bar follows, pending events run, a cancel stops.
    specialverktyg::Framsteg starta_körning(qint32 antal, bool avbrytbar);
    // Shows the message that ends a run: with the exclamation icon when
    // volumes failed, else with `ikon`.
    void slutmeddelande(const ui::Listtext& text, const specialverktyg::Resultat& r, ui::Ikon ikon = ui::Ikon::Ingen);
    // Runs a tool over `antal` volumes with progress and cancel (an empty list
    // is refused), then shows the tool's closing message made from the result.
    void kör_verktyg(qint32 antal,
                     const std::function<specialverktyg::Resultat(const specialverktyg::Framsteg&)>& verktyg,
                     specialverktyg::Verktyg v);
    // Whether the run may go on with the main window's film list when another
    // is chosen here.
    bool huvudlistans_filmlista();
    void slutför_avbruten_omnumrering();
    // The organising plan of the main list's rows; nothing when refused.
    std::optional<specialverktyg::Organisering> planera();
    // Renames the current film list's volumes as planned, under the progress
    // bar, and says `klar` or what failed.
    void byt_nummer(const QList<QPair<int, int>>& plan, const QString& klar);
#endif

    bool m_låst = false;
    bool m_laddad = false;
};
