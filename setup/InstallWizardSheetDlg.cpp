#include "InstallWizardSheetDlg.h"

#include "InstallWizardSheet.h"
#include "InstallerTemplates.h"
#include "LogLevels.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"
#include "VantrelWizPage.h"
#include "WindowStyles.h"
#include "globals.h"

IMPLEMENT_DYNAMIC(CInstallWizardSheetDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CInstallWizardSheetDlg, CVantrelDlg)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_MESSAGE(WM_ENTERSIZEMOVE, OnEnterSizeMove)
ON_MESSAGE(WM_EXITSIZEMOVE, OnExitSizeMove)
ON_MESSAGE(WM_INSTALLER_SYNC_SIZES, OnDeferredSyncSizes)
ON_COMMAND(ID_INSTALLER_COPY_WINDOW, OnCopyWindowCommand)
ON_COMMAND(ID_INSTALLER_COPY_SCREEN, OnCopyPageScreenCommand)
END_MESSAGE_MAP()

namespace
{
void HostLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}

void Refused(const char* reason, int line)
{
    CVantrelSetupApp::AddToLog(CString("CInstallWizardSheetDlg::SyncSizes failed - ") + reason, LOG_ERROR, __FILE__, line, "CInstallWizardSheetDlg::SyncSizes");
}

void AddTemplate()
{
    resources::DialogTemplate dialog;
    dialog.rect = RECT{0, 0, 450, 370};
    dialog.caption = QString::fromUtf8(CInstallWizardSheet::kTitle);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
    dialog.fontPoints = 10;
    dialog.fontFace = QStringLiteral("Microsoft Sans Serif");
    AddInstallerDialogTemplate(IDD_INSTALL_WIZARD_SHEET_DLG, dialog);
}
} // namespace

CInstallWizardSheetDlg::CInstallWizardSheetDlg(CVantrelCmdLineInfo* commandLine, CWnd* parent)
    : CVantrelDlg(IDD_INSTALL_WIZARD_SHEET_DLG, CString(), parent), m_pCommandLine(commandLine)
{
    AddTemplate();
    if (!CVantrelDBConnectionMap::GetSessionManager())
    {
        m_sessions = std::make_unique<CVantrelRPCMgr>();
        CVantrelDBConnectionMap::SetSessionManager(m_sessions.get());
    }
}

CInstallWizardSheetDlg::~CInstallWizardSheetDlg()
{
    installer_links::SetMainWindow(nullptr);
    m_sheet.reset();
    if (m_sessions)
    {
        CVantrelDBConnectionMap::SetSessionManager(nullptr);
        m_sessions->DisconnectAll(CString(), TRUE);
    }
}

BOOL CInstallWizardSheetDlg::IsBusy() const
{
    return m_bStatementRunning || const_cast<CVantrelView&>(m_view).IsBusy();
}

INT_PTR CInstallWizardSheetDlg::DoModal()
{
    installer_links::SetMainWindow(this);
    const INT_PTR result = CVantrelDlg::DoModal();
    installer_links::SetMainWindow(nullptr);
    return result;
}

int CInstallWizardSheetDlg::GetCaptionBarHeight() const
{
    if (!::IsWindow(m_messageLine.GetSafeHwnd()))
        return 0;
    CRect rect;
    m_messageLine.GetWindowRect(rect);
    return rect.Height();
}

BOOL CInstallWizardSheetDlg::OnInitDialog()
{
    HostLog("CInstallWizardSheetDlg::OnInitDialog() - start ", LOG_DEBUG, __LINE__, "CInstallWizardSheetDlg::OnInitDialog");
    m_sheet = std::make_unique<CInstallWizardSheet>(m_pCommandLine, this);
    // The base runs DoInit, which places the caption bar and the sheet.
    CVantrelDlg::OnInitDialog();
    if (!m_sheet->GetSafeHwnd())
    {
        HostLog("CInstallWizardSheetDlg::OnInitDialog() - m_sheet.Create() failed!", LOG_ERROR, __LINE__,
                "CInstallWizardSheetDlg::OnInitDialog");
        return FALSE;
    }
    SetWindowText(m_sheet->GetTitleText());
    // The first page was activated before the sheet had its host.
    if (CVantrelWizPage* page = m_sheet->GetActivatedPage())
        m_sheet->SetHostCaption(page);
    m_bInitialized = TRUE;
    // An unattended run installs once the sheet has its window, and is then over: the
    // wizard is never shown.
    if (m_sheet->IsSilent())
    {
        m_sheet->OnFinish();
        PostMessage(WM_CLOSE, 0, 0);
    }
    HostLog("CInstallWizardSheetDlg::OnInitDialog() returned true", LOG_DEBUG, __LINE__,
            "CInstallWizardSheetDlg::OnInitDialog");
    return TRUE;
}

BOOL CInstallWizardSheetDlg::DoInit()
{
    HostLog("CInstallWizardSheetDlg::DoInit() - start ", LOG_DEBUG, __LINE__, "CInstallWizardSheetDlg::DoInit");
    if (!CVantrelDlg::DoInit() || !m_sheet)
    {
        HostLog("CInstallWizardSheetDlg::DoInit() failed!", LOG_ERROR, __LINE__, "CInstallWizardSheetDlg::DoInit");
        return FALSE;
    }
    // The message line is the caption bar above the sheet.
    CRect client;
    GetClientRect(client);
    constexpr int kBar = 20;
    m_messageLine.MoveWindow(4, 0, client.Width() - 108, kBar);
    m_yes.MoveWindow(client.right - 100, 0, 46, kBar);
    m_no.MoveWindow(client.right - 50, 0, 46, kBar);
    if (!m_sheet->Create(this, WS_CHILD | WS_VISIBLE))
        return FALSE;
    m_sheet->SetWindowPos(nullptr, 0, kBar, client.Width(), client.Height() - kBar, SWP_NOZORDER | SWP_SHOWWINDOW);
    HostLog("CInstallWizardSheetDlg::DoInit() returned true", LOG_DEBUG, __LINE__, "CInstallWizardSheetDlg::DoInit");
    return TRUE;
}

void CInstallWizardSheetDlg::OnOK()
{
    HostLog("CInstallWizardSheetDlg::OnOK()", LOG_DEBUG, __LINE__, "CInstallWizardSheetDlg::OnOK");
    CVantrelDlg::OnOK();
}

void CInstallWizardSheetDlg::OnCancel()
{
    HostLog("CInstallWizardSheetDlg::OnCancel()", LOG_DEBUG, __LINE__, "CInstallWizardSheetDlg::OnCancel");
    CVantrelDlg::OnCancel();
}

void CInstallWizardSheetDlg::OnClose()
{
    HostLog("CInstallWizardSheetDlg::OnClose()", LOG_DEBUG, __LINE__, "CInstallWizardSheetDlg::OnClose");
    CVantrelDlg::OnClose();
}

LRESULT CInstallWizardSheetDlg::OnEnterSizeMove(WPARAM, LPARAM)
{
    m_bInSizeMove = TRUE;
    return 0;
}

LRESULT CInstallWizardSheetDlg::OnExitSizeMove(WPARAM, LPARAM)
{
    m_bInSizeMove = FALSE;
    PostDeferredSyncSizes();
    return 0;
}

void CInstallWizardSheetDlg::OnSize(UINT type, int cx, int cy)
{
    SyncSizes(type, cx, cy);
}

void CInstallWizardSheetDlg::PostDeferredSyncSizes()
{
    HostLog("CInstallWizardSheetDlg::PostDeferredSyncSizes", LOG_DEBUG, __LINE__,
            "CInstallWizardSheetDlg::PostDeferredSyncSizes");
    if (::IsWindow(GetSafeHwnd()))
        PostMessage(WM_INSTALLER_SYNC_SIZES, 0, 0);
}

void CInstallWizardSheetDlg::ShowActivePageButtons()
{
    CVantrelWizPage* page = m_sheet ? m_sheet->GetActivatedPage() : nullptr;
    if (!page)
    {
        HostLog("CInstallWizardSheetDlg::OnDeferredSyncSizes - pPage is NULL", LOG_ERROR, __LINE__,
                "CInstallWizardSheetDlg::OnDeferredSyncSizes");
        return;
    }
    m_sheet->ShowButtons(page->IsFirstPage(), page->IsLastPage());
}

LRESULT CInstallWizardSheetDlg::OnDeferredSyncSizes(WPARAM wParam, LPARAM)
{
    HostLog("CInstallWizardSheetDlg::OnDeferredSyncSizes - start", LOG_DEBUG, __LINE__,
            "CInstallWizardSheetDlg::OnDeferredSyncSizes");
    CRect client;
    GetClientRect(client);
    SyncSizes(static_cast<UINT>(wParam), client.Width(), client.Height());
    ShowActivePageButtons();
    if (m_sheet && ::IsWindow(m_sheet->GetSafeHwnd()))
        m_sheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ShowActivePageButtons();
    HostLog("CInstallWizardSheetDlg::OnDeferredSyncSizes - end", LOG_DEBUG, __LINE__,
            "CInstallWizardSheetDlg::OnDeferredSyncSizes");
    return 0;
}

void CInstallWizardSheetDlg::SyncSizes(UINT type, int width, int height)
{
    if (!m_bInitialized)
        return Refused(" !m_bInitialized", __LINE__);
    if (m_bInSyncSizes)
        return Refused(" m_bInSyncSizes", __LINE__);
    if (m_bInSizeMove)
        return Refused(" in size move", __LINE__);
    if (type == m_lastType && width == m_lastWidth && height == m_lastHeight)
        return Refused(" already handled", __LINE__);
    if (!IsWindowVisible())
        return Refused(" not visible", __LINE__);
    m_lastType = type;
    m_lastWidth = width;
    m_lastHeight = height;
    m_bInSyncSizes = TRUE;
    CRect client;
    GetClientRect(client);
    const int bar = GetCaptionBarHeight();
    if (m_sheet && ::IsWindow(m_sheet->GetSafeHwnd()))
    {
        CRect place;
        m_sheet->GetWindowRect(place);
        ScreenToClient(place);
        const CRect wanted(0, bar, client.Width(), client.Height());
        if (place != wanted)
            m_sheet->SetWindowPos(nullptr, wanted.left, wanted.top, wanted.Width(), wanted.Height(),
                                  SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        CVantrelWizPage* page = m_sheet->GetActivatedPage();
        if (!page)
            Refused("pPage is NULL", __LINE__);
        else if (!::IsWindow(page->GetSafeHwnd()))
            Refused("!::IsWindow(pPage->m_hWnd", __LINE__);
        else
        {
            CRect area;
            m_sheet->GetClientRect(area);
            area.top += m_sheet->GetHeaderHeight();
            page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                               SWP_NOZORDER | SWP_SHOWWINDOW);
            page->UpdateFromSheetAndRefresh();
        }
    }
    m_bInSyncSizes = FALSE;
}

void CInstallWizardSheetDlg::OnCopyWindowCommand()
{
    if (CVantrelWizPage* page = m_sheet ? m_sheet->GetActivatedPage() : nullptr)
        page->SendMessage(WM_COMMAND, ID_INSTALLER_COPY_WINDOW, 0);
}

void CInstallWizardSheetDlg::OnCopyPageScreenCommand()
{
    if (CVantrelWizPage* page = m_sheet ? m_sheet->GetActivatedPage() : nullptr)
        page->m_view.OnCopyScreen(nullptr, FALSE, CString());
}

void CInstallWizardSheetDlg::OnDestroy()
{
    m_bClosing = TRUE;
    CVantrelSetupApp::AddToLog("CInstallWizardSheetDlg::OnDestroy()", LOG_DEBUG, __FILE__, __LINE__,
                               "CInstallWizardSheetDlg::OnDestroy");
}

CInstallWizardSheet* CInstallWizardSheetDlg::GetLiveSheet() const
{
    return m_sheet && ::IsWindow(m_sheet->GetSafeHwnd()) ? m_sheet.get() : nullptr;
}

BOOL CInstallWizardSheetDlg::RunCreateNewConnectionProc(ConnectionParms& parms)
{
    CInstallWizardSheet* sheet = GetLiveSheet();
    return sheet ? sheet->CreateNewConnection(parms) : FALSE;
}

int CInstallWizardSheetDlg::IsConnectionAvailable(HWND owner, HWND window, const CString& system, CString& userId,
                                                  CString& password, BOOL requirePassword, BOOL resetCanceled)
{
    CInstallWizardSheet* sheet = GetLiveSheet();
    return sheet ? sheet->IsConnectionAvailable(owner, window, system, userId, password, requirePassword, resetCanceled)
                 : 0;
}

int CInstallWizardSheetDlg::CheckConnectionForWindow(CWnd* window, const CString& system, CString& userId,
                                                     CString& password, BOOL requirePassword, BOOL resetCanceled)
{
    CInstallWizardSheet* sheet = GetLiveSheet();
    return sheet ? sheet->CheckConnectionForWindow(window, system, userId, password, requirePassword, resetCanceled)
                 : 0;
}

bool CInstallWizardSheetDlg::GetConnectionInfo(const CString& system, ConnectionInfo& record)
{
    if (!GetLiveSheet())
        return false;
    record = CInstallWizardSheet::GetConnectionInfo(system);
    return true;
}

void CInstallWizardSheetDlg::RemoveConnectionInfo(const CString& system)
{
    if (CInstallWizardSheet* sheet = GetLiveSheet())
        sheet->RemoveConnectionInfo(system);
}

void CInstallWizardSheetDlg::RegisterAsWizardDialog()
{
    CVantrelWizSheet::RegisterWindowKinds();
    CInstallWizardSheet::RegisterConnectionLinks();
    installer_links::SetWizardDialogRunner([](CVantrelCmdLineInfo& commandLine) -> INT_PTR {
        CInstallWizardSheetDlg dialog(&commandLine);
        return dialog.DoModal();
    });
}
