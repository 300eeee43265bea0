#include "FolderBookmarks.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FolderListView.h"
#include "BookmarkRules.h"
#include "BookmarksManagerIds.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "WindowRouting.h"
#include "FolderMakers.h"
#include "FoldersResourceIds.h"
#include "HostTimestamps.h"
#include "LocalFolderCopy.h"
#include "LocalFolderParts.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "SystemPane.h"
#include "VantrelPane.h"
#include "Util.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

IMPLEMENT_DYNAMIC(CFolderBookmarks, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderBookmarkSubRoot, CFolderSubRoot)
IMPLEMENT_DYNAMIC(CFolderBookmark, CFolderSubRoot)

namespace
{
constexpr int kCopyIconId = 6406;

std::shared_ptr<FolderFieldList> BookmarkFields(bool windowOnly)
{
    return windowOnly ? CaptionFields({}) : CaptionFields({"Sort order", "Description", "Changed on", "URL", "Filename"});
}

CString BookmarksFilter()
{
    return FolderFilterText("CFolderBookmarks_Filter");
}

// The list as the loader has it now, newest first.
std::vector<BookmarkEntry> LoadNewestFirst(const CString& location)
{
    ReloadBookmarks(location);
    return BookmarkRules::NewestFirst(g_vecBookmarks);
}

CFolderBookmark* AddBookmarkRow(CFolder& parent, const BookmarkEntry& entry, size_t position)
{
    auto* row = new CFolderBookmark(&parent, entry);
    row->SetValue(1, CString::Formatted("%d", static_cast<int>(position)));
    row->SetValue(2, entry.m_strDescription);
    row->SetValue(3, entry.m_strTimestamp);
    row->SetValue(4, entry.m_strLink);
    row->SetValue(5, CVantrelPaths::JoinPath(entry.m_strFolder, entry.m_strFileName));
    parent.AddChild(row, -1);
    return row;
}

LocalCopyPrompt BookmarkCopyPrompt(const CString& prompt)
{
    return {"Copy Bookmarks", prompt, "BookmarksTarget", "C:\\KelvBookmarkss", kCopyIconId, "Location cannot be blank"};
}
} // namespace

CFolderBookmarks::CFolderBookmarks(CFolder* parent, const CString& name) : CFolderRoot(parent, name, kComponentType)
{
    m_iFolderType = kFolderType;
    SetValue(0, "Bookmarks");
    m_strLocation = GetBookmarksFolder();
    m_pFieldDefs = BookmarkFields(false);
}

BOOL CFolderBookmarks::BuildList()
{
    BookmarkEntry byWindow;
    byWindow.m_strFolder = m_strLocation;
    byWindow.m_strName = CFolderBookmarkSubRoot::kByWindowName;
    AddChild(new CFolderBookmarkSubRoot(this, CFolderBookmarkSubRoot::kFolderType, byWindow), -1);
    const CString filter = BookmarksFilter();
    m_strSystemName = filter;
    SetValue(0, filter.IsEmpty() ? CString("Bookmarks") : "Bookmarks: " + filter);
    SetValue(1, m_strLocation);
    const std::vector<BookmarkEntry> entries = LoadNewestFirst(m_strLocation);
    for (size_t position = 0; position < entries.size(); ++position)
        if (filter.IsEmpty() || BookmarkRules::Matches(entries[position], filter, CString()))
            AddBookmarkRow(*this, entries[position], position);
    return TRUE;
}

UINT CFolderBookmarks::GetMenuId()
{
    return BookmarksManagerIds::kRootMenu;
}

int CFolderBookmarks::Delete()
{
    const QDir dir(m_strLocation.Q());
    for (const QString& name : dir.entryList({"Bookmark_*.*"}, QDir::Files))
        QFile::remove(dir.filePath(name));
    return TRUE;
}

BOOL CFolderBookmarks::Copy(CString& target)
{
    if (!ResolveLocalCopyTarget(*this, target,
                                BookmarkCopyPrompt("This is the location where you wish to copy bookmarks to.  ALL "
                                                   "bookmarks from the current location will be included.")))
        return FALSE;
    return CopyLocalFiles(m_strLocation, target, QDir(m_strLocation.Q()).entryList({"Bookmark_*.*"}, QDir::Files)) > 0
               ? TRUE
               : FALSE;
}

void CFolderBookmarks::CopyLocationToClipboard()
{
    ::CopyLocationToClipboard(*this, m_strLocation);
}

CFolderBookmarkSubRoot::CFolderBookmarkSubRoot(CFolder* parent, int folderType, const BookmarkEntry& record)
    : CFolderSubRoot(parent, folderType, FALSE, CString()), m_record(record)
{
    if (folderType == kFolderType)
        SetValue(0, m_record.m_strName);
    m_strSystemName = BookmarksFilter();
    if (!m_strSystemName.IsEmpty())
        SetValue(0, m_record.m_strName + ": " + m_strSystemName);
    m_pFieldDefs = BookmarkFields(m_record.m_strName == kByWindowName);
}

BOOL CFolderBookmarkSubRoot::BuildList()
{
    const CString filter = BookmarksFilter();
    m_strSystemName = filter;
    CString underscored = filter;
    underscored.Replace(" ", "_");
    SetValue(0, filter.IsEmpty() ? m_record.m_strName : m_record.m_strName + ": " + filter);
    const std::vector<BookmarkEntry> entries = LoadNewestFirst(m_record.m_strFolder);
    if (m_record.m_strName == kByWindowName)
    {
        // The groups come from every bookmark; the filter applies inside each group.
        for (const CString& group : BookmarkRules::WindowGroups(entries))
        {
            BookmarkEntry record = m_record;
            record.m_strName = group;
            AddChild(new CFolderBookmarkSubRoot(this, kFolderType, record), -1);
        }
        return TRUE;
    }
    for (size_t position = 0; position < entries.size(); ++position)
    {
        const BookmarkEntry& entry = entries[position];
        if (!filter.IsEmpty() && !BookmarkRules::Matches(entry, filter, underscored))
            continue;
        if (entry.m_strName.Find(m_record.m_strName) == 0)
            AddBookmarkRow(*this, entry, position);
    }
    return TRUE;
}

CFolderBookmark::CFolderBookmark(CFolder* parent, const BookmarkEntry& record)
    : CFolderSubRoot(parent, kFolderType, FALSE, CString()), m_record(record)
{
    SetValue(0, m_record.m_strName);
}

UINT CFolderBookmark::GetMenuId()
{
    return BookmarksManagerIds::kBookmarkMenu;
}

int CFolderBookmark::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    if (!CFolder::EnableMenuItems(menu, fromTree))
        return 0;
    // The bound list control's selection; else what the asking list stored.
    int count = m_iSelectedCount;
    if (auto* list = dynamic_cast<CListCtrl*>(GetListCtrl()))
        count = static_cast<int>(list->GetSelectedCount());
    const bool selected = count > 0;
    EnableContextMenuItem(menu, ID_FOLDER_PROPERTIES, selected && HasProperties());
    EnableContextMenuItem(menu, BookmarksManagerIds::kCopy, selected);
    return 1;
}

int CFolderBookmark::Delete()
{
    return QFile::remove(CVantrelPaths::JoinPath(m_record.m_strFolder, m_record.m_strFileName).Q()) ? TRUE : FALSE;
}

BOOL CFolderBookmark::Copy(CString& target)
{
    if (!ResolveLocalCopyTarget(*this, target,
                                BookmarkCopyPrompt("This is the location where you wish to copy bookmarks to.")))
        return FALSE;
    return CopyLocalFiles(m_record.m_strFolder, target, {m_record.m_strFileName.Q()}) > 0 ? TRUE : FALSE;
}

void CFolderBookmark::Generalise(std::initializer_list<const char*> keys)
{
    CString link = m_record.m_strLink;
    CString fileName = m_record.m_strFileName;
    BookmarkRules::Generalise(link, fileName, keys);
    if (link == m_record.m_strLink)
        return;
    const CString path = CVantrelPaths::JoinPath(m_record.m_strFolder, fileName);
    // Another bookmark of that name stays as it is.
    if (fileName != m_record.m_strFileName && QFileInfo::exists(path.Q()))
    {
        SetMessage("A bookmark named " + fileName + " exists already", 0);
        return;
    }
    CString errorText;
    CUtil util(GetOwnerWindow());
    if (!util.WriteFileText(path, link, errorText))
    {
        SetMessage(errorText, 0);
        return;
    }
    if (fileName != m_record.m_strFileName)
        QFile::remove(CVantrelPaths::JoinPath(m_record.m_strFolder, m_record.m_strFileName).Q());
    m_record.m_strFileName = fileName;
    m_record.m_strLink = link;
}

void CFolderBookmark::GeneraliseSystem()
{
    Generalise({"sys"});
}

void CFolderBookmark::GeneraliseLibraryAndCollection()
{
    Generalise({"lib", "col"});
}

int CFolderBookmark::MoveToTop()
{
    // The file keeps its content; only its time makes it the newest.
    QFile file(CVantrelPaths::JoinPath(m_record.m_strFolder, m_record.m_strFileName).Q());
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime))
        SetMessage("Unable to move bookmark", 0);
    return 0;
}

BOOL CFolderBookmark::SetChangeTime(const CString& timestamp)
{
    const std::time_t time = ParseTimestampText(timestamp);
    QFile file(CVantrelPaths::JoinPath(m_record.m_strFolder, m_record.m_strFileName).Q());
    if (time == 0 || !file.open(QIODevice::ReadWrite))
        return FALSE;
    return file.setFileTime(QDateTime::fromSecsSinceEpoch(time), QFileDevice::FileModificationTime) ? TRUE : FALSE;
}

int CFolderBookmark::DisplayProperties(IVantrelWindow*)
{
    if (m_record.m_strLink.IsEmpty())
        return 0;
    if (auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd()))
        if (auto* pane = dynamic_cast<ILibFilterPane*>(frame->GetFilterPane()))
        {
            pane->SetSystem("Bookmarks Manager");
            return pane->OpenBookmarkRecord(m_record.m_strLink);
        }
    return 0;
}

void InstallBookmarkFolders()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, "BM",
                            [](const FolderMakeArgs& args) { return new CFolderBookmarks(args.parent, CString()); });
}
