#include "SessionTreeView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BookmarkRules.h"
#include "FolderSession.h"
#include "FolderSessionSubRoot.h"
#include "LocalFolderLocation.h"
#include "MainFrm.h"
#include "MainFrmCommandTables.h"
#include "SessionHistoryIds.h"
#include "VantrelInputDlg.h"
#include "VantrelPaths.h"
#include "Workstation.h"

IMPLEMENT_DYNCREATE(CSessionTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CSessionTreeView, CVantrelTreeView)
ON_COMMAND(SessionHistoryIds::kSetLocation, OnSetLocation)
ON_COMMAND(SessionHistoryIds::kResetLocation, OnResetLocation)
ON_COMMAND(SessionHistoryIds::kCopy, OnCopy)
ON_COMMAND(SessionHistoryIds::kCopyPath, OnCopyLocation)
ON_COMMAND_RANGE(SessionHistoryIds::kFirstCaptureSetting, SessionHistoryIds::kLastCaptureSetting, OnCaptureSetting)
END_MESSAGE_MAP()

void CSessionTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderSession(nullptr, CString()); }, kRootText);
}

CFolderSession* CSessionTreeView::GetSessionRoot() const
{
    return dynamic_cast<CFolderSession*>(GetRootFolder());
}

void CSessionTreeView::OnSetLocation()
{
    if (IsBusy())
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CSessionTreeView::OnSetLocation");
    CVantrelInputDlg dialog("Set Location",
                            "Set the path for the screenshots used to another user or another saved location.",
                            "Location", GetSessionFolder(), this, SessionHistoryIds::kLocationIcon, TRUE, FALSE, 0);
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

void CSessionTreeView::OnResetLocation()
{
    if (IsBusy())
        return;
    UseLocation(GetAppDataDir());
}

void CSessionTreeView::UseLocation(const CString& folder)
{
    CFolderSession* root = GetSessionRoot();
    MoveTreeToLocation(*this, "SessionAppData", root ? &root->m_strLocation : nullptr, folder);
}

void CSessionTreeView::OnCopy()
{
    if (IsBusy())
        return;
    CFolder* folder = GetFolderFromItem(GetTreeCtrl().GetSelectedItem());
    CString target;
    if (auto* root = dynamic_cast<CFolderSession*>(folder))
        ShowTreeCopyOutcome(*this, root->Copy(target), "location", target);
    else if (auto* session = dynamic_cast<CFolderSessionSubRoot*>(folder))
        ShowTreeCopyOutcome(*this, session->Copy(target), "1 session", target);
}

void CSessionTreeView::OnCopyLocation()
{
    if (IsBusy())
        return;
    if (CFolderSession* root = GetSessionRoot())
        root->CopyLocationToClipboard();
}

void CSessionTreeView::OnCaptureSetting(UINT id)
{
    // The main window keeps the capture settings; its table answers them.
    if (auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd()))
        DispatchPreferenceCommand(*frame, id, nullptr, FALSE);
}
