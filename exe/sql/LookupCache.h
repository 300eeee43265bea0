#pragma once
// One cache of the code look-ups: code -> description for the rest of the run. An
// answer of the database, also "no such code", is kept until the caches are cleared; a
// failed query is remembered only for a short while, so that a database that comes
// back is asked again. Any thread.
#include "CString.h"
#include "Win32Types.h"

#include <mutex>
#include <unordered_map>

class CLookupCache
{
public:
    static constexpr ULONGLONG kFailureRetryMs = 60000;

    // TRUE with the description (possibly empty) when the code needs no query.
    bool Find(const CString& key, CString& description) const;
    void Store(const CString& key, const CString& description);
    void StoreFailure(const CString& key);
    void Clear();

private:
    struct Entry
    {
        CString description;
        bool failed = false;
        ULONGLONG failedAt = 0;
    };
    mutable std::mutex m_mutex;
    std::unordered_map<CString, Entry> m_entries;
};
