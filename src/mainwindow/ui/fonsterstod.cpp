/*
 * Ties the program's windows to the main window, through ownership and focus, and runs steps whose
 * failure must not stop the caller.
 */
#include "fonsterstod.h"
#include "frmmain.h"

#include <QApplication>
#include <QWindow>

namespace fonsterstod {

namespace {
frmmain* huvud() { return frmmain::fönstret(); }
} // namespace

QWidget* huvudfönstret()
{
    if (frmmain* f = huvud())
        return f;
    return QApplication::activeWindow();
}

bool programmet_avslutas()
{
    const frmmain* f = huvud();
    return f && f->avslutad();
}

void sätt_ägare(QWidget* fönster, QWidget* ägare)
{
    if (!fönster || !ägare || ägare->window() == fönster)
        return;
    // Asking for the id forces the native window into being; before that windowHandle() can be
    // null and no owner could be set.
    fönster->winId();
    if (QWindow* w = fönster->windowHandle(); w && ägare->window()->windowHandle())
        w->setTransientParent(ägare->window()->windowHandle());
}

void fokusera_huvudfönstret()
{
    if (QWidget* h = huvud(); h && h->isVisible()) {
        h->activateWindow();
        h->setFocus();
    }
}

void tyst(const std::function<void()>& steg)
{
    try {
        steg();
    } catch (...) {
    }
}

} // namespace fonsterstod
