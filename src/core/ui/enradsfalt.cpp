#include "enradsfalt.h"

#include "core/namnregler.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

// The line edit applies a validator to every change, typed, pasted or set, and
// takes the text it gives back; so the field never holds a line break, and its
// change signal carries the one-line text only.
class Enradsvalidator : public QValidator {
public:
    Enradsvalidator(QObject* ägare, const QValidator* tidigare) : QValidator(ägare), m_tidigare(tidigare) {}

    State validate(QString& text, int& pos) const override
    {
        const QString en = namnregler::en_rad(text);
        if (en != text) {
            // The caret keeps its place among what is left: CR LF became one space.
            pos -= int(text.left(pos).size() - namnregler::en_rad(text.left(pos)).size());
            text = en;
        }
        return m_tidigare ? m_tidigare->validate(text, pos) : Acceptable;
    }
    void fixup(QString& text) const override
    {
        if (m_tidigare)
            m_tidigare->fixup(text);
    }

private:
    QPointer<const QValidator> m_tidigare;
};

const char* const k_filnamn = "kv_filnamnsfalt";

} // namespace

void enradsfält(QLineEdit* fält)
{
    if (!fält || dynamic_cast<const Enradsvalidator*>(fält->validator()))
        return;
    fält->setValidator(new Enradsvalidator(fält, fält->validator()));
}

void enradsfält(QComboBox* fält)
{
    if (fält && fält->lineEdit())
        enradsfält(fält->lineEdit());
}

void enradiga_fält(QWidget* fönster)
{
    if (!fönster)
        return;
    for (QLineEdit* fält : fönster->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(fält->parent()) && !fält->property(k_filnamn).toBool())
            enradsfält(fält);
}

void filnamnsfält(QLineEdit* fält)
{
    if (fält)
        fält->setProperty(k_filnamn, true);
}
