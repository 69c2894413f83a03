#pragma once
// The load of the main list as plain work: the volumes of a film list (or of the
// selection) read through the volume walk, turned into rows, their films and
// overdue loans counted, three-digit file names made four-digit, and every
// failure named. The list view runs it and shows what it returns; an older
// volume file stops it so that the view can hand over to the conversion.
#include "listrader.h"

#include "core/volymvandring.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

struct Fel;

namespace listview {

// The older volume files the conversion could not take, each as it was then:
// its size and time of change. The load passes such a file over, without a row
// and without handing it to the conversion again, for as long as it stays as it
// was; a file that changed (or was replaced) is an older file like any other.
// Only a file whose own content could not be converted is kept for every
// later load. A file that failed because it could not be written (its folder
// or its copy in OLD) is fine in itself: it is passed over by the one load
// that follows the run, whose report named it, and offered again after that,
// so no volume stays out of the list for a cause the user may have mended.
class Konverteringsminne {
public:
    // Remembers the file as it is now (full path); a file that is gone is not
    // remembered.
    void minns(const QString& sökväg);
    // The same for the next load alone (ta_till_laddning()).
    void minns_till_nästa_laddning(const QString& sökväg);
    // Whether the file is there and unchanged since it was remembered.
    bool känner_igen(const QString& sökväg) const;
    // What a load passes over: every file remembered; the files remembered
    // for the next load alone are forgotten here.
    Konverteringsminne ta_till_laddning();

private:
    struct Avtryck {
        qint64 storlek = 0;
        QDateTime ändrad;
        bool en_laddning = false;  // remembered for the next load alone
    };
    void minns(const QString& sökväg, bool en_laddning);
    QHash<QString, Avtryck> m_filer;
};

// What the load reads besides the volumes: all of it is given, nothing is
// looked up while the volumes are read.
struct Laddningsval {
    Radinställningar rader;
    // Today as "yyyy-MM-dd": a return date up to and including it is overdue.
    QString idag;
    QLocale locale;
    // Whether an older volume file stops the load for the conversion; without
    // it the file gives no row and is named among the failures.
    bool konvertering = false;
    // Older files the conversion failed on: passed over without a word, since
    // the conversion has named them.
    Konverteringsminne misslyckade;
};

// What one volume read by the walk gives the list: the films its selection
// entry flags when a selection entry named it, else every film. It depends on
// nothing but its arguments, so it may run wherever the volume was read.
struct Volymbidrag {
    enum class Slag {
        Rader,  // the current format: rows and counts
        Äldre,  // an older format, for the conversion
        Annat,  // any other marker: nothing
    };
    Slag slag = Slag::Rader;
    std::vector<Listrad> rader;
    qint32 filmer = 0;      // films shown (selection flags applied)
    bool försenad = false;  // a return date that has come, lent or not
};
Volymbidrag volymens_bidrag(const Volymplats& plats, const volympost& v, Volymstatus status,
                            const Laddningsval& val);

// What a step of the load returns.
struct Laddningsresultat {
    // The rows built by this step, in walk order; the next step's rows follow them.
    std::vector<Listrad> rader;
    // Totals of the load so far.
    qint32 antal = 0;       // entries of the source, also those that gave no row or were not reached
    qint32 filmer = 0;
    qint32 försenade = 0;   // volumes with an overdue loan
    bool avbruten = false;  // the progress callback cancelled the load
    // The load stopped at this older file for the conversion (empty when it
    // ran to its end or was cancelled).
    QString konvertera;
    // Files the walk could not read, in walk order; then the load's own steps
    // that failed (renames, older files without the conversion, a conversion
    // that failed), in the order met.
    QList<Vandringsfel> läsfel;
    QStringList stegfel;

    // One line per failure, read failures first; empty when nothing failed.
    QString felrapport() const;
    QStringList felrader() const;
};

class Filmlistladdning {
public:
    // The volume files of one folder, in the order given (the list view's listing);
    // a file named by three digits is renamed to four once the walk has passed it.
    static Filmlistladdning filmlista(const QString& mapp, const QStringList& filer, Laddningsval val);
    // The volumes named by selection entries in that folder, in entry order.
    static Filmlistladdning urval(const QString& mapp, const QStringList& urvalsrader, Laddningsval val);

    qint32 antal() const { return m_vandring.antal(); }

    // Walks on from where the previous step ended: to the end, to a cancel, or
    // to an older file the conversion is to take. `framsteg` gets the entries
    // done and the total of the whole load, also in a later step.
    Laddningsresultat kör(const Volymvandring::Framsteg& framsteg = {});
    // The conversion could not take the file the last step stopped at: the
    // failure is named and the next step goes on past that file.
    void konvertering_misslyckades(const Fel& f);
    // The conversion was declined for the file the last step stopped at: the
    // next step goes on past it and passes over every later older file, without
    // a row and without naming it.
    void gå_förbi_äldre();

private:
    Filmlistladdning(Volymvandring vandring, bool urval, Laddningsval val);
    void byt_namn(qint32 till);

    Volymvandring m_vandring;
    bool m_urval = false;
    Laddningsval m_val;
    qint32 m_nästa = 0;     // the entry the next step starts at
    qint32 m_omdöpta = 0;   // entries before this one were considered for a rename
    bool m_förbi_äldre = false;
    Laddningsresultat m_summa;  // totals and failures; its rows stay empty
};

} // namespace listview
