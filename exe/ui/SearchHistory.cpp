#include "SearchHistory.h"

#include "CComboBox.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <algorithm>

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

void FillSearchHistoryBox(CComboBox& box, const CString& key)
{
    box.ResetContent();
    const int limit = TextToInt(CVantrelPreferences::GetString("DropDownListItems", "30"));
    for (const CString& entry : ParseSearchHistory(CVantrelPreferences::GetString(key, CString()), limit))
        box.AddString(entry.GetString());
}

std::vector<CString> SearchHistoryBoxEntries(CComboBox& box)
{
    std::vector<CString> entries;
    for (int i = 0; i < box.GetCount(); ++i)
    {
        CString entry;
        box.GetLBText(i, entry);
        entries.push_back(entry);
    }
    return entries;
}

void StoreSearchHistoryBox(CComboBox& box, const CString& key, const CString& text)
{
    std::vector<CString> entries = SearchHistoryBoxEntries(box);
    if (!text.IsEmpty() && std::find(entries.begin(), entries.end(), text) == entries.end())
    {
        box.InsertString(0, text.GetString());
        entries.insert(entries.begin(), text);
    }
    CVantrelPreferences::SetString(key, StoreSearchHistory(entries), TRUE);
}
