#pragma once
// Controls bound to a command of the registry (core/kommandon.h): enabled exactly
// while the command is registered and, when given, the condition holds; they
// follow the registry by themselves, so a command that registers later enables
// its buttons and menu entries then. Call följ_kommando() again (or uppdatera())
// when the condition may have changed.
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QWidget;

namespace kommandoknapp {

void följ_kommando(QAction* a, const QString& namn, std::function<bool()> villkor = {});
void följ_kommando(QWidget* w, const QString& namn, std::function<bool()> villkor = {});
// Enabled only while every one of the commands is registered: for a control
// whose work ends in another part's command (a report shown in its window).
void följ_kommandon(QAction* a, const QStringList& namn, std::function<bool()> villkor = {});
void följ_kommandon(QWidget* w, const QStringList& namn, std::function<bool()> villkor = {});
// Sets the control's state again (after a change of its condition).
void uppdatera(QAction* a);
void uppdatera(QWidget* w);

} // namespace kommandoknapp
