#include "bildplatser_ui.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/timglas.h"
#include "core/ui/bildruta.h"
#include "core/ui/helbild.h"
#include "core/ui/kommandoknapp.h"
#include "core/ui/valj_fil.h"
#include "editor/ui/bildflik.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "editor_extras/bildplatser.h"
#include "core/meddelanden.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace editor_extras {

namespace {

class Bildplatser : public QObject {
public:
    explicit Bildplatser(frmedit& f) : QObject(&f), m_f(f), m_s(f.bilder())
    {
        Bildflik& s = m_s;
        for (int i = 0; i < 3; ++i) {
            QLabel* ruta = s.filmbild[size_t(i)];
            ruta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            ruta->setAcceptDrops(true);
            ruta->installEventFilter(this);
            ruta->setToolTip(k_klicka_för_bild);
            s.lblbildsökväg[size_t(i)]->installEventFilter(this);
            connect(s.cmdhämtabild[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdhämtabild_Click(i); });
            f.släpp_väntande(s.cmdhämtabild[size_t(i)]);
            kommandoknapp::följ_kommando(s.cmdhämtabild[size_t(i)], kommando::visa_filmbild.namnet());
        }
        connect(s.Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
        f.släpp_väntande(s.Command8);
        kommandoknapp::följ_kommando(s.Command8, kommando::visa_filmbildegenskaper.namnet());
        connect(s.cmdvisabilder, &QPushButton::clicked, this, [this] { skala_editbilder(m_f); });
        f.släpp_väntande(s.cmdvisabilder);
        connect(&f, &frmedit::filmsida_visad, this, [this] {
            if (app().inställningar.ritabildauto != 0)
                skala_editbilder(m_f);
        });
    }

    void filmbild_MouseDown(int i, Qt::KeyboardModifiers tangenter)
    {
        try {
            const QString värde = m_s.lblbildsökväg[size_t(i)]->text();
            if (värde.isEmpty()) {
                hämta(i);
                return;
            }
            Module2::visa_helbild_vid_klick(bildmapp::filmbild(värde), m_f.film().txtfilmtitel->text(), tangenter);
        } catch (const Fel& fel) {
            app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ") +
                                           QString::number(fel.nummer),
                                       ui::Knappar::OK, ui::Ikon::Utrop);
        }
    }

    void filmbild_OLEDragDrop(int i, const QList<QUrl>& filer)
    {
        try {
            // Only the first of the dropped files is offered.
            if (filer.isEmpty() || !filer.first().isLocalFile() || filer.first().toLocalFile().isEmpty())
                throw Fel(Fel::IndexUtanfor);
            lägg_till(i, filer.first().toLocalFile());
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Filmfönstret, dragdrop"));
        }
    }

    void cmdhämtabild_Click(int i) { hämta(i); }

    void Command8_Click()
    {
        const std::array<QString, 3> förut = m_s.värden();
        app().kommandon().kör(kommando::visa_filmbildegenskaper, QStringList{förut[0], förut[1], förut[2]});
        rita_om_vid_ändring(förut);
    }

    void lblbildsökväg_Click(int i)
    {
        const QString text = bildens_läge(m_s.lblbildsökväg[size_t(i)]->text(), app().filmbildmapp);
        if (!text.isEmpty())
            app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Ingen);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        for (int i = 0; i < 3; ++i) {
            if (o == m_s.filmbild[size_t(i)]) {
                switch (e->type()) {
                case QEvent::MouseButtonPress:
                    filmbild_MouseDown(i, static_cast<QMouseEvent*>(e)->modifiers());
                    return true;
                case QEvent::DragEnter:
                case QEvent::DragMove: {
                    auto* d = static_cast<QDragMoveEvent*>(e);
                    d->setDropAction(Qt::CopyAction);
                    d->accept();
                    return true;
                }
                case QEvent::Drop: {
                    auto* d = static_cast<QDropEvent*>(e);
                    d->setDropAction(Qt::CopyAction);
                    d->accept();
                    // The dialogs open after the drop has ended, so the program the
                    // files came from is not held up while they are shown.
                    const QList<QUrl> filer = d->mimeData() ? d->mimeData()->urls() : QList<QUrl>();
                    QMetaObject::invokeMethod(this, [this, i, filer] { filmbild_OLEDragDrop(i, filer); },
                                              Qt::QueuedConnection);
                    return true;
                }
                default: return false;
                }
            }
            if (o == m_s.lblbildsökväg[size_t(i)] && e->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                lblbildsökväg_Click(i);
                return false;
            }
        }
        return false;
    }

private:
    // The file dialog (the picture types, with preview), then the picture dialog
    // to put the chosen file into slot i.
    void hämta(int i)
    {
        if (!app().kommandon().finns(kommando::visa_filmbild))
            return;  // no picture dialog to take a chosen file
        const QString fil = openfile::välj_fil(QString(), true, false, QString());
        if (!fil.isEmpty())
            lägg_till(i, fil);
    }
    void lägg_till(int i, const QString& fil)
    {
        const std::array<QString, 3> förut = m_s.värden();
        app().kommandon().kör(kommando::visa_filmbild, i, fil);
        rita_om_vid_ändring(förut);
    }
    // The picture dialog has stored a change: the slots are drawn anew.
    void rita_om_vid_ändring(const std::array<QString, 3>& förut)
    {
        if (m_s.värden() != förut)
            skala_editbilder(m_f);
    }

    frmedit& m_f;
    Bildflik& m_s;
};

} // namespace

void koppla_bildplatser(frmedit& f) { new Bildplatser(f); }

void skala_editbilder(frmedit& f)
{
    Timglas timglas;
    Bildflik& s = f.bilder();
    const QString mapp = app().filmbildmapp;
    for (int i = 0; i < 3; ++i)
        s.filmbild[size_t(i)]->setToolTip(bildtips(s.lblbildsökväg[size_t(i)]->text()));
    for (int i = 0; i < 3; ++i) {
        QLabel* ruta = s.filmbild[size_t(i)];
        try {
            const Bildplats p = bildplats(s.lblbildsökväg[size_t(i)]->text(), mapp);
            switch (p.visning) {
            case Bildvisning::Tom: ruta->clear(); break;
            case Bildvisning::Bild: rita_bild_i_etikett(*ruta, p.fil); break;
            case Bildvisning::Saknas: rita_text_i_etikett(*ruta, k_fil_saknas, QPoint(20, 30)); break;
            }
        } catch (...) {
            // Each slot on its own: a failure leaves that box as it was.
        }
    }
}

} // namespace editor_extras
