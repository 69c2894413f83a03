/*
 * Ties edit widgets to string fields of the current volume record, or of the film in it that is
 * shown. Any change of a bound widget reaches lagra, which writes the record, calls the owner's
 * change callback and then runs the widget's own follow-up. Typed text first or also passes the
 * quote and capital rules, which rewrite the widget and so cause another store. Two counters tell
 * the handlers who is at work: m_kod while sätt_text sets a field, m_i_regel while a rule does.
 */
#include "postbindning.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/ui/enradsfalt.h"
#include "editor/redigerartext.h"
#include "editor/textregler.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// The owner is the QObject parent and deletes this object with itself. The three functions are
// called without a check, so none may be empty.
Postbindning::Postbindning(QObject* ägare, std::function<int()> filmplats, std::function<void()> volym_ändrad,
                           std::function<void()> film_ändrad)
    : QObject(ägare), m_filmplats(std::move(filmplats)), m_volym_ändrad(std::move(volym_ändrad)),
      m_film_ändrad(std::move(film_ändrad))
{
}

// A binding has one of its two member pointers set, here the volume's; lagra chooses the record by
// which one is not null.
void Postbindning::volym(QWidget* kontroll, QString volympost::* fält, Regler r, Val v)
{
    bind({kontroll, fält, nullptr, r, v});
}

void Postbindning::film(QWidget* kontroll, QString filmpost::* fält, Regler r, Val v)
{
    bind({kontroll, nullptr, fält, r, v});
}

// Changes the record and reports it, but does not refresh the widgets.
void Postbindning::ändra_volym(const std::function<void(volympost&)>& ändring)
{
    ändring(app().aktuell_volympost);
    m_volym_ändrad();
}

void Postbindning::ändra_film(const std::function<void(filmpost&)>& ändring)
{
    // A film place outside the array is clamped: -1 changes film 0, and a place too high changes
    // the last film.
    ändring(app().aktuell_volympost.film[size_t(qBound(0, m_filmplats(), k_max_filmer - 1))]);
    m_film_ändrad();
}

void Postbindning::filtrera(QLineEdit* ruta, QString (*filter)(const QString&))
{
    const QString text = ruta->text();
    const QString rent = filter(text);
    if (rent == text)
        return;
    // Read before setText, which moves the cursor to the end. With "12a3", the cursor at 3 and the
    // letter filtered out, one character is gone and the cursor lands at 2, still before the 3.
    const int markör = ruta->cursorPosition();
    const int borta = int(text.size() - rent.size());
    ruta->setText(rent);  // stores through the change handler
    ruta->setCursorPosition(qBound(0, markör - borta, int(rent.size())));
}

void Postbindning::efter_lagring(QWidget* kontroll, std::function<void()> gör)
{
    m_efter.insert(kontroll, std::move(gör));
}

QString Postbindning::text_i(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
        // Line breaks are stored as CR LF, as the files hold them.
        QString text = t->toPlainText();
        text.replace(u'\n', QStringLiteral("\r\n"));
        return text;
    }
    return QString();
}

// While sätt_text is filling this very field the text it was given counts, not what the widget
// made of it.
QString Postbindning::visad_text(const QWidget* w) const
{
    return m_kod > 0 && w == m_kodfält ? m_kodtext : text_i(w);
}

void Postbindning::sätt_text(QWidget* w, const QString& text)
{
    // The change handler stores the text as given, not as the field shows it
    // (a box of several lines shows CR LF as one line break).
    const QPointer<QWidget> förra_fält = m_kodfält;
    const QString förra_text = m_kodtext;
    m_kodfält = w;
    m_kodtext = text;
    ++m_kod;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A box that is not editable can only choose among its entries; a text not found gives
        // index -1, no choice.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        // Compared with CR LF line breaks on both sides. An equal text is not set again, which
        // leaves the cursor and the undo history alone.
        if (text_i(t) != text)
            t->setPlainText(text);
    }
    --m_kod;
    m_kodfält = förra_fält;
    m_kodtext = förra_text;
}

void Postbindning::sätt_utan_regler(QWidget* w, const QString& text)
{
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        ++m_i_regel;
        c->setEditText(text);
        --m_i_regel;
    }
}

void Postbindning::bind(const Bindning& b)
{
    m_bindningar.push_back(b);
    // The lambdas outlive this call and b refers to the caller's temporary, so they capture a
    // copy.
    const Bindning kopia = b;
    // A field of one line holds one line: a pasted line break is a space.
    if (auto* e = qobject_cast<QLineEdit*>(b.kontroll)) {
        enradsfält(e);
        connect(e, &QLineEdit::textChanged, this, [this, kopia] { lagra(kopia); });
        // textEdited comes from the user's editing and not from setText, so text set by the
        // program is not put through the rules.
        if (b.regler != Regler::Inga)
            connect(e, &QLineEdit::textEdited, this, [this, kopia] { tillämpa_regler(kopia.kontroll, kopia.regler); });
    } else if (auto* c = qobject_cast<QComboBox*>(b.kontroll)) {
        enradsfält(c);
        connect(c, &QComboBox::editTextChanged, this, [this, kopia] { lagra(kopia); });
        if (b.regler != Regler::Inga && c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::textEdited, this,
                    [this, kopia] { tillämpa_regler(kopia.kontroll, kopia.regler); });
        connect(c, &QComboBox::activated, this, [this, kopia] { listval(kopia); });
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(b.kontroll)) {
        // This widget has no textEdited signal, so the counters stand in for it: rules are skipped
        // while sätt_text or a rule is changing the text. The store happens either way.
        connect(t, &QPlainTextEdit::textChanged, this, [this, kopia] {
            if (kopia.regler != Regler::Inga && m_kod == 0 && m_i_regel == 0)
                tillämpa_regler(kopia.kontroll, kopia.regler);
            lagra(kopia);
        });
    }
}

void Postbindning::lagra(const Bindning& b)
{
    const QString text = visad_text(b.kontroll);
    volympost& v = app().aktuell_volympost;
    if (b.volymfält) {
        v.*(b.volymfält) = text;
        m_volym_ändrad();
    } else if (b.filmfält) {
        v.film[size_t(qBound(0, m_filmplats(), k_max_filmer - 1))].*(b.filmfält) = text;
        m_film_ändrad();
    }
    // Runs last, when the record already holds the new text and the owner has been told.
    if (const auto gör = m_efter.constFind(b.kontroll); gör != m_efter.constEnd())
        (*gör)();
}

void Postbindning::tillämpa_regler(QWidget* w, Regler r)
{
    if (r == Regler::Inga || m_i_regel > 0)
        return;
    QString text = text_i(w);
    int markör = 0;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        markör = e->cursorPosition();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        markör = c->lineEdit()->cursorPosition();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        markör = t->textCursor().position();
    const QString före = text;
    const bool versal = app().inställningar.inledande_versal == 1;
    auto citat = [&] { editor::ersätt_citattecken(text, markör); };
    auto versaler = [&] { editor::inled_med_versal(text, markör, versal); };
    // The remaining case, VersalCitat, sets capitals first and quote marks second.
    if (r == Regler::Citat) {
        citat();
    } else if (r == Regler::CitatVersal) {
        citat();
        versaler();
    } else {
        versaler();
        citat();
    }
    // Setting an unchanged text would only move the cursor.
    if (text == före)
        return;
    // Setting the text raises the change signal again; the raised counter stops the rules from
    // starting over while the new text is still stored.
    ++m_i_regel;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(markör);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(text);
        if (c->lineEdit())
            c->lineEdit()->setCursorPosition(markör);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setPlainText(text);
        QTextCursor k = t->textCursor();
        // Keeps the position within the text, as it may have become shorter.
        k.setPosition(qMin(markör, int(text.size())));
        t->setTextCursor(k);
    }
    --m_i_regel;
}

void Postbindning::listval(const Bindning& b)
{
    auto* c = qobject_cast<QComboBox*>(b.kontroll);
    if (!c)
        return;
    if (b.val == Val::MedRegler) {
        tillämpa_regler(c, b.regler);
    } else if (b.val == Val::EgetCitat && !c->currentText().isEmpty()) {
        const QString utan = editor::utan_citattecken(c->currentText());
        if (utan != c->currentText())
            sätt_utan_regler(c, utan);
    }
    // Stores even when the chosen entry equals the text already shown, where no change signal
    // comes.
    lagra(b);
}

void Postbindning::citattecken_i_fälten()
{
    // The writer puts an apostrophe for a double quote; the fields show the
    // text as it will read back, whoever put the quote there.
    for (const Bindning& b : m_bindningar) {
        const QString text = visad_text(b.kontroll);
        // Only fields holding the character are set again, and sätt_text stores the replaced text
        // through the change handler.
        if (text.contains(editor::k_felbokstav))
            sätt_text(b.kontroll, editor::utan_citattecken(text));
    }
}
