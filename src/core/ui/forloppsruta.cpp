/*
 * Shows the progress of a long run and turns a cancel into the shared flag app().avbryt_begärt.
 * The constructor clears that flag and starts the clock; the run then calls the function from
 * framsteg() at its steps, which moves the bar, opens the box when due and passes on the answer of
 * the usual progress callback.
 */
#include "forloppsruta.h"

#include "core/app.h"
#include "core/volymvandring.h"

#include <QKeyEvent>
#include <QPushButton>
#include <limits>

namespace {
constexpr qint64 k_väntan_ms = 1000;
}

Förloppsruta::Förloppsruta(QWidget* förälder, const QString& text) : QProgressDialog(förälder)
{
    setObjectName(QStringLiteral("förloppsruta"));
    setWindowTitle(förälder ? förälder->windowTitle() : QString());
    setLabelText(text);
    // The box's own button, renamed: a button of our own would give the box a
    // second Esc shortcut beside its first, and the two would cancel each other.
    setCancelButtonText(QStringLiteral("Avbryt"));
    cmdavbryt = findChild<QPushButton*>();
    cmdavbryt->setAutoDefault(false);
    setWindowModality(Qt::WindowModal);
    // The box opens from framsteg() alone, never from its own timer.
    setMinimumDuration(std::numeric_limits<int>::max());
    setAutoClose(false);
    setAutoReset(false);
    // The range 0 to 0 gives a busy bar until the first step reports a total.
    setRange(0, 0);
    connect(this, &QProgressDialog::canceled, this, [] { app().avbryt_begärt = true; });
    if (förälder)
        förälder->installEventFilter(this);
    app().avbryt_begärt = false;
    m_tid.start();
}

Förloppsruta::~Förloppsruta() { app().avbryt_begärt = false; }

std::function<bool(qint32, qint32)> Förloppsruta::framsteg()
{
    const Volymvandring::Framsteg vanlig = avbryt_vid_begäran();
    return [this, vanlig](qint32 klara, qint32 totalt) {
        if (maximum() != totalt)
            setMaximum(totalt);
        // On a modal box setValue() may run pending events, so a click on "Avbryt" can set the
        // flag before vanlig answers below.
        setValue(klara);
        if (!isVisible() && m_undan == 0 && m_tid.elapsed() >= k_väntan_ms)
            show();
        return vanlig(klara, totalt);
    };
}

void Förloppsruta::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Cancel)) {
        reject();
        return;
    }
    QProgressDialog::keyPressEvent(e);
}

void Förloppsruta::reject() { Q_EMIT canceled(); }

bool Förloppsruta::eventFilter(QObject* o, QEvent* e)
{
    if (o == parent() && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel)) {
        Q_EMIT canceled();
        // Swallowed, so that the same Esc does not also reach the window's own handling.
        return true;
    }
    return QProgressDialog::eventFilter(o, e);
}

Förloppsruta::Undan::Undan(Förloppsruta* ruta) : m_ruta(ruta)
{
    if (!m_ruta)
        return;
    // A count rather than a flag, so nested Undan objects keep the box away until the last has
    // gone.
    ++m_ruta->m_undan;
    m_ruta->hide();
}

Förloppsruta::Undan::~Undan()
{
    if (m_ruta)
        --m_ruta->m_undan;
}
