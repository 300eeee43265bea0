#pragma once
// Full-screen mode of a frame: the flag, the frame's rectangle before it and the
// rectangle it takes; the mode's command id is -1 until the frame sets it. The frame
// implementation's manager is replaceable (CFrameImpl::SetFullScreenManager).
#include "CRect.h"

class CFrameImpl;
class CFrameWnd;
struct MINMAXINFO;

class CFullScreenImpl
{
public:
    explicit CFullScreenImpl(CFrameImpl* impl) : m_pImpl(impl) {}
    virtual ~CFullScreenImpl() = default;

    // Grows the frame so that its client area covers the work area of its monitor.
    virtual void ShowFullScreen(CFrameWnd* frame);
    virtual void RestoreState(CFrameWnd* frame);
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);
    BOOL IsFullScreen() const { return m_bFullScreen; }
    void SetFullScreenID(UINT id) { m_uiFullScreenID = id; }
    UINT GetFullScreenID() const { return m_uiFullScreenID; }
    void EnableMainMenu(BOOL show) { m_bShowMenu = show; }
    void EnableTabsArea(BOOL show) { m_bTabsArea = show; }

    CFrameImpl* m_pImpl;
    BOOL m_bFullScreen = FALSE;
    CRect m_rectFullScreenWindow;
    CRect m_rectFramePrev;
    UINT m_uiFullScreenID = static_cast<UINT>(-1);
    BOOL m_bShowMenu = TRUE;
    BOOL m_bTabsArea = TRUE;
};
