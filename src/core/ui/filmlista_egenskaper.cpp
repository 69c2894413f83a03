/*
 * Shows and stores the settings of one film list or person list at a time: its default picture
 * folder and, for a film list, whether person names are saved automatically. Choosing a page fills
 * its drop-down, the change of entry loads that list's stored values into the fields, and the
 * page's save button writes them back for the entry chosen. Choosing another list replaces unsaved
 * values. visa() runs the window modally, then fetches the picture folders again and lets the
 * window go. Loading and saving depend on the drop-down having an entry chosen.
 */
#include "filmlista_egenskaper.h"
#include "core/timglas.h"
#include "fonster.h"
#include "openfile.h"
#include "valj_fil.h"
#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A file name cannot hold "/", so the help page of this window is filed under
// this keyword.
const QString k_hjälpord = QStringLiteral("Egenskaper för Filmlista / Personlista");

// The set of film lists in the film list window's order, and its selected entry.
QStringList filmlistnamn() { return filmlistor::mängd().namn; }


void färga(QLineEdit* fält)
{
    QPalette p = fält->palette();
    // The normal colour is taken from the application, since the field's own palette may still be
    // red from the call before.
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    const QString text = fält->text();
    // Red is only a hint while typing; an empty field counts as no folder here although it may be
    // saved. spara_bildmapp does its own checks.
    if (text.isEmpty() || !QFileInfo(text).isDir())
        p.setColor(QPalette::Text, Qt::red);
    fält->setPalette(p);
}

QPushButton* bläddraknapp(QWidget* förälder)
{
    auto* b = new QPushButton(förälder);
    b->setIcon(förälder->style()->standardIcon(QStyle::SP_DirOpenIcon));
    b->setToolTip(QStringLiteral("Bläddra..."));
    return b;
}

} // namespace

frmfilmlista_egenskaper::frmfilmlista_egenskaper(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmfilmlista_egenskaper"));
    setWindowTitle(QStringLiteral("Egenskaper för filmlista/personlista"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lager = new QVBoxLayout(this);

    QFont fet = font();
    fet.setBold(true);
    auto* val = new QHBoxLayout;
    opt[0] = new QRadioButton(QStringLiteral("Filmlista"), this);
    opt[1] = new QRadioButton(QStringLiteral("Personlista"), this);
    for (int i = 0; i < 2; ++i) {
        opt[i]->setFont(fet);
        val->addWidget(opt[i]);
        // clicked comes from the user's click and not from setChecked, so code that chooses a page
        // has to call opt_Click itself, as the end of this constructor and visa() do.
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
    }
    val->addStretch();
    lager->addLayout(val);

    sidor = new QStackedWidget(this);
    lager->addWidget(sidor);

    // The two pages are alike: a list to choose, its picture folder and a save
    // button; `tillägg` (the film page's) stands where the person page stretches.
    auto sida = [this](const QString& rubrik, QComboBox*& lista, QLineEdit*& mapp, QPushButton*& bläddra,
                       QLabel*& info, QWidget* tillägg, QPushButton*& spara) {
        // Made without a parent; the stacked widget takes it over when the page is added below.
        // The reference parameters are the window's own members, filled in here once per page.
        auto* ram = new QGroupBox(rubrik);
        auto* l = new QVBoxLayout(ram);
        l->addWidget(new QLabel(QStringLiteral("Inställningarna gäller följande lista:")));
        lista = new QComboBox;
        l->addWidget(lista);
        l->addWidget(new QLabel(QStringLiteral("Standardmapp för bilder i denna lista:")));
        auto* rad = new QHBoxLayout;
        mapp = new QLineEdit;
        bläddra = bläddraknapp(ram);
        rad->addWidget(mapp);
        rad->addWidget(bläddra);
        l->addLayout(rad);
        info = new QLabel;
        info->setEnabled(false);
        info->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->addWidget(info);
        if (tillägg)
            l->addWidget(tillägg);
        else
            l->addStretch();
        auto* nederst = new QHBoxLayout;
        nederst->addStretch();
        nederst->addWidget(new QLabel(QStringLiteral("Du måste spara för varje lista ->")));
        spara = new QPushButton(QStringLiteral("&Spara"));
        nederst->addWidget(spara);
        l->addLayout(nederst);
        sidor->addWidget(ram);
        return ram;
    };
    // Made before the pages because it is handed to the film page as `tillägg`. Ticked from the
    // start, the same as for a list with no stored choice.
    chkautopersonnamn = new QCheckBox(QStringLiteral(
        "Tillåt Kinovalvet att spara personnamn/ meritlistor till personlistorna automatiskt från denna filmlista"));
    chkautopersonnamn->setChecked(true);
    fraFilmlista = sida(QStringLiteral("Filmlista"), combofilmlista, txtmapp, cmdbläddra, lblInfo, chkautopersonnamn,
                        cmdspara);
    fraPersonlista = sida(QStringLiteral("Personlista"), combopersonlista, txtmapp2, cmdbläddra2, lblinfo2, nullptr,
                          cmdspara2);

    auto* nederst = new QHBoxLayout;
    cmdhelp = new QPushButton;
    lägg_till_hjälp(*nederst, cmdhelp, true);
    nederst->addStretch();
    cmdstäng = new QPushButton(QStringLiteral("&Stäng"));
    cmdstäng->setFont(fet);
    nederst->addWidget(cmdstäng);
    lager->addLayout(nederst);

    // Push buttons in a dialog are auto-default, so Enter in a folder field would press one of
    // them. The loop stands after the layouts are filled, since it finds only buttons that already
    // belong to the window.
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Connected before the first page is chosen below: opt_Click only sets the entry, and it is
    // this signal that loads the list's settings.
    connect(combofilmlista, &QComboBox::currentIndexChanged, this, &frmfilmlista_egenskaper::combofilmlista_Click);
    connect(combopersonlista, &QComboBox::currentIndexChanged, this, &frmfilmlista_egenskaper::combopersonlista_Click);
    connect(txtmapp, &QLineEdit::textChanged, this, &frmfilmlista_egenskaper::txtmapp_Change);
    connect(txtmapp2, &QLineEdit::textChanged, this, &frmfilmlista_egenskaper::txtmapp2_Change);
    connect(cmdbläddra, &QPushButton::clicked, this, &frmfilmlista_egenskaper::cmdbläddra_Click);
    connect(cmdbläddra2, &QPushButton::clicked, this, &frmfilmlista_egenskaper::cmdbläddra2_Click);
    connect(cmdspara, &QPushButton::clicked, this, &frmfilmlista_egenskaper::cmdspara_Click);
    connect(cmdspara2, &QPushButton::clicked, this, &frmfilmlista_egenskaper::cmdspara2_Click);
    connect(cmdhelp, &QPushButton::clicked, this, &frmfilmlista_egenskaper::cmdhelp_Click);
    // Closing stores nothing; what was not saved with a page's own button is lost.
    connect(cmdstäng, &QPushButton::clicked, this, &QDialog::reject);

    // The film page first.
    opt[0]->setChecked(true);
    opt_Click(0);
    if (QWidget* huvud = QApplication::activeWindow())
        setWindowIcon(huvud->windowIcon());
    // The size has to be settled before the window is centred. The centring also makes the fields
    // take line breaks as spaces, so they must all exist by now.
    adjustSize();
    Module1::centrera_fönster(this);
}

void frmfilmlista_egenskaper::visa(QWidget* ägare, bool personsida)
{
    auto& f = app().del<frmfilmlista_egenskaper>();
    // The flags are passed along because setParent with a parent alone clears them, and the dialog
    // would become a plain child inside its owner.
    if (ägare && f.parentWidget() != ägare)
        f.setParent(ägare, f.windowFlags());
    if (personsida) {
        f.opt[1]->setChecked(true);
        f.opt_Click(1);
    }
    // Returns when the window is closed; everything after it relies on the settings being final.
    app().meddelanden().kör_modalt(f);
    // The window closed: the picture folders in force may have changed.
    Module2::hämta_bildmapp();
    Kommandon& k = app().kommandon();
    // Both commands are looked up before either is run. The person picture folder is fetched again
    // only when a person list is open and its window is visible.
    if (k.finns(kommando::öppen_personlista) && k.finns(kommando::personfönstret_synligt)
        && !k.kör(kommando::öppen_personlista).isEmpty() && k.kör(kommando::personfönstret_synligt))
        Module2::hämta_personbildmapp();
    // Taken from its owner first, so that the owner no longer counts it among the children it
    // deletes when app() lets it go.
    f.setParent(nullptr);
    app().släpp<frmfilmlista_egenskaper>();
}

QString frmfilmlista_egenskaper::vald_filmlistmapp() const
{
    // Built from the entry's text, so the callers return early when no entry is chosen.
    return filmlistor::filmlistmapp(combofilmlista->currentText());
}

QString frmfilmlista_egenskaper::vald_personlistmapp() const
{
    return bildmapp::personlistmapp(combopersonlista->currentText());
}

void frmfilmlista_egenskaper::opt_Click(int index)
{
    try {
        Timglas t;
        if (index == 0) {
            const QStringList namn = filmlistnamn();
            const QString aktuell = bildmapp::aktuell_filmlista();
            {
                // Adding entries to an empty drop-down chooses the first one, which would load the
                // settings of a list nobody asked for. The signals are therefore held back while
                // it is filled, and the index is put back to -1.
                QSignalBlocker tyst(combofilmlista);
                combofilmlista->clear();
                combofilmlista->addItems(namn);
                combofilmlista->setCurrentIndex(-1);
            }
            // Outside the block, so that the change is signalled. With lists A, B, C and B current
            // the index goes from -1 to 1 and B is loaded once. A current list that is not in the
            // set gives -1: no change, no signal, and the fields stay as they were.
            combofilmlista->setCurrentIndex(namn.indexOf(aktuell));
            sidor->setCurrentWidget(fraFilmlista);
        } else {
            ladda_personlistor();
            sidor->setCurrentWidget(fraPersonlista);
        }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Filmlista egenskaper, opt"));
    }
}

void frmfilmlista_egenskaper::ladda_personlistor()
{
    {
        QSignalBlocker tyst(combopersonlista);
        combopersonlista->clear();
        combopersonlista->setCurrentIndex(-1);
    }
    // Declared outside the try blocks, since the steps after them work from it. If the folder
    // cannot be listed it stays empty and no entry is chosen.
    QStringList namn;
    try {
        // Each folder directly under Pers counts as one person list, sorted by name without regard
        // to case.
        namn = QDir(app().programmapp + QStringLiteral("Pers"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        QSignalBlocker tyst(combopersonlista);
        combopersonlista->addItems(namn);
        // Back to none, so that choosing index 0 below is a change and is signalled.
        combopersonlista->setCurrentIndex(-1);
    } catch (...) {
    }
    // The first list is the fallback, chosen before the open one is asked for; it stays if the
    // command is absent, fails or names a list not found here.
    if (!namn.isEmpty())
        combopersonlista->setCurrentIndex(0);
    try {
        if (app().kommandon().finns(kommando::öppen_personlista)) {
            const QString öppen = app().kommandon().kör(kommando::öppen_personlista);
            // When found, this is a second change of entry: with Anna and Bo in the folder and Bo
            // open, Anna's settings are loaded first and then replaced by Bo's.
            const int i = namn.indexOf(öppen);
            if (!öppen.isEmpty() && i >= 0)
                combopersonlista->setCurrentIndex(i);
        }
    } catch (...) {
    }
}

void frmfilmlista_egenskaper::combofilmlista_Click()
{
    // The index is -1 when no entry is chosen; the fields then keep what they hold.
    if (combofilmlista->currentIndex() < 0)
        return;
    try {
        const QString mapp = vald_filmlistmapp();
        lblInfo->setText(QStringLiteral("Tomt fält = Standardmapp: ") + mapp);
        // A text that differs from the one shown sets off txtmapp_Change, which colours it
        // according to whether the folder exists.
        txtmapp->setText(bildmapp::läs_egenskaper(mapp));
        // A list with no stored choice counts as allowed.
        chkautopersonnamn->setChecked(bildmapp::läs_personnamnval(mapp).value_or(true));
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Filmlista egenskaper, filmlista"));
    }
}

void frmfilmlista_egenskaper::combopersonlista_Click()
{
    if (combopersonlista->currentIndex() < 0)
        return;
    try {
        const QString mapp = vald_personlistmapp();
        lblinfo2->setText(QStringLiteral("Tomt fält = Standardmapp: ") + mapp);
        txtmapp2->setText(bildmapp::läs_egenskaper(mapp));
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Filmlista egenskaper, personlista"));
    }
}

void frmfilmlista_egenskaper::txtmapp_Change() { färga(txtmapp); }

void frmfilmlista_egenskaper::txtmapp2_Change() { färga(txtmapp2); }

// A folder chosen in the folder dialog replaces the text; cancelling it keeps the
// text as it was (the field is emptied by hand for the default folder), and so
// does a folder egenskaper.ini cannot hold, which the dialog's caller refuses.
void frmfilmlista_egenskaper::cmdbläddra_Click()
{
    const auto mapp = openfile::välj_mapp_att_spara(QStringLiteral("Välj Mapp"), namnregler::Lagring::Post);
    // Only the field is changed; the folder is stored first when the page is saved.
    if (mapp && !mapp->isEmpty())
        txtmapp->setText(*mapp);
}

void frmfilmlista_egenskaper::cmdbläddra2_Click()
{
    const auto mapp = openfile::välj_mapp_att_spara(QStringLiteral("Välj Mapp"), namnregler::Lagring::Post);
    if (mapp && !mapp->isEmpty())
        txtmapp2->setText(*mapp);
}

// Returns true only once the folder has been written for the list. Each false leaves the stored
// folder as it was, though the field may have gained its closing slash. An empty field passes by
// all the checks and is stored empty, which stands for the list's standard folder.
bool frmfilmlista_egenskaper::spara_bildmapp(QLineEdit* fält, const QString& listmapp, const QString& skapaplats)
{
    auto& m = app().meddelanden();
    if (!fält->text().isEmpty()) {
        // The stored path ends in a slash: D:/Bilder becomes D:/Bilder/, in the field too.
        if (!fält->text().endsWith(u'/'))
            fält->setText(fält->text() + u'/');
        const QString text = fält->text();
        // Only a full path names one folder wherever the program runs from.
        if (!QDir::isAbsolutePath(text)) {
            m.msgbox(QStringLiteral("Kan inte skapa denna mapp: '") + text + QStringLiteral("'\nKontrollera sökvägen."),
                     ui::Knappar::OK, ui::Ikon::Utrop);
            return false;
        }
        // A path egenskaper.ini would give back as another is refused before
        // the folder is created.
        if (!openfile::sökväg_kan_sparas(text, namnregler::Lagring::Post))
            return false;
        // Reached only by a full path that can be stored, so the user is not asked to create a
        // folder that would be refused afterwards.
        if (!QFileInfo(text).isDir()) {
            if (m.msgbox(QStringLiteral("Mappen '") + text + QStringLiteral("' finns inte. Vill du skapa den?"),
                         ui::Knappar::JaNej, ui::Ikon::Fråga)
                != ui::Svar::Ja)
                return false;
            // One folder level: the last one of the path.
            QString mapp = text;
            // With the closing slash QFileInfo would give an empty file name. D:/Film/Bilder/
            // becomes D:/Film/Bilder, which splits into D:/Film and Bilder.
            mapp.chop(1);
            const QFileInfo fi(mapp);
            // mkdir makes only the last level. With D:/Film missing the call fails, and the error
            // shown is then that the path is missing; if D:/Film is there, it is an access error.
            if (!QDir(fi.absolutePath()).mkdir(fi.fileName())) {
                Module1::visa_felmeddelande(
                    Fel(QFileInfo(fi.absolutePath()).isDir() ? Fel::SokvagsAtkomst : Fel::SokvagSaknas),
                    QStringLiteral("Ett fel uppstod då mapp skapades!"), skapaplats);
                return false;
            }
        }
    }
    // The text is read from the field again, since the slash may have been added above.
    bildmapp::skriv_egenskaper(listmapp, fält->text());
    return true;
}

void frmfilmlista_egenskaper::cmdspara_Click()
{
    if (combofilmlista->currentIndex() < 0)
        return;
    try {
        const QString mapp = vald_filmlistmapp();
        // Stored before the folder and apart from it, so the tick is kept even when the folder is
        // refused or the user declines to create it.
        bildmapp::skriv_personnamnval(mapp, chkautopersonnamn->isChecked());
        spara_bildmapp(txtmapp, mapp, QStringLiteral("Filmlista egenskaper, skapa mapp"));
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Filmlista egenskaper, spara"));
    }
}

void frmfilmlista_egenskaper::cmdspara2_Click()
{
    if (combopersonlista->currentIndex() < 0)
        return;
    try {
        // The result is not needed: a refusal ends the save and the field keeps its text for
        // another try. Person lists have no further setting to store.
        spara_bildmapp(txtmapp2, vald_personlistmapp(), QStringLiteral("Filmlista egenskaper, skapa mapp 2"));
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Filmlista egenskaper, spara 2"));
    }
}

void frmfilmlista_egenskaper::cmdhelp_Click()
{
    openfile::visa_hjälp(k_hjälpord);
}
