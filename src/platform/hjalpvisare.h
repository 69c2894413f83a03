#pragma once
// The program's help: a folder of HTML topic pages, one page a keyword
// ("<keyword>.html"), with a contents page (index.html), an index of all
// keywords and a search over the pages' text.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace hjalp {
// The folder of help pages: $KV_HELP_DIR, else "help" beside the program,
// else ../share/kinovalvet/help. Empty when none exists.
QString hjälpmapp();
// Every keyword that has a page, sorted.
QStringList nyckelord(const QString& mapp);
// A keyword's page name: a "/" (which no file name holds) becomes "-", so the
// topic "Lägg till/Ta bort filmlista" is the page "Lägg till-Ta bort filmlista.html".
QString filnamn_för(const QString& nyckelord);
// The page for a keyword (letter case ignored); empty when none.
QString sida_för(const QString& mapp, const QString& nyckelord);
// Keywords whose page text holds every word of the query.
QStringList sök(const QString& mapp, const QString& fråga);
} // namespace hjalp

// The pages of the help viewer's left side.
enum class Hjälpflik { Innehåll, Index, Sök };

class Hjalpvisare : public QDialog {
    Q_OBJECT
public:
    explicit Hjalpvisare(QWidget* parent = nullptr);

    using Flik = Hjälpflik;
    void sätt_mapp(const QString& mapp);
    // Shows the topic; an unknown keyword opens the index with it typed in.
    void visa_ämne(const QString& nyckelord);
    void visa(Flik flik);

    // Shows the viewer and brings it to the front. While a modal dialog is open
    // the viewer is its companion window, so that it takes clicks and keys
    // without the dialog being closed first.
    void visa_fönster();
    // The index and search pages start without the previous word.
    void töm_sökord();

    QString visat_ämne() const { return m_ämne; }
    QTextBrowser* text() const { return m_text; }
    QListWidget* lista() const { return m_lista; }
    QLineEdit* sökfält() const { return m_sök; }
    // Follows a link of the shown page: a page of the help folder is shown here;
    // any other link (web, mail, another file) is passed on as extern_lank.
    void följ_länk(const QUrl& länk);

Q_SIGNALS:
    // A link that is no page of the help, for the program's safe open.
    void extern_lank(const QString& adress);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fyll_lista();
    void lista_vald();
    // Makes the viewer a companion of the topmost modal dialog, or of none.
    void följ_modalt_fönster();

    QString m_mapp;
    QString m_ämne;
    Flik m_flik = Flik::Innehåll;
    QLineEdit* m_sök;
    QListWidget* m_lista;
    QTextBrowser* m_text;
    QPointer<QWidget> m_modalt;  // the dialog the viewer is a companion of
};
