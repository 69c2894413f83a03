/*
 * Builds three slots, each a picture box above a name field and a fetch button, and turns what the
 * user does with them into signals that carry the slot's index, 0 to 2. The name fields hold the
 * picture values: bind() ties them to the film record, sätt_värde() writes them and värden() reads
 * them back. The boxes hold no value, only what visa_bild() or visa_text() last drew. The buttons
 * work from construction on, but clicks and drops on the boxes reach eventFilter() only once
 * ta_emot_bilder() has been called.
 */
#include "bildflik.h"

#include "postbindning.h"
#include "sidbygge.h"

#include "core/volympost.h"

#include "core/ui/bildruta.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

using namespace redigerarsidor;

Bildflik::Bildflik()
{
    setObjectName(QStringLiteral("tabcontainer2_2"));
    auto* g = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        // A reference to the array's own pointer, so the assignment below fills the member.
        QLabel*& bild = filmbild[size_t(i)];
        bild = ny<QLabel>("filmbild");
        // Box and name field are numbered from 1 in their object names, the fetch button from 0:
        // slot 0 has filmbild1 and cmdhämtabild0.
        bild->setObjectName(QStringLiteral("filmbild%1").arg(i + 1));
        bild->setFrameShape(QFrame::Box);
        bild->setFixedSize(153, 169);
        bild->setAlignment(Qt::AlignCenter);
        bild->setCursor(Qt::PointingHandCursor);
        QLineEdit*& namn = lblbildsökväg[size_t(i)];
        namn = ny<QLineEdit>("lblbildsökväg");
        namn->setObjectName(QStringLiteral("lblbildsökväg%1").arg(i + 1));
        // A line edit made to look like a label: the user cannot type in it or tab to it, yet
        // bind() can pass it on like any other field.
        namn->setReadOnly(true);
        namn->setFrame(false);
        namn->setFocusPolicy(Qt::NoFocus);
        namn->setFixedWidth(153);
        namn->setAlignment(Qt::AlignHCenter);
        namn->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
        QPushButton*& hämta = cmdhämtabild[size_t(i)];
        hämta = bildknapp("cmdhämtabild", QStyle::SP_DirOpenIcon, QStringLiteral("Hämta bild..."));
        hämta->setObjectName(QStringLiteral("cmdhämtabild%1").arg(i));
        g->addWidget(bild, 0, i, Qt::AlignHCenter);
        g->addWidget(namn, 1, i, Qt::AlignHCenter);
        g->addWidget(hämta, 2, i, Qt::AlignHCenter);
        // The index is captured by value, so each button keeps its own slot after the loop has
        // moved on.
        connect(hämta, &QPushButton::clicked, this, [this, i] { Q_EMIT hamta_begard(i); });
    }
    auto* b = new QHBoxLayout;
    Command8 = knapp("Command8", QStringLiteral("Bildegenskaper..."), QStringLiteral("Bildegenskaper..."));
    cmdvisabilder =
        knapp("cmdvisabilder", QStringLiteral("Visa/Uppdatera bilder"), QStringLiteral("Visa/Uppdatera bilder"));
    b->addWidget(Command8);
    b->addStretch(1);
    b->addWidget(cmdvisabilder);
    connect(Command8, &QPushButton::clicked, this, &Bildflik::egenskaper_begarda);
    connect(cmdvisabilder, &QPushButton::clicked, this, &Bildflik::visning_begard);
    g->addLayout(b, 3, 0, 1, 3);
    // Row 4 is empty and takes the spare height, which keeps the slots at the top.
    g->setRowStretch(4, 1);
}

std::array<QString, 3> Bildflik::värden() const
{
    return {lblbildsökväg[0]->text(), lblbildsökväg[1]->text(), lblbildsökväg[2]->text()};
}

void Bildflik::sätt_värde(int i, const QString& värde) { lblbildsökväg[size_t(i)]->setText(värde); }

void Bildflik::töm_rutor()
{
    for (QLabel* b : filmbild)
        b->clear();
}

void Bildflik::visa_bild(int i, const QString& fil) { rita_bild_i_etikett(*filmbild[size_t(i)], fil); }

void Bildflik::visa_text(int i, const QString& text, QPoint punkt)
{
    rita_text_i_etikett(*filmbild[size_t(i)], text, punkt);
}

void Bildflik::töm_ruta(int i) { filmbild[size_t(i)]->clear(); }

void Bildflik::sätt_tips(int i, const QString& tips) { filmbild[size_t(i)]->setToolTip(tips); }

void Bildflik::ta_emot_bilder(const QString& tips)
{
    for (int i = 0; i < 3; ++i) {
        QLabel* ruta = filmbild[size_t(i)];
        ruta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ruta->setAcceptDrops(true);
        // Installing the same filter again does not double it, so a second call to this method
        // gives no second signal per click.
        ruta->installEventFilter(this);
        ruta->setToolTip(tips);
        lblbildsökväg[size_t(i)]->installEventFilter(this);
    }
}

bool Bildflik::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i < 3; ++i) {
        if (o == filmbild[size_t(i)]) {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
                Q_EMIT bild_klickad(i, static_cast<QMouseEvent*>(e)->modifiers());
                // True ends the event here; the label does not see the press. The mouse button is
                // not tested, only the keys held are passed on.
                return true;
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
                auto* d = static_cast<QDragMoveEvent*>(e);
                // Copy is set whatever the source proposed, so the source is not told to move its
                // files.
                d->setDropAction(Qt::CopyAction);
                d->accept();
                return true;
            }
            case QEvent::Drop: {
                auto* d = static_cast<QDropEvent*>(e);
                d->setDropAction(Qt::CopyAction);
                d->accept();
                // Whatever the drop starts opens after it has ended, so the
                // program the files came from is not held up meanwhile.
                const QList<QUrl> filer = d->mimeData() ? d->mimeData()->urls() : QList<QUrl>();
                // The list is copied into the call because the event is gone when it runs; with
                // this tab as context, the call is dropped if the tab is destroyed first. A drop
                // without files signals an empty list.
                QMetaObject::invokeMethod(this, [this, i, filer] { Q_EMIT filer_slappta(i, filer); },
                                          Qt::QueuedConnection);
                return true;
            }
            default: return false;
            }
        }
        if (o == lblbildsökväg[size_t(i)] && e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            Q_EMIT namn_klickat(i);
            // False lets the name field handle the release as well.
            return false;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Bildflik::bind(Postbindning& b)
{
    b.film(lblbildsökväg[0], &filmpost::bildsökväg1, Postbindning::Regler::Inga);
    b.film(lblbildsökväg[1], &filmpost::bildsökväg2, Postbindning::Regler::Inga);
    b.film(lblbildsökväg[2], &filmpost::bildsökväg3, Postbindning::Regler::Inga);
}
