/*
 * Shows the main list as a table with quick search, sorting, two list modes and an information box
 * that follows the selected row. Selection changes from the mouse, the keys, a search or the
 * resting pointer meet in följ_markeringen, which decides whether the volume is read again. Header
 * clicks and sort commands go through the index of a hidden combo box, whose change signal does
 * the sorting. Signals from the film list data, the program settings and the data fields reload
 * the rows, restyle the table or rename headers. The single widget is made on first demand by
 * filmlistvy(), after the shared Filmlistdata it relies on.
 */
#include "filmlistvy.h"
#include "laddning.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/kommandon.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/timglas.h"
#include "settings/programinstallningar.h"
#include "settings/ui/inforuta_vy.h"
#include "valuelists/datafalt.h"
#include "core/meddelanden.h"
#include "settings/kolumner.h"
#include "settings/listutseende.h"
#include "settings/ui/listutseende_ui.h"
#include "settings/ui/kolumnvy.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

// ---- Model with icons -------------------------------------------------------

QVariant Filmlistmodell::data(const QModelIndex& index, int roll) const
{
    // Icons appear in column 0 only. The row's number counts from 1 and the array from 0, so
    // IkonNeutral (2) takes ikoner[1]; a number outside 1 to 3 shows no icon.
    if (roll == Qt::DecorationRole) {
        if (!index.isValid() || index.column() != 0)
            return {};
        const int nr = Listmodell::data(index, IkonRoll).toInt();
        if (nr >= 1 && nr <= 3)
            return ikoner[size_t(nr - 1)];
        return {};
    }
    return Listmodell::data(index, roll);
}

// ---- The list ---------------------------------------------------------------

Filmlista2::Filmlista2(QWidget* förälder) : QTableView(förälder)
{
    setObjectName(QStringLiteral("filmlista2"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Fixed row heights keep a list of many thousand rows fast.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows do not follow the font by themselves, so whoever changes the font must set this
    // height again, as fixa_filmlista and ta_utseende do.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Widths to contents measure the rows in view and this many more.
    horizontalHeader()->setResizeContentsPrecision(200);
    // Each pointer move restarts this single-shot timer, so a row is selected only once the
    // pointer has rested for 400 ms, not while it crosses the list.
    m_vila.setSingleShot(true);
    m_vila.setInterval(400);
    connect(&m_vila, &QTimer::timeout, this, [this] {
        // The row is looked up when the timer fires, so the one now under the point counts even if
        // the list scrolled meanwhile; empty space leaves the selection alone.
        const QModelIndex i = indexAt(m_punkt);
        if (i.isValid() && selectionModel())
            selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

int Filmlista2::sizeHintForColumn(int kolumn) const
{
    // QTableView adds a pixel for the grid line only when the grid shows. Adding it here otherwise
    // gives the same width either way, and the cap keeps one very long text from pushing the other
    // columns out of view.
    const int innehåll = QTableView::sizeHintForColumn(kolumn) + (showGrid() ? 0 : 1);
    return std::min(innehåll, största_innehållsbredd());
}

int Filmlista2::största_innehållsbredd() const
{
    return fontMetrics().averageCharWidth() * k_största_innehållsbredd_tecken;
}

void Filmlista2::sätt_följ_markör(bool på)
{
    m_följ = på;
    // The viewport is what receives the mouse in a scroll area, so tracking must be set there too;
    // without it moves arrive only with a button held, which mouseMoveEvent ignores. Switching off
    // also drops a selection still waiting.
    setMouseTracking(på);
    viewport()->setMouseTracking(på);
    if (!på)
        m_vila.stop();
}

void Filmlista2::mouseMoveEvent(QMouseEvent* e)
{
    if (m_följ && e->buttons() == Qt::NoButton) {
        m_punkt = e->position().toPoint();
        m_vila.start();
    }
    QTableView::mouseMoveEvent(e);
}

void Filmlista2::leaveEvent(QEvent* e)
{
    // Without this, a pointer that has already left the list would still select the last row it
    // passed.
    m_vila.stop();
    QTableView::leaveEvent(e);
}

// ---- The view ---------------------------------------------------------------

namespace {

QIcon tom_ikon()
{
    // A transparent picture, unlike a null icon, takes up room, so the texts of column 0 start at
    // the same place with and without a visible icon.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    return QIcon(p);
}

} // namespace

Filmlistvy::Filmlistvy(QWidget* förälder) : QWidget(förälder)
{
    setObjectName(QStringLiteral("filmlistvy"));
    auto* lodrät = new QVBoxLayout(this);
    lodrät->setContentsMargins(0, 0, 0, 0);
    lodrät->setSpacing(2);

    sökfält = new QWidget(this);
    auto* sökrad = new QHBoxLayout(sökfält);
    sökrad->setContentsMargins(0, 0, 0, 0);
    txtsök = new QLineEdit(sökfält);
    txtsök->setObjectName(QStringLiteral("txtsök"));
    // This is real text, which txtsök_GotFocus recognises and clears. It is set before textChanged
    // is connected, so building the view starts no search.
    txtsök->setText(listview::k_sök_platshållare);
    txtsök->setToolTip(QStringLiteral("Sök filmtitel"));
    cmdsöknästa = new QToolButton(sökfält);
    cmdsöknästa->setObjectName(QStringLiteral("cmdsöknästa"));
    cmdsöknästa->setArrowType(Qt::RightArrow);
    cmdsöknästa->setToolTip(QStringLiteral("Sök nästa"));
    sökrad->addWidget(txtsök, 1);
    sökrad->addWidget(cmdsöknästa);
    lodrät->addWidget(sökfält);

    filmlista2 = new Filmlista2(this);
    modell = new Filmlistmodell(this);
    // setModel creates the selection model that the connections further down attach to, so it has
    // to come first.
    filmlista2->setModel(modell);
    lodrät->addWidget(filmlista2, 1);

    auto* nederst = new QHBoxLayout;
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->hide();
    cmdavbryt = new QPushButton(QStringLiteral("avbryt"), this);
    cmdavbryt->setObjectName(QStringLiteral("cmdavbryt"));
    cmdavbryt->hide();
    nederst->addWidget(ProgressBar, 1);
    nederst->addWidget(cmdavbryt);
    lodrät->addLayout(nederst);

    // Never shown by this code: it holds the column titles, and a change of its index is what runs
    // combosortering_Click.
    combosortering = new QComboBox(this);
    combosortering->setObjectName(QStringLiteral("combosortering"));
    combosortering->hide();

    m_esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_esc->setContext(Qt::WindowShortcut);
    // The shortcut covers the whole window, so it is enabled only together with the cancel button,
    // in visa_avbryt; otherwise it would take Esc from everything else there.
    m_esc->setEnabled(false);

    QStyle* s = style();
    sätt_ikoner(s->standardIcon(QStyle::SP_FileDialogContentsView), tom_ikon(),
                s->standardIcon(QStyle::SP_DirHomeIcon));

    connect(filmlista2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { filmlista2_ColumnClick(k); });
    connect(combosortering, &QComboBox::currentIndexChanged, this, [this](int) { combosortering_Click(); });
    connect(txtsök, &QLineEdit::textChanged, this, [this] { txtsök_Change(); });
    connect(txtsök, &QLineEdit::returnPressed, this, [this] { txtsök_KeyPress(13); });
    // eventFilter reads filmlista2 for every event it gets, so no filter may be installed before
    // the list exists.
    txtsök->installEventFilter(this);
    connect(cmdsöknästa, &QToolButton::clicked, this, [this] { cmdsöknästa_Click(); });
    connect(cmdavbryt, &QPushButton::clicked, this, [this] { cmdavbryt_Click(); });
    connect(m_esc, &QShortcut::activated, this, [this] {
        if (cmdavbryt && !cmdavbryt->isHidden())
            cmdavbryt_Click();
    });

    // The list's own events: double click, Enter, row click and right click.
    connect(filmlista2, &QAbstractItemView::doubleClicked, this, [this] { filmlista2_DblClick(); });
    connect(filmlista2, &QAbstractItemView::clicked, this, [this] { filmlista2_ItemClick(); });
    filmlista2->installEventFilter(this);
    filmlista2->viewport()->installEventFilter(this);
    // The information box shows the selected row, whatever moved the selection.
    connect(filmlista2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { följ_markeringen(); });
    connect(filmlista2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { följ_markeringen(); });
    // New rows may hold other contents under the same numbers: the next
    // selection reads its volume again.
    connect(modell, &QAbstractItemModel::modelReset, this, [this] { senaste_inforad = {}; });
    // A row rebuilt in place (a loan, a save) may say something new about the
    // volume on disk; a change of icons alone does not.
    connect(modell, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& från, const QModelIndex& till, const QList<int>& roller) {
                if (!roller.isEmpty() && !roller.contains(Qt::DisplayRole))
                    return;
                // The selected row keeps its volume and film number when rebuilt, so the
                // comparison in följ_markeringen would skip it; true forces the new reading.
                const int r = vald_rad();
                if (r >= från.row() && r <= till.row())
                    följ_markeringen(true);
            });

    Module2::registrera_huvudlista(filmlista2->horizontalHeader());
    skapa_kolumnrubriker();
    fixa_filmlista();
    följ_ägarna();
}

void Filmlistvy::följ_ägarna()
{
    // A switch of film list empties the list and loads the new one, unless the
    // start-up defers the load.
    connect(&data(), &Filmlistdata::filmlista_vaxlad, this, [this] {
        // Emptied before the test for a deferred load, so rows of the former film list do not
        // linger under the new one.
        modell->töm();
        if (data().laddning_uppskjuten != 0)
            return;
        // Exceptions must not leave a slot and pass through Qt's event handling, so the failure
        // ends here as a message.
        try {
            Module1::ladda_filmlista();
        } catch (const Fel& fel) {
            // The switch itself is done; the load's failure is reported as the
            // switch's.
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod vid växling av filmlista"),
                                        QStringLiteral("Main, load"));
        }
    });
    // The settings windows: the list look, the background picture, and the list
    // hidden while its settings change.
    Programinstallningar& p = programinställningar();
    connect(&p, &Programinstallningar::listutseende_andrat, this, [this](bool kolumnbredd) { ta_utseende(kolumnbredd); });
    connect(&p, &Programinstallningar::bakgrundsbild_andrad, this,
            [this](const QString& sökväg) { sätt_bakgrundsbild(sökväg); });
    connect(&p, &Programinstallningar::huvudlista_visas, this, [this](bool synlig) { filmlista2->setVisible(synlig); });
    // Titles edited in the data-field window name the sort drop-down's entries,
    // and the headers take each changed title at once.
    connect(&app().del<Datafalt>(), &Datafalt::redigering_klar, this, [this] { fyll_sorteringslista(); });
    connect(&app().del<Datafalt>(), &Datafalt::titel_andrad, this, [this](int n) { datafält_titel_ändrad(n); });
}

Filmlistvy::~Filmlistvy() = default;

void Filmlistvy::visa_volyminfo()
{
    // The row is remembered before it is read: if the reading throws, further signals about the
    // same row do not try it again, while a forced reading still does.
    senaste_inforad = {markerad_rad_text(), markerad_rad_filmnummer()};
    Module2::visa_volyminfo(senaste_inforad.volym, senaste_inforad.film);
}

void Filmlistvy::följ_markeringen(bool läs_om)
{
    // While the view is held still, a key repeats or a load runs, the call is dropped and not
    // queued. Whoever ends such a state has to call again, as eventFilter does when the key is let
    // go.
    if (m_stilla > 0 || m_tangent_upprepas || data().laddar)
        return;
    const Inforad rad{markerad_rad_text(), markerad_rad_filmnummer()};
    // A list with rows but none selected keeps what the box shows.
    if (rad.volym.isEmpty() && modell->radantal() > 0)
        return;
    // One move of the selection can raise both currentRowChanged and selectionChanged. The first
    // call reads the volume and the second finds the same volume and film number and stops here.
    const bool annan = rad != senaste_inforad;
    if (!annan && !läs_om)
        return;
    {
        Timglas timglas;
        try {
            visa_volyminfo();
        } catch (const Fel&) {
            // The information box shows its own errors; a failing step of
            // the person frame leaves the box as it is.
        }
    }
    // Sent even when the reading failed, but not for a forced reading of the same row.
    if (annan)
        Q_EMIT infovolym_visad();
}

Filmlistdata& Filmlistvy::data() const { return app().del<Filmlistdata>(); }

bool Filmlistvy::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtsök && e->type() == QEvent::FocusIn)
        txtsök_GotFocus();
    if (o == filmlista2 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only the first Enter press opens the handler and is consumed; repeats from a held Enter
        // fall through and count as a held key like the others.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
            filmlista2_KeyPress(13);
            return true;
        }
        // While a key is held the rows fly past: the box reads the row where
        // the key is let go, not every row on the way.
        m_tangent_upprepas = k->isAutoRepeat();
    }
    if (o == filmlista2 && e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
        // The exchange reads and clears the flag in one step, so a short key press, which never
        // set it, triggers nothing here.
        if (std::exchange(m_tangent_upprepas, false))
            filmlista2_ItemClick();
    }
    // A key let go elsewhere (a message came up while it was held): the box
    // shows where the key left the selection and follows the next click.
    if (o == filmlista2 && e->type() == QEvent::FocusOut && std::exchange(m_tangent_upprepas, false))
        följ_markeringen();
    // A flag left over from a held key would make följ_markeringen ignore the row this press
    // selects, so it is cleared before the table sees the press.
    if (o == filmlista2->viewport() && e->type() == QEvent::MouseButtonPress)
        m_tangent_upprepas = false;
    if (o == filmlista2->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            filmlista2_MouseDown(m->button(), m->modifiers(), m->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Filmlistvy::sätt_ikoner(const QIcon& bild, const QIcon& neutral, const QIcon& person)
{
    modell->ikoner = {bild, neutral, person};
    // Naming the decoration role alone repaints column 0 and keeps the dataChanged handler from
    // reading the selected volume again.
    if (modell->radantal() > 0)
        Q_EMIT modell->dataChanged(modell->index(0, 0), modell->index(modell->radantal() - 1, 0),
                                   {Qt::DecorationRole});
}

// ---- Rows ---------------------------------------------------------------------

void Filmlistvy::skapa_kolumnrubriker()
{
    // The list is shown again only if it was not hidden before, since the settings windows may be
    // keeping it hidden. isHidden is asked because isVisible is also false while the parent has
    // not been shown, as in the constructor.
    const bool synlig = !filmlista2->isHidden();
    filmlista2->hide();
    modell->sätt_rubriker(Module2::kolumnrubriker(aktuellt_listläge()));
    Module2::skapa_kolumnrubriker(*filmlista2->horizontalHeader());
    if (synlig)
        filmlista2->show();
}

void Filmlistvy::datafält_titel_ändrad(int datafältsnummer)
{
    const Listläge läge = aktuellt_listläge();
    // The search does not stop at the first match, so every column that shows this data field gets
    // the new title.
    for (int kolumn = 0; kolumn < modell->rubriker().size(); ++kolumn)
        if (Module2::kolumnens_datafält(Module2::kolumnnummer_för(läge, kolumn)) == datafältsnummer)
            modell->sätt_rubrik(kolumn, fälttitel(datafältsnummer));
}

int Filmlistvy::vald_rad() const
{
    QItemSelectionModel* s = filmlista2->selectionModel();
    if (!s)
        return -1;
    // The current index can remain on a row that is no longer selected, so it counts only when its
    // row is; otherwise the first selected row is taken, or -1 when there is none.
    const QModelIndex c = s->currentIndex();
    if (c.isValid() && s->isRowSelected(c.row(), QModelIndex()))
        return c.row();
    const QModelIndexList valda = s->selectedRows();
    return valda.isEmpty() ? -1 : valda.first().row();
}

void Filmlistvy::välj_rad(int rad)
{
    if (rad < 0 || rad >= modell->radantal())
        return;
    filmlista2->selectionModel()->setCurrentIndex(
        modell->index(rad, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Filmlistvy::visa_rad(int rad)
{
    if (rad < 0 || rad >= modell->radantal())
        return;
    // Only the vertical position follows; the columns stay where the user has them.
    const int x = filmlista2->horizontalScrollBar()->value();
    filmlista2->scrollTo(modell->index(rad, 0));
    filmlista2->horizontalScrollBar()->setValue(x);
}

QString Filmlistvy::markerad_rad_text() const
{
    const int r = vald_rad();
    return r < 0 ? QString() : modell->rad(r).kolumntext(0);
}

QString Filmlistvy::markerad_rad_filmnummer() const
{
    const int r = vald_rad();
    return r < 0 ? QString() : modell->rad(r).kolumntext(listview::k_filmnrkolumn);
}

// ---- Sorting ------------------------------------------------------------------

void Filmlistvy::fyll_sorteringslista()
{
    // Clearing and filling would otherwise send index changes, and each of those would sort the
    // list.
    const QSignalBlocker tyst(combosortering);
    combosortering->clear();
    combosortering->addItems(modell->rubriker());
    // Adding entries to an empty combo box selects the first. With none selected, a later choice
    // of column 0 is still a change and sends its signal.
    combosortering->setCurrentIndex(-1);
}

void Filmlistvy::filmlista2_ColumnClick(int kolumn)
{
    if (combosortering->count() == 0)
        fyll_sorteringslista();
    // A second click on the same header would not change the index and so send nothing. Going by
    // way of -1, which combosortering_Click ignores, makes every click count.
    combosortering->setCurrentIndex(-1);
    combosortering->setCurrentIndex(kolumn);
}

void Filmlistvy::combosortering_Click()
{
    const int i = combosortering->currentIndex();
    if (i < 0)
        return;
    // Choosing the same column again turns the order, while another column keeps the present one:
    // after column 3 ascending, a click on 3 gives descending, and a click on 5 then sorts 5
    // descending as well.
    Qt::SortOrder ordning = modell->sorteringsordning();
    if (i == data().förra_sorteringskolumn)
        ordning = ordning == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    data().lblsortering = QStringLiteral("Sortering: ") + combosortering->itemText(i) +
                          (ordning == Qt::AscendingOrder ? QStringLiteral(" - stigande") : QStringLiteral(" - fallande"));
    data().meddela_statusrad();
    modell->sätt_sortering(i, ordning, true);
    if (app().inställningar.ensurevisible)
        visa_rad(vald_rad());
    data().förra_sorteringskolumn = i;
}

void Filmlistvy::mnuensurevisible_Click()
{
    inställningar().sätt_ensurevisible(!app().inställningar.ensurevisible);
    Q_EMIT menyval_andrade();
}

void Filmlistvy::sortera_filmlista(int kolumn, int ordning)
{
    if (combosortering->count() == 0)
        fyll_sorteringslista();
    // Setting the index already sorts through combosortering_Click, perhaps in the turned order.
    // The explicit sort below then fixes the order asked for, where 1 is descending and any other
    // value ascending. A column the list lacks leaves the index at -1 and the sort as it was.
    combosortering->setCurrentIndex(-1);
    combosortering->setCurrentIndex(kolumn);
    const int i = combosortering->currentIndex();
    if (i < 0)
        return;
    const Qt::SortOrder o = ordning == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    modell->sätt_sortering(i, o, true);
    data().lblsortering = QStringLiteral("Sortering: ") + combosortering->itemText(i) +
                          (o == Qt::AscendingOrder ? QStringLiteral(" - stigande") : QStringLiteral(" - fallande"));
    data().meddela_statusrad();
}

void Filmlistvy::sortering_efter_lägesbyte()
{
    // The sort stays on its column when the new mode has one at that place; a
    // column the mode does not have sorts nothing, so the rows then come in
    // volume order and the sort is switched off to say so.
    const QStringList& rubriker = modell->rubriker();
    if (rubriker.isEmpty())
        return;
    // Sorted on column 12 in detailed mode, a change to the 7 simple columns meets 12 >= 7 and
    // goes back to column 0, unsorted.
    if (modell->sorteringsnyckel() >= rubriker.size()) {
        modell->sätt_sortering(0, Qt::AscendingOrder, false);
        data().förra_sorteringskolumn = 0;
    }
    if (modell->sorterad())
        data().lblsortering = QStringLiteral("Sortering: ") + rubriker[modell->sorteringsnyckel()] +
                              (modell->sorteringsordning() == Qt::AscendingOrder ? QStringLiteral(" - stigande")
                                                                                  : QStringLiteral(" - fallande"));
    else
        data().lblsortering = QStringLiteral("Sortering: ") + rubriker.front();
    data().meddela_statusrad();
}

// ---- Quick search -------------------------------------------------------------

void Filmlistvy::txtsök_Change() { sök_från(0); }

void Filmlistvy::txtsök_GotFocus()
{
    if (txtsök->text() == listview::k_sök_platshållare)
        txtsök->clear();
}

void Filmlistvy::txtsök_KeyPress(int tecken)
{
    if (tecken == 13)
        filmlista2->setFocus();
}

void Filmlistvy::cmdsöknästa_Click()
{
    const int r = vald_rad();
    // Starts below the selected row and does not wrap: from the last row the loop finds nothing to
    // test, and the text takes the miss colour.
    sök_från(r < 0 ? 0 : r + 1);
}

bool Filmlistvy::sök_från(int start)
{
    // Pending events run every so many rows, so the user can keep typing; a
    // change of the text starts a new search, which ends this one.
    constexpr int k_händelseintervall = 256;
    // Typing during processEvents calls this method again from within itself and raises the
    // counter. When the outer search resumes it finds another number and returns without touching
    // colour or selection, so the newest text decides the outcome.
    const quint64 denna = ++m_sökning;
    const QString text = txtsök->text();
    const QStringMatcher matchare(text, Qt::CaseInsensitive);
    int hittad = -1;
    start = std::max(start, 0);
    // The row count is read anew each turn, because the events handled inside the loop may change
    // the list.
    for (int r = start; r < modell->radantal(); ++r) {
        if ((r - start) % k_händelseintervall == 0) {
            QCoreApplication::processEvents();
            if (m_sökning != denna || !txtsök)
                return false;
        }
        if (modell->matchar(r, matchare)) {
            hittad = r;
            break;
        }
    }
    QPalette p = txtsök->palette();
    p.setColor(QPalette::Text, hittad >= 0 ? listview::k_träffärg : listview::k_missfärg);
    txtsök->setPalette(p);
    if (hittad < 0)
        return false;
    välj_rad(hittad);
    visa_rad(hittad);
    return true;
}

// ---- List modes, look, reload ---------------------------------------------------

void Filmlistvy::mnufilmlista_enkel2_Click() { välj_listläge(1); }
void Filmlistvy::mnufilmlista_detaljerad_Click() { välj_listläge(2); }

void Filmlistvy::välj_listläge(int läge)
{
    if (data().laddar)
        return;  // no second load inside a running one
    // The order matters: the headers are built for the stored mode, the sort entries copy the
    // headers, and the sort column is checked against them. Only then is the list emptied and
    // loaded, so the new rows arrive with a sort column that exists.
    inställningar().sätt_listläge(qint16(läge == 1 ? 1 : 2));
    Q_EMIT menyval_andrade();
    skapa_kolumnrubriker();
    fyll_sorteringslista();
    sortering_efter_lägesbyte();
    data().fillista.mapp = app().aktuell_filmlistmapp;
    data().fillista.uppdatera();
    modell->töm();
    Module1::ladda_filmlista();
}

void Filmlistvy::fixa_filmlista()
{
    const bool synlig = !filmlista2->isHidden();
    filmlista2->hide();
    const inställningspost& s = app().inställningar;
    listutseende::ge_teckensnitt_och_färger(filmlista2);
    filmlista2->verticalHeader()->setDefaultSectionSize(filmlista2->fontMetrics().height() + 4);
    // Headers stay movable and rows whole whatever the toggles say.
    filmlista2->horizontalHeader()->setSectionsMovable(true);
    filmlista2->setSelectionBehavior(QAbstractItemView::SelectRows);
    filmlista2->setShowGrid(s.filmlista_gridlines);
    filmlista2->sätt_följ_markör(s.filmlista_trackselect);
    // A picture file that exists is tiled behind the rows; an empty setting or a
    // missing file leaves the background as it is.
    const QString bild = listutseende::bakgrundsbild_sökväg(s.bakgrundsbild);
    // The trial load turns away a file that exists but cannot be read as a picture.
    if (!bild.isEmpty() && QFileInfo(bild).isFile() && !QPixmap(bild).isNull())
        sätt_bakgrundsbild(bild);
    if (synlig)
        filmlista2->show();
}

void Filmlistvy::ta_utseende(bool kolumnbredd)
{
    listutseende::ge_teckensnitt_och_färger(filmlista2);
    filmlista2->verticalHeader()->setDefaultSectionSize(filmlista2->fontMetrics().height() + 4);
    if (kolumnbredd) {
        // The header measures through Filmlista2::sizeHintForColumn, so its width cap holds here
        // too.
        filmlista2->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
        Module2::fixa_valda_kolumner();
    }
    filmlista2->viewport()->update();
}

void Filmlistvy::sätt_bakgrundsbild(const QString& sökväg)
{
    listutseende::sätt_bakgrundsbild(filmlista2, sökväg);
}

void Filmlistvy::mnufilmlista_gridlines_Click()
{
    inställningar().sätt_filmlista_gridlines(!app().inställningar.filmlista_gridlines);
    Q_EMIT menyval_andrade();
    fixa_filmlista();
}

void Filmlistvy::mnufilmlista_trackselect_Click()
{
    inställningar().sätt_filmlista_trackselect(!app().inställningar.filmlista_trackselect);
    Q_EMIT menyval_andrade();
    fixa_filmlista();
}

void Filmlistvy::mnuupdate_Click()
{
    int volym = 0, film = 0;
    Module1::uppdatera_filmlista(volym, film);
}

void Filmlistvy::cmdavbryt_Click()
{
    // A yes only raises the flag; nothing is stopped here, and the running load has to notice it.
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta inladdningen av filmer?"), ui::Knappar::JaNej,
                                   ui::Ikon::Fråga, QStringLiteral("Avbryta?")) == ui::Svar::Ja)
        app().avbryt_begärt = true;
}

void Filmlistvy::visa_avbryt(bool synlig)
{
    if (cmdavbryt)
        cmdavbryt->setVisible(synlig);
    m_esc->setEnabled(synlig);
}

// ---- The one instance -----------------------------------------------------------

namespace {
// Owns the one view. The QPointer turns null if the widget is destroyed elsewhere first, so the
// destructor then deletes nothing instead of deleting twice.
struct FilmlistvyDel {
    QPointer<Filmlistvy> vy;
    ~FilmlistvyDel() { delete vy.data(); }
};
} // namespace

Filmlistvy& filmlistvy()
{
    // The shared state first, so that it outlives the widget.
    app().del<Filmlistdata>();
    auto& d = app().del<FilmlistvyDel>();
    // Also true after the widget was destroyed, in which case the next caller gets a new one.
    if (!d.vy)
        d.vy = new Filmlistvy;
    return *d.vy;
}

Filmlistvy* finns_filmlistvy()
{
    // Looks without creating, so callers must handle null, both before the first filmlistvy() call
    // and after the widget is gone.
    auto* d = app().finns<FilmlistvyDel>();
    return d ? d->vy.data() : nullptr;
}
