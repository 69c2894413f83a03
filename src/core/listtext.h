#pragma once
// Messages that name files, volumes or other things one a line. However long
// the list, the box names the first of them and counts the rest, so it fits
// on any screen; every list it names only in part goes whole into the box's
// details (ui::Meddelande::detaljer), which the box shows in a scrollable part.
#include <QString>
#include <QStringList>

namespace ui {

// How many names a message shows of one list.
inline constexpr int k_listrader = 15;

// The names as a message shows them, one a line with no line break at the end:
// all of them when they are at most `högst`, else the first `högst` and
// "… och N till (M i allt)." for the rest. `radslut` separates the lines.
QString listutdrag(const QStringList& namn, int högst = k_listrader, const QString& radslut = QStringLiteral("\n"));

// A message's text built from plain text and lists: `text` is what the box
// shows, `detaljer` every list the text names only in part, whole, each under
// its lead, the lists apart by a blank line (empty when every list is whole in
// the text).
struct Listtext {
    QString text;
    QString detaljer;

    Listtext() = default;
    explicit Listtext(QString t) : text(std::move(t)) {}

    // Appends plain text.
    Listtext& operator+=(const QString& t)
    {
        text += t;
        return *this;
    }
    // Appends a list and what the message carries of another list.
    Listtext& operator+=(const Listtext& t);
    // Appends `t` as a paragraph of its own: after a blank line unless the
    // text is still empty.
    Listtext& stycke(const Listtext& t);
    // Appends `inledning` and the names after it (listutdrag); the whole list
    // goes into the details under the same lead when the text leaves names out.
    Listtext& lista(const QString& inledning, const QStringList& namn, int högst = k_listrader,
                    const QString& radslut = QStringLiteral("\n"));

    bool isEmpty() const { return text.isEmpty(); }
};

// A lead and its names as one message text.
Listtext listtext(const QString& inledning, const QStringList& namn, int högst = k_listrader);

} // namespace ui
