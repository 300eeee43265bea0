#include "NamedSQLLock.h"

#include <map>
#include <mutex>

struct CNamedSQLLock::Entry
{
    std::mutex section;
    int references = 0;
};

namespace
{
std::mutex g_mapMutex;
std::map<CString, CNamedSQLLock::Entry*>& LockMap()
{
    static std::map<CString, CNamedSQLLock::Entry*> map;
    return map;
}
} // namespace

CNamedSQLLock::CNamedSQLLock(const CString& key) : m_strKey(key)
{
    {
        std::lock_guard<std::mutex> guard(g_mapMutex);
        Entry*& entry = LockMap()[key];
        if (!entry)
            entry = new Entry;
        ++entry->references;
        m_pEntry = entry;
    }
    m_pEntry->section.lock();
}

CNamedSQLLock::~CNamedSQLLock()
{
    m_pEntry->section.unlock();
    std::lock_guard<std::mutex> guard(g_mapMutex);
    if (--m_pEntry->references == 0)
    {
        LockMap().erase(m_strKey);
        delete m_pEntry;
    }
}

int CNamedSQLLock::GetEntryCount()
{
    std::lock_guard<std::mutex> guard(g_mapMutex);
    return static_cast<int>(LockMap().size());
}
