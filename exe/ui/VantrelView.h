#pragma once
// The view mixin of the program's windows: it knows the window it belongs to and the
// frames and sibling views around it, each as a pair re-validated before every use,
// and holds the window's busy flag, find state, timing notes and a few texts.
#include "CPoint.h"
#include "CString.h"
#include "VantrelWindow.h"
#include "Win32Types.h"
#include "WndPair.h"

#include <vector>

class CWnd;
class CMainFrameLink;

class CVantrelView
{
public:
    // Kinds of window, as the busy log line names them.
    enum ViewKind
    {
        kViewTable = 1,
        kViewGraph = 5,
        kViewPage = 9,
        kViewWizardPage = 13,
        kViewDialog = 17,
        kViewTreeTable = 21,
        kViewOther = 22
    };

    CVantrelView() = default;
    virtual ~CVantrelView() = default;
    CVantrelView(const CVantrelView&) = delete;
    CVantrelView& operator=(const CVantrelView&) = delete;

    struct CTiming
    {
        CString m_strText;
        ULONGLONG m_nMilliseconds = 0;
    };
    struct CFindHit
    {
        int m_nRow = -1;
        int m_nColumn = -1;
    };

    void SetOwnWnd(CWnd* pWnd);
    // The own window while its handle is still a window, else null.
    CWnd* GetOwnWnd() const;
    // On the user-interface thread, the main application window when the remembered
    // main frame is gone; otherwise the remembered main frame.
    virtual CMainFrameLink* GetMainFrame();
    virtual BOOL IsValid() const;
    virtual BOOL IsBusy() const { return m_bBusy; }
    virtual BOOL IsDataBusy() const { return m_bBusy; }
    // The window's own state query; the views that host a sheet answer whether its layout
    // is under way.
    virtual BOOL IsLayingOut() const { return FALSE; }
    // Sets the flag; with bLog a start of work is logged with the kind of window.
    virtual void SetBusy(BOOL bBusy, BOOL bLog);

    // Handlers of the messages with which worker threads reach the window; the owners
    // route them here from their message maps. Posted records are freed on every path.
    LRESULT OnPostedMsgBox(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessageBarText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetViewClassName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetOwningFrameHwnd(WPARAM wParam, LPARAM lParam);
    LRESULT ForwardToLinkedWindow(WPARAM wParam, LPARAM lParam);
    // The picture of the window (the own one when the handle is not a window) to the
    // clipboard, or with bToFile to the file; FALSE when neither window exists.
    virtual BOOL OnCopyScreen(HWND hWnd, int bToFile, const CString& strFile);

    // The common creation step of every window with the mixin: the own pair, then the
    // frame, dialog or sheet around it. FALSE (logged) when none applies.
    BOOL OnCreateHelper(CWnd* pReserved, CWnd* pWnd);
    // Records an MDI child frame (and the pair of its class) or a main frame.
    BOOL SetFramePointers(CWnd* pFrame);
    void SetMainFramePointer(CWnd* pFrame);
    // The sibling views of the same child frame, from the views' first update.
    void SetViewPointers();
    // The active view's kind, through the main frame to its tab control.
    virtual void NotifyActiveViewKind();

    // Pair setters: a live window (of the class named) sets the pair, anything else
    // clears it.
    void SetListView(CWnd* pWnd);
    void SetVirtualListCtrl(CWnd* pWnd);
    // A failure also clears the list view, virtual list, data view and tree data view.
    void SetListCtrl(CWnd* pWnd);
    void SetGraphCacheView(CWnd* pWnd);
    void SetDataView(CWnd* pWnd);
    void SetTreeDataView(CWnd* pWnd);
    void SetSplitterPaneA(CWnd* pWnd);
    void SetSplitterPaneB(CWnd* pWnd) { m_splitterPaneB.Set(pWnd); }
    void SetGraphView(CWnd* pWnd) { m_graphView.Set(pWnd); }
    void SetLegendView(CWnd* pWnd) { m_legendView.Set(pWnd); }
    void SetSQLView(CWnd* pWnd) { m_sqlView.Set(pWnd); }
    void SetDialog(CWnd* pWnd) { m_dialog.Set(pWnd); }
    void SetPropertySheet(CWnd* pWnd) { m_propertySheet.Set(pWnd); }
    void SetWizardSheet(CWnd* pWnd) { m_wizardSheet.Set(pWnd); }
    void SetFindWindow(CWnd* pWnd) { m_findWnd.Set(pWnd); }

    CWnd* GetSQLView() const { return m_sqlView.Get(); }
    CWnd* GetListView() const { return m_listView.Get(); }
    CWnd* GetVirtualListCtrl() const { return m_virtualListCtrl.Get(); }
    CWnd* GetListCtrl() const { return m_listCtrl.Get(); }
    CWnd* GetGraphCacheView() const { return m_graphCacheView.Get(); }
    CWnd* GetDataView() const { return m_dataView.Get(); }
    CWnd* GetTreeDataView() const { return m_treeDataView.Get(); }
    CWnd* GetGraphView() const { return m_graphView.Get(); }
    CWnd* GetLegendView() const { return m_legendView.Get(); }
    CWnd* GetSplitterPaneA() const { return m_splitterPaneA.Get(); }
    CWnd* GetSplitterPaneB() const { return m_splitterPaneB.Get(); }
    CWnd* GetDialog() const { return m_dialog.Get(); }
    CWnd* GetMDIChild() const { return m_mdiChild.Get(); }
    CWnd* GetMainFrameWnd() const { return m_mainFrame.Get(); }
    // The child frame's pair of its class (ChildWnd … SessionHistoryWnd), null for others.
    CWnd* GetChildFrame(WindowKind kind) const;
    // The owning sheet, null when it is gone or (with a live sheet's mixin) busy.
    CWnd* GetPropertySheet(BOOL bCheckThread = TRUE) const;
    CWnd* GetWizardSheet(BOOL bCheckThread = TRUE) const;
    // The owner-data list: the virtual list control's, else the list view's.
    CWnd* GetListObject(BOOL bCheckThread = TRUE) const;

    // The list's "connecting" state while a connection is made for it.
    virtual void SetListConnecting(BOOL bConnecting);
    BOOL IsListConnecting() const { return m_bListConnecting; }

    // Find state.
    void SetFindIndex(int nIndex);
    int GetFindIndex() const { return m_nFindIndex; }
    virtual void ClearFindState(BOOL bReserved, BOOL bKeepHits);
    // A shown find pane of the frame is cleared and pointed at this window's kind.
    virtual int ResetFindPane();
    // Makes the frame's find pane available, cleared and pointed at this window's kind.
    void AttachFindPane();
    virtual CWnd* GetFindWindow() const { return m_findWnd.Get(); }
    std::vector<CFindHit>& GetFindHits() { return m_vecFindHits; }

    // Texts.
    void SetStatusText(const CString& text) { m_strStatusText = text; }
    virtual CString GetStatusText() const { return m_strStatusText; }
    // The frame's system's program-call and SQL connection texts, two blanks apart.
    virtual CString GetConnectionText();
    virtual UINT GetContextMenuId() const { return 0; }
    virtual void OnContextMenu(CWnd* /*pWnd*/, CPoint /*point*/) {}
    // The view's own menu at a screen point, asked by its frame's caption; the list views
    // show their GetContextMenuId menu. Nothing by default.
    virtual void ShowViewMenu(CWnd* /*pWnd*/, CPoint /*point*/) {}
    void SetNoTabPreview(BOOL bNoTabPreview) { m_bNoTabPreview = bNoTabPreview; }
    // Asks the view's MDI child frame to capture its tab preview, unless the view keeps
    // out of previews.
    virtual void RequestTabPreview(const CString& text);

    // Timing notes while m_nTimingStart is set (the owner sets it when a timed
    // sequence begins); the text lists the notes that took time.
    void AddTiming(const CString& text, BOOL bRestart);
    CString GetTimingText(BOOL bClear);
    const std::vector<CTiming>& GetTimings() const { return m_vecTimings; }

    CString m_strName;
    BOOL m_bBusy = FALSE;
    int m_nViewKind = kViewOther;
    BOOL m_bNoTabPreview = FALSE;
    CString m_strStatusHint;
    CString m_strCaption;
    ULONGLONG m_nLoadStart = 0;
    ULONGLONG m_nTimingStart = 0;

private:
    CWndPair* ChildFramePair(WindowKind kind);
    CWnd* LiveSheet(const CWndPair& pair, BOOL bCheckThread) const;

    CWndPair m_own;
    CWndPair m_mainFrame;
    CWndPair m_mdiChild;
    CWndPair m_dialog;
    CWndPair m_mergedWnd;
    CWndPair m_sessionHistoryWnd;
    CWndPair m_childWnd;
    CWndPair m_sqlChildWnd;
    CWndPair m_graphWnd;
    CWndPair m_csvGraphWnd;
    CWndPair m_splitterChildWnd;
    CWndPair m_graphView;
    CWndPair m_legendView;
    CWndPair m_propertySheet;
    CWndPair m_wizardSheet;
    CWndPair m_sqlView;
    CWndPair m_listView;
    CWndPair m_virtualListCtrl;
    CWndPair m_listCtrl;
    CWndPair m_graphCacheView;
    CWndPair m_dataView;
    CWndPair m_treeDataView;
    CWndPair m_splitterPaneA;
    CWndPair m_splitterPaneB;
    CWndPair m_findWnd;

    int m_nFindStart = -1;
    int m_nFindEnd = -1;
    int m_nFindIndex = -1;
    CString m_strFindText;
    std::vector<CFindHit> m_vecFindHits;
    CString m_strStatusText;
    CString m_strConnectionText;
    std::vector<CTiming> m_vecTimings;
    BOOL m_bListConnecting = FALSE;
};
