#include "avslut.h"
#include "uppstart.h"
#include "core/app.h"
#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/textfil.h"

namespace Module1 {

int läs_ändringsräknare(const QString& listmapp)
{
    try {
        const QStringList rader = textfil::läs_rader(listmapp + QStringLiteral("backup_info.ini"));
        if (rader.isEmpty())
            return 0;
        bool ok = false;
        const int n = rader.front().trimmed().toInt(&ok);
        if (!ok || n < -32768 || n > 32767)
            return 0;
        return n;
    } catch (const Fel&) {
        return 0;
    }
}

QString påminnelse_text(const QStringList& filmlistor)
{
    QString lista;
    for (const QString& namn : filmlistor) {
        const int n = läs_ändringsräknare(filmlistor::filmlistmapp(namn));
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
