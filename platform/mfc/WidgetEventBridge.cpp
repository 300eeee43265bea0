#include "WidgetEventBridge.h"

#include "ApplicationActivation.h"
#include "CDC.h"
#include "CWnd.h"
#include "Cursor.h"
#include "FramelessWindow.h"
#include "WinApp.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace
{
// The window last activated, for WM_ACTIVATE's other window.
HWND g_hLastActive = nullptr;

Qt::CursorShape ShapeOfCursor(HCURSOR cursor)
{
    const auto id = static_cast<ULONG_PTR>(reinterpret_cast<std::uintptr_t>(cursor));
    switch (id)
    {
    case 32513:
        return Qt::IBeamCursor;
    case 32514:
        return Qt::WaitCursor;
    case 32515:
        return Qt::CrossCursor;
    case 32642:
        return Qt::SizeFDiagCursor;
    case 32643:
        return Qt::SizeBDiagCursor;
    case 32644:
        return Qt::SizeHorCursor;
    case 32645:
        return Qt::SizeVerCursor;
    case 32646:
        return Qt::SizeAllCursor;
    case 32648:
        return Qt::ForbiddenCursor;
    case 32649:
        return Qt::PointingHandCursor;
    case 32650:
        return Qt::BusyCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// WM_SETCURSOR: a cursor the handlers set becomes the widget's; without one the widget
// keeps its own.
void SetCursorOfWindow(CWnd* window, QWidget* widget, UINT mouseMessage)
{
    const unsigned before = platform::CursorGeneration();
    window->DispatchWidgetMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window->m_hWnd),
                                  MAKELPARAM(HTCLIENT, static_cast<WORD>(mouseMessage)));
    if (!window->m_hWnd || platform::CursorGeneration() == before)
        return;
    const Qt::CursorShape shape = ShapeOfCursor(GetCursor());
    if (widget->cursor().shape() != shape)
        widget->setCursor(shape);
}

LPARAM PackPoint(const QPoint& p)
{
    return MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y()));
}

UINT MouseMessage(QEvent::Type type, Qt::MouseButton button)
{
    const bool right = button == Qt::RightButton;
    switch (type)
    {
    case QEvent::MouseButtonPress:
        return right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return right ? WM_RBUTTONUP : WM_LBUTTONUP;
    case QEvent::MouseButtonDblClick:
        return right ? WM_RBUTTONDOWN : WM_LBUTTONDBLCLK;
    default:
        return WM_MOUSEMOVE;
    }
}
} // namespace

UINT platform::MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

WidgetEventBridge::WidgetEventBridge(CWnd* window, QWidget* widget)
    : QObject(widget), m_pWindow(window), m_pWidget(widget)
{
}

bool WidgetEventBridge::eventFilter(QObject* watched, QEvent* event)
{
    CWnd* window = m_pWindow;
    if (!window || !window->m_hWnd)
        return false;
    QWidget* own = window->GetWidget();
    const bool self = watched == own;
    auto* source = qobject_cast<QWidget*>(watched);
    switch (event->type())
    {
    case QEvent::Resize:
        if (self)
        {
            const HWND hWnd = window->m_hWnd;
            window->NoteGeometryChange(false);
            if (!IsWindow(hWnd))
                return false;
            const UINT kind = own->isMaximized() ? SIZE_MAXIMIZED : own->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
            CRect client;
            window->GetClientRect(client);
            window->DispatchWidgetMessage(
                WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
            if (IsWindow(hWnd) && own->isWindow())
            {
                // The handler may report other limits now; a resize outside them is undone.
                window->UpdateTrackSizes();
                const QSize bounded = own->size().expandedTo(own->minimumSize()).boundedTo(own->maximumSize());
                if (IsWindow(hWnd) && bounded != own->size())
                    own->resize(bounded);
            }
        }
        return false;
    case QEvent::Move:
        if (self)
        {
            const HWND hWnd = window->m_hWnd;
            window->NoteGeometryChange(true);
            if (IsWindow(hWnd))
                window->DispatchWidgetMessage(WM_MOVE, 0, PackPoint(own->pos()));
        }
        return false;
    case QEvent::Paint:
    {
        if (!self)
            return false;
        const HWND hWnd = window->m_hWnd;
        if (window->ControlColorKind() != CWnd::kNoColorHook)
            window->ApplyControlColors(window->ControlColorKind());
        // Only windows that erase their background themselves pay for the painter.
        if (window->FindMessageEntry(WM_ERASEBKGND, 0, 0))
        {
            QPainter painter(own);
            // The client area only: the non-client band is WM_NCPAINT's.
            if (const QMargins nonClient = platform::NonClientInsets(own); !nonClient.isNull())
            {
                painter.setClipRect(own->rect().marginsRemoved(nonClient));
                painter.translate(platform::ClientOrigin(own));
            }
            CDC dc(&painter);
            window->DispatchWidgetMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        }
        if (!IsWindow(hWnd))
            return true;
        return window->DispatchWidgetMessage(WM_PAINT, 0, 0) != FALSE;
    }
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    {
        if (!self || !own->isWindow())
            return false;
        const bool active = event->type() == QEvent::WindowActivate;
        HWND other = nullptr;
        if (active)
        {
            other = g_hLastActive != window->m_hWnd ? g_hLastActive : nullptr;
            g_hLastActive = window->m_hWnd;
        }
        else if (QWidget* now = QApplication::activeWindow(); now && now != own)
            if (CWnd* nowWnd = CWnd::FromWidget(now))
                other = nowWnd->m_hWnd;
        const HWND hWnd = window->m_hWnd;
        if (active)
            platform::NoteWindowActivation(true);
        if (IsWindow(hWnd))
            window->DispatchWidgetMessage(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE,
                                          reinterpret_cast<LPARAM>(other));
        if (!active)
            platform::NoteWindowActivation(false);
        return false;
    }
    case QEvent::Enter:
        if (self)
            SetCursorOfWindow(window, own, WM_MOUSEMOVE);
        return false;
    case QEvent::Leave:
        if (self && window->m_bTrackingLeave)
        {
            // One WM_MOUSELEAVE per TrackMouseEvent.
            window->m_bTrackingLeave = false;
            window->DispatchWidgetMessage(WM_MOUSELEAVE, 0, 0);
        }
        return false;
    case QEvent::Close:
        if (!self || window->WidgetClosesItself())
            return false;
        // Closing is the window's own decision: its handler destroys it or not.
        event->ignore();
        if (!window->IsEnding())
        {
            if (own->isWindow())
                window->DispatchWidgetMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            else
                window->DispatchWidgetMessage(WM_CLOSE, 0, 0);
        }
        return true;
    case QEvent::Show:
    case QEvent::Hide:
        if (self)
            window->DispatchWidgetMessage(WM_SHOWWINDOW, event->type() == QEvent::Show ? TRUE : FALSE, 0);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    {
        // A popup menu takes no focus from the window on Windows.
        if (!self || static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            return false;
        QWidget* other = QApplication::focusWidget();
        CWnd* otherWnd = other && other != own ? CWnd::FromWidget(other) : nullptr;
        window->DispatchWidgetMessage(event->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS,
                                      reinterpret_cast<WPARAM>(otherWnd ? otherWnd->m_hWnd : nullptr), 0);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint local = source ? source->mapTo(own->window(), mouse->position().toPoint()) : QPoint();
        const QPoint client = own->mapFrom(own->window(), local) - platform::ClientOrigin(own);
        const UINT message = MouseMessage(event->type(), mouse->button());
        if (message == WM_MOUSEMOVE && self)
        {
            const HWND hWnd = window->m_hWnd;
            SetCursorOfWindow(window, own, message);
            if (!IsWindow(hWnd))
                return true;
        }
        return window->DispatchWidgetMessage(message, platform::MouseKeyFlags(mouse->buttons(), mouse->modifiers()),
                                             PackPoint(client)) != FALSE;
    }
    case QEvent::Wheel:
    {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(platform::MouseKeyFlags(wheel->buttons(), wheel->modifiers())),
                                         static_cast<WORD>(static_cast<short>(wheel->angleDelta().y())));
        return window->DispatchWidgetMessage(WM_MOUSEWHEEL, wParam, PackPoint(wheel->globalPosition().toPoint())) !=
               FALSE;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    {
        auto* key = static_cast<QKeyEvent*>(event);
        const UINT vk = VirtualKeyFromQtKey(key->key(), (key->modifiers() & Qt::KeypadModifier) != 0);
        const LPARAM flags = MAKELPARAM(1, 0) | (key->isAutoRepeat() ? (1 << 30) : 0);
        if (event->type() == QEvent::KeyRelease)
            return vk && window->DispatchWidgetMessage(WM_KEYUP, vk, flags) != FALSE;
        QPointer<WidgetEventBridge> alive(this);
        if (vk && window->DispatchWidgetMessage(WM_KEYDOWN, vk, flags))
            return true;
        // The handler may have destroyed the window.
        if (!alive || m_pWindow != window || !window->m_hWnd || key->text().isEmpty())
            return false;
        return window->DispatchWidgetMessage(WM_CHAR, key->text().at(0).unicode(), flags) != FALSE;
    }
    case QEvent::ContextMenu:
    {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        const LPARAM where =
            menu->reason() == QContextMenuEvent::Keyboard ? MAKELPARAM(0xFFFF, 0xFFFF) : PackPoint(menu->globalPos());
        const bool handled =
            window->DispatchWidgetMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window->m_hWnd), where) != FALSE;
        return handled || !window->WidgetHandlesContextMenu();
    }
    default:
        return false;
    }
}
