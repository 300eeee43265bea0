#pragma once
// The rules of the bookmarks manager that need no window or file: the newest-first order
// of the bookmark list, the filter, the window groups and the "@ANY" rewrite of a link.
#include "Bookmarks.h"

#include <vector>

namespace BookmarkRules
{
// The list newest first (later file name first at equal times), from the loader's
// oldest-first order.
std::vector<BookmarkEntry> NewestFirst(const std::vector<BookmarkEntry>& loaded);
// Whether one of the upper-case description, file name, name or link holds a text.
bool Matches(const BookmarkEntry& entry, const CString& filter, const CString& alternative);
// The window group of each name, in name order (case-insensitive), each once.
std::vector<CString> WindowGroups(const std::vector<BookmarkEntry>& entries);
// The link with each key's value set to "@" where a "," follows it, and the file name
// with each old value turned into "@ANY".
void Generalise(CString& link, CString& fileName, std::initializer_list<const char*> keys);
// The changed-on text moved by the seconds, as YYYY-MM-DD-HH.MM.SS; empty when the text
// is no time.
CString ShiftedTime(const CString& changedOn, long long seconds);
// A typed folder without its trailing separators and blanks.
CString TrimLocation(const CString& typed);
// The frame's caption naming the folder: the text before its first "-" and "- " + folder,
// or caption + " - " + folder when it holds no "-".
CString CaptionWithLocation(const CString& caption, const CString& folder);
} // namespace BookmarkRules
