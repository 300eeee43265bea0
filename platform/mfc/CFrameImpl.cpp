#include "CFrameImpl.h"

#include "CException.h"
#include "CFrameWnd.h"
#include "CMFCMenuBar.h"
#include "CMenu.h"

#include <algorithm>

namespace
{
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
