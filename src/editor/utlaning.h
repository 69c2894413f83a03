#pragma once
// Loans of volumes: the loan label, dates and the due-date rule, the overdue
// rule, and the rows of the list of lent and overdue volumes. Dates are texts
// "yyyy-mm-dd" and are compared as texts; only the day counts read them as dates.
#include "core/listtext.h"
#include "core/volympost.h"
#include "core/volymvandring.h"

#include <QDate>
#include <QString>
#include <optional>

namespace editor {

// Today's date as the loan commands see it: the system's date, or the date a
// test has set (an invalid date returns to the system's).
QDate idag();
void sätt_idag(const QDate& datum);

// A date as the loan fields write it: "2003-10-01".
QString datumtext(const QDate& datum);
// Reads a date written year first, with "-", "/" or "." between the parts
// ("2003-10-01", "2003/10/01", "2003.10.01"; one-digit month and day too).
// Nothing for any other text.
std::optional<QDate> läs_datum(const QString& text);

// The editor's loan label: "[Ej utlånad]" without a borrower, else
// "Utlånad till " + borrower + " (" + loan date + ")".
QString lånetikett(const QString& låntagare, const QString& lånedatum);
inline const QString k_ej_utlånad = QStringLiteral("[Ej utlånad]");

// The due-date box after a change: a text of exactly ten characters that reads
// as a date is written "yyyy-mm-dd"; any other text stays and shows red.
struct Återlämningsdatum {
    QString text;
    bool röd = false;
};
Återlämningsdatum rätta_återlämning(const QString& text);

// "+7 dar": seven days after the due date, or after today when the box is empty
// or holds no date.
QString sju_dagar_senare(const QString& återlämning, const QDate& idag);

// The information of "Tips" on the loan tab and in the lend dialog.
QString datumtips();

// Overdue: the due date is not empty and, compared as text, not after today's
// date "yyyy-mm-dd" (due today counts). The lent flag is not consulted.
bool försenad(const QString& återlämning, const QString& idag_text);

// The "Utlånad" column of the main list for the loan values.
QString låntext(const volympost& v);

// ---- The list of lent and overdue volumes ------------------------------------

enum class Lånefilter {
    Utlånade = 0,        // every lent volume
    UtlånadeFöre = 1,    // lent with a loan date before the given date (text)
    Försenade = 2        // due today or earlier, lent or not
};
// Whether a volume belongs in the list under the filter.
bool visas(const volympost& v, Lånefilter filter, const QString& datum, const QString& idag_text);

// Whole calendar days from the date to today (negative for a date ahead);
// nothing when the text does not read as a date.
std::optional<qint64> dagar_till(const QString& datum, const QDate& idag);

// One row: the volume number, the title text, the borrower, the loan date with
// the days since, the due date and the days past it.
struct Lånerad {
    QString nr, titel, till, utlånad, återlämnas, försenad;
    // A loan or due date that did not read as a date: its days are left out.
    bool felaktigt_datum = false;
};
// The title column: the own title when `egen_titel` is asked for and the volume
// has one, else every film's title (its original title when `originaltitel` is
// asked for and it has one), each followed by "... ".
QString lånetitel(const volympost& v, bool egen_titel, bool originaltitel);
Lånerad lånerad(const QString& nr, const volympost& v, bool egen_titel, bool originaltitel, const QDate& idag);

// The message after a search of the lent volumes that could not read every
// volume or read a date: the files that failed and the files with a date that
// is no date (`felaktiga_datum`, file names), then the count of files of
// another format, and the place. Empty when there is nothing to say.
ui::Listtext lånesökningens_fel(const Vandringsresultat& r, const QStringList& felaktiga_datum);

} // namespace editor
