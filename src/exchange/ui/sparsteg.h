#pragma once
// The steps the exchange windows share around a file they write: where it goes
// (the folder button, the automatic-name box, a missing folder), the window's
// own settings file, what follows a written page, and the main list as the
// rows of a list file.
#include "core/fel.h"
#include "exchange/exportval.h"
#include "exchange/listexport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QLineEdit;
class QWidget;
namespace listview {
class Listmodell;
}

namespace exchange {

// Gives a control the name tests and settings find it by.
template <class T> T* namngiven(T* w, const char* namn)
{
    w->setObjectName(QString::fromUtf8(namn));
    return w;
}

// The program folder, always ending in "/".
QString programmapp();

// The folder the user picks with a folder button ("Välj Mapp"); empty when
// cancelled; nothing when the window's settings file (one value a line) cannot
// hold its path, which the user has been told, so the field stays as it was.
std::optional<QString> välj_sparmapp();

// The automatic-name box changed: ticked, it clears the file-name fields and
// locks them; unticked, it frees them.
void autonamn_ändrat(const QCheckBox* autonamn, std::initializer_list<QLineEdit*> filnamn);

// The path to write to: a missing folder is told the user ("Sökvägen finns
// inte") and the fallback in `s` is used.
QString godkänd_sparasökväg(const Sparasökväg& s);

// Reads a window's settings file and hands its lines to `tillämpa`; a missing
// file, or one that cannot be read or applied, leaves the window as it is.
void ladda_inställningsfil(const QString& fil, const std::function<void(const QStringList&)>& tillämpa);

// Writes a window's settings file and copies it to the backup folder; a failed
// write is told the user (with `plats`) and nothing is copied.
void spara_inställningsfil(const QString& fil, const QStringList& rader, const QString& plats);

// What follows a page written whole.
enum class Efter_sidan { Öppna, Erbjud_utskrift };

// Opens the page when `öppna` is set, or asks "Vill du skriva ut nu?" and prints
// it. Returns why the print did not start or finish, for the window to report
// with its own message; empty after an opening, a No, a cancelled print dialog
// or a print that finished.
std::optional<Fel> efter_sidan(Efter_sidan efter, bool öppna, const QString& fil, QWidget* ägare);

// The rows of the main list's model for the columns `kolumner` (model columns,
// in the file's order), read in place as the writer goes: the list must not
// change until the file is written.
void rader_ur_listan(Listunderlag& u, const listview::Listmodell& m, const QList<int>& kolumner);

} // namespace exchange
