#pragma once
// The filter pane's library filters as SQL: the filter file of a component, its
// selected filter, and conditions on generic names. Values are embedded as SQL string
// literals (apostrophes doubled); an asterisk of a generic name matches any text. In a
// generic name "_" and "%" are the characters themselves: the pattern escapes them with
// "\" and adds ESCAPE '\', so that MY_LIB* does not match MYXLIB.
#include "CString.h"

#include <vector>

// "CORE" for the components that share one filter file (VK, CS, QX, GV, PC, BA), else the code.
CString GetLibraryFilterKey(const CString& componentCode);
// The data folder's "CVantrelLibFilterPane_" + key + ".txt".
CString GetLibraryFilterPath(const CString& componentCode);

// The value of the first line that begins with "1" (the selected filter), without its
// flag; found is false when no line is selected.
CString GetSelectedLibraryFilter(const CString& fileText, bool& found);
// The comma-separated items of a filter value, trimmed, empty ones dropped.
std::vector<CString> SplitFilterItems(const CString& value);

// The LIKE operand of a generic name: a literal with "*" as "%", plus the ESCAPE clause
// when the name holds "_", "%" or "\".
CString GenericNameLike(const CString& genericName);
// " column LIKE pattern " for a name with an asterisk, else " column = 'name' ".
CString GenericNameCondition(const CString& column, const CString& name);

// The pane's partition filter on the column SYSNAME, "" for "*ALL".
CString BuildPartitionFilterSQL();
