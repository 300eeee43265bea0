#include "BookmarksTreeView.h"

#include "AppLog.h"
#include "BookmarkRules.h"
#include "BookmarksManagerIds.h"
#include "FolderBookmarks.h"
#include "LocalFolderLocation.h"
#include "VantrelInputDlg.h"
#include "VantrelPaths.h"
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
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CBookmarksTreeView::OnSetLocation");
    CVantrelInputDlg dialog("Set Location",
                            "Set the path for the bookmarks used to another user's %AppData% or another saved location.",
                            "Location", GetBookmarksFolder(), this, kLocationIconId, TRUE, FALSE, 0);
    if (dialog.DoModal() != IDOK)
        return;
    const CString value = BookmarkRules::TrimLocation(dialog.m_strValue);
    if (value.IsEmpty())
    {
        ShowMessage("The location cannot be set to blank", 0);
        return;
    }
    UseLocation(CVantrelPaths::MapWindowsPath(value));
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
    if (IsBusy())
        return;
    CFolder* folder = GetFolderFromItem(GetTreeCtrl().GetSelectedItem());
    CString target;
    if (auto* root = dynamic_cast<CFolderBookmarks*>(folder))
        ShowTreeCopyOutcome(*this, root->Copy(target), "location", target);
    else if (auto* bookmark = dynamic_cast<CFolderBookmark*>(folder))
        ShowTreeCopyOutcome(*this, bookmark->Copy(target), "1 Bookmarks", target);
}

void CBookmarksTreeView::OnCopyLocation()
{
    if (IsBusy())
        return;
    if (CFolderBookmarks* root = GetBookmarksRoot())
        root->CopyLocationToClipboard();
}
