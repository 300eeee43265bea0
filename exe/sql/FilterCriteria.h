#pragma once
// One row filter of a definition: a field, an operator (codes 0 to 16) and a value,
// joined to the next filter by AND or OR, with optional parentheses.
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
    CString GetSQL(IVantrelWindow* window) override;
    // Checks and normalises the value; nonzero (with a message when messages are on)
    // when it is refused.
    BOOL Validate(IVantrelWindow* parent) override;

    // Zero when the value suits the field's type; string values are quoted in place.
    int CheckValue(CString& value) const;
    // Makes the value one SQL string literal (x'...' for hexadecimal fields); returns 0.
    int QuoteValue(CString& value) const;
    // A quoted 26-character timestamp typed with a blank and colons in the host form.
    static CString FormatTimestampValue(const CString& value);
    // Fills the criterion from one SQL condition; FALSE (criterion unchanged) when it is
    // not one recognised condition.
    BOOL ParseCondition(const CString& condition, const CString& andOr);
    // The in-memory test of one cell text.
    BOOL Matches(const CString& cellText) const;

    // The caption lists show for the operator code, its SQL after the field, and the
    // string resources of the filter editors (0 when the code has no description).
    static CString GetOperatorCaption(int code);
    static CString GetOperatorSQL(int code);
    static UINT GetOperatorNameId(int code);
    static UINT GetOperatorDescriptionId(int code);

    CString m_strAndOr;
    CString m_strOpenParens;
    CString m_strOperator;
    int m_iOperator = 0;
    int m_bCaseSensitive = 0;
    CString m_strValue;
    CString m_strCloseParens;
    // A complete condition that GetSQL returns unchanged.
    CString m_strCondition;
    int m_bExpression = 0;
    int m_bShowMessages = 1;
};

// Splits one condition at its first top-level comparison operator; FALSE when none.
BOOL SplitCondition(const CString& condition, CString& left, CString& right, CString& op);
