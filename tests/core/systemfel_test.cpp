/*
 * Checks the Swedish text systemfel_text gives for a failure, through its three forms: a system
 * error number alone, Qt's file error together with such a number, and a std::error_code. One
 * table of numbers goes through all three; then come cases without a usable system number, and
 * last real file calls that fail.
 */
#include "core/systemfel.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <future>
#include <gtest/gtest.h>

TEST(Systemfel, VanligaOrsakerPåSvenskaAnnatSomNummer)
{
    const struct {
        int nr;
        const char* text;
    } fall[] = {
        {EACCES, "Åtkomst nekad"},
        {EPERM, "Åtkomst nekad"},
        {ENOENT, "Filen eller mappen finns inte"},
        {ENOSPC, "Disken är full"},
        {EDQUOT, "Disken är full"},
        {EROFS, "Filsystemet är skrivskyddat"},
        {EEXIST, "Filen finns redan"},
        {ENOTDIR, "Inte en mapp"},
        {ENAMETOOLONG, "Namnet är för långt"},
        {EISDIR, "Det är en mapp"},
        {ENOTEMPTY, "Mappen är inte tom"},
        {EXDEV, "Kan inte flytta till en annan enhet"},
        {ELOOP, nullptr},
        {ETXTBSY, nullptr},
        {9999, nullptr},
    };
    for (const auto& f : fall) {
        // A null text in the table marks a number without wording of its own, so 9999 must give
        // "Systemfel 9999".
        const QString väntat = f.text ? QString::fromUtf8(f.text) : QStringLiteral("Systemfel %1").arg(f.nr);
        EXPECT_EQ(systemfel_text(f.nr), väntat) << f.nr;
        // The system's number wins over Qt's kind of failure.
        EXPECT_EQ(systemfel_text(QFileDevice::WriteError, f.nr), väntat) << f.nr;
        // The generic category carries errno values, so the same number must give the same text
        // here.
        EXPECT_EQ(systemfel_text(std::error_code(f.nr, std::generic_category())), väntat) << f.nr;
    }
}

TEST(Systemfel, UtanSystemetsNummerSägsQtsSlagAvFel)
{
    const struct {
        QFileDevice::FileError fel;
        const char* text;
    } fall[] = {
        {QFileDevice::ReadError, "Filen kunde inte läsas"},
        {QFileDevice::WriteError, "Filen kunde inte skrivas"},
        {QFileDevice::OpenError, "Filen kunde inte öppnas"},
        {QFileDevice::RemoveError, "Filen kunde inte tas bort"},
        {QFileDevice::RenameError, "Filen kunde inte byta namn"},
        {QFileDevice::CopyError, "Filen kunde inte kopieras"},
        {QFileDevice::UnspecifiedError, "Okänt filfel"},
    };
    // The 0 means that no system number is known, which leaves Qt's kind of failure to choose the
    // text.
    for (const auto& f : fall)
        EXPECT_EQ(systemfel_text(f.fel, 0), QString::fromUtf8(f.text)) << int(f.fel);
    // An error outside the system's numbering is named by its number.
    EXPECT_EQ(systemfel_text(std::make_error_code(std::future_errc::no_state)),
              QStringLiteral("Systemfel %1").arg(int(std::future_errc::no_state)));
}

// A real failure, with the number taken right after the failing call: a file
// cannot be made under a path whose parent is a file (so as root too).
TEST(Systemfel, EttMisslyckatAnropsOrsak)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QFile hinder(tmp.filePath(QStringLiteral("hinder")));
    ASSERT_TRUE(hinder.open(QIODevice::WriteOnly));
    hinder.close();
    QFile f(tmp.filePath(QStringLiteral("hinder/ny.txt")));
    // Cleared first, so that an older failure's number cannot pass for this one's.
    errno = 0;
    ASSERT_FALSE(f.open(QIODevice::WriteOnly));
    // Copied at once, since later library calls may overwrite errno.
    const int nr = errno;
    EXPECT_EQ(systemfel_text(f.error(), nr), QStringLiteral("Inte en mapp"));
    // Here the parent folder is missing altogether, which gives ENOENT rather than ENOTDIR.
    QFile saknad(tmp.filePath(QStringLiteral("saknas/ny.txt")));
    ASSERT_FALSE(saknad.remove());
    EXPECT_EQ(systemfel_text(saknad.error(), errno), QStringLiteral("Filen eller mappen finns inte"));
}
