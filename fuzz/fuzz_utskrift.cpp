// The print window's settings file html_setup_kassett.ini.
//
// The first input byte chooses ('a' the file through its reader and writer,
// 'b' the file through the print window itself); the rest is the file.
// - A file read is written and read again and must give the same choices; a
//   second save writes what the first wrote.
// - The window opened over the file shows the choices the reader gives, and
//   its save on closing writes the file the reader's values make.
#include "rundtur.h"

#include "core/fel.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "exchange/ui/frmedit_print.h"
#include "exchange/utskriftsval.h"

#include <QApplication>

using namespace rundtur;
using namespace exchange;

namespace {

QString fil() { return miljö().programmapp + k_utskriftsinställningar; }

Utskriftsval läs()
{
    Utskriftsval v;
    tillämpa_utskriftsrader(textfil::läs_rader(fil()), v);
    return v;
}

void läsare(const QByteArray& bytes)
{
    skriv_fil(fil(), bytes);
    const Utskriftsval första = läs();
    textfil::skriv_rader(fil(), utskriftsrader(första));
    const QByteArray skrivet = läs_fil(fil());
    const Utskriftsval andra = läs();
    kräv_lika(utskriftsrader(första), utskriftsrader(andra), "html_setup_kassett.ini");
    textfil::skriv_rader(fil(), utskriftsrader(andra));
    kräv_lika(skrivet, läs_fil(fil()), "html_setup_kassett.ini");
}

void fönster(const QByteArray& bytes)
{
    skriv_fil(fil(), bytes);
    const Utskriftsval väntat = läs();
    {
        frmedit_print f(QStringLiteral("0001"));
        kräv(f.laddad(), "0001.flm", "the volume is not read");
        kräv_lika(utskriftsrader(väntat), utskriftsrader(f.val()), "html_setup_kassett.ini (window)");
        f.reject();
    }
    const QByteArray sparat = läs_fil(fil());
    textfil::skriv_rader(fil(), utskriftsrader(väntat));
    kräv_lika(läs_fil(fil()), sparat, "html_setup_kassett.ini (window save)");
}

void (*const k_filer[])(const QByteArray&) = {läsare, fönster};

} // namespace

// Font configuration keeps a small cache it never frees; it is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta<QApplication>("fuzz_utskrift");
    ny_runda();
    volympost v;
    Module1::töm_volympost(v);
    v.film[0].filmtitel = QStringLiteral("Film");
    if (!Module3::spara_volymfil(v, miljö().listmapp + QStringLiteral("0001.flm")))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return kör_vald(data, size, k_filer); }
