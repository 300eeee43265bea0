#pragma once
// A list of texts that sorts itself without regard to case, ascending unless told, and
// keeps the order of texts that compare equal. It can fill itself with the members of a
// host database file.
#include "CString.h"
#include "Win32Types.h"

#include <algorithm>
#include <vector>

class CSortStringArray : public std::vector<CString>
{
public:
    explicit CSortStringArray(bool ascending = true) : m_bAscending(ascending) {}
    // The members of library/file on the system, each once in the host's list order; with
    // withText the name padded to 10 characters and the member's text. Empty when the file
    // has no member or the host cannot be reached.
    CSortStringArray(const CString& system, const CString& library, const CString& file, BOOL withText);

    void Sort()
    {
        const bool ascending = m_bAscending;
        std::stable_sort(begin(), end(),
                         [ascending](const CString& a, const CString& b)
                         { return ascending ? a.CompareNoCase(b) < 0 : a.CompareNoCase(b) > 0; });
    }
    // With caseSensitive the texts must be equal; without, they are compared upper-cased.
    bool Contains(const CString& text, BOOL caseSensitive) const;

    // The host layer fills member lists; without it they stay empty.
    using MemberLoader = void (*)(CSortStringArray& members, const CString& system, const CString& library,
                                  const CString& file, BOOL withText);
    static void SetMemberLoader(MemberLoader loader);

private:
    bool m_bAscending;
};
