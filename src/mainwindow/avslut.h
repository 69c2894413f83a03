#pragma once
// The backup reminder at exit: film lists changed 10 times or more since their
// last backup.
#include "core/backup.h"
#include "core/listtext.h"

#include <QString>
#include <QStringList>

namespace Module1 {

// The change counter of a film list, read as the editor reads it when it counts.
using backup::läs_ändringsräknare;

// The reminder's question for these film lists (in this order), or an empty text
// when none has 10 changes or more.
ui::Listtext påminnelse_text(const QStringList& filmlistor);

} // namespace Module1
