#pragma once
// One ODBC connection of a system under one connection index, as the per-system map
// keeps it and the data managers that use it share it.
#include "CString.h"
#include "DriverCancel.h"
#include "OdbcApi.h"
#include "SyncObjects.h"

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

class CODBCDataManager;

class CODBCConnection
{
public:
    CODBCConnection();
    ~CODBCConnection();
    CODBCConnection(const CODBCConnection&) = delete;
    CODBCConnection& operator=(const CODBCConnection&) = delete;

    // Records alive in the process (the leak checks read it).
    static int GetLiveCount();

    SQLHENV m_envHandle = SQL_NULL_HENV;
    SQLHDBC m_conHandle = SQL_NULL_HDBC;
    SQLHSTMT m_queueStmtHandle = SQL_NULL_HSTMT;
    // The queue statement's cancel, found as the statement is made.
    DriverCancel m_queueCancel;
    int m_iCCSID = 37;
    CString m_strSystem;
    int m_iConnection = 0;
    CString m_strUser;
    CString m_strPassword; // memory only, never written out or logged
    CString m_strJobName;
    int m_iKind = 0;
    std::atomic<bool> m_bScrollable{true};
    std::atomic<bool> m_bDisconnecting{false};
    CString m_strLastUsed;
    CString m_strLastStatement;
    CString m_strLastError;
    std::atomic<bool> m_bFailed{false};
    std::atomic<bool> m_bConnecting{false};
    std::atomic<bool> m_bInUse{false};
    CCriticalSection m_csConnection; // statement lock
    std::vector<CODBCDataManager*> m_vecUsers;
    CCriticalSection m_csUsers;
    std::set<CString> m_setAliases;
    CCriticalSection m_csAliases;
    mutable std::mutex m_csTexts;

    // A connect's worker owns the record's handles from BeginConnect (false when another
    // connect holds them) to EndConnect. A drop meanwhile is left to the connect:
    // DeferDrop then answers true, and EndConnect answers true to tell the worker to drop
    // the record itself.
    bool BeginConnect();
    bool EndConnect();
    bool DeferDrop();

    // Connected: m_conHandle set and neither failed nor connecting.
    bool IsConnected() const { return m_conHandle != SQL_NULL_HDBC && !m_bFailed && !m_bConnecting; }

    // The host job, and the last use's time and statement: written by the connect and the
    // statement runs on their workers, read by status views, each under the texts' lock.
    CString GetJobName() const;
    void SetJobName(const CString& job);
    // The last use is now, with the statement when one is given.
    void MarkLastUse(const CString* statement = nullptr);
    void GetLastUse(CString& time, CString& statement) const;

    // The QTEMP aliases created on this connection's job since the aliases were last
    // cleared; an alias that is not remembered is created again before it is used.
    bool HasAlias(const CString& alias);
    // The first alias of the run makes the clear-caches command forget them all.
    void RememberAlias(const CString& alias);

private:
    std::mutex m_connectGuard;
    bool m_bDropAfterConnect = false;
};
