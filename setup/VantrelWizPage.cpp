#include "VantrelWizPage.h"

#include "BusyGuard.h"
#include "CEdit.h"
#include "CMenu.h"
#include "KeyState.h"
#include "LogLevels.h"
#include "MessageCore.h"
#include "ODBCDataManager.h"
#include "Screen.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDlg.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "VantrelWizSheet.h"
#include "WindowScrollBars.h"
#include "WindowStyles.h"
#include "globals.h"

#include <QtCore/QDateTime>

IMPLEMENT_DYNAMIC(CVantrelWizPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVantrelWizPage, CPropertyPage)
ON_MESSAGE(WM_INSTALLER_DEFERRED_INIT, OnDeferredInit)
ON_MESSAGE(WM_INSTALLER_SQL_FINISHED, OnSQLFinished)
ON_MESSAGE(WM_INSTALLER_PROGRESS, OnConnectionProgress)
ON_MESSAGE(WM_INSTALLER_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_INSTALLER_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(1124, OnIgnored)
ON_COMMAND(ID_INSTALLER_COPY_SCREEN, OnCopyScreenCommand)
ON_COMMAND(32875, OnCloseView)
ON_WM_DESTROY()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
void PageLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}
constexpr int kScrollMargin = 150;
} // namespace

CVantrelWizPage::CVantrelWizPage(CVantrelWizData* data, UINT templateId)
    : CPropertyPage(templateId), CVantrelResizer(this), m_pWizData(data)
{
    m_view.m_iViewKind = 13;
}

CVantrelWizPage::~CVantrelWizPage()
{
    PostNcDestroy();
}

void CVantrelWizPage::SetPageTitle(const CString& title)
{
    m_strPageTitle = title;
    SetPageTitleText(title);
}

CVantrelWizSheet* CVantrelWizPage::GetPropertySheet(BOOL allowOtherThread)
{
    if (!m_bInitDialogDone)
        return dynamic_cast<CVantrelWizSheet*>(m_pSheet);
    return dynamic_cast<CVantrelWizSheet*>(m_view.GetWizardSheetWindow(allowOtherThread));
}

CWnd* CVantrelWizPage::GetHostDialog()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    return sheet ? sheet->GetHostDialog() : nullptr;
}

CVantrelRPC* CVantrelWizPage::GetRPCConnection()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager();
    if (!sheet || !sessions || m_strSystemKind != "Halvos" || sheet->GetSystemName().IsEmpty())
        return nullptr;
    CString error;
    return sessions->GetConnection(sheet->GetSystemName(), GetSafeHwnd(), error, 0, CString(), CString(), 0, TRUE);
}

BOOL CVantrelWizPage::SaveData()
{
    ExchangeData(TRUE);
    return TRUE;
}

BOOL CVantrelWizPage::LoadData()
{
    ExchangeData(FALSE);
    return FALSE;
}

BOOL CVantrelWizPage::Refresh()
{
    if (!GetPropertySheet())
        return FALSE;
    ClearMessageBar();
    RefreshList();
    SetStatus(CString());
    return TRUE;
}

BOOL CVantrelWizPage::RefreshList()
{
    ClearMessageBar();
    if (CWnd* list = GetListWindow(); list && ::IsWindow(list->GetSafeHwnd()))
        list->SendMessage(WM_INSTALLER_SQL_FINISHED, 0, 0);
    return TRUE;
}

void CVantrelWizPage::GetViewInfo(CString& type, CString& title)
{
    type = "type=CVantrelWizPage";
    title = "Wizard Page";
}

BOOL CVantrelWizPage::UpdateFromSheetAndRefresh()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
    {
        PageLog("CVantrelWizPage::UpdateFromSheetAndRefresh() - pSheet is NULL!", LOG_ERROR, __LINE__,
            "CVantrelWizPage::UpdateFromSheetAndRefresh");
        return FALSE;
    }
    LoadData();
    sheet->DoRefresh(this);
    return TRUE;
}

void CVantrelWizPage::Cleanup()
{
    m_pDataManager.reset();
    m_bScrollBars = FALSE;
}

void CVantrelWizPage::SetSQLRunning(BOOL running)
{
    if (running)
        m_sqlStartMs = QDateTime::currentMSecsSinceEpoch();
    m_bSQLRunning = running;
    if (!running)
        m_bSQLCancelling = FALSE;
}

BOOL CVantrelWizPage::CancelRunningSQL()
{
    if (!m_bSQLRunning.load() || m_bSQLCancelling.load())
        return FALSE;
    m_bSQLCancelling = TRUE;
    return TRUE;
}

BOOL CVantrelWizPage::OnInitDialog()
{
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    const BOOL created = CPropertyPage::OnInitDialog();
    if (!created || !m_view.OnCreateHelper(this))
    {
        PageLog("Unable to initialize wizard page", LOG_ERROR, __LINE__, "CVantrelWizPage::OnInitDialog");
        m_bInitDialogDone = TRUE;
        return FALSE;
    }
    InitResizer();
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
        return FALSE;
    if (sheet->IsModal())
    {
        // A page that may not fit on the desktop scrolls over its size and a margin.
        CRect window;
        GetWindowRect(window);
        m_initialSize = CSize(window.Width(), window.Height());
        const int width = window.Width() + kScrollMargin;
        const int height = window.Height() + kScrollMargin;
        if (width > GetSystemMetrics(SM_CXSCREEN) || height > GetSystemMetrics(SM_CYSCREEN))
        {
            m_bScrollBars = TRUE;
            m_scrollDisplaySize = CSize(width, height);
            SetScrollRange(SB_HORZ, 0, width);
            SetScrollRange(SB_VERT, 0, height);
        }
    }
    sheet->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    LoadData();
    PostMessage(WM_INSTALLER_DEFERRED_INIT, 0, 0);
    return TRUE;
}

LRESULT CVantrelWizPage::OnDeferredInit(WPARAM, LPARAM)
{
    PageLog("CVantrelWizPage::OnDeferredInit start", LOG_DEBUG, __LINE__, "CVantrelWizPage::OnDeferredInit");
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
    {
        PageLog("CVantrelWizPage::OnDeferredInit failed - pSheet is NULL", LOG_ERROR, __LINE__,
            "CVantrelWizPage::OnDeferredInit");
        return 0;
    }
    if (!::IsWindow(GetSafeHwnd()))
    {
        PageLog("CVantrelWizPage::OnDeferredInit failed - not a window", LOG_ERROR, __LINE__,
            "CVantrelWizPage::OnDeferredInit");
        return 0;
    }
    const HWND self = GetSafeHwnd();
    m_view.SetBusy(FALSE);
    {
        CBusyGuard busy(m_view, this);
        m_bFirst = TRUE;
        DoInitStart();
        PageLog("CVantrelWizPage::OnDeferredInit - calling MoveControls()", LOG_DEBUG, __LINE__,
            "CVantrelWizPage::OnDeferredInit");
        PageLog("CVantrelWizPage::OnDeferredInit - MoveControls() OK", LOG_DEBUG, __LINE__,
            "CVantrelWizPage::OnDeferredInit");
        if (CVantrelWizSheet* current = GetPropertySheet())
            current->ShowButtons(IsFirstPage(), IsLastPage());
        if (!::IsWindow(self))
            return 0;
        DoInit();
        DoInitEnd();
        if (!KeepMessageBar())
            ClearMessageBar();
    }
    return 0;
}

BOOL CVantrelWizPage::DoInitStart()
{
    PageLog("CVantrelWizPage::DoInitStart start", LOG_DEBUG, __LINE__, "CVantrelWizPage::DoInitStart");
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
        PageLog("CVantrelWizPage::DoInitStart failed - pSheet is NULL", LOG_ERROR, __LINE__, "CVantrelWizPage::DoInitStart");
    else if (!::IsWindow(GetSafeHwnd()))
        PageLog("CVantrelWizPage::DoInitStart failed - not a window", LOG_ERROR, __LINE__, "CVantrelWizPage::DoInitStart");
    else
    {
        sheet->PlacePage(this);
        SetError("Loading interface, please wait...", 2);
        PageLog("CVantrelWizPage::DoInitStart end", LOG_DEBUG, __LINE__, "CVantrelWizPage::DoInitStart");
    }
    return TRUE;
}

BOOL CVantrelWizPage::DoInit()
{
    PageLog("CVantrelWizPage::DoInit() ", LOG_DEBUG, __LINE__, "CVantrelWizPage::DoInit");
    return TRUE;
}

BOOL CVantrelWizPage::DoInitEnd()
{
    PageLog("CVantrelWizPage::DoInitEnd() start ", LOG_DEBUG, __LINE__, "CVantrelWizPage::DoInitEnd");
    m_bInitDialogDone = TRUE;
    if (CWnd* host = GetHostDialog(); host && ::IsWindow(host->GetSafeHwnd()))
        host->PostMessage(WM_INSTALLER_SYNC_SIZES, 0, 0);
    PageLog("CVantrelWizPage::DoInitEnd() end ", LOG_DEBUG, __LINE__, "CVantrelWizPage::DoInitEnd");
    return TRUE;
}

BOOL CVantrelWizPage::OnSetActive()
{
    PageLog("CVantrelWizPage::OnSetActive()  - start", LOG_DEBUG, __LINE__, "CVantrelWizPage::OnSetActive");
    const BOOL result = CPropertyPage::OnSetActive();
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (result && sheet)
    {
        PageLog("CVantrelWizPage::OnSetActive()  - pSheet->SetActivatedPage(this);", LOG_DEBUG, __LINE__,
            "CVantrelWizPage::OnSetActive");
        sheet->SetActivatedPage(this);
        sheet->PlacePage(this);
        sheet->ShowButtons(IsFirstPage(), IsLastPage());
        sheet->SetHostCaption(this);
        if (sheet->IsModal())
        {
            CMenu::CloseActivePopupMenu();
            if (!m_bInitDialogDone)
                PageLog("CVantrelWizPage::OnSetActive() - !m_bInitDialogDone", LOG_DEBUG, __LINE__,
                    "CVantrelWizPage::OnSetActive");
            else if (CWnd* parent = sheet->GetParent(); parent && ::IsWindow(parent->GetSafeHwnd()))
            {
                parent->PostMessage(WM_INSTALLER_SYNC_SIZES, 0, 0);
                PageLog("CVantrelWizPage::OnSetActive() - posted SyncSizes to parent", LOG_DEBUG, __LINE__,
                    "CVantrelWizPage::OnSetActive");
            }
            else
            {
                sheet->PostMessage(WM_INSTALLER_SYNC_SIZES, 0, 0);
                PageLog("CVantrelWizPage::OnSetActive() - posted SyncSizes to sheet", LOG_DEBUG, __LINE__,
                    "CVantrelWizPage::OnSetActive");
            }
        }
        else
            PageLog("CVantrelWizPage::OnSetActive() - sheet is not modal", LOG_DEBUG, __LINE__,
                "CVantrelWizPage::OnSetActive");
    }
    else
        PageLog("CVantrelWizPage::OnSetActive()  - rc false or pSheet is NULL", LOG_DEBUG, __LINE__,
            "CVantrelWizPage::OnSetActive");
    PageLog("CVantrelWizPage::OnSetActive()  - end", LOG_DEBUG, __LINE__, "CVantrelWizPage::OnSetActive");
    return result;
}

LRESULT CVantrelWizPage::OnWizardNext()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    LRESULT result = -1;
    {
        CBusyGuard busy(m_view, this);
        ExchangeData(TRUE);
        if (CVantrelWizSheet* sheet = GetPropertySheet())
        {
            ClearMessageBar();
            sheet->PushHistory();
            if (const CRuntimeClass* next = GetNextPage())
            {
                OnLeavingPage();
                sheet->ShowPage(next);
                result = 1;
            }
        }
    }
    // The sheet has moved to the page already; the property sheet is not to move again.
    return result == 1 ? -1 : result;
}

LRESULT CVantrelWizPage::OnWizardBack()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    CBusyGuard busy(m_view, this);
    ExchangeData(TRUE);
    if (CVantrelWizSheet* sheet = GetPropertySheet())
    {
        ClearMessageBar();
        sheet->GoBack();
    }
    return -1;
}

BOOL CVantrelWizPage::OnWizardFinish()
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet || !CPropertyPage::OnWizardFinish())
        return FALSE;
    return sheet->Finish() ? TRUE : FALSE;
}

void CVantrelWizPage::CloseSheet()
{
    PageLog("CVantrelWizPage::CloseSheet()", LOG_DEBUG, __LINE__, "CVantrelWizPage::CloseSheet");
    BOOL cancelledNow = FALSE;
    if (IsRunningSQL() && !IsCancellingSQL())
        cancelledNow = CancelRunningSQL();
    CVantrelWizSheet* sheet = GetPropertySheet();
    CVantrelDlg* host = sheet ? dynamic_cast<CVantrelDlg*>(sheet->GetHostDialog()) : nullptr;
    if (cancelledNow || IsRunningSQL() || !sheet || !host || host->m_view.IsBusy())
    {
        SetError(kInUse, 0);
        return;
    }
    m_view.SetBusy(TRUE);
    CMenu::CloseActivePopupMenu();
    ClearMessageBar();
    sheet->EndDialog(5);
    host->OnCancel();
}

BOOL CVantrelWizPage::PreTranslateMessage(MSG* message)
{
    if (g_bClosing.load())
        return FALSE;
    if (message->message == WM_KEYDOWN)
    {
        const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        const WPARAM key = message->wParam;
        if (key == VK_ESCAPE || (control && (key == 'W' || key == VK_F4)))
        {
            CloseSheet();
            return TRUE;
        }
        if (key == VK_RETURN)
        {
            if (auto* edit = dynamic_cast<CEdit*>(CWnd::FromHandle(message->hwnd)))
                if (edit->GetStyle() & ES_WANTRETURN)
                    return FALSE;
            return CPropertyPage::PreTranslateMessage(message);
        }
        if (control && key == 'A')
            if (auto* edit = dynamic_cast<CEdit*>(CWnd::FromHandle(message->hwnd)))
            {
                edit->SetSel(0, -1);
                return TRUE;
            }
        if (key == VK_F5)
        {
            if (m_view.IsBusy())
                SetError("Interface already in use", 2);
            else
            {
                CBusyGuard busy(m_view, this);
                m_bFirst = TRUE;
                Refresh();
            }
            return TRUE;
        }
        if (key == VK_F8)
        {
            RefreshList();
            return TRUE;
        }
    }
    return CPropertyPage::PreTranslateMessage(message);
}

void CVantrelWizPage::SetError(const CString& text, int level)
{
    CVantrelWizSheet* sheet = GetPropertySheet(TRUE);
    if (!sheet)
    {
        PageLog("CVantrelWizPage::SetError - pSheet is NULL!", LOG_ERROR, __LINE__, "CVantrelWizPage::SetError");
        return;
    }
    if (!IsUIThread())
    {
        CWnd* host = sheet->GetHostDialog();
        SendMessageBarText(text, host ? host->GetSafeHwnd() : nullptr, level);
        return;
    }
    m_strMessage = text;
    if (auto* host = dynamic_cast<CVantrelDlg*>(sheet->GetHostDialog()))
        host->SetError(text, level);
}

LRESULT CVantrelWizPage::OnSQLFinished(WPARAM, LPARAM)
{
    if (m_pDataManager || m_bSQLRunning.load())
    {
        if (CWnd* list = GetListWindow(); list && ::IsWindow(list->GetSafeHwnd()))
            list->PostMessage(WM_INSTALLER_SQL_FINISHED, 0, 0);
        SetStatus(CString());
        m_bSQLRunning.exchange(FALSE);
        m_bSQLCancelling.exchange(FALSE);
    }
    CString text = "SQL finished";
    if (m_sqlStartMs)
        text += CString::Formatted(" in %lld ms", QDateTime::currentMSecsSinceEpoch() - m_sqlStartMs);
    m_sqlStartMs = 0;
    SetError(text, 0);
    return 0;
}

LRESULT CVantrelWizPage::OnConnectionProgress(WPARAM wParam, LPARAM lParam)
{
    m_view.OnProgress(wParam, lParam);
    if (wParam == 1)
        SetError("Connecting to Halvos, please wait.  If connection has been LOST, it may take a minute to "
                 "reestablish connection.",
                 2);
    else
        ClearMessageBar();
    return 0;
}

void CVantrelWizPage::OnCloseView()
{
    PageLog("CVantrelWizPage::OnCloseView", LOG_DEBUG, __LINE__, "CVantrelWizPage::OnCloseView");
}

void CVantrelWizPage::OnDestroy()
{
    PageLog("CVantrelWizPage::OnDestroy()", LOG_DEBUG, __LINE__, "CVantrelWizPage::OnDestroy");
    Cleanup();
}

void CVantrelWizPage::OnSize(UINT, int cx, int cy)
{
    MoveControls(cx, cy);
    if (m_bScrollBars)
    {
        SetScrollRange(SB_HORZ, 0, std::max<LONG>(m_scrollDisplaySize.cx - cx, 0));
        SetScrollRange(SB_VERT, 0, std::max<LONG>(m_scrollDisplaySize.cy - cy, 0));
    }
}

void CVantrelWizPage::PostNcDestroy()
{
    if (m_bCleanedUp)
        return;
    m_bCleanedUp = true;
    PageLog("CVantrelWizPage::PostNcDestroy()", LOG_DEBUG, __LINE__, "CVantrelWizPage::PostNcDestroy");
}
