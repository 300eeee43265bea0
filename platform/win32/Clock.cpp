#include "Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform
{
namespace
{
class SteadyClock final : public IClock
{
public:
    ULONGLONG TickCount64() override
    {
        using namespace std::chrono;
        return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void Sleep(DWORD ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

SteadyClock g_steadyClock;
std::atomic<IClock*> g_clock{&g_steadyClock};
} // namespace

void SetClock(IClock* clock) { g_clock.store(clock ? clock : &g_steadyClock); }
IClock& Clock() { return *g_clock.load(); }
} // namespace platform

ULONGLONG GetTickCount64() { return platform::Clock().TickCount64(); }
DWORD GetTickCount() { return static_cast<DWORD>(platform::Clock().TickCount64()); }
void Sleep(DWORD ms) { platform::Clock().Sleep(ms); }
