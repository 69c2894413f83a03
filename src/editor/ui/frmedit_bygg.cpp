// The editor window's construction: controls, pages, menus and toolbar.
#include "frmedit.h"

#include "core/app.h"
#include "core/ui/fonster.h"
#include "valuelists/datafalt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class T> T* ny(const char* namn, QWidget* förälder = nullptr)
{
    auto* w = new T(förälder);
    w->setObjectName(QString::fromUtf8(namn));
    return w;
}

QLabel* etikett(const QString& text, const char* namn = nullptr)
{
    auto* l = new QLabel(text);
    if (namn)
        l->setObjectName(QString::fromUtf8(namn));
    return l;
}

// An editable drop-down that never adds what is typed to its list.
QComboBox* redigerbar(const char* namn)
{
    auto* c = ny<QComboBox>(namn);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    return c;
}

QComboBox* lista(const char* namn)
{
    auto* c = ny<QComboBox>(namn);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QPushButton* knapp(const char* namn, const QString& text, const QString& tips = QString())
{
    auto* b = ny<QPushButton>(namn);
    b->setText(text);
    b->setToolTip(tips);
    b->setAutoDefault(false);
    return b;
}

QPushButton* bildknapp(const char* namn, QStyle::StandardPixmap bild, const QString& tips)
{
    auto* b = knapp(namn, QString(), tips);
    b->setIcon(QApplication::style()->standardIcon(bild));
    return b;
}

// A status label of the volume page: light green with a border.
QLabel* statusetikett(const char* namn, const QString& text)
{
    auto* l = etikett(text, namn);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(192, 255, 192));
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setMargin(2);
    return l;
}

// A tab page holding one frame: the frame may be shown or hidden by itself
// without touching which page the tab strip shows.
QWidget* flikssida(QWidget* ram)
{
    auto* sida = new QWidget;
    auto* l = new QVBoxLayout(sida);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ram);
    return sida;
}

QPlainTextEdit* flerradig(const char* namn)
{
    auto* t = ny<QPlainTextEdit>(namn);
    t->setTabChangesFocus(true);
    return t;
}

} // namespace

void frmedit::bygg_kontroller()
{
    auto* yttre = new QVBoxLayout(this);
    yttre->setContentsMargins(4, 0, 4, 4);
    yttre->setSpacing(3);
    yttre->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

    menyrad = new QMenuBar(this);
    menyrad->setObjectName(QStringLiteral("menyrad"));
    yttre->setMenuBar(menyrad);

    Toolbar1 = ny<QToolBar>("Toolbar1");
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Toolbar1->setIconSize(QSize(16, 16));
    yttre->addWidget(Toolbar1);

    // "Filmlista:" and "Filmnummer:" with the page list and the film buttons.
    auto* överst = new QHBoxLayout;
    lblfilmlistarubrik = etikett(QStringLiteral("Filmlista:"), "lblfilmlistarubrik");
    QFont fet = lblfilmlistarubrik->font();
    fet.setBold(true);
    lblfilmlistarubrik->setFont(fet);
    txtfilmlista = ny<QLineEdit>("txtfilmlista");
    txtfilmlista->setReadOnly(true);
    txtfilmlista->setText(QStringLiteral("Standard"));
    txtfilmlista->setToolTip(txtfilmlista->text());
    txtfilmlista->setMinimumWidth(140);
    lblfilmnr = etikett(QStringLiteral("Filmnummer:"), "lblfilmnr");
    lblfilmnr->setFont(fet);
    combofilmnr = ny<QComboBox>("combofilmnr");
    combofilmnr->setMinimumContentsLength(26);
    combofilmnr->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combofilmnr->setMaxVisibleItems(21);
    cmdny = ny<QToolButton>("cmdny");
    cmdny->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    cmdny->setToolTip(QStringLiteral("Lägg till film"));
    cmdtabort = ny<QToolButton>("cmdtabort");
    cmdtabort->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdtabort->setToolTip(QStringLiteral("Ta bort film"));
    överst->addWidget(lblfilmlistarubrik);
    överst->addWidget(txtfilmlista, 1);
    överst->addSpacing(12);
    överst->addWidget(lblfilmnr);
    överst->addWidget(combofilmnr, 2);
    överst->addWidget(cmdny);
    överst->addWidget(cmdtabort);
    yttre->addLayout(överst);

    auto* mitten = new QHBoxLayout;
    mitten->setSpacing(4);
    Picture4 = ny<QWidget>("Picture4");
    Picture4->setAutoFillBackground(true);
    QPalette grå = Picture4->palette();
    grå.setColor(QPalette::Window, QColor(192, 192, 192));
    Picture4->setPalette(grå);
    auto* knappar = new QVBoxLayout(Picture4);
    knappar->setContentsMargins(2, 2, 2, 2);
    knappar->setSpacing(1);
    for (int i = 1; i <= k_max_filmer; ++i) {
        auto* b = knapp("cmdfilmnr", QString::number(i));
        b->setObjectName(QStringLiteral("cmdfilmnr%1").arg(i));
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("20")) + 16);
        b->setAutoFillBackground(true);
        b->setFocusPolicy(Qt::NoFocus);
        knappar->addWidget(b);
        cmdfilmnr[i] = b;
    }
    knappar->addStretch(1);
    mitten->addWidget(Picture4);

    sidor = ny<QStackedWidget>("sidor");
    bygg_volymsida();
    bygg_filmsida();
    mitten->addWidget(sidor, 1);
    yttre->addLayout(mitten, 1);

    // Hidden state controls.
    Frame3 = ny<QGroupBox>("Frame3", this);
    Frame3->hide();
    optmain = ny<QRadioButton>("optmain", Frame3);
    optmain->setText(QStringLiteral("main"));
    optsök = ny<QRadioButton>("optsök", Frame3);
    optsök->setText(QStringLiteral("sök"));
    lblsök_sökväg = ny<QLabel>("lblsök_sökväg", Frame3);
    Command6 = knapp("Command6", QStringLiteral("?"));
    Command6->setParent(Frame3);
    lblkassettnr = ny<QLabel>("lblkassettnr", this);
    lblkassettnr->hide();
    lblrättbokstav = ny<QLabel>("lblrättbokstav", this);
    lblrättbokstav->setText(QStringLiteral("'"));
    lblrättbokstav->hide();
    lblfelbokstav = ny<QLabel>("lblfelbokstav", this);
    lblfelbokstav->setText(QStringLiteral("\""));
    lblfelbokstav->hide();
}

void frmedit::bygg_volymsida()
{
    auto* sida = ny<QWidget>("tabcontainer0");
    tabcontainer[0] = sida;
    auto* v = new QVBoxLayout(sida);
    v->setContentsMargins(0, 0, 0, 0);

    auto* status = new QHBoxLayout;
    lblledigtid = statusetikett("lblledigtid", QString());
    lblutlånadtill = statusetikett("lblutlånadtill", QStringLiteral("[Ej utlånad]"));
    lblutlånadtill->setToolTip(lblutlånadtill->text());
    lblledigtid->setCursor(Qt::PointingHandCursor);
    status->addWidget(lblledigtid, 1);
    status->addWidget(lblutlånadtill, 1);
    v->addLayout(status);

    auto* rad = new QHBoxLayout;
    Frame5 = ny<QGroupBox>("Frame5");
    auto* g = new QGridLayout(Frame5);
    g->setVerticalSpacing(3);
    int r = 0;
    lblkassettnrrubrik = etikett(QStringLiteral("Volymnr."), "lblkassettnrrubrik");
    txtkassettnr = ny<QLineEdit>("txtkassettnr");
    txtkassettnr->setMaxLength(4);
    txtkassettnr->setText(QStringLiteral("1"));
    txtkassettnr->setFixedWidth(txtkassettnr->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
    Command2 = knapp("Command2", QStringLiteral("..."), QStringLiteral("Se lediga nummer"));
    Command2->setFixedWidth(Command2->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    auto* nr = new QHBoxLayout;
    nr->addWidget(txtkassettnr);
    nr->addWidget(Command2);
    nr->addStretch(1);
    g->addWidget(lblkassettnrrubrik, r, 0);
    g->addLayout(nr, r++, 1);
    lblfilmantal = etikett(QStringLiteral("Antal filmer"), "lblfilmantal");
    combofilmantal = lista("combofilmantal");
    g->addWidget(lblfilmantal, r, 0);
    g->addWidget(combofilmantal, r++, 1, Qt::AlignLeft);
    auto fält = [&](int etikettnr, QWidget* w) {
        lbl[etikettnr] = etikett(QString(), nullptr);
        lbl[etikettnr]->setObjectName(QStringLiteral("lbl%1").arg(etikettnr));
        g->addWidget(lbl[etikettnr], r, 0);
        g->addWidget(w, r++, 1);
    };
    txtarkivnr = ny<QLineEdit>("txtarkivnr");
    fält(0, txtarkivnr);
    txtbandtid = redigerbar("txtbandtid");
    fält(1, txtbandtid);
    combofilmformat = redigerbar("combofilmformat");
    fält(2, combofilmformat);
    txtkostnad = ny<QLineEdit>("txtkostnad");
    fält(3, txtkostnad);
    chkköpfilm = ny<QCheckBox>("chkköpfilm");
    chkköpfilm->setText(QStringLiteral("Köpfilm"));
    g->addWidget(chkköpfilm, r++, 1);
    txtinköpsställe = redigerbar("txtinköpsställe");
    fält(31, txtinköpsställe);
    txtomslagstyp = redigerbar("txtomslagstyp");
    fält(32, txtomslagstyp);
    lblegen_titel = etikett(QStringLiteral("Egen titel:"), "lblegen_titel");
    cmdtips_kassett = knapp("cmdtips_kassett", QStringLiteral("Tips"));
    g->addWidget(lblegen_titel, r, 0);
    g->addWidget(cmdtips_kassett, r++, 1, Qt::AlignRight);
    txtegen_titel = ny<QLineEdit>("txtegen_titel");
    g->addWidget(txtegen_titel, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
    rad->addWidget(Frame5, 2);

    SSTab1 = ny<QTabWidget>("SSTab1");
    // 0 "Översikt"
    framefilm = ny<QGroupBox>("framefilm");
    {
        auto* f = new QGridLayout(framefilm);
        txtgenerell_sammanfattning = flerradig("txtgenerell_sammanfattning");
        txtgenerell_sammanfattning->setReadOnly(true);
        f->addWidget(txtgenerell_sammanfattning, 0, 0, 1, 2);
        comboaktuell_filmlista = ny<QLineEdit>("comboaktuell_filmlista");
        comboaktuell_filmlista->setReadOnly(true);
        comboaktuell_filmlista->setToolTip(QStringLiteral("Sparas i filmlista"));
        f->addWidget(etikett(QStringLiteral("Sparas i filmlista:")), 1, 0);
        f->addWidget(comboaktuell_filmlista, 1, 1);
        lblfildatum = etikett(QStringLiteral("?\?\?\?-?\?-?\?"), "lblfildatum");
        lblfildatum->setToolTip(QStringLiteral("Datum för senaste ändring"));
        f->addWidget(etikett(QStringLiteral("Senast ändrad:")), 2, 0);
        f->addWidget(lblfildatum, 2, 1);
    }
    SSTab1->addTab(flikssida(framefilm), QStringLiteral("Översikt"));
    // 1 "Utlåning"
    Frame2 = ny<QGroupBox>("Frame2");
    {
        auto* f = new QGridLayout(Frame2);
        chkutlånad = ny<QCheckBox>("chkutlånad");
        chkutlånad->setText(QStringLiteral("Utlånad till"));
        txtutlånad_till = ny<QLineEdit>("txtutlånad_till");
        f->addWidget(chkutlånad, 0, 0);
        f->addWidget(txtutlånad_till, 0, 1, 1, 2);
        Label13 = etikett(QStringLiteral("Datum"), "Label13");
        txtutlånaddatum = ny<QLineEdit>("txtutlånaddatum");
        Command3d1 = knapp("Command3d1", QStringLiteral("Idag"));
        f->addWidget(Label13, 1, 0);
        f->addWidget(txtutlånaddatum, 1, 1);
        f->addWidget(Command3d1, 1, 2);
        txtutlånad_återlämning = ny<QLineEdit>("txtutlånad_återlämning");
        txtutlånad_återlämning->setMaxLength(10);
        cmdåterlämnas = knapp("cmdåterlämnas", QStringLiteral("+7 dar"));
        f->addWidget(etikett(QStringLiteral("Återlämnas")), 2, 0);
        f->addWidget(txtutlånad_återlämning, 2, 1);
        f->addWidget(cmdåterlämnas, 2, 2);
        txtanteckningar = flerradig("txtanteckningar");
        txtanteckningar->setTabChangesFocus(true);
        f->addWidget(etikett(QStringLiteral("Anteckningar")), 3, 0, Qt::AlignTop);
        f->addWidget(txtanteckningar, 3, 1, 1, 2);
        auto* lånare = new QVBoxLayout;
        auto* lk = new QHBoxLayout;
        cmdläggtilllånare = knapp("cmdläggtilllånare", QStringLiteral("Lägg till"));
        cmdtabortlånare = knapp("cmdtabortlånare", QStringLiteral("Ta bort"));
        lk->addWidget(cmdläggtilllånare);
        lk->addWidget(cmdtabortlånare);
        lånare->addLayout(lk);
        temp_lista = ny<QListWidget>("temp_lista");
        temp_lista->setSortingEnabled(true);
        temp_lista->setMinimumWidth(120);
        lånare->addWidget(temp_lista, 1);
        Command7 = knapp("Command7", QStringLiteral("Tips"));
        lånare->addWidget(Command7);
        f->addLayout(lånare, 0, 3, 4, 1);
        f->setColumnStretch(1, 1);
    }
    SSTab1->addTab(flikssida(Frame2), QStringLiteral("Utlåning"));
    // 2 "Anteckningar"
    Frame4 = ny<QGroupBox>("Frame4");
    {
        auto* f = new QVBoxLayout(Frame4);
        txtfilmövrigt = flerradig("txtfilmövrigt");
        txtfilmövrigt->setTabChangesFocus(false);
        f->addWidget(txtfilmövrigt);
    }
    SSTab1->addTab(flikssida(Frame4), QStringLiteral("Anteckningar"));
    // 3 "Mer..."
    Frame9 = ny<QGroupBox>("Frame9");
    {
        auto* f = new QGridLayout(Frame9);
        for (int i = 1; i <= 8; ++i) {
            const int etikettnr = 34 + i;
            lbl[etikettnr] = etikett(QString());
            lbl[etikettnr]->setObjectName(QStringLiteral("lbl%1").arg(etikettnr));
            QWidget* w = nullptr;
            if (i <= 4) {
                txtvalfri_text[i] = ny<QLineEdit>("txtvalfri");
                txtvalfri_text[i]->setObjectName(QStringLiteral("txtvalfri%1").arg(i));
                w = txtvalfri_text[i];
            } else {
                txtvalfri_lista[i] = redigerbar("txtvalfri");
                txtvalfri_lista[i]->setObjectName(QStringLiteral("txtvalfri%1").arg(i));
                w = txtvalfri_lista[i];
            }
            const int kol = i <= 4 ? 0 : 2;
            const int rad_i = (i - 1) % 4;
            f->addWidget(lbl[etikettnr], rad_i, kol);
            f->addWidget(w, rad_i, kol + 1);
        }
        chkvalfri1 = ny<QCheckBox>("chkvalfri1");
        chkvalfri1->setText(QStringLiteral("Valfri 9"));
        chkvalfri2 = ny<QCheckBox>("chkvalfri2");
        chkvalfri2->setText(QStringLiteral("Valfri 10"));
        f->addWidget(chkvalfri1, 4, 1);
        f->addWidget(chkvalfri2, 4, 3);
        f->setRowStretch(5, 1);
        f->setColumnStretch(1, 1);
        f->setColumnStretch(3, 1);
    }
    SSTab1->addTab(flikssida(Frame9), QStringLiteral("Mer..."));
    rad->addWidget(SSTab1, 3);
    v->addLayout(rad, 1);
    sidor->addWidget(sida);
}

void frmedit::bygg_filmsida()
{
    auto* sida = ny<QWidget>("tabcontainer1");
    tabcontainer[1] = sida;
    auto* v = new QVBoxLayout(sida);
    v->setContentsMargins(0, 0, 0, 0);

    auto etikettnr = [this](int nr) {
        lbl[nr] = etikett(QString());
        lbl[nr]->setObjectName(QStringLiteral("lbl%1").arg(nr));
        return lbl[nr];
    };

    // The film header: labels in one column, each row's fields beside them.
    auto* huvud = new QGridLayout;
    huvud->setVerticalSpacing(3);
    txtfilmtitel = ny<QLineEdit>("txtfilmtitel");
    huvud->addWidget(etikettnr(33), 0, 0);
    huvud->addWidget(txtfilmtitel, 0, 1);
    txtorginaltitel = ny<QLineEdit>("txtorginaltitel");
    huvud->addWidget(etikettnr(4), 1, 0);
    huvud->addWidget(txtorginaltitel, 1, 1);
    txtfilmtid = ny<QLineEdit>("txtfilmtid");
    txtfilmtid->setFixedWidth(txtfilmtid->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    lblspeltid = etikett(QStringLiteral("= 00:00"), "lblspeltid");
    lblspeltid->setToolTip(QStringLiteral("Speltiden omräknat i tim:min"));
    txtår = ny<QLineEdit>("txtår");
    txtår->setFixedWidth(txtår->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    auto* tider = new QHBoxLayout;
    tider->addWidget(txtfilmtid);
    tider->addWidget(lblspeltid);
    tider->addStretch(1);
    tider->addWidget(etikettnr(6));
    tider->addSpacing(4);
    tider->addWidget(txtår);
    huvud->addWidget(etikettnr(5), 2, 0);
    huvud->addLayout(tider, 2, 1);
    lblsummering = etikett(QStringLiteral("Översikt"), "lblsummering");
    txtsummering = flerradig("txtsummering");
    txtsummering->setReadOnly(true);
    txtsummering->setFixedHeight(txtsummering->fontMetrics().lineSpacing() * 2 + 10);
    cmdimdb2 = bildknapp("cmdimdb2", QStyle::SP_BrowserReload, QStringLiteral("Sök på Internet..."));
    auto* översikt = new QHBoxLayout;
    översikt->addWidget(txtsummering, 1);
    översikt->addWidget(cmdimdb2, 0, Qt::AlignTop);
    huvud->addWidget(lblsummering, 3, 0, Qt::AlignTop);
    huvud->addLayout(översikt, 3, 1);
    huvud->setColumnStretch(1, 1);
    v->addLayout(huvud);

    SSTab_film = ny<QTabWidget>("SSTab_film");
    auto behållare = [this](int nr) {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("tabcontainer2_%1").arg(nr));
        tabcontainer2[size_t(nr)] = w;
        return w;
    };

    // Tab 0 "Generellt" (container 0).
    {
        auto* w = behållare(0);
        auto* g = new QGridLayout(w);
        txtstudio = redigerbar("txtstudio");
        txtland = redigerbar("txtland");
        txtdialogspråk = redigerbar("txtdialogspråk");
        txttextspråk = redigerbar("txttextspråk");
        comboljud = redigerbar("comboljud");
        combobildformat = redigerbar("combobildformat");
        combofärgfilm = redigerbar("combofärgfilm");
        g->addWidget(etikettnr(7), 0, 0);
        g->addWidget(txtstudio, 0, 1);
        g->addWidget(etikettnr(8), 1, 0);
        g->addWidget(txtland, 1, 1);
        g->addWidget(etikettnr(9), 2, 0);
        g->addWidget(txtdialogspråk, 2, 1);
        g->addWidget(etikettnr(10), 3, 0);
        g->addWidget(txttextspråk, 3, 1);
        g->addWidget(etikettnr(11), 0, 2);
        g->addWidget(comboljud, 0, 3);
        g->addWidget(etikettnr(12), 1, 2);
        g->addWidget(combobildformat, 1, 3);
        g->addWidget(etikettnr(13), 2, 2);
        g->addWidget(combofärgfilm, 2, 3);
        Command3 = knapp("Command3", QStringLiteral("Tips!"), QStringLiteral("Klicka för tips"));
        g->addWidget(Command3, 3, 3, Qt::AlignRight);
        txtnyckelord2 = redigerbar("txtnyckelord2");
        txtnyckelord = flerradig("txtnyckelord");
        txtnyckelord->setFixedHeight(txtnyckelord->fontMetrics().lineSpacing() * 2 + 10);
        g->addWidget(etikettnr(14), 4, 0);
        g->addWidget(txtnyckelord2, 4, 1);
        g->addWidget(txtnyckelord, 5, 0, 1, 4);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        g->setRowStretch(6, 1);
        SSTab_film->addTab(w, QStringLiteral("Generellt"));
    }
    // Tab 1 "Personer" (container 4).
    {
        auto* w = behållare(4);
        auto* g = new QGridLayout(w);
        g->setVerticalSpacing(3);
        txtskådespelare = flerradig("txtskådespelare");
        txtskådespelare->setFixedHeight(txtskådespelare->fontMetrics().lineSpacing() * 3 + 10);
        g->addWidget(etikettnr(15), 0, 0, Qt::AlignTop);
        g->addWidget(txtskådespelare, 0, 1);
        int r = 1;
        auto rad = [&](int nr, QLineEdit*& fält, const char* namn) {
            fält = ny<QLineEdit>(namn);
            g->addWidget(etikettnr(nr), r, 0);
            g->addWidget(fält, r++, 1);
        };
        rad(16, txtregissör, "txtregissör");
        rad(17, txtmanus, "txtmanus");
        rad(18, txtmusik, "txtmusik");
        rad(34, txtproducent, "txtproducent");
        rad(46, txthistoria, "txthistoria");
        rad(47, txtklippare, "txtklippare");
        auto* knappar = new QVBoxLayout;
        Command19 = bildknapp("Command19", QStyle::SP_FileDialogContentsView, QStringLiteral("Hämta namn från personlista"));
        cmdläggtillnamn = bildknapp("cmdläggtillnamn", QStyle::SP_ArrowRight, QStringLiteral("Lägg till valda namn i personlista"));
        cmdläggtillnamn_auto = bildknapp("cmdläggtillnamn_auto", QStyle::SP_MediaSeekForward,
                                         QStringLiteral("Lägg till namn + merit i personlista - auto"));
        cmdpersbilder = bildknapp("cmdpersbilder", QStyle::SP_DirHomeIcon, QStringLiteral("Visa personbilder och meritlistor..."));
        cmdimdb = bildknapp("cmdimdb", QStyle::SP_BrowserReload, QStringLiteral("Sök på Internet..."));
        for (QPushButton* b : {Command19, cmdläggtillnamn, cmdläggtillnamn_auto, cmdpersbilder, cmdimdb})
            knappar->addWidget(b);
        knappar->addStretch(1);
        g->addLayout(knappar, 0, 2, r, 1);
        namnlista_export = ny<QListWidget>("namnlista_export", w);
        namnlista_export->hide();
        g->setColumnStretch(1, 1);
        g->setRowStretch(r, 1);
        SSTab_film->addTab(w, QStringLiteral("Personer"));
    }
    // Tab 2 "Arkiv" (container 1).
    {
        auto* w = behållare(1);
        auto* g = new QGridLayout(w);
        g->setVerticalSpacing(3);
        combokategori = redigerbar("combokategori");
        combokategori2 = redigerbar("combokategori2");
        combobetyg = lista("combobetyg");
        txtarkivnummer = ny<QLineEdit>("txtarkivnummer");
        combovideokvalitet = redigerbar("combovideokvalitet");
        comboåldersgräns = redigerbar("comboåldersgräns");
        txtköpdatum = redigerbar("txtköpdatum");
        txtseddatum = redigerbar("txtseddatum");
        txtstarttid = redigerbar("txtstarttid");
        txtstopptid = redigerbar("txtstopptid");
        combohastighet = lista("combohastighet");
        const std::pair<int, QWidget*> vänster[] = {
            {19, combokategori}, {20, combokategori2}, {21, combobetyg}, {22, txtarkivnummer},
            {23, combovideokvalitet}, {24, comboåldersgräns}};
        const std::pair<int, QWidget*> höger[] = {
            {26, txtköpdatum}, {27, txtseddatum}, {28, txtstarttid}, {29, txtstopptid}, {30, combohastighet}};
        int r = 0;
        for (auto [nr, fält] : vänster) {
            g->addWidget(etikettnr(nr), r, 0);
            g->addWidget(fält, r++, 1);
        }
        r = 0;
        for (auto [nr, fält] : höger) {
            g->addWidget(etikettnr(nr), r, 2);
            g->addWidget(fält, r++, 3);
        }
        auto* länk = new QHBoxLayout;
        combolänk = lista("combolänk");
        combolänk->setMinimumContentsLength(20);
        combolänk->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Label26 = etikett(QString(), "Label26");
        cmdfilmlänk = bildknapp("cmdfilmlänk", QStyle::SP_ArrowForward, QStringLiteral("Hoppa till film"));
        cmdfilmlänkedit = bildknapp("cmdfilmlänkedit", QStyle::SP_FileDialogDetailedView, QString());
        cmdfilmlänkradera = bildknapp("cmdfilmlänkradera", QStyle::SP_DialogDiscardButton, QString());
        länk->addWidget(combolänk, 1);
        länk->addWidget(Label26);
        länk->addWidget(cmdfilmlänk);
        länk->addWidget(cmdfilmlänkedit);
        länk->addWidget(cmdfilmlänkradera);
        g->addWidget(etikettnr(25), 6, 0);
        g->addLayout(länk, 6, 1, 1, 3);
        cmdstart_stopptid = knapp("cmdstart_stopptid", QStringLiteral("Beräkna start- stopptid"));
        cmdstart_stopptid->setParent(w);
        cmdstart_stopptid->hide();
        lblfilmlänk = ny<QLineEdit>("lblfilmlänk", w);
        lblfilmlänk->hide();
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        g->setRowStretch(7, 1);
        SSTab_film->addTab(w, QStringLiteral("Arkiv"));
    }
    // Tab 3 "Bilder" (container 2).
    {
        auto* w = behållare(2);
        auto* g = new QGridLayout(w);
        for (int i = 0; i < 3; ++i) {
            filmbild[i] = ny<QLabel>("filmbild");
            filmbild[i]->setObjectName(QStringLiteral("filmbild%1").arg(i + 1));
            filmbild[i]->setFrameShape(QFrame::Box);
            filmbild[i]->setFixedSize(153, 169);
            filmbild[i]->setAlignment(Qt::AlignCenter);
            filmbild[i]->setCursor(Qt::PointingHandCursor);
            lblbildsökväg[i] = ny<QLineEdit>("lblbildsökväg");
            lblbildsökväg[i]->setObjectName(QStringLiteral("lblbildsökväg%1").arg(i + 1));
            lblbildsökväg[i]->setReadOnly(true);
            lblbildsökväg[i]->setFrame(false);
            lblbildsökväg[i]->setFocusPolicy(Qt::NoFocus);
            lblbildsökväg[i]->setFixedWidth(153);
            lblbildsökväg[i]->setAlignment(Qt::AlignHCenter);
            lblbildsökväg[i]->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
            cmdhämtabild[i] = bildknapp("cmdhämtabild", QStyle::SP_DirOpenIcon, QStringLiteral("Hämta bild..."));
            cmdhämtabild[i]->setObjectName(QStringLiteral("cmdhämtabild%1").arg(i));
            g->addWidget(filmbild[i], 0, i, Qt::AlignHCenter);
            g->addWidget(lblbildsökväg[i], 1, i, Qt::AlignHCenter);
            g->addWidget(cmdhämtabild[i], 2, i, Qt::AlignHCenter);
        }
        auto* b = new QHBoxLayout;
        Command8 = knapp("Command8", QStringLiteral("Bildegenskaper..."), QStringLiteral("Bildegenskaper..."));
        cmdvisabilder = knapp("cmdvisabilder", QStringLiteral("Visa/Uppdatera bilder"), QStringLiteral("Visa/Uppdatera bilder"));
        b->addWidget(Command8);
        b->addStretch(1);
        b->addWidget(cmdvisabilder);
        g->addLayout(b, 3, 0, 1, 3);
        g->setRowStretch(4, 1);
        SSTab_film->addTab(w, QStringLiteral("Bilder"));
    }
    // Tab 4 "Länkar" (container 6).
    {
        auto* w = behållare(6);
        auto* h = new QHBoxLayout(w);
        listlänkar = ny<QListWidget>("listlänkar");
        h->addWidget(listlänkar, 1);
        auto* k = new QVBoxLayout;
        cmdlänkar_läggtill = knapp("cmdlänkar_läggtill", QStringLiteral("Lägg till"), QStringLiteral("Lägg till i listan"));
        cmdlänkar_läggtill->setIcon(cmdny->icon());
        cmdlänkar_öppna = knapp("cmdlänkar_öppna", QStringLiteral("Öppna"));
        cmdlänkar_öppna->setIcon(cmdfilmlänk->icon());
        cmdlänk_ändra = knapp("cmdlänk_ändra", QStringLiteral("Ändra"));
        cmdlänk_ändra->setIcon(Command8->icon());
        cmdlänk_tabort = knapp("cmdlänk_tabort", QStringLiteral("Radera"), QStringLiteral("Ta bort markerad"));
        cmdlänk_tabort->setIcon(cmdtabort->icon());
        cmdlänk_hämta = knapp("cmdlänk_hämta", QStringLiteral("Hämta fil"), QStringLiteral("Hämta fil"));
        cmdlänk_hämta->setIcon(cmdhämtabild[0]->icon());
        for (QPushButton* b : {cmdlänkar_läggtill, cmdlänkar_öppna, cmdlänk_ändra, cmdlänk_tabort, cmdlänk_hämta})
            k->addWidget(b);
        k->addStretch(1);
        h->addLayout(k);
        lbllänkar = ny<QLineEdit>("lbllänkar", w);
        lbllänkar->hide();
        SSTab_film->addTab(w, QStringLiteral("Länkar"));
    }
    // Tab 5 "Handling" (container 3).
    {
        auto* w = behållare(3);
        auto* g = new QGridLayout(w);
        txtövrigt = flerradig("txtövrigt");
        txtövrigt->setTabChangesFocus(false);
        txtslogan = ny<QLineEdit>("txtslogan");
        g->addWidget(txtövrigt, 0, 0, 1, 2);
        g->addWidget(etikettnr(48), 1, 0);
        g->addWidget(txtslogan, 1, 1);
        g->setRowStretch(0, 1);
        SSTab_film->addTab(w, QStringLiteral("Handling"));
    }
    // Tab 6 "Anteckningar" (container 5).
    {
        auto* w = behållare(5);
        auto* g = new QVBoxLayout(w);
        txtövrigt2 = flerradig("txtövrigt2");
        txtövrigt2->setTabChangesFocus(false);
        g->addWidget(txtövrigt2);
        SSTab_film->addTab(w, QStringLiteral("Anteckningar"));
    }
    v->addWidget(SSTab_film, 1);
    sidor->addWidget(sida);
}

void frmedit::bygg_verktygsrad()
{
    struct Knapp {
        const char* rubrik;
        const char* nyckel;
        const char* tips;
        QStyle::StandardPixmap bild;
    };
    const Knapp k[11] = {
        {},
        {"Generell", "kassett", "Visa generell info", QStyle::SP_DriveHDIcon},
        {"Film", "film", "Visa filminfo", QStyle::SP_FileIcon},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"OK", "sparastäng", "Spara och Stäng", QStyle::SP_DialogApplyButton},
        {"Avbryt", "avbryt", "Avbryt", QStyle::SP_DialogCancelButton},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"Spara", "spara", "Spara", QStyle::SP_DialogSaveButton},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"Förra", "pil1", "Föregående volym", QStyle::SP_ArrowLeft},
        {"Nästa", "pil2", "Nästa volym", QStyle::SP_ArrowRight},
    };
    for (int i = 1; i <= 10; ++i) {
        QAction* a = nullptr;
        if (!k[i].rubrik) {
            a = Toolbar1->addSeparator();
        } else {
            a = Toolbar1->addAction(style()->standardIcon(k[i].bild), QString::fromUtf8(k[i].rubrik));
            a->setObjectName(QString::fromUtf8(k[i].nyckel));
            a->setToolTip(QString::fromUtf8(k[i].tips));
            if (i <= 2)
                a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
        }
        Toolbar1_knappar[size_t(i)] = a;
    }
}

void frmedit::bygg_menyer()
{
    auto ny_åtgärd = [this](QMenu* m, const char* namn, const QString& text, auto handler) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromUtf8(namn));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* arkiv = menyrad->addMenu(QStringLiteral("&Arkiv"));
    mnusparastäng = ny_åtgärd(arkiv, "mnusparastäng", QStringLiteral("Spara && Stäng"), [this] { mnusparastäng_Click(); });
    mnuspara = ny_åtgärd(arkiv, "mnuspara", QStringLiteral("Spara"), [this] { mnuspara_Click(); });
    arkiv->addSeparator();
    mnugenerellt = ny_åtgärd(arkiv, "mnugenerellt", QStringLiteral("Visa &generell info"), [this] { mnugenerellt_Click(); });
    mnugenerellt->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    mnufilminfo = ny_åtgärd(arkiv, "mnufilminfo", QStringLiteral("Visa &filminfo"), [this] { mnufilminfo_Click(); });
    mnufilminfo->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    arkiv->addSeparator();
    mnuföregåendenästa[0] =
        ny_åtgärd(arkiv, "mnuföregåendenästa0", QStringLiteral("< Föregående volym"), [this] { föregående_nästa(0); });
    mnuföregåendenästa[1] =
        ny_åtgärd(arkiv, "mnuföregåendenästa1", QStringLiteral("> Nästa volym"), [this] { föregående_nästa(1); });
    arkiv->addSeparator();
    mnuavbryt = ny_åtgärd(arkiv, "mnuavbryt", QStringLiteral("&Avbryt"), [this] { mnuavbryt_Click(); });

    QMenu* redigera = menyrad->addMenu(QStringLiteral("&Redigera"));
    mnukopiera = ny_åtgärd(redigera, "mnukopiera", QStringLiteral("Kopiera"), [this] { mnukopiera_Click(); });
    mnukopieraspecial = ny_åtgärd(redigera, "mnukopieraspecial", QStringLiteral("Kopiera special..."), [] {});
    mnuklistrainspecial = ny_åtgärd(redigera, "mnuklistrainspecial", QStringLiteral("Klistra in special..."), [] {});
    redigera->addSeparator();
    mnutabortluckor = ny_åtgärd(redigera, "mnutabortluckor", QStringLiteral("Ta bort luckor bland filmerna..."), [] {});
    mnufilmordning = ny_åtgärd(redigera, "mnufilmordning", QStringLiteral("Ändra filmordningen..."), [] {});
    redigera->addSeparator();
    mnutabort = ny_åtgärd(redigera, "mnutabort", QStringLiteral("Ta bort denna film..."), [] {});

    QMenu* inst = menyrad->addMenu(QStringLiteral("&Inställningar"));
    mnuinledversal = ny_åtgärd(inst, "mnuinledversal", QStringLiteral("Inledande versal i textfält"), [this] { mnuinledversal_Click(); });
    mnustorbokstav = ny_åtgärd(inst, "mnustorbokstav", QStringLiteral("Stor bokstav efter punkt"), [this] { mnustorbokstav_Click(); });
    mnudatafält = ny_åtgärd(inst, "mnudatafält", QStringLiteral("Datafältinställningar på/av"), [this] { mnudatafält_Click(); });
    mnuautocomplete = ny_åtgärd(inst, "mnuautocomplete", QStringLiteral("Komplettera automatiskt"), [this] { mnuautocomplete_Click(); });
    inst->addSeparator();
    mnuautosparanamn = ny_åtgärd(inst, "mnuautosparanamn", QStringLiteral("Spara automatiskt namn till vald personlista"),
                                 [this] { mnuautosparanamn_Click(); });
    mnuautouppdateranamn = ny_åtgärd(inst, "mnuautouppdateranamn", QStringLiteral("Uppdatera namn (meriter) i alla personlistor"),
                                     [this] { mnuautouppdateranamn_Click(); });
    inst->addSeparator();
    mnuredigera_datafält = ny_åtgärd(inst, "mnuredigera_datafält", QStringLiteral("Redigera datafält..."),
                                     [this] { mnuredigera_datafält_Click(); });
    // The check marks belong to the handlers, which set them from the settings.
    for (QAction* a : {mnuinledversal, mnustorbokstav, mnudatafält, mnuautocomplete, mnuautosparanamn, mnuautouppdateranamn})
        a->setCheckable(true);
    mnudatafält->setChecked(app().del<Datafalt>().på);

    QMenu* hjälp = menyrad->addMenu(QStringLiteral("&Hjälp"));
    mnuhjälp2 = ny_åtgärd(hjälp, "mnuhjälp2", QStringLiteral("&Hjälp"), [this] { mnuhjälp2_Click(); });

    // The pop-up of the internet lookups: never in the menu bar.
    imdb = new QMenu(QStringLiteral("imdb"), this);
    imdb->setObjectName(QStringLiteral("imdb"));
}
