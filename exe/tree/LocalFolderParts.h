#pragma once
// What the local folders of the tree (saved reports, bookmarks) share: their list
// columns by caption and the filter text the library filter pane writes for them.
#include "Folder.h"
#include "VantrelPreferences.h"

#include <initializer_list>
#include <memory>

inline std::shared_ptr<FolderFieldList> CaptionFields(std::initializer_list<const char*> captions)
{
    auto fields = std::make_shared<FolderFieldList>();
    for (const char* caption : captions)
        fields->emplace_back(caption, caption, FALSE, CString(), TRUE);
    return fields;
}

// The preference trimmed and in upper case; "" for no filter.
inline CString FolderFilterText(const char* preference)
{
    CString filter = CVantrelPreferences::GetString(preference, "");
    filter.Trim();
    return filter.MakeUpper();
}
