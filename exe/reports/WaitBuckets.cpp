#include "WaitBuckets.h"

#include "CodeLookups.h"

#include <map>
#include <memory>
#include <mutex>

namespace
{
std::mutex g_waitBucketMutex;
std::map<CString, std::unique_ptr<CWaitBucketTable>> g_waitBucketTables;
} // namespace

const CWaitBucketTable* GetWaitBuckets(const CString& system, const CString& release, IVantrelWindow* owner)
{
    if (release.IsEmpty())
        return nullptr;
    const CString key = system + "\n" + release;
    {
        std::lock_guard<std::mutex> guard(g_waitBucketMutex);
        auto found = g_waitBucketTables.find(key);
        if (found != g_waitBucketTables.end())
            return found->second.get();
    }
    LookupRows rows;
    if (!RunLookupQueryOnDataManager("LOCAL_VANTREL_UI",
                                     "SELECT BUCKETNUM, BUCKETDESC FROM BUCKETS WHERE OSVRM = ? ORDER BY BUCKETNUM",
                                     {release}, 10000, owner, rows) ||
        rows.rows.empty())
        return nullptr;
    auto table = std::make_unique<CWaitBucketTable>();
    table->m_strRelease = release;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        table->m_vecBuckets.push_back({rows.Value(i, "BUCKETNUM").Q().toInt(), rows.Value(i, "BUCKETDESC")});
    std::lock_guard<std::mutex> guard(g_waitBucketMutex);
    auto& slot = g_waitBucketTables[key];
    if (!slot)
        slot = std::move(table);
    return slot.get();
}

void ClearWaitBuckets()
{
    std::lock_guard<std::mutex> guard(g_waitBucketMutex);
    g_waitBucketTables.clear();
}
