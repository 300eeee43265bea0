#include "CMDIClientWnd.h"

#include "AfxMessages.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "NonClientMessages.h"

#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMDIClientWnd, CWnd)

std::vector<CMDIChildWnd*> CMDIClientWnd::GetMDIChildren() const
{
    std::vector<CMDIChildWnd*> children;
    for (CWnd* child : GetChildren())
        if (auto* mdiChild = dynamic_cast<CMDIChildWnd*>(child))
            children.push_back(mdiChild);
    return children;
}

CMDIChildWnd* CMDIClientWnd::GetActiveChild() const
{
    return dynamic_cast<CMDIChildWnd*>(FromHandle(m_hWndActive));
}

void CMDIClientWnd::OnChildCreated(CMDIChildWnd* child)
{
    if (m_bMaximized)
        MaximizeChild(child);
    ActivateChild(child);
}

void CMDIClientWnd::OnChildDestroying(CMDIChildWnd* child)
{
    if (!child)
        return;
    m_restoreRects.erase(child->GetSafeHwnd());
    if (child->GetSafeHwnd() != m_hWndActive)
        return;
    CMDIChildWnd* next = NextChild(child, TRUE);
    if (next == child)
        next = nullptr;
    m_hWndActive = nullptr;
    if (next)
        ActivateChild(next);
    else if (auto* frame = dynamic_cast<CMDIFrameWnd*>(GetParent()))
        frame->OnMDIChildActivate(nullptr);
}

void CMDIClientWnd::ActivateChild(CMDIChildWnd* child)
{
    if (!child || !child->GetSafeHwnd())
        return;
    CMDIChildWnd* previous = GetActiveChild();
    if (previous == child)
    {
        child->GetWidget()->raise();
        return;
    }
    m_hWndActive = child->GetSafeHwnd();
    if (m_bMaximized)
    {
        if (previous)
            RestoreChild(previous);
        MaximizeChild(child);
        m_bMaximized = TRUE;
    }
    child->GetWidget()->raise();
    const HWND from = previous ? previous->GetSafeHwnd() : nullptr;
    // The frames' borders show the change first.
    if (previous)
        previous->SendMessage(WM_NCACTIVATE, FALSE, 0);
    if (IsWindow(m_hWndActive))
        child->SendMessage(WM_NCACTIVATE, TRUE, 0);
    if (previous && IsWindow(from))
        previous->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(from),
                              reinterpret_cast<LPARAM>(child->GetSafeHwnd()));
    if (IsWindow(m_hWndActive))
        child->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(from),
                           reinterpret_cast<LPARAM>(child->GetSafeHwnd()));
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(GetParent()))
        frame->OnMDIChildActivate(GetActiveChild());
}

void CMDIClientWnd::MaximizeChild(CMDIChildWnd* child)
{
    if (!child || !child->GetWidget())
        return;
    const HWND hWnd = child->GetSafeHwnd();
    if (!m_restoreRects.count(hWnd))
    {
        const QRect geometry = child->GetWidget()->geometry();
        m_restoreRects[hWnd] = CRect(geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                                     geometry.top() + geometry.height());
    }
    m_bMaximized = TRUE;
    child->ModifyStyle(0, WS_MAXIMIZE);
    child->GetWidget()->setWindowState(child->GetWidget()->windowState() | Qt::WindowMaximized);
    CRect client;
    GetClientRect(client);
    child->MoveWindow(client);
}

void CMDIClientWnd::RestoreChild(CMDIChildWnd* child)
{
    if (!child || !child->GetWidget())
        return;
    child->ModifyStyle(WS_MAXIMIZE, 0);
    child->GetWidget()->setWindowState(child->GetWidget()->windowState() & ~Qt::WindowMaximized);
    if (auto found = m_restoreRects.find(child->GetSafeHwnd()); found != m_restoreRects.end())
    {
        child->MoveWindow(found->second);
        m_restoreRects.erase(found);
    }
}

CMDIChildWnd* CMDIClientWnd::NextChild(CMDIChildWnd* from, BOOL previous) const
{
    const std::vector<CMDIChildWnd*> children = GetMDIChildren();
    if (children.empty())
        return nullptr;
    auto at = std::find(children.begin(), children.end(), from);
    if (at == children.end())
        return children.front();
    const auto count = static_cast<std::ptrdiff_t>(children.size());
    std::ptrdiff_t index = at - children.begin();
    index = previous ? (index + count - 1) % count : (index + 1) % count;
    return children[static_cast<size_t>(index)];
}

void CMDIClientWnd::AdjustLayout()
{
    if (!m_bMaximized)
        return;
    if (CMDIChildWnd* active = GetActiveChild())
    {
        CRect client;
        GetClientRect(client);
        active->MoveWindow(client);
    }
}

LRESULT CMDIClientWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(FromHandle(reinterpret_cast<HWND>(wParam)));
    switch (message)
    {
    case WM_MDIACTIVATE:
        ActivateChild(child);
        return 0;
    case WM_MDIGETACTIVE:
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = m_bMaximized && m_hWndActive;
        return reinterpret_cast<LRESULT>(m_hWndActive);
    case WM_MDINEXT:
        if (CMDIChildWnd* next = NextChild(child ? child : GetActiveChild(), lParam != 0))
            ActivateChild(next);
        return 0;
    case WM_MDIMAXIMIZE:
        if (child)
        {
            MaximizeChild(child);
            ActivateChild(child);
        }
        return 0;
    case WM_MDIRESTORE:
        if (child)
        {
            m_bMaximized = FALSE;
            RestoreChild(child);
        }
        return 0;
    case WM_MDIDESTROY:
        if (child)
            child->DestroyWindow();
        return 0;
    case WM_SIZE:
        CWnd::DefWindowProc(message, wParam, lParam);
        AdjustLayout();
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
