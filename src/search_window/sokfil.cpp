#include "sokfil.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/postfil.h"
#include "core/textfil.h"

#include <QDir>
#include <QFileInfo>

namespace sökfil {

QString mapp() { return app().programmapp + QStringLiteral("Search/"); }

QString sökväg(const QString& namn) { return mapp() + namn + k_ändelse; }

QString namnfel(const QString& namn)
{
    for (QChar c : namn)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return k_ogiltigt_namn;
    // One file name: at most 255 bytes with the ending.
    if ((namn + k_ändelse).toUtf8().size() > 255)
        return k_för_långt_namn;
    return QString();
}

QString innehåll(const Sökfil& s)
{
    Postskrivare p;
    p.text(k_version)
        .text(s.tidvärde)
        .text(s.från_datum)
        .text(s.till_datum)
        .text(s.söktext)
        .text(s.listvärde)
        .heltal(s.combobetyg)
        .heltal(s.sökfältskod)
        .heltal(s.combosökegenskap)
        .text(s.combofilmlista)
        .heltal(s.chklp)
        .heltal(s.chkallafilmlistor)
        .heltal(s.chkallaförekomster)
        .text(s.combo2format)
        .text(s.combo2bildformat)
        .text(s.combo2ljud)
        .heltal(s.combo2hastighet)
        .text(s.combo2kategori)
        .text(s.combo2subkategori)
        .text(s.combo2studio)
        .text(s.combo2land)
        .text(s.combo2nyckelord)
        .text(s.combo2videokvalitet)
        .text(s.combo2åldersgräns)
        .text(s.combo2färgfilm);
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
        // at the values that were read.
        auto text = [&](QString& ut) { ut = p.läs_text(); ++l.lästa; };
        auto heltal = [&](auto& ut) { ut = p.läs_int16(); ++l.lästa; };
        text(s.tidvärde);
        text(s.från_datum);
        text(s.till_datum);
        text(s.söktext);
        if (v511) {
            text(s.listvärde);
            heltal(s.combobetyg);
        } else {
            l.lästa += 2;
        }
        s.sökfältskod = p.läs_int32();
        ++l.lästa;
        heltal(s.combosökegenskap);
        text(s.combofilmlista);
        heltal(s.chklp);
        heltal(s.chkallafilmlistor);
        heltal(s.chkallaförekomster);
        text(s.combo2format);
        text(s.combo2bildformat);
        text(s.combo2ljud);
        heltal(s.combo2hastighet);
        text(s.combo2kategori);
        text(s.combo2subkategori);
        text(s.combo2studio);
        text(s.combo2land);
        text(s.combo2nyckelord);
        text(s.combo2videokvalitet);
        text(s.combo2åldersgräns);
        text(s.combo2färgfilm);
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
