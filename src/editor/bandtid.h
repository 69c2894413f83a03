#pragma once
// Tape-time arithmetic of the volume editor. All times are minutes held as text in
// the volume record; a film recorded at long play ("LP") uses half its playing
// time of tape. The free time that the save stores is written with "." as
// decimal separator, so that it reads back as written on any system.
#include "core/fel.h"
#include "core/volympost.h"

#include <QString>
#include <optional>

namespace editor {

// Minutes as hours and minutes "hh:mm" (135 gives "02:15"). The seconds are
// rounded to the even neighbour first. A time of 24 hours or more keeps its
// hours ("25:05"); a negative time gets a minus sign before the text of its size.
QString timmar_och_minuter(double minuter);

// A text read the way the editor reads a time: its leading number ("12 min" 12,
// "abc" 0), "." as decimal point.
double läs_minuter(const QString& text);

// Whether the bought flag counts as set: shown checked unless it is numeric 0.
bool köpfilm_ikryssad(const Värde& köpfilm);

// The free-time computation of the save: empty playing times of films 1 to
// filmantal become "0" in the record; the free time is the tape length minus the
// films' playing times (half for LP), or "0" when the tape length is not above 0
// or a film had no playing time. Stored as a plain number with "." decimals.
void beräkna_ledigtid(volympost& v);
// The same sum without storing the free time (empty playing times still become
// "0"): the number the click on the free-time label reports.
double räkna_ledigtid(volympost& v);
// A number of minutes as the record stores it: whole numbers without decimals,
// others with "." ("132.5").
QString minuttext(double minuter);

// The free-time label after a volume has been loaded.
struct Ledigtidsetikett {
    QString text;          // "Ledig tid: 00:45  =  45 min. i SP." or "Ledig tid: Ej beräknat"
    bool röd = false;      // a stored free time below 0
    bool ej_beräknat = false;
};
Ledigtidsetikett ledigtidsetikett(const volympost& v, bool ignorera_köpfilm);

// What a click on the label says before the recomputed number: the reason the
// time is not computed, or the warning of a negative time; empty when nothing.
QString ledigtid_förklaring(const Ledigtidsetikett& etikett, const volympost& v, bool ignorera_köpfilm);

// Start and stop positions of film `slot` (0-based) on the tape: the sum of the
// playing times before it and that sum plus its own, as "hh:mm". Nothing when any
// film up to it has no playing time or the time 0.
struct Start_stopp {
    QString start, stopp;
};
std::optional<Start_stopp> start_stopp_förslag(const volympost& v, int slot);

// Text filters of the time boxes: characters other than these are removed.
QString speltid_filter(const QString& text);      // digits, ":" and ","
QString start_stopp_filter(const QString& text);  // digits and ":"
// The tape length: its first 4 characters, then digits and the first "." (a
// second one would make the length no number for the main list and the
// overview).
QString bandlängd_filter(const QString& text);
// The tape length the record takes from the box text: the text when it sorts
// after "0", otherwise "0".
QString bandlängd_värde(const QString& filtrerad);

// Leaving the playing-time box: an empty text becomes "0"; "h:mm" and "h,mm"
// become minutes (1:30 gives 90, 2,15 gives 135). Throws Fel 13 for a part that is
// no number ("1:" or ":30"); the caller leaves the text as typed then.
QString tolka_speltid(const QString& text);
// The playing-time label: "= " and "hh:mm" of the time, "= 00:00" for an empty
// time. Throws Fel 13 when the text is no number.
QString speltidsetikett(const QString& filmtid);

// What leaving the playing-time box says of a time it cannot convert: the time
// in plain words first, then the error's number and description.
QString speltid_felmeddelande(const QString& speltid, const Fel& fel);

// The playing times as the save writes them. An entry in hours and minutes
// ("1:30", "2,15") of any film slot becomes minutes, as leaving the box makes
// it; other texts stay as they are. The slot (0-based) of the first entry that
// cannot be converted (":30", "1:", "1,"), whose text is then left as typed,
// or nothing when every time can be written. The volume reader turns a stored
// time with ":" into minutes itself and refuses the file when it cannot, so no
// such entry may reach the file.
std::optional<int> speltider_i_minuter(volympost& v);
// The message of a save refused for that time: the film and the field in
// plain words, and how a time is written.
QString oläslig_speltid_meddelande(int slot, const filmpost& f);

} // namespace editor
