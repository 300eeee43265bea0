#include "CMDIFrameWndEx.h"

#include "AfxMessages.h"
#include "CMDIChildWnd.h"
#include "CMFCMenuBar.h"
#include "CMenu.h"

IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)

BOOL CMDIFrameWndEx::m_bDisableSetRedraw = TRUE;

LRESULT CMDIFrameWndEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == AFX_WM_TOOLBARMENU)
        return OnToolbarContextMenu(wParam, lParam);
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
}

BOOL CMDIFrameWndEx::OnCreateClient(LPCREATESTRUCT create, CCreateContext* context)
{
    if (!CMDIFrameWnd::OnCreateClient(create, context))
        return FALSE;
    CMDIClientAreaWnd& area = GetClientArea();
    if (!area.SubclassWindow(m_hWndMDIClient))
        return FALSE;
    area.EnableMDITabsLastActiveActivation(TRUE);
    return TRUE;
}

void CMDIFrameWndEx::EnableMDITabs(BOOL enable, BOOL icons, CMFCTabCtrl::Location location, BOOL tabCloseButton,
                                   CMFCTabCtrl::Style style, BOOL documentMenu, BOOL activeTabCloseButton)
{
    CMDITabInfo params;
    params.m_bTabIcons = icons;
    params.m_tabLocation = location;
    params.m_bTabCloseButton = tabCloseButton;
    params.m_style = style;
    params.m_bDocumentMenu = documentMenu;
    params.m_bActiveTabCloseButton = activeTabCloseButton;
    GetClientArea().EnableMDITabs(enable, params);
    RecalcLayout();
}

void CMDIFrameWndEx::EnableMDITabbedGroups(BOOL enable, const CMDITabInfo& params)
{
    GetClientArea().EnableMDITabbedGroups(enable, params);
    RecalcLayout();
}

BOOL CMDIFrameWndEx::AreMDITabs(int* groupCount)
{
    CMDIClientAreaWnd& area = GetClientArea();
    if (groupCount)
        *groupCount = area.IsMDITabbedGroup() ? static_cast<int>(area.GetMDITabGroups().size())
                      : area.AreMDITabs()     ? 1
                                              : 0;
    return area.AreMDITabs() || area.IsMDITabbedGroup();
}

BOOL CMDIFrameWndEx::IsMDITabbedGroup()
{
    return GetClientArea().IsMDITabbedGroup();
}

void CMDIFrameWndEx::EnableWindowsDialog(UINT menuId, const char* menuText, BOOL showAlways, BOOL showHelpButton)
{
    m_uiWindowsDlgMenuId = menuId;
    m_strWindowsDlgMenuText = menuText ? menuText : "";
    m_bShowWindowsDlgAlways = showAlways;
    m_bShowWindowsDlgHelpButton = showHelpButton;
}

BOOL CMDIFrameWndEx::OnShowMDITabContextMenu(CPoint, DWORD, BOOL)
{
    return FALSE;
}

void CMDIFrameWndEx::OnMDIChildActivate(CMDIChildWnd* child)
{
    CMFCMenuBar* bar = m_Impl.GetMenuBar();
    if (!bar || !bar->GetSafeHwnd())
        return;
    const HMENU shared = child ? child->GetSharedMenu() : nullptr;
    bar->CreateFromMenu(shared ? shared : bar->GetDefaultMenu());
    if (CWnd* client = FromHandle(m_hWndMDIClient))
        client->SendMessage(WM_MDIREFRESHMENU, 0, 0);
}

HMENU CMDIFrameWndEx::GetWindowMenuPopup(HMENU menu)
{
    CMenu* top = menu ? CMenu::FromHandle(menu) : nullptr;
    for (int i = 0; top && i < top->GetMenuItemCount(); ++i)
    {
        CMenu* popup = top->GetSubMenu(i);
        for (int j = 0; popup && j < popup->GetMenuItemCount(); ++j)
            if (const UINT id = popup->GetMenuItemID(j); id >= AFX_IDM_WINDOW_FIRST && id <= AFX_IDM_WINDOW_LAST)
                return popup->GetSafeHmenu();
    }
    return nullptr;
}

CMDIChildWndEx* CMDIFrameWndEx::CreateDocumentWindow(const char*, CObject*)
{
    return nullptr;
}
