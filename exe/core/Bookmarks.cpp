#include "Bookmarks.h"

#include "AppWndLink.h"
#include "HostTimestamps.h"
#include "ProgramCaches.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <map>

std::vector<BookmarkEntry> g_vecBookmarks;

namespace
{
// Menu item id -> folder and file of the entry it offered, kept across reloads so that
// an id of an older menu still finds its own file.
std::map<UINT, CString> g_mapBookmarkMenuItems;

CString Identity(const BookmarkEntry& entry)
{
    return CVantrelPaths::JoinPath(entry.m_strFolder, entry.m_strFileName);
}

CString ReadText(const CString& path)
{
    QFile file(path.Q());
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    CString text(QString::fromUtf8(file.readAll()));
    text.Replace("\r\n", "\n");
    return text;
}
} // namespace

CString GetBookmarksFolder()
{
    return CVantrelPreferences::GetString("BookmarkAppData", GetAppDataDir());
}

void ReloadBookmarks(const CString& folder)
{
    LoadBookmarks(TRUE, folder.IsEmpty() ? GetBookmarksFolder() : folder);
}

std::vector<BookmarkEntry>* LoadBookmarks(BOOL reload, const CString& folder)
{
    if (!GetAppWnd())
        return nullptr;
    if (!reload && !g_vecBookmarks.empty())
        return &g_vecBookmarks;
    CProgramCaches::Register("Bookmarks", [] { g_vecBookmarks.clear(); });
    g_vecBookmarks.clear();
    const CString source = folder.IsEmpty() ? GetBookmarksFolder() : folder;

    // Oldest file first; files of the same time by name, without regard to case.
    std::vector<CString> keys;
    const QDir dir(source.Q());
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("Bookmark_*.txt")}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : files)
        keys.push_back(FormatHostTimestamp(info.lastModified().toSecsSinceEpoch(), true, true) + ";" +
                       CString(info.fileName()));
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });

    for (const CString& key : keys)
    {
        const int separator = key.Find(';');
        BookmarkEntry entry;
        entry.m_strFolder = source;
        entry.m_strTimestamp = key.Left(separator);
        entry.m_strFileName = key.Mid(separator + 1);
        entry.m_strName = entry.m_strFileName.Mid(9);
        entry.m_strName.Replace(".txt", "");
        const CString content = ReadText(CVantrelPaths::JoinPath(source, entry.m_strFileName));
        const int lineFeed = content.Find('\n');
        entry.m_strLink = lineFeed < 0 ? content : content.Left(lineFeed);
        entry.m_strDescription = lineFeed < 0 ? CString() : content.Mid(lineFeed + 1);
        g_vecBookmarks.push_back(entry);
    }
    return &g_vecBookmarks;
}

void RememberBookmarkMenuItem(UINT id, const BookmarkEntry& entry)
{
    g_mapBookmarkMenuItems[id] = Identity(entry);
}

std::optional<BookmarkEntry> GetBookmarkForCommand(UINT id)
{
    if (id < ID_BOOKMARK_FIRST || id > ID_BOOKMARK_LAST)
        return std::nullopt;
    if (g_vecBookmarks.empty() && !LoadBookmarks(TRUE))
        return std::nullopt;
    auto remembered = g_mapBookmarkMenuItems.find(id);
    if (remembered != g_mapBookmarkMenuItems.end())
    {
        for (const BookmarkEntry& entry : g_vecBookmarks)
        {
            if (Identity(entry) == remembered->second)
                return entry;
        }
        return std::nullopt;
    }
    const size_t index = id - ID_BOOKMARK_FIRST;
    if (index >= g_vecBookmarks.size())
        return std::nullopt;
    return g_vecBookmarks[index];
}
