#pragma once
// Data-field settings of the current film list: the user's titles of the 56 data
// fields and editor tabs (fälttitlar), which editor fields are shown
// (fältsynlighet, 49 flags) and which editor elements are shown
// (elementsynlighet, 21 flags). Each film list keeps them in setup_datafield.ini.
//
// Every part of the program that names a data field reads the title by number:
//     fälttitel(20)            -> "Kategori" unless the user renamed it
// The settings live in one application-owned store, app().del<Datafalt>(); the
// data-field window edits it, and every change is told at once through the
// store's signals to every window that shows a title or a flag (the data-field
// window, the main list's headers, the editor).
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

constexpr int k_antal_fälttitlar = 56;
constexpr int k_antal_fältflaggor = 49;
constexpr int k_antal_elementflaggor = 21;
inline const QString k_datafältmärke = QStringLiteral("500");
inline const QString k_datafältfil = QStringLiteral("setup_datafield.ini");

// Title fields that cannot be edited in the simple editing mode: their content has
// a meaning the program computes with.
constexpr std::array<int, 11> k_låsta_titlar = {1, 3, 6, 7, 22, 26, 27, 28, 29, 30, 31};
bool titel_låst(int datafältsnummer);

// The default title of each data field.
const std::array<QString, k_antal_fälttitlar>& standardtitlar();

// The title number a field flag belongs to (-1 for flag 45, the film-number
// selector, which has no title).
int titel_för_fältflagga(int k);

// The settings of one film list as stored. Flags: 1 shown, 0 hidden.
struct datafältspost {
    QString versionsmärke = k_datafältmärke;
    std::array<qint16, k_antal_fältflaggor> fältsynlighet{};
    std::array<qint16, k_antal_elementflaggor> elementsynlighet{};
    std::array<QString, k_antal_fälttitlar> fälttitlar;

    // Every field and element shown, the default titles.
    static datafältspost standard();
    bool operator==(const datafältspost&) const = default;
};

// The four lines of setup_datafield.ini (without line ends).
QStringList datafält_rader(const datafältspost& post);

// What changed in the store.
enum class Datafältändring { Titel, Fältflagga, Elementflagga };

// The store: the data-field settings in effect. Created with the defaults.
class Datafalt : public QObject {
    Q_OBJECT
public:
    Datafalt();

    const datafältspost& post() const { return m_post; }
    const QString& titel(int n) const { return m_post.fälttitlar.at(n); }
    qint16 fältflagga(int k) const { return m_post.fältsynlighet.at(k); }
    qint16 elementflagga(int k) const { return m_post.elementsynlighet.at(k); }

    // Each setter changes one value and, when it really changed, tells the other
    // windows. A title never holds "~" (the file's separator: it becomes "-") nor a
    // line break (a blank), and an empty title becomes a single blank. Of the four
    // volume tabs (element flags 0..3) and of the seven film tabs (8, 12, 13, 15,
    // 16, 17, 20) one always stays shown: hiding the last one leaves it shown.
    // The setters return the value the store holds afterwards.
    QString sätt_titel(int n, const QString& text);
    qint16 sätt_fältflagga(int k, qint16 värde);
    qint16 sätt_elementflagga(int k, qint16 värde);

    // Reset (the button "Sätt standard..."): default titles, then every flag on.
    // Nothing is written.
    void återställ();

    // Load the settings of the current film list (the reload switch chkuppdatera):
    // the defaults while the editor's "Datafältinställningar på/av" is off or when
    // the film list has no file; nothing changes when the file carries another
    // marker; an unreadable file or a flag that is not a number gives the defaults.
    // A short line leaves the later flags on and the later titles as they were.
    void ladda();

    // Writes setup_datafield.ini of the current film list atomically and makes the
    // automatic backup copy. Throws Fel.
    void spara() const;

    // The editor's menu item "Datafältinställningar på/av": checked at every start,
    // never saved. The editor toggles it and calls ladda().
    bool på = true;

    // The data-field window closed (saved or not): redigering_klar().
    void meddela_redigering_klar() { Q_EMIT redigering_klar(); }

Q_SIGNALS:
    // The data-field window closed; lists built from the titles (the main
    // list's sort drop-down) are refilled.
    void redigering_klar();
    // A title (by datafältsnummer), a field flag or an element flag (by number)
    // changed.
    void titel_andrad(int nr);
    void faltflagga_andrad(int nr);
    void elementflagga_andrad(int nr);

private:
    void meddela(Datafältändring slag, int nr);
    datafältspost m_post;
};

// The title of data field n (0..55) in effect.
const QString& fälttitel(int datafältsnummer);

namespace valuelists {
// Reloads the data-field settings for the current film list; called by the main
// list's reload when the current film list has changed, by the import of another
// list's settings and by the editor's on/off menu command.
void ladda_datafält();
} // namespace valuelists
