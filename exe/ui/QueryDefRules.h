#pragma once
// The texts of the query definition sheet, apart from its windows.
#include "CString.h"

class CFieldDefCriteria;

namespace QueryDefRules
{
// The statement wrapped as a sub-select under the filter marker, with the WHERE text of
// the filters and the statement's last ORDER BY after it; a common-table prefix before
// "--ENDWITH" stays in front. A statement that holds the marker already is kept as it is.
CString WrapForFilters(const CString& sql, const CString& whereText);
// The "Field" column of the field selection: the qualified name, or the description in
// double quotes where the name is a number of five characters.
CString FieldColumnText(const CFieldDefCriteria& field);
} // namespace QueryDefRules
