/*
 * Connects the film window's picture tab to the file dialog, the picture dialogs and the full-size
 * view, and draws its three slots. A user action arrives as a signal from the tab, and a chosen or
 * dropped file is handed on to the picture dialog command. The slot values are read before and
 * after a dialog, and a difference triggers a redraw of all three slots. The same redraw runs on
 * request and, if the setting is on, when a film page is shown.
 */
#include "bildplatser_ui.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/timglas.h"
#include "core/ui/helbild.h"
#include "core/ui/valj_fil.h"
#include "editor/ui/bildflik.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "editor_extras/bildplatser.h"
#include "core/meddelanden.h"

#include <QUrl>

namespace editor_extras {

namespace {

class Bildplatser : public QObject {
public:
    // The window becomes the QObject parent, so this object lives as long as the window and its
    // references to the window and the tab are held no longer than that.
    explicit Bildplatser(frmedit& f) : QObject(&f), m_f(f), m_s(f.bilder())
    {
        Bildflik& s = m_s;
        s.ta_emot_bilder(k_klicka_för_bild);
        connect(&s, &Bildflik::bild_klickad, this, &Bildplatser::filmbild_MouseDown);
        connect(&s, &Bildflik::filer_slappta, this, &Bildplatser::filmbild_OLEDragDrop);
        connect(&s, &Bildflik::namn_klickat, this, &Bildplatser::lblbildsökväg_Click);
        connect(&s, &Bildflik::hamta_begard, this, &Bildplatser::cmdhämtabild_Click);
        connect(&s, &Bildflik::egenskaper_begarda, this, &Bildplatser::Command8_Click);
        connect(&s, &Bildflik::visning_begard, this, [this] { skala_editbilder(m_f); });
        f.tillägg_kopplat(frmedit::Tillägg::Bilder);
        // Showing a film page redraws only when ritabildauto is not 0; the visning_begard signal
        // above redraws regardless of that setting.
        connect(&f, &frmedit::filmsida_visad, this, [this] {
            if (app().inställningar.ritabildauto != 0)
                skala_editbilder(m_f);
        });
    }

    void filmbild_MouseDown(int i, Qt::KeyboardModifiers tangenter)
    {
        try {
            // The slot index must be 0 to 2, as the tab holds three values.
            const QString värde = m_s.värden()[size_t(i)];
            if (värde.isEmpty()) {
                // An empty slot has nothing to enlarge, so a click on it starts choosing a file
                // instead.
                hämta(i);
                return;
            }
            Module2::visa_helbild_vid_klick(bildmapp::filmbild(värde), m_f.film().filmtitel(), tangenter);
        } catch (const Fel& fel) {
            app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ") +
                                           QString::number(fel.nummer),
                                       ui::Knappar::OK, ui::Ikon::Utrop);
        }
    }

    void filmbild_OLEDragDrop(int i, const QList<QUrl>& filer)
    {
        try {
            // Only the first of the dropped files is offered.
            if (filer.isEmpty() || !filer.first().isLocalFile() || filer.first().toLocalFile().isEmpty())
                throw Fel(Fel::IndexUtanfor);
            // Reached only with a non-empty local path; an unusable drop has already thrown Fel
            // and is reported by the handler below.
            lägg_till(i, filer.first().toLocalFile());
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Filmfönstret, dragdrop"));
        }
    }

    void cmdhämtabild_Click(int i) { hämta(i); }

    void Command8_Click()
    {
        // Copied before the command runs, because the comparison afterwards needs the values as
        // they were. A change is noticed only if it is stored by the time kör returns.
        const std::array<QString, 3> förut = m_s.värden();
        app().kommandon().kör(kommando::visa_filmbildegenskaper, QStringList{förut[0], förut[1], förut[2]});
        rita_om_vid_ändring(förut);
    }

    void lblbildsökväg_Click(int i)
    {
        const QString text = bildens_läge(m_s.värden()[size_t(i)], app().filmbildmapp);
        if (!text.isEmpty())
            app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Ingen);
    }

private:
    // The file dialog (the picture types, with preview), then the picture dialog
    // to put the chosen file into slot i.
    void hämta(int i)
    {
        if (!app().kommandon().finns(kommando::visa_filmbild))
            return;  // no picture dialog to take a chosen file
        // An empty path ends the action with the slot untouched.
        const QString fil = openfile::välj_fil(QString(), true, false, QString());
        if (!fil.isEmpty())
            lägg_till(i, fil);
    }
    void lägg_till(int i, const QString& fil)
    {
        const std::array<QString, 3> förut = m_s.värden();
        app().kommandon().kör(kommando::visa_filmbild, i, fil);
        rita_om_vid_ändring(förut);
    }
    // The picture dialog has stored a change: the slots are drawn anew.
    void rita_om_vid_ändring(const std::array<QString, 3>& förut)
    {
        // Compares all three slots, so a change made to another slot than the one clicked is also
        // drawn.
        if (m_s.värden() != förut)
            skala_editbilder(m_f);
    }

    frmedit& m_f;
    Bildflik& m_s;
};

} // namespace

// No pointer is kept because the window, as parent, deletes the object.
void koppla_bildplatser(frmedit& f) { new Bildplatser(f); }

void skala_editbilder(frmedit& f)
{
    // Stays in scope for the whole redraw and is destroyed on every way out of the function.
    Timglas timglas;
    Bildflik& s = f.bilder();
    const QString mapp = app().filmbildmapp;
    const std::array<QString, 3> värden = s.värden();
    // Tips are set in a loop of their own ahead of the pictures, so a slot whose picture fails to
    // load still has the tip of its current value.
    for (int i = 0; i < 3; ++i)
        s.sätt_tips(i, bildtips(värden[size_t(i)]));
    for (int i = 0; i < 3; ++i) {
        // The try sits inside the loop so that a failure in slot 0 does not keep slots 1 and 2
        // from being drawn.
        try {
            const Bildplats p = bildplats(värden[size_t(i)], mapp);
            switch (p.visning) {
            case Bildvisning::Tom: s.töm_ruta(i); break;
            case Bildvisning::Bild: s.visa_bild(i, p.fil); break;
            case Bildvisning::Saknas: s.visa_text(i, k_fil_saknas, QPoint(20, 30)); break;
            }
        } catch (...) {
            // Each slot on its own: a failure leaves that box as it was.
        }
    }
}

} // namespace editor_extras
