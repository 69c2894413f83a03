#pragma once
// A desktop for tests of deleting operations: it deletes as the plain desktop
// does, but refuses the files it is told to (by file name), as a locked file
// would be refused, whether they go to the trash or for good.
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
