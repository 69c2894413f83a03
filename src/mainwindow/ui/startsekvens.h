#pragma once
// The main window's start-up: the splash, the folders of a first run, the
// settings applied to the window's parts, the start film list chosen and loaded;
// and the window's place, kept on the free area of its screen.
#include <QObject>
#include <QString>

class frmmain;
class Huvudlayout;
class Huvudmenyer;
class Inforamar;
class Verktygsrader;
enum class Startresultat;

class Startsekvens : public QObject {
    Q_OBJECT
public:
    // Built last: the start-up works on every other part.
    explicit Startsekvens(frmmain& f);

    // The start-up of the whole program; `argument` is the command-line film
    // list name (empty without one).
    Startresultat Form_Load(const QString& argument);
    void flytta_standardmapp();
    // Applies the program settings and chooses and loads the start film list.
    void open_setup();
    // Moves the window, and makes it smaller, as little as needed to keep it with
    // its frame on the free area of its screen.
    void håll_på_skärmen();

    // The command-line film list name until the start list is chosen.
    QString kommandorad;

private:
    void välj_startlista();
    void öppna_startlista(const QString& namn);
    // Gives the window the place and outer size in twips (a negative or missing
    // place centres it), kept on the free area of the screen it lands on.
    void placera_fönstret(double vänster, double topp, double bredd, double höjd);
    // The main list's row pictures by the marker choice bildikontyp (0 to 3):
    // pictures, none, lent.
    void sätt_radikoner(int bildikontyp);

    frmmain& m_f;
    Huvudlayout& m_layout;
    Huvudmenyer& m_menyer;
    Verktygsrader& m_verktyg;
    Inforamar& m_ramar;
};
