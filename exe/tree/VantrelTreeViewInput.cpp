// The tree's mouse, keys, custom draw and paint: clicks open folders, arrow keys only
// move the selection, Enter opens, and while the list runs SQL the tree says so.
#include "VantrelTreeView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDC.h"
#include "CMenu.h"
#include "DrawingObjects.h"
#include "Folder.h"
#include "TreeIds.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

namespace
{
constexpr const char* kSQLRunningText = "SQL running";
} // namespace

void CVantrelTreeView::OnLButtonDown(UINT, CPoint)
{
    HideTip();
    if (!IsValid() || IsNotReady())
        return;
    if (!BeginCommand("CVantrelTreeView::OnLButtonDown"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    const HWND self = GetSafeHwnd();
    m_bInLeftClick = TRUE;
    // The control handles the click now, so its selection change opens the folder.
    HandleInControlNow();
    if (!IsWindow(self))
        return;
    SyncFrameToSelection();
    ResetFindPane();
    m_bInLeftClick = FALSE;
}

void CVantrelTreeView::OnClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!IsValid() || IsNotReady())
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    CPoint point(cursor);
    GetTreeCtrl().ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM item = GetTreeCtrl().HitTest(point, &flags);
    if (item && (flags & (TVHT_ONITEMICON | TVHT_ONITEMINDENT)))
        GetTreeCtrl().Expand(item, TVE_TOGGLE);
}

void CVantrelTreeView::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    HideTip();
    if (!IsValid() || !BeginCommand("CVantrelTreeView::OnRightClick"))
        return;
    CFolder* folder = nullptr;
    bool showViewMenu = false;
    {
        CBusyGuard<CVantrelTreeView> guard(this, FALSE);
        POINT cursor{};
        GetCursorPos(&cursor);
        CPoint point(cursor);
        GetTreeCtrl().ScreenToClient(&point);
        const HTREEITEM item = GetTreeCtrl().HitTest(point);
        // Beside the items the view's own menu shows.
        showViewMenu = item == nullptr;
        if (item)
        {
            SelectItem(item);
            folder = GetFolderFromItem(item);
            if (!folder)
                return;
            SyncFrameToSelection();
            CacheFlags(folder, TRUE);
            if (CVantrelAppWndLink* app = AppWnd())
                app->FollowFolderSelection(folder->MakeFolderSelection());
        }
    }
    // The chosen command runs inside the menu's call: the tree is no longer busy by then,
    // else every command of the menu would be refused as the interface in use.
    if (showViewMenu)
        ShowBookmarksMenu();
    else if (CFolder::IsValidFolder(folder))
    {
        // A tree item's menu is one folder's, whatever the list had selected of it before.
        folder->m_iSelectedCount = 1;
        folder->BuildPopupMenu(this, TRUE, ID_TREE_REFRESH);
    }
}

void CVantrelTreeView::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
    {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT || !GetRootFolder())
        return;
    if (draw->nmcd.uItemState & CDIS_SELECTED)
    {
        draw->clrText = g_crHighlightText;
        draw->clrTextBk = CVantrelPreferences::GetHighlightColor(GetTreeCtrl().GetSafeHwnd());
    }
}

BOOL CVantrelTreeView::PaintTreeInstead(CDC& dc, const CRect& client)
{
    if (!IsListBusy())
        return FALSE;
    dc.FillSolidRect(client, g_crWindow);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(g_crWindowText);
    // Word-broken text is centred by measuring it first.
    CRect measured = client;
    dc.DrawText(kSQLRunningText, measured, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    CRect text = client;
    text.top = client.top + (client.Height() - measured.Height()) / 2;
    text.bottom = text.top + measured.Height();
    dc.DrawText(kSQLRunningText, text, DT_CENTER | DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP);
    return TRUE;
}

void CVantrelTreeView::OnChar(UINT key, UINT, UINT)
{
    if (key != kTreeKeyEnter)
        Default();
}

void CVantrelTreeView::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == kTreeKeyEnter)
        return;
    Default();
    if (key == kTreeKeyDelete)
        OnFolderDelete();
}

void CVantrelTreeView::OnKeyUp(UINT key, UINT, UINT)
{
    if (!IsValid() || IsNotReady())
        return;
    if (key != kTreeKeyEnter)
    {
        Default();
        return;
    }
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    const auto found = m_mapItemToFolder.find(item);
    if (item && found != m_mapItemToFolder.end() && CFolder::IsValidFolder(found->second) &&
        found->second->IsExplorable())
        RefreshSelection();
}

BOOL CVantrelTreeView::PreTranslateMessage(MSG* message)
{
    if (m_bDestroying || !IsValid())
        return FALSE;
    if ((message->message == WM_KEYDOWN || message->message == WM_CHAR) && message->wParam == kTreeKeyEnter)
        return FALSE;
    return CTreeView::PreTranslateMessage(message);
}

LRESULT CVantrelTreeView::OnSQLFinished(WPARAM, LPARAM)
{
    if (CWnd* list = GetListView(); list && IsWindow(list->GetSafeHwnd()))
        list->PostMessage(WM_VANTREL_SQL_FINISHED, 0, 0);
    return 0;
}

void CVantrelTreeView::ShowBookmarksMenu()
{
    CMenu menu;
    CMenu* popup = menu.LoadMenu(IDR_TREE_VIEW_MENU) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
    {
        VANTREL_LOG("Unable to load menu 6367", LOG_ERROR, "CVantrelTreeView::ShowBookmarksMenu");
        return;
    }
    // The menu acts on the selected folder: its bookmarks, and its flags for the commands'
    // states; none without a selection.
    CString title;
    CString viewInfo;
    if (GetTreeCtrl().GetSelectedItem())
        if (CFolder* folder = GetSelectedFolder())
        {
            CacheFlags(folder, TRUE);
            viewInfo = folder->GetViewInfo(title);
        }
    CUtil util(this);
    util.AddBookmarksMenu(popup, viewInfo, title, kTreeBookmarkThreshold);
    POINT cursor{};
    GetCursorPos(&cursor);
    TrackContextMenu(popup, this, cursor.x, cursor.y, FALSE, FALSE);
}
