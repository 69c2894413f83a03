/*
 * Lays out a film's fields in a header and seven tabs, and ties them to the film record. The
 * constructor creates the controls and the flik_ methods each build one tab, so bind() can only
 * run on a finished page. From then on a change in a bound field goes through Postbindning into
 * the film shown. The film links take the same way by a hidden line edit, whose text is the value
 * and whose change signal tells others of it. Buttons that need other windows only raise signals.
 */
#include "filmsida.h"

#include "bildflik.h"
#include "lankflik.h"
#include "personflik.h"
#include "postbindning.h"

#include "core/volympost.h"
#include "editor/bandtid.h"

#include <tuple>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace redigerarsidor;

Filmsida::Filmsida(Etiketter& lbl)
{
    setObjectName(QStringLiteral("tabcontainer1"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    // The film header: labels in one column, each row's fields beside them.
    auto* huvud = new QGridLayout;
    huvud->setVerticalSpacing(3);
    txtfilmtitel = ny<QLineEdit>("txtfilmtitel");
    txtorginaltitel = ny<QLineEdit>("txtorginaltitel");
    // Each entry gives the label's number, the field, and the row and column of the label; the
    // field stands in the next column.
    lägg_ut(huvud, lbl, {{33, {}, txtfilmtitel, 0, 0}, {4, {}, txtorginaltitel, 1, 0}});
    txtfilmtid = ny<QLineEdit>("txtfilmtid");
    // Room for eight digits in the field's own font plus 12 pixels for the frame, so the width
    // follows the font size.
    txtfilmtid->setFixedWidth(txtfilmtid->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    lblspeltid = etikett(QStringLiteral("= 00:00"), "lblspeltid");
    lblspeltid->setToolTip(QStringLiteral("Speltiden omräknat i tim:min"));
    txtår = ny<QLineEdit>("txtår");
    txtår->setFixedWidth(txtår->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    auto* tider = new QHBoxLayout;
    tider->addWidget(txtfilmtid);
    tider->addWidget(lblspeltid);
    tider->addStretch(1);
    // The year shares the row of the playing time, so its label goes into that row's own layout
    // and not into the label column.
    tider->addWidget(fältetikett(lbl, 6));
    tider->addSpacing(4);
    tider->addWidget(txtår);
    // Row 2 holds a whole layout beside its label, so both are placed by hand and not by
    // lägg_ut().
    huvud->addWidget(fältetikett(lbl, 5), 2, 0);
    huvud->addLayout(tider, 2, 1);
    lblsummering = etikett(QStringLiteral("Översikt"), "lblsummering");
    txtsummering = flerradig("txtsummering");
    txtsummering->setReadOnly(true);
    // Two lines of text plus 10 pixels; longer overviews scroll.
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
    // Tabs titled by data fields: a long title is cut and the strip scrolls,
    // rather than widening the window.
    SSTab_film->setElideMode(Qt::ElideRight);
    SSTab_film->setUsesScrollButtons(true);
    // The order of these calls sets the tab indexes. The editor window opens tab 5 by number, so a
    // tab put in before "Handling" would change which one it opens.
    SSTab_film->addTab(flik_generellt(lbl), QStringLiteral("Generellt"));
    // Created without a parent; addTab() hands it to the tab widget, which then owns it. The same
    // holds for the pictures and links tabs.
    m_personer = new Personflik(lbl);
    SSTab_film->addTab(m_personer, QStringLiteral("Personer"));
    SSTab_film->addTab(flik_arkiv(lbl), QStringLiteral("Arkiv"));
    m_bilder = new Bildflik;
    SSTab_film->addTab(m_bilder, QStringLiteral("Bilder"));
    m_länkar = new Lankflik;
    SSTab_film->addTab(m_länkar, QStringLiteral("Länkar"));
    SSTab_film->addTab(flik_handling(lbl), QStringLiteral("Handling"));
    SSTab_film->addTab(flik_anteckningar(), QStringLiteral("Anteckningar"));
    v->addWidget(SSTab_film, 1);
}

QWidget* Filmsida::flik_generellt(Etiketter& lbl)
{
    // The number in the object name is not the tab index: tabcontainer2_1 is tab 2 and
    // tabcontainer2_3 is tab 5.
    auto* w = ny<QWidget>("tabcontainer2_0");
    auto* g = new QGridLayout(w);
    txtstudio = redigerbar("txtstudio");
    txtland = redigerbar("txtland");
    txtdialogspråk = redigerbar("txtdialogspråk");
    txttextspråk = redigerbar("txttextspråk");
    comboljud = redigerbar("comboljud");
    combobildformat = redigerbar("combobildformat");
    combofärgfilm = redigerbar("combofärgfilm");
    // Two pairs of columns: labels in 0 and 2, fields in 1 and 3. Only the field columns stretch,
    // so spare width goes to the fields.
    lägg_ut(g, lbl,
            {{7, {}, txtstudio, 0, 0}, {8, {}, txtland, 1, 0}, {9, {}, txtdialogspråk, 2, 0},
             {10, {}, txttextspråk, 3, 0}, {11, {}, comboljud, 0, 2}, {12, {}, combobildformat, 1, 2},
             {13, {}, combofärgfilm, 2, 2}});
    Command3 = knapp("Command3", QStringLiteral("Tips!"), QStringLiteral("Klicka för tips"));
    g->addWidget(Command3, 3, 3, Qt::AlignRight);
    connect(Command3, &QPushButton::clicked, this, &Filmsida::listtips_begarda);
    txtnyckelord2 = redigerbar("txtnyckelord2");
    txtnyckelord = flerradig("txtnyckelord");
    txtnyckelord->setFixedHeight(txtnyckelord->fontMetrics().lineSpacing() * 2 + 10);
    lägg_ut(g, lbl, {{14, {}, txtnyckelord2, 4, 0}});
    // The keywords take the full width, all four columns, right under their picker.
    g->addWidget(txtnyckelord, 5, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(6, 1);
    return w;
}

QWidget* Filmsida::flik_arkiv(Etiketter& lbl)
{
    auto* w = ny<QWidget>("tabcontainer2_1");
    auto* g = new QGridLayout(w);
    g->setVerticalSpacing(3);
    combokategori = redigerbar("combokategori");
    combokategori2 = redigerbar("combokategori2");
    // Rating and speed come from lista() and not redigerbar(): bind() stores the index of their
    // entry, not a text.
    combobetyg = lista("combobetyg");
    txtarkivnummer = ny<QLineEdit>("txtarkivnummer");
    combovideokvalitet = redigerbar("combovideokvalitet");
    comboåldersgräns = redigerbar("comboåldersgräns");
    txtköpdatum = redigerbar("txtköpdatum");
    txtseddatum = redigerbar("txtseddatum");
    // The two times must be editable boxes, since bind() reaches into their lineEdit(), which is
    // null for a box that is not.
    txtstarttid = redigerbar("txtstarttid");
    txtstopptid = redigerbar("txtstopptid");
    combohastighet = lista("combohastighet");
    lägg_ut(g, lbl,
            {{19, {}, combokategori, 0, 0}, {20, {}, combokategori2, 1, 0}, {21, {}, combobetyg, 2, 0},
             {22, {}, txtarkivnummer, 3, 0}, {23, {}, combovideokvalitet, 4, 0}, {24, {}, comboåldersgräns, 5, 0},
             {26, {}, txtköpdatum, 0, 2}, {27, {}, txtseddatum, 1, 2}, {28, {}, txtstarttid, 2, 2},
             {29, {}, txtstopptid, 3, 2}, {30, {}, combohastighet, 4, 2}});
    // The film links of the film: the entries, and jump, edit and clear.
    auto* länk = new QHBoxLayout;
    combolänk = lista("combolänk");
    combolänk->setMinimumContentsLength(20);
    // The width follows the 20 characters set above and not the longest entry, so a film link with
    // a long title does not widen the page.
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
    g->addWidget(fältetikett(lbl, 25), 6, 0);
    // The link row covers columns 1 to 3, the right-hand labels' column included.
    g->addLayout(länk, 6, 1, 1, 3);
    cmdstart_stopptid = knapp("cmdstart_stopptid", QStringLiteral("Beräkna start- stopptid"));
    // The button is in no layout, so nothing else would give it a parent; with one it is destroyed
    // together with the tab.
    cmdstart_stopptid->setParent(w);
    cmdstart_stopptid->hide();
    // The links' value lives in this unseen field because a line edit can be bound like the
    // visible ones and reports its changes.
    lblfilmlänk = ny<QLineEdit>("lblfilmlänk", w);
    lblfilmlänk->hide();
    // textChanged also fires when the program sets the text, which is the way this field changes;
    // textEdited would stay silent.
    connect(lblfilmlänk, &QLineEdit::textChanged, this, &Filmsida::filmlankvarde_andrat);
    connect(cmdfilmlänk, &QPushButton::clicked, this, &Filmsida::filmlank_folj_begard);
    connect(cmdfilmlänkradera, &QPushButton::clicked, this, &Filmsida::filmlankar_tom_begard);
    connect(cmdfilmlänkedit, &QPushButton::clicked, this, &Filmsida::filmlankar_redigera_begard);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(7, 1);
    return w;
}

QWidget* Filmsida::flik_handling(Etiketter& lbl)
{
    auto* w = ny<QWidget>("tabcontainer2_3");
    auto* g = new QGridLayout(w);
    txtövrigt = flerradig("txtövrigt");
    // The Tab key writes a tab into the text here instead of moving to the next field.
    txtövrigt->setTabChangesFocus(false);
    txtslogan = ny<QLineEdit>("txtslogan");
    g->addWidget(txtövrigt, 0, 0, 1, 2);
    lägg_ut(g, lbl, {{48, {}, txtslogan, 1, 0}});
    g->setRowStretch(0, 1);
    return w;
}

QWidget* Filmsida::flik_anteckningar()
{
    auto* w = ny<QWidget>("tabcontainer2_5");
    auto* g = new QVBoxLayout(w);
    txtövrigt2 = flerradig("txtövrigt2");
    txtövrigt2->setTabChangesFocus(false);
    g->addWidget(txtövrigt2);
    return w;
}

QString Filmsida::filmtitel() const { return txtfilmtitel->text(); }

QString Filmsida::originaltitel() const { return txtorginaltitel->text(); }

QString Filmsida::filmlänkvärde() const { return lblfilmlänk->text(); }

void Filmsida::sätt_filmlänkvärde(const QString& värde)
{
    // setText() with an equal text gives no textChanged. Emptying the field first makes a
    // non-empty value signal even when it was there before. Replacing one value by another
    // therefore signals twice, and a listener sees the empty value in between.
    lblfilmlänk->setText(QString());
    lblfilmlänk->setText(värde);
}

void Filmsida::visa_filmlänkar(const QStringList& rader)
{
    // Keeps the refill below from signalling a changed selection that nobody made.
    const QSignalBlocker tyst(combolänk);
    combolänk->clear();
    combolänk->addItems(rader);
    // Filling an empty box selects its first entry; -1 takes that back, so vald_filmlänk() stays
    // empty until the user picks a link.
    combolänk->setCurrentIndex(-1);
}

QStringList Filmsida::filmlänkar() const
{
    QStringList rader;
    for (int i = 0; i < combolänk->count(); ++i)
        rader << combolänk->itemText(i);
    return rader;
}

QString Filmsida::vald_filmlänk() const
{
    return combolänk->currentIndex() < 0 ? QString() : combolänk->currentText();
}

// Run once for a page: a second call would connect the handlers below again. They are given b as
// context, so they end with it.
void Filmsida::bind(Postbindning& b)
{
    using R = Postbindning::Regler;
    using V = Postbindning::Val;
    // Each call pairs a control with a member of filmpost by pointer to member, followed by the
    // text rules for that field.
    b.film(txtfilmtitel, &filmpost::filmtitel, R::VersalCitat);
    b.film(txtorginaltitel, &filmpost::orginaltitel, R::CitatVersal);
    b.film(txtår, &filmpost::år, R::Citat);
    b.film(txtstudio, &filmpost::studio, R::VersalCitat, V::EgetCitat);
    b.film(txtland, &filmpost::land, R::VersalCitat, V::EgetCitat);
    b.film(txtdialogspråk, &filmpost::dialogspråk, R::VersalCitat, V::EgetCitat);
    b.film(txttextspråk, &filmpost::textspråk, R::VersalCitat, V::EgetCitat);
    b.film(comboljud, &filmpost::ljud, R::CitatVersal);
    b.film(combobildformat, &filmpost::bildformat, R::CitatVersal);
    b.film(combofärgfilm, &filmpost::färgfilm, R::VersalCitat);
    b.film(txtnyckelord, &filmpost::nyckelord, R::VersalCitat);
    m_personer->bind(b);
    b.film(combokategori, &filmpost::kategori, R::CitatVersal);
    b.film(combokategori2, &filmpost::kategori2, R::CitatVersal);
    b.film(txtarkivnummer, &filmpost::artikelnr, R::VersalCitat);
    b.film(combovideokvalitet, &filmpost::videokvalitet, R::CitatVersal);
    b.film(comboåldersgräns, &filmpost::åldersgräns, R::CitatVersal);
    b.film(txtköpdatum, &filmpost::köpdatum, R::Citat);
    b.film(txtseddatum, &filmpost::seddatum, R::Citat);
    b.film(txtslogan, &filmpost::slogan, R::Citat);
    b.film(txtövrigt, &filmpost::övrigt, R::Inga);
    b.film(txtövrigt2, &filmpost::övrigt2, R::Inga);
    m_bilder->bind(b);
    m_länkar->bind(b);
    // This is what carries sätt_filmlänkvärde() into the record: setting the hidden field counts
    // as a change of a bound field.
    b.film(lblfilmlänk, &filmpost::filmlänk, R::Inga);

    // The start and stop times: typed digits filtered, the text stored.
    const std::pair<QComboBox*, QString filmpost::*> tider[] = {{txtstarttid, &filmpost::starttid},
                                                                {txtstopptid, &filmpost::stopptid}};
    for (const auto& [ruta, fält] : tider) {
        // Copied out because a C++17 lambda cannot capture the names of a structured binding.
        // Captured by value, the copies also outlive the local array.
        QComboBox* const c = ruta;
        QString filmpost::* const f = fält;
        // textEdited fires for typing only, so a time set by the program is not filtered.
        connect(c->lineEdit(), &QLineEdit::textEdited, &b,
                [c] { Postbindning::filtrera(c->lineEdit(), editor::start_stopp_filter); });
        // The text is read when the signal fires and kept in the inner function as t, so
        // ändra_film() needs nothing more from the box.
        const auto lagra = [c, f, &b] { b.ändra_film([t = c->currentText(), f](filmpost& film) { film.*f = t; }); };
        // editTextChanged covers typed and programmed text; activated adds a pick from the list,
        // also of the entry already shown.
        connect(c, &QComboBox::editTextChanged, &b, lagra);
        connect(c, &QComboBox::activated, &b, lagra);
    }
    // The rating and the speed: their empty last entry stands for none.
    const std::tuple<QComboBox*, int, qint16 filmpost::*> listor[] = {{combobetyg, 6, &filmpost::betyg},
                                                                      {combohastighet, 2, &filmpost::hastighet}};
    for (const auto& [ruta, tom, fält] : listor) {
        QComboBox* const c = ruta;
        const int ingen = tom;
        qint16 filmpost::* const f = fält;
        // Picking the chosen entry again gives only activated; a new pick gives both signals and
        // stores the same index twice, which does no harm.
        for (auto signal : {&QComboBox::currentIndexChanged, &QComboBox::activated})
            connect(c, signal, &b, [c, ingen, f, &b] {
                if (c->currentIndex() == ingen) {
                    // Picking entry 2 of the speed list lands here; the change to -1 signals
                    // currentIndexChanged, and that nested run passes the test and stores -1 as
                    // "none".
                    c->setCurrentIndex(-1);
                    return;
                }
                b.ändra_film([i = qint16(c->currentIndex()), f](filmpost& film) { film.*f = i; });
            });
    }
}
