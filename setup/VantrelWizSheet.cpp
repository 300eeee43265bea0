#include "VantrelWizSheet.h"

#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "InstallerLinks.h"
#include "InstallerMessages.h"
#include "LogLevels.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "VantrelWizPage.h"
#include "WindowStyles.h"
#include "globals.h"

#include <QtCore/QDateTime>

IMPLEMENT_DYNAMIC(CVantrelWizSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CVantrelWizSheet, CPropertySheet)
ON_COMMAND(IDCANCEL, OnCancelCommand)
ON_COMMAND(ID_INSTALLER_COPY_SCREEN, OnCopyScreenCommand)
ON_MESSAGE(WM_INSTALLER_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_INSTALLER_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_INSTALLER_PROGRESS, OnProgressMsg)
ON_MESSAGE(WM_INSTALLER_SYNC_SIZES, OnSyncSizes)
ON_MESSAGE(WM_INSTALLER_SQL_FINISHED, OnSQLFinished)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
void SheetLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}
constexpr UINT kMessageBarId = 1;
} // namespace

CVantrelWizSheet::CVantrelWizSheet(const char* caption, CWnd* parent, const CString& system, const CString& title,
                                   BOOL modal)
    : CPropertySheet(caption, parent), m_strSystemName(system), m_bModal(modal), m_strTitle(title)
{
    if (!CVantrelPreferences::GetInt("ExcludeSystemNames", 0) && !system.IsEmpty())
        m_strTitle = system + ": " + title;
    SetWizardMode();
    if (!system.IsEmpty())
        m_iRelease = atoi(HostReleaseCodeOf(GetHostVersionRelease(system)).GetString());
}

CVantrelWizSheet::~CVantrelWizSheet()
{
    if (GetSafeHwnd())
        DestroyWindow();
    for (auto& [name, page] : m_pageMap)
        delete page;
    m_pageMap.clear();
}

BOOL CVantrelWizSheet::Create(CWnd* parent, DWORD style)
{
    if (!CPropertySheet::Create(parent, style))
    {
        SheetLog("CVantrelWizSheet::Create - !CPropertySheet::Create", LOG_ERROR, __LINE__, "CVantrelWizSheet::Create");
        return FALSE;
    }
    SheetLog("CVantrelWizSheet::Create - end", LOG_ERROR, __LINE__, "CVantrelWizSheet::Create");
    return m_view.OnCreateHelper(this);
}

BOOL CVantrelWizSheet::OnInitDialog()
{
    SheetLog("CVantrelWizSheet::OnInitDialog", LOG_DEBUG, __LINE__, "CVantrelWizSheet::OnInitDialog");
    CPropertySheet::OnInitDialog();
    int x = kHeaderLeft;
    CButton* back = GetButton(ID_WIZBACK);
    if (back)
    {
        CRect rect;
        back->GetWindowRect(rect);
        m_iHeaderHeight = rect.Height();
        back->MoveWindow(x, 0, rect.Width(), m_iHeaderHeight);
        x += rect.Width() + kButtonGap;
    }
    else
        SheetLog("CVantrelWizSheet::OnInitDialog ID_WIZBACK NULL?", LOG_DEBUG, __LINE__, "CVantrelWizSheet::OnInitDialog");
    if (CButton* next = GetButton(ID_WIZNEXT))
    {
        CRect rect;
        next->GetWindowRect(rect);
        next->MoveWindow(x, 0, rect.Width(), m_iHeaderHeight);
        if (CButton* finish = GetButton(ID_WIZFINISH))
            finish->MoveWindow(x, 0, rect.Width(), m_iHeaderHeight);
        else
            SheetLog("CVantrelWizSheet::OnInitDialog ID_WIZFINISH NULL?", LOG_DEBUG, __LINE__,
                "CVantrelWizSheet::OnInitDialog");
        x += rect.Width() + kButtonGap;
    }
    else
        SheetLog("CVantrelWizSheet::OnInitDialog ID_WIZNEXT NULL?", LOG_DEBUG, __LINE__, "CVantrelWizSheet::OnInitDialog");
    if (CButton* cancel = GetButton(IDCANCEL))
    {
        CRect rect;
        cancel->GetWindowRect(rect);
        cancel->MoveWindow(x, 0, rect.Width(), m_iHeaderHeight);
    }
    else
        SheetLog("CVantrelWizSheet::OnInitDialog IDCANCEL NULL?", LOG_DEBUG, __LINE__, "CVantrelWizSheet::OnInitDialog");

    m_pTitle = std::make_unique<CStatic>();
    m_pTitle->Create("Static", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, kHeaderLeft, m_iHeaderHeight), this,
                     ID_WIZARD_TITLE);
    m_messageBar.Create("Static", "", WS_CHILD, CRect(kHeaderLeft, m_iHeaderHeight, 1000, 2 * m_iHeaderHeight), this,
                        kMessageBarId);
    if (CVantrelWizPage* current = GetCurrentPage(); current && ::IsWindow(current->GetSafeHwnd()))
    {
        // The page's window text, else the title it was given.
        CString text;
        current->GetWindowText(text);
        m_pTitle->SetWindowText(text.IsEmpty() ? current->GetPageTitle() : text);
    }
    for (UINT id : {ID_WIZDIVIDER, ID_WIZDIVIDER2})
        if (CWnd* line = GetDlgItem(static_cast<int>(id)))
            line->ShowWindow(SW_HIDE);
    m_bInitDone = TRUE;
    return TRUE;
}

CWnd* CVantrelWizSheet::GetMainWnd()
{
    IInstallMainWindow* main = GetAppWnd();
    return main ? CWnd::FromHandle(main->GetSafeHwnd()) : nullptr;
}

BOOL CVantrelWizSheet::CheckSubsystemAndJobQueue()
{
    return m_pWizData ? m_pWizData->CheckSubsystemAndJobQueue() : FALSE;
}

void CVantrelWizSheet::AddWizardPage(CVantrelWizPage* page, UINT templateId)
{
    if (!page)
        return;
    page->m_nIDTemplate = templateId;
    page->m_pSheet = this;
    if (page->IsFirstPage())
    {
        m_pCurrentPage = page;
        m_hCurrentPage = nullptr;
    }
    AddPage(page);
    m_pageMap[page->GetRuntimeClass()->m_lpszClassName] = page;
}

CVantrelWizPage* CVantrelWizSheet::FindPage(const CString& className) const
{
    const auto found = m_pageMap.find(className);
    return found == m_pageMap.end() ? nullptr : found->second;
}

CVantrelWizPage* CVantrelWizSheet::Refind(CVantrelWizPage* page, HWND handle)
{
    if (!handle)
        return page;
    return ::IsWindow(handle) && CWnd::FromHandlePermanent(handle) == page ? page : nullptr;
}

CVantrelWizPage* CVantrelWizSheet::GetCurrentPage() const
{
    return Refind(m_pCurrentPage, m_hCurrentPage);
}

CVantrelWizPage* CVantrelWizSheet::GetActivatedPage() const
{
    return Refind(m_pActivatedPage, m_hActivatedPage);
}

void CVantrelWizSheet::SetActivatedPage(CVantrelWizPage* page)
{
    m_pActivatedPage = page;
    m_hActivatedPage = page ? page->GetSafeHwnd() : nullptr;
    m_pCurrentPage = page;
    m_hCurrentPage = m_hActivatedPage;
    if (m_pTitle && page)
        m_pTitle->SetWindowText(page->GetPageTitle());
}

void CVantrelWizSheet::ShowButtons(BOOL first, BOOL last)
{
    SheetLog("CVantrelWizSheet::ShowButtons - start", LOG_DEBUG, __LINE__, "CVantrelWizSheet::ShowButtons");
    if (!::IsWindow(GetSafeHwnd()))
    {
        SheetLog("CVantrelWizSheet::ShowButtons - failed - sheet not valid", LOG_ERROR, __LINE__,
            "CVantrelWizSheet::ShowButtons");
        return;
    }
    if (CButton* cancel = GetButton(IDCANCEL))
        cancel->BringWindowToTop();
    else
        SheetLog("CVantrelWizSheet::ShowButtons - IDCANCEL pWnd is NULL", LOG_ERROR, __LINE__,
            "CVantrelWizSheet::ShowButtons");
    struct Row
    {
        DWORD flags;
        bool back, next, finish;
    };
    const Row row = first ? Row{PSWIZB_NEXT, false, true, false}
                    : last ? Row{PSWIZB_BACK | PSWIZB_FINISH, true, false, true}
                           : Row{PSWIZB_BACK | PSWIZB_NEXT, true, true, false};
    SetWizardButtons(row.flags);
    const std::pair<UINT, bool> states[] = {{ID_WIZBACK, row.back}, {ID_WIZNEXT, row.next}, {ID_WIZFINISH, row.finish}};
    for (const auto& [id, enabled] : states)
    {
        CButton* button = GetButton(id);
        if (!button)
        {
            if (first)
                SheetLog(CString("CVantrelWizSheet::ShowButtons - ") +
                        (id == ID_WIZBACK ? "ID_WIZBACK" : id == ID_WIZNEXT ? "ID_WIZNEXT" : "ID_WIZFINISH") +
                        " pWnd is NULL",
                    LOG_ERROR, __LINE__, "CVantrelWizSheet::ShowButtons");
            continue;
        }
        button->EnableWindow(enabled ? TRUE : FALSE);
        if (enabled)
            button->BringWindowToTop();
    }
    if (m_pTitle)
        m_pTitle->BringWindowToTop();
    SheetLog("CVantrelWizSheet::ShowButtons - end", LOG_DEBUG, __LINE__, "CVantrelWizSheet::ShowButtons");
}

void CVantrelWizSheet::PushHistory()
{
    if (CVantrelWizPage* current = GetCurrentPage())
        m_history.emplace_back(current, current->GetSafeHwnd());
}

void CVantrelWizSheet::ShowPage(const CRuntimeClass* pageClass)
{
    CVantrelWizPage* page = pageClass ? FindPage(pageClass->m_lpszClassName) : nullptr;
    if (!page)
        return;
    SetActivePage(page);
    if (GetCurrentPage())
        SetHostCaption(page);
    m_pCurrentPage = page;
    m_hCurrentPage = page->GetSafeHwnd();
}

void CVantrelWizSheet::GoBack()
{
    if (m_history.empty())
        return;
    const auto [page, handle] = m_history.back();
    m_history.pop_back();
    if (CVantrelWizPage* previous = Refind(page, handle))
        ShowPage(previous->GetRuntimeClass());
}

void CVantrelWizSheet::PlacePage(CVantrelWizPage* page)
{
    if (!page || !::IsWindow(page->GetSafeHwnd()) || !IsWindowVisible())
        return;
    CRect client;
    GetClientRect(client);
    client.top += m_iHeaderHeight;
    page->SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(),
                       SWP_NOACTIVATE | SWP_NOZORDER);
}

CWnd* CVantrelWizSheet::GetHostDialog() const
{
    CWnd* parent = GetParent();
    return parent && ::IsWindow(parent->GetSafeHwnd()) ? parent : nullptr;
}

void CVantrelWizSheet::SetHostCaption(CVantrelWizPage* page)
{
    if (CWnd* host = GetHostDialog(); host && page)
        host->SetWindowText(m_strTitle + " - " + page->GetPageTitle());
}

BOOL CVantrelWizSheet::IsBusy() const
{
    if (m_bBusy)
        return TRUE;
    for (const auto& [name, page] : m_pageMap)
        if (page->GetSafeHwnd() && page->m_view.IsBusy())
            return TRUE;
    return FALSE;
}

BOOL CVantrelWizSheet::RefreshActivePage()
{
    auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    if (!page)
        return FALSE;
    CBusyGuard busy(page->m_view, page);
    return page->Refresh();
}

BOOL CVantrelWizSheet::RefreshActiveList()
{
    if (IsBusy())
        return TRUE;
    auto* page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    return page ? page->RefreshList() : FALSE;
}

BOOL CVantrelWizSheet::DoRefresh(CVantrelWizPage* page)
{
    if (!page || !::IsWindow(GetSafeHwnd()))
        return FALSE;
    if (page->m_view.IsBusy())
    {
        page->SetError("Page already in use.", 2);
        return FALSE;
    }
    if (IsBusy())
    {
        page->SetError("Sheet already in use.", 2);
        return FALSE;
    }
    const HWND self = GetSafeHwnd();
    CBusyGuard pageBusy(page->m_view, page);
    m_bBusy = TRUE;
    const BOOL saved = page->SaveData();
    const BOOL refreshed = page->Refresh();
    const BOOL loaded = page->LoadData();
    if (::IsWindow(self))
        m_bBusy = FALSE;
    return saved && refreshed && loaded;
}

BOOL CVantrelWizSheet::IsRunningSQL()
{
    for (const auto& [name, page] : m_pageMap)
        if (page->IsRunningSQL())
            return TRUE;
    return m_bSQLRunning;
}

BOOL CVantrelWizSheet::IsCancellingSQL()
{
    for (const auto& [name, page] : m_pageMap)
        if (page->IsCancellingSQL())
            return TRUE;
    return FALSE;
}

void CVantrelWizSheet::GetViewInfo(CString& type, CString& title)
{
    type = "type=CVantrelWizSheet";
    title = "Wizard Sheet";
}

int CVantrelWizSheet::EndHelper()
{
    if (IsCancellingSQL())
        return 0;
    BOOL cancelled = FALSE;
    for (const auto& [name, page] : m_pageMap)
        cancelled = page->CancelRunningSQL() || cancelled;
    if (cancelled)
        return 0;
    auto* host = dynamic_cast<CVantrelDlg*>(GetHostDialog());
    if (IsBusy() || !host || host->m_view.IsBusy())
        return 0;
    if (m_bModal)
    {
        SheetLog("CVantrelWizSheet::EndHelper() - calling EndDialog(0)", LOG_DEBUG, __LINE__, "CVantrelWizSheet::EndHelper");
        EndDialog(0);
        host->OnCancel();
    }
    else
    {
        SheetLog("CVantrelWizSheet::EndHelper() - calling ShowWindow(SW_HIDE)", LOG_DEBUG, __LINE__,
            "CVantrelWizSheet::EndHelper");
        ShowWindow(SW_HIDE);
        if (::IsWindow(host->GetSafeHwnd()))
            host->SetFocus();
    }
    return 1;
}

void CVantrelWizSheet::SetError(const CString& text, int level)
{
    if (text == m_strMessage && !text.IsEmpty())
        return;
    CWnd* host = GetHostDialog();
    if (!IsUIThread())
    {
        SendMessageBarText(text, host ? host->GetSafeHwnd() : nullptr, level);
        return;
    }
    m_strMessage = text;
    CString shown = text;
    shown.Replace("\r\n", " ");
    shown.Replace("\n", " ");
    if (::IsWindow(m_messageBar.GetSafeHwnd()))
        m_messageBar.SetWindowText(shown);
    if (level >= 2)
        if (auto* dialog = dynamic_cast<CVantrelDlg*>(host))
            dialog->SetError(shown, level);
}

LRESULT CVantrelWizSheet::OnProgressMsg(WPARAM wParam, LPARAM lParam)
{
    m_view.OnProgress(wParam, lParam);
    if (wParam == 1)
        SetError("Connecting to Halvos, please wait.  If connection has been LOST, it may take a minute to "
                 "reestablish connection.",
                 2);
    else
        SetError(CString(), 1);
    return 0;
}

LRESULT CVantrelWizSheet::OnSyncSizes(WPARAM, LPARAM)
{
    CVantrelWizPage* page = GetActivatedPage();
    if (!page)
        page = dynamic_cast<CVantrelWizPage*>(GetActivePage());
    if (page && ::IsWindow(page->GetSafeHwnd()))
    {
        CRect client;
        GetClientRect(client);
        client.top += m_iHeaderHeight;
        page->SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(),
                           SWP_NOACTIVATE | SWP_NOZORDER);
        SetStatus(CString());
    }
    return 0;
}

LRESULT CVantrelWizSheet::OnSQLFinished(WPARAM, LPARAM)
{
    m_bSQLRunning = FALSE;
    SetStatus(CString());
    SetError("SQL finished", 0);
    return 0;
}

void CVantrelWizSheet::PostNcDestroy()
{
    if (m_bNcDestroyed)
        return;
    m_bNcDestroyed = true;
    SheetLog("CVantrelWizSheet::PostNcDestroy", LOG_DEBUG, __LINE__, "CVantrelWizSheet::PostNcDestroy");
}

void CVantrelWizSheet::OnDestroy()
{
    SheetLog("CVantrelWizSheet::OnDestroy()", LOG_DEBUG, __LINE__, "CVantrelWizSheet::OnDestroy");
}

void CVantrelWizSheet::RegisterWindowKinds()
{
    installer_links::SetWindowKindRunner([](CWnd* window, InstallerWindowKind& kind) {
        if (auto* sheet = dynamic_cast<CVantrelWizSheet*>(window))
        {
            kind.kind = InstallerWindowKind::WizardSheet;
            kind.caption = sheet->GetTitleText();
            return true;
        }
        if (auto* page = dynamic_cast<CVantrelWizPage*>(window))
        {
            kind.kind = InstallerWindowKind::WizardPage;
            kind.sheet = page->m_pSheet;
            return true;
        }
        if (auto* sheet = dynamic_cast<CAppPropertySheet*>(window))
        {
            kind.kind = InstallerWindowKind::PropertySheet;
            kind.caption = sheet->GetCaption();
            return true;
        }
        if (auto* page = dynamic_cast<CAppPropertyPage*>(window))
        {
            kind.kind = InstallerWindowKind::PropertyPage;
            kind.sheet = page->m_pSheet;
            return true;
        }
        return false;
    });
    installer_links::SetSheetViewRunner([](CWnd* sheet) -> CVantrelView* {
        if (auto* wizard = dynamic_cast<CVantrelWizSheet*>(sheet))
            return &wizard->m_view;
        auto* other = dynamic_cast<CAppPropertySheet*>(sheet);
        return other ? &other->m_view : nullptr;
    });
}
