#include "VirtualDataManager.h"

#include "VantrelPreferences.h"

#include <utility>

CVirtualDataManager::CVirtualDataManager() : m_iMaxCacheSize(CVantrelPreferences::GetInt("MaxCacheSize", 2000)) {}

BOOL CVirtualDataManager::IsCached(int row) const
{
    std::lock_guard<std::mutex> guard(m_cacheLock);
    return m_mapCache.count(row) > 0;
}

std::vector<CString> CVirtualDataManager::GetCachedRow(int row) const
{
    std::lock_guard<std::mutex> guard(m_cacheLock);
    const auto found = m_mapCache.find(row);
    return found == m_mapCache.end() ? std::vector<CString>() : found->second;
}

int CVirtualDataManager::GetCachedRowCount() const
{
    std::lock_guard<std::mutex> guard(m_cacheLock);
    return static_cast<int>(m_mapCache.size());
}

void CVirtualDataManager::ClearCachedPages(int first, int last)
{
    std::lock_guard<std::mutex> guard(m_cacheLock);
    if (first == -1 && last == -1)
    {
        m_mapCache.clear();
        return;
    }
    for (auto it = m_mapCache.begin(); it != m_mapCache.end();)
        it = it->first < first || it->first > last ? m_mapCache.erase(it) : std::next(it);
}

void CVirtualDataManager::PutCachedRows(int firstRow, std::vector<std::vector<CString>>& rows)
{
    std::lock_guard<std::mutex> guard(m_cacheLock);
    for (size_t row = 0; row < rows.size(); ++row)
        m_mapCache[firstRow + static_cast<int>(row)] = std::move(rows[row]);
}
