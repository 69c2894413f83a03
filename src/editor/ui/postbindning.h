#pragma once
// How the editor's pages bind their fields to the record: each page names its
// fields and the values of the volume or of the film shown they hold, with the
// text rules typing applies. A change of a bound field is stored into the record
// at once and marks the volume or the film as changed; the program writes into a
// field with `sätt_text`, which the typing rules leave alone.
#include "core/volympost.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

class Postbindning : public QObject {
public:
    // The rules typing applies to a field, in the order named: double quotes
    // become apostrophes, and each word (or the first) takes a capital.
    enum class Regler { Inga, Citat, CitatVersal, VersalCitat };
    // What picking a list entry does: store it, apply the rules first, or drop
    // the entry's double quotes first.
    enum class Val { Lagra, MedRegler, EgetCitat };

    // `filmplats` gives the slot of the film shown; `volym_ändrad` and
    // `film_ändrad` mark a change.
    Postbindning(QObject* ägare, std::function<int()> filmplats, std::function<void()> volym_ändrad,
                 std::function<void()> film_ändrad);

    // Binds a field (a line, a drop-down or a box of several lines) to a value
    // of the volume or of the film shown. A line or a drop-down's line takes a
    // line break as a space (core/ui/enradsfalt.h).
    void volym(QWidget* kontroll, QString volympost::* fält, Regler r, Val v = Val::Lagra);
    void film(QWidget* kontroll, QString filmpost::* fält, Regler r, Val v = Val::Lagra);
    // A change of the volume that no text field carries (a check box): made in
    // the record and marked.
    void ändra_volym(const std::function<void(volympost&)>& ändring);
    // A change of the film shown that no text field carries: made and marked.
    void ändra_film(const std::function<void(filmpost&)>& ändring);
    // Keeps what a filter lets through of what the user typed or pasted into a
    // box, the caret where it was; the box's change handler stores it. A value
    // the program shows (read from the file) is kept as stored.
    static void filtrera(QLineEdit* ruta, QString (*filter)(const QString&));
    // What follows the storing of a field's value.
    void efter_lagring(QWidget* kontroll, std::function<void()> gör);

    // The field's text as stored (line breaks as CR LF).
    static QString text_i(const QWidget* w);
    // Sets a field's text as the program does: the caret stands at 0, so the
    // typing rules do not act; the change handler stores the value as given.
    void sätt_text(QWidget* w, const QString& text);
    // Applies the rules to the field whose text changed, whatever has the focus.
    void tillämpa_regler(QWidget* w, Regler r);
    // Sets a drop-down's text with no rule acting on it.
    void sätt_utan_regler(QWidget* w, const QString& text);
    // Every bound field holding a double quote gets the apostrophe the file will hold.
    void citattecken_i_fälten();

private:
    struct Bindning {
        QWidget* kontroll = nullptr;
        QString volympost::* volymfält = nullptr;
        QString filmpost::* filmfält = nullptr;
        Regler regler = Regler::Inga;
        Val val = Val::Lagra;
    };
    void bind(const Bindning& b);
    void lagra(const Bindning& b);
    void listval(const Bindning& b);
    QString visad_text(const QWidget* w) const;

    std::function<int()> m_filmplats;
    std::function<void()> m_volym_ändrad;
    std::function<void()> m_film_ändrad;
    std::vector<Bindning> m_bindningar;
    QHash<const QWidget*, std::function<void()>> m_efter;
    int m_kod = 0;                // > 0 while the program sets a field
    QPointer<QWidget> m_kodfält;  // the field the program sets, and its text
    QString m_kodtext;
    int m_i_regel = 0;            // > 0 while a rule rewrites a field
};
