#pragma once
// Links to procedures that later parts of the program provide. A caller calls
// through the hook; the part that provides the procedure installs it at start-up.
// A hook that is not installed yet does nothing (and says so where noted), so the
// list below is also the list of what is still to be wired.
#include <QString>
#include <QStringList>
#include <functional>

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
};

// The program's one table of hooks, owned by the application object.
Kopplingar& kopplingar();
