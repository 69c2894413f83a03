#include "skrivare.h"
#include "core/systemfel.h"
#include "core/textfil.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include <cerrno>

namespace skrivare {
namespace {

Fel fil_kunde_inte_sparas(const QString& fil, int nummer, const QString& orsak)
{
    return Fel(nummer, QStringLiteral("Utskriften kunde inte sparas i ") + QDir::toNativeSeparators(fil)
                           + QStringLiteral(": ") + orsak);
}

// The pages are made in memory with the printer's page, resolution, page
// ranges and names, then written whole: the printer's own file writer
// neither reports a full disk nor removes what it had begun.
Utskrift till_fil(QPrinter& skrivare, const Sidritare& rita)
{
    const QString fil = skrivare.outputFileName();
    const QFileInfo fi(fil);
    // What stands at the path is replaced only when it is a file the user may
    // change: never a folder, a device or a write-protected file.
    if (fi.exists()) {
        QString orsak;
        if (fi.isDir())
            orsak = systemfel_text(EISDIR);
        else if (!fi.isFile())
            orsak = QStringLiteral("Det är ingen vanlig fil");
        else if (!(fi.permissions() & QFileDevice::WriteOwner))
            orsak = QStringLiteral("Filen är skrivskyddad");
        if (!orsak.isEmpty())
            return {false, fil_kunde_inte_sparas(fil, Fel::SokvagsAtkomst, orsak)};
    }
    QBuffer minne;
    minne.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&minne);
        pdf.setPageLayout(skrivare.pageLayout());
        pdf.setResolution(skrivare.resolution());
        pdf.setPageRanges(skrivare.pageRanges());
        pdf.setTitle(skrivare.docName());
        pdf.setCreator(skrivare.creator());
        pdf.setPdfVersion(skrivare.pdfVersion());
        try {
            rita(pdf);
        } catch (const Fel& f) {
            return {false, f};
        }
    }
    if (minne.data().isEmpty())
        return {false, Fel(Fel::IOFel, QStringLiteral("Utskriften kunde inte startas"))};
    try {
        textfil::skriv_atomiskt(fil, minne.data());
    } catch (const Fel& f) {
        return {false, fil_kunde_inte_sparas(fil, f.nummer, f.beskrivning)};
    }
    return {};
}

Utskrift till_skrivare(QPrinter& skrivare, const Sidritare& rita)
{
    const QString namn = QStringLiteral("Skrivaren ''") + skrivare.printerName() + QStringLiteral("''");
    if (!skrivare.isValid())
        return {false, Fel(Fel::IOFel, namn + QStringLiteral(" finns inte"))};
    try {
        rita(skrivare);
    } catch (const Fel& f) {
        return {false, f};
    }
    // A painter that could not begin, and a job the printer gave up, leave it
    // in its error state.
    if (skrivare.printerState() == QPrinter::Error || skrivare.printerState() == QPrinter::Aborted)
        return {false, Fel(Fel::IOFel, namn + QStringLiteral(" kunde inte skriva ut"))};
    return {};
}

void läs_dokument(const QString& sökväg, QTextDocument& dok)
{
    const QString text = textfil::avkoda(textfil::läs_binärt(sökväg));
    const QString ändelse = QFileInfo(sökväg).suffix().toLower();
    dok.setBaseUrl(QUrl::fromLocalFile(QFileInfo(sökväg).absolutePath() + u'/'));
    if (ändelse == QLatin1String("htm") || ändelse == QLatin1String("html"))
        dok.setHtml(text);
    else
        dok.setPlainText(text);
}

} // namespace

Utskrift skriv_ut(QPrinter& skrivare, const Sidritare& rita)
{
    if (!skrivare.outputFileName().isEmpty())
        return till_fil(skrivare, rita);
    if (skrivare.outputFormat() == QPrinter::PdfFormat)
        return {false, Fel(Fel::FelaktigtFilnamn, QStringLiteral("Utskriften har ingen fil att sparas i"))};
    return till_skrivare(skrivare, rita);
}

Utskrift skriv_ut(const QString& sökväg, QPrinter& skrivare)
{
    QTextDocument dok;
    try {
        läs_dokument(sökväg, dok);
    } catch (const Fel& f) {
        return {false, f};
    }
    return skriv_ut(skrivare, [&dok](QPagedPaintDevice& enhet) { dok.print(&enhet); });
}

Utskrift skriv_ut_pdf(const QString& sökväg, const QString& pdf)
{
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return skriv_ut(sökväg, p);
}

} // namespace skrivare
