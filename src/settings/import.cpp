/*
 * Copies chosen groups of settings files from one film list's folder to another and words the
 * result for the user. The table of items ties it together: an Importval flag and an item belong
 * together by position. kopiera_inställningar turns the ticked items into file names and returns
 * those it copied; importens_meddelande then needs the same flags and that list to tell which
 * items came across.
 */
#include "import.h"

#include "core/fel.h"
#include "core/textfil.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

const std::array<Importpost, k_importposter>& importposter()
{
    // Built on the first call and kept, so the returned reference stays valid. Moving an item
    // changes which flag selects it.
    static const std::array<Importpost, k_importposter> poster = {{
        {QStringLiteral("Kolumnval"), {QStringLiteral("kolumnval.ini")}},
        {QStringLiteral("Kolumnbredd"), {QStringLiteral("kolumnbredd.ini")}},
        {QStringLiteral("Kolumnordning"), {QStringLiteral("kolumnordning.ini")}},
        {QStringLiteral("Datafält"), {QStringLiteral("setup_datafield.ini")}},
        {QStringLiteral("Redigerbara listor"),
         {QStringLiteral("setup_filmkategorier.ini"), QStringLiteral("setup_filmkategorier2.ini"),
          QStringLiteral("setup_filmljud.ini"), QStringLiteral("setup_filmformat.ini"),
          QStringLiteral("setup_bildformat.ini"), QStringLiteral("setup_bandlangd.ini"),
          QStringLiteral("setup_studio.ini"), QStringLiteral("setup_land.ini"),
          QStringLiteral("setup_dialogsprak.ini"), QStringLiteral("setup_textsprak.ini"),
          QStringLiteral("setup_nyckelord.ini"), QStringLiteral("setup_videokvalitet.ini"),
          QStringLiteral("setup_aldersgrans.ini"), QStringLiteral("setup_farg.ini"),
          QStringLiteral("setup_inkopsstalle.ini"), QStringLiteral("setup_omslagstyp.ini"),
          QStringLiteral("setup_valfri5.ini"), QStringLiteral("setup_valfri6.ini"),
          QStringLiteral("setup_valfri7.ini"), QStringLiteral("setup_valfri8.ini")}},
        {QStringLiteral("Bildmapp"), {QStringLiteral("egenskaper.ini")}},
        {QStringLiteral("Statistikinställningar"), {QStringLiteral("setup_statistik_listval.ini")}},
        {QStringLiteral("Inforutan"), {QStringLiteral("setup_inforuta.ini")}},
    }};
    return poster;
}

namespace Module2 {

QStringList kopiera_inställningar(const QString& källmapp, const QString& målmapp, const Importval& val)
{
    QStringList kopierade;
    for (int i = 0; i < k_importposter; ++i) {
        if (!val[i])
            continue;
        for (const QString& namn : importposter()[i].filer) {
            const QString källa = källmapp + namn;
            // A folder that happens to bear the file's name is passed over as well.
            if (!QFileInfo(källa).isFile())
                continue;
            QFile in(källa);
            if (!in.open(QIODevice::ReadOnly))
                throw textfil::läsfel(källa);
            const QByteArray bytes = in.readAll();
            // readAll returns whatever it got before an error, so the error must be checked before
            // writing; otherwise a cut-off file could replace the target's settings.
            if (in.error() != QFileDevice::NoError)
                throw Fel(Fel::IOFel);
            textfil::skriv_atomiskt(målmapp + namn, bytes);
            kopierade << namn;
        }
    }
    return kopierade;
}

} // namespace Module2

QString importens_meddelande(const Importval& val, const QStringList& kopierade, const QString& källa)
{
    // Taken first, so the longer message below is built only when at least one file was copied.
    if (kopierade.isEmpty())
        return QStringLiteral("Filmlistan ''") + källa
               + QStringLiteral("'' har inga av de valda inställningarna. Ingenting importerades.");
    QStringList importerade, saknade;
    for (int i = 0; i < k_importposter; ++i) {
        if (!val[i])
            continue;
        const Importpost& p = importposter()[i];
        // One file is enough: if only setup_land.ini was copied, "Redigerbara listor" counts as
        // imported, and the message does not mention the other 19 files.
        const bool någon = std::any_of(p.filer.cbegin(), p.filer.cend(),
                                       [&](const QString& f) { return kopierade.contains(f); });
        (någon ? importerade : saknade) << p.namn;
    }
    QString text = QStringLiteral("Inställningar importerade!");
    // The items are named only when some ticked item had no file; a complete import gets the short
    // sentence alone.
    if (!saknade.isEmpty())
        text += QStringLiteral("\n\nImporterades: ") + importerade.join(QStringLiteral(", "))
                + QStringLiteral(".\nFilmlistan ''") + källa + QStringLiteral("'' saknar: ")
                + saknade.join(QStringLiteral(", "))
                + QStringLiteral(". Där behåller den aktuella filmlistan sina egna inställningar.");
    return text;
}
