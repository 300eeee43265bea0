// The graph catalogue search's rules over catalogue entries made here: the lookup it asks
// for, which variants become rows with which values, the category labels and a few rows of
// each requirement table.
#include "GraphSearch.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
std::unique_ptr<CReportCatalogEntry> Entry(const CString& title, const CString& minVRM, const CString& maxVRM,
                                           const CString& key, const CString& sql = "SELECT * FROM QAPMSYSTEM")
{
    auto entry = std::make_unique<CReportCatalogEntry>();
    entry->m_strTitle = title;
    entry->m_strCategoryName = "CPU";
    entry->m_strParentCategoryName = "System";
    entry->m_strReportCategory = "SUM";
    entry->m_strGraphID = "120";
    entry->m_strReportID = "77";
    entry->m_strMinVRM = minVRM;
    entry->m_strMaxVRM = maxVRM;
    entry->m_mapSQLByRelease[key] = sql;
    return entry;
}

CReportCatalogList One(std::unique_ptr<CReportCatalogEntry> entry)
{
    CReportCatalogList list;
    list.push_back(std::move(entry));
    return list;
}

GraphSearchCriteria Criteria()
{
    GraphSearchCriteria c;
    c.m_iSUMOnly = 0;
    return c;
}

struct LookupCase
{
    const char* what;
    const char* category;
    int sumOnly;
    const char* requirement;
    const char* release;
    const char* wantCategory;
    const char* wantSub;
    const char* wantCondition;
    const char* wantRelease;
};
} // namespace

TEST(GraphSearch, TheLookupTakesTheCategorySubCategoryRequirementAndRelease)
{
    const LookupCase cases[] = {
        {"category and a sub-category pattern", "ODGX%", 0, "", "710", "ODG", "X%", "", "710"},
        {"overview only", "ODGX%", 1, "", "", "SUM", "", "", ""},
        {"six characters", "DTLPGM", 0, "", "", "DTL", "PGM", "", ""},
        {"a requirement number", "", 0, "37", "",  "", "", " AND (A.SQRYVER = 37 OR B.SQRYVER = 37) ", ""},
        {"a number that is not all digits is ignored", "", 0, "abc", "", "", "", "", ""},
        {"a number with SQL after it is ignored", "", 0, "1) OR (1=1", "", "", "", "", ""},
        {"a release of 609 or lower leaves every release", "", 0, "", "609", "", "", "", ""},
    };
    for (const LookupCase& row : cases)
    {
        GraphSearchCriteria c = Criteria();
        c.m_strSQRYCAT = row.category;
        c.m_iSUMOnly = row.sumOnly;
        c.m_strSQRYVER = row.requirement;
        c.m_strRelease = row.release;
        const CReportCatalogFilter f = CGraphSearch::LookupFor(c, 5);
        SCOPED_TRACE(row.what);
        EXPECT_EQ(f.m_strComponentCode, "CS");
        EXPECT_EQ(f.m_strCategory, row.wantCategory);
        EXPECT_EQ(f.m_strSubType, row.wantSub);
        EXPECT_EQ(f.m_strVersionCondition, row.wantCondition);
        EXPECT_EQ(f.m_strRelease, row.wantRelease);
        EXPECT_EQ(f.m_strBrowse, "1") << "the categories come with the entries";
    }
}

TEST(GraphSearch, AVariantBecomesARowOnlyInsideItsEntrysReleasesAndFilters)
{
    struct Case
    {
        const char* what;
        const char* minVRM;
        const char* maxVRM;
        const char* key;
        const char* title;
        const char* sqlFilter;
        size_t rows;
    };
    const Case cases[] = {
        {"an entry from 720 skips a variant from 710", "720", "0", "710_0_3", " cpu ", "", 0},
        {"an entry from 710 without an end keeps it", "710", "0", "710_0_3", " cpu ", "", 1},
        {"an entry ending at 730 skips a variant without an end", "710", "730", "710_0_3", "", "", 0},
        {"a title that does not hold the filter", "710", "0", "710_0_3", "disk", "", 0},
        {"a key without an underscore", "710", "0", "710", "", "", 0},
        {"the SQL filter, in any case", "710", "0", "710_0_3", "", "qapmsystem", 1},
        {"an SQL filter the statement lacks", "710", "0", "710_0_3", "", "QAPMDISK", 0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const CReportCatalogList graphs = One(Entry("CPU utilization", row.minVRM, row.maxVRM, row.key));
        GraphSearchCriteria c = Criteria();
        c.m_strGraph = row.title;
        c.m_strSQLSearch = row.sqlFilter;
        const std::vector<GraphSearchRow> rows = CGraphSearch::SelectRows(c, 5, &graphs, nullptr);
        ASSERT_EQ(rows.size(), row.rows);
        if (rows.empty())
            continue;
        const std::vector<CString>& v = rows[0].values;
        ASSERT_EQ(v.size(), 16u);
        EXPECT_EQ(v[0], "CS Collection");
        EXPECT_EQ(v[2], "System -> CPU");
        EXPECT_EQ(v[3], "CPU utilization");
        EXPECT_EQ(v[5], "QAPMSYSTEM") << "an empty requirement number of the collections is 0";
        EXPECT_EQ(v[13], "710");
        EXPECT_EQ(v[14], "999");
        EXPECT_EQ(v[9], "120");
        EXPECT_EQ(v[12], "77");
        EXPECT_TRUE(rows[0].graph);
    }
}

TEST(GraphSearch, HiddenEntriesShowOnlyInHiddenModeUnlessTheyAreNumber9999)
{
    auto hiddenCategory = Entry("Hidden", "710", "0", "710_0_");
    hiddenCategory->m_strCategoryName.Empty();
    hiddenCategory->m_strParentCategoryName.Empty();
    auto numbered = Entry("Numbered", "710", "0", "710_0_9999");
    numbered->m_strReportVersion = "9999";
    auto shown = Entry("Shown", "710", "0", "710_0_");
    CReportCatalogList graphs;
    graphs.push_back(std::move(hiddenCategory));
    graphs.push_back(std::move(numbered));
    graphs.push_back(std::move(shown));
    const auto titles = [&](int hiddenOnly)
    {
        GraphSearchCriteria c = Criteria();
        c.m_iHidden = hiddenOnly;
        std::vector<CString> found;
        for (const GraphSearchRow& row : CGraphSearch::SelectRows(c, 1, &graphs, nullptr))
            found.push_back(row.values[3] + "|" + row.values[1]);
        return found;
    };
    EXPECT_EQ(titles(0), (std::vector<CString>{"Numbered|X", "Shown|"}));
    EXPECT_EQ(titles(1), (std::vector<CString>{"Hidden|X", "Numbered|X"}));
}

TEST(GraphSearch, TablesComeAfterGraphsAndAGraphedReportIsLeftOut)
{
    const CReportCatalogList graphs = One(Entry("Graph", "710", "0", "710_0_"));
    auto table = Entry("Table", "710", "0", "710_0_");
    table->m_strGraphID.Empty();
    auto graphed = Entry("Graphed table", "710", "0", "710_0_");
    graphed->m_strGraphID.Empty();
    graphed->m_strGraphRef = "1";
    CReportCatalogList reports;
    reports.push_back(std::move(table));
    reports.push_back(std::move(graphed));
    GraphSearchCriteria c = Criteria();
    c.m_iTables = 1;
    const std::vector<GraphSearchRow> rows = CGraphSearch::SelectRows(c, 5, &graphs, &reports);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].values[3], "Graph");
    EXPECT_EQ(rows[1].values[3], "Table");
    EXPECT_FALSE(rows[1].graph);
    c.m_iGraphs = 0;
    c.m_iTables = 0;
    EXPECT_TRUE(CGraphSearch::SelectRows(c, 5, &graphs, &reports).empty()) << "neither graphs nor tables";
}

TEST(GraphSearch, CategoryLabelsAndTheRequirementTables)
{
    EXPECT_EQ(CGraphSearch::GetCategoryLabel(1, "ODG", ""), "Selection over time");
    EXPECT_EQ(CGraphSearch::GetCategoryLabel(5, "CPS", ""), "Graph History");
    EXPECT_EQ(CGraphSearch::GetCategoryLabel(0, "DTG", ""), "Selection over time");
    EXPECT_EQ(CGraphSearch::GetCategoryLabel(1, "CS1", "0"),
              "Interval details -> call stack -> call stack search on single call level");
    EXPECT_EQ(CGraphSearch::GetCategoryLabel(1, "CS1", "2"),
              "Interval details -> call stack -> call stack search on multiple call levels");
    EXPECT_TRUE(CGraphSearch::GetCategoryLabel(5, "ODC", "").IsEmpty()) << "a pair the table does not list";
    EXPECT_TRUE(CGraphSearch::GetCategoryLabel(7, "SUM", "").IsEmpty());

    struct Case
    {
        int type;
        const char* number;
        const char* category;
        const char* sub;
        // Location, Comments, Files, Analyses.
        const char* want[4];
    };
    CVantrelPreferences::SetString("GraphSearchFixes54", "7.4: SF12345", FALSE);
    const Case cases[] = {
        {5, "20", "DTL", "", {"CS SQL tables", "Thread totals", "", "Job summary"}},
        {5, "4", "SUM", "", {"", "", "QAZKMCSISUM_<COL>", "Collection summary"}},
        {5, "54", "SUM", "", {"", "7.4: SF12345", "QAPMSYSINT", ""}},
        {5, "0", "SUM", "", {"", "", "QAPMSYSTEM", ""}},
        {5, "abc", "SUM", "", {"", "", "QAPMSYSTEM", ""}},
        {1, "25", "SUM", "", {"Waits", "No workload capping", "", "Collection summary"}},
        {1, "3", "JSM", "", {"VK SQL tables", "", "", "Job summary"}},
        {1, "3", "DTL", "PRCACTGRP", {"", "", "QAPYVKAIGP, QAPYVKAIHP, QAPYVKAIPA", ""}},
        {1, "42", "DTL", "Q7X", {"", "Nesquor link", "QAPYVKIJVM", ""}},
        {0, "5", "SUM", "", {"Heap events", "", "", "Heap storage"}},
        {0, "60", "SUM", "", {"", "", "", "Events"}},
        {0, "80", "SUM", "", {"", "", "", ""}},
        {7, "20", "SUM", "", {"", "", "", ""}},
    };
    for (const Case& row : cases)
    {
        std::vector<CString> values(16);
        CGraphSearch::SetRequirementColumns(row.type, values, row.number, row.category, row.sub);
        SCOPED_TRACE(testing::Message() << row.type << " " << row.number << " " << row.category << row.sub);
        EXPECT_EQ(values[0], row.want[0]);
        EXPECT_EQ(values[4], row.want[1]);
        EXPECT_EQ(values[5], row.want[2]);
        EXPECT_EQ(values[6], row.want[3]);
    }
    CVantrelPreferences::SetString("GraphSearchFixes54", "", FALSE);
}
