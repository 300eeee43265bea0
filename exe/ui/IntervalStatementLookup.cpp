#include "IntervalStatementLookup.h"

#include "NumberText.h"
#include "ODBCDataManager.h"
#include "VantrelInputDlg.h"
#include "VantrelQueryDefinition.h"

CString LoadFullIntervalStatement(ISWIntervalReportPageSQL& page)
{
    const CString library = page.GetLibraryName();
    const CString collection = page.GetCollectionName();
    // The names become part of the table's name.
    if (!CVantrelInputDlg::IsValidObjectName(library, FALSE) || !CVantrelInputDlg::IsValidObjectName(collection, FALSE))
        return CString();
    CVantrelQueryDefinition definition(page.GetSystemName(), "", "", "");
    definition.SetCollectionAndLibrary(collection, library);
    definition.SetSQL("SELECT SQLSTMT FROM QTEMP/QAPYVKSQL_" + library + "_" + collection +
                      " WHERE TASKCOUNT = ? AND INTERVAL = ? ORDER BY MORE");
    CODBCDataManager manager(&definition, page.GetPageWindow(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr,
                             FALSE);
    // No piece of the statement may be cut.
    const int length = page.GetStatementLength();
    manager.m_strMaxFieldBytes = IntToString(length > 0 ? length : kDefaultStatementLength);
    manager.SetParameters({page.GetTaskCount(), page.GetInterval()});
    CString statement;
    // The bounded path: the server's run-SQL procedure would take the statement without
    // its parameter values.
    if (manager.RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1) && manager.HasConnection())
    {
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString piece;
            manager.GetFieldValue("SQLSTMT", piece);
            statement += piece + "\r\n";
        }
    }
    manager.CloseCursor();
    return statement;
}
