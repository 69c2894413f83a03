#pragma once
// The information box under the main list and the picture frame beside or under
// it, and the procedure that fills both for the selected row. The main window
// creates and places the two widgets and registers them with
// registrera_inforuta(); it owns them.
#include <QFrame>
#include <QPlainTextEdit>
#include <QString>
#include <array>

class Bildruta;
class QLabel;

// The information box: read-only, several lines, a vertical scroll bar.
class Inforuta : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Inforuta(QWidget* parent = nullptr);
    // Sets the text; CR LF line ends become the box's own line breaks.
    void sätt_text(const QString& text);
    // The text with CR LF line ends, as it was set.
    QString text() const;
};

// The picture frame: three thumbnails (bildpic 0, 1, 2, each 1095 x 975 twips)
// and the label "Länkar".
class Bildram : public QFrame {
    Q_OBJECT
public:
    explicit Bildram(QWidget* parent = nullptr);

    std::array<Bildruta*, 3> bildpic{};
    // The full path of the picture shown in each box, empty when none.
    std::array<QString, 3> bildtag;
    // The title the full-size view of the frame's pictures gets.
    QString tag;
    QLabel* lbllänkar = nullptr;

    // The boxes in a row (under the list) or a column (beside it); the box size
    // may follow the information box's height under the list (0: design size).
    void ordna(bool under, int bildhöjd = 0);

    // A click on a thumbnail: nothing for an empty tag; otherwise the picture in
    // full size (Shift alone inverts the setting for the associated program).
    void bildpic_MouseDown(int index, Qt::KeyboardModifiers tangenter);

Q_SIGNALS:
    // A click on "Länkar": the main window opens the menu of the film's links.
    void lbllankar_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

namespace Module2 {

// The widgets visa_volyminfo() fills (nullptr to forget them).
void registrera_inforuta(Inforuta* inforuta, Bildram* bildram);
Inforuta* inforutan();
Bildram* bildramen();

// Shows the selected row of the main list, given by its text (the four-digit
// volume number; empty when the list has no rows) and, in detailed mode, its
// film-number column: reads its volume file as it is on disk into a record of
// its own (the shared volume record is left to the editor), sets the picture
// indicator (Filmlistdata::sätt_markerad_har_bilder), fills the
// thumbnails and the "Länkar" label when the picture frame is shown and writes
// the information box's text when "Visa inforuta" is on. An error ends the call
// and is shown in the information box. The list view calls it with its selected
// row (Filmlistvy::visa_volyminfo()).
void visa_volyminfo(const QString& radtext, const QString& filmnummer);

} // namespace Module2
