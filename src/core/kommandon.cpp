/*
 * Keeps the table of registered commands behind the templates in the header. A registration
 * arrives as a type-erased function with its signature's type_index; lägg_in stores it under its
 * name and hämta hands it back to kör only if the signature matches. The declared names and
 * providers come from expanding KV_KOMMANDON, and serve the log text and the list of names still
 * waiting.
 */
#include "kommandon.h"

#include <QDebug>

namespace kommando {

namespace {
struct Deklaration {
    QString namn;
    QString leverantör;
};
const QList<Deklaration>& deklarationer()
{
    static const QList<Deklaration> lista = {
#define KV_LISTA(n_, sig_, lev_) {QString::fromUtf8(#n_), QString::fromUtf8(lev_)},
        KV_KOMMANDON(KV_LISTA)
#undef KV_LISTA
    };
    return lista;
}
} // namespace

const QStringList& deklarerade()
{
    static const QStringList namn = [] {
        QStringList n;
        for (const Deklaration& d : deklarationer())
            n << d.namn;
        return n;
    }();
    return namn;
}

QString leverantör(const QString& namn)
{
    for (const Deklaration& d : deklarationer())
        if (d.namn == namn)
            return d.leverantör;
    return QString();
}

} // namespace kommando

Kommandon::Kommandon() = default;

Kommandon::~Kommandon()
{
    // The members go before the QObject base would drop these connections, so they are cut while
    // m_poster still exists.
    for (const Post& p : std::as_const(m_poster))
        QObject::disconnect(p.bevakning);
}

bool Kommandon::neka(const QString& namn, const QString& skäl)
{
    qWarning().noquote() << QStringLiteral("Kommandot %1 registrerades inte: %2.").arg(namn, skäl);
    return false;
}

bool Kommandon::lägg_in(const QString& namn, std::type_index typ, std::shared_ptr<void> funktion, QObject* ägare)
{
    if (m_poster.contains(namn))
        return neka(namn, QStringLiteral("det är redan registrerat"));
    Post p{typ, std::move(funktion), ägare, {}};
    if (ägare) {
        // Only this registration ends with its owner; the name may have been
        // registered anew by then.
        const std::shared_ptr<void> egen = p.funktion;
        // The captured egen keeps the function alive, so no later registration can have the same
        // address and the comparison stays reliable.
        p.bevakning = connect(ägare, &QObject::destroyed, this, [this, namn, egen] {
            auto it = m_poster.find(namn);
            if (it != m_poster.end() && it->funktion == egen)
                avregistrera(namn);
        });
    }
    // Stored before the signal, so a directly connected slot can already run the command.
    m_poster.insert(namn, std::move(p));
    Q_EMIT registrerat(namn);
    return true;
}

void Kommandon::avregistrera(const QString& namn)
{
    auto it = m_poster.find(namn);
    if (it == m_poster.end())
        return;
    QObject::disconnect(it->bevakning);
    // Erased before the signal, so finns() answers false in a directly connected slot.
    m_poster.erase(it);
    Q_EMIT avregistrerat(namn);
}

std::shared_ptr<void> Kommandon::hämta(const QString& namn, std::type_index typ) const
{
    auto it = m_poster.constFind(namn);
    if (it == m_poster.cend()) {
        const QString lev = kommando::leverantör(namn);
        // For visa_om the suffix reads " (väntar på om-rutan (frmom))"; an undeclared name gets
        // none.
        qWarning().noquote() << QStringLiteral("Kommandot %1 är inte registrerat%2.")
                                    .arg(namn, lev.isEmpty() ? QString() : QStringLiteral(" (väntar på %1)").arg(lev));
        return nullptr;
    }
    // kör casts the void pointer back unchecked, so this comparison is what makes that cast valid.
    if (it->typ != typ) {
        qWarning().noquote() << QStringLiteral("Kommandot %1 är registrerat med andra argument.").arg(namn);
        return nullptr;
    }
    return it->funktion;
}

bool Kommandon::finns(const QString& namn) const { return m_poster.contains(namn); }

QStringList Kommandon::väntande() const
{
    QStringList v;
    for (const QString& n : kommando::deklarerade())
        if (!m_poster.contains(n))
            v << n;
    return v;
}
