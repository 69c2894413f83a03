#include "frmsetuptab.h"

#include "kolumnvy.h"
#include "listutseende_ui.h"
#include "settings/knapprad.h"
#include "settings/listutseende.h"
#include "settings/setupfil.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/ui/kommandoknapp.h"
#include "settings/programinstallningar.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "core/meddelanden.h"
#include "platform/skal.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

struct Sida {
    const char* namn;
    const char* text;
};

const Sida k_sidor[7] = {
    {"Program", "Här ställer du in de generella funktionerna i programmet."},
    {"Filmlistan", "Här ställer du in funktioner som gäller speciellt för filmlistan i huvudfönstret."},
    {"Filmfönstret", "Här ställer du in funktioner som gäller speciellt för filmfönstret."},
    {"Kopiering", "Ange vad du vill ska kopieras till klippbordet då du klickar på kopieringsknappen i filmfönstret."},
    {"Utseende", "Här kan du ställa in utseendet i programmet. Om du vill återställa till orginalinställningen - klicka på Återställ."},
    {"Knappraden", "Här kan du välja bort knappar från huvudfönstrets knapprad, om du inte behöver dem."},
    {"Backup", "Med den här backupfunktionen kan du välja en mapp där programmet skapar kopior av dina filer (bilder, filmlistor, inställningar). Lämpligtvis väljer du en mapp på en annan enhet."},
};

// The copy choices: the text at creation and the data-field title that relabels
// the entry on every activation (-1: keeps its text).
struct Kopieringsrad {
    const char* text;
    int titel;
};
const Kopieringsrad k_kopiering[kopieringsval::k_antal] = {
    {"Filmtitel", 34}, {"Skådespelare", 16}, {"Regissör", 17}, {"Manusförfattare", 18},
    {"Musikkompositör", 19}, {"Kategori", 20}, {"Speltid", 6}, {"Inspelningsår", 7},
    {"Ljud", 12}, {"Inspelningshastighet", 31}, {"Betyg", 22}, {"Bildformat", 13},
    {"Övrig text", -1}, {"Inspelad/köpt datum", 27}, {"Senast sedd datum", 28},
};

// Data-field titles while the value lists do not answer.
QString standardtitel(int n)
{
    switch (n) {
    case 5: return QStringLiteral("Originaltitel");
    case 6: return QStringLiteral("Speltid");
    case 7: return QStringLiteral("Produktionsår");
    case 12: return QStringLiteral("Ljudformat");
    case 13: return QStringLiteral("Bildformat");
    case 16: return QStringLiteral("Medverkande");
    case 17: return QStringLiteral("Regi");
    case 18: return QStringLiteral("Manus");
    case 19: return QStringLiteral("Musik");
    case 20: return QStringLiteral("Kategori");
    case 22: return QStringLiteral("Betyg");
    case 27: return QStringLiteral("Inspelad/köpt");
    case 28: return QStringLiteral("Senast sedd");
    case 31: return QStringLiteral("SP/LP");
    case 34: return QStringLiteral("Filmtitel");
    }
    return QString();
}

QString fälttitel(int n)
{
    Kommandon& k = app().kommandon();
    return k.finns(kommando::fälttitel) ? k.kör(kommando::fälttitel, n) : standardtitel(n);
}

using twips::tw;

// The small icons at the top of the pages Program, Filmfönstret, Kopiering and
// Utseende (the last one a font and a colour icon).
QList<QPixmap> sidikoner(int sida)
{
    const QStyle* s = QApplication::style();
    auto std = [s](QStyle::StandardPixmap p) { return s->standardIcon(p).pixmap(24, 24); };
    switch (sida) {
    case 0: return {std(QStyle::SP_ComputerIcon)};
    case 2: return {std(QStyle::SP_FileDialogContentsView)};
    case 3: return {std(QStyle::SP_FileDialogDetailedView)};
    case 4: {
        QPixmap typsnitt(24, 24);
        typsnitt.fill(Qt::transparent);
        {
            QPainter p(&typsnitt);
            QFont f = QApplication::font();
            f.setBold(true);
            f.setPixelSize(16);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(typsnitt.rect(), Qt::AlignCenter, QStringLiteral("Aa"));
        }
        QPixmap färger(24, 24);
        färger.fill(Qt::transparent);
        {
            QPainter p(&färger);
            p.fillRect(2, 2, 10, 10, QColor(255, 0, 0));
            p.fillRect(12, 2, 10, 10, QColor(0, 128, 0));
            p.fillRect(2, 12, 10, 10, QColor(0, 0, 255));
            p.fillRect(12, 12, 10, 10, QColor(255, 255, 0));
            p.setPen(Qt::black);
            p.drawRect(2, 2, 19, 19);
        }
        return {typsnitt, färger};
    }
    }
    return {};
}

QLabel* rubriklabel(const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setWordWrap(true);
    return l;
}

QListWidgetItem* kryssrad(QListWidget* lista, const QString& text, bool ikryssad)
{
    auto* rad = new QListWidgetItem(text, lista);
    rad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    rad->setCheckState(ikryssad ? Qt::Checked : Qt::Unchecked);
    return rad;
}

void kryssa_alla(QListWidget* lista, bool ikryssad)
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(ikryssad ? Qt::Checked : Qt::Unchecked);
    lista->setCurrentRow(-1);
}

// Runs one step of a procedure whose failing steps are skipped.
template <class F> void steg(F&& f)
{
    try {
        f();
    } catch (const Fel&) {
    } catch (const std::exception&) {
    }
}

// The film lists as they are now, in the film lists' order, and the current one.
QStringList filmlistnamn(int* valt)
{
    const QStringList namn = filmlistor::filmlistnamn();
    if (valt) *valt = int(namn.indexOf(filmlistor::aktuellt_namn()));
    return namn;
}

// The main list takes the list look. Windows that show the main list follow the
// settings' signal; without a listener the list whose header is registered for
// the columns gets it here.
QAbstractItemView* huvudlistans_vy()
{
    QHeaderView* h = Module2::huvudlista();
    return h ? qobject_cast<QAbstractItemView*>(h->parentWidget()) : nullptr;
}

void huvudlista_ta_utseende(bool kolumnbredd)
{
    Programinstallningar& p = programinställningar();
    if (p.huvudlistan_följer()) {
        p.ta_listutseende(kolumnbredd);
        return;
    }
    QAbstractItemView* vy = huvudlistans_vy();
    if (!vy) return;
    listutseende::ge_teckensnitt_och_färger(vy);
    // Every column to its contents, then the column choice again.
    if (kolumnbredd) Module2::fixa_valda_kolumner();
}

void huvudlista_bakgrundsbild(const QString& sökväg)
{
    Programinstallningar& p = programinställningar();
    if (p.huvudlistan_följer()) {
        p.sätt_bakgrundsbild(sökväg);
        return;
    }
    if (QAbstractItemView* vy = huvudlistans_vy()) listutseende::sätt_bakgrundsbild(vy, sökväg);
}

} // namespace

const std::array<frmsetupTab::Kryssruta, 24> frmsetupTab::k_kryssrutor = {{
    // Program
    {&frmsetupTab::chkljud, "Aktivera ljud", &inställningspost::aktivera_ljud, {}},
    {&frmsetupTab::chkledigtid, "Ignorera ledig tid för köpfilmer", &inställningspost::ignorera_ledig_tid, {}},
    {&frmsetupTab::chkstatusbardatum, "Dagens datum i statusfältet", &inställningspost::statusbardatum, {}},
    {&frmsetupTab::chkstatusbartid, "Aktuell tid i statusfältet", &inställningspost::statusbartid, {}},
    {&frmsetupTab::chkbackup_automatik, "Påminn om säkerhetskopiering", &inställningspost::backuppåminnelse, {}},
    {&frmsetupTab::chkavslut_sparahtml, "Spara HTML automatiskt vid avslut", &inställningspost::avslut_sparahtml, {}},
    {&frmsetupTab::chkbildprogram, "Öppna bilder med associerat program (håll ner Shift för att växla)",
     &inställningspost::bildprogram, {}},
    {&frmsetupTab::chkpapperskorgen, "Vid radering av filer: Flytta till papperskorgen",
     &inställningspost::papperskorgen, {}},
    // The main window's drop-downs follow the setting itself (Programinstallningar).
    {&frmsetupTab::chkcombohöjd, "Långa listor (gäller endast huvudfönstret)", &inställningspost::combohöjd, {}},
    // Filmlistan: the title options change what the main list shows, so OK rebuilds it.
    {&frmsetupTab::chkoriginaltitel, "Använd Originaltiteln i filmlistan, om den är angiven (endast Detaljerat läge)",
     &inställningspost::använd_originaltitel, [](frmsetupTab& f) { f.sätt_ombyggnad(true); }},
    {&frmsetupTab::chkegentitel, "Använd volymens generella titel i Detaljerat läge",
     &inställningspost::använd_egentitel, [](frmsetupTab& f) { f.sätt_ombyggnad(true); }},
    {&frmsetupTab::chkthe_a, "Sätt \"A\" och \"The\" sist i titeln (ex: Fifth Element, The... Perfect World, A)",
     &inställningspost::the_a, [](frmsetupTab& f) { f.sätt_ombyggnad(false); }},
    {&frmsetupTab::chkautokolumnbredd, "Automatisk kolumnbredd (endast Detaljerat läge)",
     &inställningspost::autokolumnbredd, {}},
    // Filmfönstret
    {&frmsetupTab::chkstorbokstav, "Sätt automatiskt stor bokstav efter punkt, i anteckningsfälten",
     &inställningspost::storbokstav, {}},
    {&frmsetupTab::chkinledande_versal, "Inled Varje Ord Med Versal, i textfälten",
     &inställningspost::inledande_versal, {}},
    {&frmsetupTab::chkautocomplete, "Komplettera automatiskt", &inställningspost::autocomplete, {}},
    {&frmsetupTab::chkritabildauto, "Ladda miniatyrbilder automatiskt, i filmfönstret",
     &inställningspost::ritabildauto, {}},
    {&frmsetupTab::chkhoppatillrättfilm, "Hoppa direkt till rätt film vid editering av filmer",
     &inställningspost::hoppatillrättfilm, {}},
    {&frmsetupTab::chkedit_autosparanamn, "Spara nya namn till personlista:", &inställningspost::edit_autosparanamn,
     &frmsetupTab::chkedit_autosparanamn_Click},
    {&frmsetupTab::chkedit_autouppdateranamn, "Uppdatera befintliga namns meritlistor i personlistorna",
     &inställningspost::edit_autouppdateranamn, &frmsetupTab::chkedit_autouppdateranamn_Click},
    {&frmsetupTab::chkautosparanamn_original, "Använd originaltitel om sådan finns",
     &inställningspost::autosparanamn_original, {}},
    // Utseende
    {&frmsetupTab::chkfettext, "Fet text", &inställningspost::fettext, &frmsetupTab::chkfettext_Click},
    // Backup
    {&frmsetupTab::chkautobackup, "Aktivera automatisk backup", &inställningspost::autobackup,
     &frmsetupTab::chkautobackup_Click},
    {&frmsetupTab::chkautobackup_bilder, "Inkludera bilder i individuella bildmappar",
     &inställningspost::autobackup_bilder, {}},
}};

frmsetupTab::frmsetupTab()
{
    setObjectName(QStringLiteral("frmsetupTab"));
    bygg_fönstret();
    Form_Load();
}

frmsetupTab::~frmsetupTab() = default;

void frmsetupTab::bygg_fönstret()
{
    setWindowTitle(QStringLiteral("Inställningar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    if (QWidget* huvud = QApplication::activeWindow())
        setWindowIcon(huvud->windowIcon());

    for (const Kryssruta& k : k_kryssrutor) this->*k.ruta = new QCheckBox(QString::fromUtf8(k.text));

    auto* yttre = new QVBoxLayout(this);
    auto* mitten = new QHBoxLayout;
    yttre->addLayout(mitten);

    auto* vänster = new QVBoxLayout;
    vänster->addSpacing(tw(720) - tw(120) - fontMetrics().height());
    vänster->addWidget(new QLabel(QStringLiteral("Välj sida:")));
    listmeny = new QListWidget;
    listmeny->setObjectName(QStringLiteral("listmeny"));
    listmeny->setFixedWidth(tw(1695));
    listmeny->setMinimumHeight(tw(3765));
    vänster->addWidget(listmeny);
    vänster->addStretch();
    mitten->addLayout(vänster);

    sidor = new QStackedWidget;
    sidor->setMinimumSize(tw(6495), tw(4455));
    mitten->addWidget(sidor, 1);

    const QStyle* s = style();
    auto ny_sida = [&](int i) {
        auto* f = new QFrame;
        f->setObjectName(QStringLiteral("tabcontainer%1").arg(i));
        f->setFrameShape(QFrame::NoFrame);
        auto* v = new QVBoxLayout(f);
        v->setContentsMargins(0, 0, 0, 0);
        auto* topp = new QHBoxLayout;
        topp->addWidget(rubriklabel(k_sidor[i].text), 1);
        for (const QPixmap& ikon : sidikoner(i)) {
            auto* l = new QLabel;
            l->setPixmap(ikon);
            topp->addWidget(l, 0, Qt::AlignTop);
        }
        v->addLayout(topp);
        auto* stapel = new QFrame;
        stapel->setFixedHeight(3);
        stapel->setAutoFillBackground(true);
        QPalette p = stapel->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Highlight));
        stapel->setPalette(p);
        v->addWidget(stapel);
        tabcontainer << f;
        sidor->addWidget(f);
        return v;
    };
    auto radio = [](const char* text) { return new QRadioButton(QString::fromUtf8(text)); };

    // Page 0, Program.
    {
        auto* v = ny_sida(0);
        auto* rad = new QHBoxLayout;
        auto* betyg = new QGroupBox(QStringLiteral("Betyglistan"));
        auto* bv = new QVBoxLayout(betyg);
        optnummerbetyg = radio("Betyg med nummer");
        opttextbetyg = radio("Betyg med text");
        bv->addWidget(optnummerbetyg);
        bv->addWidget(opttextbetyg);
        rad->addWidget(betyg);
        auto* tid = new QGroupBox(QStringLiteral("Tidformat"));
        auto* tv = new QVBoxLayout(tid);
        opttidformat_min = radio("Minuter (t.ex 120)");
        opttidformat_ttmm = radio("TT:MM (t.ex 02:00)");
        tv->addWidget(opttidformat_min);
        tv->addWidget(opttidformat_ttmm);
        rad->addWidget(tid);
        v->addLayout(rad);

        auto* uppstart = new QGroupBox(QStringLiteral("Uppstart"));
        auto* ug = new QGridLayout(uppstart);
        optuppstart << radio("Välj önskad lista vid uppstart") << radio("Välj filmlista att starta:");
        combofilmlista = new QComboBox;
        combofilmlista->setObjectName(QStringLiteral("combofilmlista"));
        Command11 = new QPushButton(QStringLiteral("Uppdatera"));
        ug->addWidget(optuppstart[0], 0, 0, 1, 3);
        ug->addWidget(optuppstart[1], 1, 0);
        ug->addWidget(combofilmlista, 1, 1);
        ug->addWidget(Command11, 1, 2);
        ug->setColumnStretch(1, 1);
        v->addWidget(uppstart);

        chkljud->hide();
        auto* g = new QGridLayout;
        g->addWidget(chkledigtid, 0, 0);
        g->addWidget(chkbackup_automatik, 0, 1);
        g->addWidget(chkstatusbardatum, 1, 0);
        g->addWidget(chkstatusbartid, 1, 1);
        g->addWidget(chkavslut_sparahtml, 2, 0);
        g->addWidget(chkcombohöjd, 2, 1);
        g->addWidget(chkpapperskorgen, 3, 0, 1, 2);
        g->addWidget(chkbildprogram, 4, 0, 1, 2);
        g->addWidget(chkljud, 5, 0);
        v->addLayout(g);
        v->addStretch();
    }

    // Page 1, Filmlistan.
    {
        auto* v = ny_sida(1);
        auto* obs = new QLabel(QStringLiteral("Observera att informationen i vissa kolumner utgår."));
        QPalette p = obs->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        obs->setPalette(p);
        v->addWidget(chkoriginaltitel);
        v->addWidget(chkegentitel);
        v->addWidget(obs);
        v->addWidget(chkthe_a);
        v->addWidget(chkautokolumnbredd);

        auto* ikon = new QGroupBox(QStringLiteral("Val av ikon för att indikera bild   (ändring tar vid nästa uppstart):"));
        auto* ih = new QHBoxLayout(ikon);
        const QStyle::StandardPixmap bilder[3] = {QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogInfoView,
                                                   QStyle::SP_MediaPlay};
        for (int i = 0; i < 4; ++i) {
            auto* knapp = i < 3 ? new QRadioButton : radio("Ingen ikon");
            optbildikonval << knapp;
            ih->addWidget(knapp);
            if (i < 3) {
                auto* l = new QLabel;
                l->setPixmap(s->standardIcon(bilder[i]).pixmap(16, 16));
                bildikon << l;
                ih->addWidget(l);
                ih->addSpacing(12);
            }
        }
        ih->addStretch();
        v->addWidget(ikon);

        auto* dubbel = new QGroupBox(QStringLiteral("Vid dubbelklick i filmlistan:"));
        auto* dv = new QVBoxLayout(dubbel);
        optdubbelklick << radio("Öppna filmfönstret") << radio("Öppna anteckningar för volymen")
                       << radio("Öppna anteckningar för volymens filmer")
                       << radio("Öppna anteckningar för markerad film (endast Detaljerat läge)");
        for (auto* o : optdubbelklick) dv->addWidget(o);
        v->addWidget(dubbel);
        v->addStretch();
    }

    // Page 2, Filmfönstret.
    {
        auto* v = ny_sida(2);
        auto* rad = new QHBoxLayout;
        auto* kol = new QVBoxLayout;
        for (auto* c : {chkstorbokstav, chkinledande_versal, chkautocomplete, chkritabildauto, chkhoppatillrättfilm})
            kol->addWidget(c);
        rad->addLayout(kol, 1);
        auto* ny = new QGroupBox(QStringLiteral("Vid Ny Volym"));
        auto* nv = new QVBoxLayout(ny);
        optnykassettnr << radio("Ge högsta volymnumret") << radio("Ge första lediga volymnumret");
        for (auto* o : optnykassettnr) nv->addWidget(o);
        rad->addWidget(ny);
        v->addLayout(rad);

        auto* pers = new QGroupBox(QStringLiteral("Spara automatiskt nya namn/meritlistor till personlistan"));
        auto* pg = new QGridLayout(pers);
        combopersonlista = new QComboBox;
        combopersonlista->setObjectName(QStringLiteral("combopersonlista"));
        combopersonlista->setEnabled(false);
        cmduppdaterapersonlista = new QToolButton;
        cmduppdaterapersonlista->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
        cmduppdaterapersonlista->setToolTip(QStringLiteral("Uppdatera listan"));
        cmduppdaterapersonlista->setEnabled(false);
        Command3 = new QPushButton(QStringLiteral("?"));
        Command3->setFixedWidth(tw(375));
        pg->addWidget(chkedit_autosparanamn, 0, 0);
        pg->addWidget(combopersonlista, 0, 1);
        pg->addWidget(cmduppdaterapersonlista, 0, 2);
        pg->addWidget(Command3, 0, 3);
        pg->addWidget(chkedit_autouppdateranamn, 1, 0, 1, 4);
        pg->addWidget(chkautosparanamn_original, 2, 0, 1, 4);
        pg->setColumnStretch(1, 1);
        v->addWidget(pers);
        v->addStretch();
    }

    // Page 3, Kopiering.
    {
        auto* v = ny_sida(3);
        auto* rad = new QHBoxLayout;
        listkopiera = new QListWidget;
        listkopiera->setObjectName(QStringLiteral("listkopiera"));
        rad->addWidget(listkopiera, 1);
        auto* knappar = new QVBoxLayout;
        Command2 = new QPushButton(QStringLiteral("Markera alla"));
        Command8 = new QPushButton(QStringLiteral("Avmarkera alla"));
        knappar->addWidget(Command2);
        knappar->addWidget(Command8);
        knappar->addStretch();
        rad->addLayout(knappar);
        v->addLayout(rad, 1);
    }

    // Page 4, Utseende.
    {
        auto* v = ny_sida(4);
        auto* ram = new QGroupBox(QStringLiteral("Filmlistan"));
        auto* g = new QGridLayout(ram);
        comboteckensize = new QComboBox;
        comboteckensnitt = new QComboBox;
        comboteckensnitt->setEditable(true);
        comboteckensnitt->setInsertPolicy(QComboBox::NoInsert);
        combotextfärg = new QComboBox;
        Combobakgrundsfärg = new QComboBox;
        combobakgrundsbild = new QComboBox;
        combobakgrundsbild->setEditable(true);
        combobakgrundsbild->setInsertPolicy(QComboBox::NoInsert);
        cmdmapp2 = new QToolButton;
        cmdmapp2->setIcon(s->standardIcon(QStyle::SP_DirOpenIcon));
        lblexempel = new QLabel;
        lblexempel->setObjectName(QStringLiteral("lblexempel"));
        lblexempel->setFrameShape(QFrame::Box);
        lblexempel->setWordWrap(true);
        lblexempel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblexempel->setAutoFillBackground(true);
        lblexempel->setMinimumWidth(tw(2400));
        Command6 = new QPushButton(QStringLiteral("Återställ"));
        Command7 = new QPushButton(QStringLiteral("Verkställ"));

        g->addWidget(new QLabel(QStringLiteral("Teckenstorlek")), 0, 0);
        g->addWidget(comboteckensize, 0, 1);
        g->addWidget(chkfettext, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Teckensnitt")), 1, 0);
        g->addWidget(comboteckensnitt, 1, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Textfärg")), 2, 0);
        g->addWidget(combotextfärg, 2, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Bakgrundsfärg")), 3, 0);
        g->addWidget(Combobakgrundsfärg, 3, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Bakgrundsbild")), 4, 0);
        auto* bildrad = new QHBoxLayout;
        bildrad->addWidget(combobakgrundsbild, 1);
        bildrad->addWidget(cmdmapp2);
        g->addLayout(bildrad, 4, 1, 1, 2);
        g->addWidget(lblexempel, 0, 3, 5, 1);
        g->setColumnStretch(3, 1);
        auto* knappar = new QHBoxLayout;
        knappar->addStretch();
        knappar->addWidget(Command6);
        knappar->addWidget(Command7);
        g->addLayout(knappar, 5, 0, 1, 4);
        v->addWidget(ram);
        v->addStretch();
    }

    // Page 5, Knappraden.
    {
        auto* v = ny_sida(5);
        auto* rad = new QHBoxLayout;
        listknapprad = new QListWidget;
        listknapprad->setObjectName(QStringLiteral("listknapprad"));
        rad->addWidget(listknapprad, 1);
        auto* knappar = new QVBoxLayout;
        cmdknapprad_verkställ = new QPushButton(QStringLiteral("Verkställ"));
        cmdknapprad_markera << new QPushButton(QStringLiteral("Markera alla"))
                            << new QPushButton(QStringLiteral("Avmarkera alla"));
        knappar->addWidget(cmdknapprad_verkställ);
        knappar->addSpacing(12);
        knappar->addWidget(cmdknapprad_markera[0]);
        knappar->addWidget(cmdknapprad_markera[1]);
        knappar->addStretch();
        rad->addLayout(knappar);
        v->addLayout(rad, 1);
        txtknapprad_setup = new QLineEdit;
        txtknapprad_setup->hide();
        v->addWidget(txtknapprad_setup);
        v->addWidget(rubriklabel("Observera att skiljetecken (markerat som \"---\" i listan) inte visas/döljs förrän nästa uppstart."));
    }

    // Page 6, Backup.
    {
        auto* v = ny_sida(6);
        v->addWidget(chkautobackup);
        auto* mapprad = new QHBoxLayout;
        mapprad->addWidget(new QLabel(QStringLiteral("Backup-mapp:")));
        txtbackupmapp = new QLineEdit;
        txtbackupmapp->setObjectName(QStringLiteral("txtbackupmapp"));
        txtbackupmapp->setEnabled(false);
        txtbackupmapp->installEventFilter(this);
        mapprad->addWidget(txtbackupmapp, 1);
        cmdsökvägtext = new QToolButton;
        cmdsökvägtext->setIcon(s->standardIcon(QStyle::SP_DirOpenIcon));
        cmdsökvägtext->setToolTip(QStringLiteral("Välj mapp"));
        cmdsökvägtext->setEnabled(false);
        mapprad->addWidget(cmdsökvägtext);
        v->addLayout(mapprad);
        lblautobackup = new QLabel;
        lblautobackup->setWordWrap(true);
        QPalette röd = lblautobackup->palette();
        röd.setColor(QPalette::WindowText, Qt::red);
        lblautobackup->setPalette(röd);
        v->addWidget(lblautobackup);
        chkautobackup_bilder->setEnabled(false);
        v->addWidget(chkautobackup_bilder);

        auto* synk = new QGroupBox(QStringLiteral("Synkronisera"));
        auto* sv = new QVBoxLayout(synk);
        sv->addWidget(new QLabel(QStringLiteral("Se till att backup'en är identiskt med dina filer.")));
        auto* sk = new QHBoxLayout;
        cmdbackup_synkronisera = new QPushButton(QStringLiteral("Synkronisera..."));
        cmdbackup_synkronisera2 = new QPushButton(QStringLiteral("Synkronisera bildmappar..."));
        // Enabled while the backup provides the synchronisation ("Synkronisera..."
        // only with the automatic backup on).
        kommandoknapp::följ_kommando(cmdbackup_synkronisera, kommando::synkronisera_backup.namnet(),
                                     [] { return app().inställningar.autobackup != 0; });
        kommandoknapp::följ_kommando(cmdbackup_synkronisera2, kommando::synkronisera_bildmappar.namnet());
        sk->addWidget(cmdbackup_synkronisera);
        sk->addWidget(cmdbackup_synkronisera2);
        sk->addStretch();
        sv->addLayout(sk);
        v->addWidget(synk);
        cmdöppnabackupmapp = new QPushButton(QStringLiteral("Öppna backupmapp"));
        auto* öppna = new QHBoxLayout;
        öppna->addWidget(cmdöppnabackupmapp);
        öppna->addStretch();
        v->addLayout(öppna);

        framesynkronisering = new QGroupBox;
        auto* fv = new QVBoxLayout(framesynkronisering);
        listsynkronisering = new QListWidget;
        progress1 = new QProgressBar;
        progress2 = new QProgressBar;
        cmdavbryt_backup = new QPushButton(QStringLiteral("Avbryt"));
        fv->addWidget(listsynkronisering);
        fv->addWidget(progress1);
        fv->addWidget(progress2);
        fv->addWidget(cmdavbryt_backup);
        framesynkronisering->hide();
        v->addWidget(framesynkronisering);
        lblautobackup_info = new QLabel;
        v->addWidget(lblautobackup_info);
        v->addStretch();
    }

    // Hidden controls outside the pages.
    chkuppdatera = new QCheckBox(this);
    chkuppdatera->hide();
    lbluppstart_lista = new QLabel(QStringLiteral("Standard"), this);
    lbluppstart_lista->hide();
    lbluppstart_sökväg = new QLabel(QStringLiteral("lbluppstart_sökväg"), this);
    lbluppstart_sökväg->hide();
    Command9 = new QPushButton(QStringLiteral("?"), this);
    Command9->hide();
    lblbackup_automatik = new QLabel(QStringLiteral("backup"), this);
    lblbackup_automatik->hide();

    // Separator, help and OK.
    auto* linje = new QFrame;
    linje->setFrameShape(QFrame::HLine);
    linje->setFrameShadow(QFrame::Sunken);
    yttre->addWidget(linje);
    auto* nederst = new QHBoxLayout;
    cmdhelp = new QToolButton;
    lägg_till_hjälp(*nederst, cmdhelp);
    nederst->addStretch();
    Command1 = new QPushButton(QStringLiteral("&OK"));
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont fet = Command1->font();
    fet.setBold(true);
    Command1->setFont(fet);
    Command1->setMinimumWidth(tw(1335));
    nederst->addWidget(Command1);
    yttre->addLayout(nederst);
    for (auto* knapp : findChildren<QPushButton*>())
        knapp->setAutoDefault(false);

    // Handlers.
    connect(listmeny, &QListWidget::currentRowChanged, this, [this] { listmeny_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });

    connect(optnummerbetyg, &QRadioButton::clicked, this, [this] {
        inställningar().sätt_nummerbetyg(true);
        sätt_ombyggnad(true);
    });
    connect(opttextbetyg, &QRadioButton::clicked, this, [this] {
        inställningar().sätt_nummerbetyg(false);
        sätt_ombyggnad(true);
    });
    connect(opttidformat_min, &QRadioButton::clicked, this, [this] {
        inställningar().sätt_tidformat_min(true);
        sätt_ombyggnad(true);
    });
    connect(opttidformat_ttmm, &QRadioButton::clicked, this, [this] {
        inställningar().sätt_tidformat_min(false);
        sätt_ombyggnad(true);
    });
    for (int i = 0; i < 2; ++i)
        connect(optuppstart[i], &QRadioButton::clicked, this, [i] { inställningar().sätt_uppstart(qint16(i)); });
    for (int i = 0; i < 4; ++i) {
        connect(optbildikonval[i], &QRadioButton::clicked, this, [i] { inställningar().sätt_bildikontyp(qint16(i)); });
        connect(optdubbelklick[i], &QRadioButton::clicked, this, [i] { inställningar().sätt_dubbelklick(qint16(i)); });
    }
    for (int i = 0; i < 2; ++i)
        connect(optnykassettnr[i], &QRadioButton::clicked, this, [i] { inställningar().sätt_nykassettnr(qint16(i)); });

    for (const Kryssruta& k : k_kryssrutor) {
        connect(this->*k.ruta, &QCheckBox::clicked, this, [this, &k](bool på) {
            inställningar().sätt(k.fält, qint16(på ? 1 : 0));
            if (k.klick) k.klick(*this);
        });
    }

    connect(cmduppdaterapersonlista, &QToolButton::clicked, this, [this] { cmduppdaterapersonlista_Click(); });
    connect(combopersonlista, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_laddar && i >= 0) inställningar().sätt_autospara_personlista(combopersonlista->currentText());
    });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    connect(listkopiera, &QListWidget::itemChanged, this, [this] {
        if (m_laddar) return;
        kopieringsval::Flaggor f{};
        for (int i = 0; i < listkopiera->count() && i < kopieringsval::k_antal; ++i)
            f[i] = listkopiera->item(i)->checkState() == Qt::Checked;
        inställningar().sätt_kopieringsval(kopieringsval::text(f));
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });

    connect(comboteckensize, &QComboBox::currentIndexChanged, this, [this] { comboteckensize_Click(); });
    connect(comboteckensnitt, &QComboBox::currentIndexChanged, this, [this] { comboteckensnitt_Click(); });
    connect(comboteckensnitt, &QComboBox::editTextChanged, this, [this] { comboteckensnitt_Change(); });
    connect(combotextfärg, &QComboBox::currentIndexChanged, this, [this] { combotextfärg_Click(); });
    connect(Combobakgrundsfärg, &QComboBox::currentIndexChanged, this, [this] { Combobakgrundsfärg_Click(); });
    connect(combobakgrundsbild, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!m_laddar) inställningar().sätt_bakgrundsbild(t);
    });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(cmdmapp2, &QToolButton::clicked, this, [this] { cmdmapp2_Click(); });

    connect(cmdknapprad_verkställ, &QPushButton::clicked, this, [this] { cmdknapprad_verkställ_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdknapprad_markera[i], &QPushButton::clicked, this, [this, i] { cmdknapprad_markera_Click(i); });
    connect(txtknapprad_setup, &QLineEdit::textChanged, this, [this] { txtknapprad_setup_Change(); });

    connect(txtbackupmapp, &QLineEdit::textChanged, this, [this] { txtbackupmapp_Change(); });
    connect(cmdsökvägtext, &QToolButton::clicked, this, [this] { cmdsökvägtext_Click(); });
    connect(cmdöppnabackupmapp, &QPushButton::clicked, this, [this] { cmdöppnabackupmapp_Click(); });
    connect(cmdbackup_synkronisera, &QPushButton::clicked, this, [this] { cmdbackup_synkronisera_Click(); });
    connect(cmdbackup_synkronisera2, &QPushButton::clicked, this, [this] { cmdbackup_synkronisera2_Click(); });
    connect(cmdavbryt_backup, &QPushButton::clicked, this, [this] { cmdavbryt_backup_Click(); });
}

void frmsetupTab::Form_Load()
{
    // Each step that fails is skipped.
    steg([&] {
        const QSize storlek = sizeHint().expandedTo(QSize(tw(8625), tw(5160)));
        setFixedSize(storlek);
        Module1::centrera_fönster(this);
    });
    steg([&] {
        for (const auto& sida : k_sidor) listmeny->addItem(QString::fromUtf8(sida.namn));
        listmeny->setCurrentRow(0);
    });
    steg([&] { fixa_listknapprad(); });
    steg([&] {
        lblexempel->setText(QStringLiteral("Exempel\n\nOm du valt en bakgrundsbild i listan, används den istället för angiven bakgrundsfärg."));
    });
    steg([&] { fyll_startlistor(); });
    m_laddar = true;
    steg([&] {
        for (const auto& rad : k_kopiering) kryssrad(listkopiera, QString::fromUtf8(rad.text), false);
    });
    steg([&] { comboteckensize->addItems(listutseende::storleksnamn()); comboteckensize->setCurrentIndex(-1); });
    steg([&] {
        comboteckensnitt->addItem(listutseende::k_standard_val);
        comboteckensnitt->addItems(QFontDatabase::families());
        comboteckensnitt->setCurrentIndex(0);
    });
    steg([&] {
        Combobakgrundsfärg->addItems(listutseende::färgnamn());
        Combobakgrundsfärg->setCurrentIndex(0);
        combotextfärg->addItems(listutseende::färgnamn());
        combotextfärg->setCurrentIndex(0);
    });
    steg([&] {
        combobakgrundsbild->clear();
        combobakgrundsbild->setEditText(QString());
        const QStringList bilder = QDir(app().programmapp)
                                       .entryList({QStringLiteral("*.gif"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        combobakgrundsbild->addItems(bilder);
        combobakgrundsbild->setCurrentIndex(-1);
        combobakgrundsbild->setEditText(QString());
    });
    m_laddar = false;
}

void frmsetupTab::fyll_startlistor()
{
    int valt = -1;
    const QStringList namn = filmlistnamn(&valt);
    combofilmlista->clear();
    combofilmlista->addItems(namn);
    combofilmlista->setCurrentIndex(valt);
}

void frmsetupTab::ladda_från_post()
{
    const inställningspost& p = app().inställningar;
    m_laddar = true;
    steg([&] {
        optnummerbetyg->setChecked(p.nummerbetyg);
        opttextbetyg->setChecked(!p.nummerbetyg);
        opttidformat_min->setChecked(p.tidformat_min);
        opttidformat_ttmm->setChecked(!p.tidformat_min);
        if (p.uppstart >= 0 && p.uppstart < 2) optuppstart[p.uppstart]->setChecked(true);
        if (p.bildikontyp >= 0 && p.bildikontyp < 4) optbildikonval[p.bildikontyp]->setChecked(true);
        if (p.dubbelklick >= 0 && p.dubbelklick < 4) optdubbelklick[p.dubbelklick]->setChecked(true);
        optnykassettnr[p.nykassettnr == 0 ? 0 : 1]->setChecked(true);
        lbluppstart_lista->setText(p.uppstart_lista);

        for (const Kryssruta& k : k_kryssrutor) (this->*k.ruta)->setChecked(p.*k.fält != 0);

        const kopieringsval::Flaggor f = kopieringsval::flaggor(p.kopieringsval);
        for (int i = 0; i < listkopiera->count() && i < kopieringsval::k_antal; ++i)
            listkopiera->item(i)->setCheckState(f[i] ? Qt::Checked : Qt::Unchecked);
        listkopiera->setCurrentRow(-1);

        comboteckensize->setCurrentIndex(p.teckensize >= 0 && p.teckensize < 4 ? p.teckensize : 0);
        const int snitt = p.teckensnitt == listutseende::k_standard_val ? 0 : comboteckensnitt->findText(p.teckensnitt);
        comboteckensnitt->setCurrentIndex(snitt);
        if (snitt < 0) comboteckensnitt->setEditText(p.teckensnitt);
        combotextfärg->setCurrentIndex(p.textfärg);
        Combobakgrundsfärg->setCurrentIndex(p.bakgrundsfärg);
        const int bild = combobakgrundsbild->findText(p.bakgrundsbild);
        combobakgrundsbild->setCurrentIndex(bild);
        combobakgrundsbild->setEditText(p.bakgrundsbild);

        txtbackupmapp->setText(p.backupmapp);
    });
    m_laddar = false;

    // What the controls' handlers do when a value is set into them.
    steg([&] { uppdatera_exempel(); });
    steg([&] { txtbackupmapp_Change(); });
    steg([&] {
        const bool på = p.autobackup != 0;
        txtbackupmapp->setEnabled(på);
        cmdsökvägtext->setEnabled(på);
        chkautobackup_bilder->setEnabled(på);
        kommandoknapp::uppdatera(cmdbackup_synkronisera);
    });
    steg([&] {
        const bool spara = p.edit_autosparanamn != 0;
        const bool uppdatera = p.edit_autouppdateranamn != 0;
        cmduppdaterapersonlista->setEnabled(spara);
        combopersonlista->setEnabled(spara);
        if (spara || uppdatera) {
            if (combopersonlista->count() == 0) {
                m_personlista_tag = p.autospara_personlista;
                cmduppdaterapersonlista_Click();
            } else if (!p.autospara_personlista.isEmpty()) {
                const int i = combopersonlista->findText(p.autospara_personlista, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (i >= 0) {
                    m_laddar = true;
                    combopersonlista->setCurrentIndex(i);
                    m_laddar = false;
                }
            }
        }
    });
    steg([&] {
        if (p.knapprad_setup != m_tillämpad_knapprad) {
            m_laddar = true;
            txtknapprad_setup->setText(p.knapprad_setup);
            m_laddar = false;
            tillämpa_knapprad(p.knapprad_setup);
        }
    });
}

void frmsetupTab::spara_till_post()
{
    Installningar& p = inställningar();
    p.sätt_nummerbetyg(optnummerbetyg->isChecked());
    p.sätt_tidformat_min(opttidformat_min->isChecked());
    for (int i = 0; i < 2; ++i)
        if (optuppstart[i]->isChecked()) p.sätt_uppstart(qint16(i));
    for (int i = 0; i < 4; ++i) {
        if (optbildikonval[i]->isChecked()) p.sätt_bildikontyp(qint16(i));
        if (optdubbelklick[i]->isChecked()) p.sätt_dubbelklick(qint16(i));
    }
    p.sätt_nykassettnr(optnykassettnr[0]->isChecked() ? 0 : 1);
    for (const Kryssruta& k : k_kryssrutor) p.sätt(k.fält, qint16((this->*k.ruta)->isChecked() ? 1 : 0));
    kopieringsval::Flaggor f{};
    for (int i = 0; i < listkopiera->count() && i < kopieringsval::k_antal; ++i)
        f[i] = listkopiera->item(i)->checkState() == Qt::Checked;
    p.sätt_kopieringsval(kopieringsval::text(f));
    if (comboteckensize->currentIndex() >= 0) p.sätt_teckensize(qint16(comboteckensize->currentIndex()));
    p.sätt_teckensnitt(comboteckensnitt->currentIndex() == 0 && comboteckensnitt->currentText() == listutseende::k_standard_val
                           ? listutseende::k_standard_val
                           : comboteckensnitt->currentText());
    if (combotextfärg->currentIndex() >= 0) p.sätt_textfärg(qint16(combotextfärg->currentIndex()));
    if (Combobakgrundsfärg->currentIndex() >= 0) p.sätt_bakgrundsfärg(qint16(Combobakgrundsfärg->currentIndex()));
    p.sätt_bakgrundsbild(combobakgrundsbild->currentText());
    p.sätt_backupmapp(txtbackupmapp->text());
    // The person list: the choice shown, or the remembered one while nothing is chosen.
    if (combopersonlista->currentIndex() >= 0) p.sätt_autospara_personlista(combopersonlista->currentText());
}

QString frmsetupTab::startlista_att_spara()
{
    // The start list in force is the record's: the start-up may have replaced it
    // (a command-line argument, a list chosen for a missing one) after the
    // window was loaded.
    lbluppstart_lista->setText(app().inställningar.uppstart_lista);
    välj_startlista_i_listan();
    if (combofilmlista->currentIndex() < 0) return lbluppstart_lista->text();
    return combofilmlista->currentText();
}

void frmsetupTab::visa()
{
    ladda_från_post();
    Form_Activate();
    m_öppen = true;
    app().meddelanden().kör_modalt(*this);
    m_öppen = false;
}

// The activation steps run when the window is opened. Coming back from a dialog
// opened from the window (the file and folder dialogs) does not run them again,
// so a pending rebuild of the main list and an unsaved start-list choice survive.
void frmsetupTab::Form_Activate()
{
    try {
        fixa_datafält();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då fält uppdaterades baserat på datafältinställningarna!"),
                                    QStringLiteral("Inställningar, fixa datafält"));
    }
    steg([&] { välj_startlista_i_listan(); });
    chkuppdatera->setChecked(false);
    steg([&] {
        if (comboteckensize->currentIndex() < 0) comboteckensize->setCurrentIndex(0);
    });
    steg([&] {
        QFont f = lblexempel->font();
        f.setItalic(false);
        lblexempel->setFont(f);
    });
}

void frmsetupTab::välj_startlista_i_listan()
{
    const int i = combofilmlista->findText(lbluppstart_lista->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) combofilmlista->setCurrentIndex(i);
}

void frmsetupTab::fixa_datafält()
{
    const QString titel5 = fälttitel(5);
    chkautosparanamn_original->setText(QStringLiteral("Använd ") + titel5 + QStringLiteral(" om sådan finns"));
    chkoriginaltitel->setText(QStringLiteral("Använd ") + titel5
                              + QStringLiteral(" i filmlistan, om den är angiven (endast Detaljerat läge)"));
    const bool laddar = m_laddar;
    m_laddar = true;
    for (int i = 0; i < listkopiera->count() && i < kopieringsval::k_antal; ++i)
        if (k_kopiering[i].titel >= 0) listkopiera->item(i)->setText(fälttitel(k_kopiering[i].titel));
    m_laddar = laddar;
}

void frmsetupTab::listmeny_Click()
{
    const int i = listmeny->currentRow();
    if (i >= 0 && i < sidor->count()) sidor->setCurrentIndex(i);
}

void frmsetupTab::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Programinställningar")); }

void frmsetupTab::Command11_Click() { steg([&] { fyll_startlistor(); }); }

void frmsetupTab::sätt_ombyggnad(bool bara_detaljerat)
{
    if (!bara_detaljerat || app().inställningar.listläge != 1) chkuppdatera->setChecked(true);
}

// ---- Person lists ----

void frmsetupTab::chkedit_autosparanamn_Click()
{
    const inställningspost& p = app().inställningar;
    if (chkedit_autosparanamn->isChecked()) {
        cmduppdaterapersonlista->setEnabled(true);
        if (combopersonlista->count() == 0) {
            m_personlista_tag = p.autospara_personlista;
            cmduppdaterapersonlista_Click();
        } else if (combopersonlista->currentIndex() < 0 && !p.autospara_personlista.isEmpty()) {
            // The remembered person list is chosen again.
            const int i = combopersonlista->findText(p.autospara_personlista, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (i >= 0) combopersonlista->setCurrentIndex(i);
        }
        combopersonlista->setEnabled(true);
    } else {
        cmduppdaterapersonlista->setEnabled(false);
        combopersonlista->setEnabled(false);
        // No list is shown as chosen, but the record keeps the remembered one.
        m_laddar = true;
        combopersonlista->setCurrentIndex(-1);
        m_laddar = false;
    }
}

void frmsetupTab::chkedit_autouppdateranamn_Click()
{
    if (!chkedit_autouppdateranamn->isChecked()) return;
    cmduppdaterapersonlista->setEnabled(true);
    if (combopersonlista->count() == 0) {
        m_personlista_tag = app().inställningar.autospara_personlista;
        cmduppdaterapersonlista_Click();
    }
    if (!chkedit_autosparanamn->isChecked()) cmduppdaterapersonlista->setEnabled(false);
}

void frmsetupTab::cmduppdaterapersonlista_Click()
{
    QString mindes;
    m_laddar = true;
    steg([&] {
        mindes = combopersonlista->currentIndex() >= 0 ? combopersonlista->currentText() : QString();
        combopersonlista->clear();
    });
    steg([&] {
        const QStringList listor = QDir(app().programmapp + QStringLiteral("Pers"))
                                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& namn : listor)
            if (!namn.isEmpty()) combopersonlista->addItem(namn);
    });
    steg([&] {
        if (combopersonlista->count() > 0) combopersonlista->setCurrentIndex(0);
    });
    QString önskad;
    if (!m_personlista_tag.isEmpty()) {
        önskad = m_personlista_tag;
        m_personlista_tag.clear();
    } else {
        önskad = mindes;
    }
    steg([&] {
        if (önskad.isEmpty()) return;
        const int i = combopersonlista->findText(önskad, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) combopersonlista->setCurrentIndex(i);
    });
    m_laddar = false;
    if (combopersonlista->currentIndex() >= 0)
        inställningar().sätt_autospara_personlista(combopersonlista->currentText());
}

void frmsetupTab::Command3_Click()
{
    const QString text = QStringList{
        QStringLiteral("''Spara namn till personlista'':"),
        QStringLiteral("Detta sparar nya namn och meritlistor till den personlista du väljer."),
        QString(),
        QStringLiteral("''Uppdatera befintliga namns meritlistor i personlistorna'':"),
        QStringLiteral("Detta uppdaterar meritlistorna i samtliga personlistor."),
        QString(),
        QStringLiteral("''Använd originaltitel om sådan finns'':"),
        QStringLiteral("Detta sparar filmens originaltitel till meritlistan, om den är angiven för filmen."),
    }.join(u'\n');
    app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Information);
}

// ---- Copy choices ----

void frmsetupTab::Command2_Click() { steg([&] { kryssa_alla(listkopiera, true); }); }
void frmsetupTab::Command8_Click() { steg([&] { kryssa_alla(listkopiera, false); }); }

// ---- Look ----

void frmsetupTab::uppdatera_exempel()
{
    const listutseende::Listutseende u = listutseende::från(app().inställningar);
    lblexempel->setFont(listutseende::teckensnitt(u));
    QPalette p = listutseende::palett(u, lblexempel->palette());
    lblexempel->setPalette(p);
    lblexempel->setAutoFillBackground(true);
}

void frmsetupTab::comboteckensize_Click()
{
    if (m_laddar || comboteckensize->currentIndex() < 0) return;
    inställningar().sätt_teckensize(qint16(comboteckensize->currentIndex()));
    uppdatera_exempel();
}

void frmsetupTab::comboteckensnitt_Click()
{
    if (m_laddar || comboteckensnitt->currentIndex() < 0) return;
    inställningar().sätt_teckensnitt(comboteckensnitt->currentIndex() == 0 ? listutseende::k_standard_val
                                                                        : comboteckensnitt->currentText());
    uppdatera_exempel();
}

void frmsetupTab::comboteckensnitt_Change()
{
    if (m_laddar) return;
    inställningar().sätt_teckensnitt(comboteckensnitt->currentText());
    uppdatera_exempel();
}

void frmsetupTab::chkfettext_Click()
{
    uppdatera_exempel();
}

void frmsetupTab::combotextfärg_Click()
{
    if (m_laddar || combotextfärg->currentIndex() < 0) return;
    inställningar().sätt_textfärg(qint16(combotextfärg->currentIndex()));
    uppdatera_exempel();
}

void frmsetupTab::Combobakgrundsfärg_Click()
{
    if (m_laddar || Combobakgrundsfärg->currentIndex() < 0) return;
    inställningar().sätt_bakgrundsfärg(qint16(Combobakgrundsfärg->currentIndex()));
    uppdatera_exempel();
}

void frmsetupTab::Command6_Click()
{
    // "(Standard)" colours and font, size "+1", not bold; the background picture
    // stays, and nothing reaches the main list before Verkställ or OK.
    Installningar& p = inställningar();
    p.sätt_bakgrundsfärg(0);
    p.sätt_textfärg(0);
    p.sätt_teckensnitt(listutseende::k_standard_val);
    p.sätt_teckensize(1);
    p.sätt_fettext(0);
    m_laddar = true;
    steg([&] { Combobakgrundsfärg->setCurrentIndex(0); });
    steg([&] { combotextfärg->setCurrentIndex(0); });
    steg([&] {
        comboteckensnitt->setCurrentIndex(0);
        comboteckensnitt->setEditText(listutseende::k_standard_val);
    });
    steg([&] { comboteckensize->setCurrentIndex(1); });
    steg([&] { chkfettext->setChecked(false); });
    m_laddar = false;
    steg([&] { uppdatera_exempel(); });
}

void frmsetupTab::tillämpa_huvudlistans_bakgrund(bool tom_tar_bort)
{
    const QString val = combobakgrundsbild->currentText();
    if (val.isEmpty()) {
        if (tom_tar_bort) huvudlista_bakgrundsbild(QString());
        return;
    }
    const QString sökväg = listutseende::bakgrundsbild_sökväg(val);
    if (!QFileInfo(sökväg).isFile()) return;
    huvudlista_bakgrundsbild(sökväg);
}

void frmsetupTab::Command7_Click()
{
    Programinstallningar& p = programinställningar();
    steg([&] { p.visa_huvudlista(false); });
    steg([&] { huvudlista_ta_utseende(true); });
    steg([&] { p.visa_huvudlista(true); });
    steg([&] { tillämpa_huvudlistans_bakgrund(false); });
}

void frmsetupTab::cmdmapp2_Click()
{
    steg([&] {
        const QString vald = openfile::välj_fil(QString(), true, false, QStringLiteral("Välj bildfil"));
        // A cancelled dialog keeps the choice the window had.
        if (!vald.isEmpty()) combobakgrundsbild->setEditText(vald);
    });
}

// ---- Toolbar ----

void frmsetupTab::fixa_listknapprad()
{
    Kommandon& k = app().kommandon();
    const QStringList tips = k.finns(kommando::knapprad_tips) ? k.kör(kommando::knapprad_tips) : QStringList();
    for (const QString& t : tips) kryssrad(listknapprad, knapprad::listtext(t), true);
}

void frmsetupTab::cmdknapprad_markera_Click(int index)
{
    steg([&] { kryssa_alla(listknapprad, index == 0); });
}

QList<bool> frmsetupTab::knappradens_kryss() const
{
    QList<bool> kryss;
    for (int i = 0; i < listknapprad->count(); ++i) kryss << (listknapprad->item(i)->checkState() == Qt::Checked);
    return kryss;
}

void frmsetupTab::cmdknapprad_verkställ_Click()
{
    // The toolbar follows the setting (Programinstallningar).
    const QString text = knapprad::text(knappradens_kryss());
    m_tillämpad_knapprad = text;
    inställningar().sätt_knapprad_setup(text);
    txtknapprad_setup->setText(text);
}

void frmsetupTab::txtknapprad_setup_Change()
{
    if (m_öppen || m_laddar) return;
    tillämpa_knapprad(txtknapprad_setup->text());
}

void frmsetupTab::tillämpa_knapprad(const QString& text)
{
    const auto delar = knapprad::delar(text);
    for (int i = 0; i < delar.size(); ++i) {
        if (!delar[i] || i >= listknapprad->count()) continue;
        listknapprad->item(i)->setCheckState(*delar[i] ? Qt::Checked : Qt::Unchecked);
    }
    m_tillämpad_knapprad = text;
}

// ---- Backup ----

void frmsetupTab::chkautobackup_Click()
{
    const bool på = chkautobackup->isChecked();
    txtbackupmapp->setEnabled(på);
    cmdsökvägtext->setEnabled(på);
    chkautobackup_bilder->setEnabled(på);
    kommandoknapp::uppdatera(cmdbackup_synkronisera);
    if (!på) {
        chkautobackup_bilder->setChecked(false);
        inställningar().sätt_autobackup_bilder(0);
    }
}

void frmsetupTab::txtbackupmapp_Change()
{
    const QString mapp = txtbackupmapp->text();
    if (!m_laddar) inställningar().sätt_backupmapp(mapp);
    QString varning;
    if (!mapp.isEmpty()) {
        if (!QFileInfo(mapp).isDir()) {
            varning = QStringLiteral("Angiven mapp finns inte!");
        } else {
            const QStorageInfo backup(mapp), program(app().programmapp);
            if (backup.isValid() && program.isValid() && backup.device() == program.device())
                varning = QStringLiteral("Mappen finns på samma enhet som programmet. Du har ingen backup ifall hårddisken går sönder!");
        }
    }
    lblautobackup->setText(varning);
}

void frmsetupTab::txtbackupmapp_LostFocus()
{
    const QString mapp = txtbackupmapp->text();
    if (!mapp.isEmpty() && !mapp.endsWith(u'/')) txtbackupmapp->setText(mapp + u'/');
}

void frmsetupTab::cmdsökvägtext_Click()
{
    steg([&] {
        const QString vald = openfile::välj_fil(QString(), false, true, QStringLiteral("Välj Mapp"));
        // A cancelled dialog keeps the folder the window had.
        if (!vald.isEmpty()) txtbackupmapp->setText(vald);
    });
}

void frmsetupTab::cmdöppnabackupmapp_Click()
{
    const QString mapp = txtbackupmapp->text();
    if (mapp.isEmpty()) return;
    try {
        if (!QFileInfo(skal::absolut(mapp)).isDir()) throw Fel(Fel::SokvagSaknas);
        // A desktop that cannot open the folder is reported by the open itself.
        openfile::öppna_fil(mapp, this);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Autobackup, öppna backupmapp"));
    }
}

void frmsetupTab::cmdbackup_synkronisera_Click() { app().kommandon().kör(kommando::synkronisera_backup); }

void frmsetupTab::cmdbackup_synkronisera2_Click() { app().kommandon().kör(kommando::synkronisera_bildmappar); }

void frmsetupTab::cmdavbryt_backup_Click()
{
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta synkroniseringen?"), ui::Knappar::JaNej,
                                   ui::Ikon::Fråga, QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        avbryt_synkronisering = true;
}

// ---- OK ----

void frmsetupTab::Command1_Click()
{
    Programinstallningar& p = programinställningar();
    try {
        spara_till_post();
        txtbackupmapp_LostFocus();
        inställningar().sätt_backupmapp(txtbackupmapp->text());
        if (combofilmlista->currentIndex() >= 0) {
            lbluppstart_lista->setText(combofilmlista->currentText());
            inställningar().sätt_uppstart_lista(combofilmlista->currentText());
        }
        cmdknapprad_verkställ_Click();
        p.visa_huvudlista(false);
        huvudlista_ta_utseende(false);
        p.visa_statuspaneler(chkstatusbardatum->isChecked(), chkstatusbartid->isChecked());
        tillämpa_huvudlistans_bakgrund(true);
        p.visa_huvudlista(true);
        accept();
        if (chkuppdatera->isChecked()) app().kommandon().kör(kommando::uppdatera_filmlista);
    } catch (const Fel& fel) {
        steg([&] { p.visa_huvudlista(true); });
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ")
                                   + QString::number(fel.nummer));
        hide();
    }
}

// ---- Window ----

void frmsetupTab::closeEvent(QCloseEvent* e)
{
    // Closing only hides the window; nothing is applied.
    e->ignore();
    reject();
}

void frmsetupTab::keyPressEvent(QKeyEvent* e)
{
    // The window has no cancel button: Esc does nothing.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool frmsetupTab::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtbackupmapp && e->type() == QEvent::FocusOut) txtbackupmapp_LostFocus();
    return QDialog::eventFilter(o, e);
}

namespace settings {
void visa_programinställningar() { app().del<frmsetupTab>().visa(); }
}
