#pragma once
// A progress box for a long run started from a window that has no cancel
// button of its own. It opens over the window once the run has taken a
// second, shows how far the run has come, and its "Avbryt" (or Esc) asks the
// run to stop through the program's cancel flag. Its callback is the program's
// usual progress (avbryt_vid_begäran()): pending events run every few
// milliseconds and a cancel is heard at the next call. A cancel the run did
// not hear is dropped when the box goes, so it cannot stop the next run.
//
// The box opens only from its callback, between two steps of the run, so it
// never comes up over a question the run asks; while such a question is open
// (Undan) it stands aside. Esc in the window it stands over cancels the run
// too, before the box has opened or while that window has the keyboard.
#include <QElapsedTimer>
#include <QProgressDialog>
#include <functional>

class QPushButton;

class Förloppsruta : public QProgressDialog {
public:
    Förloppsruta(QWidget* förälder, const QString& text);
    ~Förloppsruta() override;

    // (done, in all): false once the run is to stop.
    std::function<bool(qint32, qint32)> framsteg();

    // While it lives, the box is hidden; it comes back at the run's next step.
    // A null box is allowed (no run is going on).
    class Undan {
    public:
        explicit Undan(Förloppsruta* ruta);
        ~Undan();
        Undan(const Undan&) = delete;
        Undan& operator=(const Undan&) = delete;

    private:
        Förloppsruta* m_ruta;
    };

    QPushButton* cmdavbryt = nullptr;  // "Avbryt"

protected:
    // Esc, and a close from the title bar, cancel the run like "Avbryt".
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QElapsedTimer m_tid;
    int m_undan = 0;
};
