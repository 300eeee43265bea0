#include "COleDropTarget.h"

#include "WidgetEventBridge.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QWidget>

namespace
{
Qt::DropAction DropActionOf(DROPEFFECT effect)
{
    if (effect & DROPEFFECT_MOVE)
        return Qt::MoveAction;
    if (effect & DROPEFFECT_COPY)
        return Qt::CopyAction;
    return (effect & DROPEFFECT_LINK) ? Qt::LinkAction : Qt::IgnoreAction;
}

// The drag events of the registered window's widget, handed to its target.
class DropTargetFilter : public QObject
{
public:
    DropTargetFilter(COleDropTarget* target, HWND hWnd, QWidget* widget)
        : QObject(widget), m_pTarget(target), m_hWnd(hWnd)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        CWnd* window = CWnd::FromHandle(m_hWnd);
        if (!window || watched != window->GetWidget())
            return false;
        switch (event->type())
        {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        {
            auto* drag = static_cast<QDropEvent*>(event);
            COleDataObject data(drag->mimeData());
            const QPoint global = window->GetWidget()->mapToGlobal(drag->position().toPoint());
            CPoint point(global.x(), global.y());
            window->ScreenToClient(&point);
            const DWORD keys = platform::MouseKeyFlags(drag->buttons(), drag->modifiers());
            if (event->type() == QEvent::Drop)
            {
                const BOOL dropped = m_pTarget->OnDrop(window, &data, m_effect, point);
                m_effect = DROPEFFECT_NONE;
                if (dropped)
                    drag->acceptProposedAction();
                else
                    drag->ignore();
                return true;
            }
            m_effect = event->type() == QEvent::DragEnter ? m_pTarget->OnDragEnter(window, &data, keys, point)
                                                          : m_pTarget->OnDragOver(window, &data, keys, point);
            if (m_effect == DROPEFFECT_NONE)
                drag->ignore();
            else
            {
                drag->setDropAction(DropActionOf(m_effect));
                drag->accept();
            }
            return true;
        }
        case QEvent::DragLeave:
            m_effect = DROPEFFECT_NONE;
            m_pTarget->OnDragLeave(window);
            return true;
        default:
            return false;
        }
    }

private:
    COleDropTarget* m_pTarget;
    HWND m_hWnd;
    DROPEFFECT m_effect = DROPEFFECT_NONE;
};
} // namespace

BOOL COleDataObject::IsDataAvailable(const char* mimeType) const
{
    return m_pData && mimeType && m_pData->hasFormat(QString::fromUtf8(mimeType)) ? TRUE : FALSE;
}

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* window)
{
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (!widget || GetRegisteredWindow())
        return FALSE;
    m_hWnd = window->GetSafeHwnd();
    auto* filter = new DropTargetFilter(this, m_hWnd, widget);
    widget->installEventFilter(filter);
    widget->setAcceptDrops(true);
    m_pFilter = filter;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (CWnd* window = GetRegisteredWindow(); window && window->GetWidget())
        window->GetWidget()->setAcceptDrops(false);
    delete m_pFilter.data();
    m_hWnd = nullptr;
}

CWnd* COleDropTarget::GetRegisteredWindow() const
{
    return m_pFilter ? CWnd::FromHandle(m_hWnd) : nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}
