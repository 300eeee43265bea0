#include "PlanCacheStatements.h"

#include "TextHelpers.h"

namespace PlanCacheStatements
{
namespace
{
bool IsStatementNumber(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i].unicode() < '0' || text[i].unicode() > '9')
            return false;
    return true;
}

CString MarkerFor(const CString& text)
{
    if (text.Find(": H : H") >= 0)
        return ": H : H";
    if (text.Find('?') >= 0 && text.Find(": H") < 0)
        return "?";
    return ": H";
}
} // namespace

CString BuildLookupSQL(const CString& library, const CString& file, const CString& statementNumber,
                       bool withHostVariables)
{
    CString number = statementNumber;
    number.Trim();
    // The number comes from a report row and goes into the statement unquoted.
    if (!IsStatementNumber(number))
        return CString();
    const CString table = library + "/" + file;
    CString sql = "SELECT char(substr(b.qq1000l, 1,  32000), 32000) AS SQLSTMT ";
    if (withHostVariables)
    {
        sql += ", char(substr(E.qq1000, 1,  32000), 32000)  AS HOSTVARS ";
        sql += "FROM " + table + " B LEFT OUTER JOIN " + table + " E " +
               " ON B.QQUCNT = E.QQUCNT AND B.QQJNUM = E.QQJNUM AND B.QQRID = 1000 AND E.QQRID = 3010 where "
               "B.QQUCNT = " +
               number + " AND E.QQUCNT = " + number;
    }
    else
        sql += "FROM " + table + " B " + " where B.QQRID = 1000 AND B.QQUCNT = " + number;
    return sql;
}

CString SubstituteValues(CString text, const CString& valueList)
{
    int last = -1;
    for (const CString& value : SplitDelimitedString(valueList, ','))
    {
        const CString marker = MarkerFor(text);
        const int at = text.Find(marker, last + 1);
        if (at < 0)
        {
            last = -1;
            continue;
        }
        text = text.Left(at) + value + text.Mid(at + marker.GetLength());
        last = at + value.GetLength();
    }
    return text;
}

CommandStates StatementCommandStates(const CString& statement, const CString& hostVariables,
                                     const CString& statementNumber, bool active)
{
    CommandStates states;
    states.copy = states.run = active && !statement.IsEmpty() && !statementNumber.IsEmpty();
    states.copyWithValues = states.runWithValues = states.copy && !hostVariables.IsEmpty();
    return states;
}
} // namespace PlanCacheStatements
