// disk_list: library QXMANY with many disk collections (DISK_LIST_COLLECTIONS, 5,000
// unless set). The disk-collection library folder lists them with MaxCollectionsQX at the
// same count: the server routine's CALL, then one collection folder per row, each filled
// from its row. The baseline is a plain block-fetch loop of the same CALL through the same
// driver, its connect left out; each the best of three. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchPlainFetch.h"
#include "FolderCollection.h"
#include "FolderTestSupport.h"
#include "FolderQuexil.h"
#include "FolderQuexilLib.h"
#include "ODBCDataManager.h"
#include "SqlDataManagerFactory.h"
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
int Collections()
{
    const char* text = std::getenv("DISK_LIST_COLLECTIONS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 5000;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class DiskListBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoDiskCollections = Collections();
        StartHost(options);
    }
};
} // namespace

TEST_F(DiskListBench, TheLibraryFolderListsEveryCollection)
{
    CSqlDataManagerFactory::Install();
    CVantrelPreferences::SetString("MaxCollectionsQX", CString::Formatted("%d", Collections()), TRUE);
    CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_QX_") + kSystem, "*ALL", TRUE);
    TestListView view;
    CUtil util(kSystem, 7, &view);
    view.m_pUtil = &util;
    CFolderQuexil root(nullptr, kSystem);
    root.SetListView(&view);
    CFolderQuexilLib library(&root, LibraryListEntry("QXMANY"));
    library.SetListView(&view);

    // A first, untimed run, so that neither timed run pays the host's cold caches.
    library.Populate();

    // The best of three runs each: the machine is shared.
    constexpr int kRuns = 3;
    double folderSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        library.m_bChildrenLoaded = FALSE;
        const auto folderStart = std::chrono::steady_clock::now();
        library.Populate();
        folderSeconds = std::min(folderSeconds, SecondsSince(folderStart));
    }
    const int made = library.GetChildCount() - library.m_iLeadingChildren;
    ASSERT_EQ(made, Collections());
    const CString sql = library.GetQueryDefinition()->m_strSQL;

    double plainSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        double seconds = 0;
        ASSERT_EQ(BenchPlainFetch(s_host->DefaultConnectionString(), sql, seconds), Collections()) << sql.ToStdString();
        plainSeconds = std::min(plainSeconds, seconds);
    }
    view.m_pUtil = nullptr;

    std::printf("disk_list: %d collections, folder %.3f s, plain fetch %.3f s\n", made, folderSeconds,
                plainSeconds);
    std::printf("ratio %.3f\n", folderSeconds / plainSeconds);
}
