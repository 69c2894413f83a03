// Reads arbitrary bytes as a volume file into a record.
#include "core/volympost.h"
#include "core/textfil.h"

#include <QTemporaryFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryFile fil;
    if (!fil.open()) return 0;
    fil.write(reinterpret_cast<const char*>(data), qint64(size));
    fil.close();
    volympost v;
    try {
        Module3::läs_volymfil(v, fil.fileName());
    } catch (const Fel&) {
    }
    if (v.filmantal < 0 || v.filmantal > k_max_filmer) __builtin_trap();
    return 0;
}
