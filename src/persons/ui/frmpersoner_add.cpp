/*
 * Asks for one person name or several and keeps the answer for the caller. The two radio buttons
 * go through opt_Click, which shows the single-line or the multi-line frame and fits the window to
 * it. OK and Enter in the single-line field both end in cmdok_Click, which checks the text, stores
 * it in m_text and accepts the dialog. Only then does namn() have anything to split into a list,
 * so it is read after the dialog has closed.
 */
#include "frmpersoner_add.h"

#include "core/app.h"
#include "core/felruta.h"
#include "core/textfil.h"
#include "core/ui/fonster.h"
#include "platform/meddelanden.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmpersoner_add::frmpersoner_add(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmpersoner_add"));
    setWindowTitle(QStringLiteral("Ny person"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    if (parent)
        setWindowIcon(parent->windowIcon());
    else
        setWindowIcon(QApplication::windowIcon());

    opt[0] = new QRadioButton(QStringLiteral("Lägg till en person"), this);
    opt[1] = new QRadioButton(QStringLiteral("Lägg till flera personer"), this);
    Frame1 = new QGroupBox(this);
    Label1 = new QLabel(QStringLiteral("Skriv in namnet på personen du vill lägga till:"), Frame1);
    txtperson = new QLineEdit(Frame1);
    Frame2 = new QGroupBox(this);
    Label2 = new QLabel(QStringLiteral("Skriv in namnen på de personer du vill lägga till:"), Frame2);
    txtpersoner = new QPlainTextEdit(Frame2);
    txtpersoner->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtpersoner->setTabChangesFocus(true);
    cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdavbryt1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    QFont fet = cmdavbryt1->font();
    fet.setBold(true);
    cmdavbryt1->setFont(fet);

    auto* ram1 = new QVBoxLayout(Frame1);
    ram1->addWidget(Label1);
    ram1->addWidget(txtperson);
    auto* ram2 = new QVBoxLayout(Frame2);
    ram2->addWidget(Label2);
    ram2->addWidget(txtpersoner, 1);
    auto* val = new QHBoxLayout;
    val->addWidget(opt[0]);
    val->addWidget(opt[1]);
    val->addStretch();
    auto* knappar = new QHBoxLayout;
    knappar->addStretch();
    knappar->addWidget(cmdok);
    knappar->addWidget(cmdavbryt1);
    auto* allt = new QVBoxLayout(this);
    allt->addLayout(val);
    allt->addWidget(Frame1);
    allt->addWidget(Frame2, 1);
    allt->addLayout(knappar);

    connect(opt[0], &QRadioButton::clicked, this, [this] { opt_Click(0); });
    connect(opt[1], &QRadioButton::clicked, this, [this] { opt_Click(1); });
    connect(cmdok, &QPushButton::clicked, this, &frmpersoner_add::cmdok_Click);
    connect(cmdavbryt1, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtperson, &QLineEdit::returnPressed, this, &frmpersoner_add::cmdok_Click);
    // Enter in txtperson already runs cmdok_Click through returnPressed. With a default button the
    // dialog would click that as well, and one key press would be handled twice.
    cmdok->setAutoDefault(false);
    cmdavbryt1->setAutoDefault(false);

    // setChecked does not emit clicked, so opt_Click is called by hand to hide the second frame
    // and set the first size.
    opt[0]->setChecked(true);
    opt_Click(0);
    Module1::centrera_fönster(this);
}

void frmpersoner_add::opt_Click(int index)
{
    Frame1->setVisible(index == 0);
    Frame2->setVisible(index == 1);
    const int bredd = twips::till_pixlar(4800);
    // The size is set after the frames are switched, because minimumSizeHint counts only what is
    // visible. It wins over the twips size where a larger font needs more room.
    setFixedSize(QSize(bredd, twips::till_pixlar(index == 0 ? 2280 : 3255)).expandedTo(minimumSizeHint()));
    (index == 0 ? static_cast<QWidget*>(txtperson) : txtpersoner)->setFocus();
}

void frmpersoner_add::cmdok_Click()
{
    const QString text = opt[0]->isChecked() ? txtperson->text() : txtpersoner->toPlainText();
    if (text.isEmpty()) {
        app().meddelanden().msgbox(QStringLiteral("Du har inte skrivit in något namn att lägga till!"), ui::Knappar::OK,
                                   ui::Ikon::Utrop);
        return;
    }
    // One quotation mark on any line refuses the whole text. The dialog stays open with the text
    // in place, so it can be corrected.
    if (text.contains(u'"')) {
        app().meddelanden().msgbox(QStringLiteral("Namnen får inte innehålla citattecken!"), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // One name and several get the same form, each line ended: "Anna" is stored as "Anna\n". Empty
    // pieces from the split are dropped in namn().
    m_text = text + u'\n';
    accept();
}

QStringList frmpersoner_add::namn() const
{
    QStringList namn;
    for (const QString& rad : textfil::dela_rader(m_text))
        if (!rad.isEmpty())
            namn << rad;
    return namn;
}
