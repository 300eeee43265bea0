// host_objects: library OBJMANY of many objects (HOST_OBJECTS_COUNT, 100,000 unless set). The
// explorer's folder of the library lists them as a user's list does: Populate, then one
// window of rows after another to the end, each window turned into object folders. The
// baseline is a plain block-fetch loop of the same statement through the same driver, its
// connect left out. Folder and plain runs alternate, three each after an untimed run that pays
// the host's cold caches; the best of each counts. Prints "ratio <x>" (folder / plain).
#include "BenchSizes.h"
#include "AppHostSuite.h"
#include "BenchPlainFetch.h"
#include "FolderBaseLib.h"
#include "FolderHalvosExplorer.h"
#include "FolderTestSupport.h"
#include "ODBCDataManager.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

    const auto walk = [&](long& made) -> double
    {
        library.DeleteChildren(0);
        view.m_folders.clear();
        view.m_iTop = 0;
        view.m_iLast = kWindow;
        const auto start = std::chrono::steady_clock::now();
        library.Populate();
        CODBCDataManager* manager = library.GetDataManager();
        if (!manager)
            return -1;
        const long records = manager->GetRecordCount();
        const double populate = SecondsSince(start);
        double fetch = 0;
        for (long top = manager->GetCachedRowCount(); top < records; top += kWindow)
        {
            const long last = std::min(top + kWindow, records) - 1;
            view.m_iTop = static_cast<int>(top);
            view.m_iLast = static_cast<int>(last);
            const auto f = std::chrono::steady_clock::now();
            manager->PrepareCache(top, last, FALSE, FALSE, TRUE);
            fetch += SecondsSince(f);
            library.LoadNewRows();
        }
        std::printf("host_objects: populate %.3f s, window fetches %.3f s\n", populate, fetch);
        const double seconds = SecondsSince(start);
        made = 0;
        for (CFolder* folder : *library.m_pChildren)
            made += folder ? 1 : 0;
        return seconds;
    };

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
