// The real message box on the screen the tests run on: whatever it is given,
// its frame and its buttons lie on the screen's free area, and what it cannot
// show is in its details.
#include "core/listtext.h"
#include "platform/dialogmeddelanden.h"
#include "testmiljo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {

struct Sett {
    bool visad = false;
    QRect yta;
    QRect ram;
    QRect ok;
    QRect ram_med_detaljer;
    QRect detaljruta;
    QString text;
    QString detaljer;
};

std::string ruta(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QRect på_skärmen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Shows `m` in the real box, looks at the box as it is shown and with its
// details opened, and closes it with OK.
Sett visa(const ui::Meddelande& m)
{
    Sett s;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        s.visad = true;
        s.yta = box->screen()->availableGeometry();
        s.ram = box->frameGeometry();
        s.ok = på_skärmen(box->button(QMessageBox::Ok));
        s.text = box->text();
        s.detaljer = box->detailedText();
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::ActionRole)
                b->click();
        QApplication::processEvents();
        s.ram_med_detaljer = box->frameGeometry();
        if (auto* d = box->findChild<QTextEdit*>(); d && d->isVisible())
            s.detaljruta = på_skärmen(d);
        box->button(QMessageBox::Ok)->click();
    });
    ui::Dialogmeddelanden rutor;
    EXPECT_EQ(rutor.visa(m), ui::Svar::OK);
    return s;
}

QStringList volymer(int n)
{
    QStringList ut;
    for (int i = 1; i <= n; ++i)
        ut << QStringLiteral("/hem/filmer/Standard/%1.flm: [75] - Fel vid åtkomst till sökväg/fil").arg(i, 4, 10, QChar(u'0'));
    return ut;
}

} // namespace

class Meddelanderuta : public Testmiljo {};

TEST_F(Meddelanderuta, EnListaPåTretusenRymsPåSkärmenMedHelaListanIDetaljerna)
{
    QStringList namn = volymer(3000);
    // A line of 300 characters without a space widens no box off the screen.
    namn[3] = QStringLiteral("/hem/") + QString(290, u'x') + QStringLiteral(".flm");
    const ui::Listtext t = ui::listtext(QStringLiteral("Dessa volymer kunde inte ändras:\n"), namn);
    ui::Meddelande m{t.text, QStringLiteral("Kinovalvet"), ui::Knappar::OK, ui::Ikon::Utrop, 1, QString()};
    m.detaljer = t.detaljer;
    const Sett s = visa(m);
    ASSERT_TRUE(s.visad);
    EXPECT_TRUE(s.yta.contains(s.ram)) << ruta(s.ram) << " på " << ruta(s.yta);
    EXPECT_TRUE(s.yta.contains(s.ok)) << ruta(s.ok);
    EXPECT_TRUE(s.ram.contains(s.ok.center()));
    EXPECT_TRUE(s.text.contains(QStringLiteral("… och 2985 till (3000 i allt).")));
    EXPECT_EQ(s.detaljer.split(u'\n').mid(1), namn);
    // Opened, the details lie on the screen too.
    EXPECT_TRUE(s.yta.contains(s.ram_med_detaljer)) << ruta(s.ram_med_detaljer);
    ASSERT_FALSE(s.detaljruta.isEmpty());
    EXPECT_TRUE(s.yta.contains(s.detaljruta));
}

// A text no list function shortened (the lines of a long report) is cut where
// the screen ends, its last lines kept, and the whole of it is in the details.
TEST_F(Meddelanderuta, EnTextHögreÄnSkärmenKortasOchHelaTextenFinnsIDetaljerna)
{
    const QString text = QStringLiteral("Följande filer:\n") + volymer(3000).join(u'\n') + QStringLiteral("\n\nSlut.");
    const Sett s = visa({text, QStringLiteral("Kinovalvet"), ui::Knappar::OK, ui::Ikon::Ingen, 1, QString()});
    ASSERT_TRUE(s.visad);
    EXPECT_TRUE(s.yta.contains(s.ram)) << ruta(s.ram) << " på " << ruta(s.yta);
    EXPECT_TRUE(s.yta.contains(s.ok)) << ruta(s.ok);
    EXPECT_TRUE(s.text.startsWith(QStringLiteral("Följande filer:\n/hem/filmer/Standard/0001.flm")));
    // Its end stays: what a message says after its list.
    EXPECT_TRUE(s.text.endsWith(QStringLiteral("\n…\n\nSlut."))) << s.text.right(200).toStdString();
    EXPECT_EQ(s.detaljer, text);
    EXPECT_TRUE(s.yta.contains(s.ram_med_detaljer)) << ruta(s.ram_med_detaljer);

    // A short one is shown as it is, without details.
    const Sett kort = visa({QStringLiteral("Antal ändrade värden: 3"), QStringLiteral("Kinovalvet"), ui::Knappar::OK,
                            ui::Ikon::Ingen, 1, QString()});
    ASSERT_TRUE(kort.visad);
    EXPECT_EQ(kort.text, QStringLiteral("Antal ändrade värden: 3"));
    EXPECT_TRUE(kort.detaljer.isEmpty());
    EXPECT_TRUE(kort.yta.contains(kort.ram));
}
