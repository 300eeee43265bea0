#include "GdiImages.h"

#include "PlatformLog.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include <mutex>
#include <unordered_map>

namespace
{
enum class ImageKind
{
    Bitmap,
    Icon
};

struct ImageEntry
{
    ImageKind kind;
    QImage image;
};

struct ImageTable
{
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, ImageEntry> objects;
    // Apart from the range of the other GDI objects.
    std::uintptr_t next = 0x7F000000;
};

ImageTable& Images()
{
    static ImageTable* table = new ImageTable;
    return *table;
}

std::uintptr_t Add(ImageKind kind, const QImage& image)
{
    if (image.isNull())
        return 0;
    ImageTable& table = Images();
    std::lock_guard<std::mutex> lock(table.mutex);
    const std::uintptr_t id = table.next;
    table.next += 4;
    table.objects.emplace(id, ImageEntry{kind, image});
    return id;
}

bool Get(std::uintptr_t id, ImageKind kind, QImage& image)
{
    ImageTable& table = Images();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(id);
    if (it == table.objects.end() || it->second.kind != kind)
        return false;
    image = it->second.image;
    return true;
}

bool Remove(std::uintptr_t id, ImageKind kind)
{
    ImageTable& table = Images();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(id);
    if (it == table.objects.end() || it->second.kind != kind)
        return false;
    table.objects.erase(it);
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
    return Remove(reinterpret_cast<std::uintptr_t>(icon), ImageKind::Icon) ? TRUE : FALSE;
}

namespace platform
{
HBITMAP CreateBitmapFromImage(const QImage& image)
{
    return reinterpret_cast<HBITMAP>(Add(ImageKind::Bitmap, image));
}

bool GetBitmapImage(HBITMAP bitmap, QImage& image)
{
    return Get(reinterpret_cast<std::uintptr_t>(bitmap), ImageKind::Bitmap, image);
}

bool SetBitmapImage(HBITMAP bitmap, const QImage& image)
{
    ImageTable& table = Images();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(bitmap));
    if (it == table.objects.end() || it->second.kind != ImageKind::Bitmap || image.isNull())
        return false;
    it->second.image = image;
    return true;
}

HICON CreateIconFromImage(const QImage& image)
{
    return reinterpret_cast<HICON>(Add(ImageKind::Icon, image));
}

bool GetIconImage(HICON icon, QImage& image)
{
    return Get(reinterpret_cast<std::uintptr_t>(icon), ImageKind::Icon, image);
}

bool DeleteImageObject(HGDIOBJ object)
{
    return Remove(reinterpret_cast<std::uintptr_t>(object), ImageKind::Bitmap);
}

int GetImageObject(HGDIOBJ object, int size, LPVOID buffer)
{
    QImage image;
    if (!Get(reinterpret_cast<std::uintptr_t>(object), ImageKind::Bitmap, image) || !buffer ||
        size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    BITMAP description;
    description.bmWidth = image.width();
    description.bmHeight = image.height();
    description.bmWidthBytes = static_cast<LONG>(image.bytesPerLine());
    description.bmBitsPixel = static_cast<WORD>(image.depth());
    *static_cast<BITMAP*>(buffer) = description;
    return static_cast<int>(sizeof(BITMAP));
}

size_t ImageObjectCount()
{
    ImageTable& table = Images();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.objects.size();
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
