#include "forloppsruta.h"

#include "core/app.h"
#include "core/volymvandring.h"

#include <QPushButton>

Förloppsruta::Förloppsruta(QWidget* förälder, const QString& text) : QProgressDialog(förälder)
{
    setObjectName(QStringLiteral("förloppsruta"));
    setWindowTitle(förälder ? förälder->windowTitle() : QString());
    setLabelText(text);
    cmdavbryt = new QPushButton(QStringLiteral("Avbryt"));
    cmdavbryt->setAutoDefault(false);
    setCancelButton(cmdavbryt);
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(1000);
    setAutoClose(false);
    setAutoReset(false);
    setRange(0, 0);
    connect(this, &QProgressDialog::canceled, this, [] { app().avbryt_begärt = true; });
    app().avbryt_begärt = false;
}

Förloppsruta::~Förloppsruta() { app().avbryt_begärt = false; }

std::function<bool(qint32, qint32)> Förloppsruta::framsteg()
{
    const Volymvandring::Framsteg vanlig = avbryt_vid_begäran();
    return [this, vanlig](qint32 klara, qint32 totalt) {
        if (maximum() != totalt)
            setMaximum(totalt);
        setValue(klara);
        return vanlig(klara, totalt);
    };
}
