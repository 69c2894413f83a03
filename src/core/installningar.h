#pragma once
// The settings object: owner of the one settings record (core/installningspost.h).
// Every part reads the record as app().inställningar, a const reference; a
// change goes through a setter here, which stores the value and announces it,
// so a window that shows a setting follows andrad() instead of each writer
// having to remember to tell it. The one instance is inställningar(), owned by
// the application object.
#include "installningspost.h"

#include <QObject>

class Installningar : public QObject {
    Q_OBJECT
public:
    Installningar();
    ~Installningar() override;

    const inställningspost& post() const { return m_post; }

#ifndef Q_MOC_RUN
    // One setter per field, sätt_<field>(value): a value equal to the field's
    // changes nothing and says nothing; another is stored, then andrad(field)
    // is emitted, so a listener reads the new value from the record.
#define KV_INSTALLNING_SATTARE(typ, namn, standard, regel)                                  \
    void sätt_##namn(const typ& värde)                                                      \
    {                                                                                       \
        if (m_post.namn == värde) return;                                                   \
        m_post.namn = värde;                                                                \
        Q_EMIT andrad(Installning::namn);                                                   \
    }
    KV_INSTALLNINGAR(KV_INSTALLNING_SATTARE)
    KV_BYGGINSTALLNINGAR(KV_INSTALLNING_SATTARE)
#undef KV_INSTALLNING_SATTARE
#endif

    // The same through the field's member pointer, for windows that bind their
    // controls to fields in a table. T is one of the record's field types.
    template <class T> void sätt(T inställningspost::*fält, const T& värde);

    // Replaces the whole record (setup.ini read at start-up, a fresh record) and
    // announces it once with ersatt(), whatever changed; andrad() is not emitted.
    void ersätt(const inställningspost& post);

Q_SIGNALS:
    // One field changed through its setter.
    void andrad(Installning falt);
    // The whole record was replaced: every field may differ.
    void ersatt();

private:
    inställningspost m_post;
};

// The one instance (app().inställningsobjekt()).
Installningar& inställningar();
