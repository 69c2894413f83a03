#include "kalkylblad.h"

#include "core/textfil.h"
#include "settings/kolumner.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace exchange {

namespace {

// The widest a column is made to fit its texts, in characters (the most a
// sheet's column can be).
constexpr double k_största_bredd = 255;

// The system's temporary folder. Qt gives an empty path when the folder the
// environment names is missing: that must never become the root folder.
QString tillfällig_mapp()
{
    const QString mapp = QDir::tempPath();
    if (mapp.isEmpty() || !QFileInfo(mapp).isDir())
        throw Fel(Fel::SokvagSaknas, QStringLiteral("Den tillfälliga mappen saknas"));
    return mapp;
}

// The writer library's reason, in the program's words (the library's own text is English).
QString arbetsboksorsak(lxw_error e)
{
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QStringLiteral("slut på minne");
    case LXW_ERROR_CREATING_XLSX_FILE: return QStringLiteral("filen kunde inte skapas");
    case LXW_ERROR_CREATING_TMPFILE: return QStringLiteral("en tillfällig fil kunde inte skapas");
    case LXW_ERROR_READING_TMPFILE: return QStringLiteral("en tillfällig fil kunde inte läsas");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return QStringLiteral("filen kunde inte packas");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return QStringLiteral("en text är för lång för en cell");
    default: return QStringLiteral("fel ") + QString::number(int(e));
    }
}

Fel arbetsboksfel(lxw_error e)
{
    return Fel(Fel::IOFel, QStringLiteral("Arbetsboken kunde inte skrivas (%1)").arg(arbetsboksorsak(e)));
}

} // namespace

QList<int> kalkylbladskolumner(const QStringList& kolumnorder, const QList<int>& bredder, bool alla)
{
    const int antal = int(bredder.size());
    QList<int> ut;
    for (const int k : Module2::kolumnordning_från(kolumnorder, antal))
        if (alla || bredder.at(k) > 0)
            ut << k;
    return ut;
}

std::optional<double> celltal(QStringView text)
{
    // The digits a sheet's number keeps exactly.
    constexpr int k_siffror = 15;
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype heltal = i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80)
        ++i;
    const qsizetype heltalssiffror = i - heltal;
    if (heltalssiffror == 0 || (heltalssiffror > 1 && text[heltal] == u'0'))
        return std::nullopt;
    qsizetype decimaler = 0;
    if (i < text.size() && (text[i] == u',' || text[i] == u'.')) {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80) {
            ++i;
            ++decimaler;
        }
        if (decimaler == 0)
            return std::nullopt;
    }
    if (i != text.size() || heltalssiffror + decimaler > k_siffror)
        return std::nullopt;
    QString tal = text.toString();
    tal.replace(u',', u'.');
    bool ok = false;
    const double d = tal.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QStringList ursprunglig_kolumnordning(int antal)
{
    QStringList ut;
    for (int k = 0; k < antal; ++k)
        ut << QString::number(k);
    return ut;
}

Exportresultat skriv_arbetsbok(const Listunderlag& u, bool rubrikrad, const QString& sökväg)
{
    Exportresultat r;
    r.fil = sökväg;
    try {
        // The workbook and the library's own working files go to a folder of
        // this run's, removed with everything in it at the end.
        QTemporaryDir arbetsmapp(tillfällig_mapp() + QStringLiteral("/kinovalvet-arbetsbok-XXXXXX"));
        if (!arbetsmapp.isValid())
            throw Fel(Fel::SokvagsAtkomst, QStringLiteral("Ingen tillfällig mapp för arbetsboken"));
        const QByteArray mapp = QDir::toNativeSeparators(arbetsmapp.path()).toLocal8Bit();
        const QString bok = arbetsmapp.filePath(QStringLiteral("arbetsbok.xlsx"));
        const QByteArray bokväg = QDir::toNativeSeparators(bok).toLocal8Bit();

        lxw_workbook_options val{};
        val.constant_memory = LXW_FALSE;
        val.tmpdir = const_cast<char*>(mapp.constData());
        val.use_zip64 = LXW_FALSE;
        lxw_workbook* arbetsbok = workbook_new_opt(bokväg.constData(), &val);
        if (!arbetsbok)
            throw Fel(Fel::SlutPaMinne);
        // The sheet is named as a new workbook's first sheet is in Swedish.
        lxw_worksheet* blad = workbook_add_worksheet(arbetsbok, "Blad1");
        lxw_format* fet = workbook_add_format(arbetsbok);
        if (!blad || !fet) {
            workbook_close(arbetsbok);
            throw Fel(Fel::SlutPaMinne);
        }
        format_set_bold(fet);

        const qsizetype kolumner = u.rubriker.size();
        std::vector<qsizetype> bredd(size_t(kolumner), 0);
        lxw_error fel = LXW_NO_ERROR;
        // The headings in bold and as text; a value that is a plain number as that number.
        auto skriv = [&](lxw_row_t rad, qsizetype kolumn, QStringView text, bool rubrik) {
            if (text.isEmpty() || fel != LXW_NO_ERROR)
                return;
            const std::optional<double> tal = rubrik ? std::nullopt : celltal(text);
            fel = tal ? worksheet_write_number(blad, rad, lxw_col_t(kolumn), *tal, nullptr)
                      : worksheet_write_string(blad, rad, lxw_col_t(kolumn), text.toUtf8().constData(),
                                               rubrik ? fet : nullptr);
            // The header's bold letters take a little more room.
            bredd[size_t(kolumn)] = std::max(bredd[size_t(kolumn)], text.size() + (rubrik ? 2 : 0));
        };
        lxw_row_t rad = 0;
        if (rubrikrad) {
            for (qsizetype k = 0; k < kolumner; ++k)
                skriv(0, k, u.rubriker.at(k), true);
            rad = 1;
        }
        const qint32 rader = u.radantal();
        for (qint32 i = 0; i < rader && fel == LXW_NO_ERROR; ++i, ++rad)
            for (qsizetype k = 0; k < kolumner; ++k)
                skriv(rad, k, u.cell(i, k), false);
        // Every column as wide as its widest text; an empty one keeps the sheet's width.
        for (qsizetype k = 0; k < kolumner && fel == LXW_NO_ERROR; ++k)
            if (bredd[size_t(k)] > 0)
                fel = worksheet_set_column(blad, lxw_col_t(k), lxw_col_t(k),
                                           std::min(k_största_bredd, double(bredd[size_t(k)]) + 1), nullptr);
        const lxw_error stängning = workbook_close(arbetsbok);
        if (fel != LXW_NO_ERROR)
            throw arbetsboksfel(fel);
        if (stängning != LXW_NO_ERROR)
            throw arbetsboksfel(stängning);
        textfil::kopiera_atomiskt(bok, sökväg);
        r.rader = rader;
    } catch (const Fel& f) {
        r.fel = f;
    }
    return r;
}

QString ny_kalkylbladsplats(const QString& namn)
{
    QTemporaryDir mapp(tillfällig_mapp() + QStringLiteral("/kinovalvet-XXXXXX"));
    if (!mapp.isValid())
        throw Fel(Fel::SokvagsAtkomst, QStringLiteral("Ingen tillfällig mapp för arbetsboken"));
    // It outlives the program: the spreadsheet program shows the workbook from there.
    mapp.setAutoRemove(false);
    QString filnamn = namn.trimmed();
    filnamn.replace(u'/', u'_');
    filnamn.replace(u'\\', u'_');
    if (filnamn.isEmpty() || filnamn.startsWith(u'.'))
        filnamn = QStringLiteral("Filmlista");
    return mapp.filePath(filnamn + QStringLiteral(".xlsx"));
}

} // namespace exchange
