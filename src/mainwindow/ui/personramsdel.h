#pragma once
// The main window's person frame: the persons credited in the selected row who
// have a person file, with the chosen one's merits and picture.
#include <QList>
#include <QObject>
#include <QString>

#include "mainwindow/personram.h"

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QWidget;
class frmmain;

class Personramsdel : public QObject {
    Q_OBJECT
public:
    // Builds the frame, hidden, on the window's client area.
    Personramsdel(frmmain& f, QWidget* yta);
    // Registers the frame's commands and binds its controls.
    void koppla();

    // The person fill: the names credited in the selected row that have a person
    // file, into the person frame, or into the persons window when the
    // "Personbilder" label asked for it.
    void laddapersonbilder();
    void töm_personram();
    void cmdpersonbilder_MouseDown();
    void cmdpersonbilder_Click();
    void list_personer_Click();
    void list_personer_MouseUp(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter);
    void pic_person_MouseDown(Qt::KeyboardModifiers tangenter);
    // Shows a person's picture reference in pic_person: fitted, "Fil saknas!"
    // for a missing file, empty for no reference.
    void visa_personbild(const QString& värde);
    void mnuimdb_perslänk_Click();

    QFrame* persframe = nullptr;
    QListWidget* list_personer = nullptr;
    QPlainTextEdit* txtmerit = nullptr;
    QLabel* pic_person = nullptr;
    // "1": the next person fill opens the persons window instead of the frame.
    QString cmdpersonbilder_tag;
    // The reference of the person picture shown in pic_person (a file name in
    // the person picture folder or a full path); set by whoever draws it.
    QString pic_person_tag;
    // The frame's entries: entry n of list_personer is person n.
    QList<personram::Träff> personramens_personer;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmmain& m_f;
};
