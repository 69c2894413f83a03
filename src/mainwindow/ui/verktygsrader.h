#pragma once
// The main window's two toolbars and the row of drop-downs under the main one
// (film lists, saved searches, column settings), with "Urval" under the volume
// toolbar. The row is shown in the toolbar's full state only.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QToolBar;
class frmmain;

class Verktygsrader : public QObject {
    Q_OBJECT
public:
    // Builds the toolbars and the row's drop-downs on the window's client area.
    Verktygsrader(frmmain& f, QWidget* yta);
    // Builds "Urval", which is made after the frames and lies over them.
    void bygg_urval(QWidget* yta);
    // Fills the toolbars with their buttons and binds everything, once the
    // window's menus stand.
    void koppla();

    void Toolbar1_ButtonClick(int knapp);
    void Toolbar2_ButtonClick(int knapp);
    void chkurval_Click();
    void mnutoolbarcaption_Click();
    void mnuvisa_sökfält_Click();
    void mnuvisa_kolumnval_Click();
    // Shows the main toolbar buttons by the flag text ("1-1-0-..."); empty shows all.
    void tillämpa_knapprad(const QString& flaggor);
    // Puts the film lists into combofilmlista and selects the current one.
    void fyll_combofilmlista();
    // The film lists' names as the drop-down holds them.
    QStringList filmlistor() const;
    // The row under the main toolbar is shown ("full") or not ("halv").
    bool hel() const { return Toolbar1_knapp25_tag == u"full"; }
    // The toolbar action of that key; null for none.
    QAction* knapp(const QString& nyckel) const { return m_knappar.value(nyckel); }

    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    std::array<QAction*, 26> Toolbar1_knappar{};  // 1..25
    std::array<QAction*, 6> Toolbar2_knappar{};   // 1..5
    QString Toolbar1_knapp25_tag = QStringLiteral("full");
    QComboBox* combofilmlista = nullptr;
    QComboBox* comboladda_sökning = nullptr;
    QComboBox* combokolumnval = nullptr;
    QCheckBox* chkurval = nullptr;  // "Urval", mirrors Filmlistdata::chkurval

Q_SIGNALS:
    // The row under the main toolbar was shown or hidden.
    void knapprad_vaxlad(bool hel);
    // The volume toolbar's captions came or went; its size follows.
    void volymknappar_andrade();
    // An optional drop-down of the row came or went.
    void faltrad_andrad();

private:
    void bygg_knappar();
    // The toolbar buttons that run a menu entry's command follow that command.
    void följ_kommandon();
    // Lets comboladda_sökning follow the saved searches' owner (now, or when it
    // registers): a new list fills it, with an empty entry (no search) first when
    // there are names; a deleted search leaves it. Nothing is chosen after a new list.
    void följ_sparade_sökningar();
    // Copies the selection switch and the search choice from the list data.
    void följ_urvalet();

    frmmain& m_f;
    QHash<QString, QAction*> m_knappar;
};
