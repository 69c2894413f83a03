#pragma once
// The Special window's picture pages: unused pictures ("Finn oanvända bilder")
// the check of picture paths ("Verifiera bilder") and removing a list's
// picture references ("Radera bilder"),
// each a class owning its controls. They only choose and show: the work is
// maintenance/bildverktyg.h. The window supplies the chosen lists, the
// picture folders, the progress bar and the locking.
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class frmspecial1;
namespace bildverktyg {
struct Lista;
}

class oanvanda_bilder_sida : public QWidget {
    Q_OBJECT
public:
    explicit oanvanda_bilder_sida(frmspecial1& fönster, QWidget* förälder = nullptr);

    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QListWidget* listorphan = nullptr;
    QLabel* lblantalbilder = nullptr;
    QCheckBox* chkbildermultikontroll = nullptr;
    QRadioButton* optsamlainbild[2] = {nullptr, nullptr};  // "Sök i filmlistan", "Sök i personlistan"
    QPushButton* Command6 = nullptr;
    QPushButton* cmdorphanhelbild = nullptr;
    QPushButton* cmdraderaorphan = nullptr;
    QPushButton* cmdflyttaorphan = nullptr;

    void Command6_Click();
    void cmdsamlainbild1_Click();
    void cmdsamlainbild2_Click();
    void cmdorphanhelbild_Click();
    void cmdraderaorphan_Click();
    void cmdflyttaorphan_Click();
    void optsamlainbild_Click();

private:
    void sök(bool personer);
    bool personer() const;
    QString bildmapp() const;
    // The chosen list of the option as it stands: the list delete and move ask about.
    bildverktyg::Lista lista() const;
    QStringList markerade() const;
    void ta_bort(const QStringList& namn);

    frmspecial1& m_fönster;
    QStackedWidget* m_stapel = nullptr;  // the explanations, then the list
};

class verifiera_bilder_sida : public QWidget {
    Q_OBJECT
public:
    explicit verifiera_bilder_sida(frmspecial1& fönster, QWidget* förälder = nullptr);

    QLabel* Label13 = nullptr;
    QLabel* Label22 = nullptr;
    QListWidget* list_bildlänkfel = nullptr;
    QLabel* lblbildlänkfel = nullptr;
    QRadioButton* optbildlänk[2] = {nullptr, nullptr};  // "Sök i filmlistan", "Sök i personlistan"
    QPushButton* cmdverifierabildsökväg = nullptr;

    void cmdverifierabildsökväg_Click();
    void cmdbildlänk1_Click();
    void cmdbildlänk2_Click();

private:
    void kontrollera(bool personer);

    frmspecial1& m_fönster;
    QStackedWidget* m_stapel = nullptr;  // the explanations, then the list
};

class radera_bilder_sida : public QWidget {
    Q_OBJECT
public:
    explicit radera_bilder_sida(frmspecial1& fönster, QWidget* förälder = nullptr);

    QLabel* Label19 = nullptr;
    QRadioButton* optbildradera_film = nullptr;
    QRadioButton* optbildradera_pers = nullptr;
    QRadioButton* optbildradera_fil = nullptr;
    QRadioButton* optbildradera_länk = nullptr;
    QCheckBox* chkbildradera_länk = nullptr;
    QCheckBox* chkbildradera_lokal = nullptr;
    QPushButton* cmdraderabilder = nullptr;
    QListWidget* list_raderabilder = nullptr;  // the collected files of the last run

    void cmdraderabilder_Click();

private:
    frmspecial1& m_fönster;
};
