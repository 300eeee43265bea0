// The main window's host connection checks.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "Clock.h"
#include "DataManagerLink.h"
#include "Globals.h"
#include "HostApi.h"
#include "HostSignon.h"
#include "JobHelpers.h"
#include "KernelObjects.h"
#include "MessageRouting.h"
#include "ServerLibraryValues.h"
#include "SignonPrompt.h"
#include "ThreadHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "Workstation.h"
#include "fklco.h"

#include <chrono>
#include <memory>

namespace
{
const char* const kNoConnection = "No connection";
const char* const kConnectingText =
    "Connecting to Halvos, please wait.  If connection has been LOST, it may take a minute to reestablish connection.";

void Progress(HWND notify, WPARAM phase, int statusTag)
{
    PostMessage(notify, WM_VANTREL_CONNECTING, phase, static_cast<LPARAM>(statusTag));
}

// Every text of the check goes by message, so that a worker never touches a widget.
void Show(const CString& text, HWND frame)
{
    PostMessageBarText(text, frame, 0);
}
} // namespace

CString CVantrelAppWnd::GetErrorText() const
{
    std::lock_guard<std::mutex> guard(m_textLock);
    return m_strErrorText;
}

void CVantrelAppWnd::SetErrorText(const CString& text)
{
    std::lock_guard<std::mutex> guard(m_textLock);
    m_strErrorText = text;
}

UINT CVantrelAppWnd::RunCreateNewConnectionProc(LPVOID parameter)
{
    // The waiter may give up first: whichever side ends last frees the request.
    const std::unique_ptr<std::shared_ptr<SignonParms>> held(static_cast<std::shared_ptr<SignonParms>*>(parameter));
    SignonParms* request = held ? held->get() : nullptr;
    CVantrelAppWndLink* app = GetAppWnd();
    if (!request || !app || IsShuttingDown())
        return 1;
    app->CreateNewConnection(request);
    return request->m_hSystem ? 0 : 1;
}

BOOL CVantrelAppWnd::IsConnectionAvailable(HWND frame, HWND notify, CString system, CString& userId, CString& password,
                                           BOOL needPassword, BOOL clearCanceled, int statusTag)
{
    if (!IsNewClientAccessInstalled())
    {
        Show(CString(kNoConnection) + " - FRK not installed", frame);
        return FALSE;
    }
    if (!frame || !IsWindow(frame) || !notify || !IsWindow(notify) || IsShuttingDown())
        return FALSE;
    system.Trim();
    if (system.IsEmpty())
    {
        Show(CString(kNoConnection) + " - system provided is blank", frame);
        return FALSE;
    }
    if (GetConfiguredSystemType(system) != "Halvos")
    {
        Show(system + " - " + kNoConnection + " - system provided is not in the Halvos Connections View", frame);
        return FALSE;
    }
    Progress(notify, 1, statusTag);
    system.MakeLower();
    ConnectionInfoPtr info = GetConnectionInfo(system);
    if (clearCanceled)
        CHostSignon::SetCanceled(*info, false);

    // The client-access layer's connection to the system is the record's signed-on system object.
    const bool connected = info->m_hSystem != 0;
    VANTREL_LOG(system + " - fklCO_GetActiveConversations(" + system + ") returned " + (connected ? "1" : "0"),
                LOG_RPCIF, "CVantrelAppWnd::IsConnectionAvailable");
    if (connected && !info->m_strUserID.IsEmpty() && (!needPassword || !info->m_strPassword.IsEmpty()))
    {
        userId = info->m_strUserID;
        userId.MakeUpper();
        password = info->m_strPassword;
        Progress(notify, 0, statusTag);
        return TRUE;
    }
    if (!connected && info->m_strPassword.IsEmpty() && password.IsEmpty())
    {
        ConnectionInfoPtr defaults = GetConnectionInfo("DEFAULT_VANTREL_SIGNON");
        if (!defaults->m_strUserID.IsEmpty())
        {
            userId = defaults->m_strUserID;
            password = defaults->m_strPassword;
        }
    }

    auto request = std::make_shared<SignonParms>();
    request->m_strSystem = system;
    request->m_iConnectionNumber = 0;
    request->m_strUserID = userId;
    request->m_strPassword = password;
    request->m_hWndOwner = GetWindowHandle();
    request->m_hSystem = 0;
    auto* handed = new std::shared_ptr<SignonParms>(request);
    CThreadHandle thread = StartAutoDeleteThread(&CVantrelAppWnd::RunCreateNewConnectionProc, handed);
    if (!thread)
    {
        delete handed;
        Progress(notify, 0, statusTag);
        Show(system + " - " + kNoConnection + " - RunCreateNewConnectionProc failed!", frame);
        return FALSE;
    }
    // The record keeps a handle of its own: the next check of the system closes that one.
    HANDLE kept = nullptr;
    if (DuplicateHandle(GetCurrentProcess(), thread.Get(), GetCurrentProcess(), &kept, 0, FALSE, DUPLICATE_SAME_ACCESS))
        KeepSignonThread(*info, kept);

    const ULONGLONG limit = (CVantrelPreferences::GetInt("VerifyConnections", 0) == 1 ? 30 : 10) * 1000ULL;
    const HWND mainWindow = GetWindowHandle();
    ULONGLONG started = GetTickCount64();
    bool ended = false;
    while (true)
    {
        if (!IsWindow(mainWindow) || IsShuttingDown())
            break;
        // The time the user spends in the sign-on dialog does not count: the clock
        // restarts while it is open and from the moment it closed. On this thread the
        // dialog may run inside PumpWhileWaiting, so its closing tick is what tells.
        const ULONGLONG now = GetTickCount64();
        const HWND dialog = GetOpenSignonDialog();
        const ULONGLONG closed = GetSignonDialogClosedTick();
        if (dialog && IsWindow(dialog))
            started = now;
        else if (closed > started && closed <= now)
            started = closed;
        if (now > started && now - started > limit)
            break;
        if (platform::IsMainThread())
        {
            if (!PumpWhileWaiting(thread.Get()))
            {
                ended = true;
                break;
            }
            Sleep(20);
        }
        else if (WaitForSingleObject(thread.Get(), 20) == WAIT_OBJECT_0)
        {
            ended = true;
            break;
        }
    }
    if (!ended)
    {
        // The worker still uses the request; its own reference keeps it until it ends.
        // Only the user's Cancel in the sign-on dialog marks the system canceled: a
        // sign-on that merely took too long may be tried again.
        Progress(notify, 0, statusTag);
        Show(system + " - " + kNoConnection + " - CreateNewConnection failed (AppWnd pParams->sysHandle is 0)", frame);
        return FALSE;
    }
    if (!request->m_hSystem)
    {
        Progress(notify, 0, statusTag);
        const CString errorText = GetErrorText();
        if (errorText.IsEmpty() || errorText == kConnectingText)
            Show(system + " - " + kNoConnection + " - CreateNewConnection failed (AppWnd pParams->sysHandle is 0)",
                 frame);
        return FALSE;
    }
    info->m_hSystem = request->m_hSystem;
    if (!info->m_strUserID.IsEmpty())
        userId = info->m_strUserID;
    if (!info->m_strPassword.IsEmpty())
        password = info->m_strPassword;
    if (!OpenRemoteCommandSession(system, userId, password, request->m_hSystem))
    {
        RemoveConnectionInfo(system);
        Progress(notify, 0, statusTag);
        Show(system + " - " + kNoConnection + " - IsConnectionAvailable returned false", frame);
        return FALSE;
    }
    if (!userId.IsEmpty())
        CVantrelPreferences::SetConnectionString(system, "User ID", userId, FALSE);
    else
        userId = CVantrelPreferences::GetConnectionString(system, "User ID", FALSE);
    userId.MakeUpper();
    Progress(notify, 0, statusTag);
    return TRUE;
}

BOOL CVantrelAppWnd::CheckConnectionForWindow(IVantrelWindow* window, const CString& system, CString& userId,
                                              CString& password, BOOL needPassword, BOOL clearCanceled, int statusTag)
{
    if (!platform::IsMainThread())
    {
        Show("Can't create or get connection from a worker thread.  Contact Vantrel support", GetWindowHandle());
        return FALSE;
    }
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    if (!handle || !IsWindow(handle))
    {
        SetError("Can't create or get connection.  Window is invalid.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    CMainFrameLink* frame =
        window->GetWindowKind() == WindowKind::MainFrame ? window->GetOwnerFrame() : GetOwningMainFrame(window);
    const HWND frameHandle = frame && IsWindow(frame->GetWindowHandle()) ? frame->GetWindowHandle() : GetWindowHandle();
    return IsConnectionAvailable(frameHandle, handle, system, userId, password, needPassword, clearCanceled, statusTag);
}

BOOL CVantrelAppWnd::CheckConnection(const CString& system)
{
    if (!platform::IsMainThread())
    {
        Show("Can't create connection from a worker thread.  Contact Vantrel support", GetWindowHandle());
        return FALSE;
    }
    CString user;
    CString password;
    return CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, -1);
}

BOOL CVantrelAppWnd::OpenRemoteCommandSession(const CString& system, const CString& userId, const CString& password,
                                              FKLHANDLE systemObject)
{
    CString error;
    CVantrelRPC* session =
        CVantrelRPCMgr::GetConnection(system, GetWindowHandle(), error, 0, userId, password, systemObject);
    if (!CVantrelRPC::IsValid(session))
    {
        VANTREL_LOG(system + " - " + error, LOG_RPCIF, "CVantrelAppWnd::IsConnectionAvailable");
        return FALSE;
    }
    // A session whose job could not be started is handed out too: connect it now.
    if (!session->m_sysHandle)
    {
        RPCConnectInfo info;
        info.m_strSystem = system;
        info.m_hOwner = GetWindowHandle();
        info.m_strUserID = userId;
        info.m_strPassword = password;
        info.m_hSysObject = systemObject;
        info.m_bAllowPrompt = FALSE;
        if (!session->Connect(&info) || !session->m_sysHandle)
        {
            VANTREL_LOG(system + " - the remote command session could not be connected", LOG_RPCIF,
                        "CVantrelAppWnd::IsConnectionAvailable");
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CVantrelAppWnd::CheckSubsystemActive(CVantrelRPC* session)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    // Names the area does not hold as four words stay empty: the checks below then say so.
    std::vector<CString> words;
    bool fromArea = false;
    if (!ReadJobQueueDataArea(session->m_strSystem, this, &words, &fromArea) || !fromArea || words.size() != 4)
        words.assign(4, CString());
    const CString& subsystemLibrary = words[0];
    const CString& subsystem = words[1];
    const CString& queueLibrary = words[2];
    const CString& queue = words[3];
    if (!CheckObject_CHKOBJ(session, subsystemLibrary, subsystem, "*SBSD", CString(), FALSE))
    {
        SetError(CString::Formatted("Subsystem %s/%s defined in data area QZKMGUI/QZKMJOBQ not found.  Reinstall "
                                    "server builds.",
                                    subsystemLibrary.GetString(), subsystem.GetString()),
                 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    if (!CheckObject_CHKOBJ(session, queueLibrary, queue, "*JOBQ", CString(), FALSE))
    {
        SetError(CString::Formatted("Job queue %s/%s defined in data area QZKMGUI/QZKMJOBQ not found.  Reinstall "
                                    "server builds.",
                                    queueLibrary.GetString(), queue.GetString()),
                 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    if (!StartSubsystemIfInactive(session, subsystem, subsystemLibrary))
    {
        SetError(CString::Formatted("Subsystem %s is not active.  Unable to start any collections until this "
                                    "subsystem is started.",
                                    subsystem.GetString()),
                 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    return TRUE;
}

BOOL CVantrelAppWnd::IsOpeningComponentView()
{
    return IsPrecreatingConnections();
}
