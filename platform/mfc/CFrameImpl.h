#pragma once
// What the extended frames delegate: the menu bar (taken once; a second SetMenuBar is
// the invalid-argument error), the default menu it restores, full-screen mode through a
// replaceable manager, the frame's docking manager and border, and the program's list of
// extended frames, which a change of visual manager repaints.
#include "CFullScreenImpl.h"
#include "Win32Types.h"
#include "WindowStyles.h"

#include <vector>

class CDockingManager;
class CFrameWnd;
class CMFCMenuBar;

class CFrameImpl
{
public:
    explicit CFrameImpl(CFrameWnd* frame) : m_pFrame(frame), m_FullScreenMgr(this) {}
    // A frame leaves the list with its implementation object.
    virtual ~CFrameImpl() { RemoveFrame(m_pFrame); }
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

    void SetDockingManager(CDockingManager* manager) { m_pDockManager = manager; }
    CDockingManager* GetDockingManager() const { return m_pDockManager; }
    // Whether the frame was created with WS_BORDER.
    void SetHasBorder(bool border) { m_bHasBorder = border; }
    bool HasBorder() const { return m_bHasBorder; }

    // The frames of the program, in the order they were added; each at most once.
    static void AddFrame(CFrameWnd* frame);
    static void RemoveFrame(CFrameWnd* frame);
    static const std::vector<CFrameWnd*>& GetFrameList();
    // Repaints the frame and its bars in the current visual manager's look.
    void OnChangeVisualManager();

    // The application's main frame keeps its normal rectangle in the profile when it
    // closes ("Workspace", "WindowPlacement"); a frame made later starts there.
    void OnCloseFrame();
    // Puts the saved rectangle into the creation parameters when it lies on the desktop;
    // TRUE either way.
    BOOL RestorePosition(CREATESTRUCT& cs);

    CFrameWnd* m_pFrame;
    CMFCMenuBar* m_pMenuBar = nullptr;
    HMENU m_hDefaultMenu = nullptr;

private:
    CDockingManager* m_pDockManager = nullptr;
    bool m_bHasBorder = false;
    CFullScreenImpl m_FullScreenMgr;
    CFullScreenImpl* m_pFullScreenMgr = &m_FullScreenMgr;
};
