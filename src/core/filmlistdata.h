#pragma once
// The main list's shared state, held apart from the windows so that every part of
// the program reads and writes it directly: the volume files of the current film
// list, the selection entries, the selection switch, the counts and the status
// texts. The list view fills it, the counter and the search write it, the main
// window shows it and follows its signals. The one instance is
// app().del<Filmlistdata>().
#include <QObject>
#include <QString>
#include <QStringList>

// The hidden list of volume files: the "*.flm" files of one folder, sorted by
// name, so in ascending volume number. Pointing it at the folder it already
// shows keeps the last listing; uppdatera() lists the folder anew.
struct Fillista {
    QString mapp;          // with a trailing "/"
    QStringList poster;    // file names, "NNNN.flm"

    void sätt_mapp(const QString& ny_mapp);
    void uppdatera();
    int antal() const { return int(poster.size()); }
};

// The version markers of older volume files, which the conversion turns into
// the current format (the empty marker among them).
bool äldre_versionsmärke(const QString& märke);

class Filmlistdata : public QObject {
    Q_OBJECT
public:
    Filmlistdata();

    Fillista fillista;
    // Selection entries written by the search: four-digit volume number and
    // twenty flags per entry.
    QStringList fillista_urval;
    // 1: the main list shows the selection.
    int chkurval = 0;
    // Caption and tooltip describing the search behind the selection.
    QString lblurval;
    QString lblurval_tooltip;

    // Counts of the last load or recount, and the count line (status panel 1).
    qint32 lblantalkassett = 0;
    qint32 lblantalfilm = 0;
    QString lblfilmlistainfo;
    // Sort description (status panel 2).
    QString lblsortering = QStringLiteral("Sortering: Nummer");

    // Reminder of overdue loans (status panel 6): the count (empty for none),
    // text, tooltip and whether the panel shows.
    QString påminnelse_tag;
    QString påminnelse_text;
    QString påminnelse_tooltip;
    bool påminnelse_synlig = false;

    // While not 0 a switch of film list does not reload the main list; a
    // completed load sets it to 0.
    int laddning_uppskjuten = 0;
    // The film list folder whose own settings were loaded last.
    QString senast_laddad_mapp;
    // True while the main list loads: a second load does not start inside it.
    bool laddar = false;
    // Column of the previous sort (a header click on it reverses the order).
    int förra_sorteringskolumn = 0;

    // The count line in the form of the list load and the recount.
    static QString antalsrad(bool urval, qint32 volymer, qint32 filmer);
    // New counts: both labels and the count line, then antal_andrat().
    void sätt_antal(qint32 volymer, qint32 filmer);
    // New counts with a count line of the caller's.
    void sätt_antal(qint32 volymer, qint32 filmer, const QString& text);

    // Points the list of volume files at a folder and lists it anew; throws Fel
    // 76 when the folder is missing (and changes nothing then).
    void peka_fillista(const QString& mapp);
    // The list of volume files pointed at the current film list
    // (app().aktuell_filmlistmapp) and listed anew: what a walk over the film
    // list's volumes reads.
    QStringList volymfiler();
    // "Urval" is on: the main list shows the selection (walks read its entries).
    bool urval_på() const { return chkurval == 1; }
    // Empties the selection entries.
    void töm_urval() { fillista_urval.clear(); }
    // Turns "Urval" off when it is on; loads nothing.
    void stäng_av_urval();
    // The selected volume has pictures (the toolbar's picture indicator).
    bool markerad_har_bilder = false;
    void sätt_markerad_har_bilder(bool bilder);

    // Tells the listeners that a status text changed.
    void meddela_statusrad() { Q_EMIT statusrad_andrad(); }
    // The film lists' side of a switch (core/filmlistor.h): each emits the signal
    // of the same meaning.
    void meddela_filmlista_växlad(const QString& namn) { Q_EMIT filmlista_vaxlad(namn); }
    void meddela_filmlista_vald(const QString& namn) { Q_EMIT filmlista_vald(namn); }
    void visa_filmlistor(const QStringList& namn, int aktuell) { Q_EMIT filmlistmeny_andrad(namn, aktuell); }

Q_SIGNALS:
    // A count, sort, selection or reminder text changed; the main window copies
    // them into its status bar.
    void statusrad_andrad();
    // The counts changed (load or recount); statusrad_andrad() follows.
    void antal_andrat(qint32 volymer, qint32 filmer);
    // The selected volume's picture indicator changed.
    void bilder_andrade(bool bilder);
    // The current film list became another folder (the list of volume files
    // points there, the selection is empty and off): the main list empties and
    // reloads unless the start-up defers it.
    void filmlista_vaxlad(const QString& namn);
    // A film list was confirmed as the current one, also the one already current
    // (the main window's caption names it).
    void filmlista_vald(const QString& namn);
    // The drop-downs of film lists show these names with entry `aktuell` (the
    // current film list, -1 for none) selected; filling them must not switch
    // film list.
    void filmlistmeny_andrad(const QStringList& namn, int aktuell);
    // The list loads (true) or is done (false): the main window locks and frees
    // its menus, toolbars, drop-downs and picture frame, and hides its status bar.
    void upptagen_andrad(bool upptagen);
};
