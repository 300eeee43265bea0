#pragma once
// One row filter: a field, an operator (codes 0 to 16) and a value, joined to the next
// filter by AND or OR, with optional parentheses.
#include "QueryCriteria.h"

class CFilterCriteria : public CQueryCriteria
{
public:
    enum Operator
    {
        OpEqual = 0,
        OpLess,
        OpLessOrEqual,
        OpGreater,
        OpGreaterOrEqual,
        OpNotEqual,
        OpIsNull,
        OpIsNotNull,
        OpRange,
        OpList,
        OpNotList,
        OpContains,
        OpStartsWith,
        OpEndsWith,
        OpNotContains,
        OpNotStartsWith,
        OpNotEndsWith,
        OperatorCount
    };

    CFilterCriteria() = default;

    // One condition with its parentheses, without the connector; normalises the stored
    // value, so a second call gives the same text.
    CString GetSQL(CWnd* window = nullptr) override;
    // Checks and normalises the value; nonzero (with a message when messages are on)
    // when it is refused.
    BOOL Validate(CWnd* parent = nullptr) override;

    // Zero when the value suits the field's type; string values are quoted in place.
    int CheckValue(CString& value) const;
    // Makes the value one SQL string literal (x'...' for hexadecimal fields); returns 0.
    int QuoteValue(CString& value) const;
    // A quoted 26-character timestamp typed with a blank and colons, in the host's form.
    static CString FormatTimestampValue(const CString& value);
    // The SQL written after the field for the operator code; empty for an unknown code.
    static CString GetOperatorSQL(int code);

    CString m_strAndOr;
    CString m_strOpenParens;
    CString m_strOperator;
    int m_iOperator = 0;
    int m_bCaseSensitive = 0;
    CString m_strValue;
    CString m_strCloseParens;
    // A complete condition that GetSQL returns unchanged.
    CString m_strCondition;
    int m_bShowMessages = 1;

private:
    // Splits a range value into its low and high parts (an empty high takes the low);
    // the position of the blank between them, -1 when there is none.
    int SplitRange(const CString& value, CString& low, CString& high) const;
    void Refuse(CWnd* window, int message) const;
};
