#pragma once
// The disk grouping types of the components CS, QX and ZR: names and the SQL fragments
// that fill the grouping parameters of disk reports (every other code gives empty
// expressions). The join type is GetJoinType of the job grouping types.
#include "CString.h"

CString GetDiskGroupTypeName(unsigned type);
CString GetDiskValueExpression(const CString& componentCode, unsigned type);
CString GetDiskNameExpression(const CString& componentCode, unsigned type);
CString GetDiskGroupByField();
CString GetDiskHavingClause();
// The rows of the comma-separated values, each value one SQL literal.
CString GetDiskSelectionClause(const CString& componentCode, unsigned type, const CString& values);
