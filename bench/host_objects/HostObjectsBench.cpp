// host_objects: library OBJMANY of many objects (HOST_OBJECTS_COUNT, 100,000 unless set). The
// explorer's folder of the library lists them as a user's list does: Populate, then one
// window of rows after another to the end, each window turned into object folders. The
// baseline is a plain block-fetch loop of the same statement through the same driver, its
// connect left out. Folder and plain runs alternate, three each after an untimed run that pays
// the host's cold caches; the best of each counts. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchFolderWalk.h"
#include "BenchPlainFetch.h"
#include "FolderBaseLib.h"
#include "FolderHalvosExplorer.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kWindow = 100;

int Objects()
{
    return BenchSize("HOST_OBJECTS_COUNT", 100000);
}

class HostObjectsBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoObjects = Objects();
        StartHost(options);
    }
};
} // namespace

TEST_F(HostObjectsBench, ALibrarysObjectsWindowByWindowToTheEnd)
{
    CSqlDataManagerFactory::Install();
    TestListView view;
    CUtil util(kSystem, CFolderHalvosExplorer::kComponentType, &view);
    view.m_pUtil = &util;
    CFolderHalvosExplorer root(nullptr, kSystem);
    root.SetListView(&view);
    CFolderBaseLib library(&root, "OBJMANY", CString());
    library.SetListView(&view);

    long records = 0;
    const auto walk = [&](long& made)
    { return BenchWalkFolder(library, view, kWindow, "host_objects", records, made); };

    long made = 0;
    ASSERT_GE(walk(made), 0);
    double folderSeconds = 1e9;
    double plainSeconds = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        const double seconds = walk(made);
        ASSERT_GE(seconds, 0);
        ASSERT_EQ(made, Objects()) << "one object folder per data area";
        folderSeconds = std::min(folderSeconds, seconds);
        const CString sql = library.GetQueryDefinition()->m_strSQL;
        double plain = 0;
        ASSERT_EQ(BenchPlainFetch(s_host->DefaultConnectionString(), sql, plain), Objects()) << sql.ToStdString();
        plainSeconds = std::min(plainSeconds, plain);
    }
    std::printf("host_objects: %ld objects, folders %.3f s, plain fetch %.3f s\n", made, folderSeconds, plainSeconds);
    std::printf("ratio %.3f\n", folderSeconds / plainSeconds);
    library.DeleteChildren(0);
    view.m_pUtil = nullptr;
}
