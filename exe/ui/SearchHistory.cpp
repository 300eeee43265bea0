#include "SearchHistory.h"

std::vector<CString> ParseSearchHistory(CString stored, int limit)
{
    std::vector<CString> entries;
    if (stored.IsEmpty())
        return entries;
    if (stored.Left(1) != ";")
        stored = ";" + stored;
    if (stored.Right(1) == ";")
        stored = stored.Left(stored.GetLength() - 1);
    for (int taken = 0; taken < limit; ++taken)
    {
        const int last = stored.ReverseFind(';');
        if (last < 0)
            break;
        const CString latest = stored.Mid(last + 1);
        if (!latest.IsEmpty())
            entries.push_back(latest);
        stored = stored.Left(last);
    }
    return entries;
}

CString StoreSearchHistory(const std::vector<CString>& entries)
{
    CString stored;
    for (const CString& entry : entries)
        stored = ";" + entry + stored;
    return stored;
}
