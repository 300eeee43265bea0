// The main window's own windows: the remembered window pairs, the data viewer frames it
// reconnects and forgets, the update history and the end of its children.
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
