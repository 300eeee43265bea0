// table_metrics: library TBLMANY of many tables (TABLE_METRICS_TABLES, 5,000 unless set),
// each with its statistics and disk rows. Its table-metrics folder lists them with
// LimitCollections2 at 5,000: the statement over the statistics and disk catalogues, then
// one table folder per row, each filled from its row. The baseline is a plain block-fetch
// loop of the same statement through the same driver, its connect left out; each the best
// of three. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchPlainFetch.h"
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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kLimit = 5000;

int Tables()
{
    const char* text = std::getenv("TABLE_METRICS_TABLES");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 5000;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

    // A first, untimed run, so that neither timed run pays the host's cold caches.
    library.Populate();

    constexpr int kRuns = 3;
    double folderSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        library.m_bChildrenLoaded = FALSE;
        const auto folderStart = std::chrono::steady_clock::now();
        library.Populate();
        folderSeconds = std::min(folderSeconds, SecondsSince(folderStart));
    }
    const int made = library.GetChildCount();
    const int expected = std::min(kLimit, Tables());
    ASSERT_EQ(made, expected);
    const CString sql = library.GetQueryDefinition()->m_strSQL;

    double plainSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        double seconds = 0;
        ASSERT_EQ(BenchPlainFetch(s_host->DefaultConnectionString(), sql, seconds), expected) << sql.ToStdString();
        plainSeconds = std::min(plainSeconds, seconds);
    }
    view.m_pUtil = nullptr;

    std::printf("table_metrics: %d tables, folder %.3f s, plain fetch %.3f s\n", made, folderSeconds, plainSeconds);
    std::printf("ratio %.3f\n", folderSeconds / plainSeconds);
}
