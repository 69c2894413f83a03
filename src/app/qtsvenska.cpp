/*
 * Loads two Swedish catalogues for Qt's texts and reports which were installed. Each load stands
 * on its own, so one missing catalogue leaves the other in use; only the program's own is warned
 * about.
 */
#include "qtsvenska.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtsvenska {

Installerat installera(QCoreApplication& program, const QString& qt_mapp)
{
    Installerat resultat;
    const QString mapp = qt_mapp.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qt_mapp;
    // The program is Swedish whatever the desktop's language is.
    auto* qt = new QTranslator(&program);
    // Language, prefix and territory give names such as "qtbase_sv_SE", with the shorter
    // "qtbase_sv" tried as well.
    if (qt->load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qtbase"), QStringLiteral("_"), mapp)
        && QCoreApplication::installTranslator(qt))
        resultat.qt = qt;
    else
        delete qt;
    // Installed last, so asked first.
    auto* egen = new QTranslator(&program);
    if (egen->load(QString::fromLatin1(egen_katalog)) && QCoreApplication::installTranslator(egen))
        resultat.egen = egen;
    else {
        qWarning("The Swedish texts of Qt's windows could not be installed from %s", egen_katalog);
        delete egen;
    }
    return resultat;
}

} // namespace qtsvenska
