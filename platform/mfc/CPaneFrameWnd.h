#pragma once
// The frame of a floating pane: a tool window owned by the pane's dock frame, with the
// pane filling it. Closing it asks the dock frame first (an extended MDI frame's
// OnCloseMiniFrame); when the frame lets it, the pane is hidden with it. It destroys
// itself once its pane has left it (docked back or destroyed).
#include "CWnd.h"

class CDockablePane;
class CFrameWnd;

class CPaneFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CPaneFrameWnd)
public:
    // A shown or hidden frame that puts the pane at the screen rectangle; null when it
    // cannot be made. The frame deletes itself with its window.
    static CPaneFrameWnd* CreateFor(CDockablePane* pane, CFrameWnd* dockFrame, const CRect& rect, bool show);

    CFrameWnd* GetDockSiteFrameWnd() const;
    // The pane in the frame, null once it has left.
    CDockablePane* GetPane() const;
    // Moves and sizes the frame so that its pane covers the screen rectangle.
    void SetPaneRect(const CRect& rect);
    // The pane is leaving: the frame goes too, once the current message is done.
    void RemovePane(CDockablePane* pane);

    void OnClose();
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnCheckEmpty(WPARAM, LPARAM);

    // Posted to itself when its pane leaves.
    static constexpr UINT kCheckEmptyMessage = 0xC111;

protected:
    DECLARE_MESSAGE_MAP()

private:
    HWND m_hWndDockFrame = nullptr;
    HWND m_hWndPane = nullptr;
};
