#pragma once
// The links tab of the editor's film page: the list of the film's links, the
// hidden holder of their value, and the buttons to add, open, change, remove
// and fetch a file. The rows shown and what the user asks of them go through
// the methods and signals below.
#include <QWidget>

class Postbindning;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

class Lankflik : public QWidget {
    Q_OBJECT
public:
    Lankflik();

    // Binds the links to the film shown.
    void bind(Postbindning& b);
    // The film's links as the film holds them, stored into the film shown when
    // replaced; `varde_andrat` follows every change.
    QString värde() const;
    void sätt_värde(const QString& värde);
    // The rows the list shows, and the one chosen (-1 none).
    void visa_länkar(const QStringList& rader);
    QStringList länkar() const;
    int vald_länk() const;
    void välj_länk(int rad);
    // The link typed to be added and its description.
    QString ny_länk() const;
    QString ny_beskrivning() const;
    void sätt_ny_länk(const QString& länk);
    void töm_ny_länk();
    // From now on the page shows the rows to type a new link beneath the list and
    // signals what the user asks of the list: Enter in the link moves on to its
    // description, Enter there adds it; Delete and Enter on the list remove and
    // open the chosen link, a right click changes it.
    void ta_emot_länkar();

Q_SIGNALS:
    void varde_andrat();
    void laggtill_begard();
    void oppna_begard();
    void andra_begard();
    void tabort_begard();
    void hamta_fil_begard();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    QListWidget* listlänkar = nullptr;
    QLineEdit* lbllänkar = nullptr;  // hidden holder of the links
    QPushButton* cmdlänkar_läggtill = nullptr;
    QPushButton* cmdlänkar_öppna = nullptr;
    QPushButton* cmdlänk_ändra = nullptr;
    QPushButton* cmdlänk_tabort = nullptr;
    QPushButton* cmdlänk_hämta = nullptr;
    // The rows beneath the list (there once the links are taken on).
    QLineEdit* txtlänk = nullptr;
    QLineEdit* txtlänkbeskrivning = nullptr;

private:
    QHBoxLayout* m_rad = nullptr;
};
