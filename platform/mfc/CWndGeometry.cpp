// The window's geometry through its widget: client and window rectangles, point mapping, moves, the
// programmatic geometry the layer tells from the user's, showing, enabling and focus.
#include "CWnd.h"

#include "ApplicationActivation.h"
#include "CDC.h"
#include "FontConversion.h"
#include "FramelessWindow.h"
#include "GdiImages.h"
#include "GdiObjects.h"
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
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cstring>

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!rect)
        return;
    *rect = RECT{};
    if (!m_pWidget)
        return;
    const QMargins nonClient = platform::NonClientInsets(m_pWidget);
    *rect = RECT{0, 0, std::max(0, m_pWidget->width() - nonClient.left() - nonClient.right()),
                 std::max(0, m_pWidget->height() - nonClient.top() - nonClient.bottom())};
    AdjustClientRect(*rect);
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!rect)
        return;
    *rect = RECT{};
    if (!m_pWidget)
        return;
    if (m_pWidget->isWindow())
    {
        const QRect frame = m_pWidget->frameGeometry();
        *rect = RECT{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
        return;
    }
    const QPoint origin = m_pWidget->mapToGlobal(QPoint(0, 0));
    *rect = RECT{origin.x(), origin.y(), origin.x() + m_pWidget->width(), origin.y() + m_pWidget->height()};
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    if (!point || !m_pWidget)
        return;
    const QPoint p = m_pWidget->mapToGlobal(QPoint(point->x, point->y) + platform::ClientOrigin(m_pWidget));
    *point = POINT{p.x(), p.y()};
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    if (!rect)
        return;
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    if (!point || !m_pWidget)
        return;
    const QPoint p = m_pWidget->mapFromGlobal(QPoint(point->x, point->y)) - platform::ClientOrigin(m_pWidget);
    *point = POINT{p.x(), p.y()};
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (!rect)
        return;
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    ClientToScreen(rect);
    if (to)
        to->ScreenToClient(rect);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    if (!m_pWidget)
        return;
    width = std::max(0, width);
    height = std::max(0, height);
    if (m_pWidget->isWindow())
    {
        UpdateTrackSizes();
        if (!m_pWidget)
            return;
        const QRect frame = m_pWidget->frameGeometry();
        const QRect inner = m_pWidget->geometry();
        const QSize wanted(std::max(0, width - (frame.width() - inner.width())),
                           std::max(0, height - (frame.height() - inner.height())));
        const QSize size = wanted.expandedTo(m_pWidget->minimumSize()).boundedTo(m_pWidget->maximumSize());
        m_rcProgramGeometry = QRect(QPoint(x + inner.x() - frame.x(), y + inner.y() - frame.y()), size);
        m_pWidget->move(x, y);
        m_pWidget->resize(size);
    }
    else
    {
        const QPoint origin = platform::ClientOrigin(m_pWidget->parentWidget());
        m_pWidget->setGeometry(x + origin.x(), y + origin.y(), width, height);
    }
    if (repaint)
        m_pWidget->update();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_pWidget)
        return FALSE;
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE))
    {
        CRect current;
        GetWindowRect(current);
        if (CWnd* parent = (m_dwStyle & WS_CHILD) ? GetParent() : nullptr)
            parent->ScreenToClient(current);
        const int newX = (flags & SWP_NOMOVE) ? current.left : x;
        const int newY = (flags & SWP_NOMOVE) ? current.top : y;
        const int newCx = (flags & SWP_NOSIZE) ? current.Width() : cx;
        const int newCy = (flags & SWP_NOSIZE) ? current.Height() : cy;
        MoveWindow(newX, newY, newCx, newCy, !(flags & SWP_NOREDRAW));
    }
    if (flags & SWP_FRAMECHANGED)
        platform::RecalcNonClientArea(this);
    if (!(flags & SWP_NOZORDER) && !insertAfter)
        m_pWidget->raise();
    if (flags & SWP_SHOWWINDOW)
        ShowWindow((flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (!m_pWidget)
        return;
    CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
    CRect area;
    if (owner && owner->m_pWidget)
        owner->GetWindowRect(area);
    else
    {
        const RECT work = platform::Screen().WorkArea();
        area = work;
    }
    CRect rect;
    GetWindowRect(rect);
    int x = area.left + (area.Width() - rect.Width()) / 2;
    int y = area.top + (area.Height() - rect.Height()) / 2;
    if (m_dwStyle & WS_CHILD)
    {
        POINT p{x, y};
        if (CWnd* parent = GetParent())
            parent->ScreenToClient(&p);
        x = p.x;
        y = p.y;
    }
    else
    {
        // As on Windows, a window centred on an owner near the edge stays on the work area.
        const RECT work = platform::Screen().WorkArea();
        x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - rect.Width()));
        y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - rect.Height()));
    }
    MoveWindow(x, y, rect.Width(), rect.Height());
}

BOOL CWnd::ShowWindow(int command)
{
    if (!m_pWidget)
        return FALSE;
    const BOOL wasVisible = m_pWidget->isVisible() ? TRUE : FALSE;
    const DWORD styleBefore = m_dwStyle & WS_VISIBLE;
    const bool top = m_pWidget->isWindow();
    switch (command)
    {
    case SW_HIDE:
        m_pWidget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        top ? m_pWidget->showMaximized() : m_pWidget->show();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        top ? m_pWidget->showMinimized() : m_pWidget->hide();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        top ? m_pWidget->showNormal() : m_pWidget->show();
        break;
    default:
        m_pWidget->show();
        break;
    }
    if (command == SW_HIDE)
        m_dwStyle &= ~WS_VISIBLE;
    else
        m_dwStyle |= WS_VISIBLE;
    if ((m_dwStyle & WS_VISIBLE) != styleBefore)
        OnVisibleStyleChanged();
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_pWidget && m_pWidget->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::IsIconic() const
{
    return m_pWidget && m_pWidget->isMinimized() ? TRUE : FALSE;
}

BOOL CWnd::IsZoomed() const
{
    return m_pWidget && m_pWidget->isMaximized() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    const BOOL wasDisabled = (m_dwStyle & WS_DISABLED) ? TRUE : FALSE;
    if (!m_pWidget)
        return wasDisabled;
    if (enable)
        m_dwStyle &= ~WS_DISABLED;
    else
        m_dwStyle |= WS_DISABLED;
    m_pWidget->setEnabled(enable != FALSE);
    DispatchWidgetMessage(WM_ENABLE, enable, 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_pWidget && m_pWidget->isEnabled() ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    if (!m_pWidget)
        return previous;
    QWidget* top = m_pWidget->window();
    if (top && !top->isActiveWindow())
        top->activateWindow();
    m_pWidget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? FromWidget(focus) : nullptr;
}

void CWnd::SetForegroundWindow()
{
    if (m_pWidget)
        m_pWidget->window()->activateWindow();
}

void CWnd::BringWindowToTop()
{
    if (m_pWidget)
        m_pWidget->raise();
}

CWnd* CWnd::SetCapture()
{
    if (m_pWidget)
        m_pWidget->grabMouse();
    return nullptr;
}

void CWnd::SetRedraw(BOOL redraw)
{
    SendMessage(WM_SETREDRAW, redraw, 0);
}

BOOL CWnd::GetRedraw() const
{
    return m_pWidget && m_pWidget->updatesEnabled() ? TRUE : FALSE;
}

BOOL CWnd::GetScrollBarInfo(LONG idObject, PSCROLLBARINFO info) const
{
    if (!info || !m_pWidget || (idObject != OBJID_HSCROLL && idObject != OBJID_VSCROLL))
        return FALSE;
    *info = SCROLLBARINFO();
    const auto* area = qobject_cast<const QAbstractScrollArea*>(m_pWidget);
    const QScrollBar* bar =
        area ? (idObject == OBJID_VSCROLL ? area->verticalScrollBar() : area->horizontalScrollBar()) : nullptr;
    if (bar && bar->isVisibleTo(m_pWidget))
    {
        const QRect r(bar->mapTo(m_pWidget, QPoint(0, 0)), bar->size());
        const QPoint origin = m_pWidget->mapToGlobal(r.topLeft());
        info->rcScrollBar = RECT{origin.x(), origin.y(), origin.x() + r.width(), origin.y() + r.height()};
    }
    else
        info->rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return TRUE;
}

void CWnd::UpdateTrackSizes()
{
    if (!m_pWidget || !m_pWidget->isWindow())
        return;
    MINMAXINFO info{};
    info.ptMinTrackSize = POINT{0, 0};
    info.ptMaxTrackSize = POINT{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const RECT work = platform::Screen().WorkArea();
    info.ptMaxSize = POINT{work.right - work.left, work.bottom - work.top};
    info.ptMaxPosition = POINT{work.left, work.top};
    DispatchWidgetMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (!m_pWidget)
        return;
    const int minWidth = std::clamp<int>(info.ptMinTrackSize.x, 0, QWIDGETSIZE_MAX);
    const int minHeight = std::clamp<int>(info.ptMinTrackSize.y, 0, QWIDGETSIZE_MAX);
    // A minimum above the maximum raises the maximum.
    const int maxWidth = std::clamp<int>(info.ptMaxTrackSize.x, minWidth, QWIDGETSIZE_MAX);
    const int maxHeight = std::clamp<int>(info.ptMaxTrackSize.y, minHeight, QWIDGETSIZE_MAX);
    // Track sizes are window sizes; the widget's limits are without the frame.
    const QSize frame = m_pWidget->frameGeometry().size() - m_pWidget->geometry().size();
    const auto inner = [](int size, int extra) { return size >= QWIDGETSIZE_MAX ? size : std::max(0, size - extra); };
    m_pWidget->setMaximumSize(inner(maxWidth, frame.width()), inner(maxHeight, frame.height()));
    m_pWidget->setMinimumSize(inner(minWidth, frame.width()), inner(minHeight, frame.height()));
}

bool CWnd::IsProgramGeometry(bool move) const
{
    if (!m_pWidget || m_rcProgramGeometry.isNull())
        return false;
    return move ? m_pWidget->geometry().topLeft() == m_rcProgramGeometry.topLeft()
                : m_pWidget->size() == m_rcProgramGeometry.size();
}

void CWnd::NoteGeometryChange(bool move)
{
    if (!m_pWidget || !m_pWidget->isWindow() || !m_pWidget->isVisible() || IsProgramGeometry(move))
        return;
    m_rcProgramGeometry = QRect();
    auto* timer = m_pWidget->findChild<QTimer*>(QStringLiteral("vantrel_size_move"), Qt::FindDirectChildrenOnly);
    if (!timer)
    {
        timer = new QTimer(m_pWidget);
        timer->setObjectName(QStringLiteral("vantrel_size_move"));
        timer->setSingleShot(true);
        const HWND hWnd = m_hWnd;
        QObject::connect(timer, &QTimer::timeout,
                         [hWnd]
                         {
                             CWnd* window = FromHandle(hWnd);
                             if (!window || !window->m_bInSizeMove)
                                 return;
                             window->m_bInSizeMove = false;
                             window->DispatchWidgetMessage(WM_EXITSIZEMOVE, 0, 0);
                         });
    }
    timer->start(kSizeMoveEndMs);
    if (!m_bInSizeMove)
    {
        m_bInSizeMove = true;
        DispatchWidgetMessage(WM_ENTERSIZEMOVE, 0, 0);
    }
}
