#include "utlaningsflik.h"

#include "postbindning.h"
#include "sidbygge.h"

#include "core/volympost.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace redigerarsidor;

Utlaningsflik::Utlaningsflik()
{
    Frame2 = ny<QGroupBox>("Frame2");
    auto* f = new QGridLayout(Frame2);
    chkutlånad = ny<QCheckBox>("chkutlånad");
    chkutlånad->setText(QStringLiteral("Utlånad till"));
    txtutlånad_till = ny<QLineEdit>("txtutlånad_till");
    f->addWidget(chkutlånad, 0, 0);
    f->addWidget(txtutlånad_till, 0, 1, 1, 2);
    Label13 = etikett(QStringLiteral("Datum"), "Label13");
    txtutlånaddatum = ny<QLineEdit>("txtutlånaddatum");
    Command3d1 = knapp("Command3d1", QStringLiteral("Idag"));
    f->addWidget(Label13, 1, 0);
    f->addWidget(txtutlånaddatum, 1, 1);
    f->addWidget(Command3d1, 1, 2);
    txtutlånad_återlämning = ny<QLineEdit>("txtutlånad_återlämning");
    txtutlånad_återlämning->setMaxLength(10);
    cmdåterlämnas = knapp("cmdåterlämnas", QStringLiteral("+7 dar"));
    f->addWidget(etikett(QStringLiteral("Återlämnas")), 2, 0);
    f->addWidget(txtutlånad_återlämning, 2, 1);
    f->addWidget(cmdåterlämnas, 2, 2);
    txtanteckningar = flerradig("txtanteckningar");
    txtanteckningar->setTabChangesFocus(true);
    f->addWidget(etikett(QStringLiteral("Anteckningar")), 3, 0, Qt::AlignTop);
    f->addWidget(txtanteckningar, 3, 1, 1, 2);
    auto* lånare = new QVBoxLayout;
    auto* lk = new QHBoxLayout;
    cmdläggtilllånare = knapp("cmdläggtilllånare", QStringLiteral("Lägg till"));
    cmdtabortlånare = knapp("cmdtabortlånare", QStringLiteral("Ta bort"));
    lk->addWidget(cmdläggtilllånare);
    lk->addWidget(cmdtabortlånare);
    lånare->addLayout(lk);
    temp_lista = ny<QListWidget>("temp_lista");
    temp_lista->setSortingEnabled(true);
    temp_lista->setMinimumWidth(120);
    lånare->addWidget(temp_lista, 1);
    Command7 = knapp("Command7", QStringLiteral("Tips"));
    lånare->addWidget(Command7);
    f->addLayout(lånare, 0, 3, 4, 1);
    f->setColumnStretch(1, 1);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Frame2);
}

QStringList Utlaningsflik::lånare() const
{
    QStringList namn;
    for (int i = 0; i < temp_lista->count(); ++i)
        namn << temp_lista->item(i)->text();
    return namn;
}

void Utlaningsflik::bind(Postbindning& b)
{
    using R = Postbindning::Regler;
    b.volym(txtutlånad_till, &volympost::utlånad_till, R::Citat);
    b.volym(txtutlånaddatum, &volympost::utlånaddatum, R::Citat);
    b.volym(txtutlånad_återlämning, &volympost::utlånad_återlämning, R::Citat);
    b.volym(txtanteckningar, &volympost::anteckningar, R::Citat);
}
