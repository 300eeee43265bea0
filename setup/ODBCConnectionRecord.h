#pragma once
// One ODBC connection of the installer: its handles, the host job serving it, its last
// use and the data managers that run statements on it. Records are shared: a manager keeps
// its share while it runs, and the map resets the registered managers before it lets go.
#include "CString.h"
#include "CriticalSection.h"
#include "Win32Types.h"

#include "OdbcApi.h"

#include <atomic>
#include <list>
#include <mutex>
#include <vector>

// What the connection map asks of a data manager registered on a record.
class IODBCConnectionUser
{
public:
    virtual ~IODBCConnectionUser() = default;
    // The SQL-logging flag; the map resets only managers whose flag holds 0 or 1.
    virtual int GetSQLLoggingFlag() const = 0;
    virtual int GetConnectionIndex() const = 0;
    // Lets go of the record's handles; called before the record is dropped.
    virtual void Reset() = 0;
    virtual BOOL CreateConnectionHandles(BOOL reconnect) = 0;
};

class ODBCConnectionRecord
{
public:
    ODBCConnectionRecord();
    // Frees the handles nobody freed (a record another connect replaced).
    ~ODBCConnectionRecord();
    ODBCConnectionRecord(const ODBCConnectionRecord&) = delete;
    ODBCConnectionRecord& operator=(const ODBCConnectionRecord&) = delete;

    // Disconnects and frees the connection and environment; the statement field is
    // nulled first (its handle goes with the connection).
    void FreeHandles();

    CString GetJob() const;
    void SetJob(const CString& job);
    CString GetLastUsed() const;
    void SetLastUsed(const CString& timestamp);
    CString GetLastStatement() const;
    void SetLastStatement(const CString& statement);

    void AddUser(IODBCConnectionUser* user);
    void RemoveUser(IODBCConnectionUser* user);
    std::vector<IODBCConnectionUser*> GetUsers() const;
    void ClearUsers();

    SQLHENV m_envHandle = SQL_NULL_HENV;
    SQLHDBC m_conHandle = SQL_NULL_HDBC;
    SQLHSTMT m_stmtHandle = SQL_NULL_HSTMT;
    CString m_strSystem;
    int m_iIndex = 0;
    // 0 a host, else a local or named data source.
    int m_iKind = 0;
    std::list<CString> m_aliases;
    std::atomic<BYTE> m_bInUse{0};
    CRITICAL_SECTION m_csRecord;

private:
    mutable std::mutex m_textLock;
    CString m_strJob;
    CString m_strLastUsed;
    CString m_strLastStatement;
    std::vector<IODBCConnectionUser*> m_users;
};
