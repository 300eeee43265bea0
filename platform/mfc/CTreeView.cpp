#include "CTreeView.h"

#include "FramelessWindow.h"
#include "ViewInputMessages.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTreeWidget>

IMPLEMENT_DYNCREATE(CTreeView, CView)

namespace
{
struct MouseMessageShape
{
    UINT message;
    QEvent::Type type;
    Qt::MouseButton button;
};
constexpr MouseMessageShape kMouseShapes[] = {
    {WM_LBUTTONDOWN, QEvent::MouseButtonPress, Qt::LeftButton},
    {WM_LBUTTONUP, QEvent::MouseButtonRelease, Qt::LeftButton},
    {WM_LBUTTONDBLCLK, QEvent::MouseButtonDblClick, Qt::LeftButton},
    {WM_RBUTTONDOWN, QEvent::MouseButtonPress, Qt::RightButton},
    {WM_RBUTTONUP, QEvent::MouseButtonRelease, Qt::RightButton},
};
} // namespace

LRESULT CTreeViewTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_bDirect && IsViewInputMessage(message))
    {
        auto* view = dynamic_cast<CTreeView*>(GetParent());
        const HWND self = m_hWnd;
        LRESULT result = 0;
        if (view)
        {
            const bool saved = view->m_bFromTree;
            view->m_bFromTree = true;
            const BOOL handled = view->DispatchWidgetMessage(message, wParam, lParam, &result);
            if (IsWindow(self))
                view->m_bFromTree = saved;
            if (handled)
                return result;
        }
        if (!IsWindow(self))
            return result;
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}

BOOL CTreeViewTreeCtrl::PaintInstead(CDC& dc, const CRect& client)
{
    auto* view = dynamic_cast<CTreeView*>(GetParent());
    return view && view->PaintTreeInstead(dc, client);
}

LRESULT CTreeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_bFromTree && IsViewInputMessage(message) && m_wndTree.GetSafeHwnd())
        return 0;
    return CView::WindowProc(message, wParam, lParam);
}

BEGIN_MESSAGE_MAP(CTreeView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_MESSAGE(TVM_SETINDENT, OnSetIndent)
ON_MESSAGE(TVM_GETINDENT, OnGetIndent)
END_MESSAGE_MAP()

int CTreeView::OnCreate(LPCREATESTRUCT create)
{
    // The view's low style word holds the tree's own styles.
    const DWORD treeStyle = create ? static_cast<DWORD>(create->style) & 0xFFFF : 0;
    CRect client;
    GetClientRect(client);
    return m_wndTree.Create(nullptr, "", WS_CHILD | WS_VISIBLE | treeStyle, client, this, kTreeId) ? 0 : -1;
}

void CTreeView::OnSize(UINT, int cx, int cy)
{
    if (m_wndTree.GetSafeHwnd())
        m_wndTree.MoveWindow(0, 0, cx, cy);
}

void CTreeView::OnSetFocus(CWnd*)
{
    if (m_wndTree.GetSafeHwnd())
        m_wndTree.SetFocus();
}

LRESULT CTreeView::OnSetIndent(WPARAM wParam, LPARAM)
{
    return m_wndTree.SetIndent(static_cast<UINT>(wParam));
}

LRESULT CTreeView::OnGetIndent(WPARAM, LPARAM)
{
    return static_cast<LRESULT>(m_wndTree.GetIndent());
}

void CTreeView::HandleInControlNow()
{
    auto* tree = qobject_cast<QTreeWidget*>(m_wndTree.GetWidget());
    const MSG* current = GetCurrentMessage();
    if (!tree || !current)
        return;
    const MouseMessageShape* shape = nullptr;
    for (const MouseMessageShape& candidate : kMouseShapes)
        if (candidate.message == current->message)
            shape = &candidate;
    if (!shape)
        return;
    const QPoint client(static_cast<short>(LOWORD(current->lParam)), static_cast<short>(HIWORD(current->lParam)));
    const QPoint local = tree->viewport()->mapFrom(tree, client + platform::ClientOrigin(tree));
    Qt::KeyboardModifiers modifiers;
    if (current->wParam & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (current->wParam & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    const Qt::MouseButtons held = shape->type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(shape->button);
    QMouseEvent event(shape->type, local, tree->viewport()->mapToGlobal(local), shape->button, held, modifiers);
    const bool saved = m_wndTree.m_bDirect;
    m_wndTree.m_bDirect = true;
    QCoreApplication::sendEvent(tree->viewport(), &event);
    m_wndTree.m_bDirect = saved;
}
