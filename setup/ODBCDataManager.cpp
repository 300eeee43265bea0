#include "ODBCDataManager.h"
#include "ODBCDataManagerLock.h"

#include "Clock.h"
#include "InstallerLinks.h"
#include "LogLevels.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDlg.h"
#include "VantrelODBCMap.h"
#include "VantrelRPCMgr.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kMaxRowsPerStatement = 50;
// The program-call session a reconnect signs on with while it re-makes the others.
constexpr int kReconnectSession = 9999;

CString Upper(CString text)
{
    return text.MakeUpper();
}

bool IsLocalSource(const CString& system)
{
    const CString upper = Upper(system);
    return upper.Find("LOCAL_") >= 0 || upper.Find("NOTES_") >= 0;
}
} // namespace

CODBCDataManager::CODBCDataManager(const CString& system, CWnd* owner, BOOL multithreaded, int kind)
    : m_strSystemName(system), m_strLogPrefix(system), m_bMultithreaded(multithreaded)
{
    InitializeCriticalSection(&m_csStatement);
    const CString upper = Upper(system);
    m_iConnectionKind = kind >= 0 ? kind : upper.Left(6) == "LOCAL_" ? 2 : upper.Left(6) == "NOTES_" ? 4 : 0;
    if (owner && ::IsWindow(owner->GetSafeHwnd()))
    {
        m_pOwner = owner;
        m_hOwner = owner->GetSafeHwnd();
    }
    m_bODBCDebug = CVantrelPreferences::GetInt("ODBCDebug", 0) ? TRUE : FALSE;
    m_bDebugLogSQL = CVantrelPreferences::GetInt("DebugLogSQL", 0);
    if (upper.Left(6) == "LOCAL_" && CVantrelPreferences::GetInt("DebugLogLocalSQL", 0))
        m_bDebugLogSQL = TRUE;
    m_strRowSetSizeHost = CVantrelPreferences::GetString("SQLRowSetSizeHalvos3", "200");
    m_strRowSetSizeAccess = CVantrelPreferences::GetString("SQLRowSetSizeAccess2", "500");
    m_strFetchSize = CVantrelPreferences::GetString("SQLCompViewFetchSize2", "200");
    m_strMaxFieldBytes = CVantrelPreferences::GetString("SQLMaxFieldBytes3", "265");
    m_iRangeEnd = std::atoi(m_strFetchSize.GetString());
}

void CODBCDataManager::SetInError(BOOL failed)
{
    m_bInError = failed ? TRUE : FALSE;
    if (!failed && m_iRangeEnd != -1)
    {
        m_iRangeStart = 0;
        m_iRangeEnd = std::atoi(m_strFetchSize.GetString());
    }
}

void CODBCDataManager::SetRowRange(int start, int end, int third)
{
    m_iRangeStart = start;
    m_iRangeEnd = end;
    m_iRangeThird = third;
}

CODBCDataManager::~CODBCDataManager()
{
    m_bClosing = TRUE;
    // No worker outlives the manager: a running statement is cancelled and waited for.
    if (m_sqlWorker.joinable())
    {
        if (!m_bWorkerDone)
            RunSQLCancel();
        m_sqlWorker.join();
    }
    {
        std::lock_guard<std::mutex> guard(m_cancelLock);
        if (m_cancelWorker.joinable())
            m_cancelWorker.join();
    }
    if (m_pConnection)
        m_pConnection->RemoveUser(this);
    DestroyConnectionHandles();
    DeleteCriticalSection(&m_csStatement);
}

void CODBCDataManager::Log(const CString& text, int level, const char* operation) const
{
    const CString function = CString("CODBCDataManager::") + operation;
    CVantrelSetupApp::AddToLog(m_strLogPrefix + text, level, "ODBCDataManager", __LINE__, function.GetString());
}

void CODBCDataManager::AddToTrace(const CString& text, BOOL clear)
{
    CString stamp = FormatLocalTimestamp();
    if (stamp.GetLength() > 20)
        stamp = stamp.Mid(11);
    std::lock_guard<std::mutex> guard(m_traceLock);
    if (clear)
        m_strTrace.Empty();
    m_strTrace += stamp + " - " + text + "\r\n";
}

CString CODBCDataManager::GetLastErrorText() const
{
    std::lock_guard<std::mutex> guard(m_traceLock);
    return m_strTrace;
}

std::vector<std::vector<CString>> CODBCDataManager::GetSQLHistory() const
{
    std::lock_guard<std::mutex> guard(m_traceLock);
    return m_vecSQLHistory;
}

void CODBCDataManager::AddHistory(const CString& sql, const CString& id, const CString& text, const CString& flag)
{
    std::lock_guard<std::mutex> guard(m_traceLock);
    m_vecSQLHistory.push_back({sql, id, text, CString(), flag});
}

CString CODBCDataManager::Timing(unsigned long long startTick) const
{
    return CString::Formatted("(%llu ms, completed at ", GetTickCount64() - startTick) + FormatLocalTimestamp() + ")";
}

int CODBCDataManager::ConnectionIndexForOwner(CWnd* owner)
{
    if (!owner || !::IsWindow(owner->GetSafeHwnd()))
        return 1;
    if (IInstallMainWindow* main = GetAppWnd())
        if (main->GetSafeHwnd() == owner->GetSafeHwnd())
            return 1;
    if (dynamic_cast<CVantrelDlg*>(owner))
        return 3;
    InstallerWindowKind kind;
    if (installer_links::GetWindowKind(owner, kind))
    {
        if (kind.kind == InstallerWindowKind::PropertyPage || kind.kind == InstallerWindowKind::OwnerDataList)
            return 3;
        if (kind.kind == InstallerWindowKind::PropertySheet)
            return 4;
    }
    return 0;
}

BOOL CODBCDataManager::CreateConnectionHandles(BOOL force)
{
    const char* const operation = "CreateConnectionHandles";
    if (m_strSystemName.IsEmpty())
    {
        CVantrelSetupApp::AddToLog("CODBCDataManager::CreateConnectionHandles - Failed due to m_strSystemName is blank",
                                   LOG_SQLER, "ODBCDataManager", __LINE__, "CODBCDataManager::CreateConnectionHandles");
        return FALSE;
    }
    m_bCreatingHandles = TRUE;
    m_bCanceled = FALSE;
    SetInError(FALSE);
    m_iKeepAlive = CVantrelPreferences::GetInt("KeepAlive2", 0, HKEY_CURRENT_USER);
    m_iIdleLimit = std::atoi(CVantrelPreferences::GetString("KeepAlive2N", "60", HKEY_CURRENT_USER).GetString());
    if (!force)
    {
        m_iConnectionIndex = 0;
        if (m_iConnectionKind == 0 && m_bMultithreaded)
            m_iConnectionIndex = ConnectionIndexForOwner(GetValidWnd(m_pOwner, m_hOwner, TRUE));
    }
    if (force || !m_pConnection)
    {
        CWnd* window = GetValidWnd(m_pOwner, m_hOwner, TRUE);
        const CString further =
            m_iConnectionKind == 0 && Upper(m_strSystemName).Left(4) == "DSN=" ? m_strSystemName : CString();
        CString error;
        std::shared_ptr<ODBCConnectionRecord> record = CVantrelDBConnectionMap::ODBCConnectMulti(
            window, m_hOwner, m_strSystemName, error, m_iConnectionKind, CString(), CString(), m_iConnectionIndex,
            further, TRUE);
        if (m_pConnection && m_pConnection != record)
            m_pConnection->RemoveUser(this);
        m_pConnection = record;
        if (!record && !error.IsEmpty())
            AddToTrace(error);
    }
    if (!m_pConnection)
    {
        m_bCreatingHandles = FALSE;
        return FALSE;
    }
    StatementLock lock(*this, operation);
    if (!lock)
    {
        m_bCreatingHandles = FALSE;
        return FALSE;
    }
    m_pConnection->AddUser(this);
    auto fail = [&](const CString& message, SQLSMALLINT type, SQLHANDLE handle) {
        AddToTrace(DisplaySQLError(CString(), m_strSystemName, type, handle, message, CString()));
        AddToTrace(message);
        m_bCreatingHandles = FALSE;
        return FALSE;
    };
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_pConnection->m_conHandle, &statement);
    if (m_bODBCDebug)
        Log(CString::Formatted(" - SQLAllocHandle(SQL_HANDLE_STMT, m_pConnection->m_conHandle, &m_stmtHandle); "
                               "returned %d",
                               static_cast<int>(rc)),
            LOG_SQLIF, operation);
    if (rc != SQL_SUCCESS)
        return fail("Unable to allocate statement handle", SQL_HANDLE_DBC, m_pConnection->m_conHandle);
    // The handle this manager had goes; the record's field names the new one.
    if (m_stmtHandle != SQL_NULL_HSTMT && m_stmtHandle != statement)
        SQLFreeHandle(SQL_HANDLE_STMT, m_stmtHandle);
    m_stmtHandle = statement;
    m_pConnection->m_stmtHandle = statement;
    struct Attribute
    {
        SQLINTEGER attribute;
        SQLULEN value;
        const char* log;
        const char* failure;
    };
    const Attribute attributes[] = {
        {SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_STATIC,
         " - SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_CURSOR_TYPE, (void*)SQL_CURSOR_STATIC, 0); returned ",
         "Unable to set cursor type to SQL_CURSOR_STATIC."},
        {SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN,
         " - SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN, 0); returned ",
         "Unable to set row bind type to 'column'"},
        {SQL_ATTR_CONCURRENCY, SQL_CONCUR_READ_ONLY,
         " - SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_CONCURRENCY, (void*)SQL_CONCUR_READ_ONLY, 0); returned ",
         "Unable to set cursor concurrency to read only"},
        {SQL_ATTR_CURSOR_SCROLLABLE, SQL_SCROLLABLE,
         " - SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_CURSOR_SCROLLABLE, (void*)SQL_SCROLLABLE, 0); returned ",
         "Unable to set cursor scrollability"},
    };
    const bool local = IsLocalSource(m_pConnection->m_strSystem);
    for (const Attribute& attribute : attributes)
    {
        if (attribute.attribute == SQL_ATTR_CURSOR_SCROLLABLE && local)
        {
            m_bScrollable = FALSE;
            continue;
        }
        rc = SQLSetStmtAttr(m_stmtHandle, attribute.attribute, reinterpret_cast<SQLPOINTER>(attribute.value), 0);
        if (m_bODBCDebug)
            Log(attribute.log + CString::Formatted("%d", static_cast<int>(rc)), LOG_SQLIF, operation);
        if (!SQL_SUCCEEDED(rc))
            return fail(attribute.failure, SQL_HANDLE_STMT, m_stmtHandle);
        if (attribute.attribute == SQL_ATTR_CURSOR_SCROLLABLE)
            m_strJobName = m_pConnection->GetJob();
    }
    m_bConnected = TRUE;
    if (force)
        m_bHandlesRenewed = TRUE;
    m_bCreatingHandles = FALSE;
    return TRUE;
}

void CODBCDataManager::DestroyConnectionHandles()
{
    if (m_stmtHandle == SQL_NULL_HSTMT)
        return;
    StatementLock lock(*this, "DestroyConnectionHandles");
    if (!lock)
        return;
    // A connection the map dropped took its statements with it.
    if (m_pConnection && m_pConnection->m_conHandle != SQL_NULL_HDBC)
    {
        SQLFreeStmt(m_stmtHandle, SQL_CLOSE);
        SQLFreeHandle(SQL_HANDLE_STMT, m_stmtHandle);
        if (m_pConnection->m_stmtHandle == m_stmtHandle)
            m_pConnection->m_stmtHandle = SQL_NULL_HSTMT;
    }
    m_stmtHandle = SQL_NULL_HSTMT;
}

SQLRETURN CODBCDataManager::CloseCursor()
{
    if (m_stmtHandle == SQL_NULL_HSTMT)
        return SQL_INVALID_HANDLE;
    // A handle another thread is using is left to it; the caller's own step then refuses.
    if (!TryEnterCriticalSection(&m_csStatement))
        return SQL_ERROR;
    const SQLRETURN rc = SQLCloseCursor(m_stmtHandle);
    m_bExecuted = FALSE;
    LeaveCriticalSection(&m_csStatement);
    return rc;
}

BOOL CODBCDataManager::ExecuteSQLStatement(const CString& sql, BOOL)
{
    const char* const operation = "ExecuteSQLStatement";
    if (m_bClosing)
        return FALSE;
    CloseCursor();
    if (m_bDebugLogSQL)
        Log(" - SQLExecDirect: " + sql, LOG_SQLIF, operation);
    const unsigned long long start = GetTickCount64();
    SQLRETURN rc = SQL_ERROR;
    CString timing;
    {
        StatementLock lock(*this, operation);
        if (!lock)
            return FALSE;
        if (m_stmtHandle != SQL_NULL_HSTMT)
        {
            const QByteArray text = sql.ToUtf8();
            rc = SQLExecDirect(m_stmtHandle, (SQLCHAR*)text.constData(), SQL_NTS);
        }
        if (m_pConnection)
        {
            m_pConnection->SetLastUsed(FormatLocalTimestamp());
            m_pConnection->SetLastStatement(sql);
        }
        timing = Timing(start);
        if (m_bODBCDebug)
            Log(CString::Formatted(" - SQLExecDirect(m_stmtHandle, (unsigned char*)strSQL.GetBuffer(strSQL.GetLength()), "
                                   "SQL_NTS); returned %d",
                                   static_cast<int>(rc)),
                LOG_SQLIF, operation);
        if (!SQL_SUCCEEDED(rc))
            SetInError(TRUE);
        else
        {
            AddToTrace("Success! SQLExecDirect " + timing);
            AddHistory(sql, CString(), CString(), "0");
        }
    }
    if (!SQL_SUCCEEDED(rc))
    {
        CString message = "Unable to execute SQL statement";
        if (!m_strJobName.IsEmpty())
            message += " within job name " + m_strJobName;
        AddToTrace("Error: " + DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle, message,
                                               "\r\nStatement: " + sql));
        if (m_bDebugLogSQL)
            Log(" - Execute [SQLExecDirect] FAILED " + timing, LOG_SQLER, operation);
        return FALSE;
    }
    if (m_bDebugLogSQL)
        Log(" - Execute [SQLExecDirect] successful " + timing, LOG_SQLIF, operation);
    return TRUE;
}

BOOL CODBCDataManager::ExecuteBlockedInsert(const CString& table, const std::vector<CString>& columns,
                                            std::vector<std::map<CString, CString>>& rows, int rowsPerStatement)
{
    const char* const operation = "ExecuteBlockedInsert";
    const int kind = m_iConnectionKind;
    if (kind != 0 && kind != 2 && kind != 4 && kind != 5)
        return FALSE;
    int perStatement = std::min(rowsPerStatement, kMaxRowsPerStatement);
    if (kind == 5)
        perStatement = 1;
    if (perStatement < 1 || !m_pConnection)
        return FALSE;
    CString sql = "INSERT INTO " + table + " " + (kind == 0 ? " ? ROWS VALUES(" : " VALUES(");
    for (size_t i = 0; i < columns.size(); ++i)
    {
        if (i)
            sql += ", ";
        sql += kind == 5 ? "[" + columns[i] + "]" : CString("?");
    }
    sql += ")";

    const unsigned long long start = GetTickCount64();
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_pConnection->m_conHandle, &statement)))
    {
        AddToTrace(DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_DBC, m_pConnection->m_conHandle,
                                   "Unable to allocate statement handle", CString()));
        return FALSE;
    }
    struct Column
    {
        CString name;
        int length;
        std::vector<char> buffer;
    };
    std::vector<Column> bound;
    for (const CString& entry : columns)
    {
        const int blank = entry.Find(' ');
        const int open = entry.Find('(');
        const int close = entry.Find(')');
        const int length = open >= 0 && close > open ? std::atoi(entry.Mid(open + 1, close - open - 1).GetString()) : 26;
        bound.push_back({blank >= 0 ? entry.Left(blank) : entry, std::max(length, 1), {}});
        bound.back().buffer.assign(static_cast<size_t>(bound.back().length + 1) * perStatement, ' ');
    }
    const QByteArray text = sql.ToUtf8();
    BOOL ok = TRUE;
    auto send = [&](int count) {
        SQLSetStmtAttr(statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(count)), 0);
        for (size_t c = 0; c < bound.size(); ++c)
            SQLBindParameter(statement, static_cast<SQLUSMALLINT>(c + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                             bound[c].length, 0, bound[c].buffer.data(), bound[c].length + 1, nullptr);
        const SQLRETURN rc = SQLExecDirect(statement, (SQLCHAR*)text.constData(), SQL_NTS);
        if (!SQL_SUCCEEDED(rc))
        {
            SetInError(TRUE);
            AddToTrace(DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, statement,
                                       "Unable to execute SQL statement", "\r\nStatement: " + sql));
            Log(CString::Formatted(" - ExecuteBlockedInsert failed, rc=%d", static_cast<int>(rc)), LOG_SQLER,
                operation);
            return false;
        }
        AddToTrace("Success! SQLExecDirect " + Timing(start));
        AddHistory(sql, CString(), CString(), "0");
        for (Column& column : bound)
            std::fill(column.buffer.begin(), column.buffer.end(), ' ');
        return true;
    };
    int filled = 0;
    for (std::map<CString, CString>& row : rows)
    {
        for (Column& column : bound)
        {
            CString value = row[column.name];
            const QByteArray bytes = value.ToUtf8().left(column.length).leftJustified(column.length, ' ');
            char* slot = column.buffer.data() + static_cast<size_t>(filled) * (column.length + 1);
            std::memcpy(slot, bytes.constData(), static_cast<size_t>(column.length));
            slot[column.length] = '\0';
        }
        if (++filled == perStatement)
        {
            if (!send(filled))
            {
                ok = FALSE;
                break;
            }
            filled = 0;
        }
    }
    if (ok && filled > 0 && !send(filled))
        ok = FALSE;
    // The statement handle of this call goes with it.
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return ok;
}

CString CODBCDataManager::BuildQcmdexcCall(const CString& command)
{
    CString text = command;
    text.Replace("'", "''");
    return "CALL QSYS/QCMDEXC ('" + text + "', " + CString::Formatted("%010d.00000", text.GetLength()) + ")";
}

BOOL CODBCDataManager::RunCLCommand(const CString& command, BOOL quiet)
{
    return ExecuteSQLStatement(BuildQcmdexcCall(command), quiet);
}

void CODBCDataManager::ReconnectIfLost(BOOL)
{
    const char* const operation = "ReconnectIfLost";
    CVantrelODBCMap* map = CVantrelDBConnectionMap::GetMap(m_strSystemName);
    if (!map || !map->HasConnection(m_strSystemName, m_iConnectionIndex))
        m_bConnected = FALSE;
    if (m_iConnectionKind != 0 || m_bReconnecting.load() || m_bConnected)
        return;
    Log(" - Connection lost, reconnecting.  This may take a minute...", LOG_SQLER, operation);
    m_bReconnecting = TRUE;
    m_bCanceled = FALSE;
    SetInError(FALSE);
    if (CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager())
    {
        CWnd* owner = GetValidWnd(m_pOwner, m_hOwner, TRUE);
        sessions->Disconnect(m_strSystemName, kReconnectSession, TRUE);
        CString error;
        if (sessions->GetConnection(m_strSystemName, owner, error, kReconnectSession, CString(), CString(), 0, TRUE))
        {
            m_bConnected = TRUE;
            sessions->ReconnectAll(owner, m_strSystemName, kReconnectSession);
            if (map)
                map->ReconnectAll(owner, m_strSystemName);
            sessions->Disconnect(m_strSystemName, kReconnectSession, TRUE);
        }
    }
    if (m_pConnection)
    {
        const CString now = FormatLocalTimestamp();
        m_pConnection->SetLastUsed(now);
        Log(" - CODBCDataManager::ReconnectIfLost - m_pConnection->m_strLastUsed" + now, LOG_SQLDG, operation);
    }
    m_bReconnecting = FALSE;
}

void CODBCDataManager::Reset()
{
    m_strJobName.Empty();
    DestroyConnectionHandles();
    if (m_pConnection)
        m_pConnection->RemoveUser(this);
    m_pConnection.reset();
    m_bConnected = FALSE;
    FreeColumns();
    ClearCachedPages(-1, -1);
    std::lock_guard<std::mutex> guard(m_traceLock);
    m_vecSQLHistory.clear();
    m_strTrace.Empty();
}
