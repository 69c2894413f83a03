#include "core/ui/frmdialog.h"
#include "editor_extras/ui/bildplatser_ui.h"
#include "editor_extras/ui/frmedit_tabort.h"
#include "pictures/ui/frmedit_bilder.h"
#include "pictures/ui/koppla.h"
#include "platform/skal.h"
#include "redigerarfixtur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

class Bildplatstest : public Redigerartest {
protected:
    void SetUp() override
    {
        Redigerartest::SetUp();
        editor_extras::koppla();
        pictures::koppla();
        app().filmbildmapp = mapp;
        app().inställningar.ritabildauto = 0;
        app().inställningar.bildprogram = 0;
        skal::sätt_öppnare([this](const QUrl& u) {
            öppnade << u;
            return true;
        });
    }
    void TearDown() override
    {
        skal::sätt_öppnare({});
        Redigerartest::TearDown();
    }
    // A picture file of one colour; returns its full path.
    QString bild(const QString& relativ, QSize storlek, QColor färg = Qt::blue) const
    {
        QImage b(storlek, QImage::Format_RGB32);
        b.fill(färg);
        const QString p = sökväg(relativ);
        QDir().mkpath(QFileInfo(p).absolutePath());
        EXPECT_TRUE(b.save(p, "BMP"));
        return p;
    }
    // Opens volume 1 on film page 1 with the editor shown (the picture dialog
    // writes into a shown editor only).
    void i_redigeraren(std::function<void(frmedit&)> medan)
    {
        bool öppnad = false;
        öppna(1, [&](frmedit& e) {
            öppnad = true;
            e.show();
            e.välj_sida(1);
            medan(e);
            e.hide();
        });
        ASSERT_TRUE(öppnad);
    }
    // The next file dialog chooses this file; the picture dialog after it takes
    // it in with this mode (0 copy, 2 refer) and notes the slot it was given.
    void välj_i_dialogerna(const QString& fil, int sätt, int* plats = nullptr)
    {
        svar().hantera([fil](QDialog& d) {
            auto& f = dynamic_cast<frmDialog&>(d);
            f.gå_till(QFileInfo(fil).absolutePath());
            EXPECT_TRUE(f.File1->välj(QFileInfo(fil).fileName()));
            f.Command1->click();
        });
        ta_emot(sätt, plats);
    }
    void ta_emot(int sätt, int* plats = nullptr, QString* fil = nullptr)
    {
        svar().hantera([sätt, plats, fil](QDialog& d) {
            auto& b = dynamic_cast<frmedit_bilder&>(d);
            b.show();
            if (plats)
                *plats = b.listbild->currentIndex();
            if (fil)
                *fil = b.lblfilnamn->text();
            b.listladdain->setCurrentRow(sätt);
            b.Command1_Click();
        });
    }
    static void tryck(QWidget* w, Qt::MouseButton knapp = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), knapp, knapp, m);
        QApplication::sendEvent(w, &e);
    }
    static void klicka(QWidget* w)
    {
        tryck(w);
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void släpp(QWidget* w, const QList<QUrl>& filer)
    {
        QMimeData data;
        if (!filer.isEmpty())
            data.setUrls(filer);
        else
            data.setText(QStringLiteral("bara text"));
        QDragEnterEvent in(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &in);
        EXPECT_TRUE(in.isAccepted());
        QDropEvent släpp(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &släpp);
        QCoreApplication::processEvents();  // the dialogs follow the drop
    }
    static QImage visat(const QLabel* l) { return l->pixmap().toImage(); }
    static bool färgad(const QImage& b, int x, int y, QColor färg)
    {
        return !b.isNull() && b.pixelColor(x, y).rgb() == färg.rgb() && b.pixelColor(x, y).alpha() == 255;
    }
    static bool genomskinlig(const QImage& b, int x, int y) { return !b.isNull() && b.pixelColor(x, y).alpha() == 0; }
    // Whether anything dark is drawn inside the rectangle.
    static bool text_i(const QImage& b, QRect r)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (b.pixelColor(x, y).alpha() > 128 && b.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    }

    QList<QUrl> öppnade;
};

} // namespace

// A fetched picture lands in its slot, is drawn at once, marks the film and is
// in the volume file after the save; reopened, the editor shows it again.
TEST_F(Bildplatstest, HämtadBildSparasOchFinnsKvarNärVolymenÖppnasIgen)
{
    skriv(1, tom_volym({"Ett", "Två"}));
    const QString hämtad = bild("Hämtat/omslag.bmp", QSize(40, 30));
    ladda();
    i_redigeraren([&](frmedit& e) {
        EXPECT_TRUE(e.bilder().cmdhämtabild[0]->isEnabled());
        välj_i_dialogerna(hämtad, 0);
        e.bilder().cmdhämtabild[0]->click();
        EXPECT_EQ(svar().modala, (QStringList{"frmedit", "frmDialog", "frmedit_bilder"}));
        EXPECT_EQ(e.bilder().lblbildsökväg[0]->text(), "omslag.bmp");
        EXPECT_EQ(app().aktuell_volympost.film[0].bildsökväg1, "omslag.bmp");
        EXPECT_EQ(e.film_ändrad[0], -1);
        EXPECT_TRUE(QFileInfo(mapp + "omslag.bmp").isFile());
        EXPECT_TRUE(färgad(visat(e.bilder().filmbild[0]), 5, 5, Qt::blue));
        EXPECT_EQ(e.bilder().filmbild[0]->toolTip(), "omslag.bmp");
        // Film 2 is untouched; its page shows nothing of film 1.
        e.välj_sida(2);
        EXPECT_TRUE(e.bilder().lblbildsökväg[0]->text().isEmpty());
        EXPECT_TRUE(e.bilder().filmbild[0]->pixmap().isNull());
        e.mnuspara_Click();
        e.mnuavbryt_Click();
    });
    volympost v;
    Module3::läs_volymfil(v, mapp + volymfilnamn(1));
    EXPECT_EQ(v.film[0].bildsökväg1, "omslag.bmp");
    EXPECT_TRUE(v.film[1].bildsökväg1.isEmpty());

    app().inställningar.ritabildauto = 1;
    i_redigeraren([&](frmedit& e) {
        EXPECT_EQ(e.bilder().lblbildsökväg[0]->text(), "omslag.bmp");
        EXPECT_TRUE(färgad(visat(e.bilder().filmbild[0]), 5, 5, Qt::blue));
        EXPECT_EQ(e.film_ändrad[0], 0);
        e.mnuavbryt_Click();
    });
}

// Files dropped onto a box: the first goes to that box's slot; a drop without a
// file is reported.
TEST_F(Bildplatstest, SläpptaFiler)
{
    skriv(1, tom_volym({"Ett"}));
    const QString a = bild("Hämtat/a.bmp", QSize(20, 20));
    const QString b = bild("Hämtat/b.bmp", QSize(20, 20));
    const QString c = bild("Hämtat/c.bmp", QSize(20, 20));
    ladda();
    i_redigeraren([&](frmedit& e) {
        int plats = -1;
        QString namn;
        ta_emot(2, &plats, &namn);
        släpp(e.bilder().filmbild[1], {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
        EXPECT_EQ(plats, 1);
        EXPECT_EQ(namn, "a.bmp");
        EXPECT_EQ(svar().modala, (QStringList{"frmedit", "frmedit_bilder"}));
        // Referred to where it lies: the full path.
        EXPECT_EQ(e.bilder().lblbildsökväg[1]->text(), a);
        EXPECT_EQ(app().aktuell_volympost.film[0].bildsökväg2, a);
        EXPECT_TRUE(e.bilder().lblbildsökväg[0]->text().isEmpty());

        släpp(e.bilder().filmbild[2], {});
        EXPECT_EQ(svar().modala.size(), 2);
        ASSERT_FALSE(svar().visade.isEmpty());
        EXPECT_TRUE(svar().sista_text().contains("Ett fel uppstod"));
        EXPECT_TRUE(svar().sista_text().endsWith("Plats: Filmfönstret, dragdrop"));
        EXPECT_TRUE(e.bilder().lblbildsökväg[2]->text().isEmpty());
        e.mnuavbryt_Click();
    });
}

// Drawing: a large picture shrunk and centred, a small one at its own size in
// the corner, a missing file written as such; the page switch draws only with
// ritabildauto.
TEST_F(Bildplatstest, RitningOchAnpassning)
{
    volympost v = tom_volym({"Ett", "Två"});
    v.film[0].bildsökväg1 = "stor.bmp";
    v.film[0].bildsökväg2 = "liten.bmp";
    v.film[0].bildsökväg3 = "borta.bmp";
    v.film[1].bildsökväg2 = "borta.bmp";
    skriv(1, v);
    bild("Filmer/Standard/stor.bmp", QSize(604, 302), Qt::red);
    bild("Filmer/Standard/liten.bmp", QSize(40, 30), Qt::green);
    ladda();
    i_redigeraren([&](frmedit& e) {
        // Nothing drawn until asked for; the tooltips too wait for a draw.
        for (QLabel* l : e.bilder().filmbild) {
            EXPECT_TRUE(l->pixmap().isNull());
            EXPECT_EQ(l->toolTip(), "Klicka för att hämta bild");
        }
        e.bilder().cmdvisabilder->click();
        const QImage stor = visat(e.bilder().filmbild[0]);
        const QSize inre = e.bilder().filmbild[0]->contentsRect().size();
        ASSERT_EQ(stor.size(), inre);
        // 604x302 into the box's width keeps 2:1, centred top to bottom.
        const int h = qRound(302.0 * inre.width() / 604);
        const int topp = (inre.height() - h) / 2;
        EXPECT_TRUE(genomskinlig(stor, inre.width() / 2, topp - 3));
        EXPECT_TRUE(färgad(stor, 0, topp + 2, Qt::red));
        EXPECT_TRUE(färgad(stor, inre.width() - 1, topp + h - 3, Qt::red));
        EXPECT_TRUE(genomskinlig(stor, inre.width() / 2, topp + h + 3));

        const QImage liten = visat(e.bilder().filmbild[1]);
        EXPECT_TRUE(färgad(liten, 0, 0, Qt::green));
        EXPECT_TRUE(färgad(liten, 39, 29, Qt::green));
        EXPECT_TRUE(genomskinlig(liten, 41, 31));

        const QImage borta = visat(e.bilder().filmbild[2]);
        EXPECT_TRUE(text_i(borta, QRect(20, 30, 60, 16)));
        EXPECT_FALSE(text_i(borta, QRect(0, 0, 19, 29)));
        EXPECT_EQ(e.bilder().filmbild[2]->toolTip(), "borta.bmp");
        EXPECT_EQ(e.film_ändrad[0], 0);

        // Page switch without ritabildauto: boxes empty, labels filled, tooltips
        // still those of the film drawn last.
        e.välj_sida(2);
        EXPECT_EQ(e.bilder().lblbildsökväg[1]->text(), "borta.bmp");
        for (QLabel* l : e.bilder().filmbild)
            EXPECT_TRUE(l->pixmap().isNull());
        EXPECT_EQ(e.bilder().filmbild[0]->toolTip(), "stor.bmp");

        app().inställningar.ritabildauto = 1;
        e.välj_sida(1);
        EXPECT_TRUE(färgad(visat(e.bilder().filmbild[1]), 0, 0, Qt::green));
        e.välj_sida(2);
        EXPECT_TRUE(e.bilder().filmbild[0]->pixmap().isNull());
        EXPECT_EQ(e.bilder().filmbild[0]->toolTip(), "Klicka för att hämta bild");
        EXPECT_TRUE(text_i(visat(e.bilder().filmbild[1]), QRect(20, 30, 60, 16)));
        EXPECT_EQ(e.film_ändrad[1], 0);
        e.mnuavbryt_Click();
    });
}

// Clicks on the boxes and on the name labels.
TEST_F(Bildplatstest, KlickPåBilderOchNamn)
{
    volympost v = tom_volym({"Ett"});
    v.film[0].bildsökväg1 = "finns.bmp";
    v.film[0].bildsökväg2 = "borta.bmp";
    skriv(1, v);
    bild("Filmer/Standard/finns.bmp", QSize(20, 20));
    const QString annan = bild("Annat/x.bmp", QSize(20, 20));
    ladda();
    i_redigeraren([&](frmedit& e) {
        // An empty slot offers the file dialog; cancelling it changes nothing.
        svar().hantera([](QDialog& d) { d.reject(); });
        tryck(e.bilder().filmbild[2], Qt::RightButton);
        EXPECT_EQ(svar().modala, (QStringList{"frmedit", "frmDialog"}));
        EXPECT_TRUE(e.bilder().lblbildsökväg[2]->text().isEmpty());
        EXPECT_EQ(e.film_ändrad[0], 0);

        // A missing file is reported; an existing one opens in the full-size view,
        // or (Shift alone) with the desktop, the setting restored afterwards.
        tryck(e.bilder().filmbild[1]);
        EXPECT_EQ(svar().sista_text(), "Kunde inte hitta bildfilen!\n" + mapp + "borta.bmp");
        svar().hantera([](QDialog& d) { d.reject(); });
        tryck(e.bilder().filmbild[0], Qt::RightButton);
        EXPECT_EQ(svar().modala.back(), "frmhelbild");
        const int modala = int(svar().modala.size());
        tryck(e.bilder().filmbild[0], Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(int(svar().modala.size()), modala);
        EXPECT_EQ(öppnade, QList<QUrl>{QUrl::fromLocalFile(mapp + "finns.bmp")});
        EXPECT_EQ(app().inställningar.bildprogram, 0);
        svar().hantera([](QDialog& d) { d.reject(); });
        tryck(e.bilder().filmbild[0], Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(svar().modala.back(), "frmhelbild");
        EXPECT_EQ(öppnade.size(), 1);

        // The name labels tell where the picture lies; an empty one says nothing.
        const int meddelanden = int(svar().visade.size());
        klicka(e.bilder().lblbildsökväg[2]);
        EXPECT_EQ(int(svar().visade.size()), meddelanden);
        klicka(e.bilder().lblbildsökväg[0]);
        EXPECT_EQ(svar().sista_text(), "Bilden ligger lokalt, i den valda bildmappen.\nFilnamn: finns.bmp\nHela sökvägen: " +
                                           mapp + "finns.bmp");
        e.bilder().lblbildsökväg[2]->setText(annan);
        EXPECT_EQ(e.film_ändrad[0], -1);
        EXPECT_EQ(app().aktuell_volympost.film[0].bildsökväg3, annan);
        klicka(e.bilder().lblbildsökväg[2]);
        EXPECT_EQ(svar().sista_text(), "Bilden ligger INTE lokalt, i den valda filmlistan.\nSökväg: " + annan);
        e.mnuavbryt_Click();
    });
}

// "Bildegenskaper..." opens the picture dialog on the three values; what it
// stores comes back into the labels and is drawn.
TEST_F(Bildplatstest, Bildegenskaper)
{
    volympost v = tom_volym({"Ett"});
    v.film[0].bildsökväg1 = "a.bmp";
    v.film[0].bildsökväg3 = "c.bmp";
    skriv(1, v);
    bild("Filmer/Standard/a.bmp", QSize(20, 20));
    bild("Filmer/Standard/b.bmp", QSize(20, 20), Qt::yellow);
    ladda();
    i_redigeraren([&](frmedit& e) {
        QStringList givna;
        svar().hantera([&](QDialog& d) {
            auto& b = dynamic_cast<frmedit_bilder&>(d);
            b.show();
            for (QLineEdit* t : b.txtsökväg)
                givna << t->text();
            b.txtsökväg[1]->setText("b.bmp");
            b.Command1_Click();
        });
        e.bilder().Command8->click();
        EXPECT_EQ(givna, (QStringList{"a.bmp", "", "c.bmp"}));
        EXPECT_EQ(e.bilder().lblbildsökväg[1]->text(), "b.bmp");
        EXPECT_EQ(app().aktuell_volympost.film[0].bildsökväg2, "b.bmp");
        EXPECT_TRUE(färgad(visat(e.bilder().filmbild[1]), 5, 5, Qt::yellow));
        EXPECT_TRUE(text_i(visat(e.bilder().filmbild[2]), QRect(20, 30, 60, 16)));
        e.mnuavbryt_Click();
    });
}
