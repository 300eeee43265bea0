#include "ModalOwner.h"

#include "CWnd.h"
#include "WinApp.h"

#include <QtWidgets/QWidget>

namespace platform
{
CWnd* ModalOwnerOf(CWnd* parent)
{
    CWnd* top = parent && parent->GetSafeHwnd() ? parent->GetTopLevelParent() : nullptr;
    if (top && top->GetWidget())
        return top;
    CWnd* main = AfxGetMainWnd();
    return main && main->GetWidget() ? main : nullptr;
}

void MakeModalTo(QWidget* widget, CWnd* owner)
{
    if (!widget)
        return;
    QWidget* ownerWidget = owner && owner->GetWidget() ? owner->GetWidget()->window() : nullptr;
    if (!ownerWidget || ownerWidget == widget)
    {
        widget->setWindowModality(Qt::ApplicationModal);
        return;
    }
    if (widget->parentWidget() != ownerWidget)
    {
        const QPoint where = widget->pos();
        widget->setParent(ownerWidget, widget->windowFlags() | Qt::Window);
        widget->move(where);
    }
    widget->setWindowModality(Qt::WindowModal);
}
} // namespace platform
