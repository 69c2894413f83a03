#pragma once
// Showing a picture in full size, and offering to delete the file a picture slot
// named before it got another picture.
#include <QDialog>
#include <QString>

class QLabel;

// The full-size picture window: the picture at its natural size in `bild`. A click
// on the picture, Esc or Enter closes it; the arrow keys move the window.
class frmhelbild : public QDialog {
    Q_OBJECT
public:
    explicit frmhelbild(QWidget* parent = nullptr);

    QLabel* bild = nullptr;

    // Puts a picture into `bild`, which takes its natural size (a picture more
    // than twice the screen's size each way is shrunk to that, proportions kept),
    // and sizes the window around it. False when the file is no picture that can
    // be loaded.
    bool ladda(const QString& sökväg);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

namespace Module2 {

// Shows the picture file in full size: in the program's own window, or with the
// program the desktop associates with it when `bildprogram` is true.
// `namn` (a film title, a person's name or a file name) goes into the caption.
void visa_helbild(const QString& sökväg, const QString& namn, bool bildprogram);
// The same with the setting bildprogram.
void visa_helbild(const QString& sökväg, const QString& namn);

// For a mouse press over a picture: the setting bildprogram, inverted when Shift
// alone is held. The setting itself does not change.
void visa_helbild_vid_klick(const QString& sökväg, const QString& namn, Qt::KeyboardModifiers tangenter);

// After a picture slot got a new value: offers to delete the file the old value
// named, when it is a picture file inside the picture folder and the values differ
// other than in letter case. Reports nothing; a file that cannot be deleted stays.
void radera_förra_bildfilen(const QString& gammal, const QString& ny, const QString& bildmapp);

} // namespace Module2
