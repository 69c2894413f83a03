/*
 * Passes settings changes on to the windows that show the main list. A single changed field is
 * forwarded only if it concerns the toolbar or the drop-down height, while a replaced record sends
 * the toolbar again and the height only for long lists.
 */
#include "programinstallningar.h"
#include "knapprad.h"
#include "listutseende.h"
#include "core/app.h"
#include "core/installningar.h"

#include <QMetaMethod>

Programinstallningar& programinställningar() { return app().del<Programinstallningar>(); }

Programinstallningar::Programinstallningar()
{
    auto knappar = [this] {
        const auto delar = knapprad::delar(app().inställningar.knapprad_setup);
        // Part i speaks for button i + 1; a part without a value emits nothing, so its button
        // stays as it is.
        for (int i = 0; i < delar.size(); ++i)
            if (delar[i]) Q_EMIT knapp_visas(i + 1, *delar[i]);
    };
    Installningar& inst = inställningar();
    connect(&inst, &Installningar::andrad, this, [this, knappar](Installning fält) {
        if (fält == Installning::knapprad_setup)
            knappar();
        else if (fält == Installning::combohöjd)
            Q_EMIT listhojd_andrad(listutseende::listhöjd(app().inställningar));
    });
    // A file read takes the stored toolbar, and long lists only: short ones
    // are what every drop-down starts with.
    connect(&inst, &Installningar::ersatt, this, [this, knappar] {
        knappar();
        if (app().inställningar.combohöjd)
            Q_EMIT listhojd_andrad(listutseende::listhöjd(app().inställningar));
    });
}

bool Programinstallningar::huvudlistan_följer() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Programinstallningar::listutseende_andrat));
}
