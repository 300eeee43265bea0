// The trace collection folder without a host: the run information of a row, times, types
// and releases, its menus and whether it opens, and its record both ways.
#include "PexCollection.h"

#include "ReportDefinitionServices.h"
#include "Trace.h"
#include "TraceResourceIds.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using Row = std::map<CString, CString>;

CPexCollection::RowValue From(const Row& row)
{
    return [row](const char* column)
    {
        auto found = row.find(column);
        return found == row.end() ? CString() : found->second;
    };
}

Row TraceRow()
{
    return {{"QCFTYP", "*TRACE"},
            {"COLLDESC", "Order entry trace"},
            {"STARTTOD", "2026-12-27-10.00.00.900000"},
            {"ENDTOD", "2026-12-27-10.00.31.100000"},
            {"CALLJOB", "QZKMGVCOL ANALYST   100200"},
            {"DFN", "QTRACE1   "},
            {"EVENTS", "3000"},
            {"SYSTNAME", "SIMHOST"},
            {"QRNPGS", "4194304"},
            {"OSVRM", "V7R4M0"},
            {"DBVRM", "V7R5M0"},
            {"QRNTYP", "9105"},
            {"QRNMDL", "22A"},
            {"JOBS", "412"},
            {"QRNTTS", "1000000"},
            {"PMCO", "10000"},
            {"QRNPMULVL", "6"},
            {"FLAGS", "0111"}};
}
} // namespace

class PexCollectionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallReportDefinitions();
        InstallTrace();
    }
};

TEST_F(PexCollectionTest, ARunRowGivesTheCollectionsFacts)
{
    CPexCollection folder(nullptr, "TRACE1", "PEXLAB", "SIMHOST");
    EXPECT_EQ(folder.LoadRunInfo(From(TraceRow())), 1);
    EXPECT_EQ(folder.GetRelease(), "750");
    EXPECT_EQ(folder.GetFolderType(), CPexCollection::kDatabaseFiles);
    EXPECT_EQ(folder.m_iKind, 0);
    EXPECT_EQ(folder.m_llElapsed, 30200000) << "microseconds borrowed from the second";
    EXPECT_EQ(folder.m_llActive, 29200000);
    EXPECT_EQ(folder.m_llMemoryKB, 16777216);
    EXPECT_EQ(folder.GetPMCOText(), "10.0");
    EXPECT_EQ(folder.GetProcessorTypeText(), "F7+");
    EXPECT_EQ(folder.GetDefinitionName(), "QTRACE1");
    EXPECT_EQ(folder.GetDefinitionTypeText(), "KVD-supplied");
    EXPECT_TRUE(folder.CanOpen());
    EXPECT_EQ(folder.GetMenuId(), IDR_MENU_PEX_COLLECTION);
    EXPECT_EQ(folder.m_strTypeText, "Trace") << "string IDS_PEX_TRACE";
    EXPECT_EQ(folder.m_strFlagsText, "0111");

    Row noDatabaseRelease = TraceRow();
    noDatabaseRelease["DBVRM"] = "";
    CPexCollection other(nullptr, "TRACE1", "PEXLAB", "SIMHOST");
    other.LoadRunInfo(From(noDatabaseRelease));
    EXPECT_EQ(other.GetRelease(), "740");
}

TEST_F(PexCollectionTest, BadRunValuesReadAsZero)
{
    struct Case
    {
        const char* column;
        const char* value;
    };
    for (const Case c : {Case{"QRNPGS", "abc"}, Case{"PMCO", "x"}, Case{"JOBS", "many"}, Case{"EVENTS", ""}})
    {
        SCOPED_TRACE(c.column);
        Row row = TraceRow();
        row[c.column] = c.value;
        CPexCollection folder(nullptr, "TRACE1", "PEXLAB", "SIMHOST");
        folder.LoadRunInfo(From(row));
        const CPexColData record = folder.GetColData();
        const CString column = c.column;
        if (column == "QRNPGS")
        {
            EXPECT_EQ(record.m_strSysMemory, "0");
        }
        if (column == "PMCO")
        {
            EXPECT_EQ(record.m_strPMCOIntervals, "0.0");
        }
        if (column == "JOBS")
        {
            EXPECT_EQ(record.m_strTotalJobs, "0");
        }
        if (column == "EVENTS")
        {
            EXPECT_EQ(folder.GetMenuId(), IDR_MENU_PEX_NO_DATA) << "no events, no reports";
        }
    }
}

TEST_F(PexCollectionTest, ElapsedTimesOfStartAndEndTexts)
{
    struct Case
    {
        const char* start;
        const char* end;
        LONGLONG elapsed;
    };
    const Case cases[] = {
        {"2026-12-27-10.00.00.900000", "2026-12-27-10.00.01.100000", 200000},
        {"2026-12-27-10.00.00.000000", "2026-12-27-11.00.00.000000", 3600000000LL},
        {"2026-12-27-10.00.01.000000", "2026-12-27-10.00.00.500000", -500000},
        {"2026-12-27-10.00.00", "2026-12-27-11.00.00.000000", 0},
        {"", "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        CPexCollection folder(nullptr, "C", "L", "S");
        folder.m_strStart = c.start;
        folder.m_strEnd = c.end;
        folder.ComputeElapsedTime();
        EXPECT_EQ(folder.m_llElapsed, c.elapsed);
    }
}

TEST_F(PexCollectionTest, ReleasesTypesAndProbeCodes)
{
    struct ReleaseCase
    {
        const char* given;
        const char* release;
    };
    for (const ReleaseCase c : {ReleaseCase{"V7R5M0", "750"}, ReleaseCase{"750", "750"}, ReleaseCase{"7", "7"},
                                ReleaseCase{"abc", "abc"}})
    {
        CPexCollection folder(nullptr, "C", "L", "S");
        folder.SetRelease(c.given, "V7R5M0");
        EXPECT_EQ(folder.GetRelease(), c.release) << c.given;
    }
    struct ProbeCase
    {
        const char* probe;
        const char* release;
        const char* definitionType;
        int kind;
    };
    const ProbeCase probes[] = {{"*SFY", "750", "Gavrex-supplied *STATSFLAT", 3},
                                {"*SFY", "520", "Gavrex-supplied *STATSFLATY", 2},
                                {"*SFN", "520", "Gavrex-supplied *STATSFLATN", 3},
                                {"*SH", "750", "Gavrex-supplied *STATSHIER", 4},
                                {"*TP", "750", "Gavrex-supplied *PROFILE", 1},
                                {"MYPROBE", "750", "User-defined", 0}};
    for (const ProbeCase& c : probes)
    {
        SCOPED_TRACE(c.probe);
        CPexCollection folder(nullptr, "C", "L", "S");
        folder.SetRelease(c.release, "V7R5M0");
        folder.SetCollectionInfo(c.probe, "DFN", "", "JOB", "000", "60", "1000", "*DFT", "0", "1", "Y", "50",
                                 "*CALC", "0", "SIMHOST", "Desc", "*YES");
        EXPECT_EQ(folder.m_strDefinitionType, c.definitionType);
        EXPECT_EQ(folder.m_iKind, c.kind);
        EXPECT_EQ(folder.m_strDuration, "60 minute(s)");
        EXPECT_EQ(folder.m_strMaxData, "1000 KB");
        EXPECT_EQ(folder.m_strStandby, "*NO");
        EXPECT_EQ(folder.m_strOverwrite, "*YES");
        EXPECT_EQ(folder.m_strEndFormatDesc, "PEX DB files (QAYPE*)");
    }
    CPexCollection variant(nullptr, "C", "L", "S");
    variant.SetRelease("750", "V7R5M0");
    variant.SetCollectionInfo("*SFY", "", "", "", "", "", "", "", "", "", "", "", "", "0", "", "", "");
    EXPECT_EQ(variant.m_iFlatVariant, 1) << "the variant flag stays on a 5.3 or later release";
    EXPECT_EQ(variant.m_strDuration, "N/A");

    CPexCollection mgtcol(nullptr, "C", "L", "S");
    mgtcol.SetCollectionInfo("*PDT", "", "", "", "", "", "", "", "", "", "", "", "", "1", "", "", "");
    EXPECT_EQ(mgtcol.GetFolderType(), CPexCollection::kServiceFile);
    EXPECT_EQ(mgtcol.m_strStatus, "Ready for transport");
    EXPECT_FALSE(mgtcol.CanOpen());
    EXPECT_EQ(mgtcol.GetMenuId(), IDR_MENU_PEX_MGTCOL);
    EXPECT_EQ(mgtcol.GetReportVersionFilter(), " AND SQRYVER = -1 ");
    EXPECT_TRUE(mgtcol.m_strReportVersions.IsEmpty()) << "not cached";
}

TEST_F(PexCollectionTest, StatesDecideMenusAndOpening)
{
    CPexCollection times(nullptr, "C", "L", "S");
    times.m_strStatus = "kept";
    times.SetCollectionTimes("C", "2026-12-27-10.00.00.000000", "", "", "", "", "", FALSE);
    EXPECT_EQ(times.m_strStatus, "kept") << "a completed row changes nothing";
    EXPECT_TRUE(times.m_strRecordedStart.IsEmpty());
    times.SetCollectionTimes("A", "2026-12-27-10.00.00.000000", "", "", "", "", "", FALSE);
    EXPECT_EQ(times.m_strStatus, "A");

    struct Case
    {
        const char* status;
        const char* code;
        BOOL messageWait;
        UINT menu;
    };
    const Case cases[] = {{"In Progress - Events:  12", "A", FALSE, IDR_MENU_PEX_ACTIVE},
                          {"Suspended - Events:  12", "A", FALSE, IDR_MENU_PEX_SUSPENDED},
                          {"SUSPEND", "A", FALSE, IDR_MENU_PEX_ACTIVE},
                          {"In Progress", "1", FALSE, IDR_MENU_PEX_ENDING},
                          {"In Progress", "A", TRUE, IDR_MENU_PEX_ENDING}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        CPexCollection folder(nullptr, "C", "L", "S");
        folder.SetActive(TRUE);
        folder.m_strStatus = c.status;
        folder.m_strStatusCode = c.code;
        folder.m_bMessageWait = c.messageWait;
        EXPECT_EQ(folder.GetFolderType(), CPexCollection::kActive);
        EXPECT_EQ(folder.GetMenuId(), c.menu);
        EXPECT_FALSE(folder.CanOpen());
    }
    CPexCollection failed(nullptr, "C", "L", "S");
    failed.m_llEvents = 10;
    failed.m_strStatusCode = "E";
    EXPECT_FALSE(failed.CanOpen());
    EXPECT_EQ(failed.GetMenuId(), IDR_MENU_PEX_NO_DATA);
    EXPECT_EQ(failed.GetReportVersionFilter(), " AND SQRYVER = -1 ");

    CPexCollection sanitised(nullptr, "C", "L", "S");
    Row row = TraceRow();
    row["SYSTNAME"] = "sy#lpar1";
    row["FLAGS"] = "0111";
    sanitised.LoadRunInfo(From(row));
    sanitised.RefreshStatusFlags(row["FLAGS"]);
    EXPECT_EQ(sanitised.GetFolderType(), CPexCollection::kSanitised);
    EXPECT_GE(sanitised.m_strStatus.Find("SANITIZED - "), 0) << sanitised.m_strStatus.ToStdString();
}

TEST_F(PexCollectionTest, TheRecordMadeByTheFolderSetsAFolderThatMakesTheSameRecord)
{
    CPexCollection folder(nullptr, "TRACE1", "PEXLAB", "SIMHOST");
    folder.LoadRunInfo(From(TraceRow()));
    folder.SetCollectionInfo("*PDT", "DFN", "FLT", "QZKMGVCOL ANALYST   100200", "0100", "60", "1000", "*DFT", "0",
                             "1", "Y", "50", "*CALC", "0", "SIMHOST", "Order entry trace", "*YES");
    folder.SetCollectionTimes("A", "2026-12-27-10.00.00.000000", "", "", "", "2026-12-27-10.20.00.000000", "", FALSE);
    const CPexColData record = folder.GetColData();
    EXPECT_EQ(record.m_strCollectionVRM, "750");
    EXPECT_EQ(record.m_iFolderType, 201);
    EXPECT_EQ(record.m_llElapsedMicroseconds, 30200000);
    EXPECT_TRUE(record.m_bIsEndingPrematurely) << "ended after 20 of 60 minutes";
    EXPECT_EQ(record.m_strDefinitionType, "Gavrex-supplied *DISK with additional events");
    CPexCollection copy(nullptr, CString(), CString(), CString());
    copy.SetFromColData(record);
    EXPECT_TRUE(copy.GetColData() == record);
}
