#include "CBitmap.h"

#include "PlatformLog.h"
#include "ResourceLibrary.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Windows pads the rows of a monochrome bitmap to whole 16-bit words.
int MonochromeRowBytes(int width)
{
    return ((width + 15) / 16) * 2;
}
} // namespace

HBITMAP LoadResourceBitmap(UINT id)
{
    const auto set = resources::CurrentResources();
    if (!set)
        return nullptr;
    auto it = set->bitmaps.find(id);
    if (it == set->bitmaps.end())
    {
        platform::Log(platform::LogLevel::Error, "no bitmap " + std::to_string(id), __FILE__, __LINE__,
                      "LoadResourceBitmap");
        return nullptr;
    }
    return platform::CreateBitmapFromImage(platform::DecodeImage(it->second));
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    HBITMAP bitmap = LoadResourceBitmap(id);
    return bitmap ? Attach(ToGdiObject(bitmap)) : FALSE;
}

BOOL CBitmap::LoadBitmap(const char* name)
{
    if (!name || !*name)
        return FALSE;
    const char* digits = name[0] == '#' ? name + 1 : name;
    char* end = nullptr;
    const unsigned long id = std::strtoul(digits, &end, 10);
    if (end == digits || *end != '\0' || id == 0 || id > 0xFFFF)
        return FALSE;
    return LoadBitmap(static_cast<UINT>(id));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (width <= 0 || height <= 0 || width > platform::kMaxImageSide || height > platform::kMaxImageSide || planes != 1)
        return FALSE;
    QImage image;
    if (bitsPerPixel == 1)
    {
        image = QImage(width, height, QImage::Format_Mono);
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(0);
        const auto* rows = static_cast<const unsigned char*>(bits);
        const int rowBytes = MonochromeRowBytes(width);
        for (int y = 0; rows && y < height; ++y)
            std::memcpy(image.scanLine(y), rows + static_cast<size_t>(y) * rowBytes,
                        static_cast<size_t>(std::min(rowBytes, static_cast<int>(image.bytesPerLine()))));
    }
    else if (bitsPerPixel == 32)
    {
        image = QImage(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        const auto* pixels = static_cast<const unsigned char*>(bits);
        for (int y = 0; pixels && y < height; ++y)
            std::memcpy(image.scanLine(y), pixels + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    }
    else
        return FALSE;
    return CreateFromImage(image);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width <= 0 || height <= 0 || width > platform::kMaxImageSide || height > platform::kMaxImageSide)
        return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return CreateFromImage(image);
}

BOOL CBitmap::CreateFromImage(const QImage& image)
{
    if (image.isNull())
        return FALSE;
    DeleteObject();
    HBITMAP bitmap = platform::CreateBitmapFromImage(image);
    return bitmap ? Attach(ToGdiObject(bitmap)) : FALSE;
}

QImage CBitmap::GetImage() const
{
    QImage image;
    platform::GetBitmapImage(reinterpret_cast<HBITMAP>(m_hObject), image);
    return image;
}

int CBitmap::GetBitmap(BITMAP* description) const
{
    return ::GetObject(m_hObject, sizeof(BITMAP), description);
}

CSize CBitmap::GetSize() const
{
    const QImage image = GetImage();
    return CSize(image.width(), image.height());
}
