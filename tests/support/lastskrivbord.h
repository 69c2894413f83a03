#pragma once
// Desktops for tests of deleting operations. The first deletes as the plain
// desktop does, but refuses the files it is told to (by file name), as a
// locked file would be refused, whether they go to the trash or for good.
#include "core/fel.h"
#include "core/skrivbord.h"

#include <QFileInfo>
#include <QStringList>

class LåstSkrivbord : public Skrivbord {
public:
    QStringList låsta;  // file names whose deletion fails with "Åtkomst nekad"
    void radera_fil(const QString& sökväg) override
    {
        if (låsta.contains(QFileInfo(sökväg).fileName()))
            throw Fel(Fel::AtkomstNekad);
        Skrivbord::radera_fil(sökväg);
    }
    void radera_för_gott(const QString& sökväg) override
    {
        if (låsta.contains(QFileInfo(sökväg).fileName()))
            throw Fel(Fel::AtkomstNekad);
        Skrivbord::radera_för_gott(sökväg);
    }
};

// A desktop whose trash cannot take the files it is told to (by file name; all
// of them while the list is empty): it asks the desktop's question, as the
// program's own desktop does, and deletes for good on Ja.
class KorglösSkrivbord : public Skrivbord {
public:
    QStringList utan_korg;
    void radera_fil(const QString& sökväg) override
    {
        if ((utan_korg.isEmpty() || utan_korg.contains(QFileInfo(sökväg).fileName()))
            && !radera_för_gott_ändå(QStringLiteral("Filen kunde inte flyttas till papperskorgen:\n") + sökväg))
            throw Fel(Fel::SokvagsAtkomst, QStringLiteral("Filen raderades inte"));
        Skrivbord::radera_fil(sökväg);
    }
};
