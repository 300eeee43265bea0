// The rules of the collection kinds' graph views and of a graph's capture.
#include "GraphCollectionSheet.h"
#include "TraceCallStack.h"
#include "VantrelCSVGraphView.h"
#include "VantrelSRGraphView.h"

#include <gtest/gtest.h>

#include <string>

TEST(GraphDerivedViews, TheWaitBucketOfASeriesComesFromItsName)
{
    struct Case
    {
        const char* name;
        const char* current;
        const char* bucket;
    };
    const Case cases[] = {
        {"JBVPDLY_SEC", "9", "01"}, {"WAIT01E", "9", "01"},  {"BKT_01T", "9", "01T"}, {"BKT_02A", "", "02A"},
        {"BKT_02D", "", "02D"},     {"WAITB07", "", "7"},    {"WAITB32", "", "32"},   {"WAITB01", "", "1"},
        {"WAITB33", "5", "5"},      {"WAITB00", "5", "5"},   {"W07", "5", "5"},       {"CPUSEC", "5", "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaitBucketOfSeries(c.name, c.current), c.bucket) << c.name;
}

TEST(GraphDerivedViews, AFixedRangeStartsAtItsIntervalCountedFromTheFirst)
{
    struct Case
    {
        int fixedStart;
        int startingInterval;
        int firstRowInterval;
        int record;
    };
    const Case cases[] = {
        {12, 5, 0, 8},  // the starting interval counts
        {12, 1, 3, 10}, // a starting interval of 1: the first row's
        {12, 0, 3, 10},
        {2, 5, 0, 1}, // before the first interval: the first record
        {5, 5, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedRangeStartRecord(c.fixedStart, c.startingInterval, c.firstRowInterval), c.record)
            << c.fixedStart << " " << c.startingInterval << " " << c.firstRowInterval;
}

TEST(GraphDerivedViews, TheCapturesZoomFollowsTheWindowsWidthUpToFullHd)
{
    EXPECT_EQ(GraphCaptureZoomText(1300), "50");
    EXPECT_EQ(GraphCaptureZoomText(1920), "34");
    EXPECT_EQ(GraphCaptureZoomText(3840), "34");
    EXPECT_EQ(GraphCaptureZoomText(0), "0");
    EXPECT_EQ(GraphCaptureZoomText(-5), "0");
}

TEST(GraphDerivedViews, AGraphImageIsWrittenAtTheChosenNameWithJpgOnlyWhenItHasNoExtension)
{
    EXPECT_EQ(GraphImageFilePath("/tmp/out/cpu.jpg"), "/tmp/out/cpu.jpg");
    EXPECT_EQ(GraphImageFilePath("/tmp/out/cpu"), "/tmp/out/cpu.jpg");
    EXPECT_EQ(GraphImageFilePath("/tmp/out/cpu.JPG"), "/tmp/out/cpu.JPG");
    EXPECT_EQ(GraphImageFilePath("/tmp/v1.2/cpu"), "/tmp/v1.2/cpu.jpg");
}

TEST(GraphDerivedViews, ATraceSeriesNamesItsEventTypeAndSubtype)
{
    struct Case
    {
        const char* name;
        const char* type;
        const char* subtype;
    };
    const Case cases[] = {
        {"EVT_DSKIO_READ", "DSKIO", "READ"},
        {"EVT_JOB", "JOB", "OLDSUB"}, // no subtype in the name: the last one stays
        {"EVT_PGM_ENTRY_2", "PGM", "ENTRY_2"},
        {"CPUSEC", "OLDTYPE", "OLDSUB"}, // not an event series
        {"EVTJOB", "OLDTYPE", "OLDSUB"},
    };
    for (const Case& c : cases)
    {
        CString type = "OLDTYPE";
        CString subtype = "OLDSUB";
        SplitEventSeries(c.name, type, subtype);
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(subtype, c.subtype) << c.name;
    }
}

TEST(GraphDerivedViews, ARowHasACallStackByItsStackRecordOrElseItsRecordNumber)
{
    struct Case
    {
        const char* iad;
        const char* qrecn;
        BOOL stack;
        const char* record;
    };
    const Case cases[] = {
        {"", "12345", TRUE, "12345"}, {"77", "5", TRUE, "77"}, {"0", "12345", FALSE, "12345"},
        {"", "0", FALSE, "0"},        {"", "", FALSE, ""},     {" 9 ", "3", TRUE, "9"},
    };
    for (const Case& c : cases)
    {
        CString record = "stale";
        EXPECT_EQ(StackRecordOfRow(c.iad, c.qrecn, record), c.stack) << c.iad << "/" << c.qrecn;
        EXPECT_EQ(record, c.record) << c.iad << "/" << c.qrecn;
    }
}

TEST(GraphDerivedViews, AFlyoverAsksTheHostOnlyForARowWithAStackRecordAndARecordNumber)
{
    const char* cases[][3] = {
        {"1", "12345", "12345"}, {"77", " 5 ", "5"}, {"0", "12345", ""}, {"", "12345", ""},
        {"X", "12345", ""},      {"1", "", ""},      {"000", "9", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlyoverStackRecord(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST(GraphDerivedViews, TheCallStackCommandTakesOnlyHostNamesAndDigits)
{
    EXPECT_EQ(TraceCallStackCommand("TRACE1", "PEXLAB", "12345"),
              "QZKMGUI/RTVSTKDTA WCHMBR(TRACE1) WCHLIB(PEXLAB) MODTYPE(GV) RCOUNT(0000012345) ");
    EXPECT_EQ(TraceCallStackCommand("TRACE1", "PEXLAB", " 7 "),
              "QZKMGUI/RTVSTKDTA WCHMBR(TRACE1) WCHLIB(PEXLAB) MODTYPE(GV) RCOUNT(0000000007) ");
    EXPECT_EQ(TraceCallStackCommand("$COL#1", "LIB_2", "1234567890"),
              "QZKMGUI/RTVSTKDTA WCHMBR($COL#1) WCHLIB(LIB_2) MODTYPE(GV) RCOUNT(1234567890) ");
    const char* refused[][3] = {
        {"TRACE1) CMD(DLTLIB", "PEXLAB", "1"}, {"TRACE1", "PEX LAB", "1"}, {"TRACE1", "ABCDEFGHIJK", "1"},
        {"", "PEXLAB", "1"},                   {"TRACE1", "PEXLAB", "12a"}, {"TRACE1", "PEXLAB", ""},
        {"TRACE1", "PEXLAB", "12345678901"},   {"1TRACE", "PEXLAB", "1"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(TraceCallStackCommand(c[0], c[1], c[2]), "") << c[0] << " " << c[1] << " " << c[2];
}

TEST(GraphDerivedViews, TheCallStackLinesLeaveOutQsysCutAt90AndEndAtLevelZero)
{
    const CString longProcedure(std::string(120, 'p').c_str());
    const std::vector<TraceStackEntry> entries = {
        {"001", "QCMD", "QCMD", "main", "QSYS"},
        {"002", "ORDENTRY", "ORDENTRY", "take_order", "APPLIB"},
        {"003", "LICPGM", "LICMOD", "run", ""},
        {"004", "PRICING", "RULES", longProcedure, "APPLIB"},
        {"000", "AFTER", "END", "never", "APPLIB"},
        {"005", "NOT", "SHOWN", "either", "APPLIB"},
    };
    const CString fourth = CString("004  APPLIB/PRICING::RULES::") + longProcedure;
    EXPECT_EQ(TraceCallStackText(entries), "\r\n001  QCMD::QCMD::main\r\n002  APPLIB/ORDENTRY::ORDENTRY::take_order\r\n"
                                           "003  LICPGM::LICMOD::run\r\n" +
                                               fourth.Left(90) + "\r\n");
    EXPECT_EQ(TraceCallStackText({}), "\r\n");
}

TEST(GraphDerivedViews, TheCallStackSpaceIsReadByItsCountUnlessItsHeaderHoldsAMessage)
{
    std::string header(128, ' ');
    std::string entries(2 * 384, ' ');
    auto put = [](std::string& bytes, size_t at, const std::string& text) { bytes.replace(at, text.size(), text); };
    put(header, 0, "002");
    put(entries, 0, "001");
    put(entries, 6, "QCMD");
    put(entries, 16, "QCMDMOD");
    put(entries, 38, "main");
    put(entries, 326, "QSYS");
    put(entries, 384 + 0, "002");
    put(entries, 384 + 6, "ORDENTRY");
    put(entries, 384 + 16, "ORDMOD");
    put(entries, 384 + 38, "take_order");
    put(entries, 384 + 326, "APPLIB");
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const BYTE*>(text.data()); };
    const std::vector<TraceStackEntry> read =
        ReadTraceStackEntries(bytes(header), bytes(entries), static_cast<int>(entries.size()));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].level, "002");
    EXPECT_EQ(read[1].program, "ORDENTRY");
    EXPECT_EQ(read[1].module, "ORDMOD");
    EXPECT_EQ(read[1].procedure, "take_order");
    EXPECT_EQ(read[1].library, "APPLIB");
    EXPECT_EQ(TraceCallStackText(read), "\r\n001  QCMD::QCMDMOD::main\r\n002  APPLIB/ORDENTRY::ORDMOD::take_order\r\n");
    // A count beyond what was read takes only the entries there.
    put(header, 0, "009");
    EXPECT_EQ(ReadTraceStackEntries(bytes(header), bytes(entries), 384).size(), 1u);
    // The host's message, or no count, leaves the stack out.
    put(header, 60, "No call stack for record 7");
    EXPECT_TRUE(ReadTraceStackEntries(bytes(header), bytes(entries), 768).empty());
    std::string empty(128, ' ');
    put(empty, 0, "000");
    EXPECT_TRUE(ReadTraceStackEntries(bytes(empty), bytes(entries), 768).empty());
}

TEST(GraphDerivedViews, ACSVGraphsXLabelIsTrimmedPaddedWithinItsLimitAndCutBeyondIt)
{
    struct Case
    {
        const char* label;
        bool horizontal;
        bool show;
        const char* drawn;
    };
    const Case cases[] = {
        {"  Monday", false, true, "   Monday"},
        {"  Monday", true, true, "   Monday"},
        {"abcdefgh ijk", false, true, "abcdefgh"}, // vertical limit 9: cut, then trailing blanks go
        {"abcdefgh ijk", true, true, "   abcdefgh ijk"}, // horizontal limit 20
        {"Monday", false, false, ""},
        {"", false, true, "   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVantrelCSVGraphView::AxisLabelText(c.label, c.horizontal, c.show, 20, 9), c.drawn) << c.label;
}
