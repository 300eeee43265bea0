#include "COleDataSource.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtWidgets/QWidget>

namespace
{
Qt::DropActions ActionsOf(DROPEFFECT allowed)
{
    Qt::DropActions actions;
    if (allowed & DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (allowed & DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    if (allowed & DROPEFFECT_LINK)
        actions |= Qt::LinkAction;
    return actions;
}

DROPEFFECT EffectOf(Qt::DropAction action)
{
    switch (action)
    {
    case Qt::CopyAction:
        return DROPEFFECT_COPY;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return DROPEFFECT_MOVE;
    case Qt::LinkAction:
        return DROPEFFECT_LINK;
    default:
        return DROPEFFECT_NONE;
    }
}
} // namespace

COleDataSource::COleDataSource() : m_pData(std::make_unique<QMimeData>()) {}

COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheText(const CString& text)
{
    // Both ends of the private format are ours: UTF-8 keeps any text.
    m_pData->setData(kTextMimeType, text.Q().toUtf8());
}

void COleDataSource::Empty()
{
    m_pData = std::make_unique<QMimeData>();
}

platform::Hook<COleDataSource::DragLoop>& COleDataSource::DragHook()
{
    static platform::Hook<DragLoop> hook;
    return hook;
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed, CWnd* source)
{
    if (m_pData->formats().isEmpty())
        return DROPEFFECT_NONE;
    if (auto loop = DragHook().Get())
        return loop(*m_pData, allowed, source);
    QWidget* widget = source ? source->GetWidget() : nullptr;
    if (!widget)
        return DROPEFFECT_NONE;
    // The drag owns its data; the source keeps a copy for a second drag.
    auto* data = new QMimeData;
    for (const QString& format : m_pData->formats())
        data->setData(format, m_pData->data(format));
    auto* drag = new QDrag(widget);
    drag->setMimeData(data);
    const Qt::DropAction action = drag->exec(ActionsOf(allowed));
    return EffectOf(action);
}
