#pragma once
// The volume record and its file NNNN.flm: 807 values, the marker, 26 volume
// values and 20 film slots of 39 values each.
#include "postfil.h"
#include <QString>
#include <array>

inline const QString k_volymmärke = QStringLiteral("Kinovalvet600");
constexpr int k_max_filmer = 20;
constexpr int k_volymvärden = 807;

struct filmpost {
    QString filmtitel, skådespelare, regissör, manus, musik, producent, historia, klippare;
    QString år, filmtid, kategori, kategori2;
    qint16 betyg = 0;
    QString övrigt, slogan, övrigt2;
    qint16 hastighet = 0;
    QString ljud, bildformat, köpdatum, seddatum, orginaltitel, studio, land;
    QString dialogspråk, textspråk, färgfilm, starttid, stopptid, nyckelord, länkar;
    QString bildsökväg1, bildsökväg2, bildsökväg3;
    QString videokvalitet, åldersgräns, artikelnr, filmlänk;

    bool operator==(const filmpost&) const = default;
};

struct volympost {
    QString versionsmärke;
    QString arkivnr;
    Värde köpfilm;
    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till, utlånaddatum, utlånad_återlämning, anteckningar;
    QString kostnad, filmformat, filmövrigt, egen_titel, ledigtid;
    QString valfri1, valfri2, valfri3, valfri4, valfri5, valfri6, valfri7, valfri8;
    qint16 valfri9 = 0;
    qint16 valfri10 = 0;
    QString inköpsställe, omslagstyp;
    std::array<filmpost, k_max_filmer> film;

    bool operator==(const volympost&) const = default;
};

// What a read found.
enum class Volymstatus {
    Aktuell,     // the current format: the record holds the volume
    AnnatFormat  // another marker: only versionsmärke was replaced
};

// "0000" form of a volume number and the file name NNNN.flm.
QString volymnummer_text(int nr);
QString volymfilnamn(int nr);

namespace Module3 {
// Reads a volume file into `post`. A file of another format only replaces the
// marker. Throws Fel (53/76 missing, 62 truncated, 13 not a number, 6 overflow,
// 9 film count outside 0 to 20, refused as soon as it is read; the record's
// film count is then 0).
Volymstatus läs_volymfil(volympost& post, const QString& sökväg);
// Reads only the head of a volume file into `post`: the marker, the archive
// number, the bought flag and the film count, the rest of the record left as
// it was. It is the first step of läs_volymfil, so a file whose head fails
// here fails the whole read with the same error, and a file the whole read
// takes gives the same head here.
Volymstatus läs_volymhuvud(volympost& post, const QString& sökväg);
// The same on the shared record.
Volymstatus läs_volymfil(const QString& sökväg, int volymnr = 0);

// The file's 807 values for a record (the marker is always the current one).
QString volymfil_innehåll(const volympost& post);
// Writes the shared record atomically, then makes the automatic backup copy.
// A failure is shown in the common error box with the writer's own message and
// returned as false; the old file stays whole.
bool spara_volymfil(const QString& sökväg, int volymnr = 0);
bool spara_volymfil(volympost& post, const QString& sökväg);
// The write of spara_volymfil alone: the file replaced whole, no message and no
// backup copy, so it may run on any thread. Throws Fel.
void skriv_volymfil(const volympost& post, const QString& sökväg);
// The message spara_volymfil shows for a write that failed.
void visa_volymfil_skrivfel(const Fel& fel, const QString& sökväg);
} // namespace Module3

namespace Module1 {
// Resets every field but the marker to an empty volume with one film.
void töm_volympost(volympost& post);
void töm_volympost();
// Empties the film slots [från, till) as töm_volympost() leaves them.
void töm_filmplatser(volympost& post, int från, int till);
} // namespace Module1
