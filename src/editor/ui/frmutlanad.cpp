/*
 * Edits the loan details of one volume in a modal dialog and, after a save, refreshes that
 * volume's rows in the main film list. visa_lånedialog() puts path and number into two hidden
 * labels, lets Form_Activate() read the volume into m_volym, and runs the dialog only if that
 * worked. From then on the change handlers copy each box's text into m_volym, so the record
 * follows the screen and Command1_Click() can write it without collecting fields. Setting a widget
 * from code runs the same handlers as typing, and several steps depend on that.
 */
#include "frmutlanad.h"

#include "core/app.h"
#include "core/kommandon.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/text.h"
#include "core/ui/fonster.h"
#include "core/ui/enradsfalt.h"
#include "core/ui/openfile.h"
#include "editor/lanare.h"
#include "editor/ui/lanarlista.h"
#include "editor/textregler.h"
#include "editor/utlaning.h"
#include "listview/listrader.h"
#include "listview/ui/filmlistvy.h"
#include "core/meddelanden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton* knapp(QWidget* förälder, const char* namn, const QString& text, const QString& tips = QString())
{
    auto* b = new QPushButton(text, förälder);
    b->setObjectName(QString::fromUtf8(namn));
    b->setToolTip(tips);
    // QDialog otherwise lets Enter in a text box press one of its push buttons, which could save
    // or close before the user is done.
    b->setAutoDefault(false);
    return b;
}

template <class T> T* ny(QWidget* förälder, const char* namn)
{
    auto* w = new T(förälder);
    w->setObjectName(QString::fromUtf8(namn));
    return w;
}

} // namespace

frmutlanad::frmutlanad(QWidget* förälder)
    : QDialog(förälder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmutlånad"));
    setWindowTitle(QStringLiteral("Låna ut volym..."));
    setModal(true);

    lblsavepath = ny<QLabel>(this, "lblsavepath");
    lblsavepath->hide();
    lblfilnummer = ny<QLabel>(this, "lblfilnummer");
    lblfilnummer->hide();

    auto* allt = new QVBoxLayout(this);
    auto* förklaring = new QLabel(
        QStringLiteral("Här fyller du i information om vem som lånat filmen. Om du lånar ut den idag, kan du klicka "
                       "på knappen \"Idag\" för att automatiskt fylla i dagens datum."),
        this);
    förklaring->setWordWrap(true);
    allt->addWidget(förklaring);

    Frame1 = ny<QGroupBox>(this, "Frame1");
    Frame1->setTitle(QStringLiteral("Volymnummer: "));
    auto* g = new QGridLayout(Frame1);
    chkutlånad = ny<QCheckBox>(Frame1, "chkutlånad");
    chkutlånad->setText(QStringLiteral("Utlånad till"));
    txtutlånad_till = ny<QLineEdit>(Frame1, "txtutlånad_till");
    g->addWidget(chkutlånad, 0, 0);
    g->addWidget(txtutlånad_till, 0, 1, 1, 2);
    txtutlånaddatum = ny<QLineEdit>(Frame1, "txtutlånaddatum");
    Command3d1 = knapp(Frame1, "Command3d1", QStringLiteral("Idag"), QStringLiteral("Sätt dagens datum"));
    g->addWidget(new QLabel(QStringLiteral("Datum"), Frame1), 1, 0);
    g->addWidget(txtutlånaddatum, 1, 1);
    g->addWidget(Command3d1, 1, 2);
    txtåterlämnas = ny<QLineEdit>(Frame1, "txtåterlämnas");
    txtåterlämnas->setMaxLength(10);
    cmdåterlämnas = knapp(Frame1, "cmdåterlämnas", QStringLiteral("+7 dar"), QStringLiteral("Öka datumet med 7 dagar"));
    g->addWidget(new QLabel(QStringLiteral("Återlämnas"), Frame1), 2, 0);
    g->addWidget(txtåterlämnas, 2, 1);
    g->addWidget(cmdåterlämnas, 2, 2);
    txtanteckningar = ny<QPlainTextEdit>(Frame1, "txtanteckningar");
    txtanteckningar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtanteckningar->setTabChangesFocus(true);
    txtanteckningar->setFixedHeight(txtanteckningar->fontMetrics().lineSpacing() * 4 + 12);
    g->addWidget(new QLabel(QStringLiteral("Anteckningar"), Frame1), 3, 0, Qt::AlignTop);
    g->addWidget(txtanteckningar, 3, 1, 1, 2);
    auto* lånare = new QVBoxLayout;
    auto* lk = new QHBoxLayout;
    cmdläggtilllånare = knapp(Frame1, "cmdläggtilllånare", QStringLiteral("Lägg till"));
    cmdtabortlånare = knapp(Frame1, "cmdtabortlånare", QStringLiteral("Ta bort"));
    lk->addWidget(cmdläggtilllånare);
    lk->addWidget(cmdtabortlånare);
    lånare->addLayout(lk);
    temp_lista = ny<QListWidget>(Frame1, "temp_lista");
    temp_lista->setMinimumWidth(150);
    lånare->addWidget(temp_lista, 1);
    g->addLayout(lånare, 0, 3, 4, 1);
    g->setColumnStretch(1, 1);
    allt->addWidget(Frame1);

    allt->addWidget(new QLabel(QStringLiteral("Alla filmer på denna volym:"), this));
    combofilmer = ny<QComboBox>(this, "combofilmer");
    allt->addWidget(combofilmer);

    auto* nere = new QHBoxLayout;
    cmdtips = knapp(this, "cmdtips", QStringLiteral("Tips"));
    cmdhelp = knapp(this, "cmdhelp", QString(), QStringLiteral("Hjälp"));
    Command1 = knapp(this, "Command1", QStringLiteral("&OK"));
    Command2 = knapp(this, "Command2", QStringLiteral("&Avbryt"));
    nere->addWidget(cmdtips);
    nere->addSpacing(12);
    lägg_till_hjälp(*nere, cmdhelp);
    nere->addStretch(1);
    nere->addWidget(Command1);
    nere->addWidget(Command2);
    allt->addLayout(nere);

    // The check box starts unticked and toggled fires only on a change, so the matching disabled
    // state has to be set by hand here.
    sätt_fält_aktiva(false);

    // toggled and textChanged, unlike clicked and textEdited, also fire when code sets the widget.
    // That is how the date buttons, the lender list and Form_Activate() reach m_volym.
    connect(chkutlånad, &QCheckBox::toggled, this, [this] { chkutlånad_Click(); });
    for (QLineEdit* e : {txtutlånad_till, txtutlånaddatum, txtåterlämnas})
        enradsfält(e);
    connect(txtutlånad_till, &QLineEdit::textChanged, this, [this] { txtutlånad_till_Change(); });
    connect(txtutlånaddatum, &QLineEdit::textChanged, this, [this] { txtutlånaddatum_Change(); });
    connect(txtåterlämnas, &QLineEdit::textChanged, this, [this] { txtåterlämnas_Change(); });
    connect(txtanteckningar, &QPlainTextEdit::textChanged, this, [this] { txtanteckningar_Change(); });
    connect(Command3d1, &QPushButton::clicked, this, [this] { Command3d1_Click(); });
    connect(cmdåterlämnas, &QPushButton::clicked, this, [this] { cmdåterlämnas_Click(); });
    connect(cmdtips, &QPushButton::clicked, this, [this] { cmdtips_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(cmdläggtilllånare, &QPushButton::clicked, this, [this] { cmdläggtilllånare_Click(); });
    connect(cmdtabortlånare, &QPushButton::clicked, this, [this] { cmdtabortlånare_Click(); });
    connect(temp_lista, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* post) { temp_lista_Click(temp_lista->row(post)); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Module1::töm_volympost(m_volym);
}

// Reads into a local record first and copies it to m_volym only when the status is Aktuell, so a
// failed read leaves no half-filled record, and m_läst stays false to block Command1_Click().
bool frmutlanad::Form_Activate()
{
    visa_lånarlista(editor::lånare::läs(editor::lånare::sökväg()), -1);
    adjustSize();
    Module1::centrera_fönster(this);

    const QString sökväg = lblsavepath->text();
    m_läst = false;
    try {
        volympost v;
        Module1::töm_volympost(v);
        if (Module3::läs_volymfil(v, sökväg) != Volymstatus::Aktuell) {
            app().meddelanden().msgbox(QStringLiteral("Kan inte läsa denna fil: ") + sökväg, ui::Knappar::OK,
                                       ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
            return false;
        }
        m_volym = v;
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Fel vid läsning av fil."), QStringLiteral("Låna ut volym"));
        return false;
    }
    m_läst = true;

    Frame1->setTitle(QStringLiteral("Volymnummer: ") + lblfilnummer->text());
    // The fields take the record's values through their handlers, which store
    // them back unchanged.
    const volympost v = m_volym;
    // The values come from the copy v, because the handlers write to m_volym while the widgets are
    // being set. The tick goes first: unticking clears the text boxes, so done last it could wipe
    // what was just filled in. Only -1 counts as on loan.
    chkutlånad->setChecked(v.utlånad == -1);
    txtutlånad_till->setText(v.utlånad_till);
    txtutlånaddatum->setText(v.utlånaddatum);
    txtåterlämnas->setText(v.utlånad_återlämning);
    txtanteckningar->setPlainText(QString(v.anteckningar).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Setting the box has run txtanteckningar_Change(), which may have replaced quotes or line
    // ends. With the original put back, notes the user does not touch are saved as they were read.
    m_volym.anteckningar = v.anteckningar;
    combofilmer->clear();
    // The count comes from the file, so it is clamped before it is used to index film. With 3
    // films the entries run from "[1/3] - " with film[0] to "[3/3] - " with film[2].
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    for (int n = 1; n <= antal; ++n)
        combofilmer->addItem(QStringLiteral("[%1/%2] - ").arg(n).arg(antal) + v.film[size_t(n - 1)].filmtitel);
    combofilmer->setCurrentIndex(antal > 0 ? 0 : -1);
    return true;
}

// txtutlånad_till is not in the set: it stays usable while the volume is not on loan, since typing
// a name there ticks the box and so enables the rest.
void frmutlanad::sätt_fält_aktiva(bool på)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtutlånaddatum, txtåterlämnas, txtanteckningar, Command3d1,
                                                      cmdåterlämnas})
        w->setEnabled(på);
}

// A true result tells the calling handler to stop: setText() has already run it a second time with
// the clean text, and that inner run has stored the value.
bool frmutlanad::utan_citat(QLineEdit* ruta)
{
    const QString utan = editor::utan_citattecken(ruta->text());
    if (utan == ruta->text())
        return false;
    // Taken before setText(), which moves the cursor to the end; otherwise a quote typed in
    // mid-name would send the next letter there.
    const int markör = ruta->cursorPosition();
    ruta->setText(utan);  // runs the box's handler again with the clean text
    ruta->setCursorPosition(markör);
    return true;
}

// Unticking ends the loan by clearing the boxes: each clear() runs the box's handler, which
// empties the matching field in m_volym. The notes go too.
void frmutlanad::chkutlånad_Click()
{
    if (chkutlånad->isChecked()) {
        m_volym.utlånad = -1;
        sätt_fält_aktiva(true);
    } else {
        m_volym.utlånad = 0;
        txtutlånad_till->clear();
        txtutlånaddatum->clear();
        txtåterlämnas->clear();
        txtanteckningar->clear();
        sätt_fält_aktiva(false);
    }
}

// Name and tick follow each other: a first letter ticks the box, and deleting the last one unticks
// it, which through chkutlånad_Click() also clears the dates and notes.
void frmutlanad::txtutlånad_till_Change()
{
    if (utan_citat(txtutlånad_till))
        return;
    const QString till = txtutlånad_till->text();
    chkutlånad->setChecked(!till.isEmpty());
    m_volym.utlånad = till.isEmpty() ? 0 : -1;
    m_volym.utlånad_till = till;
}

void frmutlanad::txtutlånaddatum_Change()
{
    if (utan_citat(txtutlånaddatum))
        return;
    m_volym.utlånaddatum = txtutlånaddatum->text();
}

// The text is stored as it stands and then handed to rätta_återlämning(). When that gives back
// another form, setText() runs this handler again and the inner run stores the new form last, so
// m_volym ends up with what the box shows.
void frmutlanad::txtåterlämnas_Change()
{
    if (utan_citat(txtåterlämnas))
        return;
    m_volym.utlånad_återlämning = txtåterlämnas->text();
    const editor::Återlämningsdatum d = editor::rätta_återlämning(txtåterlämnas->text());
    QPalette p = txtåterlämnas->palette();
    // The normal colour is taken from the dialog's palette, as the box's own may still hold the
    // red from an earlier text.
    p.setColor(QPalette::Text, d.röd ? QColor(255, 0, 0) : palette().color(QPalette::Text));
    txtåterlämnas->setPalette(p);
    if (d.text != txtåterlämnas->text())
        txtåterlämnas->setText(d.text);  // runs this handler again with the written form
}

void frmutlanad::txtanteckningar_Change()
{
    const QString text = txtanteckningar->toPlainText();
    const QString utan = editor::utan_citattecken(text);
    if (utan != text) {
        // setPlainText() puts the cursor back at the start, so its place is saved and restored;
        // qMin keeps it inside the new text.
        const int markör = txtanteckningar->textCursor().position();
        txtanteckningar->setPlainText(utan);  // runs this handler again
        QTextCursor c = txtanteckningar->textCursor();
        c.setPosition(qMin(markör, int(utan.size())));
        txtanteckningar->setTextCursor(c);
        return;
    }
    // The counterpart of the replacement in Form_Activate(): the record holds CRLF, the box a bare
    // line feed.
    m_volym.anteckningar = Module2::med_crlf(text);
}

void frmutlanad::Command3d1_Click() { txtutlånaddatum->setText(editor::datumtext(editor::idag())); }

void frmutlanad::cmdåterlämnas_Click()
{
    txtåterlämnas->setText(editor::sju_dagar_senare(txtåterlämnas->text(), editor::idag()));
}

void frmutlanad::cmdtips_Click()
{
    app().meddelanden().msgbox(editor::datumtips(), ui::Knappar::OK, ui::Ikon::Information);
}

void frmutlanad::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Låna ut volym")); }

void frmutlanad::visa_lånarlista(const QStringList& namn, int vald)
{
    editor::lånarlista::visa(temp_lista, namn, vald);
}

void frmutlanad::cmdläggtilllånare_Click()
{
    editor::lånarlista::lägg_till(temp_lista, txtutlånad_till->text(), editor::lånare::Ordning::Filens);
}

void frmutlanad::cmdtabortlånare_Click()
{
    editor::lånarlista::ta_bort(temp_lista, editor::lånare::Ordning::Filens);
}

// Filling the name box also ticks the loan, through txtutlånad_till_Change(). The range check
// covers the -1 that row() gives for an item not in the list.
void frmutlanad::temp_lista_Click(int rad)
{
    if (rad >= 0 && rad < temp_lista->count())
        txtutlånad_till->setText(temp_lista->item(rad)->text());
}

// The file is written first, then the main list is updated, then the dialog closes, so a failed
// write leaves both list and dialog as they were. Fel is caught here because an exception must not
// pass out of a slot into Qt's event loop.
bool frmutlanad::Command1_Click()
{
    // Only a volume read whole may be written back.
    if (!m_läst)
        return false;
    try {
        const QString sökväg = lblsavepath->text();
        if (!Module3::spara_volymfil(m_volym, sökväg))
            return false;  // reported by the writer; the dialog stays open
        editor::uppdatera_lånerader(QFileInfo(sökväg).absolutePath(), lblfilnummer->text().toInt(), m_volym);
        accept();
        return true;
    } catch (const Fel& fel) {
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ") +
                                       QString::number(fel.nummer),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
        return false;
    }
}

void frmutlanad::Command2_Click() { reject(); }

namespace editor {

void uppdatera_lånerader(const QString& mapp, int nr, const volympost& v)
{
    Filmlistvy* vy = finns_filmlistvy();
    if (!vy || nr <= 0)
        return;
    // Both paths are made absolute and cleaned, so a trailing slash or a ".." in one of them does
    // not make the same folder look different.
    if (QDir::cleanPath(QDir(mapp).absolutePath()) != QDir::cleanPath(QDir(app().aktuell_filmlistmapp).absolutePath()))
        return;
    auto bilder = [](const filmpost& f) {
        return !f.bildsökväg1.isEmpty() || !f.bildsökväg2.isEmpty() || !f.bildsökväg3.isEmpty();
    };
    bool volymen_har_bilder = false;
    for (int j = 0; j < qBound(0, int(v.filmantal), k_max_filmer); ++j)
        volymen_har_bilder = volymen_har_bilder || bilder(v.film[size_t(j)]);
    Filmlistmodell& m = *vy->modell;
    for (int r = 0; r < m.radantal(); ++r) {
        const listview::Listrad& rad = m.rad(r);
        bool ok = false;
        // Compared as numbers, so "0012" matches 12. The loop goes on after a match, as a volume
        // can have several rows.
        if (rad.kolumntext(0).toInt(&ok) != nr || !ok)
            continue;
        QStringList kolumner = rad.kolumner();
        if (kolumner.size() > 2)
            kolumner[2] = låntext(v);
        // A loan outranks pictures. For a volume at home, a row with a film number looks at that
        // film alone: number 2 checks film[1]. A row without that column, or with a number outside
        // 1 to k_max_filmer, shows whether any film in the volume has a picture.
        int ikon = listview::IkonUtlanad;
        if (v.utlånad != -1) {
            bool har = volymen_har_bilder;
            if (kolumner.size() > listview::k_filmnrkolumn) {
                const int film = kolumner[listview::k_filmnrkolumn].toInt();
                if (film >= 1 && film <= k_max_filmer)
                    har = bilder(v.film[size_t(film - 1)]);
            }
            ikon = har ? listview::IkonBilder : listview::IkonNeutral;
        }
        m.ersätt_rad(r, listview::Listrad(kolumner, ikon));
    }
}

// The labels have to be filled before Form_Activate(), which reads them. False covers both a
// volume that could not be shown and a dialog closed without saving.
bool visa_lånedialog(const QString& sökväg, const QString& volymnr)
{
    frmutlanad f(app().kommandon().kör(kommando::huvudfönstret));
    f.lblsavepath->setText(sökväg);
    f.lblfilnummer->setText(volymnr);
    if (!f.Form_Activate())
        return false;
    return app().meddelanden().kör_modalt(f) == QDialog::Accepted;
}

void låna_ut_markerad_volym()
{
    const QString nr = finns_filmlistvy() ? filmlistvy().markerad_rad_text() : QString();
    if (nr.isEmpty()) {
        app().meddelanden().msgbox(
            QStringLiteral("Ingen volym markerad.\nDu måste markera en volym för att låna ut den!"), ui::Knappar::OK,
            ui::Ikon::Utrop);
        return;
    }
    // The row text serves as both file name and number: "0012" gives 0012.flm. The folder is
    // joined without a separator, so it has to end with one.
    visa_lånedialog(app().aktuell_filmlistmapp + nr + QStringLiteral(".flm"), nr);
}

} // namespace editor
