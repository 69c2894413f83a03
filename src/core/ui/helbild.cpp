#include "helbild.h"
#include "bildruta.h"
#include "fonster.h"
#include "openfile.h"
#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

frmhelbild::frmhelbild(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmhelbild"));
    setWindowTitle(QStringLiteral("Bild"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (QWidget* huvud = QApplication::activeWindow())
        setWindowIcon(huvud->windowIcon());
    setCursor(Qt::PointingHandCursor);
    bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("bild"));
    bild->setFrameShape(QFrame::Box);
    bild->setCursor(Qt::PointingHandCursor);
    bild->move(0, 0);
    bild->installEventFilter(this);
}

bool frmhelbild::ladda(const QString& sökväg)
{
    // At its own size, up to twice the screen each way; a larger picture is read
    // straight at the size that fits that, so it shows instead of failing.
    const Lästbild b = ladda_bild_högst(sökväg, största_visning());
    if (!b.ok())
        return false;
    bild->setPixmap(QPixmap::fromImage(b.bild));
    bild->adjustSize();
    // The window holds the picture and its border; title bar and frame are the
    // window manager's.
    setFixedSize(bild->size());
    return true;
}

void frmhelbild::keyPressEvent(QKeyEvent* e)
{
    const int steg = twips::till_pixlar(200);
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Left: move(x() - steg, y()); return;
    case Qt::Key_Right: move(x() + steg, y()); return;
    // The vertical arrows move the window against the arrow, as if scrolling the
    // picture: Up brings a tall picture's top edge into view.
    case Qt::Key_Up: move(x(), y() + steg); return;
    case Qt::Key_Down: move(x(), y() - steg); return;
    default: QDialog::keyPressEvent(e);
    }
}

bool frmhelbild::eventFilter(QObject* o, QEvent* e)
{
    if (o == bild && e->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

namespace Module2 {

void visa_helbild(const QString& sökväg, const QString& namn, bool bildprogram)
{
    if (!QFileInfo(sökväg).isFile()) {
        app().meddelanden().msgbox(QStringLiteral("Kunde inte hitta bildfilen!\n") + sökväg, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    try {
        if (bildprogram) {
            openfile::öppna_fil(sökväg, QApplication::activeWindow());
            return;
        }
        auto& f = app().del<frmhelbild>();
        if (!f.ladda(sökväg))
            throw Fel(481, QStringLiteral("Ogiltig bild"));
        f.setWindowTitle(QStringLiteral("Bild - ") + namn + QStringLiteral(" - ") + sökväg);
        // Centred on the window it was opened from, or on the screen.
        if (QWidget* ägare = QApplication::activeWindow(); ägare && ägare != &f)
            f.move(ägare->frameGeometry().center() - QPoint(f.width() / 2, f.height() / 2));
        else
            Module1::centrera_fönster(&f);
        app().meddelanden().kör_modalt(f);
        // Every showing starts from a fresh window: nothing of this picture's
        // place or size stays for the next.
        app().släpp<frmhelbild>();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod när bilden skulle visas."),
                                    QStringLiteral("Module2, visa helbild"));
    }
}

void visa_helbild(const QString& sökväg, const QString& namn)
{
    visa_helbild(sökväg, namn, app().inställningar.bildprogram != 0);
}

void visa_helbild_vid_klick(const QString& sökväg, const QString& namn, Qt::KeyboardModifiers tangenter)
{
    const bool shift = (tangenter & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier;
    visa_helbild(sökväg, namn, (app().inställningar.bildprogram != 0) != shift);
}

void radera_förra_bildfilen(const QString& gammal, const QString& ny, const QString& mapp)
{
    try {
        if (gammal.isEmpty() || gammal.contains(QLatin1String("://")))
            return;
        // Only a picture kept in the picture folder is offered; a full path never is.
        if (bildmapp::är_fullständig(gammal))
            return;
        if (gammal.toLower() == ny.toLower())
            return;
        const QString fil = bildmapp::bildsökväg(gammal, mapp);
        if (fil.isEmpty() || !QFileInfo(fil).isFile())
            return;
        if (!bildmapp::ligger_i_mapp(fil, mapp) || !bildmapp::är_bildfil(fil))
            return;
        const QString text =
            QStringLiteral("Den här bildplatsen hade redan en bildfil. Vill du radera den förra bildfilen från hårddisken?\n"
                           "Välj ''Nej'' om du vill ha kvar filen (t.ex om den används för en annan person).\n\n"
                           "Bildfilen: ") + gammal;
        if (app().meddelanden().msgbox(text, ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Radera förra bildfilen?"), 2)
            != ui::Svar::Ja)
            return;
        openfile::radera_fil(fil);
    } catch (...) {
    }
}

} // namespace Module2
