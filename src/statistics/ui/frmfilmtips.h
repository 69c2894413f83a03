#pragma once
// "Filmtips": a film drawn at random from the current film list, or from a
// film list drawn at random, with its titles, people, details and pictures.
// Created for each opening.
#include "statistics/filmtips.h"

#include <QDialog>
#include <array>
#include <functional>

class Bildruta;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmfilmtips : public QDialog {
    Q_OBJECT
public:
    explicit frmfilmtips(QWidget* förälder = nullptr);

    QLabel* lblnummer = nullptr;
    QLabel* txtfilmtitel = nullptr;
    QPlainTextEdit* txtpersoner = nullptr;
    QLabel* lblinfofilm = nullptr;
    QPlainTextEdit* txtövrigt = nullptr;
    QPushButton* Command1 = nullptr;  // "&Stäng"
    QPushButton* Command2 = nullptr;  // "&Nytt tips"
    QCheckBox* chkallafilmlistor = nullptr;
    std::array<Bildruta*, 3> Picture1{};
    std::array<QString, 3> lblbildsökväg;  // the shown film's picture references
    QString bildmapp;                      // the picture folder of the list drawn from

    // Uniform numbers in [0, 1); tests set their own.
    std::function<double()> slump;

    // Draws a tip and fills the window; false when the window is to close
    // (nothing to draw from).
    bool ge_tips();
    void cmd_ritabilder_Click();
    void Command2_Click();
    void Picture1_MouseDown(int index, Qt::KeyboardModifiers tangenter);

    static void visa();
};
