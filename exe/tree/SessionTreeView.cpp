#include "SessionTreeView.h"

#include "AppWndLink.h"
#include "FolderSession.h"
#include "FolderSessionSubRoot.h"
#include "LocalFolderLocation.h"
#include "MainFrm.h"
#include "MainFrmCommandTables.h"
#include "SessionHistoryIds.h"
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
    const CString folder =
        AskTreeLocation(*this, "CSessionTreeView::OnSetLocation",
                        "Set the path for the screenshots used to another user or another saved location.",
                        GetSessionFolder(), SessionHistoryIds::kLocationIcon);
    if (!folder.IsEmpty())
        UseLocation(folder);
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
    if (!IsBusy())
        CopySelectedTreeFolder<CFolderSession, CFolderSessionSubRoot>(*this, "1 session");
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
