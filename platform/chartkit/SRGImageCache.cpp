#include "SRGImageCache.h"

#include "PlatformLog.h"

#include <QtCore/QFile>

#include <new>

namespace
{
void LogImageFileRefused(const CString& path, const char* why)
{
    platform::Log(platform::LogLevel::Error, std::string(why) + ": " + path.Q().toStdString(), __FILE__, __LINE__,
                  "SRGImageCache::LoadFile");
}
} // namespace

void SRGImageCache::Release()
{
    m_bitmap.DeleteObject();
    m_bLoaded = FALSE;
}

BOOL SRGImageCache::SetImage(const QImage& image)
{
    Release();
    if (image.isNull() || !m_bitmap.CreateFromImage(image))
        return FALSE;
    m_bLoaded = TRUE;
    return TRUE;
}

BOOL SRGImageCache::LoadFile(const CString& path)
{
    Release();
    try
    {
        QFile file(path.Q());
        if (path.IsEmpty() || !file.open(QIODevice::ReadOnly))
        {
            LogImageFileRefused(path, "image file cannot be read");
            return FALSE;
        }
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError || data.isEmpty())
        {
            LogImageFileRefused(path, "image file cannot be read");
            return FALSE;
        }
        // The decoder logs why an image is refused.
        const QImage image = platform::DecodeImage(data);
        if (image.isNull())
        {
            LogImageFileRefused(path, "image file does not decode");
            return FALSE;
        }
        return SetImage(image);
    }
    catch (const std::bad_alloc&)
    {
        Release();
        LogImageFileRefused(path, "image file too large to decode");
        return FALSE;
    }
}
