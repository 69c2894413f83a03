/*
 * Finds out which credited persons have a person file. The names collected by samla_namn and the
 * folders from personlistor go into hitta_personfiler, which tries each name in each list; sortera
 * then puts the hits in display order. Nothing is kept between calls.
 */
#include "personram.h"
#include "internetsok.h"

#include "core/personfilmapp.h"
#include "core/text.h"

#include <QDir>
#include <QSet>
#include <algorithm>

namespace personram {

QStringList samla_namn(const volympost& v, const QList<int>& filmer)
{
    QStringList namn;
    QSet<QString> sedda;
    for (int nr : filmer) {
        // Slots count from 1 and the array from 0, so the range test has to come before the
        // subtraction below.
        if (nr < 1 || nr > k_max_filmer)
            continue;
        const filmpost& f = v.film[size_t(nr - 1)];
        for (const QString* fält : {&f.skådespelare, &f.regissör, &f.manus, &f.musik, &f.producent, &f.historia,
                                    &f.klippare}) {
            if (fält->isEmpty())
                continue;
            for (const QString& bit : fält->split(u',')) {
                const QString n = Module2::utan_blanksteg(bit);
                if (n.isEmpty())
                    continue;
                // Only the comparison uses the folded form: "Anna, anna ,, Bo" gives "Anna" and
                // "Bo".
                const QString nyckel = n.toCaseFolded();
                if (sedda.contains(nyckel))
                    continue;
                sedda.insert(nyckel);
                namn << n;
            }
        }
    }
    return namn;
}

bool giltigt_filnamn(const QString& namn)
{
    if (namn.isEmpty() || namn == u"." || namn == u"..")
        return false;
    for (QChar c : namn)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QStringList personlistor(const QString& persmapp)
{
    return QDir(persmapp).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

QList<Träff> hitta_personfiler(const QString& persmapp, const QStringList& listor, const QStringList& namn)
{
    QList<Träff> träffar;
    const QString pers = persmapp.endsWith(u'/') ? persmapp : persmapp + u'/';
    for (int i = 0; i < listor.size(); ++i) {
        const Personfilmapp mapp(pers + listor[i] + u'/');
        for (const QString& n : namn) {
            // The name becomes part of a path, and "a/b" would point into a subfolder.
            if (!giltigt_filnamn(n))
                continue;
            if (const QString fil = mapp.fil(n + QStringLiteral(".skd")); !fil.isEmpty())
                träffar << Träff{listor[i], i, n, fil};
        }
    }
    return träffar;
}

void sortera(QList<Träff>& träffar)
{
    // The sort must be stable: the hits arrive in list order, and equal names keep it.
    std::stable_sort(träffar.begin(), träffar.end(), [](const Träff& a, const Träff& b) {
        return a.namn.compare(b.namn, Qt::CaseInsensitive) < 0;
    });
}

} // namespace personram
