#include "FilterCriteria.h"

#include "Quoting.h"
#include "ResourceIds.h"
#include "SqlTokenizer.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

#include <cstdlib>

namespace
{
const char* const kFilterMessageCaption = "KVD Vantrel for Halvos";

struct FilterOperatorRow
{
    const char* caption;
    const char* sql;
    UINT nameId;
    UINT descriptionId;
};

const FilterOperatorRow kFilterOperators[CFilterCriteria::OperatorCount] = {
    {"=", " = ", IDS_FILTER_OP_EQUAL, IDS_FILTER_OP_EQUAL_DESC},
    {"<", " < ", IDS_FILTER_OP_LESS, IDS_FILTER_OP_LESS_DESC},
    {"<=", " <= ", IDS_FILTER_OP_LESS_EQUAL, IDS_FILTER_OP_LESS_EQUAL_DESC},
    {">", " > ", IDS_FILTER_OP_GREATER, IDS_FILTER_OP_GREATER_DESC},
    {">=", " >= ", IDS_FILTER_OP_GREATER_EQUAL, IDS_FILTER_OP_GREATER_EQUAL_DESC},
    {"<>", " <> ", IDS_FILTER_OP_NOT_EQUAL, IDS_FILTER_OP_NOT_EQUAL_DESC},
    {"Is null", " IS NULL ", IDS_FILTER_OP_IS_NULL, IDS_FILTER_OP_IS_NULL},
    {"Is not null", " IS NOT NULL ", IDS_FILTER_OP_IS_NOT_NULL, IDS_FILTER_OP_IS_NOT_NULL},
    {"Range", " BETWEEN ", IDS_FILTER_OP_RANGE, IDS_FILTER_OP_RANGE_DESC},
    {"List", " IN ", IDS_FILTER_OP_LIST, IDS_FILTER_OP_LIST_DESC},
    {"Not list", " NOT IN ", IDS_FILTER_OP_NOT_LIST, IDS_FILTER_OP_NOT_LIST_DESC},
    {"Field contains", " LIKE ", IDS_FILTER_OP_CONTAINS, 0},
    {"Field starts with", " LIKE ", IDS_FILTER_OP_STARTS_WITH, 0},
    {"Field ends with", " LIKE ", IDS_FILTER_OP_ENDS_WITH, 0},
    {"Field does not contain", " NOT LIKE ", IDS_FILTER_OP_NOT_CONTAINS, 0},
    {"Field does not start with", " NOT LIKE ", IDS_FILTER_OP_NOT_STARTS_WITH, 0},
    {"Field does not end with", " NOT LIKE ", IDS_FILTER_OP_NOT_ENDS_WITH, 0},
};

const char* const kFilterMessages[] = {
    "You must enter a value in order to define the selection.",
    "Value contains invalid information.  Please enter a number.",
    "Value contains invalid information.  Please enter a string enclosed in single quotes.",
    "Value contains invalid information.  Please enter two numbers separated by a space to define the range.",
    "Value contains invalid information.  Please enter two strings each enclosed within single quotes separated by a "
    "space.",
    "Value contains invalid information.  Please enter 1 to N numbers each separated by a space.",
    "Value contains invalid information.  Please enter 1 to N strings each enclosed in single quotes and separated by "
    "a space.",
};
const char* const kOneCondition = "A filter must be one condition.";

bool IsLikeOperator(int code)
{
    return code >= CFilterCriteria::OpContains && code <= CFilterCriteria::OpNotEndsWith;
}

bool IsListOperator(int code)
{
    return code == CFilterCriteria::OpList || code == CFilterCriteria::OpNotList;
}

// The whole text is one terminated string literal.
bool IsOneLiteral(const CString& text)
{
    const std::vector<CSqlTokenizer::Span> spans = CSqlTokenizer::Split(text);
    return spans.size() == 1 && spans[0].kind == CSqlTokenizer::Kind::StringLiteral && spans[0].terminated;
}

bool IsHexLiteral(const CString& text)
{
    return text.GetLength() >= 3 && (text[0] == 'x' || text[0] == 'X') && IsOneLiteral(text.Mid(1));
}

// The text with the replacement made only in its code, never inside literals.
CString ReplaceInCode(const CString& text, const QString& from, const QString& to)
{
    QString out;
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(text))
    {
        QString piece = text.Q().mid(span.start, span.length);
        if (span.kind == CSqlTokenizer::Kind::Code)
            piece.replace(from, to);
        out += piece;
    }
    return CString(out);
}

// Only literals, blanks and commas: a list of values the user already quoted.
bool IsQuotedValueList(const CString& text)
{
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(text))
    {
        if (span.kind == CSqlTokenizer::Kind::StringLiteral && span.terminated)
            continue;
        if (span.kind != CSqlTokenizer::Kind::Code)
            return false;
        for (QChar ch : text.Q().mid(span.start, span.length))
        {
            if (ch != QLatin1Char(' ') && ch != QLatin1Char(','))
                return false;
        }
    }
    return true;
}

// The blank between the two halves of a range: after the first quoted value when the
// value starts with one, else at the first blank; -1 when there is none.
int RangeSplitPosition(const CString& value, bool numeric)
{
    if (!numeric && value.Find('\'') >= 0)
    {
        const int start = (value.Left(2) == "x'" || value.Left(2) == "X'") ? 1 : 0;
        const std::vector<CSqlTokenizer::Span> spans = CSqlTokenizer::Split(value.Mid(start));
        if (!spans.empty() && spans[0].kind == CSqlTokenizer::Kind::StringLiteral && spans[0].start == 0 &&
            spans[0].terminated)
        {
            const int end = start + spans[0].length;
            return end < value.GetLength() && value[end] == ' ' ? end : -1;
        }
        const int at = value.Find("' ");
        return at >= 0 ? at + 1 : -1;
    }
    return value.Find(' ');
}

// The items of a list: literals stay whole, blanks in between separate.
std::vector<CString> SplitListItems(const CString& value)
{
    std::vector<CString> items;
    QString current;
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(value))
    {
        const QString piece = value.Q().mid(span.start, span.length);
        if (span.kind != CSqlTokenizer::Kind::Code)
        {
            current += piece;
            continue;
        }
        for (QChar ch : piece)
        {
            if (ch == QLatin1Char(' '))
            {
                if (!current.isEmpty())
                    items.emplace_back(current);
                current.clear();
            }
            else
                current += ch;
        }
    }
    if (!current.isEmpty())
        items.emplace_back(current);
    return items;
}

int FilterAtoI(const CString& text)
{
    return std::atoi(text.Q().toLatin1().constData());
}

void ShowFilterMessage(const CFilterCriteria& filter, IVantrelWindow* window, const char* text)
{
    if (filter.m_bShowMessages)
        MsgBox(window, text, MB_OK | MB_ICONINFORMATION, kFilterMessageCaption);
}

// The body of a LIKE pattern: an escaped literal body stays, raw text has its
// apostrophes doubled.
CString LikeBody(const CString& value)
{
    if (IsOneLiteral("'" + value + "'"))
        return value;
    CString body = value;
    body.Replace("'", "''");
    return body;
}
} // namespace

CString CFilterCriteria::GetOperatorCaption(int code)
{
    return code >= 0 && code < OperatorCount ? CString(kFilterOperators[code].caption) : CString();
}

CString CFilterCriteria::GetOperatorSQL(int code)
{
    return code >= 0 && code < OperatorCount ? CString(kFilterOperators[code].sql) : CString();
}

UINT CFilterCriteria::GetOperatorNameId(int code)
{
    return code >= 0 && code < OperatorCount ? kFilterOperators[code].nameId : 0;
}

UINT CFilterCriteria::GetOperatorDescriptionId(int code)
{
    return code >= 0 && code < OperatorCount ? kFilterOperators[code].descriptionId : 0;
}

CString CFilterCriteria::FormatTimestampValue(const CString& value)
{
    if (value.GetLength() != 28)
        return value;
    CString formatted = value;
    formatted.Replace(" ", "-");
    formatted.Replace(":", ".");
    return formatted;
}

int CFilterCriteria::QuoteValue(CString& value) const
{
    if (value.IsEmpty())
        return 0;
    if (IsHexLiteral(value))
        return 0;
    if (IsOneLiteral(value))
    {
        if (m_bHex)
            value = "x" + value;
        return 0;
    }
    // Anything else becomes the literal of its text: a quote typed at either end is
    // taken as the user's own quoting, every other apostrophe is doubled.
    CString body = value;
    if (m_bHex && body.GetLength() >= 2 && body.Left(2) == "x'")
        body = body.Mid(2);
    else if (body.GetLength() >= 2 && body.Left(1) == "'")
        body = body.Mid(1);
    if (!body.IsEmpty() && body.Right(1) == "'")
        body = body.Left(body.GetLength() - 1);
    value = SqlLiteral(body);
    if (m_bHex)
        value = "x" + value;
    return 0;
}

int CFilterCriteria::CheckValue(CString& value) const
{
    if (m_bNumeric)
    {
        int dots = 0;
        int minus = 0;
        for (int i = 0; i < value.GetLength(); ++i)
        {
            const QChar ch = value.Q().at(i);
            if (!QString("0123456789-.").contains(ch))
                return 1;
            if (ch == QLatin1Char('.'))
                ++dots;
            if (ch == QLatin1Char('-'))
            {
                ++minus;
                if (i != 0)
                    return 1;
            }
        }
        if (dots > 1 || value == "." || minus > 1)
            return 1;
        return 0;
    }
    if (m_bTimestamp)
    {
        if (value.IsEmpty() || !QString("0123456789-.'").contains(value.Q().at(0)))
            return 1;
        if (value.GetLength() < 26 || value.GetLength() > 28)
            return 1;
        QuoteValue(value);
        return 0;
    }
    QuoteValue(value);
    return 0;
}

CString CFilterCriteria::GetSQL(IVantrelWindow* window)
{
    if (!m_strCondition.IsEmpty())
        return m_strCondition;
    CString name = m_strFieldName;
    name.Trim();
    name = QuoteIfReservedWord(name, window);
    if (m_bTimestamp && m_iOperator != OpRange && !IsListOperator(m_iOperator))
        m_strValue = FormatTimestampValue(m_strValue);
    const CString left = (m_bNumeric || m_bCaseSensitive) ? name : "UPPER(" + name + ")";
    if (IsLikeOperator(m_iOperator) && m_strValue.GetLength() > 2 && m_strValue.Left(1) == "'" &&
        m_strValue.Right(1) == "'")
    {
        m_strValue = m_strValue.Mid(1, m_strValue.GetLength() - 2);
        if (!m_bCaseSensitive)
            m_strValue.MakeUpper();
    }
    if (IsListOperator(m_iOperator))
    {
        m_strValue = ReplaceInCode(m_strValue, QStringLiteral(","), QString());
        m_strValue = ReplaceInCode(m_strValue, QStringLiteral(" "), QStringLiteral(", "));
    }
    CString valuePart;
    switch (m_iOperator)
    {
    case OpIsNull:
    case OpIsNotNull:
        break;
    case OpRange:
    {
        const int m = RangeSplitPosition(m_strValue, m_bNumeric != 0);
        CString low = m < 0 ? m_strValue : m_strValue.Left(m);
        CString high = m < 0 ? CString() : m_strValue.Mid(m + 1);
        high.TrimRight();
        if (high.IsEmpty())
            high = low;
        if (m_bTimestamp)
        {
            low = FormatTimestampValue(low);
            high = FormatTimestampValue(high);
        }
        valuePart = low + " AND " + high;
        break;
    }
    case OpList:
    case OpNotList:
        valuePart = "(" + m_strValue + ")";
        break;
    case OpContains:
    case OpNotContains:
        valuePart = "'%" + LikeBody(m_strValue) + "%'";
        break;
    case OpStartsWith:
    case OpNotStartsWith:
        valuePart = "'" + LikeBody(m_strValue) + "%'";
        break;
    case OpEndsWith:
    case OpNotEndsWith:
        valuePart = "'%" + LikeBody(m_strValue) + "'";
        break;
    default:
        valuePart = m_strValue;
        break;
    }
    return m_strOpenParens + left + GetOperatorSQL(m_iOperator) + valuePart + m_strCloseParens;
}

BOOL CFilterCriteria::Validate(IVantrelWindow* parent)
{
    if (m_iOperator == OpIsNull || m_iOperator == OpIsNotNull)
        return 0;
    if (HoldsStatementBreak(m_strFieldName) || HoldsStatementBreak(m_strCondition))
    {
        ShowFilterMessage(*this, parent, kOneCondition);
        return 1;
    }
    if (m_strValue.IsEmpty())
    {
        ShowFilterMessage(*this, parent, kFilterMessages[0]);
        return 1;
    }
    if (m_iOperator >= OpEqual && m_iOperator <= OpNotEqual)
    {
        CString copy = m_strValue;
        if (CheckValue(copy))
        {
            ShowFilterMessage(*this, parent, m_bNumeric ? kFilterMessages[1] : kFilterMessages[2]);
            return 1;
        }
        m_strValue = copy;
    }
    else if (m_iOperator == OpRange)
    {
        const int m = RangeSplitPosition(m_strValue, m_bNumeric != 0);
        CString low = m < 0 ? m_strValue : m_strValue.Left(m);
        CString high = m < 0 ? CString() : m_strValue.Mid(m + 1);
        high.Trim();
        low.Trim();
        if (m_bShowMessages)
        {
            CString lowCopy = low;
            CString highCopy = high;
            if (m < 0 || high.IsEmpty() || CheckValue(lowCopy) || CheckValue(highCopy))
            {
                ShowFilterMessage(*this, parent, m_bNumeric ? kFilterMessages[3] : kFilterMessages[4]);
                return 1;
            }
        }
        CheckValue(low);
        CheckValue(high);
        CString value = low + " " + high;
        value.Trim();
        m_strValue = value;
    }
    else if (IsListOperator(m_iOperator))
    {
        if (!(m_strValue.GetLength() > 2 && m_strValue.Left(1) == "'" && m_strValue.Right(1) == "'" &&
              IsQuotedValueList(m_strValue)))
        {
            const std::vector<CString> items =
                SplitListItems(ReplaceInCode(m_strValue, QStringLiteral(","), QString()));
            CString joined;
            for (CString item : items)
            {
                if (CheckValue(item))
                {
                    if (items.size() > 1)
                        m_strValue = joined.Left(joined.GetLength() - 2);
                    ShowFilterMessage(*this, parent, m_bNumeric ? kFilterMessages[5] : kFilterMessages[6]);
                    return 1;
                }
                item.TrimRight();
                if (!item.IsEmpty())
                    joined += item + ", ";
            }
            if (joined.Right(2) == ", ")
                joined = joined.Left(joined.GetLength() - 2);
            if (joined.IsEmpty())
            {
                ShowFilterMessage(*this, parent, kFilterMessages[0]);
                return 1;
            }
            m_strValue = joined;
        }
    }
    else if (IsLikeOperator(m_iOperator))
    {
        CString copy = m_strValue;
        if (CheckValue(copy))
        {
            ShowFilterMessage(*this, parent, kFilterMessages[2]);
            return 1;
        }
        m_strValue = copy;
    }
    if (HoldsStatementBreak(m_strValue))
    {
        ShowFilterMessage(*this, parent, kOneCondition);
        return 1;
    }
    return 0;
}

BOOL SplitCondition(const CString& condition, CString& left, CString& right, CString& op)
{
    static const char* const kOps[] = {"<=",         ">=",       "<>",           "=",         "<",
                                       ">",          " IS NULL", " IS NOT NULL", " BETWEEN ", " LIKE ",
                                       " NOT LIKE ", " IN (",    " NOT IN ("};
    int closing = 0;
    for (int i = condition.GetLength() - 1; i >= 0; --i)
    {
        const QChar ch = condition.Q().at(i);
        if (ch == QLatin1Char(')'))
            ++closing;
        else if (ch != QLatin1Char(' '))
            break;
    }
    const CString padded = " " + condition + " ";
    const QString upper = padded.Q().toUpper();
    // Literals are skipped whole: an operator inside a quoted value is not the condition's.
    std::vector<bool> inLiteral(static_cast<size_t>(padded.GetLength()), false);
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(padded))
    {
        if (span.kind != CSqlTokenizer::Kind::Code)
            for (int k = span.start; k < span.start + span.length; ++k)
                inLiteral[static_cast<size_t>(k)] = true;
    }
    int opening = 0;
    bool inCase = false;
    for (int i = 0; i < upper.size(); ++i)
    {
        if (inLiteral[static_cast<size_t>(i)])
            continue;
        if (!inCase && opening == closing)
        {
            for (const char* candidate : kOps)
            {
                const QString text = QString::fromLatin1(candidate);
                if (upper.mid(i, text.size()) == text)
                {
                    left = padded.Left(i);
                    left.Trim();
                    right = padded.Mid(i + static_cast<int>(text.size()));
                    right.Trim();
                    op = candidate;
                    return TRUE;
                }
            }
        }
        if (upper.size() > 6 && upper.mid(i, 6) == QLatin1String(" CASE "))
            inCase = true;
        else if (upper.size() > 5 && upper.mid(i, 5) == QLatin1String(" END "))
            inCase = false;
        if (upper.at(i) == QLatin1Char('('))
            ++opening;
        else if (upper.at(i) == QLatin1Char(')'))
            ++closing;
    }
    return FALSE;
}

namespace
{
bool IsBareNumberList(const CString& value)
{
    const QStringList items = value.Q().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (items.isEmpty())
        return false;
    for (const QString& item : items)
    {
        bool ok = false;
        item.toDouble(&ok);
        if (!ok || item.contains(QLatin1Char('\'')))
            return false;
    }
    return true;
}
} // namespace

BOOL CFilterCriteria::ParseCondition(const CString& condition, const CString& andOr)
{
    if (HoldsStatementBreak(condition))
        return FALSE;
    CString text = condition;
    CString open;
    CString close;
    int start = 0;
    while (start < text.GetLength() && (text[start] == ' ' || text[start] == '('))
    {
        if (text[start] == '(')
            open += "(";
        ++start;
    }
    text = text.Mid(start);
    int end = text.GetLength();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == ')'))
    {
        if (text[end - 1] == ')')
            close += ")";
        --end;
    }
    text = text.Left(end);
    CString field;
    CString value;
    CString op;
    if (!SplitCondition(text, field, value, op) || field.IsEmpty())
        return FALSE;

    int code = m_iOperator;
    CString caption;
    if (op == " IN (" || op == " NOT IN (")
    {
        close.Empty();
        if (value.Find('\'') >= 0)
        {
            CString items;
            for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(value))
            {
                if (span.kind == CSqlTokenizer::Kind::StringLiteral)
                    items += CString(value.Q().mid(span.start, span.length)) + " ";
            }
            items.Trim();
            value = items;
        }
        else
            value.Replace(",", "");
        code = op == " IN (" ? OpList : OpNotList;
        caption = GetOperatorCaption(code);
    }
    else if (op == " BETWEEN ")
    {
        code = OpRange;
        caption = GetOperatorCaption(code);
        const int at = value.Q().toUpper().indexOf(QLatin1String(" AND "));
        if (at >= 0)
        {
            CString low = value.Left(at);
            CString high = value.Mid(at + 5);
            low.Trim();
            high.Trim();
            value = low + " " + high;
        }
    }
    else if (op == " LIKE " || op == " NOT LIKE ")
    {
        const bool negated = op == " NOT LIKE ";
        const bool leading = value.Find("'%") >= 0;
        const bool trailing = value.Find("%'") >= 0;
        caption = op;
        if (leading && trailing)
            code = negated ? OpNotContains : OpContains;
        else if (trailing)
            code = negated ? OpNotStartsWith : OpStartsWith;
        else if (leading)
            code = negated ? OpNotEndsWith : OpEndsWith;
        if (leading || trailing)
        {
            caption = GetOperatorCaption(code);
            CString body = value;
            body.Trim();
            if (body.Left(1) == "'")
                body = body.Mid(1);
            if (body.Right(1) == "'")
                body = body.Left(body.GetLength() - 1);
            if (leading && body.Left(1) == "%")
                body = body.Mid(1);
            if (trailing && body.Right(1) == "%")
                body = body.Left(body.GetLength() - 1);
            value = "'" + body + "'";
        }
    }
    else
    {
        static const char* const kPlain[] = {"=", "<", "<=", ">", ">=", "<>", " IS NULL", " IS NOT NULL"};
        for (int k = 0; k < 8; ++k)
        {
            if (op == kPlain[k])
                code = k;
        }
        caption = code == OpIsNull || code == OpIsNotNull ? GetOperatorCaption(code) : op;
        if (code == OpIsNull || code == OpIsNotNull)
            value.Empty();
    }
    // A value written as bare numbers only (5, 1 10, -2.5) compares a numeric column: it
    // needs no UPPER() around it, which would turn the column into text.
    m_bNumeric = IsBareNumberList(value) ? 1 : 0;
    m_strDescription.Empty();
    m_strAndOr = andOr;
    m_strOperator = caption;
    m_iOperator = code;
    m_strFieldName = field;
    m_strValue = value;
    m_strOpenParens = open;
    m_strCloseParens = close;
    return TRUE;
}

BOOL CFilterCriteria::Matches(const CString& cellText) const
{
    const int v = FilterAtoI(m_strValue);
    const int c = FilterAtoI(cellText);
    switch (m_iOperator)
    {
    case OpEqual:
        return cellText == m_strValue;
    case OpLess:
        return c < v;
    case OpLessOrEqual:
        return c <= v;
    case OpGreater:
        return c > v;
    case OpGreaterOrEqual:
        return c >= v;
    case OpNotEqual:
        return cellText != m_strValue;
    case OpRange:
    {
        const int blank = m_strValue.Find(' ');
        if (blank < 0)
            return FALSE;
        CString high = m_strValue.Mid(blank + 1);
        high.TrimRight();
        const CString low = m_strValue.Left(blank);
        const int h = high.IsEmpty() ? FilterAtoI(low) : FilterAtoI(high);
        return FilterAtoI(low) <= c && c <= h;
    }
    case OpList:
    case OpNotList:
    {
        bool found = false;
        for (const QString& word : m_strValue.Q().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            found = found || cellText.Q() == word;
        return m_iOperator == OpList ? found : !found;
    }
    case OpContains:
        return cellText.Find(m_strValue) >= 0;
    case OpStartsWith:
        return cellText.Left(m_strValue.GetLength()) == m_strValue;
    case OpNotContains:
        return cellText.Find(m_strValue) < 0;
    case OpNotStartsWith:
        return cellText.Left(m_strValue.GetLength()) != m_strValue;
    default:
        return FALSE;
    }
}
