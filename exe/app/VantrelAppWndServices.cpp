// Small services of the main window: the busy refusal its commands share, the
// change-password dialog, the offer of a newer client build and its download, the update
// history command, the help documents beside the program, the explorer's refresh after a
// command queue drained, and ping.
#include "VantrelAppWnd.h"

#include "ActiveExplorerLink.h"
#include "AppCommandIds.h"
#include "AppLog.h"
#include "CCmdUI.h"
#include "AppWndMessages.h"
#include "ConfirmPrompt.h"
#include "DocumentOpener.h"
#include "Globals.h"
#include "ProgramRunner.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelApp.h"
#include "VantrelPasswordExpiredDlg.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <algorithm>
#include <atomic>

namespace
{
std::atomic<AFX_THREADPROC> g_pClientDownloadProc{nullptr};

constexpr const char* kPingProgram = "ping";
// What ping sends when it runs interactively, as the host's own ping does by default.
constexpr int kInteractivePingCount = 4;

CString CommandText(const std::vector<CString>& arguments)
{
    CString text = kPingProgram;
    for (const CString& argument : arguments)
        text += " " + argument;
    return text;
}
} // namespace

BOOL CVantrelAppWnd::RefuseCommandWhenBusy(const char* function)
{
    if (!IsBusy())
        return FALSE;
    const CString text = CString("Interface already in use.") + function;
    SetError(text, 0, 0, 0, FALSE, TRUE);
    VANTREL_LOG(text, LOG_ERROR, function);
    return TRUE;
}

void CVantrelAppWnd::SetClientDownloadProc(AFX_THREADPROC procedure)
{
    g_pClientDownloadProc = procedure;
}

BOOL CVantrelAppWnd::ChangePassword(const CString& system, const CString& user)
{
    const ConnectionInfoPtr info = GetConnectionInfo(system);
    CString recordUser;
    CString password;
    ReadSignon(*info, recordUser, password);
    ChangePassword(info->m_hSystem, system, user, password);
    return TRUE;
}

int CVantrelAppWnd::ChangePassword(FKLHANDLE system, const CString& systemName, const CString& user,
                                   const CString& password)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelAppWnd::ChangePassword");
    CVantrelPasswordExpiredDlg dialog(system, systemName, user, password, this);
    dialog.DoModal();
    return 0;
}

LRESULT CVantrelAppWnd::OnNewClientAvailable(WPARAM wParam, LPARAM)
{
    const UINT build = static_cast<UINT>(wParam);
    ConfirmRequest request;
    request.m_strMessage = "A new Vantrel client (build number C" + PadLeftZeros(CString::Formatted("%u", build), 5) +
                           ") is available.  Do you wish to download and install it now?";
    request.m_strPrefKey = "CheckForUpdates";
    request.m_strTitle = "New Client Available";
    if (AskConfirm(request) != IDOK)
        return 0;
    auto* app = dynamic_cast<CVantrelApp*>(AfxGetApp());
    if (!app)
        return 0;
    const AFX_THREADPROC download = g_pClientDownloadProc;
    if (!download)
    {
        VANTREL_LOG("No client download worker is registered", LOG_ERROR, "CVantrelAppWnd::OnNewClientAvailable");
        return 0;
    }
    if (!app->StartStartupThread(download, reinterpret_cast<LPVOID>(static_cast<uintptr_t>(build))))
        VANTREL_LOG("Client download thread failed to start", LOG_ERROR, "CVantrelAppWnd::OnNewClientAvailable");
    return 0;
}

namespace
{
// Whether a queue still holds a record no worker has taken.
template <class Queue>
bool HasWaitingCommand()
{
    for (int i = 0; i < Queue::GetCommandCount(); ++i)
        if (Queue::GetCommandInfoAt(i).m_strStatus == "Waiting")
            return true;
    return false;
}
} // namespace

LRESULT CVantrelAppWnd::OnCommandQueueDone(WPARAM wParam, LPARAM lParam)
{
    // A command added while the ending worker took its last look found the worker still
    // marked running and was not started: start the queue again for it.
    if (lParam == 0 && HasWaitingCommand<CRemoteCommand>())
        CRemoteCommand::StartThread(static_cast<BYTE>(wParam));
    else if (lParam == 1 && HasWaitingCommand<CRemoteDBCommand>())
        CRemoteDBCommand::StartThread();
    if (wParam != 0)
        return 0;
    RefreshExplorerAfterQueue();
    return 0;
}

void CVantrelAppWnd::RefreshExplorerAfterQueue(bool fromRetry)
{
    KillTimer(kQueueRefreshTimer);
    m_bExplorerRefreshOwed = false;
    IActiveExplorer* explorer = GetActiveExplorer();
    // A view's command that reads its rows again when it ends covers this refresh, also
    // one owed from before it began.
    if (!explorer || explorer->IsSQLRunning() || CExplorerCommandScope::IsActive() ||
        (fromRetry && m_uRefreshOwedAtWalk != CExplorerCommandScope::Started()))
        return;
    // A refresh would rebuild folders that the command's dialog still shows: later.
    if (explorer->IsInCommand())
    {
        if (!fromRetry)
            m_uRefreshOwedAtWalk = CExplorerCommandScope::Started();
        m_bExplorerRefreshOwed = true;
        SetTimer(kQueueRefreshTimer, kQueueRefreshRetryMs, nullptr);
        return;
    }
    IActiveExplorer::Folder selected;
    if (!explorer->GetSelectedFolder(selected))
        return;
    // What the refresh lists through the queue must not end in another refresh.
    const CRemoteCommand::CNoRefreshScope noRefresh;
    if (!selected.m_bCollection)
    {
        explorer->RefreshSelectedFolder();
        return;
    }
    // The parent rebuilds its children; the collection is selected again when it is still there.
    explorer->SelectParentFolder();
    const std::vector<IActiveExplorer::Folder> folders = explorer->GetListFolders();
    for (size_t index = 0; index < folders.size(); ++index)
    {
        const IActiveExplorer::Folder& folder = folders[index];
        if (folder.m_bCollection && folder.m_strName == selected.m_strName &&
            folder.m_strLibrary == selected.m_strLibrary)
        {
            explorer->SelectListFolder(index);
            break;
        }
    }
}

int CVantrelAppWnd::Ping(const CString& host, CString& output, int count, int timeoutMs, BOOL interactive)
{
    // "--" ends ping's options, so that a host name can never be read as one.
    if (interactive)
    {
        const std::vector<CString> arguments = {"-c", CString::Formatted("%d", kInteractivePingCount), "--", host};
        DWORD exitCode = 0;
        return RunProcess(kPingProgram, arguments, CString(), SW_SHOWNORMAL, &exitCode, nullptr, FALSE) ? -1 : 2;
    }
    // Linux ping waits for each reply in whole seconds.
    const int seconds = std::max(1, (std::max(timeoutMs, 0) + 999) / 1000);
    const std::vector<CString> arguments = {
        "-c", CString::Formatted("%d", std::max(count, 1)), "-W", CString::Formatted("%d", seconds), "--", host};
    CString captured;
    DWORD exitCode = 0;
    if (!RunProcessCaptureOutput(kPingProgram, arguments, captured, exitCode) && exitCode == 0)
        exitCode = 2;
    if (!captured.IsEmpty())
        output += captured;
    else
        output += CommandText(arguments) + CString::Formatted(": failed rc = %u", static_cast<unsigned>(exitCode));
    return static_cast<int>(exitCode);
}

BOOL CVantrelAppWnd::PingInWindow(const CString& system)
{
    CString output;
    // The interactive ping answers -1 once its window started.
    return Ping(system, output, 1, 1000, TRUE) == -1;
}

namespace
{
constexpr const char* kFAQDocument = "VantrelFAQs.PDF";
constexpr const char* kUpdatesSummaryDocument = "VantrelUpdatesSummary.PDF";

QString HelpDocumentPath(const char* name)
{
    return (GetExeDir() + "/" + name).Q();
}

CString HelpDocumentLink(const char* name)
{
    return CString(QUrl::fromLocalFile(HelpDocumentPath(name)).toString());
}
} // namespace

void CVantrelAppWnd::OpenFAQ()
{
    OpenURLOrFile(this, HelpDocumentLink(kFAQDocument));
}

void CVantrelAppWnd::OpenUpdatesSummary()
{
    OpenURLOrFile(this, HelpDocumentLink(kUpdatesSummaryDocument));
}

void CVantrelAppWnd::OnUpdateHelpDocument(CCmdUI* pCmdUI)
{
    const char* name = pCmdUI->m_nID == ID_HELP_FAQ ? kFAQDocument : kUpdatesSummaryDocument;
    pCmdUI->Enable(QFileInfo::exists(HelpDocumentPath(name)));
}

void CVantrelAppWnd::ShowUpdateHistory()
{
    CVantrelPreferences::SetInt("ShowUpdateHistory", 1, TRUE);
    OpenUpdateHistory();
}

UINT CVantrelAppWnd::ClientDownloadProc(LPVOID)
{
    if (!GetAppWnd() || !IsWindow(GetAppWndHwnd()) || g_bAppShuttingDown || g_bMainWndClosing)
        return 1;
    // There is no installer to replace the program: the package opens and the program runs on.
    const CString address =
        CVantrelPreferences::GetString("ClientPackageURL", "https://www.kvd-vantrel.example/downloads/client");
    if (OpenURLOrFile(nullptr, address) != 1)
    {
        VANTREL_LOG("The client package could not be opened", LOG_ERROR, "CVantrelAppWnd::ClientDownloadProc");
        return 1;
    }
    return 0;
}
