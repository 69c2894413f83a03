#include "skrivfelrapport.h"

#include "core/systemfel.h"

#include <QDir>
#include <QFileInfo>

namespace persons {

std::optional<Fel> mappens_skrivfel(const QString& mapp, const Fel& fel)
{
    if (fel.nummer == Fel::DiskenFull)
        return fel;
    // A new file is made in the folder and renamed into place, so a folder the
    // program may not write takes no person file, new or old.
    const QString väg = QDir::cleanPath(mapp);
    const int hinder = skrivhinder(väg);
    if (hinder == 0)
        return std::nullopt;
    // A folder that is there but may not be written, or one that is missing
    // (or no folder at all).
    return Fel(QFileInfo(väg).isDir() ? Fel::SokvagsAtkomst : Fel::SokvagSaknas, systemfel_text(hinder));
}

bool Skrivfelrapport::lägg_till(const QString& namn, const QString& mapp, const Fel& fel)
{
    m_personer.append({namn, fel});
    if (stängd(mapp))
        return true;
    const std::optional<Fel> mappfel = mappens_skrivfel(mapp, fel);
    if (!mappfel)
        return false;
    m_stängda.append(mapp);
    m_listor.append({QDir(mapp).dirName(), *mappfel});
    return true;
}

bool Skrivfelrapport::stängd(const QString& mapp) const { return m_stängda.contains(mapp); }

ui::Listtext Skrivfelrapport::text() const
{
    ui::Listtext t;
    for (const Post& l : m_listor)
        t += QStringLiteral("Personlistan ''") + l.namn + QStringLiteral("'' kan inte ta emot några filer ([")
             + QString::number(l.fel.nummer) + QStringLiteral("] - ") + l.fel.beskrivning
             + QStringLiteral("), så inga fler personer sparades där.\n");
    if (!m_personer.isEmpty()) {
        QStringList rader;
        for (const Post& p : m_personer)
            rader << p.fel.felrad(p.namn);
        t.lista((m_listor.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("Dessa personer kunde inte sparas:\n"),
                rader);
    }
    return t;
}

} // namespace persons
