#pragma once
// A progress box for a long run started from a window that has no cancel
// button of its own. It opens over the window once the run has taken a
// second, shows how far the run has come, and its "Avbryt" (or Esc) asks the
// run to stop through the program's cancel flag. Its callback is the program's
// usual progress (avbryt_vid_begäran()): pending events run every few
// milliseconds and a cancel is heard at the next call. A cancel the run did
// not hear is dropped when the box goes, so it cannot stop the next run.
#include <QProgressDialog>
#include <functional>

class QPushButton;

class Förloppsruta : public QProgressDialog {
public:
    Förloppsruta(QWidget* förälder, const QString& text);
    ~Förloppsruta() override;

    // (done, in all): false once the run is to stop.
    std::function<bool(qint32, qint32)> framsteg();

    QPushButton* cmdavbryt = nullptr;  // "Avbryt"
};
