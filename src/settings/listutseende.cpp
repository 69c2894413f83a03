/*
 * Turns the stored look settings into values that a list view can use. från sends the font, size,
 * colour and picture choices through their own converters and puts in a default where a size or
 * back colour has no match. The converters rely on the order of the name lists, since a choice is
 * stored or looked up by its position there.
 */
#include "listutseende.h"

#include "core/app.h"
#include "core/installningspost.h"

#include <QFileInfo>

namespace listutseende {

const QStringList& färgnamn()
{
    static const QStringList namn = {
        QStringLiteral("(Standard)"), QStringLiteral("Svart"), QStringLiteral("Blå"),
        QStringLiteral("Grön"), QStringLiteral("Cyan"), QStringLiteral("Röd"),
        QStringLiteral("Magenta"), QStringLiteral("Gul"), QStringLiteral("Vit"),
        QStringLiteral("Grå"), QStringLiteral("Ljus blå"), QStringLiteral("Ljus grön"),
        QStringLiteral("Ljus cyan"), QStringLiteral("Ljus röd"), QStringLiteral("Ljus magenta"),
        QStringLiteral("Ljus gul"), QStringLiteral("Ljus vit")};
    return namn;
}

const QStringList& storleksnamn()
{
    static const QStringList namn = {QStringLiteral("+-0"), QStringLiteral("+1"),
                                     QStringLiteral("+2"), QStringLiteral("+3")};
    return namn;
}

quint32 palettfärg(int n)
{
    static const quint32 palett[16] = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // Outside the range the result is 0, the same as black, so callers that must tell the two
    // apart check the index first.
    return n >= 0 && n < 16 ? palett[n] : 0;
}

std::optional<double> teckenstorlek(int steg)
{
    static const double punkter[4] = {8.25, 9.75, 12.0, 13.5};
    if (steg < 0 || steg > 3) return std::nullopt;
    return punkter[steg];
}

std::optional<double> teckenstorlek(const QString& stegnamn)
{
    // The position in storleksnamn is the step, so "+2" is found at 2 and gives 12 points.
    const int i = storleksnamn().indexOf(stegnamn);
    if (i < 0) return std::nullopt;
    return teckenstorlek(i);
}

QString teckensnittsnamn(const QString& val)
{
    if (val == k_standard_val || val.trimmed().isEmpty())
        return k_standard_teckensnitt;
    return val;
}

std::optional<quint32> textfärg(int index)
{
    // Entry 0 is "(Standard)", which shifts the palette by one: choice 5, "Röd", reads palette
    // entry 4, 0x800000.
    if (index >= 1 && index < k_antal_färgval) return palettfärg(index - 1);
    return std::nullopt;
}

std::optional<quint32> bakgrundsfärg(int index)
{
    if (index == 0) return k_standard_bakgrund;
    if (index >= 1 && index < k_antal_färgval) return palettfärg(index - 1);
    return std::nullopt;
}

QString bakgrundsbild_sökväg(const QString& val)
{
    if (val.isEmpty()) return QString();
    if (val.contains(u'/') || val.contains(u'\\')) return val;
    return app().programmapp + val;
}

int listhöjd(const inställningspost& post) { return post.combohöjd ? 350 : 100; }

Listutseende från(const inställningspost& p)
{
    Listutseende u;
    u.teckensnitt = teckensnittsnamn(p.teckensnitt);
    u.storlek = teckenstorlek(p.teckensize).value_or(8.25);
    u.fet = p.fettext != 0;
    u.textfärg = textfärg(p.textfärg);
    // An index that does not exist ends as the standard yellow here, while the text colour above
    // stays without a value.
    u.bakgrundsfärg = bakgrundsfärg(p.bakgrundsfärg).value_or(k_standard_bakgrund);
    const QString bild = bakgrundsbild_sökväg(p.bakgrundsbild);
    // isFile also rules out folders, so a missing picture or a bare folder path leaves the field
    // empty.
    if (!bild.isEmpty() && QFileInfo(bild).isFile())
        u.bakgrundsbild = bild;
    return u;
}

Listutseende aktuellt() { return från(app().inställningar); }

} // namespace listutseende
