#pragma once
// The volume editor: the one window in which a volume and its up to 20 films are
// created or opened, edited page by page, saved and stepped through. It has no
// copy of the volume: every field is bound to a value of the shared record
// app().aktuell_volympost and its change handler stores each change there at
// once and marks the volume or the film as changed. Whoever writes into a field,
// the user or another window, goes through that handler.
//
// One instance lives from start-up to the end of the run (app().del<frmedit>());
// it is shown modally and every way of closing it hides it again. Its caption is
// empty exactly while it is closed: openers test it and do nothing otherwise.
#include "core/volympost.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QKeyEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;

class frmedit : public QDialog {
    Q_OBJECT
public:
    frmedit();
    ~frmedit() override;

    // ---- Top bar -----------------------------------------------------------------
    QMenuBar* menyrad = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 11> Toolbar1_knappar{};  // positions 1..10, separators included
    QLabel* lblfilmlistarubrik = nullptr;         // "Filmlista:"
    QLineEdit* txtfilmlista = nullptr;            // read-only, its tooltip its own text
    QLabel* lblfilmnr = nullptr;                  // "Filmnummer:"
    QComboBox* combofilmnr = nullptr;             // page list: "Generell info" and films 1..20
    QToolButton* cmdny = nullptr;                 // "Lägg till film"
    QToolButton* cmdtabort = nullptr;             // "Ta bort film"

    // ---- Left strip: film buttons 1..20 ------------------------------------------
    QWidget* Picture4 = nullptr;
    std::array<QPushButton*, 21> cmdfilmnr{};

    // ---- Pages -------------------------------------------------------------------
    QStackedWidget* sidor = nullptr;
    std::array<QWidget*, 2> tabcontainer{};  // 0 the volume page, 1 the film page

    // ---- Hidden state controls ---------------------------------------------------
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optmain = nullptr;   // the volume comes from the main list
    QRadioButton* optsök = nullptr;    // the volume comes from the search window's hits
    QLabel* lblsök_sökväg = nullptr;   // folder of the volume's film list, with a trailing "/"
    QPushButton* Command6 = nullptr;
    QLabel* lblkassettnr = nullptr;    // the number the volume was opened with
    QLabel* lblrättbokstav = nullptr;  // "'"
    QLabel* lblfelbokstav = nullptr;   // a double quote

    // ---- Volume page -------------------------------------------------------------
    QLabel* lblledigtid = nullptr;
    QLabel* lblutlånadtill = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* txtkassettnr = nullptr;
    QPushButton* Command2 = nullptr;  // "..." free numbers
    QLabel* lblkassettnrrubrik = nullptr;
    QLabel* lblfilmantal = nullptr;
    QComboBox* combofilmantal = nullptr;
    QLineEdit* txtarkivnr = nullptr;
    QComboBox* txtbandtid = nullptr;
    QComboBox* combofilmformat = nullptr;
    QLineEdit* txtkostnad = nullptr;
    QCheckBox* chkköpfilm = nullptr;
    QComboBox* txtinköpsställe = nullptr;
    QComboBox* txtomslagstyp = nullptr;
    QLabel* lblegen_titel = nullptr;
    QLineEdit* txtegen_titel = nullptr;
    QPushButton* cmdtips_kassett = nullptr;
    QTabWidget* SSTab1 = nullptr;
    // tab 0 "Översikt"
    QGroupBox* framefilm = nullptr;
    QPlainTextEdit* txtgenerell_sammanfattning = nullptr;
    QLineEdit* comboaktuell_filmlista = nullptr;  // "Sparas i filmlista:"
    QLabel* lblfildatum = nullptr;
    // tab 1 "Utlåning"
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkutlånad = nullptr;
    QLineEdit* txtutlånad_till = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* txtutlånaddatum = nullptr;
    QPushButton* Command3d1 = nullptr;  // "Idag"
    QLineEdit* txtutlånad_återlämning = nullptr;
    QPushButton* cmdåterlämnas = nullptr;  // "+7 dar"
    QPlainTextEdit* txtanteckningar = nullptr;
    QListWidget* temp_lista = nullptr;
    QPushButton* cmdläggtilllånare = nullptr;
    QPushButton* cmdtabortlånare = nullptr;
    QPushButton* Command7 = nullptr;  // "Tips"
    // tab 2 "Anteckningar"
    QGroupBox* Frame4 = nullptr;
    QPlainTextEdit* txtfilmövrigt = nullptr;
    // tab 3 "Mer..."
    QGroupBox* Frame9 = nullptr;
    std::array<QLineEdit*, 5> txtvalfri_text{};    // 1..4
    std::array<QComboBox*, 9> txtvalfri_lista{};   // 5..8
    QCheckBox* chkvalfri1 = nullptr;  // "Valfri 9"
    QCheckBox* chkvalfri2 = nullptr;  // "Valfri 10"

    // ---- Film page ---------------------------------------------------------------
    QLineEdit* txtfilmtitel = nullptr;
    QLineEdit* txtorginaltitel = nullptr;
    QLineEdit* txtfilmtid = nullptr;
    QLabel* lblspeltid = nullptr;
    QLineEdit* txtår = nullptr;
    QLabel* lblsummering = nullptr;
    QPlainTextEdit* txtsummering = nullptr;
    QPushButton* cmdimdb2 = nullptr;
    QTabWidget* SSTab_film = nullptr;
    std::array<QWidget*, 7> tabcontainer2{};
    // tab 0 "Generellt"
    QComboBox* txtstudio = nullptr;
    QComboBox* txtland = nullptr;
    QComboBox* txtdialogspråk = nullptr;
    QComboBox* txttextspråk = nullptr;
    QComboBox* comboljud = nullptr;
    QComboBox* combobildformat = nullptr;
    QComboBox* combofärgfilm = nullptr;
    QComboBox* txtnyckelord2 = nullptr;  // keyword picker
    QPlainTextEdit* txtnyckelord = nullptr;
    QPushButton* Command3 = nullptr;     // "Tips!"
    // tab 1 "Personer"
    QPlainTextEdit* txtskådespelare = nullptr;
    QLineEdit* txtregissör = nullptr;
    QLineEdit* txtmanus = nullptr;
    QLineEdit* txtmusik = nullptr;
    QLineEdit* txtproducent = nullptr;
    QLineEdit* txthistoria = nullptr;
    QLineEdit* txtklippare = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* cmdläggtillnamn = nullptr;
    QPushButton* cmdläggtillnamn_auto = nullptr;
    QPushButton* cmdpersbilder = nullptr;
    QPushButton* cmdimdb = nullptr;
    QListWidget* namnlista_export = nullptr;
    // tab 2 "Arkiv"
    QComboBox* combokategori = nullptr;
    QComboBox* combokategori2 = nullptr;
    QComboBox* combobetyg = nullptr;
    QLineEdit* txtarkivnummer = nullptr;
    QComboBox* combovideokvalitet = nullptr;
    QComboBox* comboåldersgräns = nullptr;
    QComboBox* txtköpdatum = nullptr;
    QComboBox* txtseddatum = nullptr;
    QComboBox* txtstarttid = nullptr;
    QComboBox* txtstopptid = nullptr;
    QComboBox* combohastighet = nullptr;
    QLabel* Label26 = nullptr;
    QComboBox* combolänk = nullptr;
    QPushButton* cmdfilmlänk = nullptr;
    QPushButton* cmdfilmlänkedit = nullptr;
    QPushButton* cmdfilmlänkradera = nullptr;
    QPushButton* cmdstart_stopptid = nullptr;  // hidden
    QLineEdit* lblfilmlänk = nullptr;          // hidden holder of the film links
    // tab 3 "Bilder"
    std::array<QLabel*, 3> filmbild{};
    std::array<QLineEdit*, 3> lblbildsökväg{};
    std::array<QPushButton*, 3> cmdhämtabild{};
    QPushButton* Command8 = nullptr;       // "Bildegenskaper..."
    QPushButton* cmdvisabilder = nullptr;  // "Visa/Uppdatera bilder"
    // tab 4 "Länkar"
    QListWidget* listlänkar = nullptr;
    QLineEdit* lbllänkar = nullptr;        // hidden holder of the links
    QPushButton* cmdlänkar_läggtill = nullptr;
    QPushButton* cmdlänkar_öppna = nullptr;
    QPushButton* cmdlänk_ändra = nullptr;
    QPushButton* cmdlänk_tabort = nullptr;
    QPushButton* cmdlänk_hämta = nullptr;
    // tab 5 "Handling"
    QPlainTextEdit* txtövrigt = nullptr;
    QLineEdit* txtslogan = nullptr;
    // tab 6 "Anteckningar"
    QPlainTextEdit* txtövrigt2 = nullptr;

    // The labels of the data fields, by label number (43..45 do not exist).
    std::array<QLabel*, 49> lbl{};

    // ---- Menus -------------------------------------------------------------------
    QAction* mnusparastäng = nullptr;
    QAction* mnuspara = nullptr;
    QAction* mnugenerellt = nullptr;
    QAction* mnufilminfo = nullptr;
    std::array<QAction*, 2> mnuföregåendenästa{};
    QAction* mnuavbryt = nullptr;
    QAction* mnukopiera = nullptr;
    QAction* mnukopieraspecial = nullptr;
    QAction* mnuklistrainspecial = nullptr;
    QAction* mnutabortluckor = nullptr;
    QAction* mnufilmordning = nullptr;
    QAction* mnutabort = nullptr;
    QAction* mnuinledversal = nullptr;
    QAction* mnustorbokstav = nullptr;
    QAction* mnudatafält = nullptr;
    QAction* mnuautocomplete = nullptr;
    QAction* mnuautosparanamn = nullptr;
    QAction* mnuautouppdateranamn = nullptr;
    QAction* mnuredigera_datafält = nullptr;
    QAction* mnuhjälp2 = nullptr;
    QMenu* imdb = nullptr;  // pop-up menu, never in the menu bar

    // ---- State -------------------------------------------------------------------
    int volym_ändrad = 0;                        // -1: a volume value changed
    std::array<int, k_max_filmer> film_ändrad{}; // -1: the film in that slot changed
    int aktuell_film = 0;                        // slot the film fields are bound to
    int senaste_filmsida = 0;                    // last page other than "Generell info"
    bool aktiverad = false;                      // prepared for the current opening
    // True while the editor holds a new, unsaved volume (set by the openers).
    bool ny_volym = false;
    // The number of the volume in the editor; 0 while none is chosen.
    qint16 aktuellt_volymnummer = 0;
    // What the search window hands over for a hit: its volume number text, film
    // list and film number.
    struct Sökträff {
        QString nummertext;
        QString filmlista;
        int film = 0;
    } sökträff;

    // ---- Openers -----------------------------------------------------------------
    // Prepares the window for the opening the opener flags describe. Afterwards the
    // caption is the volume's, "Ny", or empty when the volume could not be read
    // (the window is then hidden and the opener shows nothing).
    void Activate_kod();
    // Empties the editor's fields and the record.
    void töm_filmfönstret();
    // Reads the volume the opener flags name into the record and fills the
    // editor. False (reported, editor emptied) when it could not be read.
    bool editera_film();

    // ---- Commands ----------------------------------------------------------------
    void mnusparastäng_Click();
    // Saves and stays; true when the volume was written.
    bool mnuspara_Click();
    void mnuavbryt_Click();
    void mnugenerellt_Click();
    void mnufilminfo_Click();
    void föregående_nästa(int riktning);  // 0 previous, 1 next
    void Toolbar1_ButtonClick(int position);
    void mnudatafält_Click();
    void mnuredigera_datafält_Click();
    void mnuhjälp2_Click();
    void mnuinledversal_Click();
    void mnustorbokstav_Click();
    void mnuautocomplete_Click();
    void mnuautosparanamn_Click();
    void mnuautouppdateranamn_Click();

    // ---- Pages -------------------------------------------------------------------
    // Selects a page (0 the volume page, k film k, -1 none) and runs the page switch.
    void välj_sida(int sida);
    void combofilmnr_Click();
    void cmdfilmnr_Click(int index);
    void cmdny_Click();
    // The persons button: the person window with its send panel, unless it is
    // open already.
    void Command19_Click();

    // ---- Saving ------------------------------------------------------------------
    // mode 1 save and close, 2 save; true when the volume was written.
    bool ok_verkställ_spara(int läge);
    void edit_updatefilmlista();
    void backup_automatik();
    void fixa_tecken();
    void beräkna_ledigtid();
    // Every field holding a double quote gets the apostrophe the file will hold.
    void citattecken_i_fälten();
    // The boxes whose value the save completed show the value written.
    void visa_sparade_värden();

    // ---- Times -------------------------------------------------------------------
    void visa_ledigtid();
    void lblledigtid_Click();
    void cmdstart_stopptid_Click();
    void txtfilmtid_LostFocus();
    // Converts the playing time shown from hours and minutes into minutes, as
    // leaving the box does; false (the text left as typed) when it cannot be
    // read, with a message when `visa_fel`.
    bool omvandla_speltid(bool visa_fel);

    // ---- Window position ----------------------------------------------------------
    void ladda_fönsterposition();
    void spara_fönsterposition();

    // ---- Value lists and data fields -------------------------------------------------
    // Refills the list-backed drop-downs from the value lists and the rating list
    // by the rating style; what the fields show stays.
    void update_kategorier();
    // A data-field title, field flag or element flag changed.
    void datafält_titel(int n);
    void datafält_fältflagga(int k);
    void datafält_elementflagga(int k);
    void tillämpa_datafält();

    // ---- Loans (tab "Utlåning") ---------------------------------------------------
    // Fills the borrower list from loan.ini, alphabetically (also at each opening,
    // so names the lend dialog added meanwhile show).
    void ladda_lånare();
    void chkutlånad_Click();
    void txtutlånad_till_Change();
    void txtutlånaddatum_Change();
    void txtutlånad_återlämning_Change();
    // The loan label takes a new caption: its tooltip follows, the volume counts
    // as changed when the caption differs.
    void lblutlånadtill_Change(const QString& text);
    void Command3d1_Click();      // "Idag"
    void cmdåterlämnas_Click();   // "+7 dar"
    void Command7_Click();        // "Tips"
    void cmdläggtilllånare_Click();
    void cmdtabortlånare_Click();
    void temp_lista_Click(int rad);
    void lblfildatum_Click();

    // ---- Notes -------------------------------------------------------------------
    // A double click on the notes tab of the volume page or the plot tab of a film
    // page opens the notes window on that text.
    void SSTab1_DblClick();
    void SSTab_film_DblClick();
    // The notes window's OK: the text goes into the volume notes on the volume
    // page, else into the plot text of the film shown, when it differs.
    void ta_emot_anteckning(const QString& text);
    void cmdtips_kassett_Click();

    // ---- Copy and web lookups ------------------------------------------------------
    // The page shown as plain text on the clipboard.
    void mnukopiera_Click();
    // The text "Kopiera" puts on the clipboard.
    QString kopieringstext() const;
    // Fills namnlista_export with the names of the film page's credit fields.
    void samla_in_personnamn();
    void cmdimdb_Click();   // names
    void cmdimdb2_Click();  // titles
    void mnuimdb_Click(int index);
    void mnuimdbfönstret_Click();
    QAction* mnuimdbfönstret = nullptr;
    QAction* mnuimdblinje = nullptr;
    // Entry 0 is hidden and names the kind ("film" or "pers"), entries 1 up the
    // candidates of the last popup.
    std::vector<QAction*> mnuimdb;

    // A pending control whose command has been wired by a later part: it leaves
    // the pending set and follows the editor's enabling from now on.
    void släpp_väntande(QObject* o);
    // Shows the record anew after films were changed in it directly: the page
    // list entries, the film buttons and the fields of the page shown.
    void visa_posten_igen();

    // Whether any change flag is set.
    bool ändrad() const;
    void rensa_ändringar();
    // Closes the window as every closing path does: flags cleared, caption empty.
    void stäng();

Q_SIGNALS:
    // A film page has just been shown: its fields are filled from the record and
    // its picture boxes emptied.
    void filmsida_visad();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void reject() override;

private:
    // Construction.
    void bygg_kontroller();
    void bygg_volymsida();
    void bygg_filmsida();
    void bygg_menyer();
    void bygg_verktygsrad();
    void koppla_fält();
    void koppla_tangenter();
    void sätt_aktiv(QWidget* w, bool på);
    void sätt_aktiv(QAction* a, bool på);

    // Field binding.
    enum class Regler { Inga, Citat, CitatVersal, VersalCitat };
    enum class Val { Lagra, MedRegler, EgetCitat };
    struct Textbindning {
        QWidget* kontroll = nullptr;
        QString volympost::* volymfält = nullptr;
        QString filmpost::* filmfält = nullptr;
        Regler regler = Regler::Inga;
        Val val = Val::Lagra;
        bool regler_vid_ändring = true;  // false: the picker applies no rule while typing
    };
    void bind_text(const Textbindning& b);
    void lagra(const Textbindning& b);
    void tillämpa_regler(QWidget* w, Regler r);
    void listval(const Textbindning& b);
    volympost& post() const;
    void markera_film();
    void markera_volym() { volym_ändrad = -1; }
    // Sets a field's text as the program does: the caret stands at 0, so the
    // typing rules do not act; the change handler stores the value.
    void sätt_text(QWidget* w, const QString& text);
    static QString text_i(const QWidget* w);

    // Handlers with rules of their own.
    void txtkassettnr_Change();
    void txtkassettnr_LostFocus();
    void txtkostnad_Change();
    void txtbandtid_Change();
    void txtbandtid_Click();
    void txtfilmtid_Change();
    void txtfilmtitel_Change();
    void combobetyg_Click();
    void combohastighet_Click();
    void combofilmantal_Click();
    void comboaktuell_filmlista_Change();
    void tidsruta_Change(QComboBox* ruta, QString filmpost::* fält);
    void filtrera(QLineEdit* ruta, QString (*filter)(const QString&));
    void txtnyckelord2_Click(int index);
    void lblledigtid_klick();
    void enter(QWidget* w);
    void flikstegen(std::initializer_list<int> flikar);
    void SSTab1_Click();
    void första_fokus();
    void SSTab_film_MouseUp();
    void visa_volymsammanfattning();
    // The volume's overview text on its first tab.
    void visa_översikt(const QString& text);
    // How far (percent of the font's height) the lines of underscores in the
    // overview are raised.
    static constexpr double k_strecklyft = 25;
    void uppdatera_summering();
    void visa_sidknappar(int sida);
    void visa_filmknappar();
    void koppla_utlåning();
    void bygg_imdbmeny();
    void visa_lånarlista(const QStringList& namn, int vald);
    void sätt_lånefält_aktiva(bool på);
    void anteckningstangent(QPlainTextEdit* ruta, const QKeyEvent* k);
    void visa_imdbmeny(const QString& slag, const QStringList& poster);

    std::vector<Textbindning> m_bindningar;
    QSet<QObject*> m_väntande;        // commands whose windows come with later parts
    QSet<QObject*> m_anteckningar;    // note boxes: Enter makes a new line there
    QSet<QObject*> m_markera;         // fields that select their text on entry
    int m_kod = 0;                    // > 0 while the program sets a field
    QPointer<QWidget> m_kodfält;      // the field the program sets, and its text
    QString m_kodtext;
    int m_i_regel = 0;                // > 0 while a rule rewrites a field
    int m_tyst_speltid = 0;           // > 0: the save names a time it cannot read itself
    bool m_fönsterposition_laddad = false;
    bool m_filter_installerat = false;
};

namespace editor {
// The editor window (created hidden at first use).
frmedit& redigerare();
// True while the editor holds a volume (its caption is not empty).
bool upptagen();
// The openers of the main window: "Ny" (a new volume of the current film list)
// and "Öppna" (the selected row of the main list); each shows its own messages
// and runs the editor modally.
void ny_volym_från_huvudlistan();
void öppna_från_huvudlistan();
// The opener of the search window: the hit's volume in its film list, on the
// page of its film.
void öppna_sökträff(const QString& filmlista, const QString& nummertext, int film);
// Registers the editor's commands (core/kommandon.h).
void koppla();
} // namespace editor
