/*
 * Shows the lines of the report file in one of two layouts, a list of duplicate titles or an
 * unwrapped text of slogans, and saves what is shown as a text file. One window serves both:
 * visa() creates it when none is open, and opt_Click() then sets the layout and reads the report
 * file afresh, so the report must be written before visa() is called. The hidden radio buttons
 * hold the mode, which later decides how the text is saved. A chosen row in the duplicate list is
 * traced back to the main list by the numbers cut from its text.
 */
#include "frmdubletter.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/text.h"
#include "core/textfil.h"
#include "core/ui/eliderande.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "mainwindow/rapporter.h"
#include "valuelists/datafalt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmdubletter::frmdubletter(QWidget* förälder)
    : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmdubletter"));
    setWindowTitle(QStringLiteral("Dubletter"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The two buttons share the dialog as parent and are therefore auto-exclusive: checking one
    // unchecks the other, so opt[0] alone tells the mode.
    opt[0] = new QRadioButton(QStringLiteral("dublett"), this);
    opt[1] = new QRadioButton(QStringLiteral("taglines"), this);
    opt[0]->hide();
    opt[1]->hide();
    lblrubrik1 = new QLabel(QStringLiteral(
        "Följande filmtitlar förekommer flera gånger. Kontrollen är baserad på innehållet i filmlistan. Filmtitel och "
        "Originaltitel jämförs inte. Markerar du en rad i denna lista, markeras samma rad i huvudlistan, och du kan "
        "jobba i huvudfönstret samtidigt som du har detta fönster öppet."));
    lblrubrik1->setWordWrap(true);
    Label2 = new QLabel(QStringLiteral("Volymnummer - Filmnummer - Filmtitel"));
    list_dublett = new QListWidget;
    list_dublett->setObjectName(QStringLiteral("list_dublett"));
    lblrubrik2 = new QLabel;
    // Names the slogan field by the user's title: wrapped within the window.
    elidering::radbryt_inom_fönstret(lblrubrik2);
    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    cmdtextfil = new QPushButton(QStringLiteral("Spara som textfil"));
    cmdtextfil->setObjectName(QStringLiteral("cmdtextfil"));
    cmdstäng = new QPushButton(QStringLiteral("&Stäng"));
    cmdstäng->setObjectName(QStringLiteral("cmdstäng"));
    {
        QFont f = cmdstäng->font();
        f.setBold(true);
        cmdstäng->setFont(f);
    }
    auto* knappar = new QHBoxLayout;
    knappar->addWidget(cmdtextfil);
    knappar->addStretch();
    knappar->addWidget(cmdstäng);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(lblrubrik1);
    allt->addWidget(lblrubrik2);
    allt->addWidget(Label2);
    allt->addWidget(list_dublett, 1);
    allt->addWidget(Text1, 1);
    allt->addLayout(knappar);
    // The current-row signal also follows the arrow keys, which a click signal would not. It does
    // not fire for a row that is already current.
    connect(list_dublett, &QListWidget::currentRowChanged, this, [this] { list_dublett_Click(); });
    connect(cmdtextfil, &QPushButton::clicked, this, [this] { cmdtextfil_Click(); });
    connect(cmdstäng, &QPushButton::clicked, this, &QDialog::close);
    resize(568, 413);
    Module1::centrera_fönster(this);
}

// Takes 0 for duplicates or 1 for slogans; the index goes straight into opt. The layout is
// switched and the old contents are cleared before the file is read, so after a failed read the
// window stands empty in the new mode instead of showing the previous report.
void frmdubletter::opt_Click(int index)
{
    opt[index]->setChecked(true);
    const bool taglines = index == 1;
    if (taglines) {
        // Kept in the member because save_taglines() builds the file name from it.
        slogantitel = fälttitel(54);
        lblrubrik2->setText(QStringLiteral("Här visas ") + slogantitel + QStringLiteral(" för filmerna i din filmlista."));
        setWindowTitle(slogantitel);
    } else
        setWindowTitle(QStringLiteral("Dubletter"));
    Label2->setVisible(!taglines);
    lblrubrik1->setVisible(!taglines);
    list_dublett->setVisible(!taglines);
    lblrubrik2->setVisible(taglines);
    Text1->setVisible(taglines);
    list_dublett->blockSignals(true);
    list_dublett->clear();
    list_dublett->blockSignals(false);
    Text1->clear();
    QStringList rader;
    try {
        rader = textfil::läs_rader(rapporter::rapportfil());
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Dubletter/Taglines, load"));
        return;
    }
    if (taglines) {
        QString text;
        for (const QString& r : rader)
            text += r + u'\n';
        Text1->setPlainText(text);
    } else {
        // Filling the list can move the current row, which would run list_dublett_Click() and
        // change the selection in the main list. Signals stay blocked until the current row is
        // back at -1; from there a move to row 0 counts as a change too.
        list_dublett->blockSignals(true);
        list_dublett->addItems(rader);
        list_dublett->setCurrentRow(-1);
        list_dublett->blockSignals(false);
    }
}

void frmdubletter::list_dublett_Click()
{
    const QListWidgetItem* it = list_dublett->currentItem();
    if (!it || it->text().isEmpty())
        return;
    // The row is read by fixed positions: characters 0-3 are the volume number, characters 6-7 the
    // film number. Going through an integer drops padding, so both "03" and " 3" become "3" before
    // the comparison with the main list's column text. The volume number is compared as it stands,
    // leading zeros included.
    const QString volym = it->text().left(4);
    const QString film = QString::number(it->text().mid(6, 2).trimmed().toInt());
    Filmlistvy& vy = filmlistvy();
    // The first row that matches both numbers is selected and scrolled to. Without a model, or
    // when no row matches, control falls through to the message below; the main list can change
    // while this window is open.
    if (vy.modell) {
        for (int r = 0; r < vy.modell->radantal(); ++r) {
            const listview::Listrad& rad = vy.modell->rad(r);
            if (rad.kolumntext(0) == volym && rad.kolumntext(listview::k_filmnrkolumn) == film) {
                vy.välj_rad(r);
                vy.visa_rad(r);
                return;
            }
        }
    }
    Module1::visa_felmeddelande(Fel(Fel::FilenSaknas, QStringLiteral("Raden finns inte i huvudlistan")),
                                QStringLiteral("Ett fel uppstod."), QString());
}

void frmdubletter::cmdtextfil_Click()
{
    if (opt[0]->isChecked())
        save_dublett();
    else
        save_taglines();
}

void frmdubletter::save_dublett()
{
    // This is the same file that opt_Click() reads. After a save it begins with five heading
    // lines, so the report has to be written anew before the next opt_Click(), or those lines
    // would be listed as films.
    const QString sökväg = rapporter::rapportfil();
    QStringList rader{QStringLiteral("Följande filmtitlar förekommer flera gånger."),
                      QStringLiteral("Kontrollen är baserad på innehållet i filmlistan. Filmtitel och Originaltitel jämförs inte."),
                      QString(), QStringLiteral("Volymnummer - Filmnummer - Filmtitel"), QString()};
    for (int i = 0; i < list_dublett->count(); ++i)
        rader << list_dublett->item(i)->text();
    try {
        textfil::skriv_rader(sökväg, rader);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då informationen skulle sparas i textfil."),
                                    QString());
        return;
    }
    openfile::öppna_fil(sökväg, this);
    Module1::kopiera_till_backup(sökväg);
}

void frmdubletter::save_taglines()
{
    // The title names a file in the program folder; one that would name a path
    // elsewhere (or no file) is refused like any name a file cannot have.
    const QString namn = slogantitel + QStringLiteral(".txt");
    const bool ogiltigt = slogantitel.trimmed().isEmpty() || slogantitel.contains(u'/') ||
                          slogantitel.contains(u'\\') || slogantitel.contains(QChar(0)) || slogantitel.startsWith(u'.');
    const QString sökväg = app().programmapp + namn;
    try {
        // Thrown inside the try so that a refused name takes the same message and early return as
        // a failed write. With the title "a/b" nothing is written, opened or copied to the backup.
        if (ogiltigt)
            throw Fel(Fel::FilenSaknas, QStringLiteral("Ogiltigt filnamn: ") + namn);
        QString text = Text1->toPlainText();
        // Pairs are first reduced to a bare line feed, since the next step would otherwise turn
        // "\r\n" into "\r\r\n". The text comes from the editable box, so the user's changes are
        // saved too. Lines A and B stand there as "A\nB\n" and are written as "A\r\nB\r\n\r\n",
        // with an empty line last.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\n', QStringLiteral("\r\n"));
        textfil::skriv(sökväg, text + QStringLiteral("\r\n"));
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då informationen skulle sparas i textfil."),
                                    QStringLiteral("Taglines"));
        return;
    }
    openfile::öppna_fil(sökväg, this);
    Module1::kopiera_till_backup(sökväg);
}

namespace {
// Becomes null by itself when the dialog is destroyed, which WA_DeleteOnClose brings about on
// closing. The next visa() then builds a new window instead of using a dangling pointer.
QPointer<frmdubletter> fönster;
} // namespace

frmdubletter* frmdubletter::öppet() { return fönster.data(); }

// Any value other than 1 selects the duplicate report. A window already open is reused, switched
// to the mode and raised, so there is never a second one from here.
void frmdubletter::visa(int läge)
{
    if (!fönster) {
        fönster = new frmdubletter(app().kommandon().kör(kommando::huvudfönstret));
        fönster->setAttribute(Qt::WA_DeleteOnClose);
    }
    fönster->opt_Click(läge == 1 ? 1 : 0);
    fönster->show();
    fönster->raise();
}
