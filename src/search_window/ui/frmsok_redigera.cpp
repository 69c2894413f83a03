/*
 * Shows the search fields as a list of check boxes and feeds the ticked ones to the search
 * window's drop-down. A new folder text rebuilds the list, reads that folder's marks and passes
 * them on; OK passes them on again and writes them to the folder. Row i of the list stands for row
 * i of the field table, so rows must not be sorted or inserted. The highlighted row is independent
 * of the ticks: the search window sets it by caption or code and reads the code back when saving a
 * search.
 */
#include "frmsok_redigera.h"
#include "frmsok.h"

#include "core/felruta.h"
#include "core/ui/fonster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The list starts empty and is filled first when sätt_sökväg is given a folder. sökfönster has to
// be set from outside; without it the marks reach no drop-down.
frmsok_redigera::frmsok_redigera() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmsök_redigera"));
    setWindowTitle(QStringLiteral("Redigera söklista"));

    Label1 = new QLabel(QStringLiteral("Här kan du ta bort eller lägga till fält att söka i, och värden att söka efter. "
                                       "Inställningarna är unika för respektive filmlista."),
                        this);
    Label1->setWordWrap(true);
    lista = new QListWidget(this);
    lista->setObjectName(QStringLiteral("lista"));
    cmdok = new QPushButton(QStringLiteral("OK"), this);
    cmdok->setDefault(true);
    cmdmarkera = new QPushButton(QStringLiteral("Markera alla"), this);
    cmdavmarkera = new QPushButton(QStringLiteral("Avmarkera alla"), this);
    lblsökväg = new QLabel(this);
    lblsökväg->hide();

    auto* knappar = new QHBoxLayout;
    knappar->addWidget(cmdmarkera);
    knappar->addWidget(cmdavmarkera);
    knappar->addStretch();
    knappar->addWidget(cmdok);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label1);
    allt->addWidget(lista, 1);
    allt->addLayout(knappar);
    resize(360, 480);

    connect(cmdok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cmdmarkera, &QPushButton::clicked, this, [this] { cmdmarkera_Click(); });
    connect(cmdavmarkera, &QPushButton::clicked, this, [this] { cmdavmarkera_Click(); });
    Module1::centrera_fönster(this);
}

// The same folder again changes nothing, so ticks not yet saved survive and the search window
// keeps its chosen field. QLabel has no signal for changed text, hence the direct call.
void frmsok_redigera::sätt_sökväg(const QString& mapp)
{
    if (lblsökväg->text() == mapp)
        return;
    lblsökväg->setText(mapp);
    lblsökväg_Change();
}

// Each item is created with the list as its parent, which appends it and makes the list its owner;
// clear deletes the old ones. All fields begin ticked, and the order is that of the field table.
void frmsok_redigera::update_lista()
{
    lista->clear();
    for (int i = 0; i < sökfält::k_antal; ++i) {
        auto* post = new QListWidgetItem(sökfält::rubrik(i), lista);
        post->setFlags(post->flags() | Qt::ItemIsUserCheckable);
        post->setCheckState(Qt::Checked);
        post->setData(Qt::UserRole, sökfält::tabell()[size_t(i)].kod);
    }
}

void frmsok_redigera::lblsökväg_Change()
{
    const QString mapp = lblsökväg->text();
    if (mapp.isEmpty())
        return;
    setWindowTitle(QStringLiteral("Redigera söklista - ")
                   + (sökfönster ? sökfönster->combofilmlista->currentText() : QString()));
    // The rows must exist before the marks are set, since item(i) is null for a missing row.
    update_lista();
    const sökfält::Läst läst = sökfält::läs_söklista(mapp);
    for (int i = 0; i < sökfält::k_antal; ++i)
        lista->item(i)->setCheckState(läst.markerade[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    // A file that could not be read to its end leaves the search window's
    // fields as they were.
    if (läst.fel)
        return;
    fyll_sökfönstret();
}

// Begins from sökfält::alla(), so rows the list does not have keep the mark given there; before
// the list is filled that goes for the whole result.
sökfält::Markeringar frmsok_redigera::markeringar() const
{
    sökfält::Markeringar m = sökfält::alla();
    for (int i = 0; i < sökfält::k_antal && i < lista->count(); ++i)
        m[size_t(i)] = lista->item(i)->checkState() == Qt::Checked;
    return m;
}

void frmsok_redigera::fyll_sökfönstret()
{
    if (sökfönster)
        sökfönster->fyll_lista(sökfält::erbjudna(markeringar()));
}

// The search window gets the marks before the file is written. If writing fails, the choice still
// applies there and this window stays open for another try.
void frmsok_redigera::cmdok_Click()
{
    fyll_sökfönstret();
    const QString mapp = lblsökväg->text();
    try {
        sökfält::skriv_söklista(mapp, markeringar());
    } catch (const Fel& f) {
        Module1::visa_felmeddelande(f, QStringLiteral("Ett fel uppstod då sökinställningarna sparades."), QString());
        return;
    }
    QDialog::accept();
}

// Changes the ticks only; the drop-down and the file wait for OK.
void frmsok_redigera::cmdmarkera_Click()
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(Qt::Checked);
}

void frmsok_redigera::cmdavmarkera_Click()
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(Qt::Unchecked);
}

// Without a match the earlier highlight stays, so a caller that ignores the result goes on with
// the old row.
bool frmsok_redigera::markera_rubrik(const QString& rubrik)
{
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->text() == rubrik) {
            lista->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

int frmsok_redigera::aktuell_kod() const
{
    const QListWidgetItem* post = lista->currentItem();
    return post ? post->data(Qt::UserRole).toInt() : -1;
}

bool frmsok_redigera::markera_kod(int kod)
{
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->data(Qt::UserRole).toInt() == kod) {
            lista->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

// QDialog sends Esc here. The window closes through accept in cmdok_Click, so a failed save keeps
// it open.
void frmsok_redigera::reject()
{
    // Esc applies and saves, as "OK" does.
    cmdok_Click();
}

void frmsok_redigera::closeEvent(QCloseEvent* e)
{
    // Closed by the title bar: hidden, nothing applied or saved.
    e->accept();
    // Called with the class name on purpose: a plain reject() would reach the override above and
    // save the marks.
    QDialog::reject();
}
