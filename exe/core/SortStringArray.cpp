#include "SortStringArray.h"

namespace
{
CSortStringArray::MemberLoader g_memberLoader = nullptr;
} // namespace

CSortStringArray::CSortStringArray(const CString& system, const CString& library, const CString& file, BOOL withText)
    : m_bAscending(true)
{
    if (g_memberLoader)
        g_memberLoader(*this, system, library, file, withText);
}

bool CSortStringArray::Contains(const CString& text, BOOL caseSensitive) const
{
    if (caseSensitive)
        return std::find(begin(), end(), text) != end();
    CString upper = text;
    upper.MakeUpper();
    return std::any_of(begin(), end(),
                       [&](const CString& held)
                       {
                           CString heldUpper = held;
                           heldUpper.MakeUpper();
                           return heldUpper == upper;
                       });
}

void CSortStringArray::SetMemberLoader(MemberLoader loader) { g_memberLoader = loader; }
