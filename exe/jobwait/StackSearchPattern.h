#pragma once
// The LIKE pattern of a call-stack search: the TBT addresses of the selected call levels
// (each item a 3-digit level and the address in hexadecimal) at their distance in the STACK
// column, 32 bytes a level with the address in its last 8 bytes.
#include "CString.h"

#include <vector>

enum class StackPatternResult
{
    Built,
    RangeTooWide,
    NotHexadecimal,
};

constexpr int kMaxStackPatternRange = 30;
constexpr const char* kStackRangeTooWide = "The call level range of this pattern search is greater than 30 stack "
                                           "frames.  Reduce the call level range of the search and try again.";

StackPatternResult BuildStackSearchPattern(std::vector<CString> selection, CString& pattern);
