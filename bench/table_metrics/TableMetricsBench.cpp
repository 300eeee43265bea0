// table_metrics: library TBLMANY of many tables (TABLE_METRICS_TABLES, 5,000 unless set),
// each with its statistics and disk rows. Its table-metrics folder lists them with
// LimitCollections2 at 5,000: the statement over the statistics and disk catalogues, then
// one table folder per row, each filled from its row. The baseline is a plain block-fetch
// loop of the same statement through the same driver, its connect left out; each the best
// of three. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "CollectionListBench.h"
#include "FolderPlanCache.h"
#include "FolderSQLib.h"
#include "FolderTestSupport.h"
#include "ODBCDataManager.h"
#include "SqlDataManagerFactory.h"
#include "SqlPerf.h"
#include "TableMetricsIds.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kLimit = 5000;

int Tables()
{
    return BenchCollectionCount("TABLE_METRICS_TABLES");
}

class TableMetricsBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoMetricTables = Tables();
        StartHost(options);
    }
};
} // namespace

TEST_F(TableMetricsBench, TheLibraryListsItsTablesBusiestFirst)
{
    CSqlDataManagerFactory::Install();
    InstallSqlPerf();
    CVantrelPreferences::SetString("LimitCollections2", CString::Formatted("%d", kLimit), TRUE);
    TestListView view;
    CUtil util(kSystem, TableMetricsIds::kComponentType, &view);
    view.m_pUtil = &util;
    CFolderPlanCache root(nullptr, CString());
    root.SetSystemName(kSystem, CString());
    root.SetListView(&view);
    CFolderSQLib library(&root, LibraryListEntry("TBLMANY"));
    library.SetListView(&view);

    RunCollectionListBench(
        "table_metrics", library, std::min(kLimit, Tables()), s_host->DefaultConnectionString(),
        [&library] { return library.GetChildCount(); }, "tables", 0, s_host->HostDirectory().toStdString());
    view.m_pUtil = nullptr;
}
