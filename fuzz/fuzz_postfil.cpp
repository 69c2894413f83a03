// Feeds arbitrary bytes to the record reader, reading values of every type.
#include "core/postfil.h"
#include "core/textfil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Postläsare in(textfil::avkoda(bytes));
    try {
        for (int i = 0; !in.slut() && i < 10000; ++i) {
            switch (i % 6) {
            case 0: in.läs_text(); break;
            case 1: in.läs_int16(); break;
            case 2: in.läs_int32(); break;
            case 3: in.läs_tal(); break;
            case 4: in.läs_sanning(); break;
            default: in.läs_värde();
            }
        }
    } catch (const Fel&) {
    }
    return 0;
}
