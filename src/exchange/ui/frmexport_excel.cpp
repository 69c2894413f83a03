/*
 * Copies the rows and columns of the main film list into a new workbook and opens it in the user's
 * spreadsheet program. visa() turns the user away when there is nothing to export and otherwise
 * runs the window modally. Form_Load() sees to it that a column order is stored, and underlag()
 * later reads that order together with the column widths to choose the columns. cmdexport_Click()
 * asks first, passes the result of underlag() to the writer and closes the window only after a
 * success. The list view comes from finns_filmlistvy(), which can give null, so each use tests it.
 */
#include "frmexport_excel.h"
#include "sparsteg.h"

#include "core/app.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/skrivbord.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "exchange/kalkylblad.h"
#include "listview/ui/filmlistvy.h"
#include "settings/kolumner.h"
#include "settings/ui/kolumnvy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace exchange;

namespace {

const QString k_titel = QStringLiteral("Excel-export");

// The label is made without a parent; the layout of Frame1 takes it over when it is added. The
// indent sets the text in under its check box.
QLabel* förklaring(const QString& text)
{
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    l->setIndent(20);
    return l;
}

int kolumnantal()
{
    const Filmlistvy* vy = finns_filmlistvy();
    return vy ? int(vy->modell->rubriker().size()) : 0;
}

} // namespace

frmexport_excel::frmexport_excel(QWidget* förälder)
    : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmexport_excel"));
    setWindowTitle(k_titel);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    Label3 = new QLabel(QStringLiteral("Använd denna funktion för att snabbt göra en kopia av filmlistan i ett MS "
                                       "Excel-dokument."));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("background-color: black; color: yellow; padding: 6px;"));

    Frame1 = new QGroupBox(QStringLiteral("Alternativ"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    chkallakolumner = new QCheckBox(QStringLiteral("Ta med samtliga kolumner"));
    chkallakolumner->setObjectName(QStringLiteral("chkallakolumner"));
    chkrubriker = new QCheckBox(QStringLiteral("Skriv även kolumnrubriker"));
    chkrubriker->setObjectName(QStringLiteral("chkrubriker"));
    {
        auto* l = new QVBoxLayout(Frame1);
        l->addWidget(chkallakolumner);
        l->addWidget(förklaring(QStringLiteral("Normalt kopieras bara de kolumner du valt att visa i filmlistan. "
                                               "Detta alternativ kopierar alla kolumner.")));
        l->addWidget(chkrubriker);
        l->addWidget(förklaring(QStringLiteral("Skriver kolumnrubrikerna överst i Excel-dokumentet.")));
    }

    cmdexport = new QPushButton(QStringLiteral("Exportera..."));
    cmdexport->setObjectName(QStringLiteral("cmdexport"));
    Command1 = new QPushButton(QStringLiteral("&Stäng"));
    Command1->setObjectName(QStringLiteral("Command1"));
    {
        QFont f = Command1->font();
        f.setBold(true);
        Command1->setFont(f);
    }
    // QDialog makes its push buttons auto-default, and Enter could then start an export or close
    // the window without a click.
    for (QPushButton* b : {cmdexport, Command1})
        b->setAutoDefault(false);
    cmdhelp = new QToolButton;

    auto* knappar = new QHBoxLayout;
    lägg_till_hjälp(*knappar, cmdhelp);
    knappar->addStretch();
    knappar->addWidget(cmdexport);
    knappar->addWidget(Command1);
    auto* huvud = new QVBoxLayout(this);
    huvud->addWidget(Label3);
    huvud->addWidget(Frame1);
    huvud->addLayout(knappar);
    resize(420, sizeHint().height());

    connect(cmdexport, &QPushButton::clicked, this, [this] { cmdexport_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });

    Form_Load();
}

void frmexport_excel::Form_Load()
{
    Module1::centrera_fönster(this);
    // A list without a stored order takes the order its columns were made in,
    // and keeps it for every later user of the stored order.
    QStringList& ordning = app().del<Kolumnval>().kolumnorder;
    // ordning is a reference into the settings, so the assignment changes the stored order itself.
    // An order that already has entries is left alone.
    if (ordning.isEmpty())
        ordning = ursprunglig_kolumnordning(kolumnantal());
}

Listunderlag frmexport_excel::underlag() const
{
    Listunderlag u;
    u.huvud.filmlistnamn = filmlistor::aktuellt_namn();
    const Filmlistvy* vy = finns_filmlistvy();
    if (!vy)
        return u;
    const listview::Listmodell& m = *vy->modell;
    const QHeaderView& h = *vy->filmlista2->horizontalHeader();
    // bredder is indexed by the model's column number, with one entry for each header.
    QList<int> bredder;
    for (int k = 0; k < int(m.rubriker().size()); ++k)
        bredder << Module2::kolumnbredd(h, k);
    const QList<int> valda =
        kalkylbladskolumner(app().del<Kolumnval>().kolumnorder, bredder, chkallakolumner->isChecked());
    // valda holds model column numbers in sheet order and serves both the headers and the rows,
    // which keeps each header above its own data. With valda = {2, 0} the first sheet column gets
    // header 2 and the second gets header 0.
    for (const int k : valda)
        u.rubriker << m.rubriker().at(k);
    // Read in place: the main list does not change while the modal window writes.
    rader_ur_listan(u, m, valda);
    return u;
}

void frmexport_excel::cmdexport_Click()
{
    if (app().meddelanden().msgbox(
            QStringLiteral("Detta kommer att bygga en kopia av din filmlista i ett MS Excel-dokument.\n"
                           "Arbetsboken öppnas sedan i ditt kalkylprogram.\n\n"
                           "Vill du exportera till Excel nu?"),
            ui::Knappar::JaNej, ui::Ikon::Fråga, k_titel, 1, k_titel)
        != ui::Svar::Ja)
        return;
    Timglas timglas;
    Exportresultat r;
    // A Fel thrown while the list is read or the workbook written is put into r, so it meets the
    // same klar() test as an error the writer returns.
    try {
        const Listunderlag u = underlag();
        r = skriv_arbetsbok(u, chkrubriker->isChecked(), ny_kalkylbladsplats(u.huvud.filmlistnamn));
    } catch (const Fel& f) {
        r.fel = f;
    }
    // The hourglass is let go before the error box or the spreadsheet program appears.
    timglas.släpp();
    if (!r.klar()) {
        // Nothing was written, and nothing is opened.
        Module1::visa_felmeddelande(*r.fel, QStringLiteral("Ett fel uppstod under export till MS Excel!"), QString());
        return;
    }
    // Reached only with a finished workbook. After a failure the window stays open with its
    // options, and the user can try again.
    lblsparafil = r.fil;
    app().skrivbord().öppna_fil(r.fil);
    accept();
}

void frmexport_excel::Command1_Click() { reject(); }

void frmexport_excel::cmdhelp_Click() { openfile::visa_hjälp(k_titel); }

void frmexport_excel::visa()
{
    // The overview of all film lists copies its rows into the main list, which
    // then has rows to export even when the current film list has no volumes.
    const Filmlistvy* vy = finns_filmlistvy();
    const bool rader = vy && vy->modell->radantal() > 0;
    // Both sources must be empty for the refusal: 0 volumes but 3 rows in the list still opens the
    // window.
    if (app().del<Filmlistdata>().fillista.antal() == 0 && !rader) {
        app().meddelanden().msgbox(QStringLiteral("Filmkatalogen är tom. Inget att exportera!"), ui::Knappar::OK,
                                   ui::Ikon::Utrop);
        return;
    }
    frmexport_excel f(app().kommandon().kör(kommando::huvudfönstret));
    app().meddelanden().kör_modalt(f);
}
