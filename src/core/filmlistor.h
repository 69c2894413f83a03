#pragma once
// The film lists. Every subfolder of Filmer in the program folder is one film list,
// named as its folder; one of them is current (app().aktuell_filmlistmapp). The set
// of film lists below is the program's one register of them: windows with a
// drop-down of film lists copy its names and its selected entry. A switch of film
// list and the drop-downs' update are told through Filmlistdata's signals
// (filmlista_vaxlad, filmlista_vald, filmlistmeny_andrad), which every window can
// follow without creating the set.
#include "fel.h"
#include "namnregler.h"
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class Filmlistor : public QObject {
    Q_OBJECT
public:
    Filmlistor();  // reads the set and selects the current film list (else the first)

    // The set, sorted alphabetically with letter case ignored, and its selected
    // entry (-1: none). The film list window shows it as its list.
    QStringList namn;
    int valt = -1;
    // The list remembered when the film list window was last activated; Avbryt
    // returns to it.
    QString lblvaldfilmlista;

    QString valt_namn() const;
    int index_för(const QString& namn) const;  // exact comparison, -1 when missing
    // Sorts a name into the set; the selected entry stays selected. Returns its index.
    int lägg_till(const QString& namn);
    void ta_bort(int index);
    void välj(int index);

    // Rebuilds the set from the folders; no entry is selected afterwards.
    void ladda_filmlistor();
    // Tells the drop-downs of film lists to show the set with the current film
    // list selected (Filmlistdata::filmlistmeny_andrad).
    void update_mainmeny();
    // Makes the selected entry the current film list: points the list of volume
    // files at its folder, empties the selection and turns "Urval" off, then
    // tells the listeners (Filmlistdata::filmlista_vaxlad: the main list empties
    // and reloads unless the start-up defers it). Every confirmation, also of the
    // list that is already current, ends with Filmlistdata::filmlista_vald (the
    // caption) and the drop-downs' update. Throws Fel (76 when the folder is
    // missing or is a symbolic link) and changes nothing then.
    void växla_filmlista();

    void meddela_ändring() { Q_EMIT andrad(); }

Q_SIGNALS:
    // The set or its selected entry changed (the film list window follows it).
    void andrad();
};

namespace filmlistor {

// The subfolder of a film list where the conversion of older volume files
// keeps the originals; the load cleans it of killed writes' leftovers too.
inline const QString k_oldmapp = QStringLiteral("OLD");

// The one set (created at first use).
Filmlistor& mängd();

inline const QString k_beskrivningsfil = QStringLiteral("info.ini");
inline const QString k_innehållsfil = QStringLiteral("filmlista_innehåll.txt");
inline const QString k_gamla_listor = QStringLiteral("Listor.ini");

// Texts of the commands' messages.
inline const QString k_saknas = QStringLiteral("Filmlista saknas. Du måste skapa en filmlista!");
inline const QString k_finns_redan = QStringLiteral("Det finns redan en filmlista med detta namn!");
inline const QString k_markera_först = QStringLiteral("Du måste först markera en filmlista!");
inline const QString& k_ogiltigt_namn = namnregler::k_filmlista_ogiltigt;
inline const QString& k_tomt_namn = namnregler::k_filmlista_tomt;
inline const QString& k_för_långt_namn = namnregler::k_filmlista_för_långt;

// The Filmer folder and a film list's folder, with a trailing "/".
QString filmermapp();
QString filmlistmapp(const QString& namn);
// The current film list's name (from aktuell_filmlistmapp); empty when none.
QString aktuellt_namn();

// The film lists: the real folders (no symbolic links) inside Filmer, in the
// program's one order of film lists (Swedish, letter case ignored).
QStringList filmlistnamn();
// That order as a comparison: true when a comes before b.
bool före(const QString& a, const QString& b);

// Whether a film list of that name exists: a real folder (not a symbolic link)
// inside Filmer. A link is never taken for a list, so nothing acts through it.
bool är_filmlista(const QString& namn);

// A name that can be a film list: one folder name, not empty, without "/", "\",
// a leading "." (so never "." or "..") or control characters.
bool giltigt_namn(const QString& namn);
// A typed name as its folder is named: trailing blanks and dots dropped, so
// "Test " and "Test." name the list "Test".
QString rensat_namn(const QString& namn);
// Why a cleaned name cannot be a new film list's name (namnregler, kind
// Filmlista): k_tomt_namn, k_ogiltigt_namn, k_för_långt_namn (over 255 bytes as
// UTF-8, which no folder name can hold) or a name the start-list setting could
// not store as it is; empty when it can.
QString namnfel(const QString& namn);
// Whether a folder or file of that name lies in Filmer, letter case ignored.
bool finns_i_filmer(const QString& namn);
// The volume files (*.flm) of a folder, hidden ones too with `dolda`, in the
// order QDir gives them sorted by name with case ignored.
QStringList volymfiler(const QString& mapp, bool dolda = false);
// The description of a film list (its info.ini), empty when it has none.
QString läs_beskrivning(const QString& namn);
// Writes a film list's info.ini (throws Fel) and makes the backup copy. The file
// cannot hold a double quote: it is stored as an apostrophe.
void skriv_beskrivning(const QString& namn, const QString& beskrivning);
// The information line of the film list window: "<n> filmfiler.".
QString info_text(const QString& namn);

// The main window's drop-down of film lists chose entry `index`: when it differs
// from the set's selected entry, selects it and switches to it. A failed switch is
// reported and keeps the current film list. Returns false then.
bool välj_filmlista(int index);

// The film list window's commands. Each acts on the set's selected entry, shows
// its own messages and returns whether the window may close (OK, Avbryt).
bool ok();
bool avbryt();
void ny();
void byt_namn();
void radera();
// Asks for a new description of the selected list; returns the description to
// show, or nothing when it is unchanged (also on Cancel).
std::optional<QString> byt_beskrivning(const QString& visad);
// Rebuilds the set and switches again to the list the main window shows.
void uppdatera();
void lås_upp();
// The titles of the selected list's volumes, volume by volume; nothing after a
// failure (which is reported).
std::optional<QStringList> innehåll();
// The first title containing the text (letter case ignored), -1 when none.
int sök_titel(const QStringList& titlar, const QString& text);
// Writes filmlista_innehåll.txt and opens it.
void spara_textfil(const QStringList& titlar);
// Converts the film lists of Listor.ini (earlier program versions).
void fixa_gamla_listor();

} // namespace filmlistor
