#pragma once
// The persons tab of the editor's film page: the cast and the six credit
// fields, and the buttons to the person lists and the internet lookup. Others
// reach the cast and credits, the names collected and the buttons through the
// methods and signals below.
#include "sidbygge.h"

#include <QWidget>
#include <optional>

class Postbindning;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Personflik : public QWidget {
    Q_OBJECT
public:
    explicit Personflik(redigerarsidor::Etiketter& lbl);

    // Binds the cast and credit fields to the film shown.
    void bind(Postbindning& b);
    // The seven credit fields as shown (cast first), line breaks as stored.
    QStringList kreditfält() const;
    // The cast text as shown (a line break between lines).
    QString rollista() const;
    // Replaces the cast text; it is stored into the film shown as typing is.
    void sätt_rollista(const QString& text);
    // The credit field of a data field as shown (16 the cast, 17 the director, 18
    // the script, 19 the music, 40 the producer, 51 the story, 52 the editor);
    // nothing for another number.
    std::optional<QString> kredit(int datafält) const;
    // Replaces what a credit field holds (numbered as `kredit`); stored into the
    // film shown as typing is. Another number does nothing.
    void sätt_kredit(int datafält, const QString& text);
    // The names last collected from the credit fields, and a new collection.
    QStringList insamlade_namn() const;
    void visa_insamlade_namn(const QStringList& namn);
    // The tooltip of the cast field's label.
    void sätt_rollistans_etikettips(const QString& tips);
    // The buttons that hand the names to the person lists follow the commands
    // of the person lists that serve them.
    void följ_namnkommandon();

Q_SIGNALS:
    // The buttons: the credits' names into the person lists by the settings,
    // the names collected to the name import, the persons of the film shown.
    void namn_till_personlistorna();
    void namn_till_namnimporten();
    void personbilder_begarda();

public:

    QPlainTextEdit* txtskådespelare = nullptr;
    QLineEdit* txtregissör = nullptr;
    QLineEdit* txtmanus = nullptr;
    QLineEdit* txtmusik = nullptr;
    QLineEdit* txtproducent = nullptr;
    QLineEdit* txthistoria = nullptr;
    QLineEdit* txtklippare = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* cmdläggtillnamn = nullptr;
    QPushButton* cmdläggtillnamn_auto = nullptr;
    QPushButton* cmdpersbilder = nullptr;
    QPushButton* cmdimdb = nullptr;
    QListWidget* namnlista_export = nullptr;  // hidden: the names last collected

private:
    QLabel* m_rollisteetikett = nullptr;
};
