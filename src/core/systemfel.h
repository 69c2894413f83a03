#pragma once
// The system's reason for a failed file call, in the program's words. Every
// message that passes such a reason on (a failed delete, move or write) takes
// it from here, never from strerror() or a Qt errorString(), which speak
// English.
#include <QFileDevice>
#include <QString>
#include <system_error>

// The common causes in words ("Åtkomst nekad", "Disken är full", ...); any
// other number as "Systemfel N".
QString systemfel_text(int errno_värde);

// A failed call on a Qt file: the system's number when it is known (not 0),
// else the kind of failure Qt reports.
QString systemfel_text(QFileDevice::FileError fel, int errno_värde);

// A failed std::filesystem call; an error outside the system's numbering as
// "Systemfel N" too.
QString systemfel_text(const std::error_code& fel);

// Why the program may not create or replace files in the folder `mapp`: 0 when
// it may, else the system's error number (ENOTDIR for something that is no
// folder, the number of the failed lookup when it cannot be reached).
int skrivhinder(const QString& mapp);
