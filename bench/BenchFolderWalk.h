#pragma once
// The listing benchmarks' walk of a folder's owner-data list as a user's list goes: Populate,
// then one window of rows after another to the end, each window turned into folders. The
// seconds of the whole walk (-1 without a data manager); records: the rows the list counts,
// made: the child folders made.
#include "BenchSizes.h"
#include "FolderTestSupport.h"
#include "ODBCDataManager.h"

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
