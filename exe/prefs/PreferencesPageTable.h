#pragma once
// The preferences sheet's pages by index, the number callers and bookmarks know a page by.
// A row whose page class is not in this program has no maker; the sheet leaves it out.
#include "CString.h"

#include <array>

class CVantrelPreferencesPage;

struct PreferencesPageRow
{
    const char* caption;
    const char* pageClass;
    unsigned int templateId;
    CVantrelPreferencesPage* (*maker)();
};

namespace PreferencesPageTable
{
constexpr int kPageCount = 18;
const std::array<PreferencesPageRow, kPageCount>& Rows();
} // namespace PreferencesPageTable
