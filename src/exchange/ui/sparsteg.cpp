/*
 * Holds the steps the exchange windows run around a file they write, as free functions that keep
 * no state of their own. Settings are read and written through a pair of functions that both catch
 * a Fel, silently on reading and with a message on writing.
 */
#include "sparsteg.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/meddelanden.h"
#include "core/textfil.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "listview/listmodell.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

namespace exchange {

QString programmapp()
{
    QString p = app().programmapp;
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

std::optional<QString> välj_sparmapp()
{
    return openfile::välj_mapp_att_spara(QStringLiteral("Välj Mapp"), namnregler::Lagring::Rad);
}

void autonamn_ändrat(const QCheckBox* autonamn, std::initializer_list<QLineEdit*> filnamn)
{
    // Ticking clears the names for good: unticking unlocks the fields but does not bring the old
    // text back.
    const bool på = autonamn->isChecked();
    for (QLineEdit* f : filnamn) {
        if (på)
            f->clear();
        f->setEnabled(!på);
    }
}

QString godkänd_sparasökväg(const Sparasökväg& s)
{
    if (s.mapp_saknas)
        app().meddelanden().msgbox(saknad_mapp_text(s), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Sökvägen finns inte"));
    return s.sökväg;
}

void ladda_inställningsfil(const QString& fil, const std::function<void(const QStringList&)>& tillämpa)
{
    if (!QFileInfo(fil).isFile())
        return;
    try {
        // The call stands inside the try, so a Fel thrown by `tillämpa` is swallowed like one from
        // the reading.
        tillämpa(textfil::läs_rader(fil));
    } catch (const Fel&) {
        // The window keeps the choices it has.
    }
}

void spara_inställningsfil(const QString& fil, const QStringList& rader, const QString& plats)
{
    try {
        textfil::skriv_rader(fil, rader);
    } catch (const Fel& f) {
        Module1::visa_felmeddelande(f, QStringLiteral("Inställningarna kunde inte sparas."), plats);
        return;
    }
    Module1::kopiera_till_backup(fil);
}

std::optional<Fel> efter_sidan(Efter_sidan efter, bool öppna, const QString& fil, QWidget* ägare)
{
    if (efter == Efter_sidan::Öppna) {
        if (öppna)
            openfile::öppna_fil(fil, ägare);
        return std::nullopt;
    }
    if (app().meddelanden().msgbox(QStringLiteral("Vill du skriva ut nu?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Utskrift"))
        != ui::Svar::Ja)
        return std::nullopt;
    return openfile::skriv_ut_fil(fil, ägare).fel;
}

void rader_ur_listan(Listunderlag& u, const listview::Listmodell& m, const QList<int>& kolumner)
{
    // The function stored in `u` outlives this call, so it holds the model's address and its own
    // copy of the column list.
    const listview::Listmodell* modell = &m;
    u.källrader = m.radantal();
    u.källa = [modell, kolumner](qint32 r, qsizetype i) {
        const listview::Listrad& rad = modell->rad(r);
        const int k = kolumner.at(i);
        // A row shorter than asked for gives an empty view: column 7 of a row with 5 columns is
        // blank, not read out of range.
        return k < rad.kolumnantal() ? rad.kolumn(k) : QStringView();
    };
}

} // namespace exchange
