#include "SingleValueQuery.h"

#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"

BOOL RetrieveFirstValue(const CString& system, HWND owner, const CString& sql, int rowLimit, const CString& column,
                        CString& value, const CString& maxFieldBytes)
{
    value.Empty();
    CVantrelQueryDefinition definition(system, CString(), CString(), CString());
    definition.SetSQL(sql);
    BOOL ran = FALSE;
    {
        // The manager goes before its definition.
        CODBCDataManager manager(owner, &definition, FALSE, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (!maxFieldBytes.IsEmpty())
            manager.m_strMaxFieldBytes = maxFieldBytes;
        ran = manager.RetrieveAllRecordsIntoCache(FALSE, rowLimit, FALSE, FALSE, FALSE, -1);
        if (ran && !manager.IsEOF())
            manager.GetFieldValue(column, value);
        manager.CloseCursor();
    }
    return ran;
}
