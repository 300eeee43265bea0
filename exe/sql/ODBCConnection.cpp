#include "ODBCConnection.h"

#include "ProgramCaches.h"
#include "TextHelpers.h"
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

bool CODBCConnection::BeginConnect()
{
    std::lock_guard<std::mutex> guard(m_connectGuard);
    if (m_bConnecting)
        return false;
    m_bConnecting = true;
    m_bDropAfterConnect = false;
    return true;
}

bool CODBCConnection::EndConnect()
{
    std::lock_guard<std::mutex> guard(m_connectGuard);
    m_bConnecting = false;
    return m_bDropAfterConnect;
}

bool CODBCConnection::DeferDrop()
{
    std::lock_guard<std::mutex> guard(m_connectGuard);
    if (!m_bConnecting)
        return false;
    m_bDropAfterConnect = true;
    return true;
}

CString CODBCConnection::GetJobName() const
{
    std::lock_guard<std::mutex> guard(m_csTexts);
    return m_strJobName;
}

void CODBCConnection::SetJobName(const CString& job)
{
    std::lock_guard<std::mutex> guard(m_csTexts);
    m_strJobName = job;
}

void CODBCConnection::MarkLastUse(const CString* statement)
{
    const CString now = FormatLocalTimestamp();
    std::lock_guard<std::mutex> guard(m_csTexts);
    m_strLastUsed = now;
    if (statement)
        m_strLastStatement = *statement;
}

void CODBCConnection::GetLastUse(CString& time, CString& statement) const
{
    std::lock_guard<std::mutex> guard(m_csTexts);
    time = m_strLastUsed;
    statement = m_strLastStatement;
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
