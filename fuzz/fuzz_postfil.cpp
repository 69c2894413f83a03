// Feeds arbitrary bytes to the record reader, reading values of every type; then
// reads the file value by value, writes what was read and reads that again: the
// second read is the first, but for a double quote of a bare text, which the
// writer writes as an apostrophe, and a second write writes what the first wrote.
#include "core/postfil.h"
#include "core/textfil.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int k_största = 10000;

std::vector<Värde> alla_värden(const QString& text)
{
    std::vector<Värde> ut;
    Postläsare in(text);
    for (int i = 0; !in.slut() && i < k_största; ++i)
        ut.push_back(in.läs_värde());
    return ut;
}

QString skrivna(const std::vector<Värde>& värden)
{
    Postskrivare ut;
    for (const Värde& v : värden)
        ut.värde(v);
    return ut.innehåll();
}

QByteArray synlig(const QString& t)
{
    QByteArray ut;
    for (const char c : t.toUtf8()) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '%')
            ut += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        else
            ut += c;
    }
    return ut;
}

[[noreturn]] void fel(const char* vad, const QString& första, const QString& andra)
{
    std::fprintf(stderr, "%s\n  first:  %s\n  second: %s\n", vad, synlig(första).constData(), synlig(andra).constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = textfil::avkoda(bytes);
    Postläsare in(text);
    try {
        for (int i = 0; !in.slut() && i < k_största; ++i) {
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

    // The round trip, through the text-file module's bytes as a file goes.
    const std::vector<Värde> första = alla_värden(text);
    const QString skrivet = skrivna(första);
    const std::vector<Värde> andra = alla_värden(textfil::avkoda(textfil::koda(skrivet)));
    if (andra.size() != första.size())
        fel("the values read back are not as many as were written", skrivet, skrivna(andra));
    for (size_t i = 0; i < första.size(); ++i) {
        Värde väntat = första[i];
        if (väntat.typ == Värde::Typ::Text)
            väntat.rå.replace(u'"', u'\'');
        if (!(andra[i] == väntat))
            fel("a value read back is not the value written", väntat.rå, andra[i].rå);
    }
    if (skrivna(andra) != skrivet)
        fel("the second write differs from the first", skrivet, skrivna(andra));
    return 0;
}
