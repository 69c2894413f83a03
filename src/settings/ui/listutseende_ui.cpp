/*
 * Turns a stored list look into a font, a palette and a background picture on a widget. The
 * picture's path is kept as a property on the widget itself, so font and colours can be changed
 * later without losing the picture. ge_lista() applies the whole look in one call.
 */
#include "listutseende_ui.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace {
const char* const k_bildegenskap = "kv_bakgrundsbild";

// Takes the colour as 0xRRGGBB: 0x00C0C0 gives red 0, green 192, blue 192.
QColor färg(quint32 rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The standard font name of the list look is not installed here; it stands for
// the desktop's own font.
void ersätt_standardteckensnitt()
{
    static bool klart = false;
    if (klart) return;
    klart = true;
    if (!QFontDatabase::families().contains(listutseende::k_standard_teckensnitt))
        QFont::insertSubstitution(listutseende::k_standard_teckensnitt, QApplication::font().family());
}

// A scroll area paints its background on the viewport, so the fill must be switched on there;
// other widgets are their own surface.
QWidget* ytan(QWidget* lista)
{
    if (auto* yta = qobject_cast<QAbstractScrollArea*>(lista)) return yta->viewport();
    return lista;
}
} // namespace

namespace listutseende {

QFont teckensnitt(const Listutseende& u)
{
    ersätt_standardteckensnitt();
    QFont f(u.teckensnitt);
    f.setPointSizeF(u.storlek);
    f.setBold(u.fet);
    f.setItalic(false);
    return f;
}

// Without a text colour of its own the look uses the desktop's. The disabled group keeps the
// colours it had in p.
QPalette palett(const Listutseende& u, QPalette p)
{
    const QColor text = u.textfärg ? färg(*u.textfärg) : QApplication::palette().color(QPalette::Text);
    const QColor bakgrund = färg(u.bakgrundsfärg);
    for (auto grupp : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupp, QPalette::Text, text);
        p.setColor(grupp, QPalette::WindowText, text);
        p.setColor(grupp, QPalette::Base, bakgrund);
        p.setColor(grupp, QPalette::Window, bakgrund);
    }
    return p;
}

void ge_teckensnitt_och_färger(QWidget* lista, const Listutseende& u)
{
    if (!lista) return;
    lista->setFont(teckensnitt(u));
    const QString bild = bakgrundsbild(lista);
    QPalette p = palett(u, lista->palette());
    // palett() has just put the plain colour in Base, so the remembered picture is laid over it
    // again.
    if (!bild.isEmpty()) {
        const QPixmap pix(bild);
        if (!pix.isNull())
            for (auto grupp : {QPalette::Active, QPalette::Inactive})
                p.setBrush(grupp, QPalette::Base, QBrush(pix));
    }
    lista->setPalette(p);
    ytan(lista)->setAutoFillBackground(true);
    lista->update();
}

void sätt_bakgrundsbild(QWidget* lista, const QString& sökväg)
{
    if (!lista) return;
    QPalette p = lista->palette();
    const QPixmap pix = sökväg.isEmpty() ? QPixmap() : QPixmap(sökväg);
    // An empty path and a picture that cannot be loaded are treated alike: the remembered path is
    // emptied and the plain colour returns.
    if (pix.isNull()) {
        lista->setProperty(k_bildegenskap, QString());
        // Base may hold the old picture, so the colour is taken from Window, where palett() put
        // the same background colour.
        const QColor bakgrund = p.color(QPalette::Window);
        for (auto grupp : {QPalette::Active, QPalette::Inactive})
            p.setBrush(grupp, QPalette::Base, bakgrund);
    } else {
        lista->setProperty(k_bildegenskap, sökväg);
        for (auto grupp : {QPalette::Active, QPalette::Inactive})
            p.setBrush(grupp, QPalette::Base, QBrush(pix));
    }
    lista->setPalette(p);
    ytan(lista)->setAutoFillBackground(true);
    lista->update();
}

QString bakgrundsbild(const QWidget* lista)
{
    return lista ? lista->property(k_bildegenskap).toString() : QString();
}

void ge_lista(QWidget* lista, const Listutseende& u)
{
    // Colours go first, because removing a picture reads the background colour from the palette
    // set here.
    ge_teckensnitt_och_färger(lista, u);
    sätt_bakgrundsbild(lista, u.bakgrundsbild);
}

} // namespace listutseende
