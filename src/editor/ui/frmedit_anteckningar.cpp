// The editor's note boxes and the notes window opened from them.
#include "frmedit.h"

#include "filmsida.h"
#include "volymsida.h"

#include "listview/ui/frmedit_notes.h"

#include "core/app.h"
#include "core/meddelanden.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// Passes keys from the note boxes to the list view's shared routine and lets the longer texts be
// edited in a modal notes window. A double click gives that window its titles, the box's present
// text and a callback. The callback ends in ta_emot_anteckning, which finds the target box from
// the page list and writes through sätt_text, so the edited text reaches the record the same way
// as typed text.
void frmedit::anteckningstangent(QPlainTextEdit* ruta, const QKeyEvent* k) { listview::stor_bokstav_i_ruta(ruta, k); }

void frmedit::SSTab1_DblClick()
{
    // Double clicks arrive whichever tab is in front; only index 2 has the volume notes.
    if (m_volym->SSTab1->currentIndex() != 2)
        return;
    frmedit_notes f(this);
    f.från_redigeraren(QStringLiteral("Anteckningar"), QStringLiteral("Anteckningar - Volym"),
                       text_i(m_volym->txtfilmövrigt), [this](const QString& text) { ta_emot_anteckning(text); });
    app().meddelanden().kör_modalt(f);
}

void frmedit::SSTab_film_DblClick()
{
    if (m_film->SSTab_film->currentIndex() != 5)
        return;
    frmedit_notes f(this);
    // The tab's whole title: a long one is cut on the tab and whole in its tooltip.
    const QTabWidget* flikar = m_film->SSTab_film;
    const QString rubrik = flikar->tabToolTip(5).isEmpty() ? flikar->tabText(5) : flikar->tabToolTip(5);
    f.från_redigeraren(rubrik, m_film->txtfilmtitel->text(), text_i(m_film->txtövrigt),
                       [this](const QString& text) { ta_emot_anteckning(text); });
    app().meddelanden().kör_modalt(f);
}

void frmedit::ta_emot_anteckning(const QString& text)
{
    // Index 0 is the volume page; every other value, -1 included, leads to the film's box. The
    // equality test below keeps an unedited text from marking anything as changed.
    QPlainTextEdit* ruta = m_sidval->combofilmnr->currentIndex() == 0 ? m_volym->txtfilmövrigt : m_film->txtövrigt;
    if (text_i(ruta) != text)
        sätt_text(ruta, text);  // stores and marks the volume or the film as changed
}

void frmedit::cmdtips_kassett_Click()
{
    app().meddelanden().msgbox(
        QStringLiteral("När du visar filmlistan med metod ''Enkel'' visas alla volymens filmer efter varandra på en "
                       "rad. Om du vill skriva en genemsam titel för alla filmer på denna volym, kan du fylla i den "
                       "nedan.\n\nI inställningarna kan du välja om denna titel även ska användas när filmlistan "
                       "visas med metod ''Detaljerat''. Observera då att informationen i vissa kolumner utgår."),
        ui::Knappar::OK, ui::Ikon::Information);
}
