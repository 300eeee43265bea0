#include "CFrameImpl.h"

#include "CException.h"
#include "CFrameWnd.h"
#include "CMFCMenuBar.h"
#include "CMenu.h"
#include "CRect.h"
#include "Screen.h"
#include "WinApp.h"
#include "WindowPlacement.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace
{
constexpr const char* kWorkspaceSection = "Workspace";
constexpr const char* kPlacementEntry = "WindowPlacement";

// Never freed: frame objects that outlive the other statics still leave it.
std::vector<CFrameWnd*>& FrameList()
{
    static auto* frames = new std::vector<CFrameWnd*>;
    return *frames;
}
} // namespace

void CFrameImpl::AddFrame(CFrameWnd* frame)
{
    std::vector<CFrameWnd*>& frames = FrameList();
    if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
        frames.push_back(frame);
}

void CFrameImpl::RemoveFrame(CFrameWnd* frame)
{
    std::vector<CFrameWnd*>& frames = FrameList();
    frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end());
}

const std::vector<CFrameWnd*>& CFrameImpl::GetFrameList()
{
    return FrameList();
}

void CFrameImpl::OnChangeVisualManager()
{
    if (!m_pFrame || !m_pFrame->GetSafeHwnd())
        return;
    m_pFrame->Invalidate(TRUE);
    for (CWnd* child : m_pFrame->GetChildren())
        child->Invalidate(TRUE);
}

void CFrameImpl::SetMenuBar(CMFCMenuBar* menuBar)
{
    if (!menuBar || m_pMenuBar)
        AfxThrowInvalidArgException();
    m_pMenuBar = menuBar;
    if (m_pFrame)
    {
        if (CMenu* menu = m_pFrame->GetMenu())
            m_hDefaultMenu = menu->GetSafeHmenu();
        m_pFrame->SetMenu(nullptr);
    }
    if (menuBar->GetSafeHwnd() && m_hDefaultMenu)
        menuBar->CreateFromMenu(m_hDefaultMenu, TRUE, TRUE);
}

void CFrameImpl::OnCloseFrame()
{
    CWinApp* app = AfxGetApp();
    if (!app || !m_pFrame || !m_pFrame->GetSafeHwnd() || AfxGetMainWnd() != m_pFrame)
        return;
    WINDOWPLACEMENT placement;
    placement.length = sizeof(WINDOWPLACEMENT);
    if (!m_pFrame->GetWindowPlacement(&placement))
        return;
    const RECT& r = placement.rcNormalPosition;
    CString text;
    text.Format("%u,%ld,%ld,%ld,%ld", placement.showCmd, static_cast<long>(r.left), static_cast<long>(r.top),
                static_cast<long>(r.right), static_cast<long>(r.bottom));
    app->WriteProfileString(kWorkspaceSection, kPlacementEntry, text.GetString());
}

BOOL CFrameImpl::RestorePosition(CREATESTRUCT& cs)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return TRUE;
    const QStringList fields = app->GetProfileString(kWorkspaceSection, kPlacementEntry).Q().split(QLatin1Char(','));
    if (fields.size() != 5)
        return TRUE;
    int values[5];
    for (int i = 0; i < 5; ++i)
    {
        bool ok = false;
        values[i] = fields[i].trimmed().toInt(&ok);
        if (!ok)
            return TRUE;
    }
    const CRect rect(values[1], values[2], values[3], values[4]);
    CRect visible;
    const CRect desktop(platform::Screen().Desktop());
    if (rect.Width() <= 0 || rect.Height() <= 0 || !visible.IntersectRect(rect, desktop))
        return TRUE;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    return TRUE;
}
