// history_log: many generated messages of the last hour in the host's history log
// (HISTORY_LOG_COUNT, 50,000 unless set) beside those of the bench's own jobs. The explorer's
// history log folder lists them as a user's list does: Populate, then one window of rows after
// another to the end, each window turned into job-message folders. The baseline is a plain
// block-fetch loop of the same statement through the same driver, its connect left out. Folder
// and plain runs alternate, three each after an untimed run that pays the host's cold caches;
// the best of each counts. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchFolderWalk.h"
#include "BenchPlainFetch.h"
#include "FolderHalvosExplorer.h"
#include "FolderHistoryLog.h"
#include "FolderSystem.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kWindow = 100;

int Messages()
{
    return BenchSize("HISTORY_LOG_COUNT", 50000);
}

class HistoryLogBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.historyMessages = Messages();
        StartHost(options);
    }
};
} // namespace

TEST_F(HistoryLogBench, TheHistoryLogWindowByWindowToTheEnd)
{
    CSqlDataManagerFactory::Install();
    TestListView view;
    CUtil util(kSystem, CFolderHalvosExplorer::kComponentType, &view);
    view.m_pUtil = &util;
    CFolderHalvosExplorer root(nullptr, kSystem);
    root.SetListView(&view);
    CFolderSystem system(&root);
    CFolderHistoryLog log(&system);
    log.SetListView(&view);

    long records = 0;
    const auto walk = [&](long& made) { return BenchWalkFolder(log, view, kWindow, "history_log", records, made); };

    long made = 0;
    ASSERT_GE(walk(made), 0);
    double folderSeconds = 1e9;
    double plainSeconds = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        const double seconds = walk(made);
        ASSERT_GE(seconds, 0);
        ASSERT_GE(made, Messages()) << "one message folder per generated message, beside the bench's own: " << made
                                    << " of " << records;
        ASSERT_EQ(made, records);
        folderSeconds = std::min(folderSeconds, seconds);
        const CString sql = log.GetQueryDefinition()->m_strSQL;
        double plain = 0;
        // The plain loop's own connection starts one more job, whose start the log records.
        const long fetched = BenchPlainFetch(s_host->DefaultConnectionString(), sql, plain);
        ASSERT_GE(fetched, records) << sql.ToStdString();
        ASSERT_LE(fetched, records + 2) << sql.ToStdString();
        plainSeconds = std::min(plainSeconds, plain);
    }
    std::printf("history_log: %ld messages, folders %.3f s, plain fetch %.3f s\n", made, folderSeconds, plainSeconds);
    std::printf("ratio %.3f\n", folderSeconds / plainSeconds);
    log.DeleteChildren(0);
    view.m_pUtil = nullptr;
}
