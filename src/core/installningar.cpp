/*
 * Routes a write through a member pointer to the matching field setter, so table-bound controls
 * get the same equality check and andrad() as direct callers, and replaces the whole record under
 * a single ersatt().
 */
#include "installningar.h"

#include "app.h"

#include <type_traits>

Installningar::Installningar() = default;
Installningar::~Installningar() = default;

template <class T> void Installningar::sätt(T inställningspost::*fält, const T& värde)
{
// The type test must be `if constexpr`, as member pointers of different field types cannot be
// compared; for T = bool only the bool fields are tested.
#define KV_INSTALLNING_PEKARE(typ, namn, standard, regel)                                   \
    if constexpr (std::is_same_v<T, typ>) {                                                 \
        if (fält == &inställningspost::namn) {                                              \
            sätt_##namn(värde);                                                             \
            return;                                                                         \
        }                                                                                   \
    }
    KV_INSTALLNINGAR(KV_INSTALLNING_PEKARE)
    KV_BYGGINSTALLNINGAR(KV_INSTALLNING_PEKARE)
#undef KV_INSTALLNING_PEKARE
}

// The template body is visible only here, so a field of a new type needs its own line or callers
// elsewhere fail to link.
template void Installningar::sätt<QString>(QString inställningspost::*, const QString&);
template void Installningar::sätt<qint16>(qint16 inställningspost::*, const qint16&);
template void Installningar::sätt<qint32>(qint32 inställningspost::*, const qint32&);
template void Installningar::sätt<float>(float inställningspost::*, const float&);
template void Installningar::sätt<bool>(bool inställningspost::*, const bool&);

void Installningar::ersätt(const inställningspost& post)
{
    m_post = post;
    Q_EMIT ersatt();
}

Installningar& inställningar() { return app().inställningsobjekt(); }
