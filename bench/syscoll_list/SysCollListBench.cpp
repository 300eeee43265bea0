// syscoll_list: library CSMANY with many system collections (SYSCOLL_LIST_COLLECTIONS,
// 5,000 unless set). The system-collection library folder lists them with
// MaxCollectionsCS at the same count: the server routine's CALL, then one collection
// folder per row. Prints "ratio <x>" (folder / plain fetch of the same CALL).
#include "AppHostSuite.h"
#include "CollectionListBench.h"
#include "FolderCollection.h"
#include "FolderTestSupport.h"
#include "FolderZYV.h"
#include "FolderZYVLib.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

namespace
{
int Collections()
{
    return BenchCollectionCount("SYSCOLL_LIST_COLLECTIONS");
}

class SysCollListBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoSystemCollections = Collections();
        StartHost(options);
    }
};
} // namespace

TEST_F(SysCollListBench, TheLibraryFolderListsEveryCollection)
{
    CSqlDataManagerFactory::Install();
    CVantrelPreferences::SetString("MaxCollectionsCS", CString::Formatted("%d", Collections()), TRUE);
    CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_CS_") + kSystem, "*ALL", TRUE);
    TestListView view;
    CUtil util(kSystem, 5, &view);
    view.m_pUtil = &util;
    CFolderZYV root(nullptr, kSystem);
    root.SetListView(&view);
    CFolderZYVLib library(&root, LibraryListEntry("CSMANY"), false);
    library.SetListView(&view);
    RunCollectionListBench("syscoll_list", library, Collections(), s_host->DefaultConnectionString(),
                           [&library] { return library.GetChildCount() - library.m_iFixedChildren; }, "collections",
                           0, s_host->HostDirectory().toStdString());
    view.m_pUtil = nullptr;
}
