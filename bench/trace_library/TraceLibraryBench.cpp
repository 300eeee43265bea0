// trace_library: library PEXMANY with many trace collections and as many session rows
// (TRACE_LIBRARY_COLLECTIONS, 500 unless set). The trace library folder lists them with
// MaxCollectionsGV at the same count: the server routine's CALL, one collection folder per
// row, then the session table's SELECT merged into them. Against a plain block-fetch loop
// of the same CALL and SELECT through the same driver; each the best of three after one
// untimed run. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchHostFetch.h"
#include "BenchPlainFetch.h"
#include "CollectionListBench.h"
#include "FolderGavrex.h"
#include "FolderPexLib.h"
#include "FolderTestSupport.h"
#include "PexCollection.h"
#include "SqlDataManagerFactory.h"
#include "Trace.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
int Collections()
{
    return BenchCollectionCount("TRACE_LIBRARY_COLLECTIONS", 500);
}

class TraceLibraryBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoTraceCollections = Collections();
        StartHost(options);
    }
};
} // namespace

TEST_F(TraceLibraryBench, TheLibraryFolderListsEveryCollectionAndSession)
{
    CSqlDataManagerFactory::Install();
    InstallTrace();
    const int collections = Collections();
    CVantrelPreferences::SetString("MaxCollectionsGV", CString::Formatted("%d", collections), TRUE);
    CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_GV_") + kSystem, "*ALL", TRUE);
    TestListView view;
    CUtil util(kSystem, 7, &view);
    view.m_pUtil = &util;
    CFolderGavrex root(nullptr, kSystem);
    root.SetSystemName(kSystem, CString());
    root.SetListView(&view);
    CFolderPexLib library(&root, LibraryListEntry("PEXMANY"));
    library.SetListView(&view);
    const auto secondsSince = [](std::chrono::steady_clock::time_point start)
    { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };

    library.Populate();
    constexpr int kRuns = 3;
    double folderSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        library.m_bChildrenLoaded = FALSE;
        const auto start = std::chrono::steady_clock::now();
        library.Populate();
        folderSeconds = std::min(folderSeconds, secondsSince(start));
    }
    int made = 0;
    for (int i = 0; i < library.GetChildCount(); ++i)
        made += dynamic_cast<CPexCollection*>(library.GetChild(i)) ? 1 : 0;
    ASSERT_EQ(made, collections);

    const CString call = library.BuildCollectionsStatement(collections);
    const CString select = "SELECT *  FROM PEXMANY/QAZKMGVCI ORDER BY PACNAM, PACSTRT DESC";
    const std::string connection = s_host->DefaultConnectionString();
    double plainSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        double listSeconds = 0;
        double sessionSeconds = 0;
        ASSERT_EQ(BenchPlainFetch(connection, call, listSeconds), collections) << call.ToStdString();
        ASSERT_EQ(BenchPlainFetch(connection, select, sessionSeconds), collections);
        plainSeconds = std::min(plainSeconds, listSeconds + sessionSeconds);
    }
    std::printf("trace_library: %d collections and session rows, folder %.3f s, plain fetch %.3f s\n", made,
                folderSeconds, plainSeconds);
    std::printf("ratio %.3f\n", folderSeconds / plainSeconds);
    // The host's own time: the list and the session rows, each the best of three.
    double hostSeconds = 0;
    for (const CString& statement : {call, select})
    {
        double best = 1e9;
        for (int run = 0; run < kRuns; ++run)
        {
            double seconds = 0;
            ASSERT_EQ(BenchHostFetch(s_host->HostDirectory().toStdString(), statement.ToStdString(), seconds),
                      collections)
                << statement.ToStdString();
            best = std::min(best, seconds);
        }
        hostSeconds += best;
    }
    PrintHostSeconds("trace_library", hostSeconds, plainSeconds);
    view.m_pUtil = nullptr;
}
