// Retrieve-all: the synchronous run of a definition's statement that caches every row.
#include "ODBCDataManager.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "NumberText.h"
#include "VantrelQueryDefinition.h"

#include <climits>

namespace
{
bool IsLocalSystem(const CString& system)
{
    return system.Find("LOCAL_VANTREL") >= 0 || system.Find("NOTES_") >= 0;
}
} // namespace

BOOL CODBCDataManager::RetrieveAllRecordsIntoCache(BYTE noRowLimit, int rowLimit, BYTE prepare, BYTE checkLibraries,
                                                   BYTE viaWorker, int blockSize)
{
    if (!HasConnection() && !CreateConnectionHandles(TRUE))
        return FALSE;
    m_bNoRowLimit = noRowLimit;
    m_bAsynchronous = viaWorker;
    m_bRetrieveAll = TRUE;
    m_bPostFinished = FALSE;
    SetCanceled(FALSE);
    if (blockSize != -1)
    {
        m_lFetchStart = 0;
        m_lFetchEnd = blockSize;
        m_lFetchLimit = -1;
    }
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
        return result;
    };
    if (m_pQueryDefinition->m_strSQL.IsEmpty())
    {
        VANTREL_LOG("RetrieveAllRecordsIntoCache ERROR.  SQL statement is NOT set", LOG_ERROR,
                    "CODBCDataManager::RetrieveAllRecordsIntoCache");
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
    if (prepare && !m_pQueryDefinition->ParameterizeSQL())
        return finish(FALSE);
    if (prepare && checkLibraries && !m_pQueryDefinition->ResolveLibraries(0, m_pOwnerWnd))
        return finish(FALSE);
    m_bWaitForWorker = TRUE;

    if (viaWorker && IsHost())
    {
        if (blockSize != -1)
        {
            m_lFetchStart = -1;
            m_lFetchEnd = blockSize;
        }
        if (!RunSQL())
            return finish(FALSE);
    }
    else
    {
        for (const CString& command : m_vecPreSQLCommands)
        {
            if (!RunCLCommand(command, TRUE, TRUE, "Command executed successfully"))
            {
                VANTREL_LOG("RetrieveAllRecordsIntoCache failed.  A pre-SQL CL command failed to run " +
                                GetMessageLog(),
                            LOG_ERROR, "CODBCDataManager::RetrieveAllRecordsIntoCache");
                m_vecPreSQLCommands.clear();
                m_vecPreSQLStatements.clear();
                return finish(FALSE);
            }
        }
        m_vecPreSQLCommands.clear();
        for (const CString& statement : m_vecPreSQLStatements)
        {
            if (!ExecuteSQLStatement(statement, TRUE))
            {
                VANTREL_LOG("RetrieveAllRecordsIntoCache failed.  A pre-SQL CL command failed to run " +
                                GetMessageLog(),
                            LOG_ERROR, "CODBCDataManager::RetrieveAllRecordsIntoCache");
                m_vecPreSQLStatements.clear();
                return finish(FALSE);
            }
        }
        m_vecPreSQLStatements.clear();
        ResetRowCounters(-1, -1);
        m_iColumnCount = 0;
        OpenSQLStatement(CString());
    }

    if (!IsCanceled() && HasConnection() && !m_bStop && !m_bCancelRequested)
    {
        if (!viaWorker)
        {
            const long last = blockSize == -1 ? (m_bNoRowLimit ? LONG_MAX : m_lRecordCount) : blockSize;
            PrepareCache(0, last, 0, nullptr, FALSE);
            m_lRecordCount = m_lRecordCountCopy = GetCachedRowCount();
        }
        MoveFirstRow();
        return finish(!IsCanceled());
    }
    VANTREL_LOG("SQL failed: " + m_strLastOpened, LOG_ERROR, "CODBCDataManager::RetrieveAllRecordsIntoCache");
    VANTREL_LOG("RetrieveAllRecordsIntoCache failed " + GetMessageLog(), LOG_DEBUG,
                "CODBCDataManager::RetrieveAllRecordsIntoCache");
    return finish(FALSE);
}
