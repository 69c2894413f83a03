/*
 * Builds the question shown at exit by reading the change counter in each film list's folder and
 * naming the lists that have reached the limit.
 */
#include "avslut.h"
#include "uppstart.h"
#include "core/app.h"
#include "core/filmlistor.h"

namespace Module1 {

ui::Listtext påminnelse_text(const QStringList& filmlistor)
{
    QStringList lista;
    for (const QString& namn : filmlistor) {
        const int n = läs_ändringsräknare(filmlistor::filmlistmapp(namn));
        // A counter of 9 leaves the list out; 10 adds "Drama (*10)" for a list named Drama.
        if (n >= 10)
            lista << namn + QStringLiteral(" (*") + QString::number(n) + u')';
    }
    if (lista.isEmpty())
        return {};
    ui::Listtext t = ui::listtext(QStringLiteral("Följande filmlistor bör säkerhetskopieras nu:\n\n"), lista);
    t += QStringLiteral("\n\n[* = antal ändringar]\n\nVill du köra säkerhetskopieringen nu?\n"
                        "(du väljer själv vilka listor du vill säkerhetskopiera)");
    return t;
}

} // namespace Module1
