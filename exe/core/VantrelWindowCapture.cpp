#include "VantrelWindowCapture.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ErrorTexts.h"
#include "KernelObjects.h"
#include "ThreadHelpers.h"
#include "VantrelPaths.h"
#include "WindowRouting.h"

#include "MessageCore.h"
#include "TopmostWindow.h"
#include "WindowWidget.h"

#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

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
constexpr const char* kCaptureCaption = "KVD Vantrel for Halvos";

// The widget's picture from the origin, of the size; children drawn in again from their
// own, as a frame that paints its border in its paint event leaves them out.
QImage Grab(QWidget* widget, const QRect& area)
{
    QImage picture = widget->grab(area).toImage();
    if (picture.isNull())
        return picture;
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

// The window's picture, or of the rectangle of it, for a JPEG named by its caller; a null
// image after logging the step that failed.
QImage GrabWindow(HWND window, BOOL pump, const RECT* rect)
{
    QWidget* widget = window && IsWindow(window) ? platform::WidgetOfWindow(window) : nullptr;
    if (!widget)
    {
        LogWindowCaptureError("GetWindowDC failed");
        return QImage();
    }
    widget->window()->raise();
    if (pump)
        PeekAndPump();
    if (!IsWindow(window))
    {
        LogWindowCaptureError("CreateCompatibleDC failed");
        return QImage();
    }
    QRect area = widget->rect();
    if (rect)
        area = QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top).intersected(area);
    QImage picture = area.isEmpty() ? QImage() : Grab(widget, area);
    if (picture.isNull())
        LogWindowCaptureError("CreateCompatibleBitmap failed");
    return picture;
}

// The window's part to capture: the whole window, or from the rectangle's top left; less
// 5 pixels of width and 12 of height, the width no more than the window's, at least 1.
QRect CaptureArea(const QRect& window, const RECT* rect)
{
    int width = window.width() - 5;
    int height = window.height() - 12;
    QPoint origin(0, 0);
    if (rect)
    {
        origin = QPoint(rect->left, rect->top);
        width = std::min(width, static_cast<int>(rect->right - rect->left) - 5);
        height = static_cast<int>(rect->bottom - rect->top) - 12;
    }
    return QRect(origin, QSize(std::max(1, width), std::max(1, height)));
}

DWORD Win32ErrorOf(int error)
{
    switch (error)
    {
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case ENOENT:
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    default:
        return ERROR_CANTWRITE;
    }
}

void PutWord(std::vector<unsigned char>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// The rows bottom up as GetDIBits gives them at 24 and 32 bits: blue, green, red (and a zero
// byte), each row padded to 4 bytes; empty for other bit counts.
std::vector<unsigned char> PixelRows(const QImage& picture, const CVantrelWindowCapture::BitmapInfo& info)
{
    std::vector<unsigned char> pixels;
    if (info.bitCount != 24 && info.bitCount != 32)
        return pixels;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int stride = static_cast<int>(info.sizeImage / static_cast<std::uint32_t>(std::max(1, info.height)));
    pixels.assign(info.sizeImage, 0);
    for (int row = 0; row < info.height; ++row)
    {
        unsigned char* out = pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(stride);
        const int y = info.height - 1 - row;
        for (int x = 0; x < info.width; ++x)
        {
            const QRgb pixel = x < image.width() && y < image.height() ? image.pixel(x, y) : 0;
            *out++ = static_cast<unsigned char>(qBlue(pixel));
            *out++ = static_cast<unsigned char>(qGreen(pixel));
            *out++ = static_cast<unsigned char>(qRed(pixel));
            if (info.bitCount == 32)
                *out++ = 0;
        }
    }
    return pixels;
}
} // namespace

CVantrelWindowCapture::BitmapInfo CVantrelWindowCapture::CreateBitmapInfo(int width, int height, int planes,
                                                                          int bitsPerPixel)
{
    const int bits = planes * bitsPerPixel;
    BitmapInfo info;
    info.width = width;
    info.height = height;
    info.planes = static_cast<std::uint16_t>(planes);
    info.bitCount = static_cast<std::uint16_t>(bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : bits <= 16 ? 16
                                                : bits <= 24 ? 24 : 32);
    info.sizeImage = static_cast<std::uint32_t>(((width * info.bitCount + 31) / 32) * 4 * height);
    if (info.bitCount < 24)
    {
        info.colorsUsed = 1u << info.bitCount;
        info.colors.assign(info.colorsUsed, 0);
    }
    return info;
}

BOOL CVantrelWindowCapture::WriteBitmapFile(const QImage& picture, const CString& path, const BitmapInfo& info,
                                            CString& error)
{
    const CString prefix = "Unable to capture screen image to " + path + ". \r\n";
    const std::vector<unsigned char> pixels = PixelRows(picture, info);
    if (pixels.empty())
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        error = prefix + "GetDIBits(hDC, hBMP, 0, (WORD) pbih->biHeight, lpBits, pbi, DIB_RGB_COLORS) failed! \r\n" +
                GetLastErrorText();
        return FALSE;
    }
    const std::uint32_t tableSize = 4 * static_cast<std::uint32_t>(info.colors.size());
    std::vector<unsigned char> headers;
    headers.push_back('B');
    headers.push_back('M');
    PutWord(headers, 14 + info.size + tableSize + info.sizeImage, 4);
    PutWord(headers, 0, 2);
    PutWord(headers, 0, 2);
    PutWord(headers, 14 + info.size + tableSize, 4);
    PutWord(headers, info.size, 4);
    PutWord(headers, static_cast<std::uint32_t>(info.width), 4);
    PutWord(headers, static_cast<std::uint32_t>(info.height), 4);
    PutWord(headers, info.planes, 2);
    PutWord(headers, info.bitCount, 2);
    PutWord(headers, info.compression, 4);
    PutWord(headers, info.sizeImage, 4);
    PutWord(headers, static_cast<std::uint32_t>(info.xPelsPerMeter), 4);
    PutWord(headers, static_cast<std::uint32_t>(info.yPelsPerMeter), 4);
    PutWord(headers, info.colorsUsed, 4);
    PutWord(headers, info.colorsImportant, 4);
    for (const std::uint32_t color : info.colors)
        PutWord(headers, color, 4);

    const int file = ::open(CVantrelPaths::MapWindowsPath(path).ToStdString().c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
    {
        SetLastError(Win32ErrorOf(errno));
        error = prefix +
                "CreateFile(strFileName, GENERIC_READ | GENERIC_WRITE, (DWORD) 0, NULL, CREATE_ALWAYS, "
                "FILE_ATTRIBUTE_NORMAL, (HANDLE) NULL) failed! \r\n" +
                GetLastErrorText();
        return FALSE;
    }
    const auto write = [file](const unsigned char* data, size_t size)
    {
        while (size > 0)
        {
            const ssize_t written = ::write(file, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data += written;
            size -= static_cast<size_t>(written);
        }
        return true;
    };
    const char* failed = nullptr;
    if (!write(headers.data(), 14))
        failed = "WriteFile (copy BITMAPFILEHEADER failed! \r\n";
    else if (!write(headers.data() + 14, headers.size() - 14))
        failed = "WriteFile (copy BITMAPINFOHEADER and RGBQUAD) failed! \r\n";
    else if (!write(pixels.data(), pixels.size()))
        failed = "WriteFile (copy color indices to image) failed! \r\n";
    if (failed)
        SetLastError(Win32ErrorOf(errno));
    ::close(file);
    if (!failed)
        return TRUE;
    error = prefix + failed + GetLastErrorText();
    return FALSE;
}

BOOL CVantrelWindowCapture::CaptureWindowToFile(HWND window, const CString& path, BOOL jpeg, BOOL pump,
                                                const RECT* rect)
{
    QWidget* widget = window && IsWindow(window) ? platform::WidgetOfWindow(window) : nullptr;
    if (!widget)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        LogWindowCaptureError("CaptureWindowToFile - CreateCompatibleBitmap(hdcScreen, width, height) failed! \r\n" +
                              GetLastErrorText());
        return FALSE;
    }
    // The window comes to the front and stays there until every exit, so nothing covers
    // what is copied.
    const platform::CTopmostScope topmost(window);
    widget->window()->raise();
    if (pump)
        PeekAndPump();
    if (!IsWindow(window))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        LogWindowCaptureError("CaptureWindowToFile - SelectObject(hdcCompatible, hbmScreen) failed! \r\n" +
                              GetLastErrorText());
        return FALSE;
    }
    const QRect area = CaptureArea(widget->rect(), rect);
    const QImage picture = Grab(widget, area);
    if (picture.isNull())
    {
        LogWindowCaptureError(CString::Formatted("CaptureWindowToFile - BitBlt(hdcCompatible, 0, 0, %d, %d, hdcScreen, "
                                                 "%d, %d, SRCCOPY) failed!\r\n",
                                                 area.width(), area.height(), area.x(), area.y()) +
                              GetLastErrorText());
        return FALSE;
    }
    const BitmapInfo info = CreateBitmapInfo(picture.width(), picture.height(), 1, picture.depth());
    CString target = path;
    target.Trim();
    CString error;
    if (!WriteBitmapFile(picture, target, info, error))
    {
        if (platform::IsMainThread() && GetAppWnd())
            MsgBox(GetAppWnd(), error, MB_ICONERROR, kCaptureCaption);
        LogWindowCaptureError(error);
        return FALSE;
    }
    const CString jpegTarget = JpegPathOf(target);
    if (!jpeg || jpegTarget == target)
        return TRUE;
    // The JPEG is made from the bitmap file as written.
    const QString bitmap = CVantrelPaths::MapWindowsPath(target).Q();
    const QImage written(bitmap, "BMP");
    if (written.isNull() || !written.save(CVantrelPaths::MapWindowsPath(jpegTarget).Q(), "JPG"))
    {
        LogWindowCaptureError("Unable to save the JPEG image " + jpegTarget + "; the bitmap " + target + " is kept.");
        return FALSE;
    }
    QFile::remove(bitmap);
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
