// The /proc texts the performance-data layer reads, turned into counters, and a query
// over this machine's own counters.
#include "Pdh.h"
#include "ProcCounters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace proccounters;

TEST(ProcCountersTest, TheProcessorIsBusyForTheJiffiesOutsideIdleAndIOWait)
{
    CpuTimes before;
    CpuTimes after;
    // user nice system idle iowait irq softirq steal guest: guest is inside user already.
    ASSERT_TRUE(ParseProcStat("cpu  100 0 50 800 50 0 0 0 40\ncpu0 1 2 3 4 5\n", before));
    ASSERT_TRUE(ParseProcStat("intr 5\ncpu  160 0 70 860 60 0 0 0 70\n", after));
    EXPECT_EQ(before.total, 1000u);
    EXPECT_EQ(before.busy, 150u);
    // 80 busy of 150 passing.
    EXPECT_NEAR(ProcessorPercent(before, after), 80.0 * 100 / 150, 1e-9);
    EXPECT_EQ(ProcessorPercent(after, after), 0);
    CpuTimes none;
    EXPECT_FALSE(ParseProcStat("intr 1 2 3\n", none));
}

TEST(ProcCountersTest, DiskRatesCountWholeDisksOnlyAndAverageTheCompletedOperations)
{
    const auto disks = [](const QString& name) { return name == "sda" || name == "nvme0n1"; };
    // major minor name reads merged sectors readms writes merged sectors writems inflight busyms
    const QByteArray first = "   8 0 sda 100 0 0 1000 50 0 0 500 0 2000 0\n"
                             "   8 1 sda1 100 0 0 1000 50 0 0 500 0 2000 0\n"
                             " 259 0 nvme0n1 10 0 0 100 10 0 0 100 0 1000 0\n"
                             "   7 0 loop0 5 0 0 5 0 0 0 0 0 5 0\n";
    const QByteArray second = "   8 0 sda 120 0 0 1300 60 0 0 700 3 2600 0\n"
                              " 259 0 nvme0n1 30 0 0 300 10 0 0 100 1 1400 0\n";
    const DiskTotals before = ParseDiskStats(first, disks);
    const DiskTotals after = ParseDiskStats(second, disks);
    EXPECT_EQ(before.disks, 2);
    EXPECT_EQ(before.reads, 110u);
    const DiskRates rates = DiskRatesBetween(before, after, 1000);
    // 600 + 400 busy ms of 2 disks x 1000 ms; 40 reads taking 500 ms; 10 writes taking 200 ms.
    EXPECT_NEAR(rates.busyPercent, 50.0, 1e-9);
    EXPECT_NEAR(rates.secondsPerRead, 0.5 / 40, 1e-12);
    EXPECT_NEAR(rates.secondsPerWrite, 0.02, 1e-12);
    EXPECT_EQ(rates.queueLength, 4.0);
    // No operations completed: no average, and a counter that went back gives nothing.
    const DiskRates idle = DiskRatesBetween(after, before, 1000);
    EXPECT_EQ(idle.secondsPerRead, 0);
    EXPECT_EQ(idle.busyPercent, 0);
}

TEST(ProcCountersTest, MemoryInfoNeedsItsFourFiguresInBytes)
{
    MemoryInfo info;
    ASSERT_TRUE(ParseMemInfo("MemTotal:  1000 kB\nMemFree: 5 kB\nMemAvailable: 250 kB\nCommitLimit: 2000 kB\n"
                             "Committed_AS: 500 kB\n",
                             info));
    EXPECT_EQ(info.total, 1024000u);
    EXPECT_EQ(info.available, 256000u);
    EXPECT_EQ(info.commitLimit, 2048000u);
    EXPECT_EQ(info.committed, 512000u);
    MemoryInfo partial;
    EXPECT_FALSE(ParseMemInfo("MemTotal: 1000 kB\n", partial));
}

TEST(PdhTest, AQueryOfThisMachineAnswersItsRatesFromTheSecondCollectionOn)
{
    PDH_HQUERY query = nullptr;
    ASSERT_EQ(PdhOpenQueryA(nullptr, 0, &query), PDH_CSTATUS_VALID_DATA);
    PDH_HCOUNTER processor = nullptr;
    PDH_HCOUNTER disk = nullptr;
    PDH_HCOUNTER unknown = nullptr;
    ASSERT_EQ(PdhAddCounterA(query, "\\Processor(_Total)\\% Processor Time", 0, &processor), PDH_CSTATUS_VALID_DATA);
    ASSERT_EQ(PdhAddEnglishCounterA(query, "\\LogicalDisk(_Total)\\% Disk Time", 0, &disk), PDH_CSTATUS_VALID_DATA);
    EXPECT_EQ(PdhAddCounterA(query, "\\Memory\\Pages/sec", 0, &unknown), PDH_CSTATUS_NO_COUNTER);
    ASSERT_EQ(PdhCollectQueryData(query), PDH_CSTATUS_VALID_DATA);
    PDH_FMT_COUNTERVALUE value{};
    EXPECT_EQ(PdhGetFormattedCounterValue(processor, PDH_FMT_DOUBLE, nullptr, &value), PDH_INVALID_DATA);
    // Some processor time passes between the two collections.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    volatile unsigned long spin = 0;
    while (std::chrono::steady_clock::now() < until)
        spin = spin + 1;
    ASSERT_EQ(PdhCollectQueryData(query), PDH_CSTATUS_VALID_DATA);
    ASSERT_EQ(PdhGetFormattedCounterValue(processor, PDH_FMT_DOUBLE, nullptr, &value), PDH_CSTATUS_VALID_DATA);
    EXPECT_GT(value.doubleValue, 0.0);
    EXPECT_LE(value.doubleValue, 100.0);
    ASSERT_EQ(PdhGetFormattedCounterValue(disk, PDH_FMT_DOUBLE, nullptr, &value), PDH_CSTATUS_VALID_DATA);
    EXPECT_GE(value.doubleValue, 0.0);
    EXPECT_LE(value.doubleValue, 100.0);
    EXPECT_EQ(PdhCloseQuery(query), PDH_CSTATUS_VALID_DATA);
    // A closed query's counters are refused.
    EXPECT_EQ(PdhGetFormattedCounterValue(processor, PDH_FMT_DOUBLE, nullptr, &value), PDH_INVALID_HANDLE);
    EXPECT_EQ(PdhCloseQuery(query), PDH_INVALID_HANDLE);

    MEMORYSTATUSEX memory;
    ASSERT_TRUE(GlobalMemoryStatusEx(&memory));
    EXPECT_GT(memory.ullTotalPhys, 0u);
    EXPECT_LE(memory.dwMemoryLoad, 100u);
    EXPECT_LE(memory.ullAvailPageFile, memory.ullTotalPageFile);
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    EXPECT_GT(system.dwNumberOfProcessors, 0u);
}
