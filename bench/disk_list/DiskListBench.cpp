// disk_list: library QXMANY with many disk collections (DISK_LIST_COLLECTIONS, 5,000
// unless set). The disk-collection library folder lists them with MaxCollectionsQX at the
// same count: the server routine's CALL, then one collection folder per row, each filled
// from its row. Prints "ratio <x>" (folder / plain fetch of the same CALL).
#include "AppHostSuite.h"
#include "CollectionListBench.h"
#include "FolderCollection.h"
#include "FolderQuexil.h"
#include "FolderQuexilLib.h"
#include "FolderTestSupport.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

namespace
{
int Collections()
{
    return BenchCollectionCount("DISK_LIST_COLLECTIONS");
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
    RunCollectionListBench("disk_list", library, Collections(), s_host->DefaultConnectionString(),
                           [&library] { return library.GetChildCount() - library.m_iLeadingChildren; }, "collections",
                           0, s_host->HostDirectory().toStdString());
    view.m_pUtil = nullptr;
}
