#include "persons/personpost.h"
#include "persons/ui/frmpersoner.h"
#include "persons/ui/frmpersoner_add.h"
#include "platform/skal.h"
#include "testmiljo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QKeyEvent>
#include <QApplication>
#include <QTreeWidget>

namespace {

QByteArray person(const char* namn, std::initializer_list<const char*> övrigt = {})
{
    // Values 3 to 11 in file order: comments, picture 1, alias, country, e-mail,
    // links, pictures 2 and 3, merits.
    QList<QByteArray> v(9, QByteArray());
    int i = 0;
    for (const char* x : övrigt)
        v[i++] = x;
    QByteArray b = "\"Kinovalvet3\"\r\n\"" + QByteArray(namn) + "\"\r\n";
    for (const QByteArray& x : v)
        b += "\"" + x + "\"\r\n";
    return b + "\"\"\r\n\"\"\r\n\"\"\r\n";
}

} // namespace

class Personfönster : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        skal::sätt_öppnare([this](const QUrl& u) {
            öppnade << u.toString();
            return true;
        });
    }
    void TearDown() override
    {
        skal::sätt_öppnare([](const QUrl&) { return true; });
        Testmiljo::TearDown();
    }
    frmpersoner& f() { return frmpersoner::instans(); }
    QStringList rader()
    {
        QStringList r;
        for (int i = 0; i < f().ListView1->topLevelItemCount(); ++i)
            r << f().ListView1->topLevelItem(i)->text(0) + u'=' + f().ListView1->topLevelItem(i)->text(1);
        return r;
    }
    void välj(int rad) { f().ListView1->setCurrentItem(f().ListView1->topLevelItem(rad)); }
    void klicka(int rad)
    {
        välj(rad);
        f().ListView1_Click();
    }
    // Three persons in Standard.
    void tre_personer()
    {
        skriv_fil("Pers/Standard/anna berg.skd", person("Anna Berg", {"", "", "Annie"}));
        skriv_fil("Pers/Standard/bertil ek.skd", person("Bertil Ek"));
        skriv_fil("Pers/Standard/cecilia.skd", person("Cecilia"));
    }
    QStringList öppnade;
};

TEST_F(Personfönster, FörstaÖppningenSkaparStandard)
{
    EXPECT_EQ(f().combopersonlista->count(), 1);
    EXPECT_EQ(f().combopersonlista->currentText(), QStringLiteral("Standard"));
    EXPECT_TRUE(QFileInfo(sökväg("Pers/Standard")).isDir());
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Personer - 0 st."));
    EXPECT_EQ(f().SSTab1->tabText(0), QStringLiteral("Anteckningar"));
    EXPECT_EQ(f().SSTab1->currentIndex(), 2);
    EXPECT_EQ(f().öppnad_personlista(), QStringLiteral("Standard"));
    EXPECT_FALSE(f().isVisible());
}
