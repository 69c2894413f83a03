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

#include <optional>

// What a deletion throws when the user ended its run at the trash question
// (Skrivbord::radera_för_gott_ändå): the file asked about stays, and so does
// every file the run has not reached. A caller that knows runs stops there; one
// that takes it as any failure names the file with this text.
struct Raderingen_avbruten : Fel {
    Raderingen_avbruten() : Fel(Fel::SokvagsAtkomst, QStringLiteral("Raderingen avbröts")) {}
};

class Skrivbord {
public:
    virtual ~Skrivbord() = default;
    // The hourglass pointer on or off (core/timglas.h counts nothing: each on has its off).
    virtual void timglas(bool på) { (void)på; }
    // Deletes a file; throws Fel when it cannot (Raderingen_avbruten when the
    // user ended the run it belongs to).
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

    // One deletion of many files (the volumes of a list, search hits,
    // pictures, a whole list's files), from its first file to its last, for as
    // long as the object lives, on the desktop in force when it was made. Runs
    // may nest: the outermost one counts. While a run is open, the trash
    // question below offers to answer for the rest of the run and to end it.
    class Omgång {
    public:
        Omgång();
        ~Omgång();
        Omgång(const Omgång&) = delete;
        Omgång& operator=(const Omgång&) = delete;

    private:
        Skrivbord& m_skrivbord;
    };

    // Asked when the trash could not take a file: whether it is deleted for
    // good. `orsak` says which file and why; the question follows it. Outside
    // a run the answer is Ja or Nej (the default). Inside one there are also
    // "Ja till alla" and "Nej till alla", after which the rest of the run is
    // answered the same without a word, and Avbryt (Esc), which throws
    // Raderingen_avbruten, here and at every later question of the run.
    bool radera_för_gott_ändå(const QString& orsak);

private:
    int m_omgångar = 0;
    std::optional<bool> m_för_gott;  // answered for the rest of the run
    bool m_avbruten = false;         // the run was ended at the question
};
