/*
 * Works out which folder a film or person list's pictures come from, and turns the picture
 * references kept in records into file paths. A lookup reads the folder named in the list folder's
 * settings file and falls back on the list folder itself when none is named or the named one does
 * not exist. The warning lookups store their result in the application object, where filmbild()
 * and personbild() read it, so they have to run before references of another list are resolved.
 * The quiet lookups return the same answer without a message and leave that shared state alone.
 */
#include "bildmapp.h"
#include "app.h"
#include "backup.h"
#include "filmlistor.h"
#include "kommandon.h"
#include "postfil.h"
#include "volympost.h"
#include "core/meddelanden.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Which list the last missing-folder warning was about, one word per kind of list.
struct Bildmappsvarningar {
    // Kept apart from the person lists' word, so that a film list and a person list of the same
    // name each get their own warning.
    QString senast_varnad_filmlista;
    QString senast_varnad_personlista;
};

const QString k_egenskaper = QStringLiteral("egenskaper.ini");
const QString k_personnamn = QStringLiteral("egenskaper_personnamn.ini");

bool mapp_finns(const QString& mapp)
{
    return !mapp.isEmpty() && QFileInfo(mapp).isDir();
}

const QString k_saknas_film = QStringLiteral("Angiven sökväg för bilder existerar inte:");
const QString k_saknas_person = QStringLiteral("Angiven sökväg för personlistans bilder existerar inte:");
const QString k_standard_används = QStringLiteral("Standardsökvägen kommer att användas istället:");

// The lookup shared by film and person lists, quiet.
bildmapp::Uppslag tyst_uppslag(const QString& namn, const QString& listmapp)
{
    // The list folder is the answer from the start, so a missing picture folder still leaves a
    // path to use; only a folder that exists replaces it.
    bildmapp::Uppslag u{namn, listmapp, QString()};
    QString mapp;
    try {
        mapp = bildmapp::läs_egenskaper(listmapp);
    } catch (...) {
        // läs_egenskaper() handles Fel itself; whatever else is thrown counts here as no folder
        // named.
        mapp.clear();
    }
    if (mapp.isEmpty())
        mapp = listmapp;
    // With no folder named, the list folder itself is tested: when that is missing too, `saknad`
    // and `mapp` hold the same path.
    if (mapp_finns(mapp))
        u.mapp = mapp;
    else
        u.saknad = mapp;
    return u;
}

// The warning of one missing folder.
QString varning(const bildmapp::Uppslag& u, bool person)
{
    return (person ? k_saknas_person : k_saknas_film) + u'\n' + u.saknad + QStringLiteral("\n\n") + k_standard_används
        + u'\n' + u.mapp;
}

// The lookup with its warning: once per list while the same list is asked
// for in a row.
QString slå_upp(const QString& namn, const QString& listmapp, QString& senast_varnad, bool person)
{
    const bildmapp::Uppslag u = tyst_uppslag(namn, listmapp);
    if (!u.saknas())
        return u.mapp;
    // Only a missing folder changes the remembered name. Missing A, missing B, missing A warns
    // three times; missing A, found B, missing A warns once.
    if (namn != senast_varnad) {
        // A message that cannot be shown must not cost the caller the folder, and the list still
        // counts as warned.
        try {
            app().meddelanden().msgbox(varning(u, person), ui::Knappar::OK, ui::Ikon::Utrop);
        } catch (...) {
        }
    }
    senast_varnad = namn;
    return u.mapp;
}

// The picture folder of a film or person list into `ut`: an empty name is the
// current list's, and becomes it. A lookup that fails leaves `ut` as it was.
void hämta(QString& namn, QString (*aktuell)(), QString (*listmapp)(const QString&),
           QString Bildmappsvarningar::*senast_varnad, QString& ut, bool person)
{
    // `namn` is filled in before the lookup, so it keeps the current list's name even when the
    // lookup throws; `ut` is assigned only once slå_upp() has returned.
    try {
        if (namn.isEmpty())
            namn = aktuell();
        ut = slå_upp(namn, listmapp(namn), app().del<Bildmappsvarningar>().*senast_varnad, person);
    } catch (...) {
    }
}

// Trailing separators of either kind go first: "/a/b/" gives "b", a name without separators comes
// back whole, and "/" gives an empty text.
QString sista_mappnamn(const QString& mapp)
{
    QString m = mapp;
    while (m.endsWith(u'/') || m.endsWith(u'\\'))
        m.chop(1);
    const qsizetype i = qMax(m.lastIndexOf(u'/'), m.lastIndexOf(u'\\'));
    return i < 0 ? m : m.mid(i + 1);
}

} // namespace

namespace Module2 {

void hämta_bildmapp(QString& namn)
{
    hämta(namn, bildmapp::aktuell_filmlista, filmlistor::filmlistmapp, &Bildmappsvarningar::senast_varnad_filmlista,
          app().filmbildmapp, false);
}

void hämta_bildmapp()
{
    QString namn;
    hämta_bildmapp(namn);
}

void hämta_personbildmapp(QString& namn)
{
    hämta(namn, bildmapp::aktuell_personlista, bildmapp::personlistmapp, &Bildmappsvarningar::senast_varnad_personlista,
          app().personbildmapp, true);
}

void hämta_personbildmapp()
{
    QString namn;
    hämta_personbildmapp(namn);
}

} // namespace Module2

namespace bildmapp {

Uppslag filmlistans_bildmapp(const QString& namn) { return tyst_uppslag(namn, filmlistor::filmlistmapp(namn)); }

Uppslag personlistans_bildmapp(const QString& namn) { return tyst_uppslag(namn, personlistmapp(namn)); }

ui::Listtext saknade_bildmappar(const QList<Uppslag>& saknade, bool personlistor)
{
    if (saknade.isEmpty())
        return {};
    // A single missing folder gets the same wording as the warning of slå_upp(), with the fallback
    // folder named; several become one row each of list name and missing path.
    if (saknade.size() == 1)
        return ui::Listtext(varning(saknade.first(), personlistor));
    QStringList rader;
    for (const Uppslag& u : saknade)
        rader << u.lista + QStringLiteral(": ") + u.saknad;
    ui::Listtext t;
    t.lista(personlistor ? QStringLiteral("Angiven sökväg för bilder existerar inte för dessa personlistor:\n")
                         : QStringLiteral("Angiven sökväg för bilder existerar inte för dessa filmlistor:\n"),
            rader);
    t += personlistor ? QStringLiteral("\n\nPersonlistornas egna mappar används istället.")
                      : QStringLiteral("\n\nFilmlistornas egna mappar används istället.");
    return t;
}

QString personlistmapp(const QString& namn)
{
    return app().programmapp + QStringLiteral("Pers/") + namn + u'/';
}

QString aktuell_filmlista()
{
    if (const Filmlistor* m = app().finns<Filmlistor>())
        return m->valt_namn();
    return sista_mappnamn(app().aktuell_filmlistmapp);
}

QString aktuell_personlista()
{
    // Without the person window there is no chosen person list.
    if (!app().kommandon().finns(kommando::personfönstrets_personlista))
        return QString();
    return app().kommandon().kör(kommando::personfönstrets_personlista);
}

// No file, an empty file and a Fel while reading all give an empty text, which tyst_uppslag()
// takes as no folder named.
QString läs_egenskaper(const QString& listmapp)
{
    const QString fil = foga(listmapp, k_egenskaper);
    if (!QFileInfo(fil).isFile())
        return QString();
    try {
        auto läsare = Postläsare::från_fil(fil);
        if (läsare.slut())
            return QString();
        return läsare.läs_text();
    } catch (const Fel&) {
        return QString();
    }
}

void skriv_egenskaper(const QString& listmapp, const QString& mapp)
{
    const QString fil = foga(listmapp, k_egenskaper);
    Postskrivare().text(mapp).spara(fil);
    // Comes after the save because the mirror is copied from the file on disk.
    Module1::kopiera_till_backup(fil);
}

// Nothing means that no choice could be read, which the caller can tell from a stored 0, read as
// false.
std::optional<bool> läs_personnamnval(const QString& listmapp)
{
    const QString fil = foga(listmapp, k_personnamn);
    if (!QFileInfo(fil).isFile())
        return std::nullopt;
    try {
        auto läsare = Postläsare::från_fil(fil);
        return läsare.läs_tal() != 0;
    } catch (const Fel&) {
        return std::nullopt;
    }
}

void skriv_personnamnval(const QString& listmapp, bool tillåt)
{
    const QString fil = foga(listmapp, k_personnamn);
    Postskrivare().heltal(tillåt ? 1 : 0).spara(fil);
    Module1::kopiera_till_backup(fil);
}

bool är_fullständig(const QString& värde)
{
    // The drive form needs a backslash: "C:\x" is a full path, while "C:/x" is split into parts
    // below the picture folder.
    static const QRegularExpression enhet(QStringLiteral("^[A-Za-z]:\\\\"));
    // Not QDir::isAbsolutePath: it takes ":name" for one of Qt's resources, so a
    // picture named ":a.jpg" in the picture folder would name no file.
    return värde.startsWith(u'/') || enhet.match(värde).hasMatch();
}

QString bildsökväg(const QString& värde, const QString& mapp)
{
    if (värde.isEmpty())
        return QString();
    if (är_fullständig(värde))
        return värde;
    // A bare name: every part is a folder or the file inside the picture folder;
    // ".." steps back only as far as the picture folder itself.
    QStringList delar;
    // Works on a copy, as replace() changes the text in place; doubled separators leave no empty
    // parts. In "/m/", "a\..\..\b.jpg" becomes "/m/b.jpg": the second ".." finds nothing left to
    // remove.
    const auto bitar = QString(värde).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const auto& b : bitar) {
        if (b == QLatin1String("."))
            continue;
        if (b == QLatin1String("..")) {
            if (!delar.isEmpty())
                delar.removeLast();
            continue;
        }
        delar << b;
    }
    // A value such as "." or "a/.." would otherwise name the picture folder itself instead of a
    // file.
    if (delar.isEmpty())
        return QString();
    return foga(mapp, delar.join(u'/'));
}

QString filmbild(const QString& värde) { return bildsökväg(värde, app().filmbildmapp); }

QString personbild(const QString& värde) { return bildsökväg(värde, app().personbildmapp); }

bool ligger_i_mapp(const QString& sökväg, const QString& mapp)
{
    if (sökväg.isEmpty() || mapp.isEmpty() || !QDir::isAbsolutePath(sökväg) || !QDir::isAbsolutePath(mapp))
        return false;
    // Both paths are resolved through symbolic links, so that two spellings of one place compare
    // equal.
    auto verklig = [](const QString& p) {
        const QFileInfo fi(p);
        const QString c = fi.canonicalFilePath();
        if (!c.isEmpty())
            return c;
        // A missing file: resolve its folder and keep the name.
        const QString m = QFileInfo(fi.absolutePath()).canonicalFilePath();
        // Only the last name may be missing for links to be resolved; when its folder is missing
        // as well, the path is merely tidied as text.
        return m.isEmpty() ? QDir::cleanPath(p) : m + u'/' + fi.fileName();
    };
    QString m = verklig(mapp);
    const QString s = verklig(sökväg);
    // The closing "/" keeps "/bilder2/a.jpg" from counting as inside "/bilder".
    if (!m.endsWith(u'/'))
        m += u'/';
    // The size test matters for the root: "/" starts with "/" but does not lie inside itself.
    return s.startsWith(m) && s.size() > m.size();
}

bool är_bildfil(const QString& sökväg)
{
    static const QStringList typer = {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpg"),
                                      QStringLiteral("jpe"), QStringLiteral("jpeg"), QStringLiteral("ico")};
    return typer.contains(QFileInfo(sökväg).suffix().toLower());
}

bool är_bild(const QString& sökväg)
{
    if (är_bildfil(sökväg))
        return true;
    const QString typ = QFileInfo(sökväg).suffix().toLower();
    return typ == u"png" || typ == u"tif" || typ == u"tiff";
}

// A backslash alone makes a reference linked: "x\a.jpg" is linked, "x/a.jpg" is local.
bool är_länkad(const QString& referens) { return är_fullständig(referens) || referens.contains(u'\\'); }

// Adds to `ut` without emptying it, so that several volumes can be gathered into one result.
void samla_bilder(const volympost& v, Bildreferenser& ut)
{
    // The record's count is clamped before it is used as an index: a negative one gives no films,
    // one too large stops at k_max_filmer.
    const int n = qBound(0, int(v.filmantal), k_max_filmer);
    for (int k = 0; k < n; ++k) {
        const filmpost& f = v.film[size_t(k)];
        for (const QString* r : {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3}) {
            if (r->isEmpty())
                continue;
            (är_länkad(*r) ? ut.länkade : ut.lokala) << *r;
        }
    }
}

// An empty folder gives the bare name, not "/name", which would point at the root.
QString foga(const QString& mapp, const QString& namn)
{
    if (mapp.isEmpty())
        return namn;
    if (mapp.endsWith(u'/') || mapp.endsWith(u'\\'))
        return mapp + namn;
    return mapp + u'/' + namn;
}

} // namespace bildmapp
