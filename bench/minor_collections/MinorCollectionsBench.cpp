// minor_collections: library JVMMANY with many JVM collection tables (MINOR_COLLECTIONS_TABLES,
// 5,000 unless set). The JVM library folder lists them with LimitCollections2 at 5,000: the
// statement over the host's table catalogue, then one collection folder per row with its job
// parts split from the table name. The baseline is a plain block-fetch loop of the same
// statement through the same driver, its connect left out; each the best of three. Prints
// "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "CollectionListBench.h"
#include "FolderJVM.h"
#include "FolderJVMCol.h"
#include "FolderJVMLib.h"
#include "FolderTestSupport.h"
#include "MinorIds.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr int kLimit = 5000;

int Tables()
{
    return BenchCollectionCount("MINOR_COLLECTIONS_TABLES");
}

class MinorCollectionsBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoJvmCollections = Tables();
        StartHost(options);
    }
};
} // namespace

TEST_F(MinorCollectionsBench, TheJvmLibraryListsItsCollectionsNewestFirst)
{
    CSqlDataManagerFactory::Install();
    CVantrelPreferences::SetString("LimitCollections2", CString::Formatted("%d", kLimit), TRUE);
    TestListView view;
    CUtil util(kSystem, MinorIds::kJvmComponentType, &view);
    view.m_pUtil = &util;
    CFolderJVM root(nullptr, CString());
    root.SetSystemName(kSystem, CString());
    root.SetListView(&view);
    CFolderJVMLib library(&root, LibraryListEntry("JVMMANY"));
    library.SetListView(&view);
    const auto collections = [&library]
    {
        int made = 0;
        for (int i = 0; i < library.GetChildCount(); ++i)
            made += dynamic_cast<CFolderJVMCol*>(library.GetChild(i)) ? 1 : 0;
        return made;
    };
    const int listed = std::min(kLimit, Tables());
    RunCollectionListBench("minor_collections", library, listed, s_host->DefaultConnectionString(), collections,
                           "collections", 0, s_host->HostDirectory().toStdString());
    // The newest table first, its job parts from its name.
    CFolderJVMCol* newest = nullptr;
    for (int i = 0; i < library.GetChildCount() && !newest; ++i)
        newest = dynamic_cast<CFolderJVMCol*>(library.GetChild(i));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->m_strJobName, "JOB00001");
    EXPECT_EQ(newest->m_strJobUser, "APPUSER");
    EXPECT_EQ(newest->m_strJobNumber, "100001");
    view.m_pUtil = nullptr;
}
