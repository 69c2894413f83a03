#include "personnamn_ui.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/timglas.h"
#include "core/volympost.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "editor/ui/personflik.h"
#include "editor/uppslag.h"
#include "editor_extras/personnamn.h"
#include "core/meddelanden.h"

#include <QFileInfo>
#include <QSet>

namespace editor_extras {

namespace {

const QString k_flaggfråga = QStringLiteral(
    "Detta är första gången du sparar en film från denna filmlista. Vill du aktivera funktionen ''Spara "
    "automatiskt nya namn/meriter till personlista'' för denna filmlista?\n\n(Du kan ställa in detta senare "
    "under huvudfönstrets meny ''Inställningar - Egenskaper för filmlista'')\n\nAktivera för denna filmlista?");

// Whether the film list shown in the main window lets the editor store names;
// asked once per film list and kept in its folder. The answer holds for this
// storing also when it cannot be kept (the question then comes again), and the
// failure goes into the outcome.
bool filmlistan_tillåter(Namnlagringsutfall& u)
{
    const QString lista = bildmapp::aktuell_filmlista();
    const QString mapp = filmlistor::filmlistmapp(lista);
    if (lista.isEmpty() || !QFileInfo(mapp).isDir()) {
        u.ingen_filmlista = true;
        return false;
    }
    if (const std::optional<bool> val = bildmapp::läs_personnamnval(mapp)) {
        u.avstängd = !*val;
        return *val;
    }
    const bool ja = app().meddelanden().msgbox(k_flaggfråga, ui::Knappar::JaNej, ui::Ikon::Fråga,
                                               QStringLiteral("Spara automatiskt nya namn/meriter till personlista")) ==
                    ui::Svar::Ja;
    try {
        bildmapp::skriv_personnamnval(mapp, ja);
    } catch (const Fel& fel) {
        u.valfel = fel;
        u.valfil = QStringLiteral("egenskaper_personnamn.ini");
    }
    u.avstängd = !ja;
    return ja;
}

} // namespace

Namnlagringsutfall SparaPersoneriPersonlista_automatik(frmedit& f, bool spara_nya, bool uppdatera)
{
    Namnlagringsutfall u;
    // Without the person lists' part nothing could be stored: nothing is asked either.
    if ((!spara_nya && !uppdatera) || !app().kommandon().finns(kommando::spara_namn_i_personlistor))
        return u;
    if (!filmlistan_tillåter(u))
        return u;
    Timglas väntar;
    try {
        f.personer().visa_insamlade_namn({});
        // The films the record counts now: a film count changed in the editor is
        // applied by the save after this.
        const volympost& v = app().aktuell_volympost;
        QList<QStringList> namn;
        QStringList titlar;
        const bool original = app().inställningar.autosparanamn_original != 0;
        for (int i = 0; i < qBound(0, int(v.filmantal), k_max_filmer); ++i) {
            const filmpost& film = v.film[size_t(i)];
            namn.append(editor::samla_personnamn(kredittexter(film)));
            titlar.append(original && !film.orginaltitel.isEmpty() ? film.orginaltitel : film.filmtitel);
            f.personer().visa_insamlade_namn(namn.back());
        }
        u.lagring = app().kommandon().kör(kommando::spara_namn_i_personlistor, namn, titlar, spara_nya, uppdatera);
    } catch (const Fel& fel) {
        // The save goes on; it names the failure.
        u.fel = fel;
    }
    return u;
}

void cmdläggtillnamn_auto_Click(frmedit& f)
{
    const auto& s = app().inställningar;
    Namnlagringsbeställning b{s.edit_autosparanamn != 0, s.edit_autouppdateranamn != 0, true};
    Namnlagringsutfall u;
    if (b.spara_nya || b.uppdatera) {
        u = SparaPersoneriPersonlista_automatik(f, b.spara_nya, b.uppdatera);
    } else {
        // With both settings off the button still brings the known names' merit
        // lists up to date.
        b = {false, true, false};
        u = SparaPersoneriPersonlista_automatik(f, false, true);
    }
    app().meddelanden().msgbox(namnknappens_meddelande(b, u), ui::Knappar::OK, namnknappens_ikon(u));
}

void cmdläggtillnamn_Click(frmedit& f)
{
    try {
        f.samla_in_personnamn();
        const QStringList namn = f.personer().insamlade_namn();
        if (namn.isEmpty()) {
            app().meddelanden().msgbox(QStringLiteral("Inga namn insamlade."));
            return;
        }
        app().kommandon().kör(kommando::visa_namnimport, namn);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."),
                                    QStringLiteral("Filmfönstret, lägg till namn"));
    }
}

void cmdpersbilder_Click(frmedit& f)
{
    Timglas väntar;
    try {
        const QStringList fält = f.personer().kreditfält();
        // Each name once, letter case ignored; the form met first stays.
        QStringList namn;
        QSet<QString> sedda;
        for (const QString& n : editor::samla_personnamn(fält))
            if (!sedda.contains(n.toLower())) {
                sedda.insert(n.toLower());
                namn.append(n);
            }
        f.personer().visa_insamlade_namn(namn);
        väntar.släpp();
        app().kommandon().kör(kommando::visa_personer_för_redigeraren, f.film().filmtitel(), fält);
    } catch (const Fel& fel) {
        väntar.släpp();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Filmfönstret, personbilder"));
    }
}

void lbl_Click(frmedit& f)
{
    // Names typed one a line become names separated by commas.
    const QString före = f.personer().rollista();
    QString text = före;
    text.replace(u'\n', QStringLiteral(", "));
    text.remove(u'\r');
    if (text != före)
        f.personer().sätt_rollista(text);  // stored into the film as any edit is
}

void koppla_personnamn(frmedit& f)
{
    QObject::connect(&f, &frmedit::faltetikett_klickad, &f, [&f] { lbl_Click(f); });
    f.personer().sätt_rollistans_etikettips(QStringLiteral("Klicka för att rätta till radbrytningar"));
    // Each button is there while the part of the person lists that serves it is.
    f.personer().följ_namnkommandon();
    Personflik& s = f.personer();
    QObject::connect(&s, &Personflik::namn_till_personlistorna, &f, [&f] { cmdläggtillnamn_auto_Click(f); });
    QObject::connect(&s, &Personflik::namn_till_namnimporten, &f, [&f] { cmdläggtillnamn_Click(f); });
    QObject::connect(&s, &Personflik::personbilder_begarda, &f, [&f] { cmdpersbilder_Click(f); });
}

void registrera_personnamn()
{
    app().kommandon().registrera(kommando::spara_personnamn_automatiskt, [](QObject* o) {
        const auto& s = app().inställningar;
        auto* f = qobject_cast<frmedit*>(o);
        if (!f)
            return;
        const Namnlagringsutfall u =
            SparaPersoneriPersonlista_automatik(*f, s.edit_autosparanamn != 0, s.edit_autouppdateranamn != 0);
        // Quiet when everything asked was stored; what was not is said once.
        if (const ui::Listtext text = sparandets_namnmeddelande(u); !text.isEmpty())
            app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop);
    });
}

} // namespace editor_extras
