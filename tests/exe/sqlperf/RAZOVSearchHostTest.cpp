// The SQL monitor search on the demo host (seed 1): the monitor folder's catalogue lookup
// gives one search report per kind, numbered by group id, and each finds exactly the runs
// of the monitor table that its condition names.
#include "PlanCacheHostSuite.h"

#include "DBMONDataDefinition.h"
#include "FolderPlanCache.h"
#include "FolderPlanCacheSubRoot.h"
#include "FolderRAZOVCol.h"
#include "ODBCDataManager.h"
#include "PCSearchCollectionDlg.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "Util.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
class RAZOVSearchHostTest : public PlanCacheHostSuite
{
protected:
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        m_root = MakeRoot();
        m_list = std::make_unique<CFolderPlanCacheSubRoot>(m_root.get(), SqlPerfIds::kMonitorListType, CString());
        m_list->SetOwnerWindow(m_window.get());
        m_util = std::make_unique<CUtil>(kSystem, SqlPerfIds::kMonitorComponentType, m_window.get());
        m_list->m_pUtil = m_util.get();
        m_list->Populate();
        for (int i = 0; i < m_list->GetChildCount(); ++i)
            if (auto* monitor = dynamic_cast<CFolderRAZOVCol*>(m_list->GetChild(i));
                monitor && monitor->m_strMonitorTable == "DBMON1")
                m_monitor = monitor;
    }
    void TearDown() override
    {
        m_list.reset();
        m_util.reset();
        m_root.reset();
        PlanCacheHostSuite::TearDown();
    }
    int Count(const CString& sql) { return TextToInt(Value(sql, "N")); }
    // The rows of the monitor's search report of the kind for the condition, as the folder
    // fills it in.
    int SearchRows(const CReportCatalogEntry& entry, int kind, CString condition)
    {
        if (kind != CPCSearchCollectionDlg::kStatementTextKind)
            condition.MakeUpper();
        CString sql = entry.m_strSQL;
        sql.Replace("<<SEARCHVALUE>>", condition);
        std::unique_ptr<CVantrelQueryDefinition> definition(m_monitor->CreateDefinition());
        definition->SetOwnerWnd(m_window.get());
        definition->SetSQL(sql);
        definition->PrepareDefinition();
        CODBCDataManager manager(definition.get(), m_window.get(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr,
                                 TRUE);
        EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().GetString() << "\n"
            << sql.GetString();
        return manager.GetRecordCount();
    }

    std::unique_ptr<CFolderPlanCache> m_root;
    std::unique_ptr<CFolderPlanCacheSubRoot> m_list;
    std::unique_ptr<CUtil> m_util;
    CFolderRAZOVCol* m_monitor = nullptr;
};
} // namespace

TEST_F(RAZOVSearchHostTest, EachKindHasOneMonitorSearchThatFindsTheRunsItsConditionNames)
{
    ASSERT_NE(m_monitor, nullptr) << Logged().right(2000).toStdString();
    const CReportCatalogListPtr entries = GetGraphCatalog(m_monitor->SearchCatalogFilter());
    ASSERT_TRUE(entries && !entries->empty());
    std::map<int, const CReportCatalogEntry*> byKind;
    for (const auto& entry : *entries)
    {
        EXPECT_EQ(entry->m_strReportSubType, "JFD");
        EXPECT_EQ(byKind.count(TextToInt(entry->m_strGroupID)), 0u) << "one entry per kind";
        byKind[TextToInt(entry->m_strGroupID)] = entry.get();
    }
    ASSERT_EQ(byKind.size(), 10u);
    EXPECT_EQ(byKind.begin()->first, 0);
    EXPECT_EQ(byKind.rbegin()->first, 9);

    const CString job = Value("SELECT QQJNUM FROM SQLPERF/DBMON1 WHERE QQRID = 1000 AND QQJOB = 'NIGHTLY' "
                              "FETCH FIRST 1 ROWS ONLY",
                              "QQJNUM");
    ASSERT_FALSE(job.IsEmpty()) << "the demo's nightly job ran statements under the monitor";
    const CString hash =
        Value("SELECT TRIM(QQC83) AS H FROM SQLPERF/DBMON1 WHERE QQRID = 3014 FETCH FIRST 1 ROWS ONLY", "H");
    struct Case
    {
        int kind;
        CString value;
        bool caseSensitive;
        int expected;
    } cases[] = {
        {2, "nightly", false,
         Count("SELECT COUNT(*) AS N FROM SQLPERF/DBMON1 WHERE QQRID = 1000 AND QQJOB = 'NIGHTLY'")},
        {3, job, false,
         Count("SELECT COUNT(*) AS N FROM SQLPERF/DBMON1 WHERE QQRID = 1000 AND QQJNUM = '" + job + "'")},
        {1, hash, false,
         Count("SELECT COUNT(*) AS N FROM SQLPERF/DBMON1 WHERE QQRID = 3014 AND TRIM(QQC83) = '" + hash + "'")},
        {4, "analyst", false,
         Count("SELECT COUNT(*) AS N FROM SQLPERF/DBMON1 WHERE QQRID = 1000 AND QVC102 = 'ANALYST'")},
        {8, "orders", true,
         Count("SELECT COUNT(*) AS N FROM SQLPERF/DBMON1 WHERE QQRID = 1000 AND QQ1000L LIKE '%orders%'")},
        {4, "NOSUCHUSER", false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString::Formatted("kind %d value ", c.kind) + c.value);
        EXPECT_EQ(SearchRows(*byKind[c.kind], c.kind,
                             CPCSearchCollectionDlg::BuildCondition(c.kind, c.value, c.caseSensitive, "750")),
                  c.expected);
    }
    EXPECT_GT(cases[0].expected, 0);
    EXPECT_GT(cases[3].expected, 0);
}
