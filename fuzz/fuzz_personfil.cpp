// A person file read, saved and read again, and the values the person window
// takes apart and puts together: the links, the merit list and the e-mail
// address.
//
// - The record read is saved and read back unchanged (a double quote in a value
//   comes back as an apostrophe, which the writer stores for it).
// - The links and merits the window lists, put back into their values, saved and
//   read again, list the same entries.
// - A value the window opens as an e-mail address opens a mailto: address that
//   holds exactly that address.
#include "rundtur.h"

#include "persons/personfalt.h"
#include "persons/personpost.h"

#include <QCoreApplication>
#include <QUrl>

using namespace rundtur;

namespace {

const char* const k_namn = "person file";

QStringList texter(const personpost& p)
{
    return {p.versionsmärke, p.namn,    p.kommentarer, p.bildsökväg[0], p.bildsökväg[1], p.bildsökväg[2],
            p.alias,         p.hemland, p.epostadress, p.länkar,        p.meritlista};
}

personpost som_skriven(personpost p)
{
    for (QString* t : {&p.namn, &p.kommentarer, &p.bildsökväg[0], &p.bildsökväg[1], &p.bildsökväg[2], &p.alias,
                       &p.hemland, &p.epostadress, &p.länkar, &p.meritlista})
        *t = utan_citattecken(*t);
    return p;
}

personpost läs(const QString& sökväg)
{
    personpost p;
    Module4::läs_personfil(p, sökväg);
    return p;
}

void epost(const QString& värde)
{
    const std::optional<QString> adress = persons::mailto(värde);
    if (!adress)
        return;
    const QUrl url(*adress, QUrl::StrictMode);
    kräv(url.isValid() && url.scheme() == u"mailto", "e-mail", "the address is no valid mailto: address");
    kräv_lika(värde.trimmed(), url.path(QUrl::FullyDecoded), "e-mail address");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta("fuzz_personfil");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ny_runda();
    const QString fil = app().aktuell_filmlistmapp + QStringLiteral("person.skd");
    skriv_fil(fil, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const personpost första = läs(fil);
    if (första.versionsmärke != k_personmärke)
        return 0;  // another file: the program leaves it alone

    epost(första.epostadress);
    // The person lists take the name from the file alone, by their own reader.
    kräv_lika(första.namn, persons::läs_namn(fil), "person name");

    // The record as read, saved and read again.
    personpost p = första;
    kräv(Module4::spara_personfil(p, fil), k_namn, "the save failed");
    const personpost andra = läs(fil);
    const personpost väntat = som_skriven(första);
    if (!(andra == väntat))
        brott(k_namn, visa(texter(väntat)), visa(texter(andra)));

    // The links and merits as the window lists them, stored again from its lists.
    const QStringList länkar = persons::dela_länkar(andra.länkar);
    const QStringList meriter = persons::dela_meriter(andra.meritlista);
    p = andra;
    p.länkar = persons::foga_länkar(länkar);
    p.meritlista = persons::foga_meriter(meriter);
    kräv(Module4::spara_personfil(p, fil), k_namn, "the save failed");
    const personpost tredje = läs(fil);
    kräv_lika(länkar, persons::dela_länkar(tredje.länkar), "person links");
    kräv_lika(meriter, persons::dela_meriter(tredje.meritlista), "person merits");
    return 0;
}
