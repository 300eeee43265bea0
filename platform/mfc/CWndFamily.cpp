// The window's family: its parent, owner, top-level parent and frame, its dialog items by
// id, the windows next to it in z-order and tab order, and whether a window is its child.
#include "CWnd.h"

#include "CCmdUI.h"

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

CWnd* CWnd::WindowFromPoint(POINT point)
{
    for (const QWidget* widget = QApplication::widgetAt(QPoint(point.x, point.y)); widget;
         widget = widget->parentWidget())
        if (CWnd* window = FromWidget(widget))
            return window;
    return nullptr;
}

CWnd* CWnd::GetParent() const
{
    if (!m_pWidget)
        return nullptr;
    if (m_dwStyle & WS_CHILD)
        return FromWidget(m_pWidget->parentWidget());
    return FromHandle(m_hWndOwner);
}

CWnd* CWnd::SetParent(CWnd* parent)
{
    CWnd* old = GetParent();
    if (!m_pWidget)
        return nullptr;
    if (m_dwStyle & WS_CHILD)
    {
        const bool visible = m_pWidget->isVisibleTo(m_pWidget->parentWidget());
        m_pWidget->setParent(parent ? parent->m_pWidget : nullptr);
        m_pWidget->setVisible(visible);
    }
    else
        m_hWndOwner = parent ? parent->m_hWnd : nullptr;
    return old;
}

CWnd* CWnd::GetOwner() const
{
    if (CWnd* owner = FromHandle(m_hWndOwner))
        return owner;
    return GetParent();
}

void CWnd::SetOwner(CWnd* owner)
{
    m_hWndOwner = owner ? owner->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    CWnd* window = const_cast<CWnd*>(this);
    while (window && (window->m_dwStyle & WS_CHILD))
    {
        CWnd* parent = window->GetParent();
        if (!parent)
            break;
        window = parent;
    }
    return window;
}

CWnd* CWnd::GetParentFrame() const
{
    for (CWnd* window = GetParent(); window; window = window->GetParent())
        if (window->IsFrameWnd())
            return window;
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    for (CWnd* child : GetChildren())
        if (child->m_nID == static_cast<UINT>(id))
            return child;
    return nullptr;
}

void CWnd::GetDlgItem(int id, HWND* hWnd) const
{
    CWnd* child = GetDlgItem(id);
    if (hWnd)
        *hWnd = child ? child->m_hWnd : nullptr;
}

int CWnd::SetDlgCtrlID(int id)
{
    const int old = static_cast<int>(m_nID);
    m_nID = static_cast<UINT>(id);
    return old;
}

CWnd* CWnd::GetWindow(UINT command) const
{
    switch (command)
    {
    case GW_CHILD:
    {
        const auto children = GetChildren();
        return children.empty() ? nullptr : children.front();
    }
    case GW_OWNER:
        return FromHandle(m_hWndOwner);
    case GW_HWNDFIRST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV:
    {
        CWnd* parent = GetParent();
        if (!parent || !(m_dwStyle & WS_CHILD))
            return nullptr;
        const auto siblings = parent->GetChildren();
        if (command == GW_HWNDFIRST)
            return siblings.empty() ? nullptr : siblings.front();
        auto it = std::find(siblings.begin(), siblings.end(), this);
        if (it == siblings.end())
            return nullptr;
        if (command == GW_HWNDNEXT)
            return std::next(it) == siblings.end() ? nullptr : *std::next(it);
        return it == siblings.begin() ? nullptr : *std::prev(it);
    }
    default:
        return nullptr;
    }
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    std::vector<CWnd*> stops;
    for (CWnd* child : GetChildren())
        if ((child->m_dwStyle & WS_TABSTOP) && child->IsWindowVisible() && child->IsWindowEnabled())
            stops.push_back(child);
    if (stops.empty())
        return nullptr;
    auto it = std::find(stops.begin(), stops.end(), control);
    if (it == stops.end())
        return previous ? stops.back() : stops.front();
    const ptrdiff_t n = static_cast<ptrdiff_t>(stops.size());
    const ptrdiff_t index = ((it - stops.begin()) + (previous ? n - 1 : 1)) % n;
    return stops[static_cast<size_t>(index)];
}

void CWnd::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler)
{
    for (CWnd* child : GetChildren())
    {
        const int id = child->GetDlgCtrlID();
        if (id <= 0)
            continue;
        CCmdUI ui;
        ui.m_nID = static_cast<UINT>(id);
        ui.m_pOther = child;
        ui.DoUpdate(target, disableIfNoHandler);
        if (ui.m_bEnableChanged && (child->IsWindowEnabled() != FALSE) != (ui.m_bEnabled != FALSE))
            child->EnableWindow(ui.m_bEnabled);
    }
}

BOOL CWnd::IsChild(const CWnd* window) const
{
    for (const CWnd* w = window; w && (w->m_dwStyle & WS_CHILD);)
    {
        const CWnd* parent = w->GetParent();
        if (parent == this)
            return TRUE;
        w = parent;
    }
    return FALSE;
}

std::vector<CWnd*> CWnd::GetChildren() const
{
    std::vector<CWnd*> children;
    if (!m_pWidget)
        return children;
    std::vector<QWidget*> pending{m_pWidget};
    while (!pending.empty())
    {
        QWidget* current = pending.back();
        pending.pop_back();
        for (QObject* object : current->children())
        {
            auto* widget = qobject_cast<QWidget*>(object);
            if (!widget || widget->isWindow())
                continue;
            CWnd* window = FromWidget(widget);
            if (window && window->m_pWidget == widget)
                children.push_back(window);
            else
                pending.push_back(widget);
        }
    }
    std::sort(children.begin(), children.end(),
              [](const CWnd* a, const CWnd* b) { return a->m_nCreationOrder < b->m_nCreationOrder; });
    return children;
}
