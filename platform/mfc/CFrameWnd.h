#pragma once
// A frame window: holds views and routes commands to the active view (which passes
// them on to its document) first, then to itself, then to the application.
#include "CWnd.h"

class CView;
class CDocument;

// The id of a frame's first view.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CString GetWindowClassName() const override { return "AfxFrameOrView"; }
    BOOL IsFrameWnd() const override { return TRUE; }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    CView* GetActiveView() const;
    void SetActiveView(CView* view, BOOL notify = TRUE);
    CDocument* GetActiveDocument() const;
    virtual void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    // Frames are created on the heap and delete themselves with their window.
    void PostNcDestroy() override;

    // Runs the update handlers of the frame's toolbars and status bars; the frame's idle
    // timer calls it.
    virtual void OnIdleUpdateCmdUI();
    BOOL LoadAccelTable(UINT id);
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    static constexpr UINT_PTR kIdleUpdateTimer = 0xEF00;
    static constexpr UINT kIdleUpdatePeriod = 250;

    // Greys the menu items of commands without a handler (on by default).
    BOOL m_bAutoMenuEnable = TRUE;
    BOOL m_bDeleteWithWindow = FALSE;

protected:
    void OnWidgetCreated() override;
    HWND m_hViewActive = nullptr;
    HACCEL m_hAccelTable = nullptr;
};
