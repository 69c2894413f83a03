/*
 * Shows the value lists, one list box per list, and edits them in two ways. Adding, removing,
 * emptying and restoring change the Vardelistor store in memory, which is saved from
 * Command1_Click(). Copy, paste, check and trim work on the list files instead, so after a change
 * they reload the store and call visa_listorna() to redraw the boxes. Nearly every action starts
 * from vald_lista(), the row chosen in List1. Form_Load() prepares the window after construction
 * or after a close, and Form_Activate() runs at each showing.
 */
#include "frmsetup_listor.h"
#include "core/timglas.h"

#include "core/app.h"
#include "core/ui/enradsfalt.h"
#include "core/felruta.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

using twips::tw;

ui::Meddelanden& mb() { return app().meddelanden(); }

const QString k_saknas = QStringLiteral(
    "Inställningsfiler saknas! Spara dina listor genom att klicka på knappen ''OK/Spara'', och försök igen!");


// The current film list's name: the last part of its folder.
QString filmlistans_namn()
{
    // Trailing slashes go first, as the part after a final slash is empty: "listor/mina//" becomes
    // "listor/mina", which gives "mina".
    QString m = app().aktuell_filmlistmapp;
    while (m.endsWith(u'/'))
        m.chop(1);
    return m.section(u'/', -1);
}

// The window's controls stand at fixed places measured in twips. The places suit
// a small dialog font; with a larger font the whole window grows evenly so that
// no caption is cut off.
class Platser {
public:
    // Keeps the place in twips beside setting it, so that the scale can be worked out once all
    // captions, fonts and icons are in place.
    void placera(QWidget* w, double vänster, double topp, double bredd, double höjd)
    {
        m_platser.push_back({w, QRectF(vänster, topp, bredd, höjd)});
        w->setGeometry(twips::rektangel(vänster, topp, bredd, höjd));
    }

    // The factor (1 or more) at which every caption fits its control.
    double skala() const
    {
        // Starting at 1 means that the window never shrinks below its designed size.
        double s = 1.0;
        for (const Plats& p : m_platser)
            s = std::max(s, behov(p.w, QSizeF(tw(p.tw.width()), tw(p.tw.height()))));
        // The growth stops at double size, even if a caption would need more.
        return std::min(s, 2.0);
    }

    // Places are computed from the stored twips and not from the present geometry, so a second
    // call does not add to the first. Positions grow with the sizes, which keeps the controls from
    // overlapping.
    void ställ_upp(double s) const
    {
        for (const Plats& p : m_platser)
            p.w->setGeometry(twips::rektangel(p.tw.left() * s, p.tw.top() * s, p.tw.width() * s, p.tw.height() * s));
    }

private:
    // The widget is only pointed to; its Qt parent owns it. The rectangle is in twips, relative to
    // that parent.
    struct Plats {
        QWidget* w;
        QRectF tw;
    };

    // Returns how many times larger the place must be for the caption, taking the worse of width
    // and height: 90 pixels of text in a place 75 wide gives 1.2. Controls without a caption to
    // measure give 1, so they never make the window grow.
    static double behov(QWidget* w, QSizeF plats)
    {
        if (plats.width() <= 0 || plats.height() <= 0)
            return 1.0;
        const QFontMetrics fm(w->font());
        // The huge rectangle keeps lines from wrapping, while line breaks in the caption still
        // count towards its height. With the mnemonic flag the "&" is not measured as a character.
        auto text = [&](const QString& t) {
            return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::TextShowMnemonic, t).size();
        };
        QSize krävs;
        if (auto* k = qobject_cast<QToolButton*>(w); k && k->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
            const QSize t = text(k->text());
            // The icon stands above the text: the wider of the two decides the width, and the
            // heights are added.
            krävs = QSize(std::max(t.width(), k->iconSize().width()) + 8, t.height() + k->iconSize().height() + 10);
        } else if (auto* k = qobject_cast<QPushButton*>(w)) {
            // A button with only a picture, such as the help button, has no caption to cut off.
            if (k->text().isEmpty())
                return 1.0;
            krävs = text(k->text()) + QSize(12, 6);
            if (!k->icon().isNull())
                krävs.rwidth() += k->iconSize().width() + 4;
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            // The check mark and its gap come from the style, as they take width from the caption.
            const int ruta = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                             + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            krävs = text(c->text()) + QSize(ruta + 4, 0);
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
            // Labels that wrap are left out, since they can use more lines instead of more width.
            krävs = text(l->text());
        } else {
            return 1.0;
        }
        return std::max(krävs.width() / plats.width(), krävs.height() / plats.height());
    }

    std::vector<Plats> m_platser;
};

} // namespace

// Creates every control at its twip place, then scales the whole window, connects the signals and
// finally calls Form_Load(). The Platser object lives only during construction; just the factor is
// kept, in m_skala.
frmsetup_listor::frmsetup_listor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmsetup_listor"));
    setWindowTitle(QStringLiteral("Listor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Platser platser;
    auto placera = [&platser](QWidget* w, double v, double t, double b, double h) { platser.placera(w, v, t, b, h); };
    auto knapp = [&placera](QWidget* förälder, const QString& text, double v, double t, double b, double h) {
        auto* k = new QPushButton(text, förälder);
        placera(k, v, t, b, h);
        // With no automatic default button, Enter in txtkategori adds the value and does not press
        // a button as well.
        k->setAutoDefault(false);
        return k;
    };

    Label4 = new QLabel(QStringLiteral("Här kan du själv lägga till och ta bort kategorier till dina listor."), this);
    placera(Label4, 120, 120, 6255, 255);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    placera(List1, 120, 555, 2295, 4545);

    Frame1 = new QGroupBox(this);
    placera(Frame1, 2520, 480, 3975, 5175);
    // Places of controls inside Frame1 count from the frame's own corner, and the same goes for
    // Picture1 and the check panel.
    Label1 = new QLabel(QStringLiteral("Lägg till:"), Frame1);
    placera(Label1, 120, 240, 735, 255);
    txtkategori = new QLineEdit(Frame1);
    txtkategori->setObjectName(QStringLiteral("txtkategori"));
    placera(txtkategori, 840, 240, 1695, 285);
    enradsfält(txtkategori);  // a value is one line
    listrutor = new QStackedWidget(Frame1);
    placera(listrutor, 120, 600, 2415, 4155);
    // List number n is at once the index in lista, the page in listrutor and the row in List1, so
    // the boxes must be added in this order.
    for (int n = 0; n < k_antal_värdelistor; ++n) {
        lista[n] = new QListWidget(listrutor);
        lista[n]->setObjectName(QString::fromUtf8(värdelistbeskrivningar()[n].listruta));
        listrutor->addWidget(lista[n]);
        // Two signals are needed: a click on the row that is already current changes no row, and a
        // move with the arrow keys is no click.
        connect(lista[n], &QListWidget::itemClicked, this, [this, n] { lista_Click(n); });
        connect(lista[n], &QListWidget::currentRowChanged, this, [this, n](int rad) {
            if (rad >= 0)
                lista_Click(n);
        });
    }
    cmdläggtill = knapp(Frame1, QStringLiteral("Lägg till"), 2640, 240, 1215, 335);
    cmdtabort = knapp(Frame1, QStringLiteral("Ta bort"), 2640, 600, 1215, 335);
    cmdtömlista = knapp(Frame1, QStringLiteral("Töm lista..."), 2640, 1080, 1215, 335);
    cmdtömalla = knapp(Frame1, QStringLiteral("Töm alla..."), 2640, 1440, 1215, 335);
    cmdstandard = knapp(Frame1, QStringLiteral("Standard..."), 2640, 1800, 1215, 335);
    cmdstandard_alla = knapp(Frame1, QStringLiteral("Standard alla..."), 2640, 2160, 1215, 335);
    cmdtrimmalista = knapp(Frame1, QStringLiteral("Trimma lista..."), 2640, 2760, 1215, 335);
    cmdlistkontroll = knapp(Frame1, QStringLiteral("Kontrollera\nlista..."), 2640, 3240, 1215, 615);
    cmdlistkontroll2 = knapp(Frame1, QStringLiteral("Kontrollera\nlistor med\nautomatik..."), 2640, 3960, 1215, 735);
    chkallalistor = new QCheckBox(QStringLiteral("Använd samma listor för alla filmlistor"), Frame1);
    placera(chkallalistor, 120, 4800, 3015, 255);
    // The filter notes mouse releases, so that a click with the mouse can be told from a change by
    // keyboard.
    chkallalistor->installEventFilter(this);

    auto bildknapp = [this, &placera](const QString& text, double v, double t, double b, double h) {
        auto* k = new QToolButton(this);
        k->setText(text);
        k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        k->setIconSize(QSize(16, 16));
        placera(k, v, t, b, h);
        return k;
    };
    cmdkopieralista = bildknapp(QStringLiteral("Kopiera lista"), 120, 5160, 1095, 525);
    cmdkopieralista->setToolTip(QStringLiteral("Kopiera innehållet i den markerade listan"));
    cmdklistrainlista = bildknapp(QStringLiteral("Klistra in lista"), 1320, 5160, 1095, 525);
    cmdklistrainlista->setToolTip(QStringLiteral("Klistra in till den markerade listan"));
    // Nothing can be pasted until cmdkopieralista_Click() has noted a file.
    cmdklistrainlista->setEnabled(false);
    Label3 = new QFrame(this);
    Label3->setFrameShape(QFrame::HLine);
    placera(Label3, 120, 5760, 6375, 45);
    Picture1 = new QFrame(this);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background-color: rgb(0, 192, 192);"));
    placera(Picture1, 2280, 5880, 1335, 375);
    Label5 = new QLabel(QStringLiteral("Hjälp ->"), Picture1);
    Label5->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192); background: transparent;"));
    QFont fet_etikett = Label5->font();
    fet_etikett.setBold(true);
    Label5->setFont(fet_etikett);
    placera(Label5, 120, 45, 840, 255);
    cmdhelp = knapp(Picture1, QString(), 960, 0, 330, 330);
    Command2 = knapp(this, QStringLiteral("&Avbryt"), 3720, 5880, 1335, 375);
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);
    Command1 = knapp(this, QStringLiteral("&OK/Spara"), 5160, 5880, 1335, 375);

    // The check panel, hidden until a check or trim shows it.
    frame_listkontroll = new QFrame(this);
    frame_listkontroll->setObjectName(QStringLiteral("frame_listkontroll"));
    frame_listkontroll->setFrameShape(QFrame::Box);
    frame_listkontroll->setAutoFillBackground(true);
    // The panel lies over almost the whole window and so covers the ordinary controls while it is
    // shown.
    placera(frame_listkontroll, 120, 0, 6375, 6255);
    lbllistkontroll = new QLabel(frame_listkontroll);
    lbllistkontroll->setWordWrap(true);
    placera(lbllistkontroll, 120, 480, 4695, 615);
    Label2 = new QLabel(QStringLiteral("Markera de värden du vill lägga till i listan, och klicka på Lägg till."),
                        frame_listkontroll);
    Label2->setWordWrap(true);
    placera(Label2, 120, 1200, 5175, 375);
    listkontroll = new QListWidget(frame_listkontroll);
    // Several values can be marked at once, which the add and remove buttons and "Markera alla"
    // count on.
    listkontroll->setSelectionMode(QAbstractItemView::ExtendedSelection);
    placera(listkontroll, 120, 1680, 2415, 4155);
    Command4 = knapp(frame_listkontroll, QStringLiteral("Markera alla"), 2640, 1680, 1215, 375);
    Command5 = knapp(frame_listkontroll, QStringLiteral("Avmarkera alla"), 2640, 2160, 1215, 375);
    cmdlistkontroll_läggtill = knapp(frame_listkontroll, QStringLiteral("Lägg till"), 2640, 2640, 1215, 375);
    // This place is only the starting one: kör_kontroll() moves the button to where the add button
    // stands, as the panel shows one of the two at a time.
    cmdlistkontroll_tabort = knapp(frame_listkontroll, QStringLiteral("Ta bort dessa"), 3960, 2640, 1215, 375);
    Command6 = knapp(frame_listkontroll, QStringLiteral("Avbryt"), 2640, 3240, 1215, 375);
    Command6->setFont(fet);
    frame_listkontroll->hide();

    // The pictures of the copy, paste and help buttons.
    cmdkopieralista->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdklistrainlista->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdhelp->setIcon(hjälpbild());

    // The window's size: 6675 twips wide (its construction sets the width) and
    // 6315 high, grown with the font when a caption would be cut off.
    m_skala = platser.skala();
    // All captions, fonts and icons must be set before the measuring above. A control placed after
    // this point would be neither measured nor scaled.
    platser.ställ_upp(m_skala);
    setFixedSize(tw(6675 * m_skala), tw(6315 * m_skala));

    connect(List1, &QListWidget::currentRowChanged, this, [this](int rad) {
        if (rad >= 0)
            List1_Click();
    });
    // textChanged also comes from setText(), so a value fetched from a list passes through
    // txtkategori_Change() like a typed one.
    connect(txtkategori, &QLineEdit::textChanged, this, &frmsetup_listor::txtkategori_Change);
    connect(txtkategori, &QLineEdit::returnPressed, this, &frmsetup_listor::cmdläggtill_Click);
    connect(cmdläggtill, &QPushButton::clicked, this, &frmsetup_listor::cmdläggtill_Click);
    connect(cmdtabort, &QPushButton::clicked, this, &frmsetup_listor::cmdtabort_Click);
    connect(cmdtömlista, &QPushButton::clicked, this, &frmsetup_listor::cmdtömlista_Click);
    connect(cmdtömalla, &QPushButton::clicked, this, &frmsetup_listor::cmdtömalla_Click);
    connect(cmdstandard, &QPushButton::clicked, this, &frmsetup_listor::cmdstandard_Click);
    connect(cmdstandard_alla, &QPushButton::clicked, this, &frmsetup_listor::cmdstandard_alla_Click);
    connect(cmdtrimmalista, &QPushButton::clicked, this, &frmsetup_listor::cmdtrimmalista_Click);
    connect(cmdlistkontroll, &QPushButton::clicked, this, &frmsetup_listor::cmdlistkontroll_Click);
    connect(cmdlistkontroll2, &QPushButton::clicked, this, &frmsetup_listor::cmdlistkontroll2_Click);
    // Qt reports the new state before the click, so the store's switch and the frame title are
    // updated by the time chkallalistor_MouseUp() asks its question.
    connect(chkallalistor, &QCheckBox::stateChanged, this, &frmsetup_listor::chkallalistor_Click);
    connect(chkallalistor, &QCheckBox::clicked, this, [this] {
        if (m_mussläpp) {
            // Cleared before the question opens, since the message box handles further events
            // while it waits.
            m_mussläpp = false;
            chkallalistor_MouseUp();
        }
    });
    connect(cmdkopieralista, &QToolButton::clicked, this, &frmsetup_listor::cmdkopieralista_Click);
    connect(cmdklistrainlista, &QToolButton::clicked, this, &frmsetup_listor::cmdklistrainlista_Click);
    connect(cmdhelp, &QPushButton::clicked, this, &frmsetup_listor::cmdhelp_Click);
    connect(Command1, &QPushButton::clicked, this, &frmsetup_listor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmsetup_listor::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmsetup_listor::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmsetup_listor::Command5_Click);
    connect(cmdlistkontroll_läggtill, &QPushButton::clicked, this, [this] { cmdlistkontroll_läggtill_Click(); });
    connect(cmdlistkontroll_tabort, &QPushButton::clicked, this, &frmsetup_listor::cmdlistkontroll_tabort_Click);
    connect(Command6, &QPushButton::clicked, this, &frmsetup_listor::Command6_Click);

    Form_Load();
}

// Runs at the end of construction, and again from showEvent() when closeEvent() has marked the
// window as unloaded.
void frmsetup_listor::Form_Load()
{
    Module1::centrera_fönster(this);
    listrutor->setCurrentIndex(0);
    // A window made anew has no copied list.
    kopierad_fil.clear();
    cmdklistrainlista->setEnabled(false);
    frame_listkontroll->hide();
    listkontroll->clear();
    // The store loads itself from the files at its first use.
    Vardelistor& v = värdelistor();
    // The box is set silently, and chkallalistor_Click() is then called directly, because an
    // unchanged state would send no signal and leave the frame title unset.
    chkallalistor->blockSignals(true);
    chkallalistor->setChecked(v.allalistor);
    chkallalistor->blockSignals(false);
    chkallalistor_Click();
    visa_listorna();
    m_laddad = true;
}

// Refills every list box from the store. Anything that changes the store without touching the
// boxes must call this, or row numbers and store positions no longer agree.
void frmsetup_listor::visa_listorna()
{
    const Vardelistor& v = app().del<Vardelistor>();
    for (int n = 0; n < k_antal_värdelistor; ++n) {
        QListWidget* l = lista[n];
        // Read before clear(), which loses the current row.
        const int rad = l->currentRow();
        // Without the block, refilling could reach lista_Click() and overwrite what the user has
        // typed in txtkategori.
        l->blockSignals(true);
        l->clear();
        l->addItems(v.listor[n].värden());
        // The row becomes current again but not selected. cmdtabort_Click() requires a selected
        // row, so a row merely restored by position, which may now hold another value, cannot be
        // removed before the user picks it.
        if (rad >= 0 && rad < l->count())
            l->setCurrentRow(rad, QItemSelectionModel::NoUpdate);
        l->blockSignals(false);
    }
}

// Gives a valid list number in every case: with no row chosen it is list 0, so callers can index
// the arrays without a test.
int frmsetup_listor::vald_lista() const
{
    const int rad = List1->currentRow();
    return rad >= 0 && rad < k_antal_värdelistor ? rad : 0;
}

QString frmsetup_listor::listnamn() const
{
    const QListWidgetItem* it = List1->item(vald_lista());
    // List1 is empty until Form_Activate() has filled it; until then the name comes from the
    // description.
    return it ? it->text() : värdelistnamn(vald_lista());
}

// The reload must come first, as Form_Activate() draws the lists from the store.
void frmsetup_listor::showEvent(QShowEvent* e)
{
    if (!m_laddad)
        Form_Load();
    QDialog::showEvent(e);
    Form_Activate();
}

void frmsetup_listor::closeEvent(QCloseEvent* e)
{
    // Closing through the title bar discards the window and its unsaved edits:
    // the next use loads the lists from the files again.
    app().del<Vardelistor>().skapad = false;
    // Makes the next showEvent() run Form_Load() again, which also forgets the copied file and
    // hides the check panel.
    m_laddad = false;
    e->accept();
    QDialog::reject();
}

bool frmsetup_listor::eventFilter(QObject* o, QEvent* e)
{
    if (o == chkallalistor && e->type() == QEvent::MouseButtonRelease) {
        // The box handles the release right after this filter; a release that
        // changes nothing must not leave the mark for a later keyboard change.
        m_mussläpp = true;
        QTimer::singleShot(0, this, [this] { m_mussläpp = false; });
    }
    // The event is passed on, since the box must still handle the release itself.
    return QDialog::eventFilter(o, e);
}

void frmsetup_listor::keyPressEvent(QKeyEvent* e)
{
    // Enter in the value field adds the value; it does not close the window.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !txtkategori->hasFocus())
        return;
    // Other keys go to QDialog, where Escape rejects the dialog. Enter gets this far only while
    // txtkategori has the focus.
    QDialog::keyPressEvent(e);
}

// Every showing starts from the first list with freshly drawn contents.
void frmsetup_listor::Form_Activate()
{
    // Refilling would otherwise send row changes for a half-filled list.
    List1->blockSignals(true);
    List1->clear();
    for (int n = 0; n < k_antal_värdelistor; ++n)
        List1->addItem(värdelistnamn(n));
    List1->blockSignals(false);
    visa_listorna();
    List1->setCurrentRow(0);
    // Called directly as well, so that the page and lblsavepath are set whether or not
    // setCurrentRow() sent a signal.
    List1_Click();
    chkallalistor_Click();
}

// Brings up the chosen list's box and notes its file. Copy and paste take the path from
// lblsavepath, so it must be refreshed whenever the choice changes.
void frmsetup_listor::List1_Click()
{
    const int n = vald_lista();
    listrutor->setCurrentIndex(n);
    lblsavepath = valuelists::listmapp() + värdelistbeskrivningar()[n].filnamn;
}

void frmsetup_listor::lista_Click(int n)
{
    // There may be no current item, and the field then keeps its text.
    const QListWidgetItem* it = lista[n]->currentItem();
    if (it)
        txtkategori->setText(it->text());
}

// Swaps lblfelbokstav for lblrättbokstav as soon as it appears in the field.
void frmsetup_listor::txtkategori_Change()
{
    const QString t = txtkategori->text();
    if (t.isEmpty() || !t.contains(lblfelbokstav))
        return;
    // setText() moves the cursor to the end, so its place is saved first. The place stays right
    // when both strings have the same length.
    const int markör = txtkategori->cursorPosition();
    QString ny = t;
    ny.replace(lblfelbokstav, lblrättbokstav);
    // This sends textChanged and runs the method once more from within. The inner run returns at
    // the test above, provided that lblrättbokstav does not itself contain lblfelbokstav.
    txtkategori->setText(ny);
    txtkategori->setCursorPosition(markör);
}

void frmsetup_listor::cmdläggtill_Click()
{
    const QString text = txtkategori->text();
    if (text.isEmpty()) {
        mb().msgbox(QStringLiteral("Du har inte skrivit någon text att lägga till."), ui::Knappar::OK, ui::Ikon::Utrop,
                    QStringLiteral("Inget att lägga till"));
        return;
    }
    const int n = vald_lista();
    värdelista& l = app().del<Vardelistor>().listor[n];
    // The limit is tested only here in this window, for values added by hand; paste and the checks
    // go to the file without it.
    if (l.antal() >= k_max_värden_för_hand) {
        mb().msgbox(QStringLiteral("Listan innehåller 100 kategorier, vilket är max. Ta bort en eller flera "
                                   "kategorier innan du lägger till nya."),
                    ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Listan full"));
        return;
    }
    // The text is tested before anything changes, so a refused value stays in the field to be
    // corrected.
    if (l.innehåller_exakt(text)) {
        mb().msgbox(text + QStringLiteral(" finns redan i listan."), ui::Knappar::OK, ui::Ikon::Utrop,
                    QStringLiteral("Kan inte lägga till"));
        return;
    }
    // The store decides the position and the box inserts at the same one. Row and store position
    // must agree, because cmdtabort_Click() removes by row number.
    const int pos = l.lägg_till(text);
    // Inserting above the current row shifts it, which would otherwise put that row's value back
    // into the field.
    lista[n]->blockSignals(true);
    lista[n]->insertItem(pos, text);
    lista[n]->blockSignals(false);
    txtkategori->clear();
    txtkategori->setFocus();
}

void frmsetup_listor::cmdtabort_Click()
{
    const int n = vald_lista();
    QListWidget* w = lista[n];
    const int p = w->currentRow();
    // A current row is not enough, since visa_listorna() restores one without selecting it.
    if (p < 0 || !w->currentItem()->isSelected()) {
        mb().msgbox(QStringLiteral("Du har inte valt någon kategori att ta bort."), ui::Knappar::OK, ui::Ikon::Utrop,
                    QStringLiteral("Inget att ta bort"));
        return;
    }
    // The row number is used as the position in the store, which holds because both are changed in
    // step.
    app().del<Vardelistor>().listor[n].ta_bort(p);
    w->blockSignals(true);
    // takeItem() hands the item over to the caller, so it must be deleted here.
    delete w->takeItem(p);
    // Clearing the current row while signals are blocked makes the choice below a real change,
    // which then puts the new value in the field.
    w->setCurrentRow(-1);
    w->clearSelection();
    w->blockSignals(false);
    // The value that moved up is chosen, or the last one if the end was removed. Of five values,
    // removing row 2 leaves four and chooses row 2; removing row 4 chooses row 3. When the only
    // value goes, nothing is chosen.
    if (w->count() > p)
        w->setCurrentRow(p);
    else if (p - 1 >= 0)
        w->setCurrentRow(p - 1);
}

void frmsetup_listor::cmdtömlista_Click()
{
    if (mb().msgbox(QStringLiteral("Vill du tömma ") + listnamn() + QStringLiteral("-listan?"), ui::Knappar::JaNej,
                    ui::Ikon::Fråga, QStringLiteral("Tömma listan"))
        != ui::Svar::Ja)
        return;
    // Only the store and the box are changed here; no file is written.
    app().del<Vardelistor>().listor[vald_lista()].töm();
    visa_listorna();
}

void frmsetup_listor::cmdtömalla_Click()
{
    if (mb().msgbox(QStringLiteral("Vill du tömma alla listor?\nDu måste fylla varje lista med någonting, annars "
                                   "kommer standard-värdena fyllas i automatiskt."),
                    ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Tömma listor"))
        != ui::Svar::Ja)
        return;
    // The same as for one list, after a single question for them all.
    for (auto& l : app().del<Vardelistor>().listor)
        l.töm();
    visa_listorna();
}

void frmsetup_listor::cmdstandard_Click()
{
    const int n = vald_lista();
    // Tested before the question, since emptying a list that has no standard values would leave
    // nothing to put in it.
    if (!valuelists::har_standardvärden(n)) {
        mb().msgbox(QStringLiteral("Den här listan har inga standardvärden."));
        return;
    }
    if (mb().msgbox(QStringLiteral("Detta kommer att återställa ") + listnamn()
                        + QStringLiteral("-listan till de förinställda alternativen. Vill du fortsätta?"),
                    ui::Knappar::JaNej, ui::Ikon::Information, QStringLiteral("Standard"))
        != ui::Svar::Ja)
        return;
    värdelista& l = app().del<Vardelistor>().listor[n];
    // lägg_till() adds to what is there, so the old values must go first.
    l.töm();
    for (const QString& v : valuelists::standardvärden(n))
        l.lägg_till(v);
    visa_listorna();
}

void frmsetup_listor::cmdstandard_alla_Click()
{
    if (mb().msgbox(QStringLiteral("Detta kommer att återställa alla listor till de förinställda alternativen. "
                                   "Vill du fortsätta?"),
                    ui::Knappar::JaNej, ui::Ikon::Information, QStringLiteral("Standard"))
        != ui::Svar::Ja)
        return;
    // The lists are emptied before kategori_sätt_standard() is called, the same call that follows
    // a load in chkallalistor_MouseUp().
    for (auto& l : app().del<Vardelistor>().listor)
        l.töm();
    valuelists::kategori_sätt_standard();
    visa_listorna();
}

void frmsetup_listor::Command1_Click()
{
    const bool sparat = valuelists::ok_spara();
    // Redrawn whether or not the save succeeded, so that the boxes show the store as the save left
    // it.
    visa_listorna();
    // After a failed save (reported) the window stays open with the lists.
    if (!sparat)
        return;
    hide();
    accept();
}

void frmsetup_listor::Command2_Click()
{
    hide();
    reject();
}

void frmsetup_listor::cmdhelp_Click()
{
    openfile::visa_hjälp(QStringLiteral("Redigera Listor"));
}

// Copies the box to the store's switch and lets the frame tell which lists are being edited. It is
// also called directly from Form_Load() and Form_Activate(), so it must not ask or load anything;
// that belongs to chkallalistor_MouseUp().
void frmsetup_listor::chkallalistor_Click()
{
    const bool delade = chkallalistor->isChecked();
    app().del<Vardelistor>().allalistor = delade;
    QFont f = Frame1->font();
    f.setBold(!delade);
    Frame1->setFont(f);
    // The controls inside the frame keep the normal weight.
    for (QWidget* w : Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont wf = w->font();
        wf.setBold(false);
        w->setFont(wf);
    }
    // The additions belong to the second choice alone, as + binds tighter than the conditional.
    // With a film list folder ending in "mina" the title is "Gäller för ''mina''".
    Frame1->setTitle(delade ? QStringLiteral("Gäller för alla filmlistor")
                            : QStringLiteral("Gäller för ''") + filmlistans_namn() + QStringLiteral("''"));
}

// The sharing questions' Help button opens the value-list topic.
static const QString k_hjälp_delning = QStringLiteral("Redigera Listor");

// Runs only after a click with the mouse, when the box already has its new state. With any answer
// but Ja it returns with the switch changed and the lists in memory untouched, so that a later
// save can store them in the new place, as the question says.
void frmsetup_listor::chkallalistor_MouseUp()
{
    if (chkallalistor->isChecked()) {
        if (mb().msgbox(QStringLiteral("Vill du ladda in de generella listorna?\n\nOm du svarar Nej, sparas de "
                                       "aktuella listorna som generella."),
                        ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Ladda generella listor?"), 1,
                        k_hjälp_delning)
            != ui::Svar::Ja)
            return;
        valuelists::open_listor();
    } else {
        if (mb().msgbox(QStringLiteral("Vill du ladda in de listorna för ''") + filmlistans_namn()
                            + QStringLiteral("''?\n\nOm du svarar Nej, sparas de aktuella listorna i filmlistan."),
                        ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Ladda filmlistans listor?"), 1,
                        k_hjälp_delning)
            != ui::Svar::Ja)
            return;
        Module2::ladda_filmlistans_listor();
    }
    // Follows both kinds of load, and must come before the boxes are redrawn.
    valuelists::kategori_sätt_standard();
    visa_listorna();
}

void frmsetup_listor::cmdkopieralista_Click()
{
    if (List1->currentRow() < 0 || lblsavepath.isEmpty())
        return;
    if (QFileInfo::exists(lblsavepath)) {
        // Only the path is kept. The contents are read when the list is pasted, so the paste takes
        // what the file holds at that time, and values not yet saved from the window are not
        // included.
        kopierad_fil = lblsavepath;
        cmdklistrainlista->setEnabled(true);
        mb().msgbox(QStringLiteral("Innehållet i listan ''") + listnamn()
                        + QStringLiteral("'' har kopierats. Markera valfri lista och välj ''Klistra in'' för att "
                                         "lägga till innehållet till listan.\n\n(Ingen dublettkontroll kommer att "
                                         "göras!)"),
                    ui::Knappar::OK, ui::Ikon::Information);
    } else {
        mb().msgbox(lblsavepath + u'\n' + k_saknas, ui::Knappar::OK, ui::Ikon::Utrop);
    }
}

void frmsetup_listor::cmdklistrainlista_Click()
{
    if (List1->currentRow() < 0 || lblsavepath.isEmpty())
        return;
    if (!QFileInfo::exists(lblsavepath)) {
        mb().msgbox(lblsavepath + u'\n' + k_saknas, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // Compared without regard to letter case, as two spellings can name the same file, which would
    // then be appended to itself.
    if (kopierad_fil.compare(lblsavepath, Qt::CaseInsensitive) == 0) {
        mb().msgbox(QStringLiteral("Du kan inte kopiera och klistra in till samma lista!"), ui::Knappar::OK,
                    ui::Ikon::Utrop);
        return;
    }
    if (mb().msgbox(QStringLiteral("Vill du klistra in det kopierade innehållet till listan ''") + listnamn()
                        + QStringLiteral("''?\n\n(Ingen dublettkontroll kommer att göras!)"),
                    ui::Knappar::JaNej, ui::Ikon::Fråga)
        != ui::Svar::Ja)
        return;
    try {
        // Writes to the file directly; the store knows nothing of it until the reload below.
        valuelists::klistra_in_listfil(kopierad_fil, lblsavepath);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod när listan skulle klistras in."),
                                    QStringLiteral("Listor, klistra in lista"));
        return;
    }
    // Must come before visa_listorna(), which draws from the store. The reload takes the contents
    // of the files for every list, not only the one pasted to.
    valuelists::ladda_om_listor();
    visa_listorna();
}

// The returned function shares ownership of the progress window, which therefore lives as long as
// the function does. When a scan ends early by a cancel or a Fel, the window goes away with the
// last copy.
valuelists::Framsteg frmsetup_listor::framsteg()
{
    // A progress window with "Avbryt" for long scans; it shows only when a scan
    // takes a while.
    auto dialog = std::make_shared<QProgressDialog>(QStringLiteral("Läser volymer..."), QStringLiteral("Avbryt"), 0,
                                                    0, this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(1000);
    // Automatic closing and resetting are off because reaching the maximum would otherwise reset
    // the window by itself; the function hides it instead.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // Only sets the shared flag; the scan looks at it after each call and stops there.
    connect(dialog.get(), &QProgressDialog::canceled, this, [] { app().avbryt_begärt = true; });
    return [dialog](int gjorda, int totalt) {
        // The window is made with the range 0 to 0, as the total is known only from the first
        // call.
        dialog->setMaximum(totalt);
        dialog->setValue(gjorda);
        // The scan runs in the window's own thread, so without this a click on "Avbryt" would not
        // be handled until the scan was over.
        QCoreApplication::processEvents();
        if (gjorda >= totalt)
            dialog->hide();
    };
}

void frmsetup_listor::visa_panel()
{
    // The offset is scaled by the same factor as the other controls, and raise() puts the panel
    // above them.
    frame_listkontroll->move(tw(120 * m_skala), 0);
    frame_listkontroll->raise();
    frame_listkontroll->show();
}

// The common start of a check and a trim: the panel set up for adding or
// removing, the scan run under the hourglass, errors reported. Nothing when the
// list file is missing, the scan failed or the user cancelled it.
std::optional<valuelists::Kontrollresultat> frmsetup_listor::kör_kontroll(
    bool läggtill, const QString& fil, const QString& plats,
    const std::function<valuelists::Kontrollresultat(int, const QString&, const valuelists::Framsteg&)>& skanna)
{
    valuelists::Kontrollresultat r;
    // The hourglass lasts until släpp() or the end of the method. It is released before each
    // message, so that the user does not answer under a waiting pointer.
    Timglas t;
    if (läggtill) {
        Label2->setText(QStringLiteral("Markera de värden du vill lägga till i listan, och klicka på Lägg till."));
        cmdlistkontroll_tabort->hide();
        cmdlistkontroll_läggtill->show();
    } else {
        Label2->setText(QStringLiteral("Markera de värden du vill ta bort från listan, och klicka på Ta bort."));
        // The remove button takes the add button's place, and only one of them is visible, so a
        // value list made for trimming cannot be sent to the adding code.
        cmdlistkontroll_tabort->move(cmdlistkontroll_läggtill->pos());
        cmdlistkontroll_tabort->show();
        cmdlistkontroll_läggtill->hide();
    }
    listkontroll->clear();
    // Tested before the scan, so that a missing file gives advice on how to create it at once and
    // not an error after reading volumes.
    if (!QFileInfo::exists(fil)) {
        t.släpp();
        mb().msgbox(fil + u'\n' + k_saknas, ui::Knappar::OK, ui::Ikon::Utrop);
        return std::nullopt;
    }
    try {
        // The progress function is a temporary here, so its window is gone when the scan returns
        // or throws.
        r = skanna(vald_lista(), fil, framsteg());
    } catch (const Fel& fel) {
        t.släpp();
        Module1::visa_felmeddelande(fel,
                                    QStringLiteral("Ett fel uppstod under sökning av saknade värden för ") + listnamn()
                                        + QStringLiteral(" !"),
                                    plats);
        return std::nullopt;
    }
    // A partial result is dropped without a message. In a trim, values used only in volumes not
    // yet read would look unused and be offered for removal.
    if (r.skanning.avbruten)
        return std::nullopt;
    return r;
}

QStringList frmsetup_listor::markerade_värden() const
{
    QStringList markerade;
    // Going by rows gives the values in the order shown, so they are also added to the file in
    // that order.
    for (int i = 0; i < listkontroll->count(); ++i)
        if (listkontroll->item(i)->isSelected())
            markerade << listkontroll->item(i)->text();
    return markerade;
}

void frmsetup_listor::cmdlistkontroll_Click()
{
    m_kontroll.fyll([this] { lista_saknade_värden(); });
}

// The check for one list: it fills the panel with values the film list uses and the file lacks.
// Nothing is changed until cmdlistkontroll_läggtill_Click().
void frmsetup_listor::lista_saknade_värden()
{
    // Name and file are taken before the scan, which lets events through while it runs, so that
    // the message and the later writing concern the list that was scanned.
    const QString namn = listnamn();
    const QString fil = valuelists::listmapp() + värdelistbeskrivningar()[vald_lista()].filnamn;
    const auto r = kör_kontroll(true, fil, QStringLiteral("Listor, listkontroll"), valuelists::saknade_värden);
    if (!r)
        return;
    listkontroll->addItems(r->värden);
    // With nothing found the panel stays hidden, and the message also tells of volume files that
    // were passed over.
    if (r->värden.isEmpty()) {
        mb().msgbox(QStringLiteral("Inga värden hittades, som inte redan finns i ") + namn
                        + valuelists::överhoppade_text(r->skanning),
                    ui::Knappar::OK, ui::Ikon::Information);
        return;
    }
    // The buttons of the panel write to this file, not to lblsavepath.
    lbllistkontroll_fil = fil;
    lbllistkontroll->setText(QString::number(r->värden.size())
                             + QStringLiteral(" st värden hittades, som inte redan finns i ") + namn
                             + valuelists::överhoppade_text(r->skanning));
    visa_panel();
}

// Returns true only when the values have been written and the panel closed. With nothing marked,
// or after a failed write, the panel stays open with its marks so that the user can try again.
bool frmsetup_listor::cmdlistkontroll_läggtill_Click()
{
    const QStringList markerade = markerade_värden();
    if (markerade.isEmpty()) {
        mb().msgbox(QStringLiteral("Du måste markera värden i listan för att lägga till!"), ui::Knappar::OK,
                    ui::Ikon::Utrop);
        return false;
    }
    try {
        valuelists::lägg_till_i_listfil(lbllistkontroll_fil, markerade);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel,
                                    QStringLiteral("Ett fel uppstod då värdena från ") + listnamn()
                                        + QStringLiteral(" skulle sparas till fil!"),
                                    QStringLiteral("Listor, listkontroll lägg till"));
        return false;
    }
    // The file was changed without the store, so the store is reloaded before the boxes are drawn
    // from it.
    valuelists::ladda_om_listor();
    visa_listorna();
    listkontroll->clear();
    frame_listkontroll->hide();
    return true;
}

void frmsetup_listor::cmdlistkontroll2_Click()
{
    m_kontroll.fyll([this] { kontrollera_alla_listor(); });
}

// Checks every list in one run and adds the values without showing the panel. Order: question,
// save, scan, reload, and last the report.
void frmsetup_listor::kontrollera_alla_listor()
{
    if (mb().msgbox(QStringLiteral("Denna funktion letar igenom alla kategorilistor efter värden som saknas,\n"
                                   "jämfört med din filmlista, och lägger till dessa i listorna automatiskt.\n"
                                   "Detta kan ta en stund om du har en stor filmlista!\n\nVill du fortsätta?"),
                    ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Kontrollera listor"))
        != ui::Svar::Ja)
        return;
    // The check compares with the files: they must hold what the window shows.
    if (!valuelists::save_listor())
        return;
    valuelists::Automatisk_kontroll r;
    {
        // The inner block ends the hourglass before any message is shown.
        Timglas t;
        r = valuelists::kontrollera_alla_listor(valuelists::listmapp(), framsteg());
    }
    listkontroll->clear();
    // Chooses the list the run ended at, so that listnamn() in the error message below names the
    // list whose scan failed.
    List1->setCurrentRow(r.lista);
    // If that row was already chosen no signal comes, so the page and path are set directly.
    List1_Click();
    // Tested before the error, because values added to earlier lists stay in their files even when
    // the run failed or was cancelled.
    if (r.tillagda > 0) {
        valuelists::ladda_om_listor();
        visa_listorna();
    }
    if (r.läsfel) {
        Module1::visa_felmeddelande(r.fel,
                                    QStringLiteral("Ett fel uppstod under sökning av saknade värden för ") + listnamn()
                                        + QStringLiteral(" !"),
                                    QStringLiteral("Listor, listkontroll2"));
        return;
    }
    // Only a run that reached its end and could change every file gets the information icon; a
    // read failure has already returned above.
    const bool fullt = !r.avbruten && r.ej_ändrade.isEmpty();
    mb().msgbox(valuelists::automatiska_kontrollens_meddelande(r), ui::Knappar::OK,
                fullt ? ui::Ikon::Information : ui::Ikon::Utrop);
}

void frmsetup_listor::cmdtrimmalista_Click()
{
    m_kontroll.fyll([this] { lista_oanvända_värden(); });
}

// The trim, a mirror of lista_saknade_värden(): the panel gets entries of the file that no volume
// uses, and cmdlistkontroll_tabort_Click() takes the marked ones away.
void frmsetup_listor::lista_oanvända_värden()
{
    const QString namn = listnamn();
    const QString fil = valuelists::listmapp() + värdelistbeskrivningar()[vald_lista()].filnamn;
    const auto r = kör_kontroll(false, fil, QStringLiteral("Listor, trimma lista"), valuelists::oanvända_värden);
    if (!r)
        return;
    // No entry left over means that every value in the file is in use, so the panel is not opened.
    if (r->värden.isEmpty()) {
        mb().msgbox(QStringLiteral("Alla värden i ") + namn + QStringLiteral(" används i filmlistan.")
                        + valuelists::överhoppade_text(r->skanning),
                    ui::Knappar::OK, ui::Ikon::Information);
        return;
    }
    listkontroll->addItems(r->värden);
    // Kept for the remove button, which must write to the file that was scanned.
    lbllistkontroll_fil = fil;
    lbllistkontroll->setText(QString::number(r->värden.size())
                             + QStringLiteral(" st värden kan tas bort, eftersom de inte finns för någon film.")
                             + valuelists::överhoppade_text(r->skanning));
    visa_panel();
}

void frmsetup_listor::cmdlistkontroll_tabort_Click()
{
    const QStringList markerade = markerade_värden();
    if (markerade.isEmpty()) {
        mb().msgbox(QStringLiteral("Du måste markera värden i listan för att ta bort!"), ui::Knappar::OK,
                    ui::Ikon::Utrop);
        return;
    }
    try {
        // The values are handed over, not their rows: ta_bort_ur_listfil() leaves out every entry
        // exactly equal to a marked one, so marking one of two equal entries removes both.
        valuelists::ta_bort_ur_listfil(lbllistkontroll_fil, markerade);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel,
                                    QStringLiteral("Ett fel uppstod då värdena från ") + listnamn()
                                        + QStringLiteral(" skulle tas bort från fil!"),
                                    QStringLiteral("Listor, listkontroll ta bort"));
        return;
    }
    valuelists::ladda_om_listor();
    visa_listorna();
    // The panel is emptied and closed only after a successful write; a Fel has returned above with
    // the marks kept.
    listkontroll->clear();
    frame_listkontroll->hide();
}

void frmsetup_listor::Command4_Click()
{
    // Each row is marked on its own, which the extended selection mode allows.
    for (int i = 0; i < listkontroll->count(); ++i)
        listkontroll->item(i)->setSelected(true);
}

void frmsetup_listor::Command5_Click()
{
    for (int i = 0; i < listkontroll->count(); ++i)
        listkontroll->item(i)->setSelected(false);
}

void frmsetup_listor::Command6_Click()
{
    // Only hides the panel: file and store are unchanged, and the next kör_kontroll() empties the
    // old values.
    frame_listkontroll->hide();
}

namespace valuelists {
void visa_listfönstret()
{
    // The window is fetched from app(); showEvent() then brings it back to the first list at each
    // showing.
    app().meddelanden().kör_modalt(app().del<frmsetup_listor>());
}
} // namespace valuelists
