/*
 * Changes how Qt input boxes treat typed text, by removing a drop-down's completer or by putting a
 * length check in front of a line edit's validator.
 */
#include "talfalt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

class Längdvalidator : public QValidator {
public:
    Längdvalidator(QObject* ägare, int tecken, const QValidator* tidigare)
        : QValidator(ägare), m_tecken(tecken), m_tidigare(tidigare)
    {
    }

    State validate(QString& text, int& pos) const override
    {
        if (text.size() > m_tecken)
            return Invalid;
        // Within the limit the earlier validator decides; without one any text passes, even an
        // empty one.
        return m_tidigare ? m_tidigare->validate(text, pos) : Acceptable;
    }
    void fixup(QString& text) const override
    {
        if (m_tidigare)
            m_tidigare->fixup(text);
    }

private:
    int m_tecken;
    // Not owned: if the earlier validator is destroyed this turns null and only the length check
    // remains.
    QPointer<const QValidator> m_tidigare;
};

} // namespace

void utan_komplettering(QComboBox* val)
{
    // Call this after setEditable(true), which gives the box a new completer.
    if (val && val->isEditable())
        val->setCompleter(nullptr);
}

void högst_tecken(QLineEdit* fält, int tecken)
{
    if (!fält)
        return;
    // No length limit of the box's own: it cuts what is pasted.
    fält->setMaxLength(32767);
    fält->setValidator(new Längdvalidator(fält, tecken, fält->validator()));
}
