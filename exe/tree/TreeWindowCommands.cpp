// Tree commands on its window and connection: reconnecting the list's data manager, a new
// Data Viewer for the tree's system and the picture of the component window.
#include "VantrelTreeView.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "VantrelSplitterChildWnd.h"
#include "VirtualList.h"

void CVantrelTreeView::OnReconnect()
{
    if (!BeginCommand("CVantrelTreeView::OnReconnect"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CVirtualList* list = GetVirtualList();
    auto* manager = list ? dynamic_cast<CODBCDataManager*>(list->GetDataManager()) : nullptr;
    if (!manager)
    {
        ShowMessage("No connection", 0);
        return;
    }
    if (manager->HasConnection() && !manager->m_bInvalidCursor)
    {
        ShowMessage("Reconnect NOT available unless either connection is lost or invalid cursor state", 0);
        return;
    }
    manager->Reset();
    manager->ReconnectIfLost();
    RefreshSelected();
}

void CVantrelTreeView::OnNewDataViewer()
{
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(GetParent() ? GetParentFrame() : nullptr);
    const CString library = frame ? frame->m_strLibrary : CString();
    CVantrelAppWndLink* app = AppWnd();
    if (!app || !app->CreateNewDataViewer(m_strSystemName, library, m_strSystemName, CString(), m_iComponentType, 1))
        ShowMessage("Unable to open a Data Viewer", 0);
}

void CVantrelTreeView::OnCopyTreeScreen()
{
    CWnd* owner = GetMDIChild();
    OnCopyScreen(owner ? owner->GetSafeHwnd() : nullptr, 0, CString());
}
