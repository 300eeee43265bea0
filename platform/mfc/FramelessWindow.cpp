#include "FramelessWindow.h"

#include "CDC.h"
#include "CMFCVisualManager.h"
#include "CWnd.h"
#include "FrameLayout.h"
#include "Gdi.h"
#include "NonClientMessages.h"
#include "QtColors.h"
#include "Screen.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <utility>

namespace platform
{
namespace
{
const char* const kStateName = "vantrel_frameless";
const char* const kInsetsName = "vantrel_nc_insets";
const char* const kChildStateName = "vantrel_child_frame";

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

bool IsCaptionButton(int hit)
{
    return hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON;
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

// The non-client insets of a window: its children keep their client coordinates, so
// they move with the client origin.
void ApplyNonClientInsets(CWnd* window, const QMargins& insets)
{
    QWidget* widget = window->GetWidget();
    const QMargins old = widget->property(kInsetsName).value<QMargins>();
    if (old == insets)
        return;
    widget->setProperty(kInsetsName, QVariant::fromValue(insets));
    const QPoint shift(insets.left() - old.left(), insets.top() - old.top());
    for (QObject* child : widget->children())
        if (auto* inner = qobject_cast<QWidget*>(child); inner && !inner->isWindow() && CWnd::FromWidget(inner) != window)
            inner->move(inner->pos() + shift);
    widget->update();
}

// The window's answer to WM_NCCALCSIZE becomes its client area; false when the window
// went meanwhile.
bool CalcNonClientArea(HWND hWnd)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    if (!window || !window->GetWidget())
        return false;
    CRect rect;
    window->GetWindowRect(rect);
    CRect client = rect;
    window->SendMessage(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(static_cast<RECT*>(&client)));
    if (!(window = CWnd::FromHandle(hWnd)) || !window->GetWidget())
        return false;
    CRect bounded;
    bounded.IntersectRect(client, rect);
    QMargins insets;
    if (!bounded.IsRectEmpty())
        insets = QMargins(bounded.left - rect.left, bounded.top - rect.top, rect.right - bounded.right,
                          rect.bottom - bounded.bottom);
    ApplyNonClientInsets(window, insets);
    return true;
}

// The frame of a child window with a sizing frame: measured on every resize, painted
// before each paint of the window.
class ChildFrameState : public QObject
{
public:
    explicit ChildFrameState(CWnd* window) : QObject(window->GetWidget()), m_hWnd(window->GetSafeHwnd())
    {
        setObjectName(kChildStateName);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        CWnd* window = CWnd::FromHandle(m_hWnd);
        if (!window || watched != window->GetWidget())
            return false;
        switch (event->type())
        {
        case QEvent::Resize:
            CalcNonClientArea(m_hWnd);
            return false;
        case QEvent::Paint:
            window->SendMessage(WM_NCPAINT, 1, 0);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return Resize(window, static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    // A press on a border edge, as the window's WM_NCHITTEST names it, drags that edge
    // until the release; other presses are the client's.
    bool Resize(CWnd* window, QMouseEvent* event)
    {
        QWidget* widget = window->GetWidget();
        const QPoint global = event->globalPosition().toPoint();
        if (event->type() == QEvent::MouseButtonPress)
        {
            if (event->button() != Qt::LeftButton || NonClientInsets(widget).isNull())
                return false;
            const int hit = static_cast<int>(window->SendMessage(WM_NCHITTEST, 0, PackScreenPoint(global)));
            if (!(window = CWnd::FromHandle(m_hWnd)) || !(m_edges = EdgesOfHit(hit)))
                return false;
            m_ptStart = global;
            m_rectStart = window->GetWidget()->geometry();
            window->GetWidget()->setCursor(CursorOfHit(hit));
            return true;
        }
        if (!m_edges)
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
        {
            m_edges = {};
            widget->unsetCursor();
            return true;
        }
        const QPoint delta = global - m_ptStart;
        const QMargins insets = NonClientInsets(widget);
        const int minWidth = std::max(widget->minimumWidth(), insets.left() + insets.right() + 1);
        const int minHeight = std::max(widget->minimumHeight(), insets.top() + insets.bottom() + 1);
        QRect rect = m_rectStart;
        if (m_edges & Qt::LeftEdge)
            rect.setLeft(std::min(rect.left() + delta.x(), rect.right() + 1 - minWidth));
        if (m_edges & Qt::RightEdge)
            rect.setRight(std::max(rect.right() + delta.x(), rect.left() + minWidth - 1));
        if (m_edges & Qt::TopEdge)
            rect.setTop(std::min(rect.top() + delta.y(), rect.bottom() + 1 - minHeight));
        if (m_edges & Qt::BottomEdge)
            rect.setBottom(std::max(rect.bottom() + delta.y(), rect.top() + minHeight - 1));
        widget->setGeometry(rect);
        return true;
    }

    HWND m_hWnd;
    Qt::Edges m_edges;
    QPoint m_ptStart;
    QRect m_rectStart;
};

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
                CalcClientArea();
            return false;
        case QEvent::Leave:
            // A caption button is no longer under the mouse.
            if (!fromWindow && m_nHotHit != HTNOWHERE)
            {
                m_nHotHit = HTNOWHERE;
                m_pWindow->GetWidget()->update();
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

    void CalcClientArea()
    {
        if (!CalcNonClientArea(m_hWnd))
            m_pWindow = nullptr;
    }

    void ApplyInsets(const QMargins& insets) { ApplyNonClientInsets(m_pWindow, insets); }

    // The client area measured again and its size reported, as after a frame change.
    void ReportFrameChange()
    {
        const HWND hWnd = m_hWnd;
        CalcClientArea();
        if (CWnd* still = CWnd::FromHandle(hWnd))
        {
            CRect client;
            still->GetClientRect(client);
            still->SendMessage(WM_SIZE, SIZE_RESTORED,
                               MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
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
        int hit = static_cast<int>(m_pWindow->SendMessage(WM_NCHITTEST, 0, where));
        if (!(m_pWindow = CWnd::FromHandle(m_hWnd)))
            return true;
        // As on Windows the hit test is the window's under the mouse: a child that lies over
        // the caption (a caption bar of the program's own) takes its presses itself.
        if (!m_bPressed && (hit == HTCAPTION || IsCaptionButton(hit)))
            if (QWidget* widget = m_pWindow->GetWidget(); widget && widget->childAt(widget->mapFromGlobal(global)))
                hit = HTCLIENT;
        const bool client = hit == HTCLIENT || hit == HTNOWHERE || hit == HTTRANSPARENT;
        if (event->type() == QEvent::MouseMove)
        {
            if (event->buttons() == Qt::NoButton)
            {
                if (client && m_nHotHit != HTNOWHERE)
                {
                    m_nHotHit = HTNOWHERE;
                    m_pWindow->GetWidget()->update();
                }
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
    int m_nBorder = kFramelessBorder;
    int m_nCaption = 23;
    bool m_bPressed = false;
    int m_nPressHit = HTNOWHERE;
    // The caption button under the mouse and the one pressed, HTNOWHERE for none.
    int m_nHotHit = HTNOWHERE;
    int m_nPressedButton = HTNOWHERE;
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

int ButtonBorder(const FramelessState* state)
{
    return state->m_bMaximized ? 0 : state->m_nBorder;
}

// The caption text and buttons through the visual manager, in widget coordinates.
void PaintCaption(CWnd* window, const FramelessState* state, QPainter& painter)
{
    if (state->m_nCaption <= 0)
        return;
    QWidget* widget = window->GetWidget();
    const CRect bounds(0, 0, widget->width(), widget->height());
    const int border = ButtonBorder(state);
    const bool active = widget->isActiveWindow();
    CDC dc(&painter);
    CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
    const std::vector<CaptionButton> buttons = CaptionButtons(bounds, border, state->m_nCaption, window->GetStyle());
    CRect text(bounds.left + border + 4, bounds.top + border, bounds.right - border - 2,
               bounds.top + border + state->m_nCaption);
    if (!buttons.empty())
        text.right = buttons.back().rect.left - 2;
    CString title;
    window->GetWindowText(title);
    manager->DrawNcText(&dc, text, title, active ? TRUE : FALSE, FALSE, FALSE);
    for (const CaptionButton& button : buttons)
    {
        CMFCVisualManager::AFX_BUTTON_STATE look = CMFCVisualManager::ButtonsIsRegular;
        if (state->m_nPressedButton == button.hit && state->m_nHotHit == button.hit)
            look = CMFCVisualManager::ButtonsIsPressed;
        else if (state->m_nHotHit == button.hit)
            look = CMFCVisualManager::ButtonsIsHighlighted;
        const UINT command = button.command == SC_MAXIMIZE && state->m_bMaximized ? SC_RESTORE : button.command;
        manager->DrawNcBtn(&dc, button.rect, command, look, FALSE, active ? TRUE : FALSE);
    }
}

// The band outside the client area: bar face with a shadow line where it meets the
// client area. Runs inside the widget's paint, before the client paints.
void PaintNonClientBand(CWnd* window)
{
    QWidget* widget = window->GetWidget();
    if (!widget || widget->paintingActive())
        return;
    const QMargins insets = NonClientInsets(widget);
    FramelessState* state = StateOf(window);
    if (insets.isNull() && !state)
        return;
    QPainter painter(widget);
    if (!painter.isActive())
        return;
    // Without a band the caption is drawn under the client area, which may paint over it.
    if (insets.isNull())
    {
        PaintCaption(window, state, painter);
        return;
    }
    const QRect all = widget->rect();
    const QRect client = all.marginsRemoved(insets);
    QRegion band(all);
    band -= QRegion(client);
    painter.setClipRegion(band);
    painter.fillRect(all, QColorFromColorRef(GetSysColor(COLOR_BTNFACE)));
    painter.setPen(QColorFromColorRef(GetSysColor(COLOR_BTNSHADOW)));
    painter.setBrush(Qt::NoBrush);
    painter.setClipping(false);
    if (!client.isEmpty())
        painter.drawRect(client.adjusted(-1, -1, 0, 0));
    if (state)
        PaintCaption(window, state, painter);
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

int EdgeHitCode(bool left, bool right, bool top, bool bottom)
{
    if (top)
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom)
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    return HTNOWHERE;
}

int NonClientHitTest(const CRect& window, POINT point, int border, int captionHeight)
{
    if (!window.PtInRect(point))
        return HTNOWHERE;
    border = std::max(0, border);
    const bool left = point.x < window.left + border;
    const bool right = point.x >= window.right - border;
    const bool top = point.y < window.top + border;
    const bool bottom = point.y >= window.bottom - border;
    if (const int edge = EdgeHitCode(left, right, top, bottom); edge != HTNOWHERE)
        return edge;
    if (point.y < window.top + border + std::max(0, captionHeight))
        return HTCAPTION;
    return HTCLIENT;
}

std::vector<CaptionButton> CaptionButtons(const CRect& window, int border, int captionHeight, DWORD style)
{
    std::vector<CaptionButton> buttons;
    border = std::max(0, border);
    const int size = captionHeight - 2;
    if (!(style & WS_SYSMENU) || size <= 0)
        return buttons;
    const int top = window.top + border + 1;
    int right = window.right - border - 1;
    const auto add = [&](UINT command, int hit)
    {
        buttons.push_back(CaptionButton{command, hit, CRect(right - size, top, right, top + size)});
        right -= size;
    };
    add(SC_CLOSE, HTCLOSE);
    if (style & WS_MAXIMIZEBOX)
        add(SC_MAXIMIZE, HTMAXBUTTON);
    if (style & WS_MINIMIZEBOX)
        add(SC_MINIMIZE, HTMINBUTTON);
    return buttons;
}

int CaptionHitTest(const CRect& window, POINT point, int border, int captionHeight, DWORD style)
{
    const int hit = NonClientHitTest(window, point, border, captionHeight);
    if (hit != HTCAPTION)
        return hit;
    for (const CaptionButton& button : CaptionButtons(window, border, captionHeight, style))
        if (button.rect.PtInRect(point))
            return button.hit;
    return hit;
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
    // As on Windows, a caption takes both its bits.
    const bool frameless = (window->GetStyle() & WS_CAPTION) != WS_CAPTION && !NativeDecorations();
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
        state->ApplyInsets(QMargins());
        delete state;
        widget->setWindowFlag(Qt::FramelessWindowHint, false);
    }
    // A change of window flags hides the window.
    if (visible)
        widget->show();
    // As a frame change does, it asks for the client area at once and reports its size.
    if (frameless)
        state->ReportFrameChange();
}

void ApplyChildFrameStyle(CWnd* window)
{
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (!widget || widget->isWindow() || (window->GetStyle() & (WS_CHILD | WS_THICKFRAME)) != (WS_CHILD | WS_THICKFRAME) ||
        widget->findChild<ChildFrameState*>(kChildStateName, Qt::FindDirectChildrenOnly))
        return;
    widget->installEventFilter(new ChildFrameState(window));
    CalcNonClientArea(window->GetSafeHwnd());
}

void RecalcNonClientArea(CWnd* window)
{
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (widget && (StateOf(window) || widget->findChild<ChildFrameState*>(kChildStateName, Qt::FindDirectChildrenOnly)))
        CalcNonClientArea(window->GetSafeHwnd());
}

QMargins NonClientInsets(const QWidget* widget)
{
    return widget ? widget->property(kInsetsName).value<QMargins>() : QMargins();
}

void SetNonClientInsets(CWnd* window, const QMargins& insets)
{
    if (window && window->GetWidget())
        ApplyNonClientInsets(window, insets);
}

QPoint ClientOrigin(const QWidget* widget)
{
    const QMargins insets = NonClientInsets(widget);
    return QPoint(insets.left(), insets.top());
}

void SetFramelessMetrics(CWnd* window, int border, int captionHeight)
{
    FramelessState* state = StateOf(window);
    if (!state || (state->m_nBorder == std::max(0, border) && state->m_nCaption == std::max(0, captionHeight)))
        return;
    state->m_nBorder = std::max(0, border);
    state->m_nCaption = std::max(0, captionHeight);
    state->ReportFrameChange();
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
        return CaptionHitTest(rect, point, ButtonBorder(state), state->m_nCaption, window->GetStyle());
    }
    case WM_NCLBUTTONDOWN:
    {
        QWidget* widget = window->GetWidget();
        QWindow* handle = widget ? widget->windowHandle() : nullptr;
        const int hit = static_cast<int>(wParam);
        if (!handle || !state)
            return 0;
        if (IsCaptionButton(hit))
        {
            state->m_nPressedButton = hit;
            state->m_nHotHit = hit;
            widget->update();
            return 0;
        }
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
    case WM_NCPAINT:
        PaintNonClientBand(window);
        return 0;
    case WM_NCMOUSEMOVE:
    {
        const int hot = IsCaptionButton(static_cast<int>(wParam)) ? static_cast<int>(wParam) : HTNOWHERE;
        if (state && hot != state->m_nHotHit)
        {
            state->m_nHotHit = hot;
            window->GetWidget()->update();
        }
        return 0;
    }
    case WM_NCLBUTTONUP:
    {
        if (!state || state->m_nPressedButton == HTNOWHERE)
            return 0;
        const int pressed = std::exchange(state->m_nPressedButton, HTNOWHERE);
        const HWND hWnd = window->GetSafeHwnd();
        const int released = static_cast<int>(window->SendMessage(WM_NCHITTEST, 0, lParam));
        if (!IsWindow(hWnd))
            return 0;
        window->GetWidget()->update();
        if (released != pressed)
            return 0;
        UINT command = pressed == HTCLOSE ? SC_CLOSE : pressed == HTMINBUTTON ? SC_MINIMIZE : SC_MAXIMIZE;
        if (command == SC_MAXIMIZE && state->m_bMaximized)
            command = SC_RESTORE;
        window->SendMessage(WM_SYSCOMMAND, command, lParam);
        return 0;
    }
    case WM_NCCALCSIZE:
        return 0;
    default:
        handled = false;
        return 0;
    }
}
bool FramelessSysCommand(CWnd* window, UINT command)
{
    FramelessState* state = StateOf(window);
    if (!state)
        return false;
    if (command == SC_MAXIMIZE || command == SC_RESTORE)
    {
        if (state->m_bMaximized == (command == SC_MAXIMIZE))
            return true;
        ToggleMaximize(window, state);
        return true;
    }
    return false;
}
} // namespace platform
