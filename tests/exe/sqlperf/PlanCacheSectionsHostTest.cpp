// The report folders under the plan-cache and SQL monitor collections on the demo host
// (seed 1): a user-defined report reads the table of the collection it is listed under, a
// search keeps the value's case only for statement texts and opens nothing for a kind the
// catalogue lacks, and the output files are the tables named as the collection's own.
#include "PlanCacheHostSuite.h"

#include "CachedRowReader.h"
#include "DBMONDataDefinition.h"
#include "FolderLinks.h"
#include "FolderPlanCache.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheSection.h"
#include "FolderPlanCacheSubRoot.h"
#include "FolderPlanCacheUserReport.h"
#include "FolderRAZOVCol.h"
#include "FolderRAZOVSection.h"
#include "FolderRAZOVUserReport.h"
#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "PumpUntil.h"
#include "ReportCatalogEntry.h"
#include "SqlPerfSearchReport.h"
#include "TextHelpers.h"
#include "Util.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class PlanCacheSectionsHostTest : public PlanCacheHostSuite
{
protected:
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        InstallFolderReportLinks();
        m_root = MakeRoot();
    }
    void TearDown() override
    {
        m_window->m_reportTaker = nullptr;
        FolderReportLinks() = CFolderReportLinks();
        m_root.reset();
        m_util.reset();
        PlanCacheHostSuite::TearDown();
    }
    // The demo's listed collection of the list's kind whose table is the one named.
    template <class Folder> Folder* Listed(int kind, const CString& table)
    {
        auto* list = new CFolderPlanCacheSubRoot(m_root.get(), kind, CString());
        m_root->AddChild(list, -1);
        list->SetOwnerWindow(m_window.get());
        m_util = std::make_unique<CUtil>(kSystem, kind == 4 ? 8 : 9, m_window.get());
        list->m_pUtil = m_util.get();
        list->Populate();
        for (int i = 0; i < list->GetChildCount(); ++i)
            if (auto* folder = dynamic_cast<Folder*>(list->GetChild(i)); folder && folder->GetSnapshotFile() == table)
                return folder;
        ADD_FAILURE() << "the demo lists " << table.GetString();
        return nullptr;
    }
    // The rows the prepared definition gives on the host.
    int Rows(CVantrelQueryDefinition& definition)
    {
        definition.SetOwnerWnd(m_window.get());
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
        EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().GetString() << "\n"
            << definition.m_strSQL.GetString();
        return manager.GetRecordCount();
    }
    int Count(const CString& sql) { return TextToInt(Value(sql, "N")); }
    // The definition of a user report of the entry in a new user-reports section of the collection.
    template <class Section, class Report>
    static std::unique_ptr<CVantrelQueryDefinition> UserReport(CFolder* collection, CReportCatalogEntry& entry)
    {
        auto* section = new Section(collection, CFolderSection::kUserReports);
        collection->AddChild(section, -1);
        Report report(section, &entry);
        return std::unique_ptr<CVantrelQueryDefinition>(report.CreateDefinition());
    }

    std::unique_ptr<CFolderPlanCache> m_root;
    std::unique_ptr<CUtil> m_util;
};

// Both placeholders of the statement: the runs of the table that has plan rows.
constexpr const char* kRunsWithPlans =
    "SELECT A.QQUCNT FROM <<LIBNAME>>/%s A WHERE A.QQRID = 1000 AND EXISTS (SELECT 1 "
    "FROM <<LIBNAME>>/%s B WHERE B.QQRID = 3014 AND B.QQUCNT = A.QQUCNT)";
} // namespace

TEST_F(PlanCacheSectionsHostTest, AUserReportReadsTheTableOfTheCollectionItIsListedUnder)
{
    const CString runs = "SELECT COUNT(*) AS N FROM SQLPERF/%s A WHERE A.QQRID = 1000 AND EXISTS (SELECT 1 FROM "
                         "SQLPERF/%s B WHERE B.QQRID = 3014 AND B.QQUCNT = A.QQUCNT)";
    {
        CFolderPlanCacheCol* snapshot = Listed<CFolderPlanCacheCol>(0, "PCSNAP2");
        ASSERT_NE(snapshot, nullptr);
        CReportCatalogEntry entry;
        entry.m_strSQL = CString::Formatted(kRunsWithPlans, "<<PCTABLE>>", "<<PCTABLE>>");
        entry.m_strTitle = "Runs with plans";
        const auto definition = UserReport<CFolderPlanCacheSection, CFolderPlanCacheUserReport>(snapshot, entry);
        ASSERT_NE(definition, nullptr);
        auto* planCache = dynamic_cast<CPlanCacheDataDefinition*>(definition.get());
        ASSERT_NE(planCache, nullptr);
        EXPECT_EQ(planCache->m_strFileName, "PCSNAP2");
        EXPECT_EQ(entry.m_strSQL, CString::Formatted(kRunsWithPlans, "PCSNAP2", "PCSNAP2"))
            << "the entry keeps the table in both places";
        ASSERT_TRUE(planCache->PrepareDefinition());
        const int expected = Count(CString::Formatted(runs.GetString(), "PCSNAP2", "PCSNAP2"));
        ASSERT_GT(expected, 0);
        EXPECT_EQ(Rows(*planCache), expected);
    }
    {
        // The live plan cache has no table of its own: the entry stays as it was.
        m_root->Populate();
        auto* live = dynamic_cast<CFolderPlanCacheCol*>(m_root->GetChild(0));
        ASSERT_NE(live, nullptr);
        CReportCatalogEntry entry;
        entry.m_strSQL = CString::Formatted(kRunsWithPlans, "<<PCTABLE>>", "<<PCTABLE>>");
        ASSERT_NE((UserReport<CFolderPlanCacheSection, CFolderPlanCacheUserReport>(live, entry)), nullptr);
        EXPECT_EQ(entry.m_strSQL, CString::Formatted(kRunsWithPlans, "<<PCTABLE>>", "<<PCTABLE>>"));
    }
    {
        CFolderRAZOVCol* monitor = Listed<CFolderRAZOVCol>(4, "DBMON1");
        ASSERT_NE(monitor, nullptr);
        CReportCatalogEntry entry;
        entry.m_strSQL = CString::Formatted(kRunsWithPlans, "<<DBMONTABLE>>", "<<DBMONTABLE>>");
        const auto definition = UserReport<CFolderRAZOVSection, CFolderRAZOVUserReport>(monitor, entry);
        ASSERT_NE(definition, nullptr);
        auto* own = dynamic_cast<CDBMONDataDefinition*>(definition.get());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->m_strFileName, "DBMON1");
        EXPECT_EQ(entry.m_strSQL, CString::Formatted(kRunsWithPlans, "DBMON1", "DBMON1"));
        ASSERT_TRUE(own->PrepareDefinition());
        const int expected = Count(CString::Formatted(runs.GetString(), "DBMON1", "DBMON1"));
        ASSERT_GT(expected, 0);
        EXPECT_EQ(Rows(*own), expected);
    }
}

TEST_F(PlanCacheSectionsHostTest, ASearchKeepsTheCaseOfStatementTextsOnlyAndAKindWithoutAReportOpensNothing)
{
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> opened;
    m_window->m_reportTaker = [&](CVantrelQueryDefinition* definition) { opened.emplace_back(definition); };
    CFolderPlanCacheCol* snapshot = Listed<CFolderPlanCacheCol>(0, "PCSNAP2");
    ASSERT_NE(snapshot, nullptr);
    const struct
    {
        int kind;
        const char* typed;
        const char* searched;
    } searches[] = {{8, "Orders", "Orders"}, {4, "'appuser'", "'APPUSER'"}};
    for (const auto& search : searches)
    {
        SCOPED_TRACE(search.kind);
        opened.clear();
        SqlPerfSearchRequest request;
        request.kind = search.kind;
        request.condition = search.typed;
        EXPECT_TRUE(snapshot->OpenSearchReport(request));
        ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 15000)) << "the report is handed to a data viewer";
        EXPECT_NE(opened.front()->m_strSQL.Find(search.searched), -1) << opened.front()->m_strSQL.GetString();
        EXPECT_EQ(opened.front()->m_strSQL.Find("<<SEARCHVALUE>>"), -1);
    }

    // A kind no catalogue entry has: nothing opens, nothing is said.
    CFolderRAZOVCol* monitor = Listed<CFolderRAZOVCol>(4, "DBMON1");
    ASSERT_NE(monitor, nullptr);
    QCoreApplication::processEvents();
    opened.clear();
    const std::vector<CString> before = m_window->GetMessageBarTexts();
    m_window->m_questions.clear();
    SqlPerfSearchRequest unknown;
    unknown.kind = 42;
    unknown.condition = "X";
    EXPECT_FALSE(snapshot->OpenSearchReport(unknown));
    EXPECT_FALSE(monitor->OpenSearchReport(unknown));
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.empty());
    // The catalogue's reads report their progress; no message says anything else.
    const std::vector<CString> after = m_window->GetMessageBarTexts();
    for (size_t i = before.size(); i < after.size(); ++i)
        EXPECT_EQ(after[i].Left(8), "Fetched ") << after[i].GetString();
    EXPECT_TRUE(m_window->m_questions.empty());
}

// The snapshot's and the monitor's output files are the tables named as their own table,
// not those that merely begin alike.
TEST_F(PlanCacheSectionsHostTest, TheOutputFilesSectionListsTheTablesNamedAsTheCollectionsTable)
{
    ASSERT_TRUE(Execute("CREATE TABLE SQLPERF/PCSNAP2X (QQRID INTEGER)"));
    CFolderPlanCacheCol* snapshot = Listed<CFolderPlanCacheCol>(0, "PCSNAP2");
    ASSERT_NE(snapshot, nullptr);
    auto* section = new CFolderPlanCacheSection(snapshot, CFolderSection::kOutputFiles);
    snapshot->AddChild(section, -1);
    section->SetSectionKind(CFolderSection::kOutputFilesKind);
    section->SetOwnerWindow(m_window.get());
    section->m_pUtil = m_util.get();
    section->Populate();
    ASSERT_NE(section->GetQueryDefinition(), nullptr);
    const CString sql = section->GetQueryDefinition()->m_strSQL;
    EXPECT_NE(sql.Find("TABLE_NAME = 'PCSNAP2'"), -1) << sql.GetString();
    CODBCDataManager* manager = section->GetDataManager();
    ASSERT_NE(manager, nullptr);
    // Beside the server library's reference tables, which every output list shows.
    std::vector<CString> own;
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
        if (CString(field("TABLE_SCHEMA")).Trim() == "SQLPERF")
            own.push_back(CString(field("TABLE_NAME")).Trim());
    EXPECT_EQ(own, std::vector<CString>{"PCSNAP2"}) << sql.GetString();
    // A text known beforehand is given back itself where the cell holds it, trimmed as the
    // plain read trims; elsewhere the cell's own text.
    const CString library("SQLPERF");
    int sharing = 0, others = 0;
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        const CString cell = field("TABLE_SCHEMA");
        const CString read = field("TABLE_SCHEMA", library);
        EXPECT_EQ(read, cell);
        if (cell == library)
        {
            EXPECT_TRUE(read.Q().isSharedWith(library.Q()));
            ++sharing;
        }
        else
            ++others;
    }
    EXPECT_EQ(sharing, 1);
    EXPECT_GT(others, 0);
    EXPECT_TRUE(Execute("DROP TABLE SQLPERF/PCSNAP2X"));
}
