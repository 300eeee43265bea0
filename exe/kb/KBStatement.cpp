#include "KBStatement.h"

#include "Quoting.h"

#include "CodeLookups.h"

bool RunKBStatement(const CString& system, IVantrelWindow* owner, const CString& sql, CString& error)
{
    return RunStatementOnDataManager(system, sql, owner, true, nullptr, &error);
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

CString ContainsPattern(const CString& text)
{
    CString escaped = text;
    escaped.Replace("\\", "\\\\");
    escaped.Replace("%", "\\%");
    escaped.Replace("_", "\\_");
    return SqlLiteral("%" + escaped + "%") + " ESCAPE '\\'";
}
