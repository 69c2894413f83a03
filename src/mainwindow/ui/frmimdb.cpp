/*
 * Searches the web for titles, persons and quotations, and maintains the site lists behind the
 * first two. A Slag value picks the combo box, edit list and edit fields of a kind, so one method
 * serves both. The list files are the source: laddain fills combo box and edit list in the same
 * order, so an index in one is a row in the other, and adding, removing or restoring writes the
 * file first and then loads anew. A site search takes its address parts from the edit fields, so
 * the edit row must follow the combo box.
 */
#include "frmimdb.h"
#include "fonsterstod.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "mainwindow/volymlasning.h"
#include "core/meddelanden.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using internetsok::Slag;

namespace {

// Holds the one window. The QPointer turns null when the dialog is deleted elsewhere, and the
// delete here then does nothing.
struct Imdbfönster {
    QPointer<frmimdb> f;
    ~Imdbfönster() { delete f.data(); }
};

const QString k_ingen_sida = QStringLiteral("Du har inte valt någon webbsida att söka på!");

// Shared by the search and the adding of a site, so both explain a refused template in the same
// words.
QString ogiltig_mall_text(const QString& namn)
{
    return QStringLiteral("Webbsidan ''%1'' har ingen giltig webbadress att söka på.\n"
                          "Texten före söktexten måste börja med http:// eller https:// och webbplatsens namn, "
                          "följt av / eller ? (till exempel https://www.exempel.se/sok?q=).")
        .arg(namn);
}

void utrop(const QString& text) { app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop); }

} // namespace

// ---------------------------------------------------------------------------
// The instance

frmimdb& frmimdb::instans()
{
    // The holder can be without a window, before the first use and after släpp, so the pointer is
    // tested at each call. The constructor loads the site lists and can therefore show messages
    // before this returns.
    auto& innehav = app().del<Imdbfönster>();
    if (!innehav.f)
        innehav.f = new frmimdb;
    return *innehav.f;
}

frmimdb* frmimdb::skapad()
{
    auto* innehav = app().finns<Imdbfönster>();
    return innehav ? innehav->f.data() : nullptr;
}

void frmimdb::släpp()
{
    // References obtained from instans dangle after this; the next call of instans builds a new
    // window.
    if (auto* innehav = app().finns<Imdbfönster>()) {
        delete innehav->f.data();
        innehav->f = nullptr;
    }
}

void frmimdb::visa(QWidget* ägare)
{
    // Takes up the hidden instance with whatever callers have put into it. The owner is set before
    // the modal run, so that the window opens above it, and the discard comes last because f
    // refers to the window until then.
    frmimdb& f = instans();
    fonsterstod::sätt_ägare(&f, ägare ? ägare : fonsterstod::huvudfönstret());
    app().meddelanden().kör_modalt(f);
    släpp();
}

frmimdb::frmimdb(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmimdb"));
    setWindowTitle(QStringLiteral("Sök på Internet"));
    // This call replaces the whole set of window flags, so each wanted part of the frame has to be
    // named.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // The controls come first: the pointers laddain works through are null until they are built.
    bygg_kontroller();

    // Window start.
    laddain();
    // laddain can leave a combo box without a choice, for example when no default is stored or its
    // name is no longer listed. Then the first IMDb entry is taken, otherwise entry 0; an empty
    // list stays at -1, which sök answers with a message.
    for (Slag s : {internetsok::Titel, internetsok::Person}) {
        QComboBox* lista = sidlista(s);
        if (lista->currentIndex() >= 0)
            continue;
        int val = -1;
        for (int i = 0; i < lista->count() && val < 0; ++i)
            if (internetsok::är_imdb(lista->itemText(i)))
                val = i;
        if (val < 0 && lista->count() > 0)
            val = 0;
        lista->setCurrentIndex(val);
    }
    // The size is settled before the window is centred, since its position depends on it.
    adjustSize();
    Module1::centrera_fönster(this);
}

frmimdb::~frmimdb() = default;

// The order is site name, text before the search text, text after it; the callers index by these
// places.
std::array<QLineEdit*, 3> frmimdb::redigeringsfält(Slag s) const
{
    if (s == internetsok::Titel)
        return {txtedit_titel0, txtedit_titel1, txtedit_titel2};
    return {txtedit_pers0, txtedit_pers1, txtedit_pers2};
}

// ---------------------------------------------------------------------------
// Site lists

void frmimdb::lägg_in_namn(Slag slag, QStringList namn)
{
    // One sorted list feeds both widgets, which keeps combo index and edit row equal. A combo box
    // selects its first entry when filled from empty, so the signals are blocked and the choice is
    // set back to -1; a later selection is then a real change and is signalled.
    std::stable_sort(namn.begin(), namn.end(), internetsok::sidordning);
    QComboBox* lista = sidlista(slag);
    QListWidget* redigering = redigeringslista(slag);
    const QSignalBlocker b1(lista), b2(redigering);
    lista->addItems(namn);
    redigering->addItems(namn);
    lista->setCurrentIndex(-1);
    redigering->setCurrentRow(-1);
}

void frmimdb::välj_standard(Slag slag)
{
    // The name must match exactly. A default that is no longer listed leaves the choice as it was.
    const QString& namn = standardnamn[size_t(slag)];
    if (namn.isEmpty())
        return;
    QComboBox* lista = sidlista(slag);
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i) == namn) {
            lista->setCurrentIndex(i);
            return;
        }
}

void frmimdb::laddain()
{
    // Both kinds are emptied before a file is read, so a load that fails halfway leaves no names
    // from the previous one. The blockers end with each turn of the loop, so later selections are
    // signalled again.
    for (Slag s : {internetsok::Titel, internetsok::Person}) {
        const QSignalBlocker b1(sidlista(s)), b2(redigeringslista(s));
        sidlista(s)->clear();
        redigeringslista(s)->clear();
    }
    // The title list alone decides whether this is the first use. After a yes, återställ writes
    // both files and calls laddain again, which then passes this test, so this call has nothing
    // left to do whatever the answer.
    if (!QFileInfo::exists(internetsok::listfil(internetsok::Titel))) {
        återställ(true);
        return;
    }
    try {
        for (Slag s : {internetsok::Titel, internetsok::Person}) {
            const internetsok::Sidlista l = internetsok::läs_sidor(internetsok::listfil(s));
            QStringList namn;
            for (const söksidepost& p : l.sidor)
                namn << p.namn;
            // The names go in before completeness is checked, so a file cut short still offers the
            // sites that were read. The throw skips the rest: after a short title list the person
            // list stays empty and no default is selected.
            lägg_in_namn(s, namn);
            if (!l.hel)
                throw Fel(Fel::EfterFilslut);
        }
        if (QFileInfo::exists(internetsok::standardfil())) {
            const internetsok::Standardsidor st = internetsok::läs_standard(internetsok::standardfil());
            // Row i of the file belongs to the kind with the value i. With a single row that kind
            // still gets its default before the short file is reported.
            for (int i = 0; i < st.rader; ++i) {
                standardnamn[size_t(i)] = st.namn[size_t(i)];
                välj_standard(Slag(i));
            }
            if (st.rader < 2)
                throw Fel(Fel::EfterFilslut);
        }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod när söksidor laddades."),
                                    QStringLiteral("IMDb, ladda in"));
    }
}

// Moves the edit list to the site chosen in the combo box and names that site in the default
// button's tooltip. An index of -1, meaning no choice, changes nothing.
void frmimdb::sida_vald(Slag slag, int index)
{
    if (index < 0)
        return;
    redigeringslista(slag)->setCurrentRow(index);
    const QString namn = sidlista(slag)->itemText(index);
    (slag == internetsok::Titel ? cmdstandard_titel : cmdstandard_pers)
        ->setToolTip(QStringLiteral("Sätt ") + namn
                     + (slag == internetsok::Titel ? QStringLiteral(" som standardsökare för titlar.")
                                                   : QStringLiteral(" som standardsökare för personer.")));
}

void frmimdb::redigeringssida_vald(Slag slag)
{
    QListWidgetItem* post = redigeringslista(slag)->currentItem();
    if (!post)
        return;
    try {
        // The edit list holds only names, so the two address texts are looked up in the file. The
        // first site with exactly this name is used; without a match the fields keep their text.
        const internetsok::Sidlista l = internetsok::läs_sidor(internetsok::listfil(slag));
        for (const söksidepost& s : l.sidor)
            if (s.namn == post->text()) {
                const auto fält = redigeringsfält(slag);
                fält[0]->setText(s.namn);
                fält[1]->setText(s.text_före);
                fält[2]->setText(s.text_efter);
                return;
            }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."),
                                    slag == internetsok::Titel ? QStringLiteral("IMDb, edit titel")
                                                               : QStringLiteral("IMDb, edit pers"));
    }
}

// ---------------------------------------------------------------------------
// Searches

void frmimdb::sök(Slag slag)
{
    QComboBox* lista = sidlista(slag);
    try {
        const int index = lista->currentIndex();
        if (index < 0) {
            utrop(k_ingen_sida);
            return;
        }
        // The address below is built from the edit fields, so the edit row has to be that of the
        // chosen site. When it already is, nothing is reselected, and text changed in those fields
        // takes effect in the search even if it has not been saved.
        if (redigeringslista(slag)->currentRow() != index)
            redigeringslista(slag)->setCurrentRow(index);
        const auto fält = redigeringsfält(slag);
        const QString text = (slag == internetsok::Titel ? txttitel : txtperson)->currentText();
        const QString adress =
            internetsok::sökadress(fält[1]->text(), internetsok::söktext_regel(text), fält[2]->text());
        // An empty address means that none could be built from the site's template; the message
        // names the site, and nothing is opened.
        if (adress.isEmpty()) {
            utrop(ogiltig_mall_text(lista->itemText(index)));
            return;
        }
        openfile::öppna_fil(adress, this);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."),
                                    slag == internetsok::Titel ? QStringLiteral("IMDb, film")
                                                               : QStringLiteral("IMDB, person"));
    }
}

void frmimdb::sök_film() { sök(internetsok::Titel); }

void frmimdb::sök_person() { sök(internetsok::Person); }

void frmimdb::sök_citat()
{
    try {
        // No site list is involved, since the address comes from the quotation alone. An empty
        // address ends the search without a message, unlike in sök.
        const QString adress = internetsok::citatadress(txtcitat->text());
        if (!adress.isEmpty())
            openfile::öppna_fil(adress, this);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("IMDb, citat"));
    }
}

// ---------------------------------------------------------------------------
// Load request and candidates

void frmimdb::sätt_laddbegäran(const QString& begäran)
{
    if (txtladda->text() == begäran)
        return;
    {
        // The blocker keeps the field from signalling the change, so the load runs through the
        // call below. An empty request is stored too but loads nothing; after it the previous
        // request counts as new again.
        const QSignalBlocker b(txtladda);
        txtladda->setText(begäran);
    }
    ladda_begäran(begäran);
}

void frmimdb::ladda_begäran(const QString& begäran)
{
    if (begäran.isEmpty())
        return;
    // The steps that can fail on a bad request or an unreadable volume come before the fields are
    // touched, so a throw from them leaves the present candidates as they are.
    const internetsok::Laddbegäran b = internetsok::tolka_laddbegäran(begäran);
    const volympost v = huvudfonster::läs_volym(huvudfonster::volymsökväg(b.volym));
    const internetsok::Kandidater k = internetsok::samla_kandidater(v, b.film);
    txtperson->addItems(k.personer);
    txttitel->addItems(k.titlar);
    // Entries are appended, so count() includes those from earlier requests. A single title is
    // selected; of two or more it is the second, so three titles give index 1.
    if (txttitel->count() == 1)
        txttitel->setCurrentIndex(0);
    else if (txttitel->count() >= 2)
        txttitel->setCurrentIndex(1);
    if (txtperson->count() > 0)
        txtperson->setCurrentIndex(0);
}

QStringList frmimdb::titelkandidater() const
{
    QStringList l;
    for (int i = 0; i < txttitel->count(); ++i)
        l << txttitel->itemText(i);
    return l;
}

QStringList frmimdb::personkandidater() const
{
    QStringList l;
    for (int i = 0; i < txtperson->count(); ++i)
        l << txtperson->itemText(i);
    return l;
}

// The request text stays in txtladda, so the same request adds nothing here until a different one
// has been set.
void frmimdb::töm_kandidater()
{
    txttitel->clear();
    txtperson->clear();
}

// ---------------------------------------------------------------------------
// Settings panel

void frmimdb::cmdstandard_Click(Slag slag)
{
    const int index = sidlista(slag)->currentIndex();
    if (index < 0)
        return;
    // The array holds the defaults of both kinds and is passed on whole, so setting one kind
    // carries the other along.
    standardnamn[size_t(slag)] = sidlista(slag)->itemText(index);
    try {
        internetsok::skriv_standard(internetsok::standardfil(), standardnamn);
    } catch (const Fel& fel) {
        // The default holds for this window, but not beyond it: say so.
        Module1::visa_skrivfel(fel, internetsok::standardfil(), QStringLiteral("IMDb, standard"));
    }
}

void frmimdb::cmdsetup_Click() { sidor->setCurrentWidget(frame_setup); }

void frmimdb::cmdsetup_återgå_Click() { sidor->setCurrentIndex(0); }

void frmimdb::cmdedit_läggtill_Click(Slag slag)
{
    const auto fält = redigeringsfält(slag);
    const QString namn = fält[0]->text();
    if (namn.isEmpty()) {
        utrop(QStringLiteral("Du måste skriva in ett namn för denna inställning!"));
        return;
    }
    QListWidget* lista = redigeringslista(slag);
    // Sites are looked up and removed by name, so a name may occur only once. Letter case is
    // ignored: with "IMDb" listed, "imdb" is refused.
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text().compare(namn, Qt::CaseInsensitive) == 0) {
            utrop(QStringLiteral("Detta namn finns redan i listan. Välj ett annat namn!"));
            return;
        }
    // A site is kept only when its searches lead to a web address.
    if (!internetsok::giltig_mall(fält[1]->text())) {
        utrop(ogiltig_mall_text(namn));
        return;
    }
    const QString fil = internetsok::listfil(slag);
    try {
        internetsok::lägg_till_sida(fil, {namn, fält[1]->text(), fält[2]->text()});
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod när inställningen skulle sparas!"),
                                    slag == internetsok::Titel ? QStringLiteral("IMDb, lägg till titel")
                                                               : QStringLiteral("IMDb, lägg till person"));
        return;
    }
    // The reload sorts the new site in and makes the selections again from the files. The backup
    // is reached only when the write has succeeded.
    laddain();
    Module1::kopiera_till_backup(fil);
}

void frmimdb::cmdedit_tabort_Click(Slag slag)
{
    QListWidgetItem* post = redigeringslista(slag)->currentItem();
    if (!post) {
        utrop(QStringLiteral("Inget markerat att ta bort!"));
        return;
    }
    const QString namn = post->text();
    if (internetsok::är_imdb(namn)) {
        utrop(QStringLiteral("Du kan inte ta bort IMDb från listan!"));
        return;
    }
    if (app().meddelanden().msgbox(QStringLiteral("Vill du ta bort ") + namn + QStringLiteral(" från listan?"),
                                   ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Ta bort"))
        != ui::Svar::Ja)
        return;
    const QString fil = internetsok::listfil(slag);
    try {
        QList<söksidepost> kvar;
        // Keeps the sites whose name differs from the chosen one. Letter case counts here, and if
        // several entries have exactly this name they all go.
        for (const söksidepost& s : internetsok::läs_sidor(fil).sidor)
            if (s.namn != namn)
                kvar << s;
        internetsok::skriv_sidor(fil, kvar);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod vid borttagning!"),
                                    slag == internetsok::Titel ? QStringLiteral("IMDb, ta bort titel")
                                                               : QStringLiteral("IMDb, ta bort person"));
        return;
    }
    laddain();
    Module1::kopiera_till_backup(fil);
}

namespace {

// The restore question names both lists and, when the title list is missing,
// says why it is asked.
QString återställningsfråga(bool saknas)
{
    const QString fråga = QStringLiteral("Vill du återställa listorna över söksidor för filmtitlar och personer till "
                                         "programmets inbyggda söksidor?");
    if (saknas)
        return QStringLiteral("Filen med söksidor för filmtitlar (") + internetsok::k_titelfil
               + QStringLiteral(") finns inte i programmappen. Så är det första gången sökfönstret används, och "
                                "utan listorna finns det inga webbsidor att söka på.\n\n")
               + fråga;
    return fråga + QStringLiteral("\n\nSöksidor som du själv har lagt till eller ändrat försvinner.");
}

} // namespace

bool frmimdb::återställ(bool saknas)
{
    // An answer other than yes leaves the files and the shown lists untouched.
    if (app().meddelanden().msgbox(återställningsfråga(saknas), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Återställ"))
        != ui::Svar::Ja)
        return false;
    try {
        // Both files are written before laddain runs, which would ask the question again if the
        // title list were still missing.
        for (Slag s : {internetsok::Titel, internetsok::Person})
            internetsok::skriv_sidor(internetsok::listfil(s), internetsok::inbyggda_sidor(s));
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod när söksidorna återställdes."),
                                    QStringLiteral("IMDb, återställ"));
        return false;
    }
    laddain();
    for (Slag s : {internetsok::Titel, internetsok::Person})
        Module1::kopiera_till_backup(internetsok::listfil(s));
    return true;
}

void frmimdb::cmdåterställ_Click() { återställ(); }

void frmimdb::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Sök på Internet")); }

void frmimdb::Command1_Click() { QDialog::reject(); }

void frmimdb::keyPressEvent(QKeyEvent* e)
{
    // Esc goes back from the settings panel before it closes the window.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && sidor->currentWidget() == frame_setup) {
        // The return keeps the key from QDialog, which rejects the whole window on Escape. On the
        // search page, or with a modifier held, the key goes on to QDialog.
        cmdsetup_återgå_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
