// The trace collection record's dump text: its golden form, what a restore gives back,
// values that hold the line end, and restores of texts written by hand.
#include "PexColData.h"

#include <gtest/gtest.h>

namespace
{
CPexColData Fixture()
{
    CPexColData record;
    record.m_strSystemName = "SIMHOST";
    record.m_strLibraryName = "PEXLAB";
    record.m_strCollectionName = "TRACE1";
    record.m_strCollectionVRM = "750";
    record.m_strType = "0";
    record.m_strColDuration = "60 minute(s)";
    record.m_strEndPexFormat = "0";
    record.m_strEndPexFormatDesc = "PEX DB files (QAYPE*)";
    record.m_strFrestelType = "F7+";
    record.m_strTotalEvents = "3000";
    record.m_strPMCOIntervals = "10.0";
    record.m_iFolderType = 201;
    record.m_bIsServiceFile = TRUE;
    return record;
}
} // namespace

TEST(PexColDataTest, TheFixtureDumpsToItsGoldenTextAndRestoresEqual)
{
    CPexColData record = Fixture();
    const CString dump = record.DumpViewInfo();
    EXPECT_EQ(dump, CString("<m_strSystemName=SIMHOST>*;\r\n"
                            "<m_strLibraryName=PEXLAB>*;\r\n"
                            "<m_strCollectionName=TRACE1>*;\r\n"
                            "<m_strCollectionVRM=750>*;\r\n"
                            "<m_strType=0>*;\r\n"
                            "<m_strEndPexFormat=0>*;\r\n"
                            "<m_strEndPexFormatDesc=PEX DB files (QAYPE*)>*;\r\n"
                            "<m_strColDuration=60 minute(s)>*;\r\n"
                            "<m_strTotalEvents=3000>*;\r\n"
                            "<m_strPMCOIntervals=10.0>*;\r\n"
                            "<m_iFolderType=201>*;\r\n"
                            "<m_strFrestelType=F7+>*;\r\n"
                            "<m_bIsActive=0>*;\r\n<m_bIsSuspended=0>*;\r\n<m_bIsEndPexRunning=0>*;\r\n"
                            "<m_bIsCompleteButNoDataFound=0>*;\r\n<m_bIsCompleteInError=0>*;\r\n"
                            "<m_bIsEndingPrematurely=0>*;\r\n<m_bIsMessageWaitStatus=0>*;\r\n"
                            "<m_bIsServiceFile=1>*;\r\n"));
    CPexColData restored;
    ASSERT_TRUE(restored.RestoreViewInfo(dump));
    restored.m_strDumpText = record.m_strDumpText;
    EXPECT_TRUE(restored == record);
}

TEST(PexColDataTest, AValueHoldingTheLineEndOrTheEscapeMarkComesBackWhole)
{
    for (const CString& value : {CString("a>*;b"), CString(">*;"), CString("x\x1Ay"), CString("a>*;\x1A>*;")})
    {
        CPexColData record;
        record.m_strCollectionDesc = value;
        record.m_strFilterName = "F1";
        CPexColData restored;
        restored.RestoreViewInfo(record.DumpViewInfo());
        EXPECT_EQ(restored.m_strCollectionDesc, value);
        EXPECT_EQ(restored.m_strFilterName, "F1") << "the next member is not swallowed";
    }
}

TEST(PexColDataTest, RestoresOfTextsWrittenByHand)
{
    struct Case
    {
        const char* text;
        const char* endFormat;
        const char* endFormatDesc;
        const char* description;
        int active;
    };
    const Case cases[] = {
        // The equals sign keeps two names that begin alike apart.
        {"<m_strEndPexFormatDesc=Management collection object>*;\r\n", "", "Management collection object", "", 0},
        // No m_bIsActive line: 0.
        {"<m_strCollectionDesc=abc>*;\r\n", "", "", "abc", 0},
        // The first of repeated names wins.
        {"<m_strCollectionDesc=one>*;\r\n<m_strCollectionDesc=two>*;\r\n<m_bIsActive=1>*;\r\n", "", "", "one", 1},
        // An old dump without escapes: a value up to the first line end.
        {"<m_strEndPexFormat=1>*;<m_strCollectionDesc=a>b*c;d>*;\r\n", "1", "", "a>b*c;d", 0},
        // A missing line end takes the rest.
        {"<m_strCollectionDesc=unended", "", "", "unended", 0},
        {"", "", "", "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CPexColData record;
        record.m_llElapsedMicroseconds = 42;
        record.m_strFlags = "0101";
        record.m_strEndPexFormat = "stale";
        EXPECT_TRUE(record.RestoreViewInfo(c.text));
        EXPECT_EQ(record.m_strEndPexFormat, c.endFormat);
        EXPECT_EQ(record.m_strEndPexFormatDesc, c.endFormatDesc);
        EXPECT_EQ(record.m_strCollectionDesc, c.description);
        EXPECT_EQ(record.m_bIsActive, c.active);
        EXPECT_EQ(record.m_llElapsedMicroseconds, 42) << "never dumped, kept";
        EXPECT_EQ(record.m_strFlags, "0101") << "never dumped, kept";
    }
}

TEST(PexColDataTest, AnEmptyRecordDumpsItsFolderTypeAndTheEightFlagsOnly)
{
    CPexColData record;
    const CString dump = record.DumpViewInfo();
    EXPECT_EQ(dump.Left(18), "<m_iFolderType=0>*");
    int lines = 0;
    for (int at = dump.Find("\r\n"); at >= 0; at = dump.Find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 9);
    EXPECT_GE(dump.Find("<m_bIsServiceFile=0>*;"), 0);
}

TEST(PexColDataTest, TheEndOfTheTraceIsPrematureBeforeTheRequestedMinutesRanOut)
{
    struct Case
    {
        const char* start;
        const char* restart;
        const char* endStart;
        const char* duration;
        BOOL premature;
    };
    const Case cases[] = {
        {"2026-12-01-10.00.00.000000", "", "2026-12-01-10.30.00.000000", "60 minute(s)", TRUE},
        {"2026-12-01-10.00.00.000000", "", "2026-12-01-11.00.00.000000", "60 minute(s)", FALSE},
        {"2026-12-01-10.00.00.000000", "", "2026-12-01-11.10.00.000000", "60 minute(s)", FALSE},
        // The restart counts from then.
        {"2026-12-01-08.00.00.000000", "2026-12-01-10.00.00.000000", "2026-12-01-10.59.00.000000", "60 minute(s)",
         TRUE},
        {"2026-12-01-10.00.00.000000", "", "2026-12-01-12.00.00.000000", "1,440 minute(s)", TRUE},
        {"2026-12-01-10.00.00.000000", "", "", "60 minute(s)", FALSE},
        {"2026-12-01-10.00.00.000000", "", "2026-12-01-10.30.00.000000", "N/A", FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.endStart) + " " + c.duration);
        EXPECT_EQ(CPexColData::ComputeEndingPrematurely(c.start, c.restart, c.endStart, c.duration), c.premature);
    }
}
