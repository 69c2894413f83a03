/*
 * Lists the free volume numbers of one folder and, when a callback was given, hands a chosen one
 * to it. The constructor builds the controls and ends with Form_Load, which fills the list through
 * leta_nummer, so the content is in place before the window is shown. Double click and Enter both
 * end in List1_DblClick, which calls m_ta_nummer and closes. Without that callback the list is for
 * reading only.
 */
#include "frmkassettnr.h"
#include "filmlistvy.h"

#include "listview/lediga.h"

#include "core/app.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/meddelanden.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace listview;

frmkassettnr::frmkassettnr(QString mapp, std::function<void(int)> ta_nummer, QWidget* förälder)
    : QDialog(förälder), m_mapp(std::move(mapp)), m_ta_nummer(std::move(ta_nummer))
{
    setObjectName(QStringLiteral("frmkassettnr"));
    setWindowTitle(QStringLiteral("Sök ledigt volymnummer"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label2 = new QLabel(QStringLiteral("Här listas de oanvända numren mellan 1 och det högsta volymnumret."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setMargin(6);
    Label2->setAutoFillBackground(true);
    Label2->setStyleSheet(QStringLiteral("background-color: black; color: yellow;"));
    Label1 = new QLabel(QStringLiteral("Lediga volymnummer:"), this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Lets eventFilter see the list's key presses before the list does, which is how Enter reaches
    // List1_KeyPress.
    List1->installEventFilter(this);
    Command1 = new QPushButton(QStringLiteral("&Stäng"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont fet = Command1->font();
    fet.setBold(true);
    Command1->setFont(fet);
    // Keeps Enter from pressing this button, and so closing the window, while another control has
    // the focus.
    Command1->setAutoDefault(false);
    Label7 = new QLabel(QStringLiteral("Hjälp ->"), this);
    cmdhelp = new QToolButton(this);
    cmdhelp->setObjectName(QStringLiteral("cmdhelp"));
    cmdhelp->setToolTip(QStringLiteral("Hjälp"));
    lbltips = new QLabel(QStringLiteral("Dubbelklicka på ett nummer för att använda det."), this);
    lbltips->setObjectName(QStringLiteral("lbltips"));
    lbltips->setWordWrap(true);
    lbltips->hide();
    lblinfo = new QLabel(this);
    lblinfo->setObjectName(QStringLiteral("lblinfo"));
    lblinfo->setWordWrap(true);
    lblinfo->setFrameShape(QFrame::Panel);
    lblinfo->setFrameShadow(QFrame::Sunken);
    lblinfo->setAutoFillBackground(true);
    lblinfo->setBackgroundRole(QPalette::Highlight);
    lblinfo->setForegroundRole(QPalette::HighlightedText);
    lblinfo->setMargin(3);

    auto* höger = new QVBoxLayout;
    höger->addWidget(Command1);
    höger->addStretch();
    höger->addWidget(lbltips);
    auto* hjälprad = new QHBoxLayout;
    hjälprad->addWidget(Label7);
    hjälprad->addWidget(cmdhelp);
    höger->addLayout(hjälprad);
    auto* vänster = new QVBoxLayout;
    vänster->addWidget(Label1);
    vänster->addWidget(List1, 1);
    auto* mitt = new QHBoxLayout;
    mitt->addLayout(vänster, 1);
    mitt->addLayout(höger);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label2);
    allt->addLayout(mitt, 1);
    allt->addWidget(lblinfo);

    connect(Command1, &QPushButton::clicked, this, &frmkassettnr::Command1_Click);
    connect(cmdhelp, &QToolButton::clicked, this, &frmkassettnr::cmdhelp_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    resize(360, 400);
    // Comes last, since it uses the controls built above and centres the window at the size just
    // set.
    Form_Load();
}

void frmkassettnr::Form_Load()
{
    cmdhelp->setIcon(hjälpbild());
    Module1::centrera_fönster(this);
    if (m_ta_nummer)
        lbltips->show();
    leta_nummer();
}

void frmkassettnr::leta_nummer()
{
    // An empty main list gives no numbers and no summary.
    if (Filmlistvy* vy = finns_filmlistvy(); !vy || vy->modell->radantal() == 0)
        return;
    List1->clear();
    Timglas timglas;
    const Lediga_nummer r = leta_lediga_nummer(m_mapp);
    QStringList texter;
    texter.reserve(r.nummer.size());
    for (int n : r.nummer)
        texter << QString::number(n);
    List1->addItems(texter);
    lblhögstanummer = QString::number(r.högsta);
    timglas.släpp();
    lblinfo->setText(r.info);
}

void frmkassettnr::List1_DblClick()
{
    // Without a callback nothing happens and the window stays open; the same goes for Enter in an
    // empty list, which has no current item.
    if (!m_ta_nummer || !List1->currentItem() || List1->currentRow() < 0)
        return;
    // The item's text is the plain decimal that leta_nummer wrote, so 17 was stored as "17" and
    // reads back as 17.
    const int nummer = List1->currentItem()->text().toInt();
    // Called before close(), so the receiver runs while this window is still open.
    m_ta_nummer(nummer);
    close();
}

void frmkassettnr::List1_KeyPress(int tecken)
{
    if (tecken == 13)
        List1_DblClick();
}

void frmkassettnr::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Menyval - Redigera")); }

void frmkassettnr::Command1_Click() { close(); }

bool frmkassettnr::eventFilter(QObject* o, QEvent* e)
{
    if (o == List1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true ends the
        // event here, so neither the list nor the dialog acts on it; other keys go on as usual.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            List1_KeyPress(13);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmkassettnr::visa()
{
    // The empty braces make an empty std::function, which tests false in Form_Load and
    // List1_DblClick: no tip is shown and no number is handed on.
    frmkassettnr f(app().aktuell_filmlistmapp, {}, QApplication::activeWindow());
    app().meddelanden().kör_modalt(f);
}

void frmkassettnr::visa_för_redigeraren(const QString& mapp, std::function<void(int)> ta_nummer)
{
    // The window is a local object, so its copy of the callback is gone when this function
    // returns.
    frmkassettnr f(mapp, std::move(ta_nummer), QApplication::activeWindow());
    app().meddelanden().kör_modalt(f);
}
