/*
 * Builds the data-field window in code and keeps its controls in step with the shared store
 * Datafalt. An edit goes from a control's signal to txt_Change(), chk_Click() or chk2_Click(),
 * which write it to the store, and följ() then reads the stored value back into the control. A
 * load or a reset reaches the controls through the same följ(), called from the store's change
 * signals. Form_Load() fills the controls and needs all of them in place, so the constructor calls
 * it last. Writing to disk is asked for in Command4_Click() alone.
 */
#include "frmsetup_datafalt.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

using twips::tw;

// The index is the number of the element flag, so entry k is the caption of chk2[k] and the order
// must follow the store's numbering. Captions repeat because the boxes stand on different pages: 7
// and 11 are both "IMDB", the first on page 3 and the second on page 5. An entry left out at the
// end would be a null pointer.
const char* const k_elementtexter[k_antal_elementflaggor] = {
    "Sammanfattning", "Utlåning", "Anteckningar", "Mer...", "Ledig tid", "Utlånad till",
    "Översikt-fältet", "IMDB", "Använd denna flik", "Hämta namn från personlista",
    "Lägg till namn i personlista", "IMDB", "Använd denna flik", "Använd denna flik", "Bilder x3",
    "Använd denna flik", "Använd denna flik", "Använd denna flik", "Lägg till namn i personlista - auto",
    "Visa personbilder och meriter", "Använd denna flik"};

// One page: its text in the page list and the title of the frame it opens.
struct Sida {
    const char* listtext;
    const char* ram;
};
// The position is the row in Combo1, the index in Frame and the index in the stack at once, so a
// page moved here must be moved in the constructor too. Pages 3 and 4 differ in the list but carry
// the same frame title.
const Sida k_sidor[11] = {
    {"Start", "Start"},
    {"Generellt (volym)", "Generellt"},
    {"Generellt (volym) Mer...", "Generellt - Fliken Mer..."},
    {"Film - Generellt", "Film - Generellt"},
    {"Flik - Generellt", "Film - Generellt"},
    {"Flik - Personer", "Film - Personer"},
    {"Flik - Arkiv", "Film - Arkiv"},
    {"Flik - Bilder", "Film - Multimedia"},
    {"Flik - Länkar", "Film - Länkar"},
    {"Flik - Handling", "Film - Handling"},
    {"Flik - Anteckningar", "Film - Anteckningar"},
};

// The tables hold plain char literals with Swedish letters, which must be decoded as UTF-8.
QString u8(const char* t) { return QString::fromUtf8(t); }

// A locked title field looks read-only, not merely refuses keys: the window's
// own colour behind the text instead of the colour of fields one can type in.
void lås_titel(QLineEdit* titel, bool låst)
{
    titel->setReadOnly(låst);
    if (låst) {
        QPalette p = titel->palette();
        // Only the Base role is replaced; text and selection colours stay as they were.
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        titel->setPalette(p);
    } else {
        // An empty palette takes the override away, so the field inherits its colours again.
        titel->setPalette(QPalette());
    }
}

} // namespace

frmsetup_datafalt::frmsetup_datafalt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmsetup_datafält"));
    setWindowTitle(QStringLiteral("Redigera datafält"));
    // The customised set of hints leaves the title and the close button and drops the others a
    // dialog would get.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* lblsida = new QLabel(QStringLiteral("Välj sida:"), this);
    Combo1 = new QListWidget(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    sidor = new QStackedWidget(this);

    const auto& titlar = standardtitlar();
    // The fields and boxes are created without a parent and get one when a page's layout takes
    // them below. A number added to these loops must therefore be placed on a page as well, or its
    // control is neither shown nor freed with the window.
    for (int n = 0; n < k_antal_fälttitlar; ++n) {
        txt[n] = new QLineEdit(titlar[n]);
        txt[n]->setObjectName(QStringLiteral("txt_%1").arg(n));
        // The read-only state set here is what Form_Load() later collects in List1.
        lås_titel(txt[n], titel_låst(n));
        // textEdited comes from typing only, not from setText(), so a title written by följ() does
        // not return here as an edit.
        connect(txt[n], &QLineEdit::textEdited, this, [this, n] { txt_Change(n); });
    }
    for (int k = 0; k < k_antal_fältflaggor; ++k) {
        // A flag without a title of its own gives a negative number and gets the fixed caption
        // instead; flag 0 has its caption replaced in either case.
        const int t = titel_för_fältflagga(k);
        QString text = t >= 0 ? titlar[t] : QStringLiteral("Val av filmnummer (lista)");
        if (k == 0)
            text = QStringLiteral("Arkivnummer");
        chk[k] = new QCheckBox(text);
        chk[k]->setObjectName(QStringLiteral("chk_%1").arg(k));
        chk[k]->setChecked(true);
        // clicked comes from the user's own action and not from a state set in code, so följ() can
        // set the box without writing to the store.
        connect(chk[k], &QCheckBox::clicked, this, [this, k] { chk_Click(k); });
    }
    for (int k = 0; k < k_antal_elementflaggor; ++k) {
        chk2[k] = new QCheckBox(u8(k_elementtexter[k]));
        chk2[k]->setObjectName(QStringLiteral("chk2_%1").arg(k));
        chk2[k]->setChecked(true);
        connect(chk2[k], &QCheckBox::clicked, this, [this, k] { chk2_Click(k); });
    }
    // Greyed, but still part of chk2: följ() goes on showing its flag.
    chk2[14]->setEnabled(false);
    chkfilmtitel = new QCheckBox(titlar[34]);
    chkfilmtitel->setChecked(true);
    chkfilmtitel->setEnabled(false);

    // The pages.
    for (int i = 0; i < 11; ++i) {
        Frame[i] = new QGroupBox(u8(k_sidor[i].ram));
        sidor->addWidget(Frame[i]);
    }
    // Column 0 holds the boxes and column 1 the titles; the stretch gives the titles the spare
    // width.
    auto rutnät = [](QGroupBox* ram) {
        auto* g = new QGridLayout(ram);
        g->setColumnStretch(1, 1);
        return g;
    };
    auto rad = [](QGridLayout* g, QCheckBox* ruta, QLineEdit* titel) {
        // The row is read once: adding the box makes the grid taller, and a second rowCount()
        // would put the title one row below its box.
        const int r = g->rowCount();
        g->addWidget(ruta, r, 0);
        if (titel)
            g->addWidget(titel, r, 1);
    };
    auto grupp = [](QGridLayout* g, const QString& rubrik, std::initializer_list<QCheckBox*> rutor) {
        auto* ram = new QGroupBox(rubrik);
        auto* l = new QVBoxLayout(ram);
        for (QCheckBox* r : rutor)
            l->addWidget(r);
        // The group spans both columns on a row of its own.
        g->addWidget(ram, g->rowCount(), 0, 1, 2);
    };
    // The stretch on a row past the last one keeps the controls together at the top. It must come
    // last on a page, since a row added after it would land below the empty space.
    auto slut = [](QGridLayout* g) { g->setRowStretch(g->rowCount(), 1); };

    {  // 0 Start
        auto* l = new QVBoxLayout(Frame[0]);
        Option1[0] = new QRadioButton(QStringLiteral("Enkel     (lås bestämda fält för editering)"));
        Option1[1] = new QRadioButton(QStringLiteral("Avancerad     (editera samtliga fält)"));
        Option1[0]->setChecked(true);
        l->addWidget(Option1[0]);
        l->addWidget(Option1[1]);
        for (const char* t :
             {"Här kan du välja bort de datafält du inte behöver i filmfönstret. Vill du döpa om fälten skriver du in "
              "din text i fältet bredvid respektive kryssruta.",
              "Observera att - även om du ändrar rubriken för ett fält - påverkas inte innehållet i det fältet. Du bör "
              "därför t.ex. inte använda Speltid-fältet för något annat än just speltiden.",
              "Tips: Dessa inställningar är unika för varje filmlista!", "Välj sida i listan till vänster."}) {
            auto* etikett = new QLabel(u8(t));
            etikett->setWordWrap(true);
            l->addWidget(etikett);
        }
        l->addStretch(1);
        for (int i = 0; i < 2; ++i)
            connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    {  // 1 Generellt (volym)
        auto* g = rutnät(Frame[1]);
        // On this page a flag and its title have the same number; other pages pair different
        // numbers.
        for (int n : {0, 1, 2, 3, 4, 32, 33})
            rad(g, chk[n], txt[n]);
        grupp(g, QStringLiteral("Fält"), {chk2[4], chk2[5]});
        grupp(g, QStringLiteral("Flikar"), {chk2[0], chk2[1], chk2[2], chk2[3]});
        slut(g);
    }
    {  // 2 Generellt (volym) Mer...
        auto* g = rutnät(Frame[2]);
        // Flags 35 to 44 belong to titles 41 to 50, six higher: chk[35] stands beside txt[41] and
        // chk[44] beside txt[50].
        for (int k = 35; k <= 44; ++k)
            rad(g, chk[k], txt[k + 6]);
        slut(g);
    }
    {  // 3 Film - Generellt
        auto* g = rutnät(Frame[3]);
        rad(g, chkfilmtitel, txt[34]);
        rad(g, chk[45], nullptr);
        rad(g, chk2[6], nullptr);
        for (int n = 5; n <= 7; ++n)
            rad(g, chk[n], txt[n]);
        grupp(g, QStringLiteral("Knappar"), {chk2[7]});
        slut(g);
    }
    {  // 4 Flik - Generellt
        auto* g = rutnät(Frame[4]);
        rad(g, chk2[8], txt[35]);
        for (int n = 8; n <= 15; ++n)
            rad(g, chk[n], txt[n]);
        slut(g);
    }
    {  // 5 Flik - Personer
        auto* g = rutnät(Frame[5]);
        rad(g, chk2[12], txt[36]);
        for (int n = 16; n <= 19; ++n)
            rad(g, chk[n], txt[n]);
        // Here the numbers of flag and title part ways, so each pair is written out.
        rad(g, chk[34], txt[40]);
        rad(g, chk[46], txt[51]);
        rad(g, chk[47], txt[52]);
        grupp(g, QStringLiteral("Knappar"), {chk2[9], chk2[10], chk2[11], chk2[18], chk2[19]});
        slut(g);
    }
    {  // 6 Flik - Arkiv
        auto* g = rutnät(Frame[6]);
        rad(g, chk2[13], txt[37]);
        for (int n = 20; n <= 31; ++n)
            rad(g, chk[n], txt[n]);
        slut(g);
    }
    {  // 7 Flik - Bilder
        auto* g = rutnät(Frame[7]);
        rad(g, chk2[15], txt[38]);
        rad(g, chk2[14], nullptr);
        slut(g);
    }
    {  // 8 Flik - Länkar
        auto* g = rutnät(Frame[8]);
        rad(g, chk2[20], txt[55]);
        slut(g);
    }
    {  // 9 Flik - Handling
        auto* g = rutnät(Frame[9]);
        rad(g, chk2[16], txt[39]);
        rad(g, chk[48], txt[54]);
        slut(g);
    }
    {  // 10 Flik - Anteckningar
        auto* g = rutnät(Frame[10]);
        rad(g, chk2[17], txt[53]);
        slut(g);
    }

    Command3 = new QPushButton(QStringLiteral("Sätt standard..."), this);
    auto* hjälptext = new QLabel(QStringLiteral("Hjälp ->"), this);
    hjälptext->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    QFont fet = hjälptext->font();
    fet.setBold(true);
    hjälptext->setFont(fet);
    cmdhelp = new QPushButton(this);
    cmdhelp->setIcon(hjälpbild());
    Command4 = new QPushButton(QStringLiteral("&Spara && Stäng"), this);

    // Places: the page list at the left, the pages 2160 twips from the left, the
    // buttons below, 8340 twips in all. The page list and the page area grow
    // when the font needs it, so that no page entry and no page is cut off.
    int listbredd = tw(1935);
    for (const Sida& s : k_sidor)
        listbredd = std::max(listbredd, Combo1->fontMetrics().horizontalAdvance(u8(s.listtext))
                                            + 2 * Combo1->frameWidth() + 12);
    // The stack shows one page at a time but has one size, so the largest size hint among the
    // frames decides it.
    int sidbredd = tw(8340 - 2160 - 120), sidhöjd = tw(5480);
    for (QGroupBox* ram : Frame) {
        sidbredd = std::max(sidbredd, ram->sizeHint().width());
        sidhöjd = std::max(sidhöjd, ram->sizeHint().height());
    }
    // With the list at its smallest width this is 120 + 1935 + 105 = 2160 twips; a wider list
    // pushes the pages and the buttons to the right.
    const int x0 = tw(120) + listbredd + tw(105);
    lblsida->setGeometry(tw(120), tw(120), listbredd, tw(255));
    // The list starts at 400 twips and is shortened by as much as that exceeds 120, so it ends
    // level with the pages.
    Combo1->setGeometry(tw(120), tw(400), listbredd, tw(120) + sidhöjd - tw(400));
    sidor->setGeometry(x0, tw(120), sidbredd, sidhöjd);
    const int y = tw(120) + sidhöjd + tw(160);
    Command3->setGeometry(x0, y, tw(1695), tw(375));
    hjälptext->setGeometry(x0 + tw(2040), y + tw(60), tw(840), tw(255));
    cmdhelp->setGeometry(x0 + tw(2880), y, tw(375), tw(375));
    Command4->setGeometry(x0 + sidbredd - tw(1935), y, tw(1935), tw(375));
    setFixedSize(x0 + sidbredd + tw(120), y + tw(375) + tw(120));
    // Without this, Enter in a title field could press one of the buttons.
    for (QPushButton* k : {Command3, cmdhelp, Command4})
        k->setAutoDefault(false);

    connect(Combo1, &QListWidget::currentRowChanged, this, [this](int) { Combo1_Click(); });
    connect(Command3, &QPushButton::clicked, this, &frmsetup_datafalt::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmsetup_datafalt::Command4_Click);
    connect(cmdhelp, &QPushButton::clicked, this, &frmsetup_datafalt::cmdhelp_Click);

    Form_Load();
}

frmsetup_datafalt::~frmsetup_datafalt() = default;

// The order matters: every control is first set from the store, then the change signals are
// connected, and only then are the settings loaded, so that changes made by the load reach the
// controls.
void frmsetup_datafalt::Form_Load()
{
    Module1::centrera_fönster(this);
    for (const Sida& s : k_sidor)
        Combo1->addItem(u8(s.listtext));
    // The row signal is already connected, so this also brings up the first page.
    Combo1->setCurrentRow(0);

    // The controls show the settings in effect and follow every later change.
    Datafalt& d = app().del<Datafalt>();
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        följ(Datafältändring::Titel, n);
    for (int k = 0; k < k_antal_fältflaggor; ++k)
        följ(Datafältändring::Fältflagga, k);
    for (int k = 0; k < k_antal_elementflaggor; ++k)
        följ(Datafältändring::Elementflagga, k);
    // The store may outlive the window: the connections end with it.
    connect(&d, &Datafalt::titel_andrad, this, [this](int n) { följ(Datafältändring::Titel, n); });
    connect(&d, &Datafalt::faltflagga_andrad, this, [this](int k) { följ(Datafältändring::Fältflagga, k); });
    connect(&d, &Datafalt::elementflagga_andrad, this, [this](int k) { följ(Datafältändring::Elementflagga, k); });

    chkuppdatera_Click();

    // The locked numbers are read from the fields while they still have the state the constructor
    // gave them. Later Option1_Click() unlocks fields, and a list collected then would miss them.
    List1.clear();
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        if (txt[n]->isReadOnly())
            List1 << QString::number(n);
}

// Copies one value from the store to its control, never the other way. The signal blockers keep
// the control from reporting the change as if it were new.
void frmsetup_datafalt::följ(Datafältändring slag, int nr)
{
    const Datafalt& d = app().del<Datafalt>();
    switch (slag) {
    case Datafältändring::Titel:
        // setText() moves the cursor to the end, so a field that already shows the stored title is
        // left alone; otherwise typing in the middle of a title would make the cursor jump.
        if (txt[nr]->text() != d.titel(nr)) {
            const QSignalBlocker b(txt[nr]);
            txt[nr]->setText(d.titel(nr));
        }
        break;
    case Datafältändring::Fältflagga: {
        const QSignalBlocker b(chk[nr]);
        // 0 is unchecked, 2 is the grey middle state, and any other value counts as checked.
        chk[nr]->setCheckState(d.fältflagga(nr) == 0 ? Qt::Unchecked
                               : d.fältflagga(nr) == 2 ? Qt::PartiallyChecked
                                                       : Qt::Checked);
        break;
    }
    case Datafältändring::Elementflagga: {
        const QSignalBlocker b(chk2[nr]);
        chk2[nr]->setCheckState(d.elementflagga(nr) == 0 ? Qt::Unchecked
                                : d.elementflagga(nr) == 2 ? Qt::PartiallyChecked
                                                           : Qt::Checked);
        break;
    }
    }
}

void frmsetup_datafalt::chkuppdatera_Click()
{
    // The controls are not touched here; they follow through the store's change signals.
    app().del<Datafalt>().ladda();
}

void frmsetup_datafalt::cmdstandard_Click()
{
    app().del<Datafalt>().återställ();
}

void frmsetup_datafalt::Command3_Click()
{
    // Any answer but Ja leaves the fields as they are.
    if (app().meddelanden().msgbox(QStringLiteral("Vill du återställa alla fält?"), ui::Knappar::JaNej,
                                   ui::Ikon::Fråga)
        == ui::Svar::Ja)
        cmdstandard_Click();
}

void frmsetup_datafalt::Command4_Click()
{
    try {
        // The end of editing is announced before the save, inside the same try, so a Fel from
        // either step is reported here. The window then stays open and the edits remain in the
        // store for another attempt.
        app().del<Datafalt>().meddela_redigering_klar();
        app().del<Datafalt>().spara();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod när datafältinställningarna skulle sparas."),
                                    QStringLiteral("Inställning datafält, spara"));
        return;
    }
    hide();
    accept();
}

void frmsetup_datafalt::closeEvent(QCloseEvent* e)
{
    // A close that finds the window already hidden has nothing to announce or hide, and is simply
    // accepted.
    if (!isVisible()) {
        e->accept();
        return;
    }
    // Closing by the user hides the window; the changes stay in effect unsaved.
    e->ignore();
    // The event is ignored so that Qt does not close the window itself; hide() and reject() then
    // end the modal run, and the object can be shown again.
    app().del<Datafalt>().meddela_redigering_klar();
    hide();
    reject();
}

void frmsetup_datafalt::Combo1_Click()
{
    const int i = Combo1->currentRow();
    // The row is -1 when the list has no current entry, and the page shown is then kept.
    if (i >= 0 && i < sidor->count())
        sidor->setCurrentIndex(i);
}

// Index 0 locks the fields in List1 and index 1 opens them. Titles outside List1 can be edited in
// both modes.
void frmsetup_datafalt::Option1_Click(int index)
{
    for (const QString& n : List1) {
        bool ok = false;
        const int nr = n.toInt(&ok);
        if (ok && nr >= 0 && nr < k_antal_fälttitlar)
            lås_titel(txt[nr], index == 0);
    }
}

void frmsetup_datafalt::cmdhelp_Click()
{
    // The help page's name: the topic "Lägg till/Ta bort datafält" with the "/"
    // that a file name cannot hold written as "-".
    openfile::visa_hjälp(QStringLiteral("Lägg till/Ta bort datafält"));
}

void frmsetup_datafalt::txt_Change(int n)
{
    // The store gets the text first and the field then shows what the store holds, which may
    // differ from what was typed.
    app().del<Datafalt>().sätt_titel(n, txt[n]->text());
    följ(Datafältändring::Titel, n);
}

void frmsetup_datafalt::chk_Click(int k)
{
    // A click writes 0 or 1; the value 2 can only come from the store. Once a box has shown the
    // middle state, Qt lets clicks step through it, and isChecked() is true there too. Such a
    // click is written as 1, and följ() then turns the box into a plain check.
    app().del<Datafalt>().sätt_fältflagga(k, chk[k]->isChecked() ? 1 : 0);
    följ(Datafältändring::Fältflagga, k);
}

void frmsetup_datafalt::chk2_Click(int k)
{
    // Same path as chk_Click(), for the element flags.
    app().del<Datafalt>().sätt_elementflagga(k, chk2[k]->isChecked() ? 1 : 0);
    följ(Datafältändring::Elementflagga, k);
}

namespace valuelists {
void visa_datafältfönstret()
{
    // The window is fetched from app() and reused, so the constructor, and with it Form_Load(),
    // does not run again for a later showing.
    app().meddelanden().kör_modalt(app().del<frmsetup_datafalt>());
}
} // namespace valuelists
