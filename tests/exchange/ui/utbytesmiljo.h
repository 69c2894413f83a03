#pragma once
// What the tests of the export, print and import windows share: the film-list
// fixture with the windows' commands connected, and every address or file the
// program hands on to be opened kept here instead of opened.
#include "core/installningar.h"
#include "core/skrivbord.h"
#include "exchange/ui/koppla.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "platform/skal.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <memory>

// A desktop that notes the files it is asked to open.
class Öppningslogg : public Skrivbord {
public:
    explicit Öppningslogg(QStringList& logg) : m_logg(logg) {}
    void öppna_fil(const QString& adress) override { m_logg << adress; }

private:
    QStringList& m_logg;
};

class Utbytesmiljo : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        exchange::koppla();
        skal::sätt_öppnare([this](const QUrl& u) {
            öppnade << u;
            return true;
        });
        app().sätt_skrivbord(std::make_unique<Öppningslogg>(öppnade_filer));
    }
    void TearDown() override
    {
        skal::sätt_öppnare({});
        Filmlistmiljo::TearDown();
    }
    // The main list shown in its detailed mode.
    void visa_listan()
    {
        inställningar().sätt_listläge(2);
        filmlistvy().välj_listläge(2);
    }

    QList<QUrl> öppnade;        // addresses handed to the system's opener
    QStringList öppnade_filer;  // files handed to the desktop
};

// The pages of a PDF file, -1 when it cannot be read.
inline int pdfsidor(const QString& fil)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray b = f.readAll();
    return int(b.count("/Type /Page\n") + b.count("/Type /Page ") + b.count("/Type /Page>") + b.count("/Type/Page\n")
               + b.count("/Type/Page/") + b.count("/Type /Page/"));
}
