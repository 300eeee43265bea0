#include "FramelessWindow.h"

#include "CWnd.h"
#include "FrameLayout.h"
#include "NonClientMessages.h"
#include "Screen.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <atomic>
#include <cstdlib>

namespace platform
{
namespace
{
const char* const kStateName = "vantrel_frameless";

std::atomic<int> g_nativeDecorations{-1};

LPARAM PackScreenPoint(const QPoint& point)
{
    return static_cast<LPARAM>(
        MAKELONG(static_cast<WORD>(static_cast<SHORT>(point.x())), static_cast<WORD>(static_cast<SHORT>(point.y()))));
}

Qt::Edges EdgesOfHit(int hit)
{
    switch (hit)
    {
    case HTLEFT:
        return Qt::LeftEdge;
    case HTRIGHT:
        return Qt::RightEdge;
    case HTTOP:
        return Qt::TopEdge;
    case HTBOTTOM:
        return Qt::BottomEdge;
    case HTTOPLEFT:
        return Qt::TopEdge | Qt::LeftEdge;
    case HTTOPRIGHT:
        return Qt::TopEdge | Qt::RightEdge;
    case HTBOTTOMLEFT:
        return Qt::BottomEdge | Qt::LeftEdge;
    case HTBOTTOMRIGHT:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

Qt::CursorShape CursorOfHit(int hit)
{
    switch (hit)
    {
    case HTLEFT:
    case HTRIGHT:
        return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM:
        return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The frame a frameless window no longer has: its Qt events as non-client messages.
class FramelessState : public QObject
{
public:
    explicit FramelessState(CWnd* window)
        : QObject(window->GetWidget()), m_hWnd(window->GetSafeHwnd()), m_pWindow(window)
    {
        setObjectName(kStateName);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window object may be gone while its widget still delivers events: look it up by handle.
        m_pWindow = CWnd::FromHandle(m_hWnd);
        if (!m_pWindow)
            return false;
        const bool fromWindow = qobject_cast<QWindow*>(watched) != nullptr;
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return fromWindow && Mouse(static_cast<QMouseEvent*>(event));
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (!fromWindow)
                m_pWindow->SendMessage(WM_NCACTIVATE, event->type() == QEvent::WindowActivate ? TRUE : FALSE, 0);
            return false;
        case QEvent::Resize:
            if (!fromWindow)
            {
                CRect rect;
                m_pWindow->GetWindowRect(rect);
                m_pWindow->SendMessage(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect)));
            }
            return false;
        case QEvent::Paint:
            if (watched == m_pWindow->GetWidget())
                m_pWindow->SendMessage(WM_NCPAINT, 1, 0);
            return false;
        default:
            return false;
        }
    }

    bool Mouse(QMouseEvent* event)
    {
        const QPoint global = event->globalPosition().toPoint();
        const LPARAM where = PackScreenPoint(global);
        if (event->type() == QEvent::MouseButtonRelease)
        {
            if (!m_bPressed || event->button() != Qt::LeftButton)
                return false;
            m_bPressed = false;
            m_pWindow->SendMessage(WM_NCLBUTTONUP, static_cast<WPARAM>(m_nPressHit), where);
            return true;
        }
        const int hit = static_cast<int>(m_pWindow->SendMessage(WM_NCHITTEST, 0, where));
        if (!(m_pWindow = CWnd::FromHandle(m_hWnd)))
            return true;
        const bool client = hit == HTCLIENT || hit == HTNOWHERE || hit == HTTRANSPARENT;
        if (event->type() == QEvent::MouseMove)
        {
            if (event->buttons() == Qt::NoButton)
            {
                if (QWidget* widget = m_pWindow->GetWidget(); widget && client)
                    widget->unsetCursor();
                else if (widget)
                    widget->setCursor(CursorOfHit(hit));
                if (!client)
                    m_pWindow->SendMessage(WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), where);
            }
            return !client && !m_bPressed ? false : m_bPressed;
        }
        if (client || event->button() != Qt::LeftButton)
            return false;
        if (event->type() == QEvent::MouseButtonDblClick)
        {
            m_pWindow->SendMessage(WM_NCLBUTTONDBLCLK, static_cast<WPARAM>(hit), where);
            return true;
        }
        m_bPressed = true;
        m_nPressHit = hit;
        m_pWindow->SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), where);
        return true;
    }

    HWND m_hWnd;
    CWnd* m_pWindow;
    int m_nBorder = 4;
    int m_nCaption = 23;
    bool m_bPressed = false;
    int m_nPressHit = HTNOWHERE;
    bool m_bMaximized = false;
    CRect m_rectRestore;
};

FramelessState* StateOf(const CWnd* window)
{
    QWidget* widget = window ? window->GetWidget() : nullptr;
    return widget ? widget->findChild<FramelessState*>(kStateName, Qt::FindDirectChildrenOnly) : nullptr;
}

CRect WorkAreaNearest(const CRect& window)
{
    std::vector<CRect> areas;
    for (const MonitorInfo& monitor : Screen().Monitors())
        areas.emplace_back(monitor.work);
    if (areas.empty())
        return CRect(Screen().WorkArea());
    // The monitor holding the window's centre, else the nearest one.
    const CRect centre(window.CenterPoint().x, window.CenterPoint().y, window.CenterPoint().x + 1,
                       window.CenterPoint().y + 1);
    const CRect placed = KeepOnWorkArea(centre, areas);
    for (const CRect& area : areas)
        if (area.PtInRect(CPoint(placed.left, placed.top)))
            return area;
    return areas.front();
}

// A frameless window has no frame around its widget: its rectangle is the widget's.
void PlaceFrameless(CWnd* window, const CRect& rect)
{
    window->GetWidget()->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void ToggleMaximize(CWnd* window, FramelessState* state)
{
    if (state->m_bMaximized)
    {
        state->m_bMaximized = false;
        window->ModifyStyle(WS_MAXIMIZE, 0);
        PlaceFrameless(window, state->m_rectRestore);
        return;
    }
    window->GetWindowRect(state->m_rectRestore);
    state->m_bMaximized = true;
    window->ModifyStyle(0, WS_MAXIMIZE);
    PlaceFrameless(window, WorkAreaNearest(state->m_rectRestore));
}
} // namespace

int NonClientHitTest(const CRect& window, POINT point, int border, int captionHeight)
{
    if (!window.PtInRect(point))
        return HTNOWHERE;
    border = std::max(0, border);
    const bool left = point.x < window.left + border;
    const bool right = point.x >= window.right - border;
    const bool top = point.y < window.top + border;
    const bool bottom = point.y >= window.bottom - border;
    if (top)
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom)
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    if (point.y < window.top + border + std::max(0, captionHeight))
        return HTCAPTION;
    return HTCLIENT;
}

Hook<void(HWND, bool, Qt::Edges)>& SystemMoveResizeObserver()
{
    static Hook<void(HWND, bool, Qt::Edges)> hook;
    return hook;
}

void SetNativeDecorations(bool native)
{
    g_nativeDecorations = native ? 1 : 0;
}

bool NativeDecorations()
{
    if (g_nativeDecorations.load() < 0)
    {
        const char* value = std::getenv("VANTREL_NATIVE_DECORATIONS");
        g_nativeDecorations = value && std::atoi(value) != 0 ? 1 : 0;
    }
    return g_nativeDecorations.load() == 1;
}

void ApplyFrameStyle(CWnd* window)
{
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (!widget || !widget->isWindow() || (window->GetStyle() & WS_CHILD))
        return;
    const bool frameless = (window->GetStyle() & WS_CAPTION) == 0 && !NativeDecorations();
    FramelessState* state = StateOf(window);
    if (frameless == (state != nullptr))
        return;
    const bool visible = widget->isVisible();
    if (frameless)
    {
        widget->setWindowFlag(Qt::FramelessWindowHint, true);
        state = new FramelessState(window);
        widget->installEventFilter(state);
        widget->winId();
        if (QWindow* handle = widget->windowHandle())
            handle->installEventFilter(state);
    }
    else
    {
        delete state;
        widget->setWindowFlag(Qt::FramelessWindowHint, false);
    }
    // A change of window flags hides the window.
    if (visible)
        widget->show();
}

void SetFramelessMetrics(CWnd* window, int border, int captionHeight)
{
    if (FramelessState* state = StateOf(window))
    {
        state->m_nBorder = std::max(0, border);
        state->m_nCaption = std::max(0, captionHeight);
    }
}

LRESULT DefNonClientMessage(CWnd* window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    FramelessState* state = StateOf(window);
    switch (message)
    {
    case WM_NCHITTEST:
    {
        CRect rect;
        window->GetWindowRect(rect);
        const POINT point{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
        if (!state)
            return rect.PtInRect(point) ? HTCLIENT : HTNOWHERE;
        return NonClientHitTest(rect, point, state->m_bMaximized ? 0 : state->m_nBorder, state->m_nCaption);
    }
    case WM_NCLBUTTONDOWN:
    {
        QWidget* widget = window->GetWidget();
        QWindow* handle = widget ? widget->windowHandle() : nullptr;
        const int hit = static_cast<int>(wParam);
        if (!handle || !state)
            return 0;
        if (hit == HTCAPTION)
        {
            if (auto observer = SystemMoveResizeObserver().Get())
                observer(window->GetSafeHwnd(), true, {});
            handle->startSystemMove();
        }
        else if (const Qt::Edges edges = EdgesOfHit(hit); edges && !state->m_bMaximized)
        {
            if (auto observer = SystemMoveResizeObserver().Get())
                observer(window->GetSafeHwnd(), false, edges);
            handle->startSystemResize(edges);
        }
        return 0;
    }
    case WM_NCLBUTTONDBLCLK:
        if (state && static_cast<int>(wParam) == HTCAPTION)
            ToggleMaximize(window, state);
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONUP:
        return 0;
    default:
        handled = false;
        return 0;
    }
}
} // namespace platform
