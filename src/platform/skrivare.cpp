#include "skrivare.h"
#include "core/textfil.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace skrivare {
namespace {
bool läs_dokument(const QString& sökväg, QTextDocument& dok)
{
    QFile f(sökväg);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    const QString text = textfil::avkoda(bytes);
    const QString ändelse = QFileInfo(sökväg).suffix().toLower();
    dok.setBaseUrl(QUrl::fromLocalFile(QFileInfo(sökväg).absolutePath() + u'/'));
    if (ändelse == QLatin1String("htm") || ändelse == QLatin1String("html"))
        dok.setHtml(text);
    else
        dok.setPlainText(text);
    return true;
}
} // namespace

bool skriv_ut(const QString& sökväg, QPrinter& skrivare)
{
    QTextDocument dok;
    if (!läs_dokument(sökväg, dok))
        return false;
    dok.print(&skrivare);
    return true;
}

bool skriv_ut_pdf(const QString& sökväg, const QString& pdf)
{
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return skriv_ut(sökväg, p);
}

} // namespace skrivare
