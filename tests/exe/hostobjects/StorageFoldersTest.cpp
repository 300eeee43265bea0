// The system folder's storage lists without a host: the children by release, the disk-unit
// lists' names, types and statements, and a pool's unit values against its baseline.
#include "CoreTestSupport.h"
#include "FolderASP.h"
#include "FolderASPs.h"
#include "FolderDiskUnit.h"
#include "FolderDiskUnits.h"
#include "FolderHalvosExplorer.h"
#include "FolderMemPool.h"
#include "FolderMemPools.h"
#include "FolderSystem.h"
#include "FolderSystemStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>

namespace
{
using StorageFoldersTest = CoreTest;
using SystemChild = CFolderSystem::Child;

std::map<CString, CString> Values(const AspUnitSample& now, const CDiskUnitStatistics& baseline, long long seconds)
{
    std::map<CString, CString> values;
    for (const auto& [column, value] : CFolderASP::UnitValues(now, baseline, seconds))
        values[column] = value;
    return values;
}
} // namespace

TEST_F(StorageFoldersTest, TheSystemFolderListsUnitsFromTheReleaseThatHasThem)
{
    const std::vector<SystemChild> before = {SystemChild::Status,      SystemChild::OperatorMessages,
                                             SystemChild::HistoryLog,  SystemChild::Asps,
                                             SystemChild::MemoryPools, SystemChild::UserProfiles};
    EXPECT_EQ(CFolderSystem::PlanChildren(720), before);
    EXPECT_EQ(CFolderSystem::PlanChildren(729), before);
    EXPECT_EQ(CFolderSystem::PlanChildren(730),
              std::vector<SystemChild>({SystemChild::Status, SystemChild::OperatorMessages, SystemChild::HistoryLog,
                                        SystemChild::Asps, SystemChild::DiskUnits, SystemChild::Ssds,
                                        SystemChild::MemoryPools, SystemChild::UserProfiles}));
}

TEST_F(StorageFoldersTest, ADiskUnitListIsNamedByWhatItListsAndAsksTheHostForThoseUnits)
{
    CFolderHalvosExplorer root(nullptr, "SYS1");
    CFolderDiskUnits pool(&root, 2, false);
    CFolderDiskUnits all(&root, CFolderDiskUnits::kAllAsps, false);
    CFolderDiskUnits ssds(&root, CFolderDiskUnits::kAllAsps, true);
    EXPECT_EQ(pool.GetValue(0), "2");
    EXPECT_EQ(all.GetValue(0), "Disk units");
    EXPECT_EQ(ssds.GetValue(0), "SSDs");
    EXPECT_EQ(pool.GetFolderType(), 24);
    EXPECT_EQ(ssds.GetFolderType(), 106);
    EXPECT_NE(all.GetColumnSetVersion(), ssds.GetColumnSetVersion());
    EXPECT_EQ(all.GetFieldDefinitions()->size(), 46u);

    const CString select = "SELECT X.*, CASE WHEN UNIT_TYPE = 0 THEN 'No' ELSE 'Yes' END AS SSD, "
                           "SUBSTR(SERIAL_NUMBER, 4, 2) CONCAT '-' CONCAT SUBSTR(SERIAL_NUMBER, 6)  AS SERIAL, "
                           "DEC(UNIT_MEDIA_CAPACITY / DOUBLE(1000000000), 15, 2) AS SPACE, "
                           "DEC(UNIT_SPACE_AVAILABLE / DOUBLE(1000000000), 15, 2) AS SPACEA, "
                           "DEC(STORAGE_FOR_SYSTEM / DOUBLE(1000000), 15, 2) AS SPACER ";
    EXPECT_EQ(CFolderDiskUnits::Statement(2, false, false, "UNIT_NUMBER"),
              select + " FROM TABLE(QSYS2/SYSDISKSTAT()) X WHERE 1=1  AND ASP_NUMBER = 2  order by UNIT_NUMBER");
    EXPECT_EQ(CFolderDiskUnits::Statement(-1, true, true, "UNIT_NUMBER DESC"),
              select + " FROM TABLE(QSYS2/SYSDISKSTAT(RESET_STATISTICS=>'YES')) X WHERE 1=1  AND UNIT_TYPE = 1 order "
                       "by UNIT_NUMBER DESC");
    // A unit row is a leaf that cannot be deleted.
    CFolderDiskUnit unit(&all, "7");
    EXPECT_EQ(unit.GetFolderType(), 31);
    EXPECT_FALSE(unit.CanDelete());
    EXPECT_TRUE(unit.IsLeafInTree());
}

// The status statement as the host's two releases take it: the activity join and the detailed
// option from the detail release on, the reset option only when asked.
TEST_F(StorageFoldersTest, TheStatusStatementTakesTheReleasesFormAndTheResetWhenAsked)
{
    const CString common =
        "SELECT X.*,  DEC(MAIN_STORAGE_SIZE / DOUBLE(1000000), 20, 2) AS MAIN_STORAGE_SIZE_GB, "
        "DEC(SYSTEM_ASP_STORAGE / DOUBLE(1000), 20, 2) AS SYSTEM_ASP_STORAGE_GB, "
        "DEC(TOTAL_AUXILIARY_STORAGE / DOUBLE(1000), 20, 2) AS TOTAL_AUXILIARY_STORAGE_GB, "
        "DEC(CURRENT_TEMPORARY_STORAGE / DOUBLE(1000), 20, 2) AS CURRENT_TEMPORARY_STORAGE_GB, "
        "DEC(MAXIMUM_TEMPORARY_STORAGE_USED / DOUBLE(1000), 20, 2) AS MAXIMUM_TEMPORARY_STORAGE_USED_GB, "
        "DEC(DECFLOAT(current_temporary_storage, 34) / (DECFLOAT(system_asp_used, 34)) / "
        "DECFLOAT(system_asp_storage, 34) * 10000, 3, 1) AS CURRENT_TEMPORARY_PERCENTAGE_USED, ";
    const CString before = common + "X.AVERAGE_CPU_UTILIZATION AS AVGCPU_UTIL, X.AVERAGE_CPU_RATE AS AVGCPU_RATE ";
    const CString detail =
        common +
        "Y.AVERAGE_CPU_UTILIZATION AS AVGCPU_UTIL, Y.AVERAGE_CPU_RATE AS AVGCPU_RATE, "
        "DEC(DISPATCH_LATENCY / DOUBLE(1000000), 20, 1) AS DISPATCH_LATENCY_MS, "
        "DEC(DISPATCH_WHEEL_ROTATION_TIME / DOUBLE(1000000), 20, 1) AS DISPATCH_WHEEL_ROTATION_TIME_MS, "
        "DEC(TOTAL_CPU_TIME / DOUBLE(1000000), 20, 1) AS TOTAL_CPU_TIME_MS, "
        "DEC(INTERACTIVE_CPU_TIME / DOUBLE(1000000), 20, 1) AS INTERACTIVE_CPU_TIME_MS, "
        "DEC(INTERACTIVE_CPU_TIME_ABOVE_THRESHOLD / DOUBLE(1000000), 20, 1) AS "
        "INTERACTIVE_CPU_TIME_ABOVE_THRESHOLD_MS, "
        "DEC(UNUSED_CPU_TIME_SHARED_POOL / DOUBLE(1000000), 20, 1) AS UNUSED_CPU_TIME_SHARED_POOL_MS ";
    const CString join = " INNER JOIN TABLE(QSYS2/SYSTEM_ACTIVITY_INFO()) Y ON 1=1 ";
    const CString order = " order by HOST_NAME DESC";
    struct Case
    {
        int release;
        bool reset;
        CString expected;
    };
    const Case cases[] = {
        {720, false, before + " FROM TABLE(QSYS2/SYSTEM_STATUS()) X " + order},
        {720, true, before + " FROM TABLE(QSYS2/SYSTEM_STATUS(RESET_STATISTICS=>'YES')) X " + order},
        {729, false, before + " FROM TABLE(QSYS2/SYSTEM_STATUS()) X " + order},
        {730, false, detail + " FROM TABLE(QSYS2/SYSTEM_STATUS(DETAILED_INFO => 'ALL')) X " + join + order},
        {730, true,
         detail + " FROM TABLE(QSYS2/SYSTEM_STATUS(RESET_STATISTICS=>'YES', DETAILED_INFO => 'ALL')) X " + join + order},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CFolderSystemStatus::Statement(test.release, test.reset, "HOST_NAME DESC"), test.expected)
            << test.release << (test.reset ? " reset" : "");

    // A release text that is no number reads as 0: the form before the detail release.
    for (const char* release : {"", "V7R2", "abc"})
        EXPECT_EQ(CFolderSystemStatus::ReleaseNumber(release), 0) << release;
    EXPECT_EQ(CFolderSystemStatus::ReleaseNumber("730"), 730);

    // 29 columns before the detail release, 46 from it on, 7 of them hidden.
    const auto hidden = [](const FolderFieldList& fields)
    { return std::count_if(fields.begin(), fields.end(), [](const auto& field) { return !field.m_bShown; }); };
    const auto old = CFolderSystemStatus::Fields(720);
    const auto all = CFolderSystemStatus::Fields(730);
    EXPECT_EQ(old->size(), 29u);
    EXPECT_EQ(hidden(*old), 0);
    EXPECT_EQ(all->size(), 46u);
    EXPECT_EQ(hidden(*all), 7);
}

TEST_F(StorageFoldersTest, TheMemoryPoolsListAsksForTheActivePoolsAndResetsOnlyWhenAsked)
{
    EXPECT_EQ(CFolderMemPools::Statement(false, "SYSTEM_POOL_ID"),
              "SELECT X.*  FROM TABLE(QSYS2/MEMORY_POOL()) X  WHERE STATUS = 'ACTIVE'  order by SYSTEM_POOL_ID");
    EXPECT_EQ(CFolderMemPools::Statement(true, "POOL_NAME DESC"),
              "SELECT X.*  FROM TABLE(QSYS2/MEMORY_POOL(RESET_STATISTICS=>'YES')) X  WHERE STATUS = 'ACTIVE'  "
              "order by POOL_NAME DESC");

    CFolderHalvosExplorer root(nullptr, "SYS1");
    CFolderMemPools pools(&root);
    EXPECT_EQ(pools.GetValue(0), "Memory pools");
    EXPECT_EQ(pools.GetFolderType(), 91);
    EXPECT_EQ(pools.GetFieldDefinitions()->size(), 28u);
    // A new list does not reset the host's statistics at its first listing.
    EXPECT_FALSE(pools.m_strResetStats.IsEmpty());
    CFolderMemPool pool(&pools, "2");
    EXPECT_EQ(pool.GetValue(0), "2");
    EXPECT_TRUE(pool.IsLeafInTree());
}

TEST_F(StorageFoldersTest, APoolsUnitValuesAreItsActivitySinceTheBaseline)
{
    AspUnitSample now;
    now.unit = 1;
    now.capacity = 2000;
    now.available = 500;
    now.reads = 300;
    now.writes = 100;
    now.blocksRead = 1200;
    now.blocksWritten = 400;
    now.samples = 110;
    now.notBusy = 95;
    now.raidType = "5";
    now.protection = "2";
    now.compression = "0";
    CDiskUnitStatistics baseline;
    baseline.m_iUnit = 1;
    baseline.m_iReads = 100;
    baseline.m_iWrites = 0;
    baseline.m_iBlocksRead = 400;
    baseline.m_iBlocksWritten = 0;
    baseline.m_iSamples = 10;
    baseline.m_iNotBusy = 5;

    std::map<CString, CString> values = Values(now, baseline, 100);
    EXPECT_EQ(values["SPACE"], "2");
    EXPECT_EQ(values["PCTUSED"], "75");
    EXPECT_EQ(values["PCTBUSY"], "10");
    EXPECT_EQ(values["IOSPERSEC"], "3");
    EXPECT_EQ(values["AVGIOSIZE"], "2");
    EXPECT_EQ(values["AVGRDRATE"], "2");
    EXPECT_EQ(values["AVGWRTRATE"], "1");
    EXPECT_EQ(values["AVGRDSIZE"], "2");
    EXPECT_EQ(values["AVGWRTSIZE"], "2");
    EXPECT_EQ(values["IOTOTAL"], "300");
    EXPECT_EQ(values["RDTOTAL"], "200");
    EXPECT_EQ(values["RDSIZE"], "400");
    EXPECT_EQ(values["RAIDTYPE"], "RAID 5");
    EXPECT_EQ(values["PROTTYPE"], "Parity");
    EXPECT_EQ(values["CMPSTATUS"], "Not active");
    EXPECT_EQ(values["MIRSTATUS"], "Not mirrored");
    EXPECT_EQ(values["MIRREPORT"], "");

    // Numbers are shown as FormatDouble gives them: no trailing zeros.
    // No time between the samples gives no rates; an unchanged sample count no busy percent.
    values = Values(now, baseline, 0);
    EXPECT_EQ(values["IOSPERSEC"], "0");
    EXPECT_EQ(values["AVGRDSIZE"], "0");
    EXPECT_EQ(values["IOTOTAL"], "300");
    baseline.m_iSamples = now.samples;
    EXPECT_EQ(Values(now, baseline, 100)["PCTBUSY"], "0");

    // A full unit of 1000 MB shows a used percent of 0 (nothing available to compare) and 1 GB;
    // a RAID type the list does not name is shown as read; mirrored units show their status.
    now.capacity = 1000;
    now.available = 0;
    now.raidType = "3";
    now.mirroredStatus = "1";
    now.mirroredReported = "2";
    now.protection = "1";
    values = Values(now, baseline, 100);
    EXPECT_EQ(values["PCTUSED"], "0");
    EXPECT_EQ(values["SPACE"], "1");
    EXPECT_EQ(values["RAIDTYPE"], "3");
    EXPECT_EQ(values["MIRSTATUS"], "1");
    EXPECT_EQ(values["MIRREPORT"], "2");
    EXPECT_EQ(values["PROTTYPE"], "Mirrored");
}

TEST_F(StorageFoldersTest, ACounterThatWrappedPastThirtyTwoBitsStillCountsForward)
{
    // The host's counters are unsigned 32-bit: 2^32 - 200 at the baseline and 100 now is 300
    // requests, not a negative count.
    const auto wrapped = [](std::uint32_t value) { return static_cast<int>(value); };
    AspUnitSample now;
    now.unit = 1;
    now.reads = 100;
    now.writes = 0;
    now.blocksRead = 40;
    now.samples = 5;
    now.notBusy = 0;
    CDiskUnitStatistics baseline;
    baseline.m_iUnit = 1;
    baseline.m_iReads = wrapped(4294967096u);
    baseline.m_iBlocksRead = wrapped(4294967256u);
    baseline.m_iSamples = wrapped(4294967291u);
    baseline.m_iNotBusy = wrapped(4294967291u);

    const std::map<CString, CString> values = Values(now, baseline, 100);
    EXPECT_EQ(values.at("RDTOTAL"), "300");
    EXPECT_EQ(values.at("IOTOTAL"), "300");
    EXPECT_EQ(values.at("AVGRDRATE"), "3");
    EXPECT_EQ(values.at("RDSIZE"), "40");
    EXPECT_EQ(values.at("PCTBUSY"), "50");
}
