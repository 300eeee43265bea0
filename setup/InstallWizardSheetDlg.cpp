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
ON_MESSAGE(WM_INSTALLER_SYNC_SIZES, OnDeferredSyncSizes)
ON_COMMAND(ID_INSTALLER_COPY_WINDOW, OnCopyWindowCommand)
ON_COMMAND(ID_INSTALLER_COPY_SCREEN, OnCopyPageScreenCommand)
END_MESSAGE_MAP()

namespace
{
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
    CVantrelDlg::OnInitDialog();
    // The message line is the caption bar above the sheet.
    CRect client;
    GetClientRect(client);
    m_messageLine.MoveWindow(4, 0, client.Width() - 108, 20);
    m_yes.MoveWindow(client.right - 100, 0, 46, 20);
    m_no.MoveWindow(client.right - 50, 0, 46, 20);
    m_sheet = std::make_unique<CInstallWizardSheet>(m_pCommandLine, this);
    const int top = GetCaptionBarHeight();
    if (!m_sheet->Create(this, WS_CHILD | WS_VISIBLE))
    {
        CVantrelSetupApp::AddToLog("CInstallWizardSheetDlg::OnInitDialog - the sheet was not created", LOG_ERROR,
                                   __FILE__, __LINE__, "CInstallWizardSheetDlg::OnInitDialog");
        return FALSE;
    }
    m_sheet->MoveWindow(0, top, client.Width(), client.Height() - top);
    SetWindowText(m_sheet->GetTitleText());
    // The first page was activated before the sheet had its host.
    if (CVantrelWizPage* page = m_sheet->GetActivatedPage())
        m_sheet->SetHostCaption(page);
    m_bInitialized = TRUE;
    // An unattended run is over once the sheet is built: the wizard is never shown.
    if (m_sheet->IsSilent())
        PostMessage(WM_CLOSE, 0, 0);
    return TRUE;
}

void CInstallWizardSheetDlg::OnSize(UINT type, int cx, int cy)
{
    SyncSizes(type, cx, cy);
}

void CInstallWizardSheetDlg::PostDeferredSyncSizes()
{
    if (::IsWindow(GetSafeHwnd()))
        PostMessage(WM_INSTALLER_SYNC_SIZES, 0, 0);
}

LRESULT CInstallWizardSheetDlg::OnDeferredSyncSizes(WPARAM, LPARAM)
{
    CRect client;
    GetClientRect(client);
    SyncSizes(IsZoomed() ? SIZE_MAXIMIZED : SIZE_RESTORED, client.Width(), client.Height());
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
