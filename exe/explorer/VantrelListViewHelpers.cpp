// Helpers the explorer list's commands share: the frame, the library of a folder, the
// active views, and the bookmark and new data viewer commands.
#include "VantrelListView.h"

#include "ActiveExplorerLink.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "MainFrameLink.h"
#include "SheetIds.h"
#include "Util.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPane.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

CVantrelSplitterChildWnd* CVantrelListView::GetSplitterFrame() const
{
    return IsValid() ? dynamic_cast<CVantrelSplitterChildWnd*>(GetParentFrame()) : nullptr;
}

CString CVantrelListView::GetLibraryName(CFolder* folder)
{
    if (!IsValid())
        return CString();
    if (!folder)
        folder = GetFolderAt(-1);
    if (auto* library = dynamic_cast<CFolderLib*>(folder))
        return library->GetLibraryName();
    if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
        return collection->m_strCollectionLib;
    return CString();
}

void CVantrelListView::SetActiveViews()
{
    if (!GetAppWnd())
        return;
    CVantrelTreeView* tree = GetTreeView();
    if (tree)
        tree->RegisterActiveViews();
    else if (CVantrelTreeView* active = dynamic_cast<CVantrelTreeView*>(GetActiveExplorer());
             active && active->GetListView() == this)
        SetActiveExplorer(nullptr);
}

void CVantrelListView::OnExplorerCopyBookmark()
{
    if (RefuseWhenBusy("CVantrelListView::OnCopyBookmark"))
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    // With the focus on the main frame's first visible pane, its own bookmark is saved.
    if (PaneTakesCommand(ID_COPY_BOOKMARK))
        return;
    CFolder* folder = GetFolderAt(-1);
    if (!folder)
    {
        SetError("Nothing selected", 0);
        return;
    }
    CString name;
    const CString viewInfo = folder->GetViewInfo(name);
    if (auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(GetParentFrame()))
        frame->GetWindowText(name);
    if (viewInfo.IsEmpty())
    {
        SetError("No bookmark available for this interface", 0);
        return;
    }
    CUtil util(this);
    util.AddBookmark(this, viewInfo, name, CString(), TRUE);
}

void CVantrelListView::OpenDataViewer()
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    if (app->CreateNewDataViewer(m_strSystemName, m_strConnection, m_strSystemName, CString(), m_iComponentType, 1))
        return;
    MsgBox(this, "An unexpected application error occurred while attempting to open a Data Viewer.",
           MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}
