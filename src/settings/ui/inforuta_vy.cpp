/*
 * Shows the selected volume or film in the information box and in a frame with three thumbnails.
 * The main window's two widgets are registered once, and visa_volyminfo finds them through
 * inforutan() and bildramen(), either of which may give null. It reads the volume file into a
 * local record, updates the picture indicator, clears and refills the thumbnails, and writes the
 * text last. A thumbnail's path is kept in bildtag, which is what a later click opens. Errors
 * during this work end up as text in the box.
 */
#include "inforuta_vy.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/ui/bildruta.h"
#include "core/ui/helbild.h"
#include "core/volympost.h"
#include "platform/twips.h"
#include "settings/inforuta.h"
#include "settings/kolumner.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {

// QPointer turns null by itself when its widget is destroyed, so no dangling pointer is handed out
// late in the run.
struct Infovisning {
    QPointer<Inforuta> inforuta;
    QPointer<Bildram> bildram;
};

constexpr int k_bildbredd_twips = 1095;
constexpr int k_bildhöjd_twips = 975;

} // namespace

Inforuta::Inforuta(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("lblInfo"));
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setPlainText(QStringLiteral("[ingen info laddad]"));
}

// The editor separates lines with a plain line feed, so CR LF is reduced here and restored by
// text(): "a\r\nb" is held as "a\nb" and comes back as "a\r\nb".
void Inforuta::sätt_text(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
}

QString Inforuta::text() const
{
    QString t = toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

Bildram::Bildram(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("bildframe"));
    for (int i = 0; i < 3; ++i) {
        bildpic[i] = new Bildruta(this);
        bildpic[i]->setObjectName(QStringLiteral("bildpic%1").arg(i));
        bildpic[i]->kant = true;  // an empty thumbnail still shows its place
        bildpic[i]->setFixedSize(twips::till_pixlar(k_bildbredd_twips), twips::till_pixlar(k_bildhöjd_twips));
        connect(bildpic[i], &Bildruta::musnedtryck, this,
                [this, i](Qt::MouseButton, Qt::KeyboardModifiers t) { bildpic_MouseDown(i, t); });
    }
    lbllänkar = new QLabel(QStringLiteral("Länkar"), this);
    lbllänkar->setCursor(Qt::PointingHandCursor);
    QFont f = lbllänkar->font();
    f.setUnderline(true);
    lbllänkar->setFont(f);
    lbllänkar->setStyleSheet(QStringLiteral("color: #0000C0;"));
    lbllänkar->installEventFilter(this);
    lbllänkar->setVisible(false);
    ordna(true);
}

// Places the thumbnails in a row when under is true, else in a column. A bildhöjd of 0 or less
// means the design size.
void Bildram::ordna(bool under, int bildhöjd)
{
    // A widget takes a new layout only when it has none. Deleting the old one leaves the
    // thumbnails and the label alive, since the frame owns them.
    delete layout();
    QBoxLayout* l = under ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(4);
    const int höjd = bildhöjd > 0 ? bildhöjd : twips::till_pixlar(k_bildhöjd_twips);
    // Keeps the design's proportions in whole pixels: a height of 195 gives 195 * 1095 / 975 =
    // 219. Multiplying first avoids losing the fraction.
    const int bredd = bildhöjd > 0 ? höjd * k_bildbredd_twips / k_bildhöjd_twips : twips::till_pixlar(k_bildbredd_twips);
    for (Bildruta* b : bildpic) {
        b->setFixedSize(bredd, höjd);
        l->addWidget(b);
    }
    l->addWidget(lbllänkar, 0, Qt::AlignLeft | Qt::AlignTop);
    l->addStretch();
}

// An empty bildtag means the thumbnail is blank or its file was missing, so there is nothing to
// open. The error is caught here because exceptions must not pass through Qt's signal delivery.
void Bildram::bildpic_MouseDown(int index, Qt::KeyboardModifiers tangenter)
{
    if (index < 0 || index > 2 || bildtag[index].isEmpty())
        return;
    try {
        Module2::visa_helbild_vid_klick(bildtag[index], tag, tangenter);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QString());
    }
}

// QLabel has no click signal, so the press is caught here. Returning true ends its handling.
bool Bildram::eventFilter(QObject* o, QEvent* e)
{
    if (o == lbllänkar && e->type() == QEvent::MouseButtonPress) {
        Q_EMIT lbllankar_Click();
        return true;
    }
    return QFrame::eventFilter(o, e);
}

namespace Module2 {

void registrera_inforuta(Inforuta* inforuta, Bildram* bildram)
{
    auto& v = app().del<Infovisning>();
    v.inforuta = inforuta;
    v.bildram = bildram;
}

// Null both before registration and after the widget is gone, so callers must test the result.
Inforuta* inforutan()
{
    auto* v = app().finns<Infovisning>();
    return v ? v->inforuta.data() : nullptr;
}

Bildram* bildramen()
{
    auto* v = app().finns<Infovisning>();
    return v ? v->bildram.data() : nullptr;
}

namespace {

// Clears the paths together with the pictures; a path left behind would let a click on a blank
// thumbnail open the previous film's picture.
void töm_bilder(Bildram* ram)
{
    if (!ram)
        return;
    for (int i = 0; i < 3; ++i) {
        ram->bildpic[i]->töm();
        ram->bildtag[i].clear();
    }
}

void sätt_bildikon(bool har_bilder) { app().del<Filmlistdata>().sätt_markerad_har_bilder(har_bilder); }

bool har_bild(const filmpost& f)
{
    return !f.bildsökväg1.isEmpty() || !f.bildsökväg2.isEmpty() || !f.bildsökväg3.isEmpty();
}

// Loads one thumbnail; a missing file gets "Fel!" drawn into the box.
void ladda_ruta(Bildram& ram, int i, const QString& värde)
{
    if (värde.isEmpty())
        return;
    const QString sökväg = bildmapp::filmbild(värde);
    Bildruta& ruta = *ram.bildpic[i];
    if (QFileInfo(sökväg).isFile()) {
        // A file that exists but cannot be read as a picture stops the whole update, and
        // visa_volyminfo shows the error in the box. A missing file only marks its own thumbnail.
        if (!ruta.läs_in(sökväg))
            throw Fel(481, QStringLiteral("Ogiltig bild"));
        Module2::skala_bild(ruta, true);
        // Set only after a successful load, so just the thumbnails that show a picture can be
        // clicked.
        ram.bildtag[i] = sökväg;
    } else {
        ruta.rita_text(QStringLiteral("Fel!"), QPoint(10, 10));
    }
}

} // namespace

void visa_volyminfo(const QString& radtext, const QString& filmnummer)
{
    Inforuta* ruta = inforutan();
    Bildram* ram = bildramen();
    const auto& inst = app().inställningar;
    // Includes the null test, so the code below may use ram freely wherever this is true.
    const bool bildram_visas = ram && inst.visabildram;
    const bool inforuta_visas = inst.visa_inforuta;

    // 1. Empty list.
    if (radtext.isEmpty()) {
        töm_bilder(ram);
        if (ram)
            ram->lbllänkar->setVisible(false);
        if (ruta)
            ruta->sätt_text(QString());
        if (app().kommandon().finns(kommando::töm_personram))
            app().kommandon().kör(kommando::töm_personram);
        return;
    }

    // Declared outside the try block so that the handler can pass on the text as far as it was
    // built; it is empty if the error came earlier.
    QString byggd;
    try {
        // 2. Person frame.
        if (inst.visapersonram && app().kommandon().finns(kommando::ladda_personbilder))
            app().kommandon().kör(kommando::ladda_personbilder);
        // 3. Read, into a record of its own: the box follows the selected row
        // also while the editor holds its volume in the shared record.
        volympost v;
        Module1::töm_volympost(v);
        const Volymstatus status = Module3::läs_volymfil(v, app().aktuell_filmlistmapp + radtext + QStringLiteral(".flm"));
        // 4. Film number.
        const bool detaljerat = aktuellt_listläge() == Listläge::Detaljerad;
        int filmnr = 0;
        // In the detailed list the number decides what is shown: " 12 " gives film 12, and 0
        // stands for the whole volume. Text that is not a whole number, the empty text included,
        // raises a type error.
        if (detaljerat) {
            const QString t = filmnummer.trimmed();
            bool ok = false;
            filmnr = t.toInt(&ok);
            if (!ok)
                throw Fel(Fel::TypFel);
        }
        // 5. Version check.
        if (status != Volymstatus::Aktuell) {
            sätt_bildikon(false);
            töm_bilder(ram);
            if (bildram_visas)
                ram->lbllänkar->setVisible(false);
            if (ruta && inforuta_visas)
                ruta->sätt_text(QStringLiteral("Kan inte läsa denna fil."));
            return;
        }
        // The count comes from a file, so it is limited before it steers the loops over v.film.
        const int antal = qBound(0, int(v.filmantal), k_max_filmer);
        // Films are numbered from 1 and the array from 0, so this range is what makes filmnr - 1 a
        // valid index below.
        const bool en_film = detaljerat && filmnr >= 1 && filmnr <= k_max_filmer;
        // 6. Picture indicator.
        bool bilder = false;
        if (en_film) {
            bilder = har_bild(v.film[filmnr - 1]);
        } else {
            for (int k = 0; k < antal; ++k)
                bilder = bilder || har_bild(v.film[k]);
        }
        // For a single film the indicator follows its own three pictures; otherwise one picture in
        // any of the volume's films is enough.
        sätt_bildikon(bilder);
        // 7. Clearing.
        töm_bilder(ram);
        // Colour and font are for the "Fel!" that ladda_ruta may draw, so they must be set before
        // the loading; without pictures nothing is drawn.
        if (ram && bilder)
            for (Bildruta* b : ram->bildpic) {
                b->ritfärg = Qt::black;
                QFont f(QStringLiteral("Arial"), 10);
                f.setWeight(QFont::Thin);
                b->ritfont = f;
            }
        // 8 to 10. Pictures of one film or of the whole volume.
        if (bildram_visas && en_film) {
            const filmpost& f = v.film[filmnr - 1];
            ram->tag = f.filmtitel;
            ladda_ruta(*ram, 0, f.bildsökväg1);
            ladda_ruta(*ram, 1, f.bildsökväg2);
            ladda_ruta(*ram, 2, f.bildsökväg3);
        } else if (bildram_visas && detaljerat && filmnr == 0) {
            // For a whole volume each thumbnail shows the first picture of one film, for the first
            // three films. With two films the third stays blank. There is no single title to pass
            // on, so the tag is emptied.
            ram->tag.clear();
            for (int i = 0; i < 3; ++i)
                if (i < antal)
                    ladda_ruta(*ram, i, v.film[i].bildsökväg1);
        }
        // 11. "Länkar".
        if (bildram_visas)
            ram->lbllänkar->setVisible(en_film && !v.film[filmnr - 1].länkar.isEmpty());
        // 12. Information box.
        if (!inforuta_visas || !ruta)
            return;
        // The text comes last, so an error in a picture replaces it with the error text.
        bygg_inforutetext(v, radtext, app().del<Inforuteval>().post, inst.ignorera_ledig_tid != 0, byggd);
        ruta->sätt_text(byggd);
    } catch (const Fel& fel) {
        if (ruta)
            ruta->sätt_text(inforuta_feltext(fel, byggd));
    }
}

} // namespace Module2
