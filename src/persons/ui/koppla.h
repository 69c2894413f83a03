#pragma once
// How the person window reaches windows that are built on top of it or later
// (the picture dialog, the thumbnail browser, the merit-list window, the Special
// tools, the web search, the export and the editor's credit fields), and how the
// rest of the program reaches the person window. Each outward call is a named
// command; while nobody provides it, finns() is false and the window keeps its
// entries disabled.
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace persons {

enum class Utkommando {
    Bilddialog,          // picture dialog, one file into one slot
    Bildegenskaper,      // picture dialog, the three slots
    BläddraBilder,       // thumbnail browser on a person list
    RedigeraMeritlista,  // merit-list window, editing
    SökMeritlista,       // merit-list window, searching
    Namnimport,          // Special tools at the name collection
    InternetsökPerson,   // web search for a name, at once
    Internetfönster,     // web search window with a name
    ExporteraPersonlista,
    SkickaTillRedigeraren,
};

bool finns(Utkommando k);
// Each runs its command; false when nobody provides it.
bool bilddialog(int plats, const QString& fil);
bool bildegenskaper(const std::array<QString, 3>& värden);
bool bläddra_bilder(int personlista);
bool redigera_meritlista(const QString& namn, const QStringList& titlar);
bool sök_meritlista();
bool namnimport();
bool internetsök_person(const QString& namn);
bool internetfönster(const QString& namn);
bool exportera_personlista();
bool skicka_till_redigeraren(int datafält, const QString& text);

// Installs what persons provide for the rest of the program: the person window's
// list, whether it is shown, the list opened last, and the main window's
// "Personer" command.
void koppla();

} // namespace persons
