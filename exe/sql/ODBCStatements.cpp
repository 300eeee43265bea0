// Statement preparation and execution of the data manager.
#include "ODBCDataManager.h"

#include "ElapsedTime.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "HostTimestamps.h"
#include "MessageCore.h"
#include "NamedSQLLock.h"
#include "NumberText.h"
#include "RemoteDBCommand.h"
#include "ReportTokens.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <chrono>
#include <ctime>

namespace
{
const CString kSeparator = ";\r\n";

bool BeginsWith(const CString& upper, const char* head)
{
    return upper.Left(static_cast<int>(std::strlen(head))) == head;
}

CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}
} // namespace

CParsedStatement CODBCDataManager::PrepareStatementText(const CString& text)
{
    return CStatementText::Prepare(text, IsHost());
}

void CODBCDataManager::FailStatement()
{
    m_lRecordCount = 0;
    m_lRecordCountCopy = 0;
    SetCanceled(TRUE);
    if (IsConnectionLost())
        ReconnectIfLost();
}

bool CODBCDataManager::BindParameters(std::vector<QByteArray>& buffers, std::vector<SQLLEN>& lengths)
{
    SettleReadAhead();
    buffers.clear();
    lengths.assign(m_vecParameters.size(), SQL_NTS);
    for (const CString& value : m_vecParameters)
        buffers.push_back(value.ToUtf8());
    for (size_t i = 0; i < buffers.size(); ++i)
    {
        const SQLULEN size = static_cast<SQLULEN>(std::max<qsizetype>(buffers[i].size(), 1));
        const SQLRETURN rc = SQLBindParameter(m_stmtHandle, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                              SQL_C_CHAR, SQL_VARCHAR, size, 0, buffers[i].data(),
                                              static_cast<SQLLEN>(buffers[i].size() + 1), &lengths[i]);
        if (!SQL_SUCCEEDED(rc))
            return false;
    }
    return true;
}

void CODBCDataManager::OpenSQLStatement(CString script)
{
    if (!script.IsEmpty() && script.Right(1) == ";")
        script += "\r\n";
    if (m_bStop || m_bCancelRequested)
        return;
    if (!HasConnection())
    {
        CreateConnectionHandles(TRUE);
        return;
    }
    if (m_bIdleCheck && m_pConnection)
    {
        int idle = 0;
        if (const CConnectionLock statement(m_pConnection, IsHost(), "CODBCDataManager::OpenSQLStatement"); statement)
            idle = CVantrelDBConnectionMap::GetIdleMinutes(m_strSystemName, m_iConnectionIndex);
        if (m_bConnected && idle >= m_iIdleMinutes)
        {
            m_bConnected = false;
            if (IsConnectionLost())
                ReconnectIfLost();
            if (!m_bConnected)
                CreateConnectionHandles(TRUE);
            if (!m_bConnected)
                return;
            CVantrelDBConnectionMap::UpdateLastUsed(m_strSystemName, m_iConnectionIndex);
            NotifyOwner();
            OpenSQLStatement(script);
            NotifyOwner();
            return;
        }
    }
    m_bEndOfData = FALSE;
    m_bHandlesRecreated = false;
    m_vecResultHistory.clear();
    if (script.IsEmpty())
    {
        if (!IsOwnerWindow())
            return;
        script = m_pQueryDefinition->m_strSQL;
    }
    // A report parameter left in the statement never reaches the host.
    const CString unfilled = FindUnfilledReportParameter(script);
    if (!unfilled.IsEmpty())
    {
        const CString text = "Report parameter " + unfilled + " has no value";
        SetCanceled(TRUE);
        m_strErrorStatement = script;
        AddMessage("Error: " + text);
        VANTREL_LOG(text, LOG_ERROR, "CODBCDataManager::OpenSQLStatement");
        if (m_pQueryDefinition)
            m_pQueryDefinition->HandleError(text);
        return;
    }
    CString shown = CStatementText::Shorten(script);
    shown.Replace("\r\n", "");
    AddMessage("OpenSQLStatement - " + shown, TRUE);

    m_iScriptOffset = 0;
    CString remaining = script;
    while (!m_bStop && !m_bCancelRequested)
    {
        const int separator = remaining.Find(kSeparator);
        CString statement = separator >= 0 ? remaining.Left(separator) : remaining;
        const CString after = separator >= 0 ? remaining.Mid(separator + 1) : CString();
        const bool moreSeparators = after.Find(kSeparator) >= 0;
        // Upper case only for the tests below: the statement runs as written.
        CString upper = statement;
        TrimUpper(upper);
        m_parsedOpen = PrepareStatementText(upper);
        CString cleaned = m_parsedOpen.m_strCleaned;
        cleaned.Trim();
        if (m_bNoRowLimit)
            m_lRecordCount = 0;
        const bool call = BeginsWith(cleaned, "CALL");
        int consumed = statement.GetLength() + 1;
        if (BeginsWith(cleaned, "SELECT") || BeginsWith(cleaned, "WITH") || (call && !moreSeparators))
        {
            statement.Trim();
            if (m_bNoRowLimit && !call)
            {
                SetRecordCount(statement);
                if (!m_bConnected)
                {
                    ReconnectIfLost();
                    CreateConnectionHandles(TRUE);
                    if (!HasConnection())
                        return;
                    SetRecordCount(statement);
                }
            }
            if (!m_bStop && !m_bCancelRequested && !IsCanceled())
                OpenSingleStatement(statement);
            remaining.Empty();
            break;
        }
        const bool procedure = BeginsWith(cleaned, "CREATE PROCEDURE") || BeginsWith(cleaned, "CREATE OR REPLACE PROCEDURE");
        const bool function = BeginsWith(cleaned, "CREATE FUNCTION") || BeginsWith(cleaned, "CREATE OR REPLACE FUNCTION");
        if (procedure || function)
        {
            const CString marker = procedure ? "--ENDPROCEDURE" : "--ENDFUNCTION";
            const int end = remaining.Find(marker);
            if (end < 0)
            {
                OpenSingleStatement(remaining);
                remaining.Empty();
                break;
            }
            OpenSingleStatement(remaining.Left(end));
            consumed = end + 1;
        }
        else
        {
            statement.Trim();
            OpenSingleStatement(statement);
        }
        if (separator >= 0 && !after.IsEmpty() && !IsCanceled())
        {
            m_iScriptOffset += consumed;
            remaining = remaining.Mid(consumed);
            if (remaining.Find(kSeparator) < 0)
                break;
        }
        else
        {
            remaining = separator >= 0 ? CString() : CString();
            break;
        }
    }
    remaining.TrimRight();
    if (!remaining.IsEmpty() && !IsCanceled())
    {
        // The last statement of a script needs no separator.
        if (remaining.Left(1) == "\n")
            remaining = remaining.Mid(1);
        OpenSingleStatement(remaining);
    }
    if (!m_bStop && !m_bCancelRequested)
        if (const CConnectionLock statement(m_pConnection, IsHost(), "CODBCDataManager::OpenSQLStatement"); statement)
            statement->MarkLastUse(&script);
}

void CODBCDataManager::OpenSingleStatement(CString statement)
{
    DropReadAhead();
    m_bReadAheadRowSets = FALSE;
    if (!GetAppWnd() || !IsOwnerWindow() || m_bStop || m_bCancelRequested || IsCanceled())
        return;
    if (!(m_pConnection && m_pConnection->IsConnected() && m_stmtHandle))
        CreateConnectionHandles(TRUE);
    // Nothing was pending on entry: a cancel now was made while the handles were made.
    if (m_bStop || m_bCancelRequested || IsCanceled())
        return;
    ResetRowCounters(-1, -1);
    m_strLastOpened = statement;
    m_vecColumns.clear();
    m_vecColumnNames.clear();
    m_bNoResult = FALSE;
    m_lLastFetchPosition = 0;
    m_lForwardRows = 0;
    // A new cursor: its end is not known yet.
    m_bEndOfData = FALSE;
    m_lEndOfDataRow = -1;

    if (m_pQueryDefinition && m_bConnected && IsOwnerWindow())
    {
        SetSystem(m_pQueryDefinition->m_strSystemName);
        if (statement.IsEmpty())
            statement = m_pQueryDefinition->m_strSQL;
        if (m_strLibraryName.IsEmpty())
            m_strLibraryName = m_pQueryDefinition->GetLibraryName();
        if (m_strFileName.IsEmpty())
            m_strFileName = m_pQueryDefinition->m_strFileName;
    }
    if (statement.Right(3) == kSeparator)
        statement = statement.Left(statement.GetLength() - 3);
    CString execution = statement;
    m_parsedOpen = PrepareStatementText(statement);
    if (!m_parsedOpen.m_bWrapAllowed)
    {
        LogMsg("IFS_READ*, IFS_WRITE* cannot be used.  Use QSYS2.GET_CLOB_FROM_FILE() for text files or download the "
               "file instead.",
               0);
        FailStatement();
        return;
    }
    CString cleanedTrimmed = m_parsedOpen.m_strCleaned;
    cleanedTrimmed.Trim();
    if (cleanedTrimmed.IsEmpty())
        return;
    const CString upperStatement = Upper(statement);
    const CString upperCleaned = Upper(cleanedTrimmed);
    const bool hostData = IsHost() && m_strSystemName.Find("LOCAL_") < 0;
    if (hostData && upperStatement.Find("OPTIMIZE FOR ") < 0 &&
        (BeginsWith(upperCleaned, "SELECT") || BeginsWith(upperCleaned, "WITH")))
    {
        const CString clause = CString::Formatted(" OPTIMIZE FOR %d ROWS", 2 * m_iMaxRowsetSize);
        statement += clause;
        execution += clause;
    }
    const CString upperNow = Upper(statement);
    if (hostData && upperNow.Find(" FOR FETCH ONLY") < 0 && upperNow.Find(" FOR READ ONLY") < 0 &&
        upperNow.Find(" ROWS ONLY") < 0 && BeginsWith(upperCleaned, "SELECT"))
        execution += " FOR FETCH ONLY";
    if (m_bDebugLog)
        LogMsg(CString::Formatted("OpenSingleStatement %sSQL:\n%s", m_bAsynchronous ? " multithreaded " : " ",
                                  statement),
               1);
    if (!m_stmtHandle || !m_pConnection)
    {
        LogMsg("Stmt handle is NULL during OpenSingleStatement", 0);
        FailStatement();
        return;
    }
    {
        const CConnectionLock lock = LockConnection("CODBCDataManager::OpenSingleStatement");
        if (!lock)
        {
            FailStatement();
            return;
        }
        SQLRETURN rc = SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROWS_FETCHED_PTR, &m_iRowsFetched, SQL_IS_POINTER);
        if (!SQL_SUCCEEDED(rc))
        {
            AddMessage("Error: Unable to set rows fetched pointer");
            FailStatement();
            return;
        }
        rc = SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE,
                            reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(m_iMaxRowsetSize, 1))),
                            SQL_IS_UINTEGER);
        if (!SQL_SUCCEEDED(rc))
        {
            AddMessage("Error: Unable to set row array size");
            FailStatement();
            return;
        }
    }
    if (!IsOwnerWindow())
        return;
    const auto started = std::chrono::steady_clock::now();
    m_strErrorStatement = execution;
    m_parsedOpen = PrepareStatementText(execution);
    const CString executed = m_parsedOpen.m_strCleaned;
    CloseCursor();
    {
        const CConnectionLock lock = LockConnection("CODBCDataManager::OpenSingleStatement");
        if (!lock)
        {
            FailStatement();
            return;
        }
        SQLFreeStmt(m_stmtHandle, SQL_UNBIND);
        // The procedure path has bound its output parameter already.
        if (!m_bProcedurePath)
            SQLFreeStmt(m_stmtHandle, SQL_RESET_PARAMS);
    }
    if (IsHost() && m_iConnectionIndex > 0)
        LogMsg("Running SQL statement, please wait...", 0);
    if (IsHost())
        LogMsg("SQLExecDirect " + executed.Left(250), 2);

    SQLRETURN rc = SQL_ERROR;
    {
        const CConnectionLock lock = LockConnection("CODBCDataManager::OpenSingleStatement");
        if (!lock)
        {
            FailStatement();
            return;
        }
        CNamedSQLLock named(Upper(executed));
        if (StopsBeforeExecution())
            return;
        m_bRunStatementSent = true;
        std::vector<QByteArray> buffers;
        std::vector<SQLLEN> lengths;
        if (BindParameters(buffers, lengths))
        {
            const QByteArray text = executed.ToUtf8();
            rc = SQLExecDirect(m_stmtHandle, (SQLCHAR*)text.constData(), SQL_NTS);
        }
    }
    if (!IsOwnerWindow())
        return;
    const CString timing = CString::Formatted("(%lld ms)", MillisecondsSince(started));
    const bool success = SQL_SUCCEEDED(rc);
    if (IsHost() && m_hOwnerFrame)
    {
        const CString line = (success ? CString("SQLExecDirect took ") + timing
                                      : CString("Error: SQLExecDirect failed ") + timing) +
                             CString::Formatted(" rc = %d", static_cast<int>(rc));
        if (!success)
            LogMsg(line, 0);
        else if (!m_bDebugLog)
            LogMsg(line, MillisecondsSince(started) > 1000 ? 1 : 2);
        else
            LogMsg(line, 0);
    }
    if (success)
    {
        if (Upper(executed).Find("GENERATE_SQL") >= 0)
            m_bScrollableFetch = false;
        m_bCursorOpen = TRUE;
        // The cursor is on the handles as they are now, remade or not.
        m_bHandlesRecreated = false;
        AddMessage("Success! SQLExecDirect " + timing);
        m_vecResultHistory.push_back({statement, CString(), CString(), CString(), "0"});
        if (m_bDebugLog && m_bStop)
        {
            LogMsg(CString::Formatted("Prepare [SQLExecDirect] CANCELED by user %s", timing), 0);
            return;
        }
    }
    else
    {
        if (m_bDebugLog)
            LogMsg(CString::Formatted("Prepare [SQLExecDirect] FAILED %s", timing), 0);
        m_lRecordCount = 0;
        m_lRecordCountCopy = 0;
        SetCanceled(TRUE);
        const bool wasConnected = m_bConnected;
        const CString errorText = GetSQLErrorText(m_strSystemName);
        if (!errorText.IsEmpty())
        {
            LogMsg(errorText, 0);
            AddMessage("Error: SQLExecDirect  " + errorText);
        }
        m_vecResultHistory.push_back({statement.Left(3000), CString(), errorText, CString(), "1"});
        if (HasConnection())
        {
            if (m_pQueryDefinition)
            {
                SQLINTEGER offset = 0;
                if (SQL_SUCCEEDED(SQLGetStmtAttr(m_stmtHandle, 2114, &offset, 0, nullptr)))
                {
                    // The driver counts in the executed text, which lost its comments.
                    const auto& map = m_parsedOpen.m_vecCleanedToText;
                    if (offset > 0 && static_cast<size_t>(offset) <= map.size())
                        offset = map[static_cast<size_t>(offset - 1)] + 1;
                    if (offset > m_iErrorOffsetShift)
                        offset -= m_iErrorOffsetShift;
                    m_pQueryDefinition->SetSQLErrorPosition(static_cast<int>(offset), errorText);
                }
            }
            NotifyOwner();
        }
        else if (wasConnected && IsHost() && !m_bReconnecting && !m_bProcedurePath)
        {
            // A lost link: the connection is made anew and the statement runs once more.
            ReconnectIfLost();
            if (CreateConnectionHandles(TRUE) && HasConnection())
            {
                SetCanceled(FALSE);
                AddMessage("Reconnected, running the statement again");
                const BYTE wasReconnecting = m_bReconnecting;
                m_bReconnecting = true;
                // The new job's QTEMP holds none of the report's aliases yet.
                if (m_pQueryDefinition)
                    m_pQueryDefinition->PrepareAliases(this, GetComponentCode(m_pQueryDefinition->m_iComponentType));
                OpenSingleStatement(statement);
                m_bReconnecting = wasReconnecting;
            }
        }
        return;
    }
    SQLSMALLINT columns = 0;
    {
        const CConnectionLock lock = LockConnection("CODBCDataManager::OpenSingleStatement");
        if (!lock)
        {
            FailStatement();
            return;
        }
        rc = SQLNumResultCols(m_stmtHandle, &columns);
    }
    if (!SQL_SUCCEEDED(rc))
    {
        if (BeginsWith(upperCleaned, "SELECT"))
        {
            AddMessage("Error: Unable to determine the number of columns in the current result set.");
            ReconnectIfLost();
            SetCanceled(TRUE);
            m_lRecordCount = 0;
            m_lRecordCountCopy = 0;
        }
        return;
    }
    m_iColumnCount = columns;
    m_bNoResult = !IsCanceled() && m_iColumnCount == 0;
    if (m_iColumnCount > 0)
    {
        if (!BuildColumnArray())
        {
            m_lRecordCount = 0;
            m_lRecordCountCopy = 0;
            SetCanceled(TRUE);
        }
    }
    else if (!m_bNoResultSetExpected && !m_bCounting &&
             (BeginsWith(upperCleaned, "SELECT") || BeginsWith(upperCleaned, "WITH") ||
              BeginsWith(upperCleaned, "CALL")))
    {
        AddMessage("Error: the statement returned no result set");
        m_vecResultHistory.push_back({statement.Left(3000), CString(), "No result set", CString(), "1"});
    }
}

BOOL CODBCDataManager::ExecuteSQLStatement(const CString& statement, BOOL quiet)
{
    DropReadAhead();
    CloseCursor();
    if (m_bDebugLog)
        LogMsg("SQLExecDirect: " + statement, 1);
    const auto started = std::chrono::steady_clock::now();
    SQLRETURN rc = SQL_ERROR;
    {
        const CConnectionLock lock = LockConnection("CODBCDataManager::ExecuteSQLStatement");
        if (!lock)
            return FALSE;
        CNamedSQLLock named(statement);
        if (StopsBeforeExecution())
            return FALSE;
        if (m_stmtHandle)
        {
            SQLFreeStmt(m_stmtHandle, SQL_RESET_PARAMS);
            std::vector<QByteArray> buffers;
            std::vector<SQLLEN> lengths;
            if (BindParameters(buffers, lengths))
            {
                const QByteArray text = statement.ToUtf8();
                rc = SQLExecDirect(m_stmtHandle, (SQLCHAR*)text.constData(), SQL_NTS);
            }
        }
        lock->MarkLastUse(&statement);
    }
    const CString timing = CString::Formatted("(%lld ms, completed at %s)", MillisecondsSince(started),
                                              FormatHostTimestamp(std::time(nullptr), false, true));
    // A searched DELETE or UPDATE that touched no row answers SQL_NO_DATA: it ran.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
    {
        SetCanceled(TRUE);
        CString title = "Unable to execute SQL statement";
        if (!m_strJobName.IsEmpty())
            title += " within job name " + m_strJobName;
        m_strErrorStatement = statement;
        const CString errorText = m_stmtHandle ? GetSQLErrorText(m_strSystemName) : CString("Stmt handle is NULL");
        m_strStatementError = errorText;
        if (!quiet)
            ReportStatementError(statement, errorText);
        AddMessage("Error: " + title + ": " + errorText);
        if (m_bDebugLog)
            LogMsg(CString::Formatted("Execute [SQLExecDirect] FAILED %s", timing), 0);
        return FALSE;
    }
    AddMessage("Success! SQLExecDirect " + timing);
    m_vecResultHistory.push_back({statement, CString(), CString(), CString(), "0"});
    if (m_bDebugLog)
        LogMsg(CString::Formatted("Execute [SQLExecDirect] successful %s", timing), 1);
    // A statement that succeeded is never run a second time, connected flag or not.
    return TRUE;
}

void CODBCDataManager::ReportStatementError(const CString& statement, const CString& errorText)
{
    if (!IsHost() || !m_pQueryDefinition)
        return;
    m_pQueryDefinition->OnSQLError(errorText);
    m_pQueryDefinition->CheckFailedStatement(statement, m_iConnectionIndex);
}

CString CVantrelDBConnectionMap::BuildQcmdexcCall(const CString& command, const CString& separator,
                                                  BOOL lengthAfterDoubling)
{
    CString doubled = command;
    doubled.Replace("'", "''");
    const int length = lengthAfterDoubling ? doubled.GetLength() : command.GetLength();
    return "CALL QSYS" + separator + "QCMDEXC ('" + doubled + "', " + PadLeftZeros(CString::Formatted("%d", length), 10) +
           ".00000)";
}

BOOL CODBCDataManager::RunCLCommand(CString command, BOOL quiet, BOOL runNow, const CString& expectedText)
{
    const CString statement = CVantrelDBConnectionMap::BuildQcmdexcCall(command, m_strSeparator, runNow);
    if (runNow)
        return ExecuteSQLStatement(statement, quiet);
    CRemoteDBCommand::AddCommand(m_strSystemName, statement, expectedText, 0, FALSE);
    return TRUE;
}

void CODBCDataManager::SetRecordCount(CString statement)
{
    if (!IsOwnerWindow() || statement.Find(kSeparator) >= 0 || m_bStop || m_bCancelRequested)
        return;
    if (m_strSystemName.Find("LOCAL_VANTREL") >= 0 || m_strSystemName.Find("NOTES_") >= 0)
    {
        if (!m_pOwnerWnd || m_pOwnerWnd->GetWindowKind() != WindowKind::VirtualListCtrl)
        {
            SetPlaceholderCount();
            return;
        }
    }
    m_bCounting = TRUE;
    m_bWithCount = FALSE;
    if (!m_pQueryDefinition->m_strPreCountSQL.IsEmpty() &&
        ExecuteSQLStatement(m_pQueryDefinition->m_strPreCountSQL, FALSE))
        m_pQueryDefinition->m_strPreCountSQL.Empty();
    if (statement.IsEmpty())
        statement = m_pQueryDefinition->m_strSQL;
    statement.TrimRight();
    CParsedStatement parsed = PrepareStatementText(Upper(statement));
    CString cleaned = parsed.m_strCleaned;
    cleaned.Trim();
    if (cleaned.GetLength() >= 5 && BeginsWith(cleaned, "WITH"))
        m_bWithCount = TRUE;
    CString upper = Upper(statement);
    const int optimize = upper.Find("OPTIMIZE FOR ");
    if (IsHost() && optimize >= 0)
    {
        const int rows = upper.Find("ROWS", optimize);
        if (rows > optimize)
        {
            statement = statement.Left(optimize) + statement.Mid(rows + 4);
            upper = Upper(statement);
        }
    }
    for (const char* clause : {"FOR FETCH ONLY", "FOR READ ONLY"})
    {
        const int at = upper.Find(clause);
        if (at >= 0)
        {
            statement = statement.Left(at) + statement.Mid(at + static_cast<int>(std::strlen(clause)));
            upper = Upper(statement);
        }
    }
    m_bCountChanged = statement != m_strLastCounted;
    m_strLastCounted = statement;
    if (statement.IsEmpty())
    {
        m_lRecordCount = m_lRecordCountCopy = 0;
        m_bCounting = FALSE;
        return;
    }
    CString count;
    if (m_bWithCount)
    {
        const int marker = statement.Find("--ENDWITH");
        if (marker < 1)
        {
            SetPlaceholderCount();
            m_bCounting = FALSE;
            return;
        }
        count = statement.Left(marker) + "\r\n--ENDWITH\r\nSELECT count(*) from (" +
                statement.Mid(marker + static_cast<int>(std::strlen("--ENDWITH"))) + "\r\n) RECCOUNT";
    }
    else
    {
        count = "select count(*) FROM (" + statement + "\r\n) RECCOUNT";
        m_iErrorOffsetShift = CString("select count(*) FROM (").GetLength();
    }
    if (IsHost())
        count += " OPTIMIZE FOR 1 ROW";
    AddMessage("SetRecordCount - " + CStatementText::Shorten(count));
    m_parsedCount = PrepareStatementText(count);
    OpenSingleStatement(count);
    m_iErrorOffsetShift = 0;
    if (m_bStop || IsCanceled() || m_bCancelRequested)
    {
        m_bCounting = FALSE;
        if (m_vecResultHistory.empty())
            m_lRecordCount = m_lRecordCountCopy = 0;
        return;
    }
    m_lRecordCount = 1;
    PrepareCache(0, 1);
    CString first = "0";
    GetCachedText(0, first, 0);
    const long counted = TextToLong(first);
    m_lPageNumber = 0;
    m_lPageCount = m_lRowsPerPage > 0 ? counted / m_lRowsPerPage + 1 : 1;
    SetKnownRecordCount(m_mapRowCache.empty() ? 0 : counted);
    m_bCounting = FALSE;
}

BOOL CODBCDataManager::Requery()
{
    if (!m_bConnected && !CreateConnectionHandles(TRUE))
        return FALSE;
    m_pQueryDefinition->WrapPagingSQL(0);
    return RunSQL();
}

CString CODBCDataManager::GetCallStackText(const CString& recordNumber)
{
    const LONGLONG record = TextToInt64(recordNumber);
    if (!IsOwnerWindow() || record <= 0)
        return CString();
    // The number as the statement's own text, whatever else the cell held.
    const CString r = Int64ToString(record);
    CString sql = "SELECT L1.call_level AS LEVEL, CASE "
                  "\tWHEN QPRPMD = 0 AND TRIM(QPRRUN) = '' THEN 'PASE' "
                  "\tWHEN QPRPMD = 0 AND TRIM(QPRRUN) <> '' THEN 'LIC' "
                  "\tWHEN QPRPMD = 1 THEN 'ILE' "
                  " WHEN QPRPMD = 2 THEN 'SrvPgm' "
                  " WHEN QPRPMD = 3 THEN 'OPM' "
                  " WHEN QPRPMD = 4 THEN 'JAVA' "
                  "END AS MODEL, "
                  "TRIM(QPRPQL) AS LIBNAME, "
                  "TRIM(QPRPGN) AS PGMNAME, QPRMNM AS MODNAME, QPRPNM AS PROCNAME "
                  "FROM QTEMP/qaypeproci_<<LIBNAME>>_<<MBRNAME>> "
                  "IAD RIGHT OUTER JOIN (";
    sql += "select '00' as call_level, QBSTBT AS KEY FROM QTEMP/QAYPEBASE_<<LIBNAME>>_<<MBRNAME>> WHERE QRECN = " + r +
           " UNION ALL ";
    for (int level = 1; level <= 16; ++level)
    {
        const CString number = IntToString(level);
        sql += "SELECT '" + PadLeftZeros(number, 2) + "' AS call_level, QIAKEY" + number +
               " AS KEY FROM QTEMP/QAYPEIAD_<<LIBNAME>>_<<MBRNAME>> WHERE QRECN = " + r + " " +
               (level < 16 ? "UNION ALL " : ") L1 ");
    }
    sql += " ON IAD.QPRKEY = L1.KEY WHERE KEY <> x'0000000000000000'";

    CVantrelQueryDefinition definition(m_strSystemName, m_strLibraryName, CString(), m_strMemberName);
    definition.SetSQL(sql);
    definition.SetParameter("<<LIBNAME>>", m_strLibraryName, 1);
    definition.SetParameter("<<MBRNAME>>", m_strMemberName, 1);
    CODBCDataManager manager(&definition, m_pOwnerWnd, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 16, FALSE, FALSE, FALSE, -1))
        return CString();
    CString text = "Call Stack for QRECN " + r + "\r\n" + "Level Model Pgm Lib/Pgm Name (Module Name): Procedure\r\n";
    for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
    {
        CString level, model, library, program, module, procedure;
        manager.GetFieldValue("LEVEL", level);
        manager.GetFieldValue("MODEL", model);
        manager.GetFieldValue("LIBNAME", library);
        manager.GetFieldValue("PGMNAME", program);
        manager.GetFieldValue("MODNAME", module);
        manager.GetFieldValue("PROCNAME", procedure);
        text += level + " " + model + " " + (library.IsEmpty() ? CString() : library + "/") + program + " (" + module +
                "): " + procedure + "\r\n";
    }
    return text;
}
