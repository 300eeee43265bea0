#pragma once
// The base of the installer's data managers: the row cache (row number to the row's texts)
// under a lock of its own, the record count and the heading switch of a copy.
#include "CString.h"
#include "Win32Types.h"

#include <map>
#include <mutex>
#include <vector>

class CVirtualDataManager
{
public:
    CVirtualDataManager();
    virtual ~CVirtualDataManager() = default;
    CVirtualDataManager(const CVirtualDataManager&) = delete;
    CVirtualDataManager& operator=(const CVirtualDataManager&) = delete;

    BOOL IsCached(int row) const;
    // The cached texts of a row; empty for a row not in the cache.
    std::vector<CString> GetCachedRow(int row) const;
    int GetCachedRowCount() const;
    // Drops every cached row outside first to last (inclusive); -1 and -1 drop them all.
    void ClearCachedPages(int first, int last);
    // The rows in order from the first row number on.
    void PutCachedRows(int firstRow, std::vector<std::vector<CString>>& rows);

    long GetRecordCount() const { return m_lRecordCount; }
    void SetRecordCountValue(long count) { m_lRecordCount = count; }
    // With 1 a copy of a list's rows starts with the columns' heading line.
    void SetHeadingSwitch(int headings) { m_iHeadings = headings; }
    int GetHeadingSwitch() const { return m_iHeadings; }
    int GetHeadingType(int) const { return 0; }
    int GetMaxCacheSize() const { return m_iMaxCacheSize; }

protected:
    long m_lRecordCount = 0;
    // The "MaxCacheSize" preference, read once.
    int m_iMaxCacheSize = 2000;
    int m_iHeadings = 0;

private:
    mutable std::mutex m_cacheLock;
    std::map<int, std::vector<CString>> m_mapCache;
};
