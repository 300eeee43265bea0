#include "VantrelWindowCapture.h"

#include "AppLog.h"
#include "ThreadHelpers.h"
#include "VantrelPaths.h"

#include "MessageCore.h"
#include "WindowWidget.h"

#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <cstdlib>

namespace
{
void LogWindowCaptureError(const CString& text)
{
    VANTREL_LOG(text, LOG_ERROR, "CVantrelWindowCapture::CaptureWindowToFile");
}
} // namespace

bool CVantrelWindowCapture::IsOneColour(const QImage& picture, int border)
{
    // A JPEG's flat area differs from its first pixel by less than this in each channel.
    constexpr int kTolerance = 12;
    if (picture.width() <= 2 * border || picture.height() <= 2 * border)
        return true;
    const QColor first = picture.pixelColor(border, border);
    for (int y = border; y < picture.height() - border; ++y)
        for (int x = border; x < picture.width() - border; ++x)
        {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - first.red()) > kTolerance ||
                std::abs(pixel.green() - first.green()) > kTolerance ||
                std::abs(pixel.blue() - first.blue()) > kTolerance)
                return false;
        }
    return true;
}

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
    QImage picture = area.isEmpty() ? QImage() : widget->grab(area).toImage();
    if (picture.isNull())
    {
        LogWindowCaptureError("CreateCompatibleBitmap failed");
        return picture;
    }
    // A frame that paints its own border in its paint event leaves its children out of its
    // picture: each child window is drawn in again from its own.
    QPainter painter(&picture);
    for (QObject* object : widget->children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisible())
            continue;
        const QRect place = child->geometry().intersected(area);
        if (!place.isEmpty())
            painter.drawPixmap(place.topLeft() - area.topLeft(), child->grab(place.translated(-child->pos())));
    }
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
