#pragma once
// Lets GoogleTest print Qt texts readably in failure messages (a QStringList
// is then printed as a list of quoted texts instead of raw bytes). Included
// in every test program by the test build.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
