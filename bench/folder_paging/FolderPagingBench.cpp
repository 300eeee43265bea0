// folder_paging: a host with many cached collection libraries (FOLDER_PAGING_LIBRARIES,
// 20,000 unless set). The "Libraries" folder of the system-collection component's root,
// as a user's tree builds it (the product's root, its CS sub-root and a library folder
// of its own for each row), lists them: Populate, then one window of rows after another
// to the end, each window turned into library folders. The baseline is a plain block-
// fetch loop of the same statement through the same driver, its connect left out
// (printed beside it). Prints "ratio <x>" (folder / plain). The folder's run counts the
// rows with a run of its own first, so it runs the statement twice: the count alone is
// timed too, and "ratio_without_count" leaves it out. Each side runs three times,
// alternating; the best run of each counts. The same walk over the tests' stand-in
// component is the second figure, "ratio_test_component".
#include "BenchSizes.h"
#include "AppHostSuite.h"
#include "BenchPlainFetch.h"
#include "FolderSubRoot.h"
#include "FolderTestSupport.h"
#include "FolderZYV.h"
#include "ODBCDataManager.h"
#include "SqlDataManagerFactory.h"
#include "SysCollTestSupport.h"
#include "TestComponentCS.h"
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
int Libraries()
{
    return BenchSize("FOLDER_PAGING_LIBRARIES", 20000);
}
constexpr int kWindow = 100;

class FolderPagingBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.demoCachedLibraries = Libraries();
        StartHost(options);
    }
    long PlainFetch(const CString& sql, double& seconds)
    {
        return BenchPlainFetch(s_host->DefaultConnectionString(), sql, seconds);
    }
    struct Figures
    {
        double ratio = 0;
        double withoutCount = 0;
        double withConnect = 0;
    };
    // The folder's walk against the plain fetch; prints the times under the name.
    void PageToTheEnd(CFolderSubRoot* libraries, TestListView& view, const char* name, Figures& figures);
};

// The product's CS root on a list view, as the component's tree shows it.
struct ProductCSLibraries
{
    explicit ProductCSLibraries(const CString& system) : util(system, 5, &view), root(nullptr, system)
    {
        CSqlDataManagerFactory::Install();
        ResetSysCollFilters(system);
        view.m_pUtil = &util;
        root.SetListView(&view);
    }
    ~ProductCSLibraries() { view.m_pUtil = nullptr; }
    CFolderSubRoot* Libraries() { return PopulatedLibraries(root, view); }
    TestListView view;
    CUtil util;
    CFolderZYV root;
};
} // namespace

void FolderPagingBench::PageToTheEnd(CFolderSubRoot* libraries, TestListView& view, const char* name, Figures& figures)
{
    view.m_iLast = kWindow;

    // A first, untimed run of the statement, so that neither timed run pays the host's cold
    // caches.
    libraries->Populate();
    libraries->DeleteChildren(0);
    view.m_folders.clear();

    // Folder and plain runs alternate, so both meet the same load; each side's best run counts.
    constexpr int kRuns = 3;
    CODBCDataManager* manager = nullptr;
    long records = 0;
    double folderSeconds = 1e9, populateSeconds = 0, fetchSeconds = 0;
    double plainSeconds = 1e9, plainWithConnect = 0, countSeconds = 1e9;
    long made = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        if (run > 0)
        {
            libraries->DeleteChildren(0);
            view.m_folders.clear();
            view.m_iTop = 0;
            view.m_iLast = kWindow;
        }
        const auto folderStart = std::chrono::steady_clock::now();
        libraries->Populate();
        manager = libraries->GetDataManager();
        ASSERT_NE(manager, nullptr);
        records = manager->GetRecordCount();
        ASSERT_GE(records, Libraries());
        // As the list scrolls: the window's rows into the cache, then their folders, the last
        // short window's too.
        const double populate = SecondsSince(folderStart);
        double fetch = 0;
        for (long top = manager->GetCachedRowCount(); top < records; top += kWindow)
        {
            const long last = std::min(top + kWindow, records) - 1;
            view.m_iTop = static_cast<int>(top);
            view.m_iLast = static_cast<int>(last);
            const auto fetchStart = std::chrono::steady_clock::now();
            manager->PrepareCache(top, last, FALSE, FALSE, TRUE);
            fetch += SecondsSince(fetchStart);
            libraries->LoadNewRows();
            ASSERT_NE((*libraries->m_pChildren)[static_cast<size_t>(last)], nullptr) << "no folder for row " << last;
        }
        const double seconds = SecondsSince(folderStart);
        if (seconds < folderSeconds)
        {
            folderSeconds = seconds;
            populateSeconds = populate;
            fetchSeconds = fetch;
        }
        made = 0;
        for (CFolder* folder : *libraries->m_pChildren)
            made += folder ? 1 : 0;
        ASSERT_EQ(made, records);

        const CString sql = manager->m_pQueryDefinition->m_strSQL;
        double plain = 0;
        const auto plainStart = std::chrono::steady_clock::now();
        const long plainRows = PlainFetch(sql, plain);
        const double withConnect = SecondsSince(plainStart);
        ASSERT_EQ(plainRows, records) << sql.ToStdString();
        if (plain < plainSeconds)
        {
            plainSeconds = plain;
            plainWithConnect = withConnect;
        }
        // The count the folder's run makes first, its final select wrapped as the data manager
        // does, run alone the same way.
        const int marker = sql.Find("--ENDWITH");
        const CString count = marker > 0 ? sql.Left(marker) + "\r\n--ENDWITH\r\nSELECT count(*) from (" +
                                               sql.Mid(marker + 9) + "\r\n) RECCOUNT"
                                         : "select count(*) FROM (" + sql + "\r\n) RECCOUNT";
        double countRun = 0;
        ASSERT_EQ(PlainFetch(count, countRun), 1) << count.ToStdString();
        countSeconds = std::min(countSeconds, countRun);
    }

    std::printf("%s: %ld libraries, %ld folders made, folders %.3f s, plain fetch %.3f s (%.3f s with its "
                "connect)\n",
                name, records, made, folderSeconds, plainSeconds, plainWithConnect);
    std::printf("%s: populate %.3f s, block fetches %.3f s, folder making %.3f s\n", name, populateSeconds,
                fetchSeconds, folderSeconds - populateSeconds - fetchSeconds);
    std::printf("%s: the count alone %.3f s, %.0f %% of the folder's run\n", name, countSeconds,
                100 * countSeconds / folderSeconds);
    figures.ratio = folderSeconds / plainSeconds;
    figures.withoutCount = (folderSeconds - countSeconds) / plainSeconds;
    figures.withConnect = folderSeconds / plainWithConnect;
}

TEST_F(FolderPagingBench, PopulateAndScrollToTheEnd)
{
    ProductCSLibraries product(kSystem);
    CFolderSubRoot* libraries = product.Libraries();
    ASSERT_NE(libraries, nullptr);
    Figures figures;
    ASSERT_NO_FATAL_FAILURE(PageToTheEnd(libraries, product.view, "folder_paging", figures));

    TestCSLibrariesList list(kSystem);
    TestCSRoot root(kSystem);
    CFolderSubRoot* testLibraries = list.Libraries(root);
    ASSERT_NE(testLibraries, nullptr);
    Figures test;
    ASSERT_NO_FATAL_FAILURE(PageToTheEnd(testLibraries, list.m_view, "folder_paging (tests' component)", test));
    std::printf("ratio_test_component %.3f\n", test.ratio);
    std::printf("ratio_without_count %.3f\n", figures.withoutCount);
    std::printf("ratio_with_connect %.3f\n", figures.withConnect);
    std::printf("ratio %.3f\n", figures.ratio);
}
