#pragma once
// The MDI client window ("MDIClient"): the area of an MDI frame whose children are the
// MDI child frames. It keeps the active child and the MDI maximised state and answers
// the WM_MDI* messages in its default processing, so a window that subclasses it (the
// extended client area) keeps that behaviour.
#include "CRect.h"
#include "CWnd.h"

#include <map>
#include <vector>

class CMDIChildWnd;

class CMDIClientWnd : public CWnd
{
    DECLARE_DYNAMIC(CMDIClientWnd)
public:
    CString GetWindowClassName() const override { return "MDIClient"; }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The MDI children, in creation order.
    std::vector<CMDIChildWnd*> GetMDIChildren() const;
    CMDIChildWnd* GetActiveChild() const;
    BOOL IsChildMaximized() const { return m_bMaximized; }

    // Called by the children as they are made and as they go.
    virtual void OnChildCreated(CMDIChildWnd* child);
    virtual void OnChildDestroying(CMDIChildWnd* child);
    // A child taken in earlier was shown or hidden.
    virtual void OnChildShownOrHidden(CMDIChildWnd* /*child*/) {}
    // Lays the children out after a change of size or mode.
    virtual void AdjustLayout();

protected:
    virtual void ActivateChild(CMDIChildWnd* child);
    void MaximizeChild(CMDIChildWnd* child);
    void RestoreChild(CMDIChildWnd* child);
    // The child after (or before) the given one in the order windows are cycled.
    virtual CMDIChildWnd* NextChild(CMDIChildWnd* from, BOOL previous) const;

    HWND m_hWndActive = nullptr;
    BOOL m_bMaximized = FALSE;
    // The normal rectangles of maximised children.
    std::map<HWND, CRect> m_restoreRects;
};
