#include "AppWndLink.h"

#include "AppLog.h"

#include <atomic>
#include <mutex>

namespace
{
// The handle is kept with the pointer so that workers test it without calling into
// a window object that may be going.
std::mutex g_appWndMutex;
CVantrelAppWndLink* g_appWnd = nullptr;
HWND g_appWndHandle = nullptr;
std::atomic<bool> g_bReconnectPending{false};
} // namespace

CVantrelAppWndLink::~CVantrelAppWndLink()
{
    UnregisterAppWnd(this);
}

void CVantrelAppWndLink::AddMsg(const CString& source, const CString& text, const CString& detail, int kind)
{
    CVantrelLog::AddToLog(source + " - " + detail + " " + text, kind == 0 ? LOG_INFO : LOG_DEBUG, __FILE__, __LINE__,
                          "CVantrelAppWnd::AddMsg");
}

BOOL CVantrelAppWndLink::IsConnectionAvailable(HWND, HWND, CString, CString&, CString&, BOOL, BOOL, int)
{
    return FALSE;
}

BOOL CVantrelAppWndLink::CreateNewConnection(SignonParms*)
{
    return FALSE;
}

ConnectionInfoPtr CVantrelAppWndLink::GetConnectionInfo(const CString&)
{
    return nullptr;
}

ConnectionInfoPtr CVantrelAppWndLink::IsFTPConnectionAvailable(const CString&, BOOL, DWORD* error, CString&, int, BOOL,
                                                               BOOL)
{
    if (error)
        *error = ERROR_NOT_SUPPORTED;
    return nullptr;
}

ConnectionInfoPtr CVantrelAppWndLink::IsFTPConnectionAvailable(const CString& system, int options)
{
    DWORD error = 0;
    CString details;
    return IsFTPConnectionAvailable(system, FALSE, &error, details, -1, options != 0, FALSE);
}
int CVantrelAppWndLink::GetCCSID(const CString&)
{
    return 0;
}

void CVantrelAppWndLink::SetCCSID(const CString&, int)
{
}

BOOL CVantrelAppWndLink::OpenSpooledFileView(IVantrelWindow*, const CString&, const CString&, const CString&, int)
{
    return FALSE;
}

void RegisterAppWnd(CVantrelAppWndLink* window)
{
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    std::lock_guard<std::mutex> lock(g_appWndMutex);
    g_appWnd = window;
    g_appWndHandle = handle;
}

void UnregisterAppWnd(CVantrelAppWndLink* window)
{
    std::lock_guard<std::mutex> lock(g_appWndMutex);
    if (g_appWnd == window)
    {
        g_appWnd = nullptr;
        g_appWndHandle = nullptr;
    }
}

CVantrelAppWndLink* GetAppWnd()
{
    std::lock_guard<std::mutex> lock(g_appWndMutex);
    return g_appWnd && IsWindow(g_appWndHandle) ? g_appWnd : nullptr;
}

HWND GetAppWndHwnd()
{
    std::lock_guard<std::mutex> lock(g_appWndMutex);
    return g_appWnd && IsWindow(g_appWndHandle) ? g_appWndHandle : nullptr;
}

BOOL CVantrelAppWndLink::CheckConnectionForWindow(IVantrelWindow* window, const CString& system, CString& userId,
                                                  CString& password, BOOL needPassword, BOOL clearCanceled,
                                                  int statusTag)
{
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    if (!handle || !IsWindow(handle))
        return FALSE;
    return IsConnectionAvailable(handle, handle, system, userId, password, needPassword, clearCanceled, statusTag);
}

void SetReconnectPending(bool pending)
{
    g_bReconnectPending = pending;
}

bool IsReconnectPending()
{
    return g_bReconnectPending;
}
