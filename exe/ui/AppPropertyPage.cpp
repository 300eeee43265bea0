#include "AppPropertyPage.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "Clock.h"
#include "Cursor.h"
#include "DialogScroller.h"
#include "DocumentOpener.h"
#include "DrawingObjects.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "PropertySheetFrame.h"
#include "Screen.h"
#include "SheetIds.h"
#include "ThreadHelpers.h"
#include "VantrelCStatic.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VirtualListCtrl.h"
#include "WindowFont.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CAppPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CAppPropertyPage, CPropertyPage)
ON_MESSAGE(WM_VANTREL_DEFERRED_INIT, OnDeferredInit)
ON_MESSAGE(WM_VANTREL_LIST_ROW_COUNT, OnListRowCount)
ON_MESSAGE(WM_VANTREL_RUN_SQL_FINISHED, OnRunSQLThreadFinishedMsg)
ON_MESSAGE(WM_VANTREL_DATA_READY, OnDataReadyMsg)
ON_MESSAGE(WM_VANTREL_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_VANTREL_PROGRESS, OnProgressMsg)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_VANTREL_GET_VIEW_CLASS_NAME, OnGetViewClassNameMsg)
ON_MESSAGE(WM_VANTREL_GET_OWNING_FRAME_HWND, OnGetOwningFrameMsg)
ON_MESSAGE(WM_VANTREL_FORWARD_LINKED, OnForwardLinkedMsg)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_CTLCOLOR()
ON_WM_CONTEXTMENU()
ON_BN_CLICKED(ID_MESSAGE_BAR_YES, OnMessageBarYes)
ON_BN_CLICKED(ID_MESSAGE_BAR_NO, OnMessageBarNo)
ON_COMMAND(ID_CANCEL_OR_CLOSE, OnCancelOrClose)
ON_COMMAND(ID_COPY_SCREEN, OnCopyScreenCommand)
ON_COMMAND(ID_SAVE_TO_KB, OnSaveToKBCommand)
ON_COMMAND(ID_SHOW_FIND_PANE, OnShowFindPaneCommand)
ON_COMMAND(ID_VANTREL_HELP, OnHelpCommand)
ON_BN_CLICKED(ID_PAGE_REFRESH, OnRefreshButton)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kPageSystemTypeHalvos = "Halvos";
constexpr const char* kInterfaceInUse = "Interface already in use.";
// Where the message bar starts, in button widths.
constexpr double kBarOffsetButtons = 2.1;
// The page's top below the sheet's tab control's display area.
constexpr int kPageTopInset = 6;
} // namespace

CAppPropertyPage::CAppPropertyPage(CODBCDataManager* pDataManager, UINT nTemplateID, const CString& strSystemName,
                                   const CString& strClassName, const CString& strSystemType)
    : CPropertyPage(nTemplateID), CVantrelResizer(this, 0), m_strSystemName(strSystemName), m_nTemplateID(nTemplateID),
      m_pSourceManager(pDataManager), m_strSystemType(strSystemType)
{
    if (m_strSystemName.IsEmpty() && pDataManager)
        m_strSystemName = pDataManager->GetSystemName();
    m_pSourceDefinition = pDataManager ? pDataManager->m_pDefinition : nullptr;
    m_pFont = CVantrelPreferences::GetFont();
    m_strName = strClassName;
    m_nViewKind = kViewPage;
    SetBusy(TRUE, TRUE);
}

CAppPropertyPage::~CAppPropertyPage()
{
    if (GetSafeHwnd())
        DestroyWindow();
    CAppPropertySheet::CleanupMap(&m_mapSheets);
    delete m_pScroller;
    delete m_pDefinition;
    delete m_pDataManager;
    delete m_pOKButton;
    delete m_pCancelButton;
    delete m_pMessageBar;
    if (m_hWorkerThread)
        CloseHandle(m_hWorkerThread);
}

CAppPropertySheet* CAppPropertyPage::GetPropertySheet() const
{
    if (!m_bInitDone)
        return m_pSheet ? dynamic_cast<CAppPropertySheet*>(m_pSheet) : nullptr;
    CWnd* sheet = CWnd::FromHandle(m_hSheet);
    return sheet && IsWindow(m_hSheet) ? dynamic_cast<CAppPropertySheet*>(sheet) : nullptr;
}

void CAppPropertyPage::SetSheet(CAppPropertySheet* pSheet)
{
    m_pSheet = pSheet;
    m_hSheet = pSheet ? pSheet->GetSafeHwnd() : nullptr;
    if (m_bInitDone && !m_hSheet)
        m_pSheet = nullptr;
}

void CAppPropertyPage::SetPageTitle(const CString& strTitle)
{
    m_strTitle = strTitle;
    SetPageTitleText(strTitle);
    if (CAppPropertySheet* sheet = GetPropertySheet())
        if (CTabCtrl* tabs = sheet->GetTabControl(); tabs && m_nPageIndex >= 0)
            tabs->SetItemText(m_nPageIndex, strTitle.GetString());
}

BOOL CAppPropertyPage::IsModalSheet() const
{
    CAppPropertySheet* sheet = GetPropertySheet();
    return sheet && sheet->IsModal();
}

CVantrelRPC* CAppPropertyPage::GetRPCConnection(const CString& strSystem)
{
    if (m_strSystemType != kPageSystemTypeHalvos)
        return nullptr;
    CString error;
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    return CVantrelRPCMgr::GetConnection(strSystem, this, error, thread);
}

CODBCDataManager* CAppPropertyPage::GetDataManager()
{
    if (m_pDataManager && m_pDataManager->m_dwSignature == CVirtualDataManager::kSignature &&
        m_pDataManager->IsValidDataManager())
        return m_pDataManager;
    return nullptr;
}

BOOL CAppPropertyPage::SaveChanges()
{
    return !(m_bInitDone && !GetPropertySheet());
}

BOOL CAppPropertyPage::IsSQLRunning()
{
    return m_pDataManager && (m_pDataManager->IsRunning() || m_pDataManager->IsCanceling());
}

BOOL CAppPropertyPage::IsWorkerRunning()
{
    return GetSafeHwnd() && m_hWorkerThread;
}

BOOL CAppPropertyPage::IsBusy() const
{
    if (!GetSafeHwnd())
        return FALSE;
    auto* self = const_cast<CAppPropertyPage*>(this);
    if (CODBCDataManager* data = self->GetDataManager(); data && (data->IsBusy() || data->IsConnectionBusy()))
        return TRUE;
    return CVantrelView::IsBusy() || m_bClosing || self->IsWorkerRunning();
}

BOOL CAppPropertyPage::IsDataBusy() const
{
    if (!GetSafeHwnd())
        return FALSE;
    CODBCDataManager* data = const_cast<CAppPropertyPage*>(this)->GetDataManager();
    return data && (data->IsBusy() || data->IsConnectionBusy());
}

BOOL CAppPropertyPage::IsLoading()
{
    if (CAppPropertySheet* sheet = GetPropertySheet(); sheet && sheet->IsLoading())
        return TRUE;
    CVirtualListCtrl* list = GetPageList();
    return list && (list->IsLoading() || !m_bListReported);
}

BOOL CAppPropertyPage::IsSizing() const
{
    CAppPropertySheet* sheet = GetPropertySheet();
    return sheet && sheet->IsModal() && sheet->IsSizing();
}

CVirtualListCtrl* CAppPropertyPage::GetPageList() const
{
    for (const CResizeControl* control : m_vecControls)
        if (auto* list =
                dynamic_cast<CVirtualListCtrl*>(control->m_hCtrlWnd ? CWnd::FromHandle(control->m_hCtrlWnd) : nullptr))
            return list;
    return nullptr;
}

CWnd* CAppPropertyPage::GetMessageBarWnd() const
{
    return GetMessageBar();
}

BOOL CAppPropertyPage::IsDataLoaded()
{
    CVirtualListCtrl* list = GetPageList();
    return list ? !list->IsLoading() : TRUE;
}

BOOL CAppPropertyPage::UpdateData(BOOL bSave)
{
    if (!GetSafeHwnd() || !GetPropertySheet())
        return TRUE;
    if (!CPropertyPage::UpdateData(bSave))
        return FALSE;
    if (m_pOKButton && m_pOKButton->GetSafeHwnd())
        m_pOKButton->Invalidate(TRUE);
    return TRUE;
}

UINT CAppPropertyPage::GetHelpTopicID() const
{
    return IDS_PAGE_HELP_TOPIC;
}

void CAppPropertyPage::OnHelp()
{
    OpenHelpTopic(GetHelpTopicID());
}

void CAppPropertyPage::SelectRadio(int nGroup, int nIndex)
{
    m_nRadioSel[nGroup] = nIndex;
    SyncRadioGroups();
}

void CAppPropertyPage::SyncRadioGroups()
{
    UpdateData(TRUE);
    for (int group = 0; group < 3; ++group)
        for (size_t i = 0; i < m_vecRadioIDs[group].size(); ++i)
            if (GetDlgItem(m_vecRadioIDs[group][i]))
                CheckDlgButton(m_vecRadioIDs[group][i], static_cast<int>(i) == m_nRadioSel[group] ? 1 : 0);
    UpdateData(FALSE);
}

void CAppPropertyPage::UpdateRadioGroups()
{
    UpdateData(TRUE);
    SyncRadioGroups();
    UpdateData(FALSE);
}

void CAppPropertyPage::OnRefreshButton()
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
}

CString CAppPropertyPage::GetPositionName() const
{
    CString name;
    name.Format("%u", m_nTemplateID);
    return name;
}

// Creation and the deferred initialisation.

void CAppPropertyPage::CreatePageButton(CButton*& pButton, const char* text, int nID, const CSize& size, int left)
{
    if (!pButton)
        pButton = new CButton;
    if (!pButton->GetSafeHwnd())
        pButton->Create(nullptr, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                        CRect(left, 5, left + size.cx, 5 + size.cy), this, static_cast<UINT>(nID));
    if (m_pFont)
        pButton->SetFont(m_pFont, FALSE);
}

BOOL CAppPropertyPage::OnInitDialog()
{
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    CPropertyPage::OnInitDialog();
    SetOwnWnd(this);
    const BOOL created = OnCreateHelper(nullptr, this);
    m_nStartTick = GetTickCount64();
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!created || !sheet || !CVantrelView::IsValid())
    {
        VANTREL_LOG("Unable to initialize property page", LOG_ERROR, "CAppPropertyPage::OnInitDialog");
        return FALSE;
    }
    SetOwnerWnd(this);
    CRect window;
    GetWindowRect(&window);
    if (sheet->IsModal())
    {
        m_pScroller = new CDialogScroller(FALSE);
        m_pScroller->Attach(this);
        const CSize display =
            CDialogScroller::OversizeDisplaySize(CSize(window.Width(), window.Height()),
                                                 CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
        if (display.cx > 0)
            m_pScroller->SetDisplaySize(display.cx, display.cy);
    }
    sheet->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    if (m_bUseFixedFont)
        m_pFont = CVantrelPreferences::GetFixedFont();
    if (m_pFont)
    {
        SendFontToWindowTree(this, m_pFont);
        SendFontToWindowTree(sheet, m_pFont);
    }
    const CSize button(kButtonWidth, m_nLineHeight);
    // The buttons stand side by side at the top, Cancel after OK.
    if (m_bCreateOK)
        CreatePageButton(m_pOKButton, "OK", IDOK, button, 5);
    if (m_bCreateCancel)
        CreatePageButton(m_pCancelButton, "Cancel", IDCANCEL, button, m_bCreateOK ? 5 + button.cx : 5);
    CRect client;
    GetClientRect(&client);
    if (!m_pMessageBar)
        m_pMessageBar = new CVantrelCStatic;
    const int barLeft = static_cast<int>(kBarOffsetButtons * button.cx);
    if (!m_pMessageBar->GetSafeHwnd() &&
        m_pMessageBar->Create("Static", "", WS_CHILD | SS_LEFT | SS_NOPREFIX,
                              CRect(barLeft, 2, client.Width(), m_nLineHeight + 2), this, ID_MESSAGE_BAR))
    {
        m_pMessageBar->SetBkColor(g_crGrey);
        m_pMessageBar->SetTextColor(g_crBlack);
        m_pMessageBar->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
        m_pMessageBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        SetMessageBar(m_pMessageBar);
    }
    InitResizer();
    // The template's controls make room for the button row; the row itself stays on top.
    MoveControls(m_nLineHeight);
    for (CResizeControl* control : m_vecControls)
        if (control->m_nID == IDOK || control->m_nID == IDCANCEL)
            for (CRect* rect : {&control->m_rectCurrent, &control->m_rectInitial, &control->m_rectSnapshot})
                rect->OffsetRect(0, -m_nLineHeight);
    RepositionControls(FALSE);
    UpdateData(FALSE);
    PostMessage(WM_VANTREL_DEFERRED_INIT);
    return TRUE;
}

LRESULT CAppPropertyPage::OnDeferredInit(WPARAM, LPARAM)
{
    if (!GetSafeHwnd() || !GetPropertySheet())
        return -1;
    SetBusy(FALSE, TRUE);
    const HWND self = GetSafeHwnd();
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    CVirtualListCtrl* list = GetPageList();
    const HWND listHandle = list ? list->GetSafeHwnd() : nullptr;
    HCURSOR previous = nullptr;
    const bool listMarked = list && platform::IsMainThread();
    if (list)
    {
        list->SetBusy(TRUE, FALSE);
        if (listMarked)
            previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    }
    m_bUserRefresh = TRUE;
    DoInitStart();
    RepositionControls(TRUE);
    const BOOL done = DoInit();
    LRESULT result = 0;
    if (done)
    {
        if (IsWindow(self) && GetPropertySheet())
            DoInitEnd();
        else
            result = -1;
    }
    if (listMarked && IsWindow(listHandle))
        if (auto* live = dynamic_cast<CVirtualListCtrl*>(CWnd::FromHandle(listHandle)))
        {
            live->SetBusy(FALSE, FALSE);
            SetCursor(previous);
        }
    return result;
}

BOOL CAppPropertyPage::DoInitStart()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    CTabCtrl* tabs = sheet ? sheet->GetTabControl() : nullptr;
    if (!sheet || !sheet->GetSafeHwnd() || !tabs || !tabs->GetSafeHwnd())
        return TRUE;
    m_nStartTick = GetTickCount64();
    // The page takes the sheet's area below the tab strip.
    CRect area;
    sheet->GetClientRect(&area);
    area.top += sheet->GetTabStripHeight() + kPageTopInset;
    MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
    m_rectReference = CRect(0, 0, area.Width(), area.Height());
    ShowLoadingText();
    if (CVirtualListCtrl* list = GetPageList())
        list->SetBusy(TRUE, TRUE);
    UpdateWindow();
    return TRUE;
}

BOOL CAppPropertyPage::DoInitEnd()
{
    m_bInitDone = TRUE;
    // From here on the sheet is re-found from its handle.
    if (m_pSheet)
        m_hSheet = m_pSheet->GetSafeHwnd();
    RepositionControls(TRUE);
    if (platform::IsMainThread())
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    if (m_bLoadCheck)
        SetTimer(kLoadCheckTimer, kLoadCheckMilliseconds, nullptr);
    ClearLoadingText();
    if (!m_strErrorAfterInit.IsEmpty())
    {
        const CString pending = m_strErrorAfterInit;
        m_strErrorAfterInit.Empty();
        SetError(pending, 0, 0, 0, FALSE, FALSE);
    }
    LogLoaded();
    return TRUE;
}

void CAppPropertyPage::ShowPageError(const CString& text)
{
    if (m_bInitDone)
        SetError(text, 0, 0, 0, FALSE, FALSE);
    else
        m_strErrorAfterInit = text;
}

void CAppPropertyPage::ShowLoadingText()
{
    SetError(kLoadingText, 2, 0, 0, 1, TRUE);
}

void CAppPropertyPage::ClearLoadingText()
{
    if (CWnd* bar = GetMessageBar())
    {
        CString shown;
        bar->GetWindowText(shown);
        if (shown == kLoadingText)
            SetError("", 1, 0, 0, FALSE, FALSE);
    }
}

void CAppPropertyPage::LogLoaded()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet)
        return;
    const ULONGLONG elapsed = m_nStartTick ? GetTickCount64() - m_nStartTick : 0;
    CString text;
    text.Format("%s - %s, loaded (%llu ms) %s", sheet->GetCaptionText().GetString(), m_strTitle.GetString(), elapsed,
                GetTimingText(TRUE).GetString());
    if (GetDataManager())
        VANTREL_LOG(text, LOG_SQLER, "CAppPropertyPage::DoInitEnd");
    else if (CMainFrameLink* frame = GetMainFrame(); frame && frame->IsFrameReady())
        frame->SetError(text, 1, 0, 0, FALSE, FALSE);
}

// The refresh cycle and the load check.

BOOL CAppPropertyPage::BeginRefresh()
{
    m_nStartTick = GetTickCount64();
    ShowLoadingText();
    UpdateData(TRUE);
    return TRUE;
}

BOOL CAppPropertyPage::Refresh()
{
    RecordSessionSnapshot(CString());
    return GetPropertySheet() != nullptr;
}

BOOL CAppPropertyPage::EndRefresh()
{
    UpdateData(FALSE);
    AfterRefresh();
    if (CVirtualListCtrl* list = GetPageList(); list && !IsDataLoaded())
        list->SetLoading(FALSE);
    ClearLoadingText();
    LogLoaded();
    return TRUE;
}

BOOL CAppPropertyPage::UpdateFromSheetAndRefresh()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!GetSafeHwnd() || !sheet)
        return FALSE;
    UpdateData(FALSE);
    sheet->DoRefresh(this);
    ResetFindPane();
    return TRUE;
}

void CAppPropertyPage::OnTimer(UINT_PTR nIDEvent)
{
    Default();
    if (nIDEvent != kLoadCheckTimer)
        return;
    KillTimer(kLoadCheckTimer);
    RunLoadCheck();
}

void CAppPropertyPage::RunLoadCheck()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet || sheet->GetCurrentPage() != this || !sheet->m_bInitDone || !m_bInitDone)
        return;
    auto* active = dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage());
    if (!active || !active->m_bInitDone)
        return;
    if (!sheet->m_bRefreshOnActivate && IsDataLoaded())
        return;
    if (sheet->DoRefresh(this) && IsDataLoaded())
        return;
    VANTREL_LOG("Page failed to load data correctly", LOG_ERROR, "CAppPropertyPage::OnTimer");
}

BOOL CAppPropertyPage::OnSetActive()
{
    if (!CPropertyPage::OnSetActive())
        return FALSE;
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet || !sheet->GetSafeHwnd())
        return TRUE;
    sheet->SetCurrentPage(this);
    if (sheet->IsModal() || !sheet->m_bHostedInView)
    {
        if (sheet->IsBusy())
            return TRUE;
        ResetFindPane();
        if (m_pOKButton && m_pOKButton->GetSafeHwnd())
            m_pOKButton->Invalidate(TRUE);
        if (m_bInitDone && IsInitialised())
            sheet->PostMessage(WM_VANTREL_FIT_ACTIVE_PAGE);
        if (!m_bHasMessage)
            if (CMainFrameLink* frame = GetMainFrame(); frame && frame->IsFrameReady())
                frame->SetError("Ready", 1, 0, 0, FALSE, FALSE);
        return TRUE;
    }
    if (m_bLoadCheck && m_bInitDone && sheet->m_bInitDone)
    {
        auto* active = dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage());
        if (active && active->m_bInitDone && (sheet->m_bRefreshOnActivate || !IsDataLoaded()))
            sheet->DoRefresh(this);
    }
    return TRUE;
}

// The end of the page's SQL run and the list's row count.

LRESULT CAppPropertyPage::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    CMainFrameLink* frame = GetMainFrame();
    if (!frame || !m_pDataManager)
        return -1;
    if (CVirtualListCtrl* list = GetPageList(); list && IsWindow(list->GetSafeHwnd()))
        list->PostMessage(WM_VANTREL_RUN_SQL_FINISHED);
    RecordSessionSnapshot(CString());
    m_pDataManager->m_bRunning.exchange(false);
    const int elapsed = m_nStartTick ? static_cast<int>(GetTickCount64() - m_nStartTick) : 0;
    CString text;
    text.Format("%s - %s SQL finished in %d ms", m_pDataManager->GetSystemName().GetString(), "CAppPropertyPage",
                elapsed);
    if (frame->IsFrameReady())
        frame->SetError(text, 1, 0, 0, FALSE, TRUE);
    m_nStartTick = 0;
    return 0;
}

LRESULT CAppPropertyPage::OnListRowCount(WPARAM, LPARAM lParam)
{
    if (!GetSafeHwnd())
        return 0;
    m_bListReported = TRUE;
    m_bListEmpty = lParam == 0;
    return m_bListEmpty ? TRUE : FALSE;
}

// OK, Cancel and closing.

void CAppPropertyPage::OnOK()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (IsBusy() || (sheet && sheet->IsBusy()))
    {
        SetError(kLoadingText, 2, 0, 0, FALSE, FALSE);
        return;
    }
    if (!sheet)
        return;
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    UpdateData(TRUE);
    sheet->ApplyAndClose();
}

void CAppPropertyPage::OnCancel()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (IsBusy() || (sheet && sheet->IsBusy()))
    {
        SetError(kLoadingText, 2, 0, 0, FALSE, FALSE);
        return;
    }
    if (!sheet)
        return;
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    sheet->CloseSheetWindow();
}

BOOL CAppPropertyPage::CancelIfRunning()
{
    if (!IsSQLRunning())
        return FALSE;
    if (!m_pDataManager->IsCanceling())
        m_pDataManager->CancelSQL(TRUE);
    return TRUE;
}

void CAppPropertyPage::CloseSheet()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!GetSafeHwnd() || !sheet)
        return;
    if (sheet->CancelRunningSQL() || sheet->IsBusy() || CancelIfRunning() || IsBusy())
    {
        SetError(kInterfaceInUse, 0, 0, 0, FALSE, TRUE);
        VANTREL_LOG(kInterfaceInUse, LOG_ERROR, "CAppPropertyPage::CloseSheet");
        return;
    }
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    m_bClosing = TRUE;
    sheet->PrepareAllPagesToClose();
    CWnd* host = sheet->GetHostWindow();
    const HWND hostHandle = host ? host->GetSafeHwnd() : nullptr;
    sheet->SaveWindowPosition();
    sheet->m_bClosing = TRUE;
    if (sheet->IsModal())
    {
        sheet->EndDialog(5);
        return;
    }
    if (hostHandle && IsWindow(hostHandle))
        host->DestroyWindow();
    else
        sheet->DestroyWindow();
}

void CAppPropertyPage::OnCancelOrClose()
{
    if (IsSQLRunning())
    {
        CancelIfRunning();
        return;
    }
    if (IsBusy())
        return;
    CWnd* frame = GetParentFrame();
    if (auto* child = dynamic_cast<IVantrelWindow*>(frame); child && child->IsWindowKind(WindowKind::MDIChildWndEx))
        frame->PostMessage(WM_CLOSE);
}

void CAppPropertyPage::ReleaseData()
{
    CAppPropertySheet::CleanupMap(&m_mapSheets);
    delete m_pScroller;
    m_pScroller = nullptr;
    delete m_pDefinition;
    m_pDefinition = nullptr;
    delete m_pDataManager;
    m_pDataManager = nullptr;
    // The buttons go with the window; their objects stay until the page goes.
}

void CAppPropertyPage::OnDestroy()
{
    m_bClosing = TRUE;
    ReleaseData();
    Default();
}

// The message bar.

int CAppPropertyPage::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    CAppPropertySheet* sheet = GetPropertySheet();
    CMainFrameLink* frame = GetMainFrame();
    if (!sheet)
    {
        VANTREL_LOG("CAppPropertyPage::SetError - pSheet is NULL!", LOG_ERROR, "CAppPropertyPage::SetError");
        // The text is not lost: the main frame's bar shows it.
        if (!text.IsEmpty() && frame && frame->IsFrameReady() && platform::IsMainThread())
            frame->SetError(text, kind, value, 0, FALSE, FALSE);
        return 0;
    }
    if (text.IsEmpty())
        m_bHasMessage = FALSE;
    CWnd* bar = GetMessageBar();
    CString shown = text;
    shown.Replace("\r\n", " ");
    shown.Replace("\r", " ");
    shown.Replace("\n", " ");
    if (!shown.IsEmpty() && bar)
    {
        CString current;
        bar->GetWindowText(current);
        if (current == shown)
            return 0;
    }
    if (m_bSuppressErrors || !frame)
        return 0;
    if (!platform::IsMainThread() || !m_bInitDone || !GetSafeHwnd())
    {
        if (!platform::IsMainThread())
            PostMessageBarText(text, frame->GetWindowHandle(), kind);
        else if (frame->IsFrameReady())
            frame->SetError(text, kind, value, 0, FALSE, FALSE);
        // Before the initialisation ends the page's own bar shows the wait texts too.
        if (platform::IsMainThread() && GetSafeHwnd() && bar && kind == 2)
        {
            auto* own = dynamic_cast<CVantrelCStatic*>(bar);
            own->SetWindowText(shown);
            own->SetBkColor(GetSysColor(COLOR_INFOBK));
            m_bHasMessage = TRUE;
            m_strLastMessage = text;
        }
        return 0;
    }
    const int answer = CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    if (IsYesNoQuestion(type) && wait && answer == ID_MESSAGE_BAR_NO)
    {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return 0;
    }
    if (cursor)
        SetCursor(LoadCursor(nullptr, kind == 2 ? IDC_WAIT : IDC_ARROW));
    sheet->m_nLastMessageKind = kind;
    if (kind == 0 || kind == 2)
    {
        m_bHasMessage = TRUE;
        m_strLastMessage = text;
    }
    else
    {
        m_bHasMessage = FALSE;
        m_strLastMessage.Empty();
    }
    auto* own = dynamic_cast<CVantrelCStatic*>(bar);
    if (!own || !IsWindow(own->GetSafeHwnd()))
        return 0;
    own->SetWindowText(shown);
    COLORREF background = MessageBarKindColor(kind);
    if (shown.IsEmpty())
        background = g_crWindow;
    else if (kind == 2)
        background = GetSysColor(COLOR_INFOBK);
    own->SetBkColor(background);
    own->SetTextColor(g_crBlack);
    own->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
    own->ShowWindow(SW_SHOWNOACTIVATE);
    m_nErrorType = static_cast<int>(type);
    if (value != 0)
        Highlight(value);
    else if (m_nHighlightID != 0)
        Highlight(0);
    if (!IsYesNoQuestion(type))
    {
        own->Invalidate(TRUE);
        return 0;
    }
    for (CButton* button : {m_pOKButton, m_pCancelButton})
        if (button && button->GetSafeHwnd())
            button->ShowWindow(SW_HIDE);
    const int result = CreateYesNoButtons(this, wait);
    UpdateData(FALSE);
    for (CButton* button : {m_pOKButton, m_pCancelButton})
        if (button && button->GetSafeHwnd())
            button->ShowWindow(SW_SHOWNOACTIVATE);
    return result;
}

void CAppPropertyPage::Highlight(int nID)
{
    if (nID == 0)
    {
        m_nEndedHighlightID = m_nHighlightID;
        m_nHighlightID = 0;
        if (CWnd* ended = GetDlgItem(m_nEndedHighlightID))
            ended->Invalidate(TRUE);
        return;
    }
    m_nHighlightID = nID;
    if (CWnd* control = GetDlgItem(nID))
    {
        control->SetFocus();
        control->Invalidate(TRUE);
    }
}

void CAppPropertyPage::ClearWaitMessage()
{
    if (CMainFrameLink* frame = GetMainFrame(); frame && frame->IsFrameReady())
        frame->SetError("Ready", 1, 0, 0, FALSE, FALSE);
    if (m_nErrorKind == 2)
        SetError("", 1, 0, 0, FALSE, FALSE);
}

// The layout.

void CAppPropertyPage::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = m_dPageRows;
    m_grid.m_dListRows = 20;
    const bool twoPane = m_nTemplateID == IDD_TWO_PANE_PAGE || m_nTemplateID == IDD_TWO_PANE_PAGE_WIDE;
    if (twoPane)
        m_grid.m_dColumns = 10;
    CVantrelResizer::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    const double top = row * m_grid.m_dRowFraction;
    const double bottom = (row + 1) * m_grid.m_dRowFraction;
    if (m_pOKButton && m_pOKButton->GetSafeHwnd())
        PlaceControl(IDOK, 0, top, Break(1), bottom, bFirstPass, row, m_pOKButton);
    if (m_pCancelButton && m_pCancelButton->GetSafeHwnd())
        PlaceControl(IDCANCEL, Break(1), top, Break(2), bottom, bFirstPass, row, m_pCancelButton);
    if (m_pMessageBar && m_pMessageBar->GetSafeHwnd())
        PlaceControl(ID_MESSAGE_BAR, Break(2), top, 1, bottom, bFirstPass, row, m_pMessageBar);
    if (twoPane)
    {
        const double next = (row + 2) * m_grid.m_dRowFraction;
        if (GetDlgItem(IDC_HEADER_LABEL))
            PlaceControl(IDC_HEADER_LABEL, 0, bottom, Break(2), next, bFirstPass, row + 1);
        if (GetDlgItem(IDC_HEADER_TEXT))
            PlaceControl(IDC_HEADER_TEXT, Break(2), bottom, Break(4), next, bFirstPass, row + 1);
        if (GetDlgItem(IDC_TWO_PANE_BODY))
            PlaceControl(IDC_TWO_PANE_BODY, 0, next, 1, 1, bFirstPass, row + 2);
        m_dCurrentRow = row + 3;
        return;
    }
    m_dCurrentRow = row + 1;
}

void CAppPropertyPage::OnSize(UINT, int, int)
{
    Default();
    if (IsMaximizedList())
        if (CVirtualListCtrl* list = GetPageList())
        {
            CRect client;
            GetClientRect(&client);
            list->MoveWindow(client.left, client.top, client.Width(), client.Height(), TRUE);
        }
    if (m_pScroller)
    {
        m_pScroller->OnSize(0, 0, 0);
        m_pScroller->UpdateScrollInfo();
    }
    if (IsInitialised() && !IsMaximizedList())
        RepositionControls(TRUE);
}

void CAppPropertyPage::OnHScroll(UINT nCode, UINT nPos, CWnd*)
{
    Default();
    if (m_pScroller)
        m_pScroller->OnHScroll(nCode, nPos, nullptr);
}

void CAppPropertyPage::OnVScroll(UINT nCode, UINT nPos, CWnd*)
{
    Default();
    if (m_pScroller)
        m_pScroller->OnVScroll(nCode, nPos, nullptr);
}

BOOL CAppPropertyPage::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    const BOOL handled = static_cast<BOOL>(Default());
    return m_pScroller && m_pScroller->OnMouseWheel(nFlags, zDelta, point) ? TRUE : handled;
}

void CAppPropertyPage::ReleaseListReport(CVirtualListCtrl& list)
{
    if (m_pDataManager)
    {
        if (list.GetSafeHwnd())
            list.DetachListWindow();
        delete m_pDataManager;
        m_pDataManager = nullptr;
    }
    delete m_pDefinition;
    m_pDefinition = nullptr;
}
