#include "QueryDefRules.h"

#include "FieldDefCriteria.h"

namespace
{
constexpr const char* kFilterMarker = "GUI_FILTER ";
constexpr const char* kEndWith = "--ENDWITH";
constexpr int kNumberNameLength = 5;
} // namespace

CString QueryDefRules::WrapForFilters(const CString& sql, const CString& whereText)
{
    if (sql.Find(kFilterMarker) >= 0)
        return sql;
    CString prefix;
    CString body = sql;
    if (const int at = sql.Find(kEndWith); at > 0)
    {
        prefix = sql.Left(at);
        body = sql.Mid(at + static_cast<int>(CString(kEndWith).GetLength()));
    }
    CString orderBy;
    const CString upper = CString(body).MakeUpper();
    if (const int at = static_cast<int>(upper.Q().lastIndexOf(" ORDER BY ")); at >= 0)
        orderBy = body.Mid(at);
    CString wrapped = prefix.IsEmpty() ? "SELECT * FROM (" + body + ") "
                                       : prefix + "\r\n" + kEndWith + "\r\nSELECT * FROM (" + body + ") ";
    wrapped += " ";
    wrapped += kFilterMarker;
    CString where = whereText;
    where.Trim();
    if (!where.IsEmpty())
        wrapped += "WHERE " + where;
    return wrapped + " " + orderBy;
}

CString QueryDefRules::FieldColumnText(const CFieldDefCriteria& field)
{
    const CString name =
        field.m_strQualifier.IsEmpty() ? field.m_strFieldName : field.m_strQualifier + "." + field.m_strFieldName;
    if (name.GetLength() == kNumberNameLength && name.SpanIncluding("-.0123456789") == name)
        return "\"" + field.m_strDescription + "\"";
    return name;
}
