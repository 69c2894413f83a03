#pragma once
// The notes window: a larger modal box for one note text. The editor opens it on
// the volume notes or the plot text of the film shown, and OK puts the text back
// into the editor's box. The main list opens it on a volume read for it alone (the
// volume's notes, the plot texts of all its films read-only, or one film's plot
// text with its picture buttons), and OK writes a changed text into that volume's
// file, the one it was read from.
//
// Created for each opening and destroyed when it closes.
#include "core/volympost.h"

#include <QDialog>
#include <array>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmedit_notes : public QDialog {
    Q_OBJECT
public:
    explicit frmedit_notes(QWidget* förälder = nullptr);

    QLabel* Label1 = nullptr;                 // the heading
    QPlainTextEdit* txtnotes = nullptr;
    QPushButton* Command1 = nullptr;          // "&OK"
    QPushButton* Command2 = nullptr;          // "&Avbryt"
    std::array<QPushButton*, 3> cmdbild{};    // "Bild 1" to "Bild 3", hidden
    QPushButton* cmdcitat = nullptr;          // hidden: the quote replacement

    // What OK does with the text.
    enum class Mål {
        Redigeraren,  // into the editor's box (volume notes or plot text)
        Volym,        // the volume's notes, then its file
        AllaFilmer,   // nothing (read-only)
        Film          // one film's plot text, then the volume's file
    };

    // Prepares an opening from the editor: caption, heading and text.
    void från_redigeraren(const QString& rubrik, const QString& etikett, const QString& text);
    // Prepares an opening from the main list for the volume `v` read from
    // `sökväg` (volume number `volymnr` as the list shows it); `film` (1 to 20)
    // names the film for Mål::Film.
    void från_huvudlistan(Mål mål, const volympost& v, const QString& sökväg, const QString& volymnr, int film = 0);

    void Command1_Click();
    void Command2_Click();
    void cmdcitat_Click();
    void cmdbild_MouseDown(int k, Qt::KeyboardModifiers tangenter);

    Mål mål() const { return m_mål; }
    // The text as the box holds it, line breaks CR LF.
    QString text() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    Mål m_mål = Mål::Redigeraren;
    volympost m_volym;
    QString m_sökväg;
    int m_film = 0;
};

namespace editor {

// Capital after a full stop in a note box, for a key about to be typed into it.
void stor_bokstav_i_ruta(QPlainTextEdit* ruta, const QKeyEvent* k);

// The main list's double click for notes: 1 the selected volume's notes, 2 the
// plot texts of all its films, 3 the selected film's plot text (detailed list
// only). The volume is read from the current film list into a record of its own;
// one that cannot be read, or is of an older format, is not shown.
void visa_anteckningar_från_huvudlistan(int val);

} // namespace editor
