#include "backup.h"

namespace Module1 {

void kopiera_till_backup(const QString&)
{
    // Filled in with the backup mirror.
}

} // namespace Module1
