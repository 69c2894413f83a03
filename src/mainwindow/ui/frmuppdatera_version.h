#pragma once
// The version check "Uppdatera": shows the running version and, on request,
// downloads the version text from the program's web site and tells whether a
// newer version has been published, with a link to the information page then.
// The downloaded text is only read as a version number.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

class frmuppdatera_version : public QDialog {
    Q_OBJECT
public:
    explicit frmuppdatera_version(QWidget* parent = nullptr);

    QPushButton* cmdsökuppdatering = nullptr;  // "Sök efter nyare version"
    QGroupBox* ram = nullptr;
    QLabel* lblversion = nullptr;
    QLabel* lblnyversion = nullptr;
    QLabel* lblvänta = nullptr;
    QLabel* Label5 = nullptr;  // "Gå till hemsidan"

    // The menu command: the window shown modally over the main window.
    static void visa();

    // Downloads an address to a file; true when the download succeeded.
    static bool DownloadFile(const QString& adress, const QString& fil);

    void cmdsökuppdatering_Click();
    void Label5_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
