// The watcher's per-process run as pure logic: rows from two readings of each process, the
// users' shares, the summary and "CPU details" texts, the status files' freshness and the
// detail graphs' rows.
#include "HoskelDetails.h"
#include "HoskelRows.h"

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

namespace
{
// A reading with the CPU time in 100 ns units and the bytes read.
ProcessReading Reading(DWORD pid, ULONGLONG created, ULONGLONG cpu, ULONGLONG readBytes = 0,
                       const char* user = "PC1\\ann", const char* application = "app")
{
    ProcessReading reading;
    reading.pid = pid;
    reading.creationTime = created;
    reading.cpuTime100ns = cpu;
    reading.readBytes = readBytes;
    reading.ioRead = true;
    reading.user = user;
    reading.application = application;
    return reading;
}

hoskel::DetailRun DetailRunNumber(unsigned int number)
{
    hoskel::DetailRun run;
    run.timestamp = "2027-01-01-10.00.00.000";
    run.runNumber = number;
    // 100 seconds on one processor: 1 percent is 10,000,000 units of 100 ns.
    run.seconds = 100;
    run.processors = 1;
    run.pcName = "PC1";
    return run;
}

HoskelDetailRow Row(const char* user, const char* application, double percent, unsigned int pid = 1)
{
    HoskelDetailRow row;
    row.m_strUser = user;
    row.m_strApplication = application;
    row.m_dCPUPercent = percent;
    row.m_nPID = pid;
    return row;
}
} // namespace

TEST(HoskelDetailsTest, AProcessGivesARowFromItsSecondReadingWhenItKeptBusy)
{
    std::map<DWORD, HoskelProcessSample> samples;
    std::vector<HoskelDetailRow> rows;
    std::map<CString, double> totals;
    // pid 0 is never measured.
    hoskel::MeasureProcesses(DetailRunNumber(1),
                             {Reading(0, 1, 0), Reading(10, 1, 0), Reading(11, 1, 0), Reading(12, 1, 0, 0),
                              Reading(13, 1, 0, 0), Reading(14, 5, 100000000)},
                             samples, rows, totals);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(samples.count(0), 0u);

    // 10: 2 percent; 11: 0.005 percent and 70,000 bytes read; 12: 0.005 percent and exactly
    // 65,536 bytes; 13: a new process on a reused id; 14: its CPU time went down.
    hoskel::MeasureProcesses(DetailRunNumber(2),
                             {Reading(10, 1, 20000000), Reading(11, 1, 50000, 70000), Reading(12, 1, 50000, 65536),
                              Reading(13, 2, 90000000), Reading(14, 5, 100), Reading(15, 1, 90000000)},
                             samples, rows, totals);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_nPID, 10u);
    EXPECT_DOUBLE_EQ(rows[0].m_dCPUPercent, 2.0);
    EXPECT_DOUBLE_EQ(rows[0].m_dCPUSeconds, 2.0);
    EXPECT_EQ(rows[0].m_nInterval, 2u);
    // The PC's name leaves the user name.
    EXPECT_EQ(rows[0].m_strUser, "\\ann");
    EXPECT_EQ(rows[1].m_nPID, 11u);
    EXPECT_EQ(rows[1].m_nReadBytes, 70000);
    EXPECT_DOUBLE_EQ(totals["\\ann"], 2.005);
    // The reused id's sample is the new process's, so its next run measures it.
    EXPECT_EQ(samples[13].m_nCreationTime, 2u);
    EXPECT_EQ(samples[15].m_nCPUTime, 90000000u);
}

TEST(HoskelDetailsTest, TheSummaryAndTheDetailsNameEachUsersBusyProcesses)
{
    const std::vector<HoskelDetailRow> rows = {Row("bob", "a", 30, 1),  Row("bob", "b", 20, 2),
                                               Row("bob", "c", 10, 3),  Row("bob", "d", 5, 4),
                                               Row("ann", "e", 0.5, 5), Row("root", "f", 120, 6)};
    const std::vector<HoskelUserShare> shares = hoskel::UserShares({{"bob", 65}, {"ann", 0.5}, {"root", 120}});
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_EQ(shares[0].m_strUser, "root");
    // Four busy names and "..." even without a fifth; 100 percent or more and under 1 percent stay out.
    EXPECT_EQ(hoskel::StatusSummary(shares, rows), "bob 65.00% (a b c d ...) ");
    EXPECT_EQ(hoskel::StatusSummary(hoskel::UserShares({{"ann", 2}}), {Row("ann", "e", 0.5)}), "ann 2.00% ");

    // One process line per user, none of 100 percent or more; the remainder of the last
    // processor reading goes to the inaccessible processes.
    EXPECT_EQ(hoskel::CPUDetails(hoskel::UserShares({{"bob", 65}, {"ann", 0.5}}), rows, 80, 3),
              "CPU details: \n  Inaccessible (3 PIDs) 14.50%\nbob 65.00%\n  [1]a 30.00%\nann 0.50%\n  [5]e 0.50%\n");
    EXPECT_EQ(hoskel::CPUDetails(hoskel::UserShares({{"root", 120}}), rows, 50, 0), "CPU details: \nroot 120.00%\n");
    EXPECT_EQ(hoskel::CPUDetails({}, rows, 50, 3), "");
}

TEST(HoskelDetailsTest, ARunMeasuresOverOneToAHundredAndTwentySeconds)
{
    const struct
    {
        ULONGLONG last;
        ULONGLONG now;
        double seconds;
    } cases[] = {
        {0, 5000, 60},        // the first run
        {10000, 70000, 60},   // a minute
        {10000, 130999, 120}, // whole seconds only
        {10000, 131000, 0},   // 121 seconds: the timer stalled
        {10000, 10999, 0},    // under a second
        {10000, 10000 + 1000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hoskel::DetailIntervalSeconds(c.last, c.now), c.seconds) << c.last << " " << c.now;
}

TEST(HoskelDetailsTest, AStatusIsFreshForTwoMinutes)
{
    const auto stamp = [](qint64 secondsAgo)
    { return CString(QDateTime::currentDateTime().addSecs(-secondsAgo).toString("yyyy-MM-dd-HH.mm.ss.zzz")); };
    const struct
    {
        CString text;
        bool fresh;
    } cases[] = {
        {stamp(5), true},
        {stamp(110), true},
        {stamp(130), false},
        {stamp(-60), false},
        {stamp(5) + "x", false},
        {"garbage", false},
        {"2027-13-45-99.99.99.999", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hoskel::IsStatusFresh(c.text), c.fresh) << c.text.GetString();
}

TEST(HoskelDetailsTest, TheApplicationsGraphAveragesEachApplicationsRowsLargestFirst)
{
    const std::vector<HoskelDetailRow> rows = {Row("ann", "x", 4), Row("bob", "y", 1), Row("ann", "x", 2),
                                               Row("ann", "y", 3), Row("bob", "z", 2.5)};
    const std::vector<hoskel::DetailGraphRow> byApp = hoskel::AggregateDetailsByApp(rows);
    ASSERT_EQ(byApp.size(), 3u);
    EXPECT_EQ(byApp[0].label, "x");
    EXPECT_EQ(byApp[0].count, 2);
    EXPECT_DOUBLE_EQ(byApp[0].sum, 6.0);
    EXPECT_DOUBLE_EQ(byApp[0].average, 3.0);
    EXPECT_EQ(byApp[1].label, "z");
    EXPECT_EQ(byApp[2].label, "y");
    EXPECT_DOUBLE_EQ(byApp[2].average, 2.0);
    EXPECT_TRUE(hoskel::AggregateDetailsByApp({}).empty());
}

TEST(HoskelDetailsTest, ADetailRowWritesItsLineAndItsQuotedValues)
{
    HoskelDetailRow row = Row("o'neil", "app", 1.5, 77);
    row.m_strTimestamp = "2027-01-01-10.00.00.000";
    row.m_nInterval = 3;
    row.m_nReadBytes = 9;
    EXPECT_EQ(hoskel::DetailDataLine("PC1", row),
              "PC1,2027-01-01-10.00.00.000,3,77,0,0,0,app,o'neil,1.50,0.00,0,9,0,0,0,0,0,0,0,0,0\n");
    EXPECT_EQ(hoskel::DetailValuesRow("PC1", row),
              "('PC1','2027-01-01-10.00.00.000000',3,77,0,0,0,'app','o''neil',1.50,0.00,0,9,0,0,0,0,0,0,0,0,0)");
}

// A name holding a comma or a double quote, and an empty user, read back whole from the line
// the cache file gets: every column keeps its value.
TEST(HoskelDetailsTest, ADetailLineOfAnyNamesReadsBackValueForValue)
{
    const std::vector<CString> definitions = [] {
        std::vector<CString> list;
        for (const QString& part : QString(hoskel::kDetailTableColumns).split(','))
            list.emplace_back(part.trimmed());
        return list;
    }();
    for (const char* application : {"a,b \"c\"", "\"", "plain", "it's, \"x\""})
    {
        HoskelDetailRow row = Row("", application, 2.5, 12);
        row.m_strTimestamp = "2027-01-01-10.00.00.000";
        CString line = hoskel::DetailDataLine("PC1", row);
        line.TrimRight("\n");
        const CString values = hoskel::CsvLineToValues(line, definitions);
        ASSERT_FALSE(values.IsEmpty()) << line.GetString();
        EXPECT_TRUE(values.Q().contains("'" + hoskel::SqlText(application).Q() + "', ''"))
            << line.GetString() << " gave " << values.GetString();
    }
}
