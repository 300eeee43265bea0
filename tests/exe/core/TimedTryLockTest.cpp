#include "CoreTestSupport.h"
#include "FakeClock.h"
#include "TimedTryLock.h"

#include "Cursor.h"

#include <thread>

namespace
{
class TimedTryLockTest : public CoreTest
{
};
} // namespace

TEST_F(TimedTryLockTest, AWorkerTriesAtZeroFiftyAndHundredThenGivesUp)
{
    CCriticalSection section;
    SectionHolder holder(section);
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
    SectionHolder holder(section);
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

    auto holder = std::make_unique<SectionHolder>(section);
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
