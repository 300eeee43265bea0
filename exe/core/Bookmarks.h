#pragma once
// The program-wide bookmark list: one entry per bookmark file ("Bookmark_" + name +
// ".txt") of the bookmarks folder, oldest file first. The bookmark menus give entry i
// the command id 23000 + i; the windows that show them resolve a chosen id through
// GetBookmarkForCommand. User-interface thread only.
#include "CString.h"

#include <optional>
#include <vector>

constexpr UINT ID_BOOKMARK_FIRST = 23000;
constexpr UINT ID_BOOKMARK_LAST = 24999;

// Nine texts, in the order other features index them.
struct BookmarkEntry
{
    CString m_strFolder;   // the bookmarks folder the entry came from
    CString m_strFileName; // "Bookmark_" + name + ".txt"
    CString m_strName;
    CString m_strReserved4;
    CString m_strTimestamp; // last write, local time, "YYYY-MM-DD-HH.MM.SS.uuuuuu"
    CString m_strLink;      // the first line of the file
    CString m_strReserved7;
    CString m_strDescription; // the rest of the file after the first line feed
    CString m_strFlag = "1";
};

extern std::vector<BookmarkEntry> g_vecBookmarks;

// The preference BookmarkAppData, by default the program's data folder.
CString GetBookmarksFolder();

// Loads the list when it is empty or reload is set; an empty folder means the
// configured one. Null, with the list unchanged, while no main application window exists.
std::vector<BookmarkEntry>* LoadBookmarks(BOOL reload, const CString& folder = CString());

// Rebuilds the list from the folder (empty: the configured one) even when it is loaded.
void ReloadBookmarks(const CString& folder);

// The entry that a bookmark menu item offered: the same file even when a reload has
// moved it since the menu was built; none when it is gone or the id is out of range.
std::optional<BookmarkEntry> GetBookmarkForCommand(UINT id);
// Records which file a menu item's id stands for (the menu builder calls it).
void RememberBookmarkMenuItem(UINT id, const BookmarkEntry& entry);
