// Every report of the product catalogues runs on a demo host over a collection of its
// kind and returns rows whose columns all have captions; every graph's fields are
// columns of its report.
#include "ComponentTypes.h"
#include "DiskResponseMapping.h"
#include "HostTestSupport.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
struct CollectionKind
{
    const char* code;
    const char* library;
    const char* file; // a file every collection the reports need holds a member of
    size_t reports;   // distinct report numbers the catalogue offers at the least
    size_t graphs;
};
const CollectionKind kKinds[] = {
    {"CS", "QPFRDATA", "QAPMCONF", 12, 4},
    {"VK", "VKDATA1", "QAPYVKRUNI", 6, 2},
    {"QX", "QXDISK", "QAPYQXOBJR", 4, 1}, // a *ALL collection: the object reports need its trace files
    {"GV", "PEXDATA", "QAYPERUNI", 1, 1},
};

class CatalogueReportsHostTest : public HostSqlSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        HostSqlSuite::SetUp();
        InstallReportDefinitions();
        CReportCatalog::ClearCatalogCaches();
    }
    void TearDown() override
    {
        CReportCatalog::ClearCatalogCaches();
        SetReportDefinitionLink(nullptr);
        HostSqlSuite::TearDown();
    }

    // The rows of a statement on the host, as the report's columns and cell texts.
    bool Run(CVantrelQueryDefinition& definition, LookupRows& rows, CString& log)
    {
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        const bool ok = manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1);
        log = manager.GetMessageLog();
        if (!ok)
            return false;
        rows.columns = manager.m_vecColumnNames;
        for (const auto& [row, cells] : manager.m_mapRowCache)
            rows.rows.push_back(cells.Cells());
        return true;
    }

    CString FirstMember(const CollectionKind& kind)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(CString("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '") + kind.library +
                 "' AND TABLE_NAME = '" + kind.file + "' ORDER BY TABLE_PARTITION");
        LookupRows rows;
        CString log;
        if (!Run(d, rows, log) || rows.rows.empty())
            return CString();
        return rows.Value(0, "TABLE_PARTITION").Trim();
    }
};

TEST_F(CatalogueReportsHostTest, EveryReportRunsOverADemoCollectionOfItsKind)
{
    int reports = 0;
    for (const CollectionKind& kind : kKinds)
    {
        const CString member = FirstMember(kind);
        ASSERT_FALSE(member.IsEmpty()) << kind.code;
        std::map<CString, std::set<CString>> columnsOfReport;
        for (const char* release : {"710", "740", "750"})
        {
            CReportCatalogFilter filter;
            filter.m_strComponentCode = kind.code;
            filter.m_strCategory = "SUM";
            filter.m_strRelease = release;
            const CReportCatalogListPtr list = CReportCatalog::GetReportCatalog(filter);
            ASSERT_FALSE(list->empty()) << kind.code;
            for (const auto& entry : *list)
            {
                const CString name = CString(kind.code) + " report " + entry->m_strReportID + " at " + release;
                CVantrelQueryDefinition d(kSystem, "", "", "");
                d.m_iComponentType = GetComponentType(kind.code);
                d.m_strLibraryName = d.m_strCollectionLib = kind.library;
                d.m_strMemberName = d.m_strCollectionName = member;
                d.SetReportRecord(entry.get());
                d.SetSQL(entry->m_strSQL);
                d.PrepareDefinition();
                EXPECT_EQ(d.m_strSQL.Find("<<"), -1) << name.ToStdString() << ": " << d.m_strSQL.ToStdString();
                LookupRows rows;
                CString log;
                ASSERT_TRUE(Run(d, rows, log)) << name.ToStdString() << ": " << log.ToStdString();
                EXPECT_FALSE(rows.rows.empty()) << name.ToStdString();
                for (CString column : rows.columns)
                {
                    column.Trim();
                    EXPECT_FALSE(
                        LookupCachedColumnDescription("LOCAL_VANTREL_" + CString(kind.code), column, "").IsEmpty())
                        << name.ToStdString() << " column " << column.ToStdString() << " has no caption";
                    columnsOfReport[entry->m_strReportID].insert(column);
                }
                ++reports;
            }
        }
        // The fields a graph draws are columns of its report.
        LookupRows graphs;
        ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_" + CString(kind.code),
                                                    "SELECT GRAPHID, SREFNO, XFIELDS, Y1FIELDS, FLYOVERS FROM QAZKMGPH",
                                                    10000, graphs));
        EXPECT_GE(columnsOfReport.size(), kind.reports) << kind.code;
        EXPECT_GE(graphs.rows.size(), kind.graphs) << kind.code;
        for (size_t row = 0; row < graphs.rows.size(); ++row)
        {
            const CString report = graphs.Value(row, "SREFNO").Trim();
            ASSERT_TRUE(columnsOfReport.count(report))
                << kind.code << " graph " << graphs.Value(row, "GRAPHID").ToStdString() << " has no report";
            for (const char* list : {"XFIELDS", "Y1FIELDS", "FLYOVERS"})
            {
                for (const CString& field : SplitDelimitedString(graphs.Value(row, list), ','))
                    EXPECT_TRUE(columnsOfReport[report].count(field))
                        << kind.code << " graph " << graphs.Value(row, "GRAPHID").ToStdString() << " field "
                        << field.ToStdString();
            }
        }
    }
    EXPECT_GE(reports, 20);
}

TEST_F(CatalogueReportsHostTest, EveryBrowseStatementRuns)
{
    LookupRows prompts;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_UI", "SELECT * FROM PARMPROMPTER", 10000, prompts));
    ASSERT_FALSE(prompts.rows.empty());
    for (size_t row = 0; row < prompts.rows.size(); ++row)
    {
        const CString sql = prompts.Value(row, "SQLSTMT");
        if (sql.IsEmpty())
            continue;
        const CollectionKind& kind = sql.Find("QAPYVK") >= 0 ? kKinds[1] : kKinds[0];
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.m_iComponentType = GetComponentType(kind.code);
        d.m_strLibraryName = d.m_strCollectionLib = kind.library;
        d.m_strMemberName = d.m_strCollectionName = FirstMember(kind);
        d.SetSQL(sql);
        d.PrepareDefinition();
        LookupRows rows;
        CString log;
        EXPECT_TRUE(Run(d, rows, log)) << prompts.Value(row, "PARM").ToStdString() << ": " << log.ToStdString();
        EXPECT_FALSE(rows.rows.empty()) << prompts.Value(row, "PARM").ToStdString();
    }
}

TEST_F(CatalogueReportsHostTest, DiskBucketsOfAMissingBucketTableAreNotKept)
{
    // The trace analyses have not made the collection's bucket table: the read fails.
    const CString member = FirstMember(kKinds[3]);
    ASSERT_FALSE(member.IsEmpty());
    EXPECT_EQ(CDiskResponseMapping::GetDiskResponseMapping(kSystem, "GV", "PEXDATA", member, nullptr), nullptr);
    CVantrelQueryDefinition d(kSystem, "", "", "");
    d.SetSQL("CREATE TABLE QGPL/PEXPDIODBKT_" + member +
             " (B1 INTEGER, B2 INTEGER, B3 INTEGER, B4 INTEGER, B5 INTEGER, G1 INTEGER, G2 INTEGER, G3 INTEGER, "
             "G4 INTEGER, G5 INTEGER, G6 INTEGER, G7 INTEGER, G8 INTEGER, G9 INTEGER, GA INTEGER)");
    CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(manager.ExecuteSQLStatement(d.m_strSQL, FALSE)) << manager.GetMessageLog().ToStdString();
    ASSERT_TRUE(manager.ExecuteSQLStatement("INSERT INTO QGPL/PEXPDIODBKT_" + member +
                                                " VALUES(1, 2, 4, 8, 16, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100)",
                                            FALSE));
    const CDiskResponseMapping* mapping =
        CDiskResponseMapping::GetDiskResponseMapping(kSystem, "GV", "QGPL", member, nullptr);
    ASSERT_NE(mapping, nullptr) << "the failed read was not kept";
    EXPECT_EQ(mapping->m_vecCoarseBounds, (std::vector<double>{1, 2, 4, 8, 16}));
    ASSERT_EQ(mapping->m_vecCoarseLabels.size(), 6u);
    EXPECT_EQ(mapping->m_vecCoarseLabels[1], ">1 - 2 ms");
    EXPECT_EQ(mapping->m_vecFineLabels.size(), 11u);
}
} // namespace
