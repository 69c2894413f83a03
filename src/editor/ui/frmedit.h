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
#include "editor/ui/postbindning.h"
#include "editor/ui/redigerarmenyer.h"
#include "editor/ui/sidbygge.h"
#include "editor/ui/sidval.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <array>
#include <functional>
#include <memory>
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
class Bildflik;
class Filmsida;
class Lankflik;
class Personflik;
class Utlaningsflik;
class Volymsida;

class frmedit : public QDialog {
    Q_OBJECT
public:
    frmedit();
    ~frmedit() override;

    // ---- Pages -------------------------------------------------------------------
    // The window is composed of its pages, each owning its controls: the page
    // choice and the film strip, the volume page with its loan tab, the film page
    // with its persons, pictures and links tabs; and the menus and toolbar.
    Sidval& sidval() const { return *m_sidval; }
    Volymsida& volym() const { return *m_volym; }
    Utlaningsflik& utlåning() const { return *m_utlåning; }
    Filmsida& film() const { return *m_film; }
    Personflik& personer() const { return *m_personer; }
    Bildflik& bilder() const { return *m_bilder; }
    Lankflik& länkar() const { return *m_länkar; }
    const Redigerarmenyer& menyer() const { return m_menyer; }
    // Data-field label nr (0..48; null for 43..45).
    QLabel* etikett(int nr) const { return nr >= 0 && nr < int(lbl.size()) ? lbl[size_t(nr)] : nullptr; }

    // ---- What the volume is ----------------------------------------------------------
    // Where the volume comes from: the main list's film list, or a search hit's
    // (set by the openers before Activate_kod).
    void sätt_källa(bool från_huvudlistan, const QString& filmlistmapp);
    bool från_huvudlistan() const;
    // The folder of the volume's film list, with a trailing "/".
    QString filmlistmapp() const;
    // The number the volume was opened (or last saved) with.
    int öppnat_nummer() const;
    // The page shown: 0 the volume page, k film k, -1 none.
    int visad_sida() const;
    // The film slot (0..19) the film page is bound to.
    int filmplats() const { return qBound(0, aktuell_film, k_max_filmer - 1); }
    // Marks the film in a slot as changed (its values were changed in the record).
    void markera_film_ändrad(int plats) { film_ändrad[size_t(qBound(0, plats, k_max_filmer - 1))] = -1; }
    // Opens another volume of the same film list in place of the one shown, on
    // the volume page (the caller has saved or dropped the changes). False,
    // reported and emptied, when it could not be read.
    bool öppna_volym(const QString& nummertext);
    // Follows a film link: volume `volym` of the same film list opens in place of
    // the one shown (its row chosen in the main list when the volume came from
    // there), on the page of film `film`, unchanged. The caller has saved or
    // dropped the changes. False, reported and emptied, when it could not be read.
    bool öppna_länkad_film(int volym, int film);

    // ---- What later parts add ---------------------------------------------------
    // Controls whose work a later part of the program does stay disabled until
    // that part says it has taken them on.
    enum class Tillägg {
        Listtips,     // "Tips!" beside the list fields
        Länkar,       // the links tab's buttons
        Filmlänkar,   // following, emptying and editing the film links
        Bilder,       // the pictures tab's buttons
        Filmkommandon // the film commands of the menu and "Ta bort film"
    };
    void tillägg_kopplat(Tillägg t);
    // The film commands of the menus (and "Ta bort film" beside the page list).
    enum class Filmkommando { TaBort, TaBortLuckor, Ordning, KopieraSpecial, KlistraInSpecial };

    // ---- The list fields' keys ----------------------------------------------------
    // What the list field of value list nr shows: its text, the selection (or the
    // caret with no length) and its entries. Empty for a number with no field.
    struct Listfältsläge {
        QString text;
        int start = 0;
        int längd = 0;
        QStringList poster;
    };
    Listfältsläge listfältsläge(int nr) const;
    // Puts a completed text into list field nr as typed text goes in, and leaves
    // the part from `markering` (`längd` characters) selected.
    void visa_komplettering(int nr, const QString& text, int markering, int längd);
    // Puts the caret of list field nr after its text, the selection dropped.
    void listfält_markör_sist(int nr);
    // Every key pressed in a list field goes first to `tangent` (the field's value
    // list number and the key); true takes the key from the field.
    void följ_listtangenter(std::function<bool(int nr, const QKeyEvent& k)> tangent);

    // ---- State (read by others, written by the editor) ------------------------------
    int volym_ändrad = 0;                        // -1: a volume value changed
    std::array<int, k_max_filmer> film_ändrad{}; // -1: the film in that slot changed
    bool aktiverad = false;                      // prepared for the current opening
    // The number of the volume in the editor; 0 while none is chosen.
    qint16 aktuellt_volymnummer = 0;

    // ---- What the openers prepare before Activate_kod --------------------------------
    // A new volume of the film list named (shown as the one it is saved in).
    void förbered_ny_volym(const QString& filmlistnamn);
    // A volume that exists: the main list's chosen row, or the search hit.
    void förbered_befintlig_volym();
    // Whether the editor holds a new volume that has no file yet.
    bool är_ny_volym() const { return ny_volym; }
    // The search window's hit to open: its volume number text, film list and film
    // number.
    void sätt_sökträff(const QString& nummertext, const QString& filmlista, int film);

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

    // ---- Loans (tab "Utlåning", its behaviour its own: utlåning()) ----------------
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
    // A volume has been read into the record and shown (also when stepping to
    // the previous or next volume, or following a film link).
    void volym_oppnad();
    // The volume has been written to its file.
    void volym_sparad();
    // A data field's label was clicked.
    void faltetikett_klickad();
    // A film command was chosen.
    void filmkommando_valt(frmedit::Filmkommando k);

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
    void bygg_menyer();
    void bygg_verktygsrad();
    void koppla_fält();
    void koppla_tangenter();
    void koppla_tillägg();
    // The drop-down that shows value list nr (0..19), null for another number.
    QComboBox* listfält(int nr) const;
    // A pending control whose work a later part has taken on: it leaves the
    // pending set and follows the editor's enabling from now on.
    void släpp_väntande(QObject* o);
    void sätt_aktiv(QWidget* w, bool på);
    void sätt_aktiv(QAction* a, bool på);

    // The record and the marks of a change.
    volympost& post() const;
    void markera_film();
    void markera_volym() { volym_ändrad = -1; }
    // Sets a field's text as the program does: the caret stands at 0, so the
    // typing rules do not act; the change handler stores the value.
    void sätt_text(QWidget* w, const QString& text) { m_bindning->sätt_text(w, text); }
    static QString text_i(const QWidget* w) { return Postbindning::text_i(w); }

    // Handlers with rules of their own.
    void txtkassettnr_Change();
    void txtkassettnr_LostFocus();
    void txtfilmtid_Change();
    void txtfilmtitel_Change();
    void comboaktuell_filmlista_Change();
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
    void bygg_imdbmeny();
    void anteckningstangent(QPlainTextEdit* ruta, const QKeyEvent* k);
    void visa_imdbmeny(const QString& slag, const QStringList& poster);

    int aktuell_film = 0;          // slot the film fields are bound to
    int senaste_filmsida = 0;      // last page other than "Generell info"
    bool ny_volym = false;         // the editor holds a new, unsaved volume
    // What the search window handed over for a hit.
    struct Sökträff {
        QString nummertext;
        QString filmlista;
        int film = 0;
    } sökträff;

    // The pages' fields bound to the record.
    Postbindning* m_bindning = nullptr;
    QSet<QObject*> m_väntande;        // commands whose windows come with later parts
    QSet<QObject*> m_anteckningar;    // note boxes: Enter makes a new line there
    QSet<QObject*> m_markera;         // fields that select their text on entry
    int m_tyst_speltid = 0;           // > 0: the save names a time it cannot read itself
    bool m_fönsterposition_laddad = false;
    bool m_filter_installerat = false;

    // The pages (owned by the window as its child widgets) and the labels.
    std::unique_ptr<Sidval> m_sidval;
    Volymsida* m_volym = nullptr;
    Filmsida* m_film = nullptr;
    Utlaningsflik* m_utlåning = nullptr;
    Personflik* m_personer = nullptr;
    Bildflik* m_bilder = nullptr;
    Lankflik* m_länkar = nullptr;
    Redigerarmenyer m_menyer;
    redigerarsidor::Etiketter lbl{};

    // Hidden state of the opening.
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optmain = nullptr;   // the volume comes from the main list
    QRadioButton* optsök = nullptr;    // the volume comes from the search window's hits
    QLabel* lblsök_sökväg = nullptr;   // folder of the volume's film list, with a trailing "/"
    QPushButton* Command6 = nullptr;
    QLabel* lblkassettnr = nullptr;    // the number the volume was opened with
    QLabel* lblrättbokstav = nullptr;  // "'"
    QLabel* lblfelbokstav = nullptr;   // a double quote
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
