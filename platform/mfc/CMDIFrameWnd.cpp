#include "CMDIFrameWnd.h"

#include "AfxMessages.h"
#include "CMDIChildWnd.h"
#include "CMDIClientWnd.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT create, CCreateContext*)
{
    return CreateClient(create, nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*)
{
    auto* client = new CMDIClientWnd;
    client->SetDeleteWithWindow(true);
    CRect rect;
    GetClientRect(rect);
    if (!client->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, this, AFX_IDW_PANE_FIRST))
    {
        delete client;
        return FALSE;
    }
    m_hWndMDIClient = client->GetSafeHwnd();
    return TRUE;
}

CMDIClientWnd* CMDIFrameWnd::GetMDIClientWnd() const
{
    return dynamic_cast<CMDIClientWnd*>(FromHandle(m_hWndMDIClient));
}

CWnd* CMDIFrameWnd::GetLayoutClient() const
{
    return FromHandle(m_hWndMDIClient);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The active child (and its view) sees commands before the frame does.
    if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    CMDIClientWnd* client = GetMDIClientWnd();
    BOOL zoomed = FALSE;
    HWND active =
        client ? reinterpret_cast<HWND>(client->SendMessage(WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&zoomed)))
               : nullptr;
    if (maximized)
        *maximized = active ? zoomed : FALSE;
    return dynamic_cast<CMDIChildWnd*>(FromHandle(active));
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    if (CMDIClientWnd* client = GetMDIClientWnd(); client && child)
        client->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()));
}

void CMDIFrameWnd::MDINext()
{
    if (CMDIClientWnd* client = GetMDIClientWnd())
        client->SendMessage(WM_MDINEXT, 0, 0);
}

void CMDIFrameWnd::MDIPrev()
{
    if (CMDIClientWnd* client = GetMDIClientWnd())
        client->SendMessage(WM_MDINEXT, 0, 1);
}

void CMDIFrameWnd::MDIMaximize(CWnd* child)
{
    if (CMDIClientWnd* client = GetMDIClientWnd(); client && child)
        client->SendMessage(WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()));
}

void CMDIFrameWnd::MDIRestore(CWnd* child)
{
    if (CMDIClientWnd* client = GetMDIClientWnd(); client && child)
        client->SendMessage(WM_MDIRESTORE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::OnMDIChildActivate(CMDIChildWnd*) {}
