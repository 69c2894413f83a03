#pragma once
// The program's version and release date as the about box and the version check
// show them, and the version check's reading of the published version.
//
// A version text is the major, minor and revision numbers written one after the
// other (6.1.0 gives "610"); the program's web site publishes the newest one in
// /program/kinovalvet_version.txt. Published and running versions are compared
// as numbers, so "1000" is newer than "610".
#include <QString>

namespace programversion {

// This build.
int major();
int minor();
int revision();
// The release date of this build, "yyyy-mm-dd".
QString utgivningsdatum();

// "610" for 6.1.0.
QString versionstext(int major, int minor, int revision);
// "6.10" for 6.1.0 and "6.012" for 6.0.12.
QString visad_version(int major, int minor, int revision);
// The about box's version text: an empty first line, "Version: 6.10", a line
// break and "Datum: " with the release date.
QString om_text(int major, int minor, int revision, const QString& datum);

} // namespace programversion

namespace versionskontroll {

inline const QString k_tmpfil = QStringLiteral("_version.tmp");
QString tmpfil();

// Where the version text and the information page lie on the web site.
QString versionsfil_adress(const QString& webbplats);
QString infosida_adress(const QString& webbplats);

// "Aktuell version: 6.10".
QString aktuell_text(int major, int minor, int revision);

// The published version from the downloaded text: its first line up to a comma,
// without surrounding spaces and double quotes. Throws Fel 62 when the text holds
// no value and Fel 13 when the value is not a whole number written in digits.
QString läs_värde(const QString& text);

// Whether the published version text is newer than the running one, both read
// as whole numbers of any length.
bool är_nyare(const QString& publicerad, const QString& aktuell);

// How a version text is shown: the last two digits are minor and revision, the
// digits before them the major number ("611" gives "6.11", "1000" gives
// "10.00"); a text of one or two digits shows its first character, "." and its
// last two characters ("7" gives "7.7").
QString visningstext(const QString& värde);

// The result line: "Nyaste version: " and the shown version, followed by
// " (du har den senaste versionen)" when it is not newer.
QString resultattext(const QString& värde, bool nyare);
// The result line when nothing could be downloaded.
QString misslyckad_text();

} // namespace versionskontroll
