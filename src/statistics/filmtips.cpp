/*
 * Draws a random volume file from a folder and a random film in it, and builds the texts shown for
 * that film. For a draw that succeeds, dra_tips takes one number from slump for the file and one
 * for the film, reads the file through a Volymvandring over that single name and lets tips_av
 * format the result. What could not be used is gathered in the outcome, from which
 * tipsets_meddelande makes the message.
 */
#include "filmtips.h"

#include "core/fel.h"
#include "core/volymvandring.h"
#include "valuelists/datafalt.h"

#include <QDir>

namespace statistik {

int dra(double r, int antal)
{
    if (antal <= 0)
        return -1;
    // Truncation gives equal shares: with 10 items r = 0.37 picks 3. The clamp catches r = 1.0,
    // which would give 10, one past the end.
    return qBound(0, int(r * antal), antal - 1);
}

Filmtips tips_av(const volympost& v, int film, const QString& volymtext, const QString& filmlista)
{
    Filmtips t;
    // dra_tips passes the file name here, so the first four characters of "0012.flm" give the
    // number "0012".
    t.nummerrad = QStringLiteral("Volymnummer: ") + volymtext.left(4) + QStringLiteral(" - ") + filmlista;
    const filmpost& p = v.film[qBound(0, film, k_max_filmer - 1)];
    t.titel = p.filmtitel;
    const QString crlf = QStringLiteral("\r\n");
    // Rating and date seen are written even when empty (alltid); the other lines are left out
    // without a value.
    auto rad = [&](int fält, const QString& värde, bool alltid) {
        if (alltid || !värde.isEmpty())
            t.personer += fälttitel(fält) + QStringLiteral(": ") + värde + crlf;
    };
    rad(16, p.skådespelare, false);
    rad(17, p.regissör, false);
    rad(18, p.manus, false);
    rad(19, p.musik, false);
    rad(51, p.historia, false);
    rad(52, p.klippare, false);
    rad(22, p.betyg >= 0 ? QString::number(p.betyg) : QString(), true);
    rad(28, p.seddatum, true);
    t.övrigt = p.slogan.isEmpty() ? p.övrigt : QStringLiteral("Slogan: ") + p.slogan + crlf + crlf + p.övrigt;
    t.bilder = {p.bildsökväg1, p.bildsökväg2, p.bildsökväg3};
    const QString hastighet = p.hastighet == 0 ? QStringLiteral("SP") : p.hastighet == 1 ? QStringLiteral("LP") : QString();
    t.info = QStringLiteral("Inspelad ") + p.år + QStringLiteral(", ") + hastighet + QStringLiteral(", ") + p.filmtid +
             QStringLiteral(" min, ") + fälttitel(12) + QStringLiteral(": ") + p.ljud + QStringLiteral(", ") + p.kategori +
             QStringLiteral(", ") + fälttitel(13) + QStringLiteral(": ") +
             (p.bildformat.isEmpty() ? QStringLiteral("ej angivet") : p.bildformat);
    // The loan belongs to the volume, so it shows whichever film was drawn.
    if (!v.utlånad_till.isEmpty())
        t.info += QStringLiteral(", Utlånad till ") + v.utlånad_till + QStringLiteral(", (") + v.utlånaddatum + u')';
    return t;
}

Tipsutfall dra_tips(const QString& mapp, const QString& filmlista, const std::function<double()>& slump, int försök)
{
    Tipsutfall ut;
    const QStringList filer = QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name);
    if (filer.isEmpty())
        return ut;
    // From here on the outcome is Oläsbar unless a draw succeeds; an empty folder has already
    // returned with Tom.
    ut.slag = Tipsutfall::Slag::Oläsbar;
    for (int i = 0; i < std::max(1, försök); ++i) {
        // The same file can be drawn more than once, and is then listed once per failed draw.
        const QString fil = filer[dra(slump(), int(filer.size()))];
        Filmtips tips;
        bool läst = false;
        const Vandringsresultat res = Volymvandring::filer(mapp, {fil})
                                          .äldre_format(Volymvandring::Äldre::Lämna)
                                          .kör([&](const Volymplats& plats, const volympost& v, Volymstatus status) {
                                              // filmantal must be above 0 before the film is
                                              // drawn, since dra returns -1 for an empty range.
                                              if (status != Volymstatus::Aktuell || v.filmantal <= 0) {
                                                  ut.oläsbara << plats.sökväg() +
                                                                     (status != Volymstatus::Aktuell
                                                                          ? QStringLiteral(": äldre format")
                                                                          : QStringLiteral(": inga filmer"));
                                                  return true;
                                              }
                                              tips = tips_av(v, dra(slump(), v.filmantal), fil, filmlista);
                                              tips.volymfil = plats.sökväg();
                                              läst = true;
                                              return true;
                                          });
        // Errors met by the walk itself arrive in res.fel and are listed with number and text.
        for (const Vandringsfel& f : res.fel)
            ut.oläsbara << f.sökväg + QStringLiteral(": [") + QString::number(f.nummer) + QStringLiteral("] - ") + f.text;
        if (läst) {
            ut.slag = Tipsutfall::Slag::Tips;
            ut.tips = tips;
            return ut;
        }
    }
    return ut;
}

ui::Listtext tipsets_meddelande(const Tipsutfall& u)
{
    switch (u.slag) {
    case Tipsutfall::Slag::Tom: return ui::Listtext(QStringLiteral("Det finns inga filmer att välja mellan!"));
    case Tipsutfall::Slag::Oläsbar: {
        ui::Listtext t;
        t.lista(QStringLiteral("Kan inte läsa denna fil: "), u.oläsbara, ui::k_listrader, QStringLiteral("\r\n"));
        return t;
    }
    case Tipsutfall::Slag::Tips: break;
    }
    return {};
}

} // namespace statistik
