/*
 * Writes a film list as readable text, one block of lines per volume. skriv_textlista walks the
 * volume files: its first callback turns a volume into an encoded piece by way of
 * volymens_textrader, the second collects the pieces and counts volumes and films. A failure
 * inside a volume travels as a value in Volymtext and ends the walk, but the pieces gathered
 * before it are still written. The heading needs the totals, so it is encoded last and put in the
 * place kept for it. The remaining functions format times and handle the window's setting and
 * error message.
 */
#include "textlista.h"

#include "core/textfil.h"
#include "core/volymvandring.h"

#include <cmath>

namespace exchange {

namespace {

const QString k_streck = QStringLiteral(" - ");
const QString k_komma = QStringLiteral(", ");

double tal_eller_fel(const QString& text)
{
    double d = 0;
    if (!tolka_tal(text, &d))
        throw Fel(Fel::TypFel);
    return d;
}

// A playing time: empty counts as 0, anything else must be a number.
double speltid(const filmpost& f) { return f.filmtid.trimmed().isEmpty() ? 0.0 : tal_eller_fel(f.filmtid); }

// Negative time, as when the films are longer than the tape, shows as 00:00; the minute number
// beside it keeps the sign.
QString tid_eller_noll(double minuter) { return minuter > 0 ? tt_mm(minuter) : QStringLiteral("00:00"); }

} // namespace

QString tt_mm(double minuter)
{
    if (!std::isfinite(minuter) || minuter <= 0)
        return QStringLiteral("00:00");
    // The cap keeps the product far inside qint64. 45.5 minutes become 2730 seconds: 0 hours and
    // 45 minutes, the last 30 seconds dropped.
    const qint64 sekunder = qint64(std::llround(std::min(minuter, 1e12) * 60.0));
    const qint64 timmar = sekunder / 3600;
    const qint64 min = (sekunder % 3600) / 60;
    // Two digits is the least width, not the greatest: 100 hours are written "100:00".
    return QStringLiteral("%1:%2").arg(timmar, 2, 10, QLatin1Char('0')).arg(min, 2, 10, QLatin1Char('0'));
}

QString minuttal(double minuter, const QLocale& talformat)
{
    // Whole numbers are written without decimals; the upper bound keeps the conversion to an
    // integer in range.
    if (std::isfinite(minuter) && minuter == std::trunc(minuter) && std::abs(minuter) < 1e15)
        return QString::number(qlonglong(minuter));
    // Halves, or what a tape length with decimals leaves: as few decimals as it
    // needs. Only the decimal sign is the user's: a locale's own minus sign or
    // digit grouping would not fit the plain text file.
    QString t = QString::number(minuter, 'g', 15);
    t.replace(u'.', talformat.decimalPoint());
    return t;
}

QStringList volymens_textrader(const volympost& v, const QString& nr, const Textlistval& val)
{
    // The count comes from the volume's data, so it is clamped before it is used as an index into
    // v.film.
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);

    double använd = 0;
    for (int k = 0; k < antal; ++k) {
        const filmpost& f = v.film[size_t(k)];
        const double tid = speltid(f);
        // Speed 1 is LP, which uses half the tape: a 180-minute film takes 90 minutes. Films
        // without a title are counted as well, though they get no line below.
        använd += f.hastighet == 1 ? tid / 2 : tid;
    }
    // Read whatever items are chosen, so a tape length that is no number stops the volume even if
    // it would not have been shown.
    const double bandtid = tal_eller_fel(v.bandtid);
    const double ledig = bandtid - använd;
    const bool köpt = v.köpfilm.som_tal() != 0;
    const bool ledig_beräknad = !(val.ignorera_ledig_tid && köpt);

    QString rad = nr;
    const auto& vu = val.volymuppgifter;
    if (vu[0])
        rad += k_streck + (köpt ? val.titel_köpfilm : QString());
    if (vu[1])
        rad += k_streck + val.titel_bandlängd + QStringLiteral(": ") + v.bandtid + QStringLiteral(" min");
    if (vu[2])
        rad += QStringLiteral(" - totaltid: ") + tid_eller_noll(använd) + QStringLiteral(" = ")
            + minuttal(använd, val.talformat) + QStringLiteral(" min");
    // A tape of 180 minutes with 195 used gives " - Ledig tid: 00:00 = -15 min".
    if (vu[3] && ledig_beräknad)
        rad += QStringLiteral(" - Ledig tid: ") + tid_eller_noll(ledig) + QStringLiteral(" = ")
            + minuttal(ledig, val.talformat) + QStringLiteral(" min");
    if (vu[4] && v.utlånad != 0)
        rad += k_streck + QStringLiteral("Utlånad till ") + v.utlånad_till;
    if (vu[5] && !v.filmformat.isEmpty())
        rad += k_streck + v.filmformat;

    QStringList ut{rad};
    const auto& fu = val.filmuppgifter;
    for (int k = 0; k < antal; ++k) {
        const filmpost& f = v.film[size_t(k)];
        if (f.filmtitel.isEmpty())
            continue;
        // The number is the film's place on the volume, so a skipped untitled film leaves a gap:
        // [1], [3].
        QString r = QStringLiteral("   [") + QString::number(k + 1) + QStringLiteral("] ");
        if (fu[0])
            r += f.filmtitel.toUpper() + k_komma;
        if (fu[1] && !f.orginaltitel.isEmpty())
            r += f.orginaltitel.toUpper() + k_komma;
        if (fu[2] && !f.kategori.isEmpty())
            r += f.kategori + k_komma;
        // The real playing time, not halved for LP as in the sum. It cannot throw here, since the
        // first loop has already read the same texts.
        if (fu[3])
            r += QStringLiteral("längd: ") + tid_eller_noll(speltid(f)) + k_komma;
        if (fu[4] && !f.år.isEmpty())
            r += f.år + k_komma;
        if (fu[5] && !f.ljud.isEmpty())
            r += f.ljud + k_komma;
        if (fu[6] && !f.bildformat.isEmpty())
            r += f.bildformat + k_komma;
        if (fu[7])
            r += (f.hastighet == 0 ? QStringLiteral("SP") : f.hastighet == 1 ? QStringLiteral("LP") : QString()) + k_komma;
        if (fu[8])
            r += val.titel_betyg + QStringLiteral(": ") + QString::number(f.betyg) + k_komma;
        if (fu[9] && !f.färgfilm.isEmpty())
            r += val.titel_färg + QStringLiteral(": ") + f.färgfilm + k_komma;
        ut << r;
    }
    ut << (val.skiljelinje ? QString(32, u'-') : QString());
    return ut;
}

namespace {
// What the step makes of one volume where it was read: its lines encoded, or
// the failure that ends the compilation there.
struct Volymtext {
    textfil::Kodstycke stycke;
    std::optional<Fel> fel;
};
} // namespace

Textlistresultat skriv_textlista(const Textlistval& val, const QString& sökväg, const Framsteg& framsteg)
{
    Textlistresultat r;
    r.fil = sökväg;
    // The heading comes first but counts what follows: its place is kept.
    std::vector<textfil::Kodstycke> stycken(1);
    const Volymvandring vandring = Volymvandring::filmlista(val.mapp).stanna_vid_fel();
    const qint32 totalt = vandring.antal();
    // The first callback uses only val and its arguments and returns its result by value; the
    // collecting in r and stycken is left to the second.
    const Vandringsresultat v = vandring.kör_med_steg(
        [&val](const Volymplats& plats, const volympost& post, Volymstatus) {
            Volymtext t;
            try {
                QString text;
                for (const QString& rad : volymens_textrader(post, plats.volymtext(), val)) {
                    text += rad;
                    text += QLatin1String("\r\n");
                }
                t.stycke = textfil::koda_stycke(text);
            } catch (const Fel& f) {
                t.fel = f;
            }
            return t;
        },
        [&](const Volymplats& plats, const volympost& post, Volymstatus, Volymtext&& t) {
            // The failing volume adds neither lines nor counts; returning false ends the walk with
            // the earlier pieces kept.
            if (t.fel) {
                r.sammanställningsfel = t.fel;
                r.felfil = plats.sökväg();
                return false;
            }
            stycken.push_back(std::move(t.stycke));
            // The same clamp as in volymens_textrader. Untitled films count too, so the total can
            // exceed the number of film lines.
            r.filmer += qBound(0, int(post.filmantal), k_max_filmer);
            ++r.volymer;
            return true;
        },
        [&](qint32 klara, qint32 alla) { return !framsteg || framsteg(klara, alla); });
    r.avbruten = v.avbruten;
    r.äldre_format = v.äldre_format;
    // A failure of the walk itself is reported the same way as a bad time in a volume; the first
    // one is kept.
    if (!v.fel.isEmpty()) {
        const Vandringsfel& f = v.fel.constFirst();
        r.sammanställningsfel = Fel(f.nummer, f.text);
        r.felfil = f.sökväg;
    }
    // The closing report fills the progress even when an error ended the walk early; its answer no
    // longer matters.
    if (framsteg && !v.avbruten)
        framsteg(totalt, totalt);

    const QStringList huvud{QStringLiteral("Filmlista - ") + val.filmlistnamn + QStringLiteral(" - ") + val.datum,
                            QString::number(r.volymer) + QStringLiteral(" volymer med totalt ")
                                + QString::number(r.filmer) + QStringLiteral(" filmer."),
                            QString(), QString()};
    // The counts are final only now. The last CR LF ends the second empty line, so the first
    // volume starts on a line of its own.
    stycken.front() = textfil::koda_stycke(huvud.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    try {
        skriv_exportstycken(sökväg, stycken);
    } catch (const Fel& f) {
        // Kept apart from sammanställningsfel: fel means no new file, the other a file that ends
        // early.
        r.fel = f;
    }
    return r;
}

QStringList textlista_inställningsrader(bool autonamn)
{
    // The value must stay third, because textlista_autonamn reads index 2.
    return {QString(), QString(), autonamn ? QStringLiteral("1") : QStringLiteral("0")};
}

bool textlista_autonamn(const QStringList& rader) { return rader.size() >= 3 && rader.at(2).trimmed() == u"1"; }

QString textlistans_felmeddelande(const Textlistresultat& r, const QString& sökväg)
{
    if (r.klar())
        return {};
    return QStringLiteral("Filen kunde inte sparas:\n") + sökväg + QStringLiteral("\n\n") + QStringLiteral("Ett fel uppstod: ")
           + r.fel->beskrivning + QStringLiteral(".\n") + QStringLiteral("Felkod: ") + QString::number(r.fel->nummer);
}

} // namespace exchange
