#include "frmedit_notes.h"

#include "listview/anteckningar.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "platform/meddelanden.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmedit_notes::frmedit_notes(QWidget* förälder) : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmedit_notes"));
    setWindowTitle(QStringLiteral("Anteckningar"));
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont fet = Label1->font();
    fet.setBold(true);
    Label1->setFont(fet);
    txtnotes = new QPlainTextEdit(this);
    txtnotes->setObjectName(QStringLiteral("txtnotes"));
    cmdok = new QPushButton(QStringLiteral("OK"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdavbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    cmdavbryt->setObjectName(QStringLiteral("cmdavbryt"));

    auto* knappar = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        cmdbild[k] = new QPushButton(QStringLiteral("Bild %1").arg(k + 1), this);
        cmdbild[k]->setObjectName(QStringLiteral("cmdbild%1").arg(k));
        cmdbild[k]->setAutoDefault(false);
        cmdbild[k]->hide();
        knappar->addWidget(cmdbild[k]);
        connect(cmdbild[k], &QPushButton::clicked, this,
                [this, k] { cmdbild_Click(k, QApplication::keyboardModifiers()); });
    }
    knappar->addStretch();
    knappar->addWidget(cmdok);
    knappar->addWidget(cmdavbryt);

    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label1);
    allt->addWidget(txtnotes, 1);
    allt->addLayout(knappar);

    connect(cmdok, &QPushButton::clicked, this, &frmedit_notes::cmdok_Click);
    connect(cmdavbryt, &QPushButton::clicked, this, &frmedit_notes::cmdavbryt_Click);
    resize(520, 420);
    Module1::centrera_fönster(this);
}

void frmedit_notes::förbered(Vad vad, const volympost& v, const QString& sökväg, int filmnummer)
{
    m_vad = vad;
    m_volym = v;
    m_sökväg = sökväg;
    m_filmnummer = filmnummer;
    txtnotes->setReadOnly(false);
    for (QPushButton* b : cmdbild)
        b->hide();
    QString text;
    switch (vad) {
    case Vad::Volym:
        text = v.filmövrigt;
        break;
    case Vad::AllaFilmer:
        text = listview::alla_filmers_anteckningar(v);
        txtnotes->setReadOnly(true);
        break;
    case Vad::Film:
        if (filmnummer >= 1 && filmnummer <= k_max_filmer) {
            const filmpost& f = v.film[size_t(filmnummer - 1)];
            text = f.övrigt;
            const QString* bilder[3] = {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3};
            for (int k = 0; k < 3; ++k)
                cmdbild[k]->setVisible(!bilder[k]->isEmpty());
        }
        break;
    }
    m_visad_text = text;
    txtnotes->setPlainText(text);
}

void frmedit_notes::cmdok_Click()
{
    const QString text = txtnotes->toPlainText();
    if (text.contains(u'"')) {
        app().meddelanden().msgbox(QStringLiteral("Texten får inte innehålla citattecken (\")."), ui::Knappar::OK,
                                   ui::Ikon::Utrop);
        return;
    }
    // Only a changed text of the volume or of one film is stored, and only into the
    // volume this window was opened for.
    if (!txtnotes->isReadOnly() && text != m_visad_text && !m_sökväg.isEmpty()) {
        try {
            if (m_vad == Vad::Volym)
                m_volym.filmövrigt = text;
            else if (m_vad == Vad::Film && m_filmnummer >= 1 && m_filmnummer <= k_max_filmer)
                m_volym.film[size_t(m_filmnummer - 1)].övrigt = text;
            if (!Module3::spara_volymfil(m_volym, m_sökväg))
                return;  // the writer has reported it; the window stays open
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Film, anteckningar"));
            return;
        }
    }
    accept();
}

void frmedit_notes::cmdavbryt_Click()
{
    txtnotes->setReadOnly(false);
    reject();
}

void frmedit_notes::cmdbild_Click(int k, Qt::KeyboardModifiers tangenter)
{
    if (m_filmnummer < 1 || m_filmnummer > k_max_filmer || k < 0 || k > 2)
        return;
    const filmpost& f = m_volym.film[size_t(m_filmnummer - 1)];
    const QString värde = k == 0 ? f.bildsökväg1 : k == 1 ? f.bildsökväg2 : f.bildsökväg3;
    if (värde.isEmpty())
        return;
    try {
        Module2::visa_helbild_vid_klick(bildmapp::filmbild(värde), f.filmtitel, tangenter);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Film, anteckningar"));
    }
}
