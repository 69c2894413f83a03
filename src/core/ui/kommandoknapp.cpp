/*
 * Keeps a control's enabled state in step with the command registry through a Bindning object
 * stored as a child of the control. The public functions wrap setEnabled() in a lambda and pass it
 * to knyt(), which creates or refills the binding and applies it at once. Later the registry's
 * signals or uppdatera() make tillämpa() work out the state again.
 */
#include "kommandoknapp.h"

#include "core/app.h"
#include "core/kommandon.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace kommandoknapp {

namespace {

// The binding lives on the control, so a second call replaces the first.
struct Bindning : QObject {
    QStringList namn;
    std::function<bool()> villkor;
    std::function<void(bool)> sätt;
    void tillämpa()
    {
        // An empty condition counts as true. With an empty name list the condition alone decides.
        bool på = !villkor || villkor();
        for (const QString& n : namn)
            på = på && app().kommandon().finns(n);
        sätt(på);
    }
};

// The binding knyt() gave the control, if any.
Bindning* bindning(QObject* o)
{
    // dynamic_cast, since Bindning has no Q_OBJECT macro and qobject_cast needs one.
    for (QObject* barn : o->children())
        if (auto* b = dynamic_cast<Bindning*>(barn))
            return b;
    return nullptr;
}

void knyt(QObject* o, const QStringList& namn, std::function<bool()> villkor, std::function<void(bool)> sätt)
{
    Bindning* b = bindning(o);
    if (!b) {
        b = new Bindning;
        b->setObjectName(QStringLiteral("kommandobindning"));
        b->setParent(o);
        Kommandon& k = app().kommandon();
        // Connected only when the binding is new, so rebinding adds no duplicates; the lambda
        // reads the names current at the signal. With `b` as context, the connection ends when the
        // control deletes its child.
        QObject::connect(&k, &Kommandon::registrerat, b, [b](const QString& n) { if (b->namn.contains(n)) b->tillämpa(); });
        QObject::connect(&k, &Kommandon::avregistrerat, b, [b](const QString& n) { if (b->namn.contains(n)) b->tillämpa(); });
    }
    b->namn = namn;
    b->villkor = std::move(villkor);
    b->sätt = std::move(sätt);
    b->tillämpa();
}

} // namespace

void följ_kommando(QAction* a, const QString& namn, std::function<bool()> villkor)
{
    följ_kommandon(a, {namn}, std::move(villkor));
}

void följ_kommando(QWidget* w, const QString& namn, std::function<bool()> villkor)
{
    följ_kommandon(w, {namn}, std::move(villkor));
}

void följ_kommandon(QAction* a, const QStringList& namn, std::function<bool()> villkor)
{
    knyt(a, namn, std::move(villkor), [a](bool på) { a->setEnabled(på); });
}

void följ_kommandon(QWidget* w, const QStringList& namn, std::function<bool()> villkor)
{
    knyt(w, namn, std::move(villkor), [w](bool på) { w->setEnabled(på); });
}

void uppdatera(QAction* a)
{
    if (Bindning* b = bindning(a))
        b->tillämpa();
}

void uppdatera(QWidget* w)
{
    if (Bindning* b = bindning(w))
        b->tillämpa();
}

} // namespace kommandoknapp
