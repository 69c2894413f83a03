#pragma once
// A film list Standard whose pictures lie in its own folder, loaded into the main
// list in detailed mode, with the picture commands registered; helpers for
// picture files and for the main list's rows.
#include "core/app.h"
#include "core/installningar.h"
#include "core/dialogminne.h"
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "pictures/ui/frmvisabilder.h"
#include "pictures/ui/koppla.h"

#include <QDir>
#include <QImage>

#include <ostream>


class Bildfönster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
        app().filmbildmapp = mapp;
        listview::koppla();
        pictures::koppla();
    }
    void TearDown() override
    {
        if (frmvisabilder* f = frmvisabilder::öppet())
            delete f;
        Filmlistmiljo::TearDown();
    }
    // A small picture file (made folders included); returns its full path.
    QString bild(const QString& relativ, QSize storlek = QSize(40, 30), QColor färg = Qt::blue) const
    {
        QImage b(storlek, QImage::Format_RGB32);
        b.fill(färg);
        const QString p = sökväg(relativ);
        QDir().mkpath(QFileInfo(p).absolutePath());
        EXPECT_TRUE(b.save(p, "JPG"));
        return p;
    }
    void ladda() { Module1::ladda_filmlista(); }
    // Selects the row of volume nr (and film, in detailed mode) as a click does.
    void välj(int nr, int film = 1)
    {
        Filmlistvy& vy = filmlistvy();
        for (int r = 0; r < vy.modell->radantal(); ++r) {
            const auto& rad = vy.modell->rad(r);
            if (rad.kolumntext(0).toInt() == nr
                && (app().inställningar.listläge == 1 || rad.kolumntext(25).toInt() == film)) {
                vy.välj_rad(r);
                vy.filmlista2_ItemClick();
                return;
            }
        }
        FAIL() << "no row for volume " << nr << " film " << film;
    }
    volympost läs_volym(int nr) const
    {
        volympost v;
        Module1::töm_volympost(v);
        Module3::läs_volymfil(v, mapp + volymfilnamn(nr));
        return v;
    }
};
