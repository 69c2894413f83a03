/*
 * Builds the information box and the picture frame, both hidden, and turns raw mouse and key
 * events on three of their widgets into signals. The constructor installs this object as event
 * filter on those widgets and registers the box and frame with Module2; the destructor takes the
 * registration back. The frame is disabled while Filmlistdata reports that it is busy.
 */
#include "inforamar.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/ui/bildruta.h"
#include "settings/ui/inforuta_vy.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>

Inforamar::Inforamar(QWidget* yta) : QObject(nullptr)
{
    auto namnge = [](QObject* o, const char* namn) { o->setObjectName(QString::fromUtf8(namn)); };
    lblInfo = new Inforuta(yta);
    namnge(lblInfo, "lblInfo");
    lblInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblInfo->setPlainText(QStringLiteral("[ingen info laddad]"));
    lblInfo->installEventFilter(this);
    lblInfo->hide();

    bildframe = new Bildram(yta);
    namnge(bildframe, "bildframe");
    bildframe->setFrameShape(QFrame::NoFrame);
    if (bildframe->layout())
        bildframe->layout()->setEnabled(false);  // placed by the layout, in twips
    for (int i = 0; i < 3; ++i) {
        bildpic[i] = bildframe->bildpic[i];
        // Lifts the size limits of the picture widgets so that the window's layout can give them
        // any size.
        bildpic[i]->setMinimumSize(0, 0);
        bildpic[i]->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        bildpic[i]->setCursor(Qt::PointingHandCursor);
    }
    lbllänkar = bildframe->lbllänkar;
    namnge(lbllänkar, "lbllänkar");
    lbllänkar->hide();
    // The empty link target is there for the look of a link. The event filter takes the presses
    // and releases before the label can act on them.
    cmdpersonbilder = new QLabel(QStringLiteral("<a href=\"#\">Personbilder</a>"), bildframe);
    namnge(cmdpersonbilder, "cmdpersonbilder");
    cmdpersonbilder->setCursor(Qt::PointingHandCursor);
    cmdpersonbilder->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    cmdpersonbilder->installEventFilter(this);
    labelx = new QLabel(QString(QChar(0x2022)), bildframe);
    namnge(labelx, "labelx");
    labelx->setFont(QFont(QStringLiteral("Arial"), 14));
    labelx->setAlignment(Qt::AlignCenter);
    labelx->setToolTip(QStringLiteral("Högerklick = större, vänsterklick = mindre"));
    labelx->installEventFilter(this);
    bildframe->hide();

    connect(&app().del<Filmlistdata>(), &Filmlistdata::upptagen_andrad, this,
            [this](bool upptagen) { bildframe->setEnabled(!upptagen); });
    Module2::registrera_inforuta(lblInfo, bildframe);
}

Inforamar::~Inforamar()
{
    // The registration is cleared only while it still points at this box, so one made later by
    // another object is left alone.
    if (Module2::inforutan() == lblInfo)
        Module2::registrera_inforuta(nullptr, nullptr);
}

bool Inforamar::eventFilter(QObject* o, QEvent* e)
{
    const auto typ = e->type();
    if (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (o == labelx && typ == QEvent::MouseButtonPress) {
            Q_EMIT handtag_klickat(me->button());
            return true;
        }
        // A press with any button is signalled, but a click needs the left button let go inside
        // the label. Qt sends the release to the widget that was pressed, so dragging off the link
        // before letting go cancels the click.
        if (o == cmdpersonbilder) {
            if (typ == QEvent::MouseButtonPress)
                Q_EMIT personbilder_tryckt();
            else if (me->button() == Qt::LeftButton && cmdpersonbilder->rect().contains(me->position().toPoint()))
                Q_EMIT personbilder_klickat();
            return true;
        }
    } else if (typ == QEvent::KeyRelease && o == lblInfo) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // The modifier separates the keypad's plus and minus from those of the main keys. The
        // event is not consumed and still reaches the box.
        if (ke->modifiers() & Qt::KeypadModifier) {
            if (ke->key() == Qt::Key_Plus)
                Q_EMIT inforuta_tangent(107);
            else if (ke->key() == Qt::Key_Minus)
                Q_EMIT inforuta_tangent(109);
        }
    }
    return QObject::eventFilter(o, e);
}
