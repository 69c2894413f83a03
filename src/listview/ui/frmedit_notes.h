#pragma once
// The notes window: a larger modal box for one note text.
//
// The main list opens it on a double click: the notes of the selected volume, of
// all its films (read-only), or of the selected film with its picture buttons. It
// then works on a copy of the volume read for it and OK writes a changed text
// into that copy and back to the file it was read from, so it never shows or
// stores another volume than the one chosen.
//
// The editor opens it on its volume notes or on the plot text of the film shown;
// OK then hands the text to the editor, which puts it into its box.
//
// OK turns double quotes into apostrophes first (record files hold none). The
// box gives a sentence its capital while the user types, when the setting asks
// for it. Created for each opening and destroyed when it closes.
#include "core/volympost.h"

#include <QDialog>
#include <array>
#include <functional>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmedit_notes : public QDialog {
    Q_OBJECT
public:
    // What the text belongs to: the volume's notes, the notes of every film
    // (read-only, nothing stored), one film's notes, or a box of the editor.
    enum class Vad { Volym, AllaFilmer, Film, Redigeraren };

    explicit frmedit_notes(QWidget* förälder = nullptr);

    QLabel* Label1 = nullptr;                 // the heading, set by the opener
    QPlainTextEdit* txtnotes = nullptr;
    std::array<QPushButton*, 3> cmdbild{};    // "Bild 1" to "Bild 3", hidden
    QPushButton* Command1 = nullptr;          // "&OK"
    QPushButton* Command2 = nullptr;          // "&Avbryt", also Esc
    QPushButton* cmdcitat = nullptr;          // hidden: the quote replacement

    // Prepares the window for a volume read from `sökväg`. `filmnummer` (1 to 20)
    // names the film for Vad::Film.
    void förbered(Vad vad, const volympost& v, const QString& sökväg, int filmnummer = 0);
    // Prepares an opening from the editor: caption, heading and text; OK hands
    // the text to `ta_emot`.
    void från_redigeraren(const QString& rubrik, const QString& etikett, const QString& text,
                          std::function<void(const QString&)> ta_emot);

    void Command1_Click();
    void Command2_Click();
    void cmdcitat_Click();
    void cmdbild_MouseDown(int k, Qt::KeyboardModifiers tangenter);

    // The text as the box holds it, line breaks CR LF.
    QString text() const;
    const volympost& volym() const { return m_volym; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    volympost m_volym;
    QString m_sökväg;
    Vad m_vad = Vad::Volym;
    int m_filmnummer = 0;
    std::function<void(const QString&)> m_ta_emot;
};

namespace listview {
// The capital after a full stop in a note box, for a key about to be typed into
// it (the setting storbokstav decides).
void stor_bokstav_i_ruta(QPlainTextEdit* ruta, const QKeyEvent* k);
} // namespace listview
