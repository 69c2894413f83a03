// The search window: its controls, construction, preparation at each opening,
// the film-list switch, the pages and closing.
#include "frmsok.h"
#include "core/ui/enradsfalt.h"
#include "frmsok_redigera.h"
#include "traffmodell.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/kommandon.h"
#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "core/ui/eliderande.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "listview/ui/filmlistvy.h"
#include "core/meddelanden.h"
#include "settings/ui/listutseende_ui.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Gives back the pointer it was given, so a control is created, named and stored in one
// expression. The names hold letters such as ö and å, which is why the bytes are read as UTF-8.
template <class W> W* namngiven(W* w, const char* namn)
{
    w->setObjectName(QString::fromUtf8(namn));
    return w;
}

// In a writable box Qt would by default add the typed text to the entries when Enter is pressed.
// NoInsert keeps the entries as the program filled them.
QComboBox* nytt_val(QWidget* förälder, const char* namn, bool skrivbar)
{
    auto* c = namngiven(new QComboBox(förälder), namn);
    c->setEditable(skrivbar);
    if (skrivbar)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLabel* ny_etikett(const QString& text, QWidget* förälder, bool radbrytning = false)
{
    auto* l = new QLabel(text, förälder);
    l->setWordWrap(radbrytning);
    return l;
}

// Enter in a value control runs the search.
class Entertangent : public QObject {
public:
    // The parent owns the filter. koppla_händelser passes the watched control itself, so the two
    // are deleted together.
    Entertangent(QObject* förälder, std::function<void()> f) : QObject(förälder), m_f(std::move(f)) {}
    // Returning true ends the key press here, so neither the control nor the dialog acts on it as
    // well. Key_Return is the main key and Key_Enter the one on the number pad; all other events
    // go on unchanged.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int t = static_cast<QKeyEvent*>(e)->key();
            if (t == Qt::Key_Return || t == Qt::Key_Enter) {
                m_f();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

frmsok::frmsok() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmsök"));
    setWindowTitle(QStringLiteral("Sökning"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    // The order matters: koppla_händelser needs the controls that bygg creates, and Form_Load
    // fills them with the handlers already connected. A step in Form_Load that must not start a
    // handler therefore blocks the signals itself.
    bygg();
    koppla_händelser();
    Form_Load();
}

frmsok::~frmsok() = default;

// Creates the controls and lays them out, without reading settings or film lists; that comes in
// Form_Load and Activate_kod. Nothing is connected yet, so changes made to the controls here start
// no handler. Each widget ends up under the window through its parent or its layout and is deleted
// with it.
void frmsok::bygg()
{
    // ---- Menus ----
    menyrad = new QMenuBar(this);
    mnuarkiv = menyrad->addMenu(QStringLiteral("&Arkiv"));
    mnuladdain = mnuarkiv->addAction(QStringLiteral("Ladda in och stäng"));
    mnuarkiv->addSeparator();
    mnusparatext = mnuarkiv->addAction(QStringLiteral("Spara som textfil"));
    mnusparahtml = mnuarkiv->addAction(QStringLiteral("Spara som html"));
    mnuprint = mnuarkiv->addAction(QStringLiteral("Skriv ut..."));
    mnuarkiv->addSeparator();
    mnuredigera = mnuarkiv->addAction(QStringLiteral("Redigera söklista..."));
    mnuarkiv->addSeparator();
    mnustäng = mnuarkiv->addAction(QStringLiteral("Stäng"));
    mnuhjälpa = menyrad->addMenu(QStringLiteral("&Hjälp"));
    mnuhjälp = mnuhjälpa->addAction(QStringLiteral("Hjälp"));

    // ---- Criterion row ----
    Frame1 = namngiven(new QGroupBox(this), "Frame1");
    Label1 = ny_etikett(QStringLiteral("Sök efter:"), Frame1);
    lista = nytt_val(Frame1, "lista", false);
    lista->setMinimumWidth(150);
    // The drop-downs that list data-field titles and value-list entries keep
    // their width whatever the user has named or entered.
    elidering::håll_bredden(lista, 16);
    lista->setMaxVisibleItems(20);
    Label2 = ny_etikett(QStringLiteral("Söktext:"), Frame1);
    // Holds four ways to enter a value, of which one shows at a time: free text, a writable list,
    // the rating list and a pair of date boxes. They share one place in the row.
    värdeplats = new QStackedWidget(Frame1);
    txtsöktext = namngiven(new QLineEdit(värdeplats), "txtsöktext");
    Combo1 = nytt_val(värdeplats, "Combo1", true);
    elidering::håll_bredden(Combo1, 16);
    combobetyg = nytt_val(värdeplats, "combobetyg", false);
    auto* datumrad = new QWidget(värdeplats);
    txtfrån = namngiven(new QLineEdit(datumrad), "txtfrån");
    txttill = namngiven(new QLineEdit(datumrad), "txttill");
    auto* datum = new QHBoxLayout(datumrad);
    datum->setContentsMargins(0, 0, 0, 0);
    datum->addWidget(txtfrån);
    datum->addWidget(txttill);
    // The pages get the indexes 0 to 3 in the order they are added.
    värdeplats->addWidget(txtsöktext);
    värdeplats->addWidget(Combo1);
    värdeplats->addWidget(combobetyg);
    värdeplats->addWidget(datumrad);
    värdeplats->setMinimumWidth(200);
    // The height follows the text box rather than the tallest page, so the row keeps its height
    // when the value control is switched.
    värdeplats->setFixedHeight(txtsöktext->sizeHint().height() + 2);
    combosökegenskap = nytt_val(Frame1, "combosökegenskap", false);
    combosökegenskap->setMinimumWidth(120);
    chklp = namngiven(new QCheckBox(QStringLiteral("LP"), Frame1), "chklp");
    // A hidden widget takes no room in a layout, so the tick box beside it moves to the left edge.
    chklp->hide();
    chkstannaförsta = namngiven(new QCheckBox(QStringLiteral("Stanna vid första sökträff"), Frame1), "chkstannaförsta");
    Command3 = namngiven(new QPushButton(QStringLiteral("&Sök"), Frame1), "Command3");
    QFont fet = Command3->font();
    fet.setBold(true);
    Command3->setFont(fet);
    lblkonverteradtid = namngiven(new QLabel(Frame1), "lblkonverteradtid");
    lblkonverteradtid->hide();
    auto* rad = new QGridLayout(Frame1);
    rad->setContentsMargins(6, 4, 6, 4);
    rad->addWidget(Label1, 0, 0);
    rad->addWidget(lista, 1, 0);
    rad->addWidget(Label2, 0, 1, 1, 2);
    rad->addWidget(värdeplats, 1, 1);
    rad->addWidget(combosökegenskap, 1, 2);
    rad->addWidget(Command3, 1, 3);
    auto* under = new QHBoxLayout;
    under->addWidget(chklp);
    under->addWidget(chkstannaförsta);
    under->addStretch();
    rad->addLayout(under, 2, 0, 1, 4);
    rad->setColumnStretch(1, 1);

    // ---- Command column ----
    cmdladdain_stäng = namngiven(new QPushButton(QStringLiteral("Ladda in och Stäng"), this), "cmdladdain_stäng");
    cmdladdain_stäng->setMinimumHeight(33);
    Command2 = namngiven(new QPushButton(QStringLiteral("&Stäng"), this), "Command2");
    Command5 = namngiven(new QPushButton(QStringLiteral("Spara som textfil"), this), "Command5");
    Command9 = namngiven(new QPushButton(QStringLiteral("Spara som html"), this), "Command9");
    Command6 = namngiven(new QPushButton(QStringLiteral("Skriv ut..."), this), "Command6");
    Picture1 = namngiven(new QFrame(this), "Picture1");
    Label11 = ny_etikett(QStringLiteral("Hjälp ->"), Picture1);
    cmdhelp = namngiven(new QToolButton(Picture1), "cmdhelp");
    cmdhelp->setIcon(hjälpbild());
    cmdhelp->setToolTip(QStringLiteral("Hjälp"));
    auto* hjälp = new QHBoxLayout(Picture1);
    hjälp->setContentsMargins(0, 0, 0, 0);
    hjälp->addStretch();
    hjälp->addWidget(Label11);
    hjälp->addWidget(cmdhelp);
    auto* kolumn = new QVBoxLayout;
    kolumn->addWidget(cmdladdain_stäng);
    kolumn->addSpacing(6);
    for (QPushButton* b : {Command2, Command5, Command9, Command6})
        kolumn->addWidget(b);
    kolumn->addWidget(Picture1);
    kolumn->addStretch();

    // ---- Pages ----
    SSTab1 = namngiven(new QTabWidget(this), "SSTab1");

    // Page 0: the film list and the extra criteria.
    auto* sida0 = new QWidget;
    Frame2 = namngiven(new QGroupBox(sida0), "Frame2");
    Label3 = ny_etikett(QStringLiteral("Filmlista att söka i (om du byter filmlista, töms listan med sökresultat!)"),
                        Frame2, true);
    combofilmlista = nytt_val(Frame2, "combofilmlista", false);
    combofilmlista->setMinimumWidth(160);
    chkallafilmlistor = namngiven(new QCheckBox(QStringLiteral("Sök i alla filmlistor"), Frame2), "chkallafilmlistor");
    lblkassettantal = namngiven(new QLabel(QStringLiteral("(Antal kassetter:)"), Frame2), "lblkassettantal");
    auto* ram2 = new QGridLayout(Frame2);
    ram2->addWidget(Label3, 0, 0, 1, 3);
    ram2->addWidget(combofilmlista, 1, 0);
    ram2->addWidget(chkallafilmlistor, 1, 1);
    ram2->addWidget(lblkassettantal, 1, 2);
    ram2->setColumnStretch(2, 1);

    Frame3 = namngiven(new QGroupBox(sida0), "Frame3");
    Label7 = ny_etikett(
        QStringLiteral("För att söka mer noggrant, kan du nedan ställa in vilka villkor som måste uppfyllas."), Frame3,
        true);
    combo2format = nytt_val(Frame3, "combo2format", true);
    combo2bildformat = nytt_val(Frame3, "combo2bildformat", true);
    combo2ljud = nytt_val(Frame3, "combo2ljud", true);
    combo2hastighet = nytt_val(Frame3, "combo2hastighet", false);
    combo2kategori = nytt_val(Frame3, "combo2kategori", true);
    combo2subkategori = nytt_val(Frame3, "combo2subkategori", true);
    combo2studio = nytt_val(Frame3, "combo2studio", true);
    combo2land = nytt_val(Frame3, "combo2land", true);
    combo2nyckelord = nytt_val(Frame3, "combo2nyckelord", true);
    combo2videokvalitet = nytt_val(Frame3, "combo2videokvalitet", true);
    combo2åldersgräns = nytt_val(Frame3, "combo2åldersgräns", true);
    combo2färgfilm = nytt_val(Frame3, "combo2färgfilm", true);
    for (QComboBox* c : {combo2format, combo2bildformat, combo2ljud, combo2hastighet, combo2kategori, combo2subkategori,
                         combo2studio, combo2land, combo2nyckelord, combo2videokvalitet, combo2åldersgräns,
                         combo2färgfilm})
        elidering::håll_bredden(c, 14);
    chkallaförekomster = namngiven(new QCheckBox(QStringLiteral("Sök alla förekomster"), Frame3), "chkallaförekomster");
    Label4 = ny_etikett(QStringLiteral("Om du vill hitta alla förekomster av orden i kategorilistorna ovan."), Frame3,
                        true);
    chksök_urval = namngiven(new QCheckBox(QStringLiteral("Sök i sökresultaten"), Frame3), "chksök_urval");
    // Starts disabled, since there are no hits to search within until a search has been made.
    chksök_urval->setEnabled(false);
    Label9 = ny_etikett(QStringLiteral("När du gjort en sökning, kan du begränsa nästa sökning till dessa filmer genom "
                                       "att välja detta alternativ."),
                        Frame3, true);
    auto* ram3 = new QGridLayout(Frame3);
    ram3->addWidget(Label7, 0, 0, 1, 3);
    // The outer index is the column and the inner one the row. combo2studio, at [1][2], lands in
    // column 1 and grid row 3, because row 0 holds the explaining text.
    const std::array<std::array<QComboBox*, 4>, 3> rutnät = {{
        {combo2format, combo2bildformat, combo2ljud, combo2hastighet},
        {combo2kategori, combo2subkategori, combo2studio, combo2land},
        {combo2nyckelord, combo2videokvalitet, combo2åldersgräns, combo2färgfilm},
    }};
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 4; ++r) {
            rutnät[size_t(k)][size_t(r)]->setMinimumWidth(120);
            ram3->addWidget(rutnät[size_t(k)][size_t(r)], 1 + r, k);
        }
    ram3->addWidget(chkallaförekomster, 5, 0);
    ram3->addWidget(Label4, 5, 1, 1, 2);
    ram3->addWidget(chksök_urval, 6, 0);
    ram3->addWidget(Label9, 6, 1, 1, 2);
    auto* s0 = new QVBoxLayout(sida0);
    s0->addWidget(Frame2);
    s0->addWidget(Frame3, 1);
    // The page was created without a parent; addTab takes it over and makes the window its owner.
    // The order of the addTab calls sets the page numbers 0 to 3.
    SSTab1->addTab(sida0, QStringLiteral("Sökinställningar  "));

    // Page 1: the hits.
    auto* sida1 = new QWidget;
    ListView1 = namngiven(new QTableView(sida1), "ListView1");
    // The window is made the model's parent because setModel does not take ownership of a model.
    träffar = new Traffmodell(this);
    ListView1->setModel(träffar);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // With editing off, a double click is free to open the volume through ListView1_DblClick.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->hide();
    // A fixed height for all rows spares the view from measuring them one by one. It is worked out
    // from the font the table has at this moment, plus four pixels.
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
    ListView1->horizontalHeader()->setSectionsClickable(true);
    ListView1->horizontalHeader()->setSectionsMovable(true);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->horizontalHeader()->setStretchLastSection(false);
    // Limits how many rows Qt looks at when a column is fitted to its contents, which bounds the
    // time it takes with many hits.
    ListView1->horizontalHeader()->setResizeContentsPrecision(500);
    ListView1->setIconSize(QSize(16, 16));
    Label5 = ny_etikett(QStringLiteral("Dubbelklicka på en volym i listan för att editera."), sida1);
    auto* s1 = new QVBoxLayout(sida1);
    s1->addWidget(ListView1, 1);
    s1->addWidget(Label5);
    SSTab1->addTab(sida1, QStringLiteral("Sökträffar  "));

    // Page 2: copy or delete the hit volumes.
    auto* sida2 = new QWidget;
    Label6 = ny_etikett(QStringLiteral("Välj funktion:"), sida2);
    combosökfunktioner = nytt_val(sida2, "combosökfunktioner", false);
    funktionsplats = new QStackedWidget(sida2);
    framekopiera = namngiven(new QFrame(funktionsplats), "framekopiera");
    framekopiera->setFrameShape(QFrame::StyledPanel);
    lblkopieranot = ny_etikett(QStringLiteral("Här kan du kopiera sökträffarna till ny filmlista. Observera att hela "
                                              "volymerna kommer att kopieras - inte det exakta sökresultatet. "
                                              "Eventuella befintliga filer kommer inte att skrivas över."),
                               framekopiera, true);
    lblkopieratill = ny_etikett(QStringLiteral("Kopiera till filmlista:"), framekopiera);
    combo_kopieraresultat = nytt_val(framekopiera, "combo_kopieraresultat", false);
    combo_kopieraresultat->setMinimumWidth(160);
    cmdskapafilmlista = namngiven(new QPushButton(QStringLiteral("Skapa ny filmlista..."), framekopiera),
                                  "cmdskapafilmlista");
    chkkopierabilder = namngiven(new QCheckBox(QStringLiteral("Kopiera även bildfiler"), framekopiera),
                                 "chkkopierabilder");
    lblbildförklaring = namngiven(ny_etikett(QString(), framekopiera, true), "lblbildförklaring");
    // Room for the two lines of the note, so the button below stays put.
    lblbildförklaring->setMinimumHeight(2 * lblbildförklaring->fontMetrics().lineSpacing() + 4);
    lblbildförklaring->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbltips1 = namngiven(ny_etikett(QStringLiteral("Om du kopierar sökresultat baserat på alla filmlistor, kanske inte "
                                                   "alla volymer kopieras, eftersom dubletter då kan förekomma."),
                                    framekopiera, true),
                         "lbltips1");
    lbltips1->hide();
    Command7 = namngiven(new QPushButton(QStringLiteral("Kopiera resultat"), framekopiera), "Command7");
    // Starts disabled, as no target film list has been chosen.
    Command7->setEnabled(false);
    auto* kopiera = new QGridLayout(framekopiera);
    kopiera->addWidget(lblkopieranot, 0, 0, 1, 3);
    kopiera->addWidget(lblkopieratill, 1, 0);
    kopiera->addWidget(combo_kopieraresultat, 1, 1);
    kopiera->addWidget(cmdskapafilmlista, 1, 2);
    kopiera->addWidget(chkkopierabilder, 2, 0, 1, 3);
    kopiera->addWidget(lblbildförklaring, 3, 0, 1, 3);
    kopiera->addWidget(lbltips1, 4, 0, 1, 3);
    kopiera->addWidget(Command7, 5, 2);
    kopiera->setRowStretch(6, 1);
    kopiera->setColumnStretch(1, 1);

    frameradera = namngiven(new QFrame(funktionsplats), "frameradera");
    frameradera->setFrameShape(QFrame::StyledPanel);
    lblraderanot = ny_etikett(QStringLiteral("Här kan du radera sökträffarna. Observera att hela kassetterna kommer "
                                             "att raderas - inte det exakta sökresultatet."),
                              frameradera, true);
    // The two boxes bear the same object name, so a search by name cannot tell them apart. The
    // index does: 0 is local pictures and 1 linked ones, and the same index is handed to
    // chkraderabilder_Click.
    chkraderabilder[0] = namngiven(new QCheckBox(QStringLiteral("Radera lokala bilder"), frameradera), "chkraderabilder");
    chkraderabilder[1] = namngiven(new QCheckBox(QStringLiteral("Radera länkade bilder"), frameradera), "chkraderabilder");
    cmdraderasökresultat = namngiven(new QPushButton(QStringLiteral("Radera sökresultat..."), frameradera),
                                     "cmdraderasökresultat");
    cmdladdabilder = namngiven(new QPushButton(QStringLiteral("Lista bilder som används"), frameradera),
                               "cmdladdabilder");
    listlokala = namngiven(new QListWidget(frameradera), "listlokala");
    listlänkade = namngiven(new QListWidget(frameradera), "listlänkade");
    auto* radera = new QGridLayout(frameradera);
    radera->addWidget(lblraderanot, 0, 0, 1, 2);
    radera->addWidget(chkraderabilder[0], 1, 0);
    radera->addWidget(chkraderabilder[1], 1, 1);
    radera->addWidget(listlokala, 2, 0);
    radera->addWidget(listlänkade, 2, 1);
    radera->addWidget(cmdladdabilder, 3, 0);
    radera->addWidget(cmdraderasökresultat, 3, 1);
    radera->setRowStretch(2, 1);
    funktionsplats->addWidget(framekopiera);
    funktionsplats->addWidget(frameradera);
    auto* funktionsval = new QHBoxLayout;
    funktionsval->addWidget(Label6);
    funktionsval->addWidget(combosökfunktioner);
    funktionsval->addStretch();
    auto* s2 = new QVBoxLayout(sida2);
    s2->addLayout(funktionsval);
    s2->addWidget(funktionsplats, 1);
    // This has to stay page 2: SSTab1_Click looks for that index to refill the list of copy
    // targets.
    SSTab1->addTab(sida2, QStringLiteral("Funktioner för sökresultat  "));

    // Page 3: saved searches.
    auto* sida3 = new QWidget;
    Label14 = ny_etikett(QStringLiteral("Här kan du spara dina sökinställningar under ett namn. Klicka på ett namn i "
                                        "listan för att ladda inställningen, och tryck sedan på Sök. Sparade "
                                        "sökningar kan också köras direkt från huvudfönstret."),
                         sida3, true);
    listsöksetup = namngiven(new QListWidget(sida3), "listsöksetup");
    Label13 = ny_etikett(QStringLiteral("Ange önskat filnamn för denna inställning:"), sida3);
    txtsöksetup_filnamn = namngiven(new QLineEdit(sida3), "txtsöksetup_filnamn");
    filnamnsfält(txtsöksetup_filnamn);  // a name the name rules judge
    cmdsöksetup_spara = namngiven(new QPushButton(QStringLiteral("Spara aktuell inställning"), sida3),
                                  "cmdsöksetup_spara");
    cmdsöksetup_radera = namngiven(new QPushButton(QStringLiteral("Radera markerad inställning..."), sida3),
                                   "cmdsöksetup_radera");
    auto* s3 = new QGridLayout(sida3);
    s3->addWidget(Label14, 0, 0, 1, 2);
    s3->addWidget(listsöksetup, 1, 0, 4, 1);
    s3->addWidget(Label13, 1, 1);
    s3->addWidget(txtsöksetup_filnamn, 2, 1);
    s3->addWidget(cmdsöksetup_spara, 3, 1);
    s3->addWidget(cmdsöksetup_radera, 4, 1, Qt::AlignTop);
    s3->setRowStretch(4, 1);
    s3->setColumnStretch(0, 1);
    SSTab1->addTab(sida3, QStringLiteral("Spara/Ladda  "));

    // ---- Status line ----
    ProgressBar1 = namngiven(new QProgressBar(this), "ProgressBar1");
    // The bar and the cancel button start hidden and share the status line with lbltid. upptagen
    // shows them and hides lbltid while a long run is going on.
    ProgressBar1->hide();
    ProgressBar1->setTextVisible(false);
    lbltid = namngiven(new QLabel(this), "lbltid");
    lbltid->setFrameShape(QFrame::StyledPanel);
    lbltid->setFrameShadow(QFrame::Sunken);
    cmdavbryt = namngiven(new QPushButton(QStringLiteral("Avbryt"), this), "cmdavbryt");
    cmdavbryt->hide();
    auto* status = new QHBoxLayout;
    status->addWidget(ProgressBar1, 1);
    status->addWidget(lbltid, 1);
    status->addWidget(cmdavbryt);

    auto* vänster = new QVBoxLayout;
    vänster->addWidget(Frame1);
    vänster->addWidget(SSTab1, 1);
    auto* mitt = new QHBoxLayout;
    mitt->addLayout(vänster, 1);
    mitt->addLayout(kolumn);
    auto* allt = new QVBoxLayout(this);
    // A dialog has no menu bar place of its own; the layout puts the bar above everything else and
    // reserves its height.
    allt->setMenuBar(menyrad);
    allt->addLayout(mitt, 1);
    allt->addLayout(status);

    // Enter belongs to the value controls, never to a default button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Buttons in a dialog have autoDefault on from the start, which would let Enter press one
        // of them. The loop stands at the end of bygg because findChildren finds only widgets that
        // already belong to the window.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    resize(760, 520);
}

// Menu items and buttons for the same command lead to the same handler, so a change there covers
// both. The lambdas drop the signals' arguments, and this as the receiver ends the connections
// when the window is destroyed.
void frmsok::koppla_händelser()
{
    connect(mnuladdain, &QAction::triggered, this, [this] { cmdladdain_stäng_Click(); });
    connect(mnusparatext, &QAction::triggered, this, [this] { Command5_Click(); });
    connect(mnusparahtml, &QAction::triggered, this, [this] { Command9_Click(); });
    connect(mnuprint, &QAction::triggered, this, [this] { Command6_Click(); });
    connect(mnuredigera, &QAction::triggered, this, [this] { mnuredigera_Click(); });
    connect(mnustäng, &QAction::triggered, this, [this] { Command2_Click(); });
    connect(mnuhjälp, &QAction::triggered, this, [this] { cmdhelp_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });

    connect(cmdladdain_stäng, &QPushButton::clicked, this, [this] { cmdladdain_stäng_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cmdavbryt, &QPushButton::clicked, this, [this] { cmdavbryt_Click(); });

    // currentIndexChanged is also sent when code changes the index, not only when the user does.
    // Code that refills a connected list must block its signals or count on the handler running.
    connect(lista, &QComboBox::currentIndexChanged, this, [this] { lista_Click(); });
    connect(Combo1, &QComboBox::editTextChanged, this, [this] { Combo1_Change(); });
    // textEdited is sent for the user's typing only, so text set by the program does not count as
    // a change here.
    connect(txtsöktext, &QLineEdit::textEdited, this, [this] { txtsöktext_Change(); });
    connect(txtsöktext, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    // Runs at each keystroke in the date box, not when the focus leaves it, so the handler must
    // cope with a half-typed date.
    connect(txtfrån, &QLineEdit::textEdited, this, [this] { txtfrån_LostFocus(); });
    connect(txttill, &QLineEdit::textEdited, this, [this] { txttill_LostFocus(); });
    // Enter in a date box searches as it does in the text box.
    for (QLineEdit* datum : {txtfrån, txttill})
        connect(datum, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    // A combo box has no returnPressed signal, so an event filter catches the key instead. It
    // calls the same handler as Enter in the text box.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, combobetyg})
        w->installEventFilter(new Entertangent(w, [this] { Command1_Click(); }));

    connect(combofilmlista, &QComboBox::currentIndexChanged, this, [this] { combofilmlista_Click(); });
    connect(chkallafilmlistor, &QCheckBox::toggled, this, [this] { chkallafilmlistor_Click(); });
    connect(combosökfunktioner, &QComboBox::currentIndexChanged, this, [this] { combosökfunktioner_Click(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });

    // The number passed on is the column's logical index. It stays the same when the user drags
    // columns into another order, so the handler can use it as a model column.
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { ListView1_ColumnClick(k); });
    connect(ListView1, &QTableView::doubleClicked, this, [this] { ListView1_DblClick(); });

    connect(cmdsöksetup_spara, &QPushButton::clicked, this, [this] { cmdsöksetup_spara_Click(); });
    connect(cmdsöksetup_radera, &QPushButton::clicked, this, [this] { cmdsöksetup_radera_Click(); });
    // Bound to the click and not to the current row, so filling the list or moving in it with the
    // arrow keys loads no saved search.
    connect(listsöksetup, &QListWidget::itemClicked, this, [this] { listsöksetup_Click(); });

    connect(cmdraderasökresultat, &QPushButton::clicked, this, [this] { cmdraderasökresultat_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(chkraderabilder[size_t(i)], &QCheckBox::toggled, this, [this, i] { chkraderabilder_Click(i); });
    connect(cmdladdabilder, &QPushButton::clicked, this, [this] { cmdladdabilder_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(cmdskapafilmlista, &QPushButton::clicked, this, [this] { cmdskapafilmlista_Click(); });
    connect(combo_kopieraresultat, &QComboBox::currentIndexChanged, this, [this] { combo_kopieraresultat_Click(); });
    // A long reference can be wider than its list, and after a click its tool tip shows the whole
    // text. The list is both receiver and captured pointer, so the connection ends with it.
    for (QListWidget* l : {listlokala, listlänkade})
        connect(l, &QListWidget::itemClicked, l, [l](QListWidgetItem* post) { l->setToolTip(post->text()); });
}

// ---- Construction and preparation ---------------------------------------------------------

void frmsok::Form_Load()
{
    // Each step stands alone: one that fails is passed over.
    auto steg = [](auto&& f) {
        // Only Fel is passed over. An exception of another type leaves Form_Load and with it the
        // constructor.
        try {
            f();
        } catch (const Fel&) {
        }
    };
    steg([&] { fillista.sätt_mapp(app().del<Filmlistdata>().fillista.mapp); });
    steg([&] {
        combosökegenskap->addItems(sökmotor::sökegenskaper());
        combosökegenskap->setCurrentIndex(0);
    });
    steg([&] { ladda_sökfiler(); });
    steg([&] {
        ListView1->setColumnWidth(0, 70);
        ListView1->setColumnWidth(1, 200);
        ListView1->setColumnWidth(2, 160);
        ListView1->setColumnWidth(3, 90);
        ListView1->setColumnWidth(4, 50);
        SSTab1->setCurrentIndex(0);
    });
    steg([&] {
        // Adding the first entry to an empty combo box makes it current and sends the signal. The
        // blocker holds that back, and the handler is then called once by hand, when both entries
        // are in place, so the right frame shows from the start.
        const QSignalBlocker b(combosökfunktioner);
        combosökfunktioner->addItems({QStringLiteral("Kopiera sökresultat"), QStringLiteral("Radera sökresultat")});
        combosökfunktioner->setCurrentIndex(0);
        combosökfunktioner_Click();
    });
    steg([&] { ListView1->setShowGrid(app().inställningar.filmlista_gridlines); });
    steg([&] { Module1::centrera_fönster(this); });
    steg([&] { fillista.sätt_mapp(app().aktuell_filmlistmapp); });
}

void frmsok::Form_Activate()
{
    // The preparation runs once per opening. visa calls this before the window is shown, so the
    // later call from showEvent finds the flag set and returns; Command2_Click clears it for the
    // next opening. The flag is set before the work, so a failure or a nested call does not start
    // it again.
    if (förberett)
        return;
    förberett = true;
    try {
        Activate_kod();
    } catch (const Fel&) {
        // The window opens as far as it was prepared.
    }
}

void frmsok::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

// The window for editing the search list is reached through app(), not owned here. Its pointer
// back to this window is set at each call, before anyone uses it.
frmsok_redigera& frmsok::redigera()
{
    auto& r = app().del<frmsok_redigera>();
    r.sökfönster = this;
    return r;
}

void frmsok::Activate_kod()
{
    // The hit list's three icons, once per window life: those the main list
    // shows (the settings' picture marker, the plain row, a lent volume).
    if (!m_ikoner_satta) {
        // The main list may not exist yet. The flag then stays false and the next opening tries
        // again.
        if (Filmlistvy* vy = finns_filmlistvy()) {
            träffar->sätt_ikoner(vy->modell->ikoner);
            m_ikoner_satta = true;
        }
    }
    if (app().inställningar.combohöjd != 0)
        Module2::sätt_listhöjd(lista, 350);
    lista->setVisible(true);
    listview_bakgrund();

    {
        const QSignalBlocker b(combofilmlista);
        combofilmlista->clear();
    }
    redigera().sätt_sökväg(QString());
    Filmlistor& listor = filmlistor::mängd();
    {
        // The index is put at -1 while signals are blocked, so that choosing the current film list
        // below counts as a change. With valt at 2 the index goes from -1 to 2 and
        // combofilmlista_Click runs, even if list 2 was chosen at the last opening too.
        const QSignalBlocker b(combofilmlista);
        combofilmlista->addItems(listor.namn);
        combofilmlista->setCurrentIndex(-1);
    }
    // Runs combofilmlista_Click, which reads the film list's volumes and empties the hit list.
    // While all film lists are to be searched the combo box is disabled and that handler returns
    // at once; fillista is still brought up to date by the calls further down.
    combofilmlista->setCurrentIndex(listor.valt);
    datafält_setup();
    // Keeps the index of the film list that was chosen when the window opened, as text.
    // Command2_Click compares it with the choice at closing and goes back to it if they differ.
    lblförvaldfilmlista = QString::number(listor.valt);
    fillista.sätt_mapp(app().aktuell_filmlistmapp);
    fillista.uppdatera();
    fyll_extrakriterier();
    fyll_betyg();
}

// Refills the twelve extra criteria from one table and puts each back on its title row, so choices
// from an earlier opening are gone. koppla_händelser connects no handler to these boxes, so no
// signals need blocking.
void frmsok::fyll_extrakriterier()
{
    struct Val {
        QComboBox* ruta;
        int titel;
        int lista;  // value list number, -1 for the speed picker
    };
    // Each row gives the box, the number of the data field that names it and the value list that
    // fills it. combo2format shows the title of field 2 in its first row, between dashes, and
    // below it the values of list 3.
    const std::array<Val, 12> val = {{
        {combo2hastighet, 31, -1},   {combo2ljud, 12, 2},          {combo2format, 2, 3},
        {combo2bildformat, 13, 4},   {combo2kategori, 20, 0},      {combo2subkategori, 21, 1},
        {combo2studio, 8, 6},        {combo2land, 9, 7},           {combo2nyckelord, 15, 10},
        {combo2videokvalitet, 24, 11}, {combo2åldersgräns, 25, 12}, {combo2färgfilm, 14, 13},
    }};
    for (const Val& v : val) {
        const QString titel = fälttitel(v.titel);
        v.ruta->clear();
        v.ruta->addItem(QStringLiteral("--") + titel + QStringLiteral("--"));
        v.ruta->setToolTip(titel);
        // The speed picker has no value list and gets its two fixed entries. The test must come
        // before the lookup, since -1 turned into size_t would be a huge index.
        if (v.lista < 0)
            v.ruta->addItems({QStringLiteral("SP"), QStringLiteral("LP")});
        else
            v.ruta->addItems(värdelistor().listor[size_t(v.lista)].värden());
        v.ruta->setCurrentIndex(0);
        // A title longer than the field shows its start.
        if (v.ruta->lineEdit())
            v.ruta->lineEdit()->setCursorPosition(0);
    }
}

// Both scales have six entries, so an index from 0 to 5 is valid in either: index 3 is "3" in one
// and "Bra" in the other. The setting is read at each opening, so a changed scale shows the next
// time.
void frmsok::fyll_betyg()
{
    combobetyg->clear();
    if (app().inställningar.nummerbetyg)
        combobetyg->addItems({QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5")});
    else
        combobetyg->addItems({QStringLiteral("Usel"), QStringLiteral("Dålig"), QStringLiteral("Godkänd"),
                              QStringLiteral("Bra"), QStringLiteral("Mycket bra"), QStringLiteral("Mästerverk")});
    combobetyg->setCurrentIndex(0);
}

// Column 1 of the hit list takes its header from data field 34, so it follows the title that field
// has at this opening.
void frmsok::datafält_setup() { träffar->sätt_rubrik(1, fälttitel(34)); }

void frmsok::listview_bakgrund()
{
    // Colours, font and the background picture as the program's lists show them.
    listutseende::ge_lista(ListView1);
}

// ---- Film list ----------------------------------------------------------------------------

void frmsok::visa_volymantal()
{
    // The number is that of the last read, so fillista must have been updated for the right folder
    // before this is called.
    lblkassettantal->setText(QStringLiteral("(Antal volymer: ") + QString::number(fillista.antal()) + u')');
}

void frmsok::combofilmlista_Click()
{
    // The box is disabled while all film lists are searched, and its index is negative while
    // nothing is chosen. In neither case is there one film list to switch to.
    if (!combofilmlista->isEnabled() || combofilmlista->currentIndex() < 0)
        return;
    frmsok_redigera& r = redigera();
    // Row and text are read before sätt_sökväg gives the other window a new folder, since its rows
    // may then change. The text is copied rather than the item kept, so it stays usable
    // afterwards.
    const int förra = r.lista->currentRow();
    const QString förra_rubrik = förra >= 0 ? r.lista->item(förra)->text() : QString();
    const QString mapp = filmlistor::filmlistmapp(combofilmlista->currentText());
    fillista.sätt_mapp(mapp);
    fillista.uppdatera();
    r.sätt_sökväg(mapp);
    // The field stays chosen when the new film list offers it.
    if (förra >= 0 && förra < r.lista->count() && r.lista->item(förra)->checkState() == Qt::Checked) {
        // Reached only if the row that was current before still exists and is ticked. The field is
        // then looked up by its old title, and if lista does not have it, -1 comes back and the
        // choice there is left alone.
        const int i = lista->findText(förra_rubrik, Qt::MatchExactly);
        if (i >= 0)
            lista->setCurrentIndex(i);
    }
    if (!chkallafilmlistor->isChecked())
        töm_träfflistan();
    visa_volymantal();
}

// The rows, the time line and the caption all describe the same search. They are cleared together,
// so that the window never shows the caption of one search above an empty or different list.
void frmsok::töm_träfflistan()
{
    träffar->töm();
    lbltid->clear();
    setWindowTitle(QStringLiteral("Sökning"));
}

void frmsok::chkallafilmlistor_Click()
{
    // Disabling the combo box also makes combofilmlista_Click return early, so the film list stays
    // as it was. The volumes of all lists are not counted here, hence the question mark. When the
    // tick is removed, the number comes from fillista, which still holds the chosen list.
    if (chkallafilmlistor->isChecked()) {
        combofilmlista->setEnabled(false);
        lblkassettantal->setText(QStringLiteral("(Antal volymer: ?)"));
    } else {
        combofilmlista->setEnabled(true);
        visa_volymantal();
    }
}

void frmsok::combosökfunktioner_Click()
{
    // The numbers follow the order in which Form_Load adds the entries. With nothing chosen the
    // index is -1 and the frame on show stays.
    const int i = combosökfunktioner->currentIndex();
    if (i == 0)
        funktionsplats->setCurrentWidget(framekopiera);
    else if (i == 1)
        funktionsplats->setCurrentWidget(frameradera);
}

void frmsok::SSTab1_Click()
{
    // The targets are read anew each time the third page comes up, so a film list added since then
    // is offered. No target is chosen afterwards, which makes the user pick one for each visit to
    // the page.
    if (SSTab1->currentIndex() != 2)
        return;
    {
        const QSignalBlocker b(combo_kopieraresultat);
        combo_kopieraresultat->clear();
        combo_kopieraresultat->addItems(filmlistor::mängd().namn);
        combo_kopieraresultat->setCurrentIndex(-1);
    }
    // The signals were blocked during the refill, so the handler is called once here to bring the
    // rest of the page in line with an empty choice.
    combo_kopieraresultat_Click();
    lbltips1->setVisible(chkallafilmlistor->isChecked());
}

void frmsok::mnuredigera_Click()
{
    frmsok_redigera& r = redigera();
    app().meddelanden().kör_modalt(r);
}

void frmsok::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Sökning")); }

// ---- Showing and closing ------------------------------------------------------------------

void frmsok::visa()
{
    Filmlistor& listor = filmlistor::mängd();
    if (combofilmlista->currentIndex() > 0)
        combofilmlista->setCurrentIndex(listor.valt);
    // Over the main window.
    if (QWidget* h = app().kommandon().kör(kommando::huvudfönstret)) {
        // Asking for the id makes Qt create the native window. Before that windowHandle() is null
        // for a window that has not been shown, and it could not be tied to the main window.
        winId();
        if (windowHandle())
            windowHandle()->setTransientParent(h->windowHandle());
    }
    // Prepares the window before it is shown, so it comes up filled.
    Form_Activate();
    app().meddelanden().kör_modalt(*this);
}

// The answer comes by way of app().filmbildmapp, which all callers share: a lookup here also
// changes what the rest of the program reads there. The value is returned as a copy, so a later
// lookup does not alter it. Command2_Click calls hämta_bildmapp again at closing.
QString frmsok::bildmapp_för(const QString& filmlista)
{
    QString namn = filmlista;
    Module2::hämta_bildmapp(namn);
    return app().filmbildmapp;
}

// Does all closing work, whether it starts from the button, the menu, Esc or the window's close
// box. While a long run is going on it does nothing, so the window cannot vanish under the loop.
void frmsok::Command2_Click()
{
    if (m_upptagen)
        return;
    förberett = false;
    Filmlistor& listor = filmlistor::mängd();
    bool ok = false;
    // Goes back to the film list from the opening if another has become current since. An empty
    // text gives ok as false, and the range test covers a set of film lists that has shrunk in the
    // meantime; in both cases the present choice stands.
    const int index = lblförvaldfilmlista.toInt(&ok);
    if (ok && index >= 0 && index < listor.namn.size() && index != listor.valt)
        listor.välj(index);
    // Hits of another film list cannot stand as the main window's selection.
    Filmlistdata& d = app().del<Filmlistdata>();
    if (fillista.mapp != d.fillista.mapp)
        d.töm_urval();
    // Comes after the possible switch of film list above, so the picture folder is looked up with
    // that choice already made.
    Module2::hämta_bildmapp();
    dölj();
}

void frmsok::dölj()
{
    // Tells closeEvent that a close event arriving during the hide is meant and should be
    // accepted. The base class is called by name because this window's own reject leads to
    // Command2_Click, which calls dölj again, without end.
    m_stänger = true;
    QDialog::reject();
    m_stänger = false;
}

void frmsok::reject()
{
    // Esc: "Avbryt" while a long loop runs, else "Stäng".
    if (m_upptagen)
        cmdavbryt_Click();
    else
        Command2_Click();
}

void frmsok::closeEvent(QCloseEvent* e)
{
    if (m_stänger) {
        e->accept();
        return;
    }
    // The close box does not close the window directly. The event is refused, and when nothing is
    // running Command2_Click does its work and then hides the window through dölj.
    e->ignore();
    if (!m_upptagen)
        Command2_Click();
}

// ---- Busy state ---------------------------------------------------------------------------

void frmsok::upptagen(bool ja, int max)
{
    m_upptagen = ja;
    // Cleared both at the start and at the end, so a cancel asked for in one run cannot stop the
    // next.
    app().avbryt_begärt = false;
    cmdavbryt->setVisible(ja);
    ProgressBar1->setVisible(ja);
    lbltid->setVisible(!ja);
    if (ja) {
        // A maximum of 0 gives a bar that shows activity without a share done, which suits a run
        // whose length is not known yet. A negative max is treated the same way.
        ProgressBar1->setRange(0, qMax(0, max));
        ProgressBar1->setValue(0);
    }
    // Disabling Frame1 and SSTab1 covers all controls inside them, and those that were disabled on
    // their own account stay so when the frames are enabled again. cmdavbryt is left out, as it
    // has to work during the run.
    for (QWidget* w : std::initializer_list<QWidget*>{Command3, cmdladdain_stäng, Command2, Command5, Command9, Command6,
                                                       Frame1, SSTab1})
        w->setEnabled(!ja);
    menyrad->setEnabled(!ja);
}

// Builds the callback a long run calls as it goes: it moves the bar first and then passes on the
// answer of the chosen cancel check. It keeps a pointer to this window, so it must not be called
// after the window is gone.
Volymvandring::Framsteg frmsok::framsteg(bool varje_steg)
{
    const Volymvandring::Framsteg vanlig = varje_steg ? avbryt_före_varje_steg() : avbryt_vid_begäran();
    return [this, vanlig](qint32 klara, qint32 totalt) {
        // The total can differ from the number given to upptagen, so the bar is adjusted to it
        // during the run. It is set only when it differs, which spares needless updates.
        if (ProgressBar1->maximum() != totalt)
            ProgressBar1->setMaximum(qMax(0, totalt));
        // Qt ignores a value outside the bar's range, which would leave the bar standing. A report
        // of 12 against a maximum of 10 is therefore shown as 10.
        ProgressBar1->setValue(qBound(0, klara, ProgressBar1->maximum()));
        return vanlig(klara, totalt);
    };
}

void frmsok::cmdavbryt_Click() { sökmotor::fråga_avbryt(); }
