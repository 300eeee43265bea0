#include "CoreTestSupport.h"
#include "OptionalLock.h"

#include <QtCore/QTimer>

#include <thread>

TEST(OptionalLock, HoldsNothingUnlessAsked)
{
    CCriticalSection section;
    {
        COptionalLock none(&section, FALSE, "Test::None");
        EXPECT_FALSE(none.IsLocked());
        COptionalLock noObject(nullptr, TRUE, "Test::NoObject");
        EXPECT_FALSE(noObject.IsLocked());
        bool free = false;
        std::thread([&] {
            free = section.TryLock();
            if (free)
                section.Unlock();
        }).join();
        EXPECT_TRUE(free);
    }
}

TEST(OptionalLock, WaitsWithoutLimitAndPumpsOnTheUserInterfaceThread)
{
    CCriticalSection section;
    SectionHolder holder(section);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 5)
            holder.LetGo();
    });
    timer.start(20);
    {
        COptionalLock lock(&section, TRUE, "Test::Pumping");
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_GE(ticks, 5);
    }
}
