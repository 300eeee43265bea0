#pragma once
// A statement without its comments, with the stripped line each kept character went to.
#include "CString.h"

#include <vector>

struct CStrippedSQL
{
    CString m_strSource;
    CString m_strStripped;
    std::vector<int> m_vecLineOfPosition;
    std::vector<int> m_vecLineEnds;
};
