#pragma once
// A film's seven credit values (cast, director, writer, music, producer, story,
// editing), from which names are collected for the person lists.
#include "core/volympost.h"

#include <QString>
#include <QStringList>

namespace editor_extras {

// The seven credit values of a film, in collection order (names are collected
// from them by editor::samla_personnamn).
QStringList kredittexter(const filmpost& f);

} // namespace editor_extras
