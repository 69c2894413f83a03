/*
 * Builds the modal settings dialog and moves values between its controls and the settings record.
 * Tables describe the check boxes, radio groups, buttons and pages; the constructor creates the
 * controls from them, lays out the pages, connects the handlers and fills the fixed lists. Opening
 * the window loads the record into the controls, runs the activation steps and then the modal
 * loop. Many controls store their value as soon as the user changes them; OK checks what can be
 * stored, writes the state once more and applies it to the main window. The flag m_laddar is
 * shared by loading and handlers: while it is set, changes made by the program itself are not
 * stored.
 */
#include "frmsetuptab.h"

#include "kolumnvy.h"
#include "listutseende_ui.h"
#include "settings/knapprad.h"
#include "settings/listutseende.h"
#include "settings/setupfil.h"

#include "core/app.h"
#include "core/backup.h"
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
#include "core/namnregler.h"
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
#include <QStyledItemDelegate>
#include <QPainter>
#include <QPixmap>
#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace {

// The copy choices: the text at creation and the data-field title that relabels
// the entry on every activation (-1: keeps its text).
struct Kopieringsrad {
    const char* text;
    int titel;
};
// The position in this table is data: row i of the list is read and written as flag i of the
// stored copy choice. Moving an entry would tie a stored tick to another field. Entry 1, for
// example, is created as "Skådespelare" and relabelled with the title of field 16 when the window
// is activated.
const Kopieringsrad k_kopiering[kopieringsval::k_antal] = {
    {"Filmtitel", 34}, {"Skådespelare", 16}, {"Regissör", 17}, {"Manusförfattare", 18},
    {"Musikkompositör", 19}, {"Kategori", 20}, {"Speltid", 6}, {"Inspelningsår", 7},
    {"Ljud", 12}, {"Inspelningshastighet", 31}, {"Betyg", 22}, {"Bildformat", 13},
    {"Övrig text", -1}, {"Inspelad/köpt datum", 27}, {"Senast sedd datum", 28},
};

// Data-field titles while the value lists do not answer.
QString standardtitel(int n)
{
    // Covers the title numbers used in k_kopiering, plus 5, which fixa_datafält puts into two
    // check box captions. A new number in k_kopiering needs a case here too, or its row becomes
    // blank when the command is absent.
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
    // An unlisted number gives a null string, which a list row or caption shows as empty text.
    return QString();
}

QString fälttitel(int n)
{
    // The command is looked up at each call, so the titles follow whatever is registered at that
    // moment. Without it, field 16 reads "Medverkande" from the fallback table.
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
    // The number is the page's index in k_sidor. Pages 1, 5 and 6 have no case and get an empty
    // list, so their heading has no icon.
    switch (sida) {
    case 0: return {std(QStyle::SP_ComputerIcon)};
    case 2: return {std(QStyle::SP_FileDialogContentsView)};
    case 3: return {std(QStyle::SP_FileDialogDetailedView)};
    case 4: {
        QPixmap typsnitt(24, 24);
        // A new pixmap has undefined content, so it is cleared to transparent before the letters
        // are drawn on it.
        typsnitt.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is copied into the returned list;
            // a pixmap should not be copied while a painter is still active on it.
            QPainter p(&typsnitt);
            QFont f = QApplication::font();
            f.setBold(true);
            // The size is given in pixels, not points, so that the letters fit the 24-pixel
            // picture at whatever screen resolution.
            f.setPixelSize(16);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(typsnitt.rect(), Qt::AlignCenter, QStringLiteral("Aa"));
        }
        QPixmap färger(24, 24);
        färger.fill(Qt::transparent);
        {
            QPainter p(&färger);
            // Four squares of 10 pixels meet at 12 and together cover pixels 2 to 21 both ways.
            // The frame is drawn with width 19 because a one-pixel outline reaches one pixel
            // further than its width: 2 + 19 = 21.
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

// The height a list row needs for its text and its check box: the glyphs' own
// box, since a capital with dots or a ring ("Övrig text") reaches above the
// font's line height, and the check box, with a little room around them.
int radhöjd(const QWidget* lista, const QFontMetrics& fm, const QString& text)
{
    // The style option handed to a delegate may lack a widget, so a null list falls back to the
    // application's style.
    const QStyle* stil = lista ? lista->style() : QApplication::style();
    const int text_höjd = qMax(fm.height(), fm.boundingRect(text).height());
    const int ruta = stil->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, lista);
    // The taller of text and check box decides, plus 4 pixels of air: text 17 and box 13 give 21,
    // text 12 and box 16 give 20.
    return qMax(text_höjd, ruta) + 4;
}

// The window's lists lay out their rows at that height at least.
class Radhojd : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Takes the larger of the standard height and radhöjd, so a row can grow but not shrink. The
    // width is left as the standard delegate computed it.
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(opt, index);
        s.setHeight(qMax(s.height(), radhöjd(opt.widget, opt.fontMetrics, index.data(Qt::DisplayRole).toString())));
        return s;
    }
};

// Adds a row with a check box to the end of the list. The list given to the constructor owns the
// row, which is therefore already in place when its flags and tick are set, and the list signals
// itemChanged for that. Callers with a connected handler must set m_laddar first, as Form_Load
// does for the copy list.
QListWidgetItem* kryssrad(QListWidget* lista, const QString& text, bool ikryssad)
{
    auto* rad = new QListWidgetItem(text, lista);
    rad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    rad->setCheckState(ikryssad ? Qt::Checked : Qt::Unchecked);
    return rad;
}

// Each row whose tick really changes makes the list signal itemChanged. For the copy list that
// stores the choice once per changed row, and the last write holds the complete result.
void kryssa_alla(QListWidget* lista, bool ikryssad)
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(ikryssad ? Qt::Checked : Qt::Unchecked);
    // Leaves no row marked as current, so the selection bar does not cover one of the rows just
    // ticked.
    lista->setCurrentRow(-1);
}

// Runs one step of a procedure whose failing steps are skipped.
template <class F> void steg(F&& f)
{
    // An exception ends the step it occurs in, but what the step did before the throw stays done.
    // A return inside the function likewise leaves just that step. Exceptions of other types than
    // these two pass through to the caller.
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
    // The pointer may be null when the caller does not need the position. When the current name is
    // not in the list, indexOf gives -1, which a combo box takes as no choice.
    if (valt) *valt = int(namn.indexOf(filmlistor::aktuellt_namn()));
    return namn;
}

// The main list takes the list look. Windows that show the main list follow the
// settings' signal; without a listener the list whose header is registered for
// the columns gets it here.
QAbstractItemView* huvudlistans_vy()
{
    // A header is a child of the view it belongs to, so the parent leads to the list itself. The
    // result is null when no header is registered or when its parent is not an item view, and
    // callers must test for that.
    QHeaderView* h = Module2::huvudlista();
    return h ? qobject_cast<QAbstractItemView*>(h->parentWidget()) : nullptr;
}

// Gives the main list the font and colours in the record. Command7_Click passes true to have the
// columns refitted as well, while OK passes false and leaves the widths alone.
void huvudlista_ta_utseende(bool kolumnbredd)
{
    Programinstallningar& p = programinställningar();
    // Exactly one route is taken: with a listener the signal does the work, and the direct route
    // below would do it a second time.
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
    // Chooses between signal and direct call in the same way as huvudlista_ta_utseende. An empty
    // path comes from tillämpa_huvudlistans_bakgrund when the choice is blank and OK has been
    // pressed.
    Programinstallningar& p = programinställningar();
    if (p.huvudlistan_följer()) {
        p.sätt_bakgrundsbild(sökväg);
        return;
    }
    if (QAbstractItemView* vy = huvudlistans_vy()) listutseende::sätt_bakgrundsbild(vy, sökväg);
}

} // namespace

// Each row ties a check box to its caption, its field in the record and an optional extra handler.
// The same row creates the box, loads it, stores a click and stores it again on OK, so a new
// option needs a row here and a place on a page. The size must equal the number of rows: a missing
// one would be filled with null member pointers, which the loops follow.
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

namespace {

// The radio groups that each hold one setting, in page order. One row creates
// the buttons with their captions and serves all three ways between buttons and
// record: showing the window checks the button the setting chooses, a click
// stores the button's value at once, and OK stores the checked button's value.
struct Radiogrupp {
    const char* rubrik;                                   // the caption of the group's frame
    QList<QRadioButton*> frmsetupTab::*lista;             // the buttons, or
    std::array<QRadioButton* frmsetupTab::*, 2> par;      // a pair kept under names of their own
    QList<const char*> texter;                            // null: a button without caption
    std::function<int(const inställningspost&)> vald;     // the button the setting chooses; -1 none
    std::function<void(Installningar&, int)> välj;        // stores the value of button i
    bool ombyggnad;                                       // a click has OK rebuild the detailed list
};

// Button i stands for the value i; with `sista_för_övriga` the last one also
// for every value no button stands for.
Radiogrupp värden(const char* rubrik, QList<QRadioButton*> frmsetupTab::*lista, QList<const char*> texter,
                  qint16 inställningspost::*fält, bool sista_för_övriga = false)
{
    // Taken before the captions are moved into the group, since the list is empty of them
    // afterwards.
    const int sista = int(texter.size()) - 1;
    return {rubrik, lista, {}, std::move(texter),
            [fält, sista, sista_för_övriga](const inställningspost& p) {
                // With four captions the last index is 3: value 2 chooses button 2, and value 7
                // gives -1, so no button is chosen. With two captions and sista_för_övriga set,
                // both 5 and -2 choose button 1.
                const int v = p.*fält;
                return v >= 0 && v <= sista ? v : sista_för_övriga ? sista : -1;
            },
            [fält](Installningar& in, int i) { in.sätt(fält, qint16(i)); }, false};
}

// The first button stands for true, the second for false.
Radiogrupp ja_nej(const char* rubrik, QRadioButton* frmsetupTab::*ja, QRadioButton* frmsetupTab::*nej,
                  QList<const char*> texter, bool inställningspost::*fält)
{
    // The null list tells knapparna to use the pair instead. Button 0 stores true and button 1
    // false, and one of them is chosen whatever the field holds. The last value marks the setting
    // as one that changes what the detailed film list shows.
    return {rubrik, nullptr, {ja, nej}, std::move(texter),
            [fält](const inställningspost& p) { return p.*fält ? 0 : 1; },
            [fält](Installningar& in, int i) { in.sätt(fält, i == 0); }, true};
}

const std::array<Radiogrupp, 6>& radiogrupper()
{
    using F = frmsetupTab;
    using P = inställningspost;
    // The table is static because the click handlers in koppla_handlare keep references to its
    // rows for as long as the window lives. The order must follow enum Grupp, whose values are
    // used as indexes here.
    static const std::array<Radiogrupp, 6> g = {
        ja_nej("Betyglistan", &F::optnummerbetyg, &F::opttextbetyg, {"Betyg med nummer", "Betyg med text"},
               &P::nummerbetyg),
        ja_nej("Tidformat", &F::opttidformat_min, &F::opttidformat_ttmm, {"Minuter (t.ex 120)", "TT:MM (t.ex 02:00)"},
               &P::tidformat_min),
        värden("Uppstart", &F::optuppstart, {"Välj önskad lista vid uppstart", "Välj filmlista att starta:"},
               &P::uppstart),
        värden("Val av ikon för att indikera bild   (ändring tar vid nästa uppstart):", &F::optbildikonval,
               {nullptr, nullptr, nullptr, "Ingen ikon"}, &P::bildikontyp),
        värden("Vid dubbelklick i filmlistan:", &F::optdubbelklick,
               {"Öppna filmfönstret", "Öppna anteckningar för volymen", "Öppna anteckningar för volymens filmer",
                "Öppna anteckningar för markerad film (endast Detaljerat läge)"},
               &P::dubbelklick),
        värden("Vid Ny Volym", &F::optnykassettnr, {"Ge högsta volymnumret", "Ge första lediga volymnumret"},
               &P::nykassettnr, true),
    };
    return g;
}
// Indexes into radiogrupper(). A group inserted in one place must be inserted at the same position
// in the other, or a page will frame the wrong buttons.
enum Grupp { Betyg, Tidformat, Uppstart, Bildikon, Dubbelklick, Nykassettnr };

QList<QRadioButton*> knapparna(const frmsetupTab& f, const Radiogrupp& g)
{
    // Gives both ways of keeping buttons the same form, so loading, saving and connecting can loop
    // over positions. The buttons must have been created by skapa_kontroller before this is
    // called.
    return g.lista ? f.*g.lista : QList<QRadioButton*>{f.*g.par[0], f.*g.par[1]};
}

// A group's buttons in a frame of their own, one under the other.
QGroupBox* radioram(const frmsetupTab& f, Grupp grupp)
{
    // The layout makes the frame the parent of the buttons. Radio buttons exclude each other among
    // siblings, so a frame per group also keeps a choice in one group from clearing another.
    const Radiogrupp& g = radiogrupper()[grupp];
    auto* ram = new QGroupBox(QString::fromUtf8(g.rubrik));
    auto* v = new QVBoxLayout(ram);
    for (QRadioButton* k : knapparna(f, g))
        v->addWidget(k);
    return ram;
}

// The push buttons: their caption and the handler a click runs.
struct Knapp {
    QPushButton* frmsetupTab::*knapp;
    const char* text;
    void (frmsetupTab::*klick)();
};
// A row is enough to create a button and connect its click; the page functions decide where it is
// placed. The two buttons in cmdknapprad_markera are kept outside because they share a handler
// that takes an index.
const Knapp k_knappar[] = {
    {&frmsetupTab::Command1, "&OK", &frmsetupTab::Command1_Click},
    {&frmsetupTab::Command11, "Uppdatera", &frmsetupTab::Command11_Click},
    {&frmsetupTab::Command3, "?", &frmsetupTab::Command3_Click},
    {&frmsetupTab::Command2, "Markera alla", &frmsetupTab::Command2_Click},
    {&frmsetupTab::Command8, "Avmarkera alla", &frmsetupTab::Command8_Click},
    {&frmsetupTab::Command6, "Återställ", &frmsetupTab::Command6_Click},
    {&frmsetupTab::Command7, "Verkställ", &frmsetupTab::Command7_Click},
    {&frmsetupTab::cmdknapprad_verkställ, "Verkställ", &frmsetupTab::cmdknapprad_verkställ_Click},
    {&frmsetupTab::cmdbackup_synkronisera, "Synkronisera...", &frmsetupTab::cmdbackup_synkronisera_Click},
    {&frmsetupTab::cmdbackup_synkronisera2, "Synkronisera bildmappar...", &frmsetupTab::cmdbackup_synkronisera2_Click},
    {&frmsetupTab::cmdöppnabackupmapp, "Öppna backupmapp", &frmsetupTab::cmdöppnabackupmapp_Click},
    {&frmsetupTab::cmdavbryt_backup, "Avbryt", &frmsetupTab::cmdavbryt_backup_Click},
};

// The small picture buttons: their picture (none: the help button, which gets
// the help picture), tip, whether they start enabled, and the handler.
struct Bildknapp {
    QToolButton* frmsetupTab::*knapp;
    std::optional<QStyle::StandardPixmap> bild;
    const char* tips;
    bool på;
    void (frmsetupTab::*klick)();
};
// Two buttons start disabled. The refresh button is turned on by the choices for saving names to a
// person list, and the folder button follows the automatic backup, both when the record is loaded
// and when the user clicks.
const Bildknapp k_bildknappar[] = {
    {&frmsetupTab::cmdhelp, std::nullopt, nullptr, true, &frmsetupTab::cmdhelp_Click},
    {&frmsetupTab::cmduppdaterapersonlista, QStyle::SP_BrowserReload, "Uppdatera listan", false,
     &frmsetupTab::cmduppdaterapersonlista_Click},
    {&frmsetupTab::cmdmapp2, QStyle::SP_DirOpenIcon, nullptr, true, &frmsetupTab::cmdmapp2_Click},
    {&frmsetupTab::cmdsökvägtext, QStyle::SP_DirOpenIcon, "Välj mapp", false, &frmsetupTab::cmdsökvägtext_Click},
};

// A control's place in a grid: row, column and how many columns it spans.
struct Ruta {
    QWidget* w;
    int rad, kolumn, bredd = 1;
};
QGridLayout* rutnät(std::initializer_list<Ruta> rutor, QWidget* förälder = nullptr)
{
    // With a parent the grid becomes that widget's own layout. Without one the caller must add the
    // grid to another layout, which then takes it over together with its controls.
    auto* g = new QGridLayout(förälder);
    // The row span is fixed at 1, so a control that covers several rows has to be added to the
    // returned grid by the caller, as sida_utseende does with the sample.
    for (const Ruta& r : rutor)
        g->addWidget(r.w, r.rad, r.kolumn, 1, r.bredd);
    return g;
}

// A caption that wraps.
QLabel* rubriklabel(const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setWordWrap(true);
    return l;
}

QLabel* färgad_text(const char* text, const QColor& färg)
{
    auto* l = new QLabel(QString::fromUtf8(text));
    // A changed copy of the label's palette is set back, so the other colours stay as they were.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, färg);
    l->setPalette(p);
    return l;
}

// A row of controls, each with its stretch; a null control is a stretch.
QHBoxLayout* rad(std::initializer_list<std::pair<QWidget*, int>> delar)
{
    auto* r = new QHBoxLayout;
    // The number beside a null control is not used, since addStretch is called without a factor.
    for (const auto& [w, sträckning] : delar) {
        if (w)
            r->addWidget(w, sträckning);
        else
            r->addStretch();
    }
    return r;
}

// The buttons beside a list, top down, with room below them.
QVBoxLayout* knappkolumn(std::initializer_list<QWidget*> knappar, int mellanrum_efter_första = 0)
{
    auto* v = new QVBoxLayout;
    for (QWidget* k : knappar) {
        v->addWidget(k);
        // Compares with the first control itself, so the extra space comes once: on the toolbar
        // page 12 pixels set Verkställ apart from the two marking buttons below it.
        if (mellanrum_efter_första > 0 && k == *knappar.begin())
            v->addSpacing(mellanrum_efter_första);
    }
    v->addStretch();
    return v;
}

// The pages, each laid out in the page's own layout below its heading.

void sida_program(frmsetupTab& f, QVBoxLayout* v)
{
    v->addLayout(rad({{radioram(f, Betyg), 0}, {radioram(f, Tidformat), 0}}));

    // This group is laid out by hand instead of with radioram, because its second button shares a
    // row with the list of film lists and the refresh button. The frame still makes the two radio
    // buttons siblings, which is what lets them exclude each other.
    auto* uppstart = new QGroupBox(QString::fromUtf8(radiogrupper()[Uppstart].rubrik));
    rutnät({{f.optuppstart[0], 0, 0, 3}, {f.optuppstart[1], 1, 0}, {f.combofilmlista, 1, 1}, {f.Command11, 1, 2}},
           uppstart)
        ->setColumnStretch(1, 1);
    v->addWidget(uppstart);

    // The box is not offered to the user but is still placed in the grid, so it gets a parent and
    // takes part in loading and saving like the others. Being hidden explicitly, it stays hidden
    // when the page is shown.
    f.chkljud->hide();
    v->addLayout(rutnät({{f.chkledigtid, 0, 0},
                         {f.chkbackup_automatik, 0, 1},
                         {f.chkstatusbardatum, 1, 0},
                         {f.chkstatusbartid, 1, 1},
                         {f.chkavslut_sparahtml, 2, 0},
                         {f.chkcombohöjd, 2, 1},
                         {f.chkpapperskorgen, 3, 0, 2},
                         {f.chkbildprogram, 4, 0, 2},
                         {f.chkljud, 5, 0}}));
    v->addStretch();
}

void sida_filmlistan(frmsetupTab& f, QVBoxLayout* v)
{
    QLabel* obs = färgad_text("Observera att informationen i vissa kolumner utgår.", QColor(0, 0, 128));
    for (QWidget* w : std::initializer_list<QWidget*>{f.chkoriginaltitel, f.chkegentitel, obs, f.chkthe_a,
                                                      f.chkautokolumnbredd})
        v->addWidget(w);

    // The first three choices each show the picture the list marks a film with.
    auto* ikon = new QGroupBox(QString::fromUtf8(radiogrupper()[Bildikon].rubrik));
    auto* ih = new QHBoxLayout(ikon);
    const QStyle::StandardPixmap bilder[3] = {QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogInfoView,
                                               QStyle::SP_MediaPlay};
    // The count follows the four captions of the Bildikon group. Buttons 0 to 2 have no caption
    // and get a picture beside them; button 3 says "Ingen ikon" itself and gets none.
    for (int i = 0; i < 4; ++i) {
        ih->addWidget(f.optbildikonval[i]);
        if (i < 3) {
            auto* l = new QLabel;
            l->setPixmap(f.style()->standardIcon(bilder[i]).pixmap(16, 16));
            f.bildikon << l;
            ih->addWidget(l);
            ih->addSpacing(12);
        }
    }
    ih->addStretch();
    v->addWidget(ikon);
    v->addWidget(radioram(f, Dubbelklick));
    v->addStretch();
}

void sida_filmfönstret(frmsetupTab& f, QVBoxLayout* v)
{
    auto* kol = new QVBoxLayout;
    for (auto* c : {f.chkstorbokstav, f.chkinledande_versal, f.chkautocomplete, f.chkritabildauto,
                    f.chkhoppatillrättfilm})
        kol->addWidget(c);
    auto* övre = new QHBoxLayout;
    // The check boxes take the spare width, while the frame for new volumes keeps the width it
    // needs.
    övre->addLayout(kol, 1);
    övre->addWidget(radioram(f, Nykassettnr));
    v->addLayout(övre);

    auto* pers = new QGroupBox(QStringLiteral("Spara automatiskt nya namn/meritlistor till personlistan"));
    // Saving new names needs a person list, so that choice shares its row with the list, the
    // refresh button and the help button. The other two choices span the whole row, and column 1
    // lets the list take the spare width.
    rutnät({{f.chkedit_autosparanamn, 0, 0},
            {f.combopersonlista, 0, 1},
            {f.cmduppdaterapersonlista, 0, 2},
            {f.Command3, 0, 3},
            {f.chkedit_autouppdateranamn, 1, 0, 4},
            {f.chkautosparanamn_original, 2, 0, 4}},
           pers)
        ->setColumnStretch(1, 1);
    v->addWidget(pers);
    v->addStretch();
}

void sida_kopiering(frmsetupTab& f, QVBoxLayout* v)
{
    auto* r = new QHBoxLayout;
    r->addWidget(f.listkopiera, 1);
    r->addLayout(knappkolumn({f.Command2, f.Command8}));
    // The row gets the stretch of the page, so the list fills the height and no stretch is needed
    // below it.
    v->addLayout(r, 1);
}

void sida_utseende(frmsetupTab& f, QVBoxLayout* v)
{
    auto* ram = new QGroupBox(QStringLiteral("Filmlistan"));
    auto* g = rutnät({{new QLabel(QStringLiteral("Teckenstorlek")), 0, 0},
                      {f.comboteckensize, 0, 1},
                      {f.chkfettext, 0, 2},
                      {new QLabel(QStringLiteral("Teckensnitt")), 1, 0},
                      {f.comboteckensnitt, 1, 1, 2},
                      {new QLabel(QStringLiteral("Textfärg")), 2, 0},
                      {f.combotextfärg, 2, 1, 2},
                      {new QLabel(QStringLiteral("Bakgrundsfärg")), 3, 0},
                      {f.Combobakgrundsfärg, 3, 1, 2},
                      {new QLabel(QStringLiteral("Bakgrundsbild")), 4, 0}},
                     ram);
    // This row is a layout and not a single control, which Ruta cannot hold, so it is added after
    // the grid is made.
    g->addLayout(rad({{f.combobakgrundsbild, 1}, {f.cmdmapp2, 0}}), 4, 1, 1, 2);
    // The sample covers rows 0 to 4 beside the choices, and its column takes the spare width.
    g->addWidget(f.lblexempel, 0, 3, 5, 1);
    g->setColumnStretch(3, 1);
    g->addLayout(rad({{nullptr, 0}, {f.Command6, 0}, {f.Command7, 0}}), 5, 0, 1, 4);
    v->addWidget(ram);
    v->addStretch();
}

void sida_knappraden(frmsetupTab& f, QVBoxLayout* v)
{
    auto* r = new QHBoxLayout;
    r->addWidget(f.listknapprad, 1);
    r->addLayout(knappkolumn({f.cmdknapprad_verkställ, f.cmdknapprad_markera[0], f.cmdknapprad_markera[1]}, 12));
    v->addLayout(r, 1);
    // The hidden field holds the toolbar setting as text. It is placed on the page to get a
    // parent, and a change of its text reaches txtknapprad_setup_Change.
    f.txtknapprad_setup->hide();
    v->addWidget(f.txtknapprad_setup);
    v->addWidget(rubriklabel("Observera att skiljetecken (markerat som \"---\" i listan) inte visas/döljs förrän nästa uppstart."));
}

// Hides `ersatt` while the watched widget is shown, and shows it again when
// the widget is hidden.
class Platsbyte : public QObject {
public:
    Platsbyte(QWidget* ersatt, QObject* förälder) : QObject(förälder), m_ersatt(ersatt) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Shown or hidden by the program, whether the window is on the screen yet or not.
        if (e->type() == QEvent::ShowToParent)
            m_ersatt->hide();
        else if (e->type() == QEvent::HideToParent)
            m_ersatt->show();
        // The event is just observed: the base class returns false, so the watched widget still
        // handles it.
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* m_ersatt;
};

void sida_backup(frmsetupTab& f, QVBoxLayout* v)
{
    v->addWidget(f.chkautobackup);
    v->addLayout(rad({{new QLabel(QStringLiteral("Backup-mapp:")), 0}, {f.txtbackupmapp, 1}, {f.cmdsökvägtext, 0}}));
    v->addWidget(f.lblautobackup);
    v->addWidget(f.lblautobackup_fel);
    v->addWidget(f.chkautobackup_bilder);

    // The buttons that start a run and the panel that shows one take the same
    // place, one at a time: the window's size is fixed when it opens, and the
    // panel needs the room for its list, its bars and Avbryt.
    auto* knappdel = new QWidget;
    // The start buttons are gathered in one widget so that Platsbyte can hide and show them
    // together. Removing its margins keeps the contents in line with the rest of the page.
    auto* kv = new QVBoxLayout(knappdel);
    kv->setContentsMargins(0, 0, 0, 0);
    auto* synk = new QGroupBox(QStringLiteral("Synkronisera"));
    auto* sv = new QVBoxLayout(synk);
    sv->addWidget(new QLabel(QStringLiteral("Se till att backup'en är identiskt med dina filer.")));
    sv->addLayout(rad({{f.cmdbackup_synkronisera, 0}, {f.cmdbackup_synkronisera2, 0}, {nullptr, 0}}));
    kv->addWidget(synk);
    kv->addLayout(rad({{f.cmdöppnabackupmapp, 0}, {nullptr, 0}}));
    v->addWidget(knappdel);

    auto* fv = new QVBoxLayout(f.framesynkronisering);
    for (QWidget* w : std::initializer_list<QWidget*>{f.listsynkronisering, f.progress1, f.progress2, f.cmdavbryt_backup})
        fv->addWidget(w);
    // Room for two lines of text at least: with a font height of 16 pixels, 2 * 16 + 8 = 40.
    f.listsynkronisering->setMinimumHeight(2 * f.listsynkronisering->fontMetrics().height() + 8);
    // Hidden before the filter is installed, so the panel starts out of sight with the buttons
    // visible. From then on, whoever shows or hides the panel swaps the two without having to know
    // about the buttons.
    f.framesynkronisering->hide();
    // The panel is the filter's parent, so the filter is deleted together with the widget it
    // watches.
    f.framesynkronisering->installEventFilter(new Platsbyte(knappdel, f.framesynkronisering));
    v->addWidget(f.framesynkronisering);
    v->addWidget(f.lblautobackup_info);
    v->addStretch();
}

struct Sida {
    const char* namn;
    const char* text;
    void (*bygg)(frmsetupTab&, QVBoxLayout*);
};

// The index is shared: it is the row in listmeny, the page in sidor, the number in the object name
// tabcontainer0 to tabcontainer6, and the case in sidikoner. Moving a page here therefore requires
// the cases in sidikoner to be renumbered.
const Sida k_sidor[7] = {
    {"Program", "Här ställer du in de generella funktionerna i programmet.", sida_program},
    {"Filmlistan", "Här ställer du in funktioner som gäller speciellt för filmlistan i huvudfönstret.",
     sida_filmlistan},
    {"Filmfönstret", "Här ställer du in funktioner som gäller speciellt för filmfönstret.", sida_filmfönstret},
    {"Kopiering", "Ange vad du vill ska kopieras till klippbordet då du klickar på kopieringsknappen i filmfönstret.",
     sida_kopiering},
    {"Utseende", "Här kan du ställa in utseendet i programmet. Om du vill återställa till orginalinställningen - klicka på Återställ.",
     sida_utseende},
    {"Knappraden", "Här kan du välja bort knappar från huvudfönstrets knapprad, om du inte behöver dem.",
     sida_knappraden},
    {"Backup", "Med den här backupfunktionen kan du välja en mapp där programmet skapar kopior av dina filer (bilder, filmlistor, inställningar). Lämpligtvis väljer du en mapp på en annan enhet.",
     sida_backup},
};

} // namespace

// The controls must exist before Form_Load fills their lists, and the handlers are connected by
// then as well. No values from the record are shown yet; that happens each time visa is called.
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
    // The icon is borrowed from the window that is active while this one is built; without an
    // active window the default stays.
    if (QWidget* huvud = QApplication::activeWindow())
        setWindowIcon(huvud->windowIcon());

    // Must come before the pages are built, since the page functions use the control pointers
    // directly.
    skapa_kontroller();

    auto* yttre = new QVBoxLayout(this);
    auto* mitten = new QHBoxLayout;
    yttre->addLayout(mitten);

    auto* vänster = new QVBoxLayout;
    // The caption's height is taken off the gap, so a larger font uses up the gap instead of
    // pushing the page list down.
    vänster->addSpacing(tw(720) - tw(120) - fontMetrics().height());
    vänster->addWidget(new QLabel(QStringLiteral("Välj sida:")));
    listmeny->setFixedWidth(tw(1695));
    listmeny->setMinimumHeight(tw(3765));
    vänster->addWidget(listmeny);
    vänster->addStretch();
    mitten->addLayout(vänster);

    sidor->setMinimumSize(tw(6495), tw(4455));
    mitten->addWidget(sidor, 1);

    // Each page: its heading with its icons over a coloured bar, then its body.
    for (int i = 0; i < int(std::size(k_sidor)); ++i) {
        // The frame, its entry in tabcontainer and its page in sidor are added in the same pass,
        // so they share index i. The page function runs last because it appends to the layout
        // below the heading and the bar.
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
        // The bar is an empty frame that paints its Window colour, here replaced by the highlight
        // colour so that it follows the desktop's theme.
        QPalette p = stapel->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Highlight));
        stapel->setPalette(p);
        v->addWidget(stapel);
        tabcontainer << f;
        sidor->addWidget(f);
        k_sidor[i].bygg(*this, v);
    }

    // Hidden controls outside the pages.
    chkuppdatera = new QCheckBox(this);
    chkuppdatera->hide();
    // Holds the name of the start list between loading, activation and OK. The combo box cannot do
    // that alone, since the name may be missing from its list.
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
    lägg_till_hjälp(*nederst, cmdhelp);
    nederst->addStretch();
    nederst->addWidget(Command1);
    yttre->addLayout(nederst);
    // Push buttons in a dialog are auto-default, so Enter could press one while the user types in
    // a field. The loop has to run after the layouts are attached, because findChildren finds just
    // the buttons that already have a place in the window.
    for (auto* knapp : findChildren<QPushButton*>())
        knapp->setAutoDefault(false);

    koppla_handlare();
}

// The controls the tables name are created from them; the others with what sets
// them apart.
void frmsetupTab::skapa_kontroller()
{
    // The controls are made without a parent here and get one when a layout on the pages takes
    // them in.
    for (const Kryssruta& k : k_kryssrutor) this->*k.ruta = new QCheckBox(QString::fromUtf8(k.text));
    for (const Radiogrupp& g : radiogrupper()) {
        for (int i = 0; i < g.texter.size(); ++i) {
            auto* knapp = g.texter[i] ? new QRadioButton(QString::fromUtf8(g.texter[i])) : new QRadioButton;
            // Buttons are appended in caption order, so the position in the list is the button
            // number that vald and välj work with.
            if (g.lista)
                (this->*g.lista) << knapp;
            else
                this->*g.par[size_t(i)] = knapp;
        }
    }
    for (const Knapp& k : k_knappar) this->*k.knapp = new QPushButton(QString::fromUtf8(k.text));
    for (const Bildknapp& k : k_bildknappar) {
        auto* knapp = new QToolButton;
        if (k.bild) knapp->setIcon(style()->standardIcon(*k.bild));
        if (k.tips) knapp->setToolTip(QString::fromUtf8(k.tips));
        knapp->setEnabled(k.på);
        this->*k.knapp = knapp;
    }
    // The order matters: cmdknapprad_markera_Click takes index 0 as mark and index 1 as unmark.
    cmdknapprad_markera << new QPushButton(QStringLiteral("Markera alla")) << new QPushButton(QStringLiteral("Avmarkera alla"));
    Command3->setFixedWidth(tw(375));
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont fet = Command1->font();
    fet.setBold(true);
    Command1->setFont(fet);
    Command1->setMinimumWidth(tw(1335));
    // Enabled while the backup provides the synchronisation ("Synkronisera..."
    // only with the automatic backup on).
    kommandoknapp::följ_kommando(cmdbackup_synkronisera, kommando::synkronisera_backup.namnet(),
                                 [] { return app().inställningar.autobackup != 0; });
    kommandoknapp::följ_kommando(cmdbackup_synkronisera2, kommando::synkronisera_bildmappar.namnet());

    auto namngiven = [](auto* w, const char* namn) {
        w->setObjectName(QString::fromUtf8(namn));
        return w;
    };
    listmeny = namngiven(new QListWidget, "listmeny");
    sidor = new QStackedWidget;
    combofilmlista = namngiven(new QComboBox, "combofilmlista");
    combopersonlista = namngiven(new QComboBox, "combopersonlista");
    // Stays disabled until the choice to save new names is on, which ladda_från_post and
    // chkedit_autosparanamn_Click see to.
    combopersonlista->setEnabled(false);
    listkopiera = namngiven(new QListWidget, "listkopiera");
    comboteckensize = new QComboBox;
    comboteckensnitt = new QComboBox;
    combotextfärg = new QComboBox;
    Combobakgrundsfärg = new QComboBox;
    combobakgrundsbild = new QComboBox;
    // Both take typed text: a font that is not installed, or a picture outside the program folder.
    // NoInsert keeps Enter from adding that text as a new entry, which would shift what the
    // indexes mean.
    for (QComboBox* skrivbar : {comboteckensnitt, combobakgrundsbild}) {
        skrivbar->setEditable(true);
        skrivbar->setInsertPolicy(QComboBox::NoInsert);
    }
    lblexempel = namngiven(new QLabel, "lblexempel");
    lblexempel->setFrameShape(QFrame::Box);
    lblexempel->setWordWrap(true);
    lblexempel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblexempel->setAutoFillBackground(true);
    lblexempel->setMinimumWidth(tw(2400));
    listknapprad = namngiven(new QListWidget, "listknapprad");
    txtknapprad_setup = new QLineEdit;
    txtbackupmapp = namngiven(new QLineEdit, "txtbackupmapp");
    txtbackupmapp->setEnabled(false);
    // A line edit has no signal of its own for every loss of focus, so the window watches the
    // field's events and completes the folder name in txtbackupmapp_LostFocus.
    txtbackupmapp->installEventFilter(this);
    lblautobackup = färgad_text("", Qt::red);
    lblautobackup->setWordWrap(true);
    lblautobackup_fel = färgad_text("", Qt::red);
    lblautobackup_fel->setWordWrap(true);
    chkautobackup_bilder->setEnabled(false);
    framesynkronisering = new QGroupBox;
    listsynkronisering = new QListWidget;
    // A view does not take ownership of its delegate, so the list is given as its parent and
    // deletes it.
    for (QListWidget* lista : {listmeny, listkopiera, listknapprad, listsynkronisering})
        lista->setItemDelegate(new Radhojd(lista));
    progress1 = new QProgressBar;
    progress2 = new QProgressBar;
    lblautobackup_info = new QLabel;
}

// The buttons', the radio groups' and the check boxes' handlers from their
// tables, then the rest.
void frmsetupTab::koppla_handlare()
{
    // The handler pointer is copied into the lambda, so a click does not depend on the loop
    // variable.
    for (const Knapp& k : k_knappar)
        connect(this->*k.knapp, &QPushButton::clicked, this, [this, klick = k.klick] { (this->*klick)(); });
    for (const Bildknapp& k : k_bildknappar)
        connect(this->*k.knapp, &QToolButton::clicked, this, [this, klick = k.klick] { (this->*klick)(); });
    for (const Radiogrupp& g : radiogrupper()) {
        const QList<QRadioButton*> knappar = knapparna(*this, g);
        for (int i = 0; i < knappar.size(); ++i) {
            // The signal is clicked and not toggled, so loading the record with setChecked does
            // not write anything back. The reference to g holds because radiogrupper() returns a
            // static table.
            connect(knappar[i], &QRadioButton::clicked, this, [this, &g, i] {
                g.välj(inställningar(), i);
                if (g.ombyggnad) sätt_ombyggnad(true);
            });
        }
    }
    for (const Kryssruta& k : k_kryssrutor) {
        // Here too clicked keeps programmed changes out, which is why code that unticks a box must
        // store the field itself, as chkautobackup_Click does. The field is stored before the
        // extra handler runs, so that handler can read the new value from the record.
        connect(this->*k.ruta, &QCheckBox::clicked, this, [this, &k](bool på) {
            inställningar().sätt(k.fält, qint16(på ? 1 : 0));
            if (k.klick) k.klick(*this);
        });
    }
    for (int i = 0; i < 2; ++i)
        connect(cmdknapprad_markera[i], &QPushButton::clicked, this, [this, i] { cmdknapprad_markera_Click(i); });

    connect(listmeny, &QListWidget::currentRowChanged, this, [this] { listmeny_Click(); });
    // This signal also comes when the program fills the list or changes the choice, hence the test
    // of m_laddar. A name the settings file cannot hold is passed over silently here; the message
    // comes from the handler below, which runs when the user picks an entry.
    connect(combopersonlista, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_laddar && i >= 0 && namnregler::lagras_i_inställning(combopersonlista->currentText()))
            inställningar().sätt_autospara_personlista(combopersonlista->currentText());
    });
    connect(combopersonlista, &QComboBox::activated, this, [this] { combopersonlista_Click(); });
    connect(combofilmlista, &QComboBox::activated, this, [this] { combofilmlista_Click(); });
    // The signal covers texts as well as ticks, so relabelling the rows would also end up here
    // without m_laddar. The setting is one text for the whole list, so it is rebuilt from all rows
    // whichever one changed.
    connect(listkopiera, &QListWidget::itemChanged, this, [this] {
        if (m_laddar) return;
        kopieringsval::Flaggor f{};
        for (int i = 0; i < listkopiera->count() && i < kopieringsval::k_antal; ++i)
            f[i] = listkopiera->item(i)->checkState() == Qt::Checked;
        inställningar().sätt_kopieringsval(kopieringsval::text(f));
    });
    connect(comboteckensize, &QComboBox::currentIndexChanged, this, [this] { comboteckensize_Click(); });
    connect(comboteckensnitt, &QComboBox::currentIndexChanged, this, [this] { comboteckensnitt_Click(); });
    connect(comboteckensnitt, &QComboBox::editTextChanged, this, [this] { comboteckensnitt_Change(); });
    connect(combotextfärg, &QComboBox::currentIndexChanged, this, [this] { combotextfärg_Click(); });
    connect(Combobakgrundsfärg, &QComboBox::currentIndexChanged, this, [this] { Combobakgrundsfärg_Click(); });
    // Text that cannot be stored puts back the picture the record had when the window was loaded,
    // so a half-accepted path typed on the way there is not left behind.
    connect(combobakgrundsbild, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!m_laddar)
            inställningar().sätt_bakgrundsbild(namnregler::lagras_i_inställning(t) ? t : m_laddad_bakgrundsbild);
    });
    connect(txtknapprad_setup, &QLineEdit::textChanged, this, [this] { txtknapprad_setup_Change(); });
    connect(txtbackupmapp, &QLineEdit::textChanged, this, [this] { txtbackupmapp_Change(); });
    auto visa_speglingsfel = [this] {
        const QString t = backup::speglingsfel().sammanfattning();
        lblautobackup_fel->setText(t);
        lblautobackup_fel->setVisible(!t.isEmpty());
    };
    connect(&backup::speglingsfel(), &backup::Speglingsfel::andrat, this, visa_speglingsfel);
    // The signal tells of changes, so the present state is fetched once by hand. An empty summary
    // hides the label.
    visa_speglingsfel();
}

void frmsetupTab::Form_Load()
{
    // Each step that fails is skipped.
    steg([&] {
        // The size is what the contents ask for, but at least 8625 by 5160 twips, and is then
        // locked. It must be computed after the pages are built and before the window is centred.
        const QSize storlek = sizeHint().expandedTo(QSize(tw(8625), tw(5160)));
        setFixedSize(storlek);
        Module1::centrera_fönster(this);
    });
    steg([&] {
        for (const auto& sida : k_sidor) listmeny->addItem(QString::fromUtf8(sida.namn));
        // Choosing row 0 makes the list signal a new row, and listmeny_Click shows the first page.
        listmeny->setCurrentRow(0);
    });
    steg([&] { fixa_listknapprad(); });
    steg([&] {
        lblexempel->setText(QStringLiteral("Exempel\n\nOm du valt en bakgrundsbild i listan, används den istället för angiven bakgrundsfärg."));
    });
    steg([&] { fyll_startlistor(); });
    // Set before the copy rows are created: kryssrad makes the list signal changes, and without
    // the flag the unticked rows would replace the stored copy choice. The combo boxes filled
    // below would likewise store their starting values.
    m_laddar = true;
    steg([&] {
        for (const auto& rad : k_kopiering) kryssrad(listkopiera, QString::fromUtf8(rad.text), false);
    });
    // Adding entries to an empty combo box makes the first one current, so the choice is cleared
    // again until the record is loaded.
    steg([&] { comboteckensize->addItems(listutseende::storleksnamn()); comboteckensize->setCurrentIndex(-1); });
    steg([&] {
        // The standard choice must be entry 0: loading, the reset button and
        // comboteckensnitt_Click all take index 0 as the standard font.
        comboteckensnitt->addItem(listutseende::k_standard_val);
        comboteckensnitt->addItems(QFontDatabase::families());
        comboteckensnitt->setCurrentIndex(0);
    });
    steg([&] {
        // Both boxes get the same names in the same order, and the index is what the record stores
        // as the colour.
        Combobakgrundsfärg->addItems(listutseende::färgnamn());
        Combobakgrundsfärg->setCurrentIndex(0);
        combotextfärg->addItems(listutseende::färgnamn());
        combotextfärg->setCurrentIndex(0);
    });
    steg([&] {
        // Offers the gif and jpg files in the program folder by file name. A picture from
        // elsewhere has no entry and lives just in the edit field, which starts empty.
        combobakgrundsbild->clear();
        combobakgrundsbild->setEditText(QString());
        const QStringList bilder = QDir(app().programmapp)
                                       .entryList({QStringLiteral("*.gif"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        combobakgrundsbild->addItems(bilder);
        combobakgrundsbild->setCurrentIndex(-1);
        combobakgrundsbild->setEditText(QString());
    });
    // Cleared outside the steps, so a step that fails cannot leave the handlers switched off.
    m_laddar = false;
}

void frmsetupTab::fyll_startlistor()
{
    // Refills the list and chooses the film list that is current now. At opening, Form_Activate
    // afterwards replaces that choice with the start list from the record, if it is in the list.
    int valt = -1;
    const QStringList namn = filmlistnamn(&valt);
    combofilmlista->clear();
    combofilmlista->addItems(namn);
    combofilmlista->setCurrentIndex(valt);
}

void frmsetupTab::ladda_från_post()
{
    // A reference to the live record: when a handler called further down stores something, the
    // following steps see the new value.
    const inställningspost& p = app().inställningar;
    m_laddar = true;
    steg([&] {
        // A checked radio button cannot be unchecked: a setting that chooses
        // none leaves the group as it was.
        for (const Radiogrupp& g : radiogrupper()) {
            const int vald = g.vald(p);
            const QList<QRadioButton*> knappar = knapparna(*this, g);
            // The buttons are set in order. With button 2 chosen, setting it unticks the one that
            // was on before, since the buttons in a frame exclude each other.
            for (int i = 0; i < knappar.size(); ++i) knappar[i]->setChecked(i == vald);
        }
        lbluppstart_lista->setText(p.uppstart_lista);

        for (const Kryssruta& k : k_kryssrutor) (this->*k.ruta)->setChecked(p.*k.fält != 0);

        const kopieringsval::Flaggor f = kopieringsval::flaggor(p.kopieringsval);
        for (int i = 0; i < listkopiera->count() && i < kopieringsval::k_antal; ++i)
            listkopiera->item(i)->setCheckState(f[i] ? Qt::Checked : Qt::Unchecked);
        listkopiera->setCurrentRow(-1);

        // There are four sizes, 0 to 3. Another number, such as 7 or -1, shows size 0.
        comboteckensize->setCurrentIndex(p.teckensize >= 0 && p.teckensize < 4 ? p.teckensize : 0);
        // A font that is not installed gives -1. Its name is then put into the edit field as text,
        // so OK saves the same name again instead of replacing it.
        const int snitt = p.teckensnitt == listutseende::k_standard_val ? 0 : comboteckensnitt->findText(p.teckensnitt);
        comboteckensnitt->setCurrentIndex(snitt);
        if (snitt < 0) comboteckensnitt->setEditText(p.teckensnitt);
        combotextfärg->setCurrentIndex(p.textfärg);
        Combobakgrundsfärg->setCurrentIndex(p.bakgrundsfärg);
        const int bild = combobakgrundsbild->findText(p.bakgrundsbild);
        combobakgrundsbild->setCurrentIndex(bild);
        // Set after the index, because a picture outside the program folder has no entry and the
        // text is then the only thing that shows it.
        combobakgrundsbild->setEditText(p.bakgrundsbild);

        txtbackupmapp->setText(p.backupmapp);
        // The folder and the picture as loaded are what the handlers fall back on when the user
        // enters something that cannot be stored.
        m_laddad_backupmapp = p.backupmapp;
        m_laddad_bakgrundsbild = p.bakgrundsbild;
    });
    m_laddar = false;

    // What the controls' handlers do when a value is set into them.
    steg([&] { uppdatera_exempel(); });
    // The field signals nothing when the loaded text equals the one already shown. The warning is
    // therefore worked out at each opening, since the folder may have disappeared in the meantime.
    steg([&] { txtbackupmapp_Change(); });
    steg([&] {
        // Ticking a box from code does not run its click handler, so the controls that depend on
        // the automatic backup are set here in the same way as in chkautobackup_Click.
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
        // The person lists are read from disk the first time one of the two choices needs them.
        // Later openings just choose the remembered name among the entries already there, and
        // Uppdatera listan reads the disk again.
        if (spara || uppdatera) {
            if (combopersonlista->count() == 0) {
                // Passes the wanted name to cmduppdaterapersonlista_Click, which would otherwise
                // have no earlier choice to return to in an empty list.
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
        // The rows are ticked anew just when the record's text differs from the one last applied.
        // The flag keeps the text field's handler from doing the same work, and the direct call
        // also covers a field that already held the text.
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
    // A group without a ticked button writes nothing, so a value that no button stands for is kept
    // in the record.
    for (const Radiogrupp& g : radiogrupper()) {
        const QList<QRadioButton*> knappar = knapparna(*this, g);
        for (int i = 0; i < knappar.size(); ++i)
            if (knappar[i]->isChecked()) g.välj(p, i);
    }
    for (const Kryssruta& k : k_kryssrutor) p.sätt(k.fält, qint16((this->*k.ruta)->isChecked() ? 1 : 0));
    kopieringsval::Flaggor f{};
    for (int i = 0; i < listkopiera->count() && i < kopieringsval::k_antal; ++i)
        f[i] = listkopiera->item(i)->checkState() == Qt::Checked;
    p.sätt_kopieringsval(kopieringsval::text(f));
    // An index of -1 means that nothing is chosen; skipping it keeps the stored size. The two
    // colours below follow the same rule.
    if (comboteckensize->currentIndex() >= 0) p.sätt_teckensize(qint16(comboteckensize->currentIndex()));
    p.sätt_teckensnitt(comboteckensnitt->currentIndex() == 0 && comboteckensnitt->currentText() == listutseende::k_standard_val
                           ? listutseende::k_standard_val
                           : comboteckensnitt->currentText());
    if (combotextfärg->currentIndex() >= 0) p.sätt_textfärg(qint16(combotextfärg->currentIndex()));
    if (Combobakgrundsfärg->currentIndex() >= 0) p.sätt_bakgrundsfärg(qint16(Combobakgrundsfärg->currentIndex()));
    // A path or name setup.ini cannot hold is never stored as another: the
    // record keeps what it had (OK refuses before it comes here).
    if (namnregler::lagras_i_inställning(combobakgrundsbild->currentText()))
        p.sätt_bakgrundsbild(combobakgrundsbild->currentText());
    if (namnregler::lagras_i_inställning(txtbackupmapp->text())) p.sätt_backupmapp(txtbackupmapp->text());
    // The person list: the choice shown, or the remembered one while nothing is chosen.
    if (combopersonlista->currentIndex() >= 0 && namnregler::lagras_i_inställning(combopersonlista->currentText()))
        p.sätt_autospara_personlista(combopersonlista->currentText());
}

namespace {

// Why setup.ini cannot store what the window would, with what the user may do
// instead; empty when it can.
QString med_råd(const QString& fel, const QString& råd) { return fel.isEmpty() ? fel : fel + u'\n' + råd; }
QString backupmappsfel(const QString& mapp)
{
    // The first argument is what the message calls the value. med_råd adds the advice on a second
    // line when there is an error and passes an empty text through, so callers can test for empty.
    // The three functions below work alike.
    return med_råd(namnregler::lagringsfel(QStringLiteral("Backup-mappen"), mapp), QStringLiteral("Välj en annan mapp."));
}
QString startlistefel(const QString& namn)
{
    return med_råd(namnregler::lagringsfel(QStringLiteral("Filmlistan"), namn),
                   QStringLiteral("Den kan inte vara startlista. Välj en annan, eller byt namn på filmlistan."));
}
QString personlistefel(const QString& namn)
{
    return med_råd(namnregler::lagringsfel(QStringLiteral("Personlistan"), namn),
                   QStringLiteral("Välj en annan, eller byt namn på personlistan."));
}
QString bakgrundsbildsfel(const QString& bild)
{
    return med_råd(namnregler::lagringsfel(QStringLiteral("Bakgrundsbilden"), bild), QStringLiteral("Välj en annan bild."));
}

} // namespace

QString frmsetupTab::lagringsfel() const
{
    // The first value that cannot be stored decides the message, so the user gets one at a time.
    // An empty result means that OK may go on.
    if (const QString fel = backupmappsfel(txtbackupmapp->text()); !fel.isEmpty())
        return fel;
    if (combofilmlista->currentIndex() >= 0)
        if (const QString fel = startlistefel(combofilmlista->currentText()); !fel.isEmpty())
            return fel;
    // A person list that is shown but disabled is not in use, so its name does not stop OK.
    if (combopersonlista->isEnabled() && combopersonlista->currentIndex() >= 0)
        if (const QString fel = personlistefel(combopersonlista->currentText()); !fel.isEmpty())
            return fel;
    return bakgrundsbildsfel(combobakgrundsbild->currentText());
}

void frmsetupTab::combofilmlista_Click()
{
    // Runs when the user picks an entry. The choice is not stored here, just tested; it reaches
    // the record when OK is pressed.
    const QString fel = startlistefel(combofilmlista->currentText());
    if (fel.isEmpty())
        return;
    app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
    // Back to the start list in force.
    välj_startlista_i_listan();
}

void frmsetupTab::combopersonlista_Click()
{
    // The box signalled its new index before this runs, and that handler refused to store the
    // name. The record therefore still holds the earlier list, which is looked up again below.
    const QString fel = personlistefel(combopersonlista->currentText());
    if (fel.isEmpty())
        return;
    app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
    // Back to the person list in force.
    const int i = combopersonlista->findText(app().inställningar.autospara_personlista,
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The index may be -1 when the record's list is not among the entries, and the box then shows
    // no choice. The flag keeps this reset from being stored.
    m_laddar = true;
    combopersonlista->setCurrentIndex(i);
    m_laddar = false;
}

QString frmsetupTab::startlista_att_spara()
{
    // The start list in force is the record's: the start-up may have replaced it
    // (a command-line argument, a list chosen for a missing one) after the
    // window was loaded.
    lbluppstart_lista->setText(app().inställningar.uppstart_lista);
    välj_startlista_i_listan();
    // With nothing chosen, or a name the settings file cannot hold, the name from the record is
    // returned as it was.
    if (combofilmlista->currentIndex() < 0 || !namnregler::lagras_i_inställning(combofilmlista->currentText()))
        return lbluppstart_lista->text();
    return combofilmlista->currentText();
}

void frmsetupTab::visa()
{
    // Loading must come first: activation chooses the start list by the name that loading put in
    // lbluppstart_lista, and it may correct the size box.
    ladda_från_post();
    Form_Activate();
    // Is true for just as long as the modal loop runs. During that time txtknapprad_setup_Change
    // leaves the ticks alone, since they are then the user's to change.
    m_öppen = true;
    app().meddelanden().kör_modalt(*this);
    m_öppen = false;
}

// The activation steps run when the window is opened. Coming back from a dialog
// opened from the window (the file and folder dialogs) does not run them again,
// so a pending rebuild of the main list and an unsaved start-list choice survive.
void frmsetupTab::Form_Activate()
{
    // Unlike the steps below, a failure here is shown to the user. The remaining steps still run
    // afterwards.
    try {
        fixa_datafält();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då fält uppdaterades baserat på datafältinställningarna!"),
                                    QStringLiteral("Inställningar, fixa datafält"));
    }
    steg([&] { välj_startlista_i_listan(); });
    // A rebuild requested in an earlier opening that was closed without OK must not carry over to
    // this one.
    chkuppdatera->setChecked(false);
    steg([&] {
        // Takes effect when loading stopped before it reached the size. m_laddar is off here, so
        // the size is also stored as 0 and the sample redrawn.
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
    // The name must match exactly, including case. When it is not found the box keeps the choice
    // it had.
    const int i = combofilmlista->findText(lbluppstart_lista->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) combofilmlista->setCurrentIndex(i);
}

void frmsetupTab::fixa_datafält()
{
    // Field 5 can have a title of the user's own, so both captions are put together around it:
    // with "Originaltitel" the first reads "Använd Originaltitel om sådan finns".
    const QString titel5 = fälttitel(5);
    chkautosparanamn_original->setText(QStringLiteral("Använd ") + titel5 + QStringLiteral(" om sådan finns"));
    chkoriginaltitel->setText(QStringLiteral("Använd ") + titel5
                              + QStringLiteral(" i filmlistan, om den är angiven (endast Detaljerat läge)"));
    // The former value is put back instead of false, so the method can also be called while
    // something else is loading. The flag is needed because a new row text makes the list signal a
    // change.
    const bool laddar = m_laddar;
    m_laddar = true;
    // The row with -1 keeps its fixed text. Ticks are not touched, so new titles do not change
    // what gets copied.
    for (int i = 0; i < listkopiera->count() && i < kopieringsval::k_antal; ++i)
        if (k_kopiering[i].titel >= 0) listkopiera->item(i)->setText(fälttitel(k_kopiering[i].titel));
    m_laddar = laddar;
}

void frmsetupTab::listmeny_Click()
{
    const int i = listmeny->currentRow();
    // The row is -1 when nothing is current, and the pages may be fewer than the rows while the
    // window is being set up.
    if (i >= 0 && i < sidor->count()) sidor->setCurrentIndex(i);
}

void frmsetupTab::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Programinställningar")); }

void frmsetupTab::Command11_Click() { steg([&] { fyll_startlistor(); }); }

void frmsetupTab::sätt_ombyggnad(bool bara_detaljerat)
{
    // Requests a rebuild and does not withdraw one. With listläge at 1 the options for the
    // detailed list are ignored, as they do not show there, while the "A"/"The" option passes
    // false and gets its rebuild in every mode.
    if (!bara_detaljerat || app().inställningar.listläge != 1) chkuppdatera->setChecked(true);
}

// ---- Person lists ----

void frmsetupTab::chkedit_autosparanamn_Click()
{
    const inställningspost& p = app().inställningar;
    if (chkedit_autosparanamn->isChecked()) {
        cmduppdaterapersonlista->setEnabled(true);
        // An empty box is filled from disk and gets the remembered list through the tag. A filled
        // box that lost its choice when saving was turned off finds it again by name in the branch
        // below.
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
        // The flag matters because the box signals the cleared index. Turning the choice on again
        // can then bring back the same list from the record.
        combopersonlista->setCurrentIndex(-1);
        m_laddar = false;
    }
}

void frmsetupTab::chkedit_autouppdateranamn_Click()
{
    if (!chkedit_autouppdateranamn->isChecked()) return;
    // The box is filled even though it may stay disabled, as updating existing names works without
    // a chosen list. The refresh button is on while that happens and goes off again below unless
    // saving of names is ticked.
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
        // The present choice is noted before the box is cleared, so that refreshing the list does
        // not lose it.
        mindes = combopersonlista->currentIndex() >= 0 ? combopersonlista->currentText() : QString();
        combopersonlista->clear();
    });
    steg([&] {
        // Each subfolder of Pers is a person list with the folder's name. The path is joined
        // without a separator, so programmapp must end with one.
        const QStringList listor = QDir(app().programmapp + QStringLiteral("Pers"))
                                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& namn : listor)
            if (!namn.isEmpty()) combopersonlista->addItem(namn);
    });
    steg([&] {
        // The first list whose name setup.ini can hold.
        int första = 0;
        // Finds a starting choice: if the first name cannot be stored and the second can, index 1
        // is taken. When none of them can, entry 0 is shown and OK will refuse it if the box is
        // enabled.
        while (första < combopersonlista->count()
               && !namnregler::lagras_i_inställning(combopersonlista->itemText(första)))
            ++första;
        if (combopersonlista->count() > 0)
            combopersonlista->setCurrentIndex(första < combopersonlista->count() ? första : 0);
    });
    QString önskad;
    // A name left by the caller goes before the earlier choice and is used once. Clearing it lets
    // the next press of the refresh button return to what the user has chosen since.
    if (!m_personlista_tag.isEmpty()) {
        önskad = m_personlista_tag;
        m_personlista_tag.clear();
    } else {
        önskad = mindes;
    }
    steg([&] {
        if (önskad.isEmpty()) return;
        const int i = combopersonlista->findText(önskad, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // When the wanted list no longer exists, the starting choice above stands.
        if (i >= 0) combopersonlista->setCurrentIndex(i);
    });
    m_laddar = false;
    // The box's handler was switched off during the refill, so the final choice is stored here,
    // once. An empty list leaves the remembered name in the record.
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
    // The sample is drawn from the record and not from the controls. A handler must therefore
    // store its value before it calls this, or the sample shows the previous look.
    const listutseende::Listutseende u = listutseende::från(app().inställningar);
    lblexempel->setFont(listutseende::teckensnitt(u));
    QPalette p = listutseende::palett(u, lblexempel->palette());
    lblexempel->setPalette(p);
    lblexempel->setAutoFillBackground(true);
}

void frmsetupTab::comboteckensize_Click()
{
    // Signals from loading are ignored, and so is -1, which would otherwise be stored as a size.
    if (m_laddar || comboteckensize->currentIndex() < 0) return;
    inställningar().sätt_teckensize(qint16(comboteckensize->currentIndex()));
    uppdatera_exempel();
}

void frmsetupTab::comboteckensnitt_Click()
{
    if (m_laddar || comboteckensnitt->currentIndex() < 0) return;
    // Entry 0 is stored as the standard value and not as a font name, so the look keeps following
    // the standard font.
    inställningar().sätt_teckensnitt(comboteckensnitt->currentIndex() == 0 ? listutseende::k_standard_val
                                                                        : comboteckensnitt->currentText());
    uppdatera_exempel();
}

void frmsetupTab::comboteckensnitt_Change()
{
    // Handles typed text as well as the text that follows a choice in the list, so the sample
    // changes while the user types. A name that fits no entry is stored as it stands.
    if (m_laddar) return;
    inställningar().sätt_teckensnitt(comboteckensnitt->currentText());
    uppdatera_exempel();
}

void frmsetupTab::chkfettext_Click()
{
    // The connection in koppla_handlare has already stored the new value when this runs, so the
    // sample is all that remains to update.
    uppdatera_exempel();
}

void frmsetupTab::combotextfärg_Click()
{
    if (m_laddar || combotextfärg->currentIndex() < 0) return;
    // The index is the stored colour, so the box must hold the names in the order
    // listutseende::färgnamn() gives them.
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
    // The record is set first and directly, because the controls are changed below with their
    // handlers switched off. That gives one redraw of the sample at the end instead of one for
    // each control.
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
        // Choosing entry 0 does nothing when it is already current, even if the user has typed
        // over its text, so the text is also set.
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
    // A blank choice removes the picture just when the caller asks for it: OK passes true,
    // Verkställ passes false and leaves the picture in the main list.
    if (val.isEmpty()) {
        if (tom_tar_bort) huvudlista_bakgrundsbild(QString());
        return;
    }
    const QString sökväg = listutseende::bakgrundsbild_sökväg(val);
    // If the file does not exist, the main list keeps the picture it has.
    if (!QFileInfo(sökväg).isFile()) return;
    huvudlista_bakgrundsbild(sökväg);
}

void frmsetupTab::Command7_Click()
{
    Programinstallningar& p = programinställningar();
    // The list is hidden while font, colours and column widths change. Showing it is a step of its
    // own, so it comes back even if the change fails.
    steg([&] { p.visa_huvudlista(false); });
    steg([&] { huvudlista_ta_utseende(true); });
    steg([&] { p.visa_huvudlista(true); });
    steg([&] { tillämpa_huvudlistans_bakgrund(false); });
}

void frmsetupTab::cmdmapp2_Click()
{
    steg([&] {
        const QString vald = openfile::välj_fil(QString(), true, false, QStringLiteral("Välj bildfil"));
        // A cancelled dialog, and a picture whose path setup.ini cannot hold,
        // keep the choice the window had.
        if (vald.isEmpty()) return;
        if (const QString fel = bakgrundsbildsfel(vald); !fel.isEmpty()) {
            app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        // Setting the text triggers the box's own handler, which stores the path in the record.
        // The main list gets the picture with Verkställ or OK.
        combobakgrundsbild->setEditText(vald);
    });
}

// ---- Toolbar ----

void frmsetupTab::fixa_listknapprad()
{
    Kommandon& k = app().kommandon();
    // One row is made for each tip the command returns, in that order. Without the command the
    // list stays empty.
    const QStringList tips = k.finns(kommando::knapprad_tips) ? k.kör(kommando::knapprad_tips) : QStringList();
    // The rows start ticked; the stored setting is laid over them by tillämpa_knapprad when the
    // window is opened.
    for (const QString& t : tips) kryssrad(listknapprad, knapprad::listtext(t), true);
}

void frmsetupTab::cmdknapprad_markera_Click(int index)
{
    steg([&] { kryssa_alla(listknapprad, index == 0); });
}

QList<bool> frmsetupTab::knappradens_kryss() const
{
    QList<bool> kryss;
    // The result follows the row order, and that order is how the stored text ties a tick to a
    // toolbar button.
    for (int i = 0; i < listknapprad->count(); ++i) kryss << (listknapprad->item(i)->checkState() == Qt::Checked);
    return kryss;
}

void frmsetupTab::cmdknapprad_verkställ_Click()
{
    // The toolbar follows the setting (Programinstallningar).
    const QString text = knapprad::text(knappradens_kryss());
    // Noted as applied before it is stored, so the next opening finds the record and the ticks in
    // agreement and does not set them again.
    m_tillämpad_knapprad = text;
    inställningar().sätt_knapprad_setup(text);
    // The field's handler ignores this change while the window is open, as the ticks are where the
    // text came from.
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
        // A part without a value leaves its row as it is, and parts beyond the last row are passed
        // over. A text made for a toolbar with another number of buttons can thus be applied as
        // far as it goes.
        if (!delar[i] || i >= listknapprad->count()) continue;
        listknapprad->item(i)->setCheckState(*delar[i] ? Qt::Checked : Qt::Unchecked);
    }
    m_tillämpad_knapprad = text;
}

// ---- Backup ----

void frmsetupTab::chkautobackup_Click()
{
    const bool på = chkautobackup->isChecked();
    // Everything that belongs to the automatic backup follows its box. The synchronise button is
    // asked to update itself because its condition also depends on the command being available.
    txtbackupmapp->setEnabled(på);
    cmdsökvägtext->setEnabled(på);
    chkautobackup_bilder->setEnabled(på);
    kommandoknapp::uppdatera(cmdbackup_synkronisera);
    if (!på) {
        // Unticking from code sends no click, so the field is cleared separately on the next line.
        // Otherwise the record would still say that pictures are included.
        chkautobackup_bilder->setChecked(false);
        inställningar().sätt_autobackup_bilder(0);
    }
}

void frmsetupTab::txtbackupmapp_Change()
{
    const QString mapp = txtbackupmapp->text();
    // A folder setup.ini cannot hold is not stored, and the field says why.
    const QString lagring = namnregler::lagringsfel(QStringLiteral("Backup-mappen"), mapp);
    // Runs for each typed character, so an entry that cannot be stored puts back the folder from
    // when the window was loaded and does not leave the last storable part of what was typed.
    if (!m_laddar) inställningar().sätt_backupmapp(lagring.isEmpty() ? mapp : m_laddad_backupmapp);
    QString varning = lagring;
    // An empty field gets no warning, and a storage error goes before the tests below, which look
    // at the disk.
    if (!mapp.isEmpty() && lagring.isEmpty()) {
        if (!QFileInfo(mapp).isDir()) {
            varning = QStringLiteral("Angiven mapp finns inte!");
        } else {
            const QStorageInfo backup(mapp), program(app().programmapp);
            // Compares the devices that hold the backup folder and the program. If either cannot
            // be determined, no warning is given. With the program and the folder on the same
            // disk, the folder is accepted but the text warns.
            if (backup.isValid() && program.isValid() && backup.device() == program.device())
                varning = QStringLiteral("Mappen finns på samma enhet som programmet. Du har ingen backup ifall hårddisken går sönder!");
        }
    }
    lblautobackup->setText(varning);
}

void frmsetupTab::txtbackupmapp_LostFocus()
{
    const QString mapp = txtbackupmapp->text();
    // Turns "D:/kopior" into "D:/kopior/". An empty field is left alone, since adding the slash
    // would turn it into the root folder. Running it twice changes nothing more, and setting the
    // text also stores it through txtbackupmapp_Change.
    if (!mapp.isEmpty() && !mapp.endsWith(u'/')) txtbackupmapp->setText(mapp + u'/');
}

void frmsetupTab::cmdsökvägtext_Click()
{
    steg([&] {
        const auto vald = openfile::välj_mapp_att_spara(QStringLiteral("Välj Mapp"), namnregler::Lagring::Post,
                                                        QStringLiteral("Backup-mappen"));
        // A cancelled dialog, and a folder setup.ini cannot hold, keep the folder the window had.
        if (vald && !vald->isEmpty()) txtbackupmapp->setText(*vald);
    });
}

void frmsetupTab::cmdöppnabackupmapp_Click()
{
    const QString mapp = txtbackupmapp->text();
    if (mapp.isEmpty()) return;
    try {
        // A relative path is made absolute before the test. The missing folder is thrown as an
        // error so that it is reported in the same way as a failure to open it.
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
    // Answering yes just sets the flag; nothing is stopped in this method. Answering no leaves the
    // flag as it was.
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta synkroniseringen?"), ui::Knappar::JaNej,
                                   ui::Ikon::Fråga, QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        avbryt_synkronisering = true;
}

// ---- OK ----

void frmsetupTab::Command1_Click()
{
    Programinstallningar& p = programinställningar();
    // Completes the folder name first, so that the check below tests the text that will be stored.
    txtbackupmapp_LostFocus();
    // Nothing is stored while a path or name cannot be; the window stays.
    if (const QString fel = lagringsfel(); !fel.isEmpty()) {
        app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    try {
        // Writes the controls' present state, including values the handlers have stored before.
        // The start list is not part of it and is stored separately below.
        spara_till_post();
        txtbackupmapp_LostFocus();
        inställningar().sätt_backupmapp(txtbackupmapp->text());
        if (combofilmlista->currentIndex() >= 0) {
            lbluppstart_lista->setText(combofilmlista->currentText());
            // This is where a new start list is stored: combofilmlista_Click does not write it, so
            // closing the window without OK keeps the old one.
            inställningar().sätt_uppstart_lista(combofilmlista->currentText());
        }
        // Ticks on the toolbar page take effect with OK even if that page's own Verkställ was not
        // pressed.
        cmdknapprad_verkställ_Click();
        // The main list is hidden while its look and picture change and is shown again before the
        // window closes. OK leaves the column widths alone, and a blank picture choice removes the
        // picture.
        p.visa_huvudlista(false);
        huvudlista_ta_utseende(false);
        p.visa_statuspaneler(chkstatusbardatum->isChecked(), chkstatusbartid->isChecked());
        tillämpa_huvudlistans_bakgrund(true);
        p.visa_huvudlista(true);
        accept();
        // The rebuild comes last, after the window has been accepted, and works with the settings
        // stored above.
        if (chkuppdatera->isChecked()) app().kommandon().kör(kommando::uppdatera_filmlista);
    } catch (const Fel& fel) {
        // The error may have come while the main list was hidden, so it is shown again before the
        // message.
        steg([&] { p.visa_huvudlista(true); });
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ")
                                   + QString::number(fel.nummer));
        // The window goes away even though the work stopped halfway. Values stored before the
        // error remain in the record.
        hide();
    }
}

// ---- Window ----

void frmsetupTab::closeEvent(QCloseEvent* e)
{
    // Closing only hides the window; nothing is applied.
    e->ignore();
    // Ends the modal loop, so visa returns and resets m_öppen. Values the handlers have already
    // stored stay in the record.
    reject();
}

void frmsetupTab::keyPressEvent(QKeyEvent* e)
{
    // The window has no cancel button: Esc does nothing.
    if (e->key() == Qt::Key_Escape) {
        // QDialog would treat the key as a request to close, so it is marked as handled and not
        // passed on.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool frmsetupTab::eventFilter(QObject* o, QEvent* e)
{
    // Completes the folder name when the user leaves the field. The event goes on to the base
    // class, so the field still does its own focus handling.
    if (o == txtbackupmapp && e->type() == QEvent::FocusOut) txtbackupmapp_LostFocus();
    return QDialog::eventFilter(o, e);
}

namespace settings {
// Since visa loads the record at each call, a window that has been built before can be opened
// again with current values.
void visa_programinställningar() { app().del<frmsetupTab>().visa(); }
}
