#pragma once
// The editor's film page: the film's title, original title, playing time, year
// and overview, and its tabs "Generellt", "Personer", "Arkiv", "Bilder",
// "Länkar", "Handling" and "Anteckningar". The persons, pictures and links tabs
// are classes of their own. The page lays out its controls and binds them to
// the film shown (the rating and speed with their empty entry, the start and
// stop times filtered as typed); what others need of it, the title and the
// film links, it offers as methods and signals.
#include "sidbygge.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Bildflik;
class Postbindning;
class Lankflik;
class Personflik;

class Filmsida : public QWidget {
    Q_OBJECT
public:
    explicit Filmsida(redigerarsidor::Etiketter& lbl);

    Personflik& personer() const { return *m_personer; }
    Bildflik& bilder() const { return *m_bilder; }
    Lankflik& länkar() const { return *m_länkar; }

    // Binds the page's fields, its tabs' included, to the film shown.
    void bind(Postbindning& b);

    // The title and original title as shown.
    QString filmtitel() const;
    QString originaltitel() const;

    // The film links of the film shown: the value the film holds ("0007 - 3 -
    // Title|" an entry), and the entries the drop-down shows.
    QString filmlänkvärde() const;
    // Replaces the value; stored into the film shown, and `filmlankvarde_andrat`
    // follows (also when it is the same text).
    void sätt_filmlänkvärde(const QString& värde);
    void visa_filmlänkar(const QStringList& rader);
    QStringList filmlänkar() const;
    // The entry chosen in the drop-down; empty while none is.
    QString vald_filmlänk() const;

Q_SIGNALS:
    void filmlankvarde_andrat();
    // The buttons: jump to the film chosen, empty the links, edit the links, and
    // "Tips!" beside the list fields.
    void filmlank_folj_begard();
    void filmlankar_tom_begard();
    void filmlankar_redigera_begard();
    void listtips_begarda();

public:

    QLineEdit* txtfilmtitel = nullptr;
    QLineEdit* txtorginaltitel = nullptr;
    QLineEdit* txtfilmtid = nullptr;
    QLabel* lblspeltid = nullptr;
    QLineEdit* txtår = nullptr;
    QLabel* lblsummering = nullptr;
    QPlainTextEdit* txtsummering = nullptr;
    QPushButton* cmdimdb2 = nullptr;
    QTabWidget* SSTab_film = nullptr;
    // tab 0 "Generellt"
    QComboBox* txtstudio = nullptr;
    QComboBox* txtland = nullptr;
    QComboBox* txtdialogspråk = nullptr;
    QComboBox* txttextspråk = nullptr;
    QComboBox* comboljud = nullptr;
    QComboBox* combobildformat = nullptr;
    QComboBox* combofärgfilm = nullptr;
    QComboBox* txtnyckelord2 = nullptr;  // keyword picker
    QPlainTextEdit* txtnyckelord = nullptr;
    QPushButton* Command3 = nullptr;     // "Tips!"
    // tab 2 "Arkiv"
    QComboBox* combokategori = nullptr;
    QComboBox* combokategori2 = nullptr;
    QComboBox* combobetyg = nullptr;
    QLineEdit* txtarkivnummer = nullptr;
    QComboBox* combovideokvalitet = nullptr;
    QComboBox* comboåldersgräns = nullptr;
    QComboBox* txtköpdatum = nullptr;
    QComboBox* txtseddatum = nullptr;
    QComboBox* txtstarttid = nullptr;
    QComboBox* txtstopptid = nullptr;
    QComboBox* combohastighet = nullptr;
    QLabel* Label26 = nullptr;
    QComboBox* combolänk = nullptr;
    QPushButton* cmdfilmlänk = nullptr;
    QPushButton* cmdfilmlänkedit = nullptr;
    QPushButton* cmdfilmlänkradera = nullptr;
    QPushButton* cmdstart_stopptid = nullptr;  // hidden
    QLineEdit* lblfilmlänk = nullptr;          // hidden holder of the film links
    // tab 5 "Handling"
    QPlainTextEdit* txtövrigt = nullptr;
    QLineEdit* txtslogan = nullptr;
    // tab 6 "Anteckningar"
    QPlainTextEdit* txtövrigt2 = nullptr;

private:
    QWidget* flik_generellt(redigerarsidor::Etiketter& lbl);
    QWidget* flik_arkiv(redigerarsidor::Etiketter& lbl);
    QWidget* flik_handling(redigerarsidor::Etiketter& lbl);
    QWidget* flik_anteckningar();
    Personflik* m_personer = nullptr;
    Bildflik* m_bilder = nullptr;
    Lankflik* m_länkar = nullptr;
};
