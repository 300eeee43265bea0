#pragma once
// The base of every collection wizard: a wizard-mode property sheet whose pages are kept
// under their run-time class names. Each page names its successor; the sheet activates
// it and keeps the pages it left on a history, so Back returns along the path taken.
// Hosted, the sheet is a captionless child of a view with its buttons in a band at the
// top and deletes itself with its window; modal, it keeps the buttons at the lower right,
// becomes resizable and the caller owns it.
#include "CPropertySheet.h"
#include "IHostedSheet.h"
#include "MessageMap.h"
#include "VantrelResizer.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <deque>
#include <map>

class CODBCDataManager;
class CRuntimeClass;
class CVantrelCStatic;
class CVantrelRPC;
class CVantrelWizData;
class CVantrelWizPage;
class CVirtualListCtrl;

// The pages left by Next, newest at the head.
class CStack
{
public:
    void AddHead(CVantrelWizPage* pPage) { m_pages.push_front(pPage); }
    CVantrelWizPage* RemoveHead();
    CVantrelWizPage* GetHead() const { return m_pages.empty() ? nullptr : m_pages.front(); }
    BOOL IsEmpty() const { return m_pages.empty(); }
    int GetCount() const { return static_cast<int>(m_pages.size()); }
    void RemoveAll() { m_pages.clear(); }

private:
    std::deque<CVantrelWizPage*> m_pages;
};

class CVantrelWizSheet : public CPropertySheet,
                         public CVantrelResizer,
                         public CVantrelView,
                         public IVantrelWindow,
                         public IHostedSheet
{
    DECLARE_DYNAMIC(CVantrelWizSheet)
public:
    static constexpr int kHeaderLeft = 300;
    static constexpr int kHeaderHeight = 30;
    static constexpr int kButtonGap = 10;

    // A non-null pModal marks a wizard run modal from another wizard.
    CVantrelWizSheet(UINT nCaptionID, CWnd* pParent, const CString& strSystem, const CString& strTitle,
                     const void* pModal);
    ~CVantrelWizSheet() override;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::WizardSheet; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    CString GetSystemName() override { return m_strSystemName; }

    // IHostedSheet
    BOOL IsHostedSQLRunning() override { return IsSQLRunning(); }
    BOOL CancelHostedSQL() override { return CancelRunningSQL(); }
    BOOL IsHostedBusy() const override { return IsBusy(); }
    BOOL IsClosingHost() const override { return FALSE; }
    CODBCDataManager* GetHostedDataManager() override;
    CODBCDataManager* GetRunningPageDataManager() override;
    CVirtualListCtrl* GetHostedPageList() override { return GetActiveListCtrl(); }
    void RefreshHostedPage() override { RefreshActivePage(); }

    BOOL Create(CWnd* pParent = nullptr, DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL OnFinish();
    virtual BOOL OnCancelSheet();
    virtual int CheckHost();
    virtual BOOL RefreshActivePage();
    virtual BOOL DoRefresh(CVantrelWizPage* pPage);
    virtual BOOL RefreshActiveList();
    virtual CODBCDataManager* GetDataManager();
    // The sheet's data manager only while it and its query definition carry their signatures.
    virtual CODBCDataManager* GetValidDataManager();
    // The manager when it and its query definition carry their signatures, else null.
    static CODBCDataManager* ValidDataManager(CODBCDataManager* manager);
    virtual BOOL IsSQLRunning();
    virtual BOOL IsCancelling();
    void GetBookmarkInfo(CString& strTitle, CString& strBookmark) override;
    virtual LRESULT OnSyncSizes(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);
    virtual void AddPages() = 0;

    // Pages and navigation.
    void AddWizardPage(CVantrelWizPage* pPage, UINT nTemplateID);
    CVantrelWizPage* FindPage(const CString& strClassName) const;
    void GoToPage(const CString& strClassName);
    void PushCurrentPage();
    void GoBack();
    void SetActivatedPage(CVantrelWizPage* pPage);
    CVantrelWizPage* GetActivatedPage() const;
    void ActivatePage(CVantrelWizPage* pPage);
    CVantrelWizPage* GetCurrentPage() const;
    CODBCDataManager* GetActiveDataManager();
    CVirtualListCtrl* GetActiveListCtrl();
    CString GetTitleText() const;
    CVantrelRPC* GetRPCConnection();
    CVantrelWizData* GetWizData() const { return m_pWizData; }
    void ShowButtons(BOOL bFirst, BOOL bLast);
    // The end of the wizard by Finish or Cancel: SQL still running is cancelled instead and
    // the wizard stays, as it does while busy. Modal, its dialog ends; hosted, it hides, the
    // window that opened it gets the focus back and the hosting window goes.
    BOOL CloseWizard(BOOL bFinish);
    // TRUE when anything was asked to cancel, or a cancel is already under way.
    BOOL CancelRunningSQL();
    BOOL IsModal() const { return m_bModal; }
    const CStack& GetHistory() const { return m_history; }
    const std::map<CString, CVantrelWizPage*>& GetPageMap() const { return m_mapPages; }
    // The hosting view when it is a wizard sheet view, else null.
    CWnd* GetHostingView() const;
    // The text of a status-bar pane (100, 33828, 33829, 235) a hosting view routes here.
    CString GetStatusPaneText(UINT nPaneID);
    // The page's area: below the band of a hosted sheet, above the buttons of a modal one.
    CRect GetPageArea() const;
    CRect GetSizeGripRect() const { return m_rectSizeGrip; }

    // The resizer's and the view's parts.
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    void ApplyFont(CVantrelFont* pFont) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL IsSizing() const override;
    BOOL IsInitialised() const override;
    BOOL IsWaitingForAnswer() const override;
    BOOL ResetMessageBar() override;
    CString GetCaptionText() override { return m_strTitle; }
    BOOL IsValid() const override { return GetSafeHwnd() != nullptr; }
    void OnContextMenu(CWnd* pWnd, CPoint point) override;
    void RequestTabPreview(const CString& text) override;

    CString m_strSystemName;
    CVantrelWizData* m_pWizData = nullptr;
    int m_nHostRelease = 0;
    CRect m_rectPage;
    CRect m_rectInitialClient;
    CODBCDataManager* m_pDataManager = nullptr;
    BOOL m_bFixedSize = FALSE;
    BOOL m_bModal = FALSE;
    int m_nHeaderLeft = kHeaderLeft;
    int m_nHeaderHeight = kHeaderHeight;
    CString m_strTitle;
    BOOL m_bInitialised = FALSE;
    ULONGLONG m_nStartTick = 0;

protected:
    void OnClose();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnEnterSizeMove();
    void OnExitSizeMove();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    void PostNcDestroy() override;
    CString GetPositionName() const override;
    void OnCancelCommand() { OnCancelSheet(); }
    LRESULT OnSyncSizesMsg(WPARAM wParam, LPARAM lParam) { return OnSyncSizes(wParam, lParam); }
    LRESULT OnRunSQLThreadFinishedMsg(WPARAM wParam, LPARAM lParam) { return OnRunSQLThreadFinished(wParam, lParam); }
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return OnPostedMsgBox(wParam, lParam); }
    LRESULT OnProgressMsg(WPARAM wParam, LPARAM lParam) { return OnProgress(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return OnMessageBarText(wParam, lParam); }
    LRESULT OnGetViewClassNameMsg(WPARAM wParam, LPARAM lParam) { return OnGetViewClassName(wParam, lParam); }
    LRESULT OnGetOwningFrameMsg(WPARAM wParam, LPARAM lParam) { return OnGetOwningFrameHwnd(wParam, lParam); }
    // A failed statement's error position: to the linked SQL view, else freed.
    LRESULT OnForwardLinkedMsg(WPARAM wParam, LPARAM lParam) { return ForwardToLinkedWindow(wParam, lParam); }
    void OnContextMenuMsg(CWnd* pWnd, CPoint point) { OnContextMenu(pWnd, point); }
    DECLARE_MESSAGE_MAP()

private:
    void LayOutHostedBand(BOOL bOverrideFont);
    void LayOutModalButtons(BOOL bOverrideFont);
    void PlacePage(CVantrelWizPage* pPage, BOOL bWholeClient);
    void SetTitleStaticText(CVantrelWizPage* pPage);

    std::map<CString, CVantrelWizPage*> m_mapPages;
    CStack m_history;
    CVantrelWizPage* m_pCurrentPage = nullptr;
    HWND m_hCurrentPage = nullptr;
    CVantrelWizPage* m_pActivatedPage = nullptr;
    HWND m_hActivatedPage = nullptr;
    CVantrelCStatic* m_pTitleStatic = nullptr;
    HWND m_hTitleStatic = nullptr;
    CVantrelCStatic* m_pMessageBar = nullptr;
    CWnd* m_pParentWndOfWizard = nullptr;
    HWND m_hParentWndOfWizard = nullptr;
    CRect m_rectSizeGrip;
    BOOL m_bPostNcDestroyDone = FALSE;
    BOOL m_bInSizeMove = FALSE;
};
