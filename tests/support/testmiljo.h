#pragma once
// Test fixture support: every test runs on a fresh temporary program folder with
// message boxes answered from a script. Nothing touches the home folder.
#include "core/app.h"
#include "platform/skriptmeddelanden.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class Testmiljo : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Path inside the program folder.
    QString sökväg(const QString& relativ) const;
    // Writes raw bytes (creating folders).
    void skriv_fil(const QString& relativ, const QByteArray& bytes) const;
    QByteArray läs_fil(const QString& relativ) const;

    ui::Skriptmeddelanden& svar() { return *m_svar; }

    // Runs `öppna` (a command that shows a modal window) with the window handed
    // to `f`, as a `Fönster`, while it is shown; fails when no window opened.
    template <class Fönster, class Öppna, class F> void i_fönstret(Öppna öppna, F f)
    {
        bool körd = false;
        svar().hantera([&](QDialog& d) {
            körd = true;
            f(static_cast<Fönster&>(d));
        });
        öppna();
        EXPECT_TRUE(körd);
    }

    QTemporaryDir m_tmp;
    QString m_programmapp;  // with trailing "/"
    ui::Skriptmeddelanden* m_svar = nullptr;
};

// A list of texts written as UTF-8 literals.
QStringList utf8_lista(std::initializer_list<const char*> texter);

// Joins lines with CR LF after each, for expected file bytes.
QByteArray crlf(std::initializer_list<const char*> rader);

// Whether a folder without write permission keeps this process out. Root with
// its usual capabilities writes there all the same, so a test of what the
// program does with such a folder proves nothing and skips (scripts/test.sh
// runs the tests without those rights).
bool skrivskydd_gäller();

#define HOPPA_ÖVER_UTAN_SKRIVSKYDD()                                                                   \
    if (!skrivskydd_gäller())                                                                          \
    GTEST_SKIP() << "this process writes into folders without write permission (root)"
