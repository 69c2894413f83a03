/*
 * Runs the thumbnail browser's window: the user picks a list, the pictures it refers to are
 * collected, and they are drawn as buttons in a grid. Choosing a list sets fillista_mapp and
 * bildmapp, which the laddabild functions read to fill listbilder; CreateThumbs() then turns that
 * into buttons whose tags carry the path and film reference. Clicking a button unpacks its tag
 * into the current picture, which the popup menu and the editor's page command use. Loading runs
 * on the window's own thread and handles events as it goes, so flags guard against a second load,
 * cancelling and closing midway.
 */
#include "frmThumbs.h"
#include "miniatyrrutnat.h"

#include "pictures/bildview.h"
#include "pictures/miniatyr.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "core/ui/openfile.h"
#include "core/ui/talfalt.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "core/ui/ikoner.h"
#include "persons/personlistor.h"
#include "persons/ui/frmpersoner.h"
#include "core/listtext.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

// These texts are also how the source is recognised: comboval's current text is compared with
// k_alla and k_kopia, so the items and the comparisons must use the same constants.
const QString k_normal = QStringLiteral("Normal");
const QString k_alla = QStringLiteral("Alla listor");
const QString k_kopia = QStringLiteral("Kopia av huvudlistan");
const QString k_ogiltig_bild = QStringLiteral("Ogiltig bild!");

// The window's smallest size (6690 x 5370 twips).
QSize minsta_storlek() { return QSize(twips::till_pixlar(6690), twips::till_pixlar(5370)); }

// A list's picture folder as the program looks it up, without leaving the
// program-wide folder changed: the browser works on its own copy.
QString listans_bildmapp(const QString& namn, bool film)
{
    QString lista = namn;
    if (film) {
        // The lookup leaves its answer in the program-wide folder, so the old value is saved, the
        // answer copied out and the old value put back. The person branch below does the same with
        // its own folder.
        const QString förra = app().filmbildmapp;
        Module2::hämta_bildmapp(lista);
        const QString mapp = app().filmbildmapp;
        app().filmbildmapp = förra;
        return mapp;
    }
    const QString förra = app().personbildmapp;
    Module2::hämta_personbildmapp(lista);
    const QString mapp = app().personbildmapp;
    app().personbildmapp = förra;
    return mapp;
}

// Reads a size field as a whole number: "120.4" gives 120 and "78.6" gives 79. Empty or unreadable
// text gives 0, which lies below k_minsta_tum, so it is shown in red and ladda() raises it to the
// least size.
int tal(const QLineEdit* f)
{
    bool ok = false;
    const double v = f->text().trimmed().toDouble(&ok);
    return ok ? int(std::lround(v)) : 0;
}

QString bilder_i_listan(qsizetype n)
{
    return QStringLiteral("Bläddra bilder - ") + QLocale().toString(qlonglong(n)) + QStringLiteral(" bilder i listan");
}

} // namespace

frmThumbs::frmThumbs(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmThumbs"));
    setWindowTitle(bilder_i_listan(0));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setWindowIcon(frmikoner::programikon());

    auto* lager = new QVBoxLayout(this);
    lager->setContentsMargins(0, 0, 0, 0);
    lager->setSpacing(0);

    // ---- Top bar -----------------------------------------------------------------
    tbrMain = new QWidget(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    {
        auto* l = new QHBoxLayout(tbrMain);
        l->setContentsMargins(4, 2, 4, 2);
        Image1 = new QLabel;
        Image1->setPixmap(frmikoner::bild(QStringLiteral("bildbläddra")).pixmap(24, 24));
        l->addWidget(Image1);
        // The two buttons share a parent and are therefore exclusive: checking one unchecks the
        // other. filmläge() relies on this and asks the first one alone.
        optlista[0] = new QRadioButton(QStringLiteral("Filmlista"));
        optlista[1] = new QRadioButton(QStringLiteral("Personlista"));
        for (int i = 0; i < 2; ++i) {
            optlista[size_t(i)]->setObjectName(QStringLiteral("optlista%1").arg(i));
            l->addWidget(optlista[size_t(i)]);
            // The signal is clicked, not toggled: optlista_Click() calls setChecked() itself,
            // which does not emit clicked, so the handler does not start itself again.
            connect(optlista[size_t(i)], &QRadioButton::clicked, this, [this, i] { optlista_Click(i); });
        }
        combolista = new QComboBox;
        combolista->setObjectName(QStringLiteral("combolista"));
        combolista->setMinimumContentsLength(14);
        l->addWidget(combolista);
        comboval = new QComboBox;
        comboval->setObjectName(QStringLiteral("comboval"));
        comboval->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        l->addWidget(comboval);
        cmdRitaBilder = new QPushButton(QStringLiteral("Ladda in bilder"));
        cmdRitaBilder->setObjectName(QStringLiteral("cmdRitaBilder"));
        l->addWidget(cmdRitaBilder);
        cmdtömbildlista = new QPushButton(QStringLiteral("Töm bildlista"));
        cmdtömbildlista->setObjectName(QStringLiteral("cmdtömbildlista"));
        l->addWidget(cmdtömbildlista);
        l->addStretch();
    }
    lager->addWidget(tbrMain);

    // ---- The grid and the settings panel -----------------------------------------
    auto* mitt = new QHBoxLayout;
    mitt->setSpacing(0);
    picFrame = new Miniatyrrutnat(this);
    mitt->addWidget(picFrame, 1);
    tbrRight = new QWidget(this);
    tbrRight->setObjectName(QStringLiteral("tbrRight"));
    {
        auto* l = new QVBoxLayout(tbrRight);
        l->setContentsMargins(6, 4, 6, 4);
        QFont fet = font();
        fet.setBold(true);
        auto* rubrik = new QLabel(QStringLiteral("Inställningar"));
        rubrik->setFont(fet);
        l->addWidget(rubrik);
        l->addWidget(new QLabel(QStringLiteral("Bild: höjd/bredd")));
        auto* storlek = new QHBoxLayout;
        txtheight = new QLineEdit(QStringLiteral("78"));
        txtheight->setObjectName(QStringLiteral("txtheight"));
        txtwidth = new QLineEdit(QStringLiteral("78"));
        txtwidth->setObjectName(QStringLiteral("txtwidth"));
        for (QLineEdit* f : {txtheight, txtwidth}) {
            högst_tecken(f, 5);
            f->setFixedWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
            storlek->addWidget(f);
            // textChanged also fires when the program sets the text, so sizes from a settings file
            // and sizes corrected by ladda() are coloured like typed ones.
            connect(f, &QLineEdit::textChanged, this, [this, f] { txtstorlek_Change(f); });
        }
        storlek->addStretch();
        l->addLayout(storlek);
        l->addWidget(new QLabel(QStringLiteral("Bilder att ladda:")));
        auto* val = new QHBoxLayout;
        chk1 = new QCheckBox(QStringLiteral("1"));
        chk2 = new QCheckBox(QStringLiteral("2"));
        chk3 = new QCheckBox(QStringLiteral("3"));
        chk1->setChecked(true);
        for (QCheckBox* c : {chk1, chk2, chk3})
            val->addWidget(c);
        val->addStretch();
        l->addLayout(val);
        chkDrawLine = new QCheckBox(QStringLiteral("Linje runt bild"));
        chkklickmeny = new QCheckBox(QStringLiteral("Vänsterklick-meny"));
        l->addWidget(chkDrawLine);
        l->addWidget(chkklickmeny);
        cmdsparasetup = new QPushButton(QStringLiteral("Spara inställningar"));
        cmdsparasetup->setObjectName(QStringLiteral("cmdsparasetup"));
        l->addWidget(cmdsparasetup);
        l->addStretch();
        auto* hjälp = new QHBoxLayout;
        cmdhelp = new QPushButton;
        lägg_till_hjälp(*hjälp, cmdhelp, true);
        hjälp->addStretch();
        l->addLayout(hjälp);
        cmdstäng = new QPushButton(QStringLiteral("Stäng"));
        cmdstäng->setObjectName(QStringLiteral("cmdstäng"));
        l->addWidget(cmdstäng);
    }
    mitt->addWidget(tbrRight);
    lager->addLayout(mitt, 1);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setContentsMargins(4, 1, 4, 1);
    lblInfo->setFrameShape(QFrame::StyledPanel);
    lager->addWidget(lblInfo);
    sbrMain = new QStatusBar(this);
    sbrMain->setObjectName(QStringLiteral("sbrMain"));
    // The dialog has a size grip of its own, so the one of the status bar is turned off.
    sbrMain->setSizeGripEnabled(false);
    panel1 = new QLabel;
    panel1->setObjectName(QStringLiteral("panel1"));
    sbrMain->addWidget(panel1, 1);
    picProgress = new QProgressBar;
    picProgress->setObjectName(QStringLiteral("picProgress"));
    picProgress->setRange(0, 100);
    picProgress->setTextVisible(true);
    picProgress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sbrMain->addWidget(picProgress, 1);
    // Hidden explicitly, because Form_Resize() tests isHidden() to decide whether panel1 may show.
    picProgress->hide();
    lager->addWidget(sbrMain);

    mnuPopup = new QMenu(this);
    mnuöppnafilm = mnuPopup->addAction(QStringLiteral("&Öppna film"), this, [this] { mnuöppnafilm_Click(); });
    mnuvisabild = mnuPopup->addAction(QStringLiteral("&Visa bild"), this, [this] { mnuvisabild_Click(); });
    mnuPopup->addSeparator();
    mnuuppdatera = mnuPopup->addAction(QStringLiteral("&Uppdatera"), this, [this] { mnuuppdatera_Click(); });

    // In a dialog push buttons are auto-default, so Enter in a size field would press one of them.
    // This must come after the layouts are filled, since findChildren() finds only buttons that
    // already have this window as an ancestor.
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Connected before optlista_Click(0) below, so that selecting the first list there runs
    // combolista_Click() and sets the folders.
    connect(combolista, &QComboBox::currentIndexChanged, this, [this] { combolista_Click(); });
    connect(comboval, &QComboBox::currentIndexChanged, this, [this] { comboval_Click(); });
    connect(cmdRitaBilder, &QPushButton::clicked, this, [this] { cmdRitaBilder_Click(); });
    connect(cmdtömbildlista, &QPushButton::clicked, this, [this] { cmdtömbildlista_Click(); });
    connect(cmdsparasetup, &QPushButton::clicked, this, [this] { cmdsparasetup_Click(); });
    connect(cmdstäng, &QPushButton::clicked, this, [this] { cmdstäng_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(picFrame, &Miniatyrrutnat::tryckt, this,
            [this](int i, Qt::MouseButton k, Qt::KeyboardModifiers t, QPoint g) { optThumb_MouseDown(i, k, t, g); });
    connect(picFrame, &Miniatyrrutnat::tangent, this, [this](QKeyEvent* e, bool ned) {
        if (ned)
            picFrame_KeyDown(e->key());
        else
            picFrame_KeyUp();
    });

    // The designed size, centred; never smaller than the least size.
    // Never so narrow that the top bar's controls are cut.
    setMinimumSize(minsta_storlek().expandedTo(QSize(tbrMain->sizeHint().width(), 0)));
    resize(QSize(twips::till_pixlar(8820), twips::till_pixlar(6225)).expandedTo(minimumSize()));
    Module1::centrera_fönster(this);

    // Loading: film lists first, the hint, the chosen list's settings with the
    // window's place.
    optlista[0]->setChecked(true);
    // Called outright, since setChecked() does not emit clicked. It fills both combo boxes and
    // selects a list.
    optlista_Click(0);
    lblInfo->setText(QStringLiteral("Välj lista och klicka på ''Ladda in bilder''"));
    // Selecting the list has already read its settings into the controls when there were any; this
    // second reading also places the window, which is why it comes after the default size and
    // centring.
    bläddersetup_open(true);

    // The editor opens on the current picture's film while the browser is loaded.
    app().kommandon().registrera(kommando::bildbläddrarens_sida, [this] { return redigerarens_sida(); }, this);
}

frmThumbs::~frmThumbs() = default;

bool frmThumbs::filmläge() const { return optlista[0]->isChecked(); }

// ---------------------------------------------------------------------------
// List and source

void frmThumbs::optlista_Click(int index)
{
    const bool film = index == 0;
    optlista[size_t(index)]->setChecked(true);
    const QStringList namn = film ? filmlistor::filmlistnamn() : persons::personlistnamn();
    QString förvald;
    if (film) {
        förvald = filmlistor::aktuellt_namn();
    } else if (const frmpersoner* p = frmpersoner::skapad()) {
        förvald = p->öppnad_personlista();
    }
    {
        // Filling the box would otherwise emit currentIndexChanged and run comboval_Click() on a
        // half-built list. As that handler is silenced, combolista is enabled by hand below, in
        // case the main-list copy had disabled it.
        const QSignalBlocker tyst(comboval);
        comboval->clear();
        comboval->addItem(k_normal);
        comboval->addItem(k_alla);
        if (film)
            comboval->addItem(k_kopia);
        comboval->setCurrentIndex(0);
        combolista->setEnabled(true);
    }
    {
        // Adding items to an empty combo box selects the first one. Going back to -1 while
        // silenced makes the selection after this block a real change, so that combolista_Click()
        // runs even when item 0 is chosen.
        const QSignalBlocker tyst(combolista);
        combolista->clear();
        combolista->addItems(namn);
        combolista->setCurrentIndex(-1);
    }
    if (!namn.isEmpty()) {
        // The list in use elsewhere in the program is preferred: the current film list, or the one
        // open in the person window. If there is none, or its name is not among the items, the
        // first list is taken.
        const int i = förvald.isEmpty() ? -1 : int(namn.indexOf(förvald));
        combolista->setCurrentIndex(i >= 0 ? i : 0);
    }
}

void frmThumbs::combolista_Click()
{
    const QString namn = combolista->currentText();
    if (namn.isEmpty())
        return;
    const bool film = filmläge();
    fillista_mapp = film ? filmlistor::filmlistmapp(namn) : persons::personlistmapp(namn);
    // ladda() fills this optional while it goes through all lists. Folders that are not found are
    // then gathered here and told in one message after the load; at other times it is empty and
    // the ordinary lookup is used.
    if (m_saknade_bildmappar) {
        const ::bildmapp::Uppslag u =
            film ? ::bildmapp::filmlistans_bildmapp(namn) : ::bildmapp::personlistans_bildmapp(namn);
        if (u.saknas())
            m_saknade_bildmappar->append(u);
        bildmapp = u.mapp;
    } else {
        bildmapp = listans_bildmapp(namn, film);
    }
    // With all lists chosen the settings of a list are left alone. ladda() steps through the lists
    // by selecting them, and reading settings then would change the ticked pictures in the middle
    // of the load.
    if (comboval->currentText() != k_alla)
        bläddersetup_open(false);
}

void frmThumbs::comboval_Click()
{
    // The rows of the main list belong to the current film list, so that list is selected, which
    // sets the folders to match, and the box is locked until another source is chosen.
    if (comboval->currentText() == k_kopia) {
        const int i = combolista->findText(filmlistor::aktuellt_namn());
        if (i >= 0)
            combolista->setCurrentIndex(i);
        combolista->setEnabled(false);
    } else {
        combolista->setEnabled(true);
    }
}

// ---------------------------------------------------------------------------
// Settings

void frmThumbs::bläddersetup_open(bool start)
{
    const QString namn = combolista->currentText();
    if (namn.isEmpty())
        return;
    const QString mapp = filmläge() ? filmlistor::filmlistmapp(namn) : persons::personlistmapp(namn);
    // Without readable settings the controls and the window keep what they have.
    const std::optional<bilder::Bildview> b = bilder::läs_bildview(bilder::bildview_fil(mapp));
    if (!b)
        return;
    // Place and size are applied when the window is created, not when the user changes list, so
    // the window stays put while browsing.
    if (start) {
        if (b->maximerad) {
            showMaximized();
        } else {
            setWindowState(windowState() & ~Qt::WindowMaximized);
            const QRect r = twips::rektangel(b->vänster, b->topp, b->bredd, b->höjd);
            resize(r.size().expandedTo(minimumSize()));
            // A place or size no screen has any more is brought onto the screen.
            Module1::placera_fönster(this, r.topLeft());
        }
    }
    // The text is taken as stored, whatever its value: a size out of range shows in red through
    // txtstorlek_Change() and is corrected when a load starts.
    txtheight->setText(b->tumhöjd);
    txtwidth->setText(b->tumbredd);
    chkklickmeny->setChecked(b->klickmeny != 0);
    chk1->setChecked(b->bild1 != 0);
    chk2->setChecked(b->bild2 != 0);
    chk3->setChecked(b->bild3 != 0);
    // The line setting is optional in the record; when it is absent the box keeps its state.
    if (b->linje)
        chkDrawLine->setChecked(*b->linje != 0);
}

void frmThumbs::bläddersetup_save()
{
    const QString namn = combolista->currentText();
    if (namn.isEmpty())
        return;
    const bool film = filmläge();
    const QString mapp = film ? filmlistor::filmlistmapp(namn) : persons::personlistmapp(namn);
    bilder::Bildview b;
    b.maximerad = isMaximized();
    // For a maximized window the geometry it returns to is stored, not that of the full screen, so
    // that it has a sensible size when restored. The numbers are saved in twips, rounded.
    const QRect r = isMaximized() ? normalGeometry() : frameGeometry();
    b.höjd = qint32(std::lround(twips::från_pixlar(r.height())));
    b.bredd = qint32(std::lround(twips::från_pixlar(r.width())));
    b.topp = qint32(std::lround(twips::från_pixlar(r.top())));
    b.vänster = qint32(std::lround(twips::från_pixlar(r.left())));
    b.tumhöjd = txtheight->text();
    b.tumbredd = txtwidth->text();
    b.klickmeny = chkklickmeny->isChecked() ? 1 : 0;
    b.bild1 = chk1->isChecked() ? 1 : 0;
    b.bild2 = chk2->isChecked() ? 1 : 0;
    b.bild3 = chk3->isChecked() ? 1 : 0;
    b.linje = chkDrawLine->isChecked() ? 1 : 0;
    // A failed write shows its error and returns, so that the confirmation below appears only
    // after the file was written.
    try {
        bilder::skriv_bildview(bilder::bildview_fil(mapp), b);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då inställningarna skulle sparas!"), QString());
        return;
    }
    app().meddelanden().msgbox((film ? QStringLiteral("Inställningar sparade för filmlista ''")
                                     : QStringLiteral("Inställningar sparade för personlista ''"))
                                   + namn + QStringLiteral("''."),
                               ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Inställningar sparade"));
}

void frmThumbs::txtstorlek_Change(QLineEdit* fält)
{
    // Both limits are allowed: 78 and 500 keep the ordinary colour, 77 and 501 turn red. The
    // ordinary colour is taken from the application's palette, because the field's own may already
    // be red.
    const int v = tal(fält);
    QPalette p = fält->palette();
    p.setColor(QPalette::Text, v < bilder::k_minsta_tum || v > bilder::k_största_tum
                                   ? QColor(Qt::red)
                                   : QApplication::palette().color(QPalette::Text));
    fält->setPalette(p);
}

void frmThumbs::cmdsparasetup_Click()
{
    picFrame->setFocus();
    bläddersetup_save();
}

// ---------------------------------------------------------------------------
// Loading

bilder::Bildval frmThumbs::vald_bilder() const
{
    return bilder::Bildval{chk1->isChecked(), chk2->isChecked(), chk3->isChecked()};
}

void frmThumbs::lås(bool låst)
{
    // The grid is left enabled, so it can still receive Esc while a load runs.
    tbrMain->setEnabled(!låst);
    tbrRight->setEnabled(!låst);
}

void frmThumbs::cmdRitaBilder_Click() { ladda(); }
void frmThumbs::mnuuppdatera_Click() { ladda(); }

void frmThumbs::ladda()
{
    // A second load while one runs would pull the lists away under it.
    if (m_laddar)
        return;
    // The grid takes the focus so that Esc reaches it while the panels on both sides are disabled.
    picFrame->setFocus();
    for (QLineEdit* f : {txtwidth, txtheight}) {
        // The correction is written back into the field so the user sees the size used: 40 becomes
        // 78 and 900 becomes 500. Sizes within the limits keep their text.
        const int v = tal(f);
        if (v < bilder::k_minsta_tum)
            f->setText(QString::number(bilder::k_minsta_tum));
        else if (v > bilder::k_största_tum)
            f->setText(QString::number(bilder::k_största_tum));
    }
    // The grid's size is set before CreateThumbs(), which asks the grid for the button size and
    // the picture area.
    picFrame->sätt_tum(QSize(tal(txtwidth), tal(txtheight)));
    bDrawLine = chkDrawLine->isChecked();
    if (!vald_bilder().någon()) {
        app().meddelanden().msgbox(QStringLiteral("Du måste välja minst en bild att ladda (1, 2 eller 3)."),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // From here until the flag is cleared, visa_förlopp() handles events between items, so F5 or a
    // close can arrive midway. The flag makes a second ladda() return at once and makes
    // closeEvent() put the closing off.
    m_laddar = true;
    listbilder.clear();
    m_felrapport.clear();
    lås(true);
    // Both cancel flags are cleared, so an Esc pressed before the load does not end it.
    app().avbryt_begärt = false;
    avbryt_laddning = false;
    const bool alla = comboval->currentText() == k_alla;
    m_saknade_bildmappar.reset();
    if (alla)
        m_saknade_bildmappar.emplace();
    if (filmläge()) {
        combolista_tag = QStringLiteral("film");
        mnuöppnafilm->setEnabled(true);
        if (alla) {
            for (int i = 0; i < combolista->count() && !avbryt_laddning; ++i) {
                // Changing the index runs combolista_Click() directly, which sets the folders that
                // laddabild_film() reads next. The pictures of the lists are appended to the one
                // listbilder. The person branch works the same way.
                combolista->setCurrentIndex(i);
                laddabild_film();
            }
            // With pictures from several lists there is no single list to name. The empty tag
            // matches no list name, so mnuöppnafilm_Click() refuses to open a film from such a
            // grid.
            picFrame_tag.clear();
        } else {
            if (comboval->currentText() == k_kopia)
                laddabild_film_copymainlista();
            else
                laddabild_film();
            picFrame_tag = combolista->currentText();
        }
    } else {
        combolista_tag = QStringLiteral("pers");
        mnuöppnafilm->setEnabled(false);
        if (alla) {
            for (int i = 0; i < combolista->count() && !avbryt_laddning; ++i) {
                combolista->setCurrentIndex(i);
                laddabild_person();
            }
            picFrame_tag.clear();
        } else {
            laddabild_person();
            picFrame_tag = combolista->currentText();
        }
    }
    // Copied out before the reset, since the message is shown after the thumbnails are in place.
    // The reset also returns combolista_Click() to its ordinary lookup.
    const QList<::bildmapp::Uppslag> saknade = m_saknade_bildmappar.value_or(QList<::bildmapp::Uppslag>{});
    m_saknade_bildmappar.reset();
    CreateThumbs();
    // The collected list can go now: the buttons hold their own tags, tips and captions. It must
    // not be emptied earlier, as CreateThumbs() reads it throughout.
    listbilder.clear();
    lås(false);
    m_laddar = false;
    if (const ui::Listtext text = ::bildmapp::saknade_bildmappar(saknade, !filmläge()); !text.isEmpty())
        app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop);
    if (!m_felrapport.isEmpty())
        app().meddelanden().msgbox(ui::listtext(QStringLiteral("Följande filer kunde inte läsas:\n\n"), m_felrapport),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
    // A close asked for during the load was put off by closeEvent(). As m_laddar is false by now,
    // this close() goes through.
    if (m_stäng_efter) {
        m_stäng_efter = false;
        close();
    }
}

bilder::Samlingsframsteg frmThumbs::framsteg()
{
    // Runs when the callback is made, before the collecting starts, so with all lists chosen the
    // bar starts again from 0 for each list.
    starta_förlopp();
    return [this](int procent) {
        // This handles waiting events, so an Esc pressed during the previous item has set its flag
        // by the time it is tested below.
        visa_förlopp(procent, QStringLiteral("bildsamling"));
        // Esc in the grid, or the program's cancel, ends the collecting; what
        // was collected is still shown.
        if (app().avbryt_begärt || avbryt_laddning) {
            // The program-wide request is used up here, while avbryt_laddning stays set so that
            // the loops over all lists in ladda() end too.
            app().avbryt_begärt = false;
            avbryt_laddning = true;
            return false;
        }
        return true;
    };
}

void frmThumbs::samla_fel(const bilder::Samlingsresultat& r)
{
    // The errors are put into a walk result to borrow its felrader(), and appended, so that a load
    // of several lists ends in one report.
    Vandringsresultat v;
    v.fel = r.fel;
    m_felrapport << v.felrader();
}

void frmThumbs::laddabild_film()
{
    samla_fel(bilder::samla_filmlista(fillista_mapp, bildmapp, vald_bilder(), listbilder, framsteg()));
}

void frmThumbs::laddabild_film_copymainlista()
{
    QList<bilder::Huvudlisterad> rader;
    // Without a main list window there are no rows, and nothing is collected.
    if (Filmlistvy* vy = finns_filmlistvy()) {
        // In list mode 1 the film number stays 0, which samla_huvudlistan() takes as every film of
        // the volume. In the other modes it is read from its column, if the row has that many
        // columns.
        const bool detaljerad = app().inställningar.listläge != 1;
        const int n = vy->modell->radantal();
        rader.reserve(n);
        for (int i = 0; i < n; ++i) {
            const listview::Listrad& r = vy->modell->rad(i);
            int film = 0;
            if (detaljerad && r.kolumnantal() > listview::k_filmnrkolumn)
                film = r.kolumntext(listview::k_filmnrkolumn).toInt();
            rader.append({r.kolumntext(0), film});
        }
    }
    samla_fel(bilder::samla_huvudlistan(fillista_mapp, bildmapp, vald_bilder(), rader, listbilder, framsteg()));
}

void frmThumbs::laddabild_person()
{
    samla_fel(bilder::samla_personlista(fillista_mapp, bildmapp, vald_bilder(), listbilder, framsteg()));
}

void frmThumbs::CreateThumbs()
{
    // Cleared again so that an Esc that ended the collecting does not also end the drawing; a new
    // Esc stops this loop.
    avbryt_laddning = false;
    Timglas timglas;
    // Clicks are ignored while the grid is being emptied, so that none acts on a button that is
    // going away.
    ignorera_klick = true;
    picFrame->töm();
    ignorera_klick = false;
    listbilder_tag.clear();
    listbilderinfo_tag.clear();
    listbilderinfo2_tag.clear();
    panel1->clear();
    const qsizetype n = listbilder.size();
    setWindowTitle(bilder_i_listan(n));
    starta_förlopp();
    const QSize yta = picFrame->bildyta();
    const QSize tum = picFrame->tum();
    const QFontMetrics fm(picFrame->font());
    // Follows the tag that ladda() set for this load, not the radio buttons, because the tag is
    // also what optThumb_Click() later goes by when it unpacks a button.
    const bool film = combolista_tag == QLatin1String("film");
    QStringList filer;
    filer.reserve(n);
    for (const bilder::Bildpost& post : listbilder)
        filer << post.sökväg;
    // Each picture is read straight at its drawn size, a few at a time on worker
    // threads; they come back in list order and show as they come.
    const QColor bakgrund = palette().color(QPalette::Button);
    bilder::Miniatyrkö kö(filer, yta, bDrawLine, bakgrund);
    for (qsizetype j = 0; j < n; ++j) {
        const bilder::Bildpost& post = listbilder[j];
        // Counted with the picture in hand, so the last one gives 100: four pictures give 25, 50,
        // 75 and 100. Events are handled here, which is when Esc is noticed and the buttons added
        // so far are painted.
        visa_förlopp(int(std::lround(100.0 * double(j + 1) / double(n))), post.sökväg);
        // Two kinds of nothing are kept apart: no value means the queue has ended, while a null
        // image is a file that could not be read and still gets a button.
        const std::optional<QImage> bild = kö.nästa();
        if (!bild)
            break;
        // A file that is no readable picture keeps its place, marked as such, so
        // the grid shows every file the caption counts.
        Miniatyrknapp k;
        // The workers deliver QImage, and the conversion to QPixmap is done here because pixmaps
        // belong to the GUI thread.
        k.bild = QPixmap::fromImage(bild->isNull() ? bilder::rita_oläslig_miniatyr(yta, bakgrund, picFrame->font(),
                                                                                   k_ogiltig_bild)
                                                   : *bild);
        // For a film the tag is the path, the volume and the film joined by "*", as in
        // a.jpg*0012*3, which optThumb_Click() takes apart. A person's tag is the path alone.
        k.tag = film ? post.sökväg + u'*' + post.filmref : post.sökväg;
        k.tips = bild->isNull() ? post.text + QStringLiteral(" (") + k_ogiltig_bild + u')' : post.text;
        k.text = bilder::anpassa_bildtext(post.text, tum.width(),
                                          [&fm](const QString& t) { return fm.horizontalAdvance(t); });
        picFrame->lägg_till(std::move(k));
        if (avbryt_laddning)
            break;
    }
    // After an early break the pictures not yet started are dropped, so the wait is for those
    // being made at that moment.
    kö.avbryt();
    picProgress->hide();
    if (picFrame->antal() > 0)
        optThumb_Click(0);
    else
        lblInfo->setText(QStringLiteral("Inga bilder funna"));
    // Must follow the hiding of the progress bar: the text panel is shown again only when the bar
    // is hidden.
    Form_Resize();
    // What the grid holds: fewer than were collected when Esc ended the load.
    setWindowTitle(bilder_i_listan(picFrame->antal()));
}

void frmThumbs::starta_förlopp()
{
    lblInfo->setText(QStringLiteral("Tryck Esc för att avbryta"));
    picProgress->setValue(0);
    picProgress->setFormat(QString());
    // The bar and the text panel take turns in the status bar.
    panel1->hide();
    picProgress->show();
}

void frmThumbs::visa_förlopp(int procent, const QString& text)
{
    picProgress->setValue(qBound(0, procent, 100));
    picProgress->setFormat(QStringLiteral("Öppnar ") + text + QStringLiteral("..."));
    // Keeps the window alive during a load. Other handlers can therefore run inside this call,
    // which is why the callers test their cancel flags afterwards and m_laddar guards ladda() and
    // closeEvent().
    QCoreApplication::processEvents();
}

void frmThumbs::Form_Resize()
{
    picFrame->lägg_ut();
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the whole window is not yet shown.
    if (picProgress->isHidden())
        panel1->show();
}

void frmThumbs::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

// ---------------------------------------------------------------------------
// Thumbnails

void frmThumbs::optThumb_Click(int index, Qt::KeyboardModifiers tangenter)
{
    // The flag keeps calls that arrive while a click is being handled from starting another; the
    // index test covers an empty grid.
    if (ignorera_klick || index < 0 || index >= picFrame->antal())
        return;
    ignorera_klick = true;
    const Miniatyrknapp& k = picFrame->knapp(index);
    // A click presses a button in or lets it out; the picture stays the current one.
    picFrame->sätt_vald(index, !k.vald);
    if (combolista_tag == QLatin1String("film")) {
        // a.jpg*0012*3 gives the path a.jpg, volume 0012 and film 3. value() gives an empty text
        // for a part that is not there.
        const QStringList delar = k.tag.split(u'*');
        listbilder_tag = delar.value(0);
        listbilderinfo_tag = delar.value(1);
        listbilderinfo2_tag = delar.value(2);
    } else {
        listbilder_tag = k.tag;
    }
    panel1->setText(listbilder_tag);
    // Shift held (in the grid, or with this click) keeps the earlier ones pressed.
    const bool skift = skift_nere || tangenter.testFlag(Qt::ShiftModifier);
    // Without Shift the other buttons are let out, but this one keeps the state it was just given.
    // Clicking a pressed button can thus leave none pressed while its picture is still the current
    // one.
    if (!skift)
        for (int i = 0; i < picFrame->antal(); ++i)
            if (i != index)
                picFrame->sätt_vald(i, false);
    QImageReader läsare(listbilder_tag);
    läsare.setAutoTransform(true);
    const QSize s = läsare.size();
    // Tested before the size, because a file that is gone also gives an invalid size and would be
    // reported as an unreadable picture.
    if (!QFileInfo(listbilder_tag).isFile()) {
        lblInfo->setText(QStringLiteral("Kan inte hitta bild!"));
    } else if (!s.isValid()) {
        lblInfo->setText(k_ogiltig_bild + QStringLiteral(" Filen kan inte läsas som en bild."));
    } else {
        // size() gives the stored size, before the rotation noted in the file. All quarter turns,
        // 270 degrees included, contain the Rotate90 flag, so a photo stored as 4000 x 3000 and
        // shown upright is reported as 3000 x 4000.
        const QSize visad = läsare.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? s.transposed() : s;
        lblInfo->setText(QStringLiteral("Bredd: %1px Höjd: %2px Storlek: %3 byte")
                             .arg(visad.width())
                             .arg(visad.height())
                             .arg(QFileInfo(listbilder_tag).size()));
    }
    ignorera_klick = false;
}

void frmThumbs::optThumb_MouseDown(int index, Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter, QPoint global)
{
    // A left click makes the picture current before any menu opens, so the menu acts on it. A
    // right click leaves the current picture as it is.
    if (knapp == Qt::LeftButton)
        optThumb_Click(index, tangenter);
    if (knapp == Qt::RightButton || chkklickmeny->isChecked())
        mnuPopup->popup(global);
}

void frmThumbs::picFrame_KeyDown(int tangent)
{
    switch (tangent) {
    case Qt::Key_Shift: skift_nere = true; break;
    case Qt::Key_Escape:
        // Both flags are set because they have different readers: CreateThumbs() and the loops
        // over the lists look at avbryt_laddning alone, while the program-wide one is the common
        // cancel request.
        avbryt_laddning = true;
        app().avbryt_begärt = true;
        break;
    case Qt::Key_F5: ladda(); break;
    default: break;
    }
}

void frmThumbs::picFrame_KeyUp() { skift_nere = false; }

void frmThumbs::keyPressEvent(QKeyEvent* e)
{
    // Esc stops a load; it never closes the window.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F5 || e->key() == Qt::Key_Shift) {
        // These keys are handled here when the dialog itself receives them; Esc passed on to
        // QDialog would dismiss the window.
        picFrame_KeyDown(e->key());
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------------------
// Popup menu

void frmThumbs::mnuöppnafilm_Click()
{
    auto& m = app().meddelanden();
    if (combolista_tag != QLatin1String("film") || listbilderinfo_tag.isEmpty())
        return;
    // The volume number means something only within its own list; the same number in another list
    // is another volume.
    if (picFrame_tag != filmlistor::aktuellt_namn()) {
        m.msgbox(QStringLiteral("Bildlistan är baserad på en annan filmlista än den aktuella. Kan inte öppna film!"),
                 ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    Filmlistvy* vy = finns_filmlistvy();
    int rad = -1;
    if (vy)
        for (int i = 0; i < vy->modell->radantal() && rad < 0; ++i)
            if (vy->modell->rad(i).kolumntext(0) == listbilderinfo_tag)
                rad = i;
    if (rad < 0) {
        // The list shows a selection without the volume: opening the selected
        // row would open another volume than the picture's.
        m.msgbox(QStringLiteral("Volymen finns inte i huvudlistan. Kan inte öppna film!"), ui::Knappar::OK,
                 ui::Ikon::Utrop);
        return;
    }
    // A row was found, so the view exists here. The row is selected first because the edit command
    // works on the selected volume.
    vy->välj_rad(rad);
    app().kommandon().kör(kommando::redigera_volym);
}

void frmThumbs::mnuvisabild_Click()
{
    if (listbilder_tag.isEmpty())
        return;
    // There may be a current picture with no button pressed, since a second click lets the button
    // out. The picture is then shown with an empty text.
    const int i = picFrame->första_valda();
    Module2::visa_helbild(listbilder_tag, i >= 0 ? picFrame->knapp(i).tips : QString());
}

int frmThumbs::redigerarens_sida() const
{
    // Zero stands for no particular film: the window is not showing, persons are chosen, or the
    // current picture has no film number from 0 to k_max_filmer.
    if (!isVisible() || !filmläge())
        return 0;
    bool ok = false;
    const int sida = listbilderinfo2_tag.toInt(&ok);
    return ok && sida >= 0 && sida <= k_max_filmer ? sida : 0;
}

void frmThumbs::cmdtömbildlista_Click()
{
    picFrame->töm();
}

void frmThumbs::cmdhelp_Click()
{
    picFrame->setFocus();
    openfile::visa_hjälp(QStringLiteral("Bläddra bilder"));
}

// ---------------------------------------------------------------------------
// Showing and closing

void frmThumbs::cmdstäng_Click() { hide(); }

void frmThumbs::closeEvent(QCloseEvent* e)
{
    if (m_laddar) {
        // The load ends first; the window closes when it has.
        avbryt_laddning = true;
        // The flags end the collecting or drawing at its next test, and ladda() closes the window
        // once it has finished.
        app().avbryt_begärt = true;
        m_stäng_efter = true;
        e->ignore();
        return;
    }
    // Marks a real close. The Stäng button merely hides the window, without passing here, so then
    // the browser is kept with its grid for the next showing.
    m_avslutad = true;
    QDialog::closeEvent(e);
}

void frmThumbs::visa_modalt()
{
    app().meddelanden().kör_modalt(*this);
    // Tested after the modal run has ended. The release comes last, and neither this method nor
    // its callers touch the window afterwards.
    if (m_avslutad)
        app().släpp<frmThumbs>();
}

void frmThumbs::visa_filmlistor()
{
    frmThumbs& f = app().del<frmThumbs>();
    // Fills the boxes anew, because a browser kept from an earlier showing may stand on persons or
    // hold an older set of lists.
    f.optlista_Click(0);
    f.visa_modalt();
}

void frmThumbs::visa_personlistor(int index)
{
    frmThumbs& f = app().del<frmThumbs>();
    f.optlista_Click(1);
    // Must follow optlista_Click(1), which fills the box. An index outside the list leaves the
    // list selected there.
    if (index >= 0 && index < f.combolista->count())
        f.combolista->setCurrentIndex(index);
    f.visa_modalt();
}
