// The main window's statement batches: the statements of an unattended import, run one
// after the other on one ODBC connection.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "Clock.h"
#include "LostLink.h"
#include "NumberText.h"
#include "ODBCConnection.h"
#include "OptionalLock.h"
#include "SqlTokenizer.h"
#include "VantrelDBConnectionMap.h"

namespace
{
const char* const kFunction = "CVantrelAppWnd::ExecuteSQLBatch";

// The batch's statements. An insert that ends in "VALUES " without its rows, or a
// fragment of 7 characters or fewer, after the last ";" is no statement.
std::vector<CString> BatchStatements(const CString& text)
{
    std::vector<CString> statements = CSqlTokenizer::SplitStatements(text);
    CString tail = text;
    tail.TrimRight();
    if (!statements.empty() && tail.Right(1) != ";")
    {
        CString last = statements.back();
        last.MakeUpper();
        if (last.GetLength() <= 7 || last.Right(6) == "VALUES")
            statements.pop_back();
    }
    return statements;
}
} // namespace

BOOL CVantrelAppWnd::ExecuteSQLBatch(CODBCConnection* connection, const CString& text, const CString& label)
{
    if (text.IsEmpty())
        return TRUE;
    if (!connection || connection->m_conHandle == SQL_NULL_HDBC)
        return FALSE;
    const CString system = connection->m_strSystem;
    const int number = connection->m_iConnection;
    const ULONGLONG started = GetTickCount64();
    CString lostText;
    BOOL lastRan = FALSE;
    {
        COptionalLock lock(&connection->m_csConnection, TRUE, kFunction);
        SQLHSTMT statement = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection->m_conHandle, &statement)))
        {
            VANTREL_LOG(system + " (" + IntToString(number) + ") - " + label + " - SQLAllocHandle failed", LOG_ERROR,
                        kFunction);
            return FALSE;
        }
        for (const CString& sql : BatchStatements(text))
        {
            const QByteArray bytes = sql.ToUtf8();
            const SQLRETURN rc = SQLExecDirect(statement, (SQLCHAR*)bytes.constData(), SQL_NTS);
            // SQL_NO_DATA: a searched change that found no rows; the link is fine.
            if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA)
            {
                CString line;
                line.Format("%s (%d) - %s took %llu ms", system.GetString(), number, label.GetString(),
                            static_cast<unsigned long long>(GetTickCount64() - started));
                VANTREL_LOG(line, LOG_INFO, kFunction);
                lastRan = TRUE;
                SQLFreeStmt(statement, SQL_CLOSE);
                continue;
            }
            lastRan = FALSE;
            if (sql.Find("CREATE TABLE") >= 0)
            {
                SQLFreeStmt(statement, SQL_CLOSE);
                continue;
            }
            for (SQLSMALLINT record = 1;; ++record)
            {
                SQLCHAR state[6] = {};
                SQLINTEGER native = 0;
                SQLCHAR message[1024] = {};
                SQLSMALLINT length = 0;
                const SQLRETURN diag =
                    SQLGetDiagRec(SQL_HANDLE_STMT, statement, record, state, &native, message, sizeof message, &length);
                if (diag == SQL_NO_DATA)
                    break;
                CString line;
                if (!SQL_SUCCEEDED(diag))
                {
                    line.Format("%s (%d) - %s failed (%u): %s", system.GetString(), number, label.GetString(),
                                static_cast<unsigned>(diag), sql.GetString());
                    VANTREL_LOG(line, LOG_ERROR, kFunction);
                    break;
                }
                const CString sqlState(reinterpret_cast<const char*>(state));
                line.Format("%s (%d) %s- SQLExecDirect failed: rc=%d, SQLSTATE=%s, Native=%d, Msg=%s",
                            system.GetString(), number, label.GetString(), static_cast<int>(rc), sqlState.GetString(),
                            static_cast<int>(native), reinterpret_cast<const char*>(message));
                if (IsLostLink(sqlState, native))
                {
                    lostText = "CONNECTION LOST! " + line;
                    break;
                }
                VANTREL_LOG(line, LOG_ERROR, kFunction);
            }
            if (!lostText.IsEmpty())
                break;
            SQLFreeStmt(statement, SQL_CLOSE);
        }
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
    if (!lostText.IsEmpty())
    {
        // The lock is let go first: the disconnect frees the connection.
        CVantrelDBConnectionMap::Disconnect(system, number);
        VANTREL_LOG(lostText, LOG_ERROR, kFunction);
        return FALSE;
    }
    return lastRan;
}
