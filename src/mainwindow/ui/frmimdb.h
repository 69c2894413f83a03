#pragma once
// The internet search window "Sök på Internet": web searches for a film title, a
// person's name and a quotation on the user's search sites, which it also lets
// the user add, remove and restore. Other windows use it as a service: they set
// a title or name and call a search without showing it, fill its candidates and
// show it, or hand it a load request naming a volume and a film.
//
// One instance: the first use creates it (hidden) and reads the site lists; it
// is shown modally, and closing it discards it with everything typed into it.
#include "mainwindow/internetsok.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

class frmimdb : public QDialog {
    Q_OBJECT
public:
    explicit frmimdb(QWidget* parent = nullptr);
    ~frmimdb() override;

    // The one instance, created hidden at the first call.
    static frmimdb& instans();
    // The instance when it exists.
    static frmimdb* skapad();
    // Discards the instance.
    static void släpp();
    // Shows the instance modally over its owner (the main window when none is
    // given), then discards it.
    static void visa(QWidget* ägare = nullptr);

    // ---- Controls -----------------------------------------------------------
    QLabel* Label7 = nullptr;
    QStackedWidget* sidor = nullptr;  // the search frames, or the settings panel over them
    QGroupBox* frametitel = nullptr;
    QComboBox* listtitel = nullptr;
    QPushButton* cmdstandard_titel = nullptr;
    QComboBox* txttitel = nullptr;
    QPushButton* cmdtitelsök = nullptr;
    QGroupBox* frameperson = nullptr;
    QComboBox* listperson = nullptr;
    QPushButton* cmdstandard_pers = nullptr;
    QComboBox* txtperson = nullptr;
    QPushButton* cmdpersonsök = nullptr;
    QGroupBox* framecitat = nullptr;
    QLineEdit* txtcitat = nullptr;
    QPushButton* cmdcitatsök = nullptr;
    QPushButton* Command1 = nullptr;  // "&Stäng"
    QPushButton* cmdsetup = nullptr;  // "Inställningar..."
    QToolButton* cmdhelp = nullptr;
    QWidget* frame_setup = nullptr;
    QLineEdit* txtedit_titel0 = nullptr;
    QLineEdit* txtedit_titel1 = nullptr;
    QLineEdit* txtedit_titel2 = nullptr;
    QListWidget* listedit_titel = nullptr;
    QPushButton* cmdedit_titel_läggtill = nullptr;
    QPushButton* cmdedit_titel_tabort = nullptr;
    QLineEdit* txtedit_pers0 = nullptr;
    QLineEdit* txtedit_pers1 = nullptr;
    QLineEdit* txtedit_pers2 = nullptr;
    QListWidget* listedit_pers = nullptr;
    QPushButton* cmdedit_pers_läggtill = nullptr;
    QPushButton* cmdedit_pers_tabort = nullptr;
    QPushButton* cmdsetup_återgå = nullptr;
    QPushButton* cmdåterställ = nullptr;
    QLineEdit* txtladda = nullptr;  // hidden: the load request

    // The default site's name per kind (empty: none).
    std::array<QString, 2> standardnamn;

    // ---- Services -----------------------------------------------------------
    void laddain();
    void sök_film();
    void sök_person();
    void sök_citat();
    // Sets the load request ("0012-03": volume, anything, film in two digits,
    // "00" for every film); a text equal to the present one does nothing. The
    // candidates of that volume are added to the title and name fields. Throws
    // Fel when the volume cannot be read or the request is no request.
    void sätt_laddbegäran(const QString& begäran);
    // The candidate entries of the title and name fields.
    QStringList titelkandidater() const;
    QStringList personkandidater() const;
    // Empties the candidates of both fields.
    void töm_kandidater();

    // ---- Handlers -----------------------------------------------------------
    void cmdstandard_Click(internetsok::Slag slag);
    void cmdsetup_Click();
    void cmdsetup_återgå_Click();
    void cmdedit_läggtill_Click(internetsok::Slag slag);
    void cmdedit_tabort_Click(internetsok::Slag slag);
    void cmdåterställ_Click();
    void cmdhelp_Click();
    void Command1_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void bygg_kontroller();
    // The controls of one kind.
    QComboBox* sidlista(internetsok::Slag s) const { return s == internetsok::Titel ? listtitel : listperson; }
    QListWidget* redigeringslista(internetsok::Slag s) const
    {
        return s == internetsok::Titel ? listedit_titel : listedit_pers;
    }
    std::array<QLineEdit*, 3> redigeringsfält(internetsok::Slag s) const;
    void sida_vald(internetsok::Slag slag, int index);
    void redigeringssida_vald(internetsok::Slag slag);
    void sök(internetsok::Slag slag);
    // The restore of the built-in lists, after the question; true when restored.
    // `saknas`: asked because the title-site list is missing (the first use).
    bool återställ(bool saknas = false);
    void lägg_in_namn(internetsok::Slag slag, QStringList namn);
    void välj_standard(internetsok::Slag slag);
    void ladda_begäran(const QString& begäran);
};
