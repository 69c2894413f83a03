/*
 * Pairs each hourglass switched on with exactly one switch off.
 */
#include "timglas.h"
#include "app.h"
#include "skrivbord.h"

Timglas::Timglas() { app().skrivbord().timglas(true); }

void Timglas::släpp()
{
    if (!m_på)
        return;
    m_på = false;
    app().skrivbord().timglas(false);
}
