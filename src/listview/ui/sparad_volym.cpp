// The refresh of one volume's rows after the editor has saved it.
#include "filmlistvy.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"

#include <QScopeGuard>

using namespace listview;

void Filmlistvy::uppdatera_sparad_volym(const volympost& v, int volymnummer, const Redigerarvärden& e, int sida)
{
    // The rows come and go below; the information box is filled once, at the end.
    ++m_stilla;
    auto stilla = qScopeGuard([this] { --m_stilla; });
    Filmlistmodell& m = *modell;
    const Radinställningar r = Radinställningar::från(app().inställningar);
    const QString nr = volymnummer_text(volymnummer);
    auto volymens = [&](int rad) { return m.rad(rad).kolumn(0).toInt() == volymnummer; };
    auto första_raden = [&]() {
        for (int rad = 0; rad < m.radantal(); ++rad)
            if (volymens(rad))
                return rad;
        return -1;
    };

    std::vector<Listrad> nya;
    bygg_listrader_efter_sparande(v, nr, e, r, nya);

    if (r.enkel()) {
        if (const int första = första_raden(); första >= 0)
            välj_rad(första);
        const int vald = vald_rad();
        if (vald >= 0 && volymens(vald) && !nya.empty()) {
            // The row keeps its own item text.
            QStringList kolumner = nya.front().kolumner();
            kolumner[0] = m.rad(vald).kolumntext(0);
            m.ersätt_rad(vald, Listrad(kolumner, nya.front().ikon()));
        } else {
            m.lägg_till(std::move(nya));
        }
    } else {
        // The new rows take the place of the old ones, so that a list that is not
        // sorted keeps its order; a volume new to the list goes to the end.
        int plats = m.radantal();
        for (int rad = m.radantal() - 1; rad >= 0; --rad) {
            if (volymens(rad)) {
                m.ta_bort_rader(rad, 1);
                plats = rad;
            }
        }
        m.infoga(plats, std::move(nya));
    }

    // Reselection.
    if (r.enkel()) {
        const int vald = vald_rad();
        if (vald < 0 || !volymens(vald))
            välj_rad(första_raden());
    } else {
        for (int rad = 0; rad < m.radantal(); ++rad) {
            if (!volymens(rad))
                continue;
            if (sida == 0 || m.rad(rad).kolumn(k_filmnrkolumn).toInt() == sida) {
                välj_rad(rad);
                break;
            }
        }
    }

    // The columns keep the widths and order the user and the column files gave
    // them: sizing them to the contents again would let one long saved value
    // push every later column out of view.
    if (m.sorterad())
        m.sortera();
    stilla.dismiss();
    --m_stilla;
    följ_markeringen(true);
}
