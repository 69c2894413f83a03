#pragma once
// Reads back the first sheet of an .xlsx workbook for tests: the sheet and its
// shared texts unzipped with the unzip tool, the cells as a grid of texts by
// row and column (from the cell references), which cells are bold and which
// hold a number rather than a text.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct Arbetsblad {
    bool läst = false;
    QList<QStringList> rader;      // row 1 first; a missing cell is empty
    QList<QPoint> feta;            // (column, row) from 0 of the cells in bold
    QList<QPoint> tal;             // (column, row) from 0 of the cells that hold a number
    QHash<int, double> bredder;    // column from 0 -> width, where one is set
};

namespace arbetsbok_test {

inline QByteArray packa_upp(const QString& fil, const QString& del)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), fil, del});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

// "AB12" -> column 27, row 11 (both from 0).
inline bool cellplats(const QString& ref, int& kolumn, int& rad)
{
    kolumn = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isUpper(); ++i)
        kolumn = kolumn * 26 + (ref[i].unicode() - u'A' + 1);
    bool ok = false;
    rad = ref.mid(i).toInt(&ok) - 1;
    --kolumn;
    return ok && kolumn >= 0 && rad >= 0;
}

} // namespace arbetsbok_test

inline Arbetsblad läs_arbetsblad(const QString& fil)
{
    using namespace arbetsbok_test;
    Arbetsblad b;
    const QByteArray blad = packa_upp(fil, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (blad.isEmpty())
        return b;
    // Shared texts, in order.
    QStringList texter;
    {
        QXmlStreamReader x(packa_upp(fil, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"si")
                texter << x.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // Bold cell formats: the cellXfs entries whose font has <b/>.
    QList<int> fetaformat;
    {
        QXmlStreamReader x(packa_upp(fil, QStringLiteral("xl/styles.xml")));
        QList<bool> fetafonter;
        bool i_font = false, i_xfs = false;
        int xf = 0;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::StartElement) {
                if (x.name() == u"font") {
                    i_font = true;
                    fetafonter << false;
                } else if (x.name() == u"b" && i_font) {
                    fetafonter.last() = true;
                } else if (x.name() == u"cellXfs") {
                    i_xfs = true;
                } else if (x.name() == u"xf" && i_xfs) {
                    if (fetafonter.value(x.attributes().value(QLatin1StringView("fontId")).toInt()))
                        fetaformat << xf;
                    ++xf;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                if (x.name() == u"font")
                    i_font = false;
                else if (x.name() == u"cellXfs")
                    i_xfs = false;
            }
        }
    }
    QXmlStreamReader x(blad);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == u"col") {
            const auto a = x.attributes();
            for (int k = a.value(QLatin1StringView("min")).toInt(); k <= a.value(QLatin1StringView("max")).toInt(); ++k)
                b.bredder[k - 1] = a.value(QLatin1StringView("width")).toDouble();
        } else if (x.name() == u"c") {
            const auto a = x.attributes();
            int kolumn = 0, rad = 0;
            if (!cellplats(a.value(QLatin1StringView("r")).toString(), kolumn, rad))
                return b;
            const auto typ = a.value(QLatin1StringView("t"));
            const bool delad = typ == u"s";
            const bool taltyp = typ.isEmpty() || typ == u"n";
            const bool fet = fetaformat.contains(a.value(QLatin1StringView("s")).toInt()) && a.hasAttribute(QLatin1StringView("s"));
            QString värde;
            while (!(x.readNext() == QXmlStreamReader::EndElement && x.name() == u"c"))
                if (x.tokenType() == QXmlStreamReader::StartElement && (x.name() == u"v" || x.name() == u"t"))
                    värde = x.readElementText();
            while (b.rader.size() <= rad)
                b.rader << QStringList();
            QStringList& r = b.rader[rad];
            while (r.size() <= kolumn)
                r << QString();
            r[kolumn] = delad ? texter.value(värde.toInt()) : värde;
            if (fet)
                b.feta << QPoint(kolumn, rad);
            if (taltyp && !värde.isEmpty())
                b.tal << QPoint(kolumn, rad);
        }
    }
    b.läst = !x.hasError();
    return b;
}
