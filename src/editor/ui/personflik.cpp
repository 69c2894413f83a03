#include "personflik.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace redigerarsidor;

Personflik::Personflik(Etiketter& lbl)
{
    setObjectName(QStringLiteral("tabcontainer2_4"));
    auto* g = new QGridLayout(this);
    g->setVerticalSpacing(3);
    txtskådespelare = flerradig("txtskådespelare");
    txtskådespelare->setFixedHeight(txtskådespelare->fontMetrics().lineSpacing() * 3 + 10);
    txtregissör = ny<QLineEdit>("txtregissör");
    txtmanus = ny<QLineEdit>("txtmanus");
    txtmusik = ny<QLineEdit>("txtmusik");
    txtproducent = ny<QLineEdit>("txtproducent");
    txthistoria = ny<QLineEdit>("txthistoria");
    txtklippare = ny<QLineEdit>("txtklippare");
    lägg_ut(g, lbl,
            {{15, {}, txtskådespelare, 0, 0, Qt::AlignTop}, {16, {}, txtregissör, 1, 0}, {17, {}, txtmanus, 2, 0},
             {18, {}, txtmusik, 3, 0}, {34, {}, txtproducent, 4, 0}, {46, {}, txthistoria, 5, 0},
             {47, {}, txtklippare, 6, 0}});
    const int rader = 7;
    auto* knappar = new QVBoxLayout;
    Command19 =
        bildknapp("Command19", QStyle::SP_FileDialogContentsView, QStringLiteral("Hämta namn från personlista"));
    cmdläggtillnamn =
        bildknapp("cmdläggtillnamn", QStyle::SP_ArrowRight, QStringLiteral("Lägg till valda namn i personlista"));
    cmdläggtillnamn_auto = bildknapp("cmdläggtillnamn_auto", QStyle::SP_MediaSeekForward,
                                     QStringLiteral("Lägg till namn + merit i personlista - auto"));
    cmdpersbilder =
        bildknapp("cmdpersbilder", QStyle::SP_DirHomeIcon, QStringLiteral("Visa personbilder och meritlistor..."));
    cmdimdb = bildknapp("cmdimdb", QStyle::SP_BrowserReload, QStringLiteral("Sök på Internet..."));
    for (QPushButton* b : {Command19, cmdläggtillnamn, cmdläggtillnamn_auto, cmdpersbilder, cmdimdb})
        knappar->addWidget(b);
    knappar->addStretch(1);
    g->addLayout(knappar, 0, 2, rader, 1);
    namnlista_export = ny<QListWidget>("namnlista_export", this);
    namnlista_export->hide();
    g->setColumnStretch(1, 1);
    g->setRowStretch(rader, 1);
}

QStringList Personflik::kreditfält() const
{
    QString rollista = txtskådespelare->toPlainText();
    rollista.replace(u'\n', QStringLiteral("\r\n"));
    return {rollista, txtregissör->text(), txtmanus->text(), txtmusik->text(), txtproducent->text(),
            txthistoria->text(), txtklippare->text()};
}
