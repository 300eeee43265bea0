// A second process for the wait-bucket tests: what a new run of the program reads from the
// shipped workbench database and the user's copy beside it.
//   buckets RELEASE...  a line per bucket: release|number|description|colour|pattern
//   waits               a line per wait of interest in the order the graphs take them, then
//                       a line per stored row: SEQ=description, by SEQ
#include "CodeLookups.h"
#include "MessageCore.h"
#include "SqlTestSupport.h"
#include "WaitBuckets.h"

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <string>

namespace
{
int PrintBuckets(int count, char** releases)
{
    for (int i = 0; i < count; ++i)
    {
        const CWaitBucketList* list = GetWaitBuckets(releases[i], nullptr);
        if (!list)
            return 3;
        for (size_t n = 1; n < list->size(); ++n)
        {
            const CWaitBucket& bucket = (*list)[n];
            std::printf("%s|%s|%s|%s|%d\n", releases[i], bucket.m_strNumber.GetString(),
                        bucket.m_strDescription.GetString(), bucket.m_strColor.GetString(), bucket.m_iPattern);
        }
    }
    return 0;
}

int PrintWaits()
{
    const CWaitBucketList* waits = GetWaitsOfInterest(nullptr);
    if (!waits)
        return 3;
    for (const CWaitBucket& wait : *waits)
        std::printf("%s\n", wait.m_strDescription.GetString());
    LookupRows rows;
    if (!RunLookupQuery(GetUserWorkbenchDataSource(), "SELECT SEQ, BUCKETDESC FROM BUCKETS_INT ORDER BY SEQ", {}, 1000,
                        nullptr, rows))
        return 4;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        std::printf("%s=%s\n", rows.Value(i, "SEQ").GetString(), rows.Value(i, "BUCKETDESC").GetString());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    platform::InitializeMessageCore();
    // The data manager asks the main window about connections.
    SqlTestAppWnd window("", "");
    const std::string command = argc > 1 ? argv[1] : "";
    int rc = 2;
    if (command == "buckets")
        rc = PrintBuckets(argc - 2, argv + 2);
    else if (command == "waits")
        rc = PrintWaits();
    std::fflush(stdout);
    FreeWaitBucketCache();
    return rc;
}
