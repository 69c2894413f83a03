/*
 * Changes the borrower file through the lånare functions and then refills the list widget from the
 * names they return, so the widget is not edited on its own. A failure they report is shown after
 * the refill.
 */
#include "lanarlista.h"

#include "core/app.h"
#include "core/meddelanden.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace editor::lånarlista {

namespace {
void varna(const QString& text) { app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop); }
} // namespace

void visa(QListWidget* lista, const QStringList& namn, int vald)
{
    // Signals stay blocked until return, so refilling does not look like a choice by the user.
    const QSignalBlocker tyst(lista);
    lista->clear();
    lista->addItems(namn);
    lista->setCurrentRow(vald);
    if (vald < 0)
        lista->clearSelection();
}

void lägg_till(QListWidget* lista, const QString& namn, lånare::Ordning ordning)
{
    if (namn.isEmpty())
        return;
    const lånare::Ändring ä = lånare::lägg_till(lånare::sökväg(), namn, ordning);
    if (ä.utfall == lånare::Utfall::Full) {
        varna(lånare::k_listan_full);
        return;
    }
    const QString vald =
        lista->currentItem() && lista->currentItem()->isSelected() ? lista->currentItem()->text() : QString();
    // The selection is found again by name, since adding may shift rows; a missing name gives -1,
    // no selection.
    visa(lista, ä.namn, vald.isEmpty() ? -1 : int(ä.namn.indexOf(vald)));
    if (ä.fel)
        varna(lånare::felmeddelande(*ä.fel));
}

void ta_bort(QListWidget* lista, lånare::Ordning ordning)
{
    QListWidgetItem* post = lista->currentItem();
    if (!post || !post->isSelected()) {
        varna(lånare::k_markera_namn);
        return;
    }
    const lånare::Ändring ä = lånare::ta_bort(lånare::sökväg(), post->text(), ordning);
    visa(lista, ä.namn, ä.vald);
    if (ä.fel)
        varna(lånare::felmeddelande(*ä.fel));
}

} // namespace editor::lånarlista
