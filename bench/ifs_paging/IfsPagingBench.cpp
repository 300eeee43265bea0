// ifs_paging: an IFS directory /ifsbench/ of many stream files (IFS_PAGING_COUNT, 5,000 unless
// set). The explorer's IFS folder lists it as a user's list does: Populate, then one window of
// rows after another to the end, each window turned into file folders. The baseline is a plain
// block-fetch loop of the same statement through the same driver, its connect left out. Folder
// and plain runs alternate, three each after an untimed run that pays the host's cold caches;
// the best of each counts. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchFolderWalk.h"
#include "BenchPlainFetch.h"
#include "FolderDQIFSRoot.h"
#include "FolderHalvosExplorer.h"
#include "LinkSearch.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace
{
constexpr int kWindow = 100;

int Entries()
{
    return BenchSize("IFS_PAGING_COUNT", 5000);
}

class IfsPagingBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
        const QString folder = s_host->IfsDirectory() + "/ifsbench";
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < Entries(); ++i)
        {
            QFile file(folder + QStringLiteral("/entry%1.txt").arg(i, 5, 10, QLatin1Char('0')));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }
};
} // namespace

TEST_F(IfsPagingBench, AnIfsDirectoryWindowByWindowToTheEnd)
{
    CSqlDataManagerFactory::Install();
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/ifsbench/", TRUE);
    CVantrelPreferences::SetString(LinkSearchKeys::kSqlFilter, "", TRUE);
    TestListView view;
    CUtil util(kSystem, CFolderHalvosExplorer::kComponentType, &view);
    view.m_pUtil = &util;
    CFolderHalvosExplorer root(nullptr, kSystem);
    root.SetListView(&view);
    CFolderDQIFSRoot ifs(&root, CString(), CString(), kSystem);
    ifs.SetValue(0, "IFS");
    ifs.SetListView(&view);

    // The directory's own row is the ".." row.
    const long rows = Entries() + 1;
    const auto plain = [&](double& seconds)
    { return BenchPlainFetch(s_host->DefaultConnectionString(), ifs.GetQueryDefinition()->m_strSQL, seconds); };
    ASSERT_TRUE(BenchCompareWalks(ifs, view, kWindow, "ifs_paging", "entries", rows, plain, [] { return true; }));
    ifs.DeleteChildren(0);
    view.m_pUtil = nullptr;
}
