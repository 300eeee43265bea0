#include "FakeClock.h"

FakeClock::FakeClock() { platform::SetClock(this); }
FakeClock::~FakeClock() { platform::SetClock(nullptr); }

void FakeClock::Sleep(DWORD ms)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sleeps.push_back(ms);
    }
    const ULONGLONG now = m_now.fetch_add(ms) + ms;
    if (onSleep)
        onSleep(now);
}

std::vector<DWORD> FakeClock::Sleeps() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sleeps;
}
