#pragma once
// What the round-trip harnesses share: the start of a harness, a temporary
// program folder with a current film list, the choice of a check by the first
// input byte, the file helpers, and the checks that end a run with a readable
// report of both sides. Header only; each harness is its own program.
#include "core/app.h"
#include "core/fel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace rundtur {

// Every save replaces its file through a synced write; in a memory file system
// that costs nothing, on a disk it would take most of the time of a run.
inline QString tillfällig_mall()
{
    const QFileInfo minne(QStringLiteral("/dev/shm"));
    const QString mapp = minne.isDir() && minne.isWritable() ? minne.filePath() : QDir::tempPath();
    return mapp + QStringLiteral("/kv-fuzz-XXXXXX");
}

// The program folder of a run: Filmer/Lista/ is the current film list. Created
// once; the folder goes when the process exits normally (a crashed run leaves
// its kv-fuzz-* folder behind for a look).
struct Miljö {
    QTemporaryDir mapp{tillfällig_mall()};
    QString programmapp;
    QString listmapp;
};

inline Miljö& miljö()
{
    static Miljö* m = [] {
        auto* n = new Miljö;
        if (!n->mapp.isValid())
            std::abort();
        n->programmapp = n->mapp.path() + u'/';
        n->listmapp = n->programmapp + QStringLiteral("Filmer/Lista/");
        QDir().mkpath(n->listmapp);
        std::atexit([] { miljö().mapp.remove(); });
        return n;
    }();
    return *m;
}

// A fresh application object for a round: default settings, nothing of the last
// round, the film list Lista current.
inline void ny_runda()
{
    Applikation::ny_instans(miljö().programmapp);
    app().aktuell_filmlistmapp = miljö().listmapp;
}

// The start of a harness (its LLVMFuzzerInitialize): the application object,
// never destroyed (Qt's own shutdown leaves memory behind that the leak check
// would report at every exit), and the program folder. A harness that opens
// windows passes QApplication, shown offscreen.
template <class Program = QCoreApplication> void starta(const char* namn)
{
    if constexpr (!std::is_same_v<Program, QCoreApplication>)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static QByteArray programnamn(namn);
    static char* argv[] = {programnamn.data(), nullptr};
    new Program(argc, argv);
    miljö();
}

inline void skriv_fil(const QString& sökväg, const QByteArray& bytes)
{
    QFile f(sökväg);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sökväg));
        std::abort();
    }
}

inline QByteArray läs_fil(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Control and non-ASCII characters shown percent-encoded (as UTF-8), so a lone CR
// or a stray quote is visible in the report.
inline std::string visa(const QString& s)
{
    return s.toUtf8().toPercentEncoding(" |~-,.:/\\'#()").toStdString();
}

inline std::string visa(const QStringList& l)
{
    std::string ut;
    for (const QString& s : l)
        ut += "[" + visa(s) + "]\n";
    return ut;
}

[[noreturn]] inline void brott(const char* fil, const std::string& första, const std::string& andra)
{
    std::fprintf(stderr, "%s does not survive a save:\n--- first\n%s\n--- second\n%s\n", fil, första.c_str(),
                 andra.c_str());
    std::abort();
}

inline void kräv(bool villkor, const char* fil, const char* vad)
{
    if (!villkor) {
        std::fprintf(stderr, "%s: %s\n", fil, vad);
        std::abort();
    }
}

inline void kräv_lika(const QStringList& första, const QStringList& andra, const char* fil)
{
    if (första != andra)
        brott(fil, visa(första), visa(andra));
}

inline void kräv_lika(const QString& första, const QString& andra, const char* fil)
{
    if (första != andra)
        brott(fil, visa(första), visa(andra));
}

inline void kräv_lika(const QByteArray& första, const QByteArray& andra, const char* fil)
{
    if (första != andra)
        brott(fil, visa(QString::fromLatin1(första)), visa(QString::fromLatin1(andra)));
}

// The input of a harness that takes a file and some typed texts: the bytes up
// to the first NUL are the file, each later NUL-separated piece a text (UTF-8).
struct Indata {
    QByteArray fil;
    QStringList texter;
};
inline Indata dela_indata(const QByteArray& bytes)
{
    Indata in;
    const qsizetype nul = bytes.indexOf('\0');
    if (nul < 0) {
        in.fil = bytes;
        return in;
    }
    in.fil = bytes.left(nul);
    for (const QByteArray& del : bytes.mid(nul + 1).split('\0'))
        in.texter << QString::fromUtf8(del);
    return in;
}

// A text typed into a one-line box: a line edit keeps no line break.
inline QString en_rad(QString s)
{
    s.remove(u'\r');
    s.remove(u'\n');
    return s;
}

// What a quoted text of a record file can hold: the writer stores a double quote
// as an apostrophe.
inline QString utan_citattecken(QString s) { return s.replace(u'"', u'\''); }

// One round (its LLVMFuzzerTestOneInput) of a harness that checks several
// files: the first input byte chooses the check ('a' the first of `prov`, and
// on round), the remaining bytes are its input: the bytes as they are, or
// split by dela_indata for a check that takes Indata. `förbered` runs first
// (ny_runda for a fresh application object). A Fel that reaches here is a
// writer failing on what a reader gave: reported, and the run stops.
template <class Prov, std::size_t N>
int kör_vald(const uint8_t* data, size_t size, const Prov (&prov)[N], void (*förbered)() = nullptr)
{
    if (size == 0)
        return 0;
    if (förbered)
        förbered();
    const std::size_t val = uint8_t(data[0] - 'a') % N;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    try {
        if constexpr (std::is_invocable_v<Prov, const Indata&>)
            prov[val](dela_indata(rest));
        else
            prov[val](rest);
    } catch (const Fel& f) {
        std::fprintf(stderr, "error %d: %s\n", f.nummer, qPrintable(f.beskrivning));
        std::abort();
    }
    return 0;
}

} // namespace rundtur
