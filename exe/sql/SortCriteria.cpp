#include "SortCriteria.h"

CString CSortCriteria::GetSQL(IVantrelWindow* window)
{
    CString key = QuoteIfReservedWord(m_strFieldName, window);
    if (m_bQuoteName && key.GetLength() >= 2 && key.Left(1) != "\"")
        key = "\"" + key + "\"";
    return key + (IsAscending() ? " ASC" : " DESC");
}
