#include "WindowRouting.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Bookmarks.h"
#include "CoreMessages.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ModuleTexts.h"
#include "SharedConstants.h"
#include "Util.h"

#include "CMenu.h"
#include "CWnd.h"
#include "Cursor.h"
#include "MessageCore.h"
#include "ResourceImages.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include <chrono>
#include <condition_variable>

std::atomic<bool> g_bRemoteTransferRunning{false};

namespace
{
bool IsLive(IVantrelWindow* window)
{
    return window && IsWindow(window->GetWindowHandle());
}

// The windows whose own helper object shows a MsgBox on the user-interface thread.
bool ShowsThroughHelper(WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::MainFrame:
    case WindowKind::Pane:
    case WindowKind::Dialog:
    case WindowKind::WizardPage:
    case WindowKind::PropertyPage:
    case WindowKind::PropertySheet:
    case WindowKind::WizardSheet:
    case WindowKind::VirtualListCtrl:
    case WindowKind::VirtualListView:
    case WindowKind::TreeListView:
    case WindowKind::GraphView:
        return true;
    default:
        return false;
    }
}

struct PendingAnswer
{
    std::mutex mutex;
    std::condition_variable done;
    bool answered = false;
    int answer = ID_MESSAGE_BAR_NO;
};

// A worker never touches windows: the main window shows the text, or asks the
// question, on the user-interface thread. A question waits for its answer; it is No
// when the main window goes first.
int ShowOnUserInterfaceThread(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                              BOOL flag)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return 1;
    const bool question = IsYesNoQuestion(type);
    auto pending = std::make_shared<PendingAnswer>();
    QMetaObject::invokeMethod(
        application,
        [=]
        {
            int answer = ID_MESSAGE_BAR_NO;
            if (CVantrelAppWndLink* appWnd = GetAppWnd())
                answer = appWnd->ShowMessageBox(window, text, type, caption, kind, value, flag);
            std::lock_guard<std::mutex> lock(pending->mutex);
            pending->answer = answer;
            pending->answered = true;
            pending->done.notify_all();
        },
        Qt::QueuedConnection);
    if (!question)
        return IDOK;
    std::unique_lock<std::mutex> lock(pending->mutex);
    while (!pending->answered)
    {
        if (pending->done.wait_for(lock, std::chrono::milliseconds(50), [&] { return pending->answered; }))
            break;
        if (!GetAppWnd())
            return ID_MESSAGE_BAR_NO;
    }
    return pending->answer;
}
} // namespace

CWinAppEx* GetApp()
{
    return dynamic_cast<CWinAppEx*>(AfxGetApp());
}

IVantrelWindow* GetValidWnd(IVantrelWindow* object, HWND hWnd, BOOL allowOtherThread)
{
    if (!object)
        return nullptr;
    if (platform::IsMainThread())
    {
        if (!hWnd || !IsWindow(hWnd))
            return nullptr;
        return dynamic_cast<IVantrelWindow*>(platform::GetWindowTarget(hWnd));
    }
    if (!allowOtherThread || !IsWindow(hWnd))
        return nullptr;
    return object->GetWindowHandle() == hWnd ? object : nullptr;
}

CMainFrameLink* GetOwningMainFrame(IVantrelWindow* window)
{
    if (!IsLive(window))
        return nullptr;
    CMainFrameLink* frame = nullptr;
    // Every MDI child frame names the main frame that holds it.
    const WindowKind kind =
        window->IsWindowKind(WindowKind::MDIChildWndEx) ? WindowKind::MDIChildWnd : window->GetWindowKind();
    switch (kind)
    {
    case WindowKind::CaptionBar:
        frame = window->GetOwnerFrame();
        if (frame && !IsLive(frame))
            frame = nullptr;
        if (!frame)
        {
            IVantrelWindow* top = window->GetTopLevelWindow();
            frame = top && top->GetWindowKind() == WindowKind::MainFrame ? top->GetOwnerFrame() : nullptr;
        }
        break;
    case WindowKind::MDIChildWnd:
        frame = platform::IsMainThread() ? window->GetOwnerFrame() : nullptr;
        if (frame && !IsLive(frame))
            frame = nullptr;
        break;
    case WindowKind::Dialog:
    case WindowKind::Pane:
    case WindowKind::WizardPage:
    case WindowKind::PropertyPage:
    case WindowKind::MainFrame:
    case WindowKind::PropertySheet:
    case WindowKind::WizardSheet:
    case WindowKind::TreeView:
    case WindowKind::VirtualListView:
    case WindowKind::TreeListView:
    case WindowKind::VirtualListCtrl:
    case WindowKind::GraphView:
        frame = window->GetOwnerFrame();
        break;
    default:
    {
        IVantrelWindow* top = window->GetTopLevelWindow();
        frame = top && top->GetWindowKind() == WindowKind::MainFrame ? top->GetOwnerFrame() : nullptr;
    }
    }
    return frame ? frame : GetAppWnd();
}

HWND GetOwningMainFrameHwnd(IVantrelWindow* window)
{
    CMainFrameLink* frame = GetOwningMainFrame(window);
    return frame ? frame->GetWindowHandle() : nullptr;
}

CString GetWindowSystemName(IVantrelWindow* window)
{
    if (!IsLive(window))
        return CString();
    if (window->GetWindowKind() == WindowKind::CaptionBar)
    {
        // The caption bar paints the name of the frame it belongs to.
        CMainFrameLink* frame = window->GetOwnerFrame();
        if (!IsLive(frame))
            return CString();
        window = frame;
    }
    switch (window->GetWindowKind())
    {
    case WindowKind::Pane:
    case WindowKind::MainFrame:
    case WindowKind::UpdateHistorySheet:
    case WindowKind::Other:
    case WindowKind::CaptionBar:
    case WindowKind::MDIChildWnd:
    case WindowKind::VirtualListCtrl:
        return CString();
    default:
        return window->GetSystemName();
    }
}

int MsgBox(IVantrelWindow* window, const CString& text, UINT type, const CString& caption, int kind, int value,
           BOOL flag)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd || !IsLive(window))
        return 1;
    if (!IsYesNoQuestion(type))
        appWnd->AddMsg("Message Bar", text, CString(), 2);
    if (!platform::IsMainThread())
        return ShowOnUserInterfaceThread(window->GetWindowHandle(), text, type, caption, kind, value, flag);
    if (ShowsThroughHelper(window->GetWindowKind()))
    {
        CUtil util(window);
        return util.MsgBox(window, text, type, caption, kind, value, flag);
    }
    return appWnd->ShowMessageBox(window->GetWindowHandle(), text, type, caption, kind, value, flag);
}

int MsgBoxAppWnd(const CString& text, UINT type, const CString& caption)
{
    return MsgBox(dynamic_cast<IVantrelWindow*>(GetAppWnd()), text, type, caption);
}

void ShowReadyMessage(IVantrelWindow* window)
{
    CMainFrameLink* frame = GetOwningMainFrame(window);
    if (!IsLive(frame))
        return;
    if (frame == GetAppWnd() && g_bRemoteTransferRunning)
        return;
    if (GetGDIProcessHandleQuota() == 65535)
        frame->SetError(g_strReady, 1, 0, 0, TRUE, TRUE);
    else
        frame->SetError(g_strGdiLimitWarning, 0, 0, 0, TRUE, TRUE);
}

void HideTabPreviews()
{
    if (CVantrelAppWndLink* appWnd = GetAppWnd())
        appWnd->HideTabPreviews();
}

void SuspendRedraw(CWnd* window)
{
    if (window && platform::IsMainThread() && IsWindow(window->GetSafeHwnd()))
        window->SendMessage(WM_SETREDRAW, FALSE, 0);
}

void ResumeRedraw(CWnd* window)
{
    if (window && platform::IsMainThread() && IsWindow(window->GetSafeHwnd()))
        window->SendMessage(WM_SETREDRAW, TRUE, 0);
}

void CloseActivePopupMenu()
{
    CMenu::CloseActivePopupMenu();
}

namespace
{
// Set while a popup of TrackContextMenuCommand is open.
bool g_bTrackingContextMenu = false;
} // namespace

UINT TrackContextMenuCommand(CMenu* menu, CWnd* owner, int x, int y, BOOL sendCommand, BOOL rightAlign)
{
    if (g_bTrackingContextMenu || !menu || !owner || !owner->GetSafeHwnd())
        return 0;
    CloseActivePopupMenu();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    g_bTrackingContextMenu = true;
    const UINT flags = (rightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN) | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
    const HWND hOwner = owner->GetSafeHwnd();
    const UINT command = static_cast<UINT>(menu->TrackPopupMenu(flags, x, y, owner));
    g_bTrackingContextMenu = false;
    if (sendCommand && command && IsWindow(hOwner))
        owner->SendMessage(WM_COMMAND, command, 0);
    return command;
}

void SendContextMenuCommand(CWnd* owner, CMainFrameLink* frame, UINT command)
{
    if (command >= ID_BOOKMARK_FIRST && command <= ID_BOOKMARK_LAST)
    {
        if (frame)
            frame->OpenBookmarkCommand(command);
        return;
    }
    if (command && owner && IsWindow(owner->GetSafeHwnd()))
        owner->SendMessage(WM_COMMAND, command, 0);
}

BOOL TrackContextMenu(CMenu* menu, CWnd* owner, int x, int y, BOOL, BOOL rightAlign)
{
    constexpr UINT kHideCommand = 33414;
    if (!menu || !CMenu::FromHandle(menu->GetSafeHmenu()) || !owner || !owner->GetSafeHwnd() || g_bTrackingContextMenu)
        return FALSE;
    menu->ModifyMenu(kHideCommand, MF_BYCOMMAND | MF_STRING, kHideCommand, "&Hide\tAlt+Click");
    TrackContextMenuCommand(menu, owner, x, y, TRUE, rightAlign);
    return TRUE;
}

namespace
{
// The levels of the wait cursor begun on the user-interface thread.
int g_nWaitCursorLevels = 0;
} // namespace

BOOL BeginWaitCursorOnUIThread(IVantrelWindow* window)
{
    if (!platform::IsMainThread() || !window || !IsWindow(window->GetWindowHandle()))
        return FALSE;
    ++g_nWaitCursorLevels;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    return TRUE;
}

namespace
{
void EndWaitCursorLevel()
{
    if (g_nWaitCursorLevels <= 0)
        return;
    --g_nWaitCursorLevels;
    QGuiApplication::restoreOverrideCursor();
}
} // namespace

void EndWaitCursorOnUIThread(IVantrelWindow* window)
{
    if (platform::IsMainThread() && window && IsWindow(window->GetWindowHandle()))
        EndWaitCursorLevel();
}

CWaitCursorOnUIThread::~CWaitCursorOnUIThread()
{
    if (m_bBegun)
        EndWaitCursorLevel();
}

void EnableMenuItemIfMenu(HMENU menu, UINT id, BOOL enable)
{
    if (CMenu* object = CMenu::FromHandle(menu))
        object->EnableMenuItem(id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

UINT EnableContextMenuItem(CMenu* menu, UINT id, BOOL enable)
{
    if (!menu || !CMenu::FromHandle(menu->GetSafeHmenu()))
        return 0;
    CMenu* target = menu->GetSubMenu(0) ? menu->GetSubMenu(0) : menu;
    return target->EnableMenuItem(id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void CopyMenu(HMENU source, HMENU target)
{
    CMenu* from = CMenu::FromHandle(source);
    CMenu* to = CMenu::FromHandle(target);
    if (!from || !to || from == to)
        return;
    for (int position = 0; position < from->GetMenuItemCount(); ++position)
    {
        const UINT at = static_cast<UINT>(position);
        const UINT state = from->GetMenuState(at, MF_BYPOSITION);
        if (state == static_cast<UINT>(-1))
            continue;
        CString text;
        from->GetMenuString(at, text, MF_BYPOSITION);
        text = text.Left(511);
        const UINT inserted = static_cast<UINT>(to->GetMenuItemCount());
        if (state & MF_SEPARATOR)
        {
            to->InsertMenu(inserted, MF_BYPOSITION | MF_SEPARATOR);
            continue;
        }
        if (CMenu* sub = from->GetSubMenu(position))
        {
            CMenu popup;
            popup.CreatePopupMenu();
            CopyMenu(sub->GetSafeHmenu(), popup.GetSafeHmenu());
            to->InsertMenu(inserted, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), text.GetString());
        }
        else
            to->InsertMenu(inserted, MF_BYPOSITION | MF_STRING, from->GetMenuItemID(position), text.GetString());
        to->EnableMenuItem(inserted, MF_BYPOSITION | ((state & (MF_GRAYED | MF_DISABLED)) ? MF_GRAYED : MF_ENABLED));
        to->CheckMenuItem(inserted, MF_BYPOSITION | ((state & MF_CHECKED) ? MF_CHECKED : MF_UNCHECKED));
    }
}

CString SystemComboBoxEntry(const CString& entry, BOOL keepRelease)
{
    CString text = entry;
    if (!keepRelease)
    {
        const int release = text.Find(" - V", 1);
        if (release > 0)
            text = text.Left(release);
    }
    return text.Trim();
}

void ReportInterfaceInUse(IVantrelWindow* window, const char* sourceFile, int sourceLine, const char* function)
{
    const CString text = g_strInterfaceInUse + (function ? function : "");
    if (IsLive(window))
    {
        if (IErrorLine* line = window->GetErrorLine())
            line->SetError(text, 0, 0, 0, TRUE, TRUE);
    }
    CVantrelLog::AddToLog(text, LOG_ERROR, sourceFile, sourceLine, function);
}

HICON LoadSmallIcon(UINT nIconId, BOOL bStandardSize)
{
    if (bStandardSize)
        return LoadIcon(nIconId);
    return reinterpret_cast<HICON>(LoadImage(nullptr, MAKEINTRESOURCE(nIconId), IMAGE_ICON, 16, 16, LR_SHARED));
}
