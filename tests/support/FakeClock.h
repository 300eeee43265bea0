#pragma once
// A clock whose sleeps pass virtual time at once; installed for its own lifetime.
#include "Clock.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class FakeClock : public platform::IClock
{
public:
    FakeClock();
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    ULONGLONG TickCount64() override { return m_now.load(); }
    void Sleep(DWORD ms) override;

    std::vector<DWORD> Sleeps() const;
    // Called after each sleep with the new virtual time.
    std::function<void(ULONGLONG now)> onSleep;

private:
    std::atomic<ULONGLONG> m_now{1000000};
    mutable std::mutex m_mutex;
    std::vector<DWORD> m_sleeps;
};
