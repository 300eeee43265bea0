#pragma once
// The filter dialog's rules apart from its window: which operators a field offers, the
// example of an operator, host pool numbers, values picked from the data, and the
// statement the filters are applied to.
#include "CString.h"

#include <functional>

class CFilterCriteria;
class CVantrelQueryDefinition;

namespace FilterDialogRules
{
// Operator codes 0 to 10 for a numeric field, all 17 for any other.
int OperatorCount(bool numeric);
// The example line for the operator; "depends on expression type" for an expression or
// when no field is chosen.
CString ExampleText(int code, bool numeric, bool expression);
// JBPOOL and PONBR hold zero-filled numbers of 2 and 3 digits as text: an unquoted value
// becomes that quoted text and the filter a character one.
void PadPoolValue(CFilterCriteria& filter);

// What the value field holds after a value is picked from the data.
struct PickState
{
    int nOperator = 0;
    // The value field now, and the same normalised (empty when it builds no filter).
    CString strCurrent;
    CString strCurrentNormalised;
    // The picked value as given and normalised.
    CString strPicked;
    CString strPickedNormalised;
    int nPicked = 0;
    CString strFirstPicked;
};
struct PickResult
{
    CString strValue;
    int nPicked = 0;
    CString strFirstPicked;
};
PickResult PickValue(const PickState& state);

// The statement with its filters: the last statement of a script passes through the
// wrap, the ones before it stay; a single statement ending in ";" is kept unwrapped.
CString FilteredSQL(const CString& sql, const std::function<CString(const CString&)>& wrap);
// The definition's statement with its present filters (the definition's wrap), stored
// as its new statement.
void StoreFilteredSQL(CVantrelQueryDefinition& definition);
} // namespace FilterDialogRules
