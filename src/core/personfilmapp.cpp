/*
 * Finds a file in one folder: the exact name on disk first, then a case-folded index built once
 * and extended by skriven().
 */
#include "personfilmapp.h"

#include <QDir>
#include <QFileInfo>

Personfilmapp::Personfilmapp(const QString& mapp) : m_mapp(mapp)
{
    if (mapp.isEmpty())
        return;
    for (const QString& f : QDir(mapp).entryList(QDir::Files | QDir::Hidden | QDir::System))
        m_filer.insert(f.toCaseFolded(), f);
}

QString Personfilmapp::fil(const QString& filnamn) const
{
    if (m_mapp.isEmpty() || filnamn.isEmpty())
        return QString();
    // Names differing only in case share one index entry, so the exact name must go first.
    if (QFileInfo(m_mapp + filnamn).isFile())
        return m_mapp + filnamn;
    const QString f = m_filer.value(filnamn.toCaseFolded());
    return f.isEmpty() ? QString() : m_mapp + f;
}

void Personfilmapp::skriven(const QString& filnamn) { m_filer.insert(filnamn.toCaseFolded(), filnamn); }
