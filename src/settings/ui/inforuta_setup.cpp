/*
 * Lets the user tick which volume and film items the information box shows. The ticks in the two
 * lists are the only working copy: visa() fills them from the choice in force and valt() reads
 * them back, both by row number. Nothing reaches Module2::spara_inforuta until OK is pressed.
 * Because the window is reused, Form_Activate resets labels and ticks at each opening, which
 * discards what an earlier cancelled round left behind. The lists must be filled before valt() or
 * visa() runs.
 */
#include "inforuta_setup.h"

#include "core/app.h"
#include "core/felruta.h"
#include "core/ui/fonster.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Refills from empty, so a repeated call gives no duplicate rows. The label function is called
// with 0 to antal - 1, and row i keeps that meaning for valt() and visa().
void fyll(QListWidget* lista, int antal, QString (*etikett)(int))
{
    lista->clear();
    for (int i = 0; i < antal; ++i) {
        auto* rad = new QListWidgetItem(etikett(i), lista);
        rad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        rad->setCheckState(Qt::Checked);
    }
    lista->setCurrentRow(-1);
}

void märk(QListWidget* lista, bool på)
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(på ? Qt::Checked : Qt::Unchecked);
    lista->setCurrentRow(-1);
}

} // namespace

frmsetup_inforuta::frmsetup_inforuta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmsetup_inforuta"));
    setWindowTitle(QStringLiteral("Redigera inforutan"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The controls keep the places of the window's design (the two lists at the
    // left, OK and Avbryt at the top right, the marking buttons at the bottom
    // right); layouts let them grow with the desktop's font.
    auto* yttre = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Här bestämmer du vad som ska visas i inforutan (under filmlistan). Dina "
                                       "inställningar är unika för varje filmlista."),
                        this);
    Label1->setWordWrap(true);
    yttre->addWidget(Label1);
    auto* mitten = new QHBoxLayout;
    yttre->addLayout(mitten, 1);
    auto* listor = new QVBoxLayout;
    list1 = new QListWidget(this);
    list1->setMinimumSize(twips::till_pixlar(3255), twips::till_pixlar(1635));
    list2 = new QListWidget(this);
    list2->setMinimumSize(twips::till_pixlar(3255), twips::till_pixlar(2310));
    listor->addWidget(list1);
    listor->addWidget(list2);
    mitten->addLayout(listor, 1);
    auto* knappar = new QVBoxLayout;
    cmdok = new QPushButton(QStringLiteral("OK"), this);
    cmdavbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    QFont fet = cmdavbryt->font();
    fet.setBold(true);
    cmdavbryt->setFont(fet);
    cmdmarkera1 = new QPushButton(QStringLiteral("Markera alla"), this);
    cmdmarkera2 = new QPushButton(QStringLiteral("Avmarkera alla"), this);
    for (auto* b : {cmdok, cmdavbryt, cmdmarkera1, cmdmarkera2}) {
        b->setMinimumSize(twips::till_pixlar(1335), twips::till_pixlar(375));
        // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter
        // would press one of them.
        b->setAutoDefault(false);
    }
    knappar->addWidget(cmdok);
    knappar->addWidget(cmdavbryt);
    knappar->addStretch();
    knappar->addWidget(cmdmarkera1);
    knappar->addWidget(cmdmarkera2);
    mitten->addLayout(knappar);
    chkuppdatera = new QCheckBox(QStringLiteral("chk uppdatera"), this);
    chkuppdatera->setVisible(false);

    connect(cmdok, &QPushButton::clicked, this, &frmsetup_inforuta::cmdok_Click);
    connect(cmdavbryt, &QPushButton::clicked, this, &frmsetup_inforuta::cmdavbryt_Click);
    connect(cmdmarkera1, &QPushButton::clicked, this, &frmsetup_inforuta::cmdmarkera1_Click);
    connect(cmdmarkera2, &QPushButton::clicked, this, &frmsetup_inforuta::cmdmarkera2_Click);
    // Only switching on starts a reload. The switch-off that chkuppdatera_Click does itself also
    // arrives here and must be ignored.
    connect(chkuppdatera, &QCheckBox::toggled, this, [this](bool på) {
        if (på)
            chkuppdatera_Click();
    });

    // Needs both the controls and the connections above, since it ends by setting chkuppdatera,
    // whose signal does the first load.
    Form_Load();
}

void frmsetup_inforuta::Form_Load()
{
    setWindowIcon(QApplication::windowIcon());
    fixa_listinforuta();
    // Every item in view without scrolling; the design size, or more when the
    // desktop's font needs it.
    for (QListWidget* l : {list1, list2})
        l->setMinimumHeight(qMax(l->minimumHeight(), l->sizeHintForRow(0) * l->count() + 2 * l->frameWidth() + 4));
    // Comes after the lists have got their heights, because the size hint is built from them. With
    // rows of 20 pixels, 10 items and a frame of 1, a list asks for 20 * 10 + 2 + 4 = 206 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(twips::till_pixlar(4860), twips::till_pixlar(4800))));
    Module1::centrera_fönster(this);
    // Triggers chkuppdatera_Click, which reads the stored choice and shows it. The lists must be
    // full by now, as visa() reaches for every row.
    chkuppdatera->setChecked(true);
}

void frmsetup_inforuta::fixa_listinforuta()
{
    fyll(list1, k_volymuppgifter, &Module2::volymuppgift_vid_start);
    fyll(list2, k_filmuppgifter, &Module2::filmuppgift_vid_start);
}

// Changes only the texts, so the ticks survive. It replaces the start labels from
// fixa_listinforuta with the current ones.
void frmsetup_inforuta::fixa_datafält()
{
    for (int i = 0; i < list1->count(); ++i)
        list1->item(i)->setText(Module2::volymuppgift_etikett(i));
    for (int i = 0; i < list2->count(); ++i)
        list2->item(i)->setText(Module2::filmuppgift_etikett(i));
}

void frmsetup_inforuta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

void frmsetup_inforuta::Form_Activate()
{
    try {
        fixa_datafält();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då fält uppdaterades baserat på datafältinställningarna!"),
                                    QString());
    }
    // Stands outside the try block so that the ticks are reset to the choice in force even when
    // the labels could not be updated.
    visa(app().del<Inforuteval>().post);
}

// Counts by the constants, not by the rows present, so list1 and list2 must hold at least
// k_volymuppgifter and k_filmuppgifter rows; item() returns null beyond the last row.
inforutepost frmsetup_inforuta::valt() const
{
    inforutepost p;
    for (int i = 0; i < k_volymuppgifter; ++i)
        p.volymuppgifter[i] = list1->item(i)->checkState() == Qt::Checked;
    for (int i = 0; i < k_filmuppgifter; ++i)
        p.filmuppgifter[i] = list2->item(i)->checkState() == Qt::Checked;
    return p;
}

void frmsetup_inforuta::visa(const inforutepost& post)
{
    for (int i = 0; i < k_volymuppgifter; ++i)
        list1->item(i)->setCheckState(post.volymuppgifter[i] ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < k_filmuppgifter; ++i)
        list2->item(i)->setCheckState(post.filmuppgifter[i] ? Qt::Checked : Qt::Unchecked);
    list1->setCurrentRow(-1);
    list2->setCurrentRow(-1);
}

void frmsetup_inforuta::chkuppdatera_Click()
{
    Module2::ladda_inforuta();
    visa(app().del<Inforuteval>().post);
    // Re-arms the switch: toggled is sent only on a change, so a box left ticked could not start
    // another reload.
    chkuppdatera->setChecked(false);
}

void frmsetup_inforuta::cmdok_Click()
{
    try {
        Module2::spara_inforuta(valt());
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod när datafältinställningarna skulle sparas."),
                                    QString());
        // A failed save leaves the window open with the ticks as they are, so the user can try
        // again or cancel.
        return;
    }
    accept();
    hide();
}

void frmsetup_inforuta::cmdavbryt_Click()
{
    reject();
    hide();
}

void frmsetup_inforuta::cmdmarkera1_Click()
{
    märk(list1, true);
    märk(list2, true);
}

void frmsetup_inforuta::cmdmarkera2_Click()
{
    märk(list1, false);
    märk(list2, false);
}

namespace Module2 {
void visa_inforutefönstret()
{
    auto& f = app().del<frmsetup_inforuta>();
    // Refreshes labels and ticks before the window appears; showEvent does the same once it is
    // shown.
    f.Form_Activate();
    app().meddelanden().kör_modalt(f);
}
} // namespace Module2
