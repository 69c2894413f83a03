#include "programinstallningar.h"
#include "core/app.h"

#include <QMetaMethod>

Programinstallningar& programinställningar() { return app().del<Programinstallningar>(); }

bool Programinstallningar::huvudlistan_följer() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Programinstallningar::listutseende_andrat));
}
