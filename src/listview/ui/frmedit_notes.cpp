/*
 * Runs a modal box in which one note text is read or edited. förbered or från_redigeraren fills it
 * and records in m_vad where the text belongs; OK then follows m_vad to the volume file, to the
 * caller's function, or straight to closing. Text enters the box through utan_crlf and leaves it
 * through med_crlf, so OK compares and stores the CR LF form. An event filter on the text box and
 * the picture buttons handles the sentence capital before a key is typed, and opens a picture on a
 * mouse press.
 */
#include "frmedit_notes.h"

#include "listview/anteckningar.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/text.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "core/meddelanden.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmedit_notes::frmedit_notes(QWidget* förälder)
    : QDialog(förälder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmedit_notes"));
    setWindowTitle(QStringLiteral("Anteckningar"));
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont rubrik = Label1->font();
    rubrik.setPointSizeF(9.75);
    Label1->setFont(rubrik);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(p);
    Label1->setWordWrap(true);

    txtnotes = new QPlainTextEdit(this);
    txtnotes->setObjectName(QStringLiteral("txtnotes"));
    txtnotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtnotes->installEventFilter(this);

    auto* knappar = new QHBoxLayout;
    const QIcon bild = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmdbild%1").arg(k));
        b->setIcon(bild);
        b->setToolTip(QStringLiteral("Bild %1").arg(k + 1));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        b->setAutoDefault(false);
        b->hide();
        b->installEventFilter(this);
        cmdbild[size_t(k)] = b;
        knappar->addWidget(b);
    }
    knappar->addStretch(1);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);
    knappar->addWidget(Command1);
    knappar->addWidget(Command2);
    cmdcitat = new QPushButton(this);
    cmdcitat->setObjectName(QStringLiteral("cmdcitat"));
    cmdcitat->hide();

    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label1);
    allt->addWidget(txtnotes, 1);
    allt->addLayout(knappar);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdcitat, &QPushButton::clicked, this, [this] { cmdcitat_Click(); });

    resize(560, 420);
    setFixedSize(size());
    Module1::centrera_fönster(this);
    Module1::töm_volympost(m_volym);
}

QString frmedit_notes::text() const { return Module2::med_crlf(txtnotes->toPlainText()); }

void frmedit_notes::förbered(Vad vad, const volympost& v, const QString& sökväg, int filmnummer)
{
    m_vad = vad;
    m_volym = v;
    m_sökväg = sökväg;
    // Film numbers count from 1 and the array from 0, so film 1 is film[0]. Zero stands for no
    // film: -3 is raised to 0, and a number above k_max_filmer is lowered to it.
    m_filmnummer = qBound(0, filmnummer, k_max_filmer);
    // Read-only mode and picture buttons left from an earlier preparation are undone first; the
    // cases below then turn on only what they need.
    txtnotes->setReadOnly(false);
    for (QPushButton* b : cmdbild)
        b->hide();
    QString text;
    switch (vad) {
    case Vad::Volym:
    case Vad::Redigeraren:
        text = v.filmövrigt;
        break;
    case Vad::AllaFilmer:
        text = listview::alla_filmers_anteckningar(v);
        txtnotes->setReadOnly(true);
        break;
    case Vad::Film:
        if (m_filmnummer >= 1) {
            const filmpost& f = v.film[size_t(m_filmnummer - 1)];
            text = f.övrigt;
            // Button k follows path k: a film with only bildsökväg2 filled shows cmdbild[1], "Bild
            // 2", and the other two stay hidden.
            const QString* bilder[3] = {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3};
            for (int k = 0; k < 3; ++k)
                cmdbild[size_t(k)]->setVisible(!bilder[k]->isEmpty());
        }
        break;
    }
    txtnotes->setPlainText(Module2::utan_crlf(text));
}

// Leaves m_volym, m_sökväg and m_filmnummer as they are, because OK in this mode uses nothing but
// the receiving function.
void frmedit_notes::från_redigeraren(const QString& rubrik, const QString& etikett, const QString& text,
                                     std::function<void(const QString&)> ta_emot)
{
    m_vad = Vad::Redigeraren;
    m_ta_emot = std::move(ta_emot);
    setWindowTitle(rubrik);
    Label1->setText(etikett);
    txtnotes->setReadOnly(false);
    txtnotes->setPlainText(Module2::utan_crlf(text));
}

// The box is refilled only when a quote was found, because setPlainText clears the undo history
// and moves the caret.
void frmedit_notes::cmdcitat_Click()
{
    const QString text = txtnotes->toPlainText();
    QString utan = text;
    utan.replace(u'"', u'\'');
    if (utan != text)
        txtnotes->setPlainText(utan);
}

void frmedit_notes::Command1_Click()
{
    try {
        txtnotes->setReadOnly(false);
        // Must run before the text is fetched, so that the comparison and the stored text both
        // have the apostrophes: "Hej" is kept as 'Hej'.
        cmdcitat_Click();
        const QString ny = text();
        switch (m_vad) {
        case Vad::Redigeraren:
            // Calling an empty std::function throws, so an opening without a receiver just closes.
            if (m_ta_emot)
                m_ta_emot(ny);
            break;
        case Vad::Volym:
        case Vad::Film: {
            // Without a file path or a film number there is nowhere to store the text; the window
            // then closes without writing.
            if (m_sökväg.isEmpty() || (m_vad == Vad::Film && m_filmnummer < 1))
                break;
            QString& värde = m_vad == Vad::Volym ? m_volym.filmövrigt : m_volym.film[size_t(m_filmnummer - 1)].övrigt;
            // Only a changed text is written, and only into the volume it came from.
            if (värde != ny) {
                // The old text is put back if the save fails. Otherwise a second OK would find
                // värde equal to ny, skip the write and close as if the text were stored.
                const QString förra = värde;
                värde = ny;
                if (!Module3::spara_volymfil(m_volym, m_sökväg)) {
                    // Reported by the writer; the text stays here to be kept.
                    värde = förra;
                    return;
                }
            }
            break;
        }
        case Vad::AllaFilmer:
            break;
        }
        accept();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Film, anteckningar"));
    }
}

void frmedit_notes::Command2_Click() { reject(); }

// Cancel, Esc and the window's close box all end here, as QDialog routes the last two through
// reject().
void frmedit_notes::reject()
{
    txtnotes->setReadOnly(false);
    QDialog::reject();
}

// Takes the modifiers from the mouse press, since a button's clicked signal does not carry them;
// they are passed on to the viewer.
void frmedit_notes::cmdbild_MouseDown(int k, Qt::KeyboardModifiers tangenter)
{
    if (m_filmnummer < 1 || k < 0 || k > 2)
        return;
    try {
        const filmpost& f = m_volym.film[size_t(m_filmnummer - 1)];
        const QString värde = k == 0 ? f.bildsökväg1 : k == 1 ? f.bildsökväg2 : f.bildsökväg3;
        if (!värde.isEmpty())
            Module2::visa_helbild_vid_klick(bildmapp::filmbild(värde), f.filmtitel, tangenter);
    } catch (const std::exception&) {
        // The picture viewer reports a picture it cannot show.
    }
}

// Sees a key before the text box does. The event is then passed on, so the box still inserts the
// character itself and a button still reacts to its press.
bool frmedit_notes::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtnotes && e->type() == QEvent::KeyPress)
        listview::stor_bokstav_i_ruta(txtnotes, static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < 3; ++k)
            if (o == cmdbild[size_t(k)])
                cmdbild_MouseDown(k, static_cast<QMouseEvent*>(e)->modifiers());
    return QDialog::eventFilter(o, e);
}

namespace listview {

void stor_bokstav_i_ruta(QPlainTextEdit* ruta, const QKeyEvent* k)
{
    // Only a key that yields exactly one character counts; arrow keys give no text, and Ctrl, Alt
    // or Meta combinations are commands.
    if (!ruta || ruta->isReadOnly() || k->text().size() != 1 ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return;
    // A caret inside the text or a selection is left alone, because the change below is made to
    // the last character of the document.
    const QTextCursor markör = ruta->textCursor();
    if (markör.hasSelection() || !markör.atEnd())
        return;
    QString text = Module2::med_crlf(ruta->toPlainText());
    if (!stor_bokstav_efter_punkt(text, int(text.size()), k->text().at(0), app().inställningar.storbokstav == 1))
        return;
    // Only the last character can change; it is replaced in place, so the box
    // keeps its undo history and the caret stays at the end.
    QTextCursor c(ruta->document());
    // The separate cursor selects just the last character, and insertText replaces that selection,
    // so the text keeps its length.
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    c.insertText(text.right(1));
    ruta->moveCursor(QTextCursor::End);
}

} // namespace listview
