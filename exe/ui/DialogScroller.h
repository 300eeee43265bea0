#pragma once
// Lets a dialog or page larger than the desktop scroll: a virtual display size, the
// window's own scroll bars over it, and the content moved as the bars move.
#include "CPoint.h"
#include "CSize.h"
#include "Win32Types.h"

class CScrollBar;
class CWnd;

class CDialogScroller
{
public:
    static constexpr int kLineStep = 60;

    static constexpr int kOversizeMargin = 150;

    explicit CDialogScroller(BOOL bOtherThread = FALSE) : m_bOtherThread(bOtherThread) {}

    // The virtual size of a window that does not fit the desktop with the margin to
    // spare: the window's size plus the margin both ways; (0, 0) when it fits.
    static CSize OversizeDisplaySize(CSize window, CSize desktop);

    void Attach(CWnd* pWnd);
    void Detach();
    // 0 (or less) in a direction: no scrolling that way.
    void SetDisplaySize(int width, int height);
    void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pBar);
    void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar);
    // TRUE when it scrolled.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void UpdateScrollInfo();

    CSize GetPageSize() const { return m_pageSize; }
    CSize GetDisplaySize() const { return m_displaySize; }
    CPoint GetScrollPos() const { return m_scrollPos; }

private:
    CWnd* GetWindow() const;
    void Scroll(int nBar, UINT nCode, int nTrackPos);
    // The new page and position of one direction; how far the content must move.
    int UpdateDirection(int nBar, int nUsable, int nDisplay, LONG& nPage, LONG& nPos);
    void ScrollContent(int dx, int dy);

    CWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
    BOOL m_bOtherThread;
    CSize m_pageSize{0, 0};
    CSize m_displaySize{0, 0};
    CPoint m_scrollPos{0, 0};
};
