/*
 * Builds the frame and the shared behaviour of the backup windows: controls, layout, folder set-up
 * and what closing means during a run. A subclass puts its pages into SSTab1, then calls lägg_ut,
 * and calls förbered before it reads lblpath. Signals, keys and focus changes end in virtual
 * methods, where the subclass says what happens; the answer of upptagen() decides whether Esc and
 * the close box may close the window. Small helpers for page texts and message boxes follow in the
 * namespace backupram.
 */
#include "backupram.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/meddelanden.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

Backupram::Backupram(const QString& titel, const QString& hjälpämne)
    : m_hjälpämne(hjälpämne)
{
    setWindowTitle(titel);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SSTab1 = new QTabWidget;
    txtpath = new QLineEdit;
    cmdmapp = new QToolButton;
    cmdmapp->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Command3 = new QPushButton(QStringLiteral("&Stäng"));
    QFont fet = Command3->font();
    fet.setBold(true);
    Command3->setFont(fet);
    cmdopenbackupmapp = new QPushButton(style()->standardIcon(QStyle::SP_DirIcon), QStringLiteral("Öppna backup-mappen"));
    cmdopenbackupmapp->setToolTip(QStringLiteral("Öppnar mappen med backup-filerna i ett filhanterarfönster"));
    m_avbryt = new QPushButton(QStringLiteral("Avbryt"));
    m_avbryt->hide();
    cmdhelp = new QToolButton;
    lbltext = new QLabel;
    lblpath = new QLabel;
    lblpath->hide();

    // The handlers are pure virtual here. The lambdas call them when a signal comes, which must be
    // after this constructor, so nothing below may change the text of txtpath.
    connect(txtpath, &QLineEdit::textChanged, this, [this] { txtpath_Change(); });
    txtpath->installEventFilter(this);
    connect(cmdmapp, &QToolButton::clicked, this, [this] { cmdmapp_Click(); });
    connect(cmdopenbackupmapp, &QPushButton::clicked, this, [this] { cmdopenbackupmapp_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(m_avbryt, &QPushButton::clicked, this, [this] { avbryt_körningen(); });
}

QHBoxLayout* Backupram::mapprad()
{
    auto* r = new QHBoxLayout;
    r->addWidget(txtpath, 1);
    r->addWidget(cmdmapp);
    return r;
}

// Call it once, when the pages are in SSTab1: a widget takes only one layout, and the last loop
// reaches only push buttons already inside the window. It searches the tab pages too; a button
// added later would keep its auto-default and could answer Enter.
void Backupram::lägg_ut(bool i_kolumnen, QWidget* förlopp)
{
    auto* höger = new QVBoxLayout;
    höger->addWidget(Command3);
    höger->addWidget(cmdopenbackupmapp);
    höger->addStretch();
    if (i_kolumnen)
        höger->addWidget(m_avbryt);
    auto* hjälp = new QHBoxLayout;
    lägg_till_hjälp(*hjälp, cmdhelp);
    höger->addLayout(hjälp);

    auto* övre = new QHBoxLayout;
    övre->addWidget(SSTab1, 1);
    övre->addLayout(höger);
    auto* allt = new QVBoxLayout(this);
    allt->addLayout(övre, 1);
    if (i_kolumnen) {
        allt->addWidget(lbltext);
    } else {
        auto* nedre = new QHBoxLayout;
        nedre->addWidget(lbltext, 1);
        nedre->addWidget(m_avbryt);
        allt->addLayout(nedre);
    }
    if (förlopp)
        allt->addWidget(förlopp);
    // Enter never presses a button of its own accord.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

QString Backupram::standardmapp() { return app().programmapp + QStringLiteral("Backup/"); }

// The folder is made before the files are moved, as the rename needs it. A file stays where it is
// if the backup folder already has one of that name, so that one is not replaced. Setting lblpath
// here leaves txtpath alone; a saved path can take over afterwards.
void Backupram::förbered(std::initializer_list<QString> gamla_filer)
{
    Module1::centrera_fönster(this);
    const QString standard = standardmapp();
    QDir().mkpath(standard);
    lblpath->setText(standard);
    for (const QString& namn : gamla_filer) {
        const QString fil = app().programmapp + namn;
        if (QFileInfo(fil).isFile() && !QFileInfo::exists(standard + namn))
            QFile::rename(fil, standard + namn);
    }
}

void Backupram::cmdopenbackupmapp_Click() { openfile::öppna_fil(lblpath->text(), this); }

void Backupram::cmdhelp_Click() { openfile::visa_hjälp(m_hjälpämne); }

// The event is only observed: it goes on to the base class, so the field still handles its own
// loss of focus.
bool Backupram::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtpath && e->type() == QEvent::FocusOut)
        txtpath_LostFocus();
    return QDialog::eventFilter(o, e);
}

void Backupram::keyPressEvent(QKeyEvent* e)
{
    // Esc is the running command's "Avbryt"; it never closes the window mid-run.
    if (e->key() == Qt::Key_Escape && upptagen()) {
        avbryt_körningen();
        // Without this return QDialog would take Esc as well and reject the window.
        return;
    }
    QDialog::keyPressEvent(e);
}

void Backupram::closeEvent(QCloseEvent* e)
{
    // A running command reads the window's fields, or a tool still runs: it ends first.
    if (upptagen()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

namespace backupram {

QLabel* stegsiffra(const QString& siffra)
{
    auto* nr = new QLabel(siffra);
    QFont f = nr->font();
    // Relative to the default font, so 9 points become 18. The fixed width lines up the controls
    // of the steps under each other whatever the digit.
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    nr->setFont(f);
    nr->setFixedWidth(28);
    return nr;
}

QLabel* text(const QString& t)
{
    auto* l = new QLabel(t);
    l->setWordWrap(true);
    return l;
}

void utrop(const QString& text, const QString& titel)
{
    app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop, titel);
}

void utrop(const ui::Listtext& text, const QString& titel)
{
    app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop, titel);
}

void slutmeddelande(const ui::Listtext& text, bool varning, const QString& titel)
{
    app().meddelanden().msgbox(text, ui::Knappar::OK, varning ? ui::Ikon::Utrop : ui::Ikon::Information, titel);
}

} // namespace backupram
