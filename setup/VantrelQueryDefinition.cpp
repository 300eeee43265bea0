#include "VantrelQueryDefinition.h"

void CVantrelQueryDefinition::SetSortCriteria(const CSortCriteria& criteria, BOOL replace)
{
    if (replace)
        ClearSortCriteria();
    if (!ReplaceSortCriteria(criteria.GetFieldName(), criteria))
        AddSortCriteria(criteria);
}

CString CVantrelQueryDefinition::GetSortedSQL() const
{
    if (GetSortCriteria().empty())
        return m_strSQL;
    CString upper = m_strSQL;
    upper.MakeUpper();
    // The last ORDER BY outside quotes and parentheses.
    int orderBy = -1;
    int depth = 0;
    bool literal = false, name = false;
    for (int i = 0; i < upper.GetLength(); ++i)
    {
        const QChar ch = upper.GetAt(i);
        if (ch == QLatin1Char('\'') && !name)
            literal = !literal;
        else if (ch == QLatin1Char('"') && !literal)
            name = !name;
        else if (!literal && !name)
        {
            if (ch == QLatin1Char('('))
                ++depth;
            else if (ch == QLatin1Char(')'))
                --depth;
            else if (depth == 0 && upper.Mid(i, 8) == "ORDER BY")
                orderBy = i;
        }
    }
    CString head = orderBy >= 0 ? m_strSQL.Left(orderBy) : m_strSQL + " ";
    CString tail;
    if (orderBy >= 0)
    {
        int end = upper.GetLength();
        for (const char* clause : {" FETCH FIRST ", " OPTIMIZE FOR "})
        {
            const int at = upper.Find(clause, orderBy);
            if (at >= 0 && at < end)
                end = at;
        }
        tail = m_strSQL.Mid(end);
    }
    CString order;
    for (const CSortCriteria& criteria : GetSortCriteria())
        order += (order.IsEmpty() ? "" : ", ") + criteria.GetSortKey();
    return head + "ORDER BY " + order + tail;
}

void CVantrelQueryDefinition::SetColumnList(const CString& columns)
{
    CString list = columns;
    if (list.GetLength() >= 3)
    {
        if (list.Left(2) == ", ")
            list = list.Mid(2);
        if (list.Right(2) == ", ")
            list = list.Left(list.GetLength() - 2);
    }
    m_strColumnList = list;
}
