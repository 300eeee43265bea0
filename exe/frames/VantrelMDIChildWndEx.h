#pragma once
// The base of every window a main frame shows in its MDI client: the program's caption
// bar inside the window, a thin border of its own, the hidden and maximised states on
// top of MDI's, a close rule that cancels running SQL instead of closing, the placement
// saved under a key, the state text and view kind for the windows manager, and the
// capture of the tab preview.
#include "CMDIChildWndEx.h"
#include "CaptionBarOwner.h"
#include "ChildFrameViews.h"
#include "VantrelCaptionBar.h"
#include "VantrelFrameImpl.h"
#include "VantrelResizer.h"
#include "VantrelWindow.h"
#include "WindowPlacement.h"

class CAppPropertySheet;

// A window title is one line: each line break of a title format, with the blanks around
// it, becomes one blank.
CString OneLineTitle(const CString& title);
class CMainFrame;
class CView;
class CVantrelView;
class IChildFrameView;

class CVantrelMDIChildWndEx : public CMDIChildWndEx,
                              public CVantrelResizer,
                              public IVantrelWindow,
                              public IChildFrameViews,
                              public ICaptionBarOwner
{
    DECLARE_DYNAMIC(CVantrelMDIChildWndEx)
public:
    static constexpr int kDefaultCaptionHeight = 32;
    static constexpr UINT kDefaultIcon = 4698;

    CVantrelMDIChildWndEx();
    ~CVantrelMDIChildWndEx() override;

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::MDIChildWndEx; }
    IErrorLine* GetErrorLine() override { return static_cast<CVantrelResizer*>(this); }
    CWnd* GetChildMainFrame() override;
    // The main frame whose MDI client holds the window, for the routing rules.
    CMainFrameLink* GetOwnerFrame() override;
    CWnd* GetFrameView(FrameViewRole) override { return nullptr; }

    virtual void SetWindowTitle(const char* title);
    // The tree indent the frame passes to all its children; the active view learns of it.
    virtual void SetTreeIndent(int pixels);
    // The frame's report title format changed; graph and SQL windows re-title themselves.
    virtual void ApplyTitleFormat() {}
    // The frame's overview graph title format changed; graph windows of overview graphs
    // re-apply it.
    virtual void ApplyGraphTitleFormat() {}
    // The kind of the window's graph (0 overview, 1 ranking, 2 selection over time); -1
    // for a window without one.
    virtual int GetGraphKind() { return -1; }
    virtual BOOL Reconnect(CString system) = 0;
    virtual CString GetStateText();
    virtual void RefreshViews() {}
    // The preferences sheet's OK has stored new settings; a child re-reads what it keeps.
    virtual void OnPreferencesChanged() {}
    // The class library's first update with the document, then the resizer and the main
    // frame's title.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible) override;
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwStyle, CWnd* pParent, CCreateContext* pContext,
                           const CString& title, int iconId);
    using CMDIChildWndEx::LoadFrame;
    virtual BOOL IsWindowValid() const { return IsWindow(GetSafeHwnd()); }
    virtual BOOL IsBusy();
    virtual void SetBusy(BOOL bBusy, int);
    virtual void SetHeadingType(int kind);
    virtual void ShowViewContextMenu(CWnd* pWnd, int x, int y);
    // The frame's view holding the keyboard focus (or a control inside it); null: none.
    CView* GetFocusedView();
    // The caption bar's right click: the active view's context menu.
    void OnCaptionContextMenu(CWnd* window, POINT screen) override { ShowViewContextMenu(window, screen.x, screen.y); }
    virtual BOOL OwnsView(CView* pView) = 0;
    void RequestTabPreview(const CString& text) override;
    // While the resizer is initialised and the active view hosts a sheet: that view's own
    // state query (laying out); FALSE otherwise.
    virtual BOOL QuerySheetView();
    virtual BOOL LoadWindowPlacement(const CString& key, WINDOWPLACEMENT* placement);
    virtual void SaveWindowPlacement(const CString& key, const WINDOWPLACEMENT* placement);

    CMainFrame* GetMainFrame() const;
    BOOL CancelRunningSQL();
    BOOL IsMDIZoomed() const;
    BOOL IsSQLRunning();
    void Maximize();
    void RestoreMaximizedWindows();
    void Unhide();
    void Hide();
    BOOL CreateCaptionBar();
    // Tab groups show no caption bar in the window.
    void RemoveCaptionBar();
    // Redraw of every view off, or on again with a repaint; FALSE without a view.
    BOOL SetViewsRedraw(BOOL bSuspend);
    void ShowFrame(int nCmdShow);
    CString GetViewInfo(CString& title);
    int GetViewKind();
    BOOL CanCapturePreview();
    void UpdateMainFrameTitle();
    // Whether the active view hosts a property sheet (such windows close first).
    virtual BOOL HostsSheetView() { return FALSE; }
    int GetBorderWidth() const;

    // The sheet the window's view hosts, handed over before the frame is loaded; and the
    // window's part of the frame's HTML or PDF report: its title, then its view's part.
    CAppPropertySheet* m_pSheet = nullptr;
    CWnd* m_pWizSheet = nullptr;
    virtual BOOL GenerateReport(BOOL bFullContent, BOOL bPdf, CString& strMessage, const CString& strBaseName,
                                CString& strHtml);

    BOOL IsWaitingForAnswer() const override;
    // FALSE until InitResizer ran; then a sheet view's own answer, else whether there is
    // an active view.
    BOOL IsInitialised() const override;
    BOOL ResetMessageBar() override;
    // The font for the window and all it holds; the view passes it on to what it hosts.
    void ApplyFont(CVantrelFont* pFont) override;

    int OnCreate(LPCREATESTRUCT create);
    void OnClose();
    void OnDestroy();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnSize(UINT type, int cx, int cy);
    void OnTimer(UINT_PTR) {}
    LRESULT OnNcHitTestMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcCalcSizeMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcActivateMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcPaintMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnMDIActivateMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabPreviewMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefitMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnNudgeMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnBatchedLayoutEnded(WPARAM wParam, LPARAM lParam);
    void OnCloseRequest();
    void OnHideCommand() { Hide(); }
    void OnMaximizeCommand();

    CVantrelFrameImpl m_ImplEx;
    CString m_strPositionKey;
    BOOL m_bHidden = FALSE;
    BOOL m_bMaximized = TRUE;
    CMainFrame* m_pMainFrame = nullptr;
    HWND m_hMainFrame = nullptr;
    int m_nIconId = 0;
    CVantrelMFCCaptionBar m_wndCaptionBar;
    int m_nWindowNumber = -1;
    int m_nCaptionHeight = kDefaultCaptionHeight;
    BOOL m_bNcActive = FALSE;
    BOOL m_bPreviewPending = FALSE;
    int m_nRemaximizeCount = 0;
    BOOL m_bBusy = FALSE;

protected:
    DECLARE_MESSAGE_MAP()
    // The active view's mixin and its frame-facing side; null without them.
    CVantrelView* GetActiveViewMixin();
    IChildFrameView* GetActiveFrameView();
    bool IsTabGroupMode() const;
    // Closes through the class library's frame close.
    void CloseFrame();
    // What follows the first update of the views: the resizer and the main frame's title.
    void CompleteInitialUpdate();
};
