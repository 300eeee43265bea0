// The workstation watcher's own rules: its level counters and disk scoring, the status
// dots, the cache file's lines, its snapshots under its lock, and the graph document's grid.
#include "Hoskel.h"
#include "CSVGraphDoc.h"
#include "HoskelLevels.h"
#include "HoskelRows.h"
#include "MainFrm.h"

#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace hoskel;

namespace
{
struct Levels
{
    int critical;
    int high;
    int warning;
};

void ExpectLevels(const HoskelLevelCounters& counters, const Levels& expected, const char* what)
{
    EXPECT_EQ(counters.critical, expected.critical) << what;
    EXPECT_EQ(counters.high, expected.high) << what;
    EXPECT_EQ(counters.warning, expected.warning) << what;
}
} // namespace

TEST(HoskelLevelsTest, EachCounterCountsTheSamplesAtOrAboveItsThreshold)
{
    const HoskelThresholds cpu{90, 80, 70};
    HoskelLevelCounters counters;
    // A value at the high threshold raises high and warning, not critical.
    CountLevels(counters, 80, cpu);
    ExpectLevels(counters, {0, 1, 1}, "80");
    CountLevels(counters, 95, cpu);
    ExpectLevels(counters, {1, 2, 2}, "95");
    CountLevels(counters, 75, cpu);
    ExpectLevels(counters, {0, 0, 3}, "75");
    CountLevels(counters, 10, cpu);
    ExpectLevels(counters, {0, 0, 0}, "10");
}

TEST(HoskelLevelsTest, TheDiskScoresItsFourReadings)
{
    struct Case
    {
        double read, write, queue, busy;
        Levels expected;
        const char* what;
    };
    // Each case starts from counters of {critical 1, high 1, warning 1}.
    const Case cases[] = {
        {30, 5, 4, 10, {0, 0, 2}, "warning score 2 alone: critical and high reset"},
        {300, 11, 0, 0, {2, 0, 2}, "a read over 250 ms is critical"},
        {110, 60, 0, 0, {2, 0, 2}, "critical score 2"},
        {60, 30, 0, 0, {0, 2, 2}, "high score 2"},
        {110, 11, 0, 0, {0, 2, 2}, "critical score 1 counts as high"},
        {30, 0, 0, 0, {0, 0, 0}, "warning score 1 resets all"},
    };
    for (const Case& c : cases)
    {
        HoskelLevelCounters counters{1, 1, 1};
        CountDiskLevels(counters, c.read, c.write, c.queue, c.busy);
        ExpectLevels(counters, c.expected, c.what);
    }
}

TEST(HoskelLevelsTest, TheDotsFollowTheLevelsAndResponseTimes)
{
    struct HostCase
    {
        bool named;
        long ms;
        COLORREF colour;
        int size;
    };
    const HostCase hosts[] = {
        {true, 1500, RGB(255, 140, 0), 12}, {true, 1501, RGB(180, 60, 60), 14}, {true, 1000, RGB(240, 180, 40), 12},
        {true, 500, RGB(50, 200, 120), 12}, {true, 0, RGB(50, 200, 120), 12},   {false, 0, RGB(170, 170, 170), 12},
    };
    for (const HostCase& c : hosts)
    {
        const StatusDot dot = HostStatusDot(c.named, c.ms, false);
        EXPECT_EQ(dot.colour, c.colour) << c.ms;
        EXPECT_EQ(dot.size, c.size) << c.ms;
    }
    EXPECT_EQ(HostStatusDot(true, 2000, true).colour, RGB(220, 50, 50));
    EXPECT_EQ(HostStatusDot(true, 2000, true).size, 12);

    const HoskelThresholds cpu{90, 80, 70};
    // Disk busy at exactly 90 with low CPU and commit is critical.
    EXPECT_EQ(PCStatusDot({5, 5, 90}, cpu, true).colour, RGB(220, 50, 50));
    EXPECT_EQ(PCStatusDot({80, 5, 5}, cpu, false).colour, RGB(255, 140, 0));
    EXPECT_EQ(PCStatusDot({5, 70, 5}, cpu, false).colour, RGB(240, 180, 40));
    EXPECT_EQ(PCStatusDot({5, 5, 5}, cpu, false).colour, RGB(50, 200, 120));
}

TEST(HoskelRowsTest, TheCacheFileLinesKeepTheStoredOrder)
{
    const CString header = FileHeader(true, "PC_1", "2027-01-01-10.00.00.000");
    const QStringList lines = header.Q().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "#TYPE=SNAP");
    EXPECT_EQ(lines[1], "#SYSTEM=PC_1");
    EXPECT_EQ(lines[2], "#VERSION=6");
    EXPECT_EQ(lines[3], QString("#COLUMNS=") + kSnapshotColumns);
    EXPECT_EQ(lines[6], "#CREATED=2027-01-01-10.00.00.000");
    EXPECT_TRUE(FileHeader(false, "PC_1", "x").Q().startsWith("#TYPE=PID\n"));

    HoskelSnapshotRow row;
    row.m_strTimestamp = "2027-01-01-10.00.10.123";
    row.m_nSnapshot = 7;
    row.m_dCPUPercent = 12.345;
    row.m_dMemoryLoadPercent = 40;
    row.m_dCommitPercent = 55.5;
    row.m_dDiskBusyPercent = 3;
    row.m_dDiskReadMs = 1.5;
    row.m_dDiskWriteMs = 2.25;
    row.m_dDiskQueueLength = 1;
    // The commit percent goes before the memory load.
    EXPECT_EQ(SnapshotDataLine("PC_1", row), "PC_1,2027-01-01-10.00.10.123,7,12.35,55.50,40.00,3.00,1.50,2.25,1.00\n");
    EXPECT_EQ(SnapshotValuesRow("O'PC", row),
              "('O''PC','2027-01-01-10.00.10.123000',7,12.35,55.50,40.00,3.00,1.50,2.25,1.00)");
    EXPECT_EQ(MakeIdentifier("my-pc.local"), "my_pc_local");
    EXPECT_EQ(MonthOf("2027-01-01-10.00.10.123"), "2027_01");
    EXPECT_TRUE(SnapshotFileName("PC_1").Q().endsWith("\\Snapshots6_PC_1.txt"));
}

TEST(HoskelRowsTest, ACacheLineBecomesOneValuesRowByItsColumnTypes)
{
    const std::vector<CString> definitions = {"SYSTEM CHAR(255)", "CURTIME TIMESTAMP", "INTERVAL INT", "CPUPCT DOUBLE",
                                              "APPNAME CHAR(64)"};
    EXPECT_EQ(CsvLineToValues("PC,2027-01-01-10.00.10.123,7,12.345,\"a,b's\"", definitions),
              "('PC', '2027-01-01-10.00.10.123000', 7, 12.35, 'a,b''s'), \n");
    // A line whose values do not match the definitions one to one gives nothing.
    EXPECT_EQ(CsvLineToValues("PC,2027-01-01-10.00.10.123,7", definitions), "");
    EXPECT_EQ(CsvLineToValues("PC", {}), "");
    // An empty value keeps its place, and a quoted value gives its doubled quotes back single.
    EXPECT_EQ(CsvLineToValues("PC,2027-01-01-10.00.10.123,7,12.345,", definitions),
              "('PC', '2027-01-01-10.00.10.123000', 7, 12.35, ''), \n");
    EXPECT_EQ(CsvLineToValues("PC,2027-01-01-10.00.10.123,,12.345,\"a,b \"\"c\"\"\"", definitions),
              "('PC', '2027-01-01-10.00.10.123000', 0, 12.35, 'a,b \"c\"'), \n");
}

TEST(HoskelRowsTest, OnlyAHeaderOfPlainNamesAndTypesIsImported)
{
    const auto Split = [](const char* text)
    {
        std::vector<CString> parts;
        for (const QString& part : QString(text).split(','))
            parts.push_back(CString(part));
        return parts;
    };
    EXPECT_TRUE(IsPlainColumnHeader(kSnapshotColumns, Split(kSnapshotTableColumns), kSnapshotKeys));
    EXPECT_TRUE(IsPlainColumnHeader(kDetailColumns, Split(kDetailTableColumns), kDetailKeys));
    const struct
    {
        const char* columns;
        const char* definitions;
        const char* keys;
    } refused[] = {
        {"A, B); DROP TABLE QGPL/X; --", "A INT, B INT", "A"},
        {"A, B", "A INT, B INT)); DROP TABLE QGPL/X; CREATE TABLE QGPL/Y (C INT", "A"},
        {"A, B", "A INT, B INT", "A)); DELETE FROM QGPL/X; --"},
        {"A, 'B'", "A INT, B INT", "A"},
        {"A", "A", "A"},
        {"", "A INT", "A"},
        {"A", "", "A"},
    };
    for (const auto& header : refused)
        EXPECT_FALSE(IsPlainColumnHeader(header.columns, Split(header.definitions), header.keys))
            << header.columns << " | " << header.definitions << " | " << header.keys;
}

TEST(HoskelTest, OnlyAnElevatedWatcherReadsAndWritesItsProcessOptions)
{
    CVantrelPreferences::SetInt("CollectPIDs", 1, FALSE);
    CVantrelPreferences::SetInt("SavePIDs", 1, FALSE);
    for (const bool elevated : {false, true})
    {
        SCOPED_TRACE(elevated);
        CMainFrame::SetElevatedCheck([elevated] { return elevated; });
        {
            CHoskel watcher;
            EXPECT_EQ(watcher.IsElevated(), elevated);
            EXPECT_EQ(watcher.IsCaptureMode() != FALSE, elevated) << "CollectPIDs is read when elevated only";
            // The options as the menu would leave them.
            CVantrelPreferences::SetInt("CollectPIDs", 5, FALSE);
            CVantrelPreferences::SetInt("SavePIDs", 5, FALSE);
        }
        // An elevated watcher writes its options back at its end; another leaves them alone.
        EXPECT_EQ(CVantrelPreferences::GetInt("CollectPIDs", 0), elevated ? 1 : 5);
        EXPECT_EQ(CVantrelPreferences::GetInt("SavePIDs", 0), elevated ? 1 : 5);
        CVantrelPreferences::SetInt("CollectPIDs", 1, FALSE);
        CVantrelPreferences::SetInt("SavePIDs", 1, FALSE);
    }
    CMainFrame::SetElevatedCheck(nullptr);
    CVantrelPreferences::SetInt("CollectPIDs", 0, FALSE);
    CVantrelPreferences::SetInt("SavePIDs", 0, FALSE);
}

TEST(HoskelTest, SnapshotsAreKeptOnlyWhenTheLockIsTaken)
{
    CHoskel watcher;
    double cpu = -1;
    double commit = -1;
    double disk = -1;
    ASSERT_TRUE(watcher.CalcSnapshot(cpu, commit, disk));
    EXPECT_GE(cpu, 0.0);
    EXPECT_LE(cpu, 100.0);
    EXPECT_GT(commit, 0.0);
    ASSERT_TRUE(watcher.CalcSnapshot(cpu, commit, disk));
    std::vector<HoskelSnapshotRow> rows = watcher.GetSnapshotRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_nSnapshot, 1u);
    EXPECT_EQ(rows[1].m_nSnapshot, 2u);
    EXPECT_EQ(rows[1].m_dCommitPercent, commit);
    EXPECT_EQ(rows[1].m_strTimestamp.GetLength(), 23);

    // Another thread holds the watcher's lock: no snapshot, the outputs untouched.
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread holder(
        [&]
        {
            watcher.GetLock()->Lock();
            held = true;
            while (!release)
                std::this_thread::yield();
            watcher.GetLock()->Unlock();
        });
    while (!held)
        std::this_thread::yield();
    double untouched = -5;
    EXPECT_FALSE(watcher.CalcSnapshot(untouched, untouched, untouched));
    EXPECT_EQ(untouched, -5);
    // A response time is not recorded while the lock is held either.
    watcher.SetLastRspTime("HOSTA", 700);
    release = true;
    holder.join();
    EXPECT_EQ(watcher.GetSnapshotNumber(), 2u);
    EXPECT_EQ(watcher.GetSnapshotRows().size(), 2u);
    EXPECT_EQ(watcher.GetLastRspTime("hosta"), 0);

    // Response times by lower-cased name; 0 or below is not stored.
    watcher.SetLastRspTime("HOSTA", 1501);
    watcher.SetLastRspTime("HOSTA", 0);
    EXPECT_EQ(watcher.GetLastRspTime("hosta"), 1501);
    COLORREF colour = 0;
    int size = 0;
    watcher.GetHostStatusColor("HostA", colour, size);
    EXPECT_EQ(colour, RGB(180, 60, 60));
    EXPECT_EQ(size, 14);
    EXPECT_TRUE(watcher.IsWarnLevel(false, "HOSTA"));
    EXPECT_FALSE(watcher.IsWarnLevel(false, "other"));
}

TEST(HoskelTest, TheGraphDocumentsGridHoldsTheSnapshotsCells)
{
    CCSVGraphDoc document;
    HoskelSnapshotRow row;
    row.m_strTimestamp = "2027-01-01-10.00.10.123";
    row.m_nSnapshot = 3;
    row.m_dCPUPercent = 12.5;
    row.m_dMemoryLoadPercent = 40;
    row.m_dCommitPercent = 55.5;
    row.m_dDiskBusyPercent = 3;
    document.FillSnapshotRows({row, row});
    ASSERT_EQ(document.GetRowCount(), 2);
    // The timestamp has no number, a number column no text; MEMPCT is the commit percent.
    EXPECT_EQ(document.GetCellText(1, 0), "2027-01-01-10.00.10.123");
    EXPECT_EQ(document.GetCellValue(1, 0), -1.0);
    EXPECT_EQ(document.GetCellText(1, 2), "");
    const double expected[] = {3, 12.5, 55.5, 40, 3};
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(document.GetCellValue(0, column), expected[column - 1]) << column;
    EXPECT_EQ(document.GetCellValue(-1, 1), -1.0);
    EXPECT_EQ(document.GetCellValue(0, 6), -1.0);
    EXPECT_EQ(document.GetCellText(5, 1), "");
    EXPECT_EQ(document.FindColumn("CPUPCT"), -1);
    EXPECT_EQ(document.GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER = 0)");
}

TEST(HoskelTest, TheDocumentsTitleFillsItsPlaceholders)
{
    CCSVGraphDoc document;
    document.m_strSystem = "MYPC";
    document.m_strReportName = "Workstation snapshots";
    EXPECT_EQ(document.FormatTitle("No placeholders // here"), "No placeholders // here");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, FALSE);
    EXPECT_EQ(document.FormatTitle("<system>/<report name>"), "Workstation snapshots");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);
    EXPECT_EQ(document.FormatTitle("<system>//<report name>/"), "MYPC/Workstation snapshots");
    EXPECT_EQ(document.FormatTitle("<report name> [<collection system>]: From <<MINDTETIM>> to <<MAXDTETIM>>"),
              "Workstation snapshots");
}
