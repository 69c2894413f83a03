#include "koppla.h"
#include "frmThumbs.h"
#include "frmedit_bilder.h"
#include "frmvisabilder.h"

#include "core/app.h"
#include "core/kommandon.h"

#include <QApplication>

namespace pictures {

namespace {

std::array<QString, 3> tre(const QStringList& l) { return {l.value(0), l.value(1), l.value(2)}; }

// The main window, which owns the volume pictures window.
QWidget* huvudfönster()
{
    if (QWidget* h = app().kommandon().kör(kommando::huvudfönstret))
        return h;
    return QApplication::activeWindow();
}

} // namespace

void koppla()
{
    Kommandon& k = app().kommandon();
    const QString film = QStringLiteral("film");
    const QString pers = QStringLiteral("pers");
    // The editor's and the person window's picture slots. The editor redraws its
    // pictures when the command returns; the person window is redrawn here.
    k.registrera(kommando::visa_filmbild, [film](int plats, QString fil) { frmedit_bilder::lägg_till(film, plats, fil); });
    k.registrera(kommando::visa_filmbildegenskaper,
                 [film](QStringList referenser) { frmedit_bilder::egenskaper(film, tre(referenser)); });
    k.registrera(kommando::visa_personbild, [pers](int plats, QString fil) { frmedit_bilder::lägg_till(pers, plats, fil); });
    k.registrera(kommando::visa_personbildegenskaper,
                 [pers](QStringList referenser) { frmedit_bilder::egenskaper(pers, tre(referenser)); });
    // "Visa bilder" of the main list (the list guards that a volume is selected).
    k.registrera(kommando::visa_volymens_bilder, [] { frmvisabilder::visa(huvudfönster()); });
    // "Visa/Bläddra bilder..." of the main window and of the person window.
    k.registrera(kommando::visa_bildbläddraren, [] { frmThumbs::visa_filmlistor(); });
    k.registrera(kommando::bläddra_personbilder, [](int index) { frmThumbs::visa_personlistor(index); });
}

} // namespace pictures
