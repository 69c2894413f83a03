#pragma once
// The person record and its file, <name in lower case>.skd in a person list's
// folder: 14 quoted values, one a line, the marker "Kinovalvet3" first.
//
// The program has one shared record, aktuell_personpost(). It is a transfer
// buffer: a reader clears it, reads a file into it, takes what it needs and
// clears it again; a writer fills every value it writes. Callers that only need
// a person for themselves may read into their own personpost.
#include "core/namnregler.h"

#include <QString>
#include <array>

inline const QString k_personmärke = QStringLiteral("Kinovalvet3");
inline const QString& k_personändelse = namnregler::k_person_ändelse;

struct personpost {
    QString versionsmärke;
    QString namn;
    QString kommentarer;  // line breaks as CR LF
    std::array<QString, 3> bildsökväg;
    QString alias;
    QString hemland;
    QString epostadress;
    QString länkar;       // each link followed by "|"
    QString meritlista;   // titles joined by "||"

    bool operator==(const personpost&) const = default;
};

// The one shared record.
personpost& aktuell_personpost();

namespace Module4 {

// Reads a person file. The marker is read first; only when it is "Kinovalvet3"
// are values 2 to 11 read, each straight into the record, so a file that ends
// early (or cannot be read) leaves the later values as they were. Reports
// nothing; the caller compares the marker.
void läs_personfil(personpost& p, const QString& sökväg);
void läs_personfil(const QString& sökväg);

// Writes all 14 values (the last three empty) and makes the automatic backup
// copy. The marker is set first, whether or not the write succeeds. A failure is
// shown in the common error box and returned as false; no backup copy then.
// For one person the user saves; a run over many persons writes with
// persons::skriv_personfil and names its failures once.
bool spara_personfil(personpost& p, const QString& sökväg);
bool spara_personfil(const QString& sökväg);

// Empties every value, the marker and the pictures included.
void töm_personpost(personpost& p);
void töm_personpost();

} // namespace Module4

namespace persons {

// The bytes-to-be of a person file (the writer's text).
QString personfil_innehåll(const personpost& p);

// Writes a person file as Module4::spara_personfil does (marker, all values,
// backup copy) but shows nothing: a failure is thrown as Fel, and no backup copy
// is made then.
void skriv_personfil(personpost& p, const QString& sökväg);

// The file name of a person: the name in lower case and ".skd".
QString personfilnamn(const QString& namn);

// The name of a person file from its first two values: empty when the file is
// empty, carries another marker or ends after the marker. Throws Fel when the
// file cannot be read.
QString läs_namn(const QString& sökväg);

} // namespace persons
