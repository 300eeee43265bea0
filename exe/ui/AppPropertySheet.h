#pragma once
// The base of the program's property sheets. A sheet of CAppPropertyPage pages runs
// modal over its dimmed main frame, or modeless in a property-sheet view of an MDI
// child. It adds the report pages (SQL, result columns, one record), the refresh cycle
// of a page, the close rules (a running statement is cancelled and the sheet stays),
// the owners' maps of opened sheets, and fits the active page below its tab strip.
#include "CPropertySheet.h"
#include "IHostedSheet.h"
#include "MessageMap.h"
#include "PropertySheetOwner.h"
#include "VantrelResizer.h"
#include "VantrelTabCtrl.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <QtCore/QElapsedTimer>

#include <functional>
#include <vector>

class CAppPropertyPage;
class CODBCDataManager;
class CVantrelReportPageQuickView;
class CVantrelReportPageRecordQuickView;
class CVantrelReportPageSQL;
class CVantrelReportPageSQLColumns;
class CVantrelRPC;
class CVirtualListCtrl;

class CAppPropertySheet : public CPropertySheet,
                          public CVantrelResizer,
                          public CVantrelView,
                          public IVantrelWindow,
                          public IHostedSheet
{
    DECLARE_DYNAMIC(CAppPropertySheet)
public:
    // Start pages above this are template ids, not indexes.
    static constexpr int kStartPageTemplateFloor = 50;

    CAppPropertySheet(const CString& strCaption, CWnd* pParent, CODBCDataManager* pDataManager, int nStartPage,
                      const std::vector<int>* pSelectedRows, const CString& strStartPageTitle, HWND hMainFrame);
    ~CAppPropertySheet() override;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::PropertySheet; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    CString GetSystemName() override { return m_strSystemName; }

    // IHostedSheet
    BOOL IsHostedSQLRunning() override { return IsSQLRunning(); }
    BOOL CancelHostedSQL() override { return CancelRunningSQL(); }
    BOOL IsHostedBusy() const override { return IsBusy(); }
    BOOL IsClosingHost() const override { return m_bClosing; }
    CODBCDataManager* GetHostedDataManager() override;
    CODBCDataManager* GetRunningPageDataManager() override;
    CVirtualListCtrl* GetHostedPageList() override { return GetActivePageList(); }
    void RefreshHostedPage() override { DoRefresh(GetCurrentPage()); }

    virtual BOOL ResetDataManagers(const CString& strSystem);
    // The sheet's part of reconnecting to a system: the data managers are reset when the
    // sheet's is that system's (any case, blanks trimmed); TRUE.
    virtual BOOL Reconnect(const CString& strSystem);
    // The modeless sheets whose windows exist, on the user-interface thread.
    static std::vector<CAppPropertySheet*> GetModelessSheets();
    virtual CVantrelRPC* GetRPCConnection(const CString& strSystem);
    virtual UINT GetHelpTopicID() const;
    // Creates the sheet as a visible child of the hosting view.
    virtual BOOL CreateInView(CWnd* pParent);
    virtual void CloseSheetWindow();
    virtual BOOL RefreshActivePage();
    virtual BOOL DoRefresh(CAppPropertyPage* pPage);
    virtual BOOL IsSQLRunning();
    virtual BOOL IsAnyWorkerRunning();
    virtual BOOL IsCancelPending();
    virtual void RefreshActivePageList();
    virtual void ApplyAndClose();
    virtual LRESULT OnFitActivePage(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);
    virtual void ReleaseReportPages();
    virtual void OnHelp();
    // Builds the page set; the base adds the report pages by the ReportMode preference.
    virtual void AddPages();
    virtual void AddRecordQuickViewPage();

    INT_PTR DoModal() override;
    BOOL Create(CWnd* pParent = nullptr, DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU) override;
    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The resizer's and the view's parts.
    void InitResizeLayout(BOOL bFirstPass) override;
    // The font for the sheet, its tab control and every page, whose controls are laid out again.
    void ApplyFont(CVantrelFont* pFont) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    BOOL IsWaitingForAnswer() const override;
    BOOL IsSizing() const override;
    CString GetCaptionText() override { return m_strCaption; }
    BOOL IsValid() const override { return m_bPagesAdded; }
    // The host's answer when there is one, else whether the sheet is still setting up.
    BOOL IsLoading() const;
    BOOL IsBusy() const override;
    void SetBusy(BOOL bBusy, BOOL bLog) override { CVantrelView::SetBusy(bBusy, bLog); }
    void OnContextMenu(CWnd* pWnd, CPoint point) override;
    // The window of a host view (property-sheet view or child frame) that shows the sheet.
    void SetHostWindow(CWnd* pHost);
    CWnd* GetHostWindow() const;

    int AddPropertyPage(CAppPropertyPage* pPage, UINT nCaptionID, const CString& strTitle);
    // The busy test of the close paths: TRUE when a cancel is under way or was just asked.
    BOOL CancelRunningSQL();
    // Closes every sheet of an owner's map that is still a window, then empties it.
    static void CleanupMap(SheetMap* pMap);
    // Shows the sheet modeless in a view the main frame makes; the map keeps it.
    BOOL OpenPropertySheet(CWnd* pMainFrame, SheetMap* pMap);
    BOOL SaveAllPages();
    BOOL PrepareAllPagesToClose();
    void SetCurrentPage(CAppPropertyPage* pPage);
    CAppPropertyPage* GetCurrentPage() const;
    BOOL SetActivePageIndex(int nIndex);
    // The tab of a page number as callers and bookmarks give it; -1 names the last tab.
    virtual int TabOfPageIndex(int nIndex) const { return nIndex == -1 ? GetPageCount() - 1 : nIndex; }
    void SetTitleWithSystem(const CString& strText);
    void SetGraphPoint(int nSet, int nPoint, BOOL bFlag);
    BOOL ShowRecordQuickView(const std::vector<int>& rows, CODBCDataManager* pManager, CWnd* pList);
    CWnd* GetOwnerWindow() const;
    CString GetOwnerTitle() const;
    void SetOwnerTitle(const CString& strTitle);
    CRect GetPageRect() const;
    CODBCDataManager* GetActivePageDataManager() const;
    CVirtualListCtrl* GetActivePageList() const;
    int GetTabStripHeight() const;
    void FitActivePage();
    BOOL IsModal() const { return m_bModal; }

    BOOL m_bHostedInView = FALSE;
    BOOL m_bInitDone = FALSE;
    BOOL m_bClosing = FALSE;
    BOOL m_bRefreshOnActivate = FALSE;
    BOOL m_bModal = FALSE;
    BOOL m_bGraphFlag = FALSE;
    int m_nGraphSet = -1;
    int m_nGraphPoint = -1;
    int m_nStartPage;
    CString m_strSystemName;
    CString m_strStartPageTitle;
    CODBCDataManager* m_pDataManager;
    // The folder (or other object) whose map keeps the sheet.
    IPropertySheetOwner* m_pOwnerFolder = nullptr;
    CVantrelReportPageRecordQuickView* m_pRecordQuickViewPage = nullptr;
    CVantrelReportPageQuickView* m_pQuickViewPage = nullptr;
    CVantrelReportPageSQL* m_pSQLPage = nullptr;
    CVantrelReportPageSQLColumns* m_pSQLColumnsPage = nullptr;
    CVantrelTabCtrl m_tabCtrl;
    HWND m_hWndParent = nullptr;
    BOOL m_bPagesAdded = FALSE;
    BOOL m_bOwnerManaged = FALSE;
    // The last message kind a page showed.
    int m_nLastMessageKind = -1;
    ULONGLONG m_nStartTick = 0;

protected:
    // For the destructors of sheets whose pages are members: the window goes first (its
    // pages' windows still refer to the page objects), then the pages leave the sheet.
    void DestroyWithMemberPages();
    void OnClose();
    void OnDestroy();
    void PostNcDestroy() override;
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnEnterSizeMove();
    void OnExitSizeMove();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    LRESULT OnFitActivePageMsg(WPARAM wParam, LPARAM lParam) { return OnFitActivePage(wParam, lParam); }
    LRESULT OnRunSQLThreadFinishedMsg(WPARAM wParam, LPARAM lParam) { return OnRunSQLThreadFinished(wParam, lParam); }
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return OnPostedMsgBox(wParam, lParam); }
    LRESULT OnProgressMsg(WPARAM wParam, LPARAM lParam) { return OnProgress(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return OnMessageBarText(wParam, lParam); }
    LRESULT OnGetViewClassNameMsg(WPARAM wParam, LPARAM lParam) { return OnGetViewClassName(wParam, lParam); }
    LRESULT OnGetOwningFrameMsg(WPARAM wParam, LPARAM lParam) { return OnGetOwningFrameHwnd(wParam, lParam); }
    // A failed statement's error position: to the linked SQL view, else freed.
    LRESULT OnForwardLinkedMsg(WPARAM wParam, LPARAM lParam) { return ForwardToLinkedWindow(wParam, lParam); }
    void OnHelpCommand() { OnHelp(); }
    void OnCopyBookmark();
    void OnCopyScreenCommand();
    void OnCopy();
    void OnCopyAsHTML();
    void OnSaveToKB();
    void OnSelectAll();
    void OnSelectVisible();
    void OnViewFullList();
    CString GetPositionName() const override;
    // Ends a modal sheet with the result, or takes a hosted one and its host away.
    void CloseHostedOrModal(int nResult);
    DECLARE_MESSAGE_MAP()

private:
    // The focus is the sheet, the current page or one of the page's registered controls.
    CWnd* FocusedOwnControl() const;
    void SelectInControl(BOOL bVisibleOnly);
    void LeaveOwnerMap();
    void ListModeless(BOOL bListed);

    CString m_strCaption;
    CAppPropertyPage* m_pCurrentPage = nullptr;
    HWND m_hCurrentPage = nullptr;
    CWnd* m_pHostWnd = nullptr;
    HWND m_hHostWnd = nullptr;
    BOOL m_bPostNcDestroyDone = FALSE;
    BOOL m_bStartPageChosen = FALSE;
    // Time since the page was last laid out during a drag.
    QElapsedTimer m_sizingLayoutClock;
    // Lists the modal sheet with its frame once the window exists.
    std::function<void()> m_fnRegisterModal;
};
