#include "FilterCriteria.h"

#include "CWnd.h"
#include "WindowStyles.h"
#include "globals.h"

namespace
{
const char* const kFilterMessages[] = {
    "",
    "You must enter a value in order to define the selection.",
    "Value contains invalid information.  Please enter a number.",
    "Value contains invalid information.  Please enter a string enclosed in single quotes.",
    "Value contains invalid information.  Please enter two numbers separated by a space to define the range.",
    "Value contains invalid information.  Please enter two strings each enclosed within single quotes separated by "
    "a space.",
    "Value contains invalid information.  Please enter 1 to N numbers each separated by a space.",
    "Value contains invalid information.  Please enter 1 to N strings each enclosed in single quotes and separated "
    "by a space.",
};

bool IsLikeCode(int code)
{
    return code >= CFilterCriteria::OpContains && code <= CFilterCriteria::OpNotEndsWith;
}

bool IsQuotedText(const CString& value)
{
    return value.GetLength() > 2 && value.Left(1) == "'" && value.Right(1) == "'";
}
}

CString CFilterCriteria::GetOperatorSQL(int code)
{
    static const char* const kSQL[] = {" = ",       " < ",           " <= ",      " > ",    " >= ",    " <> ",
                                       " IS NULL ", " IS NOT NULL ", " BETWEEN ", " IN ",   " NOT IN ", " LIKE ",
                                       " LIKE ",    " LIKE ",        " NOT LIKE ", " NOT LIKE ", " NOT LIKE "};
    return code >= 0 && code < OperatorCount ? CString(kSQL[code]) : CString();
}

CString CFilterCriteria::FormatTimestampValue(const CString& value)
{
    if (value.GetLength() != 28)
        return value;
    CString text = value;
    text.Replace(' ', '-');
    text.Replace(':', '.');
    return text;
}

int CFilterCriteria::QuoteValue(CString& value) const
{
    if (value.GetLength() < 2)
        return 0;
    if (value.Left(1) != "'" && value.Left(2) != "x'")
        value = "'" + value;
    if (value.Right(1) != "'")
        value += "'";
    if (m_bHex && value.Left(1) != "x")
        value = "x" + value;
    return 0;
}

int CFilterCriteria::CheckValue(CString& value) const
{
    if (m_bNumeric)
    {
        if (value.SpanIncluding("0123456789-.").GetLength() != value.GetLength())
            return 1;
        const int point = value.Find('.');
        if (value == "." || (point >= 0 && value.Find('.', point + 1) >= 0))
            return 1;
        const int minus = value.Find('-');
        if (minus > 0 || (minus == 0 && value.Find('-', 1) >= 0))
            return 1;
        return 0;
    }
    if (m_bTimestamp)
    {
        const int length = value.GetLength();
        if (length == 0 || CString("0123456789-.'").Find(value[0]) < 0 || length < 26 || length > 28)
            return 1;
    }
    return QuoteValue(value);
}

int CFilterCriteria::SplitRange(const CString& value, CString& low, CString& high) const
{
    int split = value.Find(' ');
    if (!m_bNumeric && value.Find('\'') >= 0)
    {
        const int quote = value.Find(m_bHex ? "' x'" : "' '");
        split = quote < 0 ? -1 : quote + 1;
    }
    low = split < 0 ? value : value.Left(split);
    high = split < 0 ? CString() : value.Mid(split + 1);
    high.TrimRight();
    if (high.IsEmpty())
        high = low;
    return split;
}

void CFilterCriteria::Refuse(CWnd* window, int message) const
{
    if (m_bShowMessages)
        MsgBoxHWnd(window ? window->GetSafeHwnd() : nullptr, kFilterMessages[message], MB_OK | MB_ICONINFORMATION,
                   "KVD Vantrel for Halvos");
}

CString CFilterCriteria::GetSQL(CWnd* window)
{
    if (!m_strCondition.IsEmpty())
        return m_strCondition;
    CString name = m_strFieldName;
    name = SQLFieldName(name.Trim(), window);
    const int code = m_iOperator;
    if (m_bTimestamp && code != OpRange && code != OpList && code != OpNotList)
        m_strValue = FormatTimestampValue(m_strValue);
    const CString left = m_bNumeric || m_bCaseSensitive ? name : "UPPER(" + name + ")";
    if (IsLikeCode(code) && IsQuotedText(m_strValue))
    {
        m_strValue = m_strValue.Mid(1, m_strValue.GetLength() - 2);
        if (!m_bCaseSensitive)
            m_strValue.MakeUpper();
    }
    if (code == OpList || code == OpNotList)
    {
        m_strValue.Remove(',');
        m_strValue.Replace(" ", ", ");
    }
    CString value;
    switch (code)
    {
    case OpIsNull:
    case OpIsNotNull:
        break;
    case OpRange:
    {
        CString low;
        CString high;
        SplitRange(m_strValue, low, high);
        if (m_bTimestamp)
        {
            low = FormatTimestampValue(low);
            high = FormatTimestampValue(high);
        }
        value = low + " AND " + high;
        break;
    }
    case OpList:
    case OpNotList:
        value = "(" + m_strValue + ")";
        break;
    case OpContains:
    case OpNotContains:
        value = "'%" + m_strValue + "%'";
        break;
    case OpStartsWith:
    case OpNotStartsWith:
        value = "'" + m_strValue + "%'";
        break;
    case OpEndsWith:
    case OpNotEndsWith:
        value = "'%" + m_strValue + "'";
        break;
    default:
        value = m_strValue;
        break;
    }
    return m_strOpenParens + left + GetOperatorSQL(code) + value + m_strCloseParens;
}

BOOL CFilterCriteria::Validate(CWnd* parent)
{
    const int code = m_iOperator;
    if (code == OpIsNull || code == OpIsNotNull)
        return 0;
    if (m_strValue.IsEmpty())
    {
        Refuse(parent, 1);
        return 1;
    }
    if (code >= OpEqual && code <= OpNotEqual)
    {
        CString copy = m_strValue;
        if (CheckValue(copy))
        {
            Refuse(parent, m_bNumeric ? 2 : 3);
            return 1;
        }
        m_strValue = copy;
        return 0;
    }
    if (code == OpRange)
    {
        CString low;
        CString high;
        const int split = SplitRange(m_strValue, low, high);
        if (m_bShowMessages)
        {
            CString lowCopy = low;
            CString highCopy = high;
            if (split < 0 || CheckValue(lowCopy) || CheckValue(highCopy))
            {
                Refuse(parent, m_bNumeric ? 4 : 5);
                return 1;
            }
        }
        CheckValue(low);
        CheckValue(high);
        CString stored = split < 0 ? low : low + " " + high;
        m_strValue = stored.Trim();
        return 0;
    }
    if (code == OpList || code == OpNotList)
    {
        if (IsQuotedText(m_strValue))
            return 0;
        CString rest = m_strValue;
        rest.Remove(',');
        const bool quotedItems = !m_bNumeric && rest.Find('\'') >= 0;
        const CString separator = quotedItems ? "' '" : " ";
        if (rest.Find(separator) < 0 || rest.Left(1) == " ")
        {
            if (CheckValue(rest))
            {
                Refuse(parent, m_bNumeric ? 6 : 7);
                return 1;
            }
            m_strValue = rest;
            return 0;
        }
        CString collected;
        for (;;)
        {
            const int at = rest.Find(separator);
            if (at < 0)
                break;
            // A quoted item keeps its closing quote; the blank after it separates.
            const int itemLength = quotedItems ? at + 1 : at;
            CString item = rest.Left(itemLength);
            rest = rest.Mid(itemLength + 1);
            if (CheckValue(item))
            {
                m_strValue = collected;
                Refuse(parent, m_bNumeric ? 6 : 7);
                return 1;
            }
            item.TrimRight();
            if (!item.IsEmpty())
                collected += item + ", ";
        }
        if (CheckValue(rest))
        {
            m_strValue = collected;
            Refuse(parent, m_bNumeric ? 6 : 7);
            return 1;
        }
        m_strValue = collected + rest;
        return 0;
    }
    if (IsLikeCode(code))
    {
        CString copy = m_strValue;
        if (CheckValue(copy))
        {
            Refuse(parent, 3);
            return 1;
        }
        m_strValue = copy;
    }
    return 0;
}
