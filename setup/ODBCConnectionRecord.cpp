#include "ODBCConnectionRecord.h"

#include <algorithm>

ODBCConnectionRecord::ODBCConnectionRecord()
{
    InitializeCriticalSection(&m_csRecord);
}

ODBCConnectionRecord::~ODBCConnectionRecord()
{
    FreeHandles();
    DeleteCriticalSection(&m_csRecord);
}

void ODBCConnectionRecord::FreeHandles()
{
    m_stmtHandle = SQL_NULL_HSTMT;
    if (m_conHandle != SQL_NULL_HDBC)
    {
        SQLDisconnect(m_conHandle);
        SQLFreeHandle(SQL_HANDLE_DBC, m_conHandle);
        m_conHandle = SQL_NULL_HDBC;
    }
    if (m_envHandle != SQL_NULL_HENV)
    {
        SQLFreeHandle(SQL_HANDLE_ENV, m_envHandle);
        m_envHandle = SQL_NULL_HENV;
    }
}

CString ODBCConnectionRecord::GetJob() const
{
    std::lock_guard<std::mutex> guard(m_textLock);
    return m_strJob;
}

void ODBCConnectionRecord::SetJob(const CString& job)
{
    std::lock_guard<std::mutex> guard(m_textLock);
    m_strJob = job;
}

CString ODBCConnectionRecord::GetLastUsed() const
{
    std::lock_guard<std::mutex> guard(m_textLock);
    return m_strLastUsed;
}

void ODBCConnectionRecord::SetLastUsed(const CString& timestamp)
{
    std::lock_guard<std::mutex> guard(m_textLock);
    m_strLastUsed = timestamp;
}

CString ODBCConnectionRecord::GetLastStatement() const
{
    std::lock_guard<std::mutex> guard(m_textLock);
    return m_strLastStatement;
}

void ODBCConnectionRecord::SetLastStatement(const CString& statement)
{
    std::lock_guard<std::mutex> guard(m_textLock);
    m_strLastStatement = statement;
}

void ODBCConnectionRecord::AddUser(IODBCConnectionUser* user)
{
    std::lock_guard<std::mutex> guard(m_textLock);
    if (user && std::find(m_users.begin(), m_users.end(), user) == m_users.end())
        m_users.push_back(user);
}

void ODBCConnectionRecord::RemoveUser(IODBCConnectionUser* user)
{
    std::lock_guard<std::mutex> guard(m_textLock);
    m_users.erase(std::remove(m_users.begin(), m_users.end(), user), m_users.end());
}

std::vector<IODBCConnectionUser*> ODBCConnectionRecord::GetUsers() const
{
    std::lock_guard<std::mutex> guard(m_textLock);
    return m_users;
}

void ODBCConnectionRecord::ClearUsers()
{
    std::lock_guard<std::mutex> guard(m_textLock);
    m_users.clear();
}
