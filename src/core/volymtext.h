#pragma once
// A volume file's text already in memory (a file about to be written) read as
// Module3::läs_volymfil reads the file: the same checks and the same errors.
#include "volympost.h"

namespace Module3 {
Volymstatus läs_volymtext(volympost& post, QString text);
} // namespace Module3
