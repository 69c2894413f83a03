/*
 * Brings a folder's volume files to the current format. A run lists the folder once, then the
 * walk's threads take each file through reading, decoding, conversion, the copy into OLD and the
 * write. Each outcome comes back as a Filutfall and is gathered into one result. The conversion
 * itself works on text in memory and follows a chain of steps, each chosen by the marker the one
 * before it left. The write comes last, so an error in an earlier stage leaves the file untouched.
 */
#include "konvertering.h"

#include "core/fel.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "core/volymtext.h"
#include "stegtabell.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <optional>

namespace konvertering {

QString märke_i(const QString& text)
{
    if (text.isEmpty())
        return {};
    Postläsare in(text);
    return in.läs_text();
}

bool är_äldre_märke(const QString& märke)
{
    return märke.isEmpty() || steg_för(märke) != nullptr;
}

QString till_aktuellt_format(const QString& text, const Stegfil& fil)
{
    QString nu = text;
    QString märke = märke_i(nu);
    if (märke == k_volymmärke)
        return nu;
    const Steg* steg = steg_för(märke);
    if (!steg)
        throw Fel(Fel::TypFel, QStringLiteral("Filen har ett okänt format och kan inte uppdateras."));
    // Each step returns a whole file text with its own marker first, and that marker picks the
    // next step. The loop ends at the first marker without a step, so no chain of steps may lead
    // back to an earlier marker.
    while (steg) {
        Postläsare in(nu);
        in.läs_text();  // the marker, known already
        nu = steg->kör(in, fil);
        märke = märke_i(nu);
        steg = steg_för(märke);
    }
    // The loop also stops at a marker nobody knows, so reaching its end does not prove that the
    // text is current.
    if (märke != k_volymmärke)
        throw Fel(Fel::TypFel, QStringLiteral("Filen kunde inte uppdateras till det aktuella formatet."));
    // What is written must be what the program can read.
    volympost prov;
    // The record read is thrown away; the call is made for the Fel it throws when the reader
    // refuses the text.
    Module3::läs_volymtext(prov, nu);
    return nu;
}

QStringList Konverteringsresultat::felrader() const
{
    QStringList rader;
    for (const Konverteringsfel& f : fel)
        rader << Fel::felrad(f.namn(), f.nummer, f.text);
    return rader;
}

QString Konverteringsresultat::felrapport() const { return felrader().join(u'\n'); }

ui::Listtext Konverteringsresultat::meddelande(const QString& version) const
{
    ui::Listtext t(QString::number(konverterade.size()) + QStringLiteral(" filer har uppdaterats och kan nu köras med ")
                   + version);
    if (!fel.isEmpty())
        t.lista(QStringLiteral("\n\nDessa filer kunde inte uppdateras och är oförändrade:\n"), felrader());
    return t;
}

Filuppdatering::Filuppdatering(QString mapp, QStringList filer, Konverteringsval val)
    : m_mapp(std::move(mapp)), m_filer(std::move(filer)), m_val(std::move(val))
{
    // The paths below are made by plain joining, so "lists" must become "lists/" or OLD would end
    // up as "listsOLD".
    if (!m_mapp.endsWith(u'/'))
        m_mapp += u'/';
    if (m_filer.isEmpty())
        m_filer = volymfiler(m_mapp);
}

QStringList Filuppdatering::volymfiler(const QString& mapp)
{
    return QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name);
}

QString ledigt_oldnamn(const QString& oldmapp, const QString& filnamn)
{
    const QDir d(oldmapp);
    if (!QFileInfo::exists(d.filePath(filnamn)))
        return filnamn;
    const QFileInfo i(filnamn);
    const QString bas = i.completeBaseName();
    const QString ändelse = i.suffix().isEmpty() ? QString() : u'.' + i.suffix();
    for (int n = 2;; ++n) {
        const QString namn = QStringLiteral("%1 (%2)%3").arg(bas).arg(n).arg(ändelse);
        if (!QFileInfo::exists(d.filePath(namn)))
            return namn;
    }
}

namespace {

// The folder's ordinary files by their name in lower case, taken once for a
// run: a step that looks for files beside the volumes asks this.
std::shared_ptr<const QHash<QString, QString>> mappens_filer(const QString& mapp)
{
    // Names that differ only in case share one key, and the one inserted last is kept.
    auto filer = std::make_shared<QHash<QString, QString>>();
    const QStringList namn = QDir(mapp).entryList(QDir::Files);
    for (const QString& n : namn)
        filer->insert(n.toLower(), n);
    return filer;
}

// Copies the bytes into OLD under a free name and reads the copy back.
QString kopiera_till_old(const QString& mapp, const QString& filnamn, const QByteArray& bytes,
                         const QDateTime& ändrad)
{
    const QString oldmapp = mapp + k_oldmapp + u'/';
    if (!QDir().mkpath(oldmapp))
        throw Fel(Fel::SokvagsAtkomst, QStringLiteral("Mappen OLD kunde inte skapas."));
    const QString mål = oldmapp + ledigt_oldnamn(oldmapp, filnamn);
    textfil::skriv_atomiskt(mål, bytes, ändrad);
    // A copy that differs throws here, before the caller has written anything over the original.
    if (textfil::läs_binärt(mål) != bytes)
        throw Fel(Fel::IOFel, QStringLiteral("Kopian i OLD blev inte lik originalet."));
    return mål;
}

} // namespace

Konverteringsresultat Filuppdatering::kör(const Volymvandring::Framsteg& framsteg) const
{
    Konverteringsresultat r;
    Stegfil fil;
    fil.mapp = m_mapp;
    fil.locale = m_val.locale;
    const auto filer = mappens_filer(m_mapp);
    // The lambda holds the shared pointer by value, so the table lives as long as any copy of fil
    // does. The threads only read it, and a name not found gives an empty text.
    fil.hitta_fil = [filer](const QString& namn) { return filer->value(namn.toLower()); };

    // Each file is read, converted, copied into OLD and written where the
    // walk's threads take it (a step touches its own file and its own copy
    // alone); what each did is gathered in the files' order.
    struct Filutfall {
        // Starts as a failure, so an early return in the step below counts as one without setting
        // slag.
        enum class Slag { Aktuell, Konverterad, Misslyckad } slag = Slag::Misslyckad;
        QString kopia;
        std::optional<Fel> fel;
        bool i_innehållet = false;  // the failure lies in the file's content
    };
    const Konverteringsval& val = m_val;
    const QString& mapp = m_mapp;
    // The walk is told not to read the volumes, so the step reads the bytes itself and ignores the
    // volympost it is handed.
    const auto vandring = Volymvandring::filer(m_mapp, m_filer)
                              .äldre_format(Volymvandring::Äldre::Lämna)
                              .läsning(Volymvandring::Läsning::Ingen);
    const Vandringsresultat v = vandring.kör_med_skrivsteg(
        [&fil, &val, &mapp](const Volymplats& p, const volympost&, Volymstatus) {
            Filutfall u;
            const QString sökväg = p.sökväg();
            QByteArray bytes;
            QString ny;
            try {
                bytes = textfil::läs_binärt(sökväg);
            } catch (const Fel& e) {
                u.fel = e;
                return u;
            }
            // Decoding and conversion share this block because their errors come from the content;
            // the other blocks leave i_innehållet false.
            try {
                const QString text = textfil::avkoda(bytes);
                if (märke_i(text) == k_volymmärke) {
                    u.slag = Filutfall::Slag::Aktuell;
                    return u;
                }
                // A copy of its own for each file, since filnamn differs and the threads share
                // fil.
                Stegfil egen = fil;
                egen.filnamn = p.fil;
                ny = till_aktuellt_format(text, egen);
            } catch (const Fel& e) {
                u.fel = e;
                u.i_innehållet = true;
                return u;
            }
            try {
                if (val.kopiera_till_old)
                    u.kopia = kopiera_till_old(mapp, p.fil, bytes, QFileInfo(sökväg).lastModified());
            } catch (const Fel& e) {
                // The number is kept and the text is wrapped, so the user sees that it was the
                // copy that failed and not the conversion.
                u.fel = Fel(e.nummer, QStringLiteral("Kopian i OLD kunde inte göras (") + e.beskrivning +
                                          QStringLiteral("), så filen uppdaterades inte."));
                return u;
            }
            try {
                textfil::skriv(sökväg, ny);
            } catch (const Fel& e) {
                u.fel = e;
                return u;
            }
            u.slag = Filutfall::Slag::Konverterad;
            return u;
        },
        [&](const Volymplats& p, const volympost&, Volymstatus, Filutfall&& u) {
            // Done before the outcome is looked at: when the copy was made but the write then
            // failed, the copy still lies in OLD and is listed.
            if (!u.kopia.isEmpty())
                r.kopior << u.kopia;
            switch (u.slag) {
            case Filutfall::Slag::Aktuell: ++r.aktuella; break;
            case Filutfall::Slag::Konverterad: r.konverterade << p.fil; break;
            case Filutfall::Slag::Misslyckad:
                if (u.fel) {
                    Konverteringsfel f;
                    f.sökväg = p.sökväg();
                    f.nummer = u.fel->nummer;
                    f.text = u.fel->beskrivning;
                    f.i_innehållet = u.i_innehållet;
                    r.fel << f;
                }
                break;
            }
            return true;
        },
        [&, senast = qint32(-1)](qint32 klara, qint32 totalt) mutable {
            // Once per file: the walk asks again while it waits for a file.
            if (framsteg && klara != senast)
                framsteg(klara, totalt);
            // senast starts at -1, which no count equals, so the first call with 0 files done is
            // reported too.
            senast = klara;
            return true;
        });
    // Places the walk itself refused (none when a folder's files are given).
    for (const Vandringsfel& f : v.fel)
        r.fel << Konverteringsfel{f};
    return r;
}

} // namespace konvertering
