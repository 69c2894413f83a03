#pragma once
// The pictures tab of the editor's film page: three picture boxes, the name
// labels beneath them that hold the film's picture values, the fetch buttons,
// "Bildegenskaper..." and "Visa/Uppdatera bilder". What a slot shows and what
// the user does with it go through the methods and signals below.
#include <QList>
#include <QUrl>
#include <QWidget>
#include <array>

class Postbindning;
class QLabel;
class QLineEdit;
class QPushButton;

class Bildflik : public QWidget {
    Q_OBJECT
public:
    Bildflik();

    // Binds the name labels to the film's picture values.
    void bind(Postbindning& b);
    // The film's three picture values, as the name labels hold them.
    std::array<QString, 3> värden() const;
    // Writes slot i's value; the editor stores it into the film shown.
    void sätt_värde(int i, const QString& värde);
    // Empties the three boxes (the values stay).
    void töm_rutor();

    // What a slot's box shows: a picture file (shrunk to fit and centred when
    // larger than the box), a text at a place, or nothing; and its tooltip.
    void visa_bild(int i, const QString& fil);
    void visa_text(int i, const QString& text, QPoint punkt);
    void töm_ruta(int i);
    void sätt_tips(int i, const QString& tips);
    // From now on the boxes take clicks and dropped files (each box showing
    // `tips`), and a click on a slot's name is signalled.
    void ta_emot_bilder(const QString& tips);

Q_SIGNALS:
    // A box pressed with the keys held, files dropped on a box (signalled after
    // the drop has ended), a slot's name clicked.
    void bild_klickad(int i, Qt::KeyboardModifiers tangenter);
    void filer_slappta(int i, const QList<QUrl>& filer);
    void namn_klickat(int i);
    // The buttons: fetch a picture into a slot, "Bildegenskaper...",
    // "Visa/Uppdatera bilder".
    void hamta_begard(int i);
    void egenskaper_begarda();
    void visning_begard();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

public:

    std::array<QLabel*, 3> filmbild{};
    std::array<QLineEdit*, 3> lblbildsökväg{};
    std::array<QPushButton*, 3> cmdhämtabild{};
    QPushButton* Command8 = nullptr;       // "Bildegenskaper..."
    QPushButton* cmdvisabilder = nullptr;  // "Visa/Uppdatera bilder"
};
