#include "KBStatement.h"

#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"

bool RunKBStatement(const CString& system, IVantrelWindow* owner, const CString& sql, CString& error)
{
    CVantrelQueryDefinition definition(system, CString(), CString(), CString());
    definition.SetSQL(sql);
    CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (manager.ExecuteSQLStatement(sql, TRUE))
        return true;
    error = manager.GetLastErrorText();
    return false;
}
