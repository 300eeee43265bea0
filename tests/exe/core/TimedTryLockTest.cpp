#include "CoreTestSupport.h"
#include "FakeClock.h"
#include "TimedTryLock.h"

#include "Cursor.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
class TimedTryLockTest : public CoreTest
{
};

// Holds a critical section on its own thread until told to let go.
class Holder
{
public:
    explicit Holder(CCriticalSection& section) : m_section(section)
    {
        m_thread = std::thread([this] {
            m_section.Lock();
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_locked = true;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_release; });
            }
            m_section.Unlock();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
            m_changed.notify_all();
        });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_locked; });
    }
    ~Holder()
    {
        Release();
        m_thread.join();
    }
    void Release()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_release = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
    }

private:
    CCriticalSection& m_section;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_locked = false;
    bool m_release = false;
    bool m_released = false;
};
} // namespace

TEST_F(TimedTryLockTest, AWorkerTriesAtZeroFiftyAndHundredThenGivesUp)
{
    CCriticalSection section;
    Holder holder(section);
    FakeClock clock;
    bool locked = true;
    DWORD waited = 0;
    std::thread([&] {
        CTimedTryLock lock(&section, 150, 50, "Test::Worker");
        locked = lock.m_bLocked;
        waited = lock.m_dwWaited;
    }).join();
    EXPECT_FALSE(locked);
    EXPECT_EQ(waited, 150u);
    EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{50, 50, 50}));
}

TEST_F(TimedTryLockTest, TheUserInterfaceThreadTriesOnceWithATenthOfTheBudget)
{
    CCriticalSection section;
    Holder holder(section);
    FakeClock clock;
    {
        CTimedTryLock lock(&section, 150, 50, "Test::UI");
        EXPECT_TRUE(lock.m_bUIThread);
        EXPECT_FALSE(lock.m_bLocked);
    }
    EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{50}));
}

TEST_F(TimedTryLockTest, AUserInterfaceBudgetBelowTenMillisecondsNeverTries)
{
    CCriticalSection free;
    FakeClock clock;
    CTimedTryLock lock(&free, 9, 1, "Test::Tiny");
    EXPECT_FALSE(lock.m_bLocked);
    EXPECT_TRUE(clock.Sleeps().empty());
}

TEST_F(TimedTryLockTest, TheWaitCursorShowsOnlyForALockTakenAfterMoreThan250Ms)
{
    std::vector<bool> switches;
    platform::SetWaitCursorSwitch([&](bool on) { switches.push_back(on); });
    CCriticalSection section;
    {
        CTimedTryLock immediate(&section, 5000, 100, "Test::Immediate");
        EXPECT_TRUE(immediate.m_bLocked);
    }
    EXPECT_TRUE(switches.empty());

    auto holder = std::make_unique<Holder>(section);
    FakeClock clock;
    clock.onSleep = [&](ULONGLONG) {
        if (clock.Sleeps().size() == 3)
            holder->Release();
    };
    {
        CTimedTryLock late(&section, 5000, 100, "Test::Late");
        EXPECT_TRUE(late.m_bLocked);
        EXPECT_EQ(late.m_dwWaited, 300u);
        EXPECT_EQ(switches, (std::vector<bool>{true}));
    }
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    holder.reset();
    platform::SetWaitCursorSwitch(nullptr);
}
