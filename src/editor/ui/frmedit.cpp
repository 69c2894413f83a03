// The editor window: construction, field binding and text rules, keys, closing,
// the window position, the value lists and the data-field settings.
#include "frmedit.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/volympost.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/kommandon.h"
#include "core/postfil.h"
#include "core/textfil.h"
#include "core/ui/fonster.h"
#include "core/ui/kommandoknapp.h"
#include "core/ui/openfile.h"
#include "editor/bandtid.h"
#include "editor/redigerartext.h"
#include "editor/textregler.h"
#include "editor/volymnummer.h"
#include "listview/ui/frmkassettnr.h"
#include "core/meddelanden.h"
#include "platform/twips.h"
#include "valuelists/datafalt.h"
#include "valuelists/ui/frmsetup_datafalt.h"
#include "valuelists/vardelistor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString k_positionsfil = QStringLiteral("edit_position.ini");

// The rating entries by the rating style, and the empty seventh entry.
QStringList betygslista(bool nummerbetyg)
{
    if (nummerbetyg)
        return {QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                QStringLiteral("4"), QStringLiteral("5"), QString()};
    return {QStringLiteral("Usel"), QStringLiteral("Dålig"), QStringLiteral("Godkänd"), QStringLiteral("Bra"),
            QStringLiteral("Mycket bra"), QStringLiteral("Mästerverk"), QString()};
}

bool är_enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

} // namespace

frmedit::frmedit() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmedit"));
    setModal(true);
    bygg_kontroller();
    bygg_verktygsrad();
    bygg_menyer();

    // Commands whose windows come with later parts of the program: they stay
    // disabled until those parts wire them.
    for (QObject* o : std::initializer_list<QObject*>{
             Command3, Command19, cmdläggtillnamn, cmdläggtillnamn_auto, cmdpersbilder, cmdfilmlänk,
             cmdfilmlänkedit, cmdfilmlänkradera, cmdhämtabild[0], cmdhämtabild[1], cmdhämtabild[2],
             Command8, cmdvisabilder, cmdlänkar_läggtill, cmdlänkar_öppna, cmdlänk_ändra, cmdlänk_tabort,
             cmdlänk_hämta, cmdtabort, mnukopieraspecial, mnuklistrainspecial, mnutabortluckor,
             mnufilmordning, mnutabort})
        m_väntande.insert(o);
    for (QObject* o : std::as_const(m_väntande)) {
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(false);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(false);
    }
    m_anteckningar = {txtfilmövrigt, txtövrigt, txtövrigt2};

    ladda_lånare();

    // Today's date in both forms, taken once.
    const QDate idag = QDate::currentDate();
    for (QComboBox* c : {txtköpdatum, txtseddatum})
        c->addItems({idag.toString(QStringLiteral("yyyy-MM-dd")), idag.toString(QStringLiteral("yyyy.MM.dd"))});
    for (QComboBox* c : {txtköpdatum, txtseddatum})
        c->setEditText(QString());

    for (int i = 1; i <= k_max_filmer; ++i)
        combofilmantal->addItem(QString::number(i));
    combofilmantal->setCurrentIndex(0);
    SSTab_film->setCurrentIndex(5);
    combohastighet->addItems({QStringLiteral("SP"), QStringLiteral("LP"), QString()});
    combohastighet->setCurrentIndex(-1);
    combofilmnr->addItem(editor::k_generell_info);
    for (int n = 1; n <= k_max_filmer; ++n)
        combofilmnr->addItem(QString::number(n) + QStringLiteral(" - "));
    combofilmnr->setCurrentIndex(0);
    update_kategorier();
    combobetyg->setCurrentIndex(-1);
    tillämpa_datafält();

    koppla_fält();
    koppla_tangenter();
    koppla_utlåning();
    bygg_imdbmeny();

    // The data-field settings and the value lists in effect follow at once.
    Datafalt& d = app().del<Datafalt>();
    connect(&d, &Datafalt::titel_andrad, this, [this](int n) { datafält_titel(n); });
    connect(&d, &Datafalt::faltflagga_andrad, this, [this](int k) { datafält_fältflagga(k); });
    connect(&d, &Datafalt::elementflagga_andrad, this, [this](int k) { datafält_elementflagga(k); });
    connect(&värdelistor(), &Vardelistor::listor_andrade, this, [this] { update_kategorier(); });

    adjustSize();
    Module1::centrera_fönster(this);
    ladda_fönsterposition();
    setWindowTitle(QString());
    // The value-list keys, completion, links, film order and copies hook in here.
    app().kommandon().kör(kommando::koppla_redigerartillägg, static_cast<QObject*>(this));
}

frmedit::~frmedit()
{
    if (m_filter_installerat)
        qApp->removeEventFilter(this);
}

volympost& frmedit::post() const { return app().aktuell_volympost; }

void frmedit::markera_film() { film_ändrad[size_t(qBound(0, aktuell_film, k_max_filmer - 1))] = -1; }

bool frmedit::ändrad() const
{
    if (volym_ändrad != 0)
        return true;
    for (int f : film_ändrad)
        if (f != 0)
            return true;
    return false;
}

void frmedit::rensa_ändringar()
{
    volym_ändrad = 0;
    film_ändrad.fill(0);
}

void frmedit::släpp_väntande(QObject* o)
{
    m_väntande.remove(o);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(true);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(true);
}

void frmedit::visa_posten_igen()
{
    {
        const QSignalBlocker tyst(combofilmnr);
        for (int n = 1; n <= k_max_filmer && n < combofilmnr->count(); ++n)
            combofilmnr->setItemText(n, editor::sidtext_vid_öppning(n, post().film[size_t(n - 1)]));
    }
    visa_filmknappar();
    välj_sida(combofilmnr->currentIndex());
}

void frmedit::sätt_aktiv(QWidget* w, bool på)
{
    if (w && !m_väntande.contains(w))
        w->setEnabled(på);
}

void frmedit::sätt_aktiv(QAction* a, bool på)
{
    if (a && !m_väntande.contains(a))
        a->setEnabled(på);
}

// ---------------------------------------------------------------------------
// Field access

QString frmedit::text_i(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
        // Line breaks are stored as CR LF, as the files hold them.
        QString text = t->toPlainText();
        text.replace(u'\n', QStringLiteral("\r\n"));
        return text;
    }
    return QString();
}

void frmedit::sätt_text(QWidget* w, const QString& text)
{
    // The change handler stores the text as given, not as the field shows it
    // (a box of several lines shows CR LF as one line break).
    const QPointer<QWidget> förra_fält = m_kodfält;
    const QString förra_text = m_kodtext;
    m_kodfält = w;
    m_kodtext = text;
    ++m_kod;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        if (text_i(t) != text)
            t->setPlainText(text);
    }
    --m_kod;
    m_kodfält = förra_fält;
    m_kodtext = förra_text;
}

// ---------------------------------------------------------------------------
// Binding

void frmedit::bind_text(const Textbindning& b)
{
    m_bindningar.push_back(b);
    const Textbindning kopia = b;
    if (auto* e = qobject_cast<QLineEdit*>(b.kontroll)) {
        connect(e, &QLineEdit::textChanged, this, [this, kopia] { lagra(kopia); });
        if (b.regler != Regler::Inga)
            connect(e, &QLineEdit::textEdited, this, [this, kopia] { tillämpa_regler(kopia.kontroll, kopia.regler); });
    } else if (auto* c = qobject_cast<QComboBox*>(b.kontroll)) {
        connect(c, &QComboBox::editTextChanged, this, [this, kopia] { lagra(kopia); });
        if (b.regler != Regler::Inga && c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::textEdited, this,
                    [this, kopia] { tillämpa_regler(kopia.kontroll, kopia.regler); });
        connect(c, &QComboBox::activated, this, [this, kopia] { listval(kopia); });
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(b.kontroll)) {
        connect(t, &QPlainTextEdit::textChanged, this, [this, kopia] {
            if (kopia.regler != Regler::Inga && m_kod == 0 && m_i_regel == 0)
                tillämpa_regler(kopia.kontroll, kopia.regler);
            lagra(kopia);
        });
    }
}

void frmedit::lagra(const Textbindning& b)
{
    const QString text = m_kod > 0 && b.kontroll == m_kodfält ? m_kodtext : text_i(b.kontroll);
    if (b.volymfält) {
        post().*(b.volymfält) = text;
        markera_volym();
    } else if (b.filmfält) {
        post().film[size_t(qBound(0, aktuell_film, k_max_filmer - 1))].*(b.filmfält) = text;
        markera_film();
    }
    if (b.kontroll == txtfilmtitel)
        txtfilmtitel_Change();
    else if (b.kontroll == txtutlånad_till)
        txtutlånad_till_Change();
    else if (b.kontroll == txtutlånaddatum)
        txtutlånaddatum_Change();
    else if (b.kontroll == txtutlånad_återlämning)
        txtutlånad_återlämning_Change();
}

// The rules act on the field whose text changed, whatever has the focus.
void frmedit::tillämpa_regler(QWidget* w, Regler r)
{
    if (r == Regler::Inga || m_i_regel > 0)
        return;
    QString text = text_i(w);
    int markör = 0;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        markör = e->cursorPosition();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        markör = c->lineEdit()->cursorPosition();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        markör = t->textCursor().position();
    const QString före = text;
    const bool versal = app().inställningar.inledande_versal == 1;
    auto citat = [&] { editor::ersätt_citattecken(text, markör); };
    auto versaler = [&] { editor::inled_med_versal(text, markör, versal); };
    if (r == Regler::Citat) {
        citat();
    } else if (r == Regler::CitatVersal) {
        citat();
        versaler();
    } else {
        versaler();
        citat();
    }
    if (text == före)
        return;
    ++m_i_regel;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(markör);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(text);
        if (c->lineEdit())
            c->lineEdit()->setCursorPosition(markör);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setPlainText(text);
        QTextCursor k = t->textCursor();
        k.setPosition(qMin(markör, int(text.size())));
        t->setTextCursor(k);
    }
    --m_i_regel;
}

void frmedit::listval(const Textbindning& b)
{
    auto* c = qobject_cast<QComboBox*>(b.kontroll);
    if (!c)
        return;
    if (b.val == Val::MedRegler) {
        tillämpa_regler(c, b.regler);
    } else if (b.val == Val::EgetCitat && !c->currentText().isEmpty()) {
        const QString utan = editor::utan_citattecken(c->currentText());
        if (utan != c->currentText()) {
            ++m_i_regel;
            c->setEditText(utan);
            --m_i_regel;
        }
    }
    lagra(b);
}

void frmedit::koppla_fält()
{
    using R = Regler;
    using V = Val;
    auto vol = [this](QWidget* w, QString volympost::* f, R r, V v = V::Lagra) {
        bind_text({w, f, nullptr, r, v});
    };
    auto film = [this](QWidget* w, QString filmpost::* f, R r, V v = V::Lagra) {
        bind_text({w, nullptr, f, r, v});
    };

    vol(txtarkivnr, &volympost::arkivnr, R::VersalCitat);
    vol(combofilmformat, &volympost::filmformat, R::CitatVersal);
    vol(txtinköpsställe, &volympost::inköpsställe, R::VersalCitat);
    vol(txtomslagstyp, &volympost::omslagstyp, R::VersalCitat);
    vol(txtegen_titel, &volympost::egen_titel, R::VersalCitat);
    QString volympost::* valfri[] = {nullptr, &volympost::valfri1, &volympost::valfri2, &volympost::valfri3,
                                     &volympost::valfri4, &volympost::valfri5, &volympost::valfri6,
                                     &volympost::valfri7, &volympost::valfri8};
    for (int i = 1; i <= 4; ++i)
        vol(txtvalfri_text[i], valfri[i], R::VersalCitat);
    for (int i = 5; i <= 8; ++i)
        vol(txtvalfri_lista[i], valfri[i], R::VersalCitat, V::MedRegler);
    vol(txtfilmövrigt, &volympost::filmövrigt, R::Inga);
    vol(txtutlånad_till, &volympost::utlånad_till, R::Citat);
    vol(txtutlånaddatum, &volympost::utlånaddatum, R::Citat);
    vol(txtutlånad_återlämning, &volympost::utlånad_återlämning, R::Citat);
    vol(txtanteckningar, &volympost::anteckningar, R::Citat);

    film(txtfilmtitel, &filmpost::filmtitel, R::VersalCitat);
    film(txtorginaltitel, &filmpost::orginaltitel, R::CitatVersal);
    film(txtår, &filmpost::år, R::Citat);
    film(txtstudio, &filmpost::studio, R::VersalCitat, V::EgetCitat);
    film(txtland, &filmpost::land, R::VersalCitat, V::EgetCitat);
    film(txtdialogspråk, &filmpost::dialogspråk, R::VersalCitat, V::EgetCitat);
    film(txttextspråk, &filmpost::textspråk, R::VersalCitat, V::EgetCitat);
    film(comboljud, &filmpost::ljud, R::CitatVersal);
    film(combobildformat, &filmpost::bildformat, R::CitatVersal);
    film(combofärgfilm, &filmpost::färgfilm, R::VersalCitat);
    film(txtnyckelord, &filmpost::nyckelord, R::VersalCitat);
    film(txtskådespelare, &filmpost::skådespelare, R::CitatVersal);
    film(txtregissör, &filmpost::regissör, R::VersalCitat);
    film(txtmanus, &filmpost::manus, R::VersalCitat);
    film(txtmusik, &filmpost::musik, R::VersalCitat);
    film(txtproducent, &filmpost::producent, R::VersalCitat);
    film(txthistoria, &filmpost::historia, R::VersalCitat);
    film(txtklippare, &filmpost::klippare, R::VersalCitat);
    film(combokategori, &filmpost::kategori, R::CitatVersal);
    film(combokategori2, &filmpost::kategori2, R::CitatVersal);
    film(txtarkivnummer, &filmpost::artikelnr, R::VersalCitat);
    film(combovideokvalitet, &filmpost::videokvalitet, R::CitatVersal);
    film(comboåldersgräns, &filmpost::åldersgräns, R::CitatVersal);
    film(txtköpdatum, &filmpost::köpdatum, R::Citat);
    film(txtseddatum, &filmpost::seddatum, R::Citat);
    film(txtslogan, &filmpost::slogan, R::Citat);
    film(txtövrigt, &filmpost::övrigt, R::Inga);
    film(txtövrigt2, &filmpost::övrigt2, R::Inga);
    film(lblbildsökväg[0], &filmpost::bildsökväg1, R::Inga);
    film(lblbildsökväg[1], &filmpost::bildsökväg2, R::Inga);
    film(lblbildsökväg[2], &filmpost::bildsökväg3, R::Inga);
    film(lbllänkar, &filmpost::länkar, R::Inga);
    film(lblfilmlänk, &filmpost::filmlänk, R::Inga);

    // The keyword picker stores nothing: typing only applies the rules to it.
    connect(txtnyckelord2->lineEdit(), &QLineEdit::textEdited, this,
            [this] { tillämpa_regler(txtnyckelord2, Regler::VersalCitat); });
    connect(txtnyckelord2, &QComboBox::activated, this, [this](int i) { txtnyckelord2_Click(i); });

    connect(txtkassettnr, &QLineEdit::textChanged, this, [this] { txtkassettnr_Change(); });
    // "...": the free numbers of the film list the volume belongs to; a number
    // chosen there becomes the volume's number.
    connect(Command2, &QPushButton::clicked, this, [this] {
        const QString mapp = optmain->isChecked() ? app().aktuell_filmlistmapp : lblsök_sökväg->text();
        frmkassettnr::visa_för_redigeraren(mapp, [this](int nummer) { txtkassettnr->setText(QString::number(nummer)); });
    });
    connect(txtkassettnr, &QLineEdit::editingFinished, this, [this] { txtkassettnr_LostFocus(); });
    connect(txtkostnad, &QLineEdit::textChanged, this, [this] { txtkostnad_Change(); });
    connect(txtkostnad, &QLineEdit::textEdited, this, [this] { filtrera(txtkostnad, editor::kostnadsfilter); });
    connect(txtfilmtid, &QLineEdit::textEdited, this, [this] { filtrera(txtfilmtid, editor::speltid_filter); });
    connect(txtbandtid->lineEdit(), &QLineEdit::textEdited, this,
            [this] { filtrera(txtbandtid->lineEdit(), editor::bandlängd_filter); });
    connect(txtstarttid->lineEdit(), &QLineEdit::textEdited, this,
            [this] { filtrera(txtstarttid->lineEdit(), editor::start_stopp_filter); });
    connect(txtstopptid->lineEdit(), &QLineEdit::textEdited, this,
            [this] { filtrera(txtstopptid->lineEdit(), editor::start_stopp_filter); });
    connect(txtbandtid, &QComboBox::editTextChanged, this, [this] { txtbandtid_Change(); });
    connect(txtbandtid, &QComboBox::activated, this, [this] { txtbandtid_Click(); });
    connect(txtfilmtid, &QLineEdit::textChanged, this, [this] { txtfilmtid_Change(); });
    connect(txtstarttid, &QComboBox::editTextChanged, this, [this] { tidsruta_Change(txtstarttid, &filmpost::starttid); });
    connect(txtstopptid, &QComboBox::editTextChanged, this, [this] { tidsruta_Change(txtstopptid, &filmpost::stopptid); });
    for (QComboBox* c : {txtstarttid, txtstopptid})
        connect(c, &QComboBox::activated, this, [this, c] {
            tidsruta_Change(c, c == txtstarttid ? &filmpost::starttid : &filmpost::stopptid);
        });
    connect(combobetyg, &QComboBox::currentIndexChanged, this, [this] { combobetyg_Click(); });
    connect(combobetyg, &QComboBox::activated, this, [this] { combobetyg_Click(); });
    connect(combohastighet, &QComboBox::currentIndexChanged, this, [this] { combohastighet_Click(); });
    connect(combohastighet, &QComboBox::activated, this, [this] { combohastighet_Click(); });
    connect(combofilmantal, &QComboBox::currentIndexChanged, this, [this] { combofilmantal_Click(); });
    connect(combofilmantal, &QComboBox::activated, this, [this] { combofilmantal_Click(); });
    connect(comboaktuell_filmlista, &QLineEdit::textChanged, this, [this] { comboaktuell_filmlista_Change(); });

    connect(chkköpfilm, &QCheckBox::toggled, this, [this](bool på) {
        post().köpfilm = Värde::tal(på ? 1 : 0);
        markera_volym();
    });
    connect(chkvalfri1, &QCheckBox::toggled, this, [this](bool på) {
        post().valfri9 = på ? 1 : 0;
        markera_volym();
    });
    connect(chkvalfri2, &QCheckBox::toggled, this, [this](bool på) {
        post().valfri10 = på ? 1 : 0;
        markera_volym();
    });
    connect(chkutlånad, &QCheckBox::toggled, this, [this] { chkutlånad_Click(); });

    connect(optmain, &QRadioButton::toggled, this, [this](bool på) {
        if (på) {
            Toolbar1_knappar[9]->setEnabled(true);
            Toolbar1_knappar[10]->setEnabled(true);
        }
    });
    connect(optsök, &QRadioButton::toggled, this, [this](bool på) {
        if (på) {
            Toolbar1_knappar[9]->setEnabled(false);
            Toolbar1_knappar[10]->setEnabled(false);
        }
    });

    connect(combofilmnr, &QComboBox::currentIndexChanged, this, [this] { combofilmnr_Click(); });
    for (int i = 1; i <= k_max_filmer; ++i)
        connect(cmdfilmnr[i], &QPushButton::clicked, this, [this, i] { cmdfilmnr_Click(i); });
    connect(cmdny, &QToolButton::clicked, this, [this] { cmdny_Click(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    connect(txtfilmtid, &QLineEdit::editingFinished, this, [this] { txtfilmtid_LostFocus(); });
    connect(cmdstart_stopptid, &QPushButton::clicked, this, [this] { cmdstart_stopptid_Click(); });
    connect(cmdtips_kassett, &QPushButton::clicked, this, [this] { cmdtips_kassett_Click(); });
    connect(cmdimdb, &QPushButton::clicked, this, [this] { cmdimdb_Click(); });
    connect(cmdimdb2, &QPushButton::clicked, this, [this] { cmdimdb2_Click(); });
    // The lookups wait for the internet search window.
    kommandoknapp::följ_kommando(cmdimdb, kommando::internetsök_person.namnet());
    kommandoknapp::följ_kommando(cmdimdb2, kommando::internetsök_titel.namnet());
    // The persons button waits for the person window.
    kommandoknapp::följ_kommando(Command19, kommando::visa_personfönstret_för_redigeraren.namnet());
    connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
}

void frmedit::Command19_Click()
{
    Kommandon& k = app().kommandon();
    if (k.kör(kommando::personfönstret_synligt)) {
        app().meddelanden().msgbox(QStringLiteral("Personfönstret är redan öppet.\nDu måste stänga det innan du kan "
                                                  "öppna det från detta fönster."),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    k.kör(kommando::visa_personfönstret_för_redigeraren);
}

void frmedit::koppla_tangenter()
{
    // Fields that select their whole text when they get the focus. Keys, focus and
    // clicks reach the window through its event filter on the application while
    // it is shown, so it sees every key before the field does.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtinköpsställe, txtomslagstyp, txtfilmtitel, txtorginaltitel, txtår, txtstudio, txtland,
             txtdialogspråk, txttextspråk, comboljud, combobildformat, combofärgfilm, txtnyckelord2, combokategori,
             combokategori2, txtarkivnummer, txtköpdatum, txtseddatum, txtfilmtid, txtstarttid, txtstopptid})
        m_markera.insert(w);
}

// ---------------------------------------------------------------------------
// Handlers with rules of their own

void frmedit::txtfilmtitel_Change()
{
    const QString titel = txtfilmtitel->text();
    const int knapp = qBound(0, aktuell_film, k_max_filmer - 1) + 1;
    QFont f = cmdfilmnr[size_t(knapp)]->font();
    f.setBold(!titel.isEmpty());
    cmdfilmnr[size_t(knapp)]->setFont(f);
    const int c = combofilmnr->currentIndex();
    if (c >= 1 && c <= k_max_filmer) {
        combofilmnr->setItemText(c, editor::sidtext(c, titel, txtfilmtid->text()));
        cmdfilmnr[size_t(c)]->setToolTip(titel);
    }
}

void frmedit::txtkassettnr_Change()
{
    const editor::Nummerruta r = editor::tolka_volymnummer(txtkassettnr->text());
    if (r.fel) {
        app().meddelanden().msgbox(editor::volymnummer_felmeddelande(), ui::Knappar::OK, ui::Ikon::Utrop);
        txtkassettnr->setText(lblkassettnr->text());
        txtkassettnr->setFocus();
        return;
    }
    if (r.text != txtkassettnr->text()) {
        txtkassettnr->setText(r.text);  // runs this handler again with the clean text
        return;
    }
    aktuellt_volymnummer = qint16(r.nummer);
}

void frmedit::txtkassettnr_LostFocus()
{
    if (txtkassettnr->text().isEmpty())
        txtkassettnr->setText(lblkassettnr->text());
}

// The digit filters of the cost, tape length, time boxes act on what the user
// types or pastes; a value the program shows (read from the file) is shown and
// kept as stored, so opening a volume never changes it.
void frmedit::txtkostnad_Change()
{
    post().kostnad = txtkostnad->text();
    markera_volym();
}

void frmedit::filtrera(QLineEdit* ruta, QString (*filter)(const QString&))
{
    const QString text = ruta->text();
    const QString rent = filter(text);
    if (rent == text)
        return;
    const int markör = ruta->cursorPosition();
    const int borta = int(text.size() - rent.size());
    ruta->setText(rent);  // stores through the change handler
    ruta->setCursorPosition(qBound(0, markör - borta, int(rent.size())));
}

void frmedit::txtbandtid_Change()
{
    post().bandtid = editor::bandlängd_värde(txtbandtid->currentText());
    markera_volym();
}

void frmedit::txtbandtid_Click()
{
    // A picked entry passes the box's filter as typing does: a value list entry
    // that is no tape length never reaches the file.
    const QString rent = editor::bandlängd_filter(txtbandtid->currentText());
    if (rent != txtbandtid->currentText())
        txtbandtid->setEditText(rent);
    post().bandtid = editor::bandlängd_värde(rent);
    markera_volym();
}

void frmedit::txtfilmtid_Change()
{
    const QString text = txtfilmtid->text();
    post().film[size_t(qBound(0, aktuell_film, k_max_filmer - 1))].filmtid = text;
    markera_film();
    const int c = combofilmnr->currentIndex();
    if (c >= 1 && c <= k_max_filmer)
        combofilmnr->setItemText(c, editor::sidtext(c, txtfilmtitel->text(), text));
}

void frmedit::txtfilmtid_LostFocus() { omvandla_speltid(m_tyst_speltid == 0); }

bool frmedit::omvandla_speltid(bool visa_fel)
{
    try {
        const QString minuter = editor::tolka_speltid(txtfilmtid->text());
        const QString etikett = editor::speltidsetikett(minuter);
        if (minuter != txtfilmtid->text())
            txtfilmtid->setText(minuter);
        lblspeltid->setText(etikett);
        return true;
    } catch (const Fel& fel) {
        // The text stays as typed; a save refuses it and names the film.
        if (visa_fel)
            app().meddelanden().msgbox(editor::speltid_felmeddelande(txtfilmtid->text(), fel), ui::Knappar::OK,
                                       ui::Ikon::Utrop);
        return false;
    }
}

void frmedit::tidsruta_Change(QComboBox* ruta, QString filmpost::* fält)
{
    post().film[size_t(qBound(0, aktuell_film, k_max_filmer - 1))].*fält = ruta->currentText();
    markera_film();
}

void frmedit::combobetyg_Click()
{
    if (combobetyg->currentIndex() == 6) {
        combobetyg->setCurrentIndex(-1);  // the empty entry: no rating
        return;
    }
    post().film[size_t(qBound(0, aktuell_film, k_max_filmer - 1))].betyg = qint16(combobetyg->currentIndex());
    markera_film();
}

void frmedit::combohastighet_Click()
{
    if (combohastighet->currentIndex() == 2) {
        combohastighet->setCurrentIndex(-1);
        return;
    }
    post().film[size_t(qBound(0, aktuell_film, k_max_filmer - 1))].hastighet = qint16(combohastighet->currentIndex());
    markera_film();
}

void frmedit::combofilmantal_Click() { markera_volym(); }

void frmedit::comboaktuell_filmlista_Change()
{
    const QString namn = comboaktuell_filmlista->text();
    txtfilmlista->setText(namn);
    txtfilmlista->setToolTip(namn);
    const QString mapp = app().programmapp + QStringLiteral("Filmer/") + namn + u'/';
    if (!namn.isEmpty() && QFileInfo(mapp).isDir())
        lblsök_sökväg->setText(mapp);
    else
        app().meddelanden().msgbox(QStringLiteral("Filmlistan ''") + namn + QStringLiteral("'' finns inte!"),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
}

void frmedit::txtnyckelord2_Click(int index)
{
    if (index < 0)
        return;
    const QString valt = editor::utan_citattecken(txtnyckelord2->itemText(index));
    if (valt != txtnyckelord2->currentText()) {
        ++m_i_regel;
        txtnyckelord2->setEditText(valt);
        --m_i_regel;
    }
    sätt_text(txtnyckelord, editor::lägg_till_nyckelord(text_i(txtnyckelord), valt));
}

void frmedit::fixa_tecken()
{
    for (QPlainTextEdit* t : {txtövrigt, txtövrigt2, txtfilmövrigt}) {
        const QString text = text_i(t);
        const QString utan = editor::utan_citattecken(text);
        if (utan != text)
            sätt_text(t, utan);
    }
}

// ---------------------------------------------------------------------------
// Keys, tabs and the mouse

void frmedit::flikstegen(std::initializer_list<int> flikar)
{
    for (int f : flikar) {
        if (SSTab_film->isTabVisible(f)) {
            SSTab_film->setCurrentIndex(f);
            return;
        }
    }
}

void frmedit::enter(QWidget* w)
{
    if (w == txtår)
        flikstegen({0, 1, 2, 3, 4});
    else if (w == txtnyckelord)
        flikstegen({1, 2, 3, 4});
    else if (w == txtklippare)
        flikstegen({2, 3, 4});
    else if (w == txtslogan)
        flikstegen({5});
    else if (w == combohastighet)
        flikstegen({3, 4});
}

bool frmedit::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        if (auto* w = qobject_cast<QWidget*>(o); w && m_markera.contains(o)) {
            // Select-all on entry; after the click that gave the focus has placed the caret.
            QPointer<QWidget> p(w);
            QTimer::singleShot(0, this, [p] {
                if (!p)
                    return;
                if (auto* l = qobject_cast<QLineEdit*>(p.data()))
                    l->selectAll();
                else if (auto* c = qobject_cast<QComboBox*>(p.data()); c && c->lineEdit())
                    c->lineEdit()->selectAll();
            });
        }
        break;
    case QEvent::FocusOut:
        if (m_anteckningar.contains(o))
            fixa_tecken();
        break;
    case QEvent::MouseButtonRelease:
        if (o == lblledigtid)
            lblledigtid_Click();
        else if (o == lblfildatum)
            lblfildatum_Click();
        else if (o == SSTab_film->tabBar())
            QTimer::singleShot(0, this, [this] { SSTab_film_MouseUp(); });
        break;
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(o);
        // The window sees each key once, at the field that has the focus; the note
        // boxes keep their keys (Enter makes a new line there).
        if (!w || w->window() != this || !isVisible() || w != QApplication::focusWidget())
            break;
        auto* k = static_cast<QKeyEvent*>(e);
        if (m_anteckningar.contains(w)) {
            anteckningstangent(static_cast<QPlainTextEdit*>(w), k);
            break;
        }
        if (k->key() == Qt::Key_Escape) {
            mnuavbryt_Click();
            return true;
        }
        if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12) {
            välj_sida(k->key() - Qt::Key_F1 + 1);
            return true;
        }
        if (!är_enter(k))
            break;
        // The loan boxes lead to the next loan box, or nowhere while it is disabled.
        if (w == txtutlånad_till || w == txtutlånaddatum || w == txtutlånad_återlämning) {
            QWidget* nästa = w == txtutlånad_till ? static_cast<QWidget*>(txtutlånaddatum)
                             : w == txtutlånaddatum ? static_cast<QWidget*>(txtutlånad_återlämning)
                                                    : static_cast<QWidget*>(txtanteckningar);
            if (nästa->isEnabled())
                nästa->setFocus();
            return true;
        }
        enter(w);
        if (w == combofilmantal) {
            txtkassettnr->setFocus();
            return true;
        }
        // Enter moves on to the next field once the field has had the key; boxes
        // of several lines that take no line break, and the drop-down lists, do not
        // get it.
        QTimer::singleShot(0, this, [this] { focusNextChild(); });
        if (qobject_cast<QPlainTextEdit*>(w) && w != txtanteckningar)
            return true;
        if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            return true;
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (o == SSTab1->tabBar())
            QTimer::singleShot(0, this, [this] { SSTab1_DblClick(); });
        else if (o == SSTab_film->tabBar())
            QTimer::singleShot(0, this, [this] { SSTab_film_DblClick(); });
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

void frmedit::SSTab1_Click()
{
    if (!isVisible())
        return;
    switch (SSTab1->currentIndex()) {
    case 1: txtutlånad_till->setFocus(); break;
    case 2: txtfilmövrigt->setFocus(); break;
    case 3: txtegen_titel->setFocus(); break;
    default: break;
    }
}

void frmedit::SSTab_film_MouseUp()
{
    switch (SSTab_film->currentIndex()) {
    case 0: txtstudio->setFocus(); break;
    case 1: txtskådespelare->setFocus(); break;
    case 2: combokategori->setFocus(); break;
    case 5: txtövrigt->setFocus(); break;
    case 6: txtövrigt2->setFocus(); break;
    default: break;
    }
}

void frmedit::mouseDoubleClickEvent(QMouseEvent* e)
{
    Module1::centrera_fönster(this);
    QDialog::mouseDoubleClickEvent(e);
}

void frmedit::showEvent(QShowEvent* e)
{
    if (!m_filter_installerat) {
        qApp->installEventFilter(this);
        m_filter_installerat = true;
    }
    QDialog::showEvent(e);
    // The activation prepares the window unless its opener already has.
    if (!aktiverad) {
        aktiverad = true;
        Activate_kod();
    }
    if (isVisible())
        första_fokus();
}

void frmedit::första_fokus()
{
    // The first field the user edits on the page shown, never the read-only
    // film list name at the top.
    QWidget* fält = sidor->currentIndex() == 1 ? static_cast<QWidget*>(txtfilmtitel) : txtkassettnr;
    if (!fält->isVisibleTo(this) || !fält->isEnabled())
        return;
    fält->setFocus(Qt::OtherFocusReason);
}

void frmedit::hideEvent(QHideEvent* e)
{
    if (m_filter_installerat) {
        qApp->removeEventFilter(this);
        m_filter_installerat = false;
    }
    QDialog::hideEvent(e);
}

// ---------------------------------------------------------------------------
// Closing

void frmedit::stäng()
{
    aktiverad = false;
    rensa_ändringar();
    setWindowTitle(QString());
    done(QDialog::Rejected);
}

void frmedit::mnuavbryt_Click() { stäng(); }

void frmedit::reject() { mnuavbryt_Click(); }

void frmedit::closeEvent(QCloseEvent* e)
{
    if (!isVisible()) {
        e->accept();
        return;
    }
    spara_fönsterposition();
    if (ändrad()) {
        const ui::Svar svar = app().meddelanden().msgbox(
            QStringLiteral("Informationen på volymen är ändrad.\nVill du spara nu?"), ui::Knappar::JaNej,
            ui::Ikon::Fråga, QStringLiteral("Spara ändringar?"));
        // A save that did not write keeps the editor open with its changes.
        if (svar == ui::Svar::Ja && !mnuspara_Click()) {
            e->ignore();
            return;
        }
    }
    stäng();
    e->accept();
}

// ---------------------------------------------------------------------------
// Window position

void frmedit::ladda_fönsterposition()
{
    const QString fil = app().programmapp + k_positionsfil;
    if (!QFileInfo::exists(fil)) {
        Module1::centrera_fönster(this);
        return;
    }
    try {
        Postläsare in = Postläsare::från_fil(fil);
        // Read as wide as written: a window left on a second screen lies beyond
        // what 16 bits of twips can hold, and must open there again.
        const qint32 topp = in.läs_int32();
        const qint32 vänster = in.läs_int32();
        move(twips::till_pixlar(vänster), twips::till_pixlar(topp));
    } catch (const Fel&) {
        Module1::centrera_fönster(this);
    }
}

void frmedit::spara_fönsterposition()
{
    const QString fil = app().programmapp + k_positionsfil;
    try {
        Postskrivare ut;
        ut.heltal(qRound(twips::från_pixlar(pos().y()))).heltal(qRound(twips::från_pixlar(pos().x())));
        ut.spara(fil);
        Module1::kopiera_till_backup(fil);
    } catch (const Fel&) {
        // The previous file stays.
    }
}

// ---------------------------------------------------------------------------
// Menus

void frmedit::Toolbar1_ButtonClick(int position)
{
    switch (position) {
    case 1: mnugenerellt_Click(); break;
    case 2: mnufilminfo_Click(); break;
    case 4: mnusparastäng_Click(); break;
    case 5: mnuavbryt_Click(); break;
    case 7: mnuspara_Click(); break;
    case 9: föregående_nästa(0); break;
    case 10: föregående_nästa(1); break;
    default: break;
    }
}

void frmedit::mnugenerellt_Click() { välj_sida(0); }

void frmedit::mnufilminfo_Click()
{
    if (senaste_filmsida == 0)
        senaste_filmsida = 1;
    välj_sida(senaste_filmsida);
}

void frmedit::mnudatafält_Click()
{
    Datafalt& d = app().del<Datafalt>();
    d.på = !d.på;
    mnudatafält->setChecked(d.på);
    valuelists::ladda_datafält();
}

void frmedit::mnuredigera_datafält_Click() { valuelists::visa_datafältfönstret(); }

void frmedit::mnuhjälp2_Click() { openfile::visa_hjälp(QStringLiteral("Filmfönstret - Generellt")); }

namespace {
void växla(qint16 inställningspost::*inställning, QAction* meny)
{
    const qint16 ny = app().inställningar.*inställning == 1 ? 0 : 1;
    inställningar().sätt(inställning, ny);
    meny->setChecked(ny == 1);
}
} // namespace

void frmedit::mnuinledversal_Click() { växla(&inställningspost::inledande_versal, mnuinledversal); }
void frmedit::mnustorbokstav_Click() { växla(&inställningspost::storbokstav, mnustorbokstav); }
void frmedit::mnuautocomplete_Click() { växla(&inställningspost::autocomplete, mnuautocomplete); }
void frmedit::mnuautosparanamn_Click() { växla(&inställningspost::edit_autosparanamn, mnuautosparanamn); }
void frmedit::mnuautouppdateranamn_Click() { växla(&inställningspost::edit_autouppdateranamn, mnuautouppdateranamn); }

// ---------------------------------------------------------------------------
// Value lists

void frmedit::update_kategorier()
{
    const std::pair<int, QComboBox*> fält[] = {
        {0, combokategori}, {1, combokategori2}, {2, comboljud}, {3, combofilmformat}, {4, combobildformat},
        {5, txtbandtid}, {6, txtstudio}, {7, txtland}, {8, txtdialogspråk}, {9, txttextspråk},
        {10, txtnyckelord2}, {11, combovideokvalitet}, {12, comboåldersgräns}, {13, combofärgfilm},
        {14, txtinköpsställe}, {15, txtomslagstyp}, {16, txtvalfri_lista[5]}, {17, txtvalfri_lista[6]},
        {18, txtvalfri_lista[7]}, {19, txtvalfri_lista[8]}};
    const Vardelistor& listor = värdelistor();
    for (auto [nr, c] : fält) {
        // The field keeps what it shows; refilling its list stores nothing.
        const QSignalBlocker tyst(c);
        const QString text = c->currentText();
        c->clear();
        c->addItems(listor.listor[size_t(nr)].värden());
        c->setEditText(text);
    }
    const QSignalBlocker tyst(combobetyg);
    const int betyg = combobetyg->currentIndex();
    combobetyg->clear();
    combobetyg->addItems(betygslista(app().inställningar.nummerbetyg));
    combobetyg->setCurrentIndex(betyg);
}

// ---------------------------------------------------------------------------
// Data-field titles and visibility

namespace {

// The label number of a data-field title, -1 for titles with another target.
int etikett_för_titel(int n)
{
    if (n >= 0 && n <= 3) return n;
    if (n >= 5 && n <= 33) return n - 1;
    if (n == 34) return 33;
    if (n == 40) return 34;
    if (n >= 41 && n <= 48) return n - 6;
    if (n == 51) return 46;
    if (n == 52) return 47;
    if (n == 54) return 48;
    return -1;
}

// Film tabs titled by data fields 35..39, 53 and 55.
int flik_för_titel(int n)
{
    switch (n) {
    case 35: return 0;
    case 36: return 1;
    case 37: return 2;
    case 38: return 3;
    case 39: return 5;
    case 53: return 6;
    case 55: return 4;
    default: return -1;
    }
}

} // namespace

void frmedit::datafält_titel(int n)
{
    const QString& titel = fälttitel(n);
    if (const int e = etikett_för_titel(n); e >= 0 && lbl[size_t(e)])
        lbl[size_t(e)]->setText(titel);
    else if (n == 4)
        chkköpfilm->setText(titel);
    else if (n == 49)
        chkvalfri1->setText(titel);
    else if (n == 50)
        chkvalfri2->setText(titel);
    else if (const int f = flik_för_titel(n); f >= 0)
        SSTab_film->setTabText(f, titel);
}

void frmedit::datafält_fältflagga(int k)
{
    const bool synlig = app().del<Datafalt>().fältflagga(k) == 1;
    std::vector<QWidget*> mål;
    auto etikett = [&](int i) { mål.push_back(lbl[size_t(i)]); };
    switch (k) {
    case 0: etikett(0); mål.push_back(txtarkivnr); break;
    case 1: etikett(1); mål.push_back(txtbandtid); break;
    case 2: etikett(2); mål.push_back(combofilmformat); break;
    case 3: etikett(3); mål.push_back(txtkostnad); break;
    case 4: mål.push_back(chkköpfilm); break;
    case 5: etikett(4); mål.push_back(txtorginaltitel); break;
    case 6: etikett(5); mål.push_back(txtfilmtid); mål.push_back(lblspeltid); break;
    case 7: etikett(6); mål.push_back(txtår); break;
    case 8: etikett(7); mål.push_back(txtstudio); break;
    case 9: etikett(8); mål.push_back(txtland); break;
    case 10: etikett(9); mål.push_back(txtdialogspråk); break;
    case 11: etikett(10); mål.push_back(txttextspråk); break;
    case 12: etikett(11); mål.push_back(comboljud); break;
    case 13: etikett(12); mål.push_back(combobildformat); break;
    case 14: etikett(13); mål.push_back(combofärgfilm); break;
    case 15: etikett(14); mål.push_back(txtnyckelord); mål.push_back(txtnyckelord2); break;
    case 16: etikett(15); mål.push_back(txtskådespelare); break;
    case 17: etikett(16); mål.push_back(txtregissör); break;
    case 18: etikett(17); mål.push_back(txtmanus); break;
    case 19: etikett(18); mål.push_back(txtmusik); break;
    case 20: etikett(19); mål.push_back(combokategori); break;
    case 21: etikett(20); mål.push_back(combokategori2); break;
    case 22: etikett(21); mål.push_back(combobetyg); break;
    case 23: etikett(22); mål.push_back(txtarkivnummer); break;
    case 24: etikett(23); mål.push_back(combovideokvalitet); break;
    case 25: etikett(24); mål.push_back(comboåldersgräns); break;
    case 26:
        etikett(25);
        for (QWidget* w : {static_cast<QWidget*>(combolänk), static_cast<QWidget*>(Label26),
                           static_cast<QWidget*>(cmdfilmlänk), static_cast<QWidget*>(cmdfilmlänkedit),
                           static_cast<QWidget*>(cmdfilmlänkradera)})
            mål.push_back(w);
        break;
    case 27: etikett(26); mål.push_back(txtköpdatum); break;
    case 28: etikett(27); mål.push_back(txtseddatum); break;
    case 29: etikett(28); mål.push_back(txtstarttid); break;
    case 30: etikett(29); mål.push_back(txtstopptid); break;
    case 31: etikett(30); mål.push_back(combohastighet); break;
    case 32: etikett(31); mål.push_back(txtinköpsställe); break;
    case 33: etikett(32); mål.push_back(txtomslagstyp); break;
    case 34: etikett(34); mål.push_back(txtproducent); break;
    case 43: mål.push_back(chkvalfri1); break;
    case 44: mål.push_back(chkvalfri2); break;
    case 45: mål.push_back(combofilmnr); mål.push_back(lblfilmnr); break;
    case 46: etikett(46); mål.push_back(txthistoria); break;
    case 47: etikett(47); mål.push_back(txtklippare); break;
    case 48: etikett(48); mål.push_back(txtslogan); break;  // the plot box takes the room
    default:
        if (k >= 35 && k <= 42) {
            etikett(k);
            mål.push_back(k <= 38 ? static_cast<QWidget*>(txtvalfri_text[size_t(k - 34)])
                                  : static_cast<QWidget*>(txtvalfri_lista[size_t(k - 34)]));
        }
        break;
    }
    for (QWidget* w : mål)
        if (w)
            w->setHidden(!synlig);
}

void frmedit::datafält_elementflagga(int k)
{
    const bool synlig = app().del<Datafalt>().elementflagga(k) != 0;
    if (k >= 0 && k <= 3) {
        SSTab1->setTabVisible(k, synlig);
        return;
    }
    switch (k) {
    case 4: lblledigtid->setHidden(!synlig); break;
    case 5: lblutlånadtill->setHidden(!synlig); break;
    case 6: txtsummering->setHidden(!synlig); lblsummering->setHidden(!synlig); break;
    case 7: cmdimdb2->setHidden(!synlig); break;
    case 8: SSTab_film->setTabVisible(0, synlig); break;
    case 12: SSTab_film->setTabVisible(1, synlig); break;
    case 13: SSTab_film->setTabVisible(2, synlig); break;
    case 15: SSTab_film->setTabVisible(3, synlig); break;
    case 20: SSTab_film->setTabVisible(4, synlig); break;
    case 16: SSTab_film->setTabVisible(5, synlig); break;
    case 17: SSTab_film->setTabVisible(6, synlig); break;
    case 9: Command19->setHidden(!synlig); break;
    case 10: cmdläggtillnamn->setHidden(!synlig); break;
    case 11: cmdimdb->setHidden(!synlig); break;
    case 18: cmdläggtillnamn_auto->setHidden(!synlig); break;
    case 19: cmdpersbilder->setHidden(!synlig); break;
    default: break;  // 14 has no target
    }
}

void frmedit::tillämpa_datafält()
{
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        datafält_titel(n);
    for (int k = 0; k < k_antal_fältflaggor; ++k)
        datafält_fältflagga(k);
    for (int k = 0; k < k_antal_elementflaggor; ++k)
        datafält_elementflagga(k);
}
