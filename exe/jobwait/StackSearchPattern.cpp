#include "StackSearchPattern.h"

#include "TextHelpers.h"
#include "VorskDataDefinition.h"

#include <algorithm>

StackPatternResult BuildStackSearchPattern(std::vector<CString> selection, CString& pattern)
{
    std::sort(selection.begin(), selection.end());
    if (!selection.empty() &&
        TextToInt(selection.back().Left(3)) - TextToInt(selection.front().Left(3)) > kMaxStackPatternRange)
        return StackPatternResult::RangeTooWide;
    CString text = "'%' || ";
    int previous = -1;
    for (size_t i = 0; i < selection.size(); ++i)
    {
        const int level = TextToInt(selection[i].Left(3));
        const CString address = selection[i].Mid(3);
        // The address goes into a hexadecimal literal: nothing but its digits may.
        if (!IsDecimalDigits(selection[i].Left(3)) || !IsHexDigits(address))
            return StackPatternResult::NotHexadecimal;
        for (int missing = previous + 1; previous >= 0 && missing < level; ++missing)
            text += " '________________________________' || ";
        text += "x'" + address + "' ||";
        if (i + 1 < selection.size())
            text += " '________________________' || ";
        previous = level;
    }
    pattern = text + "'%'";
    return StackPatternResult::Built;
}
