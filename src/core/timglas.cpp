#include "timglas.h"
#include "kopplingar.h"

Timglas::Timglas()
{
    if (kopplingar().timglas)
        kopplingar().timglas(true);
}

void Timglas::släpp()
{
    if (!m_på)
        return;
    m_på = false;
    if (kopplingar().timglas)
        kopplingar().timglas(false);
}
