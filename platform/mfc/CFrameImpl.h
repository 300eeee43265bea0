#pragma once
// What the extended frames delegate: the menu bar (taken once; a second SetMenuBar is
// the invalid-argument error), the default menu it restores, and full-screen mode
// through a replaceable manager.
#include "CFullScreenImpl.h"
#include "Win32Types.h"

class CFrameWnd;
class CMFCMenuBar;

class CFrameImpl
{
public:
    explicit CFrameImpl(CFrameWnd* frame) : m_pFrame(frame), m_FullScreenMgr(this) {}
    virtual ~CFrameImpl() = default;
    CFrameImpl(const CFrameImpl&) = delete;
    CFrameImpl& operator=(const CFrameImpl&) = delete;

    // The frame's menu becomes the bar's default menu and leaves the frame window.
    virtual void SetMenuBar(CMFCMenuBar* menuBar);
    CMFCMenuBar* GetMenuBar() const { return m_pMenuBar; }
    HMENU GetDefaultMenu() const { return m_hDefaultMenu; }
    void SetDefaultMenu(HMENU menu) { m_hDefaultMenu = menu; }
    CFrameWnd* GetFrame() const { return m_pFrame; }

    CFullScreenImpl& GetFullScreenManager() { return *m_pFullScreenMgr; }
    // The manager stays with the caller; null goes back to the object's own.
    void SetFullScreenManager(CFullScreenImpl* manager) { m_pFullScreenMgr = manager ? manager : &m_FullScreenMgr; }
    BOOL IsFullScreen() const { return m_pFullScreenMgr->IsFullScreen(); }

    CFrameWnd* m_pFrame;
    CMFCMenuBar* m_pMenuBar = nullptr;
    HMENU m_hDefaultMenu = nullptr;

private:
    CFullScreenImpl m_FullScreenMgr;
    CFullScreenImpl* m_pFullScreenMgr = &m_FullScreenMgr;
};
