#pragma once
// The tip window "Dagens tips": one tip at a time from tips.ini, a random one
// when the window opens, then the next or the previous on request. Modeless at
// the end of the start-up when the setting asks for it, modal from the "Tips"
// command; created at each opening and destroyed when it closes.
#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

// What the "Tips" command says when the tip file holds no tip.
inline const QString k_inga_tips =
    QStringLiteral("Det finns inga tips att visa. Tipsen läses från filen tips.ini i programmets mapp.");

class frmuppstarttips : public QDialog {
    Q_OBJECT
public:
    explicit frmuppstarttips(QWidget* parent = nullptr);
    ~frmuppstarttips() override;

    QLabel* lblrubrik = nullptr;     // "Visste du att..."
    QLabel* lblTipText = nullptr;
    QCheckBox* chkvisaviduppstart = nullptr;
    QPushButton* Command1 = nullptr;  // "&OK"
    QPushButton* Command2 = nullptr;  // "Nästa >"
    QPushButton* Command3 = nullptr;  // "< Föregående"
    QPushButton* Command4 = nullptr;  // "Visa alla tips"
    QStringList List1;               // "---", then the tips
    int lbltipsnr = 1;               // the number of the tip shown
    int antal_tips = 0;

    // The modeless window at the end of the start-up, over `ägare`; not shown
    // when there is no tip.
    static void visa_vid_start(QWidget* ägare);
    // The "Tips" command: the window shown modally. While the start-up's window
    // is still open it is brought to the front instead; with no tip, a message
    // says so.
    static void visa_modalt();
    // The window that is open, if any.
    static frmuppstarttips* öppet();

    void fyll_tipslista();
    void visa_tips(int nr);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void lblTipText_DblClick();
    void Form_MouseUp(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
