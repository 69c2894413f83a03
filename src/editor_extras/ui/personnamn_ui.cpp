#include "personnamn_ui.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/timglas.h"
#include "core/ui/kommandoknapp.h"
#include "core/volympost.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "editor/ui/personflik.h"
#include "editor/uppslag.h"
#include "editor_extras/personnamn.h"
#include "core/meddelanden.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

namespace editor_extras {

namespace {

const QString k_flaggfråga = QStringLiteral(
    "Detta är första gången du sparar en film från denna filmlista. Vill du aktivera funktionen ''Spara "
    "automatiskt nya namn/meriter till personlista'' för denna filmlista?\n\n(Du kan ställa in detta senare "
    "under huvudfönstrets meny ''Inställningar - Egenskaper för filmlista'')\n\nAktivera för denna filmlista?");

void visa_namnlista(frmedit& f, const QStringList& namn)
{
    f.personer().namnlista_export->clear();
    f.personer().namnlista_export->addItems(namn);
}

// Whether the film list shown in the main window lets the editor store names;
// asked once per film list and kept in its folder. An answer that cannot be kept
// stops this storing.
bool filmlistan_tillåter()
{
    const QString lista = bildmapp::aktuell_filmlista();
    const QString mapp = filmlistor::filmlistmapp(lista);
    if (lista.isEmpty() || !QFileInfo(mapp).isDir())
        return false;
    if (const std::optional<bool> val = bildmapp::läs_personnamnval(mapp))
        return *val;
    const bool ja = app().meddelanden().msgbox(k_flaggfråga, ui::Knappar::JaNej, ui::Ikon::Fråga,
                                               QStringLiteral("Spara automatiskt nya namn/meriter till personlista")) ==
                    ui::Svar::Ja;
    try {
        bildmapp::skriv_personnamnval(mapp, ja);
    } catch (const Fel&) {
        return false;
    }
    return ja;
}

} // namespace

std::optional<kommandotyp::Namnlagring> SparaPersoneriPersonlista_automatik(frmedit& f, bool spara_nya,
                                                                            bool uppdatera)
{
    // Without the person lists' part nothing could be stored: nothing is asked either.
    if ((!spara_nya && !uppdatera) || !app().kommandon().finns(kommando::spara_namn_i_personlistor))
        return std::nullopt;
    if (!filmlistan_tillåter())
        return std::nullopt;
    Timglas väntar;
    try {
        f.personer().namnlista_export->clear();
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
            visa_namnlista(f, namn.back());
        }
        return app().kommandon().kör(kommando::spara_namn_i_personlistor, namn, titlar, spara_nya, uppdatera);
    } catch (const Fel&) {
        // The save goes on; a person file that failed has been reported by its writer.
        return std::nullopt;
    }
}

void cmdläggtillnamn_auto_Click(frmedit& f)
{
    const auto& s = app().inställningar;
    const bool spara_nya = s.edit_autosparanamn != 0;
    const bool uppdatera = s.edit_autouppdateranamn != 0;
    QString text;
    std::optional<kommandotyp::Namnlagring> r;
    if (spara_nya || uppdatera) {
        r = SparaPersoneriPersonlista_automatik(f, spara_nya, uppdatera);
        text = QStringLiteral("Personlistan har uppdaterats enligt dina inställningar:\n");
        if (spara_nya)
            text += QStringLiteral("* Lägg till nya namn och meritlistor\n");
        if (uppdatera)
            text += QStringLiteral("* Uppdatera befintliga namns meritlistor i alla personlistor");
    } else {
        // With both settings off the button still brings the known names' merit
        // lists up to date.
        r = SparaPersoneriPersonlista_automatik(f, false, true);
        text = QStringLiteral("Personlistan har uppdaterats enligt följande:\n"
                              "* Uppdatera befintliga namns meritlistor i alla personlistor");
    }
    // What was not done is said, not passed over.
    const auto tillägg = [&](const QString& rad) {
        if (!text.endsWith(u'\n'))
            text += u'\n';
        text += u'\n' + rad;
    };
    if (r && r->hoppade > 0)
        tillägg(QString::number(r->hoppade) + QStringLiteral(" namn kan inte bli filnamn och hoppades över."));
    if (r && r->skrivfel > 0)
        tillägg(QString::number(r->skrivfel) + QStringLiteral(" personfiler kunde inte sparas."));
    app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Information);
}

void cmdläggtillnamn_Click(frmedit& f)
{
    try {
        f.samla_in_personnamn();
        QStringList namn;
        for (int i = 0; i < f.personer().namnlista_export->count(); ++i)
            namn.append(f.personer().namnlista_export->item(i)->text());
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
        visa_namnlista(f, namn);
        väntar.släpp();
        app().kommandon().kör(kommando::visa_personer_för_redigeraren, f.film().txtfilmtitel->text(), fält);
    } catch (const Fel& fel) {
        väntar.släpp();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Filmfönstret, personbilder"));
    }
}

void lbl_Click(frmedit& f)
{
    // Names typed one a line become names separated by commas.
    const QString före = f.personer().txtskådespelare->toPlainText();
    QString text = före;
    text.replace(u'\n', QStringLiteral(", "));
    text.remove(u'\r');
    if (text != före)
        f.personer().txtskådespelare->setPlainText(text);  // stored into the film as any edit is
}

namespace {

// A click on a field label of the editor.
class Etikettklick : public QObject {
public:
    explicit Etikettklick(frmedit& f) : QObject(&f), m_f(f)
    {
        for (int nr = 0; nr < 49; ++nr)
            if (QLabel* l = f.etikett(nr))
                l->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            lbl_Click(m_f);
        return false;
    }

private:
    frmedit& m_f;
};

} // namespace

void koppla_personnamn(frmedit& f)
{
    new Etikettklick(f);
    // The label of the cast field.
    if (QLabel* l = f.etikett(15))
        l->setToolTip(QStringLiteral("Klicka för att rätta till radbrytningar"));
    // Each button is there while the part of the person lists that serves it is.
    kommandoknapp::följ_kommando(f.personer().cmdläggtillnamn_auto, kommando::spara_namn_i_personlistor.namnet());
    kommandoknapp::följ_kommando(f.personer().cmdläggtillnamn, kommando::visa_namnimport.namnet());
    kommandoknapp::följ_kommando(f.personer().cmdpersbilder, kommando::visa_personer_för_redigeraren.namnet());
    QObject::connect(f.personer().cmdläggtillnamn_auto, &QPushButton::clicked, &f, [&f] { cmdläggtillnamn_auto_Click(f); });
    QObject::connect(f.personer().cmdläggtillnamn, &QPushButton::clicked, &f, [&f] { cmdläggtillnamn_Click(f); });
    QObject::connect(f.personer().cmdpersbilder, &QPushButton::clicked, &f, [&f] { cmdpersbilder_Click(f); });
}

void registrera_personnamn()
{
    app().kommandon().registrera(kommando::spara_personnamn_automatiskt, [](QObject* o) {
        const auto& s = app().inställningar;
        if (auto* f = qobject_cast<frmedit*>(o))
            SparaPersoneriPersonlista_automatik(*f, s.edit_autosparanamn != 0, s.edit_autouppdateranamn != 0);
    });
}

} // namespace editor_extras
