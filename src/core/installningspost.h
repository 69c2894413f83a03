#pragma once
// The program settings record: 62 fields in the order of setup.ini, and the
// build's web addresses. One instance lives in the application object; the
// settings window edits it and every other part of the program reads it. Reading and writing setup.ini is the settings
// subsystem's work.
#include <QString>

struct inställningspost {
    // Design size and place of the main window, in twips.
    static constexpr float k_designhöjd = 7185;
    static constexpr float k_designbredd = 12120;
    static constexpr float k_designvänster = -1;  // -1: centred at first start
    static constexpr float k_designtopp = -1;

    QString versionsmärke = QStringLiteral("4.0");
    qint16 uppstart = 1;
    QString uppstart_sökväg = QStringLiteral("lbluppstart_sökväg");
    QString uppstart_lista = QStringLiteral("Standard");
    qint16 maximerad = 0;
    float fönsterhöjd = k_designhöjd;
    float fönsterbredd = k_designbredd;
    float fönstervänster = k_designvänster;
    float fönstertopp = k_designtopp;
    qint16 teckensize = 0;
    QString teckensnitt = QStringLiteral("(Standard)");
    qint16 fettext = 0;
    qint16 bakgrundsfärg = 0;
    qint16 textfärg = 0;
    bool filmlista_gridlines = false;
    bool filmlista_trackselect = false;
    qint16 listläge = 2;
    // One "True"/"False" flag per entry of the copy-choice list, joined by "-";
    // no entry chosen until a settings file is read.
    QString kopieringsval = QStringLiteral(
        "False-False-False-False-False-False-False-False-False-False-False-False-False-False-False");
    qint16 aktivera_ljud = 0;
    bool nummerbetyg = true;
    qint16 ignorera_ledig_tid = 0;
    bool tidformat_min = true;
    qint16 backuppåminnelse = 1;
    qint16 statusbardatum = 1;
    qint16 statusbartid = 1;
    qint16 storbokstav = 0;
    bool visa_inforuta = true;
    QString bakgrundsbild;
    qint16 använd_originaltitel = 0;
    qint32 sorteringsordning = 0;
    qint16 sorteringskolumn = 0;
    qint16 the_a = 0;
    qint16 ritabildauto = 0;
    qint16 hoppatillrättfilm = 0;
    bool toolbarcaption = false;
    qint16 inledande_versal = 0;
    qint16 dubbelklick = 0;
    qint16 använd_egentitel = 0;
    qint16 autokolumnbredd = 1;
    qint16 avslut_sparahtml = 0;
    qint16 bildikontyp = 0;
    bool visa_tips_vid_start = true;
    bool visabildram = false;
    qint16 bildprogram = 0;
    bool visa_sökfält = false;
    qint16 papperskorgen = 1;
    qint16 combohöjd = 0;
    qint16 nykassettnr = 0;
    bool visa_kolumnval = false;
    QString knapprad_setup;
    bool ensurevisible = false;
    float inforuta_höjd = 795;
    qint16 autobackup = 0;
    QString backupmapp;
    qint16 autobackup_bilder = 0;
    QString autospara_personlista;
    qint16 edit_autosparanamn = 0;
    qint16 edit_autouppdateranamn = 0;
    qint16 autosparanamn_original = 0;
    qint32 bildram_under = 1;
    bool visapersonram = false;
    qint16 autocomplete = 1;

    // The program's web site (scheme and host, no trailing "/"), where the
    // version check looks for the newest version, its home page and the maker's
    // e-mail address. Settings of the build, not stored in setup.ini.
    QString webbplats = QStringLiteral("https://kinovalvet.example.org");
    QString hemsida = QStringLiteral("https://kinovalvet.example.org/");
    QString epost = QStringLiteral("support@kinovalvet.example.org");

    bool operator==(const inställningspost&) const = default;
};
