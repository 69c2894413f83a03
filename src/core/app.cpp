/*
 * Keeps the one application object, created at the first call of instans() or replaced by
 * ny_instans(). The object owns the settings, the current volume record, the commands, the desktop
 * services and the message boxes, along with the parts made on demand. Silent boxes are in place
 * from the start, so code may ask questions before real dialogs are installed.
 */
#include "app.h"
#include "installningar.h"
#include "kommandon.h"
#include "skrivbord.h"
#include "core/meddelanden.h"
#include "volympost.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

namespace {
std::unique_ptr<Applikation>& instansen()
{
    static std::unique_ptr<Applikation> a;
    return a;
}

// Until the program installs its dialogs, boxes are answered with their default.
class TystaMeddelanden : public ui::Meddelanden {
public:
    ui::Svar visa(const ui::Meddelande& m) override
    {
        switch (m.knappar) {
        case ui::Knappar::OK: return ui::Svar::OK;
        case ui::Knappar::OKAvbryt: return m.standardknapp == 2 ? ui::Svar::Avbryt : ui::Svar::OK;
        case ui::Knappar::JaNej:
        case ui::Knappar::JaNejAvbryt: return m.standardknapp == 1 ? ui::Svar::Ja : (m.standardknapp == 2 ? ui::Svar::Nej : ui::Svar::Avbryt);
        // Cancelled whatever standardknapp says, so a retry loop ends when nobody is there to
        // answer.
        case ui::Knappar::FörsökIgenAvbryt:
        case ui::Knappar::JaNejFörAllaAvbryt: return ui::Svar::Avbryt;
        }
        return ui::Svar::OK;
    }
    std::optional<QString> fråga_text(const ui::Inmatning&) override { return std::nullopt; }
    int kör_modalt(QDialog&) override { return 0; }
};
} // namespace

Applikation::Applikation()
    : m_inställningar(std::make_unique<Installningar>()), m_aktuell_volympost(std::make_unique<volympost>()),
      aktuell_volympost(*m_aktuell_volympost), inställningar(m_inställningar->post()), m_kommandon(std::make_unique<Kommandon>()), m_skrivbord(std::make_unique<Skrivbord>()),
      m_meddelanden(std::make_unique<TystaMeddelanden>())
{
}

// The parts are closed here, while every member still exists; m_meddelanden is declared after
// m_delar and would otherwise be destroyed before them.
Applikation::~Applikation() { stäng_alla(); }

void Applikation::stäng_alla()
{
    // Taken from the back one at a time, since a vector promises no order when it destroys its
    // elements.
    while (!m_delar.empty())
        m_delar.pop_back();
}

ui::Meddelanden& Applikation::meddelanden() { return *m_meddelanden; }

void Applikation::sätt_meddelanden(std::unique_ptr<ui::Meddelanden> m)
{
    m_meddelanden = std::move(m);
}

std::unique_ptr<ui::Meddelanden> Applikation::byt_meddelanden(std::unique_ptr<ui::Meddelanden> m)
{
    std::swap(m, m_meddelanden);
    return m;
}

Kommandon& Applikation::kommandon() { return *m_kommandon; }

Skrivbord& Applikation::skrivbord() { return *m_skrivbord; }

void Applikation::sätt_skrivbord(std::unique_ptr<Skrivbord> s)
{
    // Null brings back the default services, so skrivbord() has an object to return.
    m_skrivbord = s ? std::move(s) : std::make_unique<Skrivbord>();
}

QString Applikation::standard_programmapp()
{
    QString mapp = qEnvironmentVariable("KINOVALVET_HOME");
    if (mapp.isEmpty()) {
        QString data = qEnvironmentVariable("XDG_DATA_HOME");
        if (data.isEmpty())
            data = QDir::homePath() + QStringLiteral("/.local/share");
        mapp = data + QStringLiteral("/Kinovalvet");
    }
    mapp = QDir::cleanPath(QDir(mapp).absolutePath());
    // cleanPath drops a trailing "/", except for the root, so it is added only where missing.
    if (!mapp.endsWith(u'/'))
        mapp += u'/';
    return mapp;
}

Applikation& Applikation::instans()
{
    auto& a = instansen();
    if (!a) {
        a = std::make_unique<Applikation>();
        a->programmapp = standard_programmapp();
    }
    return *a;
}

void Applikation::ny_instans(const QString& programmapp)
{
    auto& a = instansen();
    // The old object and its parts end before the new one is built; references taken from it are
    // invalid from here on.
    a.reset();
    a = std::make_unique<Applikation>();
    QString mapp = programmapp;
    if (!mapp.endsWith(u'/'))
        mapp += u'/';
    a->programmapp = mapp;
}
