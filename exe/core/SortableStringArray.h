#pragma once
// A list of texts sorted case-sensitively by a quick sort: texts that compare equal keep
// no particular order. The direction is the caller's at each sort.
#include "CString.h"

#include <vector>

class CSortableStringArray : public std::vector<CString>
{
public:
    CSortableStringArray() = default;
    virtual ~CSortableStringArray() = default;

    void Sort(bool ascending = true);
    // Negative, zero or positive as a comes before, with or after b in that direction.
    static int Compare(const CString& a, const CString& b, bool ascending);
};
