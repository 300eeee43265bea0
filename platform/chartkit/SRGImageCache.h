#pragma once
// The image a display fills shapes with: one device bitmap, decoded once and kept until
// the display releases it, and whether it is loaded. The bitmap goes with the cache.
#include "CBitmap.h"
#include "CString.h"

class SRGImageCache
{
public:
    SRGImageCache() = default;
    SRGImageCache(const SRGImageCache&) = delete;
    SRGImageCache& operator=(const SRGImageCache&) = delete;

    BOOL IsLoaded() const { return m_bLoaded; }
    // The bitmap, null when none is loaded.
    CBitmap* GetBitmap() { return m_bLoaded ? &m_bitmap : nullptr; }
    CSize GetSize() const { return m_bLoaded ? m_bitmap.GetSize() : CSize(0, 0); }
    // The bitmap is deleted and the cache reads as not loaded.
    void Release();
    // Takes the bitmap of the image; FALSE, with the cache released, for a null image.
    BOOL SetImage(const QImage& image);

    // The image file at the path, decoded by its content in any format the image readers
    // know (PNG, GIF, ICO, BMP, JPEG, ...), held as a device bitmap. FALSE, with the cache
    // released and a log line, when the file is missing or unreadable, does not decode, or
    // claims more than the platform's largest image side; nothing is thrown.
    BOOL LoadFile(const CString& path);

private:
    CBitmap m_bitmap;
    BOOL m_bLoaded = FALSE;
};
