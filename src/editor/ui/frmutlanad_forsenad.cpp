/*
 * Searches a film list for volumes out on loan and shows them in a sortable table, where a
 * double-click opens the lend dialog for that volume. visa_lånelistan() picks a filter and runs
 * the first search before the window is shown; later ones come from the radio buttons, the list
 * box, Enter in the date box or the result button, and all end in cmdresultat_Click(). While a
 * search runs, m_söker keeps out a second search, sorting and double-clicks, and turns closing
 * into a request to stop, passed through app().avbryt_begärt.
 */
#include "frmutlanad_forsenad.h"

#include "frmutlanad.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/kommandon.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/ui/eliderande.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/volymvandring.h"
#include "editor/utlaning.h"
#include "listview/listmodell.h"
#include "core/meddelanden.h"
#include "platform/twips.h"
#include "settings/ui/listutseende_ui.h"
#include "valuelists/datafalt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Column numbers of ListView1. The arrays of widths, titles and cell texts are written in this
// order and sized by Antal, so a new column has to be added to all of them.
enum Kolumn { Nr = 0, Titel, Till, Utlånad, Återlämnas, Försenad, Antal };
} // namespace

frmutlanad_forsenad::frmutlanad_forsenad(QWidget* förälder)
    : QDialog(förälder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmutlånad_försenad"));
    setWindowTitle(QStringLiteral("Utlånade"));
    setModal(true);

    auto* allt = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Inställningar"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    const char* rubriker[3] = {"Hitta alla utlånade filmer", "Hitta filmer som lånats ut före detta datum:",
                               "Hitta alla utlånade filmer som borde ha återlämnats"};
    for (int i = 0; i < 3; ++i) {
        opt[size_t(i)] = new QRadioButton(QString::fromUtf8(rubriker[i]), Frame1);
        opt[size_t(i)]->setObjectName(QStringLiteral("opt%1").arg(i));
        // clicked rather than toggled: a change of choice toggles two buttons and would search
        // twice. setChecked() does not emit clicked, so välj() calls opt_Click() itself.
        connect(opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
    }
    txtdatum = new QLineEdit(Frame1);
    txtdatum->setObjectName(QStringLiteral("txtdatum"));
    txtdatum->setFixedWidth(txtdatum->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-000")) + 12);
    txtdatum->installEventFilter(this);
    g->addWidget(opt[0], 0, 0, 1, 2);
    g->addWidget(opt[1], 1, 0);
    g->addWidget(txtdatum, 1, 1, Qt::AlignLeft);
    g->addWidget(opt[2], 2, 0, 1, 2);
    auto* lista = new QHBoxLayout;
    lista->addWidget(new QLabel(QStringLiteral("Titta i följande filmlista:"), Frame1));
    combofilmlista = new QComboBox(Frame1);
    combofilmlista->setObjectName(QStringLiteral("combofilmlista"));
    combofilmlista->setMinimumContentsLength(16);
    lista->addWidget(combofilmlista, 1);
    cmdresultat = new QPushButton(QStringLiteral("Visa resultat"), Frame1);
    cmdresultat->setObjectName(QStringLiteral("cmdresultat"));
    cmdresultat->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    cmdresultat->setAutoDefault(false);
    lista->addWidget(cmdresultat);
    g->addLayout(lista, 3, 0, 1, 2);
    g->setColumnStretch(1, 1);
    allt->addWidget(Frame1);

    ListView1 = new QTableWidget(0, Antal, this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
    ListView1->horizontalHeader()->setSectionsMovable(true);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->horizontalHeader()->setStretchLastSection(false);
    ListView1->setWordWrap(false);
    allt->addWidget(ListView1, 1);

    auto* nere = new QHBoxLayout;
    lblantal = new QLabel(QStringLiteral("0"), this);
    lblantal->setObjectName(QStringLiteral("lblantal"));
    nere->addWidget(lblantal);
    nere->addStretch(1);
    nere->addWidget(new QLabel(QStringLiteral("Tips: Dubbelklicka i listan för att ändra utlåningsstatus."), this));
    nere->addStretch(1);
    cmdstäng = new QPushButton(QStringLiteral("&Stäng"), this);
    cmdstäng->setObjectName(QStringLiteral("cmdstäng"));
    cmdstäng->setAutoDefault(false);
    nere->addWidget(cmdstäng);
    allt->addLayout(nere);

    // Opening.
    txtdatum->setText(editor::datumtext(editor::idag()));
    {
        const QSignalBlocker tyst(combofilmlista);
        const Filmlistor& listor = filmlistor::mängd();
        combofilmlista->addItems(listor.namn);
        const int aktuell = listor.index_för(filmlistor::aktuellt_namn());
        // A negative index means that the current list is not in the set, and listor.valt is used
        // instead.
        combofilmlista->setCurrentIndex(aktuell >= 0 ? aktuell : listor.valt);
    }
    const double bredd[Antal] = {200, 2500, 800, 1500, 800, 800};
    const QString rubrik[Antal] = {QStringLiteral("Nr"), fälttitel(34), QStringLiteral("Utlånad till"),
                                   QStringLiteral("Utlånad"), QStringLiteral("Återlämnas"), QStringLiteral("Försenad")};
    elidering::sätt_rubriker(ListView1, QStringList(std::begin(rubrik), std::end(rubrik)));
    // Starting widths, given in twips. After a search only the title column keeps its width, as
    // cmdresultat_Click() fits the others to their contents.
    for (int k = 0; k < Antal; ++k)
        ListView1->setColumnWidth(k, twips::till_pixlar(bredd[k]));
    ListView1->setShowGrid(app().inställningar.filmlista_gridlines);
    listview_bakgrund();

    connect(combofilmlista, &QComboBox::currentIndexChanged, this, [this] { combofilmlista_Click(); });
    connect(cmdresultat, &QPushButton::clicked, this, [this] { cmdresultat_Click(); });
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int kolumn) { ListView1_ColumnClick(kolumn); });
    connect(ListView1, &QTableWidget::cellDoubleClicked, this, [this] { ListView1_DblClick(); });
    connect(cmdstäng, &QPushButton::clicked, this, [this] { cmdstäng_Click(); });

    resize(twips::till_pixlar(9600), twips::till_pixlar(6300));
    Module1::centrera_fönster(this);
}

frmutlanad_forsenad::~frmutlanad_forsenad()
{
    // A search still under way stops at its next file.
    if (m_söker)
        app().avbryt_begärt = true;
}

QString frmutlanad_forsenad::mapp() const { return filmlistor::filmlistmapp(combofilmlista->currentText()); }

QString frmutlanad_forsenad::cell(int rad, int kolumn) const
{
    const QTableWidgetItem* post = ListView1->item(rad, kolumn);
    return post ? post->text() : QString();
}

void frmutlanad_forsenad::listview_bakgrund() { listutseende::ge_lista(ListView1); }

void frmutlanad_forsenad::välj(int index)
{
    if (index < 0 || index > 2)
        return;
    opt[size_t(index)]->setChecked(true);
    opt_Click(index);
}

void frmutlanad_forsenad::opt_Click(int) { cmdresultat_Click(); }

// The old rows belong to another film list, and a double-click would join the new list's folder
// with an old number, so they go at once. A new search starts only in a visible window.
void frmutlanad_forsenad::combofilmlista_Click()
{
    ListView1->setRowCount(0);
    if (isVisible())
        cmdresultat_Click();
}

void frmutlanad_forsenad::cmdresultat_Click()
{
    // Input can arrive while a walk is going on, so a second call is turned away before it empties
    // the table under the first.
    if (m_söker)
        return;
    ListView1->setRowCount(0);
    const QString namn = combofilmlista->currentText();
    editor::Lånefilter filter = editor::Lånefilter::Utlånade;
    if (opt[1]->isChecked())
        filter = editor::Lånefilter::UtlånadeFöre;
    else if (opt[2]->isChecked())
        filter = editor::Lånefilter::Försenade;
    const QString datum = txtdatum->text();
    // Taken once before the walk, so every row is judged against the same day even if midnight
    // passes.
    const QDate idag = editor::idag();
    const QString idag_text = editor::datumtext(idag);
    const bool egen_titel = app().inställningar.använd_egentitel == 1;
    const bool originaltitel = app().inställningar.använd_originaltitel == 1;

    QStringList felaktiga_datum;
    Vandringsresultat resultat;
    if (!namn.isEmpty()) {
        m_söker = true;
        Frame1->setEnabled(false);
        Timglas timglas;
        // A request left over from an earlier stopped search would otherwise end this one at once.
        app().avbryt_begärt = false;
        resultat = Volymvandring::filmlista(mapp()).kör(
            [&](const Volymplats& plats, const volympost& v, Volymstatus status) {
                // Skipped volumes also answer true, which lets the walk go on; stopping is left to
                // avbryt_vid_begäran().
                if (status != Volymstatus::Aktuell || !editor::visas(v, filter, datum, idag_text))
                    return true;
                // The first four characters of the file name are the number: 0012.flm gives 0012.
                // ListView1_DblClick() adds .flm to the text in the Nr column, so the leading
                // zeros have to stay.
                const editor::Lånerad r = editor::lånerad(plats.fil.left(4), v, egen_titel, originaltitel, idag);
                // A volume with a bad date still gets its row; the file names are gathered for one
                // message after the search.
                if (r.felaktigt_datum)
                    felaktiga_datum.append(plats.fil);
                const int rad = ListView1->rowCount();
                ListView1->insertRow(rad);
                // Each column gets an item, even for an empty text, since sortera() uses the items
                // without a null check.
                const QString texter[Antal] = {r.nr, r.titel, r.till, r.utlånad, r.återlämnas, r.försenad};
                for (int k = 0; k < Antal; ++k)
                    ListView1->setItem(rad, k, new QTableWidgetItem(texter[k]));
                return true;
            },
            avbryt_vid_begäran());
        m_söker = false;
        Frame1->setEnabled(true);
    }

    lblantal->setText(QString::number(ListView1->rowCount()) + QStringLiteral(" utlånade artiklar"));
    for (int k = 0; k < Antal; ++k)
        if (k != Titel)
            ListView1->resizeColumnToContents(k);
    // A sort order chosen by a header click is kept for later searches; before the first click the
    // rows stay in the order of the walk.
    if (m_sorterad)
        sortera();

    if (const ui::Listtext rapport = editor::lånesökningens_fel(resultat, felaktiga_datum); !rapport.isEmpty())
        app().meddelanden().msgbox(rapport, ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
}

void frmutlanad_forsenad::sortera()
{
    const int kolumn = m_senaste_kolumn;
    std::vector<QStringList> rader;
    for (int r = 0; r < ListView1->rowCount(); ++r) {
        QStringList rad;
        for (int k = 0; k < Antal; ++k)
            rad.append(cell(r, k));
        rader.push_back(rad);
    }
    const bool fallande = m_ordning == Qt::DescendingOrder;
    // Equal rows must give false in both directions, as std::stable_sort needs a strict order.
    // Descending reverses the comparison, not the result, so rows with equal texts keep their
    // earlier order: sorting by title and then by borrower leaves each borrower's titles in order.
    std::stable_sort(rader.begin(), rader.end(), [&](const QStringList& a, const QStringList& b) {
        const int j = listview::jämför_text(a[kolumn], b[kolumn]);
        return fallande ? j > 0 : j < 0;
    });
    for (int r = 0; r < int(rader.size()); ++r)
        for (int k = 0; k < Antal; ++k)
            ListView1->item(r, k)->setText(rader[size_t(r)][k]);
    // Only draws the arrow: the table's own sorting is not turned on, and the call emits no
    // sectionClicked that would lead back here.
    ListView1->horizontalHeader()->setSortIndicator(kolumn, m_ordning);
    ListView1->horizontalHeader()->setSortIndicatorShown(true);
}

// A second click on the same column turns the direction, while a new column keeps the present one:
// after a descending sort on Titel, a click on Till sorts that descending too.
void frmutlanad_forsenad::ListView1_ColumnClick(int kolumn)
{
    if (kolumn < 0 || kolumn >= Antal || m_söker)
        return;
    if (kolumn == m_senaste_kolumn)
        m_ordning = m_ordning == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_senaste_kolumn = kolumn;
    m_sorterad = true;
    sortera();
}

// Rebuilds the volume's path from the folder of the chosen film list and the number in the row;
// the two are joined directly, so mapp() has to end with a separator.
void frmutlanad_forsenad::ListView1_DblClick()
{
    if (m_söker || ListView1->rowCount() == 0)
        return;
    const int rad = ListView1->currentRow();
    if (rad < 0)
        return;
    try {
        const QString nr = cell(rad, Nr);
        editor::visa_lånedialog(mapp() + nr + QStringLiteral(".flm"), nr);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."),
                                    QStringLiteral("Utlånade filmer (påminnelse), dubbelklick lista"));
    }
}

void frmutlanad_forsenad::cmdstäng_Click() { reject(); }

// QDialog sends Esc and the close box through this virtual method, and cmdstäng_Click() calls it,
// so one override covers them all.
void frmutlanad_forsenad::reject()
{
    // Esc, "Stäng" and the close box stop a search under way; once it is done
    // they close the window.
    if (m_söker) {
        app().avbryt_begärt = true;
        return;
    }
    QDialog::reject();
}

// Enter in the date box starts a search. Key_Return is the main key and Key_Enter the one on the
// keypad; returning true keeps the event from going on to the box.
bool frmutlanad_forsenad::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtdatum && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            cmdresultat_Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

namespace editor {

namespace {
// The first search runs before kör_modalt(), so the window opens with its result already in place.
void visa_lånelistan(int alternativ)
{
    frmutlanad_forsenad f(app().kommandon().kör(kommando::huvudfönstret));
    f.välj(alternativ);
    app().meddelanden().kör_modalt(f);
}
} // namespace

// The numbers are positions in opt: 0 for all loans, 2 for overdue ones. Option 1 depends on a
// date and is chosen only inside the window.
void visa_utlånade_volymer() { visa_lånelistan(0); }
void visa_försenade_lån() { visa_lånelistan(2); }

} // namespace editor
