#include "BookmarkRules.h"

#include "HostNames.h"
#include "HostTimestamps.h"

#include <algorithm>

namespace BookmarkRules
{
std::vector<BookmarkEntry> NewestFirst(const std::vector<BookmarkEntry>& loaded)
{
    std::vector<BookmarkEntry> entries(loaded.rbegin(), loaded.rend());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BookmarkEntry& a, const BookmarkEntry& b)
                     {
                         return (a.m_strTimestamp + ";" + a.m_strFileName)
                                    .CompareNoCase(b.m_strTimestamp + ";" + b.m_strFileName) > 0;
                     });
    return entries;
}

bool Matches(const BookmarkEntry& entry, const CString& filter, const CString& alternative)
{
    for (CString field : {entry.m_strDescription, entry.m_strFileName, entry.m_strName, entry.m_strLink})
    {
        field.MakeUpper();
        if (field.Find(filter) >= 0 || (!alternative.IsEmpty() && field.Find(alternative) >= 0))
            return true;
    }
    return false;
}

std::vector<CString> WindowGroups(const std::vector<BookmarkEntry>& entries)
{
    std::vector<CString> names;
    for (const BookmarkEntry& entry : entries)
        names.push_back(entry.m_strName);
    std::stable_sort(names.begin(), names.end(),
                     [](const CString& a, const CString& b) { return a.Q().toLower() < b.Q().toLower(); });
    std::vector<CString> groups;
    for (const CString& name : names)
    {
        const int dash = name.Find('-');
        CString group = dash < 0 ? name : name.Left(dash);
        group.Trim();
        if (groups.empty() || groups.back() != group)
            groups.push_back(group);
    }
    return groups;
}

void Generalise(CString& link, CString& fileName, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
    {
        const CString value = GetViewInfoValue(link, key);
        if (value.IsEmpty())
            continue;
        const CString pair = CString(key) + "=" + value;
        const int at = link.Find(pair);
        if (at < 0)
            continue;
        const int comma = link.Find(',', at);
        if (comma >= 0)
            link = link.Left(at) + key + "=@" + link.Mid(comma);
        if (value != "@")
            fileName.Replace(value, "@ANY");
    }
}

CString ShiftedTime(const CString& changedOn, long long seconds)
{
    const std::time_t time = ParseTimestampText(changedOn);
    if (time == 0)
        return CString();
    return FormatHostTimestamp(time + static_cast<std::time_t>(seconds), false, true);
}

CString TrimLocation(const CString& typed)
{
    CString value = typed;
    // The host's and this machine's separators both end a folder; "/" alone stays.
    while (!value.IsEmpty() && (value.Right(1) == "\\" || value.Right(1) == " " ||
                                (value.Right(1) == "/" && value.GetLength() > 1)))
        value = value.Left(value.GetLength() - 1);
    return value;
}

CString CaptionWithLocation(const CString& caption, const CString& folder)
{
    const int dash = caption.Find('-');
    if (dash < 0)
        return caption + " - " + folder;
    return caption.Left(dash) + "- " + folder;
}
} // namespace BookmarkRules
