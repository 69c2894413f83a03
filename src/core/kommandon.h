#pragma once
// The program's one registry of named commands: the calls that go from a part of
// the program up to a part built on top of it ("open the editor", "show the
// backup window", the settings hub's buttons, the main window's menu commands).
// Calls down the layers are plain function calls and notifications are signals
// of the objects that own the state; only the calls that cannot be either come
// here.
//
// Every command is declared once, in KV_KOMMANDON below, with its argument types.
// The part that provides it registers a function under that declaration and a
// caller runs it through the same declaration, so both sides are checked by the
// compiler. A name is registered once: a second registration is refused (false,
// with a warning). Running a name nobody has registered does nothing, returns
// false (or the empty value) and says so in the log. A registration with an owner
// ends when the owner is destroyed. Controls bound to a command follow
// registrerat()/avregistrerat() (core/ui/kommandoknapp.h).
#include "listtext.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

class QWidget;

// A declared command: its name, what provides it, and (as the type) its
// arguments and result.
template <class Signatur> struct Kommando {
    const char* namn;
    const char* leverantör;
    QString namnet() const { return QString::fromUtf8(namn); }
};

// Signatures with more than one argument, named here because a comma cannot
// stand inside one argument of the list below.
namespace kommandotyp {
using plats_och_fil = void(int, QString);          // a picture slot and a file
using namn_och_titlar = void(QString, QStringList); // a person's name and film titles
using titel_och_krediter = void(QString, QStringList); // a film's or volume's title and its credit fields' texts
using fil_och_mapp = void(QString, QString);       // a file and a folder

// What storing a volume's credited names into the person lists did.
struct Namnlagring {
    qint32 nya = 0;          // person files created
    qint32 uppdaterade = 0;  // merit lists that gained the film
    qint32 hoppade = 0;      // names that cannot be a file name of their own, left out
    qint32 skrivfel = 0;     // person files that could not be written (the storing shows nothing)
    // Those files, and the person lists that took no file at all, named as a
    // closing message names them; empty when every file was written.
    ui::Listtext skrivfeltext;
    // New names were asked for, but the chosen person list is not there: none
    // was stored.
    bool vald_lista_saknas = false;
};
// Per film: its names and its merit title; then whether new names go into the
// chosen person list and whether known names' merit lists are brought up to date.
using namn_per_film = Namnlagring(QList<QStringList>, QStringList, bool, bool);

// What the person frame shows of the person chosen in it: the merit text and
// the first picture as stored in the person file (empty when none).
struct Personramsperson {
    QString meriter;
    QString bild;
};
using person_i_personramen = Personramsperson(QString, QString); // person list, name

// Who follows the saved searches (the connections end with it), what it does with
// a new list of names, and what it does when the name on a row of that list is
// deleted.
using följ_sökningar = void(QObject*, std::function<void(QStringList)>, std::function<void(int)>);
} // namespace kommandotyp

// X(name, signature, provider). The provider text names the part of the program
// that is to register the command.
#define KV_KOMMANDON(X)                                                                              \
    /* Value lists and data fields (registered by valuelists). */                                   \
    X(visa_datafältfönster, void(), "datafältfönstret")                                             \
    X(visa_listfönster, void(), "värdelistfönstret")                                                \
    X(fälttitel, QString(int), "datafältens titlar")                                                \
    X(ladda_datafält, void(), "datafältens inställningar")                                          \
    X(ladda_filmlistans_listor, void(), "filmlistans värdelistor")                                  \
    /* The main list and the main window (registered by listview and mainwindow). */                \
    X(uppdatera_filmlista, void(), "huvudlistan")                                                   \
    X(knapprad_tips, QStringList(), "huvudfönstrets verktygsrad")                                    \
    /* The main window while it is shown (null before and after): the owner of the windows */       \
    /* that open over it. */                                                                        \
    X(huvudfönstret, QWidget*(), "huvudfönstret (frmmain)")                                         \
    /* The editor. */                                                                               \
    X(skapa_redigerare, void(), "volymredigeraren (frmedit)")                                       \
    X(redigerare_upptagen, bool(), "volymredigeraren (frmedit)")                                    \
    X(ny_volym, void(), "volymredigeraren (frmedit)")                                               \
    X(redigera_volym, void(), "volymredigeraren (frmedit)")                                         \
    X(koppla_redigerartillägg, void(QObject*), "redigerarens tillägg (editor_extras)")               \
    X(spara_personnamn_automatiskt, void(QObject*), "redigerarens tillägg (editor_extras)")          \
    X(visa_försenade_lån, void(), "försenade lån (frmutlånad_försenad)")                            \
    X(visa_utlånade_volymer, void(), "utlånade volymer (frmutlånad_försenad)")                      \
    X(låna_ut_volym, void(), "utlåningen (frmutlånad)")                                             \
    X(skriv_ut_markerad_volym, void(), "utskrift av markerad volym (frmedit_print)")                \
    /* Persons. */                                                                                  \
    X(visa_personfönstret, void(), "personfönstret (frmpersoner)")                                  \
    X(personfönstrets_personlista, QString(), "personfönstret (frmpersoner)")                       \
    X(personfönstret_synligt, bool(), "personfönstret (frmpersoner)")                               \
    X(öppen_personlista, QString(), "personfönstret (frmpersoner)")                                 \
    X(ladda_personbilder, void(), "personramen (laddapersonbilder)")                                \
    X(töm_personram, void(), "personramen (laddapersonbilder)")                                     \
    X(begär_personfönster, void(bool), "personramen (laddapersonbilder)")                           \
    X(fyll_personer_i_film, void(QStringList, QStringList), "personerna i en film (frmedit_persbilder)") \
    X(visa_personer_i_film, void(QString), "personerna i en film (frmedit_persbilder)")             \
    X(visa_person_i_personramen, kommandotyp::person_i_personramen, "personerna i en film (frmedit_persbilder)") \
    X(visa_personfönstret_för_redigeraren, void(), "personfönstret (frmpersoner)")                  \
    X(visa_personbild, kommandotyp::plats_och_fil, "bilddialogen (frmedit_bilder)")                 \
    X(visa_personbildegenskaper, void(QStringList), "bilddialogen (frmedit_bilder)")                \
    X(bläddra_personbilder, void(int), "bildbläddraren (frmThumbs)")                                \
    X(redigera_meritlista, kommandotyp::namn_och_titlar, "meritlistfönstret (frmpersoner_meritlista)") \
    X(sök_meritlista, void(), "meritlistfönstret (frmpersoner_meritlista)")                         \
    X(visa_namninsamling, void(), "specialverktygen (frmspecial1)")                                 \
    X(visa_namnimport, void(QStringList), "namnimporten (frmpersoner_import)")                      \
    X(spara_namn_i_personlistor, kommandotyp::namn_per_film, "personlistorna (persons)")            \
    X(visa_personer_för_redigeraren, kommandotyp::titel_och_krediter, "personerna i en film (frmedit_persbilder)") \
    X(internetsök_person, void(QString), "internetsökningen (frmimdb)")                             \
    X(visa_internetsökning_person, void(QString), "internetsökningen (frmimdb)")                    \
    X(exportera_personlista, void(), "exporten (frmexport)")                                        \
    /* Volume tools. */                                                                             \
    X(radera_volym, void(), "ta bort volym (frmradera_kassett)")                                    \
    X(ändra_volymnummer, void(), "volymverktygen (frmändra_kassettnr)")                             \
    X(kopiera_volym, void(), "volymverktygen (frmkopiera_kassett)")                                 \
    X(flytta_volym, void(), "volymverktygen (frmkopiera_kassett)")                                  \
    X(klona_volym, void(), "volymverktygen (frmklona_kassett)")                                     \
    X(visa_lediga_volymnummer, void(), "lediga volymnummer (frmkassettnr)")                         \
    X(hoppa_till_film, void(), "hoppa till film (frmhoppa)")                                        \
    X(hoppa_till_nästa_film, void(), "hoppa till nästa film (filmlistvyn)")                         \
    /* Export. */                                                                                   \
    X(visa_export, void(), "exporten (frmexport)")                                                  \
    X(visa_textexport, void(), "textexporten (frmexport_textfil)")                                  \
    X(visa_kalkylbladsexport, void(), "kalkylbladsexporten (frmexport_excel)")                      \
    X(spara_html_vid_avslut, void(), "html-exporten vid avslut (frmexport)")                        \
    /* Backup. */                                                                                   \
    X(visa_säkerhetskopiering, void(), "säkerhetskopieringen (frmbackup)")                          \
    X(visa_zip_säkerhetskopiering, void(), "zip-säkerhetskopieringen (frmbackup_zip)")              \
    X(synkronisera_backup, void(), "säkerhetskopieringen (synkronisering)")                         \
    X(synkronisera_bildmappar, void(), "säkerhetskopieringen (synkronisering av bildmappar)")       \
    /* A restore that was stopped, run again: the backup file and the film list's folder. */       \
    X(återställ_igen, kommandotyp::fil_och_mapp, "säkerhetskopieringen (frmbackup)")                 \
    /* Conversion and import. The conversion window answers true when it ran and   */               \
    /* loaded the main list anew.                                                   */               \
    X(visa_filuppdatering, bool(), "konverteringen av äldre volymfiler (frmuppdatera)")             \
    X(visa_import, void(), "importen (frmimport1)")                                                 \
    /* Search, statistics, pictures, notes, tips and the rest of the menus. */                      \
    X(visa_sökfönstret, void(), "sökfönstret (frmsök)")                                             \
    X(töm_sökresultat, void(), "sökfönstret (frmsök)")                                              \
    X(sparade_sökningar, QStringList(), "sökfönstret (frmsök)")                                     \
    X(kör_sparad_sökning, bool(int), "sökfönstret (frmsök)")                                        \
    X(följ_sparade_sökningar, kommandotyp::följ_sökningar, "sökfönstret (frmsök)")                  \
    X(visa_dubbletter, void(), "dubblettrapporten (mnudubletter)")                                  \
    X(visa_sloganlistan, void(), "sloganlistan (mnutaglines)")                                      \
    X(visa_rapportfönster, void(int), "rapportfönstret (frmdubletter)")                             \
    X(visa_statistik, void(), "statistiken (frmstatistik)")                                         \
    X(visa_sammanställning, void(), "sammanställningen (frmfilmlista_alla)")                        \
    X(visa_anteckningar, void(), "anteckningsfönstret (frmnotes)")                                  \
    X(visa_filmtips, void(), "filmtipset (frmfilmtips)")                                            \
    X(visa_internetsökning, void(), "internetsökningen (frmimdb)")                                  \
    /* The editor's lookups: a title searched at once on the default title site (names go */         \
    /* through internetsök_person), and the search window shown with a film's titles, the title */    \
    /* entry to select, and its names. */                                                             \
    X(internetsök_titel, void(QString), "internetsökningen (frmimdb)")                              \
    X(visa_internetsökning_för_film, void(QStringList, int, QStringList), "internetsökningen (frmimdb)") \
    X(visa_personlänkar, void(), "personernas internetlänkar (imdb_länkmeny)")                      \
    X(visa_bildbläddraren, void(), "bildbläddraren (frmThumbs)")                                    \
    X(bildbläddrarens_sida, int(), "bildbläddraren (frmThumbs), medan den är laddad")               \
    X(visa_filmbild, kommandotyp::plats_och_fil, "bilddialogen (frmedit_bilder)")                   \
    X(visa_filmbildegenskaper, void(QStringList), "bilddialogen (frmedit_bilder)")                  \
    X(visa_volymens_bilder, void(), "volymens bilder (frmvisabilder)")                              \
    X(visa_specialfönster, void(), "specialverktygen (frmspecial1)")                                \
    X(visa_dagens_tips, void(), "dagens tips (frmuppstarttips)")                                    \
    X(visa_versionskontroll, void(), "versionskontrollen (frmuppdatera_version)")                   \
    X(visa_om, void(), "om-rutan (frmom)")

namespace kommando {
#ifndef Q_MOC_RUN
#define KV_DEKLARERA(n_, sig_, lev_) inline constexpr Kommando<sig_> n_{#n_, lev_};
KV_KOMMANDON(KV_DEKLARERA)
#undef KV_DEKLARERA
#endif

// Every declared name, in declaration order.
const QStringList& deklarerade();
// What provides a declared name; empty for a name not declared.
QString leverantör(const QString& namn);
} // namespace kommando

class Kommandon : public QObject {
    Q_OBJECT
public:
    Kommandon();
    ~Kommandon() override;

    // Registers the function behind a command. With an owner the registration
    // ends when the owner is destroyed. Refuses (false, with a warning) a name
    // that is registered already, and an empty function.
    template <class R, class... A>
    bool registrera(const Kommando<R(A...)>& k, std::function<R(A...)> f, QObject* ägare = nullptr)
    {
        if (!f)
            return neka(k.namnet(), QStringLiteral("ingen funktion"));
        return lägg_in(k.namnet(), std::type_index(typeid(R(A...))),
                       std::make_shared<std::function<R(A...)>>(std::move(f)), ägare);
    }
    // The same for a lambda or other callable.
    template <class R, class... A, class F>
        requires(!std::is_same_v<std::decay_t<F>, std::function<R(A...)>>)
    bool registrera(const Kommando<R(A...)>& k, F&& f, QObject* ägare = nullptr)
    {
        return registrera(k, std::function<R(A...)>(std::forward<F>(f)), ägare);
    }

    // Ends a registration (nothing when the name is not registered).
    void avregistrera(const QString& namn);

    // Runs a command. A command without a result gives true when it ran; one with
    // a result gives that result. A name nobody registered gives false (or the
    // empty value) and is reported in the log.
    template <class R, class... A, class... B>
    std::conditional_t<std::is_void_v<R>, bool, R> kör(const Kommando<R(A...)>& k, B&&... argument)
    {
        // The function is kept alive while it runs, even when it ends its own
        // registration.
        const std::shared_ptr<void> hållen = hämta(k.namnet(), std::type_index(typeid(R(A...))));
        auto* f = static_cast<std::function<R(A...)>*>(hållen.get());
        if constexpr (std::is_void_v<R>) {
            if (!f)
                return false;
            (*f)(std::forward<B>(argument)...);
            return true;
        } else {
            if (!f)
                return R{};
            return (*f)(std::forward<B>(argument)...);
        }
    }

    bool finns(const QString& namn) const;
    template <class S> bool finns(const Kommando<S>& k) const { return finns(k.namnet()); }
    // The declared names nobody has registered, in declaration order.
    QStringList väntande() const;

Q_SIGNALS:
    void registrerat(const QString& namn);
    void avregistrerat(const QString& namn);

private:
    struct Post {
        std::type_index typ;
        std::shared_ptr<void> funktion;
        QPointer<QObject> ägare;
        QMetaObject::Connection bevakning;
    };
    bool lägg_in(const QString& namn, std::type_index typ, std::shared_ptr<void> funktion, QObject* ägare);
    bool neka(const QString& namn, const QString& skäl);
    std::shared_ptr<void> hämta(const QString& namn, std::type_index typ) const;

    QHash<QString, Post> m_poster;
};
