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

std::vector<CString> TypedLines(const CString& text)
{
    std::vector<CString> names;
    for (const QString& line : text.Q().split('\n', Qt::SkipEmptyParts))
    {
        CString name(QString(line).remove('\r'));
        name.Trim();
        if (!name.IsEmpty())
            names.push_back(name);
    }
    return names;
}
