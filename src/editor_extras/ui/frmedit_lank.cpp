/*
 * Runs the modal dialog where the user picks the films that the shown film links to, and has links
 * written back into the chosen films' volumes. The static opening command gets the volume saved,
 * builds the dialog and hands it the folder and the film's present links; from then on the
 * right-hand list is the choice itself. Both commands that write files get a Länkskrivning back
 * and finish alike: links written into the editor's own file are carried to its record, skipped
 * volumes are named, and a run that stopped is reported.
 */
#include "frmedit_lank.h"

#include "core/listtext.h"
#include "core/app.h"
#include "core/volympost.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/timglas.h"
#include "core/ui/forloppsruta.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "core/meddelanden.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

using namespace editor_extras;

namespace {

const QString k_annan_filmlista =
    QStringLiteral("Du kan inte använda länkar för filmer som inte finns i den aktuella filmlistan!");
const QString k_skapa_fel = QStringLiteral("Ett fel uppstod då länkar skulle skapas.");
const QString k_radera_fel = QStringLiteral("Ett fel uppstod då filmlänkar raderades!");
const QString k_streck_i_titel = QStringLiteral("Filmens titel får inte innehålla |-tecken om länkarna ska fungera!");

// Auto-default is switched off because Enter in a QDialog otherwise clicks a push button, so
// pressing it in a search box could start a command.
QPushButton* knapp(QWidget* ägare, const char* namn, const QString& text)
{
    auto* b = new QPushButton(text, ägare);
    b->setObjectName(QString::fromUtf8(namn));
    b->setAutoDefault(false);
    return b;
}

QListWidget* lista(QWidget* ägare, const char* namn)
{
    auto* l = new QListWidget(ägare);
    l->setObjectName(QString::fromUtf8(namn));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

// Makes the first row holding the text the list's current (and only selected)
// row; an empty text finds the first row that is not empty.
void markera(QListWidget* l, const QString& text)
{
    for (int i = 0; i < l->count(); ++i) {
        const QString rad = l->item(i)->text();
        // The match is a case-sensitive substring: "natt" finds "Midnatt" but not "Natten".
        // Without a match the loop runs out and the earlier selection stays.
        if (text.isEmpty() ? !rad.isEmpty() : rad.contains(text, Qt::CaseSensitive)) {
            // The selection command is given outright, so rows marked earlier are dropped and a
            // following add or remove acts on the found row alone.
            l->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
            l->scrollToItem(l->item(i));
            return;
        }
    }
}

// The report of a run that stopped: the file (or the refused row) is named.
void visa_stopp(const Länkskrivning& r, const QString& meddelande, const QString& plats)
{
    switch (r.slut) {
    case Länkskrivning::Slut::Klar:
        return;
    case Länkskrivning::Slut::Läsfel:
        Module1::visa_felmeddelande(r.fel, meddelande + u'\n' + r.sökväg, plats);
        return;
    case Länkskrivning::Slut::OgiltigRad:
        // The refused row's text takes the place of the path, and a type error is built for the
        // report instead of using r.fel.
        Module1::visa_felmeddelande(Fel(Fel::TypFel), meddelande + u'\n' + r.rad, plats);
        return;
    case Länkskrivning::Slut::Skrivfel:
        // The writer has shown why; this says where the work stopped.
        app().meddelanden().msgbox(meddelande + u'\n' + r.sökväg, ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
        return;
    }
}

} // namespace

// Builds and connects the controls, then loads the list of all films. The folder label and List2
// are still empty when it returns; the caller must fill them before the dialog runs, since both
// writing commands take their folder from the label.
frmedit_lank::frmedit_lank(frmedit& editor) : QDialog(&editor), m_editor(editor)
{
    setObjectName(QStringLiteral("frmedit_länk"));
    setModal(true);
    setWindowTitle(QStringLiteral("Länk"));

    auto* lager = new QVBoxLayout(this);
    auto* listor = new QGridLayout;
    listor->addWidget(new QLabel(QStringLiteral("Alla filmer"), this), 0, 0);
    listor->addWidget(new QLabel(QStringLiteral("Valda filmer"), this), 0, 2);
    List1 = lista(this, "List1");
    List2 = lista(this, "List2");
    listor->addWidget(List1, 1, 0);
    listor->addWidget(List2, 1, 2);
    auto* mitt = new QVBoxLayout;
    Command3 = knapp(this, "Command3", QString());
    Command3->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Command3->setToolTip(QStringLiteral("Lägg till"));
    Command4 = knapp(this, "Command4", QString());
    Command4->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    Command4->setToolTip(QStringLiteral("Ta bort"));
    mitt->addStretch(1);
    mitt->addWidget(Command3);
    mitt->addWidget(Command4);
    mitt->addStretch(1);
    listor->addLayout(mitt, 1, 1);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (auto [ruta, kolumn] : {std::pair{Text1, 0}, std::pair{Text2, 2}}) {
        auto* rad = new QHBoxLayout;
        rad->addWidget(new QLabel(QStringLiteral("Sök/markera:"), this));
        rad->addWidget(ruta, 1);
        listor->addLayout(rad, 2, kolumn);
    }
    listor->setColumnStretch(0, 1);
    listor->setColumnStretch(2, 1);
    lager->addLayout(listor, 1);

    auto* lägen = new QGroupBox(this);
    auto* lägeslager = new QVBoxLayout(lägen);
    const QString texter[] = {QStringLiteral("Skapa endast länkar för denna film"),
                              QStringLiteral("Skapa länk till denna film, från de länkade filmerna"),
                              QStringLiteral("Skapa samtliga länkar för alla länkade filmerna")};
    // The index is the mode: Command1_Click casts the checked button's position to a Länkläge, so
    // the order of the texts must follow that enum. The shared group box makes the buttons exclude
    // one another.
    for (int i = 0; i < 3; ++i) {
        optlänk[size_t(i)] = new QRadioButton(texter[i], lägen);
        optlänk[size_t(i)]->setObjectName(QStringLiteral("optlänk%1").arg(i));
        lägeslager->addWidget(optlänk[size_t(i)]);
    }
    optlänk[0]->setChecked(true);
    lager->addWidget(lägen);

    auto* nere = new QHBoxLayout;
    Command6 = knapp(this, "Command6", QStringLiteral("Ta bort samtliga filmlänkar i denna filmlista..."));
    nere->addWidget(Command6);
    nere->addStretch(1);
    cmdhelp = knapp(this, "cmdhelp", QString());
    lägg_till_hjälp(*nere, cmdhelp);
    Command1 = knapp(this, "Command1", QStringLiteral("&Skapa länkar"));
    Command2 = knapp(this, "Command2", QStringLiteral("&Avbryt"));
    nere->addWidget(Command1);
    nere->addWidget(Command2);
    lager->addLayout(nere);

    // These two hidden controls are storage: the label holds the folder, File1 the volume files
    // that the removal of every link goes through.
    lblsökväg = new QLabel(this);
    lblsökväg->setObjectName(QStringLiteral("lblsökväg"));
    lblsökväg->hide();
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->hide();

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [this] { cmdhelp_Click(); });

    resize(760, 520);
    Form_Load();
}

// Takes the folder from the editor itself, because the label is not yet set when the constructor
// calls this. One reading of the folder fills both File1 and List1.
void frmedit_lank::Form_Load()
{
    setWindowIcon(m_editor.windowIcon());
    Module1::centrera_fönster(this);
    const QString mapp = m_editor.filmlistmapp();
    const Filmrader r = lista_filmrader(mapp);
    File1->addItems(r.filer);
    List1->addItems(r.rader);
    // The rows that could be read are already in the lists. Only the first error is shown, so
    // several failures give one message box.
    if (!r.vandring.fel.isEmpty()) {
        const Vandringsfel& f = r.vandring.fel.front();
        Module1::visa_felmeddelande(Fel(f.nummer, f.text),
                                    QStringLiteral("Ett fel uppstod under inladdning av filmtitlar") + u'\n' + f.sökväg,
                                    QStringLiteral("Filmlänk"));
    }
}

void frmedit_lank::Text1_Change() { markera(List1, Text1->text()); }

void frmedit_lank::Text2_Change() { markera(List2, Text2->text()); }

// Copies the selected rows in list order and leaves them in List1. No check for duplicates is
// made: adding a row twice gives two rows in List2.
void frmedit_lank::Command3_Click()
{
    // The rows whose title holds "|" are left out and named together once.
    QStringList vägrade;
    for (int i = 0; i < List1->count(); ++i) {
        const QListWidgetItem* rad = List1->item(i);
        if (!rad->isSelected())
            continue;
        if (rad->text().contains(u'|'))
            vägrade << rad->text();
        else
            List2->addItem(rad->text());
    }
    if (vägrade.size() == 1)
        app().meddelanden().msgbox(k_streck_i_titel, ui::Knappar::OK, ui::Ikon::Utrop);
    else if (!vägrade.isEmpty())
        app().meddelanden().msgbox(
            ui::Listtext(k_streck_i_titel)
                .lista(QStringLiteral("\n\nDessa %1 filmer lades inte till:\n").arg(vägrade.size()), vägrade),
            ui::Knappar::OK, ui::Ikon::Utrop);
}

void frmedit_lank::Command4_Click()
{
    // Goes from the bottom up, since taking out a row moves the later ones up: with rows 1 and 2
    // selected, a forward loop would remove row 1 and step past the old row 2. takeItem hands over
    // ownership, hence the delete.
    for (int i = List2->count() - 1; i >= 0; --i)
        if (List2->item(i)->isSelected())
            delete List2->takeItem(i);
}

// Adds a slash only when the folder lacks one. An empty folder gets none, as that would turn the
// bare file name into a path from the root.
QString frmedit_lank::egen_sökväg() const
{
    QString mapp = lblsökväg->text();
    if (!mapp.isEmpty() && !mapp.endsWith(u'/'))
        mapp += u'/';
    return mapp + volymfilnamn(m_editor.öppnat_nummer());
}

// The shown film's number, counted from 1. A page above 0 is that number already; otherwise the
// zero-based slot is used, so slot 2 gives film 3.
int frmedit_lank::egen_filmnr() const
{
    const int sida = m_editor.visad_sida();
    return sida > 0 ? sida : m_editor.filmplats() + 1;
}

// Keeps the record in step with the file, or a later save would put the old links back over those
// just written. Every slot is replaced, the shown film's too. Without egna_länkar in the result
// the record stays as it is.
void frmedit_lank::överför_egna_länkar(const Länkskrivning& r)
{
    if (!r.egna_länkar)
        return;
    volympost& post = app().aktuell_volympost;
    for (int k = 0; k < k_max_filmer; ++k)
        post.film[size_t(k)].filmlänk = (*r.egna_länkar)[size_t(k)];
}

void frmedit_lank::visa_äldre_format(const QStringList& sökvägar)
{
    if (sökvägar.isEmpty())
        return;
    QStringList namn;
    for (const QString& s : sökvägar)
        namn << QFileInfo(s).fileName();
    app().meddelanden().msgbox(ui::listtext(QStringLiteral("Dessa volymer har ett äldre filformat och hoppades över:\n"), namn),
                               ui::Knappar::OK, ui::Ikon::Utrop);
}

// Uses every row of List2, selected or not. The title check comes before anything is changed, so a
// refusal leaves the film and the other volumes as they were.
void frmedit_lank::Command1_Click()
{
    QStringList valda;
    for (int i = 0; i < List2->count(); ++i)
        valda << List2->item(i)->text();
    const QString sammanfogad = sammanfogad_länktext(valda);
    const int vald = optlänk[2]->isChecked() ? 2 : optlänk[1]->isChecked() ? 1 : 0;
    const QString titel = m_editor.film().filmtitel();
    // This film's entry goes into other films' links: a "|" in its title would
    // split it there.
    if (vald != 0 && titel.contains(u'|')) {
        app().meddelanden().msgbox(k_streck_i_titel, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }

    auto tillämpa = [&] {
        m_editor.film().sätt_filmlänkvärde(sammanfogad);
        // Also when the text did not change: the record holds it and the film
        // counts as changed.
        const int slot = m_editor.filmplats();
        app().aktuell_volympost.film[size_t(slot)].filmlänk = sammanfogad;
        m_editor.markera_film_ändrad(slot);
    };
    // Done before the run, so the choice is in the record even if the writing stops halfway.
    tillämpa();

    const QString egen_rad = egen_filmlänkrad(m_editor.öppnat_nummer(), egen_filmnr(), titel);
    Länkskrivning r;
    {
        // The inner block ends the hourglass before any of the message boxes below can open.
        Timglas väntar;
        r = skapa_tillbakalänkar(lblsökväg->text(), valda, Länkläge(vald), sammanfogad, egen_rad, egen_sökväg());
    }
    överför_egna_länkar(r);
    // The call above may have put the file's links into the shown film's slot as well; setting the
    // text again makes the user's choice the one that stays.
    tillämpa();
    visa_äldre_format(r.äldre_format);
    // After a stop the dialog remains open, and the film keeps the links set above.
    if (!r.klar()) {
        visa_stopp(r, k_skapa_fel, QStringLiteral("Filmlänk, lägg till"));
        return;
    }
    accept();
}

void frmedit_lank::Command2_Click() { reject(); }

void frmedit_lank::Command6_Click()
{
    ui::Meddelanden& m = app().meddelanden();
    if (m.msgbox(QStringLiteral("Detta kommer att radera alla filmlänkar för varje film i aktuell filmlista!\n"
                                "Vill du göra detta?"),
                 ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Radera alla filmlänkar?")) == ui::Svar::Nej)
        return;
    // The names come from the listing made when the dialog opened; a volume added to the folder
    // since then is not visited.
    QStringList filer;
    for (int i = 0; i < File1->count(); ++i)
        filer << File1->item(i)->text();
    Länkskrivning r;
    {
        Förloppsruta ruta(this, QStringLiteral("Tar bort filmlänkar..."));
        förlopp = &ruta;
        Command1->setEnabled(false);
        Command6->setEnabled(false);
        // Declared after the progress box and so destroyed before it, also when an exception
        // leaves the block. Without the reset, förlopp would point at a box that no longer exists
        // and the dialog would refuse to close.
        const auto slut = qScopeGuard([this] {
            förlopp = nullptr;
            Command1->setEnabled(true);
            Command6->setEnabled(true);
        });
        r = radera_alla_filmlänkar(lblsökväg->text(), filer, egen_sökväg(), ruta.framsteg());
    }
    // Comes before the test of how the run ended, because a run that stopped may already have
    // changed the editor's own file.
    överför_egna_länkar(r);
    visa_äldre_format(r.äldre_format);
    if (!r.klar()) {
        visa_stopp(r, k_radera_fel, QStringLiteral("Filmlänk"));
        return;
    }
    // Cancelling is not among the endings that visa_stopp reports; it shows here, in the icon.
    m.msgbox(radera_alla_meddelande(r), ui::Knappar::OK, r.avbruten ? ui::Ikon::Utrop : ui::Ikon::Ingen);
}

// Escape, the cancel button and QDialog's own close handling lead here. While förlopp is set the
// call is dropped, since the run still uses this dialog.
void frmedit_lank::reject()
{
    if (!förlopp)
        QDialog::reject();
}

void frmedit_lank::closeEvent(QCloseEvent* e)
{
    if (förlopp) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmedit_lank::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Skapa filmlänk")); }

void frmedit_lank::cmdfilmlänkedit_Click(frmedit& f)
{
    ui::Meddelanden& m = app().meddelanden();
    // A volume opened from the main list passes without a comparison of folders; any other must
    // belong to the film list that is current in the application.
    if (!f.från_huvudlistan() && f.filmlistmapp() != app().aktuell_filmlistmapp) {
        m.msgbox(k_annan_filmlista, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (f.ändrad()) {
        // Anything but a yes ends the command, and so does a save that reports false, so the
        // picker does not open on a volume with unsaved changes.
        if (m.msgbox(QStringLiteral("Informationen på volymen måste sparas innan du kan skapa länkar.\nVill du spara nu?"),
                     ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Spara ändringar?")) != ui::Svar::Ja)
            return;
        // The picker works on the volume as its file holds it.
        if (!f.mnuspara_Click())
            return;
    }
    // The dialog lives on the stack and is gone when kör_modalt returns, so each opening starts
    // from the film's present links.
    frmedit_lank d(f);
    d.lblsökväg->setText(f.filmlistmapp());
    d.List2->addItems(f.film().filmlänkar());
    m.kör_modalt(d);
}
