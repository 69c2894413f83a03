/*
 * Builds the controls the editor's pages share, so that they look and behave alike, and lays
 * labelled fields out in a grid. `lägg_ut` turns a table of rows into label and control pairs. A
 * numbered label comes from `fältetikett`, which also enters it in the caller's `Etiketter` so
 * that it can be titled later. `etikett_för_titel` maps title numbers to label numbers, and
 * `fältetikett` searches that mapping backwards.
 */
#include "sidbygge.h"

#include "core/ui/eliderande.h"
#include "valuelists/datafalt.h"
#include "core/ui/talfalt.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace redigerarsidor {

QLabel* etikett(const QString& text, const char* namn)
{
    auto* l = new QLabel(text);
    if (namn)
        l->setObjectName(QString::fromUtf8(namn));
    return l;
}

QComboBox* redigerbar(const char* namn)
{
    auto* c = ny<QComboBox>(namn);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Only the editor's own type-ahead completes, while its setting is on.
    utan_komplettering(c);
    // The width follows a fixed count of eight characters, not the longest entry, so a long value
    // list cannot widen the page.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    return c;
}

QComboBox* lista(const char* namn)
{
    auto* c = ny<QComboBox>(namn);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QPushButton* knapp(const char* namn, const QString& text, const QString& tips)
{
    auto* b = ny<QPushButton>(namn);
    b->setText(text);
    b->setToolTip(tips);
    // Inside a dialog a push button is otherwise auto-default, and Enter in a text field could
    // press it.
    b->setAutoDefault(false);
    return b;
}

QPushButton* bildknapp(const char* namn, QStyle::StandardPixmap bild, const QString& tips)
{
    auto* b = knapp(namn, QString(), tips);
    b->setIcon(QApplication::style()->standardIcon(bild));
    return b;
}

QLabel* statusetikett(const char* namn, const QString& text)
{
    auto* l = new Eliderandeetikett(text);
    l->setObjectName(QString::fromUtf8(namn));
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(192, 255, 192));
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setMargin(2);
    return l;
}

QWidget* flikssida(QWidget* ram)
{
    auto* sida = new QWidget;
    auto* l = new QVBoxLayout(sida);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ram);
    return sida;
}

QPlainTextEdit* flerradig(const char* namn)
{
    auto* t = ny<QPlainTextEdit>(namn);
    t->setTabChangesFocus(true);
    return t;
}

// Titles 4, 35..39, 49, 50 and 53 have no label and give -1, as does a number outside the table.
// No two titles share a label, so the backward search finds one title at the most. Example: title
// 46 falls in 41..48 and gives label 40.
int etikett_för_titel(int n)
{
    if (n >= 0 && n <= 3) return n;
    if (n >= 5 && n <= 33) return n - 1;
    if (n == 34) return 33;
    if (n == 40) return 34;
    if (n >= 41 && n <= 48) return n - 6;
    if (n == 51) return 46;
    if (n == 52) return 47;
    if (n == 54) return 48;
    return -1;
}

QLabel* fältetikett(Etiketter& lbl, int nr)
{
    auto* l = new Eliderandeetikett;
    l->setObjectName(QStringLiteral("lbl%1").arg(nr));
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        if (etikett_för_titel(n) == nr)
            l->sätt_mall(standardtitlar()[size_t(n)], k_titelbredd_tecken);
    // `nr` is not range-checked: it must be 0..48, the slots of `Etiketter`.
    lbl[size_t(nr)] = l;
    return l;
}

Eliderandekryssruta* titelkryssruta(const char* namn, int n)
{
    auto* k = new Eliderandekryssruta(standardtitlar()[size_t(n)]);
    k->setObjectName(QString::fromUtf8(namn));
    k->sätt_mall(k->text(), k_titelbredd_tecken);
    return k;
}

void lägg_ut(QGridLayout* g, Etiketter& lbl, std::initializer_list<Fältplats> fält)
{
    for (const Fältplats& f : fält) {
        QLabel* l = f.etikettnr >= 0 ? fältetikett(lbl, f.etikettnr) : etikett(f.rubrik);
        g->addWidget(l, f.rad, f.kolumn, f.etikettjustering);
        g->addWidget(f.kontroll, f.rad, f.kolumn + 1, f.kontrolljustering);
    }
}

} // namespace redigerarsidor
