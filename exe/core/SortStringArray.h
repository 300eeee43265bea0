#pragma once
// A list of texts that sorts itself without regard to case, ascending unless told.
#include "CString.h"

#include <algorithm>
#include <vector>

class CSortStringArray : public std::vector<CString>
{
public:
    explicit CSortStringArray(bool ascending = true) : m_bAscending(ascending) {}
    void Sort()
    {
        const bool ascending = m_bAscending;
        std::stable_sort(begin(), end(),
                         [ascending](const CString& a, const CString& b)
                         { return ascending ? a.CompareNoCase(b) < 0 : a.CompareNoCase(b) > 0; });
    }
    // With noCase the texts are compared without regard to case.
    bool Contains(const CString& text, bool noCase = false) const
    {
        return std::any_of(begin(), end(),
                           [&](const CString& held) { return noCase ? held.CompareNoCase(text) == 0 : held == text; });
    }

private:
    bool m_bAscending;
};
