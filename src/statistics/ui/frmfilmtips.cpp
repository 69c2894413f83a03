/*
 * Draws a random film and shows its title, people, details and up to three pictures in a modal
 * dialog. visa() makes the first draw before the dialog opens, so a list without films gives only
 * a message. Each draw goes through ge_tips(), which chooses the film list, fills the fields and
 * leaves the picture names and their folder in members; the drawing of the small pictures and the
 * full-size view both build their paths from those two. Command2_Click() repeats the draw in the
 * open dialog.
 */
#include "frmfilmtips.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/ui/bildruta.h"
#include "core/ui/eliderande.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

using namespace statistik;

frmfilmtips::frmfilmtips(QWidget* förälder)
    : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmfilmtips"));
    setWindowTitle(QStringLiteral("Filmtips"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Yields numbers from 0 up to, but not including, 1. The same source picks the film list and
    // is handed on to dra_tips().
    slump = [] { return QRandomGenerator::global()->generateDouble(); };

    lblnummer = new QLabel;
    lblnummer->setObjectName(QStringLiteral("lblnummer"));
    txtfilmtitel = new QLabel;
    txtfilmtitel->setObjectName(QStringLiteral("txtfilmtitel"));
    txtfilmtitel->setAlignment(Qt::AlignCenter);
    // The film's title and the line that names data fields by the user's
    // titles wrap within the window, whatever their length.
    elidering::radbryt_inom_fönstret(txtfilmtitel);
    txtfilmtitel->setFrameShape(QFrame::Box);
    txtfilmtitel->setAutoFillBackground(true);
    txtfilmtitel->setMinimumHeight(65);
    {
        QPalette p = txtfilmtitel->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::yellow);
        txtfilmtitel->setPalette(p);
        QFont f = txtfilmtitel->font();
        f.setPointSize(18);
        txtfilmtitel->setFont(f);
    }
    txtpersoner = new QPlainTextEdit;
    txtpersoner->setObjectName(QStringLiteral("txtpersoner"));
    lblinfofilm = new QLabel;
    lblinfofilm->setObjectName(QStringLiteral("lblinfofilm"));
    elidering::radbryt_inom_fönstret(lblinfofilm);
    lblinfofilm->setFrameShape(QFrame::Box);
    lblinfofilm->setAutoFillBackground(true);
    {
        QPalette p = lblinfofilm->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        lblinfofilm->setPalette(p);
    }
    txtövrigt = new QPlainTextEdit;
    txtövrigt->setObjectName(QStringLiteral("txtövrigt"));
    txtövrigt->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("&Stäng"));
    Command1->setObjectName(QStringLiteral("Command1"));
    {
        QFont f = Command1->font();
        f.setBold(true);
        Command1->setFont(f);
    }
    Command2 = new QPushButton(QStringLiteral("&Nytt tips"));
    Command2->setObjectName(QStringLiteral("Command2"));
    chkallafilmlistor = new QCheckBox(QStringLiteral("Välj tips från alla filmlistor"));
    chkallafilmlistor->setObjectName(QStringLiteral("chkallafilmlistor"));
    auto* vänster = new QVBoxLayout;
    vänster->addWidget(lblnummer);
    vänster->addWidget(txtfilmtitel);
    vänster->addWidget(txtpersoner, 1);
    vänster->addWidget(lblinfofilm);
    vänster->addWidget(txtövrigt, 1);
    auto* höger = new QVBoxLayout;
    höger->addWidget(Command1);
    höger->addWidget(Command2);
    höger->addWidget(chkallafilmlistor);
    höger->addStretch();
    for (int i = 0; i < 3; ++i) {
        Picture1[i] = new Bildruta;
        Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        Picture1[i]->setFixedSize(97, 57);
        Picture1[i]->setToolTip(QStringLiteral("Bild %1").arg(i + 1));
        Picture1[i]->setCursor(Qt::PointingHandCursor);
        Picture1[i]->kant = true;
        höger->addWidget(Picture1[i]);
        // The index is captured by value, because the loop variable is gone by the time a picture
        // is pressed.
        connect(Picture1[i], &Bildruta::musnedtryck, this,
                [this, i](Qt::MouseButton, Qt::KeyboardModifiers t) { Picture1_MouseDown(i, t); });
    }
    auto* allt = new QHBoxLayout(this);
    allt->addLayout(vänster, 1);
    allt->addLayout(höger);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    resize(520, 330);
    Module1::centrera_fönster(this);
}

// Returns false only when there was no film to draw, which makes both callers give up the dialog.
// An unreadable outcome is reported but returns true, so the dialog stays, or opens, and the user
// can ask for another tip.
bool frmfilmtips::ge_tips()
{
    txtövrigt->clear();
    txtpersoner->clear();
    QString namn = bildmapp::aktuell_filmlista();
    QString mapp = app().aktuell_filmlistmapp;
    // This assigns the member, which shares its name with a namespace. In front of "::" the
    // compiler passes over variables, so bildmapp::läs_egenskaper() further down still reaches the
    // namespace.
    bildmapp = app().filmbildmapp;
    if (chkallafilmlistor->isChecked()) {
        const QStringList listor = filmlistor::mängd().namn;
        // With no film lists there is nothing to index, and the current list's name and folders
        // set above stay in force.
        if (!listor.isEmpty()) {
            namn = listor[dra(slump(), int(listor.size()))];
            mapp = filmlistor::filmlistmapp(namn);
            // That list's own picture folder, without switching the program's.
            const QString egen = bildmapp::läs_egenskaper(mapp);
            // The list's own picture folder counts only if it is named and exists as a directory;
            // otherwise the film list's folder is used. A slash is added only where it is missing:
            // "bilder" becomes "bilder/", while "bilder/" stays as it is.
            bildmapp = !egen.isEmpty() && QFileInfo(egen).isDir() ? egen : mapp;
            if (!bildmapp.endsWith(u'/'))
                bildmapp += u'/';
        }
    }
    const Tipsutfall utfall = dra_tips(mapp, namn, slump);
    if (utfall.slag == Tipsutfall::Slag::Tom) {
        app().meddelanden().msgbox(tipsets_meddelande(utfall), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Inga filmer"));
        return false;
    }
    if (utfall.slag == Tipsutfall::Slag::Oläsbar) {
        app().meddelanden().msgbox(tipsets_meddelande(utfall), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
        return true;
    }
    const Filmtips& t = utfall.tips;
    lblnummer->setText(t.nummerrad);
    txtfilmtitel->setText(t.titel);
    txtpersoner->setPlainText(t.personer);
    txtövrigt->setPlainText(t.övrigt);
    // Has to be set before cmd_ritabilder_Click() runs, which takes the names from here and the
    // folder from bildmapp.
    lblbildsökväg = t.bilder;
    lblinfofilm->setText(t.info);
    cmd_ritabilder_Click();
    return true;
}

void frmfilmtips::cmd_ritabilder_Click()
{
    for (int i = 0; i < 3; ++i) {
        Bildruta* ruta = Picture1[i];
        // Emptied first, so that a file that is missing or cannot be loaded leaves a blank box
        // rather than the previous film's picture. If the second name is empty and the third file
        // is missing, box 1 is hidden and box 2 is shown blank.
        ruta->töm();
        if (lblbildsökväg[i].isEmpty()) {
            ruta->hide();
            continue;
        }
        ruta->show();
        const QString sökväg = bildmapp::bildsökväg(lblbildsökväg[i], bildmapp);
        if (QFileInfo::exists(sökväg) && ruta->läs_in(sökväg))
            Module2::skala_bild(*ruta, true);
    }
}

void frmfilmtips::Command2_Click()
{
    // ge_tips() redraws the boxes only after a successful draw. Emptying them here keeps the old
    // film's pictures from standing behind the message or beside cleared text when the draw fails.
    for (Bildruta* r : Picture1)
        r->töm();
    if (!ge_tips())
        reject();
}

void frmfilmtips::Picture1_MouseDown(int index, Qt::KeyboardModifiers tangenter)
{
    if (lblbildsökväg[index].isEmpty())
        return;
    // The path is built from the folder of this draw, not the program's current one, because the
    // tip may come from another film list.
    Module2::visa_helbild_vid_klick(bildmapp::bildsökväg(lblbildsökväg[index], bildmapp), txtfilmtitel->text(),
                                    tangenter);
}

void frmfilmtips::visa()
{
    // The dialog lives on the stack until the modal run returns. Its check box starts unchecked,
    // so the first tip comes from the current film list; the choice among all lists takes effect
    // from the next draw.
    frmfilmtips f(app().kommandon().kör(kommando::huvudfönstret));
    if (!f.ge_tips())
        return;
    app().meddelanden().kör_modalt(f);
}
