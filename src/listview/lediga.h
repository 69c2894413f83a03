#pragma once
// Free volume numbers: the numbers between 1 and the highest volume number of a
// film list folder that no volume file uses.
#include <QList>
#include <QString>

namespace listview {

struct Lediga_nummer {
    QList<int> nummer;  // ascending
    int högsta = 0;     // the highest volume number found (0 for none)
    QString info;       // the summary line, or the error line after a failure
    bool fel = false;   // the listing stopped at a failure; `nummer` holds what was found
};

// The highest volume number h is read from the first four characters of the
// folder's last "*.flm" file in name order (0 when there is none or the name
// does not begin with a number); every n from 1 to h with no file "NNNN.flm" is
// free. The summary reads "3 lediga nummer mellan 1 - 120."; a failure (a folder
// that cannot be read) gives "Felkod ", the number, ". " and the description.
Lediga_nummer leta_lediga_nummer(QString mapp);

// "<antal> lediga nummer mellan 1 - <högsta>."
QString lediga_sammanfattning(int antal, int högsta);

} // namespace listview
