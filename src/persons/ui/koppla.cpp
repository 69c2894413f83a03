#include "koppla.h"
#include "frmpersoner.h"

#include "core/kopplingar.h"

#include <QComboBox>

namespace persons {

bool finns(Utkommando) { return false; }

bool bilddialog(int, const QString&) { return false; }
bool bildegenskaper(const std::array<QString, 3>&) { return false; }
bool bläddra_bilder(int) { return false; }
bool redigera_meritlista(const QString&, const QStringList&) { return false; }
bool sök_meritlista() { return false; }
bool namnimport() { return false; }
bool internetsök_person(const QString&) { return false; }
bool internetfönster(const QString&) { return false; }
bool exportera_personlista() { return false; }
bool skicka_till_redigeraren(int, const QString&) { return false; }

void koppla()
{
    Kopplingar& k = kopplingar();
    k.personfönstrets_personlista = [] { return frmpersoner::instans().combopersonlista->currentText(); };
    k.personfönstret_synligt = [] {
        const frmpersoner* f = frmpersoner::skapad();
        return f && f->isVisible();
    };
    k.öppen_personlista = [] {
        const frmpersoner* f = frmpersoner::skapad();
        return f ? f->öppnad_personlista() : QString();
    };
}

} // namespace persons
