/*
 * Copies, renames and deletes the picture files that slot values name, asking the user before a
 * file is replaced or deleted. A chosen file enters through lägg_in, which settles the target
 * name, has kopiera_fil write it, makes the backup and only then removes the original of a move.
 * None of the functions stores the slot: the new value, or word that it is to be emptied, goes
 * back to the caller. Errors travel as Fel; lägg_in and kopiera_fil let them out, while byt_namn
 * and radera show those from the file operation and report that nothing changed.
 */
#include "bildplats.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/skrivbord.h"
#include "core/volymvandring.h"
#include "core/meddelanden.h"
#include "core/namnregler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace bilder {

namespace {

// Goes through UTF-16 so that letters such as "å" do not depend on the narrow character encoding
// of the system.
std::filesystem::path fs_väg(const QString& s) { return std::filesystem::path(s.toStdU16String()); }

// The folder as a comparable path: resolved when it exists.
QString mappnyckel(const QString& mapp)
{
    // canonicalFilePath() is empty for a folder that does not exist; cleanPath then at least drops
    // a trailing "/", so "x/" and "x" give the same key.
    const QString c = QFileInfo(mapp).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(mapp) : c;
}

// The same file (after resolving links) at both paths.
bool samma_fil(const QString& a, const QString& b)
{
    // Two missing files both resolve to an empty path, so an empty result must not count as a
    // match.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Maps a file system error to the program's own error; `annars` is the number used when the cause
// is neither a missing path nor refused access.
Fel fel_från(const std::error_code& e, int annars)
{
    if (e == std::errc::no_such_file_or_directory)
        return Fel(Fel::SokvagSaknas);
    if (e == std::errc::permission_denied || e == std::errc::read_only_file_system
        || e == std::errc::operation_not_permitted)
        return Fel(Fel::SokvagsAtkomst);
    return Fel(annars);
}

void säkerhetskopiera(const QString& namn, const Bildmål& mål)
{
    // A picture folder that is the list folder itself gets the list's backup; the folders are
    // compared after resolving links, so a different spelling does not matter.
    if (!mål.listmapp.isEmpty() && mappnyckel(mål.bildmapp) == mappnyckel(mål.listmapp)) {
        Module1::kopiera_till_backup(bildmapp::foga(mål.bildmapp, namn));
    } else {
        QString mapp = mål.bildmapp;
        Module1::kopiera_bild_till_backup(namn, mapp);
    }
}

bool fråga_skriva_över(const QString& titel)
{
    return app().meddelanden().msgbox(k_namnet_används, ui::Knappar::JaNej, ui::Ikon::Fråga, titel) == ui::Svar::Ja;
}

} // namespace

Delad dela_sökväg(const QString& sökväg)
{
    // Whichever separator comes last wins, so mixed paths work: "C:\a/b.jpg" splits into "C:\a/"
    // and "b.jpg". With neither present both searches give -1.
    const qsizetype i = std::max(sökväg.lastIndexOf(u'/'), sökväg.lastIndexOf(u'\\'));
    if (i < 0)
        return {QString(), sökväg};
    return {sökväg.left(i + 1), sökväg.mid(i + 1)};
}

bool ligger_lokalt(const QString& källmapp, const QString& bildmapp)
{
    // Without this test two empty folders would have equal keys and count as the same place.
    if (källmapp.isEmpty() || bildmapp.isEmpty())
        return false;
    return mappnyckel(källmapp) == mappnyckel(bildmapp);
}

void kopiera_fil(const QString& källa, const QString& mål)
{
    if (!QFileInfo(källa).isFile())
        throw Fel(Fel::FilenSaknas);
    const QFileInfo mi(mål);
    if (!QFileInfo(mi.absolutePath()).isDir())
        throw Fel(Fel::SokvagSaknas);
    QFile in(källa);
    if (!in.open(QIODevice::ReadOnly))
        throw Fel(Fel::SokvagsAtkomst);
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. Until the rename the target is untouched, and a throw leaves the partial file to be
    // removed by the destructor.
    QTemporaryFile ut(mi.absolutePath() + QStringLiteral("/.kv_kopia_XXXXXX"));
    if (!ut.open())
        throw Fel(Fel::SokvagsAtkomst);
    char buf[1 << 16];
    for (;;) {
        const qint64 n = in.read(buf, sizeof buf);
        if (n < 0)
            throw Fel(Fel::IOFel);
        if (n == 0)
            break;
        if (ut.write(buf, n) != n)
            throw Fel(Fel::DiskenFull);
    }
    // Written bytes may still sit in the buffer, so a full disk can show up first here; it has to
    // be found before the target is replaced.
    if (!ut.flush())
        throw Fel(Fel::DiskenFull);
    // Temporary files are created for the owner alone, so the source's permissions are carried
    // over. Owner write is added so that a read-only source does not give a read-only copy.
    ut.setPermissions(in.permissions() | QFileDevice::WriteOwner);
    std::error_code e;
    std::filesystem::rename(fs_väg(ut.fileName()), fs_väg(mål), e);
    if (e)
        throw fel_från(e, Fel::SokvagsAtkomst);
    // The file now lives under the target name and is no longer temporary.
    ut.setAutoRemove(false);
}

std::optional<QString> lägg_in(const Tillägg& t, const Bildmål& mål)
{
    const bool lokal = ligger_lokalt(t.källmapp, mål.bildmapp);
    // Decided before the name check, since a reference keeps the file's present name and nytt_namn
    // plays no part. The full path is a plain join, so källmapp must end with its separator.
    if (t.sätt == Sätt::Referera)
        return lokal ? t.källnamn : t.källmapp + t.källnamn;

    if (!namnfel(t.nytt_namn).isEmpty())
        throw Fel(Fel::FelaktigtFilnamn);
    const QString källa = t.källmapp + t.källnamn;
    const QString målfil = bildmapp::foga(mål.bildmapp, t.nytt_namn);
    if (lokal && t.källnamn == t.nytt_namn)
        return t.nytt_namn;  // already where and what it is to be
    // Catches the same file reached by another route, such as a link or a name differing only in
    // case where the file system ignores case. Going on with Flytta would copy the file onto
    // itself and then delete it.
    if (samma_fil(källa, målfil))
        return t.nytt_namn;
    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // tested too.
    if (QFileInfo::exists(målfil) || QFileInfo(målfil).isSymLink()) {
        if (!fråga_skriva_över(QStringLiteral("Filnamn finns redan")))
            return std::nullopt;
    }
    kopiera_fil(källa, målfil);
    // Comes before the deletion below, so a failure up to this point leaves the chosen file where
    // it was.
    säkerhetskopiera(t.nytt_namn, mål);
    if (t.sätt == Sätt::Flytta) {
        // The copy is in place: the chosen file goes for good, never to the trash.
        if (!QFile::remove(källa))
            throw Fel(Fel::SokvagsAtkomst);
    }
    return t.nytt_namn;
}

QString namn_med_ändelse(const QString& svar, const QString& referens)
{
    const QString ändelse = referens.right(4);
    if (svar.right(4) != ändelse)
        return svar + ändelse;
    return svar;
}

QString fil_för(const QString& referens, const QString& bildmapp) { return bildmapp::bildsökväg(referens, bildmapp); }

int filmer_med_bild(const QString& listmapp, const QString& bildmapp, const QString& fil, const Filmplats& utom)
{
    // Both sides are compared as cleaned absolute paths; links are not resolved here.
    const QString mål = QDir::cleanPath(QFileInfo(fil).absoluteFilePath());
    const auto samma = [&](const QString& värde) {
        if (värde.isEmpty())
            return false;
        const QString f = fil_för(värde, bildmapp);
        return !f.isEmpty() && QDir::cleanPath(QFileInfo(f).absoluteFilePath()) == mål;
    };
    int antal = 0;
    Volymvandring::filmlista(listmapp).kör([&](const Volymplats& plats, const volympost& v, Volymstatus) {
        for (int i = 0; i < qMin<int>(v.filmantal, k_max_filmer); ++i) {
            // Skips the slot owner's own film, which needs both the volume file and the place to
            // match. The default place -1 matches no film, so then every film is examined.
            if (plats.fil.compare(utom.volymfil, Qt::CaseInsensitive) == 0 && i == utom.film)
                continue;
            const filmpost& f = v.film[size_t(i)];
            if (samma(f.bildsökväg1) || samma(f.bildsökväg2) || samma(f.bildsökväg3))
                ++antal;
        }
        return true;
    });
    return antal;
}

std::optional<QString> byt_namn(const QString& referens, const QString& mapp, const std::function<int()>& andra_användare)
{
    auto& m = app().meddelanden();
    if (referens.isEmpty()) {
        m.msgbox(QStringLiteral("Det finns ingen bild att byta namn på."));
        return std::nullopt;
    }
    if (bildmapp::är_fullständig(referens)) {
        m.msgbox(QStringLiteral("Du kan inte ändra namn på bilder som inte ligger lokalt, i bildmappen."),
                 ui::Knappar::OK, ui::Ikon::Utrop);
        return std::nullopt;
    }
    const QString gammal = fil_för(referens, mapp);
    if (gammal.isEmpty() || !QFileInfo(gammal).isFile()) {
        m.msgbox(QStringLiteral("Kunde inte hitta bilden:\n") + (gammal.isEmpty() ? referens : gammal));
        return std::nullopt;
    }
    QString fråga = QStringLiteral("Skriv in det nya namnet för bildfilen.");
    // An empty function counts as no other users, and the question stays in its short form.
    if (const int andra = andra_användare ? andra_användare() : 0; andra > 0)
        fråga += QStringLiteral("\n\nBilden används även av ")
                 + (andra == 1 ? QStringLiteral("1 annan film") : QString::number(andra) + QStringLiteral(" andra filmer"))
                 + QStringLiteral(" i filmlistan. De hittar inte bilden efter namnbytet.");
    QString svar = m.inputbox(fråga, QStringLiteral("Ange nytt namn för bildfil"), referens);
    if (svar.isEmpty())
        return std::nullopt;
    svar = namn_med_ändelse(svar, referens);
    if (svar == referens)
        return std::nullopt;
    if (!namnregler::ett_bildfilnamn(svar)) {
        m.msgbox(k_ogiltigt_filnamn, ui::Knappar::OK, ui::Ikon::Utrop);
        return std::nullopt;
    }
    const QString ny = bildmapp::foga(mapp, svar);
    try {
        // A change of letter case only, "Bild.jpg" to "bild.jpg", can find the old file itself
        // under the new name; samma_fil keeps that from being taken for a clash. The rename below
        // replaces an existing file without asking, so the question must come first.
        if ((QFileInfo::exists(ny) || QFileInfo(ny).isSymLink()) && !samma_fil(gammal, ny)) {
            if (m.msgbox(k_namnet_används, ui::Knappar::JaNej, ui::Ikon::Fråga) != ui::Svar::Ja)
                return std::nullopt;
        }
        std::error_code e;
        std::filesystem::rename(fs_väg(gammal), fs_väg(ny), e);
        if (e)
            throw fel_från(e, Fel::SokvagsAtkomst);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Lägg till bild, byt namn"));
        return std::nullopt;
    }
    return svar;
}

bool radera(const QString& referens, const QString& mapp)
{
    auto& m = app().meddelanden();
    if (referens.isEmpty()) {
        m.msgbox(QStringLiteral("Det finns ingen bild att radera."));
        return false;
    }
    const QString fil = fil_för(referens, mapp);
    // The type is judged on the resolved file, not on the slot's text, and a folder with a
    // picture-like name is refused as well.
    if (fil.isEmpty() || !bildmapp::är_bildfil(fil) || QFileInfo(fil).isDir()) {
        m.msgbox(QStringLiteral("Endast bildfiler kan raderas här:\n") + (fil.isEmpty() ? referens : fil),
                 ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Radera bild"));
        return false;
    }
    QString fråga = QStringLiteral("Vill du radera denna bild från hårddisken?");
    if (!bildmapp::ligger_i_mapp(fil, mapp))
        fråga += QStringLiteral("\n\n") + fil;
    if (m.msgbox(fråga, ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Radera bild")) != ui::Svar::Ja)
        return false;
    try {
        app().skrivbord().radera_fil(fil);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Lägg till bild, radera"));
        return false;
    }
    return true;
}

} // namespace bilder
