/*
 * Lays out the cast box and six one-line credit fields with a column of buttons, and gives others
 * access to them by data field number. Postbindning stores each field into the film shown whenever
 * its text changes, so the setters here only set the widget. Names collected from the credits are
 * kept in a hidden list widget until the next collection replaces them.
 */
#include "personflik.h"
#include "postbindning.h"

#include "core/volympost.h"

#include "core/kommandon.h"
#include "core/ui/kommandoknapp.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace redigerarsidor;

Personflik::Personflik(Etiketter& lbl)
{
    setObjectName(QStringLiteral("tabcontainer2_4"));
    auto* g = new QGridLayout(this);
    g->setVerticalSpacing(3);
    txtskådespelare = flerradig("txtskådespelare");
    // Room for three lines of text and 10 pixels more: a line spacing of 16 gives 58.
    txtskådespelare->setFixedHeight(txtskådespelare->fontMetrics().lineSpacing() * 3 + 10);
    txtregissör = ny<QLineEdit>("txtregissör");
    txtmanus = ny<QLineEdit>("txtmanus");
    txtmusik = ny<QLineEdit>("txtmusik");
    txtproducent = ny<QLineEdit>("txtproducent");
    txthistoria = ny<QLineEdit>("txthistoria");
    txtklippare = ny<QLineEdit>("txtklippare");
    // The first number of each entry is not the data field number that kredit uses: the cast is 15
    // here and 16 there, the producer 34 here and 40 there.
    lägg_ut(g, lbl,
            {{15, {}, txtskådespelare, 0, 0, Qt::AlignTop}, {16, {}, txtregissör, 1, 0}, {17, {}, txtmanus, 2, 0},
             {18, {}, txtmusik, 3, 0}, {34, {}, txtproducent, 4, 0}, {46, {}, txthistoria, 5, 0},
             {47, {}, txtklippare, 6, 0}});
    // The fields take rows 0 to 6. The button column spans these seven, and row 7 gets the
    // stretch, so spare height falls below the fields. Another field needs a higher number here.
    const int rader = 7;
    auto* knappar = new QVBoxLayout;
    Command19 =
        bildknapp("Command19", QStyle::SP_FileDialogContentsView, QStringLiteral("Hämta namn från personlista"));
    cmdläggtillnamn =
        bildknapp("cmdläggtillnamn", QStyle::SP_ArrowRight, QStringLiteral("Lägg till valda namn i personlista"));
    cmdläggtillnamn_auto = bildknapp("cmdläggtillnamn_auto", QStyle::SP_MediaSeekForward,
                                     QStringLiteral("Lägg till namn + merit i personlista - auto"));
    cmdpersbilder =
        bildknapp("cmdpersbilder", QStyle::SP_DirHomeIcon, QStringLiteral("Visa personbilder och meritlistor..."));
    cmdimdb = bildknapp("cmdimdb", QStyle::SP_BrowserReload, QStringLiteral("Sök på Internet..."));
    for (QPushButton* b : {Command19, cmdläggtillnamn, cmdläggtillnamn_auto, cmdpersbilder, cmdimdb})
        knappar->addWidget(b);
    knappar->addStretch(1);
    g->addLayout(knappar, 0, 2, rader, 1);
    // 15 is the cast's number in the layout above, kept so that its tooltip can be changed later.
    m_rollisteetikett = lbl[15];
    connect(cmdläggtillnamn_auto, &QPushButton::clicked, this, &Personflik::namn_till_personlistorna);
    connect(cmdläggtillnamn, &QPushButton::clicked, this, &Personflik::namn_till_namnimporten);
    connect(cmdpersbilder, &QPushButton::clicked, this, &Personflik::personbilder_begarda);
    namnlista_export = ny<QListWidget>("namnlista_export", this);
    namnlista_export->hide();
    g->setColumnStretch(1, 1);
    g->setRowStretch(rader, 1);
}

QStringList Personflik::kreditfält() const
{
    QString rollista = txtskådespelare->toPlainText();
    // The box gives a bare line feed between lines; "A" and "B" on two lines become "A\r\nB" here,
    // while rollista() leaves the line feed alone. The order of the returned list is fixed, so
    // callers can go by position.
    rollista.replace(u'\n', QStringLiteral("\r\n"));
    return {rollista, txtregissör->text(), txtmanus->text(), txtmusik->text(), txtproducent->text(),
            txthistoria->text(), txtklippare->text()};
}

QString Personflik::rollista() const { return txtskådespelare->toPlainText(); }

void Personflik::sätt_rollista(const QString& text) { txtskådespelare->setPlainText(text); }

namespace {

// The one-line credit fields by data field.
QLineEdit* kreditrad(const Personflik& s, int datafält)
{
    // The numbers are not consecutive: after the music at 19 comes the producer at 40. The cast,
    // 16, is missing because it is not a line edit; kredit and sätt_kredit handle it before
    // calling this.
    switch (datafält) {
    case 17: return s.txtregissör;
    case 18: return s.txtmanus;
    case 19: return s.txtmusik;
    case 40: return s.txtproducent;
    case 51: return s.txthistoria;
    case 52: return s.txtklippare;
    default: return nullptr;
    }
}

} // namespace

std::optional<QString> Personflik::kredit(int datafält) const
{
    if (datafält == 16)
        return rollista();
    if (QLineEdit* e = kreditrad(*this, datafält))
        return e->text();
    // Tells an unknown number apart from an empty field, which gives an empty string.
    return std::nullopt;
}

// Setting a one-line field stores the text but skips the typing rules, because setText does not
// raise textEdited. The cast box has no such signal, so there the rules do run on text set this
// way.
void Personflik::sätt_kredit(int datafält, const QString& text)
{
    if (datafält == 16)
        sätt_rollista(text);
    else if (QLineEdit* e = kreditrad(*this, datafält))
        e->setText(text);
}

QStringList Personflik::insamlade_namn() const
{
    QStringList namn;
    for (int i = 0; i < namnlista_export->count(); ++i)
        namn.append(namnlista_export->item(i)->text());
    return namn;
}

void Personflik::visa_insamlade_namn(const QStringList& namn)
{
    namnlista_export->clear();
    namnlista_export->addItems(namn);
}

void Personflik::sätt_rollistans_etikettips(const QString& tips)
{
    if (m_rollisteetikett)
        m_rollisteetikett->setToolTip(tips);
}

void Personflik::följ_namnkommandon()
{
    kommandoknapp::följ_kommando(cmdläggtillnamn_auto, kommando::spara_namn_i_personlistor.namnet());
    kommandoknapp::följ_kommando(cmdläggtillnamn, kommando::visa_namnimport.namnet());
    kommandoknapp::följ_kommando(cmdpersbilder, kommando::visa_personer_för_redigeraren.namnet());
}

void Personflik::bind(Postbindning& b)
{
    using R = Postbindning::Regler;
    // The cast has its quote marks replaced before the capitals are set; the one-line credits do
    // it in the opposite order.
    b.film(txtskådespelare, &filmpost::skådespelare, R::CitatVersal);
    b.film(txtregissör, &filmpost::regissör, R::VersalCitat);
    b.film(txtmanus, &filmpost::manus, R::VersalCitat);
    b.film(txtmusik, &filmpost::musik, R::VersalCitat);
    b.film(txtproducent, &filmpost::producent, R::VersalCitat);
    b.film(txthistoria, &filmpost::historia, R::VersalCitat);
    b.film(txtklippare, &filmpost::klippare, R::VersalCitat);
}
