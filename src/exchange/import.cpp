#include "import.h"

#include "core/backup.h"
#include "core/postfil.h"
#include "core/text.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "listview/listrader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <optional>

namespace exchange {

namespace {

constexpr int k_högsta_nummer = 9999;

// The data field whose title each field of the list shows, by field number
// (index 0 unused, field 1 "Nr" has none).
constexpr std::array<int, k_antal_importfält + 1> k_datafält = {
    -1, -1, 0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 27, 28, 29, 30, 31, 34, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51, 52, 53, 54};

constexpr int k_titelfält = 32;

QString titel(int fält, const Fälttitlar& titlar)
{
    if (fält == 1)
        return QStringLiteral("Nr");
    return titlar ? titlar(k_datafält[size_t(fält)]) : QString();
}

// "1" to "5" give the rating; anything else none.
qint16 betyg(const QString& t)
{
    if (t.size() == 1 && t[0] >= u'1' && t[0] <= u'5')
        return qint16(t[0].unicode() - u'0');
    return -1;
}

qint16 hastighet(const QString& t)
{
    if (t.compare(QLatin1String("sp"), Qt::CaseInsensitive) == 0)
        return 0;
    if (t.compare(QLatin1String("lp"), Qt::CaseInsensitive) == 0)
        return 1;
    return -1;
}

// A playing time as the volume reader reads it back: one with a colon becomes
// minutes ("1:30" 90, "2:" 120); nothing when its pieces are no numbers, which
// the reader would refuse, and the whole volume with it.
std::optional<QString> speltid(const QString& t)
{
    if (!t.contains(u':'))
        return t;
    const QStringList delar = Module2::dela_text(t, QStringLiteral(":"));
    double timmar = 0, minuter = 0;
    if (!tolka_tal(delar.at(0), &timmar) || (delar.size() >= 2 && !tolka_tal(delar.at(1), &minuter)))
        return std::nullopt;
    const double summa = 60 * timmar + minuter;
    if (!std::isfinite(summa))
        return std::nullopt;
    return QString::number(summa, 'g', 15);
}

// Fills field 2 to 45 of a volume and its first film; false when the value
// cannot be stored as the field needs it.
bool fyll(volympost& v, int fält, const QString& t)
{
    filmpost& f = v.film[0];
    switch (fält) {
    case 2: v.arkivnr = t; break;
    case 3: v.bandtid = t; break;
    case 4: v.filmformat = t; break;
    case 5: v.kostnad = t; break;
    case 6: f.orginaltitel = t; break;
    case 7: {
        const std::optional<QString> tid = speltid(t);
        if (!tid)
            return false;
        f.filmtid = *tid;
        break;
    }
    case 8: f.år = t; break;
    case 9: f.studio = t; break;
    case 10: f.land = t; break;
    case 11: f.dialogspråk = t; break;
    case 12: f.textspråk = t; break;
    case 13: f.ljud = t; break;
    case 14: f.bildformat = t; break;
    case 15: f.färgfilm = t; break;
    case 16: f.nyckelord = t; break;
    case 17: f.skådespelare = t; break;
    case 18: f.regissör = t; break;
    case 19: f.manus = t; break;
    case 20: f.musik = t; break;
    case 21: f.kategori = t; break;
    case 22: f.kategori2 = t; break;
    case 23: f.betyg = betyg(t); break;
    case 24: f.artikelnr = t; break;
    case 25: f.videokvalitet = t; break;
    case 26: f.åldersgräns = t; break;
    case 27: f.köpdatum = t; break;
    case 28: f.seddatum = t; break;
    case 29: f.starttid = t; break;
    case 30: f.stopptid = t; break;
    case 31: f.hastighet = hastighet(t); break;
    case 32: f.filmtitel = t; break;
    case 33: f.producent = t; break;
    case 34: v.valfri1 = t; break;
    case 35: v.valfri2 = t; break;
    case 36: v.valfri3 = t; break;
    case 37: v.valfri4 = t; break;
    case 38: v.valfri5 = t; break;
    case 39: v.valfri6 = t; break;
    case 40: v.valfri7 = t; break;
    case 41: v.valfri8 = t; break;
    case 42: f.historia = t; break;
    case 43: f.klippare = t; break;
    case 44: f.övrigt = t; break;
    case 45: f.slogan = t; break;
    default: break;
    }
    return true;
}

// A volume number a column gives: its numeric value taken to the nearest whole
// number (a half away from zero), 1 to 9998; none otherwise.
int nummer_ur_kolumn(const QString& t)
{
    const double d = listview::ledande_tal(t);
    if (!(d >= 0.5 && d < k_högsta_nummer - 0.5))
        return 0;
    return int(std::lround(d));
}

// The volume numbers in use in a folder: a file "NNNN.flm" (any letter case)
// takes its number, and so does anything else of that name, which a volume
// cannot replace; the highest is read from the first four characters of every
// "*.flm" name, so a name that sorts after the digits cannot hide it.
struct Nummer {
    std::bitset<k_högsta_nummer + 1> tagna;
    QHash<int, QString> namn;  // the file name of a number in use, as it stands
    int högsta = 0;

    explicit Nummer(const QString& mapp)
    {
        static const QRegularExpression volymnamn(QStringLiteral("^[0-9]{4}\\.flm$"),
                                                  QRegularExpression::CaseInsensitiveOption);
        const QStringList filer = QDir(mapp).entryList(
            {QStringLiteral("*.flm")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& fil : filer) {
            const double d = listview::ledande_tal(fil.left(4));
            if (d >= 1 && d <= k_högsta_nummer)
                högsta = std::max(högsta, int(d));
            if (!volymnamn.match(fil).hasMatch())
                continue;
            const int nr = fil.left(4).toInt();
            if (nr < 1)
                continue;
            tagna.set(size_t(nr));
            if (QFileInfo(mapp + fil).isFile())
                namn.insert(nr, fil);
        }
    }
    // The number of the next line; 0 at the limit.
    int nästa(Numrering n) const
    {
        if (n == Numrering::Högsta)
            return högsta + 1 > k_högsta_nummer ? 0 : högsta + 1;
        for (int i = 1; i <= k_högsta_nummer; ++i)
            if (!tagna.test(size_t(i)))
                return i;
        return 0;
    }
    void ta(int nr, const QString& fil)
    {
        tagna.set(size_t(nr));
        namn.insert(nr, fil);
        högsta = std::max(högsta, nr);
    }
};

} // namespace

// ---- The field list ---------------------------------------------------------------

QString importfältpost(int fält, const Fälttitlar& titlar)
{
    return QString::number(fält) + u' ' + titel(fält, titlar);
}

QStringList standardfält(const Fälttitlar& titlar)
{
    QStringList ut;
    for (int k = 1; k <= k_antal_importfält; ++k)
        ut << importfältpost(k, titlar);
    return ut;
}

int importfält(const QString& post, const Fälttitlar& titlar)
{
    const qsizetype blank = post.indexOf(u' ');
    if (blank < 1)
        return 0;
    bool ok = false;
    const int k = post.left(blank).toInt(&ok);
    if (!ok || k < 1 || k > k_antal_importfält || post.left(blank) != QString::number(k))
        return 0;
    return post == importfältpost(k, titlar) ? k : 0;
}

bool är_titelfält(const QString& post, const Fälttitlar& titlar)
{
    return post == importfältpost(k_titelfält, titlar);
}

Importlista läs_importlista(const QString& sökväg)
{
    const QStringList rader = textfil::läs_rader(sökväg);
    Importlista l;
    if (!rader.isEmpty()) {
        l.skiljetecken = rader.first();
        l.fält = rader.mid(1);
    }
    return l;
}

void spara_importlista(const QString& sökväg, const Importlista& lista)
{
    textfil::skriv_rader(sökväg, QStringList{lista.skiljetecken} + lista.fält);
}

// ---- The import ---------------------------------------------------------------------

QString gränstext(Numrering n)
{
    return n == Numrering::Högsta
               ? QStringLiteral("Du kan inte ha fler än 9.999 filmer inlagda! Kontrollera volymnumret.")
               : QStringLiteral("Du kan inte ha fler än 9.999 filmer inlagda!");
}

QString ogiltig_speltid_text(const QString& tid)
{
    return QStringLiteral("Speltiden %1 kan inte läsas som minuter eller tim:min.").arg(tid);
}

QString citattecken_text() { return QStringLiteral("Textraden innehåller ett ogiltigt tecken: \""); }

QStringList Import::rader_ur_text(const QString& text) { return textfil::dela_rader(text); }

namespace {

// Windows-1252 gives no character to these bytes: a file that holds one and is
// no UTF-8 is no text of either kind.
bool utan_1252_tecken(const QString& avkodad)
{
    for (const QChar c : avkodad) {
        const char16_t u = c.unicode();
        if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            return true;
    }
    return false;
}

// How many control characters other than tab, CR and LF a file may hold and
// still be taken as text. Exports of a spreadsheet or another catalogue hold
// none: their columns are split by tabs or a separator and their lines end in
// CR LF or LF. A stray form feed or an end-of-file mark (Ctrl-Z) that an
// older program left is forgiven; more than a handful is no text anyone
// meant to import: bytes taken at random are one in nine such characters, a
// few hundred in 4 KB. The count is of the file's bytes, which is the same in
// both encodings: these bytes stand for themselves in Windows-1252 and never
// occur inside a character of several bytes in UTF-8.
constexpr int k_högst_styrtecken = 4;

bool full_av_styrtecken(const QByteArray& bytes)
{
    int antal = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const bool styr = (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
        if (styr && ++antal > k_högst_styrtecken)
            return true;
    }
    return false;
}

} // namespace

Import::Filrader Import::rader_ur_fil(const QString& sökväg)
{
    const QByteArray bytes = textfil::läs_binärt(sökväg);
    Filrader ut;
    textfil::Kodning kodning = textfil::Kodning::Windows1252;
    const QString text = textfil::avkoda(bytes, &kodning);
    // NUL counts among the control characters, but a single one already
    // makes a file no text.
    if (bytes.contains('\0') || full_av_styrtecken(bytes)
        || (kodning == textfil::Kodning::Windows1252 && utan_1252_tecken(text))) {
        ut.vägran = QStringLiteral("Filen är ingen textfil och kan inte importeras. Ingenting har lagts in.");
        return ut;
    }
    ut.rader = textfil::dela_rader(text);
    return ut;
}

QString oanvänt_nummer_text(const QString& kolumn, int nummer)
{
    return QStringLiteral("numret %1 kan inte användas, volymen fick nummer %2").arg(kolumn, volymnummer_text(nummer));
}

QString klartext(const Importresultat& r)
{
    QString klar = r.avbruten ? QStringLiteral("Inmatningen avbröts. Rad %1 och raderna efter den lades inte in.").arg(r.stopprad)
                              : QStringLiteral("Klar med inmatningen.");
    klar += QStringLiteral("\n\nAntal skrivna volymer: %1").arg(r.skrivna.size());
    if (!r.misslyckade.isEmpty())
        klar += QStringLiteral("\n\n%1 av raderna kunde inte sparas som volymer. Se Fel-loggen.").arg(r.misslyckade.size());
    return klar;
}

QString Import::vägran_titlar(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("Du måste mata in filmtitlar!");
    if (text.contains(u'"'))
        return QStringLiteral("Ogiltigt tecken: \"");
    return {};
}

QString Import::vägran_fil(const QString& sökväg)
{
    if (sökväg.isEmpty())
        return QStringLiteral("Du måste välja en textfil att importera från!");
    if (!QFileInfo(sökväg).isFile())
        return QStringLiteral("Sökvägen till filen finns inte!");
    return {};
}

QString Import::vägran_rader(const QStringList& rader)
{
    if (std::all_of(rader.cbegin(), rader.cend(), [](const QString& r) { return r.isEmpty(); }))
        return QStringLiteral("Textfilen innehåller ingenting att importera. Ingenting har lagts in.");
    return {};
}

QString Import::vägran_skiljetecken(const QString& skiljetecken)
{
    if (skiljetecken.isEmpty())
        return QStringLiteral("Du har inte angett något skiljetecken!");
    return {};
}

QString infologg(const Importresultat& r)
{
    QString logg;
    for (qsizetype i = 0; i < r.skrivna.size(); ++i) {
        logg += r.skrivna.at(i) + QStringLiteral("\r\n");
        for (const auto& a : r.anmärkningar)
            if (a.rad == r.skrivna_rader.at(i))
                logg += QStringLiteral("Rad %1: ").arg(a.rad) + a.text + QStringLiteral("\r\n");
    }
    return logg;
}

QString fellogg(const Importresultat& r)
{
    QList<Importresultat::Rad> fel = r.avvisade + r.misslyckade;
    std::stable_sort(fel.begin(), fel.end(), [](const auto& a, const auto& b) { return a.rad < b.rad; });
    QString logg;
    for (const auto& f : fel)
        logg += QStringLiteral("Rad %1: ").arg(f.rad) + f.text + QStringLiteral("\r\n");
    return logg;
}

Importresultat Import::kör(const QStringList& rader, const Framsteg& framsteg) const
{
    Importresultat r;
    Nummer nummer(m_val.mapp);

    // Which field each entry of the list names, once for the whole import.
    QList<int> fält;
    if (m_val.avancerad)
        for (const QString& post : m_val.fält)
            fält << importfält(post, m_val.titlar);

    volympost v;
    // The caller's answer for every existing volume, once it gave one.
    std::optional<Befintlig> för_resten;
    const qint32 totalt = qint32(rader.size());
    for (qint32 i = 0; i < totalt; ++i) {
        if (framsteg && !framsteg(i, totalt)) {
            r.avbruten = true;
            r.stopprad = i + 1;
            break;
        }
        const QString& rad = rader.at(i);
        const qint32 radnr = i + 1;
        // An empty line is no volume, and takes no number: it cannot end an
        // import at the limit after the last real line.
        if (rad.isEmpty())
            continue;

        int nr = nummer.nästa(m_val.numrering);
        if (nr == 0) {
            r.stopprad = radnr;
            r.stopptext = gränstext(m_val.numrering);
            break;
        }
        if (rad.contains(u'"')) {
            r.avvisade.append({radnr, citattecken_text()});
            continue;
        }

        Module1::töm_volympost(v);
        QString anmärkning;
        if (m_val.avancerad) {
            QStringList kolumner = Module2::dela_text(rad, m_val.skiljetecken);
            const qsizetype antal = std::min(kolumner.size(), fält.size());
            QString ogiltig;
            QString oanvänt;  // a number column no volume can take, when the last one is
            for (qsizetype k = 0; k < antal; ++k) {
                const QString t = Module2::utan_blanksteg(kolumner.at(k));
                if (fält.at(k) == 1) {
                    if (const int eget = nummer_ur_kolumn(t)) {
                        nr = eget;
                        oanvänt.clear();
                    } else {
                        oanvänt = t;
                    }
                } else if (fält.at(k) > 1 && !fyll(v, fält.at(k), t)) {
                    ogiltig = t;
                }
            }
            if (!ogiltig.isNull()) {
                r.avvisade.append({radnr, ogiltig_speltid_text(ogiltig)});
                continue;
            }
            if (!oanvänt.isEmpty())
                anmärkning = oanvänt_nummer_text(oanvänt, nr);
        } else {
            v.film[0].filmtitel = rad;
        }

        // A volume that stands under another letter case is replaced in place.
        const QString fil = m_val.mapp + nummer.namn.value(nr, volymfilnamn(nr));
        if (nummer.tagna.test(size_t(nr)) || QFileInfo::exists(fil)) {
            Befintlig svar = för_resten ? *för_resten : m_val.befintlig ? m_val.befintlig(nr, fil) : Befintlig::Hoppa;
            if (svar == Befintlig::ErsättAlla || svar == Befintlig::HoppaAlla) {
                svar = svar == Befintlig::ErsättAlla ? Befintlig::Ersätt : Befintlig::Hoppa;
                för_resten = svar;
            }
            if (svar == Befintlig::Avbryt) {
                r.avbruten = true;
                r.stopprad = radnr;
                break;
            }
            if (svar == Befintlig::Hoppa) {
                r.avvisade.append({radnr, QStringLiteral("Volym %1 finns redan och ersattes inte.").arg(volymnummer_text(nr))});
                continue;
            }
        }
        try {
            textfil::skriv(fil, Module3::volymfil_innehåll(v));
        } catch (const Fel& f) {
            r.misslyckade.append({radnr, f.felrad(fil)});
            continue;
        }
        Module1::kopiera_till_backup(fil);
        nummer.ta(nr, QFileInfo(fil).fileName());
        r.skrivna << fil;
        r.skrivna_rader << radnr;
        if (!anmärkning.isEmpty())
            r.anmärkningar.append({radnr, anmärkning});
    }
    if (framsteg && r.helt_klar())
        framsteg(totalt, totalt);
    return r;
}

} // namespace exchange
