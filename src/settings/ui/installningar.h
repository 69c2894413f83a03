#pragma once
// The program settings at start-up and exit, and the settings hub.
//
// Start-up: läs_inställningar() reads setup.ini and replaces app().inställningar
// with it in one step (announced once, Installningar::ersatt): the main toolbar's
// buttons show and hide as stored and long drop-down lists reach the main window
// (Programinstallningar). It then puts the values into the settings window,
// created hidden here, whose handlers apply the rest: the preview takes the list
// look, the backup and person-list controls are enabled and filled. The main
// window must have registered knapprad_tips and connected to Programinstallningar
// before, since the window's toolbar list is filled from the toolbar once.
//
// Exit: spara_inställningar() writes the record to setup.ini (the main window has
// put its own state into the record first: window size and place, list mode, sort,
// the menu check marks and the information box's height).
namespace settings {

// Returns false when there is no usable settings file (the defaults stay).
bool läs_inställningar();
// Returns false when the write failed (reported; the old file stays whole).
bool spara_inställningar();
// The settings hub "Inställningar", modal.
void visa_alla_inställningar();

} // namespace settings
