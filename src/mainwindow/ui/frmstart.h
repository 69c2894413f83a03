#pragma once
// The splash window shown while the program starts: the logo with the version
// below it, no border, centred on the screen.
#include <QWidget>

class QLabel;

class frmstart : public QWidget {
    Q_OBJECT
public:
    explicit frmstart(QWidget* ägare = nullptr);
    // "v" + major + "." + minor + revision, 500 twips above the bottom edge.
    void sätt_version(const QString& text);

    QLabel* Image2 = nullptr;
    QLabel* lblversion = nullptr;
};
