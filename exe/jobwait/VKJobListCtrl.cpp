#include "VKJobListCtrl.h"

#include "CMenu.h"
#include "Cursor.h"
#include "JobWaitIds.h"
#include "ListCtrlBusyGuard.h"
#include "ODBCDataManager.h"
#include "VorskDataDefinition.h"
#include "WindowRouting.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVKJobListCtrl, CVirtualListCtrl)

BEGIN_MESSAGE_MAP(CVKJobListCtrl, CVirtualListCtrl)
ON_WM_CONTEXTMENU()
ON_COMMAND(CVKJobListCtrl::kHolderCallStack, OnDisplayHolderCallStack)
ON_COMMAND(CVKJobListCtrl::kWaiterCallStack, OnDisplayWaiterCallStack)
ON_COMMAND(ID_VK_DISPLAY_CALL_STACK, OnDisplayWaiterCallStack)
ON_COMMAND_RANGE(1000, 4999, OnDetailReport)
ON_COMMAND_RANGE(40000, 56899, OnDetailReport)
END_MESSAGE_MAP()

CVKJobListCtrl::CVKJobListCtrl()
{
    m_nListKind = kViewKind;
}

void CVKJobListCtrl::WidenWaitInfo()
{
    CODBCDataManager* manager = GetOwnerManager();
    const int column = manager ? manager->FindColumn("WAITINFO") : -1;
    if (column >= 0 && GetSafeHwnd())
        SetColumnWidth(column, kWaitInfoWidth);
}

void CVKJobListCtrl::AutoSizeColumns(BOOL bUseHeader, BOOL bRedraw)
{
    CVirtualListCtrl::AutoSizeColumns(bUseHeader, bRedraw);
    WidenWaitInfo();
}

void CVKJobListCtrl::SizeColumns()
{
    CVirtualListCtrl::SizeColumns();
    WidenWaitInfo();
}

void CVKJobListCtrl::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVKJobListCtrl::OnContextMenu"))
        return;
    bool ownMenu = false;
    {
        CListCtrlBusyGuard guard(this, 0);
        HideTips();
        if (m_bHeaderRightClicked)
        {
            m_bHeaderRightClicked = FALSE;
            return;
        }
        CloseActivePopupMenu();
        CPoint cursor;
        GetCursorPos(&cursor);
        const CPoint at = point.x < 0 ? cursor : point;
        if (GetOwnerManager() && !IsOnHeader(at))
        {
            ShowJobMenu(at);
            return;
        }
        ownMenu = true;
    }
    // The list's own menu refuses while busy, so it opens once the guard has ended.
    if (ownMenu && GetSafeHwnd())
        CVirtualListCtrl::OnContextMenu(pWnd, point);
}

BOOL CVKJobListCtrl::ShowJobMenu(CPoint point)
{
    CODBCDataManager* manager = GetOwnerManager();
    std::vector<int> rows;
    GetSelectedRows(rows);
    if (!manager || rows.empty())
        return FALSE;
    std::sort(rows.begin(), rows.end());
    CVantrelQueryDefinition* definition = manager->m_pDefinition;
    auto value = [&](const char* column)
    {
        CString text;
        manager->GetFieldValue(column, text, rows.front());
        return text.Trim();
    };
    auto* vorsk = dynamic_cast<CVorskDataDefinition*>(definition);
    if (vorsk)
    {
        vorsk->m_strHolderTaskCount = value("HTASKCNT");
        vorsk->m_strTaskCount = value("TASKCOUNT");
    }
    definition->SetGroupName(value("OBJNAME"));
    const CString object = value("OBJVALUE");
    definition->SetGroupValue(object.IsEmpty() ? value("TASKCOUNT") : object);
    definition->SetJobGroupType("0");
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kMenuID) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
        return FALSE;
    AddSearchMenuItems(popup, point.x, point.y);
    definition->SetSelectedRows(&rows);
    definition->m_strSelectedInterval = m_strInterval;
    if (vorsk)
        vorsk->AddComponentMenus(popup->GetSafeHmenu(), manager);
    m_bMenuOpen = TRUE;
    const HWND self = GetSafeHwnd();
    const UINT command = TrackContextMenuCommand(popup, this, point.x, point.y, FALSE, FALSE);
    if (!IsWindow(self))
        return TRUE;
    m_bMenuOpen = FALSE;
    if (command)
        PostMessage(WM_COMMAND, command, 0);
    return TRUE;
}

void CVKJobListCtrl::DisplayRowProperties(BOOL bHolder, const char* pszHandler)
{
    if (RefuseWhenBusy(pszHandler))
        return;
    CListCtrlBusyGuard guard(this, 0);
    DisplayProperties(1, bHolder, CString());
}

void CVKJobListCtrl::OnDisplayHolderCallStack()
{
    DisplayRowProperties(TRUE, "CVKJobListCtrl::OnDisplayHolderCallStack");
}

void CVKJobListCtrl::OnDisplayWaiterCallStack()
{
    DisplayRowProperties(FALSE, "CVKJobListCtrl::OnDisplayWaiterCallStack");
}
