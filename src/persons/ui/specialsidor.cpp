/*
 * Two tool pages embedded in a host window: one collects names from a film list for import as
 * persons, the other brings the merit lists of a person list up to date from one or all film
 * lists. The host, reached through m_värd, supplies the chosen lists, the progress bar and the
 * locking of its buttons. Both runs have the same shape: check the input, lock the host, walk the
 * volumes with sidförlopp as progress callback, unlock, then report. The walk runs in the calling
 * thread, and only the events handled in that callback keep the window responsive.
 */
#include "specialsidor.h"
#include "frmpersoner_import.h"

#include "persons/meriter.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"
#include "valuelists/datafalt.h"

#include "core/listtext.h"
#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/timglas.h"
#include "core/ui/eliderande.h"
#include "core/ui/fonster.h"
#include "core/meddelanden.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel* textrad(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// The program's progress for a page: the bar follows the walk, pending events
// run, and the shared cancel flag ends it (reset by the host when it unlocks).
Volymvandring::Framsteg sidförlopp(QProgressBar* bar)
{
    // Holds the bar as a plain pointer, so the bar must outlive the walk. A host without one
    // passes null, and events and cancelling still work.
    return [bar](qint32 klara, qint32 totalt) {
        if (bar) {
            // The total is known only when the walk calls, so the range is set each time. At least
            // 1, as 0 to 0 would turn the bar into a busy animation.
            bar->setRange(0, qMax(1, int(totalt)));
            bar->setValue(int(klara));
        }
        QApplication::processEvents();
        // Unlike the callback of the merit-list window, this leaves the flag set, so code after
        // the walk must see to the reset.
        return !app().avbryt_begärt;
    };
}

} // namespace

// ---- Name collection ---------------------------------------------------------

namninsamling_sida::namninsamling_sida(Specialvärd värd, QWidget* parent) : QWidget(parent), m_värd(std::move(värd))
{
    setObjectName(QStringLiteral("namninsamling_sida"));
    // The position in these two arrays is also the index in chk and in the flags that
    // Command5_Click hands to samla_namn, so the order has to be changed in all of them together.
    static const char* const rubriker[7] = {"Skådespelare", "Regissörer", "Manusförfattare", "Musikkompositör",
                                            "Producent",    "Historia",   "Klippare"};
    static const int titlar[7] = {16, 17, 18, 19, 40, 51, 52};
    auto* rutor = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        // Named by the field's title, in the room of the caption it was laid out with.
        auto* ruta = new Eliderandekryssruta(QString::fromUtf8(rubriker[i]), this);
        // Must come while the built-in caption is still the text; after the setText below it would
        // take the field's own title as the template.
        ruta->sätt_mall(ruta->text());
        chk[size_t(i)] = ruta;
        const QString titel = fälttitel(titlar[i]);
        // A field without a title keeps the built-in caption.
        if (!titel.isEmpty())
            chk[size_t(i)]->setText(titel);
        chk[size_t(i)]->setChecked(true);
        // Fills two columns row by row: box 3 lands in row 1, column 1, and box 6 stands alone in
        // row 3.
        rutor->addWidget(chk[size_t(i)], i / 2, i % 2);
    }
    txtavskiljare = new QLineEdit(QStringLiteral(","), this);
    Command5 = new QPushButton(QStringLiteral("OK, kör!"), this);
    auto* skilj = new QHBoxLayout;
    skilj->addWidget(new QLabel(QStringLiteral("Skiljetecken:"), this));
    skilj->addWidget(txtavskiljare);
    skilj->addStretch();
    skilj->addWidget(Command5);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(textrad(
        QStringLiteral("Denna funktion går igenom din filmlista, och hämtar upp alla skådespelare, regissörer, "
                       "manusförfattare och musikkompositörer och visar dem i ett nytt fönster, där du kan importera "
                       "dem i Person-listan. Om du redan lagt till namnet, kommer det inte att skrivas över!"),
        this));
    allt->addLayout(rutor);
    allt->addLayout(skilj);
    allt->addWidget(textrad(QStringLiteral("Tips! Meritlistorna uppdaterar du med verktyget \"Synkronisera "
                                           "meritlistor\"."),
                            this));
    allt->addStretch();
    connect(Command5, &QPushButton::clicked, this, &namninsamling_sida::Command5_Click);
}

// Collects the names in the ticked fields and opens the import dialog with them. The input checks
// return before the host is locked, so they have nothing to unlock.
void namninsamling_sida::Command5_Click()
{
    auto& m = app().meddelanden();
    if (txtavskiljare->text().isEmpty()) {
        m.msgbox(QStringLiteral("Du måste ange ett skiljetecken för att dela på namnen!"), ui::Knappar::OK,
                 ui::Ikon::Utrop);
        txtavskiljare->setFocus();
        return;
    }
    // Cleared before the film list is checked, so a run refused for an empty list does not leave
    // the names of an earlier one.
    listan11.clear();
    const Volymvandring vandring = Volymvandring::filmlista(filmlistor::filmlistmapp(m_värd.filmlista()));
    if (vandring.antal() == 0) {
        m.msgbox(QStringLiteral("Filmlistan är tom.\nDu kan inte köra denna procedur!"), ui::Knappar::OK,
                 ui::Ikon::Utrop);
        return;
    }
    std::array<bool, 7> fält{};
    for (size_t i = 0; i < fält.size(); ++i)
        fält[i] = chk[i]->isChecked();

    // Locked during the walk because its callback runs pending events, and a click could otherwise
    // start another run inside this one.
    m_värd.lås_knappar();
    persons::Namninsamling s;
    {
        Timglas timglas;
        QProgressBar* bar = m_värd.förlopp();
        if (bar)
            bar->show();
        s = persons::samla_namn(vandring, fält, txtavskiljare->text(), sidförlopp(bar));
    }
    // Unlocks before the messages and the import dialog, so the host is usable again once they
    // close.
    m_värd.låsupp_knappar();
    listan11 = s.namn;
    // Unreadable files are only reported; the names found in the other files still go on to the
    // import.
    if (!s.vandring.fel.isEmpty())
        m.msgbox(ui::listtext(QStringLiteral("Dessa filer kunde inte läsas:\n"), s.vandring.felrader()), ui::Knappar::OK,
                 ui::Ikon::Utrop);
    if (listan11.isEmpty()) {
        m.msgbox(QStringLiteral("Inga namn insamlade."), ui::Knappar::OK, ui::Ikon::Information);
        return;
    }
    frmpersoner_import dlg(window());
    dlg.lägg_till(listan11);
    m.kör_modalt(dlg);
}

// ---- Merit-list synchronisation ---------------------------------------------

meritsynk_sida::meritsynk_sida(Specialvärd värd, QWidget* parent) : QWidget(parent), m_värd(std::move(värd))
{
    setObjectName(QStringLiteral("meritsynk_sida"));
    // Radio buttons with the same parent exclude each other, so the run only has to ask whether
    // the first is checked.
    opt_pers_merit[0] = new QRadioButton(QStringLiteral("Denna personlista i denna filmlista"), this);
    opt_pers_merit[1] = new QRadioButton(QStringLiteral("Denna personlista i alla filmlistor"), this);
    opt_pers_merit[0]->setChecked(true);
    chkpers_meritradera = new QCheckBox(QStringLiteral("Töm befintlig meritlista innan uppdatering"), this);
    cmdperson_merit = new QPushButton(QStringLiteral("OK, kör!"), this);
    lblantal = new QLabel(this);
    lblantal->hide();
    lblpersmerit_filmlista = new QLabel(QStringLiteral("Aktuell filmlista:"), this);
    lblpersmerit_filmlista->hide();

    auto* allt = new QVBoxLayout(this);
    allt->addWidget(textrad(QStringLiteral("Här kan du uppdatera dina personlistor med personernas meritlistor. "
                                           "Funktionen letar efter filmer i din filmlista där personerna medverkar, "
                                           "och lägger till dessa filmer till deras meritlista."),
                            this));
    allt->addWidget(textrad(QStringLiteral("1. Välj först den personlista du vill uppdatera (längst ner i detta "
                                           "fönster)"),
                            this));
    allt->addWidget(textrad(QStringLiteral("2. Välj sedan om du vill gå igenom den valda filmlistan (längst ner i "
                                           "detta fönster) eller alla filmlistor."),
                            this));
    allt->addWidget(opt_pers_merit[0]);
    allt->addWidget(opt_pers_merit[1]);
    allt->addWidget(chkpers_meritradera);
    auto* kör = new QHBoxLayout;
    kör->addStretch();
    kör->addWidget(cmdperson_merit);
    allt->addLayout(kör);
    allt->addWidget(lblantal);
    allt->addWidget(lblpersmerit_filmlista);
    allt->addStretch();
    connect(cmdperson_merit, &QPushButton::clicked, this, &meritsynk_sida::cmdperson_merit_Click);
}

// Gathers the volumes of the chosen film lists into one sequence and matches all persons against
// it in a single walk, instead of one walk per person and list. A Fel thrown on the way is shown
// in place of the result.
void meritsynk_sida::cmdperson_merit_Click()
{
    const QString personlista = m_värd.personlista();
    if (personlista.isEmpty()) {
        // No person list to update: Pers itself is no list.
        app().meddelanden().msgbox(persons::synkresultat_text(personlista, {}));
        return;
    }
    const QString personmapp = persons::personlistmapp(personlista);
    QList<Volymplats> platser;
    const QStringList listor = opt_pers_merit[0]->isChecked() ? QStringList{m_värd.filmlista()} : m_värd.filmlistor();
    for (const QString& lista : listor)
        if (!lista.isEmpty())
            platser += Volymvandring::filmlista(filmlistor::filmlistmapp(lista)).platserna();
    // Takes the film list's name from the volume's folder. The path ends with "/", so its last
    // section is empty and the name is the one before: "Filmer/Drama/" gives "Drama".
    for (Volymplats& p : platser)
        p.filmlista = p.mapp.section(u'/', -2, -2);

    m_värd.lås_knappar();
    // Every person is matched in the same pass over the volumes.
    const QString antal = QString::number(persons::personfiler(personmapp).size());
    // Shows the full count from the start, for example "Person 12/12", since no person is handled
    // ahead of another.
    lblantal->setText(QStringLiteral("Person ") + antal + u'/' + antal);
    lblantal->show();
    lblpersmerit_filmlista->show();
    QProgressBar* bar = m_värd.förlopp();
    if (bar)
        bar->show();
    persons::Synkresultat r;
    bool fel = false;
    try {
        Timglas timglas;
        QString senaste;
        auto förlopp = sidförlopp(bar);
        r = persons::synkronisera_meritlistor(
            personmapp, Volymvandring::platser(platser), chkpers_meritradera->isChecked(),
            app().inställningar.autosparanamn_original != 0, [&](qint32 klara, qint32 totalt) {
                // klara is the number of volumes done and so also the index of the next one,
                // provided the walk keeps the order of platser. With 3 volumes, klara 3 has no
                // next one, hence the bounds check. The label changes only when the film list
                // does.
                if (klara < platser.size() && platser[klara].filmlista != senaste) {
                    senaste = platser[klara].filmlista;
                    lblpersmerit_filmlista->setText(QStringLiteral("Aktuell filmlista: ") + senaste);
                }
                return förlopp(klara, totalt);
            });
    } catch (const Fel& f) {
        fel = true;
        // Unlocks before the error is shown; the fel flag then keeps the code below from unlocking
        // a second time.
        m_värd.låsupp_knappar();
        Module1::visa_felmeddelande(f, QStringLiteral("Ett fel uppstod under avancerad sökning på meritlista."),
                                    QStringLiteral("Special, meritlista"));
    }
    Module4::töm_personpost();
    if (!fel)
        m_värd.låsupp_knappar();
    lblantal->hide();
    lblantal->clear();
    lblpersmerit_filmlista->hide();
    // Back to the bare prefix, so the next run does not open with the name of the last film list.
    lblpersmerit_filmlista->setText(QStringLiteral("Aktuell filmlista:"));
    // Reset after success, failure and cancel alike, or the next walk would stop at its first
    // progress call.
    app().avbryt_begärt = false;
    // After a failure the error has already been shown and r holds no result to describe. A
    // cancelled run does get here and reports what r contains.
    if (!fel)
        app().meddelanden().msgbox(persons::synkresultat_text(personlista, r), ui::Knappar::OK,
                                   r.skrivfel.isEmpty() && r.vandring.fel.isEmpty() ? ui::Ikon::Ingen : ui::Ikon::Utrop);
}
