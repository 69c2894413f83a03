#pragma once
// Which names the program takes, kind by kind, and what a one-line text is.
// Every window and operation that lets the user name something (a film list, a
// person list, a person, a saved search, a column preset, a picture) asks
// namnfel() before it creates or renames anything, so the kinds keep one set of
// rules: a name never holds a line break, and a name that becomes a file or
// folder name stays one name that the folder's listing shows.
#include <QString>

namespace namnregler {

enum class Namnslag {
    Filmlista,    // a folder of Filmer, also stored in setup.ini as the start list
    Personlista,  // a folder of Pers
    Person,       // the file <name in lower case>.skd of a person list
    Sökning,      // the file <name>.search of the folder Search
    Kolumnval,    // a name line of kolumnval.ini
    Bild,         // a picture file's name in a picture folder
};

// Film lists. The name is the one typed, with trailing blanks and dots dropped.
inline const QString k_filmlista_ogiltigt =
    QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte innehålla / eller \\, "
                   "inte börja med en punkt och inte innehålla styrtecken.");
inline const QString k_filmlista_tomt =
    QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte bestå av bara blanksteg och punkter.");
inline const QString k_filmlista_för_långt =
    QStringLiteral("Namnet är för långt för en filmlista! Välj ett kortare namn.");
inline const QString k_filmlista_citat =
    QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte innehålla citattecken (\"), "
                   "som inställningarna inte kan spara.");

// Persons and person lists.
inline const QString k_otillåtna_tecken = QStringLiteral("\"?/\\:|*<>");
inline const QString k_person_ändelse = QStringLiteral(".skd");
inline const QString k_person_tomt = QStringLiteral("Namnet får inte vara tomt.");
inline const QString k_person_punkt = QStringLiteral("Namnet får inte börja med en punkt.");
inline const QString k_person_för_långt = QStringLiteral("Namnet är för långt.");

// Saved searches.
inline const QString k_sökning_ändelse = QStringLiteral(".search");
inline const QString k_sökning_ogiltigt =
    QStringLiteral("Namnet kan inte användas för en sparad sökning! Det blir ett filnamn och får därför inte "
                   "innehålla / eller \\, inte börja med en punkt och inte innehålla styrtecken.");
inline const QString k_sökning_för_långt =
    QStringLiteral("Namnet är för långt för en sparad sökning! Välj ett kortare namn.");

// Column presets.
inline const QString k_kolumnval_bindestreck = QStringLiteral("Du kan tyvärr inte använda bindestreck (-) i detta namn!");
inline const QString k_kolumnval_styrtecken =
    QStringLiteral("Namnet kan inte användas för en inställning! Det får inte innehålla radbrytningar eller andra styrtecken.");

// Pictures.
inline const QString k_bild_inget_efternamn = QStringLiteral("Filen har inget 'efternamn' (Jpg, Gif, Bmp...)!");
inline const QString k_bild_kan_inte_använda = QStringLiteral("Kan inte använda denna fil:\n");
inline const QString k_bild_ogiltigt_filnamn =
    QStringLiteral("Ogiltigt filnamn. Ange namnet med bokstäver och/eller siffror.");

// Why `namn` cannot name a thing of that kind, as the message to show; empty
// when it can. An empty name is each caller's own answer (most say nothing),
// except for the kinds whose message names it (film list, person, person list).
// Every kind refuses a line break and any other control character.
QString namnfel(Namnslag slag, const QString& namn);

// The characters of a film list's folder name the program can use at all: not
// empty, no "/", "\" or control character, no leading dot. An existing film
// list is held to this alone (namnfel() asks more of a new name).
bool filmlistmapp_namn(const QString& namn);

// A picture's file name without its suffix rule: one file name (not "." or
// "..", no folder separator, double quote or control character, at most 255
// bytes). A picture renamed in its folder keeps to this.
bool ett_bildfilnamn(const QString& namn);

// The first character a person's or a person list's name may not hold (one of
// k_otillåtna_tecken or a control character, line breaks included); QChar() when
// none. Its message: the character as tecknets_namn() names it and " är ett
// otillåtet tecken." ("? är ett otillåtet tecken.", "En radbrytning är ett
// otillåtet tecken.").
QChar otillåtet_tecken(const QString& text);
QString otillåtet_tecken_text(QChar c);

// Whether a character shows as something of its own in a message: not a control,
// format, separator or combining character, half a surrogate pair or one that
// has no glyph (a plain space does not show either).
bool synligt_tecken(QChar c);
// A character as a message names it: itself when it shows, else in words: "en
// radbrytning", "en tabb", "ett blanksteg", or "tecknet med koden N" (N the
// character's code in decimal).
QString tecknets_namn(QChar c);
// The character inside a sentence: "tecknet ?" when it shows, else as
// tecknets_namn() names it ("en tabb").
QString tecknet(QChar c);

// A control character, or a line or paragraph separator: what no name holds.
bool styrtecken(QChar c);
// A character that breaks a line: CR, LF, vertical tab, form feed, next line,
// the line and the paragraph separator.
bool radbrytning(QChar c);
// A one-line text: each line break (CR LF counted once) becomes one space.
QString en_rad(const QString& text);

// How a settings file holds a path or a name it stores.
enum class Lagring {
    Post,  // a quoted text of a record file (setup.ini, egenskaper.ini, the zip backup's settings)
    Rad,   // a line of a file of one value a line (the export, print, statistics and backup windows' settings)
};
// Where the first character of `text` stands that such a file cannot give back
// as it was (a line break in either form, a double quote in a record, half a
// surrogate pair, what the file's encoding would not keep); -1 when the file
// reads back exactly `text`. A path or a name is stored only when this is -1:
// stored as another text it would name another folder, file or list.
qsizetype ej_lagringsbart(const QString& text, Lagring form = Lagring::Post);
bool lagras_i_inställning(const QString& text, Lagring form = Lagring::Post);
// Why `text` cannot be stored, as the message to show; empty when it can.
// `vad` names it at the start of the sentence ("Sökvägen", "Filmlistan"):
// "Sökvägen ''/a/b"c/'' kan inte sparas i inställningarna, som inte kan hålla
// tecknet "." The caller adds what the user may do instead.
QString lagringsfel(const QString& vad, const QString& text, Lagring form = Lagring::Post);

} // namespace namnregler
