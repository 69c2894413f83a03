/*
 * Shows one film's three pictures from a private copy of the selected volume and passes picture
 * changes on to another dialog. A row click in the main list leads to läs_markerad(), which reads
 * the volume file, fills the chooser and lets välj_film() pick a film; the chooser's signal then
 * draws through RitaBilder(). That method puts the references in the text fields, and later clicks
 * and edits take them from there. New pictures go out through frmedit_bilder and come back through
 * ta_emot_bilder(), which writes the file before the copy changes. Closing runs avsluta(), which
 * brings the list row's icon up to date.
 */
#include "frmvisabilder.h"
#include "frmedit_bilder.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/timglas.h"
#include "core/ui/bildruta.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// QPointer turns null by itself when the window is destroyed. avsluta() clears it sooner, because
// deletion on close is deferred and visa() could otherwise raise a window that is already closing.
QPointer<frmvisabilder> s_öppet;

const QString k_klicka = QStringLiteral("Klicka för att hämta bild");

// List mode 1 has no film per row; any other value counts as a detailed list, where the row also
// carries a film number.
bool detaljerad() { return app().inställningar.listläge != 1; }

} // namespace

frmvisabilder::frmvisabilder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmvisabilder"));
    setWindowTitle(QStringLiteral("Bilder"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // close() also frees the window, so a pointer from öppet() must not be kept across a close.
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    // With a count of 0, vald_film() gives -1, so the handlers do nothing until a volume has been
    // loaded.
    Module1::töm_volympost(m_volym);
    m_volym.filmantal = 0;

    auto* lager = new QVBoxLayout(this);
    auto* topp = new QHBoxLayout;
    topp->addWidget(new QLabel(QStringLiteral("Välj film")));
    combofilmnr = new QComboBox;
    combofilmnr->setObjectName(QStringLiteral("combofilmnr"));
    combofilmnr->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combofilmnr->setMinimumContentsLength(30);
    topp->addWidget(combofilmnr, 1);
    lager->addLayout(topp);

    Label2 = new QLabel(QStringLiteral(
        "Klicka på en bild för att visa den i normal storlek. För att lägga till bilder för denna film, klicka på "
        "respektive Hämta-knapp. Du kan också använda \"dra-och-släpp\" från filhanteraren."));
    Label2->setWordWrap(true);
    lager->addWidget(Label2);

    auto* bilder = new QGridLayout;
    const QSize ruta(twips::till_pixlar(2175), twips::till_pixlar(2535));
    // A slot takes two grid columns: the picture spans both, with the path and the button side by
    // side below. Slot 1 thus uses columns 2 and 3.
    for (int i = 0; i < 3; ++i) {
        Picture10[i] = new Bildruta;
        Picture10[i]->setObjectName(QStringLiteral("Picture10_%1").arg(i));
        Picture10[i]->setFixedSize(ruta);
        Picture10[i]->kant = true;
        Picture10[i]->setCursor(Qt::PointingHandCursor);
        // Without this Qt sends the box no drag events, and eventFilter() would have nothing to
        // handle.
        Picture10[i]->setAcceptDrops(true);
        Picture10[i]->installEventFilter(this);
        bilder->addWidget(Picture10[i], 0, i * 2, 1, 2);
        txtsökväg[i] = new QLineEdit;
        txtsökväg[i]->setObjectName(QStringLiteral("txtsökväg%1").arg(i));
        txtsökväg[i]->setReadOnly(true);
        bilder->addWidget(txtsökväg[i], 1, i * 2);
        cmdhämtabild[i] = new QToolButton;
        cmdhämtabild[i]->setObjectName(QStringLiteral("cmdhämtabild%1").arg(i));
        cmdhämtabild[i]->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        cmdhämtabild[i]->setToolTip(QStringLiteral("Hämta bild..."));
        bilder->addWidget(cmdhämtabild[i], 1, i * 2 + 1);
        connect(Picture10[i], &Bildruta::musnedtryck, this,
                [this, i](Qt::MouseButton, Qt::KeyboardModifiers t) { Picture10_MouseDown(i, t); });
        connect(cmdhämtabild[i], &QToolButton::clicked, this, [this, i] { cmdhämtabild_Click(i); });
    }
    lager->addLayout(bilder);

    auto* nederst = new QHBoxLayout;
    cmdhelp = new QPushButton;
    lägg_till_hjälp(*nederst, cmdhelp, true);
    nederst->addStretch();
    cmdeditbilder = new QPushButton(QStringLiteral("Bildegenskaper..."));
    cmdeditbilder->setObjectName(QStringLiteral("cmdeditbilder"));
    nederst->addWidget(cmdeditbilder);
    Command1 = new QPushButton(QStringLiteral("&Stäng"));
    Command1->setObjectName(QStringLiteral("Command1"));
    nederst->addWidget(Command1);
    lager->addLayout(nederst);
    // In a QDialog, push buttons are auto-default, so Enter would press one of them. The loop must
    // come after addLayout(), which gives the buttons their parent; before that findChildren()
    // would miss them.
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // This signal also fires when code changes the index, which välj_film() relies on to get the
    // pictures drawn.
    connect(combofilmnr, &QComboBox::currentIndexChanged, this, [this] { combofilmnr_Click(); });
    connect(cmdeditbilder, &QPushButton::clicked, this, [this] { cmdeditbilder_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdhelp, &QPushButton::clicked, this, [this] { cmdhelp_Click(); });

    // Following the main list: a row click that shows another volume or film.
    if (Filmlistvy* vy = finns_filmlistvy())
        connect(vy, &Filmlistvy::infovolym_visad, this, [this] { chknykassett_Click(); });
    // Another film list: the volume shown is no longer the main list's, and its
    // pictures would be looked for in the wrong folder. The window shows nothing
    // until a row is clicked.
    connect(&app().del<Filmlistdata>(), &Filmlistdata::filmlista_vaxlad, this, [this] { töm(); });

    adjustSize();
    setFixedSize(sizeHint());
}

frmvisabilder::~frmvisabilder() = default;

frmvisabilder* frmvisabilder::öppet() { return s_öppet.data(); }

void frmvisabilder::visa(QWidget* ägare)
{
    if (s_öppet) {
        s_öppet->raise();
        s_öppet->activateWindow();
        return;
    }
    auto* f = new frmvisabilder(ägare);
    s_öppet = f;
    f->Form_Load();
    Module1::centrera_fönster(f);
    f->show();
}

// ---------------------------------------------------------------------------
// Loading and following

void frmvisabilder::läs_markerad(bool vid_öppning)
{
    // The row's number text names the file: "0012" gives "0012.flm" in the current film list's
    // folder. Without a selected row both strings are empty, and ta_emot_bilder() then refuses to
    // write.
    m_nummer = finns_filmlistvy() ? filmlistvy().markerad_rad_text() : QString();
    m_fil = m_nummer.isEmpty() ? QString() : app().aktuell_filmlistmapp + m_nummer + QStringLiteral(".flm");
    Module1::töm_volympost(m_volym);
    m_volym.filmantal = 0;
    if (!m_fil.isEmpty()) {
        try {
            // Read into a local, so that an exception halfway or a status other than Aktuell
            // leaves m_volym empty instead of partly filled.
            volympost v;
            Module1::töm_volympost(v);
            if (Module3::läs_volymfil(v, m_fil) == Volymstatus::Aktuell)
                m_volym = v;
        } catch (const Fel&) {
            // A volume that cannot be read shows no films.
        }
    }
    // The count comes from the file and is clamped before it drives the loop below; -1, for
    // example, gives an empty chooser.
    const int k = qBound(0, int(m_volym.filmantal), k_max_filmer);
    setWindowTitle(QStringLiteral("Bilder - Volym #") + m_nummer + QStringLiteral(" [") + QString::number(k)
                   + (vid_öppning ? QStringLiteral(" film(er)]") : QStringLiteral(" filmer]")));
    {
        // The first addItem() on an empty chooser selects index 0 and would start a drawing.
        // Signals are therefore held back, and the index is left at -1 so that the choice in
        // välj_film() counts as a change and draws once.
        const QSignalBlocker tyst(combofilmnr);
        combofilmnr->clear();
        for (int n = 1; n <= k; ++n)
            combofilmnr->addItem(bilder::filmval_text(n, k, m_volym.film[size_t(n - 1)], vid_öppning));
        combofilmnr->setCurrentIndex(-1);
    }
    välj_film();
}

void frmvisabilder::välj_film()
{
    // The first film is the fallback. In a detailed list the row's number is used if it lies
    // within the chooser: "3" of five films gives index 2, while "3" of two films, or text that is
    // no number, gives 0.
    int index = 0;
    if (detaljerad() && finns_filmlistvy()) {
        bool ok = false;
        const int nr = filmlistvy().markerad_rad_filmnummer().toInt(&ok);
        if (ok && nr >= 1 && nr <= combofilmnr->count())
            index = nr - 1;
    }
    if (combofilmnr->count() == 0) {
        RitaBilder();
        return;
    }
    // setCurrentIndex() emits nothing when the index stays the same, so that case draws directly;
    // the other draws through combofilmnr_Click().
    if (combofilmnr->currentIndex() == index)
        RitaBilder();
    else
        combofilmnr->setCurrentIndex(index);
}

void frmvisabilder::Form_Load() { läs_markerad(true); }

// Number and file are cleared along with the volume: an empty file name makes ta_emot_bilder()
// return false, and an empty number makes avsluta() leave the list's icons alone.
void frmvisabilder::töm()
{
    m_nummer.clear();
    m_fil.clear();
    Module1::töm_volympost(m_volym);
    m_volym.filmantal = 0;
    setWindowTitle(QStringLiteral("Bilder"));
    {
        const QSignalBlocker tyst(combofilmnr);
        combofilmnr->clear();
    }
    RitaBilder();
}

void frmvisabilder::chknykassett_Click()
{
    // Deletion is deferred after closing, so the list's signal can still arrive at a window that
    // has finished.
    if (!m_avslutad)
        läs_markerad(false);
}

int frmvisabilder::vald_film() const
{
    // Callers use the result as an index into m_volym.film, so both bounds are checked here. An
    // empty chooser has index -1.
    const int i = combofilmnr->currentIndex();
    return i >= 0 && i < m_volym.filmantal ? i : -1;
}

void frmvisabilder::combofilmnr_Click() { RitaBilder(); }

// ---------------------------------------------------------------------------
// Drawing

QString frmvisabilder::bildsökväg(int i) const { return bildmapp::filmbild(txtsökväg[size_t(i)]->text()); }

void frmvisabilder::RitaBilder()
{
    Timglas timglas;
    const int f = vald_film();
    // Stands in when no film is chosen and gives three empty slots. It must live as long as the
    // reference below, which may be bound to it.
    const filmpost tom;
    const filmpost& film = f >= 0 ? m_volym.film[size_t(f)] : tom;
    const QString värden[3] = {film.bildsökväg1, film.bildsökväg2, film.bildsökväg3};
    // The fields are filled before the loading pass, since bildsökväg() takes its path from them.
    // Clearing the boxes here also removes the previous film's pictures from slots that are now
    // empty.
    for (int i = 0; i < 3; ++i) {
        txtsökväg[size_t(i)]->setText(värden[i]);
        txtsökväg[size_t(i)]->setCursorPosition(0);
        Bildruta* b = Picture10[size_t(i)];
        b->töm();
        b->setToolTip(värden[i].isEmpty() ? k_klicka : värden[i]);
        b->ritfärg = Qt::black;
        b->ritfont = QFont(QStringLiteral("Arial"), 10, QFont::Thin);
    }
    // A failure stays within its slot: a missing file and a file that cannot be loaded get
    // different texts, and the loop goes on to the next one.
    for (int i = 0; i < 3; ++i) {
        if (värden[i].isEmpty())
            continue;
        Bildruta* b = Picture10[size_t(i)];
        const QString fil = bildsökväg(i);
        if (!QFileInfo(fil).isFile()) {
            b->rita_text(QStringLiteral("Kan inte hitta bild!"), QPoint(10, 10));
            continue;
        }
        if (b->läs_in(fil))
            Module2::skala_bild(*b, true);
        else
            b->rita_text(QStringLiteral("Ogiltig bild!"), QPoint(10, 10));
    }
}

// ---------------------------------------------------------------------------
// Pictures in and out

void frmvisabilder::lägg_till_bild(int i, const QString& fil)
{
    // The film check matters for drops, which reach this point without one of their own.
    if (fil.isEmpty() || vald_film() < 0)
        return;
    frmedit_bilder::lägg_till(QStringLiteral("film"), i, fil);
}

void frmvisabilder::Picture10_MouseDown(int i, Qt::KeyboardModifiers tangenter)
{
    try {
        if (vald_film() < 0)
            return;
        // The reference decides, not what is drawn: a slot whose file is missing still holds a
        // path, so a click there does not open the file chooser.
        if (txtsökväg[size_t(i)]->text().isEmpty()) {
            lägg_till_bild(i, openfile::välj_fil(QString(), true, false, QString()));
            return;
        }
        Module2::visa_helbild_vid_klick(bildsökväg(i), m_volym.film[size_t(vald_film())].filmtitel, tangenter);
    } catch (const Fel& fel) {
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ")
                                       + QString::number(fel.nummer),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
    }
}

void frmvisabilder::Picture10_OLEDragDrop(int i, const QStringList& filer)
{
    // The list is empty when what was dropped held no local files. Of several files the first one
    // is used, since a drop concerns a single slot.
    if (filer.isEmpty() || filer.first().isEmpty()) {
        Module1::visa_felmeddelande(Fel(Fel::OgiltigtAnrop), QStringLiteral("Ett fel uppstod"),
                                    QStringLiteral("Visa bilder, dragdrop"));
        return;
    }
    lägg_till_bild(i, filer.first());
}

void frmvisabilder::cmdhämtabild_Click(int i)
{
    if (vald_film() < 0)
        return;
    // Unlike a click on the picture, the button asks for a file even when the slot is already
    // filled.
    lägg_till_bild(i, openfile::välj_fil(QString(), true, false, QString()));
}

void frmvisabilder::cmdeditbilder_Click()
{
    if (vald_film() < 0)
        return;
    frmedit_bilder::egenskaper(QStringLiteral("film"),
                               {txtsökväg[0]->text(), txtsökväg[1]->text(), txtsökväg[2]->text()});
}

bool frmvisabilder::ta_emot_bilder(const bilder::Bildvärden& värden)
{
    const int f = vald_film();
    if (f < 0 || m_fil.isEmpty())
        return false;
    // The written volume lands in a local and replaces the window's copy only on Klar; any other
    // outcome leaves copy and drawing as they were. The chooser is not refilled, so the same film
    // stays chosen.
    volympost skriven;
    if (bilder::skriv_filmbilder(m_fil, f, m_volym.film[size_t(f)].filmtitel, värden, &skriven)
        != bilder::Skrivning::Klar)
        return false;
    m_volym = skriven;
    RitaBilder();
    return true;
}

void frmvisabilder::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Visa Bilder")); }

bool frmvisabilder::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i < 3; ++i) {
        if (o != Picture10[size_t(i)])
            continue;
        // Qt delivers the drop only if the drag was accepted first. QDragEnterEvent derives from
        // QDragMoveEvent, so one cast serves both events.
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            static_cast<QDragMoveEvent*>(e)->acceptProposedAction();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            QStringList filer;
            // Web addresses are skipped here, so a dropped link followed by a local file yields
            // just the file.
            for (const QUrl& u : d->mimeData()->urls())
                if (u.isLocalFile())
                    filer << u.toLocalFile();
            d->acceptProposedAction();
            Picture10_OLEDragDrop(i, filer);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Closing

void frmvisabilder::keyPressEvent(QKeyEvent* e)
{
    // QDialog would answer Escape with reject(); close() goes through closeEvent() and so through
    // avsluta().
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmvisabilder::closeEvent(QCloseEvent* e)
{
    avsluta();
    QDialog::closeEvent(e);
}

void frmvisabilder::avsluta()
{
    if (m_avslutad)
        return;
    // Set before the rest, so that the work below runs once and chknykassett_Click() stops
    // reloading.
    m_avslutad = true;
    if (s_öppet == this)
        s_öppet = nullptr;
    // The selected row's icon tells whether the volume (in a detailed list the
    // row's film) has pictures; a lent volume keeps its own icon.
    Filmlistvy* vy = finns_filmlistvy();
    if (!vy || m_nummer.isEmpty())
        return;
    const int rad = vy->vald_rad();
    if (rad < 0 || rad >= vy->modell->radantal())
        return;
    const listview::Listrad& r = vy->modell->rad(rad);
    // The selected row may belong to another volume than the one shown; comparing the number keeps
    // the icon from landing on the wrong row.
    if (r.kolumntext(0) != m_nummer || r.ikon() == listview::IkonUtlanad)
        return;
    // 0 means no particular film. It also results when the column is missing or holds no number.
    int filmnr = 0;
    if (detaljerad() && r.kolumnantal() > listview::k_filmnrkolumn)
        filmnr = r.kolumntext(listview::k_filmnrkolumn).toInt();
    const int ikon = bilder::volym_har_bilder(m_volym, filmnr) ? listview::IkonBilder : listview::IkonNeutral;
    // The row is replaced only when the icon differs; its columns are carried over unchanged.
    if (ikon != r.ikon())
        vy->modell->ersätt_rad(rad, listview::Listrad(r.kolumner(), ikon));
    if (QWidget* huvud = parentWidget())
        huvud->window()->activateWindow();
}
