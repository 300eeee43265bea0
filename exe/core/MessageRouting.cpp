#include "MessageRouting.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "VantrelReg.h"

#include "Gdi.h"
#include "MessageCore.h"

#include <atomic>

namespace
{
constexpr DWORD kQuotaMet = 65535;
std::atomic<DWORD> g_dwGDIProcessHandleQuota{kQuotaMet};
std::atomic<void (*)(CVantrelQueryDefinition*)> g_definitionDisposer{nullptr};

bool IsQuestion(UINT type)
{
    return (type & MB_TYPEMASK) == MB_YESNO;
}

void DeleteMessageBarText(LPARAM lParam)
{
    TakeMessageBarText(lParam);
}

// A request that cannot reach its frame any more takes its definition with it.
void DeleteOpenReportRequest(LPARAM lParam)
{
    if (auto request = TakeOpenReportRequest(lParam))
        DisposeReportDefinition(request->m_pDefinition);
}

// The window a message-bar text goes to: the given one or the main window; null when
// there is no main window yet or the target is no window.
HWND MessageBarTarget(HWND target)
{
    const HWND appWnd = GetAppWndHwnd();
    if (!appWnd)
        return nullptr;
    target = target ? target : appWnd;
    return IsWindow(target) ? target : nullptr;
}
} // namespace

namespace
{
std::atomic<unsigned long long> g_barSequence{0};
} // namespace

unsigned long long NextMessageBarSequence()
{
    return ++g_barSequence;
}

unsigned long long LastMessageBarSequence()
{
    return g_barSequence.load();
}

std::unique_ptr<CMessageBarText> TakeMessageBarText(LPARAM lParam)
{
    return std::unique_ptr<CMessageBarText>(reinterpret_cast<CMessageBarText*>(lParam));
}

std::unique_ptr<COpenReportRequest> TakeOpenReportRequest(LPARAM lParam)
{
    return std::unique_ptr<COpenReportRequest>(reinterpret_cast<COpenReportRequest*>(lParam));
}

void PostMessageBarText(const CString& text, HWND target, int kind)
{
    target = MessageBarTarget(target);
    if (!target)
        return;
    auto record = std::make_unique<CMessageBarText>(CMessageBarText{text, kind, CString()});
    if (PostMessage(target, WM_VANTREL_MESSAGE_BAR_TEXT, 0, reinterpret_cast<LPARAM>(record.get())))
        record.release();
}

void SendMessageBarText(const CString& text, HWND target, int kind)
{
    ReplaceMessageBarText(CString(), text, target, kind);
}

void ReplaceMessageBarText(const CString& shown, const CString& text, HWND target, int kind)
{
    target = MessageBarTarget(target);
    if (!target)
        return;
    auto* record = new CMessageBarText{text, kind, shown};
    SetLastError(0);
    SendMessage(target, WM_VANTREL_MESSAGE_BAR_TEXT, 0, reinterpret_cast<LPARAM>(record));
    // The window went before the message could be queued: nobody else saw the record.
    if (GetLastError() == ERROR_INVALID_WINDOW_HANDLE)
        delete record;
}

void MsgBoxHWnd(HWND, const CString& text, UINT type, const CString&, int, int, BOOL)
{
    if (text.IsEmpty() || IsQuestion(type))
        return;
    if (CVantrelAppWndLink* appWnd = GetAppWnd())
        appWnd->AddMsg("Message Bar", text, CString(), 2);
}

BOOL PostOpenReportWindow(HWND frame, HWND parent, CVantrelQueryDefinition* definition)
{
    if (!IsWindow(parent))
        return FALSE;
    auto record = std::make_unique<COpenReportRequest>(COpenReportRequest{frame, parent, definition});
    if (!PostMessage(frame, WM_VANTREL_OPEN_REPORT, 0, reinterpret_cast<LPARAM>(record.get())))
        return FALSE;
    record.release();
    return TRUE;
}

void SetReportDefinitionDisposer(void (*disposer)(CVantrelQueryDefinition*))
{
    g_definitionDisposer = disposer;
}

void DisposeReportDefinition(CVantrelQueryDefinition* definition)
{
    if (auto disposer = g_definitionDisposer.load(); disposer && definition)
        disposer(definition);
}

int GetShowCommand(BOOL show)
{
    return show ? SW_SHOW : SW_HIDE;
}

DWORD GetGDIProcessHandleQuota()
{
    return g_dwGDIProcessHandleQuota;
}

DWORD LoadGDIProcessHandleQuota()
{
    // Nothing limits GDI objects per process here: no stored quota can fall short.
    g_dwGDIProcessHandleQuota = kQuotaMet;
    return g_dwGDIProcessHandleQuota;
}

DWORD GetGDIObjectCount()
{
    return static_cast<DWORD>(platform::GdiObjectCount());
}

void InstallMessageRouting()
{
    platform::RegisterPayloadDeleter(WM_VANTREL_MESSAGE_BAR_TEXT, DeleteMessageBarText);
    platform::RegisterPayloadDeleter(WM_VANTREL_OPEN_REPORT, DeleteOpenReportRequest);
    // Posted, never sent: the log may be written from inside a window's own handler.
    CVantrelLog::SetMessageBarSink([](HWND target, const CString& text, int kind)
                                   { PostMessageBarText(text, target, kind); });
}
