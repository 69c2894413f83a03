#pragma once
// The program settings record: 62 fields in the order of setup.ini, and the
// build's web addresses. The one record lives in the settings object
// (core/installningar.h), which changes it through setters that announce each
// change; every part of the program reads it as app().inställningar. Reading
// and writing setup.ini is the settings subsystem's work.
#include <QString>

// Every field of setup.ini, once, in file order: X(type, name, default, rule).
// The rule names how settings/setupfil.cpp reads the field's value and writes
// it back (a check box 0/1, an option index below n, a truth value, a number, a
// text; the tom_ rules keep the field when a later version's value is empty);
// the struct below, the setters and the file's field table all expand from it,
// so a field is added, moved or given a new default here alone.
#define KV_INSTALLNINGAR(X) \
    X(QString, versionsmärke, QStringLiteral("4.0"), märke)                   \
    X(qint16, uppstart, 1, val<2>)                                            \
    X(QString, uppstart_sökväg, QStringLiteral("lbluppstart_sökväg"), reserverad)\
    X(QString, uppstart_lista, QStringLiteral("Standard"), text)              \
    X(qint16, maximerad, 0, heltal)                                           \
    X(float, fönsterhöjd, k_designhöjd, tal)                                  \
    X(float, fönsterbredd, k_designbredd, tal)                                \
    X(float, fönstervänster, k_designvänster, tal)                            \
    X(float, fönstertopp, k_designtopp, tal)                                  \
    X(qint16, teckensize, 0, val<4>)                                          \
    X(QString, teckensnitt, QStringLiteral("(Standard)"), text)               \
    X(qint16, fettext, 0, kryss)                                              \
    X(qint16, bakgrundsfärg, 0, val<17>)                                      \
    X(qint16, textfärg, 0, val<17>)                                           \
    X(bool, filmlista_gridlines, false, påslaget)                             \
    X(bool, filmlista_trackselect, false, påslaget)                           \
    X(qint16, listläge, 2, listläge)                                          \
    X(QString, kopieringsval, k_inga_kopieringsval, kopieringsval)            \
    X(qint16, aktivera_ljud, 0, kryss)                                        \
    X(bool, nummerbetyg, true, första_om_sant)                                \
    X(qint16, ignorera_ledig_tid, 0, kryss)                                   \
    X(bool, tidformat_min, true, första_om_sant)                              \
    X(qint16, backuppåminnelse, 1, kryss)                                     \
    X(qint16, statusbardatum, 1, kryss)                                       \
    X(qint16, statusbartid, 1, kryss)                                         \
    X(qint16, storbokstav, 0, kryss)                                          \
    X(bool, visa_inforuta, true, sanning)                                     \
    X(QString, bakgrundsbild, {}, text)                                       \
    X(qint16, använd_originaltitel, 0, kryss)                                 \
    X(qint32, sorteringsordning, 0, heltal)                                   \
    X(qint16, sorteringskolumn, 0, heltal)                                    \
    X(qint16, the_a, 0, kryss)                                                \
    X(qint16, ritabildauto, 0, kryss)                                         \
    X(qint16, hoppatillrättfilm, 0, kryss)                                    \
    X(bool, toolbarcaption, false, sanning)                                   \
    X(qint16, inledande_versal, 0, kryss)                                     \
    X(qint16, dubbelklick, 0, val<4>)                                         \
    X(qint16, använd_egentitel, 0, kryss)                                     \
    X(qint16, autokolumnbredd, 1, kryss)                                      \
    X(qint16, avslut_sparahtml, 0, kryss)                                     \
    X(qint16, bildikontyp, 0, bildikon)                                       \
    X(bool, visa_tips_vid_start, true, sanning)                               \
    X(bool, visabildram, false, sanning)                                      \
    X(qint16, bildprogram, 0, kryss)                                          \
    X(bool, visa_sökfält, false, sanning)                                     \
    X(qint16, papperskorgen, 1, tom_kryss)                                    \
    X(qint16, combohöjd, 0, tom_kryss)                                        \
    X(qint16, nykassettnr, 0, nykassett)                                      \
    X(bool, visa_kolumnval, false, sanning)                                   \
    X(QString, knapprad_setup, {}, text)                                      \
    X(bool, ensurevisible, false, tom_sanning)                                \
    X(float, inforuta_höjd, 795, tom_tal)                                     \
    X(qint16, autobackup, 0, tom_kryss)                                       \
    X(QString, backupmapp, {}, tom_text)                                      \
    X(qint16, autobackup_bilder, 0, tom_kryss)                                \
    X(QString, autospara_personlista, {}, tom_text)                           \
    X(qint16, edit_autosparanamn, 0, tom_kryss)                               \
    X(qint16, edit_autouppdateranamn, 0, tom_kryss)                           \
    X(qint16, autosparanamn_original, 0, tom_kryss)                           \
    X(qint32, bildram_under, 1, bildram)                                      \
    X(bool, visapersonram, false, sanning)                                    \
    X(qint16, autocomplete, 1, kryss)

// Settings of the build, not stored in setup.ini: the program's web site
// (scheme and host, no trailing "/"), where the version check looks for the
// newest version, its home page and the maker's e-mail address.
#define KV_BYGGINSTALLNINGAR(X)                                                 \
    X(QString, webbplats, QStringLiteral("https://kinovalvet.example.org"), ingen)   \
    X(QString, hemsida, QStringLiteral("https://kinovalvet.example.org/"), ingen)    \
    X(QString, epost, QStringLiteral("support@kinovalvet.example.org"), ingen)

// One name per field, for the settings object's change signal.
enum class Installning {
#define KV_INSTALLNING_NAMN(typ, namn, standard, regel) namn,
    KV_INSTALLNINGAR(KV_INSTALLNING_NAMN) KV_BYGGINSTALLNINGAR(KV_INSTALLNING_NAMN)
#undef KV_INSTALLNING_NAMN
};

struct inställningspost {
    // Design size and place of the main window, in twips.
    static constexpr float k_designhöjd = 7185;
    static constexpr float k_designbredd = 12120;
    static constexpr float k_designvänster = -1;  // -1: centred at first start
    static constexpr float k_designtopp = -1;
    // The copy choices (kopieringsval): one "True"/"False" flag per entry of the
    // copy-choice list, joined by "-"; no entry chosen until a settings file is
    // read.
    static inline const QString k_inga_kopieringsval = QStringLiteral(
        "False-False-False-False-False-False-False-False-False-False-False-False-False-False-False");

#define KV_INSTALLNING_FALT(typ, namn, standard, regel) typ namn = standard;
    KV_INSTALLNINGAR(KV_INSTALLNING_FALT)
    KV_BYGGINSTALLNINGAR(KV_INSTALLNING_FALT)
#undef KV_INSTALLNING_FALT

    bool operator==(const inställningspost&) const = default;
};
