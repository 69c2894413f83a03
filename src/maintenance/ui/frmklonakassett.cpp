/*
 * Runs a modal dialog that copies the selected volume of the current film list, either once to a
 * chosen number or several times. The constructor builds the controls and ends with Form_Load,
 * which fills in the source volume and the suggested numbers. OK turns the label back into a
 * source number, makes the clones by one of two routes and handles the common result in one place.
 * A refusal or an error leaves the dialog open, while success reloads the main list, puts the
 * position back and closes.
 */
#include "frmklonakassett.h"
#include "gemensamt.h"

#include "maintenance/volymoperationer.h"

#include "core/app.h"
#include "listview/ui/laddning.h"
#include "core/felruta.h"
#include "core/meddelanden.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace volymoperationer;

frmklonakassett::frmklonakassett(QWidget* förälder)
    : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmklonakassett"));
    setWindowTitle(QStringLiteral("Klona volym"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(QStringLiteral("Denna funktion gör en kopia av den markerade volymen. Volymen får det nummer "
                                       "du väljer."));
    Label1->setWordWrap(true);
    lblkassett = new QLabel;
    lblkassett->setObjectName(QStringLiteral("lblkassett"));
    optkloning1 = new QRadioButton(QStringLiteral("Gör en kloning"));
    optkloning1->setObjectName(QStringLiteral("optkloning1"));
    // Qt keeps radio buttons with the same parent exclusive, and the layouts give both to the
    // dialog. The OK handler can therefore test this button alone and take unchecked to mean
    // several clones.
    optkloning1->setChecked(true);
    txtkassett = volymfönster::nytt_nummerval(QStringLiteral("txtkassett"));
    optkloning2 = new QRadioButton(QStringLiteral("Gör flera kloningar (programmet väljer volymnummer)"));
    optkloning2->setObjectName(QStringLiteral("optkloning2"));
    txtkloning = new QLineEdit(QStringLiteral("2"));
    txtkloning->setObjectName(QStringLiteral("txtkloning"));
    // No length limit: a count typed too long is refused as typed, never cut
    // into another count.
    Command1 = new QPushButton(QStringLiteral("&OK"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Avbryt"));
    Command2->setObjectName(QStringLiteral("Command2"));
    cmdhelp = new QToolButton;

    auto* rutnät = new QGridLayout;
    rutnät->addWidget(new QLabel(QStringLiteral("Volym att klona:")), 0, 0);
    rutnät->addWidget(lblkassett, 0, 1);
    rutnät->addWidget(optkloning1, 1, 0, 1, 3);
    rutnät->addWidget(new QLabel(QStringLiteral("Nytt volymnummer:")), 2, 0);
    rutnät->addWidget(txtkassett, 2, 1);
    rutnät->addWidget(optkloning2, 3, 0, 1, 3);
    rutnät->addWidget(new QLabel(QStringLiteral("Antal kloningar:")), 4, 0);
    rutnät->addWidget(txtkloning, 4, 1);
    rutnät->setColumnStretch(2, 1);
    QHBoxLayout* knappar = volymfönster::knapprad(this, cmdhelp, Command1, Command2);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label1);
    allt->addLayout(rutnät);
    allt->addStretch();
    allt->addLayout(knappar);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });

    resize(420, 240);
    // This must stay last, since Form_Load writes to lblkassett and txtkassett, which have to
    // exist by then.
    Form_Load();
}

void frmklonakassett::Form_Load()
{
    Timglas timglas;
    Module1::centrera_fönster(this);
    lblkassett->setText(volymfönster::vald_volym());
    volymfönster::föreslå_nummer(txtkassett, app().aktuell_filmlistmapp, false);
    // The first suggestion is preselected. With no suggestions the field is emptied, and the user
    // has to type a number.
    if (txtkassett->count() > 0)
        txtkassett->setCurrentIndex(0);
    else
        txtkassett->setEditText(QString());
}

void frmklonakassett::Command1_Click()
{
    // The hourglass covers the whole handler, so each path releases it before opening a message
    // box.
    Timglas timglas;
    const std::optional<int> källa = volymnummer(lblkassett->text());
    if (!källa) {
        timglas.släpp();
        app().meddelanden().msgbox(ogiltigt_nummer(lblkassett->text()), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    const Kloning kloning{app().aktuell_filmlistmapp, *källa};
    Kloning::Resultat r;
    if (optkloning1->isChecked()) {
        const QString text = txtkassett->currentText();
        // This check has to come before the dereference of volymnummer(text) below, which relies
        // on unreadable numbers having been refused here; dereferencing an empty optional is
        // undefined.
        if (const QString nej = kloning.vägran(text); !nej.isEmpty()) {
            timglas.släpp();
            app().meddelanden().msgbox(nej, ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        const int nr = *volymnummer(text);
        // Only the single clone can meet this question, as its number is the user's own choice.
        // After a yes the hourglass is already released, so the common release further down is
        // then a second call.
        if (volym_finns(app().aktuell_filmlistmapp, volymfilnamn(nr))) {
            timglas.släpp();
            if (app().meddelanden().msgbox(QStringLiteral("Volymnumret ") + text
                                               + QStringLiteral(" finns redan. Vill du skriva över det?"),
                                           ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Nummer finns redan"))
                != ui::Svar::Ja)
                return;
        }
        r = kloning.en(nr);
    } else {
        // The operation refuses a count that is no whole number from 1 to
        // 9999 before it makes any clone; the refusal is shown below.
        r = kloning.flera(txtkloning->text());
    }
    timglas.släpp();
    if (!r.vägran.isEmpty()) {
        app().meddelanden().msgbox(r.vägran, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // Reaching the limit is a notice and not a failure: the clones already made are kept and the
    // handler goes on, so an error message can still follow.
    if (r.gränsen)
        app().meddelanden().msgbox(k_gränsen);
    if (r.fel) {
        // The clones made before the failure stay; the list is not reloaded.
        Module1::visa_felmeddelande(r.fel->fel, QStringLiteral("Ett fel uppstod under kloning!\n") + r.fel->fil,
                                    QStringLiteral("Klona volym, klona"));
        return;
    }
    hide();
    // Without new numbers there is nothing to show and the reload is skipped. Otherwise the
    // position is read before the reload and set again after it, so the user returns to the same
    // place in the list.
    if (!r.nummer.isEmpty()) {
        const int position = volymfönster::vald_position();
        Module1::ladda_om_från_mappen();
        volymfönster::välj_position(position);
    }
    accept();
}

void frmklonakassett::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Menyval - Markerad")); }

// The dialog lives on the stack for one modal run, so each opening reads the selected volume and
// the suggested numbers afresh.
void frmklonakassett::visa()
{
    frmklonakassett f(volymfönster::huvudfönster());
    app().meddelanden().kör_modalt(f);
}
