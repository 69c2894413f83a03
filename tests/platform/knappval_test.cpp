// The real message box's buttons for a question that may be answered for the
// rest of a run: their words, what each answers, and Esc as Avbryt.
#include "platform/dialogmeddelanden.h"
#include "testmiljo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>

class Knappval : public Testmiljo {};

TEST_F(Knappval, JaNejFörAllaOchAvbrytMedEsc)
{
    ui::Dialogmeddelanden rutor;
    const ui::Meddelande m{QStringLiteral("Filen kunde inte flyttas till papperskorgen"), QStringLiteral("Papperskorgen"),
                           ui::Knappar::JaNejFörAllaAvbryt, ui::Ikon::Fråga, 3};
    // Each answer: the button pressed by its text, or Esc (an empty text).
    const struct {
        const char* knapp;
        ui::Svar svar;
    } fall[] = {
        {"&Ja", ui::Svar::Ja},         {"Ja till &alla", ui::Svar::JaTillAlla}, {"&Nej", ui::Svar::Nej},
        {"Nej till a&lla", ui::Svar::NejTillAlla}, {"Avbryt", ui::Svar::Avbryt}, {"", ui::Svar::Avbryt},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.knapp);
        QStringList texter;
        QString standard;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                texter << b->text();
            standard = box->defaultButton() ? box->defaultButton()->text() : QString();
            const QString knapp = QString::fromUtf8(f.knapp);
            if (knapp.isEmpty()) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &esc);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == knapp)
                    b->click();
        });
        EXPECT_EQ(rutor.visa(m), f.svar);
        texter.sort();
        EXPECT_EQ(texter, QStringList({"&Ja", "&Nej", "Avbryt", "Ja till &alla", "Nej till a&lla"}));
        EXPECT_EQ(standard, QStringLiteral("&Nej"));
    }
}
