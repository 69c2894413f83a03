#pragma once
// What plain logic needs from the desktop: the hourglass pointer, deleting a file
// (to the trash when the settings say so, or for good) and opening a document or
// address with its program. The application object holds one; the program sets
// the desktop's at start-up (core::koppla()), tests may set their own. This base
// class is what is in force before that: no pointer, a plain delete, nothing
// opened.
#include "fel.h"

#include <QFile>
#include <QString>

class Skrivbord {
public:
    virtual ~Skrivbord() = default;
    // The hourglass pointer on or off (core/timglas.h counts nothing: each on has its off).
    virtual void timglas(bool på) { (void)på; }
    // Deletes a file; throws Fel when it cannot.
    virtual void radera_fil(const QString& sökväg)
    {
        if (!QFile::remove(sökväg))
            throw Fel(Fel::SokvagsAtkomst);
    }
    // Deletes a file for good, never to the trash, a write-protected file in a
    // writable folder too; throws Fel when it cannot.
    virtual void radera_för_gott(const QString& sökväg)
    {
        QFile f(sökväg);
        if (f.remove())
            return;
        f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
        if (!f.remove())
            throw Fel(Fel::SokvagsAtkomst);
    }
    // Opens a document, folder or address with the desktop's program for it.
    virtual void öppna_fil(const QString& adress) { (void)adress; }
};
