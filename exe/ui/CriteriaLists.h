#pragma once
// The lists of a report definition's criteria dialogs: its fields for a combo box, its
// filters for a list control.
#include "Win32Types.h"

class CComboBox;
class CVantrelQueryDefinition;
class CVirtualList;

namespace CriteriaLists
{
// Mode 1 lists the numeric fields, mode 0 every field, other modes none. Fields with an
// alternate name are listed only when the definition's default field list names them,
// unless allFields; excluded (hidden) fields only with includeExcluded. Each item is
// "caption (name)" with the field's index as its data. Returns the items added.
int FillFieldCombo(const CVantrelQueryDefinition& definition, CComboBox& combo, int mode, BOOL allFields,
                   BOOL includeExcluded);
// One row per filter: opening brackets, column, operator (" *match case*" when it
// compares case-sensitively), value, closing brackets, connector. The column is the
// caption (else the name), or with columnNames the name trimmed and upper-cased.
void FillFilterList(const CVantrelQueryDefinition& definition, CVirtualList& list, BOOL columnNames);
} // namespace CriteriaLists
