#pragma once
// The film list view's shared state, held apart from its widgets so that the
// search, the counters, statistics, printing and the maintenance tools can read
// and write it without the windows: the volume files of the current film list,
// the selection entries, the selection switch, the counts and the status texts.
// The one instance is app().del<Filmlistdata>().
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
    void sätt_antal(qint32 volymer, qint32 filmer);

    // Tells the main window that a status text changed.
    void meddela_statusrad() { Q_EMIT statusrad_andrad(); }

Q_SIGNALS:
    // A count, sort or reminder text changed; the main window copies them into
    // its status bar.
    void statusrad_andrad();
    // The list loads (true) or is done (false): the main window locks and frees
    // its menus, toolbars, drop-downs and picture frame, and hides its status bar.
    void upptagen_andrad(bool upptagen);
};
