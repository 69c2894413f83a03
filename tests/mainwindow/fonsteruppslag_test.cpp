// No part of the program finds a window by its name or by walking the
// application's top-level windows: what one part needs of another is a call
// down, a signal, or a registered command (core/kommandon.h).
//
// The check reads the source tree rather than watching a running program: a
// lookup hides as easily in a start-up step or an error branch that no test
// drives, and a comparison of an object name cannot be caught at run time at
// all. It looks at code only (comments are passed over) and names the file and
// line of every hit.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The lines (from 1) of `text` that look a window up: an object name compared
// or searched for among children, or the application's windows walked.
QList<int> uppslag(const QString& text)
{
    static const QRegularExpression kommentar(QStringLiteral(R"(//.*$)"));
    static const QRegularExpression namn(QStringLiteral(R"(objectName\s*\(\s*\)\s*[!=]=|[!=]=\s*[\w.>\-]*objectName\s*\()"));
    static const QRegularExpression fönstren(
        QStringLiteral(R"(\b(topLevelWidgets|allWidgets|topLevelWindows|allWindows)\s*\()"));
    // A child looked up by a name: findChild or findChildren with a first
    // argument other than nothing, an empty QString() or the search options.
    static const QRegularExpression barn(QStringLiteral(
        R"(\bfindChild(ren)?\s*(<[^;]*?>)?\s*\(\s*(?!\)|Qt::|QString\s*\(\s*\)|\{\s*\}))"));
    QList<int> rader;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString rad = lines[i];
        rad.remove(kommentar);
        if (namn.match(rad).hasMatch() || fönstren.match(rad).hasMatch() || barn.match(rad).hasMatch())
            rader << i + 1;
    }
    return rader;
}

// The one walk over every window that stays: the main window closes all the
// others as the program ends; it looks nothing up.
const QStringList k_tillåtna = {QStringLiteral("mainwindow/ui/frmmain_kommandon.cpp")};

} // namespace

TEST(Fonsteruppslag, KännerIgenUppslag)
{
    struct Fall {
        const char* kod;
        QList<int> rader;
    };
    const Fall fall[] = {
        {"for (QWidget* w : QApplication::topLevelWidgets())\n    if (w->objectName() == u\"frmmain\")", {1, 2}},
        {"if (QLatin1String(\"frmmain\") == w->objectName()) {}", {1}},
        {"if (w->objectName() != QStringLiteral(\"x\")) return;", {1}},
        {"for (QWindow* w : QGuiApplication::allWindows()) {}", {1}},
        {"const auto alla = qApp->allWidgets();", {1}},
        {"setObjectName(QStringLiteral(\"frmmain\"));", {}},
        {"modala.append(dialog.objectName().isEmpty() ? QString() : dialog.objectName());", {}},
        {"x = 1; // found with topLevelWidgets() and objectName() == \"frmmain\" once", {}},
        {"// QApplication::topLevelWidgets()\nint a = 0;\nfor (auto* w : QApplication::topLevelWidgets()) {}", {3}},
        {"findChild<QWidget*>(QStringLiteral(\"sökläge\"))->hide();", {1}},
        {"auto* l = f.findChild<QLineEdit *>(u\"txtnamn\"_s, Qt::FindDirectChildrenOnly);", {1}},
        {"for (auto* b : w->findChildren<QPushButton*>(namn)) {}", {1}},
        {"if (auto* d = qApp->activeWindow()->findChild<QDialog*>(\"frmsok\")) d->show();", {1}},
        {"for (auto* b : findChildren<QPushButton*>()) {}", {}},
        {"for (QWidget* w : Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {}", {}},
        {"if (auto* e = Picture1->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {}", {}},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(uppslag(QString::fromUtf8(f.kod)), f.rader) << f.kod;
}

TEST(Fonsteruppslag, IngetFönsterSlåsUppMedNamn)
{
    const QString rot = QStringLiteral(KV_SOURCE_DIR) + u'/';
    QStringList fynd;
    int lästa = 0;
    QDirIterator it(rot, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fil = it.next();
        const QString relativ = fil.mid(rot.size());
        QFile f(fil);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << relativ.toStdString();
        ++lästa;
        const QList<int> rader = uppslag(QString::fromUtf8(f.readAll()));
        if (rader.isEmpty() || k_tillåtna.contains(relativ))
            continue;
        for (int rad : rader)
            fynd << QStringLiteral("%1:%2").arg(relativ).arg(rad);
    }
    EXPECT_GT(lästa, 100) << "the source tree was not found at " << rot.toStdString();
    EXPECT_TRUE(fynd.isEmpty()) << "windows looked up by name or by walking the top-level windows:\n"
                                << fynd.join(u'\n').toStdString();
}
