/*
 * Builds the volume page and ties it to the volume record. The constructor lays out a status row,
 * a frame with the main fields and four tabs, and enters the numbered labels in the caller's
 * `Etiketter`. `bind` then connects the controls: plain text fields go through
 * `Postbindning::volym`, while the cost, the tape length and the check boxes have their own
 * handlers because they filter or convert the value. The loan tab binds itself and reports its
 * caption by signal, which `visa_lånetikett` shows in the status row.
 */
#include "volymsida.h"

#include "postbindning.h"
#include "utlaningsflik.h"

#include "core/volympost.h"
#include "core/ui/eliderande.h"
#include "core/ui/talfalt.h"
#include "editor/bandtid.h"
#include "editor/textregler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace redigerarsidor;

// `lbl` is only written to here: labels 0..3, 31, 32 and 35..42 get their slots and stay without
// text until the titles are applied. The record is not touched before `bind`.
Volymsida::Volymsida(Etiketter& lbl)
{
    setObjectName(QStringLiteral("tabcontainer0"));
    auto* v = new QVBoxLayout(this);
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
    lblkassettnrrubrik = etikett(QStringLiteral("Volymnr."), "lblkassettnrrubrik");
    txtkassettnr = ny<QLineEdit>("txtkassettnr");
    högst_tecken(txtkassettnr, 4);
    txtkassettnr->setText(QStringLiteral("1"));
    // Measured for five digits although four are allowed, so a full number is not cut at the edge.
    txtkassettnr->setFixedWidth(txtkassettnr->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
    Command2 = knapp("Command2", QStringLiteral("..."), QStringLiteral("Se lediga nummer"));
    Command2->setFixedWidth(Command2->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    auto* nr = new QHBoxLayout;
    nr->addWidget(txtkassettnr);
    nr->addWidget(Command2);
    nr->addStretch(1);
    g->addWidget(lblkassettnrrubrik, 0, 0);
    g->addLayout(nr, 0, 1);
    lblfilmantal = etikett(QStringLiteral("Antal filmer"), "lblfilmantal");
    combofilmantal = lista("combofilmantal");
    g->addWidget(lblfilmantal, 1, 0);
    g->addWidget(combofilmantal, 1, 1, Qt::AlignLeft);
    txtarkivnr = ny<QLineEdit>("txtarkivnr");
    txtbandtid = redigerbar("txtbandtid");
    combofilmformat = redigerbar("combofilmformat");
    txtkostnad = ny<QLineEdit>("txtkostnad");
    // A row reads label number, fixed caption, control, row, column. {0, {}, txtarkivnr, 2, 0}
    // puts label 0 in column 0 of row 2 and the box in column 1; the caption is left empty because
    // a numbered label ignores it.
    lägg_ut(g, lbl, {{0, {}, txtarkivnr, 2, 0}, {1, {}, txtbandtid, 3, 0}, {2, {}, combofilmformat, 4, 0},
                     {3, {}, txtkostnad, 5, 0}});
    // The check boxes' captions are data-field titles the user writes.
    chkköpfilm = titelkryssruta("chkköpfilm", 4);
    // Title 4 has no label number, so the check box carries it as its caption and stands in the
    // control column with nothing to its left.
    g->addWidget(chkköpfilm, 6, 1);
    txtinköpsställe = redigerbar("txtinköpsställe");
    txtomslagstyp = redigerbar("txtomslagstyp");
    lägg_ut(g, lbl, {{31, {}, txtinköpsställe, 7, 0}, {32, {}, txtomslagstyp, 8, 0}});
    lblegen_titel = etikett(QStringLiteral("Egen titel:"), "lblegen_titel");
    cmdtips_kassett = knapp("cmdtips_kassett", QStringLiteral("Tips"));
    g->addWidget(lblegen_titel, 9, 0);
    g->addWidget(cmdtips_kassett, 9, 1, Qt::AlignRight);
    txtegen_titel = ny<QLineEdit>("txtegen_titel");
    g->addWidget(txtegen_titel, 10, 0, 1, 2);
    // An empty row below the last field takes the spare height, which keeps the rows above packed
    // together.
    g->setRowStretch(11, 1);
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
        lblfildatum = etikett(QStringLiteral("?\?\?\?-?\?-?\?"), "lblfildatum");
        lblfildatum->setToolTip(QStringLiteral("Datum för senaste ändring"));
        // Label number -1 selects the fixed caption, so these two rows take no slot in `lbl` and
        // no user-written title.
        lägg_ut(f, lbl, {{-1, QStringLiteral("Sparas i filmlista:"), comboaktuell_filmlista, 1, 0},
                         {-1, QStringLiteral("Senast ändrad:"), lblfildatum, 2, 0}});
    }
    SSTab1->addTab(flikssida(framefilm), QStringLiteral("Översikt"));
    // 1 "Utlåning"
    m_utlåning = new Utlaningsflik;
    // Added without `flikssida`, since this widget already wraps its frame in a page of its own.
    SSTab1->addTab(m_utlåning, QStringLiteral("Utlåning"));
    // 2 "Anteckningar"
    Frame4 = ny<QGroupBox>("Frame4");
    {
        auto* f = new QVBoxLayout(Frame4);
        txtfilmövrigt = flerradig("txtfilmövrigt");
        // `flerradig` lets Tab leave the box; here Tab is typed into the notes instead.
        txtfilmövrigt->setTabChangesFocus(false);
        f->addWidget(txtfilmövrigt);
    }
    SSTab1->addTab(flikssida(Frame4), QStringLiteral("Anteckningar"));
    // 3 "Mer...": free text fields 1..4 on the left, list fields 5..8 on the right.
    Frame9 = ny<QGroupBox>("Frame9");
    {
        auto* f = new QGridLayout(Frame9);
        // Both arrays are indexed by the field's own number: the text boxes use 1..4 and the lists
        // 5..8, and the remaining slots are not filled here.
        for (int i = 1; i <= 8; ++i) {
            QWidget* w = nullptr;
            if (i <= 4) {
                txtvalfri_text[size_t(i)] = ny<QLineEdit>("txtvalfri");
                w = txtvalfri_text[size_t(i)];
            } else {
                txtvalfri_lista[size_t(i)] = redigerbar("txtvalfri");
                w = txtvalfri_lista[size_t(i)];
            }
            // Replaces the shared name given at creation, so the eight controls can be told apart
            // by name.
            w->setObjectName(QStringLiteral("txtvalfri%1").arg(i));
            // Example: i = 6 gives label 40, which shows title 46, in row 1 and column 2, with the
            // list in column 3.
            lägg_ut(f, lbl, {{34 + i, {}, w, (i - 1) % 4, i <= 4 ? 0 : 2}});
        }
        // Titles 49 and 50 have no label either; the boxes stand in row 4, under the control
        // columns of the two groups.
        chkvalfri1 = titelkryssruta("chkvalfri1", 49);
        chkvalfri2 = titelkryssruta("chkvalfri2", 50);
        f->addWidget(chkvalfri1, 4, 1);
        f->addWidget(chkvalfri2, 4, 3);
        f->setRowStretch(5, 1);
        f->setColumnStretch(1, 1);
        f->setColumnStretch(3, 1);
    }
    SSTab1->addTab(flikssida(Frame9), QStringLiteral("Mer..."));
    rad->addWidget(SSTab1, 3);
    v->addLayout(rad, 1);
}

// Call it once, before the page is used: a second call would double the connections. `b` is also
// the context of most connections made here, so those end with it, but `m_bindning` is a plain
// pointer that `visa_lånetikett` uses later.
void Volymsida::bind(Postbindning& b)
{
    m_bindning = &b;
    using R = Postbindning::Regler;
    using V = Postbindning::Val;
    b.volym(txtarkivnr, &volympost::arkivnr, R::VersalCitat);
    b.volym(combofilmformat, &volympost::filmformat, R::CitatVersal);
    b.volym(txtinköpsställe, &volympost::inköpsställe, R::VersalCitat);
    b.volym(txtomslagstyp, &volympost::omslagstyp, R::VersalCitat);
    b.volym(txtegen_titel, &volympost::egen_titel, R::VersalCitat);
    // The null entry at index 0 lets the field number serve as index, matching the control arrays;
    // the loops below start at 1 and never use it.
    QString volympost::* const valfri[] = {nullptr,
                                           &volympost::valfri1,
                                           &volympost::valfri2,
                                           &volympost::valfri3,
                                           &volympost::valfri4,
                                           &volympost::valfri5,
                                           &volympost::valfri6,
                                           &volympost::valfri7,
                                           &volympost::valfri8};
    for (int i = 1; i <= 4; ++i)
        b.volym(txtvalfri_text[size_t(i)], valfri[i], R::VersalCitat);
    // An entry picked from one of these lists passes the same text rules as a typed one before it
    // is stored.
    for (int i = 5; i <= 8; ++i)
        b.volym(txtvalfri_lista[size_t(i)], valfri[i], R::VersalCitat, V::MedRegler);
    b.volym(txtfilmövrigt, &volympost::filmövrigt, R::Inga);
    m_utlåning->bind(b);
    connect(m_utlåning, &Utlaningsflik::lanetikett_andrad, this,
            [this](const QString& text) { visa_lånetikett(text); });
    lblfildatum->setCursor(Qt::PointingHandCursor);
    // The digit filters of the cost and the tape length act on what the user
    // types or pastes; a value read from the file is shown and kept as stored.
    connect(txtkostnad, &QLineEdit::textChanged, &b,
            [this, &b] { b.ändra_volym([t = txtkostnad->text()](volympost& v) { v.kostnad = t; }); });
    // `textEdited` fires for the user's edits alone, while `textChanged` also fires for text set
    // by the program. Filtering in the `textChanged` handler would alter a stored value merely by
    // showing it.
    connect(txtkostnad, &QLineEdit::textEdited, &b,
            [this] { Postbindning::filtrera(txtkostnad, editor::kostnadsfilter); });
    connect(txtbandtid->lineEdit(), &QLineEdit::textEdited, &b,
            [this] { Postbindning::filtrera(txtbandtid->lineEdit(), editor::bandlängd_filter); });
    // Stores the value `bandlängd_värde` makes of the text, not the text itself. It runs for
    // typing and for text set by the program alike.
    connect(txtbandtid, &QComboBox::editTextChanged, &b, [this, &b] {
        b.ändra_volym([t = editor::bandlängd_värde(txtbandtid->currentText())](volympost& v) { v.bandtid = t; });
    });
    connect(txtbandtid, &QComboBox::activated, &b, [this, &b] {
        // A picked entry passes the box's filter as typing does: a value list
        // entry that is no tape length never reaches the file.
        const QString rent = editor::bandlängd_filter(txtbandtid->currentText());
        // Replaced only when the filter removed something, so an acceptable entry is left as it
        // stands.
        if (rent != txtbandtid->currentText())
            txtbandtid->setEditText(rent);
        // Stored here as well, because picking the entry already shown changes no text and the
        // handler above would not run; the volume is then still marked as changed.
        b.ändra_volym([t = editor::bandlängd_värde(rent)](volympost& v) { v.bandtid = t; });
    });
    // A film count chosen is applied by the save.
    for (auto signal : {&QComboBox::currentIndexChanged, &QComboBox::activated})
        connect(combofilmantal, signal, &b, [&b] { b.ändra_volym([](volympost&) {}); });
    // Ticked is 1 in these three fields, unlike the loan flag, which uses -1. The purchase flag is
    // also wrapped as a `Värde`, where the other two take a plain number.
    connect(chkköpfilm, &QCheckBox::toggled, &b,
            [&b](bool på) { b.ändra_volym([på](volympost& v) { v.köpfilm = Värde::tal(på ? 1 : 0); }); });
    connect(chkvalfri1, &QCheckBox::toggled, &b,
            [&b](bool på) { b.ändra_volym([på](volympost& v) { v.valfri9 = på ? 1 : 0; }); });
    connect(chkvalfri2, &QCheckBox::toggled, &b,
            [&b](bool på) { b.ändra_volym([på](volympost& v) { v.valfri10 = på ? 1 : 0; }); });
}

// The loan tab sends its caption after each change of name or date, also when it comes out the
// same. The early return keeps such a repeat from marking the volume as changed. `bind` must have
// run, since `m_bindning` is used below.
void Volymsida::visa_lånetikett(const QString& text)
{
    if (lblutlånadtill->text() == text)
        return;
    lblutlånadtill->setText(text);
    lblutlånadtill->setToolTip(text);
    // The caption is derived from fields already stored, so the change is empty and only marks the
    // volume.
    m_bindning->ändra_volym([](volympost&) {});
}
