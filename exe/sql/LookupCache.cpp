#include "LookupCache.h"

#include "Clock.h"

bool CLookupCache::Find(const CString& key, CString& description) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(key);
    if (found == m_entries.end())
        return false;
    if (found->second.failed && GetTickCount64() - found->second.failedAt >= kFailureRetryMs)
        return false;
    description = found->second.description;
    return true;
}

void CLookupCache::Store(const CString& key, const CString& description)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries[key] = Entry{description, false, 0};
}

void CLookupCache::StoreFailure(const CString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries[key] = Entry{CString(), true, GetTickCount64()};
}

void CLookupCache::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}
