#include "SQLHostVariable.h"

#include <algorithm>

namespace
{
bool IsNumericType(int type)
{
    static const int kNumeric[] = {480, 481, 484, 485, 492, 493, 496, 497, 500, 501,
                                   504, 505, 904, 905, 912, 913, 996, 997};
    return std::find(std::begin(kNumeric), std::end(kNumeric), type) != std::end(kNumeric);
}
} // namespace

CString RenderHostValue(const SQLHostVariable& variable, const CString& referenceYear)
{
    CString value = variable.m_strValue;
    if (value == "*N" || value == "*ZERO LEN")
        value.Empty();
    const int type = static_cast<int>(variable.m_dType);
    if (type == 384 && value.GetLength() == 8 && value[2] == '/' && value[5] == '/' && value.Right(2) == referenceYear)
        return "'20" + value.Right(2) + "-" + value.Left(2) + "-" + value.Mid(3, 2) + "'";
    if (value == "*NULL")
        return "NULL";
    if (IsNumericType(type))
    {
        if (!value.IsEmpty() && value.Right(1) == "-")
            value = "-" + value.Left(value.GetLength() - 1);
        return value;
    }
    // The statement is shown to be run as it stands: an apostrophe must not end the literal.
    value.Replace("'", "''");
    return "'" + value + "'";
}

CString RenderStatementPart(CString part, const std::vector<SQLHostVariable>& values, const CString& referenceYear)
{
    int position = 0;
    int restart = -1;
    CString upper = part;
    upper.MakeUpper();
    if (upper.GetLength() >= 8 && upper.Left(7) == "SELECT " && upper.Find(" INTO ") >= 0)
    {
        position = upper.Find(" WHERE ");
        restart = position;
    }
    for (const SQLHostVariable& variable : values)
    {
        CString marker = ": H";
        if (part.Find('?') >= 0 && part.Find(": H") < 0)
            marker = "?";
        if (part.Find(": H : H") >= 0)
            marker = ": H : H";
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            const int found = part.Find(marker, position + 1);
            if (found >= 0)
            {
                const CString value = RenderHostValue(variable, referenceYear);
                part = part.Left(found) + value + part.Mid(found + marker.GetLength());
                position = found + value.GetLength();
                break;
            }
            if (restart < 0)
                break;
            position = 0;
            restart = -1;
        }
    }
    return part;
}
