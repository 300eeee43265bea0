// The collection folder and the collection-library folder: identity, releases, age,
// run values, flags, grouping, bookmark texts and the library's collection walks.
#include "CoreTestSupport.h"
#include "FolderCollection.h"
#include "FolderCollectionFlags.h"
#include "FolderLib.h"
#include "FolderMakers.h"
#include "FolderTestSupport.h"
#include "HostTimestamps.h"
#include "ReportCatalogEntry.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

namespace
{
class PlainCollection : public CFolderCollection
{
public:
    using CFolderCollection::CFolderCollection;
    BOOL BuildList() override { return TRUE; }
};

class PlainLib : public CFolderLib
{
public:
    using CFolderLib::CFolderLib;
    BOOL BuildCollections() override { return TRUE; }
};

// A parent whose children's list has the columns the collection and library setters name.
std::unique_ptr<TestFolder> MakeListParent()
{
    auto parent = std::make_unique<TestFolder>(nullptr, "SYS1", 5, "Parent");
    parent->SetComponentType(kSessionHistory, CString());
    for (const char* column : {"SYSTNAME", "SRLNBR", "OSVRM", "DBVRM", "STATUS", "ENDRSN", "CALLJOB", "STARTTOD",
                               "ENDTOD", "COLLDESC", "COLLSIZE", "DESC", "OWNER", "CREATEDBY", "ASP", "COLCOUNT",
                               "TYPES", "SYSNAME", "SYSOSVRM", "STARTTIME", "ENDTIME", "COLDESC", "ANALYSES",
                               "LIBSTATUS", "AGE"})
        parent->m_classFields.emplace_back(column, column, FALSE, CString(), TRUE);
    return parent;
}

CString DaysAgo(int days)
{
    return FormatHostTimestamp(std::time(nullptr) - static_cast<std::time_t>(days) * 86400, true, true);
}

class CollectionFolderTest : public CoreTest
{
protected:
    std::unique_ptr<TestFolder> m_parent = MakeListParent();
};
} // namespace

TEST_F(CollectionFolderTest, CollectionArgumentGivesDisplayedValueAndTrimmedUpperName)
{
    const struct
    {
        const char* argument;
        const char* value;
        const char* name;
    } cases[] = {{"QPFRDATA/ q123 ", " q123 ", "Q123"}, {"A/B/c", "B/c", "B/C"}, {"q1", "q1", "Q1"}};
    for (const auto& c : cases)
    {
        PlainCollection collection(m_parent.get(), "QPFRDATA", c.argument);
        EXPECT_EQ(collection.GetValue(0), c.value) << c.argument;
        EXPECT_EQ(collection.m_strCollectionName, c.name) << c.argument;
        EXPECT_EQ(collection.m_strCategory, "SUM");
        EXPECT_EQ(collection.m_strDescriptionColumn, "COLLDESC");
        EXPECT_TRUE(collection.m_bAnalysesAllowed);
        EXPECT_EQ(collection.m_strTimeRangeGroup, "Collected interval size");
    }
}

TEST_F(CollectionFolderTest, ReleaseLevelsAndConvertedWarning)
{
    const struct
    {
        const char* data;
        const char* createdOn;
        const char* vrm;
        const char* vrmText;
        const char* createdVrm;
        const char* dbvrm;
        const char* osvrm;
        bool converted;
    } cases[] = {
        {"V7R5M0", "", "750", "V7R5M0", "750", "7.5", "7.5", false},
        {"750", "740", "750", "V7R5M0", "740", "7.5", "7.4", true},
        {"7500", "", "", "", "", "", "", false}, // a four-digit release above 610 changes nothing
        {"", "", "", "", "", "", "", false},
        {"abc", "", "abc", "VaRbMc", "abc", "a.b", "a.b", false},
        {"V7R5", "", "V7R5", "VVR7MR", "V7R5", "V.7", "V.7", false},
    };
    for (const auto& c : cases)
    {
        PlainCollection collection(m_parent.get(), "LIB", "Q1");
        collection.SetReleaseLevels(c.data, c.createdOn);
        EXPECT_EQ(collection.m_strVRM, c.vrm) << c.data;
        EXPECT_EQ(collection.m_strVRMText, c.vrmText) << c.data;
        EXPECT_EQ(collection.m_strCreatedOnVRM, c.createdVrm) << c.data;
        EXPECT_EQ(collection.GetValueByName("DBVRM"), c.dbvrm) << c.data;
        EXPECT_EQ(collection.GetValueByName("OSVRM"), c.osvrm) << c.data;
        EXPECT_EQ(collection.m_bConverted, c.converted) << c.data;
        EXPECT_EQ(collection.GetValueByName("STATUS"), c.converted ? "WARNING: CONVERTED DATA - " : "") << c.data;
    }
}

TEST_F(CollectionFolderTest, AgeAgainstMonthsOld)
{
    const struct
    {
        const char* monthsOld;
        CString end;
        bool old;
    } cases[] = {{"12", DaysAgo(359), false}, {"12", DaysAgo(361), true},  {"12", "2020-01-01-00.00", false},
                 {"12", CString(), false},    {"0", CString(), true},      {"0.5", DaysAgo(16), true},
                 {"0.5", DaysAgo(14), false}};
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetString("MonthsOld", c.monthsOld, FALSE);
        PlainCollection collection(m_parent.get(), "LIB", "Q1");
        collection.SetCollectionEnd(c.end);
        EXPECT_EQ(collection.m_bOld, c.old) << c.monthsOld << " " << c.end;

        LibraryListEntry row("QPFRDATA");
        row.m_strTexts[10] = c.end;
        PlainLib library(m_parent.get(), row);
        EXPECT_EQ(library.m_bOld, c.old) << c.monthsOld << " " << c.end;
        EXPECT_EQ(library.GetFolderType(), c.old ? 105 : 48);
        EXPECT_EQ(library.GetColumnSetVersion(), "48_2024_10_10");
    }
}

TEST_F(CollectionFolderTest, LibraryAgeAgainstOneClockReadingAtTheCutOff)
{
    // 12 months are 360 days: the cut-off of this clock is 2025-07-05 12:00.
    const CString now = "2026-06-30-12.00.00.000";
    const struct
    {
        CString end;
        bool old;
    } cases[] = {{"2025-07-05-12.00.00.000000", true},  {"2025-07-05-12.00.00.000001", false},
                 {"2025-07-05-12.00.00.000", true},     {"2025-07-05-11.59.59.999999", true},
                 {"2025-07-06-00.00.00.000000", false}, {"2025-13-05-12.00.00.000000", true},
                 {"2025-07-05-12.00", false},           {CString(), false},
                 {"2027-01-01-00.00.00.000000", false}};
    CVantrelPreferences::SetString("MonthsOld", "12", FALSE);
    const double cutOffMicros = 12 * 2592000.0 * 1000000.0;
    const CFolderLib::Fill fill(now);
    for (const auto& c : cases)
    {
        LibraryListEntry row("QPFRDATA");
        row.m_strTexts[10] = c.end;
        PlainLib library(m_parent.get(), row);
        EXPECT_EQ(library.m_bOld, c.old) << c.end;
        // The same answer as measuring the end against that time directly.
        EXPECT_EQ(library.m_bOld, static_cast<double>(TimestampDiffMicroseconds(c.end, now)) >= cutOffMicros)
            << c.end;
    }
}

TEST_F(CollectionFolderTest, LibraryAgeFollowsTheClockOfItsFill)
{
    CVantrelPreferences::SetString("MonthsOld", "12", FALSE);
    LibraryListEntry row("QPFRDATA");
    row.m_strTexts[10] = "2020-01-01-00.00.00.000000";
    {
        const CFolderLib::Fill fill("2020-06-01-00.00.00.000");
        {
            const CFolderLib::Fill later("2021-06-01-00.00.00.000");
            EXPECT_TRUE(PlainLib(m_parent.get(), row).m_bOld);
        }
        // The inner fill's end brings the outer one's time back.
        EXPECT_FALSE(PlainLib(m_parent.get(), row).m_bOld);
    }
    // Without a fill the clock is read for the folder.
    EXPECT_TRUE(PlainLib(m_parent.get(), row).m_bOld);
}

TEST_F(CollectionFolderTest, RunValuesFormatJobSizeAndDescription)
{
    const struct
    {
        CString job;
        const char* shown;
        const char* description;
        const char* shownDescription;
    } cases[] = {
        {"QPMASERV  QSYS      123456", "Qpmaserv / Qsys / 123456", "*BLANK", ""},
        {"QPMASERV  QSYS      12345", "QPMASERV  QSYS      12345", "Daily", "Daily"},
        {"QPMASERV  QSYS      1234567", "QPMASERV  QSYS      1234567", "", ""},
    };
    for (const auto& c : cases)
    {
        PlainCollection collection(m_parent.get(), "LIB", "Q1");
        collection.SetRunValues("*TIME", "2024-01-01-00.00.00.000000", "2024-01-01-01.00.00.000000", c.job, "2,048",
                                c.description, "ignored", "SYSA", "10ABCDE");
        EXPECT_EQ(collection.GetValueByName("CALLJOB"), c.shown);
        EXPECT_EQ(collection.GetValueByName("COLLDESC"), c.shownDescription);
        EXPECT_EQ(collection.GetValueByName("COLLSIZE"), "2.00");
        EXPECT_EQ(collection.GetValueByName("ENDRSN"), "*TIME");
        EXPECT_EQ(collection.GetValueByName("STARTTOD"), "2024-01-01-00.00.00.000000");
        EXPECT_EQ(collection.GetValueByName("SYSTNAME"), "SYSA");
        EXPECT_EQ(collection.GetValueByName("SRLNBR"), "10ABCDE");
        EXPECT_EQ(collection.m_strCollectionSystem, "SYSA");
        EXPECT_TRUE(collection.m_bOld); // ended in 2024, over twelve months ago
    }
}

TEST_F(CollectionFolderTest, TimeRangeGroupingSetsDefinitionRows)
{
    const struct
    {
        int grouping;
        int rows;
        int expected;
    } cases[] = {{8, 100, 61}, {8, 50, 50}, {0, 100, 100}, {18, 100, 100}, {19, 100, 100}, {13, 3, 2}, {-1, 7, 7}};
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetInt("VKTimeRangeGroupBy", c.grouping, FALSE);
        PlainCollection collection(m_parent.get(), "LIB", "Q1");
        collection.SetCollectionStart("2024-01-01-00.00.00.000000");
        collection.SetCollectionEnd("2024-01-01-01.00.00.000000");
        CVantrelQueryDefinition definition;
        definition.SetNumberOfRows(-5);
        collection.ApplyTimeRangeGrouping(c.rows, &definition);
        EXPECT_EQ(definition.m_iNumberOfRows, c.expected) << c.grouping << " " << c.rows;
    }
}

TEST_F(CollectionFolderTest, FlagsRefreshCopyAndWarnings)
{
    PlainCollection collection(m_parent.get(), "LIB", "R1");
    collection.RefreshFlags("1");
    EXPECT_EQ(collection.m_strFlagsText.GetLength(), 256);
    const CString longFlags(QChar('1'), 300);
    collection.RefreshFlags(longFlags);
    EXPECT_EQ(collection.m_strFlagsText, longFlags);

    auto* flags = new CFolderCollectionFlags();
    collection.SetFlagsObject(flags);
    flags->m_bSummarized = TRUE;
    flags->m_bSanitized = TRUE;
    flags->m_bReady = TRUE;
    collection.RefreshFlags("0");
    EXPECT_EQ(flags->m_strFlags.GetLength(), 256);
    EXPECT_EQ(flags->m_strCollectionName, "R1");
    EXPECT_TRUE(flags->m_bNameStartsWithR);
    EXPECT_TRUE(collection.IsSummarized());
    EXPECT_TRUE(collection.m_bSanitized);
    EXPECT_TRUE(collection.m_bAnalysesAllowed);
    collection.SetActive(true);
    collection.RefreshFlags("0");
    EXPECT_FALSE(collection.m_bAnalysesAllowed);

    // The copy holds no flags object, yet reports the state its source kept only there.
    collection.m_bSummarized = false;
    flags->m_bSummarized = TRUE;
    PlainCollection copy(collection);
    EXPECT_EQ(copy.GetFlags(), nullptr);
    EXPECT_TRUE(copy.IsSummarized());
    EXPECT_TRUE(copy.m_bSanitized);
    EXPECT_TRUE(copy.IsActive());
    EXPECT_FALSE(copy.CanDelete());

    CFolderCollection* destroyed = new PlainCollection(m_parent.get(), "LIB", "Q2");
    auto* owned = new CFolderCollectionFlags();
    destroyed->SetFlagsObject(owned);
    delete destroyed;
    EXPECT_FALSE(CFolderCollectionFlags::IsValidFlags(owned));

    const struct
    {
        const char* status;
        bool converted;
        bool sanitized;
    } warnings[] = {{"WARNING: CONVERTED DATA - SANITIZED", true, true}, {"SANITIZED", false, true}, {"", false, false}};
    for (const auto& w : warnings)
    {
        collection.SetValueByName("STATUS", w.status);
        const CString text = collection.GetStatusWarnings();
        const int converted = text.Find("have been converted");
        const int sanitized = text.Find("Change sensitive user data");
        EXPECT_EQ(converted >= 0, w.converted) << w.status;
        EXPECT_EQ(sanitized >= 0, w.sanitized) << w.status;
        if (w.converted && w.sanitized)
        {
            EXPECT_LT(converted, sanitized);
        }
    }
}

TEST_F(CollectionFolderTest, CatalogEntryLookupPrefersGraphs)
{
    PlainCollection collection(m_parent.get(), "LIB", "Q1");
    EXPECT_EQ(collection.FindCatalogEntry("7"), nullptr);
    CReportCatalogEntry graph;
    graph.m_iEntryTag = 7;
    CReportCatalogEntry report;
    report.m_iEntryTag = 7;
    CReportCatalogEntry other;
    other.m_iEntryTag = 8;
    CatalogEntryList graphs = {&graph};
    CatalogEntryList reports = {&other, &report};
    collection.EditExtras().m_pReportList = &reports;
    EXPECT_EQ(collection.FindCatalogEntry("7"), &report);
    collection.EditExtras().m_pGraphList = &graphs;
    EXPECT_EQ(collection.FindCatalogEntry("7"), &graph);
    EXPECT_EQ(collection.FindCatalogEntry("8"), &other);
    EXPECT_EQ(collection.FindCatalogEntry("9"), nullptr);
}

TEST_F(CollectionFolderTest, BookmarkTextsTitlesAndMessagePrefix)
{
    m_parent->SetComponentType(4, CString());
    PlainCollection collection(m_parent.get(), "QPFRDATA", "Q123000001");
    collection.m_strSystem = "SYS1";
    collection.m_strSystemName = "SYS1";
    collection.SetComponentType(4, CString());
    CString title;
    EXPECT_EQ(collection.GetViewInfo(title), "type=CFolderCollection,sys=SYS1,lib=QPFRDATA,col=Q123000001,comp=" +
                                                 collection.GetDocument().m_strComponentCode);
    EXPECT_TRUE(title.Find(" Collection - SYS1 QPFRDATA Q123000001") > 0) << title;
    EXPECT_EQ(collection.GetMessagePrefix(),
              "SYS1 (" + collection.GetDocument().m_strComponentCode + ") QPFRDATA/Q123000001 - ");
    collection.m_bSQLTable = true;
    CString tableTitle;
    EXPECT_EQ(collection.GetViewInfo(tableTitle), "");
    EXPECT_FALSE(collection.IsExplorable());
    EXPECT_TRUE(collection.OpensReport());

    LibraryListEntry row("QPFRDATA");
    PlainLib library(m_parent.get(), row);
    library.m_strSystem = "SYS1";
    library.SetComponentType(4, CString());
    CString libTitle;
    const CString code = library.GetDocument().m_strComponentCode;
    EXPECT_EQ(library.GetViewInfo(libTitle), "type=CFolderLib,sys=SYS1,lib=QPFRDATA,comp=" + code);
    EXPECT_TRUE(libTitle.Find(" Library - " + code + ", SYS1 QPFRDATA") > 0) << libTitle;
}

TEST_F(CollectionFolderTest, LibraryRowValuesAndNames)
{
    LibraryListEntry row("QPFRDATA");
    for (int field = 1; field < LibraryListEntry::kTextCount; ++field)
        row.m_strTexts[static_cast<size_t>(field)] = CString::Formatted("f%d", field + 1);
    row.m_strTexts[10] = CString();
    PlainLib library(m_parent.get(), row);
    EXPECT_EQ(library.GetValue(0), "Qpfrdata");
    EXPECT_EQ(library.GetLibraryName(), "QPFRDATA");
    EXPECT_EQ(library.m_strLibDesc, "f4");
    const struct
    {
        const char* column;
        const char* value;
    } values[] = {{"DESC", "f4"},      {"OWNER", "f5"},     {"CREATEDBY", "f17"}, {"ASP", "f19"},
                  {"COLCOUNT", "f6"},  {"TYPES", "f7"},     {"SYSNAME", "f8"},    {"SYSOSVRM", "f9"},
                  {"STARTTIME", "f10"}, {"COLDESC", "f12"}, {"STATUS", "f13"},    {"ANALYSES", "f16"},
                  {"LIBSTATUS", "f2"}, {"AGE", "f3"}};
    for (const auto& v : values)
        EXPECT_EQ(library.GetValueByName(v.column), v.value) << v.column;

    PlainLib unnamed(m_parent.get(), CString(), CString());
    EXPECT_EQ(unnamed.GetLibraryName(), "");
    EXPECT_FALSE(unnamed.m_bOld);
    EXPECT_EQ(unnamed.GetFolderType(), 48);
}

TEST_F(CollectionFolderTest, LibraryRowValuesOfOneFillUnderParentsWithOtherColumns)
{
    auto narrow = std::make_unique<TestFolder>(nullptr, "SYS1", 6, "Narrow");
    narrow->SetComponentType(kSessionHistory, CString());
    for (const char* column : {"AGE", "OWNER", "DESC"})
        narrow->m_classFields.emplace_back(column, column, FALSE, CString(), TRUE);
    LibraryListEntry row("QPFRDATA");
    row.m_strTexts[2] = "age";
    row.m_strTexts[3] = "desc";
    row.m_strTexts[4] = "owner";
    row.m_strTexts[5] = "count";
    // Both parents' column sets in the registry, found by name through its index.
    m_parent->InitFieldDefinitions();
    narrow->InitFieldDefinitions();
    ASSERT_TRUE(m_parent->m_pFieldIndex && narrow->m_pFieldIndex);
    ASSERT_NE(m_parent->m_pFieldIndex, narrow->m_pFieldIndex);

    const CFolderLib::Fill fill;
    for (TestFolder* parent : {m_parent.get(), narrow.get(), m_parent.get()})
    {
        PlainLib library(parent, row);
        EXPECT_EQ(library.GetValueByName("AGE"), "age") << parent->GetValue(0);
        EXPECT_EQ(library.GetValueByName("DESC"), "desc") << parent->GetValue(0);
        EXPECT_EQ(library.GetValueByName("OWNER"), "owner") << parent->GetValue(0);
        EXPECT_EQ(library.GetValueByName("COLCOUNT"), parent == narrow.get() ? "" : "count") << parent->GetValue(0);
    }
}

TEST_F(CollectionFolderTest, LibraryCollectionWalksAndSort)
{
    PlainLib library(m_parent.get(), LibraryListEntry("QPFRDATA"));
    EXPECT_EQ(library.GetLastEndTime(), "");
    EXPECT_TRUE(library.BuildCollectionNameList()->empty());
    library.BuildList();
    EXPECT_EQ(library.m_strSortColumn, "STARTTOD");
    EXPECT_FALSE(library.IsSortAscending());

    auto* first = new PlainCollection(&library, "QPFRDATA", "Q1");
    first->SetCollectionStart("2023-12-31-00.00.00.000000");
    first->SetCollectionEnd("2024-01-02-10.00.00.000000");
    auto* second = new PlainCollection(&library, "QPFRDATA", "Q2");
    second->SetCollectionStart("2023-12-30-00.00.00.000000");
    second->SetCollectionEnd("2023-12-31-23.59.59.000000");
    library.AddChild(new TestFolder(&library, CString(), 12, "Section"), -1);
    library.AddChild(first, -1);
    library.AddChild(second, -1);
    EXPECT_EQ(library.GetLastEndTime(), "2024-01-02-10.00.00.000000");
    EXPECT_EQ(library.GetFirstStartTime(), "2023-12-30-00.00.00.000000");
    EXPECT_EQ(*library.BuildCollectionNameList(), (std::vector<CString>{"QPFRDATA/Q1", "QPFRDATA/Q2"}));
    EXPECT_EQ(library.GetFirstCollection(), first);

    PlainLib chosen(m_parent.get(), LibraryListEntry("QPFRDATA"));
    chosen.SetSortColumn("ENDTOD");
    chosen.SetSortAscending(TRUE);
    chosen.BuildList();
    EXPECT_EQ(chosen.m_strSortColumn, "ENDTOD");
    EXPECT_TRUE(chosen.IsSortAscending());
}

TEST_F(CollectionFolderTest, FirstCollectionOfAnEmptyLibraryIsATableStatisticsCollection)
{
    PlainLib library(m_parent.get(), LibraryListEntry("SQLIB"));
    EXPECT_EQ(library.GetFirstCollection(), nullptr); // no maker registered
    CFolderMakers::Register(FolderRole::TableStatisticsCollection, "SQ",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new PlainCollection(args.parent, args.library, "*TABLES"); });
    CFolder* made = library.GetFirstCollection();
    CFolderMakers::Register(FolderRole::TableStatisticsCollection, "SQ", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(library.GetChildCount(), 1);
    EXPECT_EQ((*library.m_pChildren)[0], made);
    EXPECT_EQ(made->GetDocument().m_strComponentCode, "SQ");
    EXPECT_EQ(static_cast<CFolderCollection*>(made)->m_strCollectionLib, "SQLIB");
}
