#include "VantrelWindowCapture.h"

#include "AppLog.h"
#include "ThreadHelpers.h"
#include "VantrelPaths.h"

#include "MessageCore.h"
#include "WindowWidget.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace
{
void LogWindowCaptureError(const CString& text)
{
    VANTREL_LOG(text, LOG_ERROR, "CVantrelWindowCapture::CaptureWindowToFile");
}
} // namespace

CString CVantrelWindowCapture::JpegPathOf(const CString& path)
{
    if (path.GetLength() < 4 || path.Right(4).CompareNoCase(".bmp") != 0)
        return path;
    return path.Left(path.GetLength() - 4) + ".JPG";
}

namespace
{
// The window's picture, or of the rectangle of it; a null image after logging the step that failed.
QImage GrabWindow(HWND window, BOOL pump, const RECT* rect)
{
    if (!window || !IsWindow(window))
    {
        LogWindowCaptureError("GetWindowDC failed");
        return QImage();
    }
    if (pump)
        PeekAndPump();
    QWidget* widget = IsWindow(window) ? platform::WidgetOfWindow(window) : nullptr;
    if (!widget)
    {
        LogWindowCaptureError("CreateCompatibleDC failed");
        return QImage();
    }
    // The window comes to the front so nothing covers what is copied.
    widget->window()->raise();
    QRect area = widget->rect();
    if (rect)
        area = QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top).intersected(area);
    const QImage picture = area.isEmpty() ? QImage() : widget->grab(area).toImage();
    if (picture.isNull())
        LogWindowCaptureError("CreateCompatibleBitmap failed");
    return picture;
}
} // namespace

BOOL CVantrelWindowCapture::CaptureWindowToFile(HWND window, const CString& path, BOOL jpeg, BOOL pump,
                                                const RECT* rect)
{
    const QImage picture = GrabWindow(window, pump, rect);
    if (picture.isNull())
        return FALSE;
    const CString target = CVantrelPaths::MapWindowsPath(path);
    const CString jpegTarget = JpegPathOf(target);
    const bool asJpeg = jpeg && jpegTarget != target;
    if (!picture.save(target.Q(), "BMP"))
    {
        LogWindowCaptureError("BitBlt failed");
        return FALSE;
    }
    if (!asJpeg)
        return TRUE;
    if (!picture.save(jpegTarget.Q(), "JPG"))
    {
        LogWindowCaptureError("Save failed");
        return FALSE;
    }
    QFile::remove(target.Q());
    return TRUE;
}

BOOL CVantrelWindowCapture::CaptureWindowToJpeg(HWND window, const CString& path, BOOL pump, const RECT* rect)
{
    const QImage picture = GrabWindow(window, pump, rect);
    if (picture.isNull())
        return FALSE;
    if (!picture.save(CVantrelPaths::MapWindowsPath(path).Q(), "JPG"))
    {
        LogWindowCaptureError("Save failed");
        return FALSE;
    }
    return TRUE;
}
