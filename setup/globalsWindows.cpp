// The installer's window, message and wait helpers.
#include "globals.h"

#include "CWnd.h"
#include "InstallerLinks.h"
#include "InstallerMessages.h"
#include "MessageCore.h"
#include "Processes.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"

#include <chrono>
#include <thread>

namespace
{
constexpr DWORD kStillActive = 259;
constexpr int kMaxExitCodePolls = 864001;

// The window a worker's text goes to: the given one while it is a window, else the main
// window when it has one; null when the main window's handle is gone.
HWND TargetWindow(HWND hWnd)
{
    if (::IsWindow(hWnd))
        return hWnd;
    IInstallMainWindow* main = GetAppWnd();
    if (!main)
        return hWnd;
    const HWND mainHwnd = main->GetSafeHwnd();
    return ::IsWindow(mainHwnd) ? mainHwnd : nullptr;
}

void DeletePostedMsgBox(LPARAM lParam)
{
    delete reinterpret_cast<PostedMsgBox*>(lParam);
}
void DeleteMessageBarText(LPARAM lParam)
{
    delete reinterpret_cast<MessageBarText*>(lParam);
}

// A record that no window handled is freed by the message layer.
void RegisterPayloadDeleters()
{
    static const bool registered = []
    {
        platform::RegisterPayloadDeleter(WM_INSTALLER_POSTED_MSGBOX, &DeletePostedMsgBox);
        platform::RegisterPayloadDeleter(WM_INSTALLER_MESSAGE_BAR_TEXT, &DeleteMessageBarText);
        return true;
    }();
    (void)registered;
}
} // namespace

IInstallMainWindow* GetAppWnd()
{
    return installer_links::GetMainWindow();
}

CWnd* GetValidWnd(CWnd* object, HWND hWnd, BOOL allowOtherThread)
{
    if (!hWnd || !::IsWindow(hWnd))
        return nullptr;
    if (platform::IsMainThread())
        return CWnd::FromHandlePermanent(hWnd);
    return allowOtherThread && object && object->GetSafeHwnd() == hWnd ? object : nullptr;
}

BOOL IsClosingOrInvalidWindow(HWND hWnd)
{
    return g_bClosing.load() || !hWnd || !::IsWindow(hWnd) ? TRUE : FALSE;
}

int MsgBox(CWnd* window, const CString& text, UINT style, const CString& caption, int level, int option, int option2)
{
    if (!window || !::IsWindow(window->GetSafeHwnd()))
        return 0;
    return MsgBoxHWnd(window->GetSafeHwnd(), text, style, caption, level, option, option2);
}

int MsgBoxHWnd(HWND, const CString& text, UINT, const CString&, int level, int, int)
{
    if (text.IsEmpty() || !GetAppWnd())
        return IDOK;
    CVantrelSetupApp::AddToLog(text, level == 1 ? LOG_INFO : LOG_ERROR, __FILE__, __LINE__, "MsgBoxHWnd");
    return IDOK;
}

void PostMsgBox(const CString& text, HWND hWnd, int option)
{
    RegisterPayloadDeleters();
    const HWND target = TargetWindow(hWnd);
    if (!target)
        return;
    auto* record = new PostedMsgBox{text, 64, "KVD Vantrel for Halvos", option, 0, 0};
    if (!::PostMessage(target, WM_INSTALLER_POSTED_MSGBOX, 0, reinterpret_cast<LPARAM>(record)))
        delete record;
}

void SendMessageBarText(const CString& text, HWND hWnd, int kind)
{
    RegisterPayloadDeleters();
    const HWND target = TargetWindow(hWnd);
    if (!::IsWindow(target))
        return;
    // The receiver frees a record it handled; one that never reached it is freed here.
    auto* record = new MessageBarText{text, kind};
    SetLastError(ERROR_SUCCESS);
    ::SendMessage(target, WM_INSTALLER_MESSAGE_BAR_TEXT, 0, reinterpret_cast<LPARAM>(record));
    if (GetLastError() == ERROR_INVALID_WINDOW_HANDLE)
        delete record;
}

BOOL PumpWhileWaiting(HANDLE handle)
{
    if (!handle || !platform::ThreadHasMessageQueue())
        return FALSE;
    platform::ProcessPendingEvents();
    return platform::IsSignaled(handle) ? FALSE : TRUE;
}

int WaitForHandleWithTimeout(HANDLE handle, int seconds)
{
    const auto start = std::chrono::steady_clock::now();
    const auto limit = std::chrono::milliseconds(static_cast<long long>(seconds) * 1000);
    const bool userInterface = platform::ThreadHasMessageQueue();
    for (;;)
    {
        const DWORD state = WaitForSingleObject(handle, 0);
        if (state == WAIT_OBJECT_0)
            return 1;
        if (state == WAIT_FAILED)
            return static_cast<int>(GetLastError());
        if (state != WAIT_TIMEOUT)
            return -2;
        if (std::chrono::steady_clock::now() - start >= limit)
            return 0;
        if (userInterface)
        {
            // Waits for events in short slices rather than spinning; wakes on the handle.
            if (!PumpWhileWaiting(handle))
                return 1;
            platform::PumpEvents(handle, 10);
        }
        else if (WaitForSingleObject(handle, 100) == WAIT_OBJECT_0)
            return 1;
        if (g_bClosing.load())
            return -1;
    }
}

int WaitForConnectWorker(HANDLE thread)
{
    int seconds = CVantrelPreferences::GetInt("Timeout", 30);
    if (seconds < 1)
        seconds = 30;
    const int answer = WaitForHandleWithTimeout(thread, seconds);
    CloseHandle(thread);
    return answer;
}

BOOL RunProcess(const CString& program, const std::vector<CString>& arguments, const CString& folder, int showMode,
                DWORD* exitCode, PROCESS_INFORMATION* information, BOOL wait)
{
    const std::string found = platform::FindProgram(program.ToStdString(), folder.ToStdString());
    if (found.empty())
    {
        if (exitCode)
            *exitCode = 2;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::vector<std::string> list;
    list.reserve(arguments.size());
    for (const CString& argument : arguments)
        list.push_back(argument.ToStdString());
    STARTUPINFO startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showMode);
    PROCESS_INFORMATION local;
    PROCESS_INFORMATION* record = information ? information : &local;
    if (!CreateProcess(found.c_str(), list, NORMAL_PRIORITY_CLASS | CREATE_NEW_CONSOLE,
                       folder.IsEmpty() ? nullptr : folder.GetString(), &startup, record))
        return FALSE;
    if (wait)
    {
        DWORD code = kStillActive;
        for (int poll = 0; poll < kMaxExitCodePolls; ++poll)
        {
            if (!GetExitCodeProcess(record->hProcess, &code) || code != kStillActive)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (exitCode)
            *exitCode = code;
    }
    if (!information)
        CloseHandle(local.hProcess);
    return TRUE;
}
