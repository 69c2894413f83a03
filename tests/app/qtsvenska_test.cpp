/*
 * Holds the texts of Qt's own buttons, menus and dialogs against the Swedish ones expected once
 * qtsvenska::installera has put its translators into the application. The fixture owns those
 * translators and takes them out again after each test, since the application they are installed
 * in outlives the test. Installation comes before the widgets are made, because Qt looks up many
 * texts while a widget is being built. The first tests compare chosen texts word for word. The
 * last one instead records the lookups Qt makes while its windows are open and asks a separately
 * loaded copy of the catalogue for each of them.
 */
#include "app/qtsvenska.h"
#include "testmiljo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

namespace {

// Runs the event loop for at least ms milliseconds instead of sleeping, so that windows just shown
// are laid out and painted and single-shot timers can fire. One slow event can make it last
// longer.
void vänta(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents();
}

// The entries of a context menu as shown, separators left out; the shortcut
// after the tab is kept apart.
struct Menyrad {
    QString text;
    QString kortkommando;
};
// Takes over the menu, since createStandardContextMenu leaves it to the caller, and deletes it on
// return. The texts are therefore copied out and no action pointer is kept.
std::vector<Menyrad> rader(QMenu* meny)
{
    std::unique_ptr<QMenu> ägd(meny);
    std::vector<Menyrad> r;
    for (QAction* a : meny->actions()) {
        if (a->isSeparator())
            continue;
        const QStringList delar = a->text().split(u'\t');
        // "&Ångra\tCtrl+Z" becomes "&Ångra" and "Ctrl+Z". With no tab in the text, value(1) yields
        // an empty shortcut instead of reading past the end of the list.
        r.push_back({delar.value(0), delar.value(1)});
    }
    return r;
}
QStringList texter(const std::vector<Menyrad>& r)
{
    QStringList t;
    for (const auto& m : r)
        t << m.text;
    return t;
}

// Asked before every other catalogue, answers nothing and notes every text Qt
// looked up, so what Qt's windows show can be held against the catalogue.
class Inspelare : public QTranslator {
public:
    // A QTranslator with no file loaded reports itself as empty; this one answers from code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
    // The null string returned tells Qt to go on to the next translator, so the windows still get
    // their Swedish texts while being recorded. A missing disambiguation is stored as an empty
    // string, and a text looked up repeatedly takes one entry in the set.
    QString translate(const char* sammanhang, const char* källa, const char* särskiljning, int) const override
    {
        m_sett.insert({QString::fromUtf8(sammanhang), QString::fromUtf8(källa),
                       särskiljning ? QString::fromUtf8(särskiljning) : QString()});
        return {};
    }
    // Mutable because Qt calls translate() as a const method.
    mutable std::set<std::tuple<QString, QString, QString>> m_sett;
};

} // namespace

class QtSvenska : public Testmiljo {
protected:
    // Installing a translator does not hand over its ownership, so each is removed from the
    // application and then deleted here. Either pointer may be null, as qt is when no catalogue of
    // Qt's own was found.
    void TearDown() override
    {
        for (QTranslator* t : {m_installerat.egen, m_installerat.qt}) {
            if (t) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
        }
        Testmiljo::TearDown();
    }
    // The assertion ends only this helper, not the test that called it; the test runs on with the
    // failure noted.
    void installera(const QString& qt_mapp = QString())
    {
        m_installerat = qtsvenska::installera(*QCoreApplication::instance(), qt_mapp);
        ASSERT_NE(m_installerat.egen, nullptr);
    }
    qtsvenska::Installerat m_installerat;
};

TEST_F(QtSvenska, StandardknapparnaVisarSvenskaTexter)
{
    installera();
    struct Fall { QDialogButtonBox::StandardButton knapp; const char* text; };
    const Fall fall[] = {
        {QDialogButtonBox::Ok, "OK"},
        {QDialogButtonBox::Cancel, "Avbryt"},
        {QDialogButtonBox::Yes, "&Ja"},
        {QDialogButtonBox::No, "&Nej"},
        {QDialogButtonBox::YesToAll, "Ja till &alla"},
        {QDialogButtonBox::NoToAll, "N&ej till alla"},
        {QDialogButtonBox::Save, "Spara"},
        {QDialogButtonBox::SaveAll, "Spara alla"},
        {QDialogButtonBox::Open, "Öppna"},
        {QDialogButtonBox::Close, "Stäng"},
        {QDialogButtonBox::Discard, "Förkasta"},
        {QDialogButtonBox::Apply, "Verkställ"},
        {QDialogButtonBox::Reset, "Återställ"},
        {QDialogButtonBox::RestoreDefaults, "Återställ standardvärden"},
        {QDialogButtonBox::Help, "Hjälp"},
        {QDialogButtonBox::Abort, "Avbryt"},
        {QDialogButtonBox::Retry, "Försök igen"},
        {QDialogButtonBox::Ignore, "Ignorera"},
    };
    // Each box holds a single button, so a wrong text can only come from the row being checked.
    // The texts are compared with their ampersands, which pins the mnemonic letters too.
    for (const auto& f : fall) {
        QDialogButtonBox rad(f.knapp);
        // Stops the test before the next line would dereference a null button.
        ASSERT_NE(rad.button(f.knapp), nullptr);
        EXPECT_EQ(rad.button(f.knapp)->text(), QString::fromUtf8(f.text)) << f.text;
    }
    // A message box made with Qt's own buttons, as the static helpers make it.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Fråga"), QStringLiteral("Spara?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nej"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Avbryt"));
    // The GNOME theme has texts of its own for a few buttons.
    EXPECT_EQ(QCoreApplication::translate("QGnomeTheme", "&Cancel"), QStringLiteral("&Avbryt"));
    // Asked for by context and source text, so the check needs no GNOME desktop to run on.
    EXPECT_EQ(QCoreApplication::translate("QGnomeTheme", "Close without Saving"), QStringLiteral("Stäng utan att spara"));
}

TEST_F(QtSvenska, MeddelanderutansDetaljknappVäxlarMellanSvenskaTexter)
{
    installera();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Fel"), QStringLiteral("Det gick fel."), QMessageBox::Ok);
    box.setDetailedText(QStringLiteral("[53] - Filen hittades inte"));
    box.show();
    vänta(20);
    // The button that setDetailedText adds has no standard button value to ask for, so it is found
    // by its role; OK has another role and is passed over.
    QAbstractButton* detaljer = nullptr;
    for (QAbstractButton* b : box.buttons())
        if (box.buttonRole(b) == QMessageBox::ActionRole)
            detaljer = b;
    ASSERT_NE(detaljer, nullptr);
    EXPECT_EQ(detaljer->text(), QStringLiteral("Visa detaljer..."));
    // The click unfolds the details and changes the label, so both wordings are read from the same
    // button.
    detaljer->click();
    EXPECT_EQ(detaljer->text(), QStringLiteral("Dölj detaljer..."));
}

TEST_F(QtSvenska, TextfältensHögerklicksmenyerÄrSvenska)
{
    installera();
    const QStringList redigering = {QStringLiteral("&Ångra"), QStringLiteral("&Gör om"), QStringLiteral("Klipp &ut"),
                                    QStringLiteral("&Kopiera"), QStringLiteral("Klistra &in"), QStringLiteral("Ta bort"),
                                    QStringLiteral("Markera allt")};
    QLineEdit rad(QStringLiteral("Sällskapsresan"));
    rad.selectAll();
    const auto radmeny = rader(rad.createStandardContextMenu());
    EXPECT_EQ(texter(radmeny), redigering);
    // Each entry shows its shortcut, whose keys are named in Swedish (on a
    // desktop where Redo is Ctrl+Shift+Z, the menu says "Ctrl+Skift+Z").
    EXPECT_EQ(radmeny.front().kortkommando, QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Skift+Z"));
    EXPECT_EQ(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText), QStringLiteral("Del"));

    // The plain text editor builds its menu in other code than the line editor, with a translation
    // context of its own, so equal entries here are not given by the check above.
    QPlainTextEdit anteckningar(QStringLiteral("Anteckning"));
    EXPECT_EQ(texter(rader(anteckningar.createStandardContextMenu())), redigering);

    // A read-only text with a link under the pointer offers only copying.
    QTextBrowser visare;
    visare.resize(300, 100);
    visare.setHtml(QStringLiteral("<a href=\"https://example.org/\">Länk till en sida om filmen</a>"));
    visare.show();
    vänta(20);
    // The rectangle is known only once the text is laid out, hence the showing and waiting first.
    // find() leaves the cursor after "Länk", position 4, which is still inside the link's text.
    const QPoint på_länken = visare.cursorRect(visare.document()->find(QStringLiteral("Länk"))).center();
    const QStringList läsbara = texter(rader(visare.createStandardContextMenu(på_länken)));
    EXPECT_TRUE(läsbara.contains(QStringLiteral("Kopiera &länkadress"))) << läsbara.join(u'|').toStdString();
    EXPECT_TRUE(läsbara.contains(QStringLiteral("Markera allt"))) << läsbara.join(u'|').toStdString();
}

TEST_F(QtSvenska, QtsEgenKatalogFyllerIDetProgrammetsSaknarMenProgrammetsGårFöre)
{
    installera(QStringLiteral(KV_TEST_QTMAPP));
    EXPECT_NE(m_installerat.qt, nullptr);
    // This text tells the two catalogues apart: the next test shows that it stays English without
    // Qt's own, so the Swedish here must come from there.
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors"), QStringLiteral("&Grundfärger"));
    // Qt asks the most recently installed translator first, so the program's texts win only if its
    // catalogue goes in after Qt's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Avbryt"));
}

TEST_F(QtSvenska, UtanQtsEgenKatalogInstallerasProgrammetsEnsam)
{
    // The test's temporary folder holds no Qt catalogue, which must leave qt null without stopping
    // the program's own from being installed.
    installera(m_tmp.path());
    EXPECT_EQ(m_installerat.qt, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nej"));
    // A text that no translator knows comes back as its source text.
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors"), QStringLiteral("&Basic colors"));
}

// Every text Qt looks up while its dialogs and menus are open has a Swedish
// entry; a newer Qt that adds or rewords one shows up here by name.
TEST_F(QtSvenska, VarjeTextIQtsDialogerOchMenyerFinnsIKatalogen)
{
    // Loaded a second time and never installed, so it can be asked directly. Through the
    // application, a missing entry would come back as the English text and could not be told from
    // a translation that reads the same.
    QTranslator katalog;
    ASSERT_TRUE(katalog.load(QString::fromLatin1(qtsvenska::egen_katalog)));
    installera(m_tmp.path());
    Inspelare inspelare;
    // Must come after installera: the latest translator is asked first, and a hit in the program's
    // catalogue would otherwise end the search before the text was noted.
    QCoreApplication::installTranslator(&inspelare);
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Info"), QStringLiteral("Text"),
                        QMessageBox::StandardButtons(0x0ffffc00));
        box.setDetailedText(QStringLiteral("Detaljer"));
        box.show();
        vänta(20);
        for (QAbstractButton* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::ActionRole)
                b->click();
        QLineEdit rad(QStringLiteral("text"));
        rad.selectAll();
        // Building the menu is enough to make Qt look up its texts, so it is deleted unseen.
        delete rad.createStandardContextMenu();
        QTextBrowser visare;
        visare.setHtml(QStringLiteral("<a href=\"x\">länk länk</a>"));
        visare.show();
        vänta(20);
        delete visare.createStandardContextMenu(QPoint(5, 5));
        QInputDialog fråga;
        fråga.show();
        vänta(20);
        // The scroll bar's menu is modal; it is closed as soon as it has opened.
        QScrollBar rullning;
        rullning.show();
        // Set before the event is sent, because sendEvent does not return until the menu has
        // closed. The timer fires inside the menu's own event loop; set afterwards, it would never
        // get to run.
        QTimer::singleShot(50, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMenu*>(w) && w->isVisible())
                    w->close();
        });
        QContextMenuEvent högerklick(QContextMenuEvent::Mouse, QPoint(2, 2), rullning.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&rullning, &högerklick);
    }
    {
        // Declared before the dialogs that use it, so it is destroyed after them when the block
        // ends.
        QPrinter skrivare;
        QPrintDialog utskrift(&skrivare);
        utskrift.show();
        vänta(50);
        // The button is recognised by its Swedish text, so a new wording in the catalogue has to
        // be followed here, or the options stay folded.
        for (QPushButton* b : utskrift.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Alternativ >>"))
                b->click();
        vänta(20);
        // The printer's properties open in a dialog of their own, closed at once.
        if (auto* egenskaper = utskrift.findChild<QPushButton*>(QStringLiteral("properties")); egenskaper && egenskaper->isEnabled()) {
            // The dialog's class is private to Qt, so it can only be recognised by its class name.
            QTimer::singleShot(50, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->inherits("QPrintPropertiesDialog") && w->isVisible())
                        w->close();
            });
            egenskaper->click();
        }
        QPrintPreviewDialog förhandsgranskning(&skrivare);
        förhandsgranskning.show();
        vänta(50);
        QFileDialog fildialog;
        // A native dialog would be drawn by the platform with its own texts, and Qt's would not be
        // looked up.
        fildialog.setOption(QFileDialog::DontUseNativeDialog);
        fildialog.show();
        vänta(100);
    }
    QCoreApplication::removeTranslator(&inspelare);

    // Without this, a recorder that had noted nothing would pass the check below with nothing
    // missing.
    ASSERT_GT(inspelare.m_sett.size(), 100u);
    QStringList saknas;
    for (const auto& [sammanhang, källa, särskiljning] : inspelare.m_sett) {
        // Reading a shortcut text back tries every key name Qt knows; the names
        // a menu shows are checked with the menus.
        if (sammanhang == QLatin1String("QShortcut"))
            continue;
        // An empty disambiguation is turned back into the null it was recorded from, so the
        // catalogue is asked as Qt asked. Missing texts are gathered so that one run names them
        // all.
        if (katalog.translate(sammanhang.toUtf8().constData(), källa.toUtf8().constData(),
                              särskiljning.isEmpty() ? nullptr : särskiljning.toUtf8().constData())
                .isEmpty())
            saknas << sammanhang + u'/' + källa;
    }
    EXPECT_TRUE(saknas.isEmpty()) << saknas.join(QStringLiteral("\n")).toStdString();
    // The print dialog, its options and its properties (with the page setup) were all looked at.
    for (const char* sammanhang : {"QPrintDialog", "QPrintWidget", "QPrintSettingsOutput", "QPrintPropertiesWidget",
                                   "QPageSetupWidget", "QPrintPreviewDialog", "QScrollBar", "QFileDialog"}) {
        // A window that never opened leaves no missing texts behind, so each context must have
        // been seen at least once for the result above to count.
        const bool sett = std::any_of(inspelare.m_sett.begin(), inspelare.m_sett.end(),
                                      [&](const auto& t) { return std::get<0>(t) == QLatin1String(sammanhang); });
        EXPECT_TRUE(sett) << sammanhang;
    }
}
