#pragma once
// Clipboard, starting programs and downloading.
#include <QImage>
#include <QString>
#include <QStringList>

namespace systemtjanst {

void sätt_urklipp_text(const QString& text);
QString urklipp_text();
void sätt_urklipp_bild(const QImage& bild);
QImage urklipp_bild();

// Starts a program detached with an argument list; never through a shell.
bool starta_program(const QString& program, const QStringList& argument,
                    const QString& arbetsmapp = QString());

// Downloads an address to a file, waiting at most `tidsgräns_ms`. Only http and
// https are fetched. Returns false (and leaves no file) on any failure.
bool ladda_ner(const QString& adress, const QString& fil, int tidsgräns_ms = 15000,
               QString* fel = nullptr);

} // namespace systemtjanst
