#pragma once
// The listing benchmarks' walk of a folder's owner-data list as a user's list goes: Populate,
// then one window of rows after another to the end, each window turned into folders. The
// seconds of the whole walk (-1 without a data manager); records: the rows the list counts,
// made: the child folders made. BenchCompareWalks alternates such walks with a plain fetch of
// the same statement and prints both sides' figures and the ratio.
#include "BenchSizes.h"
#include "FolderTestSupport.h"
#include "ODBCDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

inline double BenchWalkFolder(CFolder& folder, TestListView& view, int window, const char* name, long& records,
                              long& made)
{
    folder.DeleteChildren(0);
    view.m_folders.clear();
    view.m_iTop = 0;
    view.m_iLast = window;
    const auto start = std::chrono::steady_clock::now();
    folder.Populate();
    CODBCDataManager* manager = folder.GetDataManager();
    if (!manager)
        return -1;
    records = manager->GetRecordCount();
    const double populate = SecondsSince(start);
    double fetch = 0;
    for (long top = manager->GetCachedRowCount(); top < records; top += window)
    {
        const long last = std::min(top + window, records) - 1;
        view.m_iTop = static_cast<int>(top);
        view.m_iLast = static_cast<int>(last);
        const auto f = std::chrono::steady_clock::now();
        manager->PrepareCache(top, last, FALSE, FALSE, TRUE);
        fetch += SecondsSince(f);
        folder.LoadNewRows();
    }
    std::printf("%s: populate %.3f s, window fetches %.3f s\n", name, populate, fetch);
    const double seconds = SecondsSince(start);
    made = 0;
    if (folder.m_pChildren)
        for (CFolder* child : *folder.m_pChildren)
            made += child ? 1 : 0;
    return seconds;
}

// Folder walks and plain fetches alternate, three each after an untimed walk that pays the
// host's cold caches; the best of each counts. Each walk must make one folder per row of
// rows; plain(seconds) fetches the folder's statement and gives the rows it read (-1 when it
// cannot run), which must be rows too; check() compares what both read after each pair.
// Prints "<name>: <rows> <noun>, folders …, plain fetch …" and "ratio <x>" (folder / plain);
// false with the failure noted, and no ratio, when a side did not do its work.
template <typename Plain, typename Check>
bool BenchCompareWalks(CFolder& folder, TestListView& view, int window, const char* name, const char* noun, long rows,
                       Plain plain, Check check)
{
    long records = 0;
    long made = 0;
    if (BenchWalkFolder(folder, view, window, name, records, made) < 0)
    {
        ADD_FAILURE() << name << ": the folder has no data manager";
        return false;
    }
    double folderSeconds = 1e9;
    double plainSeconds = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        const double seconds = BenchWalkFolder(folder, view, window, name, records, made);
        if (seconds < 0 || made != rows)
        {
            ADD_FAILURE() << name << ": " << made << " folders made, one per row of " << rows << " expected";
            return false;
        }
        folderSeconds = std::min(folderSeconds, seconds);
        double fetched = 0;
        const long read = plain(fetched);
        if (read != rows)
        {
            ADD_FAILURE() << name << ": the plain fetch read " << read << " rows of " << rows;
            return false;
        }
        plainSeconds = std::min(plainSeconds, fetched);
        if (!check())
            return false;
    }
    std::printf("%s: %ld %s, folders %.3f s, plain fetch %.3f s\n", name, made, noun, folderSeconds, plainSeconds);
    std::printf("ratio %.3f\n", folderSeconds / plainSeconds);
    return true;
}
