#include "VantrelWizSheet.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "Clock.h"
#include "HostNames.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "SystemCache.h"
#include "VantrelCStatic.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelWizData.h"
#include "VantrelWizPage.h"
#include "WindowFont.h"
#include "WizIds.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelWizSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CVantrelWizSheet, CPropertySheet)
ON_WM_CLOSE()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_SYSCOMMAND()
ON_WM_ENTERSIZEMOVE()
ON_WM_EXITSIZEMOVE()
ON_WM_ERASEBKGND()
ON_WM_GETMINMAXINFO()
ON_WM_CONTEXTMENU()
ON_COMMAND(IDCANCEL, OnCancelCommand)
ON_MESSAGE(WM_VANTREL_WIZ_SYNC_SIZES, OnSyncSizesMsg)
ON_MESSAGE(WM_VANTREL_RUN_SQL_FINISHED, OnRunSQLThreadFinishedMsg)
ON_MESSAGE(WM_VANTREL_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_VANTREL_PROGRESS, OnProgressMsg)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_VANTREL_GET_VIEW_CLASS_NAME, OnGetViewClassNameMsg)
ON_MESSAGE(WM_VANTREL_GET_OWNING_FRAME_HWND, OnGetOwningFrameMsg)
ON_MESSAGE(WM_VANTREL_FORWARD_LINKED, OnForwardLinkedMsg)
END_MESSAGE_MAP()

namespace
{
CString WizSheetCaption(UINT nCaptionID)
{
    CString caption;
    if (nCaptionID)
        caption.LoadString(nCaptionID);
    return caption;
}

// Busy for a scope without the wait cursor: the sheet's half of a page refresh.
class CWizSheetPageGuard
{
public:
    CWizSheetPageGuard(CVantrelWizPage* pPage, BOOL bArg) : m_pPage(pPage), m_hPage(pPage->GetSafeHwnd()), m_bArg(bArg)
    {
        m_pPage->SetBusy(TRUE, m_bArg);
    }
    ~CWizSheetPageGuard()
    {
        if (m_hPage && IsWindow(m_hPage) && dynamic_cast<CVantrelWizPage*>(CWnd::FromHandle(m_hPage)) == m_pPage)
            m_pPage->SetBusy(FALSE, m_bArg);
    }
    CWizSheetPageGuard(const CWizSheetPageGuard&) = delete;
    CWizSheetPageGuard& operator=(const CWizSheetPageGuard&) = delete;

private:
    CVantrelWizPage* m_pPage;
    HWND m_hPage;
    BOOL m_bArg;
};
} // namespace

CVantrelWizPage* CStack::RemoveHead()
{
    if (m_pages.empty())
        return nullptr;
    CVantrelWizPage* page = m_pages.front();
    m_pages.pop_front();
    return page;
}

CVantrelWizSheet::CVantrelWizSheet(UINT nCaptionID, CWnd* pParent, const CString& strSystem, const CString& strTitle,
                                   const void* pModal)
    : CPropertySheet(WizSheetCaption(nCaptionID).GetString(), pParent), CVantrelResizer(this, 0),
      m_strSystemName(strSystem), m_bModal(pModal != nullptr), m_pParentWndOfWizard(pParent)
{
    SetWizardMode();
    m_bIsSheet = TRUE;
    m_hParentWndOfWizard = pParent ? pParent->GetSafeHwnd() : nullptr;
    m_strTitle = strTitle;
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 0)
        m_strTitle = m_strSystemName + ": " + strTitle;
    CVantrelView::m_strCaption = m_strTitle;
    SetTitle(m_strTitle.GetString());
    if (!m_strSystemName.IsEmpty() && CSystemCache::GetSystemType(m_strSystemName) == wiztext::kHalvos)
        m_nHostRelease = std::atoi(GetServerVRM(GetRPCConnection()).GetString());
}

CVantrelWizSheet::~CVantrelWizSheet()
{
    if (GetSafeHwnd())
    {
        m_bPostNcDestroyDone = TRUE;
        CPropertySheet::DestroyWindow();
    }
    delete m_pTitleStatic;
    delete m_pMessageBar;
    for (auto& [name, page] : m_mapPages)
    {
        const int index = GetPageIndex(page);
        if (index >= 0)
            RemovePage(index);
        delete page;
    }
    m_mapPages.clear();
}

// Pages and navigation.

void CVantrelWizSheet::AddWizardPage(CVantrelWizPage* pPage, UINT nTemplateID)
{
    if (!pPage)
        return;
    pPage->m_nIDTemplate = nTemplateID;
    pPage->m_nCaptionId = 0;
    pPage->m_nTemplateID = nTemplateID;
    pPage->SetSheet(this);
    if (pPage->GetTitleID() != 0)
        pPage->SetPageTitle(pPage->GetTitleID());
    if (pPage->IsFirstPage())
    {
        m_pCurrentPage = pPage;
        m_hCurrentPage = nullptr;
        m_nStartPage = static_cast<UINT>(GetPageCount());
    }
    AddPage(pPage);
    m_mapPages[pPage->GetRuntimeClass()->m_lpszClassName] = pPage;
}

CVantrelWizPage* CVantrelWizSheet::FindPage(const CString& strClassName) const
{
    const auto found = m_mapPages.find(strClassName);
    return found == m_mapPages.end() ? nullptr : found->second;
}

void CVantrelWizSheet::SetTitleStaticText(CVantrelWizPage* pPage)
{
    if (!pPage || !m_hTitleStatic || !IsWindow(m_hTitleStatic))
        return;
    CString text;
    if (pPage->GetSafeHwnd())
        pPage->GetWindowText(text);
    if (text.IsEmpty())
        text = pPage->GetCaption();
    m_pTitleStatic->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
    m_pTitleStatic->SetWindowText(text);
}

void CVantrelWizSheet::GoToPage(const CString& strClassName)
{
    CVantrelWizPage* page = FindPage(strClassName);
    if (!page)
        return;
    SetActivePage(page);
    SetTitleStaticText(page);
    m_pCurrentPage = page;
    m_hCurrentPage = page->GetSafeHwnd();
    ResetFindPane();
}

void CVantrelWizSheet::PushCurrentPage()
{
    if (CVantrelWizPage* page = GetCurrentPage())
        m_history.AddHead(page);
}

void CVantrelWizSheet::GoBack()
{
    if (CVantrelWizPage* page = m_history.RemoveHead())
        GoToPage(page->GetRuntimeClass()->m_lpszClassName);
}

void CVantrelWizSheet::SetActivatedPage(CVantrelWizPage* pPage)
{
    m_pActivatedPage = pPage;
    m_hActivatedPage = pPage ? pPage->GetSafeHwnd() : nullptr;
}

CVantrelWizPage* CVantrelWizSheet::GetActivatedPage() const
{
    if (m_hActivatedPage && IsWindow(m_hActivatedPage) &&
        CWnd::FromHandlePermanent(m_hActivatedPage) == static_cast<CWnd*>(m_pActivatedPage))
        return m_pActivatedPage;
    return nullptr;
}

void CVantrelWizSheet::ActivatePage(CVantrelWizPage* pPage)
{
    if (!pPage)
        return;
    SetActivePage(pPage);
    SetTitleStaticText(pPage);
}

CVantrelWizPage* CVantrelWizSheet::GetCurrentPage() const
{
    if (m_hCurrentPage && IsWindow(m_hCurrentPage) &&
        CWnd::FromHandlePermanent(m_hCurrentPage) == static_cast<CWnd*>(m_pCurrentPage))
        return m_pCurrentPage;
    // Before its window exists the first page is the current one.
    if (!m_hCurrentPage && m_pCurrentPage && !m_pCurrentPage->GetSafeHwnd())
        return m_pCurrentPage;
    return dynamic_cast<CVantrelWizPage*>(GetActivePage());
}

CODBCDataManager* CVantrelWizSheet::GetActiveDataManager()
{
    auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    return page ? page->GetDataManager() : nullptr;
}

CVirtualListCtrl* CVantrelWizSheet::GetActiveListCtrl()
{
    auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    return page ? page->GetFirstListCtrl() : nullptr;
}

CString CVantrelWizSheet::GetTitleText() const
{
    CString text;
    if (m_hTitleStatic && IsWindow(m_hTitleStatic))
        m_pTitleStatic->GetWindowText(text);
    return text;
}

CVantrelRPC* CVantrelWizSheet::GetRPCConnection()
{
    CString error;
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    return CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, thread);
}

CWnd* CVantrelWizSheet::GetHostingView() const
{
    CWnd* parent = GetSafeHwnd() ? GetParent() : nullptr;
    auto* kind = dynamic_cast<IVantrelWindow*>(parent);
    return kind && kind->IsWindowKind(WindowKind::WizSheetView) ? parent : nullptr;
}

void CVantrelWizSheet::ShowButtons(BOOL bFirst, BOOL bLast)
{
    if (!GetSafeHwnd())
        return;
    if (CButton* cancel = GetButton(IDCANCEL))
        cancel->BringWindowToTop();
    DWORD flags = PSWIZB_BACK | PSWIZB_NEXT;
    bool back = true;
    bool next = true;
    bool finish = false;
    if (bFirst)
    {
        flags = PSWIZB_NEXT;
        back = false;
    }
    else if (bLast)
    {
        flags = PSWIZB_BACK | PSWIZB_FINISH;
        next = false;
        finish = true;
    }
    SetWizardButtons(flags);
    const std::pair<UINT, bool> shown[] = {{ID_WIZBACK, back}, {ID_WIZNEXT, next}, {ID_WIZFINISH, finish}};
    for (const auto& [id, visible] : shown)
        if (CButton* button = GetButton(id))
        {
            button->ShowWindow(visible ? SW_SHOW : SW_HIDE);
            if (visible)
                button->BringWindowToTop();
        }
    if (m_hTitleStatic && IsWindow(m_hTitleStatic))
        m_pTitleStatic->BringWindowToTop();
}

// The end of the wizard.

BOOL CVantrelWizSheet::CancelRunningSQL()
{
    if (IsCancelling())
        return TRUE;
    BOOL asked = FALSE;
    for (auto& [name, page] : m_mapPages)
        if (CODBCDataManager* manager = page->GetValidDataManager();
            manager && page->IsSQLRunning() && !manager->IsCanceling())
        {
            manager->CancelSQL(TRUE);
            asked = TRUE;
        }
    if (CODBCDataManager* manager = GetValidDataManager(); manager && manager->IsRunning() && !manager->IsCanceling())
    {
        manager->CancelSQL(TRUE);
        asked = TRUE;
    }
    return asked;
}

BOOL CVantrelWizSheet::CloseWizard(BOOL bFinish)
{
    if (CancelRunningSQL())
        return FALSE;
    if (IsBusy())
        return FALSE;
    SaveWindowPosition();
    if (m_bModal)
    {
        EndDialog(bFinish ? static_cast<int>(ID_WIZFINISH) : IDCANCEL);
        return TRUE;
    }
    ShowWindow(SW_HIDE);
    if (m_hParentWndOfWizard && IsWindow(m_hParentWndOfWizard))
        m_pParentWndOfWizard->SetFocus();
    if (CWnd* child = GetMDIChild())
        child->DestroyWindow();
    return TRUE;
}

BOOL CVantrelWizSheet::OnFinish()
{
    return CloseWizard(TRUE);
}

BOOL CVantrelWizSheet::OnCancelSheet()
{
    return CloseWizard(FALSE);
}

void CVantrelWizSheet::OnClose()
{
    if (!CancelRunningSQL() && !IsBusy())
        Default();
}

int CVantrelWizSheet::CheckHost()
{
    return m_pWizData ? m_pWizData->CheckHost() : 0;
}

// Refresh.

BOOL CVantrelWizSheet::RefreshActivePage()
{
    auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    if (!page)
        return FALSE;
    CWizSheetPageGuard busy(page, TRUE);
    return page->Refresh();
}

BOOL CVantrelWizSheet::DoRefresh(CVantrelWizPage* pPage)
{
    if (!pPage || !GetSafeHwnd())
        return FALSE;
    if (pPage->IsBusy())
    {
        pPage->SetError(wiztext::kPageInUse, 2, 0, 0, FALSE, FALSE);
        VANTREL_LOG(wiztext::kPageInUse, LOG_ERROR, "CVantrelWizSheet::DoRefresh");
        return FALSE;
    }
    if (IsBusy())
    {
        pPage->SetError(wiztext::kSheetInUse, 2, 0, 0, FALSE, FALSE);
        VANTREL_LOG(wiztext::kSheetInUse, LOG_ERROR, "CVantrelWizSheet::DoRefresh");
        return FALSE;
    }
    CWizSheetPageGuard pageBusy(pPage, TRUE);
    SetBusy(TRUE, FALSE);
    const BOOL saved = pPage->SaveControls();
    const BOOL refreshed = pPage->Refresh();
    const BOOL loaded = pPage->LoadControls();
    SetBusy(FALSE, FALSE);
    return saved && refreshed && loaded;
}

BOOL CVantrelWizSheet::RefreshActiveList()
{
    if (IsBusy())
        return TRUE;
    auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    if (page)
        page->RefreshList();
    return FALSE;
}

CODBCDataManager* CVantrelWizSheet::GetHostedDataManager()
{
    if (CVantrelWizPage* page = GetCurrentPage())
        if (CODBCDataManager* manager = page->GetDataManager())
            return manager;
    return GetDataManager();
}

CODBCDataManager* CVantrelWizSheet::GetRunningPageDataManager()
{
    for (const auto& [name, page] : m_mapPages)
        if (page->IsSQLRunning())
            return page->GetValidDataManager();
    return nullptr;
}

CODBCDataManager* CVantrelWizSheet::GetDataManager()
{
    return GetValidDataManager();
}

CODBCDataManager* CVantrelWizSheet::GetValidDataManager()
{
    return ValidDataManager(m_pDataManager);
}

CODBCDataManager* CVantrelWizSheet::ValidDataManager(CODBCDataManager* manager)
{
    if (!manager || manager->m_dwSignature != CVirtualDataManager::kSignature)
        return nullptr;
    return manager->m_pDefinition && manager->m_pDefinition->IsValid() ? manager : nullptr;
}

BOOL CVantrelWizSheet::IsSQLRunning()
{
    for (auto& [name, page] : m_mapPages)
        if (page->IsSQLRunning())
            return TRUE;
    CODBCDataManager* manager = GetValidDataManager();
    return manager && manager->IsRunning();
}

BOOL CVantrelWizSheet::IsCancelling()
{
    for (auto& [name, page] : m_mapPages)
        if (CODBCDataManager* manager = page->GetValidDataManager(); manager && manager->IsCanceling())
            return TRUE;
    CODBCDataManager* manager = GetValidDataManager();
    return manager && manager->IsCanceling();
}

void CVantrelWizSheet::GetBookmarkInfo(CString& strTitle, CString& strBookmark)
{
    strTitle = "Wizard Sheet";
    strBookmark = "type=CVantrelWizSheet";
}

CString CVantrelWizSheet::GetPositionName() const
{
    return GetRuntimeClass() ? CString(GetRuntimeClass()->m_lpszClassName) : CString("CVantrelWizSheet");
}

LRESULT CVantrelWizSheet::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    CMainFrameLink* frame = GetMainFrame();
    if (!m_pDataManager || !frame)
        return -1;
    if (m_pDataManager->m_bResultsToControls)
        UpdateData(FALSE);
    SetStatusText(CString());
    m_pDataManager->m_bRunning.exchange(false);
    const int elapsed = m_nStartTick ? static_cast<int>(GetTickCount64() - m_nStartTick) : 0;
    const CString description = m_pDataManager->m_pDefinition ? m_pDataManager->m_pDefinition->m_strReportDesc : "";
    CString text;
    text.Format("%s - %s SQL finished in %d ms", description.GetString(), "CVantrelWizSheet", elapsed);
    if (frame->IsFrameReady())
        frame->SetError(text, 1, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_DEBUG, "CVantrelWizSheet::OnRunSQLThreadFinished");
    m_nStartTick = 0;
    return 0;
}

// Modal and hosted runs.

BOOL CVantrelWizSheet::Create(CWnd* pParent, DWORD dwStyle)
{
    // The window that opened the wizard gets the focus back when it closes; the hosting
    // view stands in only for a wizard opened without one.
    if (pParent && !(m_hParentWndOfWizard && IsWindow(m_hParentWndOfWizard)))
    {
        m_pParentWndOfWizard = pParent;
        m_hParentWndOfWizard = pParent->GetSafeHwnd();
    }
    if (!CPropertySheet::Create(pParent, dwStyle))
    {
        VANTREL_LOG("CVantrelWizSheet::Create - CPropertySheet::Create failed!", LOG_ERROR, "CVantrelWizSheet::Create");
        return FALSE;
    }
    if (!OnCreateHelper(nullptr, this))
    {
        VANTREL_LOG("CVantrelWizSheet::Create - OnCreateHelper failed!", LOG_ERROR, "CVantrelWizSheet::Create");
        return FALSE;
    }
    return TRUE;
}

INT_PTR CVantrelWizSheet::DoModal()
{
    m_bModal = TRUE;
    return CPropertySheet::DoModal();
}

void CVantrelWizSheet::PostNcDestroy()
{
    if (m_bPostNcDestroyDone)
        return;
    m_bPostNcDestroyDone = TRUE;
    CPropertySheet::PostNcDestroy();
    if (!m_bModal)
        delete this;
}

BOOL CVantrelWizSheet::PreTranslateMessage(MSG* pMsg)
{
    // Esc goes to the page, which cancels running SQL before it closes anything.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        if (auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage()); page && page->GetSafeHwnd())
        {
            page->CloseSheet();
            return TRUE;
        }
    return CPropertySheet::PreTranslateMessage(pMsg);
}

// The message bar and the resizer's answers.

int CVantrelWizSheet::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    // A question asks by its buttons, whatever icon comes with them, and asks again.
    const bool question = IsYesNoQuestion(type);
    if (question)
        type = MB_YESNO;
    if (text == m_strLastError && !question)
        return 0;
    if (m_bSuppressErrors)
        return 0;
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        return 0;
    if (!platform::IsMainThread() || !m_bInitialised || !GetSafeHwnd())
    {
        if (frame->IsFrameReady() && platform::IsMainThread())
            frame->SetError(text, kind, value, 0, FALSE, FALSE);
        return 0;
    }
    // A modal sheet has no bar of its own and blocks the frame's: its showing page asks.
    if (question && m_bModal)
        if (auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage()); page && page->GetSafeHwnd())
            return page->SetError(text, kind, value, type, wait, cursor);
    // The base records the text and hands it to the frame's message bar and history.
    const int namedBefore = m_nErrorCode;
    CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    m_nErrorCode = namedBefore;
    if (m_bModal || !m_pMessageBar || !m_pMessageBar->GetSafeHwnd())
        return 0;
    if (cursor)
        SetCursor(LoadCursor(nullptr, kind == 2 ? IDC_WAIT : IDC_ARROW));
    CString shown = text;
    shown.Replace("\r\n", " ");
    m_nErrorKind = kind;
    m_nErrorType = static_cast<int>(type);
    m_pMessageBar->SetWindowText(shown);
    m_pMessageBar->ShowWindow(shown.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
    m_pMessageBar->SetBkColor(CVantrelWizPage::MessageLineColor(kind, shown.IsEmpty()));
    m_pMessageBar->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    m_pMessageBar->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
    m_pMessageBar->Invalidate(TRUE);
    if (value != 0 || m_nErrorCode == 0)
    {
        m_nErrorCode = value;
        if (CWnd* control = value ? GetDlgItem(value) : nullptr)
            control->SetFocus();
    }
    if (type == MB_YESNO)
        return CreateYesNoButtons(this, wait);
    return 0;
}

void CVantrelWizSheet::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    if (!GetSafeHwnd() || !pFont)
        return;
    SendFontToWindowTree(this, pFont);
    for (auto& [name, page] : m_mapPages)
        if (page->GetSafeHwnd() && page->IsWindowVisible())
            page->ApplyFont(pFont);
    if (m_hTitleStatic && IsWindow(m_hTitleStatic))
        m_pTitleStatic->SetFont(CVantrelPreferences::GetBoldFont(), TRUE);
    Invalidate(TRUE);
}

BOOL CVantrelWizSheet::IsSizing() const
{
    if (m_bSizing)
        return TRUE;
    auto* self = const_cast<CVantrelWizSheet*>(this);
    auto* frame = dynamic_cast<CVantrelResizer*>(self->GetMainFrame());
    return frame ? frame->IsSizing() : FALSE;
}

BOOL CVantrelWizSheet::IsInitialised() const
{
    auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    return m_bInitialised && page && page->CVantrelResizer::IsInitialised();
}

BOOL CVantrelWizSheet::IsWaitingForAnswer() const
{
    for (const auto& [name, page] : m_mapPages)
        if (page->GetSafeHwnd() && page->IsWaitingForAnswer())
            return TRUE;
    return CVantrelResizer::IsWaitingForAnswer();
}

BOOL CVantrelWizSheet::ResetMessageBar()
{
    BOOL reset = FALSE;
    for (auto& [name, page] : m_mapPages)
        if (page->GetSafeHwnd())
            reset = page->ResetMessageBar() || reset;
    return reset;
}

void CVantrelWizSheet::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage()); page && page->GetSafeHwnd())
    {
        page->OnContextMenu(pWnd, point);
        return;
    }
    CVantrelView::OnContextMenu(pWnd, point);
}
