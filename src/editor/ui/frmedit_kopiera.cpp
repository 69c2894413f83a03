// The editor's "Kopiera" and its web lookups of titles and names.
#include "frmedit.h"

#include "filmsida.h"
#include "personflik.h"
#include "utlaningsflik.h"
#include "volymsida.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "editor/kopiering.h"
#include "editor/uppslag.h"
#include "core/meddelanden.h"
#include "platform/system.h"
#include "settings/setupfil.h"
#include "valuelists/datafalt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

// ---------------------------------------------------------------------------
// Copy as text

QString frmedit::kopieringstext() const
{
    // The selector's index decides what is copied: 0 is the volume, and from 1 it is the number of
    // the film. With nothing selected the index is -1 and the text is empty.
    const int sida = m_sidval->combofilmnr->currentIndex();
    if (sida < 0)
        return QString();
    if (sida >= 1) {
        // A film beyond the chosen film count gives no text: film 3 of a volume with count 2 is
        // empty. A count that is not a number reads as 0, which makes every film empty.
        if (sida > m_volym->combofilmantal->currentText().toInt())
            return QString();
        editor::Filmkopia f;
        // The values are read from the fields on screen, so changes that have not been saved are
        // part of the copy.
        f.titel = m_film->txtfilmtitel->text();
        f.originaltitel = m_film->txtorginaltitel->text();
        f.år = m_film->txtår->text();
        f.speltid = m_film->txtfilmtid->text();
        f.speltidsetikett = m_film->lblspeltid->text();
        // Only the first two speed entries are passed on; for any other choice, or none, the speed
        // is left unset.
        const int hastighet = m_film->combohastighet->currentIndex();
        if (hastighet == 0 || hastighet == 1)
            f.hastighet = m_film->combohastighet->currentText();
        // A sound typed that is no entry of the sound list is left out.
        const QString ljud = m_film->comboljud->currentText();
        // MatchFixedString compares the whole text but ignores case, so "stereo" matches an entry
        // "Stereo" and is copied the way it was typed.
        if (!ljud.isEmpty() && m_film->comboljud->findText(ljud, Qt::MatchFixedString) >= 0)
            f.ljud = ljud;
        f.bildformat = m_film->combobildformat->currentText();
        f.kategori = m_film->combokategori->currentText();
        f.handling = text_i(m_film->txtövrigt);
        f.skådespelare = text_i(m_personer->txtskådespelare);
        f.regi = m_personer->txtregissör->text();
        f.manus = m_personer->txtmanus->text();
        f.musik = m_personer->txtmusik->text();
        const int betyg = m_film->combobetyg->currentIndex();
        // Indexes 0 to 5 are the real ratings. Index 6 is the empty last entry of betygslista and
        // -1 means no choice; both leave the rating unset.
        if (betyg >= 0 && betyg <= 5)
            f.betyg = m_film->combobetyg->currentText();
        f.köpdatum = m_film->txtköpdatum->currentText();
        f.seddatum = m_film->txtseddatum->currentText();

        editor::Kopieringsrubriker r;
        // The headings use the same data-field titles that datafält_titel puts on the labels, so a
        // renamed field is copied under its new name. The numbers are title numbers, not indexes
        // in lbl.
        r.medverkande = fälttitel(16);
        r.regi = fälttitel(17);
        r.manus = fälttitel(18);
        r.musik = fälttitel(19);
        r.betyg = fälttitel(22);
        r.köpdatum = fälttitel(27);
        r.seddatum = fälttitel(28);
        const kopieringsval::Flaggor val = kopieringsval::flaggor(app().inställningar.kopieringsval);
        // The braces start every flag as off. The loop stops at the shorter of the two lists, so
        // flags that the stored setting does not cover stay off.
        editor::Kopieringsflaggor flaggor{};
        for (size_t i = 0; i < flaggor.size() && i < val.size(); ++i)
            flaggor[i] = val[i];
        return editor::filmtext(f, flaggor, r);
    }
    editor::Volymkopia v;
    v.volymnr = m_volym->txtkassettnr->text();
    v.köpfilm = m_volym->chkköpfilm->isChecked();
    v.köpfilm_rubrik = m_volym->chkköpfilm->text();
    // The volume's headings are taken from the labels themselves and so already carry the titles
    // set by datafält_titel. The numbers here are indexes in lbl, and these labels must exist, as
    // there is no null check.
    v.bandlängd_rubrik = lbl[1]->text();
    v.bandtid = m_volym->txtbandtid->currentText();
    v.filmformat_rubrik = lbl[2]->text();
    v.filmformat = m_volym->combofilmformat->currentText();
    v.inköpsställe_rubrik = lbl[31]->text();
    v.inköpsställe = m_volym->txtinköpsställe->currentText();
    v.omslagstyp_rubrik = lbl[32]->text();
    v.omslagstyp = m_volym->txtomslagstyp->currentText();
    v.filmantal = m_volym->combofilmantal->currentText().toInt();
    v.ledigtid = m_volym->lblledigtid->text();
    v.låntagare = m_utlåning->txtutlånad_till->text();
    v.anteckningar = text_i(m_volym->txtfilmövrigt);
    return editor::volymtext(v);
}

// Sends the text from kopieringstext to the clipboard, including an empty one. A Fel thrown while
// the text is built or while the clipboard is set ends in the message box with its description and
// number; other exception types pass through.
void frmedit::mnukopiera_Click()
{
    try {
        systemtjanst::sätt_urklipp_text(kopieringstext());
    } catch (const Fel& fel) {
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod vid kopiering till klippbordet: ") +
                                       fel.beskrivning + QStringLiteral("\nFelkod: ") + QString::number(fel.nummer),
                                   ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
    }
}

// ---------------------------------------------------------------------------
// Web lookups

void frmedit::bygg_imdbmeny()
{
    // Adds the permanent part of the pop-up: the entry that opens the search window, a separator
    // and the hidden entry 0 of mnuimdb. It must run once, after bygg_menyer has made the menu and
    // before visa_imdbmeny, which uses entry 0 unchecked.
    m_menyer.mnuimdbfönstret = m_menyer.imdb->addAction(QStringLiteral("Öppna ''Sök på Internet''-fönstret"));
    m_menyer.mnuimdbfönstret->setObjectName(QStringLiteral("mnuimdbfönstret"));
    connect(m_menyer.mnuimdbfönstret, &QAction::triggered, this, [this] { mnuimdbfönstret_Click(); });
    m_menyer.mnuimdblinje = m_menyer.imdb->addSeparator();
    m_menyer.mnuimdblinje->setObjectName(QStringLiteral("mnuimdblinje"));
    // This entry is never shown. Its text holds the kind of lookup, "film" or "pers", which
    // visa_imdbmeny writes and mnuimdb_Click reads; the visible choices start at index 1.
    QAction* slag = m_menyer.imdb->addAction(QStringLiteral("film"));
    slag->setObjectName(QStringLiteral("mnuimdb0"));
    slag->setVisible(false);
    m_menyer.mnuimdb.push_back(slag);
}

// Rebuilds namnlista_export from the seven person fields as they stand now. The callers read the
// names back from that list, so they have to call this first or they get the names of an earlier
// lookup.
void frmedit::samla_in_personnamn()
{
    m_personer->namnlista_export->clear();
    m_personer->namnlista_export->addItems(editor::samla_personnamn(
        {text_i(m_personer->txtskådespelare), m_personer->txtregissör->text(), m_personer->txtmanus->text(),
         m_personer->txtmusik->text(), m_personer->txtproducent->text(), m_personer->txthistoria->text(),
         m_personer->txtklippare->text()}));
}

// Replaces the choices of the previous lookup with poster and opens the menu at the mouse pointer.
// The call returns at once; the user's choice arrives later in mnuimdb_Click.
void frmedit::visa_imdbmeny(const QString& slag, const QStringList& poster)
{
    while (m_menyer.mnuimdb.size() > 1) {
        // Deleting the action also takes it out of the menu and ends its connection. The pointer
        // must leave the list right after, and entry 0 stays as the holder of the kind.
        delete m_menyer.mnuimdb.back();
        m_menyer.mnuimdb.pop_back();
    }
    for (const QString& p : poster) {
        // The caption shows the text as it is: an ampersand is no mnemonic here.
        QAction* a = m_menyer.imdb->addAction(QString(p).replace(u'&', QStringLiteral("&&")));
        // The untouched text is kept as data because the caption may have doubled ampersands; the
        // search uses the data.
        a->setData(p);
        // The size before push_back is the place the new entry will get, so the first choice has
        // index 1. Name, click handler and list position then agree.
        const int index = int(m_menyer.mnuimdb.size());
        a->setObjectName(QStringLiteral("mnuimdb%1").arg(index));
        connect(a, &QAction::triggered, this, [this, index] { mnuimdb_Click(index); });
        m_menyer.mnuimdb.push_back(a);
    }
    m_menyer.mnuimdb[0]->setText(slag);
    m_menyer.mnuimdb[0]->setVisible(false);
    m_menyer.imdb->popup(QCursor::pos());
}

// Offers the names from the person fields as lookup choices. With no names there is nothing to
// choose from, so the general search window is opened instead.
void frmedit::cmdimdb_Click()
{
    try {
        samla_in_personnamn();
        QStringList namn;
        for (int i = 0; i < m_personer->namnlista_export->count(); ++i)
            namn.append(m_personer->namnlista_export->item(i)->text());
        if (namn.isEmpty()) {
            app().kommandon().kör(kommando::visa_internetsökning);
            return;
        }
        visa_imdbmeny(QStringLiteral("pers"), namn);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Filmfönstret, imdb"));
    }
}

// Offers the film's titles as choices. Unlike the name lookup, it does nothing when there are
// none.
void frmedit::cmdimdb2_Click()
{
    try {
        const QStringList titlar = editor::titelposter(m_film->txtfilmtitel->text(), m_film->txtorginaltitel->text());
        if (titlar.isEmpty())
            return;
        visa_imdbmeny(QStringLiteral("film"), titlar);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Filmfönstret, imdb"));
    }
}

void frmedit::mnuimdb_Click(int index)
{
    // Index 0 is the hidden kind entry and not a choice, so valid indexes run from 1 to the last
    // entry in the list.
    if (index < 1 || index >= int(m_menyer.mnuimdb.size()))
        return;
    const QString text = m_menyer.mnuimdb[size_t(index)]->data().toString();
    const QString slag = m_menyer.mnuimdb[0]->text();
    // The kind stored by visa_imdbmeny selects the command, since title and person choices share
    // this handler; any other text starts no search.
    if (slag == u"film")
        app().kommandon().kör(kommando::internetsök_titel, text);
    else if (slag == u"pers")
        app().kommandon().kör(kommando::internetsök_person, text);
}

void frmedit::mnuimdbfönstret_Click()
{
    // The names are collected again here because the menu may have been opened from the title
    // button, which does not touch namnlista_export.
    samla_in_personnamn();
    QStringList namn;
    for (int i = 0; i < m_personer->namnlista_export->count(); ++i)
        namn.append(m_personer->namnlista_export->item(i)->text());
    // Both title entries go in, empty ones too; the original title is chosen when
    // the film has one.
    const QStringList titlar{m_film->txtfilmtitel->text(), m_film->txtorginaltitel->text()};
    const int vald = m_film->txtorginaltitel->text().isEmpty() ? 0 : 1;
    app().kommandon().kör(kommando::visa_internetsökning_för_film, titlar, vald, namn);
}
