// Retrieve-all: the synchronous run of a definition's statement that caches every row,
// by a limited query or by the server library's run-SQL procedure; and the re-run of
// the statement in a new order.
#include "ODBCDataManager.h"

#include "ElapsedTime.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "NumberText.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace
{
bool IsLocalSystem(const CString& system)
{
    return system.Find("LOCAL_VANTREL") >= 0 || system.Find("NOTES_") >= 0;
}

const char* const kRetrieveAll = "CODBCDataManager::RetrieveAllRecordsIntoCache";
} // namespace

BOOL CODBCDataManager::RetrieveAllRecordsIntoCache(BYTE noRowLimit, int rowLimit, BYTE prepare, BYTE checkLibraries,
                                                   BYTE viaWorker, int blockSize)
{
    DropReadAhead();
    if (!HasConnection() && !CreateConnectionHandles(TRUE))
        return FALSE;
    const CWaitingCall waiting(*this);
    const auto started = std::chrono::steady_clock::now();
    const CWaitCursorOnUIThread cursor(GetOwnerWindow());
    m_bNoRowLimit = noRowLimit;
    m_bAsynchronous = viaWorker;
    m_bRetrieveAll = TRUE;
    m_bPostFinished = FALSE;
    SetCanceled(FALSE);
    if (blockSize != -1)
        SetRowRange(0, blockSize, -1);
    m_lFirstBlockRows = blockSize;
    CancelSQL(FALSE);
    CloseCursor();
    if (IsLocalSystem(m_strSystemName))
    {
        m_bScrollableFetch = false;
        m_bNoRowLimit = FALSE;
        prepare = checkLibraries = viaWorker = FALSE;
        m_bAsynchronous = FALSE;
    }
    if (!m_bNoRowLimit)
        m_lRecordCount = m_lRecordCountCopy = rowLimit < 1 ? 10000 : rowLimit;
    if (m_iMaxRowsetSize < blockSize)
        m_iExplicitRowSetSize = 200;
    m_bOnDemandCache = TRUE;
    auto finish = [this](BOOL result)
    {
        m_bScrollableFetch = true;
        m_bRetrieveAll = FALSE;
        m_lFirstBlockRows = -1;
        m_bProcedurePath = FALSE;
        m_bProcedureCount = FALSE;
        m_pProcedureCount = nullptr;
        return result;
    };
    if (m_pQueryDefinition->m_strSQL.IsEmpty())
    {
        VANTREL_LOG("RetrieveAllRecordsIntoCache ERROR.  SQL statement is NOT set", LOG_ERROR, kRetrieveAll);
        m_bRetrieveAll = FALSE;
        return FALSE;
    }
    if (IsHost())
        m_pQueryDefinition->PrepareAliases(this, GetComponentCode(m_pQueryDefinition->m_iComponentType));
    if (IsHost() && !m_bNoRowLimit && rowLimit >= 1)
    {
        CString text = m_pQueryDefinition->m_strSQL;
        text.TrimRight();
        m_parsedOpen = PrepareStatementText(text);
        CString upper = m_parsedOpen.m_strCleaned;
        upper.Trim();
        upper.MakeUpper();
        if (upper.GetLength() > 12 && (upper.Left(6) == "SELECT" || upper.Left(4) == "WITH") &&
            upper.Find("FETCH FIRST") < 0)
        {
            if (text.Right(1) == ";")
                text = text.Left(text.GetLength() - 1);
            text += " FETCH FIRST " + IntToString(rowLimit) + " ROWS ONLY ";
            m_pQueryDefinition->SetNewSQL(text);
        }
    }
    m_pQueryDefinition->SetNumberOfRows(m_bNoRowLimit ? 0 : static_cast<int>(m_lRecordCount));
    if (prepare)
    {
        m_pQueryDefinition->ParameterizeSQL();
        if (checkLibraries && !m_pQueryDefinition->ResolveLibraries(0, m_pOwnerWnd))
            return finish(FALSE);
    }
    if (m_bDebugLog)
        LogMsg(
            CString::Formatted("RetrieveAllRecordsIntoCache initialize portion (%lld ms)", MillisecondsSince(started)),
            1);
    m_bProcedurePath = FALSE;
    m_bWaitForWorker = TRUE;

    if (viaWorker && IsHost())
    {
        if (blockSize != -1)
            SetRowRange(-1, blockSize, m_lFetchLimit);
        if (!RunSQL())
            return finish(FALSE);
    }
    else
    {
        bool failed = false;
        for (const CString& command : m_vecPreSQLCommands)
        {
            if (!RunCLCommand(command, TRUE, TRUE, "Command executed successfully"))
            {
                failed = true;
                break;
            }
        }
        for (size_t i = 0; !failed && i < m_vecPreSQLStatements.size(); ++i)
            failed = !ExecuteSQLStatement(m_vecPreSQLStatements[i], TRUE);
        m_vecPreSQLCommands.clear();
        m_vecPreSQLStatements.clear();
        if (failed)
        {
            VANTREL_LOG("RetrieveAllRecordsIntoCache failed.  A pre-SQL CL command failed to run " + GetMessageLog(),
                        LOG_ERROR, kRetrieveAll);
            return finish(FALSE);
        }
        ResetRowCounters(-1, -1);
        m_iColumnCount = 0;
        // The counting procedure runs the statement's text: bound values would not reach it.
        if (!m_bNoRowLimit || !IsHost() || !m_vecParameters.empty())
            OpenSQLStatement(CString());
        else
        {
            // The server counts the rows and hands the count back with the call.
            CString statement = m_pQueryDefinition->m_strSQL;
            statement.Replace("'", "''");
            const CString library = m_pQueryDefinition->GetLibraryName().IsEmpty()
                                        ? m_strLibraryName
                                        : m_pQueryDefinition->GetLibraryName();
            statement.Replace("<<LIBNAME>>", library);
            m_iMaxRowsetSize = std::min(m_iMaxRowsetSize, 200);
            const CString call = "CALL QZKMGUI" + m_strSeparator + "QZKMRUNSQ2('" + statement + "', ?)";
            SQLINTEGER count = -1;
            SQLLEN countIndicator = 0;
            auto bindAndOpen = [&]() -> bool
            {
                count = -1;
                m_pProcedureCount = &count;
                m_bScrollableFetch = false;
                m_bProcedurePath = TRUE;
                m_bProcedureCount = TRUE;
                if (!m_stmtHandle || !SQL_SUCCEEDED(SQLFreeStmt(m_stmtHandle, SQL_RESET_PARAMS)) ||
                    !SQL_SUCCEEDED(SQLBindParameter(m_stmtHandle, 1, SQL_PARAM_OUTPUT, SQL_C_LONG, SQL_INTEGER, 4, 0,
                                                    &count, 4, &countIndicator)))
                    return false;
                OpenSingleStatement(call);
                return true;
            };
            if (!bindAndOpen())
                return finish(FALSE);
            if (!m_bConnected && IsConnectionLost())
            {
                ReconnectIfLost();
                CreateConnectionHandles(TRUE);
                if (!m_bConnected)
                {
                    VANTREL_LOG("Connection lost and reconnect failed!", LOG_ERROR, kRetrieveAll);
                    return finish(FALSE);
                }
                if (!bindAndOpen())
                    return finish(FALSE);
            }
            if (count < 0 || IsCanceled())
                return finish(FALSE);
            m_pProcedureCount = nullptr;
            SetKnownRecordCount(count);
            PrepareCache(0, blockSize == -1 ? count : blockSize);
            MoveFirstRow();
            if (m_bDebugLog)
                LogMsg(CString::Formatted("Total run time for query [RetrieveAllRecordsIntoCache] (%lld ms)",
                                          MillisecondsSince(started)),
                       1);
            return finish(!IsCanceled());
        }
    }

    if (!IsCanceled() && HasConnection() && !m_bStop && !m_bCancelRequested)
    {
        if (m_bProcedureCount && m_pProcedureCount)
            m_lRecordCount = m_lRecordCountCopy = *m_pProcedureCount;
        if (!viaWorker)
        {
            // A placeholder count is no end: such a result is read to its end.
            const long last = blockSize != -1 ? blockSize : IsPlaceholderCount() ? kUnboundedRows : m_lRecordCount;
            PrepareCache(0, last);
            SetKnownRecordCount(GetCachedRowCount());
        }
        MoveFirstRow();
        if (m_bDebugLog)
            LogMsg(CString::Formatted("SQL completed (%lld ms)", MillisecondsSince(started)), 1);
        return finish(!IsCanceled());
    }
    VANTREL_LOG("SQL failed: " + m_strLastOpened, LOG_ERROR, kRetrieveAll);
    VANTREL_LOG("RetrieveAllRecordsIntoCache failed " + GetMessageLog(), LOG_DEBUG, kRetrieveAll);
    return finish(FALSE);
}

void CODBCDataManager::Resort(int column, BYTE ascending, BYTE replace)
{
    if (m_lRecordCount == 0)
    {
        LogMsg("Can't resort when result set is empty", 0);
        return;
    }
    if (!m_pQueryDefinition)
    {
        LogMsg("Can't resort when query definition is NULL", 0);
        return;
    }
    const CWaitingCall waiting(*this);
    const auto started = std::chrono::steady_clock::now();
    const CWaitCursorOnUIThread cursor(GetOwnerWindow());
    FreeCacheRows(-1, -1);
    m_bResorting = TRUE;
    const CFieldDefCriteria* field = m_pQueryDefinition->FieldDefAt(column);
    const CString name = field ? field->m_strFieldName
                               : (column >= 0 && static_cast<size_t>(column) < m_vecColumns.size()
                                      ? m_vecColumns[static_cast<size_t>(column)].m_strName
                                      : CString());
    int sameName = 0;
    for (int i = 0; i < m_pQueryDefinition->GetFieldDefCount(); ++i)
    {
        if (m_pQueryDefinition->FieldDefAt(i)->m_strFieldName.CompareNoCase(name) == 0)
            ++sameName;
    }
    // A name that two columns share is no sort key: their position is.
    const CString key = sameName > 1 ? IntToString(column + 1) : name;
    CSortCriteria criterion;
    criterion.m_strFieldName = key;
    criterion.m_strDescription = GetColumnCaption(column, TRUE);
    criterion.m_bNumeric = field ? field->m_bNumeric : 0;
    criterion.m_bQuoteName = field ? field->m_bQuoteName : 0;
    criterion.SetAscending(ascending);
    const CString direction = ascending ? "ASC" : "DESC";
    CString message;
    if (replace)
    {
        m_pQueryDefinition->ClearSorts();
        m_pQueryDefinition->AddSort(criterion);
        message = "Resorting by " + key + " " + direction;
    }
    else if (std::any_of(m_pQueryDefinition->GetSorts().begin(), m_pQueryDefinition->GetSorts().end(),
                         [&key](const CSortCriteria& sort) { return sort.m_strFieldName == key; }))
    {
        m_pQueryDefinition->ReplaceSort(key, criterion);
        message = "Resorting by " + key + " " + direction;
    }
    else
    {
        m_pQueryDefinition->AddSort(criterion);
        message = "Adding " + key + " " + direction + " to the sort sequence";
    }
    LogMsg(message, 2);

    const BYTE postFinished = m_bPostFinished;
    const BYTE waitForWorker = m_bWaitForWorker;
    m_bPostFinished = FALSE;
    m_bWaitForWorker = TRUE;
    const BOOL noRowLimit = m_bNoRowLimit;
    const long count = m_lRecordCount;
    const long countCopy = m_lRecordCountCopy;
    if (noRowLimit)
        m_bNoRowLimit = FALSE;
    Requery();
    if (noRowLimit)
    {
        m_bNoRowLimit = noRowLimit;
        m_lRecordCount = count;
        m_lRecordCountCopy = countCopy;
    }
    message.Replace("ing", "ed");
    LogMsg(message + CString::Formatted(" (%lld ms)", MillisecondsSince(started)), 1);
    m_bPostFinished = postFinished;
    m_bWaitForWorker = waitForWorker;
    m_bResorting = FALSE;
}
