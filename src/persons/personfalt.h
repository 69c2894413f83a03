#pragma once
// The values of the person window's fields: links, merit list, quick find,
// e-mail and name collection. Plain text rules, kept apart from the window.
#include <QString>
#include <QStringList>
#include <optional>

namespace persons {

// Links are stored each followed by "|"; reading skips empty pieces.
QStringList dela_länkar(const QString& värde);
QString foga_länkar(const QStringList& länkar);
// The target of a link entry: the text after its last ";" without surrounding
// blanks (a ";" at the very end is passed over); an entry without ";" as it stands.
QString länkmål(const QString& post);
// Whether the entry is already in the list, letter case ignored.
bool länk_finns(const QStringList& länkar, const QString& post);

// The list order of links and merits: alphabetical, letter case ignored; equal
// entries keep their order. Returns where a new entry goes.
int sorterad_plats(const QStringList& lista, const QString& post);
QStringList sorterade(QStringList lista);

// The merit list: titles joined by "||". These two are the one place where the
// stored text and the titles meet, and they agree: every title, an empty one
// included, reads back as it was joined. Reading: empty gives no titles, a
// trailing "||" gives no empty last title, two in a row give an empty title.
// Joining: a list whose last title is empty gets one "||" more, which the
// reader takes as that trailing separator. (No title holds "||".)
QStringList dela_meriter(const QString& värde);
QString foga_meriter(const QStringList& titlar);
// A stored merit list with titles appended behind its own.
QString förläng_meriter(const QString& värde, const QStringList& titlar);
// The text of the merit tab: "» ", the title and a line break per title.
QString merittext(const QStringList& titlar);

// The first name that contains the text, letter case ignored; -1 when none or
// the text is empty.
int snabbsök(const QStringList& namn, const QString& text);

// Collecting names: the name alone into an empty field, else ", " and the name.
QString lägg_till_namn(const QString& fält, const QString& namn);

// The mailto: address for a text that looks like one e-mail address (surrounding
// blanks ignored), with the address percent-encoded; nothing for anything else.
std::optional<QString> mailto(const QString& text);

} // namespace persons
