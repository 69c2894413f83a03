/*
 * Lets the user pick a file or a folder, with a preview, shortcuts to favourite folders, and
 * renaming and deleting of files. The folder list leads: when its folder changes it emits change,
 * and Dir1_Change() brings the file list, the volume drop-down, the folder remembered for that
 * volume and the list of recent folders into step. The other ways to a folder end in
 * Mapplista::setPath(). The choice leaves through the shared text openfile::vald_fil(), which
 * välj_fil() reads and clears once the modal dialog is gone; an empty text means that nothing was
 * chosen.
 */
#include "frmdialog.h"
#include "bildruta.h"
#include "fonster.h"
#include "helbild.h"
#include "openfile.h"
#include "valj_fil.h"
#include "core/app.h"
#include "core/dialogminne.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>

namespace {

int px(double tw) { return twips::till_pixlar(tw); }

QRect plats(double x, double y, double b, double h) { return twips::rektangel(x, y, b, h); }

// A folder as the lists hold it: no trailing "/" except at the root.
QString mappform(const QString& mapp)
{
    // A relative path is taken from the working folder, and "." and ".." are worked out:
    // "/bilder/../film/" becomes "/film". Since both lists hold this form, folders can be compared
    // as plain texts.
    QString m = QDir::cleanPath(QDir(mapp).absolutePath());
    return m.isEmpty() ? QStringLiteral("/") : m;
}

// Makes a folder ready for a file name to be added, without doubling the slash of the root:
// "/film" gives "/film/", while "/" stays "/". The ending slash also makes prefix tests stop at
// whole folder names (see enhet_för()).
QString med_snedstreck(const QString& mapp)
{
    return mapp.endsWith(u'/') ? mapp : mapp + u'/';
}

const QString k_bildmönster = QStringLiteral("*.jpg;*.jpe;*.jpeg;*.gif;*.bmp");

} // namespace

// ---------------------------------------------------------------------------
// Folder list

Mapplista::Mapplista(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        // The path is taken out of the item as a text of its own first, because setPath() refills
        // the list and that deletes the item.
        if (it) setPath(it->data(Qt::UserRole).toString());
    });
}

// Opens a folder and returns true when the list stands at it afterwards. An empty path, something
// that is not a folder, or an unreadable folder gives false and leaves the list and its path as
// they were.
bool Mapplista::setPath(const QString& mapp)
{
    if (mapp.isEmpty())
        return false;
    const QFileInfo fi(mapp);
    if (!fi.isDir() || !fi.isReadable())
        return false;
    const QString ny = mappform(mapp);
    // Already open: no refill and no signal, so a double click on the open folder changes nothing.
    if (ny == m_path)
        return true;
    m_path = ny;
    refresh();
    // Sent last, so that a receiver who asks for the path or the rows gets the new ones.
    Q_EMIT change();
    return true;
}

QString Mapplista::entryPath(int rad) const
{
    auto* it = item(rad);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

// Rebuilds the rows from m_path without emitting change, so it also serves to show a folder just
// created. For "/home/film" the rows are "/", "home" and "film", indented by 0, 2 and 4 spaces,
// followed by the subfolders of film at 6 spaces.
void Mapplista::refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    const QIcon öppen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon stängd = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The folders from the root down to the open one.
    QStringList kedja;
    QString m = m_path;
    // Climbs from the open folder and puts each parent first, so the chain ends up in order from
    // the root. The second test stops the climb if a folder turns out to be its own parent, which
    // would otherwise loop for ever.
    for (;;) {
        kedja.prepend(m);
        if (m == QLatin1String("/"))
            break;
        const QString förälder = mappform(QFileInfo(m).absolutePath());
        if (förälder == m)
            break;
        m = förälder;
    }
    int nivå = 0;
    for (const auto& k : kedja) {
        const QString namn = k == QLatin1String("/") ? QStringLiteral("/") : QFileInfo(k).fileName();
        auto* it = new QListWidgetItem(öppen, QString(nivå * 2, u' ') + namn, this);
        // The row's text is indented and holds the bare name; the full path travels in the user
        // data, where entryPath() and the double click read it.
        it->setData(Qt::UserRole, k);
        ++nivå;
    }
    // The last row is the open folder at this point; after the subfolders have been added it no
    // longer would be.
    setCurrentRow(count() - 1);
    // Without QDir::Hidden in the filter, hidden folders are left out.
    const auto under = QDir(m_path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const auto& u : under) {
        auto* it = new QListWidgetItem(stängd, QString(nivå * 2, u' ') + u.fileName(), this);
        it->setData(Qt::UserRole, mappform(u.absoluteFilePath()));
    }
}

// ---------------------------------------------------------------------------
// File list

Fillistruta::Fillistruta(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void Fillistruta::setPath(const QString& mapp)
{
    m_path = mappform(mapp);
    refresh();
}

// Takes a list of patterns separated by semicolons. An empty text or one with a slash or backslash
// is refused with false, and the pattern in use then stays.
bool Fillistruta::setPattern(const QString& mönster)
{
    const QString m = mönster.trimmed();
    if (m.isEmpty() || m.contains(u'/') || m.contains(u'\\'))
        return false;
    m_pattern = m;
    refresh();
    return true;
}

void Fillistruta::refresh()
{
    // The rows go even when no folder is set yet. Form_Load() relies on this early end: it sets
    // the pattern before the folder.
    clear();
    if (m_path.isEmpty())
        return;
    QStringList filter;
    // Spaces around the parts are dropped, so "*.jpg; *.gif" works like "*.jpg;*.gif".
    for (const auto& d : m_pattern.split(u';', Qt::SkipEmptyParts))
        if (!d.trimmed().isEmpty())
            filter << d.trimmed();
    // QDir matches the patterns without regard to case unless told otherwise, so "*.jpg" also
    // finds BILD.JPG.
    const auto filer = QDir(m_path).entryList(filter, QDir::Files, QDir::Name | QDir::IgnoreCase);
    addItems(filer);
    // A refilled list has no chosen file, so fileName() is empty until a row is selected.
    setCurrentRow(-1);
}

QString Fillistruta::fileName() const
{
    // The selection decides, not the current row: a list can have a current row that is not
    // selected.
    const auto valda = selectedItems();
    return valda.isEmpty() ? QString() : valda.first()->text();
}

// Selects the file with exactly this name. False, with the selection untouched, when the list has
// no such row, for instance because the file is gone or the pattern hides it.
bool Fillistruta::välj(const QString& namn)
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == namn) {
            setCurrentRow(i);
            item(i)->setSelected(true);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------
// The dialog

frmDialog::frmDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDialog"));
    setWindowTitle(QStringLiteral("Öppna"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(9960), px(6750));

    Label2 = new QLabel(QStringLiteral("Senaste mappar:"), this);
    Label2->move(px(120), px(165));
    Label2->adjustSize();
    combosenaste = new QComboBox(this);
    combosenaste->setObjectName(QStringLiteral("combosenaste"));
    combosenaste->setGeometry(plats(1440, 120, 8415, 315));

    Label4 = new QFrame(this);
    Label4->setFrameShape(QFrame::HLine);
    Label4->setFrameShadow(QFrame::Sunken);
    Label4->setGeometry(plats(120, 600, 9735, 45));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(plats(120, 765, 2415, 315));

    cmdnymapp = new QPushButton(this);
    cmdnymapp->setObjectName(QStringLiteral("cmdnymapp"));
    cmdnymapp->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    cmdnymapp->setToolTip(QStringLiteral("Skapa ny mapp..."));
    cmdnymapp->setGeometry(plats(2640, 720, 375, 375));

    Dir1 = new Mapplista(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(plats(120, 1200, 2895, 3465));

    File1 = new Fillistruta(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(plats(3120, 720, 3375, 3990));

    Picture1 = new Bildruta(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(plats(6600, 720, 3255, 3975));
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->setAutoFillBackground(true);
    Picture1->kant = true;

    Label1 = new QLabel(QStringLiteral("Filtyper:"), this);
    Label1->move(px(120), px(4800));
    Label1->adjustSize();
    txtpattern = new QComboBox(this);
    txtpattern->setObjectName(QStringLiteral("txtpattern"));
    txtpattern->setEditable(true);
    txtpattern->setInsertPolicy(QComboBox::NoInsert);
    txtpattern->setGeometry(plats(720, 4800, 2295, 315));

    cmdfiltabort = new QPushButton(QStringLiteral("Ta bort..."), this);
    cmdfiltabort->setGeometry(plats(3360, 4800, 1335, 335));
    cmdfilbytnamn = new QPushButton(QStringLiteral("Byt namn..."), this);
    cmdfilbytnamn->setGeometry(plats(4800, 4800, 1335, 335));

    Label3 = new QFrame(this);
    Label3->setFrameShape(QFrame::HLine);
    Label3->setFrameShadow(QFrame::Sunken);
    Label3->setGeometry(plats(120, 5280, 9735, 45));

    Frame1 = new QGroupBox(QStringLiteral("Genvägar"), this);
    Frame1->setGeometry(plats(120, 5400, 7815, 1215));
    combogenväg = new QComboBox(Frame1);
    combogenväg->setObjectName(QStringLiteral("combogenvag"));
    combogenväg->setEditable(true);
    combogenväg->setInsertPolicy(QComboBox::NoInsert);
    combogenväg->setGeometry(plats(120, 360, 7455, 315));
    cmdraderarad = new QPushButton(QStringLiteral("Ta bort markerad"), Frame1);
    cmdraderarad->setToolTip(QStringLiteral("Radera markerad genväg"));
    cmdraderarad->setGeometry(plats(120, 840, 1455, 335));
    cmdtömlista = new QPushButton(QStringLiteral("Töm listan"), Frame1);
    cmdtömlista->setToolTip(QStringLiteral("Töm genvägslistan"));
    cmdtömlista->setGeometry(plats(1680, 840, 1215, 335));
    cmdsparagenväg = new QPushButton(QStringLiteral("Lägg till mapp"), Frame1);
    cmdsparagenväg->setToolTip(QStringLiteral("Spara aktuell mapp som genväg"));
    cmdsparagenväg->setGeometry(plats(3000, 840, 1215, 335));

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setGeometry(plats(8520, 5400, 1335, 375));
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command2->setGeometry(plats(8520, 5820, 1335, 375));
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);

    Picture2 = new QFrame(this);
    Picture2->setGeometry(plats(8520, 6240, 1335, 375));
    Picture2->setAutoFillBackground(true);
    QPalette pal = Picture2->palette();
    pal.setColor(QPalette::Window, QColor(0, 192, 192));
    Picture2->setPalette(pal);
    Label7 = new QLabel(QStringLiteral("Hjälp ->"), Picture2);
    Label7->setFont(fet);
    QPalette blå = Label7->palette();
    blå.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label7->setPalette(blå);
    Label7->move(px(120), px(45));
    Label7->adjustSize();
    cmdhelp = new QPushButton(Picture2);
    cmdhelp->setIcon(hjälpbild());
    cmdhelp->setGeometry(plats(960, 0, 330, 330));

    // The labels and buttons get room for their texts in the platform's font:
    // a field beside a label starts after it, a button grows to its text.
    auto efter = [](QLabel* etikett, QWidget* fält) {
        // The left edge moves and the right edge stays. With a label at 8 that needs 56 pixels, x
        // is 70; a field at 48 with width 153 ends at 201 and so becomes 131 wide. A field that
        // already starts far enough to the right is not touched.
        const int x = etikett->x() + etikett->sizeHint().width() + 6;
        if (fält->x() < x)
            fält->setGeometry(x, fält->y(), fält->x() + fält->width() - x, fält->height());
    };
    efter(Label2, combosenaste);
    efter(Label1, txtpattern);
    int x = cmdraderarad->x();
    for (auto* b : {cmdraderarad, cmdtömlista, cmdsparagenväg}) {
        // A button that grows pushes those after it to the right, since x follows the end of the
        // button just placed.
        b->setGeometry(x, b->y(), qMax(b->width(), b->sizeHint().width()), b->height());
        x = b->x() + b->width() + px(105);
    }

    // Enter belongs to the fields and the file list, never to a default button.
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // activated comes from a choice by the user, not from setCurrentIndex(), so the code can set
    // the drop-downs without running their handlers.
    connect(Drive1, &QComboBox::activated, this, &frmDialog::Drive1_Change);
    connect(Dir1, &Mapplista::change, this, &frmDialog::Dir1_Change);
    connect(File1, &QListWidget::itemSelectionChanged, this, &frmDialog::File1_Click);
    connect(File1, &QListWidget::itemDoubleClicked, this, &frmDialog::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDialog::Command2_Click);
    connect(cmdnymapp, &QPushButton::clicked, this, &frmDialog::cmdnymapp_Click);
    connect(cmdfilbytnamn, &QPushButton::clicked, this, &frmDialog::cmdfilbytnamn_Click);
    connect(cmdfiltabort, &QPushButton::clicked, this, &frmDialog::cmdfiltabort_Click);
    connect(cmdsparagenväg, &QPushButton::clicked, this, &frmDialog::cmdsparagenväg_Click);
    connect(cmdraderarad, &QPushButton::clicked, this, &frmDialog::cmdraderarad_Click);
    connect(cmdtömlista, &QPushButton::clicked, this, &frmDialog::cmdtömlista_Click);
    connect(combosenaste, &QComboBox::activated, this, &frmDialog::combosenaste_Click);
    connect(combogenväg, &QComboBox::activated, this, [this](int i) {
        // The row is noted before the handler runs, because combogenväg_Click() goes by
        // m_vald_genväg and not by the text of the field.
        m_vald_genväg = i;
        combogenväg_Click();
    });
    // Typed text no longer stands for a row, so "Ta bort markerad" has nothing to remove until a
    // row is chosen again. textEdited is not sent by setEditText(), so texts set by the code leave
    // the chosen row alone.
    connect(combogenväg->lineEdit(), &QLineEdit::textEdited, this, [this] { m_vald_genväg = -1; });
    connect(txtpattern, &QComboBox::activated, this, &frmDialog::txtpattern_Click);
    connect(Picture1, &Bildruta::musnedtryck, this, &frmDialog::Picture1_MouseDown);
    connect(cmdhelp, &QPushButton::clicked, this, &frmDialog::cmdhelp_Click);
    combogenväg->lineEdit()->installEventFilter(this);
    txtpattern->lineEdit()->installEventFilter(this);
    File1->installEventFilter(this);

    // Last, because it fills the widgets made above and needs their connections: opening the
    // remembered folder reaches the file list through Dir1_Change().
    Form_Load();
}

// Fills the dialog in steps, each with its own try, so that a step that fails leaves the others to
// run. A failure here is not shown to the user.
void frmDialog::Form_Load()
{
    // 1. Sizes, icon, place and the pattern drop-down.
    try {
        File1->resize(File1->width(), px(3990));
        if (QWidget* huvud = QApplication::activeWindow())
            setWindowIcon(huvud->windowIcon());
        // This also keeps the window on its screen from now on. The fixed size set in the
        // constructor gives way if the free area of the screen is smaller.
        Module1::centrera_fönster(this);
        txtpattern->addItems({k_bildmönster, QStringLiteral("*.wav;*.mid;*.mp3"), QStringLiteral("*.mov;*.mpg;*.avi"),
                              QStringLiteral("*.txt;*.doc"), QStringLiteral("*.*")});
        txtpattern->setCurrentIndex(0);
        txtpattern->lineEdit()->setCursorPosition(0);  // the start of a long pattern shows
        File1->setPattern(k_bildmönster);
    } catch (...) {
    }

    // The volumes, and both lists at the working folder.
    try {
        for (const auto& v : QStorageInfo::mountedVolumes())
            if (v.isValid() && v.isReady() && Drive1->findText(v.rootPath()) < 0)
                Drive1->addItem(v.rootPath());
        // The root must be in the list, since enhet_för() falls back to it when no other volume
        // fits.
        if (Drive1->findText(QStringLiteral("/")) < 0)
            Drive1->insertItem(0, QStringLiteral("/"));
        const QString start = mappform(QDir::currentPath());
        sätt_enhet(enhet_för(start));
        // With the signal blocked Dir1_Change() does not run, so the file list and the volume's
        // folder are set by hand below, and the working folder is not entered among the recent
        // ones. The block ends with this try, before the remembered folder is opened.
        QSignalBlocker tyst(Dir1);
        Dir1->setPath(start);
        File1->setPath(start);
        m_aktuell_mapp[m_enhet] = start;
    } catch (...) {
    }

    // 2-3. The remembered folder and file.
    try {
        const auto minne = dialogminne::läs_bildminne();
        if (!minne.mapp.isEmpty()) {
            gå_till(minne.mapp);
            if (!minne.fil.isEmpty())
                File1->välj(minne.fil);
        }
    } catch (...) {
    }

    // 4-5. The favourite folders.
    try {
        const QStringList genvägar = dialogminne::läs_genvägar();
        combogenväg->addItems(genvägar);
    } catch (...) {
    }
    // Adding rows to an empty drop-down makes the first one current. No favourite is chosen at the
    // start, and the field shows a hint instead.
    combogenväg->setCurrentIndex(-1);
    combogenväg->setEditText(QStringLiteral("<Välj i listan, för att hoppa mellan \"favoritmapparna\">"));
    m_vald_genväg = -1;
}

// Adapts a dialog that has already been built and filled. An empty pattern or title keeps the one
// set before.
void frmDialog::ställ_in(const QString& mönster, bool förhandsvisning, bool endast_mappar, const QString& rubrik)
{
    if (!mönster.isEmpty()) {
        txtpattern->setEditText(mönster);
        txtpattern->lineEdit()->setCursorPosition(0);
        // setEditText() changes only the text of the field, so the list has to be told as well.
        File1->setPattern(mönster);
    }
    if (!förhandsvisning) {
        // The file list widens into the place left by the preview.
        File1->resize(px(5175), File1->height());
        Picture1->hide();
    }
    m_endast_mappar = endast_mappar;
    if (endast_mappar) {
        Dir1->resize(px(7575), Dir1->height());
        Label1->hide();
        txtpattern->hide();
        // The hidden file list still follows the folder, but in this mode Command1_Click() takes
        // the path from Dir1 alone.
        File1->hide();
        Picture1->hide();
        cmdfilbytnamn->hide();
        cmdfiltabort->hide();
    }
    if (!rubrik.isEmpty())
        setWindowTitle(rubrik);
}

// Finds the volume of a folder as the longest mount point that begins its path. With "/", "/mnt"
// and "/mnt/usb" in the list, "/mnt/usb/film" gives "/mnt/usb", while "/mnt/usb2" gives "/mnt",
// because the comparison is made with "/mnt/usb/".
QString frmDialog::enhet_för(const QString& mapp) const
{
    QString bäst = QStringLiteral("/");
    const QString m = med_snedstreck(mappform(mapp));
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString rot = Drive1->itemText(i);
        if (m.startsWith(med_snedstreck(rot)) && rot.size() > bäst.size())
            bäst = rot;
    }
    return bäst;
}

// Shows a volume and notes it as the current one without moving the folder list; that is left to
// the caller.
void frmDialog::sätt_enhet(const QString& rot)
{
    QSignalBlocker tyst(Drive1);
    const int i = Drive1->findText(rot);
    if (i >= 0)
        Drive1->setCurrentIndex(i);
    m_enhet = rot;
}

void frmDialog::Drive1_Change()
{
    // The folder list goes to the chosen volume's current folder; a volume that
    // cannot be read leaves it where it was.
    const QString rot = Drive1->currentText();
    if (rot == m_enhet)
        return;
    // Each volume remembers its last open folder for as long as the dialog lives: after a visit to
    // another volume, "/mnt/usb" opens again at "/mnt/usb/film" if that was where the user left
    // it. A volume not visited yet opens at its root.
    const QString mål = m_aktuell_mapp.value(rot, rot);
    if (QFileInfo(mål).isDir() && QFileInfo(mål).isReadable()) {
        // Set before setPath(), whose signal runs Dir1_Change() at once; that compares the new
        // folder's volume with m_enhet.
        m_enhet = rot;
        if (!Dir1->setPath(mål))
            Dir1->setPath(rot);
    } else {
        // Puts the drop-down back on the volume whose folder is still shown.
        sätt_enhet(m_enhet);
    }
}

// Opens a folder from the recent list, the favourites or the stored memory. On a change of volume
// the folder last open there comes first, so if the target itself cannot be opened the list still
// stands on its volume. A target that cannot be opened gives no message.
void frmDialog::gå_till(const QString& mapp)
{
    try {
        const QString rot = enhet_för(mapp);
        if (rot != m_enhet) {
            sätt_enhet(rot);
            Dir1->setPath(m_aktuell_mapp.value(rot, rot));
        }
        Dir1->setPath(mapp);
    } catch (...) {
    }
}

// Keeps the rest of the dialog in step with the folder list, whichever way the folder was changed.
void frmDialog::Dir1_Change()
{
    const QString mapp = Dir1->path();
    File1->setPath(mapp);
    // A folder on another volume (opened through a mount point) shows that volume.
    const QString rot = enhet_för(mapp);
    if (rot != m_enhet)
        sätt_enhet(rot);
    // Comes after the volume has been settled, or the folder would be stored under the volume just
    // left.
    m_aktuell_mapp[m_enhet] = mapp;
    // A folder is entered once, in the order of first visit; going back to it does not move it.
    if (combosenaste->findText(mapp, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        combosenaste->addItem(mapp);
}

// With no file chosen this is the folder with its ending slash, so callers that need a file test
// fileName() first or check that the path is a file.
QString frmDialog::vald_sökväg() const
{
    return med_snedstreck(File1->path()) + File1->fileName();
}

void frmDialog::File1_Click()
{
    // isVisibleTo() and not isVisible(): the remembered file is selected while the dialog itself
    // is not yet shown, and its picture should be drawn even then.
    if (Picture1->isVisibleTo(this) && !File1->fileName().isEmpty())
        RitaBild();
}

// Draws the chosen file in the preview, or a line of text in its place when the file cannot be
// read as a picture. The colour and font are set beforehand for the sake of that text.
void frmDialog::RitaBild()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Picture1->töm();
    Picture1->ritfärg = Qt::black;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    f.setWeight(QFont::Thin);
    Picture1->ritfont = f;
    bool visad = false;
    try {
        if (Picture1->läs_in(vald_sökväg())) {
            Module2::skala_bild(*Picture1, true);
            visad = true;
        }
    } catch (...) {
    }
    // Reached after an exception too, since the catch above ends it; otherwise the wait cursor
    // would stay on for the whole program.
    QApplication::restoreOverrideCursor();
    if (!visad)
        Picture1->rita_text(QStringLiteral("Kan inte visa bild!"), QPoint(10, 10));
}

void frmDialog::Picture1_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers tangenter)
{
    try {
        Module2::visa_helbild_vid_klick(vald_sökväg(), QString(), tangenter);
        // The keyboard goes back to the list, where Enter accepts the file (see eventFilter()).
        File1->setFocus();
    } catch (const Fel& fel) {
        unsetCursor();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QString());
    }
}

// Accepts the choice. The value ends with "/" when only folders are chosen, for example "/film/",
// and also when no file is selected in the file list.
void frmDialog::Command1_Click()
{
    QString val;
    if (m_endast_mappar)
        val = med_snedstreck(Dir1->path());
    else
        val = med_snedstreck(File1->path()) + File1->fileName();
    openfile::vald_fil() = val;
    try {
        // The memory is a file of lines: a folder or name it cannot hold is
        // not remembered, rather than remembered as another.
        auto minne = dialogminne::läs_bildminne();
        // minne starts out as what was stored before, so a part that is not replaced here is
        // written back unchanged.
        if (namnregler::lagras_i_inställning(Dir1->path(), namnregler::Lagring::Rad))
            minne.mapp = Dir1->path();
        if (namnregler::lagras_i_inställning(File1->fileName(), namnregler::Lagring::Rad))
            minne.fil = File1->fileName();
        dialogminne::skriv_bildminne(minne);
    } catch (const Fel& fel) {
        // Only the memory of the folder is lost: the choice still stands.
        Module1::visa_skrivfel(fel, dialogminne::picpath_fil(), QStringLiteral("Dialog, spara bildmapp"));
    }
    accept();
}

void frmDialog::Command2_Click()
{
    openfile::vald_fil().clear();
    reject();
}

// The close button of the title bar comes this way and not through Command2_Click(), so the choice
// is cleared here as well.
void frmDialog::closeEvent(QCloseEvent* e)
{
    openfile::vald_fil().clear();
    QDialog::closeEvent(e);
}

// Enter in the shortcut field goes to the typed folder, in the pattern field it filters, and in
// the file list it accepts. Returning true keeps the key from the widget and from the dialog,
// which would otherwise handle it too.
bool frmDialog::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tangent = static_cast<QKeyEvent*>(e)->key();
        if (tangent == Qt::Key_Return || tangent == Qt::Key_Enter) {
            if (o == combogenväg->lineEdit()) {
                combogenväg_Enter();
                return true;
            }
            if (o == txtpattern->lineEdit()) {
                txtpattern_Click();
                return true;
            }
            if (o == File1) {
                Command1_Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmDialog::combosenaste_Click()
{
    gå_till(combosenaste->currentText());
}

void frmDialog::combogenväg_Click()
{
    if (m_vald_genväg >= 0 && m_vald_genväg < combogenväg->count())
        gå_till(combogenväg->itemText(m_vald_genväg));
}

void frmDialog::combogenväg_Enter()
{
    const QString text = combogenväg->currentText();
    // Tested here because gå_till() is silent when it fails; a mistyped path would otherwise seem
    // to do nothing.
    if (!text.isEmpty() && QFileInfo::exists(text))
        gå_till(text);
    else
        app().meddelanden().msgbox(QStringLiteral("Sökvägen existerar inte!"), ui::Knappar::OK, ui::Ikon::Utrop);
}

void frmDialog::txtpattern_Click()
{
    // An unusable pattern is refused by setPattern(), and the list goes on showing the files of
    // the former one.
    File1->setPattern(txtpattern->currentText());
}

void frmDialog::cmdnymapp_Click()
{
    try {
        const QString mapp = med_snedstreck(Dir1->path());
        const QString namn = app().meddelanden().inputbox(QStringLiteral("Skriv in namnet på den nya mappen."),
                                                          QStringLiteral("Ny mapp"));
        if (namn.isEmpty())
            return;
        // exists() follows a symbolic link and is false when its target is gone, though the name
        // is taken; isSymLink() catches that case.
        if (QFileInfo::exists(mapp + namn) || QFileInfo(mapp + namn).isSymLink()) {
            app().meddelanden().msgbox(QStringLiteral("En mapp finns redan med det namnet. Välj ett annat namn."),
                                       ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        if (!QDir(mapp).mkdir(namn))
            throw Fel(Fel::SokvagsAtkomst);
        // The new folder appears among the rows but is not opened; the open folder and the file
        // list stay as they are.
        Dir1->refresh();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Dialog, ny mapp"));
    }
}

void frmDialog::cmdfilbytnamn_Click()
{
    try {
        const QString namn = File1->fileName();
        if (namn.isEmpty())
            return;
        const QString gammal = vald_sökväg();
        // The file may have gone since the list was read, so the disk is asked again before
        // anything is done.
        if (!QFileInfo(gammal).isFile()) {
            app().meddelanden().msgbox(QStringLiteral("Filen hittades inte!"));
            return;
        }
        // The whole path is offered for editing, so a changed folder part moves the file. An empty
        // answer or an unchanged path ends the matter quietly.
        QString ny = app().meddelanden().inputbox(QStringLiteral("Skriv ni det nya namnet för denna fil"),
                                                  QStringLiteral("Nytt namn"), gammal);
        if (ny.isEmpty() || ny == gammal)
            return;
        // A name without a folder stays in the shown folder.
        if (!QDir::isAbsolutePath(ny))
            ny = med_snedstreck(File1->path()) + ny;
        if (QFileInfo::exists(ny) || QFileInfo(ny).isSymLink()) {
            app().meddelanden().msgbox(QStringLiteral("Det finns redan en fil med det namnet. Välj ett annat namn!"));
            return;
        }
        // QFile::copy() does not write over an existing file. When it fails, the target's folder
        // decides the error: SokvagSaknas if that folder does not exist, otherwise SokvagsAtkomst.
        if (!QFile::copy(gammal, ny))
            throw Fel(QFileInfo(QFileInfo(ny).absolutePath()).isDir() ? Fel::SokvagsAtkomst : Fel::SokvagSaknas);
        // The old file goes only after the copy has succeeded, so a failed copy leaves it in
        // place. If this removal fails, both files remain and the user is told.
        if (!QFile::remove(gammal))
            throw Fel(Fel::SokvagsAtkomst);
        File1->refresh();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Dialog, byt namn"));
    }
}

void frmDialog::cmdfiltabort_Click()
{
    try {
        const QString namn = File1->fileName();
        if (namn.isEmpty())
            return;
        const QString fil = vald_sökväg();
        if (!QFileInfo(fil).isFile()) {
            app().meddelanden().msgbox(QStringLiteral("Filen hittades inte!"));
            return;
        }
        if (app().meddelanden().msgbox(QStringLiteral("Radera filen: ") + namn + u'?', ui::Knappar::OKAvbryt,
                                       ui::Ikon::Fråga, QStringLiteral("Radera fil"))
            != ui::Svar::OK)
            return;
        openfile::radera_fil(fil);
        // Reads the folder again, so the deleted file leaves the list and no file is chosen.
        File1->refresh();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Dialog, ta bort"));
    }
}

void frmDialog::cmdsparagenväg_Click()
{
    try {
        const QString mapp = Dir1->path();
        for (int i = 0; i < combogenväg->count(); ++i)
            if (combogenväg->itemText(i) == mapp) {
                app().meddelanden().msgbox(mapp + QStringLiteral("\n\nSökvägen finns redan i genvägslistan och sparas därför inte igen."),
                                           ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Spara genväg"));
                return;
            }
        // A favourite is a quoted text of shortcut.ini.
        if (!openfile::sökväg_kan_sparas(mapp, namnregler::Lagring::Post))
            return;
        const QString text = combogenväg->currentText();
        combogenväg->addItem(mapp);
        // Adding the first row to an empty drop-down makes it current and changes the field. The
        // chosen row and the text saved above are put back, row first, because setting the row may
        // replace the text.
        combogenväg->setCurrentIndex(m_vald_genväg);
        combogenväg->setEditText(text);
        dialogminne::lägg_till_genväg(mapp);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Dialog, spara genväg"));
    }
}

void frmDialog::cmdraderarad_Click()
{
    // Nothing happens unless a row was chosen from the list; the hint or a typed path does not
    // count, even if the path equals a row.
    if (m_vald_genväg < 0 || m_vald_genväg >= combogenväg->count())
        return;
    if (app().meddelanden().msgbox(QStringLiteral("Vill du radera markerad genväg ur listan?"), ui::Knappar::JaNej,
                                   ui::Ikon::Fråga, QStringLiteral("Radera markerad?"))
        != ui::Svar::Ja)
        return;
    combogenväg->removeItem(m_vald_genväg);
    // The rows after the removed one have moved up, so the old number would point at another
    // favourite.
    m_vald_genväg = -1;
    combogenväg->setCurrentIndex(-1);
    QStringList kvar;
    // The file is written anew from the rows that remain, and so agrees with what the list shows.
    for (int i = 0; i < combogenväg->count(); ++i)
        kvar << combogenväg->itemText(i);
    try {
        dialogminne::skriv_genvägar(kvar);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Dialog, radera genväg"));
    }
}

void frmDialog::cmdtömlista_Click()
{
    try {
        if (app().meddelanden().msgbox(QStringLiteral("Vill du tömma listan med genvägar?"), ui::Knappar::JaNej,
                                       ui::Ikon::Fråga, QStringLiteral("Töm listan?"))
            != ui::Svar::Ja)
            return;
        combogenväg->clear();
        m_vald_genväg = -1;
        dialogminne::skriv_genvägar({QString()});
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Dialog, töm lista"));
    }
}

void frmDialog::cmdhelp_Click()
{
    openfile::visa_hjälp(QStringLiteral("Fildialog"));
}

// ---------------------------------------------------------------------------

namespace openfile {

// Carries the choice from the dialog to välj_fil(). The same variable serves all dialogs, so its
// value has to be read before another one is run.
QString& vald_fil()
{
    static QString v;
    return v;
}

// Runs the dialog and returns the chosen path, or an empty text when it was cancelled. The dialog
// is destroyed at the end of the inner block, before the result is read.
QString välj_fil(const QString& mönster, bool förhandsvisning, bool endast_mappar, const QString& rubrik)
{
    QString resultat;
    {
        frmDialog dialog(QApplication::activeWindow());
        dialog.ställ_in(mönster, förhandsvisning, endast_mappar, rubrik);
        app().meddelanden().kör_modalt(dialog);
        // Covers the ways out that do not clear the text themselves, such as Esc, which goes
        // straight to reject().
        if (dialog.result() != QDialog::Accepted)
            vald_fil().clear();
    }
    resultat = vald_fil();
    // Emptied after reading, so that an old choice cannot be taken for a new one.
    vald_fil().clear();
    return resultat;
}

// An empty text from lagringsfel() means that the path can be stored in this form. Otherwise the
// text is shown with a request for another folder, so the caller need only stop on false.
bool sökväg_kan_sparas(const QString& sökväg, namnregler::Lagring form, const QString& vad)
{
    const QString fel = namnregler::lagringsfel(vad, sökväg, form);
    if (fel.isEmpty())
        return true;
    app().meddelanden().msgbox(fel + QStringLiteral("\nVälj en annan mapp."), ui::Knappar::OK, ui::Ikon::Utrop);
    return false;
}

// Has three outcomes the caller must tell apart: no value when the chosen folder cannot be stored
// (the user has been told), an empty text when the dialog was cancelled, and otherwise the folder
// with its ending slash.
std::optional<QString> välj_mapp_att_spara(const QString& rubrik, namnregler::Lagring form, const QString& vad)
{
    const QString mapp = välj_fil(QString(), false, true, rubrik);
    if (!mapp.isEmpty() && !sökväg_kan_sparas(mapp, form, vad))
        return std::nullopt;
    return mapp;
}

} // namespace openfile
