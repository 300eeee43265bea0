#include "QueryCriteria.h"

CString CQueryCriteria::SQLFieldName(const CString& name, CWnd*)
{
    return name;
}
