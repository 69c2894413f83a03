#include "koppla.h"
#include "frmpersoner.h"

#include "core/kopplingar.h"

#include "mainwindow/ui/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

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

namespace {

// The main window's "Personer" and its toolbar button open the person window.
void koppla_huvudfönstret()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* huvud = qobject_cast<frmmain*>(w)) {
            if (QAction* a = huvud->meny(QStringLiteral("mnupersoner"))) {
                a->setEnabled(true);
                QObject::connect(a, &QAction::triggered, huvud, [huvud] { frmpersoner::instans().visa(huvud); });
            }
            huvud->knapp1(9)->setEnabled(true);
        }
}

} // namespace

void koppla()
{
    // The main window is built after this; it is there once the event loop runs.
    QTimer::singleShot(0, [] { koppla_huvudfönstret(); });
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
