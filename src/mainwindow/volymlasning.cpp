/*
 * Reads a volume file into a fresh local record, returned by value, and throws for any status from
 * läs_volymfil other than Aktuell.
 */
#include "volymlasning.h"

#include "core/app.h"
#include "core/fel.h"

namespace huvudfonster {

volympost läs_volym(const QString& sökväg)
{
    volympost v;
    Module1::töm_volympost(v);
    if (Module3::läs_volymfil(v, sökväg) != Volymstatus::Aktuell)
        throw Fel(Fel::TypFel, QStringLiteral("Volymfilen har ett äldre format"));
    return v;
}

QString volymsökväg(int volymnr) { return app().aktuell_filmlistmapp + volymfilnamn(volymnr); }

} // namespace huvudfonster
