// active_jobs: many generated active jobs (ACTIVE_JOBS_COUNT, 20,000 unless set) beside the
// demo's own. The explorer's active-jobs folder in its detailed perspective lists them as a
// user's list does: Populate, then one window of rows after another to the end, each window
// turned into job folders. The baseline is a plain block-fetch loop of the same statement
// through the same driver, its connect left out. Folder and plain runs alternate, three each
// after an untimed run that pays the host's cold caches; the best of each counts. Prints
// "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchFolderWalk.h"
#include "BenchPlainFetch.h"
#include "FolderHalvosExplorer.h"
#include "FolderWRKACTJOB.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kWindow = 100;
constexpr int kDetailedPerspective = 2;

int Jobs()
{
    return BenchSize("ACTIVE_JOBS_COUNT", 20000);
}

class ActiveJobsBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoJobs = Jobs();
        StartHost(options);
    }
};
} // namespace

TEST_F(ActiveJobsBench, TheActiveJobsWindowByWindowToTheEnd)
{
    CSqlDataManagerFactory::Install();
    CVantrelPreferences::SetInt("CVantrelWRKACTJOBPane_m_iPerspective", kDetailedPerspective, FALSE);
    TestListView view;
    CUtil util(kSystem, CFolderHalvosExplorer::kComponentType, &view);
    view.m_pUtil = &util;
    CFolderHalvosExplorer root(nullptr, kSystem);
    root.SetListView(&view);
    CFolderWRKACTJOB jobs(&root, false, CString(), false, CString(), CString());
    jobs.SetListView(&view);

    long records = 0;
    const auto walk = [&](long& made) { return BenchWalkFolder(jobs, view, kWindow, "active_jobs", records, made); };

    long made = 0;
    ASSERT_GE(walk(made), 0);
    double folderSeconds = 1e9;
    double plainSeconds = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        const double seconds = walk(made);
        ASSERT_GE(seconds, 0);
        ASSERT_GE(made, Jobs()) << "one job folder per generated job, beside the demo's";
        ASSERT_EQ(made, records);
        folderSeconds = std::min(folderSeconds, seconds);
        const CString sql = jobs.GetQueryDefinition()->m_strSQL;
        double plain = 0;
        // The plain loop's own connection is one more active job, and the last run's may
        // still be ending.
        const long fetched = BenchPlainFetch(s_host->DefaultConnectionString(), sql, plain);
        ASSERT_GE(fetched, records) << sql.ToStdString();
        ASSERT_LE(fetched, records + 2) << sql.ToStdString();
        plainSeconds = std::min(plainSeconds, plain);
    }
    std::printf("active_jobs: %ld jobs, folders %.3f s, plain fetch %.3f s\n", made, folderSeconds, plainSeconds);
    std::printf("ratio %.3f\n", folderSeconds / plainSeconds);
    jobs.DeleteChildren(0);
    view.m_pUtil = nullptr;
}
