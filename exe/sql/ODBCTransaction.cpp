// Statements that change a database together or not at all.
#include "ODBCConnection.h"
#include "ODBCDataManager.h"

#include "AppLog.h"

#include <sql.h>
#include <sqlext.h>

BOOL CODBCDataManager::ExecuteInOneUnitOfWork(const std::vector<CString>& statements, BOOL quiet)
{
    if (!m_pConnection || m_pConnection->m_conHandle == SQL_NULL_HDBC)
        return FALSE;
    SQLHDBC connection = m_pConnection->m_conHandle;
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT,
                                         reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(SQL_AUTOCOMMIT_OFF)), 0)))
    {
        VANTREL_LOG("The connection refused a unit of work", LOG_ERROR, "CODBCDataManager::ExecuteInOneUnitOfWork");
        return FALSE;
    }
    BOOL ok = TRUE;
    CString failed;
    m_bInUnitOfWork = true;
    for (const CString& statement : statements)
        if (!ExecuteSQLStatement(statement, TRUE))
        {
            ok = FALSE;
            failed = statement;
            break;
        }
    m_bInUnitOfWork = false;
    CloseCursor();
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, connection, ok ? SQL_COMMIT : SQL_ROLLBACK)))
    {
        if (ok)
            SQLEndTran(SQL_HANDLE_DBC, connection, SQL_ROLLBACK);
        ok = FALSE;
    }
    SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(SQL_AUTOCOMMIT_ON)), 0);
    if (!failed.IsEmpty() && !quiet)
        ReportStatementError(failed, m_strStatementError);
    return ok;
}
