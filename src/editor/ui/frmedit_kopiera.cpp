// The editor's "Kopiera" and its web lookups of titles and names.
#include "frmedit.h"

#include "core/app.h"
#include "core/installningspost.h"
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
    const int sida = combofilmnr->currentIndex();
    if (sida < 0)
        return QString();
    if (sida >= 1) {
        if (sida > combofilmantal->currentText().toInt())
            return QString();
        editor::Filmkopia f;
        f.titel = txtfilmtitel->text();
        f.originaltitel = txtorginaltitel->text();
        f.år = txtår->text();
        f.speltid = txtfilmtid->text();
        f.speltidsetikett = lblspeltid->text();
        const int hastighet = combohastighet->currentIndex();
        if (hastighet == 0 || hastighet == 1)
            f.hastighet = combohastighet->currentText();
        // A sound typed that is no entry of the sound list is left out.
        const QString ljud = comboljud->currentText();
        if (!ljud.isEmpty() && comboljud->findText(ljud, Qt::MatchFixedString) >= 0)
            f.ljud = ljud;
        f.bildformat = combobildformat->currentText();
        f.kategori = combokategori->currentText();
        f.handling = text_i(txtövrigt);
        f.skådespelare = text_i(txtskådespelare);
        f.regi = txtregissör->text();
        f.manus = txtmanus->text();
        f.musik = txtmusik->text();
        const int betyg = combobetyg->currentIndex();
        if (betyg >= 0 && betyg <= 5)
            f.betyg = combobetyg->currentText();
        f.köpdatum = txtköpdatum->currentText();
        f.seddatum = txtseddatum->currentText();

        editor::Kopieringsrubriker r;
        r.medverkande = fälttitel(16);
        r.regi = fälttitel(17);
        r.manus = fälttitel(18);
        r.musik = fälttitel(19);
        r.betyg = fälttitel(22);
        r.köpdatum = fälttitel(27);
        r.seddatum = fälttitel(28);
        const kopieringsval::Flaggor val = kopieringsval::flaggor(app().inställningar.kopieringsval);
        editor::Kopieringsflaggor flaggor{};
        for (size_t i = 0; i < flaggor.size() && i < val.size(); ++i)
            flaggor[i] = val[i];
        return editor::filmtext(f, flaggor, r);
    }
    editor::Volymkopia v;
    v.volymnr = txtkassettnr->text();
    v.köpfilm = chkköpfilm->isChecked();
    v.köpfilm_rubrik = chkköpfilm->text();
    v.bandlängd_rubrik = lbl[1]->text();
    v.bandtid = txtbandtid->currentText();
    v.filmformat_rubrik = lbl[2]->text();
    v.filmformat = combofilmformat->currentText();
    v.inköpsställe_rubrik = lbl[31]->text();
    v.inköpsställe = txtinköpsställe->currentText();
    v.omslagstyp_rubrik = lbl[32]->text();
    v.omslagstyp = txtomslagstyp->currentText();
    v.filmantal = combofilmantal->currentText().toInt();
    v.ledigtid = lblledigtid->text();
    v.låntagare = txtutlånad_till->text();
    v.anteckningar = text_i(txtfilmövrigt);
    return editor::volymtext(v);
}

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
    mnuimdbfönstret = imdb->addAction(QStringLiteral("Öppna ''Sök på Internet''-fönstret"));
    mnuimdbfönstret->setObjectName(QStringLiteral("mnuimdbfönstret"));
    connect(mnuimdbfönstret, &QAction::triggered, this, [this] { mnuimdbfönstret_Click(); });
    mnuimdblinje = imdb->addSeparator();
    mnuimdblinje->setObjectName(QStringLiteral("mnuimdblinje"));
    QAction* slag = imdb->addAction(QStringLiteral("film"));
    slag->setObjectName(QStringLiteral("mnuimdb0"));
    slag->setVisible(false);
    mnuimdb.push_back(slag);
}

void frmedit::samla_in_personnamn()
{
    namnlista_export->clear();
    namnlista_export->addItems(editor::samla_personnamn(
        {text_i(txtskådespelare), txtregissör->text(), txtmanus->text(), txtmusik->text(), txtproducent->text(),
         txthistoria->text(), txtklippare->text()}));
}

void frmedit::visa_imdbmeny(const QString& slag, const QStringList& poster)
{
    while (mnuimdb.size() > 1) {
        delete mnuimdb.back();
        mnuimdb.pop_back();
    }
    for (const QString& p : poster) {
        // The caption shows the text as it is: an ampersand is no mnemonic here.
        QAction* a = imdb->addAction(QString(p).replace(u'&', QStringLiteral("&&")));
        a->setData(p);
        const int index = int(mnuimdb.size());
        a->setObjectName(QStringLiteral("mnuimdb%1").arg(index));
        connect(a, &QAction::triggered, this, [this, index] { mnuimdb_Click(index); });
        mnuimdb.push_back(a);
    }
    mnuimdb[0]->setText(slag);
    mnuimdb[0]->setVisible(false);
    imdb->popup(QCursor::pos());
}

void frmedit::cmdimdb_Click()
{
    try {
        samla_in_personnamn();
        QStringList namn;
        for (int i = 0; i < namnlista_export->count(); ++i)
            namn.append(namnlista_export->item(i)->text());
        if (namn.isEmpty()) {
            app().kommandon().kör(kommando::visa_internetsökning);
            return;
        }
        visa_imdbmeny(QStringLiteral("pers"), namn);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Filmfönstret, imdb"));
    }
}

void frmedit::cmdimdb2_Click()
{
    try {
        const QStringList titlar = editor::titelposter(txtfilmtitel->text(), txtorginaltitel->text());
        if (titlar.isEmpty())
            return;
        visa_imdbmeny(QStringLiteral("film"), titlar);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Filmfönstret, imdb"));
    }
}

void frmedit::mnuimdb_Click(int index)
{
    if (index < 1 || index >= int(mnuimdb.size()))
        return;
    const QString text = mnuimdb[size_t(index)]->data().toString();
    const QString slag = mnuimdb[0]->text();
    if (slag == u"film")
        app().kommandon().kör(kommando::internetsök_titel, text);
    else if (slag == u"pers")
        app().kommandon().kör(kommando::internetsök_person, text);
}

void frmedit::mnuimdbfönstret_Click()
{
    samla_in_personnamn();
    QStringList namn;
    for (int i = 0; i < namnlista_export->count(); ++i)
        namn.append(namnlista_export->item(i)->text());
    // Both title entries go in, empty ones too; the original title is chosen when
    // the film has one.
    const QStringList titlar{txtfilmtitel->text(), txtorginaltitel->text()};
    const int vald = txtorginaltitel->text().isEmpty() ? 0 : 1;
    app().kommandon().kör(kommando::visa_internetsökning_för_film, titlar, vald, namn);
}
