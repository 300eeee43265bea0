#include "BookmarksTreeView.h"

#include "BookmarksManagerIds.h"
#include "FolderBookmarks.h"
#include "LocalFolderLocation.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>

IMPLEMENT_DYNCREATE(CBookmarksTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CBookmarksTreeView, CVantrelTreeView)
ON_COMMAND(BookmarksManagerIds::kSetLocation, OnSetLocation)
ON_COMMAND(BookmarksManagerIds::kResetLocation, OnResetLocation)
ON_COMMAND(BookmarksManagerIds::kCopy, OnCopy)
ON_COMMAND(BookmarksManagerIds::kCopyLocation, OnCopyLocation)
END_MESSAGE_MAP()

namespace
{
constexpr int kLocationIconId = 6405;
} // namespace

void CBookmarksTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderBookmarks(nullptr, CString()); }, kRootText);
}

CFolderBookmarks* CBookmarksTreeView::GetBookmarksRoot() const
{
    return dynamic_cast<CFolderBookmarks*>(GetRootFolder());
}

void CBookmarksTreeView::OnSetLocation()
{
    if (IsBusy())
        return;
    const CString folder = AskTreeLocation(
        *this, "CBookmarksTreeView::OnSetLocation",
        "Set the path for the bookmarks used to another user's %AppData% or another saved location.",
        GetBookmarksFolder(), kLocationIconId);
    if (!folder.IsEmpty())
        UseLocation(folder);
}

void CBookmarksTreeView::OnResetLocation()
{
    if (IsBusy())
        return;
    UseLocation(GetAppDataDir());
}

void CBookmarksTreeView::UseLocation(const CString& folder)
{
    QDir().mkpath(folder.Q());
    CFolderBookmarks* root = GetBookmarksRoot();
    MoveTreeToLocation(*this, "BookmarkAppData", root ? &root->m_strLocation : nullptr, folder);
}

void CBookmarksTreeView::OnCopy()
{
    if (!IsBusy())
        CopySelectedTreeFolder<CFolderBookmarks, CFolderBookmark>(*this, "1 Bookmarks");
}

void CBookmarksTreeView::OnCopyLocation()
{
    if (IsBusy())
        return;
    if (CFolderBookmarks* root = GetBookmarksRoot())
        root->CopyLocationToClipboard();
}
