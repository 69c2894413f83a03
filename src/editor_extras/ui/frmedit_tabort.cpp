/*
 * Runs one modal dialog that serves five tasks on the volume open in the editor: removing a film,
 * closing gaps, reordering the films, saving a film as a copy file and pasting such a copy. The
 * constructor builds the panels and shows the one for the given mode, whose buttons start the
 * handlers. Handlers that alter films work directly on the application's shared record, mark the
 * touched slots as changed in the editor and have it redraw from the record. Pictures and copy
 * files, by contrast, are written or deleted on disk at once.
 */
#include "frmedit_tabort.h"

#include "core/listtext.h"
#include "core/ui/eliderande.h"
#include "core/app.h"
#include "core/volympost.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/namnregler.h"
#include "core/skrivbord.h"
#include "core/textfil.h"
#include "core/timglas.h"
#include "core/ui/openfile.h"
#include "editor/ui/bildflik.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "editor_extras/filmordning.h"
#include "editor_extras/klippbok.h"
#include "core/meddelanden.h"
#include "persons/bildanvandning.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

using editor_extras::håller_film;

namespace {

// Word wrap lets the long instructions fold to the panel's width instead of stretching the dialog
// to one line of text.
QLabel* text(const QString& t, QWidget* ägare)
{
    auto* l = new QLabel(t, ägare);
    l->setWordWrap(true);
    return l;
}

// Not an automatic default button, so Enter in the copy's name field does not press whichever
// button Qt would have picked.
QPushButton* knapp(const char* namn, const QString& t, QWidget* ägare)
{
    auto* b = new QPushButton(t, ägare);
    b->setObjectName(QString::fromUtf8(namn));
    b->setAutoDefault(false);
    return b;
}

// Returns a reference: what the handlers write through it changes the application's record itself,
// with no copy to hand back afterwards.
volympost& post() { return app().aktuell_volympost; }

} // namespace

namespace editor_extras {

// Judges by the part after the last dot, in lower case, and does not open the file: "affisch.JPG"
// is a picture, "affisch.jpg.txt" is not, and a name without a dot is not.
bool är_bildfil(const QString& sökväg)
{
    static const QStringList typer = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("tif"),
                                      QStringLiteral("tiff"), QStringLiteral("webp")};
    return typer.contains(QFileInfo(sökväg).suffix().toLower());
}

} // namespace editor_extras

// The mode's value is also an index: the order of the panels added here and of the titles in
// rubriker must follow Läge, or one task would appear under another's heading. All the panels are
// built whatever the mode, so their control pointers are set in every case.
frmedit_tabort::frmedit_tabort(frmedit& editor, Läge läge) : QDialog(&editor), m_editor(editor), m_läge(läge)
{
    setObjectName(QStringLiteral("frmedit_tabort"));
    setModal(true);
    setWindowIcon(editor.windowIcon());
    auto* lager = new QVBoxLayout(this);
    paneler = new QStackedWidget(this);
    lager->addWidget(paneler);
    paneler->addWidget(panel_film());
    paneler->addWidget(panel_lucka());
    paneler->addWidget(panel_ordning());
    paneler->addWidget(panel_kopiera());
    paneler->addWidget(panel_klistra());
    // The dialog takes the size of the panel it shows, not of the largest one:
    // the other panels leave the stack (they stay, hidden, with their controls).
    QWidget* vald = paneler->widget(int(läge));
    // Runs backwards because removeWidget moves the later panels down one index; a forward loop
    // would step past some of them. Removing a panel does not delete it, as the stack remains its
    // parent.
    for (int i = paneler->count() - 1; i >= 0; --i) {
        QWidget* p = paneler->widget(i);
        if (p != vald) {
            paneler->removeWidget(p);
            p->hide();
        }
    }
    paneler->setCurrentWidget(vald);
    static const char* rubriker[] = {"Ta bort film", "Ta bort luckor", "Ändra filmordning", "Kopiera special",
                                     "Klistra in special"};
    setWindowTitle(QString::fromUtf8(rubriker[läge]));

    switch (läge) {
    case optordning: {
        // Each row starts with the film's present number in two digits, so slot 2 gives "03. ",
        // and cmdok_ordning_Click reads the number back from there. Slots without a title get no
        // row: films in places 1 and 3 give the rows 01 and 03.
        for (int k = 1; k <= k_max_filmer; ++k) {
            const filmpost& f = post().film[size_t(k - 1)];
            if (!f.filmtitel.isEmpty())
                listordning->addItem(QStringLiteral("%1. ").arg(k, 2, 10, QLatin1Char('0')) + f.filmtitel);
        }
        if (listordning->count() > 0)
            listordning->setCurrentRow(0);
        break;
    }
    case optkopiera_special:
        editor_extras::skapa_klippboksmapp();
        // The film's title is only a suggestion. It is tested when OK is pressed, so a title with
        // a forbidden character is met by the message there.
        txtkopieraspecial->setText(editor.film().filmtitel());
        break;
    case optklistrain_special:
        // Fills the list already here, so the first copy is marked when the dialog opens.
        ladda_klistrainfiler();
        break;
    default:
        break;
    }
}

// Each panel has its own cancel button with its own object name, all rejecting the dialog. A new
// film order is simply dropped that way, since the moves exist only in the list until OK.
QPushButton* frmedit_tabort::avbryt(const char* namn)
{
    QPushButton* b = knapp(namn, QStringLiteral("Avbryt"), this);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    connect(b, &QPushButton::clicked, this, &QDialog::reject);
    return b;
}

QWidget* frmedit_tabort::panel_film()
{
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("frame_film"));
    auto* l = new QVBoxLayout(p);
    // The film's titles as the user wrote them: cut to the window, whole in the tooltip.
    lbltitel = new Eliderandeetikett(QString(), p);
    QFont f = lbltitel->font();
    f.setBold(true);
    lbltitel->setFont(f);
    lbltitel->setAutoFillBackground(true);
    lbltitel->setBackgroundRole(QPalette::Highlight);
    lbltitel->setForegroundRole(QPalette::HighlightedText);
    // One line of title on its band, with room around the text.
    lbltitel->setContentsMargins(8, 4, 8, 4);
    lbltitel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QString titel = m_editor.film().filmtitel();
    // The original title follows in brackets when there is one: "Huset" and "The House" give
    // "Huset (The House)", otherwise the title stands alone.
    if (!m_editor.film().originaltitel().isEmpty())
        titel += QStringLiteral(" (") + m_editor.film().originaltitel() + u')';
    lbltitel->setText(titel);
    l->addWidget(lbltitel);
    l->addWidget(text(QStringLiteral("Vill du ta bort filmen från kassetten?"), p));
    chktabortbilder = new QCheckBox(QStringLiteral("Ta bort länkade bilder"), p);
    chktabortbilder->setObjectName(QStringLiteral("chktabortbilder"));
    // One picture value that is not empty is enough to offer the deletion. With none the box is
    // disabled, and cmdtabort_Click tests for that as well.
    bool har_bild = false;
    for (const QString& värde : m_editor.bilder().värden())
        har_bild = har_bild || !värde.isEmpty();
    chktabortbilder->setEnabled(har_bild);
    chkluckor = new QCheckBox(QStringLiteral("Sammanfoga resterande filmer (ta bort luckor)"), p);
    chkluckor->setObjectName(QStringLiteral("chkluckor"));
    l->addWidget(chktabortbilder);
    l->addWidget(chkluckor);
    auto* rad = new QHBoxLayout;
    cmdtabort = knapp("cmdtabort", QStringLiteral("Ta bort film"), p);
    connect(cmdtabort, &QPushButton::clicked, this, [this] { cmdtabort_Click(); });
    rad->addStretch();
    rad->addWidget(cmdtabort);
    rad->addWidget(avbryt("cmdavbryt"));
    l->addStretch(1);
    l->addLayout(rad);
    return p;
}

QWidget* frmedit_tabort::panel_lucka()
{
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("frame_lucka"));
    auto* l = new QVBoxLayout(p);
    l->addWidget(text(QStringLiteral("Denna funktion hittar luckor bland filmerna på kassetten, och organiserar om de "
                                     "befintliga filmerna så att luckorna försvinner."),
                      p));
    l->addWidget(new QLabel(QStringLiteral("Exempel:"), p));
    auto* ex = new QHBoxLayout;
    lbl1 = new QLabel(QStringLiteral("1. Filmtitel\n2. \n3. Filmtitel"), p);
    lbl2 = new QLabel(QStringLiteral("1. Filmtitel\n2. Filmtitel\n3."), p);
    for (QLabel* e : {lbl1, lbl2})
        e->setFrameShape(QFrame::Box);
    ex->addWidget(lbl1);
    ex->addWidget(new QLabel(QStringLiteral("="), p));
    ex->addWidget(lbl2);
    ex->addStretch();
    l->addLayout(ex);
    auto* rad = new QHBoxLayout;
    cmdtabortluckor = knapp("cmdtabortluckor", QStringLiteral("Ta bort luckor"), p);
    // Closes the dialog even when there was no gap to close; tabort_luckor has told the user by
    // then.
    connect(cmdtabortluckor, &QPushButton::clicked, this, [this] {
        tabort_luckor();
        accept();
    });
    rad->addStretch();
    rad->addWidget(cmdtabortluckor);
    rad->addWidget(avbryt("cmdavbryt2"));
    l->addLayout(rad);
    return p;
}

QWidget* frmedit_tabort::panel_ordning()
{
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("frame_ordning"));
    auto* l = new QGridLayout(p);
    l->addWidget(text(QStringLiteral("Här kan du ändra ordningen på filmerna på denna enhet. Markera och flytta."), p),
                 0, 0, 1, 2);
    listordning = new QListWidget(p);
    listordning->setObjectName(QStringLiteral("listordning"));
    // The list spans two grid rows, so the up button can sit at the bottom of the upper row and
    // the down button at the top of the lower one, next to each other at mid-height.
    l->addWidget(listordning, 1, 0, 2, 1);
    cmdordningupp = knapp("cmdordningupp", QString(), p);
    cmdordningupp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdordningner = knapp("cmdordningner", QString(), p);
    cmdordningner->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    connect(cmdordningupp, &QPushButton::clicked, this, [this] { cmdordningupp_Click(); });
    connect(cmdordningner, &QPushButton::clicked, this, [this] { cmdordningner_Click(); });
    l->addWidget(cmdordningupp, 1, 1, Qt::AlignBottom);
    l->addWidget(cmdordningner, 2, 1, Qt::AlignTop);
    auto* rad = new QHBoxLayout;
    cmdok_ordning = knapp("cmdok_ordning", QStringLiteral("OK"), p);
    connect(cmdok_ordning, &QPushButton::clicked, this, [this] { cmdok_ordning_Click(); });
    rad->addStretch();
    rad->addWidget(cmdok_ordning);
    rad->addWidget(avbryt("cmdavbryt3"));
    l->addLayout(rad, 3, 0, 1, 2);
    return p;
}

QWidget* frmedit_tabort::panel_kopiera()
{
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("frame_kopieraspecial"));
    auto* l = new QVBoxLayout(p);
    l->addWidget(text(QStringLiteral("Här kan du spara informationen om den aktuella filmen, för att senare hämta in "
                                     "den igen, antingen på annan plats på kassetten eller, på annan kassett i denna "
                                     "eller annan filmlista."),
                      p));
    l->addWidget(new QLabel(QStringLiteral("Önskat namn på kopieringen:"), p));
    // This text goes into a file name through kopiafil(), which is why the handler restricts its
    // characters.
    txtkopieraspecial = new QLineEdit(p);
    txtkopieraspecial->setObjectName(QStringLiteral("txtkopieraspecial"));
    l->addWidget(txtkopieraspecial);
    auto* rad = new QHBoxLayout;
    cmdkopieraspecial = knapp("cmdkopieraspecial", QStringLiteral("OK"), p);
    connect(cmdkopieraspecial, &QPushButton::clicked, this, [this] { cmdkopieraspecial_Click(); });
    rad->addStretch();
    rad->addWidget(cmdkopieraspecial);
    rad->addWidget(avbryt("cmdavbryt4"));
    l->addLayout(rad);
    return p;
}

QWidget* frmedit_tabort::panel_klistra()
{
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("frame_klistrainspecial"));
    auto* l = new QGridLayout(p);
    l->addWidget(text(QStringLiteral("Här kan du hämta in en tidigare kopierad film. Välj bland de befintliga:"), p), 0,
                 0, 1, 2);
    list_klistrainspecial = new QListWidget(p);
    list_klistrainspecial->setObjectName(QStringLiteral("list_klistrainspecial"));
    l->addWidget(list_klistrainspecial, 1, 0, 2, 1);
    cmdklistrain_radera = knapp("cmdklistrain_radera", QString(), p);
    cmdklistrain_radera->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    cmdklistrain_radera->setToolTip(QStringLiteral("Ta bort markerad kopiering"));
    cmdklistrain_clear = knapp("cmdklistrain_clear", QString(), p);
    cmdklistrain_clear->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdklistrain_clear->setToolTip(QStringLiteral("Töm hela listan"));
    connect(cmdklistrain_radera, &QPushButton::clicked, this, [this] { cmdklistrain_radera_Click(); });
    connect(cmdklistrain_clear, &QPushButton::clicked, this, [this] { cmdklistrain_clear_Click(); });
    l->addWidget(cmdklistrain_radera, 1, 1, Qt::AlignBottom);
    l->addWidget(cmdklistrain_clear, 2, 1, Qt::AlignTop);
    chkklistrainspecial_skrivöver = new QCheckBox(QStringLiteral("Skriv över eventuell befintlig text"), p);
    // Overwriting starts out on and deletion off, so OK without further choices pastes over the
    // film's text and keeps the copy for later use.
    chkklistrainspecial_skrivöver->setChecked(true);
    chkklistrainspecial_tabort = new QCheckBox(QStringLiteral("Ta bort efter inhämtning"), p);
    l->addWidget(chkklistrainspecial_skrivöver, 3, 0, 1, 2);
    l->addWidget(chkklistrainspecial_tabort, 4, 0, 1, 2);
    auto* rad = new QHBoxLayout;
    cmdklistrainspecial = knapp("cmdklistrainspecial", QStringLiteral("OK"), p);
    connect(cmdklistrainspecial, &QPushButton::clicked, this, [this] { cmdklistrainspecial_Click(); });
    rad->addStretch();
    rad->addWidget(cmdklistrainspecial);
    rad->addWidget(avbryt("cmdavbryt5"));
    l->addLayout(rad, 5, 0, 1, 2);
    return p;
}

// ---------------------------------------------------------------------------
// Removing the film and the gaps

void frmedit_tabort::cmdtabort_Click()
{
    // The picture names are saved before the slot is emptied, as they would be lost with it.
    // Emptying comes before the search for other uses, so the removed film does not count as a
    // user of its own pictures.
    const int slot = m_editor.filmplats();
    filmpost& f = post().film[size_t(slot)];
    const QStringList bilder = {f.bildsökväg1, f.bildsökväg2, f.bildsökväg3};
    editor_extras::töm_film(f);
    m_editor.markera_film_ändrad(slot);
    m_editor.bilder().töm_rutor();

    if (chktabortbilder->isChecked() && chktabortbilder->isEnabled()) {
        // Only picture files are deleted; one named by a full path outside the
        // picture folder is named in the question before anything goes.
        // A picture another film of the volume, another volume or a person
        // still names is kept: the volume counts as it stands in the record,
        // not as its file still holds it.
        const QString mapp = QDir::cleanPath(app().filmbildmapp);
        QStringList kandidater, värden;
        // The film count is held within 0 to k_max_filmer before it limits the loop, so a number
        // outside that range cannot index past the film array.
        for (int k = 0; k < qBound(0, int(post().filmantal), k_max_filmer); ++k) {
            const filmpost& annan = post().film[size_t(k)];
            värden << annan.bildsökväg1 << annan.bildsökväg2 << annan.bildsökväg3;
        }
        for (const QString& namn : bilder) {
            if (namn.isEmpty())
                continue;
            // A value with a slash of either kind is taken as a path and gets forward slashes:
            // "D:\bilder\a.jpg" becomes "D:/bilder/a.jpg". A bare "a.jpg" is put directly after
            // the picture folder, so that folder has to end with a separator.
            const bool full = namn.contains(u'\\') || namn.contains(u'/');
            QString sökväg = full ? QString(namn).replace(u'\\', u'/') : app().filmbildmapp + namn;
            // A file that does not exist, or whose suffix is not a picture's, drops out here
            // without a message.
            if (QFileInfo::exists(sökväg) && editor_extras::är_bildfil(sökväg))
                kandidater << sökväg;
        }
        const QString volymfil = m_editor.filmlistmapp() + volymfilnamn(m_editor.öppnat_nummer());
        // The volume's own file is handed over separately from the values in the record, which
        // speak for it. A new volume has no file yet, so the list is then empty.
        const QStringList används =
            bildanvändning::namngivna(kandidater, {false, m_editor.filmlistmapp(), app().filmbildmapp},
                                      m_editor.är_ny_volym() ? QStringList() : QStringList{volymfil}, värden);
        QStringList filer, utanför;
        for (const QString& sökväg : kandidater) {
            // A picture named in two of the film's boxes is listed once and so deleted once. Paths
            // are compared as text, so namngivna has to return them spelled as they were sent in.
            if (används.contains(sökväg) || filer.contains(sökväg))
                continue;
            filer << sökväg;
            if (!QDir::cleanPath(QFileInfo(sökväg).absolutePath()).startsWith(mapp) || mapp.isEmpty())
                utanför << QDir::toNativeSeparators(sökväg);
        }
        // The question is asked only about pictures outside the folder, but a no keeps all of
        // them, those inside included. The film has been emptied whatever the answer.
        bool ja = true;
        if (!utanför.isEmpty())
            ja = app().meddelanden().msgbox(
                     ui::listtext(QStringLiteral("Följande bilder ligger utanför bildmappen och tas bort:\n\n"), utanför),
                     ui::Knappar::JaNej, ui::Ikon::Fråga)
                 == ui::Svar::Ja;
        if (ja) {
            // One run: the trash question may be answered for the rest, or end it.
            const Skrivbord::Omgång omgång;
            for (const QString& s : filer) {
                try {
                    openfile::radera_fil(s);
                } catch (const Raderingen_avbruten&) {
                    break;  // this picture and the rest stay
                } catch (const Fel& fel) {
                    // A picture that cannot be deleted is reported and the loop goes on with the
                    // next one; only a cancelled deletion ends it.
                    Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då informationen togs bort!"),
                                                QString());
                }
            }
            if (!används.isEmpty()) {
                QStringList namn;
                for (const QString& s : används)
                    namn << QDir::toNativeSeparators(s);
                app().meddelanden().msgbox(
                    ui::listtext(QStringLiteral("Dessa bilder används av en film eller en person och raderades inte:\n"),
                                 namn),
                    ui::Knappar::OK, ui::Ikon::Information);
            }
        }
    }
    // Comes after the emptying, so the gap the removed film has just left is closed too.
    if (chkluckor->isChecked())
        tabort_luckor();
    // tabort_luckor redraws only when a film has moved, so this call is needed for the cases where
    // none did or the box was not ticked.
    m_editor.visa_posten_igen();
    accept();
}

void frmedit_tabort::tabort_luckor()
{
    // Serves both the gap panel and the film removal. Films move forward within the record, as in
    // the panel's example: with films in places 1 and 3, the one in place 3 ends up in place 2.
    volympost& v = post();
    const std::vector<int> ändrade = editor_extras::ta_bort_luckor(v);
    if (ändrade.empty()) {
        // Finding no gap is worth a message only when closing gaps was the task. After a film
        // removal it can be the normal outcome, for instance when the last film was the one
        // removed.
        if (m_läge == optlucka)
            app().meddelanden().msgbox(QStringLiteral("Det finns inga luckor bland filmerna på denna volym!"),
                                       ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Ta bort luckor"));
        return;
    }
    // The moved films count as changed, so closing the editor asks to save.
    for (int k : ändrade)
        m_editor.markera_film_ändrad(k);
    m_editor.visa_posten_igen();
}

// ---------------------------------------------------------------------------
// Film order

void frmedit_tabort::cmdordningupp_Click()
{
    // The current row is -1 in an empty list and 0 at the top; neither can move up.
    const int r = listordning->currentRow();
    if (r <= 0)
        return;
    // The row is taken out before insertItem runs, so the target index counts in the shortened
    // list. With A, B, C and C current (r = 2), taking gives A, B and inserting at 1 gives A, C,
    // B.
    listordning->insertItem(r - 1, listordning->takeItem(r));
    // Keeps the moved film current, so repeated clicks carry the same film further.
    listordning->setCurrentRow(r - 1);
    omordnad = true;
}

void frmedit_tabort::cmdordningner_Click()
{
    const int r = listordning->currentRow();
    // Stops at the last row, and at -1 when no row is current.
    if (r < 0 || r >= listordning->count() - 1)
        return;
    // Here too the index counts after the removal: with A, B, C and A current (r = 0), the list is
    // first B, C and then, inserting at 1, B, A, C.
    listordning->insertItem(r + 1, listordning->takeItem(r));
    listordning->setCurrentRow(r + 1);
    // The flag records that a move was made, not that the order differs; moving a film down and up
    // again leaves it set.
    omordnad = true;
}

void frmedit_tabort::cmdok_ordning_Click()
{
    // Without a move the record is left alone and no film is marked as changed. An empty list ends
    // here too, since no move can be made without at least two rows.
    if (!omordnad || listordning->count() == 1) {
        accept();
        return;
    }
    // The films move slot by slot in the record: every value, slogan and
    // multi-line values included, goes with its film, and no copy file is used.
    std::vector<int> ordning;
    // Collects the old numbers, counted from 1, in their new order: the rows "03. ..." and "01.
    // ..." give {3, 1}. Reading exactly two characters relies on the padded numbers the
    // constructor wrote.
    for (int r = 0; r < listordning->count(); ++r)
        ordning.push_back(listordning->item(r)->text().left(2).toInt());
    for (int k : editor_extras::ändra_ordning(post(), ordning))
        m_editor.markera_film_ändrad(k);
    m_editor.välj_sida(int(ordning.size()));
    m_editor.visa_posten_igen();
    accept();
}

// ---------------------------------------------------------------------------
// Copy and paste special

void frmedit_tabort::cmdkopieraspecial_Click()
{
    // Every refusal below leaves the dialog open with the name still in its field, and no file is
    // written until all the checks have passed.
    const QString namn = txtkopieraspecial->text();
    ui::Meddelanden& m = app().meddelanden();
    if (namn.isEmpty()) {
        m.msgbox(QStringLiteral("Du måste ange ett namn för denna kopiering!"));
        return;
    }
    if (!editor_extras::giltigt_kopienamn(namn)) {
        // The character is named, in words when it cannot be seen.
        const qsizetype i = editor_extras::otillåtet_kopietecken(namn);
        // A negative index means that no single character could be pointed out. The message then
        // does without one, and namn[i] is not read outside the string.
        const QString vilket = i < 0 ? QString() : QStringLiteral(" (") + namnregler::tecknets_namn(namn[i]) + u')';
        m.msgbox(QStringLiteral("Namnet innehåller ett otillåtet tecken") + vilket
                     + QStringLiteral(". Följande tecken är otillåtna:\n\n") + editor_extras::k_förbjudna_tecken
                     + QStringLiteral("\n\nsamt styrtecken, som radbrytning och tabb."),
                 ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    const QString fil = editor_extras::kopiafil(namn);
    // Overwriting takes an explicit yes; any other answer leaves the older copy as it is.
    if (QFileInfo::exists(fil) &&
        m.msgbox(QStringLiteral("En kopiering finns redan med detta namn. Ska det skrivas över?"), ui::Knappar::JaNej,
                 ui::Ikon::Fråga, QStringLiteral("Namnet finns redan")) != ui::Svar::Ja)
        return;
    if (editor_extras::kopianamn().size() >= editor_extras::k_max_kopior) {
        m.msgbox(QStringLiteral("Listan med kopieringar är full (max 100 st). Ta bort tidigare kopieringar och försök "
                                "igen."),
                 ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Listan full"));
        return;
    }
    try {
        // The content comes from the record's slot, not from the texts in the editor's controls.
        const filmpost& f = post().film[size_t(m_editor.filmplats())];
        textfil::skriv(fil, editor_extras::kopia_innehåll(f));
        // Comes after the writing, so the backup receives the new content. A Fel from either step
        // is reported and keeps the dialog open for another try.
        Module1::kopiera_till_backup(fil);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då informationen kopierades till fil."),
                                    QString());
        return;
    }
    accept();
}

void frmedit_tabort::ladda_klistrainfiler()
{
    // Creating the folder comes before listing it, so the names are read from a folder that should
    // exist even if no copy has ever been saved.
    editor_extras::skapa_klippboksmapp();
    list_klistrainspecial->clear();
    list_klistrainspecial->addItems(editor_extras::kopianamn());
    // Marks the first copy, so OK works at once without a click in the list.
    if (list_klistrainspecial->count() > 0)
        list_klistrainspecial->setCurrentRow(0);
}

void frmedit_tabort::cmdklistrainspecial_Click()
{
    ui::Meddelanden& m = app().meddelanden();
    QListWidgetItem* rad = list_klistrainspecial->currentItem();
    // currentItem() is null when the list is empty, so the pointer is tested before its text is
    // read.
    if (!rad || rad->text().isEmpty()) {
        m.msgbox(QStringLiteral("Du har inte valt något i listan att klistra in!"));
        return;
    }
    const QString fil = editor_extras::kopiafil(rad->text());
    // The list was read when the dialog opened, and the file may have gone since then.
    if (!QFileInfo::exists(fil)) {
        m.msgbox(QStringLiteral("Filen saknas. Kan inte klistra in."), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    try {
        const std::optional<filmpost> kopia = editor_extras::läs_kopia(textfil::läs(fil));
        // An empty result means that the text was read but not accepted as a copy; a failure to
        // read the file arrives as a Fel in the catch below.
        if (!kopia) {
            m.msgbox(QStringLiteral("Kan inte klistra in informationen. Filen kan vara skapad av en äldre version av "
                                    "Kinovalvet."),
                     ui::Knappar::OK, ui::Ikon::Utrop);
        } else {
            const int slot = m_editor.filmplats();
            editor_extras::klistra_in(post().film[size_t(slot)], *kopia, chkklistrainspecial_skrivöver->isChecked());
            m_editor.markera_film_ändrad(slot);
            m_editor.visa_posten_igen();
            // Deletes the copy only after the film has been pasted. ta_bort_kopia returns a reason
            // when it fails and nothing when it succeeds, so a value here means failure.
            if (chkklistrainspecial_tabort->isChecked())
                if (const auto orsak = editor_extras::ta_bort_kopia(rad->text()))
                    m.msgbox(QStringLiteral("Informationen har klistrats in, men kopieringen ''") + rad->text()
                                 + QStringLiteral("'' kunde inte tas bort: ") + *orsak + u'.',
                             ui::Knappar::OK, ui::Ikon::Utrop);
        }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Film, klistra in special"));
    }
    // Reached after a paste, a copy that was not accepted and a caught error alike, so the dialog
    // closes in all three cases. The returns above leave it open for another choice.
    accept();
}

void frmedit_tabort::cmdklistrain_radera_Click()
{
    ui::Meddelanden& m = app().meddelanden();
    if (m.msgbox(QStringLiteral("Vill du ta bort den markerade raden?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                 QStringLiteral("Ta bort")) != ui::Svar::Ja)
        return;
    const int r = list_klistrainspecial->currentRow();
    // The row number is tested first, because item(-1) gives a null pointer whose text must not be
    // read.
    if (r < 0 || list_klistrainspecial->item(r)->text().isEmpty()) {
        m.msgbox(QStringLiteral("Du har inte valt något i listan att ta bort!"));
        return;
    }
    const QString fil = editor_extras::kopiafil(list_klistrainspecial->item(r)->text());
    if (!QFileInfo::exists(fil)) {
        m.msgbox(QStringLiteral("Filen saknas. Kan inte ta bort den."), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (const auto orsak = editor_extras::ta_bort_kopia(list_klistrainspecial->item(r)->text())) {
        // The reason is plain text, so it is wrapped in a Fel to be shown in the same error box as
        // other failures.
        Module1::visa_felmeddelande(Fel(Fel::SokvagsAtkomst, *orsak),
                                    QStringLiteral("Ett fel uppstod då den markerade raden skulle tas bort."), QString());
        return;
    }
    // The row goes only once its file has been deleted, which keeps the list in step with the
    // folder. takeItem does not free the item, hence the delete.
    delete list_klistrainspecial->takeItem(r);
    // The row that moved up becomes current, or the new last one: removing row 2 of three leaves
    // two rows and selects row 1. Removing the only row gives -1, which means no current row.
    list_klistrainspecial->setCurrentRow(qMin(r, list_klistrainspecial->count() - 1));
}

void frmedit_tabort::cmdklistrain_clear_Click()
{
    if (app().meddelanden().msgbox(QStringLiteral("Vill du ta bort alla rader från listan?"), ui::Knappar::JaNej,
                                   ui::Ikon::Fråga, QStringLiteral("Ta bort alla")) != ui::Svar::Ja)
        return;
    // A copy that cannot be deleted keeps its row; all of them are named once.
    QStringList kvar;
    // Runs from the bottom up, so a removed row does not shift those still to be visited. Using
    // prepend turns the reversed order back, and the message names the copies as they stand in the
    // list.
    for (int r = list_klistrainspecial->count() - 1; r >= 0; --r) {
        const QString namn = list_klistrainspecial->item(r)->text();
        if (const auto orsak = editor_extras::ta_bort_kopia(namn))
            kvar.prepend(namn + QStringLiteral(": ") + *orsak);
        else
            delete list_klistrainspecial->takeItem(r);
    }
    if (kvar.isEmpty())
        return;
    // Row 0 exists here, since each copy named in kvar kept its row.
    list_klistrainspecial->setCurrentRow(0);
    app().meddelanden().msgbox(ui::listtext(QStringLiteral("Ett fel uppstod då listan skulle tömmas.\nDessa kopieringar "
                                                           "kunde inte tas bort och står kvar i listan:\n"),
                                            kvar),
                               ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
}
