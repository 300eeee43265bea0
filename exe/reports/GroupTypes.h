#pragma once
// The job grouping types of a component's data (codes CS, VK, GV, SQ, TS, ZR, CM): their
// names and the SQL fragments of "<<OBJNAME>>", "<<OBJVALUE>>", "<<OBJGRPBYFIELD>>",
// "<<OBJHAVINGFIELD>>", "<<OBJSELECTION>>" and "<<WTGSELECTION>>". Built on the stack.
#include "CString.h"

// "LEFT OUTER" for type 0, "INNER" for every other type ("<<JOINTYPE>>"); disk grouping
// uses it too.
CString GetJoinType(int type);

class CGroupTypes
{
public:
    explicit CGroupTypes(const CString& componentCode);

    static CString GetGroupTypeName(int type);
    CString GetGroupTypeDescription(int type) const;
    int GetDefaultGroupType() const;
    bool IsValidGroupType(int type) const;
    // The type, or the component's default when it is not valid or has no value
    // expression for the component (a grouping without one cannot be written); the
    // default's own expression is used only when it has one.
    int ResolveGroupType(int type) const;
    bool IsTextGroupType(int type) const;
    // Only the system collections look into the table text.
    CString GetValueExpression(int type, const CString& tableText) const;
    CString GetNameExpression(int type) const;
    CString GetGroupByField(int type) const;
    CString GetHavingClause(int type) const;
    // Keeps the rows of the comma-separated group values: every text value becomes one
    // literal; numeric types keep only numbers ("1=0" when none is left).
    CString GetSelectionClause(int type, const CString& values, const CString& sql) const;
    CString GetWaitSelectionClause(int type, const CString& values) const;

    int GetGenericJobLength() const;
    int GetGenericJobStart() const;
    const CString& GetWorkloadTypeExpression() const { return m_strWorkloadType; }

    // -1: read from the preferences when needed.
    int m_iGenericJobLength = -1;
    int m_iGenericJobStart = -1;
    CString m_strComponentCode;

private:
    bool IsNumericSelection(int type) const;

    CString m_strWorkloadType;
};
