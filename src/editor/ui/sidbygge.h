#pragma once
// What the editor's pages are built from: controls named as the window's parts
// are named, and grids of labelled fields laid out from a table.
#include <QString>
#include <QStyle>
#include <array>
#include <initializer_list>

class Eliderandekryssruta;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace redigerarsidor {

// The labels of the data fields, by label number (43..45 do not exist). The
// pages fill in the labels they hold; the editor titles and hides them.
using Etiketter = std::array<QLabel*, 49>;

// A new control with its object name.
template <class T> T* ny(const char* namn, QWidget* förälder = nullptr)
{
    auto* w = new T(förälder);
    w->setObjectName(QString::fromUtf8(namn));
    return w;
}

QLabel* etikett(const QString& text, const char* namn = nullptr);
// An editable drop-down that never adds what is typed to its list, nor
// completes it from the list by itself (core/ui/talfalt.h).
QComboBox* redigerbar(const char* namn);
QComboBox* lista(const char* namn);
QPushButton* knapp(const char* namn, const QString& text, const QString& tips = QString());
QPushButton* bildknapp(const char* namn, QStyle::StandardPixmap bild, const QString& tips);
// A status label of the volume page: light green with a border. It shows what
// the volume holds (the borrower's name): what does not fit is cut, the whole
// text in the tooltip.
QLabel* statusetikett(const char* namn, const QString& text);
// A tab page holding one frame: the frame may be shown or hidden by itself
// without touching which page the tab strip shows.
QWidget* flikssida(QWidget* ram);
QPlainTextEdit* flerradig(const char* namn);
// The label number that shows data-field title n, -1 for a title shown
// elsewhere (a check box, a tab).
int etikett_för_titel(int n);
// The room the editor gives a data-field title, in average characters, when its
// default title is shorter: a title the user writes is shown that far at the
// least, and cut where its column ends; the window's width never depends on it.
constexpr int k_titelbredd_tecken = 12;
// Data-field label number nr, empty until the data-field titles are applied. It
// takes the room of its default title (k_titelbredd_tecken at the least),
// whatever title it shows: a longer title is cut, the whole title in the
// tooltip.
QLabel* fältetikett(Etiketter& lbl, int nr);
// A check box whose caption is data-field title n, with the same room.
Eliderandekryssruta* titelkryssruta(const char* namn, int n);

// One labelled field of a grid: the label (a data-field label by number, or a
// fixed caption) in column `kolumn`, the control beside it.
struct Fältplats {
    int etikettnr = -1;  // -1: the fixed caption `rubrik`
    QString rubrik;
    QWidget* kontroll = nullptr;
    int rad = 0;
    int kolumn = 0;
    Qt::Alignment etikettjustering = {};
    Qt::Alignment kontrolljustering = {};
};
// Adds the table's rows to the grid in order, label before control.
void lägg_ut(QGridLayout* g, Etiketter& lbl, std::initializer_list<Fältplats> fält);

} // namespace redigerarsidor
