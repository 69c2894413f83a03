#pragma once
// Links to procedures that later parts of the program provide. A caller calls
// through the hook; the part that provides the procedure installs it at start-up.
// A hook that is not installed yet does nothing (and says so where noted), so the
// list below is also the list of what is still to be wired.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct Kopplingar {
    // Reloads the main list (list view).
    std::function<void()> ladda_filmlista;
    // Reloads the main list keeping the selected row (list view).
    std::function<void()> uppdatera_filmlista;
    // Names of the film list window's sorted list of film lists, in order.
    std::function<QStringList()> filmlistor;
    // Name of the entry selected in the film list window's list (the current film list).
    std::function<QString()> vald_filmlista;
    // The person window's chosen person list (creates the window hidden when needed).
    std::function<QString()> personfönstrets_personlista;
    // Whether the person window is visible.
    std::function<bool()> personfönstret_synligt;
    // The person list open in the person window (main window's marker); empty when none.
    std::function<QString()> öppen_personlista;
    // Title of a data field by datafältsnummer (value lists); not installed: the default title.
    std::function<QString(int)> fälttitel;
    // Refills the main window's column preset drop-down with these names and selection.
    std::function<void(const QStringList& namn, int valt)> update_mainlista;
    // Hides (false) or shows (true) the main list while its settings change.
    std::function<void(bool)> visa_huvudlista;
    // Text of the main list's selected row (four-digit volume number); empty when the list has no rows.
    std::function<QString()> markerad_rad_text;
    // Film-number column (kolumnnummer 25) of the selected row in detailed mode.
    std::function<QString()> markerad_rad_filmnummer;
    // Refills / empties the main window's person frame for the selected row.
    std::function<void()> laddapersonbilder;
    std::function<void()> töm_personram;
    // Toolbar picture indicator "visabild": true shows "visabild2" (the row has pictures).
    std::function<void(bool)> sätt_bildikon;
    // Main window's "Urval" switch (true while the list shows the selection).
    std::function<bool()> urval_visas;
    // Entries of the main window's volume-file list; not installed: the *.flm files of the current film list.
    std::function<QStringList()> volymfiler;
    // Entries (urvalsrad) of the main window's selection list.
    std::function<QStringList()> urvalsrader;
    // Writes the counted volumes and films into the main window's count labels and the count text.
    std::function<void(const QString& volymer, const QString& filmer, const QString& text)> visa_antal;
    // Reloads the current film list's own value lists (value lists).
    std::function<void()> ladda_filmlistans_listor;
    // Reloads the current film list's data-field settings (value lists' valuelists::ladda_datafält).
    std::function<void()> ladda_datafält;
    // Carry a changed data-field title, field flag or element flag (by number) to
    // the editor, the main list's headers and the main window's menu (editor).
    std::function<void(int)> datafält_titel_ändrad;
    std::function<void(int)> datafält_fältflagga_ändrad;
    std::function<void(int)> datafält_elementflagga_ändrad;
    // Refills the editor's list-backed drop-down fields from the value lists (editor).
    std::function<void()> update_kategorier;
    // Refills the main window's sort-column drop-down from the column headers (main window).
    std::function<void()> fyll_sorteringslista;
    // Start-up and exit of the main window: what other windows provide.
    // The film list window shown modally as the start-up's chooser; true when a list was chosen (film lists).
    std::function<bool()> välj_startlista_i_fönster;
    // Reads setup.ini into app().inställningar; false when there is no usable file (settings).
    std::function<bool()> läs_inställningar;
    // Writes setup.ini from app().inställningar (settings).
    std::function<void()> spara_inställningar;
    // The list-mode command: 1 "Lista - Enkel", 2 "Lista - Detaljerad"; loads the current list (list view).
    std::function<void(int)> välj_listläge;
    // Applies the sort column and order of the detailed list after the first load (list view).
    std::function<void(int kolumn, int ordning)> sortera_filmlista;
    // Applies the list look: grid lines, hover select, movable headers, background picture (list view).
    std::function<void()> fixa_filmlista;
    // Shows the selected row in the information box and picture frame (info box).
    std::function<void()> visa_volyminfo;
    // Saves the column order of the detailed list and the column presets (columns).
    std::function<void()> spara_kolumnordning;
    std::function<void()> spara_kolumnval;
    // Recounts volumes and films of the list or the selection (counter).
    std::function<void()> räkna_volymer_och_filmer;
    // Creates the value-list and data-field windows hidden (value lists).
    std::function<void()> skapa_listfönster;
    std::function<void()> skapa_datafältfönster;
    // Creates the volume editor hidden; true while it holds a volume (editor).
    std::function<void()> skapa_redigerare;
    std::function<bool()> redigerare_upptagen;
    // The tip of the day, modeless over the main window (tips).
    std::function<void()> visa_dagens_tips;
    // The HTML list of the main list's rows in the export's exit mode (export).
    std::function<void()> spara_html_vid_avslut;
    // The backup window, modal (backup).
    std::function<void()> visa_säkerhetskopiering;
    // The main window's side of a switch of film list (main window / list view):
    // shows the names of the set of film lists in the drop-down of film lists and
    // selects entry `index` (-1: none); filling it must not switch film list.
    std::function<void(const QStringList& namn, int index)> visa_filmlistor;
    // Empties the main window's selection list (the urvalsrad entries).
    std::function<void()> töm_urval;
    // Turns the "Urval" switch off when it is on: resets its indicators, loads nothing.
    std::function<void()> stäng_av_urval;
    // Points the main window's list of volume files at a folder and re-reads it;
    // throws Fel 76 when the folder is missing.
    std::function<void(const QString& mapp)> peka_fillista;
    // Removes every row of the main list.
    std::function<void()> töm_huvudlistan;
    // True while the start-up defers the first load of the main list.
    std::function<bool()> laddning_uppskjuten;
    // Sets the main window's caption: the program title, " - " and the film list's name.
    std::function<void(const QString& filmlista)> sätt_huvudrubrik;
    // Reads the current film list's information-box settings, and its column presets;
    // the main list calls them (with ladda_datafält and ladda_filmlistans_listor) when
    // it loads another film list than the one it loaded last.
    std::function<void()> ladda_inforutainställningar;
    std::function<void()> ladda_kolumnval;
    // The properties window of film and person lists, shown modally on its film
    // page with the entry selected in the set of film lists chosen.
    std::function<void(QWidget* ägare)> visa_filmlista_egenskaper;
    // Desktop services for plain logic (core ui installs them): the hourglass pointer
    // on or off, deleting a file as openfile::radera_fil does (throws Fel), and
    // opening a document with its program.
    std::function<void(bool)> timglas;
    std::function<void(const QString& sökväg)> radera_fil;
    std::function<void(const QString& adress)> öppna_fil;
    // Settings window and settings hub (settings):
    // Tool tips of the main toolbar's buttons in button order, empty for a separator (main window).
    std::function<QStringList()> knapprad_tips;
    // Shows or hides main toolbar button nr, counted from 1 (main window).
    std::function<void(int nr, bool synlig)> visa_knapp;
    // Shows or hides the status bar's date panel (4) and time panel (5) (main window).
    std::function<void(bool datum, bool tid)> visa_statuspaneler;
    // Gives the main window's drop-downs of film lists, sort columns and saved searches, in this order, this drop-down height in pixels (main window).
    std::function<void(int höjd)> sätt_huvudfönstrets_listhöjd;
    // The main list takes the list look (settings/ui/listutseende_ui.h, ge_teckensnitt_och_färger) and is repainted; with true every column is first sized to its contents and the column choice applied again (list view).
    std::function<void(bool kolumnbredd)> huvudlista_ta_utseende;
    // Shows this picture tiled behind the main list's rows; the empty text removes it (list view).
    std::function<void(const QString& sökväg)> huvudlista_bakgrundsbild;
    // Synchronises the backup folder with the film and person lists' files, or with their picture folders (backup).
    std::function<void()> synkronisera_backup;
    std::function<void()> synkronisera_bildmappar;
    // Show the settings hub's windows modally, nothing preset: film lists, data fields, value lists, columns, info box, special tools, settings import (list properties: visa_filmlista_egenskaper).
    std::function<void()> visa_filmlistfönster;
    std::function<void()> visa_datafältfönster;
    std::function<void()> visa_listfönster;
    std::function<void()> visa_kolumnfönster;
    std::function<void()> visa_inforutefönster;
    std::function<void()> visa_specialfönster;
    std::function<void()> visa_importfönster;
    // Shows the conversion window of older volume files modally (conversion); the main list's load returns after it.
    std::function<void()> visa_filuppdatering;
    // Shows the list of overdue loans with its overdue choice set (editor); the reminder panel's click.
    std::function<void()> visa_försenade_lån;
};

// The program's one table of hooks, owned by the application object.
Kopplingar& kopplingar();
