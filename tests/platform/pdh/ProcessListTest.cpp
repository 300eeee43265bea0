// The process list's /proc parsers and the list of this machine's processes.
#include "ProcessList.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(ProcessListTest, StatTakesTheNameInParenthesesAndTheCountersAfterIt)
{
    // A name holding blanks and a closing parenthesis; utime 150 and stime 50 at 100 ticks a second.
    const QByteArray stat = "4242 (my (odd) app) S 17 4242 99 0 -1 4194560 30 0 12 0 150 50 0 0 20 0 7 0 123456 "
                            "1000 200 18446744073709551615";
    ProcessReading reading;
    ASSERT_TRUE(proccounters::ParsePidStat(stat, 100, reading));
    EXPECT_EQ(reading.pid, 4242u);
    EXPECT_EQ(reading.application, "my (odd) app");
    EXPECT_EQ(reading.parentPid, 17u);
    EXPECT_EQ(reading.sessionId, 99u);
    EXPECT_EQ(reading.pageFaults, 42u);
    EXPECT_EQ(reading.cpuTime100ns, 20000000u);
    EXPECT_EQ(reading.threads, 7u);
    EXPECT_EQ(reading.creationTime, 123456u);

    for (const QByteArray& broken : {QByteArray("12 no name S 1"), QByteArray("12 (short) S 1 2 3")})
        EXPECT_FALSE(proccounters::ParsePidStat(broken, 100, reading)) << broken.constData();
}

TEST(ProcessListTest, IoAndStatusGiveTheCountersInBytes)
{
    ProcessReading reading;
    EXPECT_TRUE(proccounters::ParsePidIo("rchar: 5000\nwchar: 700\nsyscr: 12\nsyscw: 3\nread_bytes: 4096\n", reading));
    EXPECT_EQ(reading.readBytes, 5000u);
    EXPECT_EQ(reading.writeBytes, 700u);
    EXPECT_EQ(reading.readOperations, 12u);
    EXPECT_EQ(reading.writeOperations, 3u);
    ProcessReading unread;
    EXPECT_FALSE(proccounters::ParsePidIo("", unread));
    EXPECT_FALSE(unread.ioRead);

    unsigned int uid = 99;
    EXPECT_TRUE(proccounters::ParsePidStatus("Name:\tx\nUid:\t1000\t1000\t1000\t1000\nVmRSS:\t   2048 kB\nVmSwap:\t  "
                                             "16 kB\n",
                                             reading, uid));
    EXPECT_EQ(uid, 1000u);
    EXPECT_EQ(reading.workingSet, 2048u * 1024);
    EXPECT_EQ(reading.pageFileUse, 16u * 1024);
    EXPECT_TRUE(reading.memoryRead);

    // A name is read only where its line begins; three of the four I/O counters are no reading.
    ProcessReading partial;
    EXPECT_FALSE(proccounters::ParsePidIo("rchar: 5\nwchar: 7\nsyscr: 1\nxsyscw: 2\n", partial));
    uid = 99;
    EXPECT_FALSE(proccounters::ParsePidStatus("Name:\tUid: 5\nVmRSS:\t4 kB\n", partial, uid));
    EXPECT_EQ(uid, 99u);
    EXPECT_EQ(partial.workingSet, 4096u);
}

TEST(ProcessListTest, TheListHoldsThisProcessWithItsOwnCounters)
{
    std::vector<ProcessReading> readings;
    DWORD inaccessible = 0;
    ASSERT_TRUE(ReadProcessList(readings, inaccessible));
    const ProcessReading* self = nullptr;
    for (const ProcessReading& reading : readings)
        if (reading.pid == static_cast<DWORD>(getpid()))
            self = &reading;
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->parentPid, static_cast<DWORD>(getppid()));
    EXPECT_GE(self->threads, 1u);
    EXPECT_GT(self->creationTime, 0u);
    EXPECT_TRUE(self->ioRead);
    EXPECT_TRUE(self->memoryRead);
    EXPECT_GT(self->workingSet, 0u);
    EXPECT_FALSE(self->user.isEmpty());
}
