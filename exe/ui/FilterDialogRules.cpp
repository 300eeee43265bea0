#include "FilterDialogRules.h"

#include "FilterCriteria.h"
#include "VantrelQueryDefinition.h"

#include <array>

namespace FilterDialogRules
{
namespace
{
constexpr int kNumericOperators = 11;

struct PoolField
{
    const char* name;
    int digits;
};
constexpr std::array<PoolField, 2> kPoolFields{{{"JBPOOL", 2}, {"PONBR", 3}}};
} // namespace

int OperatorCount(bool numeric)
{
    return numeric ? kNumericOperators : CFilterCriteria::OperatorCount;
}

CString ExampleText(int code, bool numeric, bool expression)
{
    if (expression)
        return "depends on expression type";
    if (code >= CFilterCriteria::OpEqual && code <= CFilterCriteria::OpNotEqual)
        return numeric ? "57" : "QSYS";
    if (code == CFilterCriteria::OpRange)
        return numeric ? "1 10" : "MYPGM QPGM";
    if (code == CFilterCriteria::OpList || code == CFilterCriteria::OpNotList)
        return numeric ? "1 3 6 8 10" : "QSYS TSTLIB MYLIB";
    if (code >= CFilterCriteria::OpContains && code < CFilterCriteria::OperatorCount)
        return numeric ? CString() : CString("MYSTRING");
    return CString();
}

void PadPoolValue(CFilterCriteria& filter)
{
    for (const PoolField& pool : kPoolFields)
    {
        if (filter.m_strFieldName.CompareNoCase(pool.name) != 0 || filter.m_strValue.Find('\'') >= 0)
            continue;
        CString value = filter.m_strValue;
        value.Trim();
        while (value.GetLength() < pool.digits)
            value = "0" + value;
        filter.m_bNumeric = 0;
        filter.m_strValue = "'" + value + "'";
    }
}

PickResult PickValue(const PickState& state)
{
    PickResult result;
    const bool range = state.nOperator == CFilterCriteria::OpRange;
    const bool list = state.nOperator == CFilterCriteria::OpList || state.nOperator == CFilterCriteria::OpNotList;
    if (state.strCurrent.IsEmpty() || (!range && !list))
        result.strValue = state.strPickedNormalised;
    else if (state.strCurrentNormalised.IsEmpty())
        result.strValue.Empty();
    else if (list)
        result.strValue = state.strCurrentNormalised + " " + state.strPickedNormalised;
    else if (state.nPicked == 1)
        result.strValue = state.strCurrentNormalised + " " + state.strPickedNormalised;
    else if (state.nPicked >= 2)
        result.strValue = state.strFirstPicked + " " + state.strPickedNormalised;
    else
        result.strValue = state.strPicked;
    if (range)
    {
        result.strFirstPicked = state.nPicked == 0 ? result.strValue : state.strFirstPicked;
        result.nPicked = state.nPicked + 1;
    }
    return result;
}

CString FilteredSQL(const CString& sql, const std::function<CString(const CString&)>& wrap)
{
    if (sql.Find(';') < 0)
        return wrap(sql);
    CString text = sql;
    text.TrimRight();
    if (text.Right(1) == ";")
        text = text.Left(text.GetLength() - 1);
    const int last = text.ReverseFind(';');
    if (last < 0)
        return text;
    return text.Left(last + 1) + "\r\n" + wrap(text.Mid(last + 1)) + "\r\n";
}

void StoreFilteredSQL(CVantrelQueryDefinition& definition)
{
    const CString sql = FilteredSQL(definition.m_strSQL, [&definition](const CString& statement)
                                    { return definition.WrapRelativeRecordNumbers(statement, true, false, false); });
    definition.SetNewSQL(sql);
}
} // namespace FilterDialogRules
