/*
 * Builds a modal dialog that moves the selected volume of the current film list to another number.
 * The constructor lays out the controls and writes the old number into a label, and the OK handler
 * later reads it back from there. OK asks the volume operations for either a refusal or a ready
 * renumbering, puts the needed questions to the user, runs it and then reports or reloads the main
 * list. Refusals, declined questions and failures leave the dialog open; only a run without them
 * accepts it.
 */
#include "frmandrakassettnr.h"
#include "gemensamt.h"

#include "maintenance/volymoperationer.h"

#include "core/app.h"
#include "listview/ui/laddning.h"
#include "core/filmlistdata.h"
#include "core/meddelanden.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace volymoperationer;

frmandrakassettnr::frmandrakassettnr(QWidget* förälder)
    : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmändrakassettnr"));
    setWindowTitle(QStringLiteral("Ändra volymens nummer"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label3 = new QLabel(QStringLiteral("Om du vill ändra nummer på denna volym, skriv in önskat nummer i textfältet "
                                       "nedan, och klicka OK."));
    Label3->setWordWrap(true);
    lblnummer = new QLabel;
    lblnummer->setObjectName(QStringLiteral("lblnummer"));
    txtnynummer = new QLineEdit(QStringLiteral("1"));
    txtnynummer->setObjectName(QStringLiteral("txtnynummer"));
    Command1 = new QPushButton(QStringLiteral("&OK"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Avbryt"));
    Command2->setObjectName(QStringLiteral("Command2"));
    cmdhelp = new QToolButton;

    auto* rutnät = new QGridLayout;
    rutnät->addWidget(new QLabel(QStringLiteral("Ändra volymnummer från:")), 0, 0);
    rutnät->addWidget(lblnummer, 0, 1);
    rutnät->addWidget(new QLabel(QStringLiteral("Till:")), 1, 0);
    rutnät->addWidget(txtnynummer, 1, 1);
    rutnät->setColumnStretch(2, 1);
    QHBoxLayout* knappar = volymfönster::knapprad(this, cmdhelp, Command1, Command2);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label3);
    allt->addLayout(rutnät);
    allt->addStretch();
    allt->addLayout(knappar);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });
    volymfönster::gör_nummerfält(txtnynummer);

    resize(380, 170);
    Module1::centrera_fönster(this);
    lblnummer->setText(volymfönster::vald_volym());
}

// With old number 5 and new number 8, a volume 8 already in the folder gives two questions,
// overwrite and then change; otherwise only the second is asked. Nothing is run until both are
// passed.
void frmandrakassettnr::Command1_Click()
{
    // The raw text is kept beside the tidied one: omnumrering judges what was typed, while the
    // field and the question show the tidied form.
    const QString typat = txtnynummer->text();
    const QString text = nummer_vid_lämnat(typat);
    if (text != txtnynummer->text())
        txtnynummer->setText(text);
    const QString gammalt = lblnummer->text();
    const QString mapp = app().aktuell_filmlistmapp;
    const Omnumreringsval val = omnumrering(mapp, gammalt, typat);
    // Past this check val.omnumrering holds a value, which the dereferences below depend on.
    if (!val.omnumrering) {
        app().meddelanden().msgbox(val.vägran, ui::Knappar::OK, ui::Ikon::Utrop, val.titel);
        return;
    }
    if (volym_finns(mapp, volymfilnamn(val.omnumrering->till))
        && app().meddelanden().msgbox(QStringLiteral("Detta volymnummer finns redan.\nVill du skriva över den "
                                                     "befintliga volymen?"),
                                      ui::Knappar::JaNej, ui::Ikon::Utrop, QStringLiteral("Volymnummer finns redan"), 2)
               != ui::Svar::Ja)
        return;
    if (app().meddelanden().msgbox(QStringLiteral("Vill du ändra volymnumret från ") + gammalt + QStringLiteral(" till ")
                                       + text + u'?',
                                   ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Ändra nummer?"))
        != ui::Svar::Ja)
        return;

    // The hourglass starts only after the questions and is released before any result is shown, so
    // no message box opens under it.
    Timglas timglas;
    const Omnumrering::Resultat r = val.omnumrering->kör();
    timglas.släpp();
    if (!r.vägran.isEmpty()) {
        app().meddelanden().msgbox(omnumrering_meddelande(r), ui::Knappar::OK, ui::Ikon::Utrop, k_inget_nummer);
        return;
    }
    // This is tested before r.fel because a run can have copied the volume and still failed; the
    // main list must then be reloaded too.
    if (r.kopierad) {
        app().del<Filmlistdata>().stäng_av_urval();
        Module1::ladda_om_från_mappen();
    }
    // Nothing is undone: after a failed delete the volume stands under both numbers.
    if (r.fel) {
        app().meddelanden().msgbox(omnumrering_meddelande(r), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
        return;
    }
    accept();
}

void frmandrakassettnr::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Menyval - Markerad")); }

// The dialog is a local object, so its controls and the number in its label last for this one
// call.
void frmandrakassettnr::visa()
{
    frmandrakassettnr f(volymfönster::huvudfönster());
    app().meddelanden().kör_modalt(f);
}
