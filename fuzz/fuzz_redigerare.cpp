// The editor's own files: the named film copies in Klippbok and the window
// position edit_position.ini.
//
// The first input byte chooses ('a' a film copy, 'b' edit_position.ini, 'c' a
// place the window is left at); the rest is the file or the place.
// - A copy read is written and read back unchanged, and a rating or speed the
//   record cannot hold is refused rather than changed.
// - The position read is applied to the window and saved; reading and saving
//   that again writes the same file (the file holds twips, the window pixels, so
//   the first save may round); a window left on a screen opens there again,
//   one left off every screen opens on a screen.
#include "rundtur.h"

#include "core/fel.h"
#include "core/textfil.h"
#include "editor/ui/frmedit.h"
#include "editor_extras/klippbok.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <iterator>
#include <limits>

using namespace rundtur;

namespace {

frmedit* fönster = nullptr;
// The lines of a copy file that hold the speed and the rating.
qsizetype rad_hastighet = -1, rad_betyg = -1;

QStringList kopiatexter(const filmpost& f)
{
    return QStringList{f.filmtitel, f.skådespelare, f.regissör, f.manus, f.musik, f.producent, f.historia,
                       f.klippare, f.år, f.filmtid, f.ljud, QString::number(f.hastighet), f.kategori,
                       f.kategori2, QString::number(f.betyg), f.bildformat, f.köpdatum, f.seddatum,
                       f.orginaltitel, f.studio, f.land, f.dialogspråk, f.textspråk, f.färgfilm, f.starttid,
                       f.stopptid, f.nyckelord, f.länkar, f.bildsökväg1, f.bildsökväg2, f.bildsökväg3,
                       f.videokvalitet, f.åldersgräns, f.artikelnr, f.filmlänk, f.övrigt, f.övrigt2};
}

void hitta_talrader()
{
    filmpost f;
    f.hastighet = 1234;
    f.betyg = 4321;
    const QStringList rader = editor_extras::kopia_innehåll(f).split(QStringLiteral("\r\n"));
    rad_hastighet = rader.indexOf(QStringLiteral(" 1234 "));
    rad_betyg = rader.indexOf(QStringLiteral(" 4321 "));
    if (rad_hastighet < 0 || rad_betyg < 0)
        std::abort();
}

// A number line of the file as read: the record's value must be the line's.
void talrad(const QStringList& rader, qsizetype i, qint16 värde, const char* vad)
{
    if (i >= rader.size())
        return;
    bool ok = false;
    const qlonglong n = rader[i].trimmed().toLongLong(&ok);
    if (ok && n != värde) {
        std::fprintf(stderr, "the %s %s reads as %d\n", vad, visa(rader[i]).c_str(), int(värde));
        kräv(false, "film copy", "a number the record cannot hold was read as another");
    }
}

void kopia(const QByteArray& bytes)
{
    editor_extras::skapa_klippboksmapp();
    const QString fil = editor_extras::kopiafil(QStringLiteral("Kopia"));
    skriv_fil(fil, bytes);
    std::optional<filmpost> första;
    try {
        första = editor_extras::läs_kopia(textfil::läs(fil));
    } catch (const Fel&) {
        return;
    }
    if (!första)
        return;
    const QStringList rader = textfil::läs(fil).split(QStringLiteral("\r\n"));
    talrad(rader, rad_hastighet, första->hastighet, "speed");
    talrad(rader, rad_betyg, första->betyg, "rating");

    textfil::skriv(fil, editor_extras::kopia_innehåll(*första));
    std::optional<filmpost> andra;
    try {
        andra = editor_extras::läs_kopia(textfil::läs(fil));
    } catch (const Fel& f) {
        std::fprintf(stderr, "error %d\n", f.nummer);
        kräv(false, "film copy", "the written copy is refused");
    }
    kräv(andra.has_value(), "film copy", "the written copy has no marker");
    kräv_lika(kopiatexter(*första), kopiatexter(*andra), "film copy");
}

void position(const QByteArray& bytes)
{
    const QString fil = app().programmapp + QStringLiteral("edit_position.ini");
    skriv_fil(fil, bytes);
    fönster->move(0, 0);
    fönster->ladda_fönsterposition();
    fönster->spara_fönsterposition();
    const QByteArray första = läs_fil(fil);
    fönster->move(0, 0);
    fönster->ladda_fönsterposition();
    fönster->spara_fönsterposition();
    kräv_lika(första, läs_fil(fil), "edit_position.ini");
}

// The window left at a place opens there again when the place lies on a screen
// (a second screen to the right or above included); left where no screen holds
// all of it, it opens with all of it on a screen.
void flyttad(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return;
    auto tal = [&](int i) { return qint16(quint16(uchar(bytes[i])) | quint16(uchar(bytes[i + 1])) << 8); };
    // Up to four screens of 4K in either direction.
    const QPoint plats(tal(0) % 16384, tal(2) % 16384);
    fönster->move(plats);
    const QRect lämnad = fönster->frameGeometry();
    fönster->spara_fönsterposition();
    fönster->move(0, 0);
    fönster->ladda_fönsterposition();
    const QRect öppnad = fönster->frameGeometry();
    auto på_en_skärm = [](const QRect& ram) {
        for (const QScreen* s : QGuiApplication::screens())
            if (s->availableGeometry().contains(ram))
                return true;
        return false;
    };
    const bool rätt = på_en_skärm(lämnad) ? öppnad.topLeft() == plats : på_en_skärm(öppnad);
    if (!rätt) {
        std::fprintf(stderr, "the window left at %d,%d (%dx%d) opens at %d,%d (%dx%d); the file holds %s\n", plats.x(),
                     plats.y(), lämnad.width(), lämnad.height(), öppnad.x(), öppnad.y(), öppnad.width(), öppnad.height(),
                     visa(QString::fromLatin1(läs_fil(app().programmapp + QStringLiteral("edit_position.ini"))))
                         .c_str());
        kräv(false, "edit_position.ini",
             på_en_skärm(lämnad) ? "the window does not open where it was left on a screen"
                                 : "the window left off the screens does not open on a screen");
    }
}

using Prov = void (*)(const QByteArray&);
constexpr Prov k_filer[] = {
    kopia,     // a a film copy
    position,  // b edit_position.ini
    flyttad,   // c the window left at a place (two 16-bit numbers), saved and loaded
};

} // namespace

// Font configuration keeps a small cache it never frees; it is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starta<QApplication>("fuzz_redigerare");
    ny_runda();
    // One window for the whole run: building it is what costs.
    fönster = new frmedit;
    hitta_talrader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return kör_vald(data, size, k_filer); }
