/*
 * Wraps the clipboard, starts detached programs and downloads web addresses to files. ladda_ner()
 * looks synchronous to its caller but runs a local event loop until the reply finishes, then
 * writes the body in one go. The clipboard and the download need a running QGuiApplication.
 */
#include "system.h"
#include "core/fel.h"
#include "core/textfil.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace systemtjanst {

void sätt_urklipp_text(const QString& text) { QGuiApplication::clipboard()->setText(text); }
QString urklipp_text() { return QGuiApplication::clipboard()->text(); }
void sätt_urklipp_bild(const QImage& bild) { QGuiApplication::clipboard()->setImage(bild); }
QImage urklipp_bild() { return QGuiApplication::clipboard()->image(); }

bool starta_program(const QString& program, const QStringList& argument, const QString& arbetsmapp)
{
    return QProcess::startDetached(program, argument, arbetsmapp);
}

namespace {

// Why a download failed, in the program's words (Qt's own text is English).
QString nätverksfel(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::HostNotFoundError: return QStringLiteral("Servern hittades inte");
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("Servern tog inte emot anslutningen");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("Servern stängde anslutningen");
    case QNetworkReply::TimeoutError:
    // The timer in ladda_ner() ends a slow download with abort(), which is reported as a cancelled
    // operation; it therefore shares the timeout text.
    case QNetworkReply::OperationCanceledError: return QStringLiteral("Servern svarade inte i tid");
    case QNetworkReply::ContentNotFoundError: return QStringLiteral("Sidan finns inte");
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError: return Fel::standardtext(Fel::AtkomstNekad);
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("En säker anslutning kunde inte upprättas");
    default: return QStringLiteral("Nätverksfel ") + QString::number(int(e));
    }
}

} // namespace

bool ladda_ner(const QString& adress, const QString& fil, int tidsgräns_ms, QString* fel)
{
    const QUrl url(adress);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        if (fel) *fel = QStringLiteral("Ogiltig adress");
        return false;
    }
    QNetworkAccessManager nät;
    QNetworkRequest begäran(url);
    begäran.setTransferTimeout(tidsgräns_ms);
    QNetworkReply* svar = nät.get(begäran);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // The transfer timeout only fires when no data arrives for that long, so a slow trickle could
    // go on past it; this timer limits the whole download. abort() makes the reply emit finished,
    // which is what ends the loop.
    QObject::connect(&timer, &QTimer::timeout, svar, &QNetworkReply::abort);
    QObject::connect(svar, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(tidsgräns_ms);
    // Clicks and keys are held back while waiting, so the user cannot start something else in the
    // middle of the call.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool ok = svar->error() == QNetworkReply::NoError;
    if (!ok && fel) *fel = nätverksfel(svar->error());
    const QByteArray data = svar->readAll();
    svar->deleteLater();
    if (!ok)
        return false;
    try {
        // Reached only with a complete body, so a failed download never touches the target file.
        textfil::skriv_atomiskt(fil, data);
    } catch (const Fel& f) {
        if (fel) *fel = f.beskrivning;
        return false;
    }
    return true;
}

} // namespace systemtjanst
