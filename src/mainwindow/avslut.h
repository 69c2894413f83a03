#pragma once
// The backup reminder at exit: film lists changed 10 times or more since their
// last backup.
#include <QString>
#include <QStringList>

namespace Module1 {

// The change counter of a film list: the first line of backup_info.ini in its
// folder as a 16-bit integer; a missing or unreadable file counts as 0.
int läs_ändringsräknare(const QString& listmapp);

// The reminder's question for these film lists (in this order), or an empty text
// when none has 10 changes or more.
QString påminnelse_text(const QStringList& filmlistor);

} // namespace Module1
