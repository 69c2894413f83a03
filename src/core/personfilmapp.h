#pragma once
// The person files of one person list's folder, found by file name with letter
// case ignored: a file written by hand or by an older program as "Anna Ek.skd"
// is the same person as "anna ek.skd". The folder is listed once.
#include <QHash>
#include <QString>

class Personfilmapp {
public:
    // `mapp` ends with "/"; an empty folder name gives a folder with no files.
    explicit Personfilmapp(const QString& mapp = QString());

    const QString& mapp() const { return m_mapp; }
    // The full path of the file of that name (a folder does not count), or
    // empty when the folder holds none.
    QString fil(const QString& filnamn) const;
    // A file written after the listing.
    void skriven(const QString& filnamn);

private:
    QString m_mapp;
    QHash<QString, QString> m_filer;  // case-folded name -> name on disk
};
