// The frame's menus: the MDI tab's context menu with its Copy and Move submenus and the
// allowed tab-group commands, the caption bar's menu with the frame's bookmarks, and the
// prompt of a highlighted menu item in the status bar.
#include "MainFrm.h"
#include "MainFrmCommandTables.h"

#include "CMDIClientAreaWnd.h"
#include "CMFCPopupMenu.h"
#include "CMenu.h"
#include "CView.h"
#include "Cursor.h"
#include "FrameSettings.h"
#include "FramesResourceIds.h"
#include "Util.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPropSheetView.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"
#include "WindowsManagerIds.h"

#include <QtCore/QRegularExpression>

namespace
{
constexpr UINT kMenuTab = 5201;
constexpr UINT kMenuSheetTab = 6347;
constexpr UINT kMenuDroppedTab = 5202;
constexpr UINT kMenuAppCaption = 6362;
constexpr UINT kMenuViewerCaption = 6363;
constexpr int kMenuBookmarkThreshold = 10;
constexpr UINT kMenuSeparatorFlag = 0x800;
constexpr UINT kMenuPopupFlags = 0x10 | 0x2000;

// 1 graph view, 2 property-sheet view, 0 anything else.
int TabWindowKind(CView* view)
{
    if (dynamic_cast<CVantrelPropSheetView*>(view))
        return 2;
    auto* window = dynamic_cast<IVantrelWindow*>(view);
    return window && window->GetWindowKind() == WindowKind::GraphView ? 1 : 0;
}

struct TabMoveCopyBase
{
    UINT copy;
    UINT move;
};
TabMoveCopyBase TabCommandBase(int kind)
{
    switch (kind)
    {
    case 1:
        return {35900, 35600};
    case 2:
        return {35700, 35400};
    default:
        return {35800, 35500};
    }
}

CString MenuPromptItemText(CString text)
{
    text.Replace("&", "");
    text.Replace("...", "");
    return text;
}
} // namespace

BOOL CMainFrame::OnShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL bTabDrop)
{
    CString viewInfo;
    CString title;
    int kind = 0;
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(MDIGetActive());
    if (child && IsWindow(child->GetSafeHwnd()))
        if (CView* view = child->GetActiveView(); view && IsWindow(view->GetSafeHwnd()))
        {
            viewInfo = child->GetViewInfo(title);
            kind = TabWindowKind(view);
        }
    CMenu menu;
    if (!menu.LoadMenu(bTabDrop ? kMenuDroppedTab : kind == 2 ? kMenuSheetTab : kMenuTab))
        return TRUE;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return TRUE;
    CMenu copyMenu;
    CMenu moveMenu;
    copyMenu.CreatePopupMenu();
    moveMenu.CreatePopupMenu();
    if (!viewInfo.IsEmpty())
    {
        CUtil util;
        util.AddBookmarksMenu(popup, viewInfo, title, kMenuBookmarkThreshold);
    }
    if (m_iFrameKind == 0)
    {
        const TabMoveCopyBase base = TabCommandBase(kind);
        for (CMainFrame* viewer : LiveDataViewerFrames())
        {
            // A number of 100 or more has no command of its own in the ranges.
            if (viewer->m_nFrameNumber == m_nFrameNumber || viewer->m_nFrameNumber < 0 ||
                viewer->m_nFrameNumber >= static_cast<int>(kCopyMoveRangeSize))
                continue;
            CString text;
            viewer->GetWindowText(text);
            const CString entry = "to '" + text + "'";
            const auto number = static_cast<UINT>(viewer->m_nFrameNumber);
            copyMenu.AppendMenu(MF_STRING, base.copy + number, entry.GetString());
            moveMenu.AppendMenu(MF_STRING, base.move + number, entry.GetString());
        }
    }
    if (copyMenu.GetMenuItemCount() > 0)
    {
        popup->InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
        popup->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&copyMenu), "Copy");
        popup->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&moveMenu), "Move");
    }
    const struct
    {
        UINT command;
        DWORD flag;
    } groupCommands[] = {{ID_FRAME_NEW_HORZ_GROUP, AFX_MDI_CREATE_HORZ_GROUP},
                         {ID_FRAME_NEW_VERT_GROUP, AFX_MDI_CREATE_VERT_GROUP},
                         {ID_FRAME_MOVE_TO_NEXT_GROUP, AFX_MDI_CAN_MOVE_NEXT},
                         {ID_FRAME_MOVE_TO_PREV_GROUP, AFX_MDI_CAN_MOVE_PREV}};
    for (const auto& group : groupCommands)
        if (!(dwAllowedItems & group.flag))
            popup->DeleteMenu(group.command, MF_BYCOMMAND);
    TrackContextMenu(popup, this, point.x, point.y, FALSE, FALSE);
    return TRUE;
}

BOOL CMainFrame::ShowFrameContextMenu(CWnd*, int, int)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    const bool app = m_iFrameKind == 1;
    CMenu menu;
    if (!menu.LoadMenu(app ? kMenuAppCaption : kMenuViewerCaption))
        return FALSE;
    if (CMenu* popup = menu.GetSubMenu(0))
    {
        CUtil util;
        util.AddBookmarksMenu(popup, app ? "CVantrelAppWnd" : "CVantrelDataViewerFrm", app ? "Main Window" : "Data Viewer",
                              kMenuBookmarkThreshold);
        TrackContextMenu(popup, this, cursor.x, cursor.y, TRUE, FALSE);
    }
    return menu.DestroyMenu();
}

void CMainFrame::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if ((nFlags & kMenuSeparatorFlag) || FrameSettings().bHideStatusBarTips == 1)
        return;
    CString prompt;
    if (!prompt.LoadString(nItemID) || prompt.IsEmpty())
        return;
    if (prompt.Find('\n') < 0)
    {
        CString text;
        if (nFlags & kMenuPopupFlags)
        {
            if (CMenu* menu = CMenu::FromHandle(hSysMenu))
                menu->GetMenuString(nItemID, text, MF_BYCOMMAND);
            text = text.Left(250);
        }
        else if (CMFCPopupMenu* active = CMFCPopupMenu::GetActiveMenu())
            text = active->GetHighlightedItemText();
        text = MenuPromptItemText(text);
        if (!text.IsEmpty())
            prompt += "\n" + text;
    }
    SetStatusBarText(prompt, 0, TRUE);
}
