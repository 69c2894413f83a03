/*
 * Applies column order, widths and choice to a list header and stores order and widths in two text
 * files in the current film list's folder. The forms without arguments look up the registered
 * header and the current list mode and pass them to the forms that do the work. The lines read or
 * written are also kept in the shared Kolumnval. fixa_valda_kolumner() ties the parts together,
 * and its sequence matters: order, automatic widths, hiding, stored widths.
 */
#include "kolumnvy.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/textfil.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>

namespace {

const QString k_ordningsfil = QStringLiteral("kolumnordning.ini");
const QString k_breddfil = QStringLiteral("kolumnbredd.ini");
constexpr double k_rubrikbredd_twips = 400;

// QPointer turns null when the header is destroyed, so a closed list view leaves no dangling
// pointer behind.
struct Huvudlista {
    QPointer<QHeaderView> huvud;
};

// The name is joined on with no separator, so aktuell_filmlistmapp must end with one.
QString ordningsfil() { return app().aktuell_filmlistmapp + k_ordningsfil; }
QString breddfil() { return app().aktuell_filmlistmapp + k_breddfil; }

void varna(const QString& början, const Fel& fel)
{
    app().meddelanden().msgbox(början + fel.beskrivning + QStringLiteral("\nFelkod: ") + QString::number(fel.nummer),
                               ui::Knappar::OK, ui::Ikon::Utrop);
}

// A width line as twips: a plain number ("," taken as decimal point too).
bool tolka_bredd(QString rad, double* twips)
{
    // "1200,5" becomes 1200.5. An empty line returns false and leaves *twips untouched.
    rad = rad.trimmed().replace(u',', u'.');
    if (rad.isEmpty())
        return false;
    bool ok = false;
    *twips = rad.toDouble(&ok);
    return ok;
}

// Calls f with the registered header, or does nothing when there is none.
template <class F> void på_huvudlistan(F f)
{
    if (QHeaderView* h = Module2::huvudlista())
        f(*h);
}

} // namespace

namespace Module2 {

void registrera_huvudlista(QHeaderView* huvud) { app().del<Huvudlista>().huvud = huvud; }

QHeaderView* huvudlista()
{
    // finns() can give null, so asking for the header before any is registered yields nullptr.
    auto* h = app().finns<Huvudlista>();
    return h ? h->huvud.data() : nullptr;
}

int kolumnbredd(const QHeaderView& h, int kolumn)
{
    return h.isSectionHidden(kolumn) ? 0 : h.sectionSize(kolumn);
}

void sätt_kolumnbredd(QHeaderView& h, int kolumn, int pixlar)
{
    if (kolumn < 0 || kolumn >= h.count())
        return;
    if (pixlar <= 0) {
        h.hideSection(kolumn);
        return;
    }
    h.showSection(kolumn);
    h.resizeSection(kolumn, pixlar);
}

// Works from the left: when column k is moved to place k, places 0 to k-1 are already right. From
// the order 2, 0, 1 the first move gives 0, 2, 1 and the second 0, 1, 2.
void standardordning(QHeaderView& h)
{
    for (int k = 0; k < h.count(); ++k)
        if (h.visualIndex(k) != k)
            h.moveSection(h.visualIndex(k), k);
}

void skapa_kolumnrubriker(QHeaderView& h)
{
    standardordning(h);
    const int bredd = twips::till_pixlar(k_rubrikbredd_twips);
    for (int k = 0; k < h.count(); ++k)
        sätt_kolumnbredd(h, k, bredd);
}

void skapa_kolumnrubriker() { på_huvudlistan([](QHeaderView& h) { skapa_kolumnrubriker(h); }); }

// The lines go into kolumnorder before the header is looked at, so the state is filled even when
// the header has no columns yet.
void laddain_kolumnordning(QHeaderView& h, Listläge läge)
{
    if (läge != Listläge::Detaljerad)
        return;
    try {
        const QString fil = ordningsfil();
        if (!QFileInfo::exists(fil))
            return;
        auto& s = app().del<Kolumnval>();
        s.kolumnorder.clear();
        for (const QString& rad : textfil::läs_rader(fil))
            if (!rad.isEmpty())
                s.kolumnorder << rad;
        // A file with 26 entries gets column 26 added last, which makes 27.
        if (s.kolumnorder.size() == 26)
            s.kolumnorder << QStringLiteral("26");
        if (h.count() == 0)
            return;
        // moveSection() takes places, not column numbers, and each move shifts other columns. The
        // present place is therefore looked up anew for every step.
        const std::vector<int> ordning = kolumnordning_från(s.kolumnorder, h.count());
        for (int p = 0; p < static_cast<int>(ordning.size()); ++p)
            if (h.visualIndex(ordning[p]) != p)
                h.moveSection(h.visualIndex(ordning[p]), p);
        if (auto* vy = qobject_cast<QAbstractItemView*>(h.parentWidget()))
            vy->viewport()->update();
    } catch (const Fel&) {
        // Ends silently.
    }
}

void laddain_kolumnordning() { på_huvudlistan([](QHeaderView& h) { laddain_kolumnordning(h, aktuellt_listläge()); }); }

void spara_kolumnordning(QHeaderView& h, Listläge läge)
{
    if (läge != Listläge::Detaljerad)
        return;
    try {
        auto& s = app().del<Kolumnval>();
        s.kolumnorder.clear();
        // Line p holds the number of the column shown at place p, hidden ones included.
        for (int p = 0; p < h.count(); ++p)
            s.kolumnorder << QString::number(h.logicalIndex(p));
        textfil::skriv_rader(ordningsfil(), kolumnfil_rader(s.kolumnorder));
        Module1::kopiera_till_backup(ordningsfil());
    } catch (const Fel& fel) {
        varna(QStringLiteral("Ett fel uppstod då kolumnordningen skulle sparas: "), fel);
    }
}

void spara_kolumnordning() { på_huvudlistan([](QHeaderView& h) { spara_kolumnordning(h, aktuellt_listläge()); }); }

void laddain_kolumnbredd(QHeaderView& h, Listläge läge)
{
    if (läge != Listläge::Detaljerad)
        return;
    try {
        auto& s = app().del<Kolumnval>();
        // Cleared first, so a list without a width file does not keep the widths of the one
        // before.
        s.kolumnbredd.clear();
        const QString fil = breddfil();
        if (!QFileInfo::exists(fil))
            return;
        s.kolumnbredd = textfil::läs_rader(fil);
        // A file with fewer lines than there are columns is not applied at all.
        if (s.kolumnbredd.size() < h.count())
            return;
        for (int k = 0; k < h.count(); ++k) {
            const int nu = kolumnbredd(h, k);
            double tw = 0;
            // Hidden columns are passed over, so a stored width cannot bring one back. Lines that
            // are no number, or not above zero, leave the automatic width.
            if (nu <= 0 || !tolka_bredd(s.kolumnbredd[k], &tw) || tw <= 0)
                continue;
            // At 96 dpi, 1500 twips give 100 pixels.
            const int px = twips::till_pixlar(tw);
            if (px > 0 && px != nu)
                sätt_kolumnbredd(h, k, px);
        }
    } catch (const Fel&) {
        // Ends silently.
    }
}

void laddain_kolumnbredd() { på_huvudlistan([](QHeaderView& h) { laddain_kolumnbredd(h, aktuellt_listläge()); }); }

void spara_kolumnbredd(QHeaderView& h, Listläge läge)
{
    if (läge != Listläge::Detaljerad)
        return;
    try {
        auto& s = app().del<Kolumnval>();
        s.kolumnbredd.clear();
        // A hidden column is written as 0, which laddain_kolumnbredd() skips; shown again later,
        // it gets its automatic width.
        for (int k = 0; k < h.count(); ++k)
            s.kolumnbredd << QString::number(qRound(twips::från_pixlar(kolumnbredd(h, k))));
        textfil::skriv_rader(breddfil(), kolumnfil_rader(s.kolumnbredd));
        Module1::kopiera_till_backup(breddfil());
    } catch (const Fel& fel) {
        varna(QStringLiteral("Ett fel uppstod då kolumnbredden skulle sparas: "), fel);
    }
}

void spara_kolumnbredd() { på_huvudlistan([](QHeaderView& h) { spara_kolumnbredd(h, aktuellt_listläge()); }); }

void fixa_valda_kolumner(QHeaderView& h, Listläge läge)
{
    try {
        laddain_kolumnordning(h, läge);
        auto& s = app().del<Kolumnval>();
        s.urval[k_kolumn_filmtitel] = true;
        // Every column to the width of its contents; a column hidden before gets
        // its width back here.
        for (int i = 0; i < h.count(); ++i)
            h.showSection(i);
        h.resizeSections(QHeaderView::ResizeToContents);
        for (int i = 0; i < h.count(); ++i) {
            // The header's section i is translated to a column number for the mode, since urval is
            // indexed by column number. A negative result means no choice applies, and the section
            // stays visible.
            const int k = kolumnnummer_för(läge, i);
            if (k >= 0 && !s.urval[k])
                h.hideSection(i);
        }
        // Stored widths come last: resizing to contents would overwrite them, and the columns must
        // be hidden already to be passed over.
        if (läge == Listläge::Detaljerad && app().inställningar.autokolumnbredd == 0)
            laddain_kolumnbredd(h, läge);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då valda kolumner togs bort."),
                                    QStringLiteral("Module2, fixa valda kolumner"));
    }
}

void fixa_valda_kolumner() { på_huvudlistan([](QHeaderView& h) { fixa_valda_kolumner(h, aktuellt_listläge()); }); }

} // namespace Module2
