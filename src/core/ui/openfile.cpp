/*
 * Puts the user's questions and error messages around the help viewer, the desktop, the printer
 * and file deletion, and leaves the work itself to Hjalpvisare, skal and skrivare. A link clicked
 * in the help viewer comes back through öppna_fil, so it is judged like an address given directly.
 * The two print functions share one dialog step and return the job's result, while radera_fil
 * reports failure by throwing Fel.
 */
#include "openfile.h"
#include "core/skrivbord.h"
#include "core/app.h"
#include "core/installningspost.h"
#include "core/felruta.h"
#include "platform/hjalpvisare.h"
#include "core/meddelanden.h"
#include "platform/skal.h"
#include "platform/skrivare.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileInfo>
#include <QPointer>

namespace openfile {
namespace {
const QString k_hjälp_saknas = QStringLiteral("Programmets hjälpfil saknas!");

// Returns null only after the missing help folder has been reported, so callers just skip their
// work and show nothing more.
Hjalpvisare* hjälpvisare()
{
    const QString mapp = hjalp::hjälpmapp();
    if (mapp.isEmpty()) {
        app().meddelanden().msgbox(k_hjälp_saknas, ui::Knappar::OK, ui::Ikon::Utrop);
        return nullptr;
    }
    auto& v = app().del<Hjalpvisare>();
    v.sätt_mapp(mapp);
    // The help's links to the web, to mail and to files open the program's safe
    // way; connected once for each viewer.
    static QPointer<Hjalpvisare> kopplad;
    // Without this test each request for help would add another connection, and one click would
    // open the link several times. The QPointer turns null when its viewer is destroyed, so a new
    // viewer is connected even at the same address.
    if (kopplad != &v) {
        QObject::connect(&v, &Hjalpvisare::extern_lank, &v, [](const QString& adress) { öppna_fil(adress); });
        kopplad = &v;
    }
    return &v;
}

} // namespace

void visa_hjälp(const QString& nyckelord)
{
    try {
        if (auto* v = hjälpvisare()) {
            v->visa_ämne(nyckelord);
            v->visa_fönster();
        }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då hjälpfilen skulle visas"),
                                    QStringLiteral("openfile, Hjälpfil"));
    }
}

void visa_hjälpsida(Hjälpsida sida)
{
    if (auto* v = hjälpvisare()) {
        // Opened anew from the menu: the index shows every keyword again.
        v->töm_sökord();
        // The cast carries over only the number, so Innehåll, Index and Sök (0, 1, 2) must stay in
        // step with the values of Flik.
        v->visa(Hjalpvisare::Flik(int(sida)));
        v->visa_fönster();
    }
}

QString kunde_inte_öppna_text(const QString& adress)
{
    return QStringLiteral("Kunde inte öppna ''%1''!\nKontrollera att det finns ett program som kan öppna den "
                          "här typen av fil eller adress.")
        .arg(adress);
}

bool öppna_fil(const QString& adress_in, QWidget*)
{
    // A relative path is made absolute once, so the check, the question and the
    // hand-over all name the same file.
    const QString adress = skal::absolut(adress_in);
    switch (skal::bedöm(adress)) {
    case skal::Beslut::Saknas:
        app().meddelanden().msgbox(QStringLiteral("Sökvägen saknas!") + u'\n' + adress, ui::Knappar::OK, ui::Ikon::Utrop);
        return false;
    case skal::Beslut::FrågaFörst:
        // Any answer but Ja returns false with no further message; Ja leaves the switch and joins
        // the Öppna case at the hand-over.
        if (app().meddelanden().msgbox(QStringLiteral("''%1'' kan vara ett program eller en adress av okänd typ.\n"
                                                      "Vill du öppna den ändå?").arg(adress),
                                       ui::Knappar::JaNej, ui::Ikon::Fråga, QString(), 2)
            != ui::Svar::Ja)
            return false;
        break;
    case skal::Beslut::Öppna:
        break;
    }
    if (skal::öppna_url(skal::som_url(adress)))
        return true;
    app().meddelanden().msgbox(kunde_inte_öppna_text(adress), ui::Knappar::OK, ui::Ikon::Utrop);
    return false;
}

namespace {
// The print dialog over `ägare`: whether the user chose where to print.
bool välj_skrivare(QPrinter& skrivaren, QWidget* ägare)
{
    // The dialog works directly on the caller's printer, so the choices made here are already in
    // `skrivaren` when the job starts.
    QPrintDialog dialog(&skrivaren, ägare);
    dialog.setObjectName(QStringLiteral("Skriv ut"));
    dialog.setWindowTitle(QStringLiteral("Skriv ut"));
    return app().meddelanden().kör_modalt(dialog) == QDialog::Accepted;
}
} // namespace

skrivare::Utskrift skriv_ut(const skrivare::Sidritare& rita, QWidget* ägare)
{
    QPrinter skrivaren;
    if (!välj_skrivare(skrivaren, ägare))
        return {true, {}};
    return skrivare::skriv_ut(skrivaren, rita);
}

skrivare::Utskrift skriv_ut_fil(const QString& sökväg, QWidget* ägare)
{
    // Tested before the dialog, so nobody picks a printer for a file that is not there. A folder
    // fails isFile() too and gets the same message.
    if (!QFileInfo(sökväg).isFile()) {
        app().meddelanden().msgbox(QStringLiteral("Sökvägen saknas!") + u'\n' + sökväg, ui::Knappar::OK, ui::Ikon::Utrop);
        return {true, {}};
    }
    QPrinter skrivaren;
    if (!välj_skrivare(skrivaren, ägare))
        return {true, {}};
    return skrivare::skriv_ut(sökväg, skrivaren);
}

void radera_fil(const QString& sökväg)
{
    const QFileInfo fi(sökväg);
    // exists() follows a link and is false when its target is gone; the isSymLink() test lets such
    // a dangling link be deleted all the same. Otherwise the error depends on whether the parent
    // folder exists.
    if (!fi.exists() && !fi.isSymLink())
        throw Fel(fi.absoluteDir().exists() ? Fel::FilenSaknas : Fel::SokvagSaknas);
    if (app().inställningar.papperskorgen != 0) {
        const skal::Papperskorgsflytt flytt = skal::till_papperskorgen(sökväg);
        if (flytt.flyttad)
            return;
        // Never deleted for good behind the user's back: told why, and asked.
        QString text = QStringLiteral("Filen kunde inte flyttas till papperskorgen:\n") + sökväg + QStringLiteral("\n\n");
        if (!flytt.papperskorg.isEmpty())
            text += QStringLiteral("Papperskorgen: ") + flytt.papperskorg + u'\n';
        text += flytt.orsak;
        // A no becomes an exception, so the caller cannot take the kept file for a deleted one. A
        // yes falls through to the permanent deletion below, the same step used when papperskorgen
        // is 0.
        if (!app().skrivbord().radera_för_gott_ändå(text))
            throw Fel(Fel::SokvagsAtkomst, QStringLiteral("Filen raderades inte"));
    }
    if (!skal::radera(sökväg, false))
        throw Fel(Fel::SokvagsAtkomst);
}

} // namespace openfile
