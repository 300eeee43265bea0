// The main window's own windows: the remembered window pairs, the data viewer frames it
// reconnects and forgets, the update history, the end of its children and the reset
// of the product's cached registry values.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "Globals.h"
#include "MessageRouting.h"
#include "PathTemplates.h"
#include "Registry.h"
#include "VantrelApp.h"
#include "VantrelConnectionListView.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelUpdateHistorySheet.h"

#include <mutex>

namespace
{

// The cached PTF, group and server build values of the releases before 7.1.
constexpr const char* kOldReleaseValues[] = {
    "BA540PTFs",
    "BA545PTFs",
    "BA610PTFs",
    "BA611PTFs",
    "BASEMinimumV6R1Server610BuildNumber",
    "BASEMinimumV6R1Server610BuildReason",
    "CS540PTFs",
    "CS545PTFs",
    "CS610PTFs",
    "CS611PTFs",
    "QX540PTFs",
    "QX545PTFs",
    "QX610PTFs",
    "QX611PTFs",
    "HAHA7Group",
    "HAHA7GroupLevel",
    "HAMinimumV6R1Server610BuildNumber",
    "JOBMinimumV6R1Server610BuildNumber",
    "JOBMinimumV6R1Server610BuildReason",
    "VK540PTFs",
    "VK545PTFs",
    "VK610PTFs",
    "VK611PTFs",
    "ZG540PTFs",
    "ZG545PTFs",
    "ZG610PTFs",
    "ZG611PTFs",
    "GV540PTFs",
    "GV545PTFs",
    "GV610PTFs",
    "GV611PTFs",
    "Perf540Group",
    "Perf540GroupLevel",
    "Perf610Group",
    "Perf610GroupLevel",
    "PEXMinimumV6R1Server610BuildNumber",
    "PEXMinimumV6R1Server610BuildReason",
    "PEXPTFOverride",
    "PEXVersionCheck",
};
constexpr const char* kEmptiedSubkeys[] = {"\\Base", "\\Graphs", "\\VKViews", "\\Queries"};

// The system whose connection broke, "" while none is marked.
std::mutex g_lostLock;
CString g_strLostSystem;

CString Normalised(CString system)
{
    system.Trim();
    system.MakeUpper();
    return system;
}

CVantrelApp* App()
{
    return dynamic_cast<CVantrelApp*>(AfxGetApp());
}
} // namespace

BOOL RememberedWindow::Set(CWnd* window)
{
    if (window && window->GetSafeHwnd() && IsWindow(window->GetSafeHwnd()))
    {
        m_pWnd = window;
        m_hWnd = window->GetSafeHwnd();
        return TRUE;
    }
    Clear();
    return FALSE;
}

CWnd* RememberedWindow::Get() const
{
    return m_hWnd && IsWindow(m_hWnd) && CWnd::FromHandle(m_hWnd) == m_pWnd ? m_pWnd : nullptr;
}

void CVantrelAppWnd::SetLostConnection(const CString& system)
{
    std::lock_guard<std::mutex> lock(g_lostLock);
    g_strLostSystem = system;
}

CString CVantrelAppWnd::GetLostConnection()
{
    std::lock_guard<std::mutex> lock(g_lostLock);
    return g_strLostSystem;
}

BOOL CVantrelAppWnd::Reconnect(const CString& system)
{
    const CString lost = GetLostConnection();
    if (lost.IsEmpty() || Normalised(system) != Normalised(lost))
        return TRUE;
    if (!CMainFrame::Reconnect(system))
        return FALSE;
    if (CVantrelApp* app = App())
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(app->GetDataViewers()))
            if (IsWindow(handle))
                frame->Reconnect(system);
    SetLostConnection(CString());
    SetReconnectPending(false);
    return TRUE;
}

void CVantrelAppWnd::RemoveDataViewer(const CString& context)
{
    CVantrelApp* app = App();
    if (!app || g_bAppShuttingDown)
        return;
    // A frame on its way out (it called from its own destruction) is only forgotten:
    // it goes with its window, and another frame of the same context stays.
    for (const auto& [handle, frame] : app->GetDataViewers())
        if (frame->IsEnding() && frame->m_strDataViewerKey == context)
        {
            app->RemoveDataViewerEntry(handle);
            return;
        }
    for (const auto& [handle, frame] : app->GetDataViewers())
    {
        if (!IsWindow(handle) || frame->m_strDataViewerKey != context)
            continue;
        const HWND found = handle;
        CMainFrame* victim = frame;
        app->RemoveDataViewerEntry(found);
        delete victim;
        return;
    }
}

void CVantrelAppWnd::OnDestroyFrame()
{
    g_bMainWndClosing = true;
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    std::vector<HWND> handles;
    for (CVantrelMDIChildWndEx* child : children)
        if (child)
            handles.push_back(child->GetSafeHwnd());
    for (HWND handle : handles)
        if (CWnd* child = CWnd::FromHandle(handle); child && IsWindow(handle))
            child->DestroyWindow();
    delete m_pStatusProgress;
    m_pStatusProgress = nullptr;
    ForgetStatusDocuments(true);
}

void CVantrelAppWnd::ClearGUICache()
{
    LoadGDIProcessHandleQuota();
    CMainFrame::ClearGUICache();
}

void CVantrelAppWnd::ResetRegistryValues()
{
    ClearGUICache();
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, g_strRegistryRoot.GetString(), 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS)
    {
        for (const char* name : kOldReleaseValues)
            RegDeleteValueA(key, name);
        RegCloseKey(key);
    }
    for (const char* subkey : kEmptiedSubkeys)
    {
        HKEY child = nullptr;
        const CString path = CString(g_strRegistryRoot) + subkey;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_ALL_ACCESS, &child) != ERROR_SUCCESS)
            continue;
        RegDeleteTreeA(child, nullptr);
        RegCloseKey(child);
    }
    VANTREL_LOG("Registry values of older releases reset", LOG_DEBUG, "CVantrelAppWnd::ResetRegistryValues");
}

void CVantrelAppWnd::OpenUpdateHistory()
{
    for (const auto& [handle, sheet] : GetOpenSheets())
    {
        if (!IsWindow(handle) || !dynamic_cast<CVantrelUpdateHistorySheet*>(CWnd::FromHandle(handle)))
            continue;
        CWnd* host = sheet->GetHostWindow();
        CWnd* frame = host ? host->GetParentFrame() : nullptr;
        if (auto* child = dynamic_cast<CMDIChildWnd*>(frame))
            MDIActivate(child);
        return;
    }
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelAppWnd::ShowUpdateHistory");
    auto* sheet = new CVantrelUpdateHistorySheet(this);
    if (!sheet->OpenPropertySheet(this, &GetOpenSheets()))
        delete sheet;
}

void CVantrelAppWnd::RefreshConnectionList()
{
    if (auto* view = dynamic_cast<CVantrelConnectionListView*>(CWnd::FromHandle(GetConnectionListWindow())))
        view->FillList();
}

void CVantrelAppWnd::ShowGreeting(const CString& text)
{
    // A pending failure or progress text stays.
    if (m_nLastMessageKind == 0 || m_nLastMessageKind == 2)
        return;
    SetError(text, 4, 0, 0, FALSE, FALSE);
}

void CVantrelAppWnd::OnAppExit()
{
    SendMessage(WM_CLOSE, 0, 0);
}

CString CVantrelAppWnd::MakeWindowTitle(const CString& system, const CString& name)
{
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 1)
        return name;
    return system + ":  " + name;
}
