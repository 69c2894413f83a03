/*
 * Shows the films of the film lists together in one table, with a last column, "Filmlista", naming
 * the list. visa opens the window modally, showEvent queues Form_Activate, and that builds the
 * columns and runs hämta_film_detaljerat. The load handles pending events while it works, so
 * m_laddar keeps other actions from starting inside it, and the shared flag avbryt_begärt carries
 * a wish to stop. Command2_Click copies the rows into the main list and sets chkmain, which opens
 * the export buttons and makes the closing steps update the main list.
 */
#include "frmfilmlista_alla.h"
#include "filmlistvy.h"
#include "laddning.h"

#include "listview/sammanstallning.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/listtext.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/textfil.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/kommandoknapp.h"
#include "core/ui/openfile.h"
#include "core/meddelanden.h"
#include "platform/twips.h"
#include "settings/kolumner.h"
#include "settings/ui/kolumnvy.h"
#include "settings/ui/listutseende_ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace listview;

namespace {

const QString k_filmlistkolumn = QStringLiteral("Filmlista");
constexpr double k_kolumnbredd = 400;  // twips, each column as built

// The one window, from its first use until its close box or the end of the program.
struct Sammanställningsfönster {
    // QPointer turns null by itself when the window is destroyed, by deleteLater or by its parent,
    // so the destructor never deletes it twice and visa can tell that a new one is needed.
    QPointer<frmfilmlista_alla> fönster;
    ~Sammanställningsfönster() { delete fönster.data(); }
};

} // namespace

frmfilmlista_alla::frmfilmlista_alla(QWidget* förälder) : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmfilmlista_alla"));
    setWindowTitle(QStringLiteral("Sammanställning av samtliga filmlistor"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    Label1 = new QLabel(QStringLiteral("Listan visar innehållet i samtliga filmlistor"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblfilmlistainfo = new QLabel(QStringLiteral("--------"), this);
    lblfilmlistainfo->setObjectName(QStringLiteral("lblfilmlistainfo"));

    filmlista2 = new QTableView(this);
    filmlista2->setObjectName(QStringLiteral("filmlista2"));
    modell = new Filmlistmodell(this);
    filmlista2->setModel(modell);
    filmlista2->setSelectionBehavior(QAbstractItemView::SelectRows);
    filmlista2->setSelectionMode(QAbstractItemView::SingleSelection);
    filmlista2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    filmlista2->setWordWrap(false);
    filmlista2->setShowGrid(false);
    filmlista2->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    filmlista2->verticalHeader()->hide();
    // Rows share one fixed height taken from the font, so the view need not measure each row of a
    // long table.
    filmlista2->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    filmlista2->verticalHeader()->setDefaultSectionSize(filmlista2->fontMetrics().height() + 4);
    filmlista2->horizontalHeader()->setSectionsMovable(true);
    filmlista2->horizontalHeader()->setSectionsClickable(true);
    filmlista2->horizontalHeader()->setHighlightSections(false);
    filmlista2->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Limits how many rows are measured when a column is fitted to its contents; the cost then
    // does not grow with the number of films.
    filmlista2->horizontalHeader()->setResizeContentsPrecision(200);

    auto knapp = [this](const QString& text, const char* namn) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromUtf8(namn));
        k->setAutoDefault(false);
        return k;
    };
    Command1 = knapp(QStringLiteral("&Stäng"), "Command1");
    QFont fet = Command1->font();
    fet.setBold(true);
    Command1->setFont(fet);
    cmdupdate = knapp(QStringLiteral("Uppdatera"), "cmdupdate");
    cmdavbryt = knapp(QStringLiteral("Avbryt"), "cmdavbryt");
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    Picture2->setStyleSheet(QStringLiteral("QFrame#Picture2 { background-color: rgb(0, 192, 192); }"));
    Label7 = new QLabel(QStringLiteral("Hjälp ->"), Picture2);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192); background: transparent;"));
    QFont fet_etikett = Label7->font();
    fet_etikett.setBold(true);
    Label7->setFont(fet_etikett);
    cmdhelp = new QToolButton(Picture2);
    cmdhelp->setObjectName(QStringLiteral("cmdhelp"));
    cmdhelp->setToolTip(QStringLiteral("Hjälp"));
    auto* hjälprad = new QHBoxLayout(Picture2);
    hjälprad->setContentsMargins(6, 0, 0, 0);
    hjälprad->addWidget(Label7);
    hjälprad->addStretch();
    hjälprad->addWidget(cmdhelp);
    Label2 = new QLabel(QStringLiteral("Exportera:"), this);
    Command2 = knapp(QStringLiteral("Kopiera lista"), "Command2");
    cmdhtml = knapp(QStringLiteral("Spara/Skriv ut"), "cmdhtml");
    cmdexcel = knapp(QStringLiteral("Export till MS Excel"), "cmdexcel");
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);

    auto* höger = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(cmdupdate),
                       static_cast<QWidget*>(cmdavbryt), static_cast<QWidget*>(Picture2),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(cmdhtml), static_cast<QWidget*>(cmdexcel)})
        höger->addWidget(w);
    höger->addStretch();
    auto* vänster = new QVBoxLayout;
    vänster->addWidget(Label1);
    vänster->addWidget(lblfilmlistainfo);
    vänster->addWidget(filmlista2, 1);
    auto* mitt = new QHBoxLayout;
    mitt->addLayout(vänster, 1);
    mitt->addLayout(höger);
    auto* allt = new QVBoxLayout(this);
    allt->addLayout(mitt, 1);
    allt->addWidget(ProgressBar);

    connect(Command1, &QPushButton::clicked, this, &frmfilmlista_alla::Command1_Click);
    connect(cmdupdate, &QPushButton::clicked, this, &frmfilmlista_alla::cmdupdate_Click);
    connect(cmdavbryt, &QPushButton::clicked, this, &frmfilmlista_alla::cmdavbryt_Click);
    connect(cmdhelp, &QToolButton::clicked, this, &frmfilmlista_alla::cmdhelp_Click);
    connect(Command2, &QPushButton::clicked, this, &frmfilmlista_alla::Command2_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &frmfilmlista_alla::cmdhtml_Click);
    connect(cmdexcel, &QPushButton::clicked, this, &frmfilmlista_alla::cmdexcel_Click);
    connect(filmlista2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &frmfilmlista_alla::filmlista2_ColumnClick);

    // The export buttons wait for the first copy and for their windows.
    kommandoknapp::följ_kommando(cmdhtml, kommando::visa_export.namnet(), [this] { return chkmain == 1; });
    kommandoknapp::följ_kommando(cmdexcel, kommando::visa_kalkylbladsexport.namnet(),
                                 [this] { return chkmain == 1; });

    // Comes last because it sets the icon of cmdhelp and takes the minimum size from the finished
    // layout.
    Form_Load();
}

frmfilmlista_alla::~frmfilmlista_alla() = default;

void frmfilmlista_alla::Form_Load()
{
    resize(twips::till_pixlar(7000), twips::till_pixlar(4965 - 510));
    setMinimumSize(minimumSizeHint());
    cmdhelp->setIcon(hjälpbild());
    // The main list's pictures, taken once: image 1 the picture indicator, image 2
    // the neutral one; no row here shows the lent picture.
    if (Filmlistvy* vy = finns_filmlistvy()) {
        modell->ikoner[0] = vy->modell->ikoner[0];
        modell->ikoner[1] = vy->modell->ikoner[1];
        modell->ikoner[2] = vy->modell->ikoner[1];
    }
    Module1::centrera_fönster(this);
}

// Fetches the names anew at each activation and refresh, so a load works from the film lists as
// they stand at that moment.
void frmfilmlista_alla::fyll_list1()
{
    list1 = filmlistor::mängd().namn;
}

void frmfilmlista_alla::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The window shows first; its load then runs with the window responsive.
    if (!aktiverad)
        QMetaObject::invokeMethod(this, &frmfilmlista_alla::Form_Activate, Qt::QueuedConnection);
}

void frmfilmlista_alla::Form_Activate()
{
    // Several show events can each queue a call before the first one runs; the flag lets only the
    // first through. stängningssteg clears it for the next opening.
    if (aktiverad)
        return;
    aktiverad = true;
    fyll_list1();
    // Done before the row check, so a changed font, colour or background also reaches a table that
    // keeps its earlier rows.
    listview_bakgrund();
    if (modell->radantal() > 0)
        return;  // hidden by "&Stäng" and shown again: the earlier rows stay
    bygg_kolumner();
    hämta_film_detaljerat();
}

// Starts over from the list names, and rebuilds the columns too, since the main list's headings
// may have changed since the last load.
void frmfilmlista_alla::cmdupdate_Click()
{
    if (m_laddar)
        return;
    filmlista2->hide();
    modell->töm();
    fyll_list1();
    listview_bakgrund();
    bygg_kolumner();
    hämta_film_detaljerat();
    filmlista2->show();
}

void frmfilmlista_alla::bygg_kolumner()
{
    QStringList rubriker;
    // The main list's headings come first and "Filmlista" is added after them: five headings there
    // give six columns here, with the film list at index 5. Without a main list, "Filmlista" is
    // the only column.
    if (Filmlistvy* vy = finns_filmlistvy())
        rubriker = vy->modell->rubriker();
    rubriker << k_filmlistkolumn;
    modell->töm();
    modell->sätt_rubriker(rubriker);
    QHeaderView* h = filmlista2->horizontalHeader();
    // Puts every column back in its built order, visible and at the starting width, as the user or
    // an earlier load may have moved or hidden it. Positions are settled from the left: the order
    // 2, 0, 1 becomes 0, 2, 1 at k = 0 and 0, 1, 2 at k = 1.
    for (int k = 0; k < h->count(); ++k) {
        if (h->visualIndex(k) != k)
            h->moveSection(h->visualIndex(k), k);
        h->showSection(k);
        h->resizeSection(k, twips::till_pixlar(k_kolumnbredd));
    }
}

void frmfilmlista_alla::listview_bakgrund()
{
    filmlista2->hide();
    filmlista2->setShowGrid(false);
    filmlista2->setSelectionBehavior(QAbstractItemView::SelectRows);
    filmlista2->horizontalHeader()->setSectionsMovable(true);
    const listutseende::Listutseende u = listutseende::aktuellt();
    listutseende::ge_teckensnitt_och_färger(filmlista2, u);
    // Has to follow the font change above, because the row height is computed from the table's
    // current font.
    filmlista2->verticalHeader()->setDefaultSectionSize(filmlista2->fontMetrics().height() + 4);
    filmlista2->show();
    if (!u.bakgrundsbild.isEmpty() && QFileInfo(u.bakgrundsbild).isFile())
        listutseende::sätt_bakgrundsbild(filmlista2, u.bakgrundsbild);
}

// Loads the films of list1 and fills the table in one go at the end. The table stays hidden
// meanwhile, and only cmdavbryt among the command buttons is usable. Since framsteg runs pending
// events, m_laddar is set before anything else and cleared after the buttons are restored.
void frmfilmlista_alla::hämta_film_detaljerat()
{
    if (m_laddar)
        return;
    m_laddar = true;
    filmlista2->hide();
    modell->töm();
    cmdavbryt->show();
    // The other buttons wait for the load: none of them may start inside it.
    for (QWidget* w : {static_cast<QWidget*>(cmdupdate), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command1), static_cast<QWidget*>(cmdhtml),
                       static_cast<QWidget*>(cmdexcel)})
        w->setEnabled(false);
    // A request to stop left over from earlier would otherwise end this load at its first progress
    // call.
    app().avbryt_begärt = false;
    ProgressBar->setValue(0);
    ProgressBar->show();

    const Radinställningar r = Radinställningar::från(app().inställningar);
    QElapsedTimer senast;
    senast.start();
    QString visad_lista;
    // Pending events run a few times a second (and before each film list), so the
    // window stays responsive and "Avbryt" is heard at once.
    auto framsteg = [&](const QString& lista, qint32 klara, qint32 totalt) {
        // A new list name restarts the bar. With 300 films the maximum becomes 300, and a call
        // with klara at 150 puts the bar at half. If the total changes within the same list, only
        // the maximum is adjusted.
        if (lista != visad_lista) {
            visad_lista = lista;
            if (totalt > 0)
                ProgressBar->setMaximum(totalt);
            ProgressBar->setValue(0);
        } else if (totalt > 0 && ProgressBar->maximum() != totalt) {
            ProgressBar->setMaximum(totalt);
        }
        // The 30 ms gap limits redrawing and event handling to about 33 times a second, however
        // fast the films arrive; klara == 0 gets through at once.
        if (senast.elapsed() >= 30 || klara == 0) {
            if (totalt > 0)
                ProgressBar->setValue(klara);
            QCoreApplication::processEvents();
            senast.restart();
        }
        // Checked right after the events have run, since a click on "Avbryt" is delivered there.
        // The flag is cleared as it is used, so one request stops one load.
        if (app().avbryt_begärt) {
            app().avbryt_begärt = false;
            return false;
        }
        return true;
    };
    Timglas timglas;
    Sammanställning s = ladda_sammanställning(list1, r, framsteg);
    timglas.släpp();

    modell->börja_fyllning();
    modell->lägg_till(std::move(s.rader));
    modell->avsluta_fyllning();
    // Needs the rows in place, because it fits the column widths to their contents.
    fixa_valda_columner();
    filmlista2->show();
    lblfilmlistainfo->setText(s.antalsrad());
    ProgressBar->hide();
    cmdavbryt->hide();
    for (QWidget* w : {static_cast<QWidget*>(cmdupdate), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command1)})
        w->setEnabled(true);
    // The export buttons are not simply enabled like the three above: their own condition is asked
    // again, so they stay shut until a copy has set chkmain.
    kommandoknapp::uppdatera(cmdhtml);
    kommandoknapp::uppdatera(cmdexcel);
    m_laddar = false;

    // The message waits until the table, the buttons and m_laddar are back in their idle state.
    if (!s.fel.isEmpty()) {
        app().meddelanden().msgbox(ui::listtext(QStringLiteral("Ett fel uppstod under inladdning av filmfiler.\n\n"), s.fel),
                                   ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Kinovalvet - Felmeddelande"));
    }
}

void frmfilmlista_alla::kolumnordning_laddain()
{
    if (app().inställningar.listläge == 1)
        return;
    auto& s = app().del<Kolumnval>();
    // Kolumnval is shared through app(), so the old order is dropped first; if no file can be
    // read, the order is left empty rather than stale.
    s.kolumnorder.clear();
    const QString ordningsfil = QStringLiteral("kolumnordning.ini");
    QString fil = app().aktuell_filmlistmapp + ordningsfil;
    if (!QFileInfo::exists(fil) && !QFileInfo::exists(filmlistor::filmermapp() + ordningsfil))
        fil = app().programmapp + ordningsfil;
    try {
        if (!QFileInfo(fil).isFile())
            return;
        s.kolumnorder = textfil::läs_rader(fil);
    } catch (const Fel&) {
        return;  // a missing or unreadable order file ends this without a message
    }
    // The main list's columns take the file's order; "Filmlista" stays last.
    QHeaderView* h = filmlista2->horizontalHeader();
    // Leaves out "Filmlista", the last logical column. When it is the only one there is nothing to
    // arrange.
    const int antal = h->count() - 1;
    if (antal <= 0)
        return;
    QStringList poster;
    for (const QString& rad : s.kolumnorder)
        if (!rad.isEmpty())
            poster << rad;
    // Entry p is the logical column that belongs at position p. With 2, 0, 1 and "Filmlista" as
    // column 3, the first step gives 2, 0, 1, 3 and the remaining steps find their columns already
    // in place.
    const std::vector<int> ordning = Module2::kolumnordning_från(poster, antal);
    for (int p = 0; p < int(ordning.size()); ++p)
        if (h->visualIndex(ordning[size_t(p)]) != p)
            h->moveSection(h->visualIndex(ordning[size_t(p)]), p);
    if (h->visualIndex(antal) != antal)
        h->moveSection(h->visualIndex(antal), antal);
}

void frmfilmlista_alla::fixa_valda_columner()
{
    try {
        kolumnordning_laddain();
        auto& s = app().del<Kolumnval>();
        // The film title is switched on in the shared selection whatever the user chose, so the
        // loop below cannot hide it.
        s.urval[k_kolumn_filmtitel] = true;
        QHeaderView* h = filmlista2->horizontalHeader();
        // Shown before they are measured, so that a column hidden by an earlier pass and chosen
        // since then appears again with a fitting width.
        for (int k = 0; k < h->count(); ++k)
            h->showSection(k);
        // Fits the widths once instead of setting a lasting resize mode, so the user can still
        // drag them afterwards.
        h->resizeSections(QHeaderView::ResizeToContents);
        const Listläge läge = aktuellt_listläge();
        const int antal = h->count() - 1;  // the film-list column is never hidden
        for (int k = 0; k < antal; ++k) {
            // The same position can mean different columns in different list modes, so k is
            // translated to a column number before the selection is asked. A number outside 0 to
            // k_antal_kolumner - 1 leaves the column visible. k is a logical index, so the order
            // set above does not matter.
            const int nr = Module2::kolumnnummer_för(läge, k);
            if (nr >= 0 && nr < k_antal_kolumner && !s.urval[size_t(nr)])
                h->hideSection(k);
        }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då valda kolumner togs bort"),
                                    QStringLiteral("Filmlista alla, fixa valda kolumner"));
    }
}

// A click on another column keeps the current direction, and a repeated click turns it. From
// column 2 ascending, clicking 2 gives descending, clicking 3 stays descending, and clicking 3
// again gives ascending.
void frmfilmlista_alla::filmlista2_ColumnClick(int kolumn)
{
    if (m_laddar)
        return;
    sorteringskolumn = kolumn;
    Qt::SortOrder ordning = modell->sorteringsordning();
    if (kolumn == förra_kolumnen)
        ordning = ordning == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
    modell->sätt_sortering(kolumn, ordning, true);
    förra_kolumnen = kolumn;
}

// Runs from inside the load's event handling, so the load stands still while the question is open.
// It only sets the flag; framsteg reads it once the events are done.
void frmfilmlista_alla::cmdavbryt_Click()
{
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta inladdningen av filmer?"), ui::Knappar::JaNej,
                                   ui::Ikon::Fråga, QStringLiteral("Avbryta?")) == ui::Svar::Ja)
        app().avbryt_begärt = true;
}

void frmfilmlista_alla::Command2_Click()
{
    if (m_laddar)
        return;
    // Set before the two updates, because both buttons ask for chkmain == 1 when they decide
    // whether they can be used.
    chkmain = 1;
    kommandoknapp::uppdatera(cmdhtml);
    kommandoknapp::uppdatera(cmdexcel);
    Timglas timglas;
    try {
        Filmlistvy& vy = filmlistvy();
        Filmlistmodell& huvud = *vy.modell;
        // Serves both as the number of columns to copy and as the index of "Filmlista", which is
        // the last one.
        const int kolumner = modell->columnCount() - 1;  // all but "Filmlista"
        huvud.töm();
        huvud.sätt_rubriker(modell->rubriker().mid(0, kolumner));
        QHeaderView* h = vy.filmlista2->horizontalHeader();
        // The main list may have moved or hidden columns, so its header is put back in logical
        // order with everything visible before the copied rows arrive.
        for (int k = 0; k < h->count(); ++k) {
            if (h->visualIndex(k) != k)
                h->moveSection(h->visualIndex(k), k);
            h->showSection(k);
            h->resizeSection(k, h->defaultSectionSize());
        }
        std::vector<Listrad> rader;
        rader.reserve(size_t(modell->radantal()));
        QStringList texter;
        for (int r = 0; r < modell->radantal(); ++r) {
            const Listrad& rad = modell->rad(r);
            texter.clear();
            // The main list has no film-list column, so the name joins the first text: "Solaris"
            // from the list "Klassiker" becomes "Solaris / Klassiker". The loop then starts at
            // column 1.
            texter << rad.kolumntext(0) + QStringLiteral(" / ") + rad.kolumntext(kolumner);
            for (int k = 1; k < kolumner; ++k)
                texter << rad.kolumntext(k);
            rader.emplace_back(texter, 0);  // icons are not copied
        }
        huvud.börja_fyllning();
        huvud.lägg_till(std::move(rader));
        huvud.avsluta_fyllning();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Filmlista alla"));
    }
}

void frmfilmlista_alla::cmdhtml_Click()
{
    // The flag is shared by the whole program; clearing it keeps an old request to stop from
    // reaching the export.
    app().avbryt_begärt = false;
    app().kommandon().kör(kommando::visa_export);
}

void frmfilmlista_alla::cmdexcel_Click()
{
    app().avbryt_begärt = false;
    app().kommandon().kör(kommando::visa_kalkylbladsexport);
}

void frmfilmlista_alla::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Sammanställning av filmlistor")); }

// Shared by "Stäng" and the close box. After a copy the main list holds this window's rows, so it
// is updated again here. A failure is reported and caught, and the window still closes.
void frmfilmlista_alla::stängningssteg()
{
    aktiverad = false;
    if (chkmain == 1) {
        int volym = 0, film = 0;
        try {
            Module1::uppdatera_filmlista(volym, film);
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Filmlista alla"));
        }
    }
}

// Only hides the window: the object and its rows remain, so the next opening shows them without a
// new load.
void frmfilmlista_alla::Command1_Click()
{
    if (m_laddar)
        return;
    stängningssteg();
    done(QDialog::Rejected);
}

// QDialog calls this for Esc. The base version is not called, so Esc never closes the window;
// during a load it asks the same question as "Avbryt".
void frmfilmlista_alla::reject()
{
    // Esc is the cancel button's, and it shows only while a load runs.
    if (m_laddar && !cmdavbryt->isHidden())
        cmdavbryt_Click();
}

void frmfilmlista_alla::closeEvent(QCloseEvent* e)
{
    // Unlike "Avbryt", the close box asks no question; once the load has stopped, the window has
    // to be closed again.
    if (m_laddar) {
        // A load in progress is asked to stop first; the window stays.
        app().avbryt_begärt = true;
        e->ignore();
        return;
    }
    // A window already hidden by "Stäng" has been through these steps, so they are not run a
    // second time.
    if (isVisible())
        stängningssteg();
    done(QDialog::Rejected);
    e->accept();
    // The close box discards the window: the next opening starts anew.
    deleteLater();
}

// Reuses the window hidden by "Stäng" and builds a new one on first use or after the close box.
// The window active at that moment becomes its parent and stays so for as long as this window
// exists.
void frmfilmlista_alla::visa()
{
    auto& del = app().del<Sammanställningsfönster>();
    if (!del.fönster)
        del.fönster = new frmfilmlista_alla(QApplication::activeWindow());
    app().meddelanden().kör_modalt(*del.fönster);
}
