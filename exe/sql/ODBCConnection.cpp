#include "ODBCConnection.h"

#include "ProgramCaches.h"
#include "VantrelDBConnectionMap.h"

#include <mutex>

namespace
{
std::atomic<int> g_liveRecords{0};
} // namespace

CODBCConnection::CODBCConnection()
{
    ++g_liveRecords;
}

CODBCConnection::~CODBCConnection()
{
    --g_liveRecords;
}

int CODBCConnection::GetLiveCount()
{
    return g_liveRecords.load();
}

bool CODBCConnection::HasAlias(const CString& alias)
{
    CSingleLock lock(&m_csAliases, TRUE);
    return m_setAliases.count(alias) > 0;
}

void CODBCConnection::RememberAlias(const CString& alias)
{
    static std::once_flag registered;
    std::call_once(
        registered,
        [] { CProgramCaches::Register("Connection aliases", &CVantrelDBConnectionMap::ClearConnectionAliases); });
    CSingleLock lock(&m_csAliases, TRUE);
    m_setAliases.insert(alias);
}
