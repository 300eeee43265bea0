#pragma once
// The preparation of a statement text: comments removed with position maps both ways,
// and for host data sources the wrapped form with a unique common table expression.
#include "CString.h"
#include "Win32Types.h"

#include <cstdint>
#include <vector>

struct CParsedStatement
{
    BYTE m_bWrapAllowed = 1;
    CString m_strPrepared;
    CString m_strCleaned;
    std::vector<int> m_vecTextToCleaned;
    std::vector<int> m_vecCleanedToText;
};

class CStatementText
{
public:
    // Host texts lose their comments and get the QUERY_n wrapper; other texts stay.
    static CParsedStatement Prepare(const CString& text, bool host);
    // The next value of the process-wide query counter.
    static std::uint64_t NextQueryNumber();
    // "OpenSQLStatement - " style shortening: over 200 characters, the first 100,
    // "..." and the last 100.
    static CString Shorten(const CString& text);
};
