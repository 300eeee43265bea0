#include "GdiImages.h"

#include "PlatformLog.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include <memory>

namespace
{
// Bitmaps and icons are payloads of the one GDI table; a payload never changes once
// added (SetBitmapImage puts a new one in its place), so readers need no lock.
class ImagePayload final : public platform::GdiPayload
{
public:
    ImagePayload(platform::GdiKind kind, const QImage& image) : m_kind(kind), m_image(image) {}
    platform::GdiKind Kind() const override { return m_kind; }
    int Describe(int size, void* buffer) const override
    {
        if (m_kind != platform::GdiKind::Bitmap || !buffer || size < static_cast<int>(sizeof(BITMAP)))
            return 0;
        BITMAP description;
        description.bmWidth = m_image.width();
        description.bmHeight = m_image.height();
        description.bmWidthBytes = static_cast<LONG>(m_image.bytesPerLine());
        description.bmBitsPixel = static_cast<WORD>(m_image.depth());
        *static_cast<BITMAP*>(buffer) = description;
        return static_cast<int>(sizeof(BITMAP));
    }
    const QImage& Image() const { return m_image; }

private:
    platform::GdiKind m_kind;
    QImage m_image;
};

HGDIOBJ ImageAdd(platform::GdiKind kind, const QImage& image)
{
    if (image.isNull())
        return nullptr;
    return platform::AddGdiPayload(std::make_shared<ImagePayload>(kind, image));
}

bool ImageGet(HGDIOBJ object, platform::GdiKind kind, QImage& image)
{
    auto payload = std::dynamic_pointer_cast<ImagePayload>(platform::GetGdiPayload(object));
    if (!payload || payload->Kind() != kind)
        return false;
    image = payload->Image();
    return true;
}

void LogRefused(const char* why, const QSize& size)
{
    platform::Log(platform::LogLevel::Error,
                  std::string(why) + " (" + std::to_string(size.width()) + " x " + std::to_string(size.height()) + ")",
                  __FILE__, __LINE__, "platform::DecodeImage");
}

bool SizeAllowed(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= platform::kMaxImageSide &&
           size.height() <= platform::kMaxImageSide;
}

// Reads the reader's current frame after checking the size it claims.
QImage ReadFrame(QImageReader& reader)
{
    const QSize claimed = reader.size();
    if (claimed.isValid() && !SizeAllowed(claimed))
    {
        LogRefused("image too large", claimed);
        return QImage();
    }
    QImage image = reader.read();
    if (image.isNull())
    {
        LogRefused("image does not decode", claimed);
        return QImage();
    }
    if (!SizeAllowed(image.size()))
    {
        LogRefused("image too large", image.size());
        return QImage();
    }
    return image;
}
} // namespace

BOOL DestroyIcon(HICON icon)
{
    return platform::RemoveGdiObject(ToGdiObject(icon), platform::GdiKind::Icon) ? TRUE : FALSE;
}

namespace platform
{
HBITMAP CreateBitmapFromImage(const QImage& image)
{
    return reinterpret_cast<HBITMAP>(ImageAdd(GdiKind::Bitmap, image));
}

bool GetBitmapImage(HBITMAP bitmap, QImage& image)
{
    return ImageGet(ToGdiObject(bitmap), GdiKind::Bitmap, image);
}

bool SetBitmapImage(HBITMAP bitmap, const QImage& image)
{
    if (image.isNull())
        return false;
    return ReplaceGdiPayload(ToGdiObject(bitmap), std::make_shared<ImagePayload>(GdiKind::Bitmap, image));
}

HICON CreateIconFromImage(const QImage& image)
{
    return reinterpret_cast<HICON>(ImageAdd(GdiKind::Icon, image));
}

bool GetIconImage(HICON icon, QImage& image)
{
    return ImageGet(ToGdiObject(icon), GdiKind::Icon, image);
}

std::vector<QImage> DecodeImageFrames(const QByteArray& data)
{
    std::vector<QImage> frames;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i)
    {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage frame = ReadFrame(reader);
        if (frame.isNull())
            break;
        frames.push_back(std::move(frame));
    }
    return frames;
}

QImage DecodeImage(const QByteArray& data, const QSize& wanted)
{
    std::vector<QImage> frames = DecodeImageFrames(data);
    if (frames.empty())
        return QImage();
    if (wanted.isValid())
        for (const QImage& frame : frames)
            if (frame.size() == wanted)
                return frame;
    return frames.front();
}
} // namespace platform
