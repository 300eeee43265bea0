// The property sheet base's busy and close rules, refresh cycle, message bar, keys,
// sizing and the commands its hosting view forwards.
#include "AppPropertySheet.h"

#include "AppLog.h"
#include "AppPropertyPage.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CMenu.h"
#include "Clock.h"
#include "Cursor.h"
#include "DocumentOpener.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "PropertySheetFrame.h"
#include "SheetIds.h"
#include "ThreadHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelReportPageSQL.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"
#include "WindowUsable.h"

#include <QtGui/QGuiApplication>

#include <algorithm>

namespace
{
CString UpperTrimmed(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}

// The windows of the modeless sheets, in the order they were made.
std::vector<HWND>& ModelessSheetHandles()
{
    static std::vector<HWND> handles;
    return handles;
}
} // namespace

void CAppPropertySheet::ListModeless(BOOL bListed)
{
    std::vector<HWND>& handles = ModelessSheetHandles();
    const HWND self = GetSafeHwnd();
    handles.erase(std::remove(handles.begin(), handles.end(), self), handles.end());
    if (bListed && self)
        handles.push_back(self);
}

std::vector<CAppPropertySheet*> CAppPropertySheet::GetModelessSheets()
{
    std::vector<CAppPropertySheet*> sheets;
    if (!platform::IsMainThread())
        return sheets;
    for (HWND handle : ModelessSheetHandles())
        if (auto* sheet = dynamic_cast<CAppPropertySheet*>(CWnd::FromHandle(handle)); sheet && IsWindow(handle))
            sheets.push_back(sheet);
    return sheets;
}

BOOL CAppPropertySheet::Reconnect(const CString& strSystem)
{
    if (m_pDataManager && UpperTrimmed(m_pDataManager->GetSystemName()) == UpperTrimmed(strSystem))
        ResetDataManagers(strSystem);
    return TRUE;
}

// Busy and cancel tests.

BOOL CAppPropertySheet::IsBusy() const
{
    if (CVantrelView::IsBusy() || m_bClosing)
        return TRUE;
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i)); page && page->IsBusy())
            return TRUE;
    return m_pDataManager && m_pDataManager->IsRunning();
}

BOOL CAppPropertySheet::IsSQLRunning()
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i)); page && page->IsSQLRunning())
            return TRUE;
    return m_pDataManager && m_pDataManager->IsRunning();
}

BOOL CAppPropertySheet::IsAnyWorkerRunning()
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i)); page && page->IsWorkerRunning())
            return TRUE;
    return FALSE;
}

BOOL CAppPropertySheet::IsCancelPending()
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i));
            page && page->m_pDataManager && page->m_pDataManager->IsCanceling())
            return TRUE;
    return m_pDataManager && m_pDataManager->IsCanceling();
}

BOOL CAppPropertySheet::CancelRunningSQL()
{
    if (IsCancelPending())
        return TRUE;
    BOOL asked = FALSE;
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i)); page && page->IsSQLRunning())
            asked = page->CancelIfRunning() || asked;
    if (m_pDataManager && m_pDataManager->IsRunning())
    {
        m_pDataManager->CancelSQL(TRUE);
        return TRUE;
    }
    return asked;
}

BOOL CAppPropertySheet::IsWaitingForAnswer() const
{
    if (CVantrelResizer::IsWaitingForAnswer())
        return TRUE;
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i)); page && page->IsWaitingForAnswer())
            return TRUE;
    return FALSE;
}

BOOL CAppPropertySheet::IsSizing() const
{
    if (CVantrelResizer::IsSizing())
        return TRUE;
    auto* host = dynamic_cast<CVantrelResizer*>(GetHostWindow());
    return host && host->IsSizing();
}

BOOL CAppPropertySheet::IsLoading() const
{
    if (auto* host = dynamic_cast<CVantrelView*>(GetHostWindow()))
        return host->IsBusy();
    return !m_bInitDone;
}

// Closing.

BOOL CAppPropertySheet::SaveAllPages()
{
    PrepareAllPagesToClose();
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i)); page && !page->SaveChanges())
            return FALSE;
    return TRUE;
}

BOOL CAppPropertySheet::PrepareAllPagesToClose()
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i));
            page && page->GetSafeHwnd() && page->IsWindowVisible() && page->IsWindowEnabled())
            page->PrepareToClose();
    return TRUE;
}

void CAppPropertySheet::CloseHostedOrModal(int nResult)
{
    SaveWindowPosition();
    m_bClosing = TRUE;
    if (m_bModal)
    {
        EndDialog(nResult);
        return;
    }
    CWnd* host = GetHostWindow();
    const HWND hostHandle = host ? host->GetSafeHwnd() : nullptr;
    ShowWindow(SW_HIDE);
    if (CWnd* owner = GetOwnerWindow())
        owner->SetFocus();
    CPropertySheet::DestroyWindow();
    if (hostHandle && IsWindow(hostHandle))
        CWnd::FromHandle(hostHandle)->DestroyWindow();
}

void CAppPropertySheet::ApplyAndClose()
{
    if (CancelRunningSQL())
        return;
    if (m_pSQLPage && GetPageIndex(m_pSQLPage) >= 0 && m_pSQLPage->SaveChanges() && m_pSQLPage->DescriptionChanged())
    {
        SetOwnerTitle(m_pSQLPage->GetDescriptionText());
        if (m_pDataManager && m_pDataManager->m_pDefinition)
            m_pDataManager->m_pDefinition->m_strDescription = m_pSQLPage->GetDescriptionText();
    }
    CloseHostedOrModal(IDOK);
}

void CAppPropertySheet::CloseSheetWindow()
{
    if (CancelRunningSQL())
        return;
    CloseHostedOrModal(0);
}

void CAppPropertySheet::OnClose()
{
    if (CancelRunningSQL() || IsBusy())
        return;
    if (IsWaitingForAnswer())
    {
        ResetMessageBar();
        return;
    }
    m_bClosing = TRUE;
    PrepareAllPagesToClose();
    CloseHostedOrModal(0);
}

void CAppPropertySheet::OnSysCommand(UINT nID, LPARAM lParam)
{
    const UINT command = nID & 0xFFF0;
    if (command == kSysCommandSize || command == kSysCommandMove)
        m_bSizing = TRUE;
    SaveWindowPosition();
    if (command != SC_CLOSE)
    {
        Default();
        (void)lParam;
        return;
    }
    if (CancelRunningSQL() || IsBusy())
        return;
    m_bClosing = TRUE;
    CloseHostedOrModal(0);
}

BOOL CAppPropertySheet::DestroyWindow()
{
    if (!m_bClosing && (CancelRunningSQL() || IsBusy()))
        return FALSE;
    m_bClosing = TRUE;
    return CPropertySheet::DestroyWindow();
}

void CAppPropertySheet::LeaveOwnerMap()
{
    const HWND self = GetSafeHwnd();
    if (m_pOwnerFolder)
    {
        m_pOwnerFolder->RemoveOpenedSheet(self);
        return;
    }
    CWnd* owner = GetOwnerWindow();
    if (auto* frame = dynamic_cast<IPropertySheetFrame*>(owner))
        frame->UnregisterModalSheet(self);
    if (auto* ownerMap = dynamic_cast<IPropertySheetOwner*>(owner))
        ownerMap->RemoveOpenedSheet(self);
}

void CAppPropertySheet::OnDestroy()
{
    m_bClosing = TRUE;
    ListModeless(FALSE);
    if (!m_bModal)
    {
        if (auto* frame = dynamic_cast<IPropertySheetFrame*>(GetMainFrame()))
            frame->UnregisterSheet(this);
        LeaveOwnerMap();
    }
    Default();
}

void CAppPropertySheet::PostNcDestroy()
{
    if (m_bPostNcDestroyDone)
        return;
    m_bPostNcDestroyDone = TRUE;
    CPropertySheet::PostNcDestroy();
    // A modeless sheet owns itself once its window exists.
    if (!m_bModal && m_bHostedInView)
        delete this;
}

// The refresh cycle.

BOOL CAppPropertySheet::DoRefresh(CAppPropertyPage* pPage)
{
    if (!pPage || !GetSafeHwnd() || !pPage->m_bInitDone)
        return FALSE;
    if (pPage->IsBusy() || IsAnyWorkerRunning())
    {
        pPage->SetError("Page already in use.", 2, 0, 0, FALSE, TRUE);
        VANTREL_LOG("Page already in use.", LOG_ERROR, "CAppPropertySheet::DoRefresh");
        return FALSE;
    }
    if (IsBusy())
    {
        pPage->SetError("Sheet already in use.", 2, 0, 0, FALSE, TRUE);
        VANTREL_LOG("Sheet already in use.", LOG_ERROR, "CAppPropertySheet::DoRefresh");
        return FALSE;
    }
    pPage->SetBusy(TRUE, TRUE);
    SetBusy(TRUE, FALSE);
    CCursorlessBusyGuard<CAppPropertyPage> pageGuard(pPage, TRUE);
    CCursorlessBusyGuard<CAppPropertySheet> sheetGuard(this, FALSE);
    CVirtualListCtrl* list = pPage->GetPageList();
    const HWND listHandle = list ? list->GetSafeHwnd() : nullptr;
    HCURSOR previous = nullptr;
    if (list)
    {
        list->SetBusy(TRUE, FALSE);
        if (platform::IsMainThread())
            previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    }
    const BOOL begun = pPage->BeginRefresh();
    const BOOL refreshed = pPage->Refresh();
    const BOOL ended = pPage->EndRefresh();
    if (list && IsWindow(listHandle))
        if (auto* live = dynamic_cast<CVirtualListCtrl*>(CWnd::FromHandle(listHandle)))
        {
            live->SetBusy(FALSE, FALSE);
            SetCursor(previous);
        }
    return begun && refreshed && ended;
}

BOOL CAppPropertySheet::RefreshActivePage()
{
    if (IsBusy())
        return FALSE;
    CAppPropertyPage* page = GetCurrentPage();
    return page ? DoRefresh(page) : FALSE;
}

void CAppPropertySheet::RefreshActivePageList()
{
    CAppPropertyPage* page = GetCurrentPage();
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, "CAppPropertySheet::RefreshActivePageList");
        return;
    }
    if (page)
        page->RefreshList();
}

BOOL CAppPropertySheet::ResetDataManagers(const CString& strSystem)
{
    const CString system = UpperTrimmed(strSystem);
    if (m_pDataManager && UpperTrimmed(m_pDataManager->GetSystemName()) == system)
        m_pDataManager->Reset();
    for (int i = 0; i < GetPageCount(); ++i)
    {
        auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i));
        if (!page || !page->GetSafeHwnd())
            continue;
        if (CODBCDataManager* data = page->GetDataManager())
            data->Reset();
        if (page->IsWindowVisible())
            page->Invalidate(TRUE);
    }
    return TRUE;
}

CVantrelRPC* CAppPropertySheet::GetRPCConnection(const CString& strSystem)
{
    const CString system = !strSystem.IsEmpty() ? strSystem : m_strSystemName;
    if (system.IsEmpty())
        return nullptr;
    CString error;
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    return CVantrelRPCMgr::GetConnection(system, this, error, thread);
}

UINT CAppPropertySheet::GetHelpTopicID() const
{
    return IDS_PAGE_HELP_TOPIC;
}

void CAppPropertySheet::OnHelp()
{
    OpenHelpTopic(GetHelpTopicID());
}

LRESULT CAppPropertySheet::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    CMainFrameLink* frame = GetMainFrame();
    if (!frame || !m_pDataManager)
        return -1;
    for (const CResizeControl* control : m_vecControls)
        if (auto* list =
                dynamic_cast<CVirtualListCtrl*>(control->m_hCtrlWnd ? CWnd::FromHandle(control->m_hCtrlWnd) : nullptr))
        {
            list->PostMessage(WM_VANTREL_RUN_SQL_FINISHED);
            break;
        }
    m_pDataManager->m_bRunning.exchange(false);
    const int elapsed = m_nStartTick ? static_cast<int>(GetTickCount64() - m_nStartTick) : 0;
    CString text;
    text.Format("%s - %s SQL finished in %d ms", m_pDataManager->GetSystemName().GetString(), "CAppPropertySheet",
                elapsed);
    if (frame->IsFrameReady())
        frame->SetError(text, 1, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_DEBUG, "CAppPropertySheet::OnRunSQLThreadFinished");
    m_nStartTick = 0;
    return 0;
}

// The message bar: the sheet has none of its own, so the current page shows its texts.

int CAppPropertySheet::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    if (m_bSuppressErrors || text == m_strLastError)
        return 0;
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        return 0;
    if (!platform::IsMainThread() || !m_bInitDone || !GetSafeHwnd())
    {
        if (!platform::IsMainThread())
            PostMessageBarText(text, frame->GetWindowHandle(), kind);
        else if (frame->IsFrameReady())
            frame->SetError(text, kind, value, 0, FALSE, FALSE);
        return 0;
    }
    CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    if (cursor)
        SetCursor(LoadCursor(nullptr, kind == 2 ? IDC_WAIT : IDC_ARROW));
    CAppPropertyPage* page = GetCurrentPage();
    if (!page)
        return 0;
    return page->SetError(text, kind, value, type, wait, FALSE);
}

void CAppPropertySheet::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (CAppPropertyPage* page = GetCurrentPage())
    {
        page->OnContextMenu(pWnd, point);
        return;
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_PAGE_MENU))
        return;
    if (CMenu* popup = menu.GetSubMenu(0))
        TrackContextMenuCommand(popup, this, point.x, point.y, TRUE, FALSE);
}

// Keys.

BOOL CAppPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (m_bClosing || !GetSafeHwnd() || IsClosingOrInvalidWindow(GetSafeHwnd()) || !IsWindowUsable(this, FALSE))
        return FALSE;
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        return FALSE;
    if (pMsg->message == WM_KEYDOWN)
    {
        const UINT key = static_cast<UINT>(pMsg->wParam);
        const bool control = (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
        if (key == VK_RETURN || key == VK_ESCAPE || (control && (key == 'W' || key == VK_F4)))
            return FALSE;
        if (control && key == VK_TAB)
            return FALSE;
    }
    if (pMsg->message == WM_CLOSE && (CancelRunningSQL() || IsBusy()))
        return TRUE;
    // The layer's own keys (Enter as OK, Esc as Cancel) are the pages' here.
    return FALSE;
}

// Sizing.

void CAppPropertySheet::OnSize(UINT nType, int, int)
{
    if (m_bModal && m_bSizing && nType != SIZE_RESTORED && nType != SIZE_MAXIMIZED)
        return;
    Default();
    if (!IsInitialised())
        return;
    if (!m_bSizing)
    {
        FitActivePage();
        return;
    }
    // A drag lays the page out at most once per redraw rate.
    const int rate = CVantrelResizer::GetRedrawRate();
    if (rate <= 0 || m_sizingLayoutClock.elapsed() >= rate)
    {
        m_sizingLayoutClock.restart();
        FitActivePage();
    }
}

void CAppPropertySheet::OnEnterSizeMove()
{
    Default();
    if (m_bModal)
    {
        m_bSizing = TRUE;
        m_sizingLayoutClock.start();
    }
}

void CAppPropertySheet::OnExitSizeMove()
{
    Default();
    if (!m_bModal)
        return;
    m_bSizing = FALSE;
    FitActivePage();
}

BOOL CAppPropertySheet::OnEraseBkgnd(CDC*)
{
    if (m_bModal && m_bSizing)
        return TRUE;
    return static_cast<BOOL>(Default());
}

void CAppPropertySheet::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    if (m_bHostedInView && pInfo)
        pInfo->ptMinTrackSize = pInfo->ptMaxTrackSize;
    Default();
}

// Commands of the hosting view.

CWnd* CAppPropertySheet::FocusedOwnControl() const
{
    CWnd* focus = CWnd::GetFocus();
    CAppPropertyPage* page = GetCurrentPage();
    if (!focus)
        return nullptr;
    if (focus == this || focus == page || (page && page->IsOwnControl(focus)))
        return focus;
    return nullptr;
}

void CAppPropertySheet::OnCopyBookmark()
{
    if (!FocusedOwnControl())
        return;
    const CString bookmark = GetBookmarkText();
    if (bookmark.IsEmpty())
    {
        SetError("No bookmark available for this interface", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (bookmark.Find("page=-1") >= 0)
    {
        SetError("This option is not allowed on this panel.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    CString title;
    GetWindowText(title);
    CUtil util(m_strSystemName, 1, this);
    util.AddBookmark(this, bookmark, title, title, FALSE);
}

void CAppPropertySheet::OnCopyScreenCommand()
{
    if (CAppPropertyPage* page = GetCurrentPage())
        page->OnCopyScreen(nullptr, FALSE, CString());
}

void CAppPropertySheet::OnCopy()
{
    CWnd* focus = FocusedOwnControl();
    if (!focus)
        return;
    const CString cls = focus->GetWindowClassName();
    if (cls == "Edit" || cls == "ComboBox")
        focus->SendMessage(WM_COPY);
}

void CAppPropertySheet::OnCopyAsHTML()
{
    if (CAppPropertyPage* page = GetCurrentPage())
        page->CopyAsHTML();
}

void CAppPropertySheet::OnSaveToKB()
{
    if (IsBusy())
        return;
    if (CAppPropertyPage* page = GetCurrentPage())
        page->OnSaveToKB();
}

void CAppPropertySheet::SelectInControl(BOOL bVisibleOnly)
{
    CWnd* focus = FocusedOwnControl();
    if (!focus)
        return;
    const CString cls = focus->GetWindowClassName();
    if (auto* edit = dynamic_cast<CEdit*>(focus); edit && cls == "Edit")
    {
        edit->SetSel(0, -1);
        return;
    }
    if (auto* combo = dynamic_cast<CComboBox*>(focus))
    {
        combo->SetEditSel(0, -1);
        return;
    }
    if (auto* list = dynamic_cast<CVirtualListCtrl*>(focus))
    {
        if (!bVisibleOnly)
        {
            list->SelectAll();
            return;
        }
        const int last = list->CVirtualList::GetLastVisibleIndex();
        for (int row = list->CVirtualList::GetTopIndex(); row >= 0 && row <= last; ++row)
            list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        return;
    }
    if (cls.Left(8) == "RichEdit")
        focus->SendMessage(WM_COMMAND, bVisibleOnly ? ID_SELECT_VISIBLE_LINES : ID_EDIT_SELECT_ALL);
}

void CAppPropertySheet::OnSelectAll()
{
    SelectInControl(FALSE);
}

void CAppPropertySheet::OnSelectVisible()
{
    SelectInControl(TRUE);
}

void CAppPropertySheet::OnViewFullList()
{
    if (CAppPropertyPage* page = GetCurrentPage())
        page->OnViewFullList();
}
