// The main list's events, the jump and free-number windows, the selection
// switch and the guarded volume commands.
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/postfil.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/frmedit_notes.h"
#include "listview/ui/frmhoppa.h"
#include "listview/ui/frmkassettnr.h"
#include "listview/ui/laddning.h"
#include "listview/ui/volymkommandon_ui.h"
#include "core/installningar.h"
#include "core/volympost.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <map>

using namespace listview;

void PrintTo(const Filmlistvy::Inforad& r, std::ostream* os) { *os << '{' << r.volym.toStdString() << ", " << r.film.toStdString() << '}'; }

class Huvudlista : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
    }
    // Volumes 1, 2, 5, 9 and 12 (detailed: 1 and 12 have two films).
    void fyll(int läge = 2)
    {
        skriv_titlar(1, {"Alien", "Aliens"});
        skriv_titlar(2, {"Predator"});
        skriv_titlar(5, {"Heat"});
        skriv_titlar(9, {"Ronin"});
        skriv_titlar(12, {"Up", "Tenet"});
        inställningar().sätt_listläge(qint16(läge));
        filmlistvy().välj_listläge(läge);
    }
    Filmlistvy& vy() { return filmlistvy(); }
    QString vald(int kolumn = 0)
    {
        const int r = vy().vald_rad();
        return r < 0 ? QString() : vy().modell->rad(r).kolumntext(kolumn);
    }
    int rad_med(const QString& titel)
    {
        for (int r = 0; r < vy().modell->radantal(); ++r)
            if (vy().modell->rad(r).kolumntext(3) == titel)
                return r;
        return -1;
    }
    // Counts the runs of a command of the registry.
    int& räkna(const Kommando<void()>& k)
    {
        auto* n = new int(0);
        m_räknare.emplace_back(n);
        app().kommandon().registrera(k, [n] { ++*n; });
        return *n;
    }
    std::vector<std::unique_ptr<int>> m_räknare;
};

// ---- Jump -----------------------------------------------------------------------

TEST_F(Huvudlista, HoppaTillVolymOchTitel)
{
    fyll();
    struct Fall {
        const char* text;
        const char* vald_titel;  // the selected row's title afterwards
        bool öppen;              // the window stays open with its hit list
        int träffar;
    };
    const Fall fall[] = {
        {"12", "Up", false, 0},          // the volume's first row in the current order
        {"5", "Heat", false, 0},
        {"0012", "Heat", false, 0},      // a title search: no title holds "0012", nothing changes
        {"13", "Heat", false, 0},        // no such volume
        {"PREDATOR", "Predator", false, 1},
        {"alien", "Predator", true, 2},  // two hits: listed, the selection waits
        {"", "Predator", false, 0},      // an empty text just closes
    };
    for (const Fall& f : fall) {
        bool öppen = true;
        int träffar = -1;
        svar().hantera([&](QDialog& d) {
            auto& h = static_cast<frmhoppa&>(d);
            h.show();
            EXPECT_TRUE(h.List1->isHidden());
            h.txtfilmnr->setText(QString::fromUtf8(f.text));
            h.Command1_Click();
            öppen = h.isVisible();
            träffar = int(h.List2.size());
            if (öppen) {
                EXPECT_FALSE(h.List1->isHidden());
            }
        });
        frmhoppa::visa();
        EXPECT_EQ(vald(3), QString::fromUtf8(f.vald_titel)) << f.text;
        EXPECT_EQ(öppen, f.öppen) << f.text;
        EXPECT_EQ(träffar, f.träffar) << f.text;
    }
}

TEST_F(Huvudlista, HoppaValjerBlandTraffarna)
{
    fyll();
    svar().hantera([&](QDialog& d) {
        auto& h = static_cast<frmhoppa&>(d);
        h.show();
        h.txtfilmnr->setText("alien");
        h.Command1_Click();
        ASSERT_EQ(h.List1->count(), 2);
        EXPECT_EQ(h.List1->item(0)->text(), "Alien");
        EXPECT_EQ(h.List1->item(1)->text(), "Aliens");
        h.List1->setCurrentRow(1);
        h.List1_Click();
        EXPECT_EQ(vald(3), "Aliens");
        EXPECT_TRUE(h.isVisible());  // one hit after the other
        h.List1->setCurrentRow(0);
        h.List1_DblClick();
        EXPECT_FALSE(h.isVisible());
    });
    frmhoppa::visa();
    EXPECT_EQ(vald(3), "Alien");
}

// The window left at the bottom of the screen: the hit list it opens below the
// search field moves it up as far as it must to stay whole on the screen.
TEST_F(Huvudlista, HoppaMedTraffarnaStannarPaSkarmen)
{
    fyll();
    const QRect yta = QGuiApplication::primaryScreen()->availableGeometry();
    svar().hantera([&](QDialog& d) {
        auto& h = static_cast<frmhoppa&>(d);
        h.show();
        QCoreApplication::processEvents();
        h.move(h.frameGeometry().x(), yta.bottom() + 1 - h.frameGeometry().height());
        ASSERT_TRUE(yta.contains(h.frameGeometry()));
        const int låg = h.height();
        h.txtfilmnr->setText("alien");
        h.Command1_Click();
        QCoreApplication::processEvents();
        ASSERT_FALSE(h.List1->isHidden());
        EXPECT_GT(h.height(), låg);
        const QRect ram = h.frameGeometry();
        EXPECT_TRUE(yta.contains(ram)) << ram.y() << " + " << ram.height() << " of " << yta.height();
        EXPECT_EQ(ram.bottom(), yta.bottom());
        h.close();
    });
    frmhoppa::visa();
}

TEST_F(Huvudlista, NastaFilmPaVolymen)
{
    fyll(1);
    vy().välj_rad(0);
    volymkommandon::kör(Volymkommando::NästaFilm);
    EXPECT_EQ(svar().sista_text(), "Denna funktion fungerar bara med filmlistan i Detaljerat läge!");
    EXPECT_EQ(svar().visade.back().titel, "Sökning - nästa film");
    EXPECT_EQ(vy().vald_rad(), 0);

    fyll(2);
    vy().välj_rad(rad_med("Alien"));
    volymkommandon::kör(Volymkommando::NästaFilm);
    EXPECT_EQ(vald(3), "Aliens");
    // The volume's last row: asked to start over; Yes goes to its first row.
    svar().svara(ui::Svar::Ja);
    volymkommandon::kör(Volymkommando::NästaFilm);
    EXPECT_EQ(svar().sista_text(), "Sökningen har nått slutet av filmlistan. Vill du söka från början?");
    EXPECT_EQ(vald(3), "Alien");
    // A one-film volume selects itself again; No leaves the selection.
    vy().välj_rad(rad_med("Heat"));
    svar().svara(ui::Svar::Nej);
    volymkommandon::kör(Volymkommando::NästaFilm);
    EXPECT_EQ(vald(3), "Heat");
    svar().svara(ui::Svar::Ja);
    volymkommandon::kör(Volymkommando::NästaFilm);
    EXPECT_EQ(vald(3), "Heat");
}

// ---- Free numbers -----------------------------------------------------------------

TEST_F(Huvudlista, LedigaNummerOchNumretTillRedigeraren)
{
    fyll();
    QStringList listade;
    QString info;
    bool tips = false;
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmkassettnr&>(d);
        for (int i = 0; i < f.List1->count(); ++i)
            listade << f.List1->item(i)->text();
        info = f.lblinfo->text();
        tips = !f.lbltips->isHidden();
        // Opened from the main window a double click changes nothing.
        f.show();
        f.List1->setCurrentRow(0);
        f.List1_DblClick();
        EXPECT_TRUE(f.isVisible());
    });
    frmkassettnr::visa();
    EXPECT_EQ(listade, QStringList({"3", "4", "6", "7", "8", "10", "11"}));
    EXPECT_EQ(info, "7 lediga nummer mellan 1 - 12.");
    EXPECT_FALSE(tips);

    // From the editor: the tip shows and the chosen number goes to it.
    int fått = 0;
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmkassettnr&>(d);
        tips = !f.lbltips->isHidden();
        f.List1->setCurrentRow(2);
        f.List1_KeyPress(13);
    });
    frmkassettnr::visa_för_redigeraren(mapp, [&](int n) { fått = n; });
    EXPECT_TRUE(tips);
    EXPECT_EQ(fått, 6);
}

TEST_F(Huvudlista, LedigaNummerMedTomLista)
{
    skriv_titlar(3, {"Heat"});  // a file, but the list is not loaded
    QString info = "x";
    int antal = -1;
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmkassettnr&>(d);
        info = f.lblinfo->text();
        antal = f.List1->count();
    });
    frmkassettnr::visa();
    EXPECT_EQ(info, "");
    EXPECT_EQ(antal, 0);
}

// ---- Double click, Enter, row click, right click --------------------------------------

TEST_F(Huvudlista, DubbelklickEfterInstallning)
{
    volympost v = testvolym({"Alien", "Aliens", "Heat"});
    v.filmövrigt = "Volymens anteckning";
    v.film[0].övrigt = "Om Alien";
    v.film[1].övrigt = "Om Aliens";
    v.film[1].bildsökväg1 = "a.jpg";
    v.film[1].bildsökväg3 = "c.jpg";
    skriv_volym(7, v);
    int& redigerare = räkna(kommando::redigera_volym);

    struct Fall {
        int val;
        int läge;
        const char* rubrik;   // empty: no notes window
        const char* text;
        bool låst;
        std::array<bool, 3> bilder;
        const char* varning;
    };
    const QString alla = QString(48, '_') + "\n1. ALIEN\n\nOm Alien\n\n" + QString(48, '_') +
                         "\n2. ALIENS\n\nOm Aliens\n\n" + QString(48, '_') + "\n3. HEAT\n\n\n\n";
    const Fall fall[] = {
        {0, 2, "", "", false, {}, ""},
        {1, 2, "Anteckningar - Volym #0007", "Volymens anteckning", false, {}, ""},
        {2, 1, "Anteckningar - Volym #0007", nullptr, true, {}, ""},
        {3, 2, "Anteckningar - Volym #0007, Film #2: Aliens", "Om Aliens", false, {true, false, true}, ""},
        {3, 1, "", "", false, {}, "Du har valt att visa markerad films anteckningar vid dubbelklicka i filmlistan.\n"
                                    "Detta fungerar dock endast i Detaljerat läge!"},
    };
    for (const Fall& f : fall) {
        inställningar().sätt_listläge(qint16(f.läge));
        vy().välj_listläge(f.läge);
        vy().välj_rad(f.läge == 2 ? 1 : 0);  // detailed: the row of film 2
        inställningar().sätt_dubbelklick(qint16(f.val));
        const int förut = redigerare;
        const int modala = int(svar().modala.size());
        const int visade = int(svar().visade.size());
        QString rubrik, text;
        bool låst = false;
        std::array<bool, 3> bilder{};
        svar().hantera([&](QDialog& d) {
            auto& n = static_cast<frmedit_notes&>(d);
            rubrik = n.Label1->text();
            text = n.txtnotes->toPlainText();
            låst = n.txtnotes->isReadOnly();
            for (int k = 0; k < 3; ++k)
                bilder[size_t(k)] = !n.cmdbild[size_t(k)]->isHidden();
        });
        vy().filmlista2_DblClick();
        SCOPED_TRACE(f.val);
        EXPECT_EQ(redigerare - förut, f.val == 0 ? 1 : 0);
        if (*f.rubrik) {
            ASSERT_EQ(svar().modala.size(), modala + 1);
            EXPECT_EQ(svar().modala.back(), "frmedit_notes");
            EXPECT_EQ(rubrik, QString::fromUtf8(f.rubrik));
            EXPECT_EQ(text, f.text ? QString::fromUtf8(f.text) : alla);
            EXPECT_EQ(låst, f.låst);
            EXPECT_EQ(bilder, f.bilder);
        } else {
            svar().dialoger.clear();
            EXPECT_EQ(svar().modala.size(), modala);
        }
        if (*f.varning) {
            ASSERT_EQ(svar().visade.size(), visade + 1);
            EXPECT_EQ(svar().sista_text(), QString::fromUtf8(f.varning));
        } else {
            EXPECT_EQ(svar().visade.size(), visade);
        }
    }
    // Enter opens the editor whatever the setting says.
    inställningar().sätt_dubbelklick(2);
    const int förut = redigerare;
    vy().filmlista2_KeyPress(13);
    EXPECT_EQ(redigerare, förut + 1);
}

TEST_F(Huvudlista, AnteckningarSparasBaraIValdVolym)
{
    volympost a = testvolym({"Alien"});
    a.filmövrigt = "Etta";
    skriv_volym(1, a);
    volympost b = testvolym({"Heat"});
    b.filmövrigt = "Tvåa";
    skriv_volym(2, b);
    skriv_annat_format(3);
    skriv_fil("Filmer/Standard/0004.flm", "\"Kinovalvet600\",\"A\"");  // cut short
    vy().välj_listläge(2);
    // The list was loaded before volumes 3 and 4 came: they have rows of their own.
    std::vector<Listrad> rader;
    rader.emplace_back(QStringList{"0003", "", "", "Gammal"});
    rader.emplace_back(QStringList{"0004", "", "", "Trasig"});
    vy().modell->lägg_till(std::move(rader));
    inställningar().sätt_dubbelklick(1);
    // The shared record holds another volume: it plays no part.
    app().aktuell_volympost = a;

    vy().välj_rad(1);  // volume 2
    svar().hantera([&](QDialog& d) {
        auto& n = static_cast<frmedit_notes&>(d);
        EXPECT_EQ(n.txtnotes->toPlainText(), "Tvåa");
        n.txtnotes->setPlainText("Ändrad");
        n.Command1_Click();
    });
    vy().filmlista2_DblClick();
    volympost läst;
    ASSERT_EQ(Module3::läs_volymfil(läst, mapp + "0002.flm"), Volymstatus::Aktuell);
    EXPECT_EQ(läst.filmövrigt, "Ändrad");
    EXPECT_EQ(läst.film[0].filmtitel, "Heat");
    ASSERT_EQ(Module3::läs_volymfil(läst, mapp + "0001.flm"), Volymstatus::Aktuell);
    EXPECT_EQ(läst.filmövrigt, "Etta");

    // A double quote becomes an apostrophe; a line break is stored as CR LF.
    svar().hantera([&](QDialog& d) {
        auto& n = static_cast<frmedit_notes&>(d);
        n.txtnotes->setPlainText("Med \" citat\nrad 2");
        n.Command1_Click();
    });
    vy().filmlista2_DblClick();
    ASSERT_EQ(Module3::läs_volymfil(läst, mapp + "0002.flm"), Volymstatus::Aktuell);
    EXPECT_EQ(läst.filmövrigt, "Med ' citat\r\nrad 2");

    // An older format or a file that cannot be read: a message, and no window.
    for (int rad : {2, 3}) {
        const int modala = int(svar().modala.size());
        vy().välj_rad(rad);
        vy().filmlista2_DblClick();
        EXPECT_EQ(svar().modala.size(), modala) << rad;
        EXPECT_FALSE(svar().sista_text().isEmpty());
    }
}

TEST_F(Huvudlista, RadklickOchHogerklick)
{
    fyll();
    int info = 0, meny = 0;
    QObject::connect(&vy(), &Filmlistvy::infovolym_visad, [&] { ++info; });
    QObject::connect(&vy(), &Filmlistvy::markerad_meny_begard, [&] { ++meny; });
    int& länkar = räkna(kommando::visa_personlänkar);

    // The information box follows the selection; a click on the row it shows
    // reads nothing again.
    vy().välj_rad(2);
    EXPECT_EQ(info, 1);
    vy().filmlista2_ItemClick();
    vy().filmlista2_ItemClick();
    EXPECT_EQ(info, 1);
    EXPECT_EQ(vy().senaste_inforad, (Filmlistvy::Inforad{"0002", "1"}));
    // A sort moves the row, not the volume shown.
    vy().filmlista2_ColumnClick(3);
    EXPECT_EQ(info, 1);
    // A reload shows its first row itself; the selection moved after it is followed.
    Module1::ladda_filmlista();
    EXPECT_EQ(vy().senaste_inforad, (Filmlistvy::Inforad{"0001", "1"}));
    vy().välj_rad(2);
    EXPECT_EQ(info, 2);

    vy().resize(600, 400);
    vy().show();
    const QRect r0 = vy().filmlista2->visualRect(vy().modell->index(0, 3));
    // Below the last row: no menu, the selection stays.
    const int under = vy().filmlista2->viewport()->height() - 3;
    ASSERT_FALSE(vy().filmlista2->indexAt(QPoint(r0.center().x(), under)).isValid());
    vy().filmlista2_MouseDown(Qt::RightButton, Qt::NoModifier, QPoint(r0.center().x(), under));
    EXPECT_EQ(meny, 0);
    EXPECT_EQ(vy().vald_rad(), 2);
    // On a row: selected, so the box shows it, and "&Markerad" opens.
    vy().filmlista2_MouseDown(Qt::RightButton, Qt::NoModifier, r0.center());
    EXPECT_EQ(vy().vald_rad(), 0);
    EXPECT_EQ(meny, 1);
    EXPECT_EQ(info, 3);
    // With Shift the internet lookups instead.
    const QRect r1 = vy().filmlista2->visualRect(vy().modell->index(1, 3));
    vy().filmlista2_MouseDown(Qt::RightButton, Qt::ShiftModifier, r1.center());
    EXPECT_EQ(vy().vald_rad(), 1);
    EXPECT_EQ(meny, 1);
    EXPECT_EQ(länkar, 1);

    // While the editor is open the list's handlers do nothing; a row the editor
    // selects (its previous and next volume) is still shown, read into a record
    // of the box's own, so the editor's volume stays as it is.
    app().kommandon().registrera(kommando::redigerare_upptagen, [] { return true; });
    app().aktuell_volympost = testvolym({"Redigeras"});
    int& redigerare = räkna(kommando::redigera_volym);
    vy().välj_rad(4);
    EXPECT_EQ(vy().senaste_inforad, (Filmlistvy::Inforad{"0009", "1"}));
    EXPECT_EQ(app().aktuell_volympost, testvolym({"Redigeras"}));
    const int visade = info;
    vy().filmlista2_ItemClick();
    vy().filmlista2_KeyPress(13);
    inställningar().sätt_dubbelklick(0);
    vy().filmlista2_DblClick();
    vy().filmlista2_MouseDown(Qt::RightButton, Qt::NoModifier, r0.center());
    EXPECT_EQ(info, visade);
    EXPECT_EQ(redigerare, 0);
    EXPECT_EQ(meny, 1);
    EXPECT_EQ(vy().vald_rad(), 4);
}

// ---- Selection switch and saved searches ------------------------------------------------

TEST_F(Huvudlista, UrvalMedTomtUrvalFragar)
{
    fyll();
    auto& d = app().del<Filmlistdata>();
    int& töm = räkna(kommando::töm_sökresultat);
    int& sök = räkna(kommando::visa_sökfönstret);
    const int rader = vy().modell->radantal();

    svar().svara(ui::Svar::Nej);
    vy().urval_växla(true);
    EXPECT_EQ(svar().sista_text(), "Du har inga filmer i urval-listan!\nVill du göra en sökning nu?");
    EXPECT_EQ(svar().visade.back().titel, "Inga urval");
    EXPECT_EQ(d.chkurval, 0);
    EXPECT_EQ(vy().modell->radantal(), rader);
    EXPECT_EQ(sök, 0);

    svar().svara(ui::Svar::Ja);
    vy().urval_växla(true);
    EXPECT_EQ(d.chkurval, 0);
    EXPECT_EQ(töm, 1);
    EXPECT_EQ(sök, 1);

    // With hits the switch shows them, and off again the whole list.
    d.fillista_urval = {"0012" + QString(20, '9'), "0001" + QString("01") + QString(18, '0')};
    vy().urval_växla(true);
    EXPECT_EQ(d.chkurval, 1);
    EXPECT_EQ(vy().modell->radantal(), 3);
    EXPECT_EQ(d.lblfilmlistainfo, "Sökning: 2 volymer med 3 filmer.");
    vy().urval_växla(false);
    EXPECT_EQ(vy().modell->radantal(), rader);
}

TEST_F(Huvudlista, SparadSokning)
{
    fyll();
    auto& d = app().del<Filmlistdata>();
    QList<int> körda;
    bool träffar = true;
    bool laddas = true;
    app().kommandon().registrera(kommando::kör_sparad_sökning, [&](int i) {
        körda << i;
        if (!laddas)
            return false;
        d.fillista_urval = träffar ? QStringList{"0005" + QString(20, '9')} : QStringList{};
        if (träffar) {
            d.chkurval = 1;
            Module1::ladda_filmlista();
        }
        return true;
    });
    vy().comboladda_sökning_Click(2, "Västern");
    EXPECT_EQ(körda, QList<int>({1}));
    EXPECT_EQ(vy().modell->radantal(), 1);
    // The same choice again does nothing.
    vy().comboladda_sökning_Click(2, "Västern");
    EXPECT_EQ(körda.size(), 1);
    // The empty entry turns the selection off; then the search runs again.
    vy().comboladda_sökning_Click(0, "");
    EXPECT_EQ(d.chkurval, 0);
    EXPECT_EQ(vy().modell->radantal(), 7);
    träffar = false;
    vy().comboladda_sökning_Click(2, "Västern");
    EXPECT_EQ(körda.size(), 2);
    EXPECT_EQ(svar().sista_text(), "Sökningen gav inga träffar");
    EXPECT_EQ(svar().visade.back().titel, "Sökning - Västern");
    // A saved search that could not be loaded ran nothing, so there are no hits to report.
    laddas = false;
    svar().visade.clear();
    vy().comboladda_sökning_Click(3, "Östern");
    EXPECT_EQ(körda.size(), 3);
    EXPECT_TRUE(svar().visade.isEmpty());
    EXPECT_EQ(vy().modell->radantal(), 7);
}

// ---- Guarded commands --------------------------------------------------------------------

TEST_F(Huvudlista, VolymkommandonGarViaVakten)
{
    fyll();
    int& radera = räkna(kommando::radera_volym);
    int& kopiera = räkna(kommando::kopiera_volym);
    int& ny = räkna(kommando::ny_volym);

    vy().välj_rad(1);
    volymkommandon::kör(Volymkommando::TaBort);
    EXPECT_EQ(radera, 1);
    // The user clears the selection: the current row stays.
    vy().filmlista2->selectionModel()->clearSelection();
    ASSERT_EQ(vy().aktuell_rad(), 1);
    volymkommandon::kör(Volymkommando::TaBort);
    EXPECT_EQ(radera, 1);
    EXPECT_EQ(svar().sista_text(), "Du har inte markerat någon volym i filmlistan att ta bort!");
    EXPECT_EQ(svar().visade.back().titel, "Inget att ta bort");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    volymkommandon::kör(Volymkommando::Kopiera);  // copy needs only the row's number
    EXPECT_EQ(kopiera, 1);

    // A new volume: 7 detailed rows, 5 volume files.
    volymkommandon::kör(Volymkommando::Ny);
    EXPECT_EQ(ny, 1);
}

// Each menu entry of the main window that runs a command on the selected volume
// runs its own command through the guard; the list view's own windows are
// guarded where they are registered, so the menus run those directly.
TEST_F(Huvudlista, MenyernasVakterKörSittEgetKommando)
{
    fyll();
    vy().välj_rad(1);
    const std::pair<const char*, const Kommando<void()>*> menyer[] = {
        {"mnuny", &kommando::ny_volym},
        {"mnuedit", &kommando::redigera_volym},
        {"mnuradera", &kommando::radera_volym},
        {"mnumarkerad_tabort", &kommando::radera_volym},
        {"mnuexport_markerad", &kommando::skriv_ut_markerad_volym},
        {"mnusök", &kommando::visa_sökfönstret},
        {"mnulånautkassett", &kommando::låna_ut_volym},
        {"mnuvisabilder", &kommando::visa_volymens_bilder},
        {"mnuändrakassettnummer", &kommando::ändra_volymnummer},
        {"mnucopy_kassett", &kommando::kopiera_volym},
        {"mnucopy_kassett2", &kommando::flytta_volym},
        {"mnuklonakassett", &kommando::klona_volym},
    };
    std::map<QString, int*> körda;
    for (const auto& [meny, k] : menyer)
        if (!körda.count(k->namnet()))
            körda[k->namnet()] = &räkna(*k);
    for (const auto& [meny, k] : menyer) {
        SCOPED_TRACE(meny);
        const volymkommandon::Handler h = volymkommandon::vakt_för_meny(meny);
        ASSERT_NE(h, nullptr);
        const int förut = *körda[k->namnet()];
        int övriga = 0;
        for (const auto& [namn, n] : körda)
            övriga += *n;
        h();
        EXPECT_EQ(*körda[k->namnet()], förut + 1);
        int efter = 0;
        for (const auto& [namn, n] : körda)
            efter += *n;
        EXPECT_EQ(efter, övriga + 1);
    }
    for (const char* meny : {"mnuhoppatillfilm", "mnuhoppatillfilm_nästa", "mnuledigtkassettnr", "mnuokänd"})
        EXPECT_EQ(volymkommandon::vakt_för_meny(meny), nullptr) << meny;
    EXPECT_TRUE(svar().visade.isEmpty());
}

// The notes window shows the program's icon; no window is looked up by name
// for it.
TEST_F(Huvudlista, AnteckningsfönstretHarProgrammetsIkon)
{
    auto ikon = [](Qt::GlobalColor färg) {
        QPixmap p(16, 16);
        p.fill(färg);
        return QIcon(p);
    };
    QApplication::setWindowIcon(ikon(Qt::red));
    QWidget attrapp;
    attrapp.setObjectName("frmmain");
    attrapp.setWindowIcon(ikon(Qt::blue));
    {
        frmedit_notes f;
        EXPECT_EQ(f.windowIcon().pixmap(16, 16).toImage().pixelColor(0, 0).name(), "#ff0000");
    }
    QApplication::setWindowIcon(QIcon());
}
