#include "SortableStringArray.h"

#include <algorithm>

void CSortableStringArray::Sort(bool ascending)
{
    std::sort(begin(), end(), [ascending](const CString& a, const CString& b) { return Compare(a, b, ascending) < 0; });
}

int CSortableStringArray::Compare(const CString& a, const CString& b, bool ascending)
{
    return ascending ? a.Compare(b) : b.Compare(a);
}
