/*
 * Builds three picture pages of the Special window: one finds picture files that nothing uses and
 * deletes or moves them, one checks the pictures a list refers to, and one removes a list's
 * picture references and, if wanted, the files. The pages keep no list of their own: the names and
 * folders come from the window's combo boxes and fields and from app(). A click handler checks its
 * input, runs a tool from bildverktyg under an hourglass, then fills the page's list and closes
 * with a message. Tools that report progress get it from starta_körning, and låsupp_knappar
 * follows before the results are shown.
 */
#include "bildsidor.h"
#include "frmspecial1.h"

#include "maintenance/bildverktyg.h"
#include "persons/personlistor.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/meddelanden.h"
#include "core/skrivbord.h"
#include "core/timglas.h"
#include "core/ui/helbild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <initializer_list>

using namespace bildverktyg;

namespace {

ui::Meddelanden& m() { return app().meddelanden(); }

// The parent owns the button, so callers need not delete it. The name is read as UTF-8 because
// some names hold letters outside ASCII, such as "cmdverifierabildsökväg".
QPushButton* knapp(const QString& text, const char* namn, QWidget* förälder)
{
    auto* b = new QPushButton(text, förälder);
    b->setObjectName(QString::fromUtf8(namn));
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then start
    // a deletion or a long run; switched off, a button here needs a click or its own key press.
    b->setAutoDefault(false);
    return b;
}

QLabel* textrad(const QString& text, QWidget* förälder)
{
    auto* l = new QLabel(text, förälder);
    l->setWordWrap(true);
    return l;
}

QLabel* ruta(QWidget* förälder, const char* namn)
{
    auto* l = new QLabel(förälder);
    l->setObjectName(QString::fromUtf8(namn));
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Window);
    return l;
}

const QString crlf = QStringLiteral("\r\n");

// A result list in the place of a page's explanations: one page of the stack
// holds the explanations, the other the list, so that once the list is shown
// it alone is there to take the mouse.
QStackedWidget* täckande_lista(std::initializer_list<QLabel*> förklaringar, QListWidget* lista, QWidget* förälder)
{
    // The explanations go in first because a QStackedWidget shows its first page until another is
    // made current. The stack takes over the labels and the list as children, whatever parent they
    // were created with, and making the list current also shows it although its page hid it at
    // creation.
    auto* stapel = new QStackedWidget(förälder);
    auto* överdel = new QWidget(stapel);
    auto* öl = new QVBoxLayout(överdel);
    öl->setContentsMargins(0, 0, 0, 0);
    for (QLabel* l : förklaringar)
        öl->addWidget(l);
    // The stretch takes the spare height, so that the labels stay together at the top instead of
    // spreading over the page.
    öl->addStretch();
    stapel->addWidget(överdel);
    stapel->addWidget(lista);
    return stapel;
}

// The folder the unused pictures are moved to: Filmbilder in the program folder.
QString filmbilder() { return bildmapp::foga(app().programmapp, QStringLiteral("Filmbilder")); }

} // namespace

// Explanations and result list share one area through the stack, and the three picture buttons
// start disabled because there is nothing to act on before a search. The initial radio choice is
// set before the signals are connected.
oanvanda_bilder_sida::oanvanda_bilder_sida(frmspecial1& fönster, QWidget* förälder)
    : QWidget(förälder), m_fönster(fönster)
{
    setObjectName(QStringLiteral("Frame4"));
    Label6 = textrad(QStringLiteral("Om det finns bilder i den valda bildmappen som inte är länkade till någon film, kan "
                                    "du hitta dem med denna funktion. Klicka OK för att leta och samla in bilderna."),
                     this);
    Label7 = textrad(QStringLiteral("Om du klickar på \"Flytta markerade...\" flyttas de markerade bilderna till mappen \"")
                         + filmbilder() + QStringLiteral("\"."),
                     this);
    listorphan = new QListWidget(this);
    listorphan->setObjectName(QStringLiteral("listorphan"));
    // Several rows can be selected at once: deleting and moving work on the whole selection, while
    // showing a picture uses the current row alone.
    listorphan->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listorphan->setToolTip(QStringLiteral("Dubbelklicka för att se bild"));
    listorphan->hide();
    lblantalbilder = ruta(this, "lblantalbilder");
    lblantalbilder->setText(QStringLiteral("Ej använda bilder:"));
    chkbildermultikontroll = new QCheckBox(QStringLiteral("Multikontroll"), this);
    chkbildermultikontroll->setObjectName(QStringLiteral("chkbildermultikontroll"));
    chkbildermultikontroll->setChecked(true);
    optsamlainbild[0] = new QRadioButton(QStringLiteral("Sök i filmlistan"), this);
    optsamlainbild[1] = new QRadioButton(QStringLiteral("Sök i personlistan"), this);
    optsamlainbild[0]->setObjectName(QStringLiteral("optsamlainbild0"));
    optsamlainbild[1]->setObjectName(QStringLiteral("optsamlainbild1"));
    optsamlainbild[0]->setChecked(true);
    Command6 = knapp(QStringLiteral("OK, kör!"), "Command6", this);
    cmdorphanhelbild = knapp(QStringLiteral("Visa bild"), "cmdorphanhelbild", this);
    cmdraderaorphan = knapp(QStringLiteral("Radera markerade..."), "cmdraderaorphan", this);
    cmdflyttaorphan = knapp(QStringLiteral("Flytta markerade..."), "cmdflyttaorphan", this);
    // The first search with hits enables these. Nothing on this page disables them again, which is
    // why the handlers test for an empty list or a missing row themselves.
    for (QPushButton* b : {cmdorphanhelbild, cmdraderaorphan, cmdflyttaorphan})
        b->setEnabled(false);

    // The list takes the explanations' place once a search has shown it.
    m_stapel = täckande_lista({Label6, Label7}, listorphan, this);

    auto* val = new QVBoxLayout;
    val->addWidget(optsamlainbild[0]);
    val->addWidget(optsamlainbild[1]);
    val->addWidget(chkbildermultikontroll);
    auto* knappar = new QVBoxLayout;
    knappar->addWidget(cmdorphanhelbild);
    knappar->addWidget(cmdraderaorphan);
    knappar->addWidget(cmdflyttaorphan);
    auto* rad = new QHBoxLayout;
    rad->addWidget(Command6, 0, Qt::AlignTop);
    rad->addLayout(val);
    rad->addStretch();
    rad->addLayout(knappar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_stapel, 1);
    l->addLayout(rad);
    l->addWidget(lblantalbilder);

    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(cmdorphanhelbild, &QPushButton::clicked, this, [this] { cmdorphanhelbild_Click(); });
    // A double click makes its row the current one before the signal arrives, so the button's
    // handler can serve both.
    connect(listorphan, &QListWidget::itemDoubleClicked, this, [this] { cmdorphanhelbild_Click(); });
    connect(cmdraderaorphan, &QPushButton::clicked, this, [this] { cmdraderaorphan_Click(); });
    connect(cmdflyttaorphan, &QPushButton::clicked, this, [this] { cmdflyttaorphan_Click(); });
    // The signal is clicked and not toggled: a change of choice toggles both radio buttons but
    // clicks one, so the handler runs once for each choice.
    for (QRadioButton* o : optsamlainbild)
        connect(o, &QRadioButton::clicked, this, [this] { optsamlainbild_Click(); });
}

// The second button alone decides, since radio buttons with the same parent exclude each other.
// This answer selects combo box, list folder and picture folder together, so they cannot come from
// different kinds of list.
bool oanvanda_bilder_sida::personer() const { return optsamlainbild[1]->isChecked(); }

QString oanvanda_bilder_sida::bildmapp() const { return personer() ? app().personbildmapp : app().filmbildmapp; }

// Put together anew from the window's present choice at each call, not remembered from the search.
// Deleting and moving use it as the list that the marked names belong to.
Lista oanvanda_bilder_sida::lista() const
{
    return personer() ? Lista{m_fönster.combopersonlista->currentText(), m_fönster.vald_personlistmapp, bildmapp()}
                      : Lista{m_fönster.combofilmlista->currentText(), m_fönster.vald_filmlistmapp, bildmapp()};
}

void oanvanda_bilder_sida::Command6_Click()
{
    if (personer())
        cmdsamlainbild2_Click();
    else
        cmdsamlainbild1_Click();
}

void oanvanda_bilder_sida::cmdsamlainbild1_Click() { sök(false); }
void oanvanda_bilder_sida::cmdsamlainbild2_Click() { sök(true); }

// The rows are bare file names, and bildmapp() follows the radio buttons. Left in place after a
// switch, a name found among the films' pictures would be looked up, deleted or moved in the
// persons' folder.
void oanvanda_bilder_sida::optsamlainbild_Click() { listorphan->clear(); }

// Runs one search from start to finish: the chosen list, the other lists if they are to be checked
// too, the run itself, then list, count and message. The kind of list comes as a parameter and is
// used throughout, so one body serves films and persons.
void oanvanda_bilder_sida::sök(bool pers)
{
    listorphan->clear();
    QComboBox* väljare = pers ? m_fönster.combopersonlista : m_fönster.combofilmlista;
    Lista vald{väljare->currentText(), pers ? m_fönster.vald_personlistmapp : m_fönster.vald_filmlistmapp,
               pers ? app().personbildmapp : app().filmbildmapp};
    // Without a chosen list or a picture file there is nothing to search, and the return comes
    // before starta_körning, so there is nothing to unlock either.
    if (vald.namn.isEmpty() || bildfiler(vald.bildmapp).isEmpty()) {
        m().msgbox(pers ? QStringLiteral("Det finns inga bilder i den valda personlistan!")
                        : QStringLiteral("Det finns inga bilder i den valda filmlistan!"),
                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // The other lists' picture folders, looked up as the window looks up its
    // own but quietly: the folders found missing are named once, together.
    QList<Lista> andra;
    // With the box ticked, the other lists in the combo box join the search, so that a picture one
    // of them uses can be told from an unused one. Unticked, `andra` stays empty.
    if (chkbildermultikontroll->isChecked()) {
        QList<bildmapp::Uppslag> saknade;
        for (int i = 0; i < väljare->count(); ++i) {
            const QString namn = väljare->itemText(i);
            // The chosen list is already handed over as `vald`; it must not also count as one of
            // the others.
            if (namn == vald.namn)
                continue;
            const bildmapp::Uppslag u =
                pers ? bildmapp::personlistans_bildmapp(namn) : bildmapp::filmlistans_bildmapp(namn);
            // A missing picture folder is noted for the shared warning, but its list still goes
            // into the search below, with the folder the lookup gave.
            if (u.saknas())
                saknade << u;
            andra.append({namn, pers ? persons::personlistmapp(namn) : filmlistor::filmlistmapp(namn), u.mapp});
        }
        if (const ui::Listtext text = bildmapp::saknade_bildmappar(saknade, pers); !text.isEmpty())
            m().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop);
    }
    // The tick is passed on its own because an empty `andra` does not reveal it: with a single
    // list in the combo box, a ticked search has no other lists either.
    const Oanvändasökning sökning(pers ? Listslag::Person : Listslag::Film, vald, andra,
                                  chkbildermultikontroll->isChecked());
    Oanvända o;
    {
        // The inner block limits the hourglass to the search, so it is gone before any message box
        // opens.
        Timglas timglas;
        o = sökning.kör(m_fönster.starta_körning(0, true));
    }
    m_fönster.låsupp_knappar();
    listorphan->addItems(o.filer);
    const int n = int(o.filer.size());
    lblantalbilder->setText(QString::number(n) + QStringLiteral(" st bilder hittades!"));
    // Only a film search without "Multikontroll" and without hits leaves the page as it was. A
    // person search with 0 hits does switch, to an empty list, and no search switches back to the
    // explanations.
    if (n > 0 || pers || chkbildermultikontroll->isChecked()) {
        // The list covers the explanations from now on.
        m_stapel->setCurrentWidget(listorphan);
    }
    if (n > 0)
        for (QPushButton* b : {cmdorphanhelbild, cmdraderaorphan, cmdflyttaorphan})
            b->setEnabled(true);

    // An empty text means there is nothing to tell and no box opens. Failures give the warning
    // icon, and the box is titled "Multikontroll" only when the result names lists that were
    // searched.
    const ui::Listtext text = oanvända_meddelande(o, pers ? Listslag::Person : Listslag::Film, vald.namn);
    if (!text.isEmpty())
        m().msgbox(text, ui::Knappar::OK, o.fel.isEmpty() ? ui::Ikon::Ingen : ui::Ikon::Utrop,
                   o.sökta.isEmpty() ? QString() : QStringLiteral("Multikontroll"));
}

void oanvanda_bilder_sida::cmdorphanhelbild_Click()
{
    // The current row can be null, as after the list was cleared, and the button may still be
    // enabled from an earlier search.
    const QListWidgetItem* post = listorphan->currentItem();
    if (!post || post->text().isEmpty())
        return;
    Module2::visa_helbild(bildmapp::foga(bildmapp(), post->text()), QString());
}

// Walks the rows from the top, so the names come in the order shown; Qt promises no order for its
// own list of selected items.
QStringList oanvanda_bilder_sida::markerade() const
{
    QStringList namn;
    for (int i = 0; i < listorphan->count(); ++i)
        if (listorphan->item(i)->isSelected())
            namn << listorphan->item(i)->text();
    return namn;
}

// Removes rows that are both selected and named, so a file that failed keeps its row and can be
// tried again. It goes from the last row up because taking a row moves the later ones: with rows 2
// and 3 to go, taking 2 first would make 3 the new 2, and a forward loop would step past it.
void oanvanda_bilder_sida::ta_bort(const QStringList& namn)
{
    for (int i = listorphan->count() - 1; i >= 0; --i)
        if (listorphan->item(i)->isSelected() && namn.contains(listorphan->item(i)->text()))
            delete listorphan->takeItem(i);
}

// Empty list, empty selection and the question are settled in that order before a file is touched.
// Afterwards the deleted files leave the list and so do those already gone from disk; failures
// stay.
void oanvanda_bilder_sida::cmdraderaorphan_Click()
{
    if (listorphan->count() == 0) {
        m().msgbox(QStringLiteral("Listan är tom. Inget att radera!"), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (markerade().isEmpty()) {
        m().msgbox(QStringLiteral("Inga bilder är markerade. Markera de bilder du vill radera!"), ui::Knappar::OK,
                   ui::Ikon::Utrop);
        return;
    }
    if (m().msgbox(QStringLiteral("Vill du radera de markerade bildfilerna från hårddisken?"), ui::Knappar::JaNej,
                   ui::Ikon::Fråga)
        != ui::Svar::Ja)
        return;
    Flyttresultat r;
    {
        Timglas timglas;
        r = radera_oanvända(personer() ? Listslag::Person : Listslag::Film, lista(), markerade());
    }
    // A picture still in use is no unused picture: it leaves the list too.
    ta_bort(r.klara + r.saknades + r.används);
    m().msgbox(raderade_meddelande(r), ui::Knappar::OK, r.fel.isEmpty() ? ui::Ikon::Information : ui::Ikon::Utrop);
}

// Runs the same checks as deleting, but the files go to the program's own picture folder and the
// closing message is itself a question.
void oanvanda_bilder_sida::cmdflyttaorphan_Click()
{
    if (listorphan->count() == 0) {
        m().msgbox(QStringLiteral("Listan är tom. Inget att flytta!"), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (markerade().isEmpty()) {
        m().msgbox(QStringLiteral("Inga bilder är markerade. Markera de bilder du vill flytta!"), ui::Knappar::OK,
                   ui::Ikon::Utrop);
        return;
    }
    // Read once, so the folder named in the question is the one the files are moved to and the one
    // opened afterwards.
    const QString mål = filmbilder();
    if (m().msgbox(QStringLiteral("Vill du flytta de markerade bildfilerna till mappen ''") + mål + QStringLiteral("''?"),
                   ui::Knappar::JaNej, ui::Ikon::Fråga)
        != ui::Svar::Ja)
        return;
    Flyttresultat r;
    {
        Timglas timglas;
        r = flytta_oanvända(personer() ? Listslag::Person : Listslag::Film, lista(), markerade(), mål);
    }
    // Files moved and files still in use leave the list; the others keep their rows and their
    // selection for another attempt.
    ta_bort(r.klara + r.används);
    const ui::Listtext text = flyttade_meddelande(r);
    // Answering yes opens the target folder through the desktop; any other answer just closes the
    // message.
    if (m().msgbox(text, ui::Knappar::JaNej, r.fel.isEmpty() ? ui::Ikon::Ingen : ui::Ikon::Utrop) == ui::Svar::Ja)
        app().skrivbord().öppna_fil(mål);
}

// ---- Verifying pictures -------------------------------------------------------------------

verifiera_bilder_sida::verifiera_bilder_sida(frmspecial1& fönster, QWidget* förälder)
    : QWidget(förälder), m_fönster(fönster)
{
    setObjectName(QStringLiteral("Frame6"));
    Label13 = textrad(QStringLiteral("Om du vill kontrollera om bilderna som används av filmerna i denna filmlista "
                                     "finns på den angivna sökvägen - klicka på OK."),
                      this);
    Label22 = textrad(QStringLiteral("Funktionen räknar även fram antalet 'lokala' bilder och antalet 'länkade' "
                                     "bilder vilket presenteras i fältet längst ned. Lokala bilder är de bilder du "
                                     "kopierat till den valda bildmappen, Länkade bilder är de där sökvägen till "
                                     "bildfilen används."),
                      this);
    list_bildlänkfel = new QListWidget(this);
    list_bildlänkfel->setObjectName(QStringLiteral("list_bildlänkfel"));
    list_bildlänkfel->hide();
    lblbildlänkfel = ruta(this, "lblbildlänkfel");
    optbildlänk[0] = new QRadioButton(QStringLiteral("Sök i filmlistan"), this);
    optbildlänk[1] = new QRadioButton(QStringLiteral("Sök i personlistan"), this);
    optbildlänk[0]->setObjectName(QStringLiteral("optbildlänk0"));
    optbildlänk[1]->setObjectName(QStringLiteral("optbildlänk1"));
    optbildlänk[0]->setChecked(true);
    cmdverifierabildsökväg = knapp(QStringLiteral("OK, kör!"), "cmdverifierabildsökväg", this);

    m_stapel = täckande_lista({Label13, Label22}, list_bildlänkfel, this);
    auto* val = new QVBoxLayout;
    val->addWidget(optbildlänk[0]);
    val->addWidget(optbildlänk[1]);
    auto* rad = new QHBoxLayout;
    rad->addWidget(cmdverifierabildsökväg, 0, Qt::AlignTop);
    rad->addLayout(val);
    rad->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_stapel, 1);
    l->addLayout(rad);
    l->addWidget(lblbildlänkfel);
    // The radio buttons need no handler on this page: nothing acts on the listed rows, so an old
    // result can stay until the next run clears it.
    connect(cmdverifierabildsökväg, &QPushButton::clicked, this, [this] { cmdverifierabildsökväg_Click(); });
}

void verifiera_bilder_sida::cmdverifierabildsökväg_Click()
{
    if (optbildlänk[1]->isChecked())
        cmdbildlänk2_Click();
    else
        cmdbildlänk1_Click();
}

void verifiera_bilder_sida::cmdbildlänk1_Click() { kontrollera(false); }
void verifiera_bilder_sida::cmdbildlänk2_Click() { kontrollera(true); }

// One check for both kinds of list. The rows list what was found missing and the label sums up the
// run, also when nothing is missing; the list page comes forward only when it has rows.
void verifiera_bilder_sida::kontrollera(bool pers)
{
    list_bildlänkfel->clear();
    const Lista lista{pers ? m_fönster.combopersonlista->currentText() : m_fönster.combofilmlista->currentText(),
                      pers ? m_fönster.vald_personlistmapp : m_fönster.vald_filmlistmapp,
                      pers ? app().personbildmapp : app().filmbildmapp};
    const Listslag slag = pers ? Listslag::Person : Listslag::Film;
    Bildkontroll k;
    // With no list folder the check is skipped and `k` stays an empty result. The steps below
    // still run, so the label then shows the summary of nothing counted.
    if (!lista.mapp.isEmpty()) {
        Timglas timglas;
        k = kontrollera_bilder(slag, lista, m_fönster.starta_körning(0, true));
    }
    m_fönster.låsupp_knappar();
    list_bildlänkfel->addItems(k.saknade);
    lblbildlänkfel->setText(k.summering(slag));
    if (!k.saknade.isEmpty()) {
        // Once shown the list stays, over the explanations.
        m_stapel->setCurrentWidget(list_bildlänkfel);
    }
    // Files that could not be read were passed over: their pictures are not counted.
    if (!k.fel.isEmpty())
        m().msgbox(kontrollens_meddelande(k), ui::Knappar::OK, ui::Ikon::Utrop);
}

// ---- Deleting pictures -------------------------------------------------------------------

radera_bilder_sida::radera_bilder_sida(frmspecial1& fönster, QWidget* förälder)
    : QWidget(förälder), m_fönster(fönster)
{
    setObjectName(QStringLiteral("Frame8"));
    Label19 = textrad(QStringLiteral("Här kan du radera filmlistans bilder, eller länkar till bilder, om du så vill."),
                      this);
    auto* ram = new QGroupBox(QStringLiteral("Val av lista"), this);
    // These two have the group box as parent, while the file and link choices further down have
    // the page. Radio buttons exclude each other within one parent, so this makes two independent
    // choices; with a common parent, picking "Personlista" would clear the choice of what to
    // delete.
    optbildradera_film = new QRadioButton(QStringLiteral("Filmlista"), ram);
    optbildradera_film->setObjectName(QStringLiteral("optbildradera_film"));
    optbildradera_film->setChecked(true);
    optbildradera_pers = new QRadioButton(QStringLiteral("Personlista"), ram);
    optbildradera_pers->setObjectName(QStringLiteral("optbildradera_pers"));
    auto* rl = new QHBoxLayout(ram);
    rl->addStretch();
    rl->addWidget(optbildradera_film);
    rl->addWidget(optbildradera_pers);
    rl->addStretch();
    optbildradera_fil = new QRadioButton(QStringLiteral("Radera bildfiler och ta bort bildlänkarna från filmerna"), this);
    optbildradera_fil->setObjectName(QStringLiteral("optbildradera_fil"));
    optbildradera_länk = new QRadioButton(QStringLiteral("Ta endast bort bildlänkarna från filmerna"), this);
    optbildradera_länk->setObjectName(QStringLiteral("optbildradera_länk"));
    // The milder choice is preset: files are deleted only after the user has picked the other
    // button.
    optbildradera_länk->setChecked(true);
    chkbildradera_länk = new QCheckBox(QStringLiteral("Länkade bilder"), this);
    chkbildradera_länk->setObjectName(QStringLiteral("chkbildradera_länk"));
    chkbildradera_länk->setChecked(true);
    chkbildradera_lokal = new QCheckBox(QStringLiteral("Lokala bilder"), this);
    chkbildradera_lokal->setObjectName(QStringLiteral("chkbildradera_lokal"));
    chkbildradera_lokal->setChecked(true);
    cmdraderabilder = knapp(QStringLiteral("OK, kör!"), "cmdraderabilder", this);
    list_raderabilder = new QListWidget(this);
    list_raderabilder->setObjectName(QStringLiteral("list_raderabilder"));
    list_raderabilder->hide();

    auto* gäller = new QVBoxLayout;
    gäller->addWidget(new QLabel(QStringLiteral("Gäller för:"), this));
    gäller->addWidget(chkbildradera_länk);
    gäller->addWidget(chkbildradera_lokal);
    auto* rad = new QHBoxLayout;
    rad->addLayout(gäller);
    rad->addStretch();
    rad->addWidget(cmdraderabilder, 0, Qt::AlignBottom);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label19);
    l->addWidget(ram);
    l->addWidget(optbildradera_fil);
    l->addWidget(optbildradera_länk);
    l->addLayout(rad);
    l->addWidget(list_raderabilder);
    l->addStretch();
    connect(cmdraderabilder, &QPushButton::clicked, this, [this] { cmdraderabilder_Click(); });
}

// Works in two stages with a question before each: first the references are taken out of the list,
// then the files they named are deleted if that was chosen. A no to the first changes nothing; a
// no to the second leaves the files on disk, but the references are already gone.
void radera_bilder_sida::cmdraderabilder_Click()
{
    // With neither kind ticked there would be nothing to remove, so this comes before the list is
    // cleared and before any question.
    if (!chkbildradera_länk->isChecked() && !chkbildradera_lokal->isChecked()) {
        m().msgbox(QStringLiteral("Du måste välja Länkade bilder, Lokala bilder, eller båda, innan du kan fortsätta."));
        return;
    }
    list_raderabilder->clear();
    const bool pers = optbildradera_pers->isChecked();
    // The list's name and the "ns" after it join into one word: "Filmlista" gives "Filmlistans",
    // "Personlista" gives "Personlistans".
    if (m().msgbox(QStringLiteral("Detta kommer att ta bort alla ")
                       + (pers ? QStringLiteral("Personlista") : QStringLiteral("Filmlista"))
                       + QStringLiteral("ns hänvisningar till bilder, samt radera dem om du valt det. Vill du "
                                        "fortsätta?"),
                   ui::Knappar::JaNej, ui::Ikon::Fråga)
        != ui::Svar::Ja)
        return;
    const Lista lista{pers ? m_fönster.combopersonlista->currentText() : m_fönster.combofilmlista->currentText(),
                      pers ? m_fönster.vald_personlistmapp : m_fönster.vald_filmlistmapp,
                      pers ? app().personbildmapp : app().filmbildmapp};
    Referensradering r;
    // Without a list folder `r` stays empty, so no files are collected and the file stage below is
    // passed over.
    if (!lista.mapp.isEmpty()) {
        Timglas timglas;
        r = ta_bort_bildreferenser(pers ? Listslag::Person : Listslag::Film, lista, chkbildradera_länk->isChecked(),
                                   chkbildradera_lokal->isChecked(), m_fönster.starta_körning(0, true));
    }
    m_fönster.låsupp_knappar();
    list_raderabilder->addItems(r.insamlade);
    // Starts with the failures of the first stage and gets those of the file deletion added, so
    // that one closing message covers both.
    QStringList fel = r.fel;
    ui::Listtext använda;
    QString avbruten;
    if (optbildradera_fil->isChecked() && !r.insamlade.isEmpty()) {
        // Each file once, none that something still uses; the files outside
        // the list's picture folder are named before anything is deleted.
        QStringList filer;
        // Several films can share a picture, and one may still be in use elsewhere: collected a,
        // b, a, c with c in use leaves a and b, and the question then says 2.
        for (const QString& s : r.insamlade)
            if (!filer.contains(s) && !r.använda.contains(s))
                filer << s;
        // Set before the question, so the closing message names the files kept because of use
        // whatever the answer is, and also when no file remains to delete.
        använda = använda_rader(r.använda, QStringLiteral("raderades inte"));
        ui::Listtext fråga(QStringLiteral("Samtliga hänvisningar till bilder är nu borttagna och ")
                           + QString::number(filer.size())
                           + QStringLiteral(" bilder är insamlade och kommer att raderas. Vill du fortsätta?"));
        const QStringList utanför = utanför_bildmappen(filer, lista.bildmapp);
        if (!utanför.isEmpty())
            fråga.lista(crlf + crlf + QStringLiteral("Dessa bilder ligger utanför listans bildmapp:") + crlf, utanför,
                        ui::k_listrader, crlf);
        // The empty test comes first, so no question about 0 pictures is asked when everything
        // collected is still in use.
        if (!filer.isEmpty()
            && m().msgbox(fråga, ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Radera bilder"))
                   == ui::Svar::Ja) {
            Timglas timglas;
            const Flyttresultat raderade = radera_bildfiler(filer);
            fel << raderade.fel;
            // A stopped deletion adds a sentence of its own after "Klar!", since part of the files
            // are then still on disk.
            if (raderade.avbruten)
                avbruten = crlf + crlf + QStringLiteral("Raderingen avbröts; de bilder som inte hann raderas finns kvar.");
        }
    }
    ui::Listtext text(QStringLiteral("Klar!") + avbruten);
    text += använda;
    text += felrader(fel);
    // Only failures bring the warning icon; files kept because they are in use are listed in the
    // text without it.
    m().msgbox(text, ui::Knappar::OK, fel.isEmpty() ? ui::Ikon::Ingen : ui::Ikon::Utrop);
}
