#include "MessageRouting.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "VantrelReg.h"

#include "Gdi.h"
#include "MessageCore.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace
{
constexpr DWORD kQuotaMet = 65535;
std::atomic<DWORD> g_dwGDIProcessHandleQuota{kQuotaMet};
std::atomic<void (*)(CVantrelQueryDefinition*)> g_definitionDisposer{nullptr};

// Records sent and not yet taken by a handler, each with the send that made it: a window
// without a message bar leaves its record to the sender.
std::mutex g_sentMutex;
std::unordered_map<const CMessageBarText*, unsigned long long> g_sentRecords;
unsigned long long g_sendCount = 0;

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
    {
        std::lock_guard<std::mutex> lock(g_sentMutex);
        g_sentRecords.erase(reinterpret_cast<const CMessageBarText*>(lParam));
    }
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
    if (!platform::IsMainThread())
    {
        // Queued to the window's thread, which frees the record once it is seen or dropped.
        SetLastError(0);
        SendMessage(target, WM_VANTREL_MESSAGE_BAR_TEXT, 0, reinterpret_cast<LPARAM>(record));
        // The window went before the message could be queued: nobody else saw the record.
        if (GetLastError() == ERROR_INVALID_WINDOW_HANDLE)
            delete record;
        return;
    }
    // Handled at once on this thread: a record no handler took is still the sender's.
    unsigned long long send = 0;
    {
        std::lock_guard<std::mutex> lock(g_sentMutex);
        send = ++g_sendCount;
        g_sentRecords[record] = send;
    }
    SendMessage(target, WM_VANTREL_MESSAGE_BAR_TEXT, 0, reinterpret_cast<LPARAM>(record));
    bool untaken = false;
    {
        std::lock_guard<std::mutex> lock(g_sentMutex);
        const auto it = g_sentRecords.find(record);
        untaken = it != g_sentRecords.end() && it->second == send;
        if (untaken)
            g_sentRecords.erase(it);
    }
    if (!untaken)
        return;
    delete record;
    // A live window without a message bar: the main window's bar shows the text.
    const HWND appWnd = GetAppWndHwnd();
    if (IsWindow(target) && target != appWnd)
        ReplaceMessageBarText(shown, text, appWnd, kind);
}

bool IsYesNoQuestion(UINT type)
{
    return (type & MB_TYPEMASK) == MB_YESNO;
}

void MsgBoxHWnd(HWND, const CString& text, UINT type, const CString&, int, int, BOOL)
{
    if (text.IsEmpty() || IsYesNoQuestion(type))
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
