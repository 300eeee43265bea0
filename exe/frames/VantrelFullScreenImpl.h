#pragma once
// The program's full-screen mode: the frame grows so that its client area covers the
// work area of its monitor; three preferences decide whether the menu bar and toolbars
// stay and whether the program's docking panes fold to auto-hide. Leaving puts the
// frame back, shows the toolbars again when they were hidden and docks again only the
// panes that entering folded.
#include "CFullScreenImpl.h"
#include "Win32Types.h"

#include <vector>

class CFrameImpl;
class CFrameWnd;

class CVantrelFullScreenImpl : public CFullScreenImpl
{
public:
    explicit CVantrelFullScreenImpl(CFrameImpl* owner);

    // Leaves the mode when it is on, else enters it with the owner's frame.
    void ShowFullScreen();
    void ShowFullScreen(CFrameWnd* frame) override;
    void RestoreState(CFrameWnd* frame) override;
    void UnDockAndHidePanes(CFrameWnd* frame);
    void LoadSettings();

    CFrameImpl* m_pFrameImpl;
    BOOL m_bPanesAutoHidden = FALSE;
    BOOL m_bResizeShowMenu = TRUE;
    BOOL m_bResizeShowToolbar = TRUE;
    BOOL m_bResizeAutoHidePanes = TRUE;

private:
    // The rectangle the full-screen frame's reference covers: its active view, or its
    // client area while tabs stay in view.
    CRect FullScreenReference(CFrameWnd* frame) const;
    void MoveFrameTo(CFrameWnd* frame, const CRect& rect);
    void ScheduleRefit(CFrameWnd* frame);
    void Refit(HWND hWnd);

    CRect m_rectWorkArea;
    CRect m_rectRequested;
    int m_nRefitsLeft = 0;
    // The panes entering folded, by handle: only those are docked again.
    std::vector<HWND> m_vecAutoHidden;
    // The toolbars entering hid, by handle.
    std::vector<HWND> m_vecHiddenBars;
};
