// plancache_list: library SQLPERF with many recorded plan-cache snapshots
// (PLANCACHE_LIST_SNAPSHOTS, 5,000 unless set) beside the demo's own. The snapshot list
// builds them with LimitCollections2 at 5,000: the list statement, then one snapshot folder
// per row, each filled from its row. The baseline is a plain block-fetch loop of the same
// statement through the same driver, its connect left out; each the best of three. Prints
// "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "CollectionListBench.h"
#include "FolderPlanCache.h"
#include "FolderPlanCacheSubRoot.h"
#include "FolderTestSupport.h"
#include "ODBCDataManager.h"
#include "SqlDataManagerFactory.h"
#include "SqlPerf.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kLimit = 5000;
// The demo's own snapshots: three listed and one in a library whose name holds QSYS, the
// oldest, which the statement returns when it is within the limit and the list leaves out.
constexpr int kDemoListed = 3;
constexpr int kDemoSystemLibrary = 1;

int Snapshots()
{
    return BenchCollectionCount("PLANCACHE_LIST_SNAPSHOTS");
}

class PlanCacheListBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoPlanCacheSnapshots = Snapshots();
        StartHost(options);
    }
};
} // namespace

TEST_F(PlanCacheListBench, TheSnapshotListListsEveryRecordedSnapshot)
{
    CSqlDataManagerFactory::Install();
    InstallSqlPerf();
    CVantrelPreferences::SetString("LimitCollections2", CString::Formatted("%d", kLimit), TRUE);
    TestListView view;
    CUtil util(kSystem, 9, &view);
    view.m_pUtil = &util;
    CFolderPlanCache root(nullptr, CString());
    root.SetSystemName(kSystem, CString());
    root.SetListView(&view);
    CFolderPlanCacheSubRoot list(&root, 0, CString());
    list.SetListView(&view);

    const int fetched = std::min(kLimit, Snapshots() + kDemoListed + kDemoSystemLibrary);
    const int listed = std::min(kLimit, Snapshots() + kDemoListed);
    RunCollectionListBench(
        "plancache_list", list, listed, s_host->DefaultConnectionString(), [&list] { return list.GetChildCount(); },
        "snapshots", fetched - listed, s_host->HostDirectory().toStdString());
    view.m_pUtil = nullptr;
}
