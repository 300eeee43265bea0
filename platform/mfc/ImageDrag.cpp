// The image drag: one frameless tool window of the process showing the dragged picture.
#include "CImageList.h"
#include "CWnd.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace
{
struct ImageDragState
{
    QPointer<QLabel> window;
    QPoint hotSpot;
    // The lock window's client origin on the screen (0, 0 for the desktop).
    QPoint origin;
    bool entered = false;
};

ImageDragState& Drag()
{
    static ImageDragState drag;
    return drag;
}

QPoint LockOrigin(CWnd* lock)
{
    if (!lock || !lock->GetSafeHwnd())
        return QPoint();
    CPoint origin(0, 0);
    lock->ClientToScreen(&origin);
    return QPoint(origin.x, origin.y);
}
} // namespace

BOOL CImageList::BeginDrag(int image, CPoint hotSpot)
{
    if (image < 0 || image >= GetImageCount())
        return FALSE;
    EndDrag();
    ImageDragState& drag = Drag();
    auto* window = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    window->setAttribute(Qt::WA_TransparentForMouseEvents);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    const QImage picture = GetImage(image);
    window->setPixmap(QPixmap::fromImage(picture));
    window->resize(picture.size());
    drag.window = window;
    // Windows' hot spot is the point inside the picture; negative moves the picture right and down.
    drag.hotSpot = QPoint(hotSpot.x, hotSpot.y);
    drag.entered = false;
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lock, CPoint point)
{
    ImageDragState& drag = Drag();
    if (!drag.window)
        return FALSE;
    drag.origin = LockOrigin(lock);
    drag.entered = true;
    DragMove(point);
    drag.window->show();
    return TRUE;
}

BOOL CImageList::DragMove(CPoint point)
{
    ImageDragState& drag = Drag();
    if (!drag.window || !drag.entered)
        return FALSE;
    drag.window->move(drag.origin + QPoint(point.x, point.y) - drag.hotSpot);
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show)
{
    ImageDragState& drag = Drag();
    if (!drag.window || !drag.entered)
        return FALSE;
    drag.window->setVisible(show != FALSE);
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*)
{
    ImageDragState& drag = Drag();
    if (!drag.window)
        return FALSE;
    drag.window->hide();
    drag.entered = false;
    return TRUE;
}

void CImageList::EndDrag()
{
    ImageDragState& drag = Drag();
    delete drag.window.data();
    drag.window = nullptr;
    drag.entered = false;
}

BOOL CImageList::IsDragShown()
{
    const ImageDragState& drag = Drag();
    return drag.window && drag.window->isVisible() ? TRUE : FALSE;
}
