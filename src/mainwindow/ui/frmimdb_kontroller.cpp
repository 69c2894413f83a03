// The internet search window's controls and their connections.
#include "frmimdb.h"

#include "core/felruta.h"
#include "core/ui/fonster.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

using internetsok::Slag;

namespace {

// Makes a bold caption owned by `förälder`. font() hands back a copy, so the bold copy has to be
// set on the label again to take effect.
QLabel* rubrik(const QString& text, QWidget* förälder)
{
    auto* l = new QLabel(text, förälder);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// Runs once per window, as it fills the member pointers and gives the window its one layout. The
// order matters: the frames exist before the rows placed in them, both pages before the stack that
// holds them, and the controls before the connections at the end, since a connection from a null
// sender is refused.
void frmimdb::bygg_kontroller()
{
    auto namnge = [](QObject* o, const char* n) { o->setObjectName(QString::fromUtf8(n)); };
    // A button made here starts as the window's child. Within a dialog Qt lets Enter press an
    // auto-default button; with that off, Enter in a text field does only what its returnPressed
    // connection says.
    auto knapp = [this, &namnge](const QString& text, const char* n) {
        auto* k = new QPushButton(text, this);
        namnge(k, n);
        k->setAutoDefault(false);
        return k;
    };

    Label7 = new QLabel(QStringLiteral("Här kan du söka uppgifter om filmer, tvprogram, skådespelare, regissörer etc. "
                                       "Sökningen görs på den webbsida du valt nedan, och du måste ha en webbläsare "
                                       "installerad för att det ska fungera."),
                        this);
    namnge(Label7, "Label7");
    Label7->setWordWrap(true);
    Label7->setMargin(4);
    Label7->setStyleSheet(QStringLiteral("QLabel { color: yellow; background-color: black; }"));

    // The three search frames, each a title and a line under it; the title and
    // person frames hold the site list with its default button over the search
    // text with its search button, the quote frame the search text alone.
    struct Sökram {
        // A reference to the member pointer, so that the loop below can store the new frame in
        // frametitel, frameperson or framecitat although the table itself is const.
        QGroupBox*& ram;
        const char* titel;
        const char* under;
        const char* namn;
    };
    // The order is relied on: the first two entries pair by index with the rows of `rader`, and
    // index 2 is the quote frame, which is laid out by itself.
    const Sökram ramar[] = {
        {frametitel, "Titel", "(filmtitel, tvserie etc)", "frametitel"},
        {frameperson, "Personer", "(skådespelare, regissör etc)", "frameperson"},
        {framecitat, "Citat", "(ord, meningar eller fraser)", "framecitat"},
    };
    std::array<QLabel*, 3> underrader{};
    for (size_t i = 0; i < std::size(ramar); ++i) {
        ramar[i].ram = new QGroupBox(QString::fromUtf8(ramar[i].titel), this);
        namnge(ramar[i].ram, ramar[i].namn);
        underrader[i] = new QLabel(QString::fromUtf8(ramar[i].under), ramar[i].ram);
    }
    struct Sökrad {
        QComboBox*& lista;
        QPushButton*& standard;
        QComboBox*& fält;
        QPushButton*& sökknapp;
        // Object names in the order list, default button, search text, search button, as the loop
        // reads them by index 0 to 3.
        std::array<const char*, 4> namn;
    };
    const Sökrad rader[] = {
        {listtitel, cmdstandard_titel, txttitel, cmdtitelsök, {"listtitel", "cmdstandard_titel", "txttitel", "cmdtitelsök"}},
        {listperson, cmdstandard_pers, txtperson, cmdpersonsök,
         {"listperson", "cmdstandard_pers", "txtperson", "cmdpersonsök"}},
    };
    for (size_t i = 0; i < std::size(rader); ++i) {
        const Sökrad& r = rader[i];
        QGroupBox* ram = ramar[i].ram;
        r.lista = new QComboBox(ram);
        namnge(r.lista, r.namn[0]);
        r.lista->setMinimumWidth(200);
        r.standard = new QPushButton(QStringLiteral("Standard"), ram);
        namnge(r.standard, r.namn[1]);
        r.standard->setAutoDefault(false);
        r.fält = new QComboBox(ram);
        namnge(r.fält, r.namn[2]);
        // Editable so that free text can be typed; this is also what makes lineEdit() non-null for
        // the Enter connections below. NoInsert keeps Enter from adding the typed text to the
        // drop-down by itself.
        r.fält->setEditable(true);
        r.fält->setInsertPolicy(QComboBox::NoInsert);
        r.fält->setMinimumWidth(260);
        r.sökknapp = new QPushButton(QStringLiteral("Sök!"), ram);
        namnge(r.sökknapp, r.namn[3]);
        r.sökknapp->setAutoDefault(false);
        // Three columns: caption, field, button. The line under the title spans all three in row
        // 0, and column 1 alone stretches, so extra width goes to the fields.
        auto* g = new QGridLayout(ram);
        g->addWidget(underrader[i], 0, 0, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Sök på"), ram), 1, 0);
        g->addWidget(r.lista, 1, 1);
        g->addWidget(r.standard, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Söktext"), ram), 2, 0);
        g->addWidget(r.fält, 2, 1);
        g->addWidget(r.sökknapp, 2, 2);
        g->setColumnStretch(1, 1);
    }
    txtcitat = new QLineEdit(framecitat);
    namnge(txtcitat, "txtcitat");
    cmdcitatsök = new QPushButton(QStringLiteral("Sök!"), framecitat);
    namnge(cmdcitatsök, "cmdcitatsök");
    cmdcitatsök->setAutoDefault(false);
    {
        auto* g = new QGridLayout(framecitat);
        g->addWidget(underrader[2], 0, 0, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Söktext"), framecitat), 1, 0);
        g->addWidget(txtcitat, 1, 1);
        g->addWidget(cmdcitatsök, 1, 2);
        g->setColumnStretch(1, 1);
    }
    // The frames were made as children of the window; adding them to this page's layout makes them
    // children of the page, so the stack shows and hides them together.
    auto* sökning = new QWidget(this);
    auto* sl = new QVBoxLayout(sökning);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(frametitel);
    sl->addWidget(frameperson);
    sl->addWidget(framecitat);
    sl->addStretch();

    // The settings panel.
    frame_setup = new QWidget(this);
    namnge(frame_setup, "frame_setup");
    // A column per kind of site: the site's name and the texts before and after
    // the search text, the sites' list and the buttons that add and remove one.
    // The controls are named by the kind ("txtedit_titel0", "listedit_pers").
    struct Redigering {
        const char* rubrik;
        const char* slag;
        // Pointers to the member pointers, since an array can't hold references; `*r.fält[i] =
        // ...` stores the new field in the member.
        std::array<QLineEdit**, 3> fält;
        QListWidget*& lista;
        QPushButton*& lägg;
        QPushButton*& ta;
    };
    const Redigering redigeringar[] = {
        {"Titel:", "titel", {&txtedit_titel0, &txtedit_titel1, &txtedit_titel2}, listedit_titel,
         cmdedit_titel_läggtill, cmdedit_titel_tabort},
        {"Personer:", "pers", {&txtedit_pers0, &txtedit_pers1, &txtedit_pers2}, listedit_pers, cmdedit_pers_läggtill,
         cmdedit_pers_tabort},
    };
    // The name field has its caption inside; the others have one above them.
    const char* fältrubriker[3] = {nullptr, "Text före söktexten:", "Text efter söktexten:"};
    auto* panel = new QHBoxLayout(frame_setup);
    panel->setContentsMargins(0, 0, 0, 0);
    for (const Redigering& r : redigeringar) {
        const QString slag = QString::fromUtf8(r.slag);
        // This column has no parent widget until it joins the panel at the end of the loop; that
        // step also moves the two buttons from the window to frame_setup.
        auto* kol = new QVBoxLayout;
        kol->addWidget(rubrik(QString::fromUtf8(r.rubrik), frame_setup));
        for (size_t i = 0; i < r.fält.size(); ++i) {
            if (fältrubriker[i])
                kol->addWidget(new QLabel(QString::fromUtf8(fältrubriker[i]), frame_setup));
            QLineEdit* f = *r.fält[i] = new QLineEdit(frame_setup);
            // For the kind titel and i = 1 this gives txtedit_titel1, the name of the member the
            // field is stored in.
            f->setObjectName(QStringLiteral("txtedit_%1%2").arg(slag).arg(i));
            if (!fältrubriker[i])
                f->setPlaceholderText(QStringLiteral("Namn"));
            kol->addWidget(f);
        }
        kol->addWidget(new QLabel(QStringLiteral("Befintliga webbsidor för sökning:"), frame_setup));
        r.lista = new QListWidget(frame_setup);
        r.lista->setObjectName(QStringLiteral("listedit_") + slag);
        kol->addWidget(r.lista, 1);
        auto* rad = new QHBoxLayout;
        // The temporary byte array lives until the whole call has returned, and `knapp` has copied
        // the name into a QString by then. With pers the name is cmdedit_pers_läggtill.
        r.lägg = knapp(QStringLiteral("Lägg till"), QStringLiteral("cmdedit_%1_läggtill").arg(slag).toUtf8().constData());
        r.ta = knapp(QStringLiteral("Ta bort"), QStringLiteral("cmdedit_%1_tabort").arg(slag).toUtf8().constData());
        rad->addWidget(r.lägg);
        rad->addWidget(r.ta);
        rad->addStretch();
        kol->addLayout(rad);
        // Equal stretch shares the spare width between the two kinds; the column of page buttons
        // added after them has none.
        panel->addLayout(kol, 1);
    }
    auto* sida = new QVBoxLayout;
    cmdsetup_återgå = knapp(QStringLiteral("Återgå"), "cmdsetup_återgå");
    cmdåterställ = knapp(QStringLiteral("Återställ"), "cmdåterställ");
    sida->addWidget(cmdsetup_återgå);
    sida->addWidget(cmdåterställ);
    sida->addStretch();
    panel->addLayout(sida);

    sidor = new QStackedWidget(this);
    // The first page added becomes the current one, so the stack starts on the search page, index
    // 0, with the settings at index 1.
    sidor->addWidget(sökning);
    sidor->addWidget(frame_setup);

    Command1 = knapp(QStringLiteral("&Stäng"), "Command1");
    cmdsetup = knapp(QStringLiteral("Inställningar..."), "cmdsetup");
    cmdhelp = new QToolButton(this);
    namnge(cmdhelp, "cmdhelp");
    txtladda = new QLineEdit(this);
    namnge(txtladda, "txtladda");
    txtladda->hide();

    auto* botten = new QHBoxLayout;
    lägg_till_hjälp(*botten, cmdhelp);
    botten->addStretch();
    botten->addWidget(cmdsetup);
    botten->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    // The window is held at the size its contents ask for and can't be resized by hand. Its width
    // therefore comes from minimum widths such as the 560 pixels set on the label below.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Label7);
    layout->addWidget(sidor);
    layout->addLayout(botten);
    Label7->setMinimumWidth(560);

    // Events.
    for (Slag s : {internetsok::Titel, internetsok::Person}) {
        connect(sidlista(s), &QComboBox::currentIndexChanged, this, [this, s](int i) { sida_vald(s, i); });
        connect(redigeringslista(s), &QListWidget::currentRowChanged, this, [this, s] { redigeringssida_vald(s); });
        const auto fält = redigeringsfält(s);
        // Enter walks from the name to the text before and on to the text after the search text;
        // there it adds the site, as the add button does. qOverload<> picks the setFocus that
        // takes no focus reason.
        connect(fält[0], &QLineEdit::returnPressed, fält[1], qOverload<>(&QWidget::setFocus));
        connect(fält[1], &QLineEdit::returnPressed, fält[2], qOverload<>(&QWidget::setFocus));
        connect(fält[2], &QLineEdit::returnPressed, this, [this, s] { cmdedit_läggtill_Click(s); });
    }
    connect(cmdtitelsök, &QPushButton::clicked, this, &frmimdb::sök_film);
    connect(cmdpersonsök, &QPushButton::clicked, this, &frmimdb::sök_person);
    connect(cmdcitatsök, &QPushButton::clicked, this, &frmimdb::sök_citat);
    connect(txttitel->lineEdit(), &QLineEdit::returnPressed, this, &frmimdb::sök_film);
    connect(txtperson->lineEdit(), &QLineEdit::returnPressed, this, &frmimdb::sök_person);
    connect(txtcitat, &QLineEdit::returnPressed, this, &frmimdb::sök_citat);
    connect(cmdstandard_titel, &QPushButton::clicked, this, [this] { cmdstandard_Click(internetsok::Titel); });
    connect(cmdstandard_pers, &QPushButton::clicked, this, [this] { cmdstandard_Click(internetsok::Person); });
    connect(cmdedit_titel_läggtill, &QPushButton::clicked, this, [this] { cmdedit_läggtill_Click(internetsok::Titel); });
    connect(cmdedit_pers_läggtill, &QPushButton::clicked, this, [this] { cmdedit_läggtill_Click(internetsok::Person); });
    connect(cmdedit_titel_tabort, &QPushButton::clicked, this, [this] { cmdedit_tabort_Click(internetsok::Titel); });
    connect(cmdedit_pers_tabort, &QPushButton::clicked, this, [this] { cmdedit_tabort_Click(internetsok::Person); });
    connect(cmdsetup, &QPushButton::clicked, this, &frmimdb::cmdsetup_Click);
    connect(cmdsetup_återgå, &QPushButton::clicked, this, &frmimdb::cmdsetup_återgå_Click);
    connect(cmdåterställ, &QPushButton::clicked, this, &frmimdb::cmdåterställ_Click);
    connect(cmdhelp, &QToolButton::clicked, this, &frmimdb::cmdhelp_Click);
    connect(Command1, &QPushButton::clicked, this, &frmimdb::Command1_Click);
    // Setting the text the field already holds emits no textChanged, so the same request is loaded
    // again only after the field has held something else.
    connect(txtladda, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A request typed into the field by a caller: its failure ends it quietly.
        try {
            ladda_begäran(t);
        } catch (const Fel&) {
        }
    });
}
