// The data manager's runs to the end: the definition's statement with its paging clause or
// through the product's SQL procedure, the work queued before it, the rows into the cache.
#include "Clock.h"
#include "InstallerMessages.h"
#include "LogLevels.h"
#include "MessageCore.h"
#include "ODBCDataManager.h"
#include "ODBCDataManagerLock.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <chrono>

#include <algorithm>

namespace
{
constexpr int kDefaultMaxRows = 10000;
constexpr long kProcedureBlock = 200;

bool IsLibraryCharacter(QChar ch, bool first)
{
    const char c = ch.toLatin1();
    if ((c >= 'A' && c <= 'Z') || c == '$' || c == '#' || c == '@')
        return true;
    return !first && ((c >= '0' && c <= '9') || c == '_' || c == '.');
}
} // namespace

BOOL CODBCDataManager::IsValidLibraryName(const CString& name)
{
    if (name.IsEmpty() || name.GetLength() > 10)
        return FALSE;
    CString upper = name;
    upper.MakeUpper();
    for (int i = 0; i < upper.GetLength(); ++i)
        if (!IsLibraryCharacter(upper.GetAt(i), i == 0))
            return FALSE;
    return TRUE;
}

BOOL CODBCDataManager::BindParameterInt(SQLUSMALLINT number, SQLSMALLINT inputOutput, SQLINTEGER* value,
                                        SQLLEN* indicator, BOOL remember)
{
    m_bParameterBound = TRUE;
    if (remember)
    {
        m_bRememberCount = TRUE;
        m_pBoundCount = value;
    }
    return SQLBindParameter(m_stmtHandle, number, inputOutput, SQL_C_LONG, SQL_INTEGER, 4, 0, value, 4, indicator) ==
           SQL_SUCCESS;
}

BOOL CODBCDataManager::RetrieveAllRecordsIntoCache(BOOL serverProcedure, int maxRows, int rowCount)
{
    const char* const operation = "RetrieveAllRecordsIntoCache";
    if (!m_bConnected && !CreateConnectionHandles(TRUE))
        return FALSE;
    struct BusyMark
    {
        std::atomic<BOOL>& flag;
        explicit BusyMark(std::atomic<BOOL>& busy) : flag(busy) { flag = TRUE; }
        ~BusyMark() { flag = FALSE; }
    } busy(m_bBusy);
    const unsigned long long start = GetTickCount64();
    SetInError(FALSE);
    SetCanceled(FALSE);
    CloseCursor();
    CString system = m_strSystemName;
    system.MakeUpper();
    const bool local = system.Find("LOCAL_VANTREL") >= 0 || system.Find("NOTES_") >= 0;
    if (local)
    {
        m_bExecuted = FALSE;
        serverProcedure = FALSE;
    }
    if (!serverProcedure)
    {
        m_lRecordCount = maxRows < 1 ? kDefaultMaxRows : maxRows;
        m_bRecordCountUnknown = FALSE;
    }
    if (m_lBlockSize < rowCount)
        m_iMaxRowsetSize = 200;
    if (!m_pDefinition || m_pDefinition->GetSQL().IsEmpty())
    {
        Log(" - RetrieveAllRecordsIntoCache ERROR.  SQL statement is NOT set", LOG_SQLER, operation);
        return FALSE;
    }
    if (!local && !serverProcedure && maxRows >= 1)
    {
        CString sql = m_pDefinition->GetSQL();
        sql.TrimRight();
        CString stripped = ScanSQLStatement(sql, m_iConnectionKind).m_strStripped;
        stripped.Trim();
        stripped.MakeUpper();
        if (stripped.GetLength() > 12 && (stripped.Left(6) == "SELECT" || stripped.Left(4) == "WITH") &&
            stripped.Find("FETCH FIRST") < 0)
        {
            if (sql.Right(1) == ";")
                sql = sql.Left(sql.GetLength() - 1);
            m_pDefinition->SetNewSQL(sql + CString::Formatted(" FETCH FIRST %d ROWS ONLY ", maxRows));
        }
    }
    m_pDefinition->SetNumberOfRows(serverProcedure ? 0 : static_cast<int>(m_lRecordCount));
    m_bParameterBound = FALSE;

    // Queued commands first; a failed one leaves the statements queued for the next run.
    bool failed = false;
    for (const CString& command : m_vecPreSQLCommands)
        if (!RunCLCommand(command, TRUE))
        {
            failed = true;
            break;
        }
    m_vecPreSQLCommands.clear();
    if (!failed)
    {
        for (const CString& sql : m_vecPreSQLStatements)
            if (!ExecuteSQLStatement(sql, TRUE))
            {
                failed = true;
                break;
            }
        m_vecPreSQLStatements.clear();
    }
    if (failed)
    {
        Log(" - RetrieveAllRecordsIntoCache failed.  A pre-SQL CL command failed to run" + GetLastErrorText(),
            LOG_SQLER, operation);
        return FALSE;
    }

    if (!serverProcedure || local)
    {
        OpenSQLStatement(CString());
        if (IsInError() || !m_bConnected || m_bCanceled)
        {
            Log(" - SQL failed: " + m_strLastSQL, LOG_SQLER, operation);
            Log(" - RetrieveAllRecordsIntoCache failed:  " + GetLastErrorText(), LOG_SQLER, operation);
            return FALSE;
        }
        if (m_bParameterBound && m_bRememberCount && m_pBoundCount)
        {
            m_lRecordCount = *m_pBoundCount;
            m_bRememberCount = FALSE;
            m_pBoundCount = nullptr;
        }
        PrepareCache(0, rowCount == -1 ? static_cast<int>(m_lRecordCount) : rowCount);
        m_lRecordCount = GetCachedRowCount();
        m_bExecuted = TRUE;
        if (m_bDebugLogSQL)
            Log(CString::Formatted(" - SQL completed in %llu ms", GetTickCount64() - start), LOG_SQLIF, operation);
        return !IsInError();
    }

    CString text = m_pDefinition->GetSQL();
    text.TrimRight();
    text.Replace("'", "''");
    if (text.Find("<<LIBNAME>>") >= 0)
    {
        // Only a library name takes the place: anything else would change the statement.
        CString library = m_pDefinition->GetCollectionLibrary();
        if (library.IsEmpty())
            library = m_pDefinition->GetLibraryName();
        if (!IsValidLibraryName(library))
        {
            AddToTrace("Invalid library name '" + library + "' for <<LIBNAME>> in the statement");
            SetInError(TRUE);
            return FALSE;
        }
        text.Replace("<<LIBNAME>>", library);
    }
    m_lBlockSize = std::min(m_lBlockSize, kProcedureBlock);
    const CString call = "CALL QZKMGUI" + m_pDefinition->GetNamingSeparator() + "QZKMRUNSQ2('" + text + "', ?)";
    SQLINTEGER count = -1;
    SQLLEN indicator = 0;
    m_bExecuted = FALSE;
    m_bRecordCountUnknown = FALSE;
    if (!BindParameterInt(1, SQL_PARAM_OUTPUT, &count, &indicator, TRUE))
    {
        m_bExecuted = TRUE;
        SQLFreeStmt(m_stmtHandle, SQL_RESET_PARAMS);
        return FALSE;
    }
    // The call is a statement of its own on the handles: fetches may follow it.
    m_bHandlesRenewed = FALSE;
    m_bEndOfData = FALSE;
    OpenSingleStatement(call);
    if (!m_bConnected)
    {
        ReconnectIfLost(FALSE);
        if (m_bConnected && BindParameterInt(1, SQL_PARAM_OUTPUT, &count, &indicator, TRUE))
            OpenSingleStatement(call);
        if (!m_bConnected)
        {
            Log(" - Connection lost and reconnect failed!" + GetLastErrorText(), LOG_SQLER, operation);
            return FALSE;
        }
    }
    m_bRememberCount = FALSE;
    m_pBoundCount = nullptr;
    if (count < 0 || IsInError())
    {
        m_bExecuted = TRUE;
        SQLFreeStmt(m_stmtHandle, SQL_RESET_PARAMS);
        return FALSE;
    }
    m_lRecordCount = count;
    PrepareCache(0, rowCount == -1 ? count : rowCount);
    SQLFreeStmt(m_stmtHandle, SQL_RESET_PARAMS);
    if (m_bDebugLogSQL)
        Log(CString::Formatted(" - Total run time for query [RetrieveAllRecordsIntoCache] (%llu ms)",
                               GetTickCount64() - start),
            LOG_SQLIF, operation);
    m_bExecuted = TRUE;
    return !IsInError();
}

BOOL CODBCDataManager::Requery()
{
    if (!m_bConnected && !CreateConnectionHandles(TRUE))
        return FALSE;
    if (!m_pDefinition)
        return FALSE;
    OpenSQLStatement(m_pDefinition->GetSortedSQL());
    return !IsInError();
}

void CODBCDataManager::Resort(int column, BOOL ascending, BOOL replace)
{
    const ODBCColumnRecord* record = Column(column);
    if (m_lRecordCount == 0 || !m_pDefinition || !record)
        return;
    ClearCachedPages(-1, -1);
    // A name two columns share is no name to sort by: the position stands for it.
    const auto sameName = std::count_if(m_vecColumns.begin(), m_vecColumns.end(), [record](const ODBCColumnRecord& c) {
        return c.m_strName == record->m_strName;
    });
    m_pDefinition->SetSortCriteria(
        CSortCriteria(sameName > 1 ? CString::Formatted("%d", column + 1) : record->m_strName, ascending), replace);
    const long records = m_lRecordCount;
    const BOOL unknown = m_bRecordCountUnknown;
    m_bRecordCountUnknown = FALSE;
    Requery();
    m_lRecordCount = records;
    m_bRecordCountUnknown = unknown;
}

BOOL CODBCDataManager::PrepareAndExecuteCurrentSQL()
{
    const char* const operation = "PrepareAndExecuteCurrentSQL";
    if (!m_bConnected)
        return FALSE;
    const auto finished = [this] {
        if (m_hOwner && ::IsWindow(m_hOwner))
            ::PostMessage(m_hOwner, WM_INSTALLER_SQL_FINISHED, 0, 0);
    };
    CString sql = m_pDefinition ? m_pDefinition->GetSQL() : CString();
    sql.Trim();
    if (sql.IsEmpty())
    {
        AddToTrace("Error: SQL statement is blank.", TRUE);
        SetInError(TRUE);
        finished();
        return FALSE;
    }
    if (m_pDefinition->GetNumberOfRows() >= 1)
    {
        m_lRecordCount = m_pDefinition->GetNumberOfRows();
        m_bRecordCountUnknown = FALSE;
    }
    else
        m_bRecordCountUnknown = TRUE;
    if (!m_bMultithreaded)
    {
        RunSQLBody();
        finished();
        return !IsInError();
    }
    m_bCanceled = FALSE;
    SetInError(FALSE);
    if (m_sqlWorker.joinable())
        m_sqlWorker.join();
    {
        std::lock_guard<std::mutex> guard(m_workerLock);
        m_bWorkerDone = FALSE;
    }
    BOOL ok = TRUE;
    try
    {
        m_sqlWorker = std::thread([this] {
            RunSQLProc();
            std::lock_guard<std::mutex> guard(m_workerLock);
            m_bWorkerDone = TRUE;
            m_workerEnded.notify_all();
        });
        ok = WaitWhileSQLRuns();
    }
    catch (const std::system_error&)
    {
        Log(" - RunSQLProc failed - AfxBeginThread() returned NULL", LOG_SQLER, operation);
        ok = FALSE;
    }
    finished();
    // A cancelled run is no success, also while its worker has yet to see the driver fail.
    return ok && !IsInError() && !m_bCanceled;
}

BOOL CODBCDataManager::WaitWhileSQLRuns()
{
    if (IsInError())
        return FALSE;
    const bool pump = IsUIThread();
    std::unique_lock<std::mutex> lock(m_workerLock);
    while (!m_bWorkerDone && !m_bCanceled)
    {
        lock.unlock();
        if (IsInError())
        {
            if (GetLastErrorText().Find("FKLCO1047") < 0)
                return FALSE;
            m_bConnected = FALSE;
            ReconnectIfLost(TRUE);
        }
        if (pump)
            platform::ProcessPendingEvents();
        lock.lock();
        m_workerEnded.wait_for(lock, std::chrono::milliseconds(pump ? 5 : 50), [this] { return m_bWorkerDone; });
    }
    return TRUE;
}

void CODBCDataManager::RunSQLProc()
{
    if (!m_bConnected)
        CreateConnectionHandles(TRUE);
    if (!m_bConnected)
        return;
    bool stopped = false;
    for (const CString& command : m_vecPreSQLCommands)
        if (!RunCLCommand(command, TRUE) || m_bCanceled)
        {
            stopped = true;
            break;
        }
    m_vecPreSQLCommands.clear();
    if (!stopped)
    {
        for (const CString& sql : m_vecPreSQLStatements)
            if (!ExecuteSQLStatement(sql, TRUE) || m_bCanceled)
            {
                stopped = true;
                break;
            }
        m_vecPreSQLStatements.clear();
    }
    if (!stopped)
        RunSQLBody();
}

void CODBCDataManager::RunSQLBody()
{
    ClearCachedPages(-1, -1);
    SetInError(FALSE);
    {
        std::lock_guard<std::mutex> guard(m_traceLock);
        m_vecSQLHistory.clear();
        m_strTrace.Empty();
    }
    OpenSQLStatement(m_pDefinition ? m_pDefinition->GetSQL() : CString());
    if (m_bCanceled || IsInError() || m_iRangeStart == -1)
        return;
    const int end = m_iRangeEnd < 0 ? std::max(std::atoi(m_strFetchSize.GetString()), 1) : m_iRangeEnd;
    if (end - m_iRangeStart > 200 && m_iMaxRowsetSize < 200)
        m_iExplicitRowsetSize = 200;
    PrepareCache(m_iRangeStart, end);
}
