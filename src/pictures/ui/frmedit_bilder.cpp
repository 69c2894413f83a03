/*
 * Runs one modal dialog with two panels: one puts a picture file into one of three slots of a film
 * or a person, the other edits the three stored references and acts on their files. An opener
 * fills the labels or text fields before the dialog is shown, and the first show splits the path
 * and picks the panel from whether a file name came out of it. The path labels hold the state:
 * preview, full-size view and saving read the source file back from them. OK looks up the visible
 * window that owns the slot, reads the old value there, writes the new one and then deals with the
 * former file. The kind text must be set before the dialog is shown, since it decides both the
 * picture folder and the windows searched.
 */
#include "frmedit_bilder.h"
#include "frmvisabilder.h"

#include "pictures/bildplats.h"

#include "core/ui/eliderande.h"
#include "core/app.h"
#include "core/backup.h"
#include "core/dialogminne.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/timglas.h"
#include "core/volympost.h"
#include "core/ui/bildruta.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "editor/ui/bildflik.h"
#include "editor/ui/frmedit.h"
#include "persons/personlistor.h"
#include "persons/ui/frmedit_persbilder.h"
#include "persons/ui/frmpersoner.h"
#include "core/meddelanden.h"
#include "platform/system.h"
#include "platform/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString k_film = QStringLiteral("film");

// Null both when there is no editor and when it is hidden. Callers take null as the cue to turn to
// the volume pictures window, so a hidden editor never receives a value here.
frmedit* synlig_redigerare()
{
    frmedit* e = app().finns<frmedit>();
    return e && e->isVisible() ? e : nullptr;
}

frmpersoner* synligt_personfönster()
{
    frmpersoner* p = frmpersoner::skapad();
    return p && p->isVisible() ? p : nullptr;
}

// The persons of a film window whose slot gets the picture, while the person
// window is not shown: the one the dialog was opened over, else the one shown.
frmedit_persbilder* synligt_persbildfönster(const QWidget* dialog)
{
    // The person window comes first: while it is visible this gives null even if a person pictures
    // window is open as well. The parent is tried next because the openers make the active window
    // the dialog's parent; qobject_cast gives null for a missing parent or one of another class.
    if (synligt_personfönster())
        return nullptr;
    if (auto* p = qobject_cast<frmedit_persbilder*>(dialog->parentWidget()); p && p->isVisible())
        return p;
    return frmedit_persbilder::synligt();
}

QFrame* linje(QWidget* förälder)
{
    auto* l = new QFrame(förälder);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// A stored text never holds a double quote: the record files could not read it back.
QString utan_citat(QString t) { return t.replace(u'"', u'\''); }

} // namespace

frmedit_bilder::frmedit_bilder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmedit_bilder"));
    setWindowTitle(QStringLiteral("Redigera bilder"));
    // CustomizeWindowHint switches off the default title bar buttons, so the title and the close
    // box have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The dialog is not shown yet, so the active window is still the one it was called from. It
    // can be null, and the icon is then left as it is.
    if (QWidget* huvud = QApplication::activeWindow())
        setWindowIcon(huvud->windowIcon());

    QFont fet = font();
    fet.setBold(true);

    auto* lager = new QVBoxLayout(this);
    m_paneler = new QStackedWidget(this);
    lager->addWidget(m_paneler);

    // ---- Add panel --------------------------------------------------------------
    Frame1 = new QGroupBox(QStringLiteral("Lägg till bild"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    {
        auto* g = new QGridLayout(Frame1);
        g->addWidget(new QLabel(QStringLiteral("Sökväg:")), 0, 0);
        lblsökväg = new Eliderandeetikett;
        lblsökväg->setObjectName(QStringLiteral("lblsökväg"));
        lblsökväg->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The small minimum lets the layout squeeze the label below the width of its text, so a
        // long path can't force the dialog wider. The same holds for the other labels given this
        // minimum.
        lblsökväg->setMinimumWidth(10);
        g->addWidget(lblsökväg, 0, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Filnamn:")), 1, 0);
        lblfilnamn = new Eliderandeetikett;
        lblfilnamn->setObjectName(QStringLiteral("lblfilnamn"));
        lblfilnamn->setMinimumWidth(10);
        g->addWidget(lblfilnamn, 1, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Nytt filnamn:")), 2, 0);
        txtfilnamn = new QLineEdit;
        txtfilnamn->setObjectName(QStringLiteral("txtfilnamn"));
        g->addWidget(txtfilnamn, 2, 1);
        cmdhämtaannanbild = new QToolButton;
        cmdhämtaannanbild->setObjectName(QStringLiteral("cmdhämtaannanbild"));
        cmdhämtaannanbild->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        cmdhämtaannanbild->setToolTip(QStringLiteral("Hämta annan bild..."));
        g->addWidget(cmdhämtaannanbild, 2, 2);

        auto* val = new QGridLayout;
        val->addWidget(new QLabel(QStringLiteral("Välj hur du vill hämta bilden:")), 0, 0);
        listladdain = new QListWidget;
        listladdain->setObjectName(QStringLiteral("listladdain"));
        // Room for three text rows, one for each mode added at the end of the constructor, plus 8
        // pixels. A fourth mode would need scrolling unless the factor follows.
        listladdain->setFixedHeight(listladdain->fontMetrics().height() * 3 + 8);
        val->addWidget(listladdain, 1, 0, 3, 1);
        val->addWidget(new QLabel(QStringLiteral("Spara som Bild #")), 0, 1);
        listbild = new QComboBox;
        listbild->setObjectName(QStringLiteral("listbild"));
        val->addWidget(listbild, 1, 1);
        g->addLayout(val, 3, 0, 1, 3);

        g->addWidget(new QLabel(QStringLiteral("Förhandsgranskning:")), 4, 0, 1, 3);
        Picture1 = new Bildruta;
        Picture1->setObjectName(QStringLiteral("Picture1"));
        Picture1->setFixedSize(twips::till_pixlar(2655), twips::till_pixlar(1600));
        Picture1->kant = true;
        Picture1->setCursor(Qt::PointingHandCursor);
        // Drag events reach the picture only when it accepts drops; the filter installed next
        // passes them to eventFilter of this dialog, so both lines are needed for dropping to
        // work.
        Picture1->setAcceptDrops(true);
        Picture1->installEventFilter(this);
        g->addWidget(Picture1, 5, 0, 1, 3, Qt::AlignHCenter);
        lblbildmapp = new QLabel;
        lblbildmapp->setObjectName(QStringLiteral("lblbildmapp"));
        lblbildmapp->setMinimumWidth(10);
        g->addWidget(lblbildmapp, 6, 0, 1, 3);
        g->setColumnStretch(1, 1);
    }
    m_paneler->addWidget(Frame1);

    // ---- Edit panel -------------------------------------------------------------
    Frame2 = new QGroupBox(QStringLiteral("Redigera bilder"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    {
        auto* l = new QVBoxLayout(Frame2);
        QFont stor = font();
        stor.setPointSize(stor.pointSize() * 2);
        stor.setBold(true);
        for (int i = 0; i < 3; ++i) {
            auto* rad = new QGridLayout;
            auto* nr = new QLabel(QString::number(i + 1));
            nr->setFont(stor);
            rad->addWidget(nr, 0, 0, 2, 1);
            rad->addWidget(new QLabel(QStringLiteral("Sökväg:")), 0, 1);
            txtsökväg[i] = new QLineEdit;
            txtsökväg[i]->setObjectName(QStringLiteral("txtsökväg%1").arg(i));
            rad->addWidget(txtsökväg[i], 0, 2, 1, 3);
            cmdradera[i] = new QPushButton(QStringLiteral("Radera..."));
            cmdradera[i]->setToolTip(QStringLiteral("Ta bort bildfilen från hårddisken"));
            cmdbytnamn[i] = new QPushButton(QStringLiteral("Byt namn..."));
            cmdbytnamn[i]->setToolTip(QStringLiteral("Byt namn på filen"));
            cmdkopieraklippbok[i] = new QPushButton(QStringLiteral("Kopiera bild till klippboken"));
            cmdkopieraklippbok[i]->setToolTip(QStringLiteral("Kopiera bilden till klippboken"));
            cmdradera[i]->setObjectName(QStringLiteral("cmdradera%1").arg(i));
            cmdbytnamn[i]->setObjectName(QStringLiteral("cmdbytnamn%1").arg(i));
            cmdkopieraklippbok[i]->setObjectName(QStringLiteral("cmdkopieraklippbok%1").arg(i));
            rad->addWidget(cmdradera[i], 1, 2);
            rad->addWidget(cmdbytnamn[i], 1, 3);
            rad->addWidget(cmdkopieraklippbok[i], 1, 4);
            rad->setColumnStretch(4, 1);
            l->addLayout(rad);
            // A line goes between the rows and not after the last, so three rows get two lines.
            if (i < 2)
                l->addWidget(linje(Frame2));
            // The row number is captured by value, as the loop variable is gone by the time a
            // button is pressed.
            connect(cmdradera[i], &QPushButton::clicked, this, [this, i] { cmdradera_Click(i); });
            connect(cmdbytnamn[i], &QPushButton::clicked, this, [this, i] { cmdbytnamn_Click(i); });
            connect(cmdkopieraklippbok[i], &QPushButton::clicked, this, [this, i] { cmdkopieraklippbok_Click(i); });
        }
        l->addStretch();
        lblbildmapp2 = new QLabel;
        lblbildmapp2->setObjectName(QStringLiteral("lblbildmapp2"));
        lblbildmapp2->setMinimumWidth(10);
        l->addWidget(lblbildmapp2);
    }
    m_paneler->addWidget(Frame2);

    // ---- Buttons --------------------------------------------------------------
    auto* nederst = new QHBoxLayout;
    cmdhelp = new QPushButton;
    lägg_till_hjälp(*nederst, cmdhelp, true);
    nederst->addStretch();
    Command2 = new QPushButton(QStringLiteral("&Avbryt"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&OK"));
    Command1->setObjectName(QStringLiteral("Command1"));
    nederst->addWidget(Command2);
    nederst->addWidget(Command1);
    lager->addLayout(nederst);
    // QDialog makes its push buttons auto-default, and Enter in a text field would then press one
    // of them. The loop has to run after the layouts are attached to the dialog, because
    // findChildren sees a button only once it has been given a parent inside it.
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Connected before the rows are added and the first is chosen below, so that choice already
    // runs listladdain_Click and the name field starts in the state that fits the mode.
    connect(listladdain, &QListWidget::currentRowChanged, this, [this] { listladdain_Click(); });
    connect(cmdhämtaannanbild, &QToolButton::clicked, this, [this] { cmdhämtaannanbild_Click(); });
    // The mouse button is dropped and only the modifier keys are passed on, so any button reported
    // by the picture counts as a click.
    connect(Picture1, &Bildruta::musnedtryck, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers t) { Picture1_MouseDown(t); });
    connect(cmdhelp, &QPushButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Loading: the three modes with the first chosen, the three slots.
    listladdain->addItems({QStringLiteral("Kopiera bild till vald bildmapp"),
                           QStringLiteral("Flytta bild till vald bildmapp"), QStringLiteral("Använd bildens sökväg")});
    listladdain->setCurrentRow(0);
    listbild->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // A starting value; lägg_till replaces it with the slot its caller asks for.
    listbild->setCurrentIndex(1);

    // At least 6060 twips wide, which is 404 pixels where 15 twips make a pixel, and wider if the
    // contents ask for more. The width is fixed before the paths are filled in, so their length
    // has no effect on it.
    setFixedWidth(std::max(twips::till_pixlar(6060), sizeHint().width()));
    Module1::centrera_fönster(this);
}

// ---------------------------------------------------------------------------
// Set-up

void frmedit_bilder::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

void frmedit_bilder::Form_Activate()
{
    // A show event comes each time the dialog is shown, but the set-up may run once only. After
    // the first run lblsökväg holds just the folder, and splitting that again would lose the file
    // name.
    if (m_uppsatt)
        return;
    m_uppsatt = true;
    sätt_bildmapp_text();
    // lägg_till leaves the whole path in lblsökväg; this splits it over the two labels. With
    // "D:/bilder/a.jpg" the folder label ends as "D:/bilder/" and the name label as "a.jpg".
    if (!lblsökväg->text().isEmpty())
        visa_sökväg(lblsökväg->text());
    // The name label decides the panel. egenskaper never fills the path, so the name is still
    // empty and the edit panel comes up; a split path with a name gives the add panel and its
    // preview.
    if (lblfilnamn->text().isEmpty()) {
        m_paneler->setCurrentWidget(Frame2);
    } else {
        RitaBild();
        m_paneler->setCurrentWidget(Frame1);
    }
    // The add mode used last (picpath.ini, after a leftover temporary file is
    // taken in); a missing or unusable line leaves the first.
    dialogminne::byt_in_tempfil(QStringLiteral("picpath.ini"));
    const int sätt = dialogminne::läs_bildminne().sätt;
    if (sätt >= 0 && sätt <= 2)
        listladdain->setCurrentRow(sätt);
    // The stack's size hint covers both panels, so the fixed height fits the taller one whichever
    // is shown.
    adjustSize();
    setFixedHeight(sizeHint().height());
}

// The visible panel is itself the mode; no separate flag is kept. Before Form_Activate has run the
// answer is false, because Frame1 was added to the stack first.
bool frmedit_bilder::redigerar() const { return m_paneler->currentWidget() == Frame2; }

QString frmedit_bilder::bildmapp() const
{
    // Any kind other than the exact text "film" counts as a person, here and in the other tests of
    // lblfilm_pers.
    return lblfilm_pers == k_film ? app().filmbildmapp : app().personbildmapp;
}

void frmedit_bilder::sätt_bildmapp_text()
{
    const QString text = QStringLiteral("Bildmapp: ") + bildmapp();
    for (QLabel* l : {lblbildmapp, lblbildmapp2}) {
        l->setText(text);
        // These are plain labels that cut off a long path at the dialog's fixed width, so the
        // tooltip carries the whole text.
        l->setToolTip(text);
    }
}

void frmedit_bilder::visa_sökväg(const QString& sökväg)
{
    // The folder part must keep its closing separator, because RitaBild and Picture1_MouseDown
    // join the two labels with nothing between them. The labels must also return their full text,
    // not the shortened form they display. Setting the new name as well keeps it equal to the
    // file's own name, which the locked field of the third mode relies on.
    const bilder::Delad d = bilder::dela_sökväg(sökväg);
    lblsökväg->setText(d.mapp);
    lblsökväg->setToolTip(d.mapp);
    lblfilnamn->setText(d.namn);
    txtfilnamn->setText(d.namn);
}

void frmedit_bilder::listladdain_Click()
{
    // Used in place, the file keeps its name, so a name already typed is dropped and the field
    // locked. Going back to copy or move unlocks the field, with the file's own name still in it.
    if (listladdain->currentRow() == int(bilder::Sätt::Referera)) {
        txtfilnamn->setText(lblfilnamn->text());
        txtfilnamn->setEnabled(false);
    } else {
        txtfilnamn->setEnabled(true);
    }
}

// ---------------------------------------------------------------------------
// OK and Avbryt

void frmedit_bilder::Command1_Click()
{
    // The edit panel has no mode or new name to check, so its fields are stored directly and the
    // picture memory is left alone.
    if (redigerar()) {
        spara_egenskaper();
        accept();
        return;
    }
    auto& m = app().meddelanden();
    if (listladdain->currentRow() < 0) {
        m.msgbox(QStringLiteral("Du måste välja hur du vill hämta bilden!"), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // An empty answer means the name can be used; otherwise the answer is the message to show.
    // Returning without accept keeps the dialog open, so the name can be corrected.
    const QString fel = bilder::namnfel(txtfilnamn->text());
    if (!fel.isEmpty()) {
        m.msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (lblfilm_pers == k_film)
        spara_filmbild();
    else
        spara_persbild();
    // spara_bild reports its own Fel and returns normally, so this line and accept are reached
    // whatever the outcome there.
    uppdatera_bildminne(true);
    accept();
}

void frmedit_bilder::Command2_Click()
{
    // In the edit panel lblsökväg is empty, and writing the memory would replace the remembered
    // folder with nothing.
    if (!redigerar())
        uppdatera_bildminne(false);
    reject();
}

void frmedit_bilder::keyPressEvent(QKeyEvent* e)
{
    // QDialog would close on Escape by itself and skip the memory of folder and mode; going
    // through Command2_Click keeps the key and the button alike.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Command2_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmedit_bilder::uppdatera_bildminne(bool backup)
{
    try {
        // Read, change and write back: the record is loaded first so that whatever else it holds
        // survives. A row of -1, no mode chosen, is stored as 0.
        dialogminne::Bildminne minne = dialogminne::läs_bildminne();
        minne.mapp = lblsökväg->text();
        minne.sätt = std::max(0, listladdain->currentRow());
        dialogminne::skriv_bildminne(minne);
        if (backup)
            Module1::kopiera_till_backup(dialogminne::picpath_fil());
    } catch (const Fel& fel) {
        // The slot is already saved; the memory of folder and mode is only lost.
        if (backup)
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Lägg till bild"));
    }
}

// ---------------------------------------------------------------------------
// Putting the picture into its slot

void frmedit_bilder::spara_filmbild() { spara_bild(true); }
void frmedit_bilder::spara_persbild() { spara_bild(false); }

void frmedit_bilder::spara_bild(bool film)
{
    // The slots shown as 1 to 3 are 0 to 2 in the code: "3" has index 2. With nothing chosen the
    // index is -1, which is raised to 0.
    const int plats = qBound(0, listbild->currentIndex(), 2);
    bilder::Bildmål mål;
    mål.bildmapp = bildmapp();
    if (film) {
        // The person branches below follow the window that will get the value. If neither window
        // exists, listmapp stays empty.
        mål.listmapp = app().aktuell_filmlistmapp;
    } else if (frmedit_persbilder* pb = synligt_persbildfönster(this)) {
        // The list of the person shown there, whose picture folder is current.
        mål.listmapp = QFileInfo(pb->lblfil).absolutePath() + u'/';
    } else if (frmpersoner* p = frmpersoner::skapad()) {
        // skapad also returns a person window that is hidden, unlike synligt_personfönster.
        mål.listmapp = persons::personlistmapp(p->combopersonlista->currentText());
    }
    bilder::Tillägg t;
    t.källmapp = lblsökväg->text();
    t.källnamn = lblfilnamn->text();
    t.nytt_namn = txtfilnamn->text();
    // The row number is used directly as the mode, so the order of the texts in listladdain must
    // follow the values of bilder::Sätt. Reordering either one alone would turn a copy into
    // something else.
    t.sätt = bilder::Sätt(qBound(0, listladdain->currentRow(), 2));
    try {
        const std::optional<QString> värde = bilder::lägg_in(t, mål);
        // No value means there is nothing to store, and the slot keeps what it had.
        if (!värde)
            return;
        lblfilen = *värde;
        // The old value has to be fetched before skriv_tillbaka overwrites it. The former file is
        // dealt with last, and only after the write has reported success, so a slot that was not
        // changed keeps its file.
        const std::optional<QString> gammal = gammalt_värde(plats);
        if (!gammal || !skriv_tillbaka(plats, lblfilen))
            return;
        Module2::radera_förra_bildfilen(*gammal, lblfilen, mål.bildmapp);
    } catch (const Fel& fel) {
        const QString text = fel.nummer == Fel::SokvagsAtkomst
                                 ? QStringLiteral("Ett fel uppstod. Förmodligen är filen skrivskyddad och kan inte skrivas över.")
                                 : QStringLiteral("Ett fel uppstod.");
        Module1::visa_felmeddelande(fel, text,
                                    film ? QStringLiteral("Lägg till bild, spara filmbild")
                                         : QStringLiteral("Lägg till bild, spara personbild"));
    }
}

std::optional<QString> frmedit_bilder::gammalt_värde(int plats) const
{
    // Searches the windows in the same order as skriv_tillbaka. The two must stay in step: if they
    // chose different windows, the former file would be worked out from one slot while another got
    // the new value. An empty text is a proper answer, a slot with no picture; nullopt means that
    // no window was found.
    if (lblfilm_pers == k_film) {
        if (frmedit* e = synlig_redigerare())
            return e->bilder().värden()[size_t(plats)];
        if (frmvisabilder* v = frmvisabilder::öppet(); v && v->isVisible())
            return v->txtsökväg[size_t(plats)]->text();
        return std::nullopt;
    }
    if (frmpersoner* p = synligt_personfönster())
        return p->bildsökväg(plats);
    if (frmedit_persbilder* p = synligt_persbildfönster(this))
        return p->bildvärde(plats);
    return std::nullopt;
}

bool frmedit_bilder::skriv_tillbaka(int plats, const QString& värde)
{
    // True means a window took the value, and spara_bild goes on to the former file only then. The
    // volume pictures window can refuse, and its answer is passed on.
    if (lblfilm_pers == k_film) {
        if (frmedit* e = synlig_redigerare()) {
            // The label stores the value into the film the editor shows and marks
            // the film changed; the volume is written when the editor saves.
            e->bilder().sätt_värde(plats, värde);
            return true;
        }
        if (frmvisabilder* v = frmvisabilder::öppet(); v && v->isVisible()) {
            // Only the chosen slot is filled; the other two are handed over with their default
            // values.
            bilder::Bildvärden värden;
            värden[size_t(plats)] = värde;
            return v->ta_emot_bilder(värden);
        }
        return false;
    }
    if (frmpersoner* p = synligt_personfönster()) {
        p->sätt_bildsökväg(plats, värde);
        // The person window doesn't redraw from the new reference here by itself, so it is asked
        // to.
        p->RitaBilder();
        return true;
    }
    if (frmedit_persbilder* p = synligt_persbildfönster(this)) {
        // That window saves the person and draws it again when asked.
        p->sätt_bildvärde(plats, värde);
        p->chksparaperson->setChecked(true);
        return true;
    }
    return false;
}

void frmedit_bilder::spara_egenskaper()
{
    // All three fields are read and cleaned before a window is chosen, and a field the user has
    // emptied goes on as an empty text. A name typed as a"b.jpg is stored as a'b.jpg.
    std::array<QString, 3> värden;
    for (int i = 0; i < 3; ++i)
        värden[size_t(i)] = utan_citat(txtsökväg[size_t(i)]->text());
    if (lblfilm_pers == k_film) {
        if (frmedit* e = synlig_redigerare()) {
            for (int i = 0; i < 3; ++i)
                e->bilder().sätt_värde(i, värden[size_t(i)]);
            return;
        }
        if (frmvisabilder* v = frmvisabilder::öppet(); v && v->isVisible())
            v->ta_emot_bilder({värden[0], värden[1], värden[2]});
        return;
    }
    if (frmpersoner* p = synligt_personfönster()) {
        for (int i = 0; i < 3; ++i)
            p->sätt_bildsökväg(i, värden[size_t(i)]);
        p->RitaBilder();
    }
}

// ---------------------------------------------------------------------------
// The slot commands of the edit panel

void frmedit_bilder::cmdbytnamn_Click(int i)
{
    const QString referens = txtsökväg[size_t(i)]->text();
    // Stays empty for persons. For films it holds the count of films with this picture as a
    // function, so the search through the list runs only if byt_namn calls it.
    std::function<int()> andra;
    if (lblfilm_pers == k_film) {
        // The film whose slots these are: the one the editor shows, else the one
        // the volume pictures window shows.
        bilder::Filmplats egen;
        if (frmedit* e = synlig_redigerare()) {
            // An editor film without a volume number above 0 leaves egen at its default.
            if (e->aktuellt_volymnummer > 0)
                egen = {volymfilnamn(e->aktuellt_volymnummer), e->filmplats()};
        } else if (frmvisabilder* v = frmvisabilder::öppet(); v && v->isVisible()) {
            egen = {QFileInfo(v->volymfil()).fileName(), v->vald_film()};
        }
        const QString mapp = bildmapp();
        // Everything is captured by value, so the function doesn't depend on this method's
        // variables. The Timglas object lives for as long as the search does.
        andra = [referens, mapp, egen] {
            Timglas t;
            return bilder::filmer_med_bild(app().aktuell_filmlistmapp, mapp, bilder::fil_för(referens, mapp), egen);
        };
    }
    // Without a result the field keeps its text. With one, only the field changes here;
    // spara_egenskaper passes it on when OK is pressed.
    if (const auto ny = bilder::byt_namn(referens, bildmapp(), andra))
        txtsökväg[size_t(i)]->setText(*ny);
}

void frmedit_bilder::cmdradera_Click(int i)
{
    // The field is cleared only when radera returns true; otherwise the reference stays. The slot
    // itself follows on OK.
    if (bilder::radera(txtsökväg[size_t(i)]->text(), bildmapp()))
        txtsökväg[size_t(i)]->clear();
}

void frmedit_bilder::cmdkopieraklippbok_Click(int i)
{
    const QString ref = txtsökväg[size_t(i)]->text();
    auto& m = app().meddelanden();
    if (ref.isEmpty()) {
        m.msgbox(QStringLiteral("Det finns ingen bild att kopiera till klippboken."));
        return;
    }
    // The stored reference is turned into a file path with the current picture folder, and the
    // check below makes sure that path is a file before the clipboard is touched.
    const QString fil = bilder::fil_för(ref, bildmapp());
    if (!QFileInfo(fil).isFile()) {
        m.msgbox(QStringLiteral("Det gick inte att hitta bildfilen:\n") + fil, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // The empty image is handed over before the load, so a file that can't be decoded does not
    // leave an earlier picture to be pasted by mistake.
    systemtjanst::sätt_urklipp_bild(QImage());
    // The picture as the full-size view shows it: a picture of any size is
    // handed on, one larger than twice the screen shrunk to that.
    const QImage bild = ladda_bild_högst(fil, största_visning()).bild;
    if (bild.isNull()) {
        Module1::visa_felmeddelande(Fel(481, QStringLiteral("Ogiltig bild")), QStringLiteral("Ett fel uppstod!"),
                                    QStringLiteral("Lägg till bild, klippbok"));
        return;
    }
    systemtjanst::sätt_urklipp_bild(bild);
}

// ---------------------------------------------------------------------------
// The add panel's file, preview and drop

void frmedit_bilder::cmdhämtaannanbild_Click()
{
    const QString fil = openfile::välj_fil(QString(), true, false, QString());
    // An empty path means no file was chosen; the labels and the preview then stay as they were.
    if (fil.isEmpty())
        return;
    visa_sökväg(fil);
    RitaBild();
}

void frmedit_bilder::RitaBild()
{
    // Emptied first, so that the early return for a missing file doesn't leave the previous
    // picture in view.
    Picture1->töm();
    const QString fil = lblsökväg->text() + lblfilnamn->text();
    if (fil.isEmpty() || !QFileInfo(fil).isFile())
        return;
    if (Picture1->läs_in(fil))
        Module2::skala_bild(*Picture1, true);
    else
        Picture1->rita_text(QStringLiteral("Ogiltig bild!"), QPoint(10, 10));
}

void frmedit_bilder::Picture1_MouseDown(Qt::KeyboardModifiers tangenter)
{
    try {
        Module2::visa_helbild_vid_klick(lblsökväg->text() + lblfilnamn->text(), QString(), tangenter);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QString());
    }
}

void frmedit_bilder::Picture1_OLEDragDrop(const QStringList& filer)
{
    // eventFilter passes an empty list when the drop held no local file, a web link for instance,
    // and that ends here as an error message. Of several files dropped together, the first is
    // used.
    if (filer.isEmpty() || filer.first().isEmpty()) {
        Module1::visa_felmeddelande(Fel(Fel::OgiltigtAnrop), QStringLiteral("Ett fel uppstod"),
                                    QStringLiteral("Lägg till bild, dragdrop"));
        return;
    }
    visa_sökväg(filer.first());
    RitaBild();
}

bool frmedit_bilder::eventFilter(QObject* o, QEvent* e)
{
    if (o == Picture1) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types. A drag
            // has to be accepted here, or Qt delivers no drop.
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (!redigerar()) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            QStringList filer;
            for (const QUrl& u : d->mimeData()->urls())
                if (u.isLocalFile())
                    filer << u.toLocalFile();
            d->acceptProposedAction();
            Picture1_OLEDragDrop(filer);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmedit_bilder::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Lägg till bild")); }

// ---------------------------------------------------------------------------
// Openers

void frmedit_bilder::lägg_till(const QString& typ, int plats, const QString& sökväg)
{
    // An empty path would leave the name label empty and bring up the edit panel, so the dialog
    // isn't opened for it, nor for a slot outside 0 to 2.
    if (sökväg.isEmpty() || plats < 0 || plats > 2)
        return;
    frmedit_bilder f(QApplication::activeWindow());
    f.lblfilm_pers = typ;
    f.listbild->setCurrentIndex(plats);
    // The whole path goes into the folder label for now; Form_Activate splits it when the dialog
    // is shown.
    f.lblsökväg->setText(sökväg);
    // The dialog is a local object, so the call has to last until it is closed.
    app().meddelanden().kör_modalt(f);
}

void frmedit_bilder::egenskaper(const QString& typ, const std::array<QString, 3>& referenser)
{
    frmedit_bilder f(QApplication::activeWindow());
    f.lblfilm_pers = typ;
    // The name label is left empty on purpose of the panel choice: that is what makes
    // Form_Activate show the edit panel. An empty reference is simply an empty field.
    for (int i = 0; i < 3; ++i)
        f.txtsökväg[size_t(i)]->setText(referenser[size_t(i)]);
    app().meddelanden().kör_modalt(f);
}
