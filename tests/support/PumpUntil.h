#pragma once
// Pumps the user-interface thread's events until a condition holds or the time is up;
// tests wait for timers and queued work this way instead of for a fixed time.
#include "MessageCore.h"

#include <QtCore/QElapsedTimer>

template <typename Condition> bool PumpUntil(Condition condition, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition once seen holding is the answer: asked again, a condition that reads a
    // changing host may no longer hold.
    for (;;)
    {
        if (condition())
            return true;
        if (timer.elapsed() >= ms)
            return false;
        platform::PumpEvents(nullptr, 10);
    }
}
