#include "avslut.h"
#include "uppstart.h"
#include "core/app.h"

namespace Module1 {

QString påminnelse_text(const QStringList& filmlistor)
{
    QString lista;
    for (const QString& namn : filmlistor) {
        const int n = läs_ändringsräknare(filmlistmapp(namn));
        if (n >= 10)
            lista += QStringLiteral("\n") + namn + QStringLiteral(" (*") + QString::number(n) + u')';
    }
    if (lista.isEmpty())
        return QString();
    return QStringLiteral("Följande filmlistor bör säkerhetskopieras nu:\n") + lista
           + QStringLiteral("\n\n[* = antal ändringar]\n\nVill du köra säkerhetskopieringen nu?\n"
                            "(du väljer själv vilka listor du vill säkerhetskopiera)");
}

} // namespace Module1
