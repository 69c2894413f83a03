#pragma once
// The notes window the main list opens on a double click: the notes of the
// selected volume, of all its films (read-only), or of the selected film with its
// picture buttons. It works on a copy of the volume read for it and writes that
// copy back to the file it was read from, so it never shows or stores another
// volume than the one chosen.
#include "core/volympost.h"

#include <QDialog>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmedit_notes : public QDialog {
    Q_OBJECT
public:
    // What the text belongs to: the volume's notes, the notes of every film
    // (read-only, nothing stored), or one film's notes.
    enum class Vad { Volym, AllaFilmer, Film };

    explicit frmedit_notes(QWidget* förälder = nullptr);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtnotes = nullptr;
    std::array<QPushButton*, 3> cmdbild{};  // "Bild 1" to "Bild 3", hidden
    QPushButton* cmdok = nullptr;
    QPushButton* cmdavbryt = nullptr;

    // Prepares the window for a volume read from `sökväg`. `filmnummer` (1 to 20)
    // names the film for Vad::Film.
    void förbered(Vad vad, const volympost& v, const QString& sökväg, int filmnummer = 0);

    void cmdok_Click();
    void cmdavbryt_Click();
    void cmdbild_Click(int k, Qt::KeyboardModifiers tangenter);

    const volympost& volym() const { return m_volym; }

private:
    volympost m_volym;
    QString m_sökväg;
    QString m_visad_text;
    Vad m_vad = Vad::Volym;
    int m_filmnummer = 0;
};
