#include "CWnd.h"

#include "ApplicationActivation.h"
#include "CDC.h"
#include "CView.h"
#include "FontConversion.h"
#include "FramelessWindow.h"
#include "GdiImages.h"
#include "GdiObjects.h"
#include "KeyState.h"
#include "MessageCore.h"
#include "QtColors.h"
#include "Screen.h"
#include "WidgetEventBridge.h"
#include "WinApp.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <cstring>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace
{
// The window of each attached widget, kept in step with attaching, detaching and the widget's end.
QHash<const QWidget*, CWnd*>& WindowsOfWidgets()
{
    static QHash<const QWidget*, CWnd*> windows;
    return windows;
}

CWnd* WindowOfWidget(const QWidget* widget)
{
    const auto& windows = WindowsOfWidgets();
    const auto found = windows.constFind(widget);
    return found == windows.cend() ? nullptr : found.value();
}
thread_local int t_dispatchDepth = 0;
std::atomic<std::uint64_t> g_creationCounter{0};

struct DispatchScope
{
    DispatchScope() { ++t_dispatchDepth; }
    ~DispatchScope() { --t_dispatchDepth; }
};

UINT ColorMessageOfKind(UINT kind)
{
    switch (kind)
    {
    case CTLCOLOR_EDIT:
        return WM_CTLCOLOREDIT;
    case CTLCOLOR_LISTBOX:
        return WM_CTLCOLORLISTBOX;
    case CTLCOLOR_BTN:
        return WM_CTLCOLORBTN;
    case CTLCOLOR_DLG:
        return WM_CTLCOLORDLG;
    default:
        return WM_CTLCOLORSTATIC;
    }
}
} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd)
    {
        // The object goes now: nothing may delete it again from PostNcDestroy.
        m_bDeleteOnDestroy = false;
        DestroyTree(true);
    }
    FreeReplaced();
    *m_alive = false;
}

void CWnd::FreeReplaced()
{
    // One still inside a message of its own goes when that message is over.
    for (std::unique_ptr<CWnd>& replaced : m_replaced)
        if (replaced->m_nDispatchDepth > 0)
            replaced.release()->m_bDeleteAfterDispatch = true;
    m_replaced.clear();
}

int CWnd::DispatchDepth()
{
    return t_dispatchDepth;
}

QWidget* CWnd::CreateWidget(QWidget* parent)
{
    return new QWidget(parent);
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context)
{
    return CreateEx(0, className, windowName, style, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* context)
{
    if (m_hWnd || (parent && !parent->m_pWidget))
        return FALSE;
    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (!PreCreateWindow(cs))
        return FALSE;
    m_dwStyle = static_cast<DWORD>(cs.style);
    m_dwExStyle = cs.dwExStyle;
    m_nID = id;

    const bool child = (m_dwStyle & WS_CHILD) != 0;
    QWidget* parentWidget = parent ? parent->m_pWidget : nullptr;
    QWidget* widget = CreateWidget(child ? parentWidget : nullptr);
    if (!widget)
        return FALSE;
    if (!child)
    {
        // A top-level window stays above its owner, as an owned window does.
        widget->setParent(parentWidget, Qt::Window);
        m_hWndOwner = parent ? parent->m_hWnd : nullptr;
    }
    AttachWidget(widget, platform::RegisterWindow(this));
    m_nCreationOrder = ++g_creationCounter;
    if (child)
    {
        const QPoint origin = platform::ClientOrigin(parentWidget);
        widget->setGeometry(cs.x + origin.x(), cs.y + origin.y(), std::max(0, cs.cx), std::max(0, cs.cy));
    }
    else
    {
        widget->move(cs.x, cs.y);
        if (cs.cx > 0 && cs.cy > 0)
            widget->resize(cs.cx, cs.cy);
        m_rcProgramGeometry = widget->geometry();
    }
    if (windowName)
        SetWidgetText(windowName);
    ApplyStyle();
    OnWidgetCreated();
    platform::ApplyChildFrameStyle(this);
    AfxInstallPreTranslateHook();
    LRESULT created = 0;
    DispatchWidgetMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), &created);
    if (created == -1)
    {
        DestroyWindow();
        return FALSE;
    }
    if (!child)
        UpdateTrackSizes();
    // A dialog frame without a caption is a frame that draws its own caption: the window
    // manager draws none either.
    if (!child && (m_dwStyle & WS_CAPTION) == WS_DLGFRAME)
        platform::ApplyFrameStyle(this);
    if (m_pWidget)
    {
        m_rcProgramGeometry = m_pWidget->geometry();
        m_pWidget->setVisible((m_dwStyle & WS_VISIBLE) != 0);
    }
    return m_hWnd != nullptr;
}

BOOL CWnd::CreateOnWidget(QWidget* widget, UINT id, DWORD style)
{
    if (m_hWnd || !widget || WindowOfWidget(widget))
        return FALSE;
    m_dwStyle = style;
    m_nID = id;
    AttachWidget(widget, platform::RegisterWindow(this));
    m_nCreationOrder = ++g_creationCounter;
    OnWidgetCreated();
    return TRUE;
}

void CWnd::AttachWidget(QWidget* widget, HWND hWnd)
{
    platform::WatchApplicationActivation();
    platform::WatchViewActivation();
    m_pWidget = widget;
    m_hWnd = hWnd;
    WindowsOfWidgets().insert(widget, this);
    auto* bridge = new WidgetEventBridge(this, widget);
    m_pBridge = bridge;
    widget->installEventFilter(bridge);
    m_bridgeDestroyed = QObject::connect(bridge, &QObject::destroyed,
                                         [this, bridge]
                                         {
                                             // The widget went without DestroyWindow (its Qt parent was deleted).
                                             if (m_pBridge == bridge)
                                                 WidgetDestroyed();
                                         });
}

void CWnd::ConnectWidget(QWidget* widget)
{
    if (widget && m_pBridge)
        widget->installEventFilter(m_pBridge);
}

void CWnd::DetachWidget()
{
    QObject::disconnect(m_bridgeDestroyed);
    if (m_pWidget)
    {
        WindowsOfWidgets().remove(m_pWidget);
        if (auto* bridge = static_cast<WidgetEventBridge*>(m_pBridge))
            bridge->SetWindow(nullptr);
    }
    m_pBridge = nullptr;
    m_pWidget = nullptr;
}

void CWnd::WidgetDestroyed()
{
    QObject::disconnect(m_bridgeDestroyed);
    if (const auto found = WindowsOfWidgets().constFind(m_pWidget);
        found != WindowsOfWidgets().cend() && found.value() == this)
        WindowsOfWidgets().erase(found);
    m_pBridge = nullptr;
    m_pWidget = nullptr;
    if (!m_hWnd)
        return;
    platform::UnregisterWindow(m_hWnd);
    m_hWnd = nullptr;
    FreeReplaced();
    const bool deleteSelf = m_bDeleteOnDestroy;
    PostNcDestroy();
    if (deleteSelf)
        delete this;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd || m_bDestroying)
        return FALSE;
    DestroyTree(true);
    return TRUE;
}

void CWnd::DestroyTree(bool deleteWidget)
{
    m_bDestroying = true;
    DispatchWidgetMessage(WM_DESTROY, 0, 0);
    // Owned windows go with their owner, then the children. Each is found again by its
    // handle: destroying one may destroy and delete a later one (a sheet its view closes).
    std::vector<HWND> owned;
    if (m_pWidget)
        for (QObject* object : m_pWidget->children())
            if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
                if (CWnd* window = FromWidget(widget); window && window != this && window->m_hWnd)
                    owned.push_back(window->m_hWnd);
    const auto destroy = [](const std::vector<HWND>& handles)
    {
        for (const HWND handle : handles)
            if (CWnd* window = FromHandle(handle); window && window->m_hWnd == handle && !window->m_bDestroying)
                window->DestroyTree(false);
    };
    destroy(owned);
    std::vector<HWND> children;
    for (CWnd* child : GetChildren())
        if (child->m_hWnd)
            children.push_back(child->m_hWnd);
    destroy(children);
    DispatchWidgetMessage(WM_NCDESTROY, 0, 0);
    const HWND hWnd = m_hWnd;
    QWidget* widget = m_pWidget;
    DetachWidget();
    m_hWnd = nullptr;
    platform::UnregisterWindow(hWnd);
    if (deleteWidget && widget)
    {
        // Qt may still be inside one of the widget's events: it goes once they are over.
        if (t_dispatchDepth > 0)
        {
            widget->hide();
            widget->deleteLater();
        }
        else
            delete widget;
    }
    m_bDestroying = false;
    FreeReplaced();
    const bool deleteSelf = m_bDeleteOnDestroy;
    PostNcDestroy();
    if (deleteSelf)
        delete this;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd || GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId())
        return nullptr;
    return dynamic_cast<CWnd*>(platform::GetWindowTarget(hWnd));
}

CWnd* CWnd::FromWidget(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (CWnd* window = WindowOfWidget(w))
            return window;
    return nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::HandleWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    DispatchWidgetMessage(message, wParam, lParam, &result);
    return result;
}

BOOL CWnd::DispatchWidgetMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const MSG saved = m_currentMsg;
    const bool savedReached = m_bDefaultReached;
    m_currentMsg.hwnd = m_hWnd;
    m_currentMsg.message = message;
    m_currentMsg.wParam = wParam;
    m_currentMsg.lParam = lParam;
    m_bDefaultReached = false;
    DispatchScope scope;
    // A handler may delete the object (PostNcDestroy); watch for it through the handle.
    const HWND hWnd = m_hWnd;
    const std::shared_ptr<bool> alive = m_alive;
    ++m_nDispatchDepth;
    const LRESULT r = WindowProc(message, wParam, lParam);
    if (result)
        *result = r;
    if (!*alive)
        return TRUE;
    // Replaced by subclassing during its own message: it goes once the outermost is over.
    if (--m_nDispatchDepth == 0 && m_bDeleteAfterDispatch)
    {
        delete this;
        return TRUE;
    }
    if (hWnd && !IsWindow(hWnd))
        return TRUE;
    const bool reached = m_bDefaultReached;
    m_currentMsg = saved;
    m_bDefaultReached = savedReached;
    return reached ? FALSE : TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
    {
        result = DefWindowProc(message, wParam, lParam);
        // No handler took the payload it would have freed.
        platform::DisposeUnhandledPayload(message, lParam);
    }
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        LRESULT notifyResult = 0;
        if (!OnNotify(wParam, lParam, &notifyResult))
            return FALSE;
        *result = notifyResult;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return FALSE;
    *result = entry->pfn(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Menus (0) and accelerators (1) send commands; controls send their notification code.
    const int cmdCode = lParam == 0 ? CN_COMMAND : static_cast<int>(code);
    return OnCmdMsg(id, cmdCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    AFX_NOTIFY notify{result, header};
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(LOWORD(header->code), WM_NOTIFY)),
                    &notify, nullptr);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

BOOL CWnd::HandleControlMessage(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_bDefaultReached = true;
    LRESULT result = 0;
    if (HandleControlMessage(message, wParam, lParam, &result))
        return result;
    switch (message)
    {
    case WM_SETTEXT:
        SetWidgetText(CString(reinterpret_cast<const char*>(lParam)));
        return TRUE;
    case WM_GETTEXT:
    {
        if (wParam == 0 || !lParam)
            return 0;
        const QByteArray text = GetWidgetText().Q().toUtf8();
        const size_t length = std::min<size_t>(static_cast<size_t>(text.size()), wParam - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.constData(), length);
        reinterpret_cast<char*>(lParam)[length] = '\0';
        return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH:
        return GetWidgetText().Q().toUtf8().size();
    case WM_SETICON:
    {
        HICON& slot = wParam == ICON_BIG ? m_hIconBig : m_hIconSmall;
        HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        if (m_pWidget)
        {
            QIcon icon;
            QImage image;
            for (HICON held : {m_hIconSmall, m_hIconBig})
                if (held && platform::GetIconImage(held, image))
                    icon.addPixmap(QPixmap::fromImage(image));
            m_pWidget->setWindowIcon(icon);
        }
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? m_hIconBig : m_hIconSmall);
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0)
        {
        case SC_CLOSE:
            SendMessage(WM_CLOSE);
            break;
        case SC_MINIMIZE:
            ShowWindow(SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            if (!platform::FramelessSysCommand(this, SC_MAXIMIZE))
                ShowWindow(SW_SHOWMAXIMIZED);
            break;
        case SC_RESTORE:
            if (!platform::FramelessSysCommand(this, SC_RESTORE))
                ShowWindow(SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    case WM_SETFONT:
        m_hFont = reinterpret_cast<HFONT>(wParam);
        if (m_pWidget)
            m_pWidget->setFont(QFontFromHandle(m_hFont));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_hFont);
    case WM_SETREDRAW:
        if (m_pWidget)
        {
            m_pWidget->setUpdatesEnabled(wParam != 0);
            if (wParam)
                m_pWidget->update();
        }
        return 0;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    {
        // Owner-drawn items go back to their control (DrawItem, MeasureItem).
        CWnd* control = nullptr;
        if (message == WM_DRAWITEM && lParam)
            control = FromHandle(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem);
        else if (lParam)
            control = GetDlgItem(static_cast<int>(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->CtlID));
        LRESULT answer = 0;
        return control && control->OnChildNotify(message, wParam, lParam, &answer) ? TRUE : FALSE;
    }
    case WM_NOTIFY:
    {
        // A notification nobody handled goes back to its control, as reflected ones do.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        CWnd* control = header && header->hwndFrom != m_hWnd ? FromHandle(header->hwndFrom) : nullptr;
        LRESULT answer = 0;
        if (control && control->OnChildNotify(message, wParam, lParam, &answer))
            return answer;
        return 0;
    }
    case WM_SETCURSOR:
        // The parent decides first; TRUE stops the search.
        if (m_dwStyle & WS_CHILD)
            if (CWnd* parent = GetParent())
                return parent->SendMessage(WM_SETCURSOR, wParam, lParam);
        return FALSE;
    case WM_KEYDOWN:
        // Shift+F10 asks the focus window for its context menu, at no point of the mouse.
        if (wParam == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000))
        {
            m_bDefaultReached = false;
            SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(0xFFFF, 0xFFFF));
        }
        return 0;
    case WM_CONTEXTMENU:
        // A child that does not handle the menu passes it to its parent.
        if ((m_dwStyle & WS_CHILD) && !WidgetHandlesContextMenu())
            if (CWnd* parent = GetParent())
                return parent->SendMessage(WM_CONTEXTMENU, wParam, lParam);
        return 0;
    default:
    {
        bool handled = false;
        const LRESULT nonClient = platform::DefNonClientMessage(this, message, wParam, lParam, handled);
        return handled ? nonClient : 0;
    }
    }
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* message)
{
    for (HWND hWnd = message->hwnd; hWnd;)
    {
        CWnd* window = FromHandle(hWnd);
        if (!window)
            return FALSE;
        CWnd* parent = window->GetParent();
        const HWND next = parent ? parent->m_hWnd : nullptr;
        if (window->PreTranslateMessage(message))
            return TRUE;
        if (hWnd == stop)
            break;
        hWnd = next;
    }
    return FALSE;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    CWnd* other = FromHandle(hWnd);
    if (m_hWnd || !other || other == this || !other->m_pWidget)
        return FALSE;
    if (!platform::ReplaceWindowTarget(hWnd, this))
        return FALSE;
    QWidget* widget = other->m_pWidget;
    auto* bridge = static_cast<WidgetEventBridge*>(other->m_pBridge);
    m_dwStyle = other->m_dwStyle;
    m_dwExStyle = other->m_dwExStyle;
    m_nID = other->m_nID;
    m_hWndOwner = other->m_hWndOwner;
    m_pFont = other->m_pFont;
    m_hFont = other->m_hFont;
    m_nCreationOrder = other->m_nCreationOrder;
    other->m_pWidget = nullptr;
    other->m_pBridge = nullptr;
    other->m_hWnd = nullptr;
    m_pWidget = widget;
    m_pBridge = bridge;
    m_hWnd = hWnd;
    WindowsOfWidgets().insert(widget, this);
    bridge->SetWindow(this);
    QObject::disconnect(other->m_bridgeDestroyed);
    m_bridgeDestroyed = QObject::connect(bridge, &QObject::destroyed,
                                         [this, bridge]
                                         {
                                             if (m_pBridge == bridge)
                                                 WidgetDestroyed();
                                         });
    if (other->m_bDeleteOnDestroy)
    {
        // The caller may still hold the object it gave (a GetDlgItem wrapper, a handler of
        // it on the stack): this object keeps it until its window goes.
        other->m_bDeleteOnDestroy = false;
        m_replaced.emplace_back(other);
    }
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* control = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (control == this)
        return TRUE;
    return control ? SubclassWindow(control->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    // The window stays; its messages now go nowhere but its widget.
    return m_hWnd;
}

void CWnd::RunAfterWidget(std::function<void()> action)
{
    if (!m_pWidget || !action)
        return;
    const HWND hWnd = m_hWnd;
    QMetaObject::invokeMethod(
        m_pWidget,
        [hWnd, action = std::move(action)]
        {
            if (IsWindow(hWnd))
                action();
        },
        Qt::QueuedConnection);
}

void CWnd::Invalidate(BOOL)
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL)
{
    RedrawWindow(rect, nullptr, RDW_INVALIDATE);
}

void CWnd::UpdateWindow()
{
    if (m_pWidget && m_pWidget->isVisible() && m_pWidget->updatesEnabled())
        m_pWidget->repaint();
}

BOOL CWnd::RedrawWindow(LPCRECT update, void*, UINT flags)
{
    if (!m_pWidget)
        return FALSE;
    std::vector<QWidget*> targets{m_pWidget};
    if (flags & RDW_ALLCHILDREN)
        for (QWidget* child : m_pWidget->findChildren<QWidget*>())
            targets.push_back(child);
    const auto redraw = [flags](QWidget* target, const QRect& area)
    {
        if (flags & RDW_UPDATENOW)
        {
            if (target->isVisible() && target->updatesEnabled())
                target->repaint(area);
        }
        else
            target->update(area);
    };
    for (QWidget* target : targets)
    {
        const bool whole = !update || target != m_pWidget;
        const QRect area =
            whole ? target->rect()
                  : QRect(update->left, update->top, update->right - update->left, update->bottom - update->top);
        redraw(target, area);
        // A list's or tree's rows are drawn by its viewport, which the control's own update leaves alone.
        if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(target); scrolled && !(flags & RDW_ALLCHILDREN))
        {
            QWidget* viewport = scrolled->viewport();
            const QRect shown = QRect(viewport->mapFrom(target, area.topLeft()), area.size()) & viewport->rect();
            if (!shown.isEmpty())
                redraw(viewport, shown);
        }
    }
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    const DWORD style = (m_dwStyle & ~remove) | add;
    if (style == m_dwStyle)
        return FALSE;
    const bool visibilityChanged = ((style ^ m_dwStyle) & WS_VISIBLE) != 0;
    const bool captionChanged = ((style ^ m_dwStyle) & WS_CAPTION) != 0;
    m_dwStyle = style;
    ApplyStyle();
    if (captionChanged)
        platform::ApplyFrameStyle(this);
    else
        platform::RecalcNonClientArea(this);
    if (visibilityChanged && m_pWidget)
        m_pWidget->setVisible((m_dwStyle & WS_VISIBLE) != 0);
    if (flags)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | flags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    const DWORD style = (m_dwExStyle & ~remove) | add;
    if (style == m_dwExStyle)
        return FALSE;
    m_dwExStyle = style;
    ApplyStyle();
    return TRUE;
}

void CWnd::ApplyStyle()
{
    if (m_pWidget)
        m_pWidget->setEnabled((m_dwStyle & WS_DISABLED) == 0);
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    m_pFont = font;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? static_cast<HFONT>(*font) : nullptr), redraw);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void* callback)
{
    return ::SetTimer(m_hWnd, id, elapse, callback);
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}

BOOL CWnd::SetMenu(CMenu* menu)
{
    m_pMenu = menu;
    return TRUE;
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::ApplyControlColors(UINT kind)
{
    CWnd* parent = GetParent();
    if (!parent || !m_pWidget)
        return;
    CDC dc;
    auto brush = reinterpret_cast<HBRUSH>(parent->SendMessage(
        ColorMessageOfKind(kind), reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(m_hWnd)));
    if (!brush && !dc.BkColorSet() && !dc.TextColorSet())
        brush = CtlColor(&dc, kind);
    QPalette palette = m_pWidget->palette();
    const bool field = kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX || m_pWidget->inherits("QLineEdit") ||
                       m_pWidget->inherits("QAbstractScrollArea");
    const QPalette::ColorRole background = field ? QPalette::Base : QPalette::Window;
    COLORREF color = 0;
    if (brush && platform::GetBrushColor(brush, color))
        palette.setColor(background, QColorFromColorRef(color));
    else if (dc.BkColorSet())
        palette.setColor(background, QColorFromColorRef(dc.GetBkColor()));
    if (dc.TextColorSet())
    {
        palette.setColor(QPalette::Text, QColorFromColorRef(dc.GetTextColor()));
        palette.setColor(QPalette::WindowText, QColorFromColorRef(dc.GetTextColor()));
    }
    if (palette != m_pWidget->palette())
    {
        m_pWidget->setPalette(palette);
        if (!field)
            m_pWidget->setAutoFillBackground(true);
    }
}

void CWnd::NotifyParentCommand(WORD code)
{
    CWnd* parent = GetParent();
    if (parent && m_hWnd)
    {
        DispatchScope scope;
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_nID), code), reinterpret_cast<LPARAM>(m_hWnd));
    }
}

LRESULT CWnd::NotifyParent(NMHDR& header)
{
    header.hwndFrom = m_hWnd;
    header.idFrom = m_nID;
    CWnd* parent = GetParent();
    if (!parent || !m_hWnd)
        return 0;
    DispatchScope scope;
    return parent->SendMessage(WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(&header));
}

LRESULT CWnd::NotifyParent(UINT code)
{
    NMHDR header;
    header.code = code;
    return NotifyParent(header);
}

int GetClassName(HWND hWnd, LPSTR className, int maxCount)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    if (!window || !className || maxCount <= 0)
        return 0;
    const QByteArray name = window->GetWindowClassName().Q().toUtf8();
    const int length = std::min<int>(static_cast<int>(name.size()), maxCount - 1);
    std::memcpy(className, name.constData(), static_cast<size_t>(length));
    className[length] = '\0';
    return length;
}

CString GetWindowClassName(HWND hWnd)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    return window ? window->GetWindowClassName() : CString();
}

HWND GetParent(HWND hWnd)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    CWnd* parent = window ? window->GetParent() : nullptr;
    return parent ? parent->m_hWnd : nullptr;
}

HWND GetDlgItem(HWND hDlg, int id)
{
    CWnd* window = CWnd::FromHandle(hDlg);
    CWnd* item = window ? window->GetDlgItem(id) : nullptr;
    return item ? item->m_hWnd : nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    return window ? window->GetDlgCtrlID() : 0;
}

BOOL ShowWindow(HWND hWnd, int command)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    return window ? window->ShowWindow(command) : FALSE;
}

BOOL EnableWindow(HWND hWnd, BOOL enable)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    return window ? window->EnableWindow(enable) : FALSE;
}

BOOL IsWindowVisible(HWND hWnd)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    return window ? window->IsWindowVisible() : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    return window ? window->IsWindowEnabled() : FALSE;
}

BOOL DestroyWindow(HWND hWnd)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    return window ? window->DestroyWindow() : FALSE;
}

HWND GetFocus()
{
    CWnd* window = CWnd::GetFocus();
    return window ? window->m_hWnd : nullptr;
}

HWND SetFocus(HWND hWnd)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    CWnd* previous = window ? window->SetFocus() : nullptr;
    return previous ? previous->m_hWnd : nullptr;
}

BOOL GetWindowRect(HWND hWnd, LPRECT rect)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    if (!window)
        return FALSE;
    window->GetWindowRect(rect);
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT rect)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    if (!window)
        return FALSE;
    window->GetClientRect(rect);
    return TRUE;
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int index)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    if (!window)
        return 0;
    switch (index)
    {
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->GetStyle());
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->GetExStyle());
    case GWL_ID:
        return window->GetDlgCtrlID();
    default:
        return 0;
    }
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track)
{
    if (!track || !(track->dwFlags & TME_LEAVE))
        return FALSE;
    CWnd* window = CWnd::FromHandle(track->hwndTrack);
    if (!window)
        return FALSE;
    window->TrackMouseLeave((track->dwFlags & TME_CANCEL) == 0);
    return TRUE;
}

BOOL ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    return TRUE;
}

void AfxInstallPreTranslateHook()
{
    platform::SetPreTranslateHook(
        [](QObject* receiver, QEvent* event) -> bool
        {
            if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
                return false;
            auto* widget = qobject_cast<QWidget*>(receiver);
            // The keys of a combo box's open list are the list's: Esc closes it, Enter picks,
            // neither reaches the dialog or sheet that holds the box.
            if (QWidget* popup = widget ? widget->window() : nullptr;
                popup && popup->windowType() == Qt::Popup && qobject_cast<QComboBox*>(popup->parentWidget()))
                return false;
            // Qt offers a key the focused widget ignored to its parents; the chain saw it once.
            QWidget* focus = QApplication::focusWidget();
            if (widget && focus && widget != focus && widget->isAncestorOf(focus))
                return false;
            auto* key = static_cast<QKeyEvent*>(event);
            MSG msg;
            CWnd* window = widget ? CWnd::FromWidget(widget) : nullptr;
            msg.hwnd = window ? window->m_hWnd : nullptr;
            msg.message = event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
            msg.wParam = VirtualKeyFromQtKey(key->key(), (key->modifiers() & Qt::KeypadModifier) != 0);
            msg.lParam = MAKELPARAM(1, 0) | (key->isAutoRepeat() ? (1 << 30) : 0);
            // The context code: the key comes with Alt held.
            if (key->modifiers() & Qt::AltModifier)
                msg.lParam |= LPARAM{1} << 29;
            // As the class library's thread does: the application first, then the
            // windows from the focus up to its frame.
            CWinApp* app = AfxGetApp();
            if (app && app->PreTranslateMessage(&msg) != FALSE)
                return true;
            return msg.hwnd && CWnd::WalkPreTranslateTree(nullptr, &msg);
        });
}
