/*
 * Shows the persons of a film in a list and, for the marked one, the merits, links and three
 * pictures from the person's file. The persons come in through fyll(); marking a row runs
 * List1_Click(), which sets lblfil, m_bild and m_länkar, and the click and drop handlers work on
 * those. A new picture is handed on as a command by hämta_bild(); sätt_bildvärde() changes a slot
 * in memory, and ticking chksparaperson writes the slots to the file. The functions in namespace
 * persons choose between a temporary modal window and one shared window that is reused.
 */
#include "frmedit_persbilder.h"

#include "persons/personfalt.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "core/meddelanden.h"
#include "core/ui/bildruta.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The windows that exist, in the order they were created. The constructor adds and the destructor
// removes, so synligt() never meets a pointer to a deleted window.
QList<frmedit_persbilder*>& frmedit_persbilder::alla()
{
    static QList<frmedit_persbilder*> fönster;
    return fönster;
}

frmedit_persbilder::~frmedit_persbilder() { alla().removeOne(this); }

frmedit_persbilder::frmedit_persbilder(QWidget* parent) : QDialog(parent)
{
    alla().append(this);
    setObjectName(QStringLiteral("frmedit_persbilder"));
    setWindowTitle(QStringLiteral("Personer"));
    setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());

    auto* info = new QLabel(QStringLiteral("Här listas de personer som finns angivna för filmen, och som hittades i din "
                                           "personlista. Markera en person för att se eventuella bilder och "
                                           "meritlistor."),
                            this);
    info->setWordWrap(true);
    info->setStyleSheet(QStringLiteral("background: black; color: yellow; padding: 4px;"));
    List1 = new QListWidget(this);
    // The names come sorted, letter case ignored.
    auto* filter = new QGroupBox(QStringLiteral("Visa personer..."), this);
    optpers[0] = new QRadioButton(QStringLiteral("Med bild"), filter);
    optpers[1] = new QRadioButton(QStringLiteral("Alla"), filter);
    optpers[1]->setChecked(true);
    txtmerit = new QPlainTextEdit(this);
    txtmerit->setReadOnly(true);
    lbllänkar = new QLabel(QStringLiteral("<a href=\"#\">Länkar</a>"), this);
    lbllänkar->setToolTip(QStringLiteral("Visa meny med länkar"));
    lbllänkar->hide();
    lblimdblänk = new QLabel(QStringLiteral("<a href=\"#\">Internet-direktlänk</a>"), this);
    lblimdblänk->setToolTip(QStringLiteral("Öppna IMDb-sidan för denna person"));
    for (size_t i = 0; i < pic.size(); ++i) {
        pic[i] = new QLabel(this);
        pic[i]->setFixedSize(120, 160);
        pic[i]->setFrameShape(QFrame::Box);
        pic[i]->setAlignment(Qt::AlignCenter);
        pic[i]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no signal for clicks or drops. Accepting drops makes Qt deliver the drag
        // events, and the filter sends them and the mouse presses to eventFilter().
        pic[i]->setAcceptDrops(true);
        pic[i]->installEventFilter(this);
    }
    // Never shown: the box serves as a request from code. Ticking it emits toggled, which runs
    // chksparaperson_Click() and saves the person.
    chksparaperson = new QCheckBox(QStringLiteral("ny bild.. spara person och rita bild"), this);
    chksparaperson->hide();
    txtpersonlista = new QPlainTextEdit(this);
    txtpersonlista->setReadOnly(true);
    txtpersonlista->setMaximumHeight(48);
    Command1 = new QPushButton(QStringLiteral("&Stäng"), this);
    cmdhelp = new QPushButton(this);
    // In a dialog Enter presses an auto-default button, so without this Enter could close the
    // window.
    for (QPushButton* b : {Command1, cmdhelp})
        b->setAutoDefault(false);

    auto* fl = new QHBoxLayout(filter);
    fl->addWidget(optpers[0]);
    fl->addWidget(optpers[1]);
    auto* listor = new QGridLayout;
    listor->addWidget(new QLabel(QStringLiteral("Personer:"), this), 0, 0);
    listor->addWidget(new QLabel(QStringLiteral("Meritlista:"), this), 0, 1);
    listor->addWidget(List1, 1, 0);
    listor->addWidget(txtmerit, 1, 1);
    listor->addWidget(filter, 2, 0);
    auto* länkar = new QHBoxLayout;
    länkar->addWidget(lbllänkar);
    länkar->addWidget(lblimdblänk);
    länkar->addStretch();
    listor->addLayout(länkar, 2, 1);
    auto* bilder = new QHBoxLayout;
    for (QLabel* p : pic)
        bilder->addWidget(p);
    auto* knappar = new QHBoxLayout;
    lägg_till_hjälp(*knappar, cmdhelp);
    knappar->addStretch();
    knappar->addWidget(Command1);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(info);
    allt->addLayout(listor, 1);
    allt->addLayout(bilder);
    allt->addWidget(txtpersonlista);
    allt->addLayout(knappar);

    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    // The signal clicked is not emitted by setChecked(), so the default choice above starts no
    // filtering. It does come when the chosen button is clicked again, which optpers_Click() has
    // to turn away.
    connect(optpers[0], &QRadioButton::clicked, this, [this] { optpers_Click(0); });
    connect(optpers[1], &QRadioButton::clicked, this, [this] { optpers_Click(1); });
    connect(lbllänkar, &QLabel::linkActivated, this, [this] { lbllänkar_Click(); });
    connect(lblimdblänk, &QLabel::linkActivated, this, [this] { lblimdblänk_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(chksparaperson, &QCheckBox::toggled, this, [this] { chksparaperson_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [] { openfile::visa_hjälp(QStringLiteral("Personbilder och meriter")); });
    Module1::centrera_fönster(this);
}

void frmedit_persbilder::fyll(const QList<persons::Filmperson>& personer)
{
    m_personer = personer;
    // List2 holds the full list from before a narrowing. Left in place it would let "Alla" bring
    // back the persons of the previous fill.
    List2.clear();
    visa_lista(personer);
}

void frmedit_persbilder::visa_lista(const QList<persons::Filmperson>& personer)
{
    // A row change during the fill would run List1_Click() while m_personer still holds the old
    // list, and the new rows' indexes would point into the wrong persons.
    QSignalBlocker b(List1);
    List1->clear();
    for (qsizetype i = 0; i < personer.size(); ++i) {
        auto* post = new QListWidgetItem(personer[i].namn);
        // Each row carries its index in the list it was built from. That list must therefore
        // become m_personer below, also when it is a narrowed one.
        post->setData(Qt::UserRole, int(i));
        List1->addItem(post);
    }
    List1->setCurrentRow(-1);
    m_personer = personer;
}

void frmedit_persbilder::sätt_meritlista(const QString& värde)
{
    // The value is kept as the file has it; splitting and sorting are for the text box only.
    // Saving reads the merits from the file again, so the sorted order never reaches it.
    m_lblmeritlista = värde;
    // An empty list shows one empty entry, the line "» ".
    const QStringList titlar = värde.isEmpty() ? QStringList{QString()} : persons::dela_meriter(värde);
    txtmerit->setPlainText(persons::merittext(persons::sorterade(titlar)));
}

void frmedit_persbilder::List1_Click()
{
    // Merits and links are emptied before anything is read, so a person without them, or a file
    // that cannot be read, does not show those of the person marked before.
    sätt_meritlista(QString());
    lbllänkar->hide();
    m_länkar.clear();
    QListWidgetItem* post = List1->currentItem();
    if (!post)
        return;
    const persons::Filmperson& fp = m_personer[post->data(Qt::UserRole).toInt()];
    // Clicks, drops and the saving of pictures act on this file later, so it has to be set
    // together with m_bild below.
    lblfil = fp.fil;
    QString lista = fp.personlista;
    // The picture folder is shared by the whole program. It has to be switched to this person's
    // list before personbildmapp is shown here and used for the picture paths below; closeEvent()
    // switches it back.
    Module2::hämta_personbildmapp(lista);
    txtpersonlista->setPlainText(QStringLiteral("Personlista: ") + fp.personlista + QStringLiteral("\nBildmapp: ")
                                 + app().personbildmapp);
    Timglas timglas;
    // A record of its own leaves the shared transfer buffer alone. It starts empty, so a name that
    // is still empty after the read means that the file gave no person.
    personpost p;
    Module4::läs_personfil(p, lblfil);
    if (!p.namn.isEmpty()) {
        if (!p.meritlista.isEmpty())
            sätt_meritlista(p.meritlista);
        m_länkar = p.länkar;
        lbllänkar->setVisible(!m_länkar.isEmpty());
    }
    for (size_t i = 0; i < pic.size(); ++i) {
        // The slot keeps the value as it stands in the file, not the full path, because
        // chksparaperson_Click() writes it back. Without a name all three slots become empty.
        m_bild[i] = p.namn.isEmpty() ? QString() : p.bildsökväg[i];
        pic[i]->setToolTip(m_bild[i].isEmpty() ? QStringLiteral("Klicka för att hämta bild") : m_bild[i]);
        visa_i_bildetikett(*pic[i], m_bild[i].isEmpty() ? QString() : bildmapp::bildsökväg(m_bild[i], app().personbildmapp));
    }
}

void frmedit_persbilder::optpers_Click(int index)
{
    // A second click on "Med bild" would otherwise copy the narrowed list into List2, and the full
    // list would be lost.
    if (index == m_filter)
        return;
    m_filter = index;
    if (index == 0) {
        List2 = m_personer;
        QList<persons::Filmperson> kvar;
        for (const persons::Filmperson& fp : m_personer) {
            personpost p;
            Module4::läs_personfil(p, fp.fil);
            // Only a person whose file was read and whose three values are all empty is left out.
            // One with nothing but a third picture stays, and so does one whose file could not be
            // read.
            const bool utan_bild = !p.namn.isEmpty() && p.bildsökväg[0].isEmpty() && p.bildsökväg[1].isEmpty()
                                   && p.bildsökväg[2].isEmpty();
            if (!utan_bild)
                kvar << fp;
        }
        visa_lista(kvar);
    } else {
        // Nothing is saved when fyll() has run since the narrowing; the list then already shows
        // everyone.
        if (List2.isEmpty())
            return;
        visa_lista(List2);
    }
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1_Click();
    }
}

void frmedit_persbilder::lbllänkar_Click()
{
    QMenu meny(this);
    // Each link ends with "|", so "a|b|" splits into "a", "b" and an empty part, which is skipped.
    for (const QString& del : m_länkar.split(u'|')) {
        if (del.isEmpty())
            continue;
        // In a part such as "Hemsida;adress" the menu shows "Hemsida", the text before the first
        // semicolon; a part without one is shown whole. The target is worked out from the whole
        // part.
        const QString text = del.contains(u';') ? del.section(u';', 0, 0).trimmed() : del;
        const QString mål = persons::länkmål(del);
        meny.addAction(text, this, [this, mål] { openfile::öppna_fil(mål, this); });
    }
    if (!meny.isEmpty())
        meny.exec(QCursor::pos());
}

void frmedit_persbilder::lblimdblänk_Click()
{
    if (!List1->currentItem()) {
        app().meddelanden().msgbox(QStringLiteral("Du måste markera en person i listan först!"), ui::Knappar::OK,
                                   ui::Ikon::Utrop);
        return;
    }
    app().kommandon().kör(kommando::internetsök_person, List1->currentItem()->text());
}

void frmedit_persbilder::pic_Click(int slot, Qt::KeyboardModifiers tangenter)
{
    try {
        const QString& värde = m_bild[size_t(slot)];
        if (värde.isEmpty()) {
            // A picture for an empty slot: chosen here, put in place by the
            // picture dialog, which then asks for the person to be saved.
            if (lblfil.isEmpty() || !app().kommandon().finns(kommando::visa_personbild))
                return;
            const QString fil = openfile::välj_fil(QString(), true, false, QString());
            if (!fil.isEmpty())
                hämta_bild(slot, fil);
            return;
        }
        Module2::visa_helbild_vid_klick(bildmapp::bildsökväg(värde, app().personbildmapp),
                                        List1->currentItem() ? List1->currentItem()->text() : QString(), tangenter);
    } catch (const Fel& fel) {
        unsetCursor();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QString());
    }
}

void frmedit_persbilder::pic_OLEDragDrop(int slot, const QStringList& filer)
{
    // lblfil is empty until a person has been marked, and then there is no file the picture could
    // be saved to.
    if (filer.isEmpty() || lblfil.isEmpty())
        return;
    try {
        // A slot takes one picture, so further files in the same drop are ignored.
        hämta_bild(slot, filer.first());
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Personbilder, dragdrop"));
    }
}

// Chosen and dropped files both pass here. Neither m_bild nor the person file is changed by this
// method itself.
void frmedit_persbilder::hämta_bild(int slot, const QString& fil)
{
    app().kommandon().kör(kommando::visa_personbild, slot, fil);
}

QString frmedit_persbilder::bildvärde(int plats) const
{
    return plats >= 0 && plats < int(m_bild.size()) ? m_bild[size_t(plats)] : QString();
}

// Changes the value and the tooltip only. The picture is drawn when List1_Click() reads the file
// again, which happens after a save; a slot outside the range is ignored.
void frmedit_persbilder::sätt_bildvärde(int plats, const QString& värde)
{
    if (plats < 0 || plats >= int(m_bild.size()))
        return;
    m_bild[size_t(plats)] = värde;
    pic[size_t(plats)]->setToolTip(värde.isEmpty() ? QStringLiteral("Klicka för att hämta bild") : värde);
}

void frmedit_persbilder::chksparaperson_Click()
{
    if (!chksparaperson->isChecked())
        return;
    {
        // The box is unticked at once because toggled comes only on a change: left ticked, it
        // could not carry the next request.
        QSignalBlocker b(chksparaperson);
        chksparaperson->setChecked(false);
    }
    if (lblfil.isEmpty())
        return;
    personpost& p = aktuell_personpost();
    try {
        // The shared record may hold another person, and läs_personfil() reports no failure. Only
        // a record emptied first makes the test for an empty name below reliable.
        Module4::töm_personpost(p);
        Module4::läs_personfil(p, lblfil);
        // A file that no longer reads as a person is not written over: the record
        // would hold nothing but the pictures, and every other value would be lost.
        if (p.namn.isEmpty())
            throw Fel(Fel::FilenSaknas);
        // Just the pictures are replaced; every other value goes back as it was read from the file
        // a moment ago.
        for (size_t i = 0; i < m_bild.size(); ++i)
            p.bildsökväg[i] = m_bild[i];
        // A failed write is shown by the call itself and gives false, so it does not reach the
        // catch below; the missing name thrown above does.
        Module4::spara_personfil(p, lblfil);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod när personfilen skulle sparas."), QString());
    }
    // Emptied after success and failure alike, as the shared record requires. The row is then read
    // anew, so the window shows what the file really holds, not a picture that was never saved.
    Module4::töm_personpost(p);
    List1_Click();
}

// A modal window wins at once, since it blocks the others. Otherwise the visible window created
// last is returned, or null when none is visible.
frmedit_persbilder* frmedit_persbilder::synligt()
{
    frmedit_persbilder* synligt = nullptr;
    for (frmedit_persbilder* f : alla()) {
        if (!f->isVisible())
            continue;
        if (f->isModal())
            return f;
        synligt = f;
    }
    return synligt;
}

bool frmedit_persbilder::eventFilter(QObject* o, QEvent* e)
{
    for (size_t i = 0; i < pic.size(); ++i) {
        if (o != pic[i])
            continue;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            pic_Click(int(i), static_cast<QMouseEvent*>(e)->modifiers());
            return true;
        case QEvent::DragEnter: {
            auto* de = static_cast<QDragEnterEvent*>(e);
            // A drag that is not accepted here brings no drop. It is refused when it carries no
            // addresses or when no one handles the picture command.
            if (de->mimeData()->hasUrls() && app().kommandon().finns(kommando::visa_personbild))
                de->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* de = static_cast<QDropEvent*>(e);
            // Only local files are kept. A drop of web addresses alone gives an empty list, which
            // pic_OLEDragDrop() passes over.
            QStringList filer;
            for (const QUrl& url : de->mimeData()->urls())
                if (url.isLocalFile())
                    filer << url.toLocalFile();
            de->acceptProposedAction();
            pic_OLEDragDrop(int(i), filer);
            return true;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmedit_persbilder::closeEvent(QCloseEvent* e)
{
    // The person window's list gets its picture folder back.
    const QString lista = app().kommandon().kör(kommando::öppen_personlista);
    if (!lista.isEmpty()) {
        QString l = lista;
        Module2::hämta_personbildmapp(l);
    }
    // Closed while showing only persons with pictures: the main window's next
    // person fill opens this window again instead of filling its frame.
    app().kommandon().kör(kommando::begär_personfönster, m_filter == 0);
    QDialog::closeEvent(e);
}

namespace persons {

void visa_personer_i_film(const QString& titel, const QStringList& kreditfält)
{
    auto& m = app().meddelanden();
    if (app().kommandon().kör(kommando::personfönstret_synligt)) {
        m.msgbox(QStringLiteral("Du kan inte öppna detta fönster samtidigt som personfönstret är öppet!"),
                 ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    QList<filmpost> filmer;
    // The credit fields of all films lie in one flat list. With n fields to a film, entry i + k is
    // field k of film i / n; if the last film is cut short, its remaining fields keep their
    // defaults.
    for (qsizetype i = 0; i < kreditfält.size(); i += qsizetype(k_kreditfält.size())) {
        filmpost f;
        for (size_t k = 0; k < k_kreditfält.size() && i + qsizetype(k) < kreditfält.size(); ++k)
            f.*k_kreditfält[k] = kreditfält[i + qsizetype(k)];
        filmer << f;
    }
    const QList<Filmperson> personer = personer_i_film(filmer, personlistnamn());
    if (personer.isEmpty()) {
        m.msgbox(QStringLiteral("Inga namn funna i personlistan."));
        return;
    }
    QWidget* ägare = QApplication::activeWindow();
    // While the editor is busy the persons are shown in a modal window that lives only for this
    // call, and the shared window keeps its contents.
    if (app().kommandon().kör(kommando::redigerare_upptagen)) {
        frmedit_persbilder f(ägare);
        f.fyll(personer);
        f.setWindowTitle(QStringLiteral("Personer (") + titel + u')');
        // Filling leaves no row current, so this is a change of row and loads the first person
        // through List1_Click().
        f.List1->setCurrentRow(0);
        m.kör_modalt(f);
        return;
    }
    ramfönster().fyll(personer);
    visa_ramfönster(titel);
}

frmedit_persbilder& ramfönster()
{
    // QPointer becomes null when the window is deleted, for instance together with its parent. The
    // next call then makes a new, empty window, so a returned reference should not be kept.
    static QPointer<frmedit_persbilder> fönster;
    if (!fönster)
        fönster = new frmedit_persbilder(QApplication::activeWindow());
    return *fönster;
}

void fyll_ramfönster(const QStringList& namn, const QStringList& listor)
{
    const QStringList alla = personlistnamn();
    QList<Filmperson> personer;
    // Names and lists are paired by position and the surplus is dropped: three names with two
    // lists give two persons. A list that is not among the person lists gets index -1, and whether
    // the person file exists is not checked.
    for (qsizetype i = 0; i < namn.size() && i < listor.size(); ++i)
        personer.append({namn[i], int(alla.indexOf(listor[i])), listor[i],
                         personlistmapp(listor[i]) + personfilnamn(namn[i])});
    ramfönster().fyll(personer);
}

void visa_ramfönster(const QString& rubrik)
{
    // Tested here as well because this function can be called directly, without passing
    // visa_personer_i_film().
    if (app().kommandon().kör(kommando::personfönstret_synligt)) {
        app().meddelanden().msgbox(QStringLiteral("Du kan inte öppna detta fönster samtidigt som personfönstret är öppet!"),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    frmedit_persbilder& f = ramfönster();
    f.setWindowTitle(QStringLiteral("Personer (") + rubrik + u')');
    if (f.List1->count() > 0)
        f.List1->setCurrentRow(0);
    f.show();
    f.raise();
}

// Marks the person and returns the merits as shown and the first picture's value, both empty when
// no row matches. Name and list must match exactly, letter case included, and only the rows now
// shown are searched, so a person filtered away is not found.
kommandotyp::Personramsperson visa_person_i_ramfönster(const QString& lista, const QString& namn)
{
    frmedit_persbilder& f = ramfönster();
    for (int r = 0; r < f.List1->count(); ++r) {
        const Filmperson& p = f.personer()[f.List1->item(r)->data(Qt::UserRole).toInt()];
        if (p.namn == namn && p.personlista == lista) {
            f.List1->setCurrentRow(r);
            // Setting a row that is already current emits nothing, so the explicit call makes sure
            // the file is read again before its values are returned.
            f.List1_Click();
            return {f.txtmerit->toPlainText(), f.bildvärde(0)};
        }
    }
    return {};
}

} // namespace persons
