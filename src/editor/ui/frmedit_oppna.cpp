// Opening a volume in the editor, new volumes, film pages and the free-time label.
#include "frmedit.h"

#include "bildflik.h"
#include "filmsida.h"
#include "lankflik.h"
#include "personflik.h"
#include "utlaningsflik.h"
#include "volymsida.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/kommandon.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "editor/bandtid.h"
#include "editor/redigerartext.h"
#include "editor/volymnummer.h"
#include "core/filmlistdata.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "core/meddelanden.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Each step of a preparation that fails is passed over.
template <class F> void steg(F&& f)
{
    // A throw skips the rest of that step only; the caller goes on with its next step.
    try {
        f();
    } catch (const std::exception&) {
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Preparation

void frmedit::Activate_kod()
{
    // Prepares the window for an opening. The common steps run first, then ny_volym picks a route:
    // an emptied record with a new number, or the file of the selected volume through
    // editera_film. rensa_ändringar comes after both, once the fields are filled, since filling
    // them runs handlers that store into the record.
    steg([&] {
        setWindowTitle(QStringLiteral("..."));
        m_volym->txtgenerell_sammanfattning->clear();
        m_volym->SSTab1->setCurrentIndex(0);
    });
    // The lend dialog may have changed the borrower file since the last opening.
    steg([&] { m_utlåning->ladda_lånare(); });
    steg([&] {
        const inställningspost& s = app().inställningar;
        m_menyer.mnuinledversal->setChecked(s.inledande_versal == 1);
        m_menyer.mnuautocomplete->setChecked(s.autocomplete == 1);
        m_menyer.mnustorbokstav->setChecked(s.storbokstav == 1);
        m_menyer.mnuautosparanamn->setChecked(s.edit_autosparanamn == 1);
        m_menyer.mnuautouppdateranamn->setChecked(s.edit_autouppdateranamn == 1);
    });

    bool läst = true;
    if (ny_volym) {
        steg([&] {
            töm_filmfönstret();
            senaste_filmsida = 0;
        });
        steg([&] {
            m_menyer.Toolbar1_knappar[9]->setEnabled(false);
            m_menyer.Toolbar1_knappar[10]->setEnabled(false);
            setWindowTitle(QStringLiteral("Ny"));
        });
        steg([&] {
            // Clearing and refilling the list moves its current index, and such a move would run
            // the page switch on a half-built list. Entry numbers equal page numbers: 0 is the
            // general page, n is film n.
            const QSignalBlocker tyst(m_sidval->combofilmnr);
            m_sidval->combofilmnr->clear();
            m_sidval->combofilmnr->addItem(editor::k_generell_info);
            for (int n = 1; n <= k_max_filmer; ++n) {
                m_sidval->combofilmnr->addItem(QString::number(n) + QStringLiteral(" - "));
                m_sidval->cmdfilmnr[size_t(n)]->setToolTip(QString());
                QFont f = m_sidval->cmdfilmnr[size_t(n)]->font();
                f.setBold(false);
                m_sidval->cmdfilmnr[size_t(n)]->setFont(f);
            }
        });
        steg([&] { välj_sida(0); });
        steg([&] {
            const Fillista& filer = app().del<Filmlistdata>().fillista;
            const bool tom = !finns_filmlistvy() || filmlistvy().modell->radantal() == 0;
            const QString mapp = app().aktuell_filmlistmapp;
            // The callback answers whether a number already has a file in the current folder,
            // which the list entries alone may not show.
            const editor::Nytt_nummer n = editor::nytt_volymnummer(
                app().inställningar.nykassettnr == 1 ? editor::Nummerregel::FörstaLediga : editor::Nummerregel::Högsta,
                filer.poster, tom, [&](int nr) { return QFileInfo::exists(mapp + volymfilnamn(nr)); });
            // The message does not stop the opening: the number returned is still put in the box,
            // for the user to check.
            if (n.listan_full)
                app().meddelanden().msgbox(
                    QStringLiteral("Du kan inte ha fler än 9.999 filmer inlagda! Kontrollera volymnumret."),
                    ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Meddelande"));
            m_volym->txtkassettnr->setText(QString::number(n.nummer));
            lblkassettnr->setText(m_volym->txtkassettnr->text());
            aktuellt_volymnummer = qint16(m_volym->txtkassettnr->text().toInt());
        });
        steg([&] {
            välj_sida(0);
            post().bandtid =
                m_volym->txtbandtid->currentText().isEmpty() ? QStringLiteral("0") : m_volym->txtbandtid->currentText();
            m_volym->lblfildatum->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
            m_volym->framefilm->setTitle(QString());
        });
    } else {
        steg([&] {
            if (optmain->isChecked()) {
                m_menyer.Toolbar1_knappar[9]->setEnabled(true);
                m_menyer.Toolbar1_knappar[10]->setEnabled(true);
            }
            m_volym->framefilm->setVisible(true);
            for (QLabel* b : m_bilder->filmbild)
                b->clear();
        });
        // The number comes from the search hit or from the marked row. Text that is no number
        // makes toInt return 0, and aktuellt_volymnummer becomes 0 with it.
        steg([&] {
            const QString nummertext = optsök->isChecked()
                                           ? sökträff.nummertext
                                           : (finns_filmlistvy() ? filmlistvy().markerad_rad_text() : QString());
            setWindowTitle(nummertext);
            m_volym->txtkassettnr->setText(nummertext);
            lblkassettnr->setText(m_volym->txtkassettnr->text());
            aktuellt_volymnummer = qint16(m_volym->txtkassettnr->text().toInt());
        });
        // The return value decides the rest: on false the window has been emptied again, so no
        // summary is drawn and the window is hidden below.
        läst = editera_film();
        if (läst) {
            steg([&] { visa_volymsammanfattning(); });
        }
    }

    rensa_ändringar();
    aktiverad = true;
    if (!läst) {
        // A volume that could not be read is not opened: nothing of it may be
        // saved over its file or another one.
        aktiverad = false;
        setWindowTitle(QString());
        hide();
    }
}

// Fills the overview box, then walks its document block by block, one block for each line.
// mergeCharFormat changes only the baseline offset and leaves other formatting in place.
void frmedit::visa_översikt(const QString& text)
{
    m_volym->txtgenerell_sammanfattning->setPlainText(text);
    // An underscore reaches below its own line in common fonts, onto the dots of
    // a capital Å, Ä or Ö on the line beneath: the lines of underscores above
    // the titles are drawn higher, within their own line. The text stays as it is.
    QTextCharFormat upp;
    upp.setBaselineOffset(k_strecklyft);
    for (QTextBlock b = m_volym->txtgenerell_sammanfattning->document()->begin(); b.isValid(); b = b.next()) {
        // A line is raised only if it consists of underscores alone: "____" has 4 of 4 and
        // qualifies, "A_B" has 1 of 3 and does not. The empty test is needed because 0 of 0 would
        // match too.
        const QString rad = b.text();
        if (rad.isEmpty() || rad.count(u'_') != rad.size())
            continue;
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.mergeCharFormat(upp);
    }
}

// The summary after a load: film buttons, free time and average rating.
void frmedit::visa_volymsammanfattning()
{
    visa_filmknappar();
    visa_ledigtid();
    m_volym->framefilm->setTitle(editor::k_medelbetyg_rubrik + editor::medelbetyg_text(post()));
}

// Goes through all k_max_filmer slots, so buttons without a title lose the tooltip and bold type
// of the volume shown before. Button n belongs to film[n - 1], since the buttons count from 1 and
// the slots from 0.
void frmedit::visa_filmknappar()
{
    for (int n = 1; n <= k_max_filmer; ++n) {
        const QString& titel = post().film[size_t(n - 1)].filmtitel;
        m_sidval->cmdfilmnr[size_t(n)]->setToolTip(titel);
        QFont f = m_sidval->cmdfilmnr[size_t(n)]->font();
        f.setBold(!titel.isEmpty());
        m_sidval->cmdfilmnr[size_t(n)]->setFont(f);
    }
}

// Empties both boxes and record, for a new volume, before a file is read and after a failed read.
// Some record fields are also set directly, because a box that already holds the value sends no
// change signal and its handler would not run.
void frmedit::töm_filmfönstret()
{
    m_volym->combofilmantal->setCurrentIndex(0);
    post().filmantal = 1;
    m_volym->lblledigtid->clear();
    m_volym->chkköpfilm->setChecked(false);
    m_utlåning->chkutlånad->setChecked(false);
    sätt_text(m_utlåning->txtutlånad_till, QString());
    sätt_text(m_volym->txtbandtid, QStringLiteral("0"));
    post().bandtid = QStringLiteral("0");
    sätt_text(m_volym->txtkostnad, QString());
    post().kostnad.clear();
    sätt_text(m_volym->txtarkivnr, QString());
    post().arkivnr.clear();
    sätt_text(m_volym->txtegen_titel, QString());
    for (int i = 1; i <= 4; ++i)
        sätt_text(m_volym->txtvalfri_text[size_t(i)], QString());
    for (int i = 5; i <= 8; ++i)
        sätt_text(m_volym->txtvalfri_lista[size_t(i)], QString());
    m_volym->chkvalfri1->setChecked(false);
    m_volym->chkvalfri2->setChecked(false);
    // The boxes are of different classes, so they are cast to QWidget* to give the list one
    // element type; the longer lists below name the type instead.
    for (QWidget* w : {static_cast<QWidget*>(m_volym->txtinköpsställe), static_cast<QWidget*>(m_volym->txtomslagstyp),
                       static_cast<QWidget*>(m_film->combokategori), static_cast<QWidget*>(m_film->combokategori2)})
        sätt_text(w, QString());
    m_film->combobetyg->setCurrentIndex(-1);
    m_film->combohastighet->setCurrentIndex(-1);
    sätt_text(m_film->comboljud, QString());
    sätt_text(m_film->combobildformat, QString());
    sätt_text(m_volym->combofilmformat, QString());
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_film->txtfilmtitel, m_personer->txtskådespelare, m_personer->txtregissör, m_personer->txtmanus,
             m_personer->txtmusik, m_personer->txtproducent, m_film->txtår, m_film->txtfilmtid, m_film->txtövrigt,
             m_film->txtköpdatum, m_film->txtseddatum, m_film->txtorginaltitel, m_film->txtstudio, m_film->txtland,
             m_film->txtdialogspråk, m_film->txttextspråk, m_film->combofärgfilm, m_film->txtstarttid,
             m_film->txtstopptid, m_film->txtnyckelord, m_film->txtnyckelord2, m_länkar->lbllänkar,
             m_bilder->lblbildsökväg[0], m_bilder->lblbildsökväg[1], m_bilder->lblbildsökväg[2]})
        sätt_text(w, QString());
    for (QLabel* b : m_bilder->filmbild)
        b->clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_film->combovideokvalitet, m_film->comboåldersgräns, m_film->txtarkivnummer,
                                         m_film->lblfilmlänk, m_personer->txthistoria, m_personer->txtklippare,
                                         m_film->txtslogan, m_film->txtövrigt2, m_volym->txtfilmövrigt})
        sätt_text(w, QString());
    // Last, because emptying the boxes above runs handlers that store into the record.
    Module1::töm_volympost();
}

// Loads the volume file into post() and fills the window from it. A missing file, a status other
// than Aktuell and a Fel all give false, after a message and after the window has been emptied.
// The order matters: the record is read before the boxes are filled, and the page list is built
// before a page is chosen.
bool frmedit::editera_film()
{
    QString sökväg;
    try {
        töm_filmfönstret();
        QString nummertext;
        QString filmlista;
        // A search hit brings its own list name and takes its folder from lblsök_sökväg; otherwise
        // the marked row and the current list are used. Number 12 gives 12.flm in either folder.
        if (optsök->isChecked()) {
            nummertext = sökträff.nummertext;
            filmlista = sökträff.filmlista;
            sökväg = lblsök_sökväg->text() + nummertext + QStringLiteral(".flm");
        } else {
            nummertext = finns_filmlistvy() ? filmlistvy().markerad_rad_text() : QString();
            filmlista = filmlistor::aktuellt_namn();
            sökväg = app().aktuell_filmlistmapp + nummertext + QStringLiteral(".flm");
        }
        sätt_text(m_volym->comboaktuell_filmlista, filmlista);

        const QFileInfo fil(sökväg);
        if (!fil.isFile())
            throw Fel(Fel::FilenSaknas);
        m_volym->lblfildatum->setText(fil.lastModified().date().toString(QStringLiteral("yyyy-MM-dd")));

        if (Module3::läs_volymfil(post(), sökväg) != Volymstatus::Aktuell) {
            app().meddelanden().msgbox(QStringLiteral("Kan inte läsa denna fil: ") + sökväg, ui::Knappar::OK,
                                       ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
            töm_filmfönstret();
            return false;
        }
        volympost& v = post();
        // The count used for indexes is held to 1 to k_max_filmer, so a 0 in the file becomes 1
        // here. This line leaves v.filmantal itself as read.
        const int antal = qBound(1, int(v.filmantal), k_max_filmer);

        setWindowTitle(editor::redigerarrubrik(nummertext, v));

        // The user is told when the last filled film and the stored count disagree, for example
        // film 3 with a filmantal of 5. A result of 0 gives no message.
        const int ifyllda = editor::sista_ifyllda_film(v, antal);
        if (ifyllda > 0 && ifyllda != v.filmantal)
            app().meddelanden().msgbox(editor::filmantal_meddelande_vid_öppning(ifyllda, v.filmantal), ui::Knappar::OK,
                                       ui::Ikon::Utrop);

        // The volume fields; each handler stores the same value back.
        m_volym->combofilmantal->setCurrentIndex(antal - 1);
        sätt_text(m_volym->txtbandtid, v.bandtid);
        sätt_text(m_volym->txtarkivnr, v.arkivnr);
        sätt_text(m_volym->txtkostnad, v.kostnad);
        sätt_text(m_volym->combofilmformat, v.filmformat);
        sätt_text(m_volym->txtegen_titel, v.egen_titel);
        // The empty first element makes the index equal the field number. The values are copies,
        // so a handler that writes to the record while the boxes are filled cannot alter those
        // still to come.
        const QString valfri[] = {QString(), v.valfri1, v.valfri2, v.valfri3, v.valfri4,
                                  v.valfri5, v.valfri6, v.valfri7, v.valfri8};
        for (int i = 1; i <= 4; ++i)
            sätt_text(m_volym->txtvalfri_text[size_t(i)], valfri[i]);
        for (int i = 5; i <= 8; ++i)
            sätt_text(m_volym->txtvalfri_lista[size_t(i)], valfri[i]);
        sätt_text(m_volym->txtinköpsställe, v.inköpsställe);
        sätt_text(m_volym->txtomslagstyp, v.omslagstyp);
        m_volym->chkvalfri1->setChecked(v.valfri9 != 0);
        m_volym->chkvalfri2->setChecked(v.valfri10 != 0);
        m_volym->chkköpfilm->setChecked(editor::köpfilm_ikryssad(v.köpfilm));
        m_utlåning->chkutlånad->setChecked(v.utlånad == -1);
        // Copied before the first of the four boxes is set, so that a handler cannot change a
        // value still waiting its turn.
        const QString till = v.utlånad_till, datum = v.utlånaddatum, åter = v.utlånad_återlämning,
                      anteckningar = v.anteckningar;
        sätt_text(m_utlåning->txtutlånad_till, till);
        sätt_text(m_utlåning->txtutlånaddatum, datum);
        sätt_text(m_utlåning->txtutlånad_återlämning, åter);
        sätt_text(m_utlåning->txtanteckningar, anteckningar);

        // Titles past the film count are blanked before the page list and the film buttons are
        // drawn, so leftovers in unused slots do not appear there. With antal 3 this starts at
        // film[3], the fourth slot; the other fields of those slots stay.
        for (int k = antal + 1; k <= k_max_filmer; ++k)
            v.film[size_t(k - 1)].filmtitel.clear();

        {
            // Signals are blocked while the list is rebuilt. Ending on -1 means that the page
            // chosen below is a change of index, so välj_sida gets its page switch from the
            // signal.
            const QSignalBlocker tyst(m_sidval->combofilmnr);
            m_sidval->combofilmnr->clear();
            m_sidval->combofilmnr->addItem(editor::k_generell_info);
            for (int n = 1; n <= k_max_filmer; ++n)
                m_sidval->combofilmnr->addItem(editor::sidtext_vid_öppning(n, v.film[size_t(n - 1)]));
            m_sidval->combofilmnr->setCurrentIndex(-1);
        }

        // The first source that applies picks the page: the search hit, then the thumbnail
        // browser, then the marked row. The last needs the hoppatillrättfilm setting, a listläge
        // other than 1 and a list view; failing all three, page 0 is shown.
        int sida = 0;
        if (optsök->isChecked()) {
            sida = sökträff.film;
        } else if (app().kommandon().finns(kommando::bildbläddrarens_sida)) {
            // While the thumbnail browser is loaded it chooses the page: the film of
            // its current picture, or the first page.
            sida = app().kommandon().kör(kommando::bildbläddrarens_sida);
        } else if (app().inställningar.hoppatillrättfilm == 1 && app().inställningar.listläge != 1 &&
                   finns_filmlistvy()) {
            sida = filmlistvy().markerad_rad_filmnummer().toInt();
        }
        // A page number outside 0 to k_max_filmer, from whichever source, falls back to the
        // general page.
        välj_sida(sida >= 0 && sida <= k_max_filmer ? sida : 0);

        sätt_text(m_volym->txtfilmövrigt, v.filmövrigt);
        visa_översikt(editor::generell_sammanfattning(v));
        Q_EMIT volym_oppnad();
        return true;
    } catch (const Fel& fel) {
        // Wrapped in steg so that an exception while emptying the window cannot keep the message
        // from being shown.
        steg([&] { töm_filmfönstret(); });
        if (fel.nummer == Fel::FilenSaknas || fel.nummer == Fel::SokvagSaknas)
            app().meddelanden().msgbox(QStringLiteral("Kunde inte hitta filen!"), ui::Knappar::OK, ui::Ikon::Utrop,
                                       QStringLiteral("Felmeddelande"));
        else
            Module1::visa_felmeddelande(fel, QStringLiteral("Fel vid läsning av fil."),
                                        QStringLiteral("Module1, editera_film"));
        return false;
    }
}

// ---------------------------------------------------------------------------
// Film pages

void frmedit::välj_sida(int sida)
{
    // QComboBox sends no index signal when the index stays the same, so the page is then redrawn
    // by a direct call. This matters when the record behind the page has been replaced while the
    // list already stood on that page.
    if (m_sidval->combofilmnr->currentIndex() == sida) {
        combofilmnr_Click();
        return;
    }
    m_sidval->combofilmnr->setCurrentIndex(sida);  // runs the page switch
}

void frmedit::cmdfilmnr_Click(int index) { välj_sida(index); }

// Goes to the first slot with neither title nor original title, looking through all slots whatever
// filmantal says. With only films 1 and 2 titled it opens page 3; when no slot is free nothing
// happens.
void frmedit::cmdny_Click()
{
    for (int k = 1; k <= k_max_filmer; ++k) {
        const filmpost& f = post().film[size_t(k - 1)];
        if (f.filmtitel.isEmpty() && f.orginaltitel.isEmpty()) {
            välj_sida(k);
            return;
        }
    }
}

// Page 0 checks button 1, a film page checks button 2, and -1 checks neither. The empty style
// sheet on the other film buttons removes the highlight from the page just left.
void frmedit::visa_sidknappar(int sida)
{
    m_menyer.Toolbar1_knappar[1]->setChecked(sida == 0);
    m_menyer.Toolbar1_knappar[2]->setChecked(sida > 0);
    // The button of the page shown stands out.
    for (int i = 1; i <= k_max_filmer; ++i)
        m_sidval->cmdfilmnr[size_t(i)]->setStyleSheet(
            i == sida ? QStringLiteral(
                            "QPushButton { background-color: palette(highlight); color: palette(highlighted-text); }")
                      : QString());
}

// Shows the page at the list's current index. -1 only updates the buttons, 0 shows the general
// page and leaves aktuell_film as it was, and p above 0 fills the film page from slot p - 1.
void frmedit::combofilmnr_Click()
{
    const int p = m_sidval->combofilmnr->currentIndex();
    if (p > 0)
        senaste_filmsida = p;
    visa_sidknappar(p);
    if (p < 0)
        return;
    if (p == 0) {
        m_sidval->sidor->setCurrentIndex(0);
        for (QAction* a : {m_menyer.mnukopieraspecial, m_menyer.mnuklistrainspecial, m_menyer.mnutabort})
            sätt_aktiv(a, false);
        sätt_aktiv(m_sidval->cmdtabort, false);
        return;
    }

    // Each field is filled inside its own try block, so one bad value does not keep the remaining
    // fields from being filled. fel holds the latest error, so several failures give one message
    // at the end.
    std::optional<Fel> fel;
    auto gör = [&](auto&& f) {
        try {
            f();
        } catch (const Fel& e) {
            fel = e;
        }
    };
    // Set before the boxes are filled, because their handlers store into the slot of the film
    // shown; with the old index the new film's texts would land in the film just left.
    aktuell_film = p - 1;
    m_sidval->sidor->setCurrentIndex(1);
    for (QAction* a : {m_menyer.mnukopieraspecial, m_menyer.mnuklistrainspecial, m_menyer.mnutabort})
        sätt_aktiv(a, true);
    sätt_aktiv(m_sidval->cmdtabort, true);

    // Filling the boxes runs their change handlers, which can mark the film as changed. The mark
    // is kept here and put back after the last box, so that looking at a page does not count as
    // editing it.
    const int flagga = film_ändrad[size_t(aktuell_film)];
    const volympost& v = post();
    // Copies: each field's handler stores into the slot while it is shown.
    const filmpost f = v.film[size_t(aktuell_film)];
    // -1 means no choice and is allowed. With antal 6, the values 0 to 5 pass and 6 throws Fel
    // 380, which gör catches.
    auto lista = [&](QComboBox* c, int värde, int antal) {
        if (värde < -1 || värde >= antal)
            throw Fel(380, QStringLiteral("Ogiltigt egenskapsvärde"));
        c->setCurrentIndex(värde);
    };
    gör([&] { sätt_text(m_film->txtfilmtitel, f.filmtitel); });
    gör([&] { sätt_text(m_personer->txtskådespelare, f.skådespelare); });
    gör([&] { sätt_text(m_personer->txtregissör, f.regissör); });
    gör([&] { sätt_text(m_personer->txtmanus, f.manus); });
    gör([&] { sätt_text(m_personer->txtmusik, f.musik); });
    gör([&] { sätt_text(m_personer->txtproducent, f.producent); });
    gör([&] { sätt_text(m_film->txtår, f.år); });
    gör([&] { sätt_text(m_film->txtfilmtid, f.filmtid); });
    gör([&] { sätt_text(m_film->combokategori, f.kategori); });
    gör([&] { sätt_text(m_film->combokategori2, f.kategori2); });
    gör([&] { lista(m_film->combobetyg, f.betyg, 6); });
    gör([&] { lista(m_film->combohastighet, f.hastighet, 2); });
    gör([&] { sätt_text(m_film->comboljud, f.ljud); });
    gör([&] { sätt_text(m_volym->combofilmformat, v.filmformat); });
    gör([&] { sätt_text(m_volym->txtinköpsställe, v.inköpsställe); });
    gör([&] { sätt_text(m_volym->txtomslagstyp, v.omslagstyp); });
    gör([&] { sätt_text(m_film->combobildformat, f.bildformat); });
    gör([&] { sätt_text(m_film->txtövrigt, f.övrigt); });
    gör([&] { sätt_text(m_film->txtköpdatum, f.köpdatum); });
    gör([&] { sätt_text(m_film->txtseddatum, f.seddatum); });
    gör([&] { sätt_text(m_film->txtorginaltitel, f.orginaltitel); });
    gör([&] { sätt_text(m_film->txtstudio, f.studio); });
    gör([&] { sätt_text(m_film->txtland, f.land); });
    gör([&] { sätt_text(m_film->txtdialogspråk, f.dialogspråk); });
    gör([&] { sätt_text(m_film->txttextspråk, f.textspråk); });
    gör([&] { sätt_text(m_film->combofärgfilm, f.färgfilm); });
    gör([&] { sätt_text(m_film->txtstarttid, f.starttid); });
    gör([&] { sätt_text(m_film->txtstopptid, f.stopptid); });
    gör([&] { sätt_text(m_film->txtnyckelord, f.nyckelord); });
    gör([&] { sätt_text(m_länkar->lbllänkar, f.länkar); });
    gör([&] { sätt_text(m_bilder->lblbildsökväg[0], f.bildsökväg1); });
    gör([&] { sätt_text(m_bilder->lblbildsökväg[1], f.bildsökväg2); });
    gör([&] { sätt_text(m_bilder->lblbildsökväg[2], f.bildsökväg3); });
    gör([&] { sätt_text(m_film->combovideokvalitet, f.videokvalitet); });
    gör([&] { sätt_text(m_film->comboåldersgräns, f.åldersgräns); });
    gör([&] { sätt_text(m_film->txtarkivnummer, f.artikelnr); });
    gör([&] { sätt_text(m_film->lblfilmlänk, f.filmlänk); });
    gör([&] { sätt_text(m_personer->txthistoria, f.historia); });
    gör([&] { sätt_text(m_personer->txtklippare, f.klippare); });
    gör([&] { sätt_text(m_film->txtslogan, f.slogan); });
    gör([&] { sätt_text(m_film->txtövrigt2, f.övrigt2); });
    // Comes after the start and stop texts are set, since it keeps whatever text the two boxes
    // show, and before the change mark is put back.
    gör([&] { cmdstart_stopptid_Click(); });
    film_ändrad[size_t(aktuell_film)] = flagga;
    for (QLabel* b : m_bilder->filmbild)
        b->clear();
    if (isVisible())
        m_film->txtfilmtitel->setFocus();
    // A time typed in a form that cannot be read has no hours and minutes to
    // show; the save names it, the page shows it as typed.
    try {
        m_film->lblspeltid->setText(editor::speltidsetikett(f.filmtid));
    } catch (const Fel&) {
        m_film->lblspeltid->setText(QStringLiteral("= ?"));
    }
    gör([&] { uppdatera_summering(); });
    if (fel)
        Module1::visa_felmeddelande(*fel, QStringLiteral("Ett fel uppstod vid byte av filmsida."),
                                    QStringLiteral("Filmfönstret, combo filmsida"));
    Q_EMIT filmsida_visad();
}

// Takes its values from the boxes and not from post(), so the page must be filled first. A rating
// index of -1 gives an empty text, and one filled picture path of the three is enough to set
// har_bilder.
void frmedit::uppdatera_summering()
{
    editor::Summeringsfält s;
    s.titel = m_film->txtfilmtitel->text();
    s.kategori = m_film->combokategori->currentText();
    s.kategori2 = m_film->combokategori2->currentText();
    s.betyg = m_film->combobetyg->currentIndex() >= 0 ? m_film->combobetyg->currentText() : QString();
    s.ljud = m_film->comboljud->currentText();
    s.bildformat = m_film->combobildformat->currentText();
    for (QLineEdit* l : m_bilder->lblbildsökväg)
        s.har_bilder = s.har_bilder || !l->text().isEmpty();
    m_film->txtsummering->setPlainText(editor::summering(s, ny_volym));
}

// ---------------------------------------------------------------------------
// Times

void frmedit::visa_ledigtid()
{
    const editor::Ledigtidsetikett e = editor::ledigtidsetikett(post(), app().inställningar.ignorera_ledig_tid == 1);
    m_volym->lblledigtid->setText(e.text);
    m_volym->lblledigtid->setToolTip(e.text);
    // Every volume sets the colour, so a volume without a computed time never
    // shows the red of the one before.
    QPalette p = m_volym->lblledigtid->palette();
    p.setColor(QPalette::WindowText, e.röd ? QColor(255, 0, 0) : QColor(0, 0, 0));
    m_volym->lblledigtid->setPalette(p);
    // The two marks are kept on the label itself, where lblledigtid_Click picks them up, so the
    // explanation given there matches what the label shows.
    m_volym->lblledigtid->setProperty("röd", e.röd);
    m_volym->lblledigtid->setProperty("ej_beräknat", e.ej_beräknat);
}

// Rebuilds the label's state from its properties. An explanation is shown first if there is one;
// the time counted afresh from post() follows in either case.
void frmedit::lblledigtid_Click()
{
    editor::Ledigtidsetikett e;
    e.röd = m_volym->lblledigtid->property("röd").toBool();
    e.ej_beräknat = m_volym->lblledigtid->property("ej_beräknat").toBool();
    const bool ignorera = app().inställningar.ignorera_ledig_tid == 1;
    const QString förklaring = editor::ledigtid_förklaring(e, post(), ignorera);
    if (!förklaring.isEmpty())
        app().meddelanden().msgbox(förklaring, ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Ledig tid"));
    const double ledig = editor::räkna_ledigtid(post());
    app().meddelanden().msgbox(QStringLiteral("Beräkning av ledig tid: ") + editor::minuttext(ledig) +
                               QStringLiteral(" minuter"));
}

void frmedit::beräkna_ledigtid()
{
    try {
        // The namespace is needed: the bare name would find this method, which takes no argument.
        // A Fel ends as a message here and does not reach the caller.
        editor::beräkna_ledigtid(post());
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod vid beräkning av ledig tid på denna volym!"),
                                    QStringLiteral("Filmfönstret, beräkna ledig tid"));
    }
}

// Offers the suggested start and stop times as the single entry in each box's drop-down list,
// without changing the text shown. When there is no suggestion both lists stay as they were.
void frmedit::cmdstart_stopptid_Click()
{
    const auto förslag = editor::start_stopp_förslag(post(), aktuell_film);
    if (!förslag)
        return;
    for (auto [ruta, text] :
         {std::pair{m_film->txtstarttid, förslag->start}, std::pair{m_film->txtstopptid, förslag->stopp}}) {
        // clear() empties the edit text too, and adding an entry can select it, so the visible
        // text is saved first and put back last. Signals are blocked so that these passing texts
        // do not reach the boxes' handlers.
        const QSignalBlocker tyst(ruta);
        const QString visad = ruta->currentText();
        ruta->clear();
        ruta->addItem(text);
        ruta->setEditText(visad);
    }
}
