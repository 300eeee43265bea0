#include "VantrelWizPage.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "AppPropertySheet.h"
#include "Bookmarks.h"
#include "BusyGuard.h"
#include "Clock.h"
#include "Cursor.h"
#include "DialogScroller.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "Screen.h"
#include "VantrelCStatic.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelWizSheet.h"
#include "VirtualListCtrl.h"
#include "WindowFont.h"
#include "WindowRouting.h"
#include "WizIds.h"

IMPLEMENT_DYNAMIC(CVantrelWizPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVantrelWizPage, CPropertyPage)
ON_MESSAGE(WM_VANTREL_WIZ_DEFERRED_INIT, OnDeferredInit)
ON_MESSAGE(WM_VANTREL_RUN_SQL_FINISHED, OnRunSQLThreadFinishedMsg)
ON_MESSAGE(WM_VANTREL_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_VANTREL_PROGRESS, OnProgressMsg)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_VANTREL_GET_VIEW_CLASS_NAME, OnGetViewClassNameMsg)
ON_MESSAGE(WM_VANTREL_GET_OWNING_FRAME_HWND, OnGetOwningFrameMsg)
ON_MESSAGE(WM_VANTREL_FORWARD_LINKED, OnForwardLinkedMsg)
ON_MESSAGE(WM_VANTREL_SHEET_VIEW_FIRST_LAYOUT, OnSheetViewFirstLayout)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_CTLCOLOR()
ON_WM_CONTEXTMENU()
ON_BN_CLICKED(ID_MESSAGE_BAR_YES, OnMessageBarYes)
ON_BN_CLICKED(ID_MESSAGE_BAR_NO, OnMessageBarNo)
ON_COMMAND(ID_WIZ_COPY_WINDOW, OnCopyWindow)
ON_COMMAND(ID_COPY_SCREEN, OnCopyScreenCommand)
ON_COMMAND(ID_SAVE_TO_KB, OnSaveToKB)
ON_COMMAND(ID_SHOW_FIND_PANE, OnShowFindPaneCommand)
ON_COMMAND(ID_WIZ_CLOSE_VIEW, OnCloseView)
ON_COMMAND_RANGE(ID_BOOKMARK_FIRST, ID_BOOKMARK_LAST, OnOpenBookmark)
ON_UPDATE_COMMAND_UI(ID_WIZ_COPY_WINDOW, OnUpdateNotBusy)
ON_UPDATE_COMMAND_UI(ID_COPY_SCREEN, OnUpdateNotBusy)
ON_UPDATE_COMMAND_UI(ID_SAVE_TO_KB, OnUpdateSaveToKB)
END_MESSAGE_MAP()

namespace
{
constexpr double kWizLineLeftSteps = 2.1;

// The page's first owner-data list marked busy for a scope, with the wait cursor.
class CWizListBusyScope
{
public:
    explicit CWizListBusyScope(CVirtualListCtrl* pList) : m_hList(pList ? pList->GetSafeHwnd() : nullptr)
    {
        if (!pList)
            return;
        pList->SetBusy(TRUE, FALSE);
        if (platform::IsMainThread())
            m_hPrevious = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    }
    ~CWizListBusyScope()
    {
        if (!m_hList || !IsWindow(m_hList) || !platform::IsMainThread())
            return;
        if (auto* list = dynamic_cast<CVirtualListCtrl*>(CWnd::FromHandle(m_hList)))
            list->SetBusy(FALSE, FALSE);
        if (m_hPrevious)
            SetCursor(m_hPrevious);
    }
    CWizListBusyScope(const CWizListBusyScope&) = delete;
    CWizListBusyScope& operator=(const CWizListBusyScope&) = delete;

private:
    HWND m_hList;
    HCURSOR m_hPrevious = nullptr;
};
} // namespace

CVantrelWizPage::CVantrelWizPage() : CPropertyPage(0), CVantrelResizer(this, 0), m_strSystemType(wiztext::kHalvos)
{
    m_nViewKind = kViewWizardPage;
}

CVantrelWizPage::~CVantrelWizPage()
{
    if (GetSafeHwnd())
        DestroyWindow();
    ReleaseData();
    delete m_pMessageLine;
}

CString CVantrelWizPage::GetPositionName() const
{
    return GetRuntimeClass() ? CString(GetRuntimeClass()->m_lpszClassName) : CString("CVantrelWizPage");
}

CString CVantrelWizPage::GetSystemName()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    return sheet ? sheet->m_strSystemName : CString();
}

CVantrelWizSheet* CVantrelWizPage::GetPropertySheet() const
{
    if (!m_bInitDialogDone)
        return dynamic_cast<CVantrelWizSheet*>(m_pSheet);
    if (!m_hSheet || !IsWindow(m_hSheet))
        return nullptr;
    return dynamic_cast<CVantrelWizSheet*>(CWnd::FromHandle(m_hSheet));
}

void CVantrelWizPage::SetSheet(CVantrelWizSheet* pSheet)
{
    m_pSheet = pSheet;
    m_hSheet = m_bInitDialogDone && pSheet ? pSheet->GetSafeHwnd() : nullptr;
}

void CVantrelWizPage::SetPageTitle(UINT nStringID)
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet || nStringID == 0)
        return;
    CString format;
    format.LoadString(nStringID);
    const bool named = CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 1 && sheet->GetWizData();
    const CString insert = named ? sheet->m_strSystemName : CString();
    m_strPageTitle = format;
    m_strPageTitle.Replace("%s", insert);
    SetPageTitleText(m_strPageTitle);
}

CVantrelRPC* CVantrelWizPage::GetRPCConnection(const CString& strSystem)
{
    if (m_strSystemType != wiztext::kHalvos)
        return nullptr;
    CString error;
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    return CVantrelRPCMgr::GetConnection(strSystem, this, error, thread);
}

CODBCDataManager* CVantrelWizPage::GetDataManager()
{
    return GetValidDataManager();
}

CODBCDataManager* CVantrelWizPage::GetValidDataManager()
{
    return CVantrelWizSheet::ValidDataManager(m_pDataManager);
}

BOOL CVantrelWizPage::IsSQLRunning()
{
    CODBCDataManager* manager = GetValidDataManager();
    return manager && (manager->IsRunning() || manager->m_bFetching.load());
}

BOOL CVantrelWizPage::IsBusy() const
{
    if (CVantrelView::IsBusy())
        return TRUE;
    CODBCDataManager* data = const_cast<CVantrelWizPage*>(this)->GetDataManager();
    return data && data->IsBusy();
}

BOOL CVantrelWizPage::IsSizing() const
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    return sheet ? sheet->IsSizing() : FALSE;
}

BOOL CVantrelWizPage::UpdateControls(BOOL bSave)
{
    return GetSafeHwnd() ? CPropertyPage::UpdateData(bSave) : FALSE;
}

void CVantrelWizPage::GetBookmarkInfo(CString& strTitle, CString& strBookmark)
{
    strTitle = "Wizard Page";
    strBookmark = "type=CVantrelWizPage";
}

void CVantrelWizPage::SetControlsRedraw(BOOL bOn)
{
    SetRedraw(bOn);
    for (const CResizeControl* control : m_vecControls)
        if (CWnd* window = control->m_hCtrlWnd ? CWnd::FromHandle(control->m_hCtrlWnd) : nullptr;
            window && window->IsWindowVisible())
            window->SetRedraw(bOn);
}

// Initialisation.

BOOL CVantrelWizPage::OnInitDialog()
{
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    const BOOL dialog = CPropertyPage::OnInitDialog();
    SetOwnWnd(this);
    if (!dialog || !OnCreateHelper(nullptr, this))
    {
        VANTREL_LOG("Unable to initialize wizard page", LOG_ERROR, "CVantrelWizPage::OnInitDialog");
        m_bInitDialogDone = TRUE;
        return FALSE;
    }
    SetOwnerWnd(this);
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (CVantrelView::IsBusy() || !sheet)
    {
        SetError(wiztext::kInterfaceInUse, 2, 0, 0, FALSE, FALSE);
        VANTREL_LOG(wiztext::kInterfaceInUse, LOG_ERROR, "CVantrelWizPage::OnInitDialog");
        m_bInitDialogDone = TRUE;
        return FALSE;
    }
    {
        CBusyGuard<CVantrelWizPage> busy(this, FALSE);
        BuildChrome();
        UpdateControls(FALSE);
    }
    // The deferred step clears this again before it starts.
    SetBusy(TRUE, FALSE);
    PostMessage(WM_VANTREL_WIZ_DEFERRED_INIT);
    return TRUE;
}

void CVantrelWizPage::BuildChrome()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    CRect window;
    GetWindowRect(&window);
    if (sheet->IsModal())
    {
        m_pScroller = new CDialogScroller(FALSE);
        m_pScroller->Attach(this);
        const CSize range =
            CDialogScroller::OversizeDisplaySize(CSize(window.Width(), window.Height()),
                                                 CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
        if (range.cx > 0)
            m_pScroller->SetDisplaySize(range.cx, range.cy);
    }
    sheet->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    CVantrelFont* font = m_bUseFixedFont ? CVantrelPreferences::GetFixedFont() : GetResizerFont();
    if (font)
    {
        SendFontToWindowTree(this, font);
        SendFontToWindowTree(sheet, font);
    }
    if (m_bmpHeader.LoadBitmap(IDB_WIZ_HEADER))
        if (auto* picture = dynamic_cast<CStatic*>(GetDlgItem(IDC_WIZ_HEADER_BITMAP)))
            picture->SetBitmap(static_cast<HBITMAP>(m_bmpHeader));
    int height = m_nLineHeight;
    int width = kMessageLineReferenceWidth;
    if (auto* main = dynamic_cast<CVantrelResizer*>(GetAppWnd()))
        if (CWnd* reference = main->GetControl(IDC_APP_MESSAGE_LINE_REFERENCE))
        {
            CRect rect;
            reference->GetWindowRect(&rect);
            width = rect.Width();
            height = rect.Height();
        }
    CRect client;
    GetClientRect(&client);
    if (!m_pMessageLine)
        m_pMessageLine = new CVantrelCStatic;
    const int left = static_cast<int>(kWizLineLeftSteps * width);
    if (!m_pMessageLine->GetSafeHwnd() &&
        m_pMessageLine->Create("Static", "", WS_CHILD | SS_LEFT | SS_NOPREFIX,
                               CRect(left, 2, client.Width(), height + 2), this, ID_MESSAGE_BAR))
    {
        m_pMessageLine->SetBkColor(GetSysColor(COLOR_BTNFACE));
        m_pMessageLine->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        m_pMessageLine->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
        SetMessageBar(m_pMessageLine);
    }
    m_nLineHeight = height;
    InitResizer();
    MoveControls(m_nLineHeight);
}

LRESULT CVantrelWizPage::OnDeferredInit(WPARAM, LPARAM)
{
    if (!GetPropertySheet() || !IsWindow(GetSafeHwnd()))
        return 0;
    SetBusy(FALSE, FALSE);
    const HWND self = GetSafeHwnd();
    {
        CBusyGuard<CVantrelWizPage> busy(this, FALSE);
        CWizListBusyScope listBusy(GetFirstListCtrl());
        m_bRefreshPending = TRUE;
        DoInitStart();
        MoveControls(0);
        if (CVantrelWizSheet* sheet = GetPropertySheet())
            sheet->ShowButtons(IsFirstPage(), IsLastPage());
        RepositionControls(TRUE);
        DoInit();
        if (IsWindow(self))
            DoInitEnd();
        if (IsWindow(self) && !KeepMessageOnInit())
            SetError("", 1, 0, 0, FALSE, FALSE);
    }
    return 0;
}

BOOL CVantrelWizPage::DoInitStart()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!GetSafeHwnd())
    {
        VANTREL_LOG("CVantrelWizPage::DoInitStart failed - not a window", LOG_ERROR, "CVantrelWizPage::DoInitStart");
        return TRUE;
    }
    if (!sheet)
    {
        VANTREL_LOG("CVantrelWizPage::DoInitStart failed - pSheet is NULL", LOG_ERROR, "CVantrelWizPage::DoInitStart");
        return TRUE;
    }
    m_nStartTick = GetTickCount64();
    CRect area = sheet->GetPageArea();
    if (!sheet->IsModal() || area.top < kPageTopInset)
        area.top = std::max<LONG>(area.top, kPageTopInset);
    SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    m_nMinWidth = area.Width();
    m_nMinHeight = area.Height();
    SetError(wiztext::kLoading, 2, 0, 0, FALSE, FALSE);
    if (CVirtualListCtrl* list = GetFirstListCtrl())
        list->SetBusy(TRUE, TRUE);
    return TRUE;
}

BOOL CVantrelWizPage::DoInitEnd()
{
    m_bInitDialogDone = TRUE;
    // From here on the sheet is re-found from its handle.
    m_hSheet = m_pSheet ? m_pSheet->GetSafeHwnd() : nullptr;
    RepositionControls(TRUE);
    if (platform::IsMainThread())
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CVantrelWizPage::OnSetActive()
{
    const BOOL result = CPropertyPage::OnSetActive();
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!result || !sheet)
        return result;
    sheet->SetActivatedPage(this);
    if (sheet->GetSafeHwnd() && sheet->IsWindowVisible())
    {
        const CRect area = sheet->GetPageArea();
        SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    }
    sheet->ShowButtons(IsFirstPage(), IsLastPage());
    if (sheet->GetHostingView())
    {
        sheet->PostMessage(WM_VANTREL_WIZ_SYNC_SIZES);
        return result;
    }
    if (sheet->IsModal())
    {
        if (m_bInitDialogDone && CVantrelResizer::IsInitialised())
            sheet->PostMessage(WM_VANTREL_WIZ_SYNC_SIZES);
        if (!m_bErrorShown)
            if (CMainFrameLink* frame = GetMainFrame(); frame && frame->IsFrameReady())
                frame->SetError("Ready", 1, 0, 0, FALSE, FALSE);
        if (platform::IsMainThread())
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    return result;
}

// Navigation.

LRESULT CVantrelWizPage::OnWizardNext()
{
    UpdateControls(TRUE);
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
        return -1;
    if (IsBusy())
    {
        SetError(wiztext::kFinishLoading, 2, 0, 0, FALSE, FALSE);
        return -1;
    }
    ResetMessageBar();
    SetError("", 0, 0, 0, FALSE, FALSE);
    const CRuntimeClass* next = GetNextPage();
    // A step that does not move leaves the history as it was.
    if (!next || !sheet->FindPage(next->m_lpszClassName))
        return 1;
    sheet->PushCurrentPage();
    SaveToWizData();
    sheet->GoToPage(next->m_lpszClassName);
    if (CWnd* view = sheet->GetHostingView())
        view->PostMessage(WM_VANTREL_WIZ_SYNC_SIZES);
    return 1;
}

LRESULT CVantrelWizPage::OnWizardBack()
{
    UpdateControls(TRUE);
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
        return -1;
    ResetMessageBar();
    SetError("", 0, 0, 0, FALSE, FALSE);
    sheet->GoBack();
    if (CWnd* view = sheet->GetHostingView())
        view->PostMessage(WM_VANTREL_WIZ_SYNC_SIZES);
    return 1;
}

BOOL CVantrelWizPage::OnWizardFinish()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (sheet && CPropertyPage::OnWizardFinish())
        return sheet->OnFinish();
    return FALSE;
}

// Refresh.

BOOL CVantrelWizPage::Refresh()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
        return FALSE;
    if (IsReconnectPending())
        if (CODBCDataManager* manager = GetDataManager())
            if (CVantrelAppWndLink* app = GetAppWnd())
                app->Reconnect(manager->m_strSystemName);
    SetError("", 1, 0, 0, FALSE, FALSE);
    RefreshList();
    SetStatusText(CString());
    return TRUE;
}

void CVantrelWizPage::RefreshList()
{
    SetError("", 1, 0, 0, FALSE, FALSE);
    if (CVirtualListCtrl* list = GetFirstListCtrl())
        list->Refresh();
}

BOOL CVantrelWizPage::UpdateFromSheetAndRefresh()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!GetSafeHwnd() || !sheet)
        return FALSE;
    UpdateControls(FALSE);
    sheet->DoRefresh(this);
    ResetFindPane();
    return TRUE;
}

// The end of an SQL run.

LRESULT CVantrelWizPage::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    CMainFrameLink* frame = GetMainFrame();
    if (!m_pDataManager || !frame)
        return -1;
    if (m_pDataManager->m_bResultsToControls)
        UpdateControls(FALSE);
    if (CVirtualListCtrl* list = GetFirstListCtrl(); list && IsWindow(list->GetSafeHwnd()))
        list->SendMessage(WM_VANTREL_RUN_SQL_FINISHED);
    SetStatusText(CString());
    m_pDataManager->m_bRunning.exchange(false);
    const int elapsed = m_nStartTick ? static_cast<int>(GetTickCount64() - m_nStartTick) : 0;
    const CString description = m_pDataManager->m_pDefinition ? m_pDataManager->m_pDefinition->m_strReportDesc : "";
    CString text;
    text.Format("%s - %s SQL finished in %d ms", description.GetString(), "CVantrelWizPage", elapsed);
    if (frame->IsFrameReady())
        frame->SetError(text, 1, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_DEBUG, "CVantrelWizPage::OnRunSQLThreadFinished");
    m_nStartTick = 0;
    return 0;
}

// Closing.

void CVantrelWizPage::CloseSheet()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    const bool running = IsSQLRunning() && !m_pDataManager->IsCanceling();
    if (running || !sheet)
    {
        if (running)
            m_pDataManager->CancelSQL(TRUE);
        SetError(wiztext::kInterfaceInUse, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(wiztext::kInterfaceInUse, LOG_ERROR, "CVantrelWizPage::CloseSheet");
        return;
    }
    CBusyGuard<CVantrelWizPage> busy(this, FALSE);
    SetError("", 1, 0, 0, FALSE, FALSE);
    CWnd* child = sheet->GetMDIChild();
    const HWND childHandle = child ? child->GetSafeHwnd() : nullptr;
    sheet->SaveWindowPosition();
    sheet->EndDialog(5);
    if (!sheet->IsModal())
    {
        if (childHandle && IsWindow(childHandle))
            child->DestroyWindow();
        else if (sheet->GetSafeHwnd())
            sheet->DestroyWindow();
    }
}

void CVantrelWizPage::OnCloseView()
{
    if (IsSQLRunning() && !m_pDataManager->IsCanceling())
    {
        m_pDataManager->CancelSQL(TRUE);
        return;
    }
    if (IsBusy())
        return;
    CWnd* frame = GetParentFrame();
    if (auto* child = dynamic_cast<IVantrelWindow*>(frame); child && child->IsWindowKind(WindowKind::MDIChildWndEx))
        frame->PostMessage(WM_CLOSE);
}

void CVantrelWizPage::ReleaseData()
{
    CAppPropertySheet::CleanupMap(&m_mapSheets);
    delete m_pScroller;
    m_pScroller = nullptr;
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = nullptr;
}

void CVantrelWizPage::OnDestroy()
{
    ReleaseData();
    Default();
}

// Layout.

void CVantrelWizPage::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 15;
    m_grid.m_dListRows = 20;
    CVantrelResizer::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    if (m_pMessageLine && m_pMessageLine->GetSafeHwnd())
        PlaceControl(ID_MESSAGE_BAR, Break(2), row * m_grid.m_dRowFraction, 1, (row + 1) * m_grid.m_dRowFraction,
                     bFirstPass, row, m_pMessageLine);
    m_dCurrentRow = row + 1;
}

void CVantrelWizPage::OnSize(UINT, int, int)
{
    Default();
    if (IsMaximizedList())
        if (CVirtualListCtrl* list = GetFirstListCtrl())
        {
            CRect client;
            GetClientRect(&client);
            list->MoveWindow(client.left, client.top, client.Width(), client.Height(), TRUE);
        }
    if (m_pScroller)
        m_pScroller->OnSize(0, 0, 0);
    if (CVantrelResizer::IsInitialised())
        RepositionControls(TRUE);
}

void CVantrelWizPage::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    InitResizeLayout(FALSE);
    RepositionControls(TRUE);
    if (GetSafeHwnd())
        Invalidate(TRUE);
}
