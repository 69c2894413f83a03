/*
 * Adds many volumes to the current film list in one go, from titles typed in the window or read
 * from a text file. cmdok_Click() turns either source into lines, fills an Importval with the
 * numbering and any advanced settings, and runs Import behind a progress box. During the run the
 * import calls back to ask about volumes that already exist. The result fills the two logs, and
 * m_importerat records that the main list needs a reload, which done() makes once as the window
 * closes. The field list and separator can be kept in a file in the film list's folder.
 */
#include "frmimport1.h"
#include "sparsteg.h"

#include "exchange/import.h"
#include "core/app.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/text.h"
#include "core/ui/fonster.h"
#include "core/ui/forloppsruta.h"
#include "core/ui/ikoner.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "valuelists/datafalt.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

using namespace exchange;
using twips::tw;

namespace {

// Window sizes in twips, 1440 to an inch. At 96 dpi 15 twips make a pixel, so the narrow window is
// 301 pixels wide, the wide one 710, and both are 423 high.
constexpr double k_smal = 4515;
constexpr double k_bred = 10650;
constexpr double k_höjd = 6345;

const QString k_rubrik = QStringLiteral("Import/snabbinmatning");
const QString k_crlf = QStringLiteral("\r\n");

QPlainTextEdit* loggruta(const char* namn)
{
    auto* t = namngiven(new QPlainTextEdit, namn);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

Fälttitlar aktuella_titlar()
{
    // The caller gets a function and not a table, so each title is looked up when it is asked for.
    // The leading :: picks the function in the global namespace.
    return [](int nr) { return ::fälttitel(nr); };
}

void meddela(const QString& text, ui::Ikon ikon = ui::Ikon::Ingen, const QString& titel = QString())
{
    app().meddelanden().msgbox(text, ui::Knappar::OK, ikon, titel);
}

} // namespace

frmimport1::frmimport1(QWidget* förälder)
    : Upptagetfonster(förälder)
{
    setObjectName(QStringLiteral("frmimport1"));
    setWindowTitle(k_rubrik);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // ---- Left part ----
    auto* vänster = new QWidget;
    // The options' long captions wrap in the narrow window: each is a label
    // beside its button, and a click on the label chooses the option.
    const std::array<QString, 2> valtexter = {
        QStringLiteral("Mata in titlarna på de filmer du vill lägga till i filmlistan"),
        QStringLiteral("Eller ange textfil med filmtitlarna")};
    // The index is shared: optval[i], m_valetiketter[i] and valrader[i] belong to the same option,
    // 0 for typed titles and 1 for the file. eventFilter() and optval_Click() rely on it.
    std::array<QHBoxLayout*, 2> valrader{};
    for (size_t i = 0; i < 2; ++i) {
        optval[i] = new QRadioButton;
        optval[i]->setObjectName(QStringLiteral("optval%1").arg(i));
        optval[i]->setAccessibleName(valtexter[i]);
        auto* etikett = new QLabel(valtexter[i]);
        etikett->setObjectName(QStringLiteral("lblval%1").arg(i));
        etikett->setWordWrap(true);
        etikett->installEventFilter(this);
        m_valetiketter[i] = etikett;
        valrader[i] = new QHBoxLayout;
        valrader[i]->addWidget(optval[i], 0, Qt::AlignTop);
        valrader[i]->addWidget(etikett, 1);
    }
    txtfilmer = namngiven(new QPlainTextEdit, "txtfilmer");
    txtfilmer->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtfilmer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtfilmer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtfil = namngiven(new QLineEdit, "txtfil");
    cmdfil = namngiven(new QToolButton, "cmdfil");
    cmdfil->setIcon(frmikoner::bild(QStringLiteral("öppnafilmlista")));
    cmdfil->setToolTip(QStringLiteral("Välj textfil"));
    // The numbering buttons sit in a group box of their own. Qt makes radio buttons with the same
    // parent exclude each other, so these two do not disturb the choice between typed titles and
    // file.
    auto* ramnr = new QGroupBox(QStringLiteral("Kassettnummer"));
    optnr_första = namngiven(new QRadioButton(QStringLiteral("Spara på första lediga nummer")), "optnr_första");
    optnr_högsta = namngiven(new QRadioButton(QStringLiteral("Utgå ifrån det högsta numret i filmlistan")), "optnr_högsta");
    {
        auto* l = new QVBoxLayout(ramnr);
        l->setContentsMargins(4, 4, 2, 4);
        l->addWidget(optnr_första);
        l->addWidget(optnr_högsta);
    }
    Picture1 = namngiven(new QFrame, "Picture1");
    Picture1->setAutoFillBackground(true);
    {
        QPalette p = Picture1->palette();
        p.setColor(QPalette::Window, QColor(0, 192, 192));
        Picture1->setPalette(p);
    }
    cmdhelp = new QToolButton;
    {
        auto* l = new QHBoxLayout(Picture1);
        l->setContentsMargins(4, 2, 4, 2);
        lägg_till_hjälp(*l, cmdhelp);
        l->addStretch();
    }
    // The label comes from lägg_till_hjälp() and becomes a child of Picture1 through the layout,
    // so it can be found only after that call. The test covers the case that there is none.
    if (auto* etikett = Picture1->findChild<QLabel*>())
        etikett->setObjectName(QStringLiteral("Label11"));
    cmdavancerat = namngiven(new QPushButton(QStringLiteral("Avancerat >>")), "cmdavancerat");
    Image1 = namngiven(new QLabel, "Image1");
    Image1->setPixmap(frmikoner::bild(QStringLiteral("filmremsa")).pixmap(32, 32));
    cmdavbryt = namngiven(new QPushButton(QStringLiteral("&Stäng")), "cmdavbryt");
    {
        QFont f = cmdavbryt->font();
        f.setBold(true);
        cmdavbryt->setFont(f);
    }
    cmdok = namngiven(new QPushButton(QStringLiteral("Utför")), "cmdok");
    {
        auto* l = new QVBoxLayout(vänster);
        l->setContentsMargins(0, 0, 0, 0);
        l->addLayout(valrader[0]);
        l->addWidget(txtfilmer, 1);
        l->addLayout(valrader[1]);
        auto* fil = new QHBoxLayout;
        fil->addWidget(txtfil, 1);
        fil->addWidget(cmdfil);
        l->addLayout(fil);
        l->addWidget(ramnr);
        auto* mitt = new QHBoxLayout;
        mitt->addWidget(Picture1);
        mitt->addStretch();
        mitt->addWidget(cmdavancerat);
        l->addLayout(mitt);
        auto* nedre = new QHBoxLayout;
        nedre->addWidget(Image1);
        nedre->addStretch();
        nedre->addWidget(cmdavbryt);
        nedre->addWidget(cmdok);
        l->addLayout(nedre);
    }

    // ---- Right part ----
    m_höger = new QWidget;
    chkavancerad = namngiven(new QCheckBox(QStringLiteral("Aktivera avancerad")), "chkavancerad");
    frame_avancerad = namngiven(new QGroupBox, "frame_avancerad");
    listfält = namngiven(new QListWidget, "listfält");
    listfält->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdordningupp = namngiven(new QPushButton(QStringLiteral("Flytta upp")), "cmdordningupp");
    cmdordningner = namngiven(new QPushButton(QStringLiteral("Flytta ner")), "cmdordningner");
    cmdtabort = namngiven(new QPushButton(QStringLiteral("Ta bort")), "cmdtabort");
    cmdåterställ = namngiven(new QPushButton(QStringLiteral("Återställ")), "cmdåterställ");
    txtskiljetecken = namngiven(new QLineEdit, "txtskiljetecken");
    cmdavanceradspara = namngiven(new QPushButton(QStringLiteral("Spara")), "cmdavanceradspara");
    cmdavanceradladda = namngiven(new QPushButton(QStringLiteral("Ladda")), "cmdavanceradladda");
    {
        auto* l = new QGridLayout(frame_avancerad);
        l->addWidget(listfält, 0, 0, 6, 1);
        l->addWidget(cmdordningupp, 0, 1);
        l->addWidget(cmdordningner, 1, 1);
        l->addWidget(cmdtabort, 2, 1);
        l->addWidget(cmdåterställ, 3, 1);
        l->setRowStretch(4, 1);
        auto* sep = new QHBoxLayout;
        sep->addWidget(namngiven(new QLabel(QStringLiteral("Skiljetecken:")), "Label3"));
        sep->addWidget(txtskiljetecken);
        l->addLayout(sep, 6, 0);
        auto* fil = new QHBoxLayout;
        fil->addWidget(cmdavanceradspara);
        fil->addWidget(cmdavanceradladda);
        l->addLayout(fil, 6, 1);
        l->setColumnStretch(0, 1);
    }
    auto* ramlogg = new QGroupBox;
    logfel = loggruta("logfel");
    loginfo = loggruta("loginfo");
    cmdsparalogg = namngiven(new QPushButton(QStringLiteral("Spara logg till klippboken")), "cmdsparalogg");
    {
        auto* l = new QGridLayout(ramlogg);
        l->addWidget(namngiven(new QLabel(QStringLiteral("Fel-logg:")), "Label1"), 0, 0);
        l->addWidget(namngiven(new QLabel(QStringLiteral("Info-logg:")), "Label2"), 0, 1);
        l->addWidget(logfel, 1, 0);
        l->addWidget(loginfo, 1, 1);
        l->addWidget(cmdsparalogg, 2, 0, 1, 2, Qt::AlignRight);
    }
    {
        auto* l = new QVBoxLayout(m_höger);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(chkavancerad);
        l->addWidget(frame_avancerad, 3);
        l->addWidget(ramlogg, 2);
    }

    // Enter in a text field must not press a button: QDialog makes push buttons auto-default, and
    // one of these starts the import.
    for (QPushButton* b : {cmdavancerat, cmdavbryt, cmdok, cmdordningupp, cmdordningner, cmdtabort, cmdåterställ,
                           cmdavanceradspara, cmdavanceradladda, cmdsparalogg})
        b->setAutoDefault(false);

    auto* huvud = new QHBoxLayout(this);
    huvud->setContentsMargins(6, 6, 6, 6);
    huvud->setSpacing(10);
    // The left part keeps the narrow window's width when the window widens.
    vänster->setFixedWidth(tw(k_smal) - 12);
    huvud->addWidget(vänster);
    huvud->addWidget(m_höger, 1);

    // clicked answers the user and click(), but not setChecked(), so optval_Click() can set the
    // button without calling itself again. For the same reason the opening code below has to call
    // it directly.
    connect(optval[0], &QRadioButton::clicked, this, [this] { optval_Click(0); });
    connect(optval[1], &QRadioButton::clicked, this, [this] { optval_Click(1); });
    connect(cmdfil, &QToolButton::clicked, this, [this] { cmdfil_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(cmdavancerat, &QPushButton::clicked, this, [this] { cmdavancerat_Click(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cmdavbryt, &QPushButton::clicked, this, [this] { cmdavbryt_Click(); });
    connect(cmdsparalogg, &QPushButton::clicked, this, [this] { cmdsparalogg_Click(); });
    connect(chkavancerad, &QCheckBox::clicked, this, [this] { chkavancerad_Click(); });
    connect(cmdåterställ, &QPushButton::clicked, this, [this] { cmdåterställ_Click(); });
    connect(cmdordningupp, &QPushButton::clicked, this, [this] { cmdordningupp_Click(); });
    connect(cmdordningner, &QPushButton::clicked, this, [this] { cmdordningner_Click(); });
    connect(cmdtabort, &QPushButton::clicked, this, [this] { cmdtabort_Click(); });
    connect(cmdavanceradspara, &QPushButton::clicked, this, [this] { cmdavanceradspara_Click(); });
    connect(cmdavanceradladda, &QPushButton::clicked, this, [this] { cmdavanceradladda_Click(); });

    // Opening: narrow, typed titles, first free number, the advanced part off.
    optval[0]->setChecked(true);
    optval_Click(0);
    optnr_första->setChecked(true);
    txtskiljetecken->setText(QStringLiteral(";"));
    frame_avancerad->setEnabled(false);
    // Disabled on its own account and not just through the frame: enabling the frame later leaves
    // it off until chkavancerad_Click() finds a saved file or a save is made.
    cmdavanceradladda->setEnabled(false);
    sätt_bredd(false);
    Module1::centrera_fönster(this);
}

bool frmimport1::eventFilter(QObject* o, QEvent* e)
{
    // click() acts like a press on the button itself: it checks it and emits clicked, which leads
    // to optval_Click(). The event is not swallowed but goes on to the base class.
    if (e->type() == QEvent::MouseButtonRelease)
        for (size_t i = 0; i < 2; ++i)
            if (o == m_valetiketter[i] && optval[i]->isEnabled())
                optval[i]->click();
    return Upptagetfonster::eventFilter(o, e);
}

// ---- Width -------------------------------------------------------------------------

bool frmimport1::bred() const { return m_höger->isVisibleTo(this); }

void frmimport1::sätt_bredd(bool bred)
{
    m_höger->setVisible(bred);
    // The size is minimum and maximum at once, so the user cannot drag the window wider, and each
    // switch has to set it again.
    setFixedSize(tw(bred ? k_bred : k_smal), tw(k_höjd));
}

void frmimport1::cmdavancerat_Click()
{
    // The button's caption is the state, so the text compared here has to match exactly what the
    // constructor and the else branch set.
    if (cmdavancerat->text() == u"Avancerat >>") {
        cmdavancerat->setText(QStringLiteral("Avancerat <<"));
        // The default fields are filled in only when the list is empty; folding the part in and
        // out again keeps the user's order.
        if (listfält->count() == 0)
            cmdåterställ_Click();
        sätt_bredd(true);
    } else {
        cmdavancerat->setText(QStringLiteral("Avancerat >>"));
        sätt_bredd(false);
    }
}

// ---- Input ---------------------------------------------------------------------------

void frmimport1::optval_Click(int index)
{
    optval[size_t(index)]->setChecked(true);
    txtfilmer->setEnabled(index == 0);
    txtfil->setEnabled(index == 1);
}

void frmimport1::cmdfil_Click()
{
    const QString fil = openfile::välj_fil(QStringLiteral("*.txt"), false, false, QString());
    if (!fil.isEmpty())
        txtfil->setText(fil);
}

void frmimport1::cmdhelp_Click() { openfile::visa_hjälp(k_rubrik); }

// ---- The import ----------------------------------------------------------------------

void frmimport1::cmdok_Click()
{
    // The logs are emptied before the input is checked, so a refused attempt does not leave the
    // logs of an earlier run standing.
    m_fellogg.clear();
    m_infologg.clear();
    visa_loggar();

    QStringList rader;
    if (optval[0]->isChecked()) {
        const QString text = txtfilmer->toPlainText();
        // The vägran functions give the text of a refusal, or an empty string when the input will
        // do.
        if (const QString nej = Import::vägran_titlar(text); !nej.isEmpty()) {
            meddela(nej);
            return;
        }
        rader = Import::rader_ur_text(text);
    } else {
        const QString fil = txtfil->text();
        if (const QString nej = Import::vägran_fil(fil); !nej.isEmpty()) {
            meddela(nej);
            return;
        }
        try {
            // A file can be turned down in three places: by its name above, while it is read
            // (in.vägran or a thrown Fel), and by vägran_rader() once the lines are there. Each of
            // them returns before Import::kör() has been called.
            Import::Filrader in = Import::rader_ur_fil(fil);
            if (!in.vägran.isEmpty()) {
                meddela(in.vägran, ui::Ikon::Utrop);
                return;
            }
            rader = std::move(in.rader);
        } catch (const Fel& f) {
            Module1::visa_felmeddelande(f, QStringLiteral("Textfilen kunde inte läsas:\n") + fil,
                                        QStringLiteral("Import/snabbinmatning, läs textfil"));
            return;
        }
        if (const QString nej = Import::vägran_rader(rader); !nej.isEmpty()) {
            meddela(nej, ui::Ikon::Utrop);
            return;
        }
    }

    Importval val;
    val.mapp = app().aktuell_filmlistmapp;
    val.numrering = optnr_högsta->isChecked() ? Numrering::Högsta : Numrering::FörstaLediga;
    val.titlar = aktuella_titlar();
    // The tick decides, not the width of the window: the advanced settings apply even if the right
    // part has been folded in again. The fields are passed on in the order the list shows.
    if (chkavancerad->isChecked()) {
        if (const QString nej = Import::vägran_skiljetecken(txtskiljetecken->text()); !nej.isEmpty()) {
            meddela(nej);
            return;
        }
        val.avancerad = true;
        val.skiljetecken = txtskiljetecken->text();
        for (int i = 0; i < listfält->count(); ++i)
            val.fält << listfält->item(i)->text();
    }
    // The question names one volume; "Ja till alla" and "Nej till alla" answer
    // it for every later line whose volume exists, and the import keeps that answer.
    val.befintlig = [this](int nr, const QString&) {
        // förlopp is set just before the import starts and cleared when it ends, so it points at
        // the progress box whenever this question is asked. undan lasts until the question has
        // been answered.
        const Förloppsruta::Undan undan(förlopp);
        const ui::Svar s = app().meddelanden().msgbox(
            QStringLiteral("Volym %1 finns redan i filmlistan.\nVill du ersätta den?\n\n"
                           "Ja ersätter volymen, Nej hoppar över raden och Avbryt avslutar inmatningen. "
                           "Ja till alla och Nej till alla gör likadant med alla volymer i inmatningen som redan finns.")
                .arg(volymnummer_text(nr)),
            ui::Knappar::JaNejFörAllaAvbryt, ui::Ikon::Fråga, k_rubrik, 3);
        switch (s) {
        case ui::Svar::Ja: return Befintlig::Ersätt;
        case ui::Svar::JaTillAlla: return Befintlig::ErsättAlla;
        case ui::Svar::Nej: return Befintlig::Hoppa;
        case ui::Svar::NejTillAlla: return Befintlig::HoppaAlla;
        default: break;
        }
        // An answer other than the four above, such as Avbryt, ends the import.
        return Befintlig::Avbryt;
    };

    Importresultat r;
    {
        // ruta is made before slut and so destroyed after it: förlopp is cleared while the box
        // still exists and is not left pointing at a dead one. The guard also runs if kör()
        // throws, so the window does not stay busy with cmdok disabled.
        Förloppsruta ruta(this, QStringLiteral("Lägger in volymer..."));
        förlopp = &ruta;
        m_upptagen = true;
        cmdok->setEnabled(false);
        const auto slut = qScopeGuard([this] {
            förlopp = nullptr;
            m_upptagen = false;
            cmdok->setEnabled(true);
        });
        // val is given away here and must not be used after this line.
        r = Import(std::move(val)).kör(rader, ruta.framsteg());
    }

    m_infologg = exchange::infologg(r);
    m_fellogg = exchange::fellogg(r);
    visa_loggar();

    // Volumes written change the main list even when the import stopped.
    if (!r.skrivna.isEmpty())
        m_importerat = true;
    // A stop with a text of its own ends here with that text instead of the summary from
    // klartext().
    if (!r.stopptext.isEmpty()) {
        meddela(r.stopptext, ui::Ikon::Utrop, QStringLiteral("Meddelande"));
        return;
    }
    // A run that was not cancelled counts as an import even if r.skrivna is empty; a cancelled one
    // counts only through the test on r.skrivna above.
    if (!r.avbruten)
        m_importerat = true;
    meddela(klartext(r), ui::Ikon::Utrop);
}

void frmimport1::visa_loggar()
{
    // The boxes show what Module2::utan_crlf() returns, while the members keep the logs as they
    // came, for cmdsparalogg_Click() to copy.
    logfel->setPlainText(Module2::utan_crlf(m_fellogg));
    loginfo->setPlainText(Module2::utan_crlf(m_infologg));
}

void frmimport1::cmdsparalogg_Click()
{
    const QString text = QStringLiteral("FEL-LOGG") + k_crlf + m_fellogg + k_crlf + k_crlf + QStringLiteral("INFO-LOGG")
                         + k_crlf + k_crlf + m_infologg;
    systemtjanst::sätt_urklipp_text(text);
}

// ---- Closing -------------------------------------------------------------------------

void frmimport1::cmdavbryt_Click() { reject(); }

void frmimport1::done(int r)
{
    // accept(), reject() and the close button all end in done(), so this one test keeps the window
    // open while the import runs.
    if (upptagen())
        return;
    // m_laddad is set before the reload, so the reload runs once even if done() is called again
    // during it. The window is hidden first and does not stand in front of the list meanwhile.
    if (m_importerat && !m_laddad) {
        m_laddad = true;
        hide();
        Module1::ladda_om_från_mappen();
    }
    Upptagetfonster::done(r);
}

// ---- The field list ------------------------------------------------------------------

QString frmimport1::importlistfil() const { return app().aktuell_filmlistmapp + k_importlistfil; }

void frmimport1::chkavancerad_Click()
{
    const bool på = chkavancerad->isChecked();
    frame_avancerad->setEnabled(på);
    // The load button lies inside the frame, so it works only when the frame is enabled and it has
    // been enabled itself, which happens here if the film list already has a saved file.
    if (på && QFileInfo::exists(importlistfil()))
        cmdavanceradladda->setEnabled(true);
}

void frmimport1::cmdåterställ_Click()
{
    listfält->clear();
    listfält->addItems(standardfält(aktuella_titlar()));
}

void frmimport1::flytta(int steg)
{
    const int i = listfält->currentRow();
    // The bounds are tested before the item is taken out. With 5 rows, row 4 down gives 5 and row
    // 0 up gives -1, and both are refused. No current row is -1, which a step down would turn into
    // 0, so i has a test of its own.
    const int mål = i + steg;
    if (i < 0 || mål < 0 || mål >= listfält->count())
        return;
    // takeItem() hands the item over and closes the gap, and insertItem() counts in the shortened
    // list. When row 2 moves down, the old row 3 becomes row 2, and inserting at 3 puts the item
    // behind it.
    QListWidgetItem* post = listfält->takeItem(i);
    listfält->insertItem(mål, post);
    listfält->setCurrentRow(mål);
}

void frmimport1::cmdordningupp_Click() { flytta(-1); }

void frmimport1::cmdordningner_Click() { flytta(1); }

void frmimport1::cmdtabort_Click()
{
    QListWidgetItem* aktuell = listfält->currentItem();
    if (!aktuell || är_titelfält(aktuell->text(), aktuella_titlar()))
        return;
    // Goes from the bottom up, since each removal renumbers the rows below it. takeItem() gives up
    // ownership, so the item has to be deleted here.
    for (int i = listfält->count() - 1; i >= 0; --i)
        if (listfält->item(i)->isSelected())
            delete listfält->takeItem(i);
}

void frmimport1::cmdavanceradspara_Click()
{
    const QString fil = importlistfil();
    Importlista lista;
    lista.skiljetecken = txtskiljetecken->text();
    for (int i = 0; i < listfält->count(); ++i)
        lista.fält << listfält->item(i)->text();
    try {
        spara_importlista(fil, lista);
    } catch (const Fel& f) {
        // After a failed save an earlier file may still be in place and can be loaded, so the
        // button follows what is on disk.
        cmdavanceradladda->setEnabled(QFileInfo::exists(fil));
        Module1::visa_skrivfel(f, fil, QStringLiteral("Import/snabbinmatning, spara"));
        return;
    }
    cmdavanceradladda->setEnabled(true);
    meddela(QStringLiteral("Inställningarna sparade för den aktuella filmlistan!"));
    Module1::kopiera_till_backup(fil);
}

void frmimport1::cmdavanceradladda_Click()
{
    const QString fil = importlistfil();
    if (!QFileInfo::exists(fil)) {
        meddela(QStringLiteral("Kunde inte hitta fil!"), ui::Ikon::Utrop);
        return;
    }
    // The file is read into lista before the window is changed, so a failure leaves the fields and
    // the separator as they were.
    Importlista lista;
    try {
        lista = läs_importlista(fil);
    } catch (const Fel& f) {
        Module1::visa_felmeddelande(f, QStringLiteral("Importlistan kunde inte läsas."),
                                    QStringLiteral("Import/snabbinmatning, ladda"));
        return;
    }
    listfält->clear();
    txtskiljetecken->setText(lista.skiljetecken);
    listfält->addItems(lista.fält);
}

// ---- Opening ---------------------------------------------------------------------------

void frmimport1::visa()
{
    // f is destroyed when visa() returns, so the logs and an unsaved field order last only as long
    // as the window.
    frmimport1 f(app().kommandon().kör(kommando::huvudfönstret));
    app().meddelanden().kör_modalt(f);
}
