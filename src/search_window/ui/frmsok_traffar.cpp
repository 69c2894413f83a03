// The hit list: sorting, opening a hit in the editor, and the two reports.
#include "frmsok.h"
#include "traffmodell.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/textfil.h"
#include "core/timglas.h"
#include "core/ui/openfile.h"
#include "editor/ui/frmedit.h"
#include "core/meddelanden.h"
#include "search_window/traffrapport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {

// Collects what both reports print, so the text file and the page show the same rows. The cell
// callback keeps a reference to the model and reads it only when a report asks for a cell, so the
// result must be used while the model lives and before its rows change. Rows are numbered as
// shown, so a report follows the present sort order.
träffrapport::Träfflista träfflista(const QString& rubrik, const QString& tid, const Traffmodell& m)
{
    träffrapport::Träfflista l;
    l.fönstertext = rubrik;
    l.lbltid = tid;
    for (int k = 0; k < träffrapport::k_kolumner; ++k)
        l.rubriker[size_t(k)] = m.rubrik(k);
    l.antal = m.antal();
    l.cell = [&m](int r, int k) { return m.text(r, k); };
    return l;
}

} // namespace

void frmsok::ListView1_ColumnClick(int kolumn)
{
    // Always ascending: a second click on the same header keeps the order.
    träffar->sortera(kolumn);
    ListView1->horizontalHeader()->setSortIndicatorShown(true);
    ListView1->horizontalHeader()->setSortIndicator(kolumn, Qt::AscendingOrder);
}

void frmsok::ListView1_DblClick()
{
    // Row 0 is the fallback below, so an empty list has to be turned away first.
    if (träffar->tom())
        return;
    try {
        // With no current row the view answers -1, which becomes 0: the first hit is opened.
        const int r = qMax(0, ListView1->currentIndex().row());
        const Träffrad& rad = träffar->rad(r);
        const QString filmlista = träffar->filmlista(r);
        // The hit's own film list: its folder and its picture folder.
        QString namn = filmlista;
        // The call gets its own copy of the name, so filmlista reaches the editor just as the
        // model gave it.
        Module2::hämta_bildmapp(namn);
        editor::öppna_sökträff(filmlista, rad.nr, rad.filmnr);
    } catch (const Fel& f) {
        Module1::visa_felmeddelande(f, QStringLiteral("Ett fel uppstod."), QStringLiteral("Sök, dubbelklick lista"));
    }
}

void frmsok::Command5_Click()
{
    const QString sökväg = app().programmapp + träffrapport::k_textfil;
    try {
        textfil::skriv_rader(sökväg, träffrapport::textrapport(träfflista(windowTitle(), lbltid->text(), *träffar)));
    } catch (const Fel& f) {
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + f.beskrivning + QStringLiteral("\nFelkod: ")
                                       + QString::number(f.nummer),
                                   ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
        // Nothing was written, so there is nothing to back up or open.
        return;
    }
    Module1::kopiera_till_backup(sökväg);
    openfile::öppna_fil(sökväg, this);
}

void frmsok::Command9_Click()
{
    // Command8_Click reads optprint to choose its question, so it must be set before the call: 0
    // offers to open the page, any other value to print it.
    optprint = 0;
    Command8_Click();
}

void frmsok::Command6_Click()
{
    optprint = 1;
    Command8_Click();
}

// Fills sökväg before anything can fail, so it holds the path even when the result is false. Only
// true means that the page was written.
bool frmsok::skriv_html(QString& sökväg)
{
    sökväg = app().programmapp + träffrapport::k_htmlfil;
    Timglas timglas;
    const QString tidpunkt = träffrapport::tidpunkt(QDateTime::currentDateTime());
    const QString sida = träffrapport::htmlrapport(träfflista(windowTitle(), lbltid->text(), *träffar), tidpunkt);
    try {
        // Replaced whole or not at all: a failed write leaves no partial page.
        textfil::skriv(sökväg, sida);
    } catch (const Fel& f) {
        // Released by hand here, so that the hourglass does not last through the message; on
        // success it goes with the scope.
        timglas.släpp();
        Module1::visa_felmeddelande(f, träffrapport::k_html_fel, träffrapport::k_html_plats);
        return false;
    }
    Module1::kopiera_till_backup(sökväg);
    return true;
}

void frmsok::Command8_Click()
{
    QString sökväg;
    if (!skriv_html(sökväg))
        return;
    if (optprint != 0) {
        if (app().meddelanden().msgbox(träffrapport::k_fråga_skriv_ut, ui::Knappar::JaNej, ui::Ikon::Fråga,
                                       träffrapport::k_fråga_skriv_ut_titel)
            != ui::Svar::Ja)
            return;
        if (const std::optional<Fel> fel = openfile::skriv_ut_fil(sökväg, this).fel)
            Module1::visa_felmeddelande(*fel, träffrapport::k_html_fel, träffrapport::k_html_plats);
        // Printing ends here, so the question about opening the page is never put as well.
        return;
    }
    if (app().meddelanden().msgbox(träffrapport::k_fråga_öppna, ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   träffrapport::k_fråga_öppna_titel)
        != ui::Svar::Ja)
        return;
    // A page the desktop could not open is still saved whole: say where. A
    // missing page is reported by the opener itself.
    if (!openfile::öppna_fil(sökväg, this) && QFileInfo(sökväg).isFile())
        app().meddelanden().msgbox(träffrapport::k_html_sparad + u'\n' + sökväg, ui::Knappar::OK, ui::Ikon::Utrop);
}
