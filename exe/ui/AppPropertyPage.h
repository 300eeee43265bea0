#pragma once
// The base of the program's property pages: a page of a CAppPropertySheet that behaves
// like the program's dialogs. Its own OK and Cancel buttons and a one-line message bar
// sit in the top row; initialisation is deferred to a posted message; the sheet runs
// its refresh cycle; a load check re-reads a page whose list did not load; keys, find
// colours, a full-list mode and the capture of the page for reports come with it.
#include "CPropertyPage.h"
#include "MessageMap.h"
#include "PropertySheetOwner.h"
#include "VantrelResizer.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <map>
#include <utility>
#include <vector>

class CAppPropertySheet;
class CButton;
class CDialogScroller;
class CODBCDataManager;
class CRichEditCtrl;
class CVantrelCStatic;
class CVantrelQueryDefinition;
class CVantrelRPC;
class CVirtualListCtrl;

class CAppPropertyPage : public CPropertyPage,
                         public CVantrelResizer,
                         public CVantrelView,
                         public IVantrelWindow,
                         public IPropertySheetOwner
{
    DECLARE_DYNAMIC(CAppPropertyPage)
public:
    // View kinds while a control of the page is the find target.
    enum
    {
        kViewPageList = 10,
        kViewPageEdit = 11,
        kViewPageRichEdit = 12
    };
    static constexpr int kButtonWidth = 50;
    static constexpr const char* kLoadingText = "Loading interface, please wait...";

    CAppPropertyPage(CODBCDataManager* pDataManager, UINT nTemplateID, const CString& strSystemName,
                     const CString& strClassName, const CString& strSystemType);
    ~CAppPropertyPage() override;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::PropertyPage; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    CString GetSystemName() override { return m_strSystemName; }
    void RemoveOpenedSheet(HWND hSheet) override { m_mapSheets.erase(hSheet); }

    // The program-call connection of a "Halvos" page's system; null for other types.
    virtual CVantrelRPC* GetRPCConnection(const CString& strSystem);
    // The own data manager while it and its definition carry their signatures.
    virtual CODBCDataManager* GetDataManager();
    virtual UINT GetTemplateID() const { return m_nTemplateID; }
    virtual BOOL SaveChanges();
    // Shows, hides or enables the controls that follow the page's values.
    virtual void RefreshControlStates() {}
    virtual BOOL PrepareToClose() { return TRUE; }
    // The refresh cycle the sheet runs: always all three, in this order.
    virtual BOOL BeginRefresh();
    virtual BOOL Refresh();
    virtual BOOL EndRefresh();
    virtual void AfterRefresh() {}
    // F8: the page's list runs its query again unless the data manager is busy.
    virtual void RefreshList();
    virtual CRichEditCtrl* GetRichEditCtrl() { return nullptr; }
    virtual BOOL HasDataManager() { return GetDataManager() != nullptr; }
    // Esc, Ctrl+W, Ctrl+F4: refused (SQL asked to cancel) while anything runs.
    virtual void CloseSheet();
    virtual BOOL IsSQLRunning();
    virtual BOOL IsWorkerRunning();
    virtual void ClearFindMatches(BOOL bRedraw);
    virtual void OnSaveToKB();
    virtual void SetRedraw(BOOL bOn);
    virtual BOOL UpdateFromSheetAndRefresh();
    virtual BOOL HasRows() { return !m_bListEmpty; }
    // The list's load has ended; true for a page without a list.
    virtual BOOL IsDataLoaded();
    virtual BOOL IsLiveDataPage() { return FALSE; }
    // Captures this page, or every page, into the HTML of a report; the error text says
    // why not.
    virtual BOOL GenerateReportHelper(BOOL bAllPages, BOOL bPDF, CString& strError, const CString& strImagePrefix,
                                      CString& strHTML);
    virtual void AppendReportHTML(CString& /*strHTML*/) {}
    virtual LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnDataReady(WPARAM, LPARAM) { return -1; }
    virtual void ReleaseData();
    virtual BOOL DoInit() { return TRUE; }
    virtual BOOL DoInitStart();
    virtual BOOL DoInitEnd();
    // An error on the page's own line: at once after the initialisation, else when it ends
    // (until then errors go to the main frame's bar only).
    void ShowPageError(const CString& text);
    virtual void ShowFindPane();
    // A name and value row in the page's list; "-1" reads "*NOMAX" unless bNoMax.
    virtual void AddPropertyRow(const CString& strName, CString strValue, BOOL bSkipEmpty, BOOL bNoMax);
    // Data exchange while the page and its sheet exist; TRUE when either is missing.
    virtual BOOL UpdateData(BOOL bSave);
    virtual UINT GetHelpTopicID() const;
    virtual void OnHelp();
    virtual void SyncRadioGroups();
    virtual void UpdateRadioGroups();

    // The resizer's and the view's parts. The layout's grid has m_dPageRows rows.
    void InitResizeLayout(BOOL bFirstPass) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    CString GetCaptionText() override { return m_strTitle; }
    BOOL IsSizing() const override;
    BOOL IsValid() const override { return GetSafeHwnd() != nullptr; }
    BOOL IsBusy() const override;
    BOOL IsDataBusy() const override;
    virtual BOOL IsLoading();
    void SetBusy(BOOL bBusy, BOOL bLog) override { CVantrelView::SetBusy(bBusy, bLog); }
    CString GetStatusText() const override;
    UINT GetContextMenuId() const override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;
    // A session snapshot of the hosting child frame, its suffix "-" and the title.
    void RecordSessionSnapshot(const CString& strSuffix);

    // The owning sheet, re-found from its handle once the page is initialised.
    CAppPropertySheet* GetPropertySheet() const;
    void SetSheet(CAppPropertySheet* pSheet);
    void SetPageTitle(const CString& strTitle);
    BOOL SetReportSQL(const CString& strSQL);
    void AddNameValueRow(const CString& strName, const CString& strValue);
    BOOL CancelIfRunning();
    // The first selected row of the page's list; -1 (with a message) when none or busy.
    int IsBusy_GetSelection();
    void ClearWaitMessage();
    void OnViewFullList();
    void CopyAsHTML();
    // The first list control registered with the page's resizer.
    CVirtualListCtrl* GetPageList() const;
    CWnd* GetMessageBarWnd() const;
    BOOL IsModalSheet() const;

    // The zoom of a captured page in a report, in percent: 65000 over the smaller of
    // its width and 1920, rounded.
    static int CaptureZoom(int nWidth);
    // The HTML of one captured page around its image.
    static CString CaptureHTML(int nZoom, const CString& strDescription, const CString& strImage,
                               const CString& strAppended);
    // The longest wait for a page to end its initialisation during a capture.
    static void SetCaptureWaitLimit(int milliseconds);

    CString m_strSystemName;
    SheetMap m_mapSheets;
    int m_nRadioSel[3] = {-1, -1, -1};
    std::vector<int> m_vecRadioIDs[3];
    CDialogScroller* m_pScroller = nullptr;
    UINT m_nTemplateID;
    BOOL m_bUserRefresh = FALSE;
    int m_nPageIndex = -1;
    CVantrelQueryDefinition* m_pDefinition = nullptr;
    CODBCDataManager* m_pDataManager = nullptr;
    CODBCDataManager* m_pSourceManager = nullptr;
    CVantrelQueryDefinition* m_pSourceDefinition = nullptr;
    CFont* m_pFont = nullptr;
    CString m_strTitle;
    BOOL m_bHasMessage = FALSE;
    CString m_strLastMessage;
    CString m_strErrorAfterInit;
    CButton* m_pOKButton = nullptr;
    CButton* m_pCancelButton = nullptr;
    BOOL m_bInitDone = FALSE;
    CString m_strSystemType;
    BOOL m_bClosing = FALSE;
    BOOL m_bCreateOK = TRUE;
    BOOL m_bCreateCancel = FALSE;
    BOOL m_bLoadCheck = FALSE;
    BOOL m_bListEmpty = FALSE;
    BOOL m_bListReported = FALSE;
    HANDLE m_hWorkerThread = nullptr;
    // The start of the current timed step (initialisation, refresh, SQL run).
    ULONGLONG m_nStartTick = 0;
    // Find matches inside the page: (control id, text position), the current one.
    std::vector<std::pair<int, int>> m_vecFindMatches;
    int m_nCurrentFindMatch = -1;

protected:
    // The rows of the layout's grid (before the resize scale).
    double m_dPageRows = 15;
    // Ends the page's list report: the list lets go of the manager, the manager (which
    // reads its definition while it goes) is deleted, then the definition.
    void ReleaseListReport(CVirtualListCtrl& list);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    LRESULT OnDeferredInit(WPARAM wParam, LPARAM lParam);
    LRESULT OnListRowCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunSQLThreadFinishedMsg(WPARAM wParam, LPARAM lParam) { return OnRunSQLThreadFinished(wParam, lParam); }
    LRESULT OnDataReadyMsg(WPARAM wParam, LPARAM lParam) { return OnDataReady(wParam, lParam); }
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return OnPostedMsgBox(wParam, lParam); }
    LRESULT OnProgressMsg(WPARAM wParam, LPARAM lParam) { return OnProgress(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return OnMessageBarText(wParam, lParam); }
    LRESULT OnGetViewClassNameMsg(WPARAM wParam, LPARAM lParam) { return OnGetViewClassName(wParam, lParam); }
    LRESULT OnGetOwningFrameMsg(WPARAM wParam, LPARAM lParam) { return OnGetOwningFrameHwnd(wParam, lParam); }
    // A failed statement's error position: to the linked SQL view, else freed.
    LRESULT OnForwardLinkedMsg(WPARAM wParam, LPARAM lParam) { return ForwardToLinkedWindow(wParam, lParam); }
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nCode, UINT nPos, CWnd* pBar);
    void OnVScroll(UINT nCode, UINT nPos, CWnd* pBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnContextMenuMsg(CWnd* pWnd, CPoint point) { OnContextMenu(pWnd, point); }
    void OnMessageBarYes() { OnYes(); }
    void OnMessageBarNo() { OnNo(); }
    void OnCancelOrClose();
    void OnCopyScreenCommand() { OnCopyScreen(nullptr, FALSE, CString()); }
    void OnSaveToKBCommand() { OnSaveToKB(); }
    void OnShowFindPaneCommand() { ShowFindPane(); }
    void OnHelpCommand() { OnHelp(); }
    void OnRadio1First() { SelectRadio(0, 0); }
    void OnRadio1Second() { SelectRadio(0, 1); }
    void OnRadio1Third() { SelectRadio(0, 2); }
    void OnRadio1Fourth() { SelectRadio(0, 3); }
    void OnRadio2First() { SelectRadio(1, 0); }
    void OnRadio2Second() { SelectRadio(1, 1); }
    void OnRefreshButton();
    CString GetPositionName() const override;
    DECLARE_MESSAGE_MAP()

private:
    void SelectRadio(int nGroup, int nIndex);
    void ShowLoadingText();
    void ClearLoadingText();
    void LogLoaded();
    void RunLoadCheck();
    void Highlight(int nID);
    void CreatePageButton(CButton*& pButton, const char* text, int nID, const CSize& size, int left);
    BOOL HandleKey(MSG* pMsg);
    // F5: the sheet refreshes the page; F10 resets a data manager without a connection first.
    void OnRefreshKey();
    void OnResetKey();
    BOOL WaitForPageInit(CAppPropertyPage* pPage);

    CVantrelCStatic* m_pMessageBar = nullptr;
    HWND m_hSheet = nullptr;
    int m_nLastClickedID = 0;
    int m_nHighlightID = 0;
    int m_nEndedHighlightID = 0;
};
