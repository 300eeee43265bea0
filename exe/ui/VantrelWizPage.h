#pragma once
// The base of every wizard page: a page of a CVantrelWizSheet that names the page after
// it, initialises itself after a posted message with a loading text, refuses to move on
// while busy, and offers its message line, keys, highlights, copies, report capture and
// definition lists to the concrete pages.
#include "CBitmap.h"
#include "CPropertyPage.h"
#include "MessageMap.h"
#include "PropertySheetOwner.h"
#include "VantrelResizer.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <map>
#include <utility>
#include <vector>

class CCmdUI;
class CComboBox;
class CDialogScroller;
class CODBCDataManager;
class CRuntimeClass;
class CVantrelCStatic;
class CVantrelQueryDefinition;
class CVantrelRPC;
class CVantrelWizSheet;
class CVirtualListCtrl;

class CVantrelWizPage : public CPropertyPage,
                        public CVantrelResizer,
                        public CVantrelView,
                        public IVantrelWindow,
                        public IPropertySheetOwner
{
    DECLARE_DYNAMIC(CVantrelWizPage)
public:
    // View kinds while a control of the page is the find window.
    enum
    {
        kViewWizList = 14,
        kViewWizEdit = 15,
        kViewWizRichEdit = 16
    };
    // The reference width of the message line's left edge, in steps of 2.1.
    static constexpr int kMessageLineReferenceWidth = 50;
    static constexpr int kPageTopInset = 6;

    CVantrelWizPage();
    ~CVantrelWizPage() override;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::WizardPage; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    void RemoveOpenedSheet(HWND hSheet) override { m_mapSheets.erase(hSheet); }

    virtual UINT GetTemplateID() const { return m_nTemplateID; }
    virtual void AppendReportHTML(CString& /*strHTML*/) {}
    virtual CVantrelRPC* GetRPCConnection(const CString& strSystem);
    virtual BOOL SaveControls() { return UpdateControls(TRUE); }
    virtual BOOL Refresh();
    virtual BOOL LoadControls()
    {
        UpdateControls(FALSE);
        return FALSE;
    }
    virtual void RefreshList();
    virtual CODBCDataManager* GetDataManager();
    // The page's data manager only while it and its query definition carry their
    // signatures; null for one freed or never made.
    virtual CODBCDataManager* GetValidDataManager();
    virtual BOOL HasValidDataManager() { return GetValidDataManager() != nullptr; }
    CString GetTitleText() const { return m_strPageTitle; }
    virtual void ShowFindPane();
    virtual UINT GetTitleID() const { return 0; }
    virtual void SaveToWizData() {}
    virtual const CRuntimeClass* GetNextPage() = 0;
    virtual BOOL KeepMessageOnInit() const { return FALSE; }
    virtual BOOL IsLastPage() const { return FALSE; }
    virtual BOOL IsFirstPage() const { return FALSE; }
    virtual BOOL IsSQLRunning();
    virtual BOOL HasDataManager() { return GetDataManager() != nullptr; }
    virtual void ClearFindMarks(BOOL bRedraw);
    void GetBookmarkInfo(CString& strTitle, CString& strBookmark) override;
    virtual void SetControlsRedraw(BOOL bOn);
    virtual BOOL UpdateFromSheetAndRefresh();
    virtual BOOL GenerateReportHelper(BOOL bFullContent, BOOL bPdf, CString& strMessage, const CString& strBaseName,
                                      CString& strHTML);
    virtual LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);
    virtual void ReleaseData();
    virtual int GetResourceNumber() const { return 0; }
    virtual BOOL DoInit() { return TRUE; }
    virtual BOOL DoInitStart();
    virtual BOOL DoInitEnd();
    virtual BOOL UpdateControls(BOOL bSave);
    // The page's owner-data list; concrete pages with one return it.
    virtual CVirtualListCtrl* GetFirstListCtrl() const { return nullptr; }

    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnSetActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The resizer's and the view's parts.
    void InitResizeLayout(BOOL bFirstPass) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    void ApplyFont(CVantrelFont* pFont) override;
    BOOL IsSizing() const override;
    BOOL IsBusy() const override;
    BOOL IsValid() const override { return GetSafeHwnd() != nullptr; }
    CString GetCaptionText() override { return m_strPageTitle; }
    void SetBusy(BOOL bBusy, BOOL bLog) override { CVantrelView::SetBusy(bBusy, bLog); }
    UINT GetContextMenuId() const override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;
    CString GetSystemName() override;
    // A hosted page's tab preview and session-history entry carry its title.
    void RequestTabPreview(const CString& text) override;

    // The owning sheet: the plain pointer until the page is initialised, afterwards
    // re-found from its handle, so a destroyed sheet reads null.
    CVantrelWizSheet* GetPropertySheet() const;
    void SetSheet(CVantrelWizSheet* pSheet);
    void SetPageTitle(UINT nStringID);
    // Esc, Ctrl+W, Ctrl+F4.
    void CloseSheet();
    // A bookmark of the page's menu: it opens as the frame's bookmark command does.
    void OnOpenBookmark(UINT nID);
    void OnCopyWindow();
    void OnSaveToKB();
    void OnCloseView();
    void FillDefinitionCombo(const CString& strComponent, CComboBox& combo);
    BOOL SetDefinitionSQL(const CString& strSQL);
    static void RestoreAndBringToTop(CWnd* pWnd);
    // The background a message of the kind is drawn on; the empty text has the window colour.
    static COLORREF MessageLineColor(int nKind, BOOL bEmptyText);
    // The longest wait for a page to initialise during a full-content capture.
    static void SetCaptureWaitLimit(int milliseconds);
    CWnd* GetMessageLine() const { return GetMessageBar(); }
    // The last backgrounds painting gave a control, oldest first (CLR_INVALID: the
    // library's own); tests read what painting used.
    std::vector<COLORREF> GetControlBackgrounds(int nID) const;

    CVantrelQueryDefinition* m_pDefinition = nullptr;
    CODBCDataManager* m_pDataManager = nullptr;
    CString m_strSystemType;
    CBitmap m_bmpHeader;
    CString m_strPageTitle;
    BOOL m_bRefreshPending = FALSE;
    BOOL m_bInitDialogDone = FALSE;
    BOOL m_bErrorShown = FALSE;
    CDialogScroller* m_pScroller = nullptr;
    UINT m_nTemplateID = 0;
    SheetMap m_mapSheets;
    int m_nPreviousErrorCode = 0;
    int m_nLastClickedID = -1;
    // Find hits inside the page: (control id, text position), and the current one.
    std::vector<std::pair<int, int>> m_vecFindHits;
    int m_nCurrentFindHit = -1;
    CString m_strFindText;
    ULONGLONG m_nStartTick = 0;

protected:
    BOOL OnInitDialog() override;
    LRESULT OnDeferredInit(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunSQLThreadFinishedMsg(WPARAM wParam, LPARAM lParam) { return OnRunSQLThreadFinished(wParam, lParam); }
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return OnPostedMsgBox(wParam, lParam); }
    LRESULT OnProgressMsg(WPARAM wParam, LPARAM lParam) { return OnProgress(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return OnMessageBarText(wParam, lParam); }
    LRESULT OnGetViewClassNameMsg(WPARAM wParam, LPARAM lParam) { return OnGetViewClassName(wParam, lParam); }
    LRESULT OnGetOwningFrameMsg(WPARAM wParam, LPARAM lParam) { return OnGetOwningFrameHwnd(wParam, lParam); }
    // A failed statement's error position: to the linked SQL view, else freed.
    LRESULT OnForwardLinkedMsg(WPARAM wParam, LPARAM lParam) { return ForwardToLinkedWindow(wParam, lParam); }
    LRESULT OnSheetViewFirstLayout(WPARAM, LPARAM) { return 0; }
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnContextMenuMsg(CWnd* pWnd, CPoint point) { OnContextMenu(pWnd, point); }
    void OnMessageBarYes() { OnYes(); }
    void OnMessageBarNo() { OnNo(); }
    void OnCopyScreenCommand() { OnCopyScreen(nullptr, FALSE, CString()); }
    void OnShowFindPaneCommand() { ShowFindPane(); }
    void OnUpdateNotBusy(CCmdUI* pCmdUI);
    void OnUpdateSaveToKB(CCmdUI* pCmdUI);
    CString GetPositionName() const override;
    DECLARE_MESSAGE_MAP()

private:
    BOOL HandleKey(MSG* pMsg);
    // F5: the page refreshes unless it is busy; F9: its first list fills the page or goes back.
    void OnRefreshKey();
    void OnFullListKey();
    void BuildChrome();
    // Focuses and repaints the control named by a message, outside painting.
    void ApplyErrorHighlight(int nCode);
    void ApplyFindSelection();

    CVantrelCStatic* m_pMessageLine = nullptr;
    HWND m_hSheet = nullptr;
    std::map<int, std::vector<COLORREF>> m_mapPaintedBackground;
};
