#include "ScreenCapture.h"

#include "AppLog.h"
#include "ThreadHelpers.h"
#include "VantrelPaths.h"

#include "MessageCore.h"
#include "WindowWidget.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace
{
void LogCaptureError(const CString& text, const char* function)
{
    CVantrelLog::AddToLog(text, LOG_ERROR, "VantrelUtilities", __LINE__, function, nullptr, 2);
}

QImage GrabClientArea(QWidget* widget) { return widget->grab(widget->rect()).toImage(); }
} // namespace

BOOL CScreenCapture::CopyScreen(HWND window, BOOL toFile, const CString& path)
{
    constexpr const char* kFunction = "CUtil::CopyScreen";
    if (!toFile)
        return CopyScreenHighRes(window);
    if (!window || !IsWindow(window))
    {
        LogCaptureError("CopyScreen failed - Hwnd invalid", kFunction);
        return FALSE;
    }
    // Let the window paint first.
    PeekAndPump();
    QWidget* widget = IsWindow(window) ? platform::WidgetOfWindow(window) : nullptr;
    if (!widget)
    {
        LogCaptureError("CopyScreen failed after PeekAndPump()", kFunction);
        return FALSE;
    }
    const int width = widget->width() / 2;
    const int height = widget->height() / 2;
    const QImage client = GrabClientArea(widget);
    if (width <= 0 || height <= 0 || client.isNull())
    {
        LogCaptureError("CopyScreen CreateCompatibleBitmap failed", kFunction);
        return FALSE;
    }
    const QImage picture = client.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
    {
        LogCaptureError("CopyScreen: no JPEG encoder", kFunction);
        return FALSE;
    }
    // JPEG whatever the name's extension says.
    const CString target = CVantrelPaths::MapWindowsPath(path);
    QImageWriter writer(target.Q(), "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(picture))
    {
        const int status = static_cast<int>(writer.error());
        LogCaptureError(CString::Formatted("CopyScreen GDI+ Save failed: %d %s", status, path), kFunction);
        return FALSE;
    }
    // The session history finds the picture of this moment by this line.
    CVantrelLog::AddToLog("CopyScreen - " + target, LOG_DEBUG, "VantrelUtilities", __LINE__, kFunction, nullptr, 2);
    return TRUE;
}

BOOL CScreenCapture::CopyScreenHighRes(HWND window)
{
    constexpr const char* kFunction = "CUtil::CopyScreenHighRes";
    if (!window || !IsWindow(window))
    {
        LogCaptureError("CopyScreenHighRes failed - Hwnd invalid", kFunction);
        return FALSE;
    }
    QWidget* widget = platform::WidgetOfWindow(window);
    if (!widget)
    {
        LogCaptureError("CopyScreenHighRes CreateCompatibleDC failed", kFunction);
        return FALSE;
    }
    const QImage picture = GrabClientArea(widget);
    if (picture.isNull())
    {
        LogCaptureError("CopyScreenHighRes CreateCompatibleBitmap failed", kFunction);
        return FALSE;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
    {
        LogCaptureError("CopyScreenHighRes SetClipboardData failed", kFunction);
        return FALSE;
    }
    clipboard->setImage(picture);
    return TRUE;
}
