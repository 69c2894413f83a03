#pragma once
// An exchange window that writes while it is shown. While it is busy (a page
// or file being written, which reads the window to its end) nothing closes it:
// not a button, Esc nor the close box. A close that is let through first runs
// före_stängning (the window keeps its settings).
#include <QDialog>

class Upptagetfonster : public QDialog {
public:
    using QDialog::QDialog;

    bool upptagen() const { return m_upptagen; }
    void reject() override;

protected:
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;
    virtual void före_stängning() {}

    bool m_upptagen = false;
};
