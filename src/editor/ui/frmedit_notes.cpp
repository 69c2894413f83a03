/*
 * Shows one note text in a modal box and puts it back where it came from when OK is pressed. One
 * of the two från_ methods fills the box and sets m_mål, which later decides where Command1_Click
 * sends the text. An opening from the main list works on m_volym, a copy of the volume read, and
 * writes that copy to m_sökväg. The box works with bare LF line breaks, so text is converted on
 * its way in and given CR LF on its way out. The functions at the end open the window on the
 * selected volume and capitalise while typing.
 */
#include "frmedit_notes.h"

#include "frmedit.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "editor/anteckningsregler.h"
#include "editor/textregler.h"
#include "listview/ui/filmlistvy.h"
#include "platform/meddelanden.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Existing pairs are reduced to LF first; otherwise the LF inside a CR LF would be expanded again
// and give CR CR LF. A mix such as a CR LF b LF c comes out as a CR LF b CR LF c.
QString med_crlf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// Only whole CR LF pairs are changed; a CR standing alone stays in the text.
QString utan_crlf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

frmedit_notes::frmedit_notes(QWidget* förälder)
    : QDialog(förälder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmedit_notes"));
    setWindowTitle(QStringLiteral("Anteckningar"));
    setModal(true);
    setSizeGripEnabled(false);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmmain")
            setWindowIcon(w->windowIcon());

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
        // A push button in a QDialog is autodefault unless told otherwise, and Enter could then
        // press it.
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
}

QString frmedit_notes::text() const { return med_crlf(txtnotes->toPlainText()); }

// Does not touch m_film or the picture buttons: in a new window these are 0 and hidden, so
// cmdbild_MouseDown has nothing to show.
void frmedit_notes::från_redigeraren(const QString& rubrik, const QString& etikett, const QString& text)
{
    m_mål = Mål::Redigeraren;
    setWindowTitle(rubrik);
    Label1->setText(etikett);
    txtnotes->setReadOnly(false);
    txtnotes->setPlainText(utan_crlf(text));
}

void frmedit_notes::från_huvudlistan(Mål mål, const volympost& v, const QString& sökväg, const QString& volymnr,
                                     int film)
{
    m_mål = mål;
    m_volym = v;
    m_sökväg = sökväg;
    // 0 stands for no film. The upper bound keeps m_film - 1 inside the film array, so a film of
    // k_max_filmer + 1 becomes k_max_filmer.
    m_film = qBound(0, film, k_max_filmer);
    setWindowTitle(QStringLiteral("Anteckningar"));
    txtnotes->setReadOnly(false);
    for (QPushButton* b : cmdbild)
        b->hide();
    switch (mål) {
    case Mål::Volym:
    case Mål::Redigeraren:
        Label1->setText(editor::volymens_anteckningsrubrik(volymnr));
        txtnotes->setPlainText(utan_crlf(v.filmövrigt));
        break;
    case Mål::AllaFilmer:
        Label1->setText(editor::volymens_anteckningsrubrik(volymnr));
        txtnotes->setPlainText(utan_crlf(editor::alla_filmers_handling(v)));
        txtnotes->setReadOnly(true);
        break;
    case Mål::Film:
        if (m_film >= 1) {
            const filmpost& f = v.film[size_t(m_film - 1)];
            Label1->setText(editor::filmens_anteckningsrubrik(volymnr, m_film, f.filmtitel));
            txtnotes->setPlainText(utan_crlf(f.övrigt));
            // Pointers to the three path fields let the loop pair button k with path k; a button
            // shows only when its path is filled.
            const QString* bilder[3] = {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3};
            for (int k = 0; k < 3; ++k)
                cmdbild[size_t(k)]->setVisible(!bilder[k]->isEmpty());
        }
        break;
    }
}

// The text is set only if the replacement changed it, because setPlainText clears the undo history
// and moves the caret to the start.
void frmedit_notes::cmdcitat_Click()
{
    const QString text = txtnotes->toPlainText();
    const QString utan = editor::utan_citattecken(text);
    if (utan != text)
        txtnotes->setPlainText(utan);
}

// Quotes are replaced first and the text is then fetched with CR LF, so the comparison and the
// store both see the final form. The window closes only at accept(): a failed write returns before
// it, and a Fel shows a message and leaves the window open.
void frmedit_notes::Command1_Click()
{
    try {
        txtnotes->setReadOnly(false);
        cmdcitat_Click();
        const QString ny = text();
        switch (m_mål) {
        case Mål::Redigeraren:
            editor::redigerare().ta_emot_anteckning(ny);
            break;
        case Mål::Volym:
        case Mål::Film: {
            QString& värde = m_mål == Mål::Volym || m_film < 1 ? m_volym.filmövrigt
                                                               : m_volym.film[size_t(m_film - 1)].övrigt;
            if (värde != ny) {
                const QString förra = värde;
                värde = ny;
                // A write that failed has been reported; the text stays here.
                if (!Module3::spara_volymfil(m_volym, m_sökväg)) {
                    // The old value goes back into m_volym so that pressing OK again still finds a
                    // difference and tries the write again; with the new value left there, the
                    // window would close with nothing written.
                    värde = förra;
                    return;
                }
            }
            break;
        }
        case Mål::AllaFilmer:
            break;
        }
        accept();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Film, anteckningar"));
    }
}

void frmedit_notes::Command2_Click() { reject(); }

// Runs for Avbryt and, through QDialog, for Escape and the close box too.
void frmedit_notes::reject()
{
    txtnotes->setReadOnly(false);
    QDialog::reject();
}

void frmedit_notes::cmdbild_MouseDown(int k, Qt::KeyboardModifiers tangenter)
{
    if (m_film < 1 || k < 0 || k > 2)
        return;
    try {
        const filmpost& f = m_volym.film[size_t(m_film - 1)];
        const QString värde = k == 0 ? f.bildsökväg1 : k == 1 ? f.bildsökväg2 : f.bildsökväg3;
        if (värde.isEmpty())
            return;
        Module2::visa_helbild_vid_klick(bildmapp::filmbild(värde), f.filmtitel, tangenter);
    } catch (const std::exception&) {
        // A picture that cannot be shown is reported by the viewer, if at all.
    }
}

// Neither branch swallows the event: the base class result is returned, so the key is still typed
// and the button still pressed. The mouse press is used rather than clicked because it carries the
// modifier keys.
bool frmedit_notes::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtnotes && e->type() == QEvent::KeyPress)
        editor::stor_bokstav_i_ruta(txtnotes, static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < 3; ++k)
            if (o == cmdbild[size_t(k)])
                cmdbild_MouseDown(k, static_cast<QMouseEvent*>(e)->modifiers());
    return QDialog::eventFilter(o, e);
}

namespace editor {

// Acts only for a single character typed at the very end with nothing selected; elsewhere the text
// is left alone. The key itself is not inserted here: the box does that afterwards, so the
// character corrected is the one before it.
void stor_bokstav_i_ruta(QPlainTextEdit* ruta, const QKeyEvent* k)
{
    if (!ruta || ruta->isReadOnly() || k->text().size() != 1 ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return;
    const QTextCursor markör = ruta->textCursor();
    if (markör.hasSelection() || !markör.atEnd())
        return;
    // The rule gets the text with CR LF and its length in that form, so the position passed
    // matches the string and not the box, where a break counts as one character.
    QString text = med_crlf(ruta->toPlainText());
    if (!stor_bokstav_efter_punkt(text, int(text.size()), k->text().at(0), app().inställningar.storbokstav == 1))
        return;
    // Only the last character can change; it is replaced in place, so the box
    // keeps its undo history and the caret stays at the end.
    QTextCursor c(ruta->document());
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    c.insertText(text.right(1));
    ruta->moveCursor(QTextCursor::End);
}

// The window is built only after the volume has been read, and it lives on the stack, so it is
// gone when this function returns.
void visa_anteckningar_från_huvudlistan(int val)
{
    if (upptagen() || !finns_filmlistvy() || val < 1 || val > 3)
        return;
    Filmlistvy& vy = filmlistvy();
    const QString nr = vy.markerad_rad_text();
    if (nr.isEmpty())
        return;
    if (val == 3 && app().inställningar.listläge == 1) {
        app().meddelanden().msgbox(
            QStringLiteral("Du har valt att visa markerad films anteckningar vid dubbelklicka i filmlistan.\n"
                           "Detta fungerar dock endast i Detaljerat läge!"),
            ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // The row text doubles as the file name: a row reading 12 opens 12.flm in the current film
    // list's folder.
    const QString sökväg = app().aktuell_filmlistmapp + nr + QStringLiteral(".flm");
    // A clean record: the slots past the film count are written back as they were.
    volympost v;
    Module1::töm_volympost(v);
    try {
        if (Module3::läs_volymfil(v, sökväg) != Volymstatus::Aktuell) {
            app().meddelanden().msgbox(QStringLiteral("Kan inte läsa denna fil: ") + sökväg, ui::Knappar::OK,
                                       ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
            return;
        }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Fel vid läsning av fil."),
                                    QStringLiteral("Film, anteckningar"));
        return;
    }
    frmedit_notes f(vy.window());
    if (val == 1) {
        f.från_huvudlistan(frmedit_notes::Mål::Volym, v, sökväg, nr);
    } else if (val == 2) {
        f.från_huvudlistan(frmedit_notes::Mål::AllaFilmer, v, sökväg, nr);
    } else {
        const int film = vy.markerad_rad_filmnummer().toInt();
        // The own-title row of a volume stands for no film.
        if (film < 1 || film > qBound(1, int(v.filmantal), k_max_filmer))
            return;
        f.från_huvudlistan(frmedit_notes::Mål::Film, v, sökväg, nr, film);
    }
    app().meddelanden().kör_modalt(f);
}

} // namespace editor
