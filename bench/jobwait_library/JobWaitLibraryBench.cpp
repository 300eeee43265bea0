// jobwait_library: library VKMANY with many job-wait collections (JOBWAIT_LIBRARY_COLLECTIONS,
// 5,000 unless set). The job-wait library folder lists them with MaxCollectionsVK at the
// same count: the server routine's CALL, then one collection folder per row, each filled
// with its row's values and decoded flags. Prints "ratio <x>" (folder / plain fetch of the
// same CALL).
#include "AppHostSuite.h"
#include "CollectionListBench.h"
#include "FolderTestSupport.h"
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "FolderVorsker.h"
#include "JobWait.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

namespace
{
int Collections()
{
    return BenchCollectionCount("JOBWAIT_LIBRARY_COLLECTIONS");
}

class JobWaitLibraryBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoJobWaitCollections = Collections();
        StartHost(options);
    }
};
} // namespace

TEST_F(JobWaitLibraryBench, TheLibraryFolderListsEveryCollection)
{
    CSqlDataManagerFactory::Install();
    InstallJobWait();
    CVantrelPreferences::SetString("MaxCollectionsVK", CString::Formatted("%d", Collections()), TRUE);
    CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_VK_") + kSystem, "*ALL", TRUE);
    TestListView view;
    CUtil util(kSystem, 1, &view);
    view.m_pUtil = &util;
    view.m_iLast = 50;
    CFolderVorsker root(nullptr, kSystem);
    root.SetListView(&view);
    root.SetSystemName(kSystem, CString());
    CFolderVorskLib library(&root, LibraryListEntry("VKMANY"));
    library.SetListView(&view);
    RunCollectionListBench("jobwait_library", library, Collections(), s_host->DefaultConnectionString(),
                           [&library]
                           {
                               int made = 0;
                               for (int i = 0; i < library.GetChildCount(); ++i)
                                   made += dynamic_cast<CFolderVorsk*>(library.GetChild(i)) ? 1 : 0;
                               return made;
                           },
                           "collections", 0, s_host->HostDirectory().toStdString());
    // The folders carry the rows' values and their decoded flags, newest first.
    const auto* newest = dynamic_cast<CFolderVorsk*>(library.GetChild(library.m_iLeadingChildren));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->m_strCollectionName, CString::Formatted("VK%08d", Collections()));
    EXPECT_EQ(newest->GetValueByName("LIBNAME"), "VKMANY");
    EXPECT_EQ(newest->GetValueByName("COLLSIZE"), "2");
    EXPECT_FALSE(newest->GetValueByName("STATUS").IsEmpty());
    view.m_pUtil = nullptr;
}
