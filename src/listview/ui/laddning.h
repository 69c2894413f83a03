#pragma once
// Loading the main list: the fill from the volume files (or the selection), the
// reload that every window uses, and the reload that keeps the selected row.
namespace Module1 {

// Fills the main list with the current film list, or with the volumes of the
// selection when "Urval" is on: rows, counts, the overdue-loan reminder, the
// rename of three-digit volume files, progress with cancel, and one report at
// the end naming each file that failed with its error. The work is the load
// operation (listview/filmlistladdning.h); this shows what it returns and hands
// over to the conversion at the first older file: a run there loads the list
// anew, a window closed without one lets this load go on past the older files
// to its end. The shared volume record is not touched. Returns whether the
// user cancelled the load. Only ladda_filmlista() calls it.
bool fyll_filmlista();

// Finishes what operations over many files of the current film list left
// unfinished (core/arbetsplan.h): renumberings and moves are finished and the
// user is told in one message, together with any volume file under a temporary
// name that no plan accounts for; a restore that was stopped is offered again.
// Returns whether files of the list changed.
bool slutför_avbrutna_åtgärder();

// Reloads the main list: finishes what was left unfinished, brings the film list's own settings into line when the
// current film list changed since the last load, locks the main window, fills the
// list, refills the sort drop-down, frees the window and shows the selected
// volume. The window is freed whatever step fails. Asked for while a load runs
// (by a window that runs meanwhile), it runs once that load has ended (once,
// however often it was asked), unless the user cancelled the load: the list
// then stays as the cancel left it.
void ladda_filmlista();

// Lists the film list's folder anew and reloads the main list from it, for the
// windows that changed volume files on disk. A folder that is gone leaves the
// listing empty and the load reports it.
void ladda_om_från_mappen();
// The two halves of it, for a caller that looks at the fresh listing before it
// reloads: the listing, then the reload from the listing as it stands.
void lista_mappen_om();
void ladda_om_listad();

// Reloads the whole film list from a fresh listing of its folder and selects the
// volume and film given; with either 0 both are taken from the selected row and
// written back. Asked for while a load runs, it runs once that load has ended,
// as ladda_filmlista() does (and writes nothing back).
void uppdatera_filmlista(int& volym, int& film);

} // namespace Module1

namespace listview {
// Registers the commands the list view provides (core/kommandon.h).
void koppla();
} // namespace listview
