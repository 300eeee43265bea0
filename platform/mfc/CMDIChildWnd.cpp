#include "CMDIChildWnd.h"

#include "AfxMessages.h"
#include "CDocTemplate.h"
#include "CMDIClientWnd.h"
#include "CMDIFrameWnd.h"
#include "CView.h"
#include "ResourceLibrary.h"
#include "ResourceStrings.h"
#include "WinApp.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BOOL CMDIChildWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, CMDIFrameWnd* parent,
                          CCreateContext* context)
{
    if (!parent)
        parent = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIClientWnd* client = parent ? parent->GetMDIClientWnd() : nullptr;
    if (!client)
        return FALSE;
    // Made hidden and shown before the client takes it in (and gives it its tab).
    const bool visible = (style & WS_VISIBLE) != 0;
    if (!CreateEx(0, className, title, (style | WS_CHILD) & ~WS_VISIBLE, rect, client, 0, context))
        return FALSE;
    if (visible)
        ShowWindow(SW_SHOW);
    if (GetSafeHwnd())
    {
        m_bTakenInByClient = true;
        client->OnChildCreated(this);
    }
    return GetSafeHwnd() != nullptr;
}

BOOL CMDIChildWnd::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context)
{
    QString title;
    if (resources::LoadStringText(id, title))
        m_strTitle = CString(title.section(QLatin1Char('\n'), 0, 0));
    m_nIDResource = id;
    if (auto* multi = dynamic_cast<CMultiDocTemplate*>(context ? context->m_pNewDocTemplate : nullptr))
        m_hMenuShared = multi->m_hMenuShared;
    auto* frame = dynamic_cast<CMDIFrameWnd*>(parent);
    // The default size is the client area's, as the child is shown there maximised or as a
    // tab: what its client builds from the creation size (a splitter's columns) fits it.
    // Each side apart: a short area (a small main window under tall panes) still gives its
    // width, else a splitter's first column would be cut to a share of the fallback.
    RECT rect{0, 0, 400, 300};
    if (CMDIClientWnd* client = frame ? frame->GetMDIClientWnd() : nullptr)
    {
        CRect area;
        client->GetClientRect(area);
        if (area.Width() > rect.right)
            rect.right = area.Width();
        if (area.Height() > rect.bottom)
            rect.bottom = area.Height();
    }
    if (!Create(nullptr, m_strTitle.GetString(), style & ~FWS_ADDTOTITLE, rect, frame, context))
        return FALSE;
    if (const auto set = resources::CurrentResources())
        if (auto icon = set->icons.find(id); icon != set->icons.end())
        {
            QPixmap pixmap;
            if (pixmap.loadFromData(icon->second))
                GetWidget()->setWindowIcon(QIcon(pixmap));
        }
    return TRUE;
}

void CMDIChildWnd::OnVisibleStyleChanged()
{
    if (CMDIClientWnd* client = m_bTakenInByClient ? GetMDIClient() : nullptr)
        client->OnChildShownOrHidden(this);
}

CMDIClientWnd* CMDIChildWnd::GetMDIClient() const
{
    return dynamic_cast<CMDIClientWnd*>(GetParent());
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    CMDIClientWnd* client = GetMDIClient();
    return client ? dynamic_cast<CMDIFrameWnd*>(client->GetParent()) : nullptr;
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIClientWnd* client = GetMDIClient())
        client->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(GetSafeHwnd()));
}

void CMDIChildWnd::MDIMaximize()
{
    if (CMDIClientWnd* client = GetMDIClient())
        client->SendMessage(WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(GetSafeHwnd()));
}

void CMDIChildWnd::MDIRestore()
{
    if (CMDIClientWnd* client = GetMDIClient())
        client->SendMessage(WM_MDIRESTORE, reinterpret_cast<WPARAM>(GetSafeHwnd()));
}

void CMDIChildWnd::MDIDestroy()
{
    if (CMDIClientWnd* client = GetMDIClient())
        client->SendMessage(WM_MDIDESTROY, reinterpret_cast<WPARAM>(GetSafeHwnd()));
}

void CMDIChildWnd::ActivateFrame(int showCommand)
{
    if (showCommand == -1)
        showCommand = SW_SHOW;
    ShowWindow(showCommand);
    MDIActivate();
}

HICON CMDIChildWnd::GetFrameIcon() const
{
    if (HICON smallIcon = GetIcon(FALSE))
        return smallIcon;
    return GetIcon(TRUE);
}

CString CMDIChildWnd::GetFrameText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd*, CWnd*)
{
    // The frame's active view hears of its frame's activation and deactivation.
    if (CView* view = GetActiveView())
        view->OnActivateView(activate, view, view);
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_MDIACTIVATE:
    {
        const LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
        const bool activate = reinterpret_cast<HWND>(lParam) == GetSafeHwnd();
        OnMDIActivate(activate ? TRUE : FALSE, FromHandle(reinterpret_cast<HWND>(lParam)),
                      FromHandle(reinterpret_cast<HWND>(wParam)));
        return result;
    }
    case WM_DESTROY:
        m_bToBeDestroyed = TRUE;
        if (CMDIClientWnd* client = GetMDIClient())
            client->OnChildDestroying(this);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    case WM_SETTEXT:
    case WM_SETICON:
    {
        const LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
        // The tabs take the new text or icon on the client's next tab update.
        if (CMDIClientWnd* client = GetMDIClient())
            client->PostMessage(AFX_WM_UPDATE_MDI_TABS);
        return result;
    }
    default:
        break;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}
