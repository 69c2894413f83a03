#include "sokfil.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/postfil.h"
#include "core/textfil.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>
#include <variant>

namespace sökfil {

QString mapp() { return app().programmapp + QStringLiteral("Search/"); }

QString sökväg(const QString& namn) { return mapp() + namn + k_ändelse; }

namespace {

// One value after the marker: a text or a whole number, read as 16-bit unless
// marked, and whether a "5.10" file lacks it. Reader and writer go through the
// same rows, so both keep the same order and kinds.
struct Fält {
    std::variant<QString Sökfil::*, int Sökfil::*> medlem;
    bool int32 = false;
    bool bara_511 = false;
};

const Fält k_fält[] = {
    {&Sökfil::tidvärde},
    {&Sökfil::från_datum},
    {&Sökfil::till_datum},
    {&Sökfil::söktext},
    {&Sökfil::listvärde, false, true},
    {&Sökfil::combobetyg, false, true},
    {&Sökfil::sökfältskod, true},
    {&Sökfil::combosökegenskap},
    {&Sökfil::combofilmlista},
    {&Sökfil::chklp},
    {&Sökfil::chkallafilmlistor},
    {&Sökfil::chkallaförekomster},
    {&Sökfil::combo2format},
    {&Sökfil::combo2bildformat},
    {&Sökfil::combo2ljud},
    {&Sökfil::combo2hastighet},
    {&Sökfil::combo2kategori},
    {&Sökfil::combo2subkategori},
    {&Sökfil::combo2studio},
    {&Sökfil::combo2land},
    {&Sökfil::combo2nyckelord},
    {&Sökfil::combo2videokvalitet},
    {&Sökfil::combo2åldersgräns},
    {&Sökfil::combo2färgfilm},
};
static_assert(std::size(k_fält) + 1 == k_antal_värden);

} // namespace

QString innehåll(const Sökfil& s)
{
    Postskrivare p;
    p.text(k_version);
    for (const Fält& f : k_fält) {
        if (const auto* text = std::get_if<QString Sökfil::*>(&f.medlem))
            p.text(s.*(*text));
        else
            p.heltal(s.*std::get<int Sökfil::*>(f.medlem));
    }
    return p.innehåll();
}

void skriv(const QString& sökväg, const Sökfil& s)
{
    QDir().mkpath(QFileInfo(sökväg).absolutePath());
    textfil::skriv(sökväg, innehåll(s));
    Module1::kopiera_till_backup(sökväg);
}

Läsning läs(const QString& sökväg)
{
    Läsning l;
    Postläsare p = Postläsare::från_fil(sökväg);
    Sökfil& s = l.fil;
    try {
        l.version = p.läs_text();
        if (l.version != k_version && l.version != k_version_510) {
            l.äldre_version = true;
            return l;
        }
        const bool v511 = l.version == k_version;
        l.lästa = 1;
        // Each value is counted once it is read, so a failure leaves the count
        // at the values that were read; a value a "5.10" file lacks counts as read.
        for (const Fält& f : k_fält) {
            if (f.bara_511 && !v511) {
                ++l.lästa;
                continue;
            }
            if (const auto* text = std::get_if<QString Sökfil::*>(&f.medlem))
                s.*(*text) = p.läs_text();
            else
                s.*std::get<int Sökfil::*>(f.medlem) = f.int32 ? p.läs_int32() : p.läs_int16();
            ++l.lästa;
        }
    } catch (const Fel& f) {
        l.fel = f;
    }
    return l;
}

void förbered_mapp()
{
    const QString m = mapp();
    QDir().mkpath(m);
    const QDir program(app().programmapp);
    const QStringList filer =
        program.entryList({QStringLiteral("*") + k_ändelse}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QString& fil : filer) {
        const QString mål = m + fil;
        if (!QFileInfo::exists(mål))
            QFile::rename(program.filePath(fil), mål);
    }
}

QStringList namn()
{
    QStringList ut;
    const QStringList filer = QDir(mapp()).entryList({QStringLiteral("*") + k_ändelse}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& fil : filer)
        ut << fil.chopped(k_ändelse.size());
    return ut;
}

} // namespace sökfil
