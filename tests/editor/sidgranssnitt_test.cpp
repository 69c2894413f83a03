// No part outside the editor reaches a control of the editor's pages: other
// libraries use the pages' methods and signals and the editor's own. The check
// reads the source tree (comments passed over) and names the file and line of
// every hit: a page's member reached without a call, the menus, a field label.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QList<int> kontroller(const QString& text)
{
    static const QRegularExpression kommentar(QStringLiteral(R"(//.*$)"));
    static const QRegularExpression kontroll(QStringLiteral(
        R"(\b(sidval|volym|utlåning|film|personer|bilder|länkar)\(\)\s*(\.|->)\s*\w+\b(?!\s*\()|\bmenyer\(\)|\b(etikett|listfält)\(\s*\d)"),
        QRegularExpression::UseUnicodePropertiesOption);
    QList<int> rader;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString rad = lines[i];
        rad.remove(kommentar);
        if (kontroll.match(rad).hasMatch())
            rader << i + 1;
    }
    return rader;
}

} // namespace

TEST(Sidgranssnitt, KännerIgenEnKontroll)
{
    struct Fall {
        const char* kod;
        QList<int> rader;
    };
    const Fall fall[] = {
        {"m_f.film().txtfilmtitel->text()", {1}},
        {"f.personer().namnlista_export->clear();", {1}},
        {"f.sidval().cmdtabort->setEnabled(på);", {1}},
        {"for (QAction* a : {f.menyer().mnutabort}) {}", {1}},
        {"if (QLabel* l = f.etikett(15)) {}", {1}},
        {"const QString t = m_f.film().filmtitel();", {}},
        {"f.personer().sätt_kredit(17, namn);", {}},
        {"värden = editor::redigerare().utlåning().lånare();", {}},
        {"x = 1; // f.film().txtfilmtitel", {}},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(kontroller(QString::fromUtf8(f.kod)), f.rader) << f.kod;
}

TEST(Sidgranssnitt, IngenAnnanDelNårEnSidasKontroller)
{
    const QString rot = QStringLiteral(KV_SOURCE_DIR) + u'/';
    QStringList fynd;
    int lästa = 0;
    QDirIterator it(rot, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fil = it.next();
        const QString relativ = fil.mid(rot.size());
        if (relativ.startsWith(QStringLiteral("editor/")))
            continue;
        QFile f(fil);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << relativ.toStdString();
        ++lästa;
        for (int rad : kontroller(QString::fromUtf8(f.readAll())))
            fynd << QStringLiteral("%1:%2").arg(relativ).arg(rad);
    }
    EXPECT_GT(lästa, 100) << "the source tree was not found at " << rot.toStdString();
    EXPECT_TRUE(fynd.isEmpty()) << "controls of the editor's pages reached from outside the editor:\n"
                                << fynd.join(u'\n').toStdString();
}
