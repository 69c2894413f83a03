/*
 * Finds and searches a folder of HTML help pages and shows them in a window with a list on the
 * left and the page on the right. The list, the search field and the current tab work together: a
 * change of tab or word refills the list through fyll_lista, and a chosen row loads its page.
 * Pages are read from m_mapp, so sätt_mapp has to be called before a tab or topic is shown. While
 * a modal dialog is open the window attaches itself to that dialog, and moves on when the dialog
 * is hidden.
 */
#include "hjalpvisare.h"
#include "core/textfil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace hjalp {

QString hjälpmapp()
{
    QStringList kandidater;
    const QString env = qEnvironmentVariable("KV_HELP_DIR");
    if (!env.isEmpty())
        kandidater << env;
    const QString programdir = QCoreApplication::applicationDirPath();
    kandidater << programdir + QStringLiteral("/help") << programdir + QStringLiteral("/../share/kinovalvet/help");
    // A folder counts only if it holds index.html, so a KV_HELP_DIR pointing elsewhere falls
    // through to the folders by the program.
    for (const auto& k : kandidater)
        if (QFileInfo(k + QStringLiteral("/index.html")).isFile())
            return QDir::cleanPath(k);
    return QString();
}

QStringList nyckelord(const QString& mapp)
{
    QStringList ord;
    const auto filer = QDir(mapp).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const auto& f : filer) {
        // Drops the five characters of ".html". The contents page is left out because it is no
        // keyword.
        const QString namn = f.chopped(5);
        if (namn != QLatin1String("index"))
            ord << namn;
    }
    std::sort(ord.begin(), ord.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return ord;
}

QString filnamn_för(const QString& nyckel)
{
    QString namn = nyckel.trimmed();
    namn.replace(u'/', u'-');
    return namn;
}

// Compares against the names found in the folder instead of building a path from the keyword, so
// the result has the file's own letter case and opens on a case-sensitive file system too.
QString sida_för(const QString& mapp, const QString& nyckel)
{
    const QString namn = filnamn_för(nyckel);
    for (const auto& n : nyckelord(mapp))
        if (n.compare(namn, Qt::CaseInsensitive) == 0)
            return mapp + u'/' + n + QStringLiteral(".html");
    return QString();
}

// Words may stand anywhere in the page and may be parts of longer words. Each call reads and
// parses the pages anew, and an empty query finds nothing.
QStringList sök(const QString& mapp, const QString& fråga)
{
    const QStringList ord = fråga.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList träffar;
    if (ord.isEmpty())
        return träffar;
    for (const auto& n : nyckelord(mapp)) {
        QTextDocument dok;
        try {
            dok.setHtml(textfil::läs(mapp + u'/' + n + QStringLiteral(".html")));
        } catch (const Fel&) {
            // A page that cannot be read is left out of the result without stopping the search.
            continue;
        }
        // The keyword itself is searched too, and the plain text keeps HTML tags from giving hits.
        const QString text = n + u' ' + dok.toPlainText();
        if (std::all_of(ord.begin(), ord.end(), [&](const QString& o) { return text.contains(o, Qt::CaseInsensitive); }))
            träffar << n;
    }
    return träffar;
}

} // namespace hjalp

Hjalpvisare::Hjalpvisare(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmhjälp"));
    setWindowTitle(QStringLiteral("Kinovalvet - Hjälp"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    auto* flikar = new QTabBar(this);
    flikar->addTab(QStringLiteral("Innehåll"));
    flikar->addTab(QStringLiteral("Index"));
    flikar->addTab(QStringLiteral("Sök"));
    m_sök = new QLineEdit(this);
    m_lista = new QListWidget(this);
    m_text = new QTextBrowser(this);
    // Links go through följ_länk: nothing is handed to the desktop from here.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    auto* vänster = new QWidget(this);
    auto* vl = new QVBoxLayout(vänster);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->addWidget(flikar);
    vl->addWidget(m_sök);
    vl->addWidget(m_lista);
    auto* delare = new QSplitter(this);
    delare->addWidget(vänster);
    delare->addWidget(m_text);
    delare->setStretchFactor(1, 3);
    auto* l = new QHBoxLayout(this);
    l->addWidget(delare);
    resize(820, 560);

    // Connected last on purpose: adding the first tab already emits currentChanged, which would
    // otherwise run visa before the folder is set.
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { följ_länk(u); });
    connect(flikar, &QTabBar::currentChanged, this, [this](int i) { visa(Flik(i)); });
    connect(m_sök, &QLineEdit::textChanged, this, [this] { fyll_lista(); });
    connect(m_lista, &QListWidget::itemActivated, this, [this] { lista_vald(); });
    connect(m_lista, &QListWidget::currentRowChanged, this, [this] { lista_vald(); });
    m_sök->setPlaceholderText(QStringLiteral("Skriv ett sökord"));
}

void Hjalpvisare::sätt_mapp(const QString& mapp)
{
    m_mapp = mapp;
    m_text->setSearchPaths({mapp});
}

void Hjalpvisare::visa_fönster()
{
    följ_modalt_fönster();
    show();
    raise();
    activateWindow();
}

// Moves the event filter from the previous dialog to the present one, so that only one dialog is
// watched at a time. With no modal dialog the transient parent is cleared again.
void Hjalpvisare::följ_modalt_fönster()
{
    QWidget* modalt = QApplication::activeModalWidget();
    if (modalt == this)
        modalt = nullptr;
    if (m_modalt != modalt) {
        if (m_modalt)
            m_modalt->removeEventFilter(this);
        m_modalt = modalt;
        if (m_modalt)
            m_modalt->installEventFilter(this);
    }
    // A window that stands over the modal dialog is not blocked by it. The link
    // is only between the two windows: the dialog does not own the viewer.
    if (!windowHandle())
        create();
    QWindow* över = modalt ? modalt->window()->windowHandle() : nullptr;
    if (windowHandle() && windowHandle()->transientParent() != över)
        windowHandle()->setTransientParent(över);
}

bool Hjalpvisare::eventFilter(QObject* o, QEvent* e)
{
    // When the dialog closes the viewer goes with the dialog under it, if any.
    if (o == m_modalt && e->type() == QEvent::Hide)
        följ_modalt_fönster();
    return QDialog::eventFilter(o, e);
}

void Hjalpvisare::töm_sökord()
{
    if (m_sök->text().isEmpty())
        return;
    // Without the blocker, clearing would refill the list through textChanged and the call below
    // would do it a second time.
    const QSignalBlocker tyst(m_sök);
    m_sök->clear();
    fyll_lista();
}

void Hjalpvisare::visa(Flik flik)
{
    // Must be set before setCurrentIndex, whose currentChanged signal calls visa again. That inner
    // call finds the tab already current, so no further signal follows.
    m_flik = flik;
    if (auto* flikar = findChild<QTabBar*>())
        flikar->setCurrentIndex(int(flik));
    m_sök->setVisible(flik != Flik::Innehåll);
    fyll_lista();
    if (flik == Flik::Innehåll) {
        m_ämne.clear();
        m_text->setSource(QUrl::fromLocalFile(m_mapp + QStringLiteral("/index.html")));
    }
}

void Hjalpvisare::fyll_lista()
{
    // Clearing the list can change the current row, which would reach lista_vald and replace the
    // page being read.
    m_lista->blockSignals(true);
    m_lista->clear();
    if (m_flik == Flik::Sök)
        m_lista->addItems(hjalp::sök(m_mapp, m_sök->text()));
    else if (m_flik == Flik::Index) {
        // The index keeps keywords that begin with the typed text, while the search tab above
        // looks inside the pages.
        const QString filter = m_sök->text().trimmed();
        for (const auto& n : hjalp::nyckelord(m_mapp))
            if (filter.isEmpty() || n.startsWith(filter, Qt::CaseInsensitive))
                m_lista->addItem(n);
    } else
        m_lista->addItems(hjalp::nyckelord(m_mapp));
    m_lista->blockSignals(false);
}

void Hjalpvisare::lista_vald()
{
    // There is no current item when the row becomes -1. Activating the row that is already current
    // loads its page again, which leads back after following a link.
    if (auto* post = m_lista->currentItem()) {
        m_ämne = post->text();
        m_text->setSource(QUrl::fromLocalFile(hjalp::sida_för(m_mapp, m_ämne)));
    }
}

void Hjalpvisare::visa_ämne(const QString& nyckel)
{
    const QString sida = hjalp::sida_för(m_mapp, nyckel);
    if (sida.isEmpty()) {
        // The tab is changed first, so that setting the text filters the index and the field is
        // visible. The message comes after that, with the keyword escaped because it is placed in
        // HTML.
        visa(Flik::Index);
        m_sök->setText(nyckel);
        m_text->setHtml(QStringLiteral("<p>Det finns inget hjälpavsnitt för ”%1”. Välj ett avsnitt i listan.</p>").arg(nyckel.toHtmlEscaped()));
        m_ämne.clear();
        return;
    }
    if (m_flik == Flik::Innehåll)
        fyll_lista();
    else
        töm_sökord();
    // The topic is remembered under the page's file name, not as the caller spelled it: "Lägg
    // till/Ta bort filmlista" becomes "Lägg till-Ta bort filmlista".
    m_ämne = QFileInfo(sida).completeBaseName();
    m_text->setSource(QUrl::fromLocalFile(sida));
}

void Hjalpvisare::följ_länk(const QUrl& länk)
{
    // Relative links are resolved against the shown page, or against the folder when no page has a
    // source. The closing slash matters: without it the folder's own name would be replaced by the
    // link.
    const QUrl bas = m_text->source().isEmpty() ? QUrl::fromLocalFile(m_mapp + u'/') : m_text->source();
    const QUrl mål = bas.resolved(länk);
    if (mål.isLocalFile()) {
        const QFileInfo fi(mål.toLocalFile());
        const QString ändelse = fi.suffix().toLower();
        // Only pages directly in the help folder qualify. The cleaned paths make "../" parts
        // count, so a link that leads out of the folder or into a subfolder is passed on instead.
        const bool hjälpsida = !m_mapp.isEmpty() && QDir::cleanPath(fi.absolutePath()) == QDir::cleanPath(m_mapp)
                               && (ändelse == QLatin1String("html") || ändelse == QLatin1String("htm"));
        if (hjälpsida) {
            m_text->setSource(mål);
            return;
        }
        // Receivers get a plain file path here, but the full address as text for links that are
        // not local files.
        Q_EMIT extern_lank(fi.absoluteFilePath());
        return;
    }
    Q_EMIT extern_lank(mål.toString());
}
